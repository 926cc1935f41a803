#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "games/common/card_table.h"
#include "games/common/model/entered_table.h"
#include "games/gostop/model/flower_cards.h"
#include "games/gostop/model/play_manager_gs.h"
#include "games/gostop/protocol/send_functions_gs.h"
#include "games/gostop/robot_gs.h"

namespace zelk {

class SideCards_GS;
class SeatInfo_GS;
class TableView_GS;

// The controller of the Go-Stop table scene "GameTable_GoStop". The card tables' base gives it the menu, the emoticon
// window, the buddy and scout answers and the shop's buttons. It is the one receiver of the table's records, from the
// server's routes or, in a robot game, from the offline engine through the same routes; it keeps the model and the
// open question with its deadline, and plays each record on the table's views in timed sequences. bDrawCards_ is set
// while cards move; the next question, the result and the engine wait for it. Each group below is a file,
// in_game_manager_gs_<group>.cpp.
class InGameManager_GS : public CardTable {
public:
    // A question of the table, while it stands.
    enum class Question : uint8_t { None, ChooseFirst, DrawCard, ChooseCardTwo, GoStop, Kukssang, Chongtong };

    InGameManager_GS();
    ~InGameManager_GS() override;

    PlayManager_GS& play() { return play_; }
    const PlayManager_GS& play() const { return play_; }
    Robot_GS& robot() { return robot_; }
    bool isSynced() const override { return play_.InGameFinishedSync_; }

    // The lobby's record of the entered table, as the scene starts.
    void enter(const TableEntry& entry);
    // Empties the table and asks the server for it.
    void setUpTable() override;
    void InitTable();

    // What the shared layers ask of the open table
    void ClearInGame() override;
    // As the exit button.
    void onBackKey() override;
    LeaveRequest leaveRequest() const override { return &SendFunctions::GS_GoToLobby; }
    int ownSeatIndex() const override { return isGoStopSeat(play_.MySeatIndex_) ? play_.MySeatIndex_ : -1; }
    int seatLevel(int seat) const override { return play_.isSeatTaken(seat) ? play_.SeatInfo_[seat].Level_ : 0; }
    bool isChatOn(int seat) const override { return isGoStopSeat(seat) && play_.ChatOnOff_[seat]; }
    void setChatOn(int seat, bool on) override {
        if (isGoStopSeat(seat)) play_.ChatOnOff_[seat] = on;
    }
    void Make(const SC_USER_MARK_INGAME& record) override;
    // A seat's picture: that player's profile.
    void ShowUserInfo(int seat) override;
    bool mayLeaveNow() const override;

    // The screen side of a seat: 1 for the own seat, 0 for the other; -1 for no seat.
    int placeOf(int SeatIndex) const override;

    // The seat-addressed state that the seat widgets show. A seat that the table does not have is ignored, and
    // reads as false or 0.
    void StartTimer(int SeatIndex, float time);
    void StopTimer(int SeatIndex);
    bool isAutoPlay(int SeatIndex) const;
    void Set_AutoPlay(int SeatIndex, bool bAuto);
    bool isTurn(int SeatIndex) const { return isGoStopSeat(SeatIndex) && TurnSeat_ == SeatIndex; }
    // Outside 0 and 1, no seat has the turn; the own turn is heard.
    void Set_Turn(int SeatIndex);
    void Set_TurnStop(int SeatIndex);
    void Set_ShakeCount(int SeatIndex, uint8_t ShakeCount);
    void Set_GoCount(int SeatIndex, uint8_t GoCount);
    void Set_FuckCount(int SeatIndex, uint8_t FuckCount);
    void Set_Score(int SeatIndex, int Score);
    void Set_Level(int SeatIndex, uint8_t Level);
    void Set_Reserved(int SeatIndex, GOSTOP_OUT_RESERVE_TYPE Reserved);
    // Its low eight bits, as the widget keeps it.
    uint8_t Get_Score(int SeatIndex) const;
    GOSTOP_OUT_RESERVE_TYPE Get_OutReserved() const;
    // The lead-seat marker: on the seat's widget, or hidden for no seat.
    void Set_Zelk(int SeatIndex, float duration);
    // The deadline of the open question, from the arrival of its record.
    void Set_GiveSec(uint8_t GiveSec);
    float Get_GiveSec() const;

