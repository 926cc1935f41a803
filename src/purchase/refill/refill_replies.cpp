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
            if (user().isBC_Chip2() != tokens) return;
            if (const auto table = openTable<InGameManager>()) table->play().OwnChip_ = total;
            return;
        case SCENE_INDEX::LOBBY:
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

}  // namespace

void Receive_Refill_Info(const SC_RST_REFILL_INFO& record) {
    user().RefillAmount_ = record.RefillChip_;
    takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
}

void Receive_Refill_Token_Info(const SC_RST_REFILL_TOKEN_INFO& record) {
    user().RefillAmount_Token_ = record.RefillValue_;
    takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
}

void Receive_Refill_Chip(const SC_RST_REFILL_CHIP& record) {
    switch (static_cast<REFILL_RESULT>(record.Result_)) {
        case REFILL_RESULT::SUCCEED:
            user().Chip_ = record.TotalChip_;
            tell(tr(STRING_NUMBER::REFILL_RESULT, GetStringWith3Dot(record.RefillChip_)));
            takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
            refillTable(false, record.TotalChip_);
            redrawCounts();
            PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_REFILL), REWARD_TYPE::CHIP,
                                                record.RefillChip_, {}, 2, 300);
            return;
        case REFILL_RESULT::HAVE_CHIP:
            return tell(tr(STRING_NUMBER::REFILL_CANT_1, GetStringWith3Dot(CHIP_REFILL_LIMIT)));
        case REFILL_RESULT::NEED_WAIT:
            takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
            return tell(STRING_NUMBER::REFILL_NEED_WAIT);
        case REFILL_RESULT::TODAY_OVER:
            takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
            return tell(STRING_NUMBER::TODAY_FREECHIP_END);
        case REFILL_RESULT::INGAME:
            takeCounts(record, user().LeftRefillCount_, user().TotalRefillCount_);
            return tell(STRING_NUMBER::REFILL_NOT_INGAME);
        default: return;
    }
}

void Receive_Refill_Token(const SC_RST_REFILL_TOKEN& record) {
    switch (static_cast<REFILL_RESULT>(record.Result_)) {
        case REFILL_RESULT::SUCCEED:
            user().Chip2_ = record.TotalValue_;
            tell(tr(STRING_NUMBER::REFILL_TOKEN_RESULT, GetStringWith3Dot(record.RefillValue_)));
            takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
            refillTable(true, record.TotalValue_);
            redrawCounts();
            PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::BONUS_GET_REFILL_TOKEN), REWARD_TYPE::CHIP_2,
                                                record.RefillValue_, {}, 2, 300);
            return;
        case REFILL_RESULT::HAVE_CHIP: return tell(tr(STRING_NUMBER::REFILL_CANT_TOKEN, CHIP_REFILL_LIMIT));
        case REFILL_RESULT::NEED_WAIT:
            takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
            return tell(STRING_NUMBER::REFILL_NEED_WAIT);
        case REFILL_RESULT::TODAY_OVER:
            takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
            return tell(STRING_NUMBER::TODAY_FREETOKEN_END);
        case REFILL_RESULT::INGAME:
            takeCounts(record, user().LeftRefillCount_Token_, user().TotalRefillCount_Token_);
            return tell(STRING_NUMBER::REFILL_NOT_INGAME);
        default: return;
    }
}

}  // namespace zelk::RefillReplies
