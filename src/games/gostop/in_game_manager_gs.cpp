#include "games/gostop/in_game_manager_gs.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/model/const_functions_gs.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/navi_manager_manager.h"

namespace zelk {
namespace {

using enum GOSTOP_TABLE_STATUS;

double realNow() {
    return gameClock().realNow();
}

void hideWaitCircle() {
    if (const auto popups = PopupManager::GetInst()) popups->OnOffWaitCircle(false);
}

bool isAutoStatus(uint8_t status) {
    return status == 1 || status == 2;
}

// How long the views take to deal: the pile-up, the floor, the bonus cards, ten passes of the hands, the bonus cards
// going to the leader and their replacements, and the floor's regrouping.
double dealSeconds(const SC_GOSTOP_START_GAME& start) {
    const auto bonus = static_cast<double>(presentCards(start.BonusCards_).size());
    const double floor = DEFINE_VAL::GOSTOP_BOARD_CARD_COUNT - bonus;
    double seconds = 1.4 + 0.1 + 0.1 * (floor + bonus) + 0.1 * DEFINE_VAL::GOSTOP_HAND_CARD_COUNT + 0.1;
    if (bonus > 0) seconds += 0.2 + 0.1 * bonus;
    return seconds + 0.3;
}

}  // namespace

InGameManager_GS::InGameManager_GS() = default;
InGameManager_GS::~InGameManager_GS() = default;

void InGameManager_GS::enter(const TableEntry& entry) {
    static_cast<EnteredTable&>(play_) = entry;
    play_.MySeatIndex_ = PlayManager_GS::kNoSeat;
}

void InGameManager_GS::setUpTable() {
    InitTable();
    SendFunctions::GS_Send_GameReady();
}

void InGameManager_GS::InitTable() {
    bDrawCards_ = false;
    play_.Init();
    ClearInGameForReady();
    const GOSTOP_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_GS(play_.MinMaxType_);
    if (!room) log::warning("Go-Stop room {} is not in the room list", play_.MinMaxType_);
    robot_.Init(room ? *room : GOSTOP_TABLE_INFO{.MaxEnter_ = Robot_GS::kDefaultChips});
}

void InGameManager_GS::update() {
    robot_.tick(bDrawCards_);
}

// Clearing

void InGameManager_GS::ClearInGame() {
    stopAllRoutines();
    cancelDelayedCalls();
}

void InGameManager_GS::ClearInGameForReady() {
    ClearInGame();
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

void InGameManager_GS::ClearInGameForWaitSync() {
    ClearInGameForReady();
    play_.Init();
}

void InGameManager_GS::ResetSeatCounters() {
    Set_Turn(PlayManager_GS::kNoSeat);
    Set_Zelk(PlayManager_GS::kNoSeat, 0);
    TimerEnds_ = {};
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        Set_ShakeCount(seat, 0);
        Set_GoCount(seat, 0);
        Set_FuckCount(seat, 0);
        Set_Score(seat, 0);
        play_.Game_[seat].DrawCount_ = 0;
    }
    bJokBo_State_ = bJokBo_State_Old_ = {};
    bKOONG_ZZAK_ = false;
}

void InGameManager_GS::GamePlayCount() {
    bGamePlayCount_ = true;
}

bool InGameManager_GS::mayLeaveNow() const {
    const GOSTOP_TABLE_STATUS status = play_.GOSTOP_TABLE_STATUS_;
    return play_.GameSeq_ == 0 || play_.ActionIndex_ == PlayManager_GS::kNoSeat || status == WAIT ||
           robot_.isGamePlay();
}

// Seats and questions

int InGameManager_GS::placeOf(int SeatIndex) const {
    if (!isGoStopSeat(SeatIndex) || !isGoStopSeat(play_.MySeatIndex_)) return -1;
    return ConstFunctions_GS::GetScreenPos_GS(SeatIndex, play_.MySeatIndex_);
}

void InGameManager_GS::Set_GiveSec(uint8_t GiveSec) {
    GiveSec_ = realNow() + GiveSec;
}

float InGameManager_GS::Get_GiveSec() const {
    return static_cast<float>(std::max(0.0, GiveSec_ - realNow()));
}

void InGameManager_GS::StartTimer(int SeatIndex, float time) {
    if (isGoStopSeat(SeatIndex)) TimerEnds_[SeatIndex] = realNow() + time;
}

void InGameManager_GS::StopTimer(int SeatIndex) {
    if (isGoStopSeat(SeatIndex)) TimerEnds_[SeatIndex] = 0;
}

bool InGameManager_GS::isAutoPlay(int SeatIndex) const {
    const PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex);
    return seat && seat->AutoPlay_;
}

