#pragma once

#include "foundation/enums/game_type.h"
#include "games/badugi/model/play_manager_bd.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/common/five_seat_table.h"

namespace zelk {

struct BadugiTable {
    using Play = PlayManager_BD;
    using Join = SC_BD_JOIN_PLAYER;
    using Sync = SC_BD_SYNC_DATA;
    using Result = SC_BD_GAME_RESULT;
    static constexpr BD_TABLE_STATE kFirstBetting = BD_TABLE_STATE::BETTING_EARLY;
    static void ReserveOut(uint8_t reserved) { SendFunctions::BD_Send_Reserved_Out(reserved); }
    static void GoToLobby() { SendFunctions::BD_GoToLobby(); }
    static void ReqSync() { SendFunctions::BD_Send_Req_Sync(); }
    static void Bet(BD_ACTION action) { SendFunctions::BD_Send_Bet(action); }
    static void FinishAni(BD_TABLE_STATE state) { SendFunctions::BD_Send_FinishAni(state); }
    static const std::map<int, TableDataInfo_BD>* tables(REWARD_TYPE money);
};

// The controller of the Badugi table scene "GameTable_Badugi". Until the scene shows the table it is the model's only
// writer: the deal, the changes, the bets and the result change the model here.
class InGameManager_BD : public FiveSeatTable<BadugiTable> {
public:
    InGameManager_BD()
        : FiveSeatTable(TableTraits{.game = GAME_TYPE::BADUGI,
                                    .scene = SCENE_INDEX::INGAME_BADUGI,
                                    .analyticsEvent = "Badugi",
                                    .seatCount = PlayManager_BD::kSeatCount,
                                    .ownPlace = kOwnPlace}) {}

    void Receive_CancelStart() {}
    void Receive_Mission(const SC_BD_MISSION_DATA& missions) { Mission_ = missions.MissionData_[0]; }

    // Dealing and the card changes
    void Receive_FirstCard(const SC_BD_FIRST_CARD& first);
    void Receive_ChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call);
    void Receive_CardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change);

    // Betting
    void Receive_ChooseBet(const SC_BD_CHOOSE_BET& turn);

    BD_MISSION_DATA Mission_{};

private:
    static constexpr int kOwnPlace = 2;

    void setUpTable() override { SendFunctions::BD_Send_Ready(); }
};

}  // namespace zelk
