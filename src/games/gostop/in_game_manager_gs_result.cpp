// The end of a game, its mission, auto-play, and a game resumed after a sync.

#include "engine/core/clock.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panel_auto_play_stop_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/play_sound_manager_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "widgets/pools/gostop_pools.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

void hideResultWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

// Statuses 1 and 2 both count as auto-play; any other value, 0 included, means it is off.
bool isAutoStatus(uint8_t status) {
    return status == 1 || status == 2;
}

}  // namespace

void InGameManager_GS::Receive_GameResult(const SC_GOSTOP_GAME_RESULT& result) {
    hideResultWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    // Counts the game here only if Receive_StartGame did not, so that it is not counted twice.
    if (!bGamePlayCount_) GamePlayCount();
    closeQuestion();
    // The result is stored at once, while the chips, levels and counters wait for the routine
    // below.
    play_.Result_ = result;
    resultRoutine_ = startRoutine(EM_GameResult(result));
}

// Runs the end of a game in order: wait for the table to settle, show the result, clear up, then
// report. It takes the same path with no view, only without the drawing.
Routine InGameManager_GS::EM_GameResult(SC_GOSTOP_GAME_RESULT result) {
    constexpr double kBeforeWindow = 0.5;
    constexpr double kWindowSeconds = 5;
    // The last card must have landed, and the shake popup and the stop effect must be gone, or the
    // result window would open over them. With no view only the cards are waited for.
    co_await until([this] {
        if (bDrawCards_) return false;
        if (!view_) return true;
        return !view_->InGameUI_GS_->Panel_PopupManager_GS_->isShow_Shake() &&
               !view_->InGameUI_GS_->Panel_PopupEffect_Manager_GS_->isShow_Effect_Stop();
    });
    if (view_) {
        PlaySoundManager_GS::Instance().Stop_FX();
        view_->InGameUI_GS_->Clear_Result();
    }
    co_await seconds(kBeforeWindow);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) StopTimer(seat);
    Set_Turn(PlayManager_GS::kNoSeat);
    Set_GoCount(result.WinnerIndex_, result.GoCount_);
    Set_Score(result.WinnerIndex_, result.TotalScore_);
    ResultShown_ = true;
    // Cleared before the window opens, so that a close left over from earlier does not end this
    // one at once.
    ResultClosed_ = false;
    if (view_) {
        view_->Panel_GameResult_GS_->Show(result, play_.MySeatIndex_, UserInfoManager::Instance().UserNick_);
    }
    const double shownAt = gameClock().now();
    // The window ends when it is closed or after 5 seconds, whichever comes first, so the routine
    // goes on even if the player does nothing.
    co_await until([this, shownAt] { return ResultClosed_ || gameClock().now() >= shownAt + kWindowSeconds; });
    ResultShown_ = false;
    if (view_) clearCards();
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (!play_.isSeatTaken(seat)) continue;
        // Balances and levels change only after the window has ended. A seat emptied in the
        // meantime is skipped.
        play_.SeatInfo_[seat].CurChip_ = result.CurChip_[seat];
        if (SeatInfo_GS* shown = widget(seat)) shown->SetMoney(result.CurChip_[seat]);
        Set_Level(seat, result.ResultLevel_[seat]);
    }
    // Read before the clearing and the finish message, so the test at the end is about the game
    // that has just been played.
    const bool robotGame = robot_.isGamePlay();
    if (view_) view_->InGameUI_GS_->Clear();
    ResetSeatCounters();
    ++ResultsShown_;
    SendFunctions::GS_Send_FinishAni(RESULT);
    // An offline game counts for nothing: its daily figures are all zero.
    if (!robotGame && isGoStopSeat(play_.MySeatIndex_))
        UserInfoManager::Instance().WinChip_Daily_ = result.WinChip_Daily_[play_.MySeatIndex_];
}

// Missions

bool InGameManager_GS::missionAnimating() const {
    return view_ && view_->Panel_Mission_Manager_GS_->isAniPlay();
}

