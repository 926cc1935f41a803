#include <array>
#include <optional>
#include <set>

#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/baccarat_game.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "ui/inspect.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE;

// The button that marks the own seat as the Player's opener stands beside the portrait, clear of the chance item and
// of the stake's tag, at either shape.
void expectOwnDriverButtonClear() {
    const ScreenBox button = widgetOnScreen("DriverButton_0");
    for (const char* part : {"Seat_2/ChanceItem_", "Seat_2/AvataBox_", "BetAmountMark_0", "Sprite_ClearSame_"}) {
        const ScreenBox box = widgetOnScreen(part);
        EXPECT_FALSE(button.overlaps(box))
            << "the driver's button " << describe(button) << " lies over " << part << " " << describe(box);
    }
}

// The screen shapes of the banner's and the timer's tests: 16:9, 20:9, 16:10, 3:2, 4:3 and 5:4.
constexpr std::array kRailShapes{engine::Screen{1280, 720}, engine::Screen{1560, 720}, engine::Screen{1280, 800},
                                 engine::Screen{1440, 960}, engine::Screen{1024, 768}, engine::Screen{1280, 1024}};

std::string shapeName(engine::Screen screen) {
    return fmt::format("{}x{}", screen.width, screen.height);
}

// The banner and the open timer stand on the table's far rail, level with its signs, on any shape: on a taller screen
// the table stands further down, while the road board stays at the top. The camera's points count up from the foot of
// the screen.
void expectOnTheRail(const ScreenBox& box, const std::string& what) {
    const ScreenBox sign = widgetOnScreen("TableSign_");
    EXPECT_LT(box.centre().y, sign.max.y)
        << what << " " << describe(box) << " stands above the table, whose sign is " << describe(sign);
    EXPECT_GT(box.centre().y, sign.min.y - (sign.max.y - sign.min.y))
        << what << " " << describe(box) << " stands below the rail, whose sign is " << describe(sign);
}

TEST_P(Shots, BaccaratWithOthers) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SQUEEZE, .shared = true}, inLanguage());
    game.bet("Player", 7);
    game.bet("PP", 2);
    game.shot("baccarat_betting", 3);
    ASSERT_EQ(BaccaratGame::play().Driver_Index_[0], BaccaratGame::play().SeatIndex_);
    for (const engine::Screen screen : {engine::Screen{1024, 768}, engine::Screen{1280, 720}}) {
        game.resize(screen);
        game.wait(0.05);
        expectOwnDriverButtonClear();
    }

    game.deal(kSixCards);
    game.shot("baccarat_dealing", 3.3);

    game.expect("Button_Open_2_");
    game.shot("baccarat_raised", 1);
    const Vec2 card = game.pointOf("Card_Bend/Card");
    game.press(card);
    game.moveTo(card + Vec2(0, 200), 0.5);
    game.shot("baccarat_squeezing");
    // Turned, so that a corner lifts with its index.
    game.moveTo(card + Vec2(-160, 250), 0.5);
    game.shot("baccarat_squeezing_corner");
    game.release();
    game.tap("Button_Open_1_");
    game.tap("Button_Open_2_");
    game.reach(TS_OPEN_BANKER);
    game.shot("baccarat_open", 1);

    game.reach(TS_RESULT);
    game.shot("baccarat_winner", 4.3);
    // The winner's banner, at 4:3 too.
    game.resize({1024, 768});
    game.wait(0.05);
    const ScreenBox banner = widgetOnScreen("Banner");
    expectOnTheRail(banner, "the winner's banner");
    EXPECT_FALSE(banner.overlaps(widgetOnScreen("SmallBoard"))) << "the winner's banner lies over the road board";
    for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN))
        EXPECT_FALSE(cardOnScreen(*card).overlaps(banner)) << "the winner's banner lies over " << card->name();
    game.shot("baccarat_winner_4x3", 0.1);
    game.resize({1280, 720});
    game.shot("baccarat_result", 5.2);
    const ScreenBox window = widgetOnScreen("Panel_Result_/Frame");
    EXPECT_FALSE(widgetOnScreen("DriverButton_0").overlaps(window))
        << "the driver's button lies over the result window";
    game.waitUntil([] { return BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN).empty(); }, "an empty table");
    game.shot("baccarat_payouts", 0.6);

    game.reach(TS_BETTING);
    game.tap("BTN_ScoreBoard");
    game.shot("baccarat_roads", 1);
}

