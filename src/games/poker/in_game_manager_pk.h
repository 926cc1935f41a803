#pragma once

#include "games/common/five_seat_table.h"
#include "games/poker/model/play_manager_pk.h"
#include "games/poker/protocol/poker_requests.h"

namespace zelk {

struct SevenCardTable {
    using Play = PlayManager_PK;
    using Join = SC_PK_JOIN_PLAYER;
    using Sync = SC_PK_SYNC_DATA;
    using Result = SC_PK_GAME_RESULT;
    static constexpr PK_TABLE_STATE kFirstBetting = PK_TABLE_STATE::BETTING_4;
    static void ReserveOut(uint8_t reserved) { SendFunctions::PK_Send_Reserved_Out(reserved); }
    static void GoToLobby() { SendFunctions::PK_GoToLobby(); }
    static void ReqSync() { SendFunctions::PK_Send_Req_Sync(); }
    static void Bet(PK_ACTION action) { SendFunctions::PK_Send_Bet(action); }
    static void FinishAni(PK_TABLE_STATE state) { SendFunctions::PK_Send_FinishAni(state); }
    static const std::map<int, TableDataInfo_PK>* tables(REWARD_TYPE money);
};

// The controller of the seven-card table scene "GameTable_Poker". Until the scene shows the table it is the model's
// only writer: the deal, the choices, the bets and the result change the model here, and the requests that the flow
// needs without a player's touch are sent from here.
class InGameManager_PK : public FiveSeatTable<SevenCardTable> {
public:
    void Receive_CancelStart() { play_.ClearZelkCards(); }
    void Receive_Mission(const SC_PK_MISSION_DATA& missions) { Missions_ = missions.MissionData_; }

    // Dealing and the card choice
    void Receive_FirstCard(const SC_PK_FIRST_CARD& first);
    void Receive_ChooseCardDraw(const SC_PK_RST_CHOOSE_CARD_DRAW& discard);
    void Receive_ChooseCardOpen(const SC_PK_RST_CHOOSE_CARD_OPEN& open);
    void Receive_Card_Add(const SC_PK_CARD_ADD& added);

    // Betting
    void Receive_ChooseBet(const SC_PK_CHOOSE_BET& turn);

    bool bFirstCardDraw_ = false;
    bool bChooseCardDraw_ = false;
    bool bChooseCardOpen_ = false;
    std::array<PK_MISSION_DATA, 3> Missions_{};

private:
    void clearDealing() override;
    void dealFirstCards(const SC_PK_FIRST_CARD& first);
    void afterSync() override;
};

}  // namespace zelk