    // Seats, sync and leaving
    void Receive_SyncTable(const SC_GOSTOP_SYNC& sync);
    void Receive_JoinPlayer(const SC_GOSTOP_JOIN_PLAYER& join);
    void Receive_LeavePlayer(const SC_GOSTOP_LEAVE_PLAYER& left);
    void Receive_LeaveTable(const SC_GOSTOP_RST_LEAVE_TABLE& reply);
    void Receive_OUT_Reserved(const SC_GOSTOP_RST_OUT_RESERVE& reserve);
    void Receive_Emoticon(const SC_RST_EMOTICON& emoticon);
    // The exit button's request: reserves the leave after this game, or takes the reservation back.
    void OnBTN_Exit();
    // A seat's switch for the other player's emoticons, by screen position.
    void OnBTN_Chat_OnOff(int place);

    // Start and deal
    void Receive_AskStartGame(const SC_GOSTOP_ASK_START_GAME& ask);
    void Receive_AskChooseCard(const SC_GOSTOP_ASK_CHOOSE_CARD& ask);
    void Receive_ChooseFirst(const SC_GOSTOP_RST_CHOOSE_FIRST& chosen);
    void Receive_FirstAction(const SC_GOSTOP_FIRST_ACTION& first);
    void Receive_StartGame(const SC_GOSTOP_START_GAME& start);
    void Receive_CancelStart();
    // The start button: to the engine in a robot game, else to the server.
    void OnBTN_GameStart();