// A mission that comes with a sync is shown at once, with the progress the message carries. A new
// one is left to EM_Mission_Start, which waits for the cards.
void InGameManager_GS::Receive_Mission_Start(const SC_GOSTOP_MISSION_START& start) {
    play_.TakeMissionStart(start);
    if (!view_) return;
    if (start.IsSync_ == 1) {
        view_->Panel_Mission_Manager_GS_->Show(start, 0);
        for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
            SC_GOSTOP_MISSION_UPDATE progress{.SeatIndex_ = static_cast<uint8_t>(seat),
                                              .Succeed_Count_ = static_cast<uint8_t>(start.Succeed_[seat])};
            progress.HaveCards_ = seat == 0 ? start.HaveCards_0_ : start.HaveCards_1_;
            view_->Panel_Mission_Manager_GS_->MissionUpdate(progress, placeOf(seat));
        }
        // The cards on the floor and in the hand were placed before this mission was known, so
        // each is checked against it now.
        for (const Ref<Node>& card : view_->TableCard_GS_->Get_CardList()) Check_MissionCard(card);
        for (const Ref<Node>& card : view_->PlayerCard_GS_->Get_HandCardList()) Check_MissionCard(card);
        return;
    }
    view_->InGameUI_GS_->Panel_PopupManager_GS_->PopUp_Msg_Chongtong_GS_->Hide();
    startRoutine(EM_Mission_Start(start));
}

Routine InGameManager_GS::EM_Mission_Start(SC_GOSTOP_MISSION_START start) {
    co_await until([this] { return !bDrawCards_; });
    PlaySoundManager_GS::Instance().GS_MISSION_OPEN();
    view_->Panel_Mission_Manager_GS_->Show(start, 2);
    const auto type = start.Mission_.Type_;
    // Only these three types are about cards that may already have been taken, so only they get
    // progress filled in at the start.
    if (type == GOSTOP_MISSION_TYPE::PER_ONE_CARD || type == GOSTOP_MISSION_TYPE::COLLECT_RANDOM ||
        type == GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC) {
        for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
            SC_GOSTOP_MISSION_UPDATE progress{.SeatIndex_ = static_cast<uint8_t>(seat),
                                              .Succeed_Count_ = static_cast<uint8_t>(start.Succeed_[seat])};
            const SideCards_GS& cards = *side(play_.isOwnSeat(seat));
            FlowerCards held;
            // The cards in the message are narrowed down to those the side already has in its
            // piles. If three are listed and the side has taken one, only that one is marked as
            // held.
            for (const FLOWER_CARD& needed : presentCards(seat == 0 ? start.HaveCards_0_ : start.HaveCards_1_)) {
                if (cards.isFind_GotCard(needed)) held.push_back(needed);
            }
            fillCards(progress.HaveCards_, held);
            view_->Panel_Mission_Manager_GS_->MissionUpdate(progress, placeOf(seat));
        }
    }
    for (const Ref<Node>& card : view_->TableCard_GS_->Get_CardList()) Check_MissionCard(card);
    for (const Ref<Node>& card : view_->PlayerCard_GS_->Get_HandCardList()) Check_MissionCard(card);
}

void InGameManager_GS::Receive_Mission_Update(const SC_GOSTOP_MISSION_UPDATE& update) {
    // With no view there is no animation to wait for, so the update is stored at once.
    if (!view_) {
        play_.TakeMissionUpdate(update);
        return;
    }
    // Updates are not queued: each runs to its end, so the progress of both seats after one turn is shown. Only an
    // update that follows a success with its reward holds the questions back while it waits.
    const bool holdsQuestions = play_.Mission_.Data_.Type_ != GOSTOP_MISSION_TYPE::KOONG_ZZAK &&
                                play_.Mission_.Status_ == GOSTOP_MISSION_STATUS::SUCCEED &&
                                update.Reward_Type_ != REWARD_TYPE::NONE;
    // Emptying the handle does not stop an earlier update. It only ends the hold on questions,
    // which the go or stop and kukssang routines test through this handle.
    EM_Coroutine_Mission_Update_ = {};
    const RoutineHandle started = startRoutine(EM_Mission_Update(update));
    if (holdsQuestions) EM_Coroutine_Mission_Update_ = started;
}

