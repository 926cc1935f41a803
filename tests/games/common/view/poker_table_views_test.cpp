/*
 * Tests the views shared by the poker tables: the pot's chip stacks, payout flights, counting
 * digits, timers, seat bubble, hand shield, rank list and game history. A fixture builds small
 * node trees by hand, binds the view to them and moves time on with world.step and world.run, so
 * the checks depend on the simulated seconds added up so far within a test. Sounds are collected
 * in a shared list as they are played, and their counts accumulate over the whole test. The rank
 * list, history and stage checks call plain functions or objects and need no time to pass.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/chip_flight.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/poker_stage.h"
#include "games/common/view/pot_chips.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/model/result_history_pk.h"
#include "games/poker/view/bet_manager_pk.h"
#include "ui/layout.h"
#include "widgets/grids/number_grid_pk.h"
#include "widgets/pools/poker_pools.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PokerTableViews : public WithFoundation {
protected:
    PokerTableViews() {
        addPokerChipRecipes();
        SoundManager::Instance().played.connect(&root, [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    // A pot of 19 places in a row, and a base for its chips.
    BetManager_PK& pot() {
        Node& table = root.createChild("Pot");
        Node& places = table.createChild("PositionRoot_");
        // A place's x is its own index, so a test can tell which place was picked from the x of
        // the returned position.
        for (int place = 0; place < 19; ++place) places.createChild().setPosition({static_cast<float>(place), 0, 1});
        Node& seats = table.createChild("Seats");
        for (int seat = 0; seat < 5; ++seat) seats.createChild();
        BetManager_PK& bets = table.add<BetManager_PK>();
        bets.bind(places, table.createChild("Base"), seats, root.createChild("Flights"));
        bets.Init_PK();
        return bets;
    }

    int heardOf(SOUND_NUMBER id) const { return static_cast<int>(std::ranges::count(heard, id)); }

    Node& root = scenes().root().createChild("Views");
    std::vector<SOUND_NUMBER> heard;
};

// Stacks go round the middle first and never twice running on one place; the last place wraps to the first.
TEST_F(PokerTableViews, StacksChooseTheirPlaceByThePotsSize) {
    BetManager_PK& bets = pot();
    EXPECT_EQ(bets.GetPosition(5).x, 0);
    EXPECT_EQ(bets.GetPosition(5).x, 1) << "a second pick of the first place moves on";
    // Two picks of 5 leave 5 here and not 10, because the second went to another place and the
    // count is that of a single place.
    EXPECT_EQ(bets.GetPositionCount(), 5);
    bets.TotalChipCount_ = 190;
    bets.index_old_ = 18;
    for (int draw = 0; draw < 50; ++draw) {
        // The total is set again before each draw so that all fifty are made for the same pot
        // size. The exact place isn't fixed, so the check is on the range: the outer places 11 to
        // 18, or 0 after a wrap from 18.
        bets.TotalChipCount_ = 190;
        const float place = bets.GetPosition(1).x;
        EXPECT_TRUE(place == 0 || (place >= 11 && place <= 18)) << place;
    }
    bets.Init();
    EXPECT_EQ(bets.GetPositionCount(), 0);
    // With -1 no place counts as the last one used, so the next pick may be place 0 again.
    EXPECT_EQ(bets.index_old_, -1);
}

TEST_F(PokerTableViews, TheBalancingPickPrefersTheEmptierPlace) {
    BetManager_PK& bets = pot();
    struct Case {
        int n1, n6, n7, r, chosen;
    };
    for (const Case& pick :
         {Case{3, 8, 2, 2, 6}, Case{3, 2, 2, 2, 6}, Case{9, 8, 2, 2, 7}, Case{1, 5, 5, 1, 1}, Case{4, 2, 9, 3, 7}}) {
        // The three counts are set anew for each row, so no pick depends on the one before. The
        // rows fix exact results: counts of 3, 8 and 2 with an r of 2 give place 6.
        bets.Set_PositionCount(1, pick.n1);
        bets.Set_PositionCount(6, pick.n6);
        bets.Set_PositionCount(7, pick.n7);
        EXPECT_EQ(bets.balancingPick(pick.r), pick.chosen) << pick.n1 << " " << pick.n6 << " " << pick.n7;
    }
}

TEST_F(PokerTableViews, AWinnersShareOfThePotsChips) {
    // A winner gets chips in proportion to the money, rounded down: 7 * 500 / 1000 = 3.5 gives 3.
    // The last winner is not calculated this way, as 7 * 700 / 1000 would give 4 and leave chips
    // lying in the pot.
    EXPECT_EQ(Chip_PK::shareOf(7, 2, 1, 1000, 500), 3);
    EXPECT_EQ(Chip_PK::shareOf(10, 2, 1, 1000, 300), 3);
    EXPECT_EQ(Chip_PK::shareOf(7, 2, 2, 1000, 700), 7) << "the last winner takes what is left";
    EXPECT_EQ(Chip_PK::shareOf(4, 1, 1, 1000, 1000), 4);
}

// An amount splits largest chip first; full stacks of five drop first, the rest after, and the shadows come later.
TEST_F(PokerTableViews, AnAmountDropsAsStacksOfFive) {
    EXPECT_THAT(BetManager_PK::split(1230), ElementsAre(Pair(1000, 1), Pair(100, 2), Pair(10, 3)));
    EXPECT_THAT(BetManager_PK::split(15'000'000'000), ElementsAre(Pair(10'000'000'000, 1), Pair(5'000'000'000, 1)));
    EXPECT_TRUE(BetManager_PK::split(5).empty());

    BetManager_PK& bets = pot();
    bets.DrawChip(0);
    bets.DrawChip(-10);
    EXPECT_TRUE(bets.ChipList_.empty());
    // 1230 splits into 1 + 2 + 3 = 6 chips, which makes one full stack of five and a single chip,
    // hence two nodes in the list.
    bets.DrawChip(1230);
    world.run(0.1);
    ASSERT_EQ(bets.ChipList_.size(), 2u);
    const ChipBase_PK& full = *bets.ChipList_[0]->get<ChipBase_PK>();
    EXPECT_THAT(std::string(full.animator().clipName()), testing::StartsWith("Chip_ani_Five"));
    EXPECT_EQ(bets.ChipList_[1]->get<ChipBase_PK>()->animator().clipName(), "Chip_ani_One");
    EXPECT_FLOAT_EQ(bets.ChipList_[0]->position().y, 0.035f);
    EXPECT_FALSE(bets.ChipShadowList_[0]->activeSelf());
    world.run(0.5);
    EXPECT_TRUE(bets.ChipShadowList_[0]->activeSelf());
    EXPECT_TRUE(bets.ChipShadowList_[1]->activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::PK_CHIP_5), 1);

    // A stack on a place that holds five already lies on top of them.
    bets.Set_PositionCount(0, 5);
    // The height grows by 0.035 a step: on an empty place the stack above lay at 0.035, and with
    // five chips below it is 6 * 0.035 = 0.21.
    ChipBase_PK& another = *bets.ChipMake(100, Vec3(0))->get<ChipBase_PK>();
    another.PlayAni(Vec3(0), 4, 10, true);
    EXPECT_FLOAT_EQ(another.node().position().y, 0.21f);
}

// The payout's flight: the number of chips follows the amount, their pictures always run from the smallest up.
TEST_F(PokerTableViews, APayoutFliesAsUpToFiveChips) {
    EXPECT_THAT(ChipAni2D_HD::split(1'000'000), ElementsAre(Pair(500'000, 2)));
    EXPECT_TRUE(ChipAni2D_HD::split(49).empty());
    // The picture is that of the largest chip not above the amount, so one short of 500,000 falls
    // back to the 5,000 chip.
    EXPECT_EQ(Chip2D_HD::spriteOf(499'999), "poker/Chip_move_5000");
    EXPECT_EQ(Chip2D_HD::spriteOf(99), "poker/Chip_move_50");

    BetManager_PK& bets = pot();
    bets.DrawChip(10'000);
    world.run(0.5);
    bets.MoveChip_2D(3, 1, 1, 10'000'000, 10'000'000, 0.5f);
    // Ten million would be twenty chips of 500,000, but a flight has five at the most. ChipValue_
    // runs from the largest down, so the index 4 - chip below gives the pictures from the smallest
    // up.
    ASSERT_EQ(bets.ChipAni2D_MoveList_.size(), 1u);
    world.run(0.45);
    const ChipAni2D_HD& flight = *bets.ChipAni2D_MoveList_.front()->get<ChipAni2D_HD>();
    for (int chip = 0; chip < 5; ++chip) {
        EXPECT_EQ(flight.Chip2D_HD_[chip]->Chip_->sprite(), Chip2D_HD::spriteOf(ChipAni2D_HD::ChipValue_[4 - chip]));
    }
    EXPECT_TRUE(bets.ChipList_.empty() || !bets.ChipList_.front()->activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::CHIP_MOVE), 1);
    world.run(1.2);
    EXPECT_FALSE(flight.Chip2D_HD_[0]->node().activeSelf()) << "a chip hides soon after it arrives";

    const size_t before = heard.size();
    // A payout of nothing adds no flight and no sound; the one entry still in the list is the
    // first payout.
    bets.MoveChip_2D(3, 1, 1, 0, 0, 0.5f);
    EXPECT_EQ(heard.size(), before);
    EXPECT_EQ(bets.ChipAni2D_MoveList_.size(), 1u);
}

// The hand ends half a second after the last payout leaves: its chips still land, and only then does it go back.
TEST_F(PokerTableViews, APayoutLandsBeforeItsFlightGoesBack) {
    BetManager_PK& bets = pot();
    bets.MoveChip_2D(1, 1, 1, 10'000'000, 10'000'000, 0.5f);
    // The node is held here because PushUsingChip_All empties the list while the flight goes on.
    // Without its own reference the test could not follow the flight to its end.
    const Ref<Node> flying = bets.ChipAni2D_MoveList_.front();
    const ChipAni2D_HD& flight = *flying->get<ChipAni2D_HD>();
    world.run(0.5);
    bets.PushUsingChip_All();
    EXPECT_TRUE(bets.ChipAni2D_MoveList_.empty());
    world.run(0.3);
    EXPECT_TRUE(flying->activeInHierarchy());
    EXPECT_TRUE(flight.Chip2D_HD_[4]->node().activeSelf()) << "the last chip is still on its way";
    world.run(0.7);
    EXPECT_FALSE(flying->activeSelf()) << "back in the pool once every chip has landed";
    // Taking the next flight from the pool gives this same node, which shows that it was handed
    // back and not merely hidden.
    EXPECT_EQ(&InstanceManager_2D_HD::GetInst()->PopChipAni2D_HD(), flying.get());
}

class PokerDigits : public PokerTableViews {
protected:
    Number_PK& digits() {
        Node& holder = root.createChild("Digits");
        Node& grid = holder.createChild("Grid");
        grid.add<NumberGrid_PK>();
        Node& prefabs = holder.createChild("Prefabs");
        Node& image = prefabs.createChild("Image");
        image.createChild().add<Mesh>(engine::Geometry::quad(Vec2(0.1f), engine::Plane::Floor));
        Number_PK& number = holder.add<Number_PK>();
        number.bind(grid, prefabs, image, {});
        return number;
    }
};

TEST_F(PokerDigits, AnAmountCountsUpAndDropsAtOnce) {
    // The edition is global and would carry over into other tests, so it is put back on the last
    // line. Use EXPECT and not ASSERT in between, as a failed ASSERT returns before that line.
    const CLIENT_TYPE edition = std::exchange(ConstValues::CLIENT_TYPE_, CLIENT_TYPE::KOREAN);
    Number_PK& number = digits();
    EXPECT_EQ(number.shownText(), "0") << "an empty pot reads 0 from the start";
    world.step();
    number.setNumber(2400);
    // The amount is spread over 24 frames, 2400 / 24 = 100 each. setNumber itself makes the first
    // step, so the loop's 22 steps reach 100 + 22 * 100 = 2300 and one more reaches the end.
    EXPECT_EQ(number.shown(), 100);
    for (int frame = 1; frame < Number_PK::kCountUpFrames - 1; ++frame) world.step();
    EXPECT_EQ(number.shown(), 2300);
    world.step();
    EXPECT_EQ(number.shown(), 2400);
    number.setNumber(2410);
    // A difference of 10 over 24 frames would round down to a step of 0 and never arrive, so the
    // step is at least 1.
    EXPECT_EQ(number.shown(), 2401);
    number.setNumber(1'234'567);
    world.run(1);
    EXPECT_EQ(number.shownText(), "1,234,567");
    number.setNumber(50);
    EXPECT_EQ(number.shown(), 50);
    ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::DEZEDI;
    number.setNumber(7);
    EXPECT_EQ(number.shownText(), "?7") << "a dollar before the digits";
    ConstValues::CLIENT_TYPE_ = edition;
}

// Forged pots from one end of the range to the other: the count-up neither overflows nor stops short.
TEST_F(PokerDigits, AnAmountNearTheLimitCountsUpToIt) {
    Number_PK& number = digits();
    world.step();
    // The order matters. After the drop to the lowest value, the last climb covers nearly the
    // whole 64-bit range, a difference that does not itself fit in a signed 64-bit number.
    for (const int64_t pot : {INT64_MAX - 1, INT64_MIN + 1, INT64_MAX}) {
        number.setNumber(pot);
        world.run(1);
        EXPECT_EQ(number.shown(), pot);
    }
}

// The start count ticks at each second, shows 1 for a whole second after the time, and clicks half a second into it.
TEST_F(PokerTableViews, TheStartCountdown) {
    Node& timer = root.createChild("OpenTimer");
    ui::Layout::parse(timer, R"(<layout><label name="Count" font-size="30"/></layout>)");
    OpenTimer_PK& count = timer.add<OpenTimer_PK>();
    count.Show(5);
    EXPECT_TRUE(timer.activeSelf());
    world.step();
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 1);
    // At 4.1 seconds the last second has begun and the label reads 1; the click comes at 4.5. The
    // label still stands at 5.6 and is gone at 6.1. The five ticks fall at 0, 1, 2, 3 and 4
    // seconds, so the extra second at the end is silent.
    world.run(4.1);
    EXPECT_EQ(timer.getInChildren<ui::Label>()->text(), "1");
    world.run(0.5);
    EXPECT_EQ(heardOf(SOUND_NUMBER::CLICK_DEALBUTTON), 1);
    EXPECT_TRUE(timer.activeSelf());
    // The 1 stays until a second past the end.
    world.run(1);
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_EQ(timer.getInChildren<ui::Label>()->text(), "1");
    world.run(0.5);
    EXPECT_FALSE(timer.activeSelf());
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 5);
    count.Show(0);
    EXPECT_FALSE(count.isRunning());

    // A count started again as the last second begins drops the click of the one before.
    count.Show(2);
    world.run(1.1);
    // The first of these counts would click at 1.5 seconds and is replaced at 1.1. The new one has
    // its own click 2.5 seconds after its start, so one second later the total must still be the
    // single click heard earlier.
    count.Show(3);
    world.run(1);
    EXPECT_EQ(heardOf(SOUND_NUMBER::CLICK_DEALBUTTON), 1);
}

TEST_F(PokerTableViews, TheChoiceBarTurnsRedUnderItsLastPart) {
    Node& bar = root.createChild("Bar");
    ui::Sprite& fill = bar.createChild("Fill").add<ui::Sprite>();
    ChooseCard_Timer_PK& timer = bar.add<ChooseCard_Timer_PK>();
    timer.bind(fill);
    timer.Show(10);
    world.run(5.4);
    EXPECT_FALSE(timer.alerted());
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 0);
    // The alert starts between the two moments checked, 5.4 and 6.8 of 10 seconds, and has beeped
    // three times by the second.
    world.run(1.4);
    EXPECT_TRUE(timer.alerted());
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 3);
    timer.Show(10);
    world.run(1);
    EXPECT_FALSE(timer.alerted()) << "a new run starts green and silent";
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 3);
}

// Adds one seat with a bubble, word and timer ring, bound to the betting state. The parts are kept
// as members so that tests can look at what is shown, and not only at what the state reports.
class SeatBubble : public PokerTableViews {
protected:
    SeatBubble() {
        Node& seat = root.createChild("Seat");
        bubble = seat.createChild("Bubble");
        word = bubble->createChild("Word").add<ui::Label>();
        ring = seat.createChild("Ring").add<ui::Sprite>();
        state = seat.add<BettingState_PK>();
        state->bind({.bubble = bubble, .Sprite_Timer_ = ring, .Label_State_ = word, .Root_Avata_ = seat.createChild()});
    }

    Ref<Node> bubble;
    Ref<ui::Label> word;
    Ref<ui::Sprite> ring;
    Ref<BettingState_PK> state;
};

TEST_F(SeatBubble, AWordPopsInItsColourAndGreys) {
    state->Show(static_cast<int>(STRING_NUMBER::WORD_CALL), 1);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(word->text(), tr(STRING_NUMBER::WORD_CALL));
    EXPECT_EQ(word->color(), Color::bytes(0, 190, 139));
    world.run(1.1);
    EXPECT_EQ(word->color(), Color::bytes(128, 128, 128));
    // A state of -1 keeps the bubble open but hides its word. The wait of 1.5 seconds is longer
    // than the one second given, so a grey-out still pending from this call would have shown.
    state->Show(-1, 1);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FALSE(word->node().activeSelf());
    world.run(1.5);
    EXPECT_EQ(word->color(), Color::bytes(180, 180, 180)) << "no grey-out follows a hidden word";
    state->Hide();
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(state->shownState(), -1);
}

// The own ring turns red past 55 % with beeps, and calls back once as the time runs out; another seat's is silent.
TEST_F(SeatBubble, TheTurnRingAlertsAndCallsBack) {
    int stopped = 0;
    state->OnTimer(10, true, [&stopped](Node&) { ++stopped; });
    world.run(5.4);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 0);
    // The ring fills with the share of time used, 5.4 of 10 seconds, and is still just short of
    // the alert.
    EXPECT_NEAR(ring->fillAmount(), 0.54f, 0.01f);
    world.run(4.7);
    EXPECT_EQ(stopped, 1);
    EXPECT_GE(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), 7);
    world.run(1);
    EXPECT_EQ(stopped, 1);
    const int beeps = heardOf(SOUND_NUMBER::TIME_ALERT_HARDER);
    // Another seat's timer runs past its end here with an empty callback, which must be accepted,
    // and adds no beep.
    state->OnTimer(4, false, {});
    world.run(4.5);
    EXPECT_EQ(heardOf(SOUND_NUMBER::TIME_ALERT_HARDER), beeps);
}

TEST_F(PokerTableViews, TheShieldShowsOnlyTheLastHandAskedFor) {
    Node& shield = root.createChild("Shield");
    shield.createChild("Glow");
    engine::Animator& animator = shield.add<engine::Animator>("poker/effects");
    UI_AnimationManager_PK& shields = root.add<UI_AnimationManager_PK>();
    shields.bind(animator, shield.createChild("Picture").add<ui::Sprite>(), {});
    shields.Play(7);
    shields.Play(-1);
    world.run(1.2);
    EXPECT_FALSE(shields.isShown());
    shields.Play(0);
    world.run(0.5);
    // The new hand replaces the one asked for half a second earlier before its shield came up, so
    // only one sound is heard. A call with -1, as above, withdraws the waiting hand altogether.
    // Once the shield is up, Play changes the picture at once.
    shields.Play(3);
    world.run(1.1);
    EXPECT_TRUE(shields.isShown());
    EXPECT_EQ(shields.shownPicture(), "poker_FullHause");
    EXPECT_EQ(heardOf(SOUND_NUMBER::BLACKJACK_SHIELD), 1);
    shields.Play(5);
    EXPECT_EQ(shields.shownPicture(), "poker_Straight");
    shields.StopAll();
    EXPECT_FALSE(shields.isShown());
}

TEST_F(PokerTableViews, TheHandRankListMarksTheOwnHand) {
    struct Case {
        int rank, first, second, line;
    };
    for (const Case& marked : {Case{4, 14, 13, 7}, Case{4, 14, 5, 8}, Case{4, 13, 9, 9}, Case{8, 14, 0, 2},
                               Case{8, 9, 0, 3}, Case{9, 14, 0, 1}, Case{0, 9, 0, 13}, Case{-1, 1, 1, 0}}) {
        EXPECT_EQ(pedigreeLineOf(marked.rank, marked.first, marked.second), marked.line) << marked.rank;
        const auto lines = pedigreeLines(marked.rank, marked.first, marked.second);
        for (int line = 1; line <= 13; ++line) {
            EXPECT_EQ(lines[line - 1].starts_with("[0cff00]"), line == marked.line) << marked.rank << " " << line;
        }
    }
    // Numbers below ten get an extra space in front, so that they line up with 10 to 13.
    EXPECT_EQ(pedigreeLines(-1, 1, 1)[6], "[FFFFFF]  7. A " + tr(STRING_NUMBER::WORD_STRAIGHT));
    EXPECT_EQ(pedigreeLines(3, 7, 0)[9], "[0cff00]10. " + tr(STRING_NUMBER::WORD_THREE_OF_A_KIND));
}

TEST_F(PokerTableViews, TheHistoryWritesABlockAGame) {
    ResultHistory_PK history;
    history.AddStart(41);
    history.Add("Mina", "K,7 Two Pair", 0);
    history.Add("Joon", "Die", -1500);
    history.AddEnd();
    history.AddStart(42);
    EXPECT_THAT(history.GetList(),
                ElementsAre("[FFFFFD]-- No. 41[-]", "[ea39ff]Mina[-] [a9a9a9]:[-] [4AFFFD]K,7 Two Pair[-] [00FF00]0[-]",
                            "[ea39ff]Joon[-] [a9a9a9]:[-] [FFCC00]Die[-] [FF0000]-1,500[-]", "[FFFFFD]-- End --[-]",
                            "[FFFFFD]-- No. 42[-]"));
    // The window draws each game on a row of its own: the lines from its start to the next game's.
    const auto games = history.blocks();
    ASSERT_EQ(games.size(), 2U);
    EXPECT_THAT(games[0], ElementsAre("[FFFFFD]-- No. 41[-]", testing::_, testing::_, "[FFFFFD]-- End --[-]"));
    // A block opens with a start line and needs no end line, so the game still being played is
    // already shown.
    EXPECT_THAT(games[1], ElementsAre("[FFFFFD]-- No. 42[-]"));
    history.Init();
    EXPECT_TRUE(history.GetList().empty());
    EXPECT_TRUE(history.blocks().empty());
}

// A screen of 4:3 or so, up to an aspect of 1.34, sees the table wider.
TEST(PokerStage, ScreensUpToAnAspectOf134SeeTheTableWider) {
    // 1340 by 1000 lies exactly on the limit and still gets the wide 21 degrees; 1350 by 1000 is
    // just past it and gets 16.
    for (const auto& [width, height, degrees] :
         {std::tuple{1340.0f, 1000.0f, 21.0f}, std::tuple{1024.0f, 768.0f, 21.0f}, std::tuple{1350.0f, 1000.0f, 16.0f},
          std::tuple{1920.0f, 1080.0f, 16.0f}}) {
        EXPECT_EQ(PokerStage::fieldOfView(width / height), degrees) << width << "x" << height;
    }
}

}  // namespace
}  // namespace zelk::test
