// Rebuilding the whole table from one record, on entering and on resuming.

#include "foundation/const_values.h"
#include "foundation/enums/card_open_type.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/in_game_controls.h"
#include "games/baccarat/view/panel_ingame_things.h"
#include "games/baccarat/view/panel_score_board_new.h"
#include "games/baccarat/view/table.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/common/view/card_animation.h"

namespace zelk {

// The record is stored before the table is drawn, since the steps that follow read play_. Old bets
// and winnings are emptied before it, and the score is worked out after it, from the cards just
// synced. The chip amounts are refreshed once _SyncBets has laid the chips.
void InGameManager::Receive_SyncTable(const SC_TABLE_SYNC_DATA& sync) {
    ReadyGame();
    parkBanner();
    play_.InitBetGetChips();
    play_.SyncTable(sync);
    play_.CalcScore();
    // Bet replies may have been missed.
    storeOwnChips(sync.SeatInfos_[sync.MyIndex_].CurChip_);

    for (int seat = 0; seat < seatCount(); ++seat) syncSeat(seat, sync.BetLeftTime_);
    syncDrivers(sync.BetLeftTime_);
    syncControls();
    // Steady light, not blinking: OnOffAllWinMark also stops a blink left over from before.
    OnOffAllWinMark(play_.TABLE_STATE_ == TABLE_STATE::TS_RESULT);

    // A table that opens by itself may do so before it leaves the state of dealing.
    const bool scoring = play_.TABLE_STATE_ >= TABLE_STATE::TS_SQUEEZE_PLAYER || isOpen(CARD_POSITION::PLAYER_1);
    ETCInfo_->OnOffNumber(scoring);
    if (scoring) ETCInfo_->SetNumber();
    Panel_ScoreBoard_New_->Sync();

    _SyncCards();
    _SyncBets();
    Refresh_UI_BetChipAmount();
    ETCInfo_->ShowPPBPTie();
}

void InGameManager::syncSeat(int seat, int secondsLeft) {
    showSeat(seat);
    // Only a seat that is still betting gets the remaining time; for the rest a timer left from
    // before is stopped.
    if (isTakingBets() && play_.GetSeatState(seat) == SEAT_STATE::BETTING) {
        seatWidget(seat).StartTimer(static_cast<float>(secondsLeft));
    } else {
        seatWidget(seat).StopTimer();
    }
}

// ReadyGame has put both buttons away.
void InGameManager::syncDrivers(int secondsLeft) {
    // The open timer needs a phase with cards to squeeze and somebody who drives that side. The
    // test for an empty phase has to come first, as front() needs an element.
    const auto squeezed = cardsSqueezedIn(play_.TABLE_STATE_);
    if (!squeezed.empty() && occupant(play_.Driver_Index_[toInt(sideOf(squeezed.front()))])) {
        Panel_Ingame_Things_->ShowOpenTimer(static_cast<float>(secondsLeft));
    }
    if (play_.CARD_OPEN_TYPE_ == CARD_OPEN_TYPE::AUTO) return;

    const auto [player, banker] = play_.Driver_Index_;
    if (occupant(player)) moveDriverButton(BET_AREA::BA_PLAYER, player, 0);
    // Someone who drives both sides gets the player's button only.
    if (occupant(banker) && banker != player) moveDriverButton(BET_AREA::BA_BANKER, banker, 0);
}

void InGameManager::syncControls() {
    const SEAT_STATE own = play_.GetSeatState(play_.SeatIndex_);
    // The upper controls are hidden only during DEAL, and the betting controls are shown only
    // during BETTING; in any other state the upper ones stand alone.
    InGameControls_->ShowHIdeUIUpper(own != SEAT_STATE::DEAL, kSlideSeconds);
    InGameControls_->ShowHideUIRoot(own == SEAT_STATE::BETTING, kSlideSeconds);
    AniClearSame(ownTotalBet() > 0);
}

void InGameManager::_SyncCards() {
    // Cards from before are put back first, or the table would show them beside the new ones.
    returnCards();
    for (const CARD_POSITION position : kCardPositions) {
        if (play_.GetCard(position)->Status_ == CARD_STATE::NONE) continue;
        const Ref<Node> card = makeCard(position, ConstValues::CARD_HIDE_POS_);
        if (!card) continue;
        // Has to be entered before resumeCard, which looks the card up with at().
        List_Card_[position] = card;
        resumeCard(position);
    }
}

void InGameManager::resumeCard(CARD_POSITION position) {
    const Ref<Node> card = List_Card_.at(position);
    const int driver = play_.Driver_Index_[toInt(sideOf(position))];
    // A card already open is shown open whatever the phase; otherwise the phase, the opening type
    // and whether the side has a driver decide.
    const ResumedPose pose = isOpen(position)
                                 ? ResumedPose::Open
                                 : resumedPose(position, play_.TABLE_STATE_, play_.CARD_OPEN_TYPE_, driver >= 0);
    switch (pose) {
        case ResumedPose::Hidden: break;
        case ResumedPose::FaceDown: animationOf(card).PlayAnimationToEnd(CARD_STATE::DRAW); break;
        case ResumedPose::Open: animationOf(card).PlayAnimationToEnd(CARD_STATE::OPEN); break;
        case ResumedPose::Raised:
            // Goes straight to the state that CardUp and SetSqueezeCard reach step by step.
            animationOf(card).PlayAnimationToEnd(CARD_STATE::UP);
            card->setLayer(toInt(GAME_LAYER::SQUEEZECARD));
            SetUpCardToPos(position, isOwnSeat(driver));
            break;
    }
}

void InGameManager::_SyncBets() {
    Table_->ClearAllChips();
    for (int seat = 0; seat < seatCount(); ++seat) {
        // Relies on the order of SEAT_STATE: for seats up to WAIT no chips are laid.
        if (play_.GetSeatState(seat) <= SEAT_STATE::WAIT) continue;
        Table_->BetMake(placeOf(seat), play_.GetSeatInfo(seat).BetChip_);
    }
}

}  // namespace zelk