// The box round what is drawn at and below the node, on the screen.
ui::Rect shotOnScreen(std::string_view path) {
    const Ref<Node> node = ui::findVisible(path);
    EXPECT_TRUE(node) << path;
    if (!node) return {};
    const std::optional<ui::Rect> box = ui::widgetBounds(*node, *node);
    if (!box) return {};
    const Vec2 a = engine::screenPointOf(*node, Vec3(box->min, 0));
    const Vec2 b = engine::screenPointOf(*node, Vec3(box->max, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The banner that names another opener lies on the far rail between the road board and the cards, beside the open
// timer and between the two scores; the timer keeps clear of the board, the cards and the scores too.
void expectOpenerBannerClear(const std::string& shot) {
    // It has grown to its full size, as every banner of the table does.
    const Ref<Node> grown = openTable<InGameManager>()->node().find("Banner");
    ASSERT_TRUE(grown);
    EXPECT_FLOAT_EQ(grown->scale().x, 1) << shot;
    const ScreenBox banner = widgetOnScreen("Banner");
    EXPECT_FALSE(banner.overlaps(widgetOnScreen("SmallBoard"))) << shot << ": the banner lies over the road board";
    const ScreenBox timer = widgetOnScreen("OpenTimer_");
    EXPECT_FALSE(banner.overlaps(timer)) << shot << ": the banner " << describe(banner) << " lies over the timer "
                                         << describe(timer);
    expectOnTheRail(banner, shot + ": the banner");
    expectOnTheRail(timer, shot + ": the timer");
    for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::SQUEEZECARD)) {
        EXPECT_FALSE(cardOnScreen(*card).overlaps(banner)) << shot << ": the banner lies over a raised card";
    }
    for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN)) {
        EXPECT_FALSE(cardOnScreen(*card).overlaps(timer)) << shot << ": the timer lies over " << card->name();
        EXPECT_FALSE(cardOnScreen(*card).overlaps(banner)) << shot << ": the banner lies over " << card->name();
    }
    EXPECT_FALSE(timer.overlaps(widgetOnScreen("SmallBoard"))) << shot << ": the timer lies over the road board";
    for (const char* score : {"ScorePlate_0", "ScorePlate_1"}) {
        const ScreenBox plate = widgetOnScreen(score);
        EXPECT_FALSE(banner.overlaps(plate, 8))
            << shot << ": the banner " << describe(banner) << " runs up to the score " << describe(plate);
        EXPECT_FALSE(timer.overlaps(plate))
            << shot << ": the timer " << describe(timer) << " lies over the score " << describe(plate);
    }
}

// A win mark's ribbon hangs clear of the road board and its pull handle, and of the cards below.
void expectMarkBelowTheBoard(const std::string& mark) {
    const ScreenBox ribbon = widgetOnScreen(mark);
    const ScreenBox board = widgetOnScreen("SmallBoard");
    EXPECT_FALSE(ribbon.overlaps(board, 4))
        << mark << " " << describe(ribbon) << " touches the board " << describe(board);
    for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN)) {
        EXPECT_FALSE(cardOnScreen(*card).overlaps(ribbon)) << mark << " lies over a card";
    }
}

// The tags of the pair and tie stakes, on the far edges of their areas, leave the third cards whole where they lie,
// at either shape.
TEST_P(Shots, BaccaratPairTagsLeaveTheThirdCardsInSight) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::AUTO}, inLanguage());
    game.bet("PP", 2);
    game.bet("BP", 2);
    game.bet("Tie", 2);
    game.deal(kSixCards);
    game.reach(TS_RESULT);
    game.wait(1);
    for (const auto& [screen, name] : {std::pair{engine::Screen{1280, 720}, "baccarat_pair_tags"},
                                       std::pair{engine::Screen{1024, 768}, "baccarat_pair_tags_4x3"}}) {
        game.resize(screen);
        game.wait(0.05);
        const std::vector<Ref<Node>> cards = BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN);
        ASSERT_EQ(cards.size(), 6u) << name;
        for (const char* tag : {"BetAmountMark_2", "BetAmountMark_4", "BetAmountMark_5"}) {
            const ScreenQuad box = widgetQuadOnScreen(tag);
            for (const Ref<Node>& card : cards) {
                EXPECT_FALSE(cardOnScreen(*card).overlaps(box)) << name << ": " << tag << " lies over a card";
            }
        }
        game.shot(name);
    }
}

