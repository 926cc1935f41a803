#pragma once

#include <optional>

#include "games/common/five_seat_table.h"
#include "games/common/view/card_row.h"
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
class InGameControls_PK;
class SeatInfo_PK;

class InGameManager_PK : public FiveSeatTable<SevenCardTable> {
public:
    InGameManager_PK();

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
    static constexpr int kOwnPlace = 2;

    // The scene (in_game_manager_pk_scene.cpp)
    void awake() override;
    void setUpTable() override;
    void update() override;
    void onBackKey() override;
    void InitTable();
    void _SetTableNumber();
    void SetPotMoney(int64_t value);
    // Draws the seats, the cards, the pot and the marks as the model has them, whenever that changes.
    void redraw();
    void drawCards(int seat);
    void drawStatus(int seat);
    void showResult(const SC_PK_GAME_RESULT& result) override;
    void showSync(const SC_PK_SYNC_DATA& sync) override;
    void showCountdown(int seconds) override;
    Routine countDown(int seconds);
    // The own hand's cards were tapped: the first choice discards, the second shows.
    void OnOwnCard(int index);
    void ShowChooseCardTimer(int seconds);
    // Whose turn it is, and for the own one the actions on offer or the answer chosen ahead.
    void takeTurn(const SC_PK_CHOOSE_BET& turn);
    Routine answerAfterPause(five_seat::ActionPrices prices);
    void offerReserve(bool afterBet);

    void clearDealing() override;
    void dealFirstCards(const SC_PK_FIRST_CARD& first);
    void afterSync() override;

    ui::Layout view_;
    Ref<InGameControls_PK> InGameControls_PK_;
    // By place.
    std::array<Ref<SeatInfo_PK>, PlayManager_PK::kSeatCount> seats_{};
    std::array<Ref<CardRow>, PlayManager_PK::kSeatCount> hands_{};
    // What was drawn last, to draw again only on a change.
    std::string drawn_;
    // The hands as the result showed them, kept until the next hand begins.
    std::array<std::vector<PK_GAMECARD>, PlayManager_PK::kSeatCount> shownHands_{};
    std::array<std::string, PlayManager_PK::kSeatCount> shownNames_{};
    bool resultShown_ = false;
    int64_t shownPot_ = 0;
    // The own choices of this hand, as sent, until the server's answers arrive.
    std::optional<PK_GAMECARD> sentDiscard_;
    std::optional<PK_GAMECARD> sentOpen_;
    double chooseEnds_ = 0;
    double chooseSeconds_ = 0;
};

}  // namespace zelk
