/*
 * Applies the server's refill replies to UserInfoManager and tells the player how a refill went.
 * The info replies only store the amount and the counts. Chip and token outcomes share
 * receiveRefill, which gets the currency's figures, texts and count references in a Money. On
 * success the order matters: balance and counts are stored first, then the table or lobby and an
 * open refill window are brought up to date from them, and the reward popup comes last.
 */
#include "purchase/refill/refill_replies.h"

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "purchase/refill/panel_refill.h"

namespace zelk::RefillReplies {
namespace {

using ConstFunctions::GetStringWith3Dot;

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// A Baccarat table keeps its own money; a refill of the currency that it plays with is its money too.
void refillTable(bool tokens, int64_t total) {
    switch (user().SCENE_INDEX_) {
        case SCENE_INDEX::INGAME_BACCARAT:
            // Tokens refilled at a table that plays with chips, or the reverse, leave the table's
            // money alone; only the wallet has changed.
            if (user().isBC_Chip2() != tokens) return;
            if (const auto table = openTable<InGameManager>()) table->play().OwnChip_ = total;
            return;
        case SCENE_INDEX::LOBBY:
            // The lobby is not handed the total: receiveRefill has stored the new balance in
            // UserInfoManager before this call.
            if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
            return;
        default: return;
    }
}

void redrawCounts() {
    if (const auto window = ifOpen<Panel_Refill>()) window->RefreshLeftCount();
}

template <class Record>
void takeCounts(const Record& record, int32_t& left, int32_t& total) {
    left = record.LeftRefillCount_;
    total = record.TotalRefillCount_;
}

// What tells a chip refill from a token refill.
struct Money {
    bool tokens;
    int64_t given;
    // The whole balance after the refill, not the increase.
    int64_t total;
    // These two refer to the counts in UserInfoManager itself, so takeCounts updates the right
    // currency without asking which one it is.
    int32_t& left;
    int32_t& allowed;
    STRING_NUMBER paid;
    STRING_NUMBER title;
    STRING_NUMBER dayOver;
    // A finished text, unlike the string numbers above, because the two currencies format the
    // limit differently. It is built for each reply, even when it is not shown.
    std::string tooRich;
};

// A refusal other than a full wallet brings the counts up to date; a value that is no REFILL_RESULT does nothing.
template <class Record>
void receiveRefill(const Record& record, const Money& money) {
    const auto result = static_cast<REFILL_RESULT>(record.Result_);
    // Leaves before the counts are taken, so the stored ones stay as they are.
    if (result == REFILL_RESULT::HAVE_CHIP) return tell(money.tooRich);
    if (result != REFILL_RESULT::SUCCEED && result != REFILL_RESULT::NEED_WAIT && result != REFILL_RESULT::TODAY_OVER &&
        result != REFILL_RESULT::INGAME) {
        return;
    }
    // The balance is replaced, not added to: with 1,000 in the wallet, 5,000 given and a total of
    // 6,000, the wallet becomes 6,000 and the popup names 5,000.
    if (result == REFILL_RESULT::SUCCEED) {
        (money.tokens ? user().Chip2_ : user().Chip_) = money.total;
        tell(tr(money.paid, GetStringWith3Dot(money.given)));
    }
    // Taken before the switch, since the refusals return from inside it and must update the counts
    // too.
    takeCounts(record, money.left, money.allowed);
    switch (result) {
        case REFILL_RESULT::NEED_WAIT: return tell(STRING_NUMBER::REFILL_NEED_WAIT);
        case REFILL_RESULT::TODAY_OVER: return tell(money.dayOver);
        case REFILL_RESULT::INGAME: return tell(STRING_NUMBER::REFILL_NOT_INGAME);
        // Only SUCCEED gets past the switch; the other results have returned by now.
        default: break;
    }
    refillTable(money.tokens, money.total);
    // Needs the counts stored above.
    redrawCounts();
    PopupManager::GetInst()->ShowReward(tr(money.title), money.tokens ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP,
                                        money.given, {}, 2, 300);
}

}  // namespace

// Only stores the figures: no popup is shown and an open window is not redrawn from here.
void Receive_Refill_Info(const SC_RST_REFILL_INFO& record) {
    user().RefillAmount_ = record.RefillChip_;
    takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
}

void Receive_Refill_Token_Info(const SC_RST_REFILL_TOKEN_INFO& record) {
    user().RefillAmount_Token_ = record.RefillValue_;
    takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
}

void Receive_Refill_Chip(const SC_RST_REFILL_CHIP& record) {
    receiveRefill(record, {.tokens = false,
                           .given = record.RefillChip_,
                           .total = record.TotalChip_,
                           .left = user().LeftRefillCount_,
                           .allowed = user().TotalRefillCount_,
                           .paid = STRING_NUMBER::REFILL_RESULT,
                           .title = STRING_NUMBER::BONUS_GET_REFILL,
                           .dayOver = STRING_NUMBER::TODAY_FREECHIP_END,
                           .tooRich = tr(STRING_NUMBER::REFILL_CANT_1, GetStringWith3Dot(CHIP_REFILL_LIMIT))});
}

// The token bank is not asked, and the limit is told without separators.
void Receive_Refill_Token(const SC_RST_REFILL_TOKEN& record) {
    receiveRefill(record, {.tokens = true,
                           .given = record.RefillValue_,
                           .total = record.TotalValue_,
                           .left = user().LeftRefillCount_Token_,
                           .allowed = user().TotalRefillCount_Token_,
                           .paid = STRING_NUMBER::REFILL_TOKEN_RESULT,
                           .title = STRING_NUMBER::BONUS_GET_REFILL_TOKEN,
                           .dayOver = STRING_NUMBER::TODAY_FREETOKEN_END,
                           .tooRich = tr(STRING_NUMBER::REFILL_CANT_TOKEN, CHIP_REFILL_LIMIT)});
}

}  // namespace zelk::RefillReplies