// The banner that names another opener, and the open timer beside it, keep clear of every card that lies, is raised or
// is laid down while the banner shows, on a wide screen, where the rail between the road board and the cards is narrow,
// and on a taller one, where the table stands further down while the board stays at the top.
class OpenerBanner : public testing::TestWithParam<engine::Screen> {};

TEST_P(OpenerBanner, ClearsTheMovingCards) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SLIDE, .shared = true});
    game.resize(GetParam());
    game.bet("Tie");
    // Both sides draw a third card, so that the banner comes up in all four phases.
    game.deal(kSixCards);
    const std::string opener = tr(STRING_NUMBER::OTHER_PLAYER_OPEN);
    int framesShown = 0;
    std::set<TABLE_STATE> phasesShown;
    std::string crossed;
    game.afterEachFrame = [&] {
        const Ref<Node> text = ui::findVisible("CurState_");
        if (!text || text->get<ui::Label>()->text() != opener) return;
        ++framesShown;
        if (isSqueezeState(BaccaratGame::play().TABLE_STATE_)) phasesShown.insert(BaccaratGame::play().TABLE_STATE_);
        const ScreenBox banner = widgetOnScreen("Banner");
        // Once the phase's cards are open the timer is hidden, while the banner may still show.
        const std::optional<ScreenBox> timer =
            ui::findVisible("OpenTimer_") ? std::optional(widgetOnScreen("OpenTimer_")) : std::nullopt;
        for (const GAME_LAYER layer : {GAME_LAYER::GAME_MAIN, GAME_LAYER::SQUEEZECARD}) {
            for (const Ref<Node>& card : BaccaratGame::cardsOn(layer)) {
                if (!crossed.empty()) return;
                if (cardOnScreen(*card).overlaps(banner)) {
                    crossed = fmt::format("{} crosses the banner {} in the banner's frame {}", card->name(),
                                          describe(banner), framesShown);
                } else if (timer && cardOnScreen(*card).overlaps(*timer)) {
                    crossed = fmt::format("{} crosses the timer {} in the banner's frame {}", card->name(),
                                          describe(*timer), framesShown);
                }
            }
        }
    };
    game.reach(TS_RESULT);
    game.afterEachFrame = nullptr;
    EXPECT_GT(framesShown, 60);
    EXPECT_EQ(phasesShown.size(), 4u);
    EXPECT_EQ(crossed, "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, OpenerBanner, testing::ValuesIn(kRailShapes),
                         [](const auto& info) { return shapeName(info.param); });

// The depth among the canvas's at which a node is drawn: its own group's, or the nearest above it that has one.
int drawnDepth(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (const Ref<engine::DrawGroup> group = at->get<engine::DrawGroup>(); group && group->depth())
            return *group->depth();
    }
    return 0;
}

// A card that the own player opens settles from where it was held up to its place beside its side's score: on its way
// it passes over the score, which never covers its index, as the picture of the settle shows.
TEST_P(Shots, BaccaratAnOpenedCardSettlesOverItsSidesScore) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SQUEEZE, .shared = true}, inLanguage());
    game.bet("Player", 7);
    game.deal(kSixCards);
    game.expect("Button_Open_2_");
    game.wait(1);
    const Ref<Camera> held = openTable<InGameManager>()->node().find("SqueezeCamera")->get<Camera>();
    ASSERT_TRUE(held);
    int crossings = 0;
    game.afterEachFrame = [&] {
        const Ref<Node> plate = ui::findVisible("ScorePlate_0");
        if (!plate) return;
        const ScreenBox score = widgetOnScreen<ui::Sprite>("ScorePlate_0");
        for (const Ref<Node>& card : BaccaratGame::cardsOn(GAME_LAYER::SQUEEZECARD)) {
            if (!cardOnScreen(*card).overlaps(score)) continue;
            ++crossings;
            EXPECT_LT(drawnDepth(*plate), held->depth) << "the score is drawn over a settling card";
        }
    };
    game.tap("Button_Open_1_");
    game.wait(0.6);
    game.shot("baccarat_opened_card_settling", 0);
    game.wait(0.6);
    game.afterEachFrame = nullptr;
    EXPECT_GT(crossings, 0) << "the card's way passes the score";
}

