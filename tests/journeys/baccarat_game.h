#pragma once

#include <gtest/gtest.h>

#include "foundation/resource_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/view/card_maker.h"
#include "games/common/view/card_animation.h"
#include "games/common/view/card_model.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/protocol/enter_table.h"
#include "practice_server/tables/baccarat/baccarat_table.h"
#include "practice_server/tables/tables.h"
#include "widgets/pools/instance_manager.h"

namespace zelk::test {

// Card numbers in the order of dealing: Player, Banker, Player, Banker, and the third cards.
using Numbers = std::vector<uint8_t>;
inline const Numbers kBankerSevenToSix{2, 3, 4, 4};
// Player's pair of twos and a five make 9, against Banker's 6.
inline const Numbers kSixCards{2, 13, 2, 3, 5, 3};

// A journey that begins at a Baccarat table of the first room, where the least bet is 1,000.
class BaccaratGame : public Journey {
public:
    struct Wish {
        CARD_OPEN_TYPE openType = CARD_OPEN_TYPE::AUTO;
        bool shared = false;
        bool super6 = false;
    };

    explicit BaccaratGame(Wish wish, JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        openGame(GAME_TYPE::BACCARAT);
        sitDown(wish);
    }

    // As a row of the table list would.
    void sitDown(Wish wish) {
        const auto& tables = server().domain<practice::Lobby>().tables(GAME_TYPE::BACCARAT);
        const auto listed = std::ranges::find_if(
            tables, [&](const auto& row) { return row.openType == wish.openType && row.super6 == wish.super6; });
        SendFunctions::Enter_Table_New(GAME_TYPE::BACCARAT, wish.shared, 1, listed->index, toInt(wish.openType),
                                       wish.super6);
        waitUntil([] { return openTable<InGameManager>() && play().InGameFinishedSync_; }, "the table");
    }

    static PlayManager& play() { return openTable<InGameManager>()->play(); }
    static int64_t ownBet(BET_AREA area) { return play().GetBetAmount(play().SeatIndex_, area); }
    practice::BaccaratTable& table() { return *practice::Tables<practice::BaccaratTable>::of(server().session()); }
    int64_t& serverChips() { return server().session().account().chips; }
    std::string shownChips() { return text("Seat_2/Label_Chip_"); }

    void stack(const Numbers& numbers) {
        for (uint8_t shape = 0; const uint8_t number : numbers) {
            table().shoe().stack(std::array{PlayingCard{static_cast<uint8_t>(shape++ % 3), number}});
        }
    }

    void reach(TABLE_STATE state) {
        waitUntil([state] { return play().TABLE_STATE_ == state; }, fmt::format("table state {}", toInt(state)), 120);
    }

    // Takes effect as betting opens.
    void startWith(int64_t chips) {
        serverChips() = chips;
        reach(TABLE_STATE::TS_BETTING);
    }

    void finishRound() {
        reach(TABLE_STATE::TS_RESULT);
        reach(TABLE_STATE::TS_BETTING);
        wait(1);
    }

    // One tap for each 1,000, once betting is open.
    void bet(std::string_view area, int taps = 1) {
        reach(TABLE_STATE::TS_BETTING);
        if (play().SelectChips_ != 1'000) tap("BTN_Chip_0");
        for (int count = 0; count < taps; ++count) {
            tap(fmt::format("{}/Place_2/Area_{}", play().Super6_ ? "Root_BetAreaSuper6_" : "Root_BetArea_", area));
            wait(0.15);
        }
    }

    void deal(const Numbers& numbers) {
        stack(numbers);
        tap("BTN_Deal");
        reach(TABLE_STATE::TS_CARD_DRAW_1);
    }

    // The cards that can be seen on that layer.
    static std::vector<Ref<Node>> cardsOn(GAME_LAYER layer) {
        constexpr float kOutOfSight = 40;
        std::vector<Ref<Node>> cards;
        for (const Ref<Node>& object : CardMaker::GetInst()->node().childRefs()) {
            Node& card = object->get<CardAnimation>()->card();
            if (card.layer() == toInt(layer) && glm::length(card.worldPosition()) < kOutOfSight)
                cards.emplace_back(card);
        }
        return cards;
    }
};

// Enters a Baccarat table from the lobby and tells whether its cards wear the back of that number.
inline bool tableCardsWear(Journey& game, int backIndex) {
    game.enterTable(GAME_TYPE::BACCARAT);
    InstanceManager& cards = *InstanceManager::GetInst();
    Node& card = cards.PopCard_Normal();
    const bool worn =
        card.getInChildren<CardModel>()->back() == ResourceManager::Instance().GetCardBackTexture(backIndex);
    cards.PushCard_Normal(card);
    return worn;
}

}  // namespace zelk::test
