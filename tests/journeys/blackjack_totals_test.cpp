/*
 * Plays blackjack rounds with fixed cards at a shared and a solo table and checks that a hand's
 * badge changes its total on the very frame a card comes to rest. After each frame a watch adds up
 * the cards whose animation is over and, when their number has grown, stores that sum beside the
 * badge's text. A badge that runs ahead or lags leaves a pair whose halves differ.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "games/blackjack/model/bj_hand.h"
#include "games/blackjack/view/card_base_bj.h"
#include "journeys/blackjack_game.h"
#include "ui/inspect.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE_BJ;
using testing::ElementsAre;
using Landings = std::vector<std::pair<int, std::string>>;

// On each frame on which a card of the hand comes to rest, the total of the cards at rest and what the hand's badge
// says then.
class TotalWatch {
public:
    TotalWatch(Journey& game, std::string hand, std::string badge, bool dealer)
        : game_(game), hand_(std::move(hand)), badge_(std::move(badge)), dealer_(dealer) {
        // The hook keeps this object's address, so the watch must stay in place and end before the
        // game does; the destructor empties the hook.
        game_.afterEachFrame = [this] { look(); };
    }
    ~TotalWatch() { game_.afterEachFrame = {}; }

    Landings landings;

private:
    void look() {
        const Ref<BlackjackTable> table = openTable<BlackjackTable>();
        if (!table) return;
        const Ref<Node> hand = table->node().find(hand_);
        BJ_Hand resting;
        for (const Ref<Node>& card : hand->childRefs()) {
            if (!card->find("Animator_")->get<engine::Animator>()->finished()) continue;
            const Ref<CardBase_BJ> face = card->getInChildren<CardBase_BJ>();
            resting.AddCard(
                GAMECARD_BJ{static_cast<uint8_t>(face->Card_Shape_), static_cast<uint8_t>(face->Card_Number_)});
        }
        const int count = resting.CardCount();
        // The dealer's hole card means nothing until it is turned, in the result.
        const bool counts = !dealer_ || BlackjackGame::play().TABLE_STATE_BJ_ == RESULT;
        if (count > resting_ && counts) landings.emplace_back(resting.CalNumber(), shownTotal(*table));
        // Follows the count down as well as up, even on frames that record nothing. The dealer's
        // pair is therefore recorded when its cards come to rest again during RESULT, and a new
        // round starts from an emptied hand.
        resting_ = count;
    }

    // The words in brackets equal no total, so a missing badge or a hidden label fails the
    // comparison and names the cause.
    std::string shownTotal(const BlackjackTable& table) const {
        const Ref<Node> badge = table.node().find(badge_);
        if (!badge || !badge->activeInHierarchy()) return "(none)";
        const Ref<Node> label = badge->find("Label_Text_");
        return label->activeInHierarchy() ? ui::shownText(*label) : "(icon)";
    }

    Journey& game_;
    std::string hand_;
    std::string badge_;
    bool dealer_;
    int resting_ = 0;
};

class BlackjackTotals : public testing::TestWithParam<GAME_TYPE> {
protected:
    BlackjackGame game{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Table, BlackjackTotals, testing::Values(GAME_TYPE::BLACKJACK, GAME_TYPE::BLACKJACK_SOLO),
                         [](const auto& table) {
                             return table.param == GAME_TYPE::BLACKJACK_SOLO ? "Solo" : "Shared";
                         });

TEST_P(BlackjackTotals, TheOwnTotalChangesOnTheFrameEachCardLands) {
    TotalWatch own(game, "Player_BJ_1/Transform_Hand_0", "HandStateTimer_2", false);
    game.bet();
    game.deal("5s 3d", "Th 7c", "Kc");
    game.act("BTN_DoubleDown");
    game.reach(RESULT);
    EXPECT_THAT(own.landings, ElementsAre(std::pair{5, "5"}, std::pair{8, "8"}, std::pair{18, "18"}));

    own.landings.clear();
    game.finishRound();
    game.bet();
    game.deal("Ts 5d", "Th 7c", "Kc");
    game.act("BTN_Hit");
    game.reach(RESULT);
    EXPECT_THAT(own.landings, ElementsAre(std::pair{10, "10"}, std::pair{15, "15"}, std::pair{25, "25"}));
}

TEST_P(BlackjackTotals, TheDealersTotalChangesOnTheFrameEachCardLands) {
    TotalWatch dealer(game, "Dealer_BJ_/Transform_Hand_0", "HandStateTimer_6", true);
    game.bet();
    // The first ace counts 11, so 11 + 5 gives 16; the drawn ace counts 1 and makes 17.
    game.deal("Ts 9d", "Ah 5d", "Ac");
    game.act("BTN_Stand");
    game.finishRound();
    // The two cards of the deal are turned over together, and the third is drawn.
    EXPECT_THAT(dealer.landings, ElementsAre(std::pair{16, "16"}, std::pair{17, "17"}));
}

}  // namespace
}  // namespace zelk::test