// While the own player opens his side's cards the timer stands alone on the far rail, with room to either side of it:
// above, the road board; below, the score of the side being opened.
TEST_P(Shots, BaccaratTheOwnOpeningTimerHasRoomOnTheRail) {
    for (const engine::Screen screen : kRailShapes) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
        BaccaratGame game({.openType = CARD_OPEN_TYPE::SQUEEZE, .shared = true}, inLanguage({.screen = screen}));
        game.bet("Player", 7);
        game.deal(kSixCards);
        game.expect("Button_Open_2_");
        game.wait(1);
        game.shot("baccarat_own_opening_" + shapeName(screen), 0);
        EXPECT_FALSE(game.sees("CurState_")) << "no banner while the own player opens";
        // The camera's points count up from the foot of the screen.
        const ScreenBox timer = widgetOnScreen("OpenTimer_");
        const ScreenBox board = widgetOnScreen("SmallBoard");
        const ScreenBox score = widgetOnScreen<ui::Sprite>("ScorePlate_0/Sprite_Number_0");
        const float room = 5 * screen.density() * 1.5f;
        EXPECT_GE(board.min.y - timer.max.y, room) << describe(timer) << " under the board " << describe(board);
        EXPECT_GE(timer.min.y - score.max.y, room) << describe(timer) << " over the score " << describe(score);
        expectOnTheRail(timer, "the timer");
    }
}

// The cards come from the shoe beyond the screen's top and go back there once the game is over: on either shape they
// fade in and out below the road board that hangs over the far rail, and no card in sight passes beneath it.
class CardsAndTheRoadBoard : public testing::TestWithParam<engine::Screen> {};

TEST_P(CardsAndTheRoadBoard, TheCardsFadeBelowTheBoard) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::AUTO});
    game.resize(GetParam());
    game.bet("Player", 7);
    constexpr float kFarRow = -2.55f;
    int framesWithCards = 0;
    float mostUnder = 0;
    std::string under;
    game.afterEachFrame = [&] {
        const ScreenBox board = widgetOnScreen("SmallBoard");
        for (const GAME_LAYER layer : {GAME_LAYER::GAME_MAIN, GAME_LAYER::SQUEEZECARD}) {
            for (const Ref<Node>& card : BaccaratGame::cardsOn(layer)) {
                ++framesWithCards;
                // Beyond the far row, where it lies, on its way to or from the shoe: a card turned over in that row
                // stands up towards the board for a moment.
                if (card->worldPosition().z > kFarRow) continue;
                const float seen = card->worldAlpha();
                if (seen > mostUnder && cardOnScreen(*card).overlaps(board)) {
                    mostUnder = seen;
                    under = fmt::format("{} under the board {} at {:.2f} of its opacity",
                                        describe(cardOnScreen(*card).bounds()), describe(board), seen);
                }
            }
        }
    };
    game.deal(kSixCards);
    game.reach(TS_RESULT);
    game.waitUntil([] { return BaccaratGame::cardsOn(GAME_LAYER::GAME_MAIN).empty(); }, "the cards taken back", 20);
    game.afterEachFrame = nullptr;
    EXPECT_GT(framesWithCards, 60);
    EXPECT_LT(mostUnder, 0.25f) << under;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardsAndTheRoadBoard,
                         testing::Values(engine::Screen{1280, 720}, engine::Screen{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(Shots, BaccaratNoticeBandRestsBelowTheRoadBoard) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SLIDE, .shared = true}, inLanguage());
    game.bet("Player", 3);
    PopupManager::GetInst()->Show_Notice_Message(tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60));
    game.expect("Ticker_");
    game.wait(1.5);
    for (const auto& [screen, name] : {std::pair{engine::Screen{1280, 720}, "baccarat_notice_band"},
                                       std::pair{engine::Screen{1024, 768}, "baccarat_notice_band_4x3"}}) {
        game.resize(screen);
        game.wait(0.2);
        const ui::Rect band = shotOnScreen("Ticker_");
        EXPECT_FALSE(overlap(band, shotOnScreen("SmallBoard"))) << name << ": the band lies over the road board";
        game.shot(name);
    }
    // Over a window opened at the table the band rides along the bottom, clear of the window.
    game.resize({1280, 720});
    game.tap("BTN_Store");
    game.tapIfFree("Panel_Shop_Event_/BTN_Cancel");
    const Ref<Node> close = game.expect("Panel_Shop_Korean_").find("BTN_Close");
    ASSERT_TRUE(close);
    PopupManager::GetInst()->Show_Notice_Message(tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60));
    game.wait(1);
    const Node& frame = *close->parent();
    const std::optional<ui::Rect> frameBox = ui::widgetBounds(frame, frame);
    ASSERT_TRUE(frameBox);
    const Vec2 a = engine::screenPointOf(frame, Vec3(frameBox->min, 0));
    const Vec2 b = engine::screenPointOf(frame, Vec3(frameBox->max, 0));
    EXPECT_FALSE(overlap(shotOnScreen("Ticker_"), {glm::min(a, b), glm::max(a, b)})) << "the band lies over the shop";
    game.shot("baccarat_notice_band_over_shop");
}

