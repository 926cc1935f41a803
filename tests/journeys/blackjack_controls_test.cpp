// What is seen and touched at the Blackjack tables.

#include <gmock/gmock.h>

#include "engine/input/collider.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/blackjack/view/bet_amount_mark_bj.h"
#include "games/blackjack/view/card_base_bj.h"
#include "games/blackjack/view/panel_effect_shuffle.h"
#include "games/blackjack/view/player_bj.h"
#include "games/blackjack/view/table_view_bj.h"
#include "games/blackjack_solo/protocol/blackjack_solo_records.h"
#include "journeys/blackjack_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE_BJ;
using enum InsuranceChoice;
using testing::ElementsAre;
using testing::SizeIs;

constexpr GAME_TYPE kShared = GAME_TYPE::BLACKJACK;
constexpr GAME_TYPE kSolo = GAME_TYPE::BLACKJACK_SOLO;

// Reads the first hand at a place from the client's model, so it tells what the client believes,
// not what the server holds.
int64_t stakeAt(int place, BET_AREA_BJ area = BET_AREA_BJ::BET) {
    return BlackjackGame::hand(place).Get_BetChip(area);
}

// Where each card lies on the felt; the height is 1 for a card that shows its face, and -1 for one that does not.
std::vector<Vec3> cardPoses() {
    // The real height is replaced by the direction of the card's upper side, so a difference in
    // height alone goes unnoticed by those who compare two lists.
    std::vector<Vec3> poses;
    for (const Ref<CardBase_BJ>& card : BlackjackGame::table().node().allInChildren<CardBase_BJ>()) {
        const Vec3 place = card->node().worldPosition();
        poses.emplace_back(place.x, (card->node().worldRotation() * Vec3(0, 1, 0)).y, place.z);
    }
    return poses;
}

