/*
 * Plays rounds of Baccarat and Blackjack through to their results and checks what shows up between
 * the last card and the next betting. Things that pass quickly are caught by a hook run after each
 * frame, which remembers a sighting until the test reads it. Overlap checks compare boxes and card
 * outlines on the screen while an effect is up. The Shots tests walk through the same moments in
 * the language of their parameter, waiting on a text or a state before each picture so that it is
 * taken at the right stage.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/in_game_manager.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/blackjack/view/dealer_bj.h"
#include "games/blackjack/view/player_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "journeys/baccarat_game.h"
#include "journeys/blackjack_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/navi_manager_manager.h"
#include "practice_server/profile/profiles.h"
#include "ui/button.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// Whether a node of that name below the table has been in sight on any frame since.
class Sighting {
public:
    // Takes over the game's single afterEachFrame hook, so only one watcher can be at work on a
    // game at a time. The hook holds this object's address. A Sighting must therefore be declared
    // after its game, which makes it go first and clear the hook. The finder runs anew on each
    // frame, as the node may not exist yet or may be replaced.
    Sighting(Journey& game, std::function<Ref<Node>()> find) : game_(game), find_(std::move(find)) {
        game_.afterEachFrame = [this] {
            const Ref<Node> node = find_();
            // Once true it stays true. A node that is active but fully transparent does not count
            // as seen.
            seen = seen || (node && node->activeInHierarchy() && node->worldAlpha() > 0);
        };
    }
    ~Sighting() { game_.afterEachFrame = {}; }

    bool seen = false;

private:
    Journey& game_;
    std::function<Ref<Node>()> find_;
};

TEST(ResultWindow, BaccaratOpensItOnlyForARoundThePlayerBetOn) {
    BaccaratGame game({.shared = true});
    Sighting window(game, [] { return openTable<InGameManager>()->node().find("Panel_Result_"); });
    // The round without a bet has to come first: seen is never reset, so after a round with a bet
    // it could no longer show that the window stayed shut.
    game.reach(TABLE_STATE::TS_RESULT);
    game.finishRound();
    EXPECT_FALSE(window.seen);

    game.bet("Player");
    game.deal(kBankerSevenToSix);
    game.finishRound();
    EXPECT_TRUE(window.seen);
}

// A seated player who sat a round out reads the window too: no hands, and nothing won or lost on any line.
TEST(ResultWindow, SharedBlackjackOpensItForARoundThePlayerSatOut) {
    BlackjackGame game(GAME_TYPE::BLACKJACK);
    game.bet();
    // The stake is laid and then passed on, so the round goes on without this player.
    game.tap("BTN_Pass");
    game.reach(TABLE_STATE_BJ::RESULT);
    game.waitUntil([&] { return game.sees("Label_Total_Get_") && game.text("Label_Total_Get_") == "0"; },
                   "the window's total");
    for (const char* line : {"Label_Pair_Get_", "Label_Get_", "Label_Ins_Get_", "Label_Total_Get_"}) {
        EXPECT_EQ(game.text(line), "0") << line;
        // A zero is drawn in the colour of a loss, not in one of its own.
        EXPECT_EQ(game.expect(line).get<ui::Label>()->color(), ui::color("result-loss")) << line;
    }
    EXPECT_FALSE(game.sees("Hand1_"));
    EXPECT_FALSE(game.sees("Hand2_"));
    game.finishRound();
    EXPECT_EQ(game.revenue(), "0");
}

// True only when both buttons are enabled. A false answer therefore means that at least one is
// off, not that both are.
bool canRepeat(Journey& game) {
    return game.expect("Sprite_ClearSame_").get<ui::Button>()->enabled() &&
           game.expect("Sprite_ClearDouble_").get<ui::Button>()->enabled();
}

TEST(RepeatButtons, BaccaratLightsThemOnlyWithALastBet) {
    BaccaratGame game({});
    game.reach(TABLE_STATE::TS_BETTING);
    EXPECT_FALSE(canRepeat(game));
    game.bet("Player");
    game.deal(kBankerSevenToSix);
    game.finishRound();
    EXPECT_TRUE(canRepeat(game));
    game.tap("Sprite_ClearSame_");
    // The repeated stake equals the 1,000 that the plain bet laid on the same area in the round
    // before.
    game.waitUntil([] { return BaccaratGame::ownBet(BET_AREA::BA_PLAYER) == 1'000; }, "the repeated bet");
}

TEST(RepeatButtons, BlackjackLightsThemOnlyWithALastBet) {
    BlackjackGame game(GAME_TYPE::BLACKJACK_SOLO);
    EXPECT_FALSE(canRepeat(game));
    game.bet();
    // The player's 19 beats the dealer's 18, with no further card needed by either, so one Stand
    // ends the round.
    game.deal("Ts 9d", "Th 8c");
    game.act("BTN_Stand");
    game.finishRound();
    EXPECT_TRUE(canRepeat(game));
    game.tap("Sprite_ClearSame_");
    game.waitUntil([] { return BlackjackGame::play().ownTotalBet() == 1'000; }, "the repeated bet");
}

TEST(BlackjackSplit, TheStakesComeBackAsTheCardsHaveSlidApart) {
    BlackjackGame game(GAME_TYPE::BLACKJACK);
    game.bet(2);
    game.deal("8s 8d", "Th 7c", "3c 2h");
    game.reachOwnTurn();
    game.tap("BTN_Split");
    // The split is over when the second hand holds one card and that card's animation has
    // finished. The child count is tested first, since child 0 is there to be asked only once the
    // card has moved over.
    const auto slidApart = [] {
        const Ref<Node> second = BlackjackGame::table().node().find("Player_BJ_1/Transform_Hand_1");
        return second->childCount() == 1 && second->child(0).find("Animator_")->get<engine::Animator>()->finished();
    };
    game.waitUntil(slidApart, "the split");
    EXPECT_TRUE(game.expect("BetAmoutRoot_").activeInHierarchy());
    // Each hand still has a single 8 and the badge reads 8, so the stakes are back before the 3
    // and the 2 have been dealt to the hands.
    EXPECT_EQ(BlackjackGame::table().node().find("Player_BJ_1/Transform_Hand_0")->childCount(), 1);
    EXPECT_EQ(game.text("HandStateTimer_2/Label_Text_"), "8");
}

// Where the level's prize bursts in, over the middle of the table.
bool prizeInSight() {
    // The effect is looked up under the popup manager, not under the table. Before it has been
    // created the lookup finds nothing and the answer is false.
    const Ref<Node> prize = PopupManager::GetInst()->node().find("RewardEffect");
    return prize && prize->activeInHierarchy();
}

// Whether the prize of a level has been in sight, and whether that was while bets could be placed.
struct PrizeWatch {
    // Puts the account's experience at 95 on the server, close enough to the next level for the
    // one round that follows to reach it, so it must be built before that round is played. What
    // counts as betting is passed in, because the two games keep their table state in different
    // types. It uses the same hook as Sighting and is bound by the same order of declaration.
    PrizeWatch(Journey& game, std::function<bool()> betting) : game_(game) {
        practice::profileOf(game.server(), game.server().session().account()).exp = 95;
        game_.afterEachFrame = [this, betting = std::move(betting)] {
            // The betting state is asked only on frames where the prize shows. One such frame is
            // enough to set overBetting for good.
            if (!prizeInSight()) return;
            seen = true;
            overBetting = overBetting || betting();
        };
    }
    ~PrizeWatch() { game_.afterEachFrame = {}; }

    bool seen = false;
    bool overBetting = false;

private:
    Journey& game_;
};

TEST(LevelUp, ItsPrizeComesBeforeTheNextBettingAtBaccarat) {
    BaccaratGame game({});
    PrizeWatch prize(game, [] { return BaccaratGame::play().TABLE_STATE_ == TABLE_STATE::TS_BETTING; });
    game.bet("Player");
    game.deal(kBankerSevenToSix);
    game.finishRound();
    // The watch runs on for six seconds after the round, so a prize that comes late is caught over
    // the next betting.
    game.wait(6);
    // Without this check the test would also pass if no prize had come at all.
    EXPECT_TRUE(prize.seen);
    EXPECT_FALSE(prize.overBetting);
}

TEST(LevelUp, ItsPrizeComesBeforeTheNextBettingAtBlackjack) {
    BlackjackGame game(GAME_TYPE::BLACKJACK_SOLO);
    PrizeWatch prize(game, [] { return BlackjackGame::play().TABLE_STATE_BJ_ == TABLE_STATE_BJ::BETTING; });
    game.bet();
    game.deal("Ts 9d", "Th 8c");
    game.act("BTN_Stand");
    game.finishRound();
    game.wait(6);
    EXPECT_TRUE(prize.seen);
    EXPECT_FALSE(prize.overBetting);
}

TEST(WelcomeNotice, WaitsUntilTheDoorHasOpenedOnTheLobby) {
    Journey game({.announcements = true});
    bool overTheDoor = false;
    // Hung in before the lobby is reached, because the door is in question on the way there. The
    // door may not exist in the first frames, hence the test of the pointer.
    game.afterEachFrame = [&] {
        const Ref<NaviManagerManager> door = NaviManagerManager::GetInst();
        overTheDoor = overTheDoor || (door && door->isDoorShowing() && game.sees("BTN_NoticeOK"));
    };
    game.reachLobby();
    game.expect("BTN_NoticeOK");
    // The hook refers to overTheDoor, which is destroyed before game, so it is taken off while
    // both still exist.
    game.afterEachFrame = {};
    EXPECT_FALSE(overTheDoor);
}

// A toast at a table passes well above the player's own seat, whose name and chips it would otherwise cover.
TEST(TableToasts, PassClearOfThePlayersSeatAtBlackjack) {
    BlackjackGame game(GAME_TYPE::BLACKJACK);
    expectToastClearOfTheSeat(game, "Seat_1");
}

TEST(TableToasts, PassClearOfThePlayersSeatAtBaccarat) {
    BaccaratGame game({});
    expectToastClearOfTheSeat(game, "Seat_2");
}

// The same moment on a small screen and on a large one.
void shootBoth(Journey& game, const std::string& name) {
    // The first picture is taken at whatever size the game has. The last step leaves it at 1280 by
    // 720, so callers go on at that size.
    game.shot(name, 0.02);
    game.resize({3840, 2160});
    game.shot(name + "_4k", 0.02);
    game.resize({1280, 720});
}

TEST_P(Shots, BlackjackResultMoments) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    game.bet(10);
    game.deal("Ts 9d", "Th 7c");
    game.act("BTN_Stand");
    game.reach(TABLE_STATE_BJ::RESULT);
    // The dealer's hole card has turned, and his badge reads the total he stands on.
    game.waitUntil([&] { return game.text("HandStateTimer_6/Label_Text_") == "17"; }, "the dealer's total");
    game.wait(0.6);
    shootBoth(game, "moment_blackjack_dealer");
    // The total is what was won beyond the stake: 19 against 17 on 10,000 reads 10,000, not the
    // 20,000 that comes back.
    game.waitUntil([&] { return game.text("Label_Total_Get_") == "10,000"; }, "the total");
    shootBoth(game, "moment_blackjack_panel");
    // Waits for the result panel to close, since the payouts are pictured on the table without it.
    game.waitUntil([] { return !BlackjackGame::table().node().find("Panel_Result_BJ_")->activeSelf(); }, "the payouts");
    shootBoth(game, "moment_blackjack_payouts");
    // A robot cheers over its seat, where its result has risen already.
    SC_BJ_RST_EMOTICON cheer;
    // The message wants the server's seat number, so the place on screen is turned into one. Place
    // 0 is a neighbour's, the player's own hands being under Player_BJ_1.
    cheer.SeatIndex_ = static_cast<uint8_t>(BlackjackGame::table().seatAt(0));
    cheer.Type_ = 1;
    cheer.Index_ = 7;
    game.server().session().send(cheer);
    game.wait(0.4);
    shootBoth(game, "moment_blackjack_robot_cheers");

    game.finishRound();
    game.bet(10);
    // The third argument is the card the Hit draws: 10 + 5 + 10 = 25, a bust.
    game.deal("Ts 5d", "Th 7c", "Kc");
    game.act("BTN_Hit");
    game.waitUntil([] { return BlackjackGame::hand().HAND_STATE_BJ_ == HAND_STATE_BJ::BUST; }, "the bust");
    game.wait(0.6);
    shootBoth(game, "moment_blackjack_bust");
    game.waitUntil([&] { return game.text("Label_Total_Get_") == "-10,000"; }, "the total");
    // The main stake's line keeps its caption and shows what it lost as less than nothing.
    EXPECT_EQ(game.text("C_Label_WinChip_"), tr("WORD_WIN_CHIP"));
    EXPECT_EQ(game.text("Label_Get_"), "-10,000");
    shootBoth(game, "moment_blackjack_lost_panel");

    game.finishRound();
    game.bet();
    game.tap("BTN_Pass");
    game.reach(TABLE_STATE_BJ::RESULT);
    game.waitUntil([&] { return game.sees("Label_Total_Get_") && game.text("Label_Total_Get_") == "0"; },
                   "the total of a round sat out");
    shootBoth(game, "moment_blackjack_sat_out_panel");
}

TEST_P(Shots, SoloBlackjackResultMoments) {
    BlackjackGame game(GAME_TYPE::BLACKJACK_SOLO, inLanguage());
    for (const int place : {0, 1, 2}) game.bet(2, place);
    // Each place has 2,000 on it and the dealer stands on 18. The blackjack wins 3,000, the 18
    // gets its stake back and the 17 loses 2,000, so the total is 3,000 + 0 - 2,000 = 1,000.
    game.deal({{0, "As Kd"}, {1, "Ts 8d"}, {2, "Ts 7d"}}, "Th 8c");
    // Two Stands serve three places, because the blackjack at place 0 is given no turn.
    for (int turn = 0; turn < 2; ++turn) game.act("BTN_Stand");
    game.reach(TABLE_STATE_BJ::RESULT);
    game.waitUntil([&] { return game.text("HandStateTimer_6/Label_Text_") == "18"; }, "the dealer's total");
    game.wait(0.6);
    shootBoth(game, "moment_blackjack_solo_dealer");
    // A blackjack paid 3 to 2, a push and a loss of 2,000 each.
    game.waitUntil([&] { return game.text("Label_Total_Get_") == "1,000"; }, "the total");
    shootBoth(game, "moment_blackjack_solo_panel");
    game.waitUntil([] { return !BlackjackGame::table().node().find("Panel_Result_BJ_")->activeSelf(); }, "the payouts");
    shootBoth(game, "moment_blackjack_solo_payouts");
}

TEST_P(Shots, BaccaratResultMoments) {
    BaccaratGame game({.shared = true}, inLanguage());
    game.bet("Player", 5);
    game.deal(kSixCards);
    game.reach(TABLE_STATE::TS_RESULT);
    game.waitUntil([&] { return game.sees(tr(STRING_NUMBER::PLAYER_WIN)); }, "the winner");
    game.wait(0.6);
    shootBoth(game, "moment_baccarat_winner");
    // The sum itself is not checked here. The wait only needs the total to have left 0, and the
    // second after it lets the panel settle for the picture.
    game.waitUntil([&] { return game.text("Label_Total_Get_") != "0"; }, "the total");
    game.wait(1);
    shootBoth(game, "moment_baccarat_panel");
    // The main cards being gone from the table marks the stage of the payouts.
    game.waitUntil([] { return BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN).empty(); }, "the payouts");
    game.wait(0.3);
    shootBoth(game, "moment_baccarat_payouts");
}

// The burst of a natural covers neither the cards nor a stake's tag.
void expectNaturalClear(const std::string& side, const std::string& shot) {
    // Figure and ribbon are joined into one box, so the space between them counts as covered too.
    const ScreenBox burst = widgetOnScreen("Natural_9_Effect_NEW_" + side + "/Burst/Figure")
                                .united(widgetOnScreen("Natural_9_Effect_NEW_" + side + "/Burst/Ribbon"));
    for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN)) {
        EXPECT_FALSE(cardOnScreen(*card).overlaps(burst))
            << shot << ": the burst " << describe(burst) << " hides a card";
    }
    for (int area = 0; area < 6; ++area) {
        const std::string tag = fmt::format("BetAmountMark_{}", area);
        // Areas without a stake in sight have no tag to hide and are passed over.
        if (!ui::findVisible(tag)) continue;
        EXPECT_FALSE(widgetOnScreen(tag).overlaps(burst)) << shot << ": the burst hides " << tag;
    }
}

TEST_P(Shots, BaccaratNaturalsLeaveTheCardsInSight) {
    BaccaratGame game({.shared = true}, inLanguage());
    // One round for each side on which the burst can appear, with cards chosen to bring it up
    // there.
    for (const auto& [side, cards] :
         {std::pair{std::string("RIGHT"), Numbers{2, 5, 3, 3}}, std::pair{std::string("LEFT"), Numbers{4, 2, 5, 3}}}) {
        // The two stakes put tags on the table. Without them the check of the tags would have
        // nothing to look at.
        game.bet("Banker", 2);
        game.bet("Tie");
        game.deal(cards);
        game.waitUntil([&] { return static_cast<bool>(ui::findVisible("Natural_9_Effect_NEW_" + side + "/Burst")); },
                       "the natural");
        game.wait(0.5);
        expectNaturalClear(side, "16:9");
        game.shot("moment_baccarat_natural_" + side);
        // The same burst is measured again on the narrower screen, after a short wait for the
        // layout to follow. The size is put back before the round goes on.
        game.resize({1024, 768});
        game.wait(0.05);
        expectNaturalClear(side, "4:3");
        game.shot("moment_baccarat_natural_" + side + "_4x3");
        game.resize({1280, 720});
        game.finishRound();
    }
}

// The shield of the player's own blackjack rises over that hand, leaving the dealer's cards and the even-money question
// in sight.
void expectShieldOverTheOwnHand(Journey& game, int place, const std::string& shot) {
    // The shield can be up before the dealer has both cards, so each is waited for, and the
    // further 0.8 seconds let the movement end before anything is measured.
    game.waitUntil([] { return static_cast<bool>(ui::findVisible("Animator_BLACKJACK_SHIELD_")); }, "the shield");
    game.waitUntil([] { return BlackjackGame::play().DealerHand_.CardCount() == 2; }, "the dealer's cards");
    game.wait(0.8);
    const ScreenBox shield = widgetOnScreen("Animator_BLACKJACK_SHIELD_/Shield/Crest");
    const auto& view = *BlackjackGame::table().node().getInChildren<TableView_BJ>();
    const std::vector<ScreenQuad> dealer = cardsOnScreen(view.Dealer_BJ_->node());
    // A failed ASSERT leaves only this helper, and the test that called it carries on.
    ASSERT_EQ(dealer.size(), 2U);
    for (const ScreenQuad& card : dealer) {
        EXPECT_FALSE(card.overlaps(shield))
            << shot << ": the shield " << describe(shield) << " hides the dealer's card";
    }
    const std::vector<ScreenQuad> own = cardsOnScreen(view.Player_BJ_[place]->node());
    ASSERT_FALSE(own.empty());
    // Touching one card of the hand is enough. The shield need not cover them all.
    EXPECT_TRUE(std::ranges::any_of(own, [&](const ScreenQuad& card) { return card.overlaps(shield); }))
        << shot << ": the shield " << describe(shield) << " is not over the own hand";
    game.shot(shot, 0.02);
    game.waitUntil(
        [] {
            return static_cast<bool>(ui::findVisible("AskInsEvenMoney_" + std::to_string(1))) ||
                   !ui::findVisible("Animator_BLACKJACK_SHIELD_");
        },
        "the question or the shield gone");
    // Shield and question are compared only if they are in sight together. If the shield went
    // first there is nothing it could hide. The question is looked up for place 1 whatever place
    // was passed, which fits the callers, as both pass kMiddle.
    if (ui::findVisible("Animator_BLACKJACK_SHIELD_") && ui::findVisible("AskInsEvenMoney_1")) {
        const ScreenBox question = widgetOnScreen("AskInsEvenMoney_1");
        const ScreenBox crest = widgetOnScreen("Animator_BLACKJACK_SHIELD_/Shield/Crest");
        EXPECT_FALSE(question.overlaps(crest))
            << shot << ": the shield " << describe(crest) << " hides the question " << describe(question);
    }
}

TEST_P(Shots, BlackjackShieldMoments) {
    BlackjackGame shared(GAME_TYPE::BLACKJACK, inLanguage());
    shared.bet(2);
    // The player's blackjack brings the shield, and the dealer's ace is what makes even money
    // possible.
    shared.deal("As Kd", "Th Ac");
    expectShieldOverTheOwnHand(shared, BlackjackGame::kMiddle, "moment_blackjack_shield");
}

TEST_P(Shots, SoloBlackjackShieldMoments) {
    BlackjackGame solo(GAME_TYPE::BLACKJACK_SOLO, inLanguage());
    for (const int place : {0, 1, 2}) solo.bet(2, place);
    // Only the middle place has a blackjack, so the shield can belong to no other hand.
    solo.deal({{0, "9s 9d"}, {1, "As Kd"}, {2, "Ts 7d"}}, "Th Ac");
    expectShieldOverTheOwnHand(solo, BlackjackGame::kMiddle, "moment_blackjack_solo_shield");
}

// The red card of the shoe's last round is shown beside the shoe, where it hides none of the dealer's cards.
TEST_P(Shots, BlackjackRedCardLeavesTheDealerInSight) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    game.bet(2);
    game.deal("5s 6d", "Th 7c");
    game.reachOwnTurn();
    while (!game.house().shoe().isAtCut()) game.house().shoe().burn();
    // The first cards are dealt and the shoe has been burned down to its cut, so the card drawn
    // for this double on 11 is what brings the red card out.
    game.tap("BTN_DoubleDown");
    const auto& view = *BlackjackGame::table().node().getInChildren<TableView_BJ>();
    game.waitUntil([&] { return !cardsOnScreen(*view.AnimationBase_).empty(); }, "the red card");
    game.wait(1.2);
    const std::vector<ScreenQuad> red = cardsOnScreen(*view.AnimationBase_);
    // Exactly one card must be there, since front() is taken from this list below.
    ASSERT_EQ(red.size(), 1U);
    // The red card's showing has one name at every table; only where it stands is the table's own.
    const Ref<engine::Animator> showing = view.AnimationBase_->getInChildren<engine::Animator>();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->clipName(), "BURN_CARD");
    const ScreenQuad& shown = red.front();
    const ScreenBox redBox = shown.bounds();
    const std::vector<ScreenQuad> dealer = cardsOnScreen(view.Dealer_BJ_->node());
    ASSERT_EQ(dealer.size(), 2U);
    for (const ScreenQuad& card : dealer) {
        EXPECT_FALSE(card.overlaps(redBox)) << "the red card " << describe(redBox) << " hides a card of the dealer";
    }
    game.shot("moment_blackjack_red_card", 0.02);
}

TEST_P(Shots, BlackjackSplitMoments) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    game.bet(2);
    // After the split the ten goes to the first hand and the 2 to the second, making 18 and 10
    // against the dealer's 17. With 2,000 on each, one win and one loss add up to 0.
    game.deal("8s 8d", "Th 7c", "Tc 2h");
    game.reachOwnTurn();
    game.tap("BTN_Split");
    game.wait(0.7);
    game.shot("moment_blackjack_splitting", 0.02);
    game.wait(0.8);
    game.shot("moment_blackjack_split", 0.02);
    game.wait(1.2);
    game.shot("moment_blackjack_split_dealt", 0.02);

    // 18 beats the dealer's 17 and 10 loses to it: the stakes come back, but that is no push.
    game.waitUntil([] { return BlackjackGame::isOwnTurn() && BlackjackGame::play().ActionHand_ == 0; }, "hand 1");
    game.tap("BTN_Stand");
    // It is the player's turn for both hands, so ActionHand_ has to tell that play has moved on to
    // the second.
    game.waitUntil([] { return BlackjackGame::isOwnTurn() && BlackjackGame::play().ActionHand_ == 1; }, "hand 2");
    game.act("BTN_Stand");
    game.reach(TABLE_STATE_BJ::RESULT);
    game.waitUntil([&] { return game.sees("Panel_Result_BJ_") && game.text("Label_Total_Get_") == "0"; }, "the total");
    // The panel numbers its hands from 1 while this takes them from 0. A hand without a visible
    // icon gives "none", so a missing icon can be compared like any other.
    const auto icon = [&](int hand) -> std::string {
        const Ref<Node> shown = ui::findVisible(fmt::format("Hand{}_/Place_1/Pliv_TweenScale_", hand + 1));
        return shown ? std::string(shown->get<ui::Sprite>()->sprite()) : "none";
    };
    EXPECT_THAT(icon(0), testing::EndsWith("Icon_Win"));
    EXPECT_EQ(icon(1), "none") << "a lost hand shows no icon";
    game.shot("moment_blackjack_split_even", 0.02);
}

TEST_P(Shots, TableToastsAndLevels) {
    BlackjackGame game(GAME_TYPE::BLACKJACK_SOLO, inLanguage());
    // Set before the hand is played, so that its win reaches the next level.
    practice::profileOf(game.server(), game.server().session().account()).exp = 95;
    PopupManager::GetInst()->ShowToast(tr("NOT_AVAILABLE_YET"));
    game.wait(0.5);
    shootBoth(game, "moment_blackjack_toast");
    game.bet();
    game.deal("Ts 9d", "Th 8c");
    game.act("BTN_Stand");
    game.waitUntil([] { return static_cast<bool>(PopupManager::GetInst()->node().find("Effect_LevelUp")); },
                   "the level");
    game.wait(1);
    shootBoth(game, "moment_blackjack_level_up");
    game.waitUntil(prizeInSight, "the prize");
    game.wait(0.4);
    shootBoth(game, "moment_blackjack_level_prize");

    // The menu is opened first, as the button that leads to the lobby is tapped in it.
    game.table().ShowHideMenu(true);
    game.tap("BTN_Lobby");
    game.reachLobby();
    game.enterTable(GAME_TYPE::BACCARAT);
    // The open table is tested first, so its play state is read only once there is a table to ask.
    game.waitUntil([] { return openTable<InGameManager>() && BaccaratGame::play().InGameFinishedSync_; }, "the table");
    PopupManager::GetInst()->ShowToast(tr("NOT_AVAILABLE_YET"));
    game.wait(0.5);
    shootBoth(game, "moment_baccarat_toast");
}

}  // namespace
}  // namespace zelk::test
