/*
 * Sets up the Go-Stop table scene, empties it between games and before a sync, and keeps the state
 * of the two seats. The scene's start builds the views, then the table is cleared and the server
 * is told that it is ready. A seat setter writes the model by seat number and then shows the same
 * value on the widget at that seat's screen place, so the two stay in step. Model and widget are
 * guarded separately, because the views may not exist yet or a seat may be none. Questions and
 * countdowns share one real-time clock and are stored as end times.
 */
#include "games/gostop/in_game_manager_gs.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "events/game_count_event_manager.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/model/const_functions_gs.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effect_boom_2d_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/in_game_controls_gs.h"
#include "games/gostop/view/panel_auto_play_stop_gs.h"
#include "games/gostop/view/panels_gs.h"
#include "games/gostop/view/seat_info_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/navi_manager_manager.h"
#include "platform/picture_cache.h"
#include "shop/shop_info_manager.h"
#include "slots/manager_slot.h"
#include "social/invite_manager.h"
#include "widgets/pools/gostop_pools.h"
#include "widgets/table/seat_records.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

double realNow() {
    return gameClock().realNow();
}

}  // namespace

InGameManager_GS::~InGameManager_GS() = default;

// bindTable reads the layout out of view_, so the view has to be created before it.
void InGameManager_GS::awake() {
    addGoStopCardRecipe();
    addGoStopBoomRecipe();
    InstanceManager_2D_GS::GetInst()->Make();
    InstanceManager_GS::GetInst()->Make();
    view_ = node().createChild("TableView_GS").add<TableView_GS>();
    bindSenders();
    bindTable(view_->layout());
}

// ownPlace agrees with placeOf and widget, where the own seat stands at screen place 1; a change
// to one must go through all of them.
InGameManager_GS::InGameManager_GS()
    : CardTable(TableTraits{.game = GAME_TYPE::GOSTOP,
                            .scene = SCENE_INDEX::INGAME_GOSTOP,
                            .analyticsEvent = "GoStop",
                            .seatCount = PlayManager_GS::kSeatCount,
                            .ownPlace = 1,
                            .hasChat = false}) {}

// The keepsake is not used: every entry starts from the lobby's record alone.
void InGameManager_GS::enter(const TableEntry& entry, const TableKeepsake& /*kept*/) {
    enter(entry);
}

void InGameManager_GS::enter(const TableEntry& entry) {
    // The cast assigns only the EnteredTable part of play_ and leaves the rest of the model as it
    // was. The own seat is not known at this point, so it is set to none.
    static_cast<EnteredTable&>(play_) = entry;
    play_.MySeatIndex_ = PlayManager_GS::kNoSeat;
}

// The scene plays without music.
void InGameManager_GS::setUpTable() {
    // The table is emptied before the server hears that it is ready, so that the records which
    // follow do not land on leftovers.
    InitTable();
    SoundManager::Instance().StopBGM();
    SendFunctions::GS_Send_GameReady();
}

// The result points into occupants_, which the next call for the same seat overwrites, so a caller
// should not hold on to it. An empty seat gives null.
const SeatOccupant* InGameManager_GS::playerAt(int seat) const {
    if (!play_.isSeatTaken(seat)) return nullptr;
    const SEAT_INFO_GOSTOP& player = play_.SeatInfo_[seat];
    SeatOccupant& occupant = occupants_[seat];
    occupant = SeatOccupant{.SeatIndex_ = player.SeatIndex_,
                            .Level_ = player.Level_,
                            .UploadPic_ = player.UploadPic_,
                            .NationCode_ = play_.SeatInfo_Add_[seat].NationCode_,
                            .FolderName_ = player.FolderName_,
                            .CurChip_ = player.CurChip_,
                            .CurGem_ = play_.SeatInfo_Add_[seat].GemCount_};
    occupant.UserName_ = player.UserName_;
    occupant.UserID_ = player.UserID_;
    return &occupant;
}

void InGameManager_GS::storeOwnChips(int64_t chips) {
    if (!play_.isSeatTaken(play_.MySeatIndex_)) return;
    play_.SeatInfo_[play_.MySeatIndex_].CurChip_ = chips;
    if (SeatInfo_GS* seat = widget(play_.MySeatIndex_)) seat->SetMoney(chips);
}