TEST(BlackjackControls, ChipsAreTappedHeldAndDroppedOnTheirOwnBoxAndATagTakesThemBack) {
    BlackjackGame game(kSolo);
    game.bet(1, 0);
    game.tap("Player_BJ_0/RootChip_");
    EXPECT_EQ(stakeAt(0), 2'000);

    // A second of repeats, one each 0.1 s, and one more as the finger lifts.
    game.longPress("Player_BJ_0/RootChip_", 1.6);
    // 2,000 before the press, ten repeats and the one at the lift make 13,000; the tolerance
    // allows for one repeat more or less.
    EXPECT_NEAR(stakeAt(0), 13'000, 1'000);
    EXPECT_EQ(stakeAt(1), 0);

    // The target is worked out before the finger goes down, so the drag is one press, one move and
    // one release.
    const Vec2 spot = game.pointOf("Player_BJ_2/BetArea_BJ_4");
    game.press(game.pointOf("BTN_Chip_1"));
    game.moveTo(spot, 0.3);
    game.release();
    // BTN_Chip_1 stands for the second of the room's chip values, which is read from the room
    // instead of being written here.
    const int64_t dropped = game.table().room().BetChipValues_[1];
    EXPECT_EQ(stakeAt(2, BET_AREA_BJ::PAIR_COLOR), dropped);
    // Dragging a chip also selects it, so later taps would bet the same value.
    EXPECT_EQ(game.play().SelectChip_, dropped);

    // The tag of the main stake gives back that stake alone. The total left over is the pair bet
    // dropped on box 2.
    game.tap("Marks_0/BetAmountMark_BJ_0");
    game.expectGone("Player_BJ_0/RootChip_");
    EXPECT_EQ(game.play().ownTotalBet(), dropped);

    // A side bet alone is not dealt.
    game.tap("BTN_Deal");
    game.expect(tr(STRING_NUMBER::YOU_SHOULD_BET, 1'000));
    // The seat is still betting, which shows that the deal was turned down and not merely answered
    // with a notice.
    EXPECT_EQ(game.play().GetSeatState(game.play().MySeatIndex_), SEAT_STATE::BETTING);
}

TEST(BlackjackControls, AStakeThatWasDealtStandsWhileOthersStillBet) {
    BlackjackGame game(kShared);
    game.bet();
    // The state is set in the client's model without a deal request, so the table's betting time
    // goes on around a seat that is done.
    game.play().ChangeSeatState(game.play().MySeatIndex_, SEAT_STATE::DEAL);
    game.longPress("Player_BJ_1/RootChip_", 1);
    game.tap("Marks_1/BetAmountMark_BJ_0");
    // Guards the meaning of the last check: with betting closed, the press and the tap would be
    // refused for another reason.
    ASSERT_TRUE(game.table().isTakingBets());
    EXPECT_EQ(stakeAt(1), 1'000);
}

// Each box takes the room's maximum until the purse runs short, and the last one gets what is
// left. If the maximum were 400,000, a purse of 1,000,000 would give 400,000, 400,000 and 200,000.
TEST(BlackjackControls, TheMaximumBetFillsOneBoxAfterAnother) {
    BlackjackGame game(kSolo);
    const int64_t most = game.table().room().MaxBets_.front();
    game.tap("BTN_MaxBet");
    int64_t left = BlackjackGame::kPurse;
    for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
        EXPECT_EQ(game.play().GetTotalBet(box), std::min(most, left));
        left -= game.play().GetTotalBet(box);
    }
}

// The first round insures place 0 and the second place 2. The second request must hold None for
// place 0, or the old answer has survived the round.
TEST(BlackjackControls, AnEarlierRoundsInsuranceIsNotSentAgain) {
    BlackjackGame game(kSolo);
    for (const int place : {0, 2}) {
        game.bet(1, place);
        // The dealer's open ace brings up the question, and the seven beneath it keeps the dealer
        // from a blackjack, so the hand is still played.
        game.deal({{place, "Ts 9d"}}, "7h Ac");
        game.tap("BTN_UseInsOrEven");
        game.act("BTN_Stand");
        game.finishRound();
    }
    EXPECT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>().at(1).Selection_, ElementsAre(None, None, Insurance));
}

// Hit goes out, Stay falls within the same second and is dropped, and Double follows after the
// wait: three taps, two messages.
TEST(BlackjackControls, AdviceIsSentAtMostOnceASecondAndTheOwnTimerHurriesOnce) {
    BlackjackGame game(kShared);
    game.tap("BTN_Advice");
    game.tap("BTN_Advice_Hit");
    game.tap("BTN_Advice_Stay");
    game.wait(1);
    game.tap("BTN_Advice_Double");
    game.wait(0.5);
    EXPECT_THAT(game.sent<CS_BJ_CHAT>(), SizeIs(2));

    game.bet();
    game.deal("Ts 9d", "7h Kc");
    // The turn is left unanswered from here to the result, so the timer runs all the way down. The
    // count would exceed one if the alarm started again.
    int alarms = 0;
    const engine::Object listener;
    SoundManager::Instance().played.connect(&listener,
                                            [&](SOUND_NUMBER id) { alarms += id == SOUND_NUMBER::HURRY_ALARM; });
    game.reach(RESULT);
    EXPECT_EQ(alarms, 1);
}

// Clips and constants are written apart, and a resume shows whether they agree.
TEST(BlackjackCards, ClipsEndWhereAResumePutsTheCards) {
    // Place 0 splits its twos, draws three cards to 12 on the first hand and stands on both; place
    // 1 then splits its eights. The play stops on the turn of the first eight, a moment at which
    // nothing moves.
    BlackjackGame game(kSolo);
    for (const int place : {0, 1, 2}) game.bet(1, place);
    game.deal({{0, "2s 2d"}, {1, "8s 8d"}, {2, "Ts 5d"}}, "9h 7c", "3s 3d 2c 2h 3c 4s 4d");
    for (const auto* action : {"Split", "Hit", "Hit", "Hit", "Stand", "Stand", "Split"}) {
        game.act(fmt::format("BTN_{}", action));
    }
    game.reachOwnTurn();
    const std::vector<Vec3> dealt = cardPoses();
    // Eight cards of the first deal and seven drawn ones, of which the dealer's hole card alone
    // lies face down.
    ASSERT_THAT(dealt, SizeIs(15));
    EXPECT_EQ(std::ranges::count_if(dealt, [](Vec3 pose) { return pose.y < 0; }), 1);

    // The first poses are where the clips left the cards. After the pause the table is put
    // together again from the server's state, which gives the second set.
    game.pause(2);
    game.wait(1);
    game.reachOwnTurn();
    const std::vector<Vec3> put = cardPoses();
    ASSERT_THAT(put, SizeIs(dealt.size()));
    // Cards are compared by their order under the table. A card that turned over would be far off
    // as well, since its facing is part of the pose.
    for (size_t card = 0; card < put.size(); ++card) EXPECT_LT(glm::distance(dealt[card], put[card]), 0.002f) << card;
}

// The dealer has 19. Place 0 pushes with 19, place 1 surrenders and loses half of 2,000, and place
// 2 wins 2,000 with 20, so the main line reads 1,000. The pair of kings adds 6,000 on its stake of
// 1,000, which makes 7,000.
TEST(BlackjackResult, EachHandIsJudgedAndTheAmountsAreSummedOverTheBoxes) {
    BlackjackGame game(kSolo);
    for (const int place : {0, 1, 2}) game.bet(2, place);
    game.bet(1, 2, BET_AREA_BJ::PAIR_BAR);
    game.deal({{0, "Ts 9d"}, {1, "Ts 6d"}, {2, "Ks Kd"}}, "9h Kc");
    for (const auto* action : {"BTN_Stand", "BTN_Surrender", "BTN_Stand"}) game.act(action);
    // The revenue label reads "0" until the result is booked, which makes it the sign that the
    // amounts are there.
    game.waitUntil([&] { return game.revenue() != "0"; }, "the result");

    // The end of the sprite's name tells the verdict, whatever comes before it in the name.
    const auto icon = [&](int place) {
        return game.expect(fmt::format("Place_{}/Pliv_TweenScale_", place)).get<ui::Sprite>()->sprite();
    };
    EXPECT_THAT(icon(0), testing::EndsWith("Icon_Push"));
    EXPECT_THAT(icon(1), testing::EndsWith("Icon_Sur02"));
    EXPECT_THAT(icon(2), testing::EndsWith("Icon_Win"));
    EXPECT_TRUE(game.sees("PairIcon_2"));
    EXPECT_FALSE(game.sees("PairIcon_0") || game.sees("Hand2_"));
    EXPECT_EQ(game.text("Label_Pair_Get_"), "6,000");
    // The pair line counts what the pair bets won, net of their stakes, and its caption says so as the main line's
    // does.
    EXPECT_EQ(game.text("C_Label_Pair_Chip_"), "Pair winnings");
    EXPECT_EQ(game.text("Label_Get_"), "1,000");
    EXPECT_EQ(game.text("Label_Total_Get_"), "7,000");
}

// The pair spots of a box, as the felt prints them, on the screen.
std::vector<ScreenQuad> pairSpotsOnScreen(const Player_BJ& place) {
    // A spot lies flat on the felt, so its four corners are projected one by one: seen at an
    // angle, it is no longer a rectangle on the screen.
    std::vector<ScreenQuad> spots;
    for (const char* name : {"BetArea_BJ_3", "BetArea_BJ_4", "BetArea_BJ_5"}) {
        const Ref<BoxCollider> spot = place.node().find(name)->get<BoxCollider>();
        const Vec3 half = spot->size / 2.0f;
        const auto at = [&](float x, float z) {
            return engine::screenPointOf(spot->node(), spot->centre + Vec3(x, 0, z));
        };
        // The corners go round the edge in order. Swapping two of them would cross the sides and
        // spoil the overlap tests.
        spots.push_back({{at(-half.x, -half.z), at(half.x, -half.z), at(half.x, half.z), at(-half.x, half.z)}});
    }
    return spots;
}

// Those of every box.
std::vector<ScreenQuad> pairSpotsOnScreen(BlackjackGame& game) {
    std::vector<ScreenQuad> spots;
    for (const Ref<Player_BJ>& place : game.table().node().allInChildren<Player_BJ>()) {
        std::ranges::copy(pairSpotsOnScreen(*place), std::back_inserter(spots));
    }
    return spots;
}

// While betting is closed the questions of the side boxes leave the odds printed on every pair spot in sight, and the
// cards of every box, at either shape.
TEST_P(Shots, SoloBlackjackQuestionsLeaveThePrintInSight) {
    // The ace and king at place 0 are asked about even money, and the 15 at place 2 about
    // insurance, because the dealer shows an ace. That puts a panel at either side.
    BlackjackGame game(kSolo, inLanguage());
    for (const int place : {0, 1, 2}) game.bet(2, place);
    game.deal({{0, "As Kd"}, {1, "8s 8d"}, {2, "Ts 5d"}}, "6h Ac");
    game.reach(CHOOSE_SURRENDER);
    game.expect("AskInsEvenMoney_0");
    for (const auto& [screen, name] : {std::pair{engine::Screen{1280, 720}, "blackjack_solo_questions"},
                                       std::pair{engine::Screen{1024, 768}, "blackjack_solo_questions_4x3"}}) {
        game.resize(screen);
        // The layout needs some frames after a resize; measured at once, the boxes could still be
        // those of the former shape.
        game.wait(0.3);
        const std::vector<ScreenQuad> spots = pairSpotsOnScreen(game);
        // Three spots on each of three boxes. Without this check an empty list would pass the
        // loops below.
        ASSERT_EQ(spots.size(), 9U);
        for (const char* question : {"AskInsEvenMoney_0", "AskInsEvenMoney_2"}) {
            const ScreenBox panel = widgetOnScreen(question);
            for (const ScreenQuad& spot : spots) {
                EXPECT_FALSE(spot.overlaps(panel))
                    << name << ": " << question << " " << describe(panel) << " lies over a pair spot";
            }
            // The panel is held against the cards of all boxes, its own included, since the player
            // needs to see them to answer.
            for (const Ref<Player_BJ>& place : game.table().node().allInChildren<Player_BJ>()) {
                for (const ScreenQuad& card : cardsOnScreen(place->node())) {
                    EXPECT_FALSE(card.overlaps(panel)) << name << ": " << question << " lies over a card";
                }
            }
        }
        game.shot(name);
    }
}

// The badge of the player's first split hand stands beside it, clear of the pair spots of the box at its side, and so
// does the ring of its turn.
TEST(SoloBlackjackLayout, TheSplitHandsBadgeLeavesThePairSpotsInSight) {
    // HandStateTimer_2 is the first hand of place 1: places count two hands each, so 1 * 2 + 0 =
    // 2.
    BlackjackGame game(kSolo);
    game.bet(2);
    // The split gives 8 + 3 = 11 and 8 + 2 = 10. Neither hand ends by itself, so the first keeps
    // the turn while both shapes are measured.
    game.deal("8s 8d", "Th 7c", "3s 2d");
    game.act("BTN_Split");
    game.reachOwnTurn();
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        game.resize(screen);
        game.wait(0.3);
        for (const char* part : {"HandStateTimer_2/Sprite_Out_", "HandStateTimer_2/Sprite_Circle_"}) {
            const ScreenBox badge = widgetOnScreen(part);
            for (const ScreenQuad& spot : pairSpotsOnScreen(game)) {
                EXPECT_FALSE(spot.overlaps(badge)) << screen.width << "x" << screen.height << ": " << part << " "
                                                   << describe(badge) << " lies over a pair spot";
            }
        }
    }
}

// Two hands, five stacks and five tags on every box: the most that the felt has to hold.
TEST_P(Shots, BlackjackEveryBoxSplit) {
    BlackjackGame game(kSolo, inLanguage());
    game.shot("blackjack_full_banner", 0.7);
    EXPECT_FALSE(game.sees("Button_Emoticon_"));
    // A main stake and three pair stakes on each box, twelve in all. Each split later adds a
    // second main stake, which makes five to a box.
    for (const int place : {0, 1, 2}) {
        for (const auto area :
             {BET_AREA_BJ::BET, BET_AREA_BJ::PAIR_PP, BET_AREA_BJ::PAIR_COLOR, BET_AREA_BJ::PAIR_BAR}) {
            game.bet(1, place, area);
        }
    }
    // The draws are used strictly in order, so changing one action shifts every later card. The
    // splits take two cards each, the last double takes the ten, and the remaining three are there
    // for the dealer.
    game.deal({{0, "8s 8d"}, {1, "7h 7h"}, {2, "2s 2c"}}, "2h Ac",
              "Ts 9d 4c 3d Kh 2d 5c 3s 3c 4d 2h 2s 4s 3h Tc Kd 2c Qs");
    game.reach(CHOOSE_SURRENDER);
    while (game.sees("BTN_UseInsOrEven")) game.tap("BTN_UseInsOrEven");
    // The eights become 18 and 17 and stand. The sevens become 11 and 10, and the king brings the
    // first to 21, which shows the effect and ends that hand without a stand.
    for (const auto* action : {"BTN_Split", "BTN_Stand", "BTN_Stand", "BTN_Split", "BTN_Hit"}) game.act(action);
    game.expect("Effect21_1");
    game.shot("blackjack_full_21", 0.4);

    // The second seven grows to 20 and stands, and the twos are split. The first of them takes
    // four more cards to 16, which leaves the last hand to be doubled.
    for (const auto* action : {"Hit", "Hit", "Hit", "Stand", "Split", "Hit", "Hit", "Hit", "Hit", "Stand"}) {
        game.act(fmt::format("BTN_{}", action));
    }
    game.reachOwnTurn();
    while (!game.house().shoe().isAtCut()) game.house().shoe().burn();
    game.act("BTN_DoubleDown");
    const auto& view = *game.table().node().getInChildren<TableView_BJ>();
    // The red card is found under AnimationBase_, apart from the players' cards. Once it is there,
    // the further wait lets it reach its resting place.
    game.waitUntil([&] { return !cardsOnScreen(*view.AnimationBase_).empty(); }, "the red card");
    game.wait(1.2);
    // Shown beside the shoe, it keeps clear of every hand, the upper hand of a split box at the right too.
    for (const engine::Screen screen :
         {engine::Screen{1024, 768}, engine::Screen{1560, 720}, engine::Screen{1280, 720}}) {
        game.resize(screen);
        // Kept this short so that all three shapes are measured while the red card is still out;
        // the assertion below fails if it has gone.
        game.wait(0.02);
        const std::vector<ScreenQuad> red = cardsOnScreen(*view.AnimationBase_);
        ASSERT_EQ(red.size(), 1U);
        // The red card is taken as its upright bounding box, and 16 more are asked for as
        // clearance around it.
        const ScreenBox redBox = red[0].bounds();
        std::vector<ScreenQuad> hands;
        for (const Ref<Player_BJ>& place : game.table().node().allInChildren<Player_BJ>()) {
            for (const ScreenQuad& card : cardsOnScreen(place->node())) hands.push_back(card);
        }
        // With no hands found, the loop below would pass without testing anything.
        ASSERT_FALSE(hands.empty());
        for (const ScreenQuad& card : hands) {
            EXPECT_FALSE(card.overlaps(redBox, 16))
                << screen.width << "x" << screen.height << ": the red card " << describe(redBox) << " touches a hand "
                << describe(card.bounds());
        }
    }
    // However long a hand grows, it leaves the pair spots of the boxes beside it in sight.
    const std::vector<Ref<Player_BJ>> places = game.table().node().allInChildren<Player_BJ>();
    // Every box is held against every other. A box's own cards are left out, as the rule is about
    // the neighbours' print. The screen is 1280 by 720 here, the last of the three shapes.
    for (const Ref<Player_BJ>& place : places) {
        for (const Ref<Player_BJ>& other : places) {
            if (other == place) continue;
            for (const ScreenQuad& spot : pairSpotsOnScreen(*other)) {
                for (const ScreenQuad& card : cardsOnScreen(place->node())) {
                    EXPECT_FALSE(card.overlaps(spot))
                        << "a card " << describe(card.bounds()) << " of " << place->node().name()
                        << " lies over a pair spot " << describe(spot.bounds()) << " of " << other->node().name();
                }
            }
        }
    }
    game.shot("blackjack_full_red_card");
    // The dealer has yet to draw and the result to be counted, hence the longer limit.
    game.waitUntil([&] { return game.revenue() != "0"; }, "the result", 60);
    game.shot("blackjack_full_result");
    // The window lies over the stakes: no stake's tag shows in part beside or above it.
    const ScreenBox window = widgetOnScreen("Panel_Result_BJ_");
    for (const Ref<BetAmountMark_BJ>& tag : game.table().node().allInChildren<BetAmountMark_BJ>()) {
        if (!tag->node().activeInHierarchy()) continue;
        // The tag's node gives no size of its own here; the first widget inside it is what gets
        // measured.
        const Ref<ui::Widget> shown = tag->node().getInChildren<ui::Widget>();
        const ScreenBox box = onScreen(shown->node(), shown->rect());
        // A tag may lie wholly outside the window or wholly behind it. The case refused is the one
        // between, where a piece sticks out past the edge.
        EXPECT_TRUE(!box.overlaps(window) || window.holds(box))
            << "a stake's tag " << describe(box) << " shows in part beside the result " << describe(window);
    }
}

TEST_P(Shots, BlackjackScoreboard) {
    BlackjackGame game(kShared, inLanguage());
    game.tap("BTN_ScoreBoard");
    game.expect("ScoreData_BJ_0");
    game.shot("blackjack_scoreboard", 1);
    game.back();
    // The scoreboard has to slide out fully before the next buttons are tapped, or it could still
    // cover them.
    game.expectGone("Slide");
    game.tap("Button_Shuffle");
    game.tap("BTN_Advice");
    game.shot("blackjack_shuffle_offer");
}

// Several panels are opened together and closed in different ways: a tap on the pair help itself,
// the back key for the mission help, and the close button for the scoreboard.
TEST_P(Shots, BlackjackHelpAndEffects) {
    BlackjackGame game(kSolo, inLanguage());
    game.wait(3);
    game.tap("BTN_PairHelp");
    game.tap("BTN_Advice");
    game.tap("BTN_MissionHelp");
    game.shot("blackjack_help");
    game.tap("Root_PairHelp_");
    game.back();
    game.expectGone("Root_MissionHelp_");
    // The shuffle effect is started straight on the view, so no shoe has to run out for the
    // picture.
    game.table().node().getInChildren<TableView_BJ>()->Panel_Effect_Shuffle_->Show();
    game.tap("BTN_Deal");
    game.shot("blackjack_shuffle", 0.3);
    game.tap("BTN_ScoreBoard");
    game.tap("Slide/BTN_Close");
    game.expectGone("Slide");

    game.resize({1024, 768});
    for (const int place : {0, 1, 2}) game.bet(1, place);
    game.shot("blackjack_betting_4x3");
    // Place 1 holds a blackjack, which brings the shield and is not played. The other two places
    // split and draw from the listed cards.
    game.deal({{0, "2s 2d"}, {1, "As Kd"}, {2, "9s 9d"}}, "6h 7c", "3s 3d 2c 2h 3c Kd 4s Td 2s Th");
    game.shot("blackjack_dealing_4x3", 0.6);
    game.expect("Animator_BLACKJACK_SHIELD_");
    game.shot("blackjack_shield_4x3", 0.6);
    game.resize({1600, 720});
    // The first two grows to 12 and the king takes it to 22, which ends that hand. The surrender
    // is for the second two, and the last split is for the nines at place 2.
    for (const auto* action : {"Split", "Hit", "Hit", "Hit", "Hit", "Surrender", "Split"}) {
        game.act(fmt::format("BTN_{}", action));
    }
    game.reachOwnTurn();
    game.shot("blackjack_long_hands_20x9", 1);
}

}  // namespace
}  // namespace zelk::test