Routine InGameManager_GS::EM_Mission_Update(SC_GOSTOP_MISSION_UPDATE update) {
    // Read before the update is stored, because storing it may change the status. The update that
    // itself brings the success therefore counts as not yet succeeded and waits for the cards like
    // an ordinary one.
    const bool succeededAlready = play_.Mission_.Status_ == GOSTOP_MISSION_STATUS::SUCCEED;
    const bool holdsQuestions = play_.Mission_.Data_.Type_ != GOSTOP_MISSION_TYPE::KOONG_ZZAK && succeededAlready &&
                                update.Reward_Type_ != REWARD_TYPE::NONE;
    if (play_.Mission_.Data_.Type_ == GOSTOP_MISSION_TYPE::KOONG_ZZAK) {
        // This type waits for its own flag instead of for the cards to come to rest.
        co_await until([this] { return bKOONG_ZZAK_; });
        co_await seconds(0.3);
    } else if (holdsQuestions) {
        // A fixed second, with no wait for the cards; the questions stay held back for this time
        // through the handle set in Receive_Mission_Update.
        co_await seconds(1.0);
    } else {
        co_await until([this] { return !bDrawCards_; });
        co_await seconds(0.2);
    }
    play_.TakeMissionUpdate(update);
    view_->Panel_Mission_Manager_GS_->MissionUpdate(update, placeOf(update.SeatIndex_));
    if (update.MissionStatus_ == GOSTOP_MISSION_STATUS::SUCCEED && update.Reward_Type_ != REWARD_TYPE::NONE) {
        // The message depends on who succeeded: the player sees success for the own seat and
        // failure when the other seat got there first. Updates without a reward show no message.
        view_->InGameUI_GS_->Panel_PopupManager_GS_->Show_MissionResult_MSG(
            play_.isOwnSeat(update.SeatIndex_) ? GS_POPUP_TYPE::MISSION_SUCCES_MSG : GS_POPUP_TYPE::MISSION_FAIL_MSG,
            update.Reward_Type_, update.Reward_Value_);
    }
    // Lets the waiting questions go on. An update that did not hold them leaves the handle alone,
    // as it may belong to another update.
    if (holdsQuestions) EM_Coroutine_Mission_Update_ = {};
}

// Auto-play

void InGameManager_GS::Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& status) {
    // The flag is kept for either seat, but the panel and the hand change only for the player's
    // own.
    Set_AutoPlay(status.SeatIndex_, isAutoStatus(status.Status_));
    if (!play_.isOwnSeat(status.SeatIndex_)) return;
    hideResultWaitCircle();
    if (view_) view_->OnOffWaitCircle(false);
    if (isAutoPlay(status.SeatIndex_)) {
        if (view_) {
            view_->InGameUI_GS_->Panel_AutoPlayStop_GS_->Show();
            view_->InGameUI_GS_->HandCardState_Hide();
        }
        // The hand is locked while auto-play runs, so that the player cannot play a card as well.
        enableHand(false, 0);
        return;
    }
    if (view_) view_->InGameUI_GS_->Panel_AutoPlayStop_GS_->Hide();
    // If auto-play ends while the own seat's draw question is open, the hand has to be opened
    // again here, because the question will not be asked a second time.
    if (Question_ == Question::DrawCard && QuestionSeat_ == status.SeatIndex_) {
        // The hand takes a play for the time the question has left, so that a shake can still be asked.
        enableHand(true, static_cast<uint8_t>(Get_GiveSec()));
        if (view_) {
            view_->PlayerCard_GS_->HandCardState_Update();
            view_->InGameUI_GS_->HandCardState_Show(*view_->PlayerCard_GS_->HandCard_GS_);
        }
    }
}

// Only sends the request. The flag, the panel and the hand change when Receive_Auto_Play_Status
// brings the answer.
void InGameManager_GS::StopAutoPlay() {
    SendFunctions::GS_Send_Choose_AutoPlay(0);
}

}  // namespace zelk