void InGameManager_GS::Make(const SC_USER_MARK_INGAME& record) {
    if (SeatInfo_GS* seat = widget(record.SeatIndex_)) seat->SetFire_Mark(record.Marks_);
}

void InGameManager_GS::InitTable() {
    bDrawCards_ = false;
    play_.Init();
    ClearInGameForReady();
    const GOSTOP_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_GS(play_.MinMaxType_);
    // A room missing from the list is not fatal: the robot game falls back to its default chips,
    // and the HUD gets 0 for the money and the texture.
    if (!room) log::warning("Go-Stop room {} is not in the room list", play_.MinMaxType_);
    // This has to follow ClearInGameForReady, which puts bShowGameStart_ to false; the button
    // below shows whatever value stands after Init.
    robot_.Init(room ? *room : GOSTOP_TABLE_INFO{.MaxEnter_ = Robot_GS::kDefaultChips});
    if (!view_) return;
    for (const Ref<SeatInfo_GS>& seat : view_->SeatInfo_) {
        seat->Init();
        seat->LeaveSeat_GS();
    }
    view_->InGameControls_GS_->Init();
    view_->InGameControls_GS_->Set_Button_GameStart(robot_.bShowGameStart_);
    view_->placeEffectAnchors();
    InGameUI_GS& hud = *view_->InGameUI_GS_;
    hud.Init();
    hud.SetTableJumMoney(room ? room->Jum_ : 0);
    hud.SetTableTexture(room ? room->Type_ : 0);
    // The index counts from 0 and the name from 1, so index 4 is shown as table 5.
    hud.SetTableName(play_.TableIndex_ + 1);
    hud.SetSequence(0);
}

void InGameManager_GS::update() {
    robot_.tick(bDrawCards_);
}

// Clearing

void InGameManager_GS::ClearInGame() {
    // Timed sequences end here before anything is cleared, otherwise one could go on moving cards
    // that are already back in the pool.
    stopAllRoutines();
    cancelDelayedCalls();
}

void InGameManager_GS::ClearInGameForReady() {
    ClearInGame();
    if (view_) {
        clearCards();
        view_->Panel_Character_GS_->Hide();
        view_->Panel_DealerChooseCard_GS_->Hide();
        view_->Panel_Mission_Manager_GS_->Hide();
        view_->InGameUI_GS_->Clear();
        view_->InGameControls_GS_->Init();
        view_->OnOffWaitCircle(false);
    }
    // A sequence stopped halfway cannot clear this flag itself, and the next question and the
    // result would go on waiting for it.
    bDrawCards_ = false;
    closeQuestion();
    ChooseCardCount_ = 0;
    ChosenFirst_ = {};
    ResultShown_ = ResultClosed_ = false;
    robot_.bShowGameStart_ = false;
    Resumed_.reset();
    play_.ClearGame();
    ResetSeatCounters();
}

// Uses view_ without a test, so the caller must have checked that it exists.
void InGameManager_GS::clearCards() {
    InstanceManager_GS::GetInst()->Push_All_Card_3D_GS();
    view_->PlayerCard_GS_->Init();
    view_->AnotherCard_GS_->Init();
    view_->TableCard_GS_->Init();
    view_->Panel_GameResult_GS_->Hide();
}

// Goes further than the clearing between games: the model starts anew and both seats are vacated.
// The loop takes the widgets directly, not by seat number, so it does not depend on the own seat.
void InGameManager_GS::ClearInGameForWaitSync() {
    ClearInGameForReady();
    play_.Init();
    if (view_) {
        for (const Ref<SeatInfo_GS>& seat : view_->SeatInfo_) seat->LeaveSeat_GS();
    }
}