void InGameManager_GS::Set_AutoPlay(int SeatIndex, bool bAuto) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->AutoPlay_ = bAuto;
}

void InGameManager_GS::Set_TurnStop(int SeatIndex) {
    if (isTurn(SeatIndex)) TurnSeat_ = PlayManager_GS::kNoSeat;
}

void InGameManager_GS::Set_ShakeCount(int SeatIndex, uint8_t ShakeCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->ShakeCount_ = ShakeCount;
}

void InGameManager_GS::Set_GoCount(int SeatIndex, uint8_t GoCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->GoCount_ = GoCount;
}

void InGameManager_GS::Set_FuckCount(int SeatIndex, uint8_t FuckCount) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->FuckCount_ = FuckCount;
}

void InGameManager_GS::Set_Score(int SeatIndex, int Score) {
    if (PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex)) seat->Score_ = Score;
}

void InGameManager_GS::Set_Level(int SeatIndex, uint8_t Level) {
    if (play_.isSeatTaken(SeatIndex)) play_.SeatInfo_[SeatIndex].Level_ = Level;
}

void InGameManager_GS::Set_Reserved(int SeatIndex, GOSTOP_OUT_RESERVE_TYPE Reserved) {
    if (isGoStopSeat(SeatIndex)) play_.Out_Reserved_[SeatIndex] = Reserved;
}

uint8_t InGameManager_GS::Get_Score(int SeatIndex) const {
    const PlayManager_GS::SeatGame* seat = play_.seatGame(SeatIndex);
    return seat ? static_cast<uint8_t>(seat->Score_ & 0xff) : 0;
}

GOSTOP_OUT_RESERVE_TYPE InGameManager_GS::Get_OutReserved() const {
    const int own = ownSeatIndex();
    return own >= 0 ? play_.Out_Reserved_[own] : GOSTOP_OUT_RESERVE_TYPE::NONE;
}

void InGameManager_GS::Set_Zelk(int SeatIndex, float duration) {
    ZelkSeat_ = isGoStopSeat(SeatIndex) ? SeatIndex : PlayManager_GS::kNoSeat;
    ZelkGlide_ = duration > 0 ? duration : 0;
}

void InGameManager_GS::ask(Question question, int SeatIndex, uint8_t seconds) {
    Question_ = question;
    QuestionSeat_ = SeatIndex;
    Set_GiveSec(seconds);
    StartTimer(SeatIndex, Get_GiveSec());
}

void InGameManager_GS::closeQuestion() {
    if (isGoStopSeat(QuestionSeat_)) StopTimer(QuestionSeat_);
    Question_ = Question::None;
    QuestionSeat_ = PlayManager_GS::kNoSeat;
    HandEnabled_ = false;
    AskGoStop_.reset();
    AskChooseTwo_.reset();
    AskChongtong_.reset();
}

// Sync, seats and leaving

void InGameManager_GS::Receive_SyncTable(const SC_GOSTOP_SYNC& sync) {
    hideWaitCircle();
    robot_.Robot_Stop();
    ClearInGameForReady();
    play_.Sync(sync);
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (play_.isOwnSeat(seat) && play_.isSeatTaken(seat)) robot_.Take(play_.SeatInfo_[seat]);
    }
    play_.InGameFinishedSync_ = true;
    if (play_.isSeatTaken(0) && play_.isSeatTaken(1)) {
        robot_.bUserPlay_ = true;
    } else {
        robot_.bUserPlay_ = false;
        robot_.JoinPlayer(3);
    }
}

