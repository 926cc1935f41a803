/*
 * Connects the solo table's server records with the play that BlackjackTable shares, for one
 * player who holds three boxes. Records come in through the Receive methods, which the route table
 * names as handlers; requests go out through overrides that pick the solo senders. Both directions
 * work on the one play model, which the class inherits privately.
 */
#pragma once

#include "games/blackjack/blackjack_table.h"
#include "games/blackjack_solo/model/play_manager_bj_solo.h"
#include "games/blackjack_solo/protocol/blackjack_solo_requests.h"

namespace zelk {

// The controller of the scene "GameTableBlackJack_SOLO", where one player has all three boxes.
class InGameManagerBJ_SOLO : private OwnPlayModel<PlayManager_BJ_SOLO>, public BlackjackTable {
public:
    // The model is the first base, so it is constructed before BlackjackTable and destroyed after
    // it.
    InGameManagerBJ_SOLO();

    void Receive_SyncTable(const SC_BJ_SOLO_TABLE_SYNC_DATA& sync);
    void Receive_StartBet(const SC_BJ_SOLO_START_BETTING& start);
    void Receive_Player_Bet(const SC_BJ_SOLO_RST_BETTING& reply);
    void Receive_Player_Deal(const SC_BJ_SOLO_RST_DEAL& reply);
    void Receive_FirstCardInfo(const SC_BJ_SOLO_FIRST_CARD_INFO& cards) { dealFirstCards(cards); }
    void Receive_Ask_InsuranceEven(const SC_BJ_SOLO_ASK_INSURANCE_EVEN& question) { askInsurance(question); }
    void Receive_Insurance_EvenMoney(const SC_BJ_SOLO_RST_INSURANCE_EVEN& reply);
    void Receive_GameResult(const SC_BJ_SOLO_GAME_RESULT& result);
    // The chips belong to the player and not to a box, so the change goes to the own seat.
    void Receive_User_Chip(const SC_BJ_SOLO_CHANGE_USER_CHIP& change) { changeChips(ownSeatIndex(), change.CurChip_); }
    void Receive_LeaveTable(const SC_BJ_SOLO_RST_LEAVE_TABLE& reply);

    void sendAction(ACTION_BJ action) override;
    ShuffleRequest shuffleRequest() const override { return &SendFunctions::BJ_Send_Shuffle_Solo; }
    LeaveRequest leaveRequest() const override { return &SendFunctions::BJ_SOLO_GoToLobby; }

private:
    void sendReady() override { SendFunctions::BJ_SOLO_Send_Ready(); }
    void sendSyncRequest() override { SendFunctions::BJ_SOLO_Send_Req_Sync(); }
    void sendStakes(bool isDeal, BET_TYPE betType) override;
    void sendFinished(TABLE_STATE_BJ shown) override { SendFunctions::BJ_SOLO_Send_FinishAni(shown); }
    // A reference into the model: what is written through it is what GetBeforeTotalBet sums and
    // keep saves.
    AreaAmounts& previousStakes(int box) override { return model().GetGameInfo(box).BeforBet_; }
};

}  // namespace zelk