// Goes through the setters so that the widgets return to zero along with the model. DrawCount_ has
// no setter and is written directly.
void InGameManager_GS::ResetSeatCounters() {
    Set_Turn(PlayManager_GS::kNoSeat);
    Set_Zelk(PlayManager_GS::kNoSeat, 0);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) StopTimer(seat);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        Set_ShakeCount(seat, 0);
        Set_GoCount(seat, 0);
        Set_FuckCount(seat, 0);
        Set_Score(seat, 0);
        play_.Game_[seat].DrawCount_ = 0;
    }
    bJokBo_State_ = bJokBo_State_Old_ = {};
    bKOONG_ZZAK_ = false;
    Set_PeeCount();
}

// Each game counts once towards the invitation reward and the game-count events, however it was reached.
void InGameManager_GS::GamePlayCount() {
    // ClearInGameForReady leaves this flag alone, so clearing the table in mid-game does not make
    // the same game count twice.
    if (bGamePlayCount_) return;
    InviteManager::Instance().Add_GamePlayCount();
    GameCountEventManager::Instance().AddGameCount(GAME_TYPE::GOSTOP);
    bGamePlayCount_ = true;
}

// One of these is enough: no game has a number yet, no seat is to act, the table waits, or the
// game is against the robot.
bool InGameManager_GS::mayLeaveNow() const {
    const GOSTOP_TABLE_STATUS status = play_.GOSTOP_TABLE_STATUS_;
    return play_.GameSeq_ == 0 || play_.ActionIndex_ == PlayManager_GS::kNoSeat || status == WAIT ||
           robot_.isGamePlay();
}

// Seats and questions

int InGameManager_GS::placeOf(int SeatIndex) const {
    // Without a known own seat there is no screen side to give. With own seat 0, seat 0 gives 1
    // and seat 1 gives 0.
    if (!isGoStopSeat(SeatIndex) || !isGoStopSeat(play_.MySeatIndex_)) return -1;
    return ConstFunctions_GS::GetScreenPos_GS(SeatIndex, play_.MySeatIndex_);
}

void InGameManager_GS::Set_GiveSec(uint8_t GiveSec) {
    // Kept as an end time, not a duration: 10 seconds given at clock 100 are stored as 110, so
    // Get_GiveSec returns 6.5 at 103.5 and 0 from 110 on.
    GiveSec_ = realNow() + GiveSec;
}

float InGameManager_GS::Get_GiveSec() const {
    return static_cast<float>(std::max(0.0, GiveSec_ - realNow()));
}

// Null before the views exist, for no seat, or when the place is neither 0 nor 1; callers test the
// result each time.
SeatInfo_GS* InGameManager_GS::widget(int SeatIndex) const {
    if (!view_ || !isGoStopSeat(SeatIndex)) return nullptr;
    const int place = ConstFunctions_GS::GetScreenPos_GS(SeatIndex, play_.MySeatIndex_);
    return place == 0 || place == 1 ? view_->SeatInfo_[place].get() : nullptr;
}

void InGameManager_GS::StartTimer(int SeatIndex, float time) {
    if (!isGoStopSeat(SeatIndex)) return;
    // The end time is kept even when there is no widget to show the countdown.
    TimerEnds_[SeatIndex] = realNow() + time;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->StartTimer(time, SeatIndex == play_.MySeatIndex_);
}

void InGameManager_GS::StopTimer(int SeatIndex) {
    if (!isGoStopSeat(SeatIndex)) return;
    TimerEnds_[SeatIndex] = 0;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->StopTimer();
}

bool InGameManager_GS::isAutoPlay(int SeatIndex) const {
    const PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex);
    return seat && seat->AutoPlay_;
}

void InGameManager_GS::Set_AutoPlay(int SeatIndex, bool bAuto) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->AutoPlay_ = bAuto;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->Set_AutoPlay(bAuto);
}

void InGameManager_GS::Set_Turn(int SeatIndex) {
    if (!isGoStopSeat(SeatIndex)) {
        TurnSeat_ = PlayManager_GS::kNoSeat;
        if (view_) {
            for (const Ref<SeatInfo_GS>& seat : view_->SeatInfo_) seat->Turn_AniStop();
        }
        return;
    }
    TurnSeat_ = SeatIndex;
    // Only the own turn is heard. The other seat's mark is stopped below, so that two marks never
    // run at once.
    if (SeatIndex == play_.MySeatIndex_) playSound(SOUND_NUMBER::TURN_CHANGE);
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->Turn_AniPlay();
    if (SeatInfo_GS* other = widget(PlayManager_GS::otherSeat(SeatIndex))) other->Turn_AniStop();
}

