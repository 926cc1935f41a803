/*
 * Joins the shared blackjack table to the server for a table of three seats. Incoming messages
 * enter through the Receive_ methods, which update the play model or hand over to the base class;
 * the player's choices and the reports that an animation has finished go out through overrides
 * that pass them to SendFunctions. The play model sits in a private base so that it exists before
 * the table that refers to it.
 */
#pragma once

#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/model/play_manager_bj.h"
#include "games/blackjack/protocol/blackjack_requests.h"

namespace zelk {

// The controller of the scene "GameTableBlackJack", where three players sit side by side.
class InGameManagerBJ : private OwnPlayModel<PlayManager_BJ>, public BlackjackTable {
public:
    InGameManagerBJ();

    void Receive_SyncTable(const SC_BJ_TABLE_SYNC_DATA& sync);
    void Receive_JoinPlayer(const SC_BJ_JOIN_PLAYER& joined);
    void Receive_LeavePlayer(const SC_BJ_LEAVE_PLAYER& left);
    void Receive_StartBet(const SC_BJ_START_BETTING& start);
    void Receive_Player_Bet(const SC_BJ_RST_BETTING& reply);
    void Receive_Player_Deal(const SC_BJ_RST_DEAL& reply);
    void Receive_FirstCardInfo(const SC_BJ_FIRST_CARD_INFO& cards);
    void Receive_Ask_Insurance(const SC_BJ_ASK_INSURANCE& question) { askInsurance(question); }
    void Receive_Insurance(const SC_BJ_RST_INSURANCE& reply);
    // Unlike insurance, even money moves no chips here; the reply only ends the question.
    void Receive_EvenMoney(const SC_BJ_RST_EVENMONEY& reply) { closeQuestion(reply.SeatIndex_); }
    void Receive_GameResult(const SC_BJ_GAME_RESULT& result);
    void Receive_User_Chip(const SC_BJ_CHANGE_USER_CHIP& change) { changeChips(change.SeatIndex_, change.CurChip_); }
    // Replies about one seat that plays three boxes, which this client never asks for.
    void Receive_Player_Bet_Solo(const blackjack::BetReply& reply);
    void Receive_Player_Deal_Solo(const SC_BJ_RST_DEAL_SOLO& reply);

    void sendAction(ACTION_BJ action) override { SendFunctions::BJ_Send_Action(action); }
    // Nothing is sent yet: the caller gets the function itself to call.
    ShuffleRequest shuffleRequest() const override { return &SendFunctions::BJ_Send_Shuffle; }
    LeaveRequest leaveRequest() const override { return &SendFunctions::BJ_GoToLobby; }
    void setChatOn(int seat, bool on) override { model().ChatOnOff_.at(seat) = on; }

private:
    void sendReady() override { SendFunctions::BJ_Send_Ready(); }
    void sendSyncRequest() override { SendFunctions::BJ_Send_Req_Sync(); }
    void sendStakes(bool isDeal, BET_TYPE betType) override;
    void sendFinished(TABLE_STATE_BJ shown) override { SendFunctions::BJ_Send_FinishAni(shown); }
    // The reference lets the caller store stakes as well as read them.
    AreaAmounts& previousStakes(int box) override;
    void ClearInGameForReady() override;
};

}  // namespace zelk