void InGameManager_GS::Receive_JoinPlayer(const SC_GOSTOP_JOIN_PLAYER& join) {
    if (!isSynced()) return;
    const int seat = join.SeatInfos_.SeatIndex_;
    if (!isGoStopSeat(seat)) {
        log::warning("A join names seat {}, which the table does not have", seat);
        return;
    }
    if (!Robot_GS::isJoinPlayer_Robot(join.SeatInfos_)) {
        robot_.bUserPlay_ = true;
        // Only the robot gives its seat up; a person's is refused below.
        if (play_.isSeatTaken(seat) && Robot_GS::isJoinPlayer_Robot(play_.SeatInfo_[seat])) {
            // The robot gives its seat up, and its game goes with it.
            ClearInGame();
            play_.LeaveUser(Robot_GS::GetOtherIndex(play_.MySeatIndex_));
            robot_.Robot_Stop();
            closeQuestion();
            ResultShown_ = ResultClosed_ = false;
            bDrawCards_ = false;
            play_.ClearGame();
            ResetSeatCounters();
        }
    } else if (!play_.isSeatTaken(seat)) {
        robot_.Take(join.SeatInfos_);
        robot_.Robot_Start();
    }
    play_.JoinUser(join);
}

void InGameManager_GS::Receive_LeavePlayer(const SC_GOSTOP_LEAVE_PLAYER& left) {
    play_.LeaveUser(left.SeatIndex_);
    if (!play_.isSeatTaken(0) || !play_.isSeatTaken(1)) {
        robot_.bUserPlay_ = false;
        robot_.JoinPlayer(5);
    }
}

void InGameManager_GS::Receive_LeaveTable(const SC_GOSTOP_RST_LEAVE_TABLE& reply) {
    if (reply.Result_ != 0) return;
    UserInfoManager& user = UserInfoManager::Instance();
    user.PHBG_Chip_() = reply.Chip_;
    user.Exp_ = reply.Exp_;
    user.MaxExp_ = reply.MaxExp_;
    user.Level_ = reply.Level_;
    play_.GOSTOP_TABLE_STATUS_ = WAIT;
    robot_.Robot_Stop();
    ClearInGameForWaitSync();
    if (const auto navigation = NaviManagerManager::GetInst()) navigation->ShowBlock();
    after(kBeforeLobby, [] {
        if (const auto navigation = NaviManagerManager::GetInst()) navigation->GotoLobby();
    });
}

void InGameManager_GS::Receive_OUT_Reserved(const SC_GOSTOP_RST_OUT_RESERVE& reserve) {
    Set_Reserved(reserve.SeatIndex_, reserve.Out_Reserve_);
}

void InGameManager_GS::OnBTN_Exit() {
    if (Question_ == Question::ChooseFirst) return;
    const bool reserved = Get_OutReserved() == GOSTOP_OUT_RESERVE_TYPE::RESERVE;
    SendFunctions::GS_Send_Reserved_Out(reserved ? GOSTOP_OUT_RESERVE_TYPE::NONE : GOSTOP_OUT_RESERVE_TYPE::RESERVE);
}

void InGameManager_GS::Receive_Emoticon(const SC_RST_EMOTICON& emoticon) {
    if (isChatOn(emoticon.SeatIndex_)) play_.Emoticon_[emoticon.SeatIndex_] = emoticon;
}

// Start and deal

void InGameManager_GS::Receive_AskStartGame(const SC_GOSTOP_ASK_START_GAME& ask) {
    if (play_.isOwnSeat(ask.SeatIndex_)) robot_.bShowGameStart_ = true;
}

void InGameManager_GS::OnBTN_GameStart() {
    robot_.bShowGameStart_ = false;
    if (!robot_.bUserPlay_) {
        robot_.OnBTN_GameStart();
    } else {
        SendFunctions::GS_Send_GameStart();
    }
}

void InGameManager_GS::Receive_AskChooseCard(const SC_GOSTOP_ASK_CHOOSE_CARD& ask) {
    ClearInGame();
    bDrawCards_ = false;
    closeQuestion();
    play_.ClearGame();
    ResetSeatCounters();
    ChooseCardCount_ = ask.CardCount_;
    ChosenFirst_ = {};
    Question_ = Question::ChooseFirst;
    Set_GiveSec(ask.GiveSec_);
    StartTimer(0, ask.GiveSec_);
    StartTimer(1, ask.GiveSec_);
}