    // Turns and decisions
    void Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& ask);
    void Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& turn);
    void Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& bonus);
    void Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& ask);
    void Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& chosen);
    void Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& ask);
    void Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& chosen);
    void Receive_Shake(const SC_GOSTOP_RST_SHAKE& shake);
    void Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& ask);
    void Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& chosen);
    void Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& ask);
    void Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& chosen);
    void Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& ppeok);

    // Result, missions and auto-play
    void Receive_GameResult(const SC_GOSTOP_GAME_RESULT& result);
    void Receive_Mission_Start(const SC_GOSTOP_MISSION_START& start);
    void Receive_Mission_Update(const SC_GOSTOP_MISSION_UPDATE& update);
    void Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& status);
    // The auto-play panel's button.
    void StopAutoPlay();
    // The result window was closed before its time.
    void CloseResult() { ResultClosed_ = true; }

    // A game in progress, after a sync
    void Receive_SyncGameData(const SC_GOSTOP_SYNC_GAME& game);

    // The views, once the scene has built them; empty for a controller without a scene.
    Ref<TableView_GS> view() const { return view_; }
    void Set_PeeCount();
    // The cards of one side: the own side for bMy.
    SideCards_GS* side(bool bMy) const;
    static bool isMissionCard(const FLOWER_CARD& card, const PlayManager_GS& play);
    // The set a card adds to for a side that holds two of it, which the slam of a capture shows.
    FLOWER_CARD_ATTRI Check_Jokbo(const FLOWER_CARD& card, bool bMy) const;
    FLOWER_CARD_ATTRI Check_DrawCard_GotCard_Jokbo(const FLOWER_CARD& card, std::span<const FLOWER_CARD> GotCard,
                                                   bool bMy) const;
    // The spoken cue of a set that a play is about to make, each once a game.
    void Play_Jokbo_Sound(bool bMy, uint8_t Score, std::span<const FLOWER_CARD> cards,
                          std::span<const FLOWER_CARD> GotCard);
    void Check_MissionCard(const Ref<Node>& card_obj) const;
    int Check_TableCard(const FLOWER_CARD& card) const;
    int Check_Card_TotalCount(const FLOWER_CARD& card) const;
    static bool isTurnCardGot_Check(const FLOWER_CARD& draw_card, std::span<const FLOWER_CARD> GotCard);

    // The open question: which, for which seat; the own hand takes a play while it is enabled.
    Question Question_ = Question::None;
    int QuestionSeat_ = PlayManager_GS::kNoSeat;
    // The seat whose profile was asked for last.
    int UserDataDetail_SeatIndex_ = PlayManager_GS::kNoSeat;
    bool HandEnabled_ = false;
    std::optional<SC_GOSTOP_ASK_CHOOSE_GO_STOP> AskGoStop_;
    std::optional<SC_GOSTOP_ASK_CHOOSE_CARD_TWO> AskChooseTwo_;
    std::optional<SC_GOSTOP_ASK_CHOOSE_CHONGTONG> AskChongtong_;
    // The first player is being chosen: the cards offered, and those picked so far by seat.
    uint8_t ChooseCardCount_ = 0;
    PerGoStopSeat<std::optional<SC_GOSTOP_RST_CHOOSE_FIRST>> ChosenFirst_{};

    // The timed steps: set by the views while cards move; the result waits for them.
    bool bDrawCards_ = false;
    bool bGamePlayCount_ = false;
    // The result window is up; the views show it and may close it early.
    bool ResultShown_ = false;
    bool ResultClosed_ = false;
    // The games whose result has been shown at this table.
    int ResultsShown_ = 0;
    // The game resumed by the last sync, for the views to rebuild the table without animation.
    std::optional<SC_GOSTOP_SYNC_GAME> Resumed_;
    // The seat widgets' state, by seat: the turn mark and the countdown's end in real seconds (0 when stopped).
    int TurnSeat_ = PlayManager_GS::kNoSeat;
    PerGoStopSeat<double> TimerEnds_{};
    // Where the lead-seat marker stands, and how long it glides there.
    int ZelkSeat_ = PlayManager_GS::kNoSeat;
    float ZelkGlide_ = 0;
    // A turned deck card has landed this turn; cleared by a play result or a choose-two question.
    bool bKOONG_ZZAK_ = false;
    // Per combo cue: already announced this game, and as it stood before the played card was announced.
    std::array<bool, 8> bJokBo_State_{};
    std::array<bool, 8> bJokBo_State_Old_{};

protected:
    void awake() override;
    void update() override;
    void enter(const TableEntry& entry, const TableKeepsake& kept) override;
    const SeatOccupant* playerAt(int seat) const override;
    const FAMILY_REGI_INFO& familyAt(int seat) const override { return play_.Family_Regi_Info_.at(seat); }
    void storeOwnChips(int64_t chips) override;
    void closeSyncGate() override { play_.InGameFinishedSync_ = false; }
    void ClearInGameForWaitSync() override;
    void sendSyncRequest() override { SendFunctions::GS_Send_Req_Sync(); }