void InGameManager_GS::Set_TurnStop(int SeatIndex) {
    // The turn is given up only if this seat holds it, so a late stop for one seat does not take
    // the turn from the other. The animation stops either way.
    if (isTurn(SeatIndex)) TurnSeat_ = PlayManager_GS::kNoSeat;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->Turn_AniStop();
}

void InGameManager_GS::Set_ShakeCount(int SeatIndex, uint8_t ShakeCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->ShakeCount_ = ShakeCount;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->setShakeCount(ShakeCount);
    showPills();
}

void InGameManager_GS::Set_GoCount(int SeatIndex, uint8_t GoCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->GoCount_ = GoCount;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->setGoCount(GoCount);
}

void InGameManager_GS::Set_FuckCount(int SeatIndex, uint8_t FuckCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->FuckCount_ = FuckCount;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->setFuckCount(FuckCount);
}

void InGameManager_GS::Set_Score(int SeatIndex, int Score) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->Score_ = Score;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->setScore(Score);
}

void InGameManager_GS::Set_Level(int SeatIndex, uint8_t Level) {
    if (play_.isSeatTaken(SeatIndex)) play_.SeatInfo_[SeatIndex].Level_ = Level;
    // A widget whose seat is empty is not given a level.
    if (SeatInfo_GS* seat = widget(SeatIndex); seat && play_.isSeatTaken(SeatIndex)) seat->setLevel(Level);
}

void InGameManager_GS::Set_Reserved(int SeatIndex, GOSTOP_OUT_RESERVE_TYPE Reserved) {
    if (!isGoStopSeat(SeatIndex)) return;
    play_.Out_Reserved_[SeatIndex] = Reserved;
    if (SeatInfo_GS* seat = widget(SeatIndex)) seat->setOut_Reserved(toInt(Reserved));
}

uint8_t InGameManager_GS::Get_Score(int SeatIndex) const {
    const PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex);
    // Scores above 255 wrap: 300 reads as 44.
    return seat ? static_cast<uint8_t>(seat->Score_ & 0xff) : 0;
}

GOSTOP_OUT_RESERVE_TYPE InGameManager_GS::Get_OutReserved() const {
    const int own = ownSeatIndex();
    return own >= 0 ? play_.Out_Reserved_[own] : GOSTOP_OUT_RESERVE_TYPE::NONE;
}

void InGameManager_GS::Set_Zelk(int SeatIndex, float duration) {
    // Seat and glide time are kept even without views. An empty node hides the marker, and a
    // negative duration counts as 0.
    ZelkSeat_ = isGoStopSeat(SeatIndex) ? SeatIndex : PlayManager_GS::kNoSeat;
    ZelkGlide_ = duration > 0 ? duration : 0;
    if (!view_) return;
    SeatInfo_GS* seat = widget(ZelkSeat_);
    view_->InGameUI_GS_->Set_Zelk(seat ? seat->Zelk_Pos_ : Ref<Node>{}, ZelkGlide_);
}

void InGameManager_GS::ask(Question question, int SeatIndex, uint8_t seconds) {
    Question_ = question;
    QuestionSeat_ = SeatIndex;
    // The deadline is set first, because the seat's countdown takes its length from Get_GiveSec.
    // The question's own record is not stored here.
    Set_GiveSec(seconds);
    StartTimer(SeatIndex, Get_GiveSec());
}

void InGameManager_GS::closeQuestion() {
    // The countdown is stopped while QuestionSeat_ still names its seat. GiveSec_ keeps its old
    // value, so time left on it does not mean that a question is open; Question_ tells that.
    if (isGoStopSeat(QuestionSeat_)) StopTimer(QuestionSeat_);
    Question_ = Question::None;
    QuestionSeat_ = PlayManager_GS::kNoSeat;
    HandEnabled_ = false;
    AskGoStop_.reset();
    AskChooseTwo_.reset();
    AskChongtong_.reset();
}

}  // namespace zelk