void InGameManager_GS::Receive_ChooseFirst(const SC_GOSTOP_RST_CHOOSE_FIRST& chosen) {
    StopTimer(chosen.SeatIndex_);
    ChosenFirst_[chosen.SeatIndex_] = chosen;
}

void InGameManager_GS::Receive_FirstAction(const SC_GOSTOP_FIRST_ACTION& first) {
    StopTimer(first.SeatIndex_);
    Question_ = Question::None;
    play_.FirstActionIndex_ = first.SeatIndex_;
    Set_Zelk(first.SeatIndex_, 0.3f);
}

void InGameManager_GS::Receive_StartGame(const SC_GOSTOP_START_GAME& start) {
    bGamePlayCount_ = false;
    GamePlayCount();
    ClearInGame();
    closeQuestion();
    ResultShown_ = ResultClosed_ = false;
    bDrawCards_ = false;
    ResetSeatCounters();
    play_.TakeStart(start);
    Set_Zelk(start.FirstActionIndex_, 0);
    after(dealSeconds(start), [this] { FinishDeal(); });
}

void InGameManager_GS::FinishDeal() {
    SendFunctions::GS_Send_FinishAni(FIRST_CARD_DRAW);
}

void InGameManager_GS::Receive_CancelStart() {
    play_.GOSTOP_TABLE_STATUS_ = WAIT;
    bDrawCards_ = false;
    ClearInGame();
    closeQuestion();
    play_.ClearGame();
    ResetSeatCounters();
}

// Turns and decisions

void InGameManager_GS::Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& turn) {
    closeQuestion();
    ask(Question::DrawCard, turn.SeatIndex_, turn.GiveSec_);
    play_.ActionIndex_ = turn.SeatIndex_;
    Set_Turn(turn.SeatIndex_);
    HandEnabled_ = play_.isOwnSeat(turn.SeatIndex_) && !play_.Game_[turn.SeatIndex_].AutoPlay_;
}

void InGameManager_GS::Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& turn) {
    closeQuestion();
    bKOONG_ZZAK_ = false;
    PlayManager_GS::SeatGame& seat = *play_.seatGame(turn.SeatIndex_);
    seat.GoCount_ = turn.GoCount_;
    seat.ShakeCount_ = turn.ShakeCount_;
    seat.FuckCount_ = turn.FuckCount_;
    if (turn.DrawType_ != GOSTOP_DRAW_TYPE::EMPTY) ++seat.DrawCount_;
    play_.TakeScores(turn.Score_);
    if (play_.isOwnSeat(turn.SeatIndex_)) {
        for (const FLOWER_CARD& played : presentCards(turn.DrawCard_)) {
            const auto held = std::ranges::find(play_.MyHandCard_, played.Identifier_, &FLOWER_CARD::Identifier_);
            if (held != play_.MyHandCard_.end()) *held = {};
        }
    }
}

void InGameManager_GS::Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& bonus) {
    play_.TakeScores(bonus.Score_);
    if (!play_.isOwnSeat(bonus.SeatIndex_)) return;
    const auto held = std::ranges::find(play_.MyHandCard_, bonus.DrawCard_.Identifier_, &FLOWER_CARD::Identifier_);
    if (held != play_.MyHandCard_.end()) *held = bonus.NewCard_;
}

void InGameManager_GS::Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& choice) {
    closeQuestion();
    bKOONG_ZZAK_ = false;
    ask(Question::ChooseCardTwo, choice.SeatIndex_, choice.GiveSec_);
    AskChooseTwo_ = choice;
}

void InGameManager_GS::Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& chosen) {
    closeQuestion();
    PlayManager_GS::SeatGame& seat = *play_.seatGame(chosen.SeatIndex_);
    seat.GoCount_ = chosen.GoCount_;
    seat.ShakeCount_ = chosen.ShakeCount_;
    seat.FuckCount_ = chosen.FuckCount_;
    seat.Score_ = chosen.Score_;
    play_.seatGame(PlayManager_GS::otherSeat(chosen.SeatIndex_))->Score_ = chosen.Score_Other_;
}

