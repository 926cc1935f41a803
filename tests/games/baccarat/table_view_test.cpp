/*
 * Plays the table through presses, drags and taps and checks the outcome in three places: the pose
 * and pictures of the view, the amounts bet, and the calls that RecordingHost noted. Apart from
 * the check of the fixed places, the tests start from a BareTable in its betting phase, and those
 * about opening cards get them from raise. Several waits are set against the length of an
 * animation or a pause, so changing either can break a test.
 */
#include "engine/gfx/close_up.h"
#include "foundation/resource_manager.h"
#include "games/baccarat/table_view_fixture.h"
#include "games/baccarat/view/bend_card.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/panel_change_open.h"
#include "games/baccarat/view/panel_ingame_things.h"

namespace zelk::test {
namespace {

using enum BET_AREA;
using enum CARD_POSITION;

// A finger on a raised card, which moves in the card's own units.
class Finger {
public:
    // The press comes with construction and the release with destruction, so the scope of a Finger
    // is the length of the touch.
    Finger(Journey& game, const Node& card) : game_(game), at_(engine::screenPointOf(card)) { game_.press(at_); }
    ~Finger() { game_.release(); }

    void move(Vec2 units, double seconds = 0.5) {
        // One unit is 0.42 of the screen's height: at 720 pixels, a move of 0.1 is about 30. The
        // sum is kept, so each move starts where the last one ended.
        at_ += units * engine::screen().pixels().y * 0.42f;
        game_.moveTo(at_, seconds);
        game_.step();
    }

private:
    Journey& game_;
    Vec2 at_;
};

void tapCanvas(Journey& game, Vec2 point) {
    // The point is in canvas units and converted for the current screen, so the same numbers serve
    // all sizes.
    game.press(engine::screen().toScreen(point));
    game.release();
    game.step();
}

BetArea& ownArea(const BareTable& table, BET_AREA area) {
    return *table.view->Table_->seats()[BareTable::kOwnPlace]->BetArea_.at(toInt(area));
}

TEST(BaccaratTable, ASqueezedCardCurlsThenOpensAndAWatcherFollows) {
    BareTable table;
    const BendCard& card = table.raise<BendCard>(PLAYER_1, true);
    BendCard& watched = table.raise<BendCard>(PLAYER_2, false);
    Finger finger(table.game, card.node());

    finger.move({0, 0.1f});
    EXPECT_NEAR(card.angle(), 70, 1);
    EXPECT_EQ(card.centre(), BendCard::kFlatCentre);
    // The finger is now 0.8 up in all: the curl stops at 150 while the centre moves on to about
    // 0.11.
    finger.move({0.1f, 0.7f}, 1);
    EXPECT_EQ(card.angle(), 150);
    EXPECT_NEAR(card.centre(), 0.11, 0.02);
    // The moves took 0.5 s and 1 s, and 1.5 / 0.3 is 5.
    EXPECT_NEAR(std::ssize(table.host->reports), 5, 1) << "one report in 0.3 s";

    ASSERT_FALSE(table.host->reports.empty());
    // A copy, because the finger is still down: more reports may arrive during the waits, and a
    // reference into the vector could dangle.
    const RecordingHost::Report report = table.host->reports.back();
    watched.SetCurRotPos();
    watched.SetDestSqueeze(report.position, report.rotation);
    table.game.wait(0.15);
    // A watcher spreads a report over 0.3 s, the gap between two reports, so after 0.15 s it is
    // half way to 150.
    EXPECT_NEAR(watched.angle(), 75, 10);
    table.game.wait(0.3);
    EXPECT_NEAR(watched.angle(), 150, 9);
    // The centre travels in hundredths, as the second component of the position.
    EXPECT_NEAR(watched.centre(), report.position[1] / 100.0, 0.03);

    finger.move({0, -0.7f});
    EXPECT_EQ(card.centre(), BendCard::kFlatCentre);
    EXPECT_LT(card.angle(), 150);
    finger.move({0, 1.6f});
    EXPECT_TRUE(card.bIsOpen_);
    EXPECT_EQ(card.centre(), BendCard::kOpenCentre);
    // Squeeze reports share the list, so the OPEN ones are counted by state. Dragging on past the
    // opening point must not send a second one.
    EXPECT_EQ(std::ranges::count(table.host->reports, CARD_STATE::OPEN, &RecordingHost::Report::state), 1);

    // Values out of range must not bend the card further: the 60 would be a centre of 0.6 but
    // comes out as kFlatCentre, and the angle stays at 150.
    watched.CardSqueeze({20'000, 60, 9'000}, {});
    EXPECT_EQ(watched.angle(), 150);
    EXPECT_EQ(watched.centre(), BendCard::kFlatCentre);
}

TEST(BaccaratTable, OnlyACardThatIsHeldUpShowsItsCloseUps) {
    BareTable table;
    NormalCard& card = table.raise<NormalCard>(PLAYER_1, true);
    const CardModel& model = *card.node().get<CardModel>();
    const auto [paper, number, face] = model.parts();
    // Shape 2 and number 8 are the defaults of raise, so this is the raised card's own picture.
    const Texture front = ResourceManager::Instance().GetCardTexture(2, 8);
    const Texture felt = Texture::sprite("table/card_paper");

    table.game.step();
    EXPECT_EQ(face->back, engine::closeUp(front));
    EXPECT_EQ(number->back, engine::closeUp(front));
    EXPECT_EQ(paper->back, engine::closeUp(felt));

    card.node().setLayer(toInt(GAME_LAYER::GAME_MAIN));
    table.game.step();
    EXPECT_EQ(face->back, front) << "a card on the felt takes the usual pictures";
    EXPECT_EQ(paper->back, felt);
    // Without this, a closeUp that handed back its argument would pass all the checks above.
    EXPECT_NE(front, engine::closeUp(front));
}

TEST(BaccaratTable, ASlidCardOpensOnceItIsFarEnoughAndNotUnderAPanel) {
    BareTable table;
    const NormalCard& card = table.raise<NormalCard>(PLAYER_3, true);
    const Vec2 start = engine::screenPointOf(card.node());
    table.host->covered = true;
    // This Finger is a temporary, so it lifts at the end of the statement. 0.9 across is also the
    // total that opens the card further down, so here it is the panel that prevents it.
    Finger(table.game, card.node()).move({0.9f, 0});
    EXPECT_TRUE(table.host->reports.empty());

    table.host->covered = false;
    Finger finger(table.game, card.node());
    finger.move({0.4f, 0.3f});
    const Vec2 moved = engine::screenPointOf(card.node()) - start;
    EXPECT_GT(std::min(moved.x, moved.y), 50) << "it follows the finger";
    EXPECT_FALSE(card.bIsOpen_);
    finger.move({0.5f, 0});
    EXPECT_TRUE(card.bIsOpen_);
    EXPECT_EQ(std::ranges::count(table.host->reports, CARD_STATE::OPEN, &RecordingHost::Report::state), 1);
}

// Each card's place on the felt, as the table's rules fix it; the print on the felt makes room for them.
TEST(BaccaratTable, CardsLieAtTheirFixedPlaces) {
    // In dealing order, Player and Banker by turns: Player's x is positive, Banker's negative, and
    // the third cards lie at a different z.
    const std::array<Vec3, 6> fixed{{{1.35074f, 0.00415f, -2.45956f},
                                     {-0.44755f, 0.00415f, -2.45956f},
                                     {0.52535f, 0.00415f, -2.45956f},
                                     {-1.27294f, 0.00415f, -2.45956f},
                                     {0.67105f, 0.00415f, -1.36983f},
                                     {-0.64217f, 0.00415f, -1.36983f}}};
    for (int position = 0; position < toInt(COUNT); ++position) {
        EXPECT_EQ(ConstValues::CARD_DOWN_POS_.at(position), fixed.at(position)) << position;
    }
}

TEST(BaccaratTable, ClipsEndWhereTheCodeExpectsTheCards) {
    BareTable table;
    for (int position = 0; position < toInt(COUNT); ++position) {
        CardAnimation& motion = table.make(CARD_POSITION(position), 0, 1);
        const Vec3 place = ConstValues::CARD_DOWN_POS_.at(position);
        // Places 0 to 5 give 0 0 1 1 2 2, so a Banker card is raised to the same spot as the
        // Player card dealt before it.
        const Vec3 raised = ConstValues::CARD_UP_PLAYER_POS_.at(position / 2);
        for (const auto& [state, end, faceUp] : {std::tuple{CARD_STATE::DRAW, place, false},
                                                 {CARD_STATE::UP, raised, false},
                                                 {CARD_STATE::DOWN, place, true},
                                                 {CARD_STATE::OPEN, place, true}}) {
            motion.PlayAnimation(state, true);
            table.game.wait(1);
            EXPECT_LT(glm::distance(motion.card().worldPosition(), end), 0.002) << position << ' ' << toInt(state);
            EXPECT_EQ((motion.GetCardRot() * Vec3(0, 1, 0)).y > 0, faceUp);
        }
    }
    EXPECT_FALSE(CardMaker::GetInst()->CardMake(0, 0, PLAYER_1, Vec3(0), false, false));
    // A bent card and the red one join the six from the loop, so Push_UsingCard has all three
    // kinds to clear away.
    table.make(PLAYER_1, 0, 1, true);
    CardMaker::GetInst()->CardMakeRedCard();
    CardMaker::GetInst()->Push_UsingCard();
    EXPECT_EQ(CardMaker::GetInst()->node().childCount(), 0);
}

TEST(BaccaratTable, ATapBetsOnThePrintedAreaOnEveryScreen) {
    struct Case {
        uint8_t super6;
        Vec2 point;
        BET_AREA area;
    };
    BareTable table;
    for (const engine::Screen screen : {engine::Screen{1280, 720}, {1024, 768}, {2400, 1080}}) {
        table.game.resize(screen);
        // The point (60, -70) is the tie without super6 and BA_SUPER6 with it, so the print must
        // change with the setting. BA_CNT matches no area, so the last point must leave all bets
        // at 0.
        for (const Case& c : std::initializer_list<Case>{{0, {0, -270}, BA_PLAYER},
                                                         {0, {-320, -200}, BA_PLAYER},
                                                         {0, {0, -186}, BA_BANKER},
                                                         {0, {280, -115}, BA_BANKER},
                                                         {0, {60, -70}, BA_TIE},
                                                         {0, {-120, -90}, BA_PP},
                                                         {0, {220, -40}, BA_BP},
                                                         {1, {60, -70}, BA_SUPER6},
                                                         {1, {-110, -70}, BA_TIE},
                                                         {0, {-480, -110}, BA_CNT}}) {
            table.view->Table_->ClearAllChips();
            table.view->Table_->SetSuper6(c.super6);
            table.host->play().ClearBet(0);
            tapCanvas(table.game, c.point);
            for (const BET_AREA area : kBetAreas) {
                EXPECT_EQ(ownBet(area), area == c.area ? 1'000 : 0) << c.point.x << ' ' << c.point.y;
            }
        }
    }
}

TEST(BaccaratTable, AStackGrowsUnderALongPressAndItsTagTakesItBack) {
    BareTable table;
    table.game.tap(ownArea(table, BA_PLAYER).node());
    const Ref<Node> stack = ownArea(table, BA_PLAYER).RootChip_;
    table.view->Table_->BetMake(BareTable::kOwnPlace, BA_PLAYER, 1'000);
    ASSERT_TRUE(stack) << "the same amount keeps its stack";

    table.game.longPress("RootChip_", 1.6);
    // The tap's 1,000 and about ten more in the last second of the press make 11,000; the
    // tolerance accepts 11,000 to 13,000.
    EXPECT_NEAR(ownBet(BA_PLAYER), 12'000, 1'000) << "ten times a second, after the first 0.6";
    EXPECT_EQ(ownArea(table, BA_PLAYER).BetChips_, ownBet(BA_PLAYER));

    table.view->ETCInfo_->SetBetAmount(0);
    table.game.tap("BetAmountMark_0");
    table.game.wait(0.2);
    // The host just notes the request, so the list shows it and the bet itself is not checked.
    EXPECT_EQ(table.host->cancelled, std::vector{BA_PLAYER});
}

TEST(BaccaratTable, TapsAreIgnoredOnlyBriefly) {
    BareTable table;
    const Node& tie = ownArea(table, BA_TIE).node();
    table.view->Panel_ChangeOpen_->Show();
    table.game.wait(0.4);
    tapCanvas(table.game, {-800, 0});
    table.game.wait(0.2);
    // This tap comes 0.2 s after the one on the canvas and is swallowed; the next, 0.4 s later,
    // counts.
    table.game.tap(tie);
    EXPECT_EQ(ownBet(BA_TIE), 0);
    table.game.wait(0.4);
    table.game.tap(tie);
    EXPECT_EQ(ownBet(BA_TIE), 1'000);

    // A new game cuts the shrinking of a tag short.
    table.view->ETCInfo_->SetBetAmount(0);
    table.game.tap("BetAmountMark_2");
    ASSERT_TRUE(table.view->ETCInfo_->ignoresTaps());
    table.view->ETCInfo_->Init();
    table.game.tap(tie);
    table.view->ETCInfo_->SetBetAmount(0);
    // In the stack test a tapped tag has reported its cancel after 0.2 s, so waiting 0.3 s would
    // catch one that Init failed to stop.
    table.game.wait(0.3);
    EXPECT_EQ(ownBet(BA_TIE), 2'000);
    EXPECT_TRUE(table.host->cancelled.empty());
}

TEST(BaccaratTable, ARefusedBetOnAnEmptyAreaNamesTheMinimum) {
    BareTable table;
    // Half the minimum of 1,000 that BareTable sets.
    table.host->play().SelectChips_ = 500;
    table.game.tap(ownArea(table, BA_BANKER).node());
    EXPECT_TRUE(table.game.sees("The minimum bet is 1,000."));
    EXPECT_TRUE(table.game.sees("FingerHande_"));
    EXPECT_FALSE(ownArea(table, BA_BANKER).RootChip_);
}

TEST(BaccaratTable, TheOpenButtonsFollowThePhase) {
    BareTable table;
    Panel_Ingame_Things& things = *table.view->Panel_Ingame_Things_;
    things.ShowOpenButton();
    EXPECT_FALSE(table.game.sees("Button_Open_1_"));

    table.host->play().TABLE_STATE_ = TABLE_STATE::TS_SQUEEZE_BANKER;
    things.ShowOpenButton();
    table.game.tap("Button_Open_2_");
    EXPECT_EQ(table.host->openedByButton, std::vector{2});
    EXPECT_FALSE(table.game.sees("Button_Open_2_"));

    table.host->play().TABLE_STATE_ = TABLE_STATE::TS_SQUEEZE_BANKER_SECOND;
    // Asked again for the new phase, it must bring up button 1 and leave button 2, which its own
    // tap had hidden, out of sight.
    things.ShowOpenButton();
    EXPECT_EQ(table.game.expect("Button_Open_1_").position().x, 250);
    EXPECT_FALSE(table.game.sees("Button_Open_2_"));
}

}  // namespace
}  // namespace zelk::test
