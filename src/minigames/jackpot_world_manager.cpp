/*
 * Takes in the server's replies on jackpot world, copies their numbers into the stored state, and
 * then tells the lobby and the open panel. State is written in whatever scene the player is, while
 * most callbacks wait for the lobby scene. Refusals leave the state alone and show a message. The
 * capsule machine's replies differ: success is handed to the machine with the wait circle still
 * on, and a refusal is settled here without the machine being called.
 */
#include "minigames/jackpot_world_manager.h"

#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"

namespace zelk {
namespace {

bool jackpotInLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

void say(std::string text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(text));
}

void endWait() {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    // A run of plays blocks the screen between its requests; a refusal ends the run.
    PopupManager::GetInst()->OnOffUnVisibleCollider(false);
}

// The money a play asked for, by its kind; gems for a kind that has no word.
STRING_NUMBER moneyWord(uint8_t type) {
    // The byte comes straight from the reply, so a value outside the listed kinds is possible and
    // ends in the default.
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::CHIP: return STRING_NUMBER::WORD_CHIP_2;
        case REWARD_TYPE::ZELKPOINT: return STRING_NUMBER::WORD_ZELKPOINT;
        case REWARD_TYPE::CHIP_2: return STRING_NUMBER::WORD_TOKEN;
        default: return STRING_NUMBER::WORD_GEM;
    }
}

}  // namespace

// Replaces the whole record, so entry, slot and ticket counts all start afresh from this reply.
void JackpotWorldManager::Receive_JackpotWorld_Info(const SC_RST_JACKPOTWORLD_INFO& info) {
    SC_RST_JACKPOTWORLD_INFO_ = info;
    if (!jackpotInLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_JackpotWorld();
    if (onJackpotWorldInfo_) onJackpotWorldInfo_();
}

// Ticket counts and balances arrive as new totals and are assigned, not added, so the same reply
// handled twice changes nothing further. The rest of the stored info keeps its values.
void JackpotWorldManager::Receive_JackpotWorld_Buy(const SC_RST_JACKPOTWORLD_TICKET_BUY& reply) {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    switch (reply.Result_) {
        case JACKPOTWORLD_BUY_RESULT::SUCCEED: {
            SC_RST_JACKPOTWORLD_INFO& info = SC_RST_JACKPOTWORLD_INFO_;
            info.BuyTicketByZelkPoint_ = reply.BuyTicketByZelkPoint_;
            info.BuyTicketByChips_ = reply.BuyTicketByChips_;
            info.BuyTicketByChips2_ = reply.BuyTicketByChips2_;
            info.TicketCount_ = reply.TicketCount_;
            UserInfoManager& user = UserInfoManager::Instance();
            // The braces reject a narrowing conversion at compile time, so CurZelkPoint_ must have
            // a type that int64_t can hold in full.
            user.ZelkPoint_ = int64_t{reply.CurZelkPoint_};
            user.Chip_ = reply.CurChips_;
            user.Chip2_ = reply.CurChips2_;
            if (!jackpotInLobby()) return;
            if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
            if (onTicketBuy_) onTicketBuy_();
            return;
        }
        case JACKPOTWORLD_BUY_RESULT::NOT_ENOUGH_ZELKPOINT: return say(tr(STRING_NUMBER::NOT_ENOUGH_ZELKPOINT));
        case JACKPOTWORLD_BUY_RESULT::NOT_ENOUGH_CHIPS: return say(tr(STRING_NUMBER::NEED_CHIP));
        case JACKPOTWORLD_BUY_RESULT::NOT_ENOUGH_CHIPS2: return say(tr(STRING_NUMBER::NEED_TOKEN));
        default: return;
    }
}

// Using a ticket moves the entry and slot counts together with the ticket count;
// CurSlotUsableCount_ is what later decides how long a capsule machine keeps playing.
void JackpotWorldManager::Receive_JackpotWorld_Use(const SC_RST_JACKPOTWORLD_TICKET_USE& reply) {
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    switch (reply.Result_) {
        case JACKPOTWORLD_USE_RESULT::SUCCEED: {
            SC_RST_JACKPOTWORLD_INFO& info = SC_RST_JACKPOTWORLD_INFO_;
            info.MaxEntryAvailableCount_ = reply.MaxEntryAvailableCount_;
            info.CurEntryAvailableCount_ = reply.CurEntryAvailableCount_;
            info.MaxSlotUsableCount_ = reply.MaxSlotUsableCount_;
            info.CurSlotUsableCount_ = reply.CurSlotUsableCount_;
            info.TicketCount_ = reply.TicketCount_;
            if (jackpotInLobby() && onTicketUse_) onTicketUse_();
            return;
        }
        case JACKPOTWORLD_USE_RESULT::NOT_ENOUGH_TICKET: return say(tr(STRING_NUMBER::NEED_JACKPOTWORLD_TICKET));
        case JACKPOTWORLD_USE_RESULT::OVER_DAILY: return say(tr(STRING_NUMBER::WORD_JACKPOTWORLD_EXCEED_MAXIMUM));
        case JACKPOTWORLD_USE_RESULT::IN_USE: return say(tr(STRING_NUMBER::WORD_USE));
        // Any other result shows no message; the wait circle has already been ended above.
        default: return;
    }
}

// No callback fires, so a machine on screen keeps its old labels until its next RefreshData, while
// its buy checks read the new record at once.
void JackpotWorldManager::Receive_Jackpot_Random_Box_Info(const SC_RST_JACKPOT_RANDOM_BOX_INFO& info) {
    SC_RST_JACKPOT_RANDOM_BOX_INFO_ = info;
}

void JackpotWorldManager::Receive_Jackpot_Random_Box_Use(const SC_RST_JACKPOT_RANDOM_BOX_USE& reply) {
    if (reply.Result_ == JACKPOT_RANDOM_BOX_USE_RESULT::SUCCEED) {
        // The wait circle stays: the machine ends it when its run is over.
        SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_ = reply.SlotUsableCount_;
        if (onJackpot_Random_Box_Use_) onJackpot_Random_Box_Use_(reply);
        return;
    }
    // The screen is freed before the message goes up, since the player has to be able to answer
    // it.
    endWait();
    switch (reply.Result_) {
        case JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT_TICKET: return say(tr("JACKPOTWORLD_TICKET_NOT_USED"));
        case JACKPOT_RANDOM_BOX_USE_RESULT::NOT_ENOUGHT:
            // A Korean particle depends on the sound that ends the word before it, so the money's
            // name cannot simply be pasted into the sentence.
            return say(formatWithParticles(tr(STRING_NUMBER::NOT_ENOUGH_SOMETHING), tr(moneyWord(reply.UseType_))));
        default: return say(tr(STRING_NUMBER::NOT_AVAILABLE_TEMP));
    }
}

// The scores are not stored: when no panel listens, or outside the lobby, they are dropped.
void JackpotWorldManager::Receive_Jackpot_HightScoreInfo(const SC_RST_JACKPOTWORLD_HIGHSCORE& scores) {
    if (jackpotInLobby() && onJackpotWorldHighScoreInfo) onJackpotWorldHighScoreInfo(scores);
}

}  // namespace zelk