void InGameManager_GS::Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& question) {
    closeQuestion();
    ask(Question::GoStop, question.SeatIndex_, question.GiveSec_);
    AskGoStop_ = question;
    PlayManager_GS::SeatGame& seat = *play_.seatGame(question.SeatIndex_);
    seat.GoCount_ = question.GoCount_;
    seat.Score_ = question.Score_;
}

void InGameManager_GS::Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& chosen) {
    hideWaitCircle();
    closeQuestion();
    PlayManager_GS::SeatGame& seat = *play_.seatGame(chosen.SeatIndex_);
    seat.GoCount_ = chosen.GoCount_;
    seat.Score_ = chosen.Score_;
}

void InGameManager_GS::Receive_Shake(const SC_GOSTOP_RST_SHAKE& shake) {
    hideWaitCircle();
    PlayManager_GS::SeatGame& seat = *play_.seatGame(shake.SeatIndex_);
    seat.ShakeCount_ = shake.ShakeCount_;
    StartTimer(shake.SeatIndex_, shake.GiveSec_);
    if (play_.isOwnSeat(shake.SeatIndex_)) HandEnabled_ = false;
}

void InGameManager_GS::Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& question) {
    closeQuestion();
    ask(Question::Kukssang, question.SeatIndex_, question.Sec_);
}

void InGameManager_GS::Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& chosen) {
    hideWaitCircle();
    closeQuestion();
    if (chosen.Choose_ == KUKSSANG_TYPE::SELECT_PEE) play_.seatGame(chosen.SeatIndex_)->Score_ = chosen.Score_;
}

// The four cards are shown for their seconds; no deadline is kept.
void InGameManager_GS::Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& question) {
    closeQuestion();
    Question_ = Question::Chongtong;
    QuestionSeat_ = question.SeatIndex_;
    AskChongtong_ = question;
}

void InGameManager_GS::Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& /*chosen*/) {
    closeQuestion();
}

void InGameManager_GS::Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& ppeok) {
    play_.seatGame(ppeok.SeatIndex_)->FuckCount_ = 1;
    // The balances are only shown; the chips themselves change with the result.
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (play_.isSeatTaken(seat)) play_.SeatInfo_[seat].CurChip_ = ppeok.Balance_[seat];
    }
}

// Result, missions and auto-play

void InGameManager_GS::Receive_GameResult(const SC_GOSTOP_GAME_RESULT& result) {
    if (!bGamePlayCount_) GamePlayCount();
    closeQuestion();
    play_.Result_ = result;
    resultRoutine_ = startRoutine(EM_GameResult(result));
}

Routine InGameManager_GS::EM_GameResult(SC_GOSTOP_GAME_RESULT result) {
    constexpr double kBeforeWindow = 0.5;
    constexpr double kWindowSeconds = 5;
    co_await until([this] { return !bDrawCards_; });
    co_await seconds(kBeforeWindow);
    Set_Turn(PlayManager_GS::kNoSeat);
    TimerEnds_ = {};
    Set_GoCount(result.WinnerIndex_, result.GoCount_);
    Set_Score(result.WinnerIndex_, result.TotalScore_);
    ResultShown_ = true;
    ResultClosed_ = false;
    const double shownAt = gameClock().now();
    co_await until([this, shownAt] { return ResultClosed_ || gameClock().now() >= shownAt + kWindowSeconds; });
    ResultShown_ = false;
    for (int seat = 0; seat < PlayManager_GS::kSeatCount; ++seat) {
        if (!play_.isSeatTaken(seat)) continue;
        play_.SeatInfo_[seat].CurChip_ = result.CurChip_[seat];
        Set_Level(seat, result.ResultLevel_[seat]);
    }
    const bool robotGame = robot_.isGamePlay();
    ResetSeatCounters();
    SendFunctions::GS_Send_FinishAni(RESULT);
    // An offline game counts for nothing: its daily figures are all zero.
    if (!robotGame && isGoStopSeat(play_.MySeatIndex_))
        UserInfoManager::Instance().WinChip_Daily_ = result.WinChip_Daily_[play_.MySeatIndex_];
}