TEST_P(Shots, BaccaratSqueezeOnA4KScreen) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SQUEEZE, .shared = true}, inLanguage());
    game.resize({3840, 2160});
    game.bet("Player", 7);
    game.shot("baccarat_betting_4k", 3);
    game.deal(kSixCards);
    game.expect("Button_Open_2_");
    const Vec2 card = game.pointOf("Card_Bend/Card");
    game.press(card);
    // The drag of the smaller screen's picture, as far on this one's three times as many pixels.
    game.moveTo(card + Vec2(-160, 250) * 3.0f, 0.5);
    game.shot("baccarat_squeezing_corner_4k");
    game.release();
}

TEST_P(Shots, BaccaratAlone) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SLIDE, .super6 = true}, inLanguage());
    game.reach(TS_CUTTHEDECK);
    game.shot("baccarat_burn", 5.2);
    game.bet("Banker", 3);
    game.bet("Super6");
    game.bet("Tie");
    game.shot("baccarat_super6_betting", 2);

    game.deal({10, 2, 3, 4, 2});
    game.expect("Button_Open_2_");
    game.shot("baccarat_sliding");
    game.tap("Button_Open_1_");
    game.tap("Button_Open_2_");
    game.reach(TS_RESULT);
    game.wait(2);
    expectMarkBelowTheBoard("S6_Mark_");
    // Banker's 3,000 wins half with a six, and Super 6 pays 12 to 1; the tie is lost.
    const std::string total = ConstFunctions::GetChipsString(4'500 + 13'000 - 1'000);
    game.waitUntil([&] { return game.sees("Label_Total_Get_") && game.text("Label_Total_Get_") == total; },
                   "the total counted up");
    int64_t rows = 0;
    for (const char* row : {"Label_PP_Get_", "Label_BP_Get_", "Label_Tie_Get_", "Label_S6_Get_", "Label_Player_Get_",
                            "Label_Banker_Get_"}) {
        std::string amount = game.text(row);
        std::erase(amount, ',');
        rows += std::stoll(amount);
    }
    EXPECT_EQ(ConstFunctions::GetChipsString(rows), total);
    game.shot("baccarat_super6_result");
    // The player, who backs the Banker, opens its cards.
    EXPECT_FALSE(widgetOnScreen("DriverButton_1").overlaps(widgetOnScreen("Panel_Result_/Frame")))
        << "the driver's button lies over the result window";
    game.reach(TS_BETTING);
    game.tap("Button_Shuffle");
    game.shot("baccarat_shuffle_offer", 0.5);
}

TEST_P(Shots, BaccaratWatching) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SLIDE, .shared = true}, inLanguage());
    practice::profileOf(game.server(), game.server().session().account()).exp = 95;
    game.bet("Tie");
    while (!game.table().shoe().isAtCut()) game.table().shoe().burn();
    game.deal({4, 5, 4, 3});
    game.shot("baccarat_cut_card", 1.5);
    game.expect(tr(STRING_NUMBER::OTHER_PLAYER_OPEN));
    game.wait(0.9);
    for (const engine::Screen screen : kRailShapes) {
        const std::string name = "baccarat_watching_" + shapeName(screen);
        game.resize(screen);
        game.wait(0.05);
        expectOpenerBannerClear(name);
        // Soon, while the other player has yet to open the cards.
        game.shot(name, 0.1);
    }
    game.resize({1280, 720});
    game.reach(TS_RESULT);
    expectMarkBelowTheBoard("Tie_Mark_");
    game.shot("baccarat_tie");
    // The cut card's burn reported its end of animation already: the level is what to wait for.
    game.waitUntil([] { return static_cast<bool>(PopupManager::GetInst()->node().find("Effect_LevelUp")); },
                   "the level");
    game.shot("baccarat_level_up", 1);

    game.reach(TS_BETTING);
    game.resize({1024, 768});
    game.shot("baccarat_shared_4x3", 1);
    game.resize({1560, 720});
    game.shot("baccarat_shared_20x9", 4);
}

}  // namespace
}  // namespace zelk::test
