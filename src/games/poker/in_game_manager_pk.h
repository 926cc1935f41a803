#pragma once

#include "games/poker/model/bet_reserve_pk.h"
#include "games/poker/model/play_manager_pk.h"
#include "net/active_table.h"

namespace zelk {

// The controller of the seven-card table scene "GameTable_Poker". It owns the table's model for as long as the scene
// lives, and takes each of the server's records into it. Until the scene shows the table it is the model's only
// writer: the deal, the choices, the bets and the result change the model here, and the requests that the flow needs
// without a player's touch are sent from here. It is reached as the open table.
class InGameManager_PK : public ActiveTable {
public:
    bool isSynced() const { return play_.InGameFinishedSync_; }

    // What the shared layers ask of the open table
    void ClearInGame() override;
    void onBackKey() override;
    bool mayLeaveNow() const override;
    LeaveRequest leaveRequest() const override;
    int ownSeatIndex() const override { return play_.MySeatIndex_; }
    int seatLevel(int seat) const override { return play_.GetSeatTaken(seat) ? play_.GetLevel(seat) : 0; }
    bool isChatOn(int seat) const override { return play_.ChatOnOff_.at(seat); }
    void setChatOn(int seat, bool on) override { play_.ChatOnOff_.at(seat) = on; }
    void Make(const SC_USER_MARK_INGAME& /*record*/) override {}
    int64_t entryAmount() const override { return play_.MinEnter_; }
    bool mayChangeTable() const override;
    void changeTable() override;
    PlayManager_PK& play() { return play_; }
    const PlayManager_PK& play() const { return play_; }
    BetReserve_PK& reserve() { return reserve_; }

    // Synchronisation and seats
    void Receive_SyncTable(const SC_PK_SYNC_DATA& sync);
    void Receive_JoinPlayer(const SC_PK_JOIN_PLAYER& joined);
    void Receive_LeavePlayer(const SC_PK_LEAVE_PLAYER& left);
    void Receive_Start_Count(const SC_PK_START_COUNT& count);
    void Receive_CancelStart();
    void Receive_Mission(const SC_PK_MISSION_DATA& missions) { Missions_ = missions.MissionData_; }

    // Dealing and the card choice
    void Receive_FirstCard(const SC_PK_FIRST_CARD& first);
    void Receive_ChooseCardDraw(const SC_PK_RST_CHOOSE_CARD_DRAW& discard);
    void Receive_ChooseCardOpen(const SC_PK_RST_CHOOSE_CARD_OPEN& open);
    void Receive_Card_Add(const SC_PK_CARD_ADD& added);

    // Betting
    void Receive_ChooseBet(const SC_PK_CHOOSE_BET& turn);
    void Receive_Player_Bet(const SC_PK_RST_BET& bet);

    // The result and leaving
    void Receive_GameResult(const SC_PK_GAME_RESULT& result);
    void Receive_LeaveTable(const SC_PK_RST_LEAVE_TABLE& reply);
    void Receive_Reserved_OUT(const SC_PK_RESERVED_OUT& reserved);

    // The number of the hand on the table; 0 before the first.
    int64_t GameSeq_ = 0;
    // The user's table money as the hand began, for the result's net change.
    int64_t Old_Chip_ = 0;
    int64_t Rvenue_ = 0;
    bool bFirstCardDraw_ = false;
    bool bChooseCardDraw_ = false;
    bool bChooseCardOpen_ = false;
    bool Reserved_TableChange_PK_ = false;
    std::array<PK_MISSION_DATA, 3> Missions_{};

private:
    void closeSyncGate() override { play_.InGameFinishedSync_ = false; }
    void ClearInGameForWaitSync() override;
    void sendSyncRequest() override;
    void clearDealing();
    void enterAnotherTable();
    void dealFirstCards(const SC_PK_FIRST_CARD& first);
    void restoreChoices();

    PlayManager_PK play_;
    BetReserve_PK reserve_;
};

}  // namespace zelk