void InGameManager_GS::Receive_Mission_Start(const SC_GOSTOP_MISSION_START& start) {
    play_.TakeMissionStart(start);
}

void InGameManager_GS::Receive_Mission_Update(const SC_GOSTOP_MISSION_UPDATE& update) {
    play_.TakeMissionUpdate(update);
}

void InGameManager_GS::Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& status) {
    Set_AutoPlay(status.SeatIndex_, isAutoStatus(status.Status_));
    if (!play_.isOwnSeat(status.SeatIndex_)) return;
    hideWaitCircle();
    if (isAutoPlay(status.SeatIndex_)) {
        HandEnabled_ = false;
    } else if (Question_ == Question::DrawCard && QuestionSeat_ == status.SeatIndex_) {
        HandEnabled_ = true;
    }
}

void InGameManager_GS::StopAutoPlay() {
    SendFunctions::GS_Send_Choose_AutoPlay(0);
}

// A game in progress

void InGameManager_GS::Receive_SyncGameData(const SC_GOSTOP_SYNC_GAME& game) {
    const GOSTOP_TABLE_STATUS status = play_.GOSTOP_TABLE_STATUS_;
    if (status == WAIT) return;
    const int own = play_.MySeatIndex_;
    if (!isGoStopSeat(own)) return;
    const GOSTOP_SEAT_STATUS ownState = play_.SeatInfo_[own].SeatState_;
    if (status == CHOOSE_CARD) {
        if (ownState == GOSTOP_SEAT_STATUS::CHOOSE_CARD) {
            Question_ = Question::ChooseFirst;
            Set_GiveSec(game.Left_Sec_);
            StartTimer(own, game.Left_Sec_);
        }
        return;
    }
    const bool anyCard = !presentCards(game.BoardCard_).empty() || !presentCards(game.GotCard_).empty() ||
                         !presentCards(game.MyHandCard_).empty();
    if (!anyCard) return;
    play_.TakeSyncGame(game);
    Resumed_ = game;
    GamePlayCount();
    closeQuestion();
    const int acting = play_.ActionIndex_;
    if (acting == own) {
        switch (ownState) {
            case GOSTOP_SEAT_STATUS::CHOOSE_GOSTOP:
                ask(Question::GoStop, own, game.Left_Sec_);
                AskGoStop_ = SC_GOSTOP_ASK_CHOOSE_GO_STOP{};
                AskGoStop_->SeatIndex_ = static_cast<uint8_t>(own);
                AskGoStop_->GiveSec_ = game.Left_Sec_;
                AskGoStop_->GoCount_ = game.GoCount_[own];
                AskGoStop_->Score_ = game.Score_[own];
                break;
            case GOSTOP_SEAT_STATUS::CHOOSE_KUKSSANG: ask(Question::Kukssang, own, game.Left_Sec_); break;
            case GOSTOP_SEAT_STATUS::CHOOSE_CARD_TWO:
                ask(Question::ChooseCardTwo, own, game.Left_Sec_);
                AskChooseTwo_ = SC_GOSTOP_ASK_CHOOSE_CARD_TWO{};
                AskChooseTwo_->SeatIndex_ = static_cast<uint8_t>(own);
                AskChooseTwo_->GiveSec_ = game.Left_Sec_;
                AskChooseTwo_->TwoCards1_ = game.ThisTurn_Choose_Cards_Draw_;
                AskChooseTwo_->TwoCards2_ = game.ThisTurn_Choose_Cards_Trun_;
                break;
            default: break;
        }
    }
    Set_Zelk(play_.FirstActionIndex_, 0);
    Set_Turn(PlayManager_GS::kNoSeat);
    if (status == GAMING && isGoStopSeat(acting)) {
        ask(Question::DrawCard, acting, game.Left_Sec_);
        Set_Turn(acting);
        HandEnabled_ = acting == own && !play_.Game_[own].AutoPlay_;
    }
}

}  // namespace zelk