private:
    void ClearInGameForReady();
    // Every card back to the pool, the hands, piles and floor empty, the result window gone.
    void clearCards();
    void ResetSeatCounters();
    void GamePlayCount();
    void ask(Question question, int SeatIndex, uint8_t seconds);
    void closeQuestion();
    SeatInfo_GS* widget(int SeatIndex) const;
    void showSeats();
    void bindSenders();
    void enableHand(bool enable, uint8_t seconds);
    std::array<int, 2> scoresBySeat() const;
    void refreshBak();
    void showPills();

    // Start and deal
    Routine EM_StartGame(SC_GOSTOP_START_GAME start);
    Routine EM_FirstAction(int SeatIndex);
    // Turns
    Routine EM_Receive_AskDrawCard(SC_GOSTOP_ASK_DRAW_CARD ask);
    Routine EM_Receive_DrawCard(SC_GOSTOP_RST_DRAW_CARD turn);
    Routine EM_DrawCard(FlowerCards DrawCard, FlowerCards GotCard, GOSTOP_DRAW_TYPE DrawType, bool bMy, uint8_t Score);
    Routine EM_TurnCard(GOSTOP_TURN_RESULT TurnResult, uint8_t FuckCount, FlowerCards TurnCard, FlowerCards GotCard,
                        FLOWER_CARD_NUMBER Number, bool bMy, uint8_t Score);
    Routine EM_Placeholders(GOSTOP_DRAW_TYPE DrawType, FlowerCards DrawCard, bool bMy, bool turned);
    Routine EM_Captures(FlowerCards GotCard, bool bMy, float wait);
    Routine EM_Steals(FlowerCards StealCard, bool bMy, bool bVoiceSound, bool eatsPpeok, double beforeMove);
    Routine EM_Receive_AskChooseCardTwo(SC_GOSTOP_ASK_CHOOSE_CARD_TWO ask);
    Routine EM_SELECT_TWO_CARD(uint8_t GiveSec, FlowerCardArray<2> Cards_Draw, FlowerCardArray<2> Cards_Trun);
    Routine EM_ChooseOne(uint8_t GiveSec, double lasts, FlowerCardArray<2> pair, FLOWER_CARD* into);
    // The mission panel is presenting its mission.
    bool missionAnimating() const;
    Routine EM_Receive_ChooseCardTwo(SC_GOSTOP_RST_CHOOSE_CARD_TWO chosen);
    Routine EM_Receive_DrawCardBonus(SC_GOSTOP_RST_DRAW_CARD_BONUS bonus);
    void JaFuck(std::span<const FLOWER_CARD> cards, bool bMy, bool* bVoiceSound);
    // Combos
    void Show_PopUpEffect_Jokbo(bool bMy);
    void Show_PopUpEffect_2_Jokbo(bool bMy);
    // How many cards of a ribbon set or of godori both sides hold together.
    int heldOfSet(GOSTOP_SCORE_TYPE set) const;
    void hideSettledAlerts();
    // The character's answer to an own ppeok: one of two, at random.
    void showPpeokCharacter();
    // Decisions
    Routine EM_Receive_AskChooseGoStop(SC_GOSTOP_ASK_CHOOSE_GO_STOP question);
    Routine EM_Receive_Ask_Choose_Kukssang(SC_GOSTOP_ASK_CHOOSE_KUKSSANG question);
    Routine EM_Receive_First_Fuck(SC_GOSTOP_RST_FIRST_FUCK ppeok);
    // Result and missions
    Routine EM_GameResult(SC_GOSTOP_GAME_RESULT result);
    Routine EM_Mission_Start(SC_GOSTOP_MISSION_START start);
    Routine EM_Mission_Update(SC_GOSTOP_MISSION_UPDATE update);
    // A game in progress
    void RebuildTable(const SC_GOSTOP_SYNC_GAME& game);

    static constexpr double kBeforeLobby = 0.6;

    PlayManager_GS play_;
    // The seats as the card tables' base reads them, copied from play_ as it asks.
    mutable PerGoStopSeat<SeatOccupant> occupants_{};
    Robot_GS robot_{*this};
    double GiveSec_ = 0;
    Ref<TableView_GS> view_;
    RoutineHandle resultRoutine_;
    RoutineHandle EM_Coroutine_AskDrawCard_;
    RoutineHandle EM_Coroutine_AskChooseGoStop_;
    RoutineHandle EM_Coroutine_AskChooseCardTwo_;
    RoutineHandle EM_Coroutine_Mission_Update_;
    // The own choice between two floor cards, which outlives its question.
    RoutineHandle EM_Coroutine_SelectTwoCard_;
};

}  // namespace zelk
