#pragma once

#include <array>
#include <vector>

#include "foundation/enums/game_type.h"
#include "games/badugi/model/play_manager_bd.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/common/five_seat_table.h"
#include "ui/layout.h"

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
class InGameControls_PK;
class Number_PK;
class OpenTimer_PK;
class PokerStage;
class SeatInfo_PK;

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
    // The results shown since the player sat down here.
    int ResultsShown_ = 0;

private:
    static constexpr int kOwnPlace = 2;

    static constexpr int kSeats = PlayManager_BD::kSeatCount;

    // The scene (in_game_manager_bd_scene.cpp)
    void awake() override;
    void setUpTable() override;
    void update() override;
    void onBackKey() override;
    // Draws the seats, the cards, the pot and the marks as the model has them, whenever that changes.
    void redraw();
    void drawCards();
    void clearCards();
    Ref<Node> makeCard(int place, const BD_GAMECARD& card, bool faceUp);
    void showSync(const SC_BD_SYNC_DATA& sync) override;
    void showCountdown(int seconds) override;
    void showResult(const SC_BD_GAME_RESULT& result) override;
    bool showsResultItself() const override { return true; }
    // Whose turn it is, and for the own one the actions on offer or the answer chosen ahead.
    void takeTurn(const SC_BD_CHOOSE_BET& turn);

    ui::Layout view_;
    ui::Layout stage_;
    Ref<PokerStage> Stage_;
    Ref<Node> AnimationBase_;
    Ref<InGameControls_PK> InGameControls_;
    Ref<OpenTimer_PK> OpenTimer_;
    Ref<Number_PK> PotNumber_;
    // By place.
    std::array<Ref<SeatInfo_PK>, kSeats> seats_{};
    std::array<std::vector<Ref<Node>>, kSeats> cards_{};
    // By seat: the hands as the result showed them.
    std::array<std::vector<BD_GAMECARD>, kSeats> shownHands_{};
    std::string drawn_;
    bool resultShown_ = false;
    int64_t shownPot_ = 0;
};

}  // namespace zelk
