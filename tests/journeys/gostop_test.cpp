#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"
#include "foundation/const_functions.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/flower_cards.h"
#include "games/gostop/view/card_3d_gs.h"
#include "games/gostop/view/effects_gs.h"
#include "games/gostop/view/got_card.h"
#include "games/gostop/view/mission_views_gs.h"
#include "games/gostop/view/panel_hand_card_seat_state_gs.h"
#include "games/gostop/view/popups_gs.h"
#include "games/gostop/view/table_view_gs.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/model/room_info_manager.h"
#include "practice_server/tables/gostop/gostop_table.h"
#include "support/table_peer.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using Question = InGameManager_GS::Question;

ScreenQuad flowerCardOnScreen(const Node& card);

// A journey alone at a Go-Stop table of the first room, where the robot keeps it company.
class GoStopGame : public Journey {
public:
    explicit GoStopGame(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        enterTable(GAME_TYPE::GOSTOP);
        waitUntil([] { return openTable<InGameManager_GS>() && play().InGameFinishedSync_; }, "the table");
    }

    static InGameManager_GS& table() { return *openTable<InGameManager_GS>(); }
    static PlayManager_GS& play() { return table().play(); }
    static TableView_GS& view() { return *table().view(); }
    static int own() { return play().MySeatIndex_; }
    static int robot() { return PlayManager_GS::otherSeat(own()); }

    void startGame() {
        waitUntil([] { return play().isSeatTaken(robot()); }, "the robot", 5);
        tap("BTN_GameStart");
        waitUntil([] { return table().Question_ == Question::DrawCard; }, "the first turn", 20);
    }

    // Answers whatever the table asks of the player, and plays the first card that takes a touch.
    bool answer() {
        for (const char* control : {"BTN_Stop", "PopUp_ChooseCard_GS/Card_0", "PopUp_ShakeYesNo_GS/BTN_No",
                                    "PopUp_Kukssang_YesNo_GS/BTN_Yes", "PopUp_Card4_YesNo_GS/BTN_Going"}) {
            if (tapIfFree(control)) return true;
        }
        if (!table().HandEnabled_) return false;
        for (const Ref<Node>& card : view().PlayerCard_GS_->Get_HandCardList()) {
            const Ref<BoxCollider> collider = card->get<BoxCollider>();
            if (!collider || !collider->enabled()) continue;
            tap(*card);
            return true;
        }
        return false;
    }

    // The next deal, stacked: the floor, the own hand, the robot's and the top of the deck.
    static void stack(const std::vector<int>& floor, const std::vector<int>& ownHand, const std::vector<int>& robotHand,
                      const std::vector<int>& deck) {
        std::vector<int> order = floor;
        for (size_t pass = 0; pass < ownHand.size(); ++pass) {
            order.push_back(own() == 0 ? ownHand[pass] : robotHand[pass]);
            order.push_back(own() == 0 ? robotHand[pass] : ownHand[pass]);
        }
        order.insert(order.end(), deck.begin(), deck.end());
        table().robot().engine().Board_.Shoe_.stack(order);
    }

    // Once the robot sits, the next deal stacked and started.
    void startStacked(const std::vector<int>& floor, const std::vector<int>& ownHand, const std::vector<int>& robotHand,
                      const std::vector<int>& deck) {
        waitUntil([] { return play().isSeatTaken(robot()); }, "the robot", 5);
        stack(floor, ownHand, robotHand, deck);
        tap("BTN_GameStart");
    }

    // The hand card of that identifier, played as soon as the hand takes it.
    void play(uint8_t identifier) {
        waitUntil([] { return table().HandEnabled_ && !table().bDrawCards_; }, "the own turn", 60);
        wait(0.3);
        for (const Ref<Node>& card : view().PlayerCard_GS_->Get_HandCardList()) {
            if (Card_3D_GS::of(*card)->Identifier() == identifier) return tap(*card);
        }
        std::string held;
        for (const Ref<Node>& card : view().PlayerCard_GS_->Get_HandCardList())
            held += fmt::format(" {}", Card_3D_GS::of(*card)->Identifier());
        throw JourneyFailure(fmt::format("the hand has no card {}, only{}", identifier, held));
    }

    static bool onFloor(uint8_t identifier) { return view().TableCard_GS_->isFind(flowerCard(identifier)); }
    static bool taken(uint8_t identifier) { return view().PlayerCard_GS_->isFind_GotCard(flowerCard(identifier)); }
    static int placeholders() {
        return static_cast<int>(
            std::ranges::count_if(view().PlayerCard_GS_->Get_HandCardList(),
                                  [](const Ref<Node>& card) { return Card_3D_GS::of(*card)->isBOMB(); }));
    }

    // Month 1 lies twice on the floor, unlike; month 4 once, with the other three in the own hand; month 5 three times
    // in the hand and not at all on the floor.
    void dealDecisions() {
        startStacked({1, 3, 16, 7, 11, 23, 27, 39}, {2, 13, 14, 15, 17, 18, 19, 35, 43, 47},
                     {29, 30, 33, 34, 41, 42, 45, 46, 5, 9}, {37, 21, 25, 6, 10, 48});
    }

    // Five plays that each take their month from the floor: the red ribbons of months 1 to 3 by the fourth, the birds
    // and three brights by the fifth, which makes eleven points and asks go or stop. Neither the robot's months (9 to
    // 12) nor the first ten cards of the deck touch the months that the plays take, and what the deck turns up gives
    // no points.
    static constexpr std::array kToElevenPoints{1, 5, 9, 13, 30};
    void dealToGoOrStop() {
        startStacked({2, 6, 10, 14, 29, 19, 23, 27}, {1, 5, 9, 13, 30, 41, 42, 17, 21, 25},
                     {33, 34, 35, 37, 38, 39, 45, 46, 47, 43},
                     {36, 40, 44, 48, 20, 24, 28, 18, 22, 26, 3, 4, 7, 8, 11, 12, 15, 16, 31, 32, 49, 50, 51});
    }

    // The deal above, until the own hand takes a touch.
    void dealToTheOwnTurn() {
        dealToGoOrStop();
        waitUntil([] { return table().HandEnabled_ && !table().bDrawCards_; }, "the own turn", 30);
    }
    // The own hand's cards, as one box on the screen.
    static ScreenBox handOnScreen() {
        const CardObjects& hand = view().PlayerCard_GS_->Get_HandCardList();
        if (hand.empty()) throw std::runtime_error("the own hand is empty");
        ScreenBox cards = flowerCardOnScreen(*hand.front()).bounds();
        for (const Ref<Node>& card : hand) cards = cards.united(flowerCardOnScreen(*card).bounds());
        return cards;
    }

    // As the deal above, with the September animal in the own hand and a September junk on the floor: the first play
    // takes both, and once the five plays make seven points the player is asked how to count the animal.
    static constexpr std::array kToTheKukssangQuestion{33, 1, 5, 9, 13, 30};
    void dealToKukssang() {
        startStacked({36, 2, 6, 10, 14, 29, 19, 23}, {33, 1, 5, 9, 13, 30, 41, 42, 17, 21},
                     {27, 34, 35, 37, 38, 39, 45, 46, 47, 43},
                     {40, 44, 48, 20, 24, 28, 18, 22, 26, 25, 3, 4, 7, 8, 11, 12, 15, 16, 31, 32, 49, 50, 51});
    }

    // The own go or stop question, once the cards have come to rest under it.
    void playIntoGoOrStop() {
        dealToGoOrStop();
        for (const int card : kToElevenPoints) play(static_cast<uint8_t>(card));
        waitUntil(
            [] {
                return table().Question_ == Question::GoStop && table().QuestionSeat_ == own() &&
                       view().InGameUI_GS_->Panel_PopupManager_GS_->PopUp_GoStop_GS_->isShow;
            },
            "the go or stop question", 30);
    }

    // Plays on until the game's result has been shown, or the time runs out.
    void playToTheResult(const std::function<void()>& atEachPlay = {}) {
        const int before = table().ResultsShown_;
        waitUntil(
            [&] {
                if (answer() && atEachPlay) atEachPlay();
                return table().ResultsShown_ > before;
            },
            "the result", 240);
    }
};

TEST(GoStopJourney, AloneTheRobotSitsDownAndAWholeGameIsPlayedByTaps) {
    GoStopGame game;
    EXPECT_FALSE(GoStopGame::play().isSeatTaken(GoStopGame::robot())) << "the robot comes 3 s after the sync";
    game.wait(3.2);
    const int robot = GoStopGame::robot();
    ASSERT_TRUE(GoStopGame::play().isSeatTaken(robot));
    const SEAT_INFO_GOSTOP& seat = GoStopGame::play().SeatInfo_[robot];
    EXPECT_EQ(seat.UserName_, "젤크로봇");
    EXPECT_EQ(seat.Level_, 1);
    const GOSTOP_TABLE_INFO* room = RoomInfoManager::Instance().GetTableInfo_GS(GoStopGame::play().MinMaxType_);
    ASSERT_TRUE(room);
    EXPECT_EQ(seat.CurChip_, room->MaxEnter_);
    EXPECT_LE(room->MaxEnter_, room->MinEnter_ * 1'000) << "a room's ceiling is an amount that a player may hold";
    EXPECT_EQ(game.text("SeatInfo_GS_0/Label_UserName_"), "젤크로봇");
    EXPECT_EQ(game.text("SeatInfo_GS_0/Label_Chip_").find("조"), std::string::npos)
        << game.text("SeatInfo_GS_0/Label_Chip_");

    game.tap("BTN_GameStart");
    game.wait(0.3);
    EXPECT_FALSE(game.sees(tr("NOT_AVAILABLE_YET"))) << "the start counts the game, and says nothing of it";
    game.waitUntil([] { return GoStopGame::table().Question_ == Question::DrawCard; }, "the first turn", 20);
    EXPECT_EQ(GoStopGame::view().TableCard_GS_->TotalCount(), 8) << "eight to the floor";
    EXPECT_EQ(GoStopGame::view().PlayerCard_GS_->GetHandCardCount(), 10);
    EXPECT_EQ(GoStopGame::view().AnotherCard_GS_->GetHandCardCount(), 10);

    int plays = 0;
    int64_t chipsBefore = GoStopGame::play().SeatInfo_[GoStopGame::own()].CurChip_;
    game.playToTheResult([&] { ++plays; });
    EXPECT_GE(plays, 1);
    EXPECT_TRUE(GoStopGame::play().Result_);
    EXPECT_EQ(GoStopGame::play().SeatInfo_[GoStopGame::own()].CurChip_,
              GoStopGame::play().Result_->CurChip_[GoStopGame::own()]);
    (void)chipsBefore;
    EXPECT_EQ(GoStopGame::view().TableCard_GS_->TotalCount(), 0) << "the table is cleared for the next game";
}

TEST(GoStopJourney, APlayOntoTwoUnlikeCardsAsksForOneABombLeavesPlaceholdersAndAShakeShowsItsCards) {
    GoStopGame game;
    game.dealDecisions();
    game.play(2);
    game.expect("PopUp_ChooseCard_GS/Card_0");
    game.tap("PopUp_ChooseCard_GS/Card_0");
    game.waitUntil([] { return GoStopGame::taken(2) && !GoStopGame::table().bDrawCards_; }, "the capture", 10);
    EXPECT_NE(GoStopGame::taken(1), GoStopGame::taken(3)) << "one of the two is chosen";
    EXPECT_NE(GoStopGame::onFloor(1), GoStopGame::onFloor(3)) << "and the other stays";

    game.play(13);
    game.waitUntil([] { return GoStopGame::taken(16) && !GoStopGame::table().bDrawCards_; }, "the bomb", 10);
    EXPECT_EQ(GoStopGame::placeholders(), 2);
    EXPECT_EQ(GoStopGame::play().Game_[GoStopGame::own()].ShakeCount_, 1);

    game.play(17);
    game.expect("PopUp_ShakeYesNo_GS/BTN_Yes");
    game.tap("PopUp_ShakeYesNo_GS/BTN_Yes");
    game.expect("PopUp_Shake_Card4_GS/Card_2");
    game.wait(1.7);
    EXPECT_FALSE(GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_->isShow_Shake()) << "shown for 1.5 s";
    EXPECT_EQ(GoStopGame::play().Game_[GoStopGame::own()].ShakeCount_, 2);
}

// Calls the check with each hint shown over the own hand and its card, in the hand's order; tells how many there were.
int eachHint(const std::function<void(size_t slot, const ScreenBox& hint, const ScreenBox& card)>& check);

// A bonus card played from the hand goes to the junk and a card from the deck takes its place: while that happens the
// hints over the hand are gone, as at any other play, and once the seat may play again they stand over the new hand.
TEST_P(Shots, GoStopABonusCardsHintLeavesWithIt) {
    for (const engine::Screen shape :
         {engine::Screen{1280, 720}, engine::Screen{1280, 800}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game(inLanguage({.screen = shape}));
        game.startStacked({1, 3, 16, 7, 11, 23, 27, 39}, {49, 2, 13, 14, 15, 17, 18, 19, 35, 43},
                          {29, 30, 33, 34, 41, 42, 45, 46, 5, 9}, {37, 21, 25, 6, 10, 48});
        game.waitUntil([] { return GoStopGame::table().HandEnabled_ && !GoStopGame::table().bDrawCards_; },
                       "the own turn", 30);
        game.wait(0.5);
        const std::string name = fmt::format("gostop_bonus_{}x{}", shape.width, shape.height);
        game.shot(name + "_hints", 0);
        const Node& hints = GoStopGame::view().InGameUI_GS_->Panel_HandCardSeatState_GS_->node();
        ASSERT_TRUE(hints.activeInHierarchy()) << "the bonus card and the takes show their hints";
        // Each stands under the foot of the table's leather rail, 184 above the painted table's foot, and over its
        // card.
        const Node& painted = *GoStopGame::view().node().find("Table_0");
        const float railFoot =
            engine::screenPointOf(painted, Vec3(0, painted.get<ui::Sprite>()->rect().min.y + 184, 0)).y;
        const int hinted = eachHint([&](size_t slot, const ScreenBox& over, const ScreenBox& card) {
            EXPECT_LE(over.max.y, railFoot + 0.5f) << slot << ": " << describe(over) << " on the rail";
            EXPECT_GT(over.min.y, card.min.y + 0.75f * (card.max.y - card.min.y))
                << slot << ": " << describe(over) << " low over " << describe(card);
        });
        EXPECT_EQ(hinted, 8) << "the bonus card, the bombs, the bells and the take";
        game.play(49);
        game.waitUntil([] { return GoStopGame::table().bDrawCards_; }, "the bonus card's play", 5);
        bool shown = false;
        int framesHinted = 0;
        game.waitUntil(
            [&] {
                if (!GoStopGame::table().bDrawCards_) return true;
                if (hints.activeInHierarchy()) ++framesHinted;
                if (!shown && GoStopGame::view().PlayerCard_GS_->GetHandCardCount() == 10) {
                    shown = true;
                    game.shot(name + "_replacement", 0.1);
                }
                return false;
            },
            "the replacement", 10);
        EXPECT_EQ(framesHinted, 0) << "frames with hints over slots whose cards are on their way";
        EXPECT_TRUE(GoStopGame::taken(49));
        EXPECT_TRUE(hints.activeInHierarchy()) << "the new hand's hints";
        game.shot(name + "_after", 0.5);
        GoStopGame::view().InGameUI_GS_->Nagaro_Bonus_X2(true);
        game.shot(name + "_after_a_draw", 0.3);
    }
}

// The table's cards are drawn by its camera over a table painted on the canvas. On either screen shape each floor place
// lies on the place painted for it, the piles over their tags and the own hand on its bar, whose top meets the table's
// foot as it does at 16:9, and the table stands under the top row as at 16:9, with no band of the room between them. On
// the taller screen the table grows between its sides' bands: each band keeps to its end of the table, and the floor to
// its middle.
TEST(GoStopJourney, OnEitherScreenShapeTheCardsLieWhereTheTableIsPaintedForThem) {
    std::vector<Vec2> tagOffsets;
    std::vector<float> barUnderTable;
    std::vector<float> tableUnderMenu;
    std::vector<std::array<float, 3>> fromTheTablesEnds;
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game({.screen = shape});
        std::vector<Vec2> painted;
        const Node* bar = nullptr;
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (const Ref<ui::Sprite> sprite = node.get<ui::Sprite>()) {
                if (sprite->sprite() == "gostop/slot") painted.push_back(engine::screenPointOf(node));
                if (sprite->sprite() == "gostop/hand_bar") bar = &node;
            }
            for (const auto& child : node.children()) gather(*child);
        };
        gather(GoStopGame::view().node());
        ASSERT_EQ(painted.size(), 12u);
        const float tolerance = 2;
        for (int place = 0; place < 12; ++place) {
            const Vec2 at = engine::screenPointOf(*GoStopGame::view().node().find(fmt::format("Slot_{:02}", place)));
            const auto nearest = std::ranges::min(painted, {}, [&](Vec2 p) { return glm::distance(p, at); });
            EXPECT_LT(glm::distance(nearest, at), tolerance) << place;
        }
        const float density = shape.density();
        const Vec2 ribbons = engine::screenPointOf(GoStopGame::view().PlayerCard_GS_->GotCard_.CardList_GS_[1]->node());
        const Vec2 tag = engine::screenPointOf(*GoStopGame::view().node().find("PileTags_1/Label_Pile_1"));
        // The tag stands where it stands at 16:9 from its pile, in canvas units.
        tagOffsets.push_back((tag - ribbons) / density);
        ASSERT_TRUE(bar);
        const engine::Rect barRect = bar->get<ui::Sprite>()->rect();
        const auto barPoint = [&](float y) { return engine::screenPointOf(*bar, Vec3(barRect.at({0.5f, y}), 0)); };
        const Vec2 hand = engine::screenPointOf(*GoStopGame::view().node().find("Hand"));
        EXPECT_NEAR(hand.y, barPoint(0.5f).y, 40 * density) << "the hand on its bar";
        const Vec2 burst = engine::screenPointOf(*GoStopGame::view().node().find("HandParticle"));
        EXPECT_NEAR(burst.y, hand.y, 20 * density) << "the hand's burst over the hand";
        EXPECT_NEAR(barPoint(0).y, 0, 1) << "the bar on the bottom edge";
        const Node& felt = *GoStopGame::view().node().find("Table_0");
        const auto tablePoint = [&](float y) {
            return engine::screenPointOf(felt, Vec3(felt.get<ui::Sprite>()->rect().at({0.5f, y}), 0));
        };
        barUnderTable.push_back((barPoint(1).y - tablePoint(0).y) / density);
        const Vec2 menu = engine::screenPointOf(*GoStopGame::view().node().find("BTN_Menu"));
        tableUnderMenu.push_back(std::abs(tablePoint(1).y - menu.y) / density);
        // The other side's seat from the table's top, the own seat from its foot, the deck from its middle.
        const auto seat = [](int place) {
            return engine::screenPointOf(*GoStopGame::view().node().find(fmt::format("SeatInfo_GS_{}", place)));
        };
        const Vec2 deck = engine::screenPointOf(*GoStopGame::view().node().find("Deck"));
        fromTheTablesEnds.push_back({(tablePoint(1).y - seat(0).y) / density, (seat(1).y - tablePoint(0).y) / density,
                                     (deck.y - tablePoint(0.5f).y) / density});
    }
    ASSERT_EQ(tagOffsets.size(), 2u);
    EXPECT_LT(glm::distance(tagOffsets[0], tagOffsets[1]), 2) << "the ribbons' tag under its pile";
    EXPECT_NEAR(barUnderTable[0], barUnderTable[1], 2) << "the bar's top as far under the table's foot as at 16:9";
    EXPECT_NEAR(tableUnderMenu[0], tableUnderMenu[1], 2) << "the table as near under the top row as at 16:9";
    for (size_t end = 0; end < 3; ++end)
        EXPECT_NEAR(fromTheTablesEnds[0][end], fromTheTablesEnds[1][end], 2) << "the other's band, the own, the floor";
}

// A mission at rest stands between the score panels, clear of the floor's rightmost places, whichever kind it is.
TEST(GoStopJourney, OnEitherScreenShapeAMissionAtRestKeepsClearOfTheFloor) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game({.screen = shape});
        std::vector<ScreenBox> places;
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (const Ref<ui::Sprite> sprite = node.get<ui::Sprite>(); sprite && sprite->sprite() == "gostop/slot")
                places.push_back(onScreen(node, sprite->rect()));
            for (const auto& child : node.children()) gather(*child);
        };
        gather(GoStopGame::view().node());
        ASSERT_EQ(places.size(), 12u);
        Panel_Mission_Manager_GS& missions = *GoStopGame::view().Panel_Mission_Manager_GS_;
        SC_GOSTOP_MISSION_START start;
        start.Mission_ = {.Number_ = 1, .Multiply_ = 3};
        start.Mission_.NeedCards_ = {flowerCard(1), flowerCard(9), flowerCard(29)};
        for (const auto [type, view] : {std::pair{GOSTOP_MISSION_TYPE::NO_CONDITION, "Mission_NO_CONDITION_GS_"},
                                        {GOSTOP_MISSION_TYPE::KOONG_ZZAK, "Mission_KOONG_ZZAK_GS_"},
                                        {GOSTOP_MISSION_TYPE::PER_ONE_CARD, "Mission_PER_ONE_CARD_GS_"},
                                        {GOSTOP_MISSION_TYPE::COLLECT_RANDOM, "Mission_COLLECT_RANDOM_GS_"},
                                        {GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC, "Mission_COLLECT_SPECIFIC_GS_"}}) {
            start.Mission_.Type_ = type;
            missions.Show(start, 0);
            game.wait(0.6);
            const ScreenBox plate = widgetOnScreen<ui::Sprite>(std::string(view) + "/Root_");
            for (const ScreenBox& place : places)
                EXPECT_FALSE(plate.overlaps(place, 12 * shape.density()))
                    << view << " " << describe(plate) << " by " << describe(place);
        }
    }
}

// The face of a flower card, as its four corners on the screen.
ScreenQuad flowerCardOnScreen(const Node& card) {
    const Node& face = *card.find("FrontPic_");
    const Vec2 half = CardBase_GS::kSize / 2.0f;
    return {
        {engine::screenPointOf(face, Vec3(-half.x, 0, -half.y)), engine::screenPointOf(face, Vec3(half.x, 0, -half.y)),
         engine::screenPointOf(face, Vec3(half.x, 0, half.y)), engine::screenPointOf(face, Vec3(-half.x, 0, half.y))}};
}

int eachHint(const std::function<void(size_t slot, const ScreenBox& hint, const ScreenBox& card)>& check) {
    int hinted = 0;
    const CardObjects laidOut = GoStopGame::view().PlayerCard_GS_->HandCard_GS_->laidOut();
    for (size_t slot = 0; slot < laidOut.size(); ++slot) {
        for (const std::string_view part : {"UISprite_Hand_", "UISprite_State_"}) {
            const Ref<Node> hint = ui::findVisible(fmt::format("HandCardSeatState_{}/{}", slot, part));
            if (!hint) continue;
            ++hinted;
            check(slot, onScreen(*hint, hint->get<ui::Widget>()->rect()), flowerCardOnScreen(*laidOut[slot]).bounds());
        }
    }
    return hinted;
}

// On a 4:3 screen the table takes most of what the screen gained and the bar under it the rest: a full hand fills the
// bar, clear of the buttons and the nagari badge in its corners, and its hints stand over its cards, clear of the own
// band's seat and tags.
TEST(GoStopJourney, AtFourByThreeAFullHandFillsTheBarUnderTheTable) {
    GoStopGame game({.screen = {1024, 768}});
    game.dealToTheOwnTurn();
    GoStopGame::view().InGameUI_GS_->Nagaro_Bonus_X2(true);
    game.wait(0.5);
    const Node& bar = *GoStopGame::view().node().find("HandBar_");
    const ScreenBox barBox = onScreen(bar, bar.get<ui::Sprite>()->rect());
    const float barHeight = barBox.max.y - barBox.min.y;
    EXPECT_LT(barHeight, 0.25f * 768) << "the bar takes a quarter of the screen at most";
    ASSERT_EQ(GoStopGame::view().PlayerCard_GS_->Get_HandCardList().size(), 10u);
    const ScreenBox cards = GoStopGame::handOnScreen();
    EXPECT_GT(cards.max.y - cards.min.y, 0.7f * barHeight) << "cards " << describe(cards) << " on " << describe(barBox);
    EXPECT_TRUE(barBox.holds(cards)) << describe(cards) << " off " << describe(barBox);
    for (const std::string_view corner : {"BTN_Exit", "BTN_Emoticon", "Label_Exit_", "Label_Emoticon_"}) {
        const Ref<ui::Widget> widget = ui::findVisible(corner)->get<ui::Widget>();
        ASSERT_TRUE(widget) << corner;
        EXPECT_FALSE(cards.overlaps(onScreen(widget->node(), widget->rect()))) << "the hand covers " << corner;
    }
    int badges = 0;
    for (const auto& form : GoStopGame::view().node().find("Nagaro_Bonus_X2_")->children()) {
        if (!form->activeInHierarchy()) continue;
        ++badges;
        const ScreenBox badge = onScreen(*form, form->get<ui::Sprite>()->rect());
        EXPECT_FALSE(cards.overlaps(badge)) << describe(cards) << " covers the nagari badge " << describe(badge);
        EXPECT_TRUE(barBox.holds(badge)) << describe(badge);
    }
    EXPECT_EQ(badges, 1) << "one form of the nagari badge";
    // Each hint stands over its own card, above its top edge, as at 16:9, and below the own band.
    std::vector<ScreenBox> band{widgetOnScreen<ui::Sprite>("SeatInfo_GS_1/Plate_")};
    for (int pile = 1; pile < 4; ++pile) {
        Node& tag = *GoStopGame::view().node().find(fmt::format("PileTags_1/Label_Pile_{}", pile))->parent();
        band.push_back(onScreen(tag, tag.get<ui::Sprite>()->rect()));
    }
    const int hinted = eachHint([&](size_t slot, const ScreenBox& over, const ScreenBox& card) {
        EXPECT_NEAR(over.centre().x, card.centre().x, 0.25f * (card.max.x - card.min.x)) << slot;
        EXPECT_GT(over.centre().y, card.max.y) << slot << ": " << describe(over) << " on " << describe(card);
        for (const ScreenBox& piece : band)
            EXPECT_FALSE(over.overlaps(piece)) << slot << ": " << describe(over) << " on " << describe(piece);
    });
    EXPECT_GT(hinted, 0) << "no card of the hand took a hint";
}

// A full hand shows whole at the foot of the screen, its lower edges in sight, at every shape, and the badge of a game
// after a draw beside it, clear of its cards, within the bar and with its words within its well.
TEST(GoStopJourney, AFullHandStandsWhollyOnTheScreen) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1600, 720}, engine::Screen{1280, 768},
                                       engine::Screen{1280, 800}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game({.screen = shape});
        game.dealToTheOwnTurn();
        game.wait(0.5);
        const CardObjects& hand = GoStopGame::view().PlayerCard_GS_->Get_HandCardList();
        ASSERT_EQ(hand.size(), 10u);
        const ScreenBox screen{{0, 0}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
        const float margin = 4 * shape.density();
        for (const Ref<Node>& card : hand) {
            const ScreenBox face = flowerCardOnScreen(*card).bounds();
            EXPECT_TRUE(screen.holds(face)) << describe(face);
            // The camera's points count up from the foot of the screen.
            EXPECT_GE(face.min.y, margin) << "a card's foot at " << describe(face);
        }
        GoStopGame::view().InGameUI_GS_->Nagaro_Bonus_X2(true);
        game.wait(0.1);
        const Ref<Node> form = ui::findVisible("Nagaro_Bonus_X2_/Long_") ? ui::findVisible("Nagaro_Bonus_X2_/Long_")
                                                                         : ui::findVisible("Nagaro_Bonus_X2_/Upright_");
        ASSERT_TRUE(form);
        const ScreenBox badge = onScreen(*form, form->get<ui::Sprite>()->rect());
        for (const Ref<Node>& card : hand) {
            const ScreenBox face = flowerCardOnScreen(*card).bounds();
            EXPECT_FALSE(face.overlaps(badge, 8 * shape.density())) << describe(face) << " by " << describe(badge);
        }
        const ScreenBox words = textOnScreen(form->name() + "/Label_Nagari_");
        EXPECT_TRUE(badge.holds(words)) << describe(words) << " off " << describe(badge);
        // Its two lines read at the size of the table's other words, some 16 px a line and more, at every shape.
        EXPECT_GE(words.max.y - words.min.y, 36) << form->name() << " " << describe(words);
        const Node& bar = *GoStopGame::view().node().find("HandBar_");
        const ScreenBox barBox = onScreen(bar, bar.get<ui::Sprite>()->rect());
        EXPECT_TRUE(barBox.holds(badge)) << describe(badge) << " off the bar " << describe(barBox);
    }
}

// However long a side's junk pile grows, its count stands beside its last card and clear of that side's score panel.
TEST_P(Shots, GoStopTheJunkCountOfALongPileKeepsClearOfTheScorePanel) {
    for (const auto& [shape, name] : {std::pair{engine::Screen{1280, 720}, "gostop_long_junk_piles"},
                                      std::pair{engine::Screen{1024, 768}, "gostop_4by3_long_junk_piles"}}) {
        SCOPED_TRACE(name);
        GoStopGame game(inLanguage({.screen = shape}));
        game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
        TableCard_GS& floor = *GoStopGame::view().TableCard_GS_;
        floor.Create_Deck();
        // Months 1 to 8 and 10 give two plain junk each, month 11 three: 21 on each side.
        std::vector<uint8_t> junk;
        for (const int month : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            junk.push_back(static_cast<uint8_t>((month - 1) * 4 + 3));
            junk.push_back(static_cast<uint8_t>((month - 1) * 4 + 4));
        }
        junk.insert(junk.end(), {42, 43, 44});
        for (const uint8_t identifier : junk) {
            GoStopGame::view().PlayerCard_GS_->Add_GotCard(true, floor.PopCard_Deck(flowerCard(identifier)), 0);
            GoStopGame::view().AnotherCard_GS_->Add_GotCard(true, floor.PopCard_Deck(flowerCard(identifier)), 0);
        }
        GoStopGame::view().PlayerCard_GS_->Reposition_GotCard();
        GoStopGame::view().AnotherCard_GS_->Reposition_GotCard();
        GoStopGame::table().Set_PeeCount();
        game.wait(0.5);
        for (const int side : {0, 1}) {
            SCOPED_TRACE(side);
            ASSERT_GE(side == 0 ? GoStopGame::view().AnotherCard_GS_->Get_PeeCardCount()
                                : GoStopGame::view().PlayerCard_GS_->Get_PeeCardCount(),
                      20);
            const Ref<Node> count = ui::findVisible(fmt::format("Label_PeeCount_{}", side));
            ASSERT_TRUE(count);
            const Node& holder = *count->parent();
            const ScreenBox tag = onScreen(holder, holder.get<ui::Sprite>()->rect());
            std::optional<ScreenBox> panel;
            const std::function<void(const Node&)> find = [&](const Node& node) {
                if (const Ref<ui::Sprite> sprite = node.get<ui::Sprite>();
                    sprite && sprite->sprite() == "gostop/score_panel" && node.activeInHierarchy())
                    panel = onScreen(node, sprite->rect());
                for (const auto& child : node.children()) find(*child);
            };
            // Seat 0 is the other side's, at the top, as is count 0.
            find(*GoStopGame::view().node().find(fmt::format("SeatInfo_GS_{}", side)));
            ASSERT_TRUE(panel);
            EXPECT_FALSE(tag.overlaps(*panel, 4 * shape.density())) << describe(tag) << " by " << describe(*panel);
        }
        game.shot(name);
    }
}

// The key gauge stands in the top row, clear of the other side's score panel with its go badge, of the top row's
// buttons and of the other side's hand, at both shapes.
TEST(GoStopJourney, TheKeyGaugeKeepsClearOfTheScoreAndTheTopRow) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.width);
        GoStopGame game({.screen = shape});
        game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
        game.dealToTheOwnTurn();
        GoStopGame::table().Set_GoCount(GoStopGame::robot(), 1);
        game.wait(1);
        const ScreenBox gauge = widgetOnScreen("Key_");
        for (const std::string_view other : {"SeatInfo_GS_0/ScorePanel_", "SeatInfo_GS_0/GoBadge_", "BTN_InGameSlot_",
                                             "Button_FreeChip_", "BTN_Store", "Label_TableName_"}) {
            const ScreenBox box = widgetOnScreen(other);
            EXPECT_FALSE(gauge.overlaps(box)) << other << " " << describe(box) << " by " << describe(gauge);
        }
    }
}

// The go, shake and ppeok counters of each seat lie within its plate, clear of its art's soft edge, with their counts.
TEST(GoStopJourney, EachSeatsCountersLieWithinItsPlate) {
    GoStopGame game;
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    constexpr float kSoftEdge = 8;
    for (const int place : {0, 1}) {
        SCOPED_TRACE(place);
        const std::string seat = fmt::format("SeatInfo_GS_{}", place);
        const Ref<ui::Sprite> plate = ui::findVisible(seat + "/Plate_")->get<ui::Sprite>();
        engine::Rect inner = plate->rect();
        inner.min += Vec2(kSoftEdge);
        inner.max -= Vec2(kSoftEdge);
        const ScreenBox within = onScreen(plate->node(), inner);
        for (const char* kind : {"Go", "Shake", "Fuck"}) {
            const Ref<Node> count = ui::findVisible(fmt::format("{}/Label_{}Count_", seat, kind));
            ASSERT_TRUE(count) << kind;
            const Node& pill = *count->parent();
            const ScreenBox box = onScreen(pill, pill.get<ui::Sprite>()->rect());
            EXPECT_TRUE(within.holds(box)) << kind << " " << describe(box) << " off " << describe(within);
            const ScreenBox digits = onScreen(*count, count->get<ui::Label>()->rect());
            EXPECT_TRUE(box.holds(digits)) << kind << " " << describe(digits) << " off " << describe(box);
        }
    }
}

// A score reads as one word with its unit: the unit follows the last digit closely, however many digits there are.
TEST_P(Shots, GoStopAScoreStandsBesideItsUnit) {
    GoStopGame game(inLanguage());
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    for (const int score : {5, 11, 137}) {
        SCOPED_TRACE(score);
        GoStopGame::view().SeatInfo_[1]->setScore(score);
        GoStopGame::view().SeatInfo_[0]->setScore(score);
        game.wait(0.6);
        for (const int place : {0, 1}) {
            const std::string seat = fmt::format("SeatInfo_GS_{}", place);
            const ScreenBox digits = textOnScreen(seat + "/Label_Score_");
            const ScreenBox unit = textOnScreen(seat + "/Label_Score_Text_");
            const float gap = unit.min.x - digits.max.x;
            EXPECT_GT(gap, 0) << place << ": " << describe(digits) << " runs into " << describe(unit);
            EXPECT_LT(gap, 12) << place << ": " << describe(digits) << " far from " << describe(unit);
        }
    }
    game.shot("gostop_scores_with_their_unit");
}

// The pill of a tag on the felt, round the label of that name.
ScreenBox tagOnScreen(std::string_view label) {
    const Ref<Node> node = ui::findVisible(label);
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(label));
    const Ref<ui::Sprite> pill = node->parent()->get<ui::Sprite>();
    return onScreen(pill->node(), pill->rect());
}

// In English too, each tag under the own piles reads at one size, and stands clear of the cards above it.
TEST(GoStopJourney, OnEitherScreenShapeThePileTagsReadAtOneSizeClearOfTheirCards) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game({.language = LANGUAGE_TYPE::ENGLISH, .screen = shape});
        game.playIntoGoOrStop();
        const GotCard& piles = GoStopGame::view().PlayerCard_GS_->GotCard_;
        std::vector<float> heights;
        for (int pile = 0; pile < 4; ++pile) {
            const std::string name = pile == 0 ? "Label_PeeCount_1" : fmt::format("PileTags_1/Label_Pile_{}", pile);
            const ScreenBox tag = tagOnScreen(name);
            heights.push_back(game.expect(name).get<ui::Label>()->textSize().y);
            ASSERT_GT(piles.CardList_GS_[pile]->Count(), 0) << pile;
            for (const Ref<Node>& card : piles.CardList_GS_[pile]->CardList_)
                EXPECT_FALSE(flowerCardOnScreen(*card).overlaps(tag, 2)) << name << " " << describe(tag);
        }
        for (const float height : heights) EXPECT_NEAR(height, heights[0], 0.5f) << "a tag's text shrunk";
    }
}

// What a play sets off beside a side's piles leaves that side's seat and score panel readable: the junk taken from
// the other side stands clear of the whole score panel, as it bursts and at rest, and the brights' caption stands off
// the seat's plate.
TEST(GoStopJourney, TheWordsBesideThePilesLeaveEachSidesSeatAndScoreReadable) {
    for (const auto& [language, shape] : {std::pair{LANGUAGE_TYPE::KOREAN, engine::Screen{1280, 720}},
                                          std::pair{LANGUAGE_TYPE::ENGLISH, engine::Screen{1280, 720}},
                                          std::pair{LANGUAGE_TYPE::KOREAN, engine::Screen{1024, 768}},
                                          std::pair{LANGUAGE_TYPE::ENGLISH, engine::Screen{1024, 768}}}) {
        SCOPED_TRACE(language == LANGUAGE_TYPE::KOREAN ? "Korean" : "English");
        SCOPED_TRACE(shape.pixels().x);
        GoStopGame game({.language = language, .screen = shape});
        game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
        Panel_PopupEffect_Manager_GS& effects = *GoStopGame::view().InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
        for (const bool bMy : {true, false}) {
            SCOPED_TRACE(bMy ? "own side" : "other side");
            const std::string seat = bMy ? "SeatInfo_GS_1/" : "SeatInfo_GS_0/";
            const Ref<Node> score = GoStopGame::view().node().find(seat + "Label_Score_");
            ASSERT_TRUE(score);
            score->setActive(true);
            score->get<ui::Label>()->setText("11");
            const ScreenBox panel = widgetOnScreen<ui::Sprite>(seat + "ScorePanel_");
            effects.Show_Effect_PeeCount(2, bMy);
            // The words' pill, 230 by 84 of its art's 300 by 110, at its largest as it bursts and then at rest
            for (const float wait : {0.18f, 0.14f, 0.5f}) {
                game.wait(wait);
                const ScreenBox art = widgetOnScreen<ui::Sprite>("PopUp_Effect_PeeCount_GS_/Sprite_PeeCount_");
                const Vec2 half = (art.max - art.min) * Vec2(230.f / 300, 84.f / 110) / 2.0f;
                const ScreenBox pill{art.centre() - half, art.centre() + half};
                EXPECT_FALSE(pill.overlaps(panel)) << describe(pill) << " on " << describe(panel);
            }
            effects.Hide();
            const ScreenBox plate = widgetOnScreen<ui::Sprite>(seat + "Plate_");
            for (const uint8_t count : {2, 3, 4, 5}) {
                effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, count, bMy);
                game.wait(0.5);
                const std::string caption =
                    count == 2 ? "PopUp_Effect_Bi_Kwang_GS_" : fmt::format("PopUp_Effect_{}_Kwang_GS_", count);
                const ScreenBox brights = widgetOnScreen<ui::Sprite>(caption + "/Art");
                EXPECT_FALSE(brights.overlaps(plate, 4))
                    << caption << " " << describe(brights) << " on " << describe(plate);
                effects.Hide();
            }
        }
    }
}

TEST(GoStopJourney, AnEmoticonSentShowsOverTheOwnSeat) {
    GoStopGame game;
    game.tap("BTN_Emoticon");
    game.tap("Grid_List_0/0001");
    game.expect("Seat_1/QvSpeechBubble_/Sprite_Emoticon_");
}

TEST(GoStopJourney, TheTopRowOpensTheShopAndTheMenuLeavesARobotGameForTheLobby) {
    GoStopGame game;
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Event_");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
    game.back();
    game.expectGone("Panel_Shop_Korean_");

    game.startGame();
    game.tap("BTN_Menu");
    game.tap("BTN_Lobby");
    game.waitUntil([] { return !openTable<InGameManager_GS>(); }, "the lobby", 10);
    EXPECT_EQ(UserInfoManager::Instance().SCENE_INDEX_, SCENE_INDEX::LOBBY);
}

// A second person at the table: a bare socket that leaves its cards to the server's auto-play.
class SecondPerson {
public:
    SecondPerson(Journey& game, const std::string& name) : game_(game), person_(game.server(), name) {
        game.otherConnections = [this] { return std::vector{person_.pump()}; };
        person_.account().chips = 10'000'000;
        practice::Entry entry{};
        for (const Ref<practice::Session>& session : game.server().sessions()) {
            if (const auto& table = session->state<practice::Seating>().table) entry = table->entry();
        }
        seated_ = person_.sit(game.server().domain<practice::Tables<practice::GoStopTable>>(), entry);
        person_.send(CS_GOSTOP_READY{});
    }

    EnterResult seated() const { return seated_; }
    int seat() const { return person_.seat(); }
    int64_t chips() const { return person_.account().chips; }

    // Answers as a table would: picks a card for the lead, reports the deal and lets the server play for it.
    void playAlong() {
        for (const Frame& frame : person_.receivedFrames()) {
            const auto id = wire::messageIdOf(frame);
            if (id == SC_GOSTOP_ASK_CHOOSE_CARD::kId) person_.send(CS_GOSTOP_CHOOSE_CARD_FOR_FIRST{});
            if (id == SC_GOSTOP_START_GAME::kId) {
                person_.send(CS_GOSTOP_FINISH_ANI{.TableStatus_ = GOSTOP_TABLE_STATUS::FIRST_CARD_DRAW});
                person_.send(CS_GOSTOP_CHOOSE_AUTO_PLAY{.Status_ = 1});
            }
        }
    }

    void leave() {
        game_.otherConnections = {};
        person_.dropOut();
    }
    ~SecondPerson() { game_.otherConnections = {}; }
    SecondPerson(const SecondPerson&) = delete;
    SecondPerson& operator=(const SecondPerson&) = delete;

private:
    Journey& game_;
    TablePeer person_;
    EnterResult seated_{};
};

TEST(GoStopJourney, ASecondPersonTakesTheRobotsSeatAndTheServersGameIsPlayedToItsResult) {
    GoStopGame game;
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    SecondPerson bob(game, "bob");
    ASSERT_EQ(bob.seated(), EnterResult::Entered);
    game.waitUntil([] { return GoStopGame::play().SeatInfo_[GoStopGame::robot()].UserName_ == "bob"; }, "bob", 10);
    EXPECT_TRUE(GoStopGame::table().robot().bUserPlay_) << "the robot gave its seat up";
    EXPECT_FALSE(game.sees("BTN_GameStart")) << "the server deals for two people";

    const int before = GoStopGame::table().ResultsShown_;
    bool drewForTheLead = false;
    int mostInHand = 0;
    int ownPlays = 0;
    game.waitUntil(
        [&] {
            bob.playAlong();
            if (game.tapIfFree("Panel_DealerChooseCard_GS/Card_0")) drewForTheLead = true;
            if (game.answer()) ++ownPlays;
            mostInHand = std::max(mostInHand, GoStopGame::view().PlayerCard_GS_->GetHandCardCount());
            return GoStopGame::table().ResultsShown_ > before;
        },
        "the result", 400);
    EXPECT_TRUE(drewForTheLead);
    EXPECT_EQ(mostInHand, 10) << "the deal is shown";
    EXPECT_GE(ownPlays, 1) << "the player plays his own cards";
    EXPECT_FALSE(GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_) << "neither person is played for at the deal";
    ASSERT_TRUE(GoStopGame::play().Result_);
    const SC_GOSTOP_GAME_RESULT& result = *GoStopGame::play().Result_;
    EXPECT_EQ(result.CurChip_[bob.seat()], bob.chips()) << "the server's chips are the ones shown";
    EXPECT_EQ(GoStopGame::play().SeatInfo_[GoStopGame::own()].CurChip_, result.CurChip_[GoStopGame::own()]);

    bob.leave();
    game.wait(5.5);
    EXPECT_EQ(GoStopGame::play().SeatInfo_[GoStopGame::robot()].UserName_, "젤크로봇") << "the robot is back after 5 s";
}

TEST(GoStopJourney, AnIdlePlayerIsPlayedForUntilHeTakesHisHandBack) {
    GoStopGame game;
    game.startGame();
    game.waitUntil([] { return GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_; }, "auto-play", 40);
    game.expect("Panel_AutoPlayStop_GS/BTN_AutoPlayStop");
    const int drawn = GoStopGame::play().Game_[GoStopGame::own()].DrawCount_;
    game.waitUntil([&] { return GoStopGame::play().Game_[GoStopGame::own()].DrawCount_ > drawn; },
                   "a card played for him", 30);
    game.tap("BTN_AutoPlayStop");
    game.waitUntil([] { return !GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_; }, "the hand back", 5);
    game.expectGone("Panel_AutoPlayStop_GS/BTN_AutoPlayStop");
    game.waitUntil([] { return GoStopGame::table().HandEnabled_ || GoStopGame::table().ResultShown_; }, "his turn", 30);
}

// A player who has taken his hand back and then plays each turn within its time keeps it: only a play that runs past
// the time allowed hands the seat to auto-play again.
TEST(GoStopJourney, AHandTakenBackStaysWithAPlayerWhoPlaysInTime) {
    GoStopGame game;
    game.startGame();
    game.waitUntil([] { return GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_; }, "auto-play", 40);
    game.tap("BTN_AutoPlayStop");
    game.waitUntil([] { return !GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_; }, "the hand back", 5);
    for (int plays = 0; plays < 6 && !GoStopGame::table().ResultShown_;) {
        game.waitUntil(
            [] {
                const auto& table = GoStopGame::table();
                const bool asked = table.Question_ != Question::None && table.QuestionSeat_ == GoStopGame::own();
                return table.ResultShown_ || GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_ ||
                       (asked && !table.bDrawCards_);
            },
            "his turn", 60);
        ASSERT_FALSE(GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_) << "after " << plays << " plays";
        if (GoStopGame::table().ResultShown_) break;
        game.wait(4);
        ASSERT_FALSE(GoStopGame::play().Game_[GoStopGame::own()].AutoPlay_) << "after " << plays << " plays";
        if (game.answer()) ++plays;
    }
}

TEST_P(Shots, GoStopDecisions) {
    GoStopGame game(inLanguage());
    game.dealDecisions();
    game.play(2);
    game.expect("PopUp_ChooseCard_GS/Card_0");
    game.shot("gostop_choose_two", 0.5);
    game.tap("PopUp_ChooseCard_GS/Card_0");
    game.play(13);
    game.shot("gostop_bomb", 0.6);
    game.play(17);
    game.expect("PopUp_ShakeYesNo_GS/BTN_Yes");
    game.shot("gostop_shake_question", 0.5);
    game.tap("PopUp_ShakeYesNo_GS/BTN_Yes");
    game.shot("gostop_shaken", 0.4);
}

TEST(GoStopJourney, FivePlaysMakeElevenPointsAndAStopEndsTheGameWithThem) {
    GoStopGame game;
    game.playIntoGoOrStop();
    EXPECT_EQ(GoStopGame::play().Game_[GoStopGame::own()].Score_, 11) << "red ribbons 3, birds 5, three brights 3";
    EXPECT_TRUE(game.sees("PopUp_GoStop_GS/Shade_")) << "the table is dimmed behind the question";
    const int before = GoStopGame::table().ResultsShown_;
    game.tap("BTN_Stop");
    game.waitUntil([&] { return GoStopGame::table().ResultShown_; }, "the result", 20);
    ASSERT_TRUE(GoStopGame::play().Result_);
    const SC_GOSTOP_GAME_RESULT& result = *GoStopGame::play().Result_;
    EXPECT_EQ(result.WinnerIndex_, GoStopGame::own());
    EXPECT_EQ(result.TotalScore_, 11);
    EXPECT_GT(result.WinChip_[GoStopGame::own()], 0);
    game.expect("Panel_GameResult_GS/Win_");
    game.waitUntil([&] { return GoStopGame::table().ResultsShown_ > before; }, "the result's end", 20);
}

// The words a play sets off and the questions that the deal above does not ask, as they stand in mid-moment.
TEST_P(Shots, GoStopWords) {
    GoStopGame game(inLanguage());
    game.startGame();
    Panel_PopupEffect_Manager_GS& effects = *GoStopGame::view().InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    effects.Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT::FUCK, 1, Vec2(-400, 20));
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::HONGDAN, 0, true);
    effects.Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE::CHUNGDAN, 0, false);
    effects.Show_Effect_PeeCount(2, true);
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 3, false);
    game.shot("gostop_words_ppeok", 0.4);
    effects.Hide();
    effects.Show_Effect_GoCount(3, false);
    effects.Show_Effect_Looser(3);
    effects.Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT::JJOK, 0, Vec2(400, 20));
    game.shot("gostop_words_go", 0.4);
    effects.Hide();
    effects.Show_Effect_Stop();
    game.shot("gostop_words_stop", 0.4);
    effects.Hide();
    effects.Show_Effect_First_Fuck(30'000, Vec2(-250, 20));
    effects.Show_Effect_PanClear();
    game.shot("gostop_words_sweep", 0.4);
    effects.Hide();

    Panel_PopupManager_GS& popups = *GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_;
    const std::array month{flowerCard(37), flowerCard(38), flowerCard(39), flowerCard(40)};
    popups.Show_GoStop(GS_POPUP_TYPE::GOSTOP_ASK, 10, 1, 2'400'000);
    game.shot("gostop_question_go_stop", 0.5);
    popups.Show(GS_POPUP_TYPE::KUKSSANG_ASK, 10, {}, nullptr);
    game.shot("gostop_question_kukssang", 0.5);
    popups.Show(GS_POPUP_TYPE::CARD_4_ASK, 10, month, nullptr);
    game.shot("gostop_question_chongtong", 0.5);
    popups.Show(GS_POPUP_TYPE::CARD_4_RST, 1, month, nullptr);
    game.shot("gostop_chongtong_shown", 0.5);
    popups.Show_MSG(GS_POPUP_TYPE::GOSTOP_MSG, 10, 1'200'000);
    game.shot("gostop_notice_go_stop", 0.5);
    popups.Show_MSG(GS_POPUP_TYPE::CHOOSE_MSG, 10, 0);
    game.shot("gostop_notice_choose", 0.5);
    popups.Show_MissionResult_MSG(GS_POPUP_TYPE::MISSION_SUCCES_MSG, REWARD_TYPE::CHIP, 30'000);
    game.shot("gostop_mission_won", 0.5);
    popups.Hide_All();

    // The missions' five views, the collecting one presented and then at rest with a side's progress.
    Panel_Mission_Manager_GS& missions = *GoStopGame::view().Panel_Mission_Manager_GS_;
    SC_GOSTOP_MISSION_START start;
    start.Mission_ = {.Number_ = 1, .Type_ = GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC, .Multiply_ = 3};
    start.Mission_.NeedCards_ = {flowerCard(1), flowerCard(9), flowerCard(29)};
    missions.Show(start, 2);
    game.shot("gostop_mission_presented", 0.5);
    game.wait(2);
    SC_GOSTOP_MISSION_UPDATE update{.Succeed_Count_ = 1};
    update.HaveCards_[0] = flowerCard(9);
    missions.MissionUpdate(update, 1);
    game.shot("gostop_mission_collecting", 0.6);
    for (const auto [type, name] : {std::pair{GOSTOP_MISSION_TYPE::NO_CONDITION, "gostop_mission_no_condition"},
                                    {GOSTOP_MISSION_TYPE::KOONG_ZZAK, "gostop_mission_pair"},
                                    {GOSTOP_MISSION_TYPE::PER_ONE_CARD, "gostop_mission_per_card"}}) {
        start.Mission_.Type_ = type;
        missions.Show(start, 0);
        if (type == GOSTOP_MISSION_TYPE::KOONG_ZZAK) missions.MissionUpdate(update, 0);
        game.shot(name, 0.6);
    }
    missions.Hide();

    // A drawn game's window.
    SC_GOSTOP_GAME_RESULT drawn{.GameResult_ = GOSTOP_GAME_RESULT::NAGARI};
    drawn.CurChip_ = {GoStopGame::play().SeatInfo_[0].CurChip_, GoStopGame::play().SeatInfo_[1].CurChip_};
    GoStopGame::view().Panel_GameResult_GS_->Show(drawn, GoStopGame::own(), "");
    game.shot("gostop_result_drawn", 0.8);
}

// Played into: the deal in mid-flight, the full hand with its hints beside the badge of a game after a draw, the red
// ribbons' caption, two sets of the other side announced at once, the go or stop question, the stop and the result it
// wins; each picture's name starts with the prefix.
void playToGoOrStopAndItsResult(GoStopGame& game, std::string_view prefix) {
    const auto shot = [&](std::string_view name, double seconds) {
        game.shot(fmt::format("{}_{}", prefix, name), seconds);
    };
    game.dealToGoOrStop();
    shot("deal", 1.6);
    game.waitUntil([] { return GoStopGame::table().HandEnabled_ && !GoStopGame::table().bDrawCards_; }, "the own turn",
                   30);
    GoStopGame::view().InGameUI_GS_->Nagaro_Bonus_X2(true);
    shot("full_hand", 0.6);
    GoStopGame::view().InGameUI_GS_->Nagaro_Bonus_X2(false);
    for (const int card : {1, 5}) game.play(static_cast<uint8_t>(card));
    game.play(9);
    game.waitUntil([] { return GoStopGame::taken(10); }, "the third red ribbon", 10);
    shot("red_ribbons", 1.0);
    Panel_PopupEffect_Manager_GS& effects = *GoStopGame::view().InGameUI_GS_->Panel_PopupEffect_Manager_GS_;
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::KWANG, 3, false);
    effects.Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE::GODORI, 0, false);
    shot("sets_at_once", 0.5);
    for (const int card : {13, 30}) game.play(static_cast<uint8_t>(card));
    game.waitUntil([] { return GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_->PopUp_GoStop_GS_->isShow; },
                   "the go or stop question", 30);
    shot("go_or_stop", 0.5);
    game.tap("BTN_Stop");
    shot("stop", 0.6);
    game.waitUntil([] { return GoStopGame::table().ResultShown_; }, "the result", 20);
    shot("result", 1.0);
}

// In English money reads as at the other tables, to the last chip, on the plates, in the question and in the result;
// in Korean it keeps the Korean units.
TEST(GoStopJourney, MoneyReadsInTheLanguagesOwnForm) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::ENGLISH, LANGUAGE_TYPE::KOREAN}) {
        GoStopGame game({.language = language});
        const bool korean = language == LANGUAGE_TYPE::KOREAN;
        const auto written = [korean](int64_t chips) {
            return korean ? ConstFunctions::GetChips_Shop_KR(chips) : ConstFunctions::GetChipsString(chips);
        };
        game.dealToGoOrStop();
        for (const int card : GoStopGame::kToElevenPoints) game.play(static_cast<uint8_t>(card));
        game.waitUntil([] { return GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_->PopUp_GoStop_GS_->isShow; },
                       "the go or stop question", 30);
        const std::string secured = game.text("UILabel_Explanation_");
        EXPECT_EQ(secured.find("만") != std::string::npos, korean) << secured;
        game.tap("BTN_Stop");
        game.waitUntil([] { return GoStopGame::table().ResultShown_; }, "the result", 20);
        game.wait(1);
        const std::string won = game.text("Panel_GameResult_GS/Label_Chip_");
        EXPECT_EQ(won.find("만") != std::string::npos, korean) << won;
        EXPECT_EQ(game.text("SeatInfo_GS_1/Label_Chip_"), written(UserInfoManager::Instance().PHBG_Chip_()));
    }
}

TEST_P(Shots, GoStopPlayedToGoOrStopAndItsResult) {
    GoStopGame game(inLanguage());
    playToGoOrStopAndItsResult(game, "gostop_played");
}

TEST_P(Shots, GoStopNarrow) {
    GoStopGame game(inLanguage({.screen = {1024, 768}}));
    playToGoOrStopAndItsResult(game, "gostop_4by3");
}

// In an edition outside Korea that offers Go-Stop, the table's money reads in the general wording, whatever the
// language: the seats with a dollar before it, the go or stop question and the result window without.
TEST_P(Shots, GoStopOutsideKorea) {
    GoStopGame game(inLanguage({.edition = CLIENT_TYPE::Drellon}));
    playToGoOrStopAndItsResult(game, "gostop_outside_korea");
    const auto general = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("+$ 0123456789,KM") == std::string_view::npos;
    };
    for (const char* seat : {"SeatInfo_GS_0/Label_Chip_", "SeatInfo_GS_1/Label_Chip_"}) {
        const std::string money = ui::findVisible(seat)->get<ui::Label>()->text();
        EXPECT_TRUE(money.starts_with("$ ") && general(money)) << money;
    }
    const std::string won = ui::findVisible("Panel_GameResult_GS/Label_Chip_")->get<ui::Label>()->text();
    EXPECT_TRUE(won.starts_with("+") && general(won)) << won;
}

// Played into: the question of how to count the September animal, and the card moved to the junk.
TEST_P(Shots, GoStopPlayedToTheKukssangQuestion) {
    GoStopGame game(inLanguage());
    game.dealToKukssang();
    for (const int card : GoStopGame::kToTheKukssangQuestion) game.play(static_cast<uint8_t>(card));
    game.waitUntil(
        [] { return GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_->PopUp_Kukssang_YesNo_GS_->isShow; },
        "the kukssang question", 30);
    game.shot("gostop_played_kukssang", 0.5);
    game.tap("PopUp_Kukssang_YesNo_GS/BTN_Yes");
    game.waitUntil([] { return GoStopGame::view().PlayerCard_GS_->GotCard_.PEE_Count() >= 3; }, "the junk", 10);
    game.shot("gostop_played_kukssang_as_junk", 1.0);
}

// Played into: four of a month dealt to the own hand, the question whether to end the game with them, and the win.
TEST_P(Shots, GoStopPlayedToChongtongAndItsWin) {
    GoStopGame game(inLanguage());
    game.startStacked({2, 6, 10, 14, 29, 19, 23, 27}, {37, 38, 39, 40, 1, 5, 9, 13, 30, 41},
                      {33, 34, 35, 42, 43, 45, 46, 47, 17, 21},
                      {25, 26, 28, 18, 20, 22, 24, 36, 44, 48, 3, 4, 7, 8, 11, 12, 15, 16, 31, 32, 49, 50, 51});
    game.waitUntil(
        [] { return GoStopGame::view().InGameUI_GS_->Panel_PopupManager_GS_->PopUp_Card4_YesNo_GS_->isShow; },
        "the four of a month", 30);
    game.shot("gostop_played_chongtong", 0.5);
    game.tap("PopUp_Card4_YesNo_GS/BTN_Stop");
    game.waitUntil([] { return GoStopGame::table().ResultShown_; }, "the result", 20);
    ASSERT_TRUE(GoStopGame::play().Result_);
    EXPECT_EQ(GoStopGame::play().Result_->GameResult_, GOSTOP_GAME_RESULT::CHONGTONG_WIN);
    game.shot("gostop_played_chongtong_result", 1.0);
}

// A person in place of the robot: the draw for the lead and the server's game.
TEST_P(Shots, GoStopWithAPerson) {
    GoStopGame game(inLanguage());
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    SecondPerson bob(game, "bob");
    game.waitUntil([] { return GoStopGame::table().Question_ == Question::ChooseFirst; }, "the draw for the lead", 20);
    game.shot("gostop_person_draw_for_the_lead", 0.4);
    // The lead marker waits in sight, clear of the cards drawn from.
    const auto markerClearOfTheCards = [] {
        const ScreenBox marker = widgetOnScreen<ui::Sprite>("Zelk_");
        for (int card = 0; card < 8; ++card) {
            const ScreenBox drawn = widgetOnScreen(fmt::format("Panel_DealerChooseCard_GS/Card_{}", card));
            EXPECT_FALSE(marker.overlaps(drawn)) << card << ": " << describe(drawn) << " on " << describe(marker);
        }
    };
    markerClearOfTheCards();
    game.tapIfFree("Panel_DealerChooseCard_GS/Card_2");
    const auto drawn = [] { return GoStopGame::table().ChosenFirst_[0] && GoStopGame::table().ChosenFirst_[1]; };
    game.waitUntil(
        [&] {
            bob.playAlong();
            return drawn();
        },
        "both months", 20);
    game.shot("gostop_person_months", 0.5);
    markerClearOfTheCards();
    game.waitUntil(
        [&] {
            bob.playAlong();
            return GoStopGame::view().PlayerCard_GS_->GetHandCardCount() == 10 && !GoStopGame::table().bDrawCards_;
        },
        "the deal", 60);
    game.shot("gostop_person_server_game", 1.0);
}

TEST_P(Shots, GoStop) {
    GoStopGame game(inLanguage());
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    game.shot("gostop_robot_seated", 0.3);
    game.tap("BTN_Emoticon");
    game.tap("Grid_List_0/0001");
    game.shot("gostop_emoticon", 0.3);
    game.tapIfFree("BTN_CloseEmoticon");
    game.tap("BTN_GameStart");
    game.shot("gostop_deal", 2.4);
    game.waitUntil([] { return GoStopGame::table().HandEnabled_; }, "the own turn", 30);
    game.shot("gostop_own_turn", 0.4);
    bool captured = false;
    bool nearTheEnd = false;
    bool resultShot = false;
    const int before = GoStopGame::table().ResultsShown_;
    game.waitUntil(
        [&] {
            if (GoStopGame::table().ResultShown_ && !resultShot) {
                resultShot = true;
                game.shot("gostop_result", 0.8);
            }
            if (!nearTheEnd && GoStopGame::view().TableCard_GS_->TableCardDeck_GS_->Count() <= 6 &&
                !GoStopGame::table().bDrawCards_ && !GoStopGame::table().ResultShown_) {
                nearTheEnd = true;
                game.shot("gostop_piles_near_the_end", 0.3);
                // Each side's junk tag stands in the row of its other tags, under the cards, and not over the corner
                // of the last card, where a double junk or a bonus card shows its value.
                int sides = 0;
                for (const int side : {0, 1}) {
                    const Ref<Node> junk = ui::findVisible(fmt::format("Label_PeeCount_{}", side));
                    const Ref<Node> ribbons = ui::findVisible(fmt::format("PileTags_{}/Label_Pile_1", side));
                    if (!junk || !ribbons) continue;
                    ++sides;
                    EXPECT_NEAR(engine::screenPointOf(*junk).y, engine::screenPointOf(*ribbons).y, 1) << side;
                }
                EXPECT_GT(sides, 0) << "no junk tag to hold against its row";
            }
            if (game.answer() && !captured && GoStopGame::view().PlayerCard_GS_->GotCard_.PEE_Count() > 0) {
                captured = true;
                game.shot("gostop_capture", 1.2);
            }
            return GoStopGame::table().ResultsShown_ > before;
        },
        "the result", 240);
}

// The top row's wells and buttons, which a toast at the table passes between.
std::vector<std::pair<std::string, ScreenBox>> topRowOfGoStop() {
    std::vector<std::pair<std::string, ScreenBox>> row;
    for (const char* part : {"BTN_Menu", "BTN_InGameSlot_", "Button_FreeChip_", "BTN_Store"})
        row.emplace_back(part, widgetOnScreen(part));
    const Node& well = *ui::findVisible("Label_TableName_")->parent();
    row.emplace_back("the table's name", onScreen(well, well.get<ui::Sprite>()->rect()));
    return row;
}

// Before the deal and during play, on either screen shape and in either language, a toast passes along the top row,
// clear of its buttons and of all that the player needs below: the start button, both seats, the floor's cards, the
// deck and its count, the piles and the own hand.
TEST(GoStopJourney, AToastPassesAlongTheTopRowClearOfTheStartTheFloorTheDeckAndTheHand) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} x {}, language {}", shape.width, shape.height, toInt(language)));
            GoStopGame game({.language = language, .screen = shape});
            const auto expectClear = [&](std::vector<std::pair<std::string, ScreenBox>> clear,
                                         const std::vector<ScreenQuad>& cards) {
                for (const auto& part : topRowOfGoStop()) clear.push_back(part);
                for (const char* seat : {"SeatInfo_GS_0/Plate_", "SeatInfo_GS_1/Plate_"})
                    clear.emplace_back(seat, widgetOnScreen<ui::Sprite>(seat));
                expectToastClearOf(game, tr("SCREENSHOT_SAVED"), clear, cards);
            };
            game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
            expectClear({{"the start", widgetOnScreen("BTN_GameStart")}}, {});

            game.dealToTheOwnTurn();
            game.wait(0.5);
            std::vector<ScreenQuad> cards;
            const TableCard_GS& table = *GoStopGame::view().TableCard_GS_;
            for (const Ref<Node>& card : table.TableCardDeck_GS_->CardList_) cards.push_back(flowerCardOnScreen(*card));
            for (const Ref<TableCardPosition_GS>& slot : table.TableCardPosition_GS_) {
                for (const Ref<Node>& card : slot->Get_CardList()) cards.push_back(flowerCardOnScreen(*card));
            }
            for (const Ref<Node>& card : GoStopGame::view().PlayerCard_GS_->Get_HandCardList())
                cards.push_back(flowerCardOnScreen(*card));
            ASSERT_GE(cards.size(), 18u);
            const Node& count = *ui::findVisible("Label_DeckCount_")->parent();
            expectClear({{"the deck's count", onScreen(count, count.get<ui::Sprite>()->rect())}}, cards);
        }
    }
}

// A toast along the top row before the deal and during play, on either screen shape.
TEST_P(Shots, GoStopToast) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        const std::string size = shape.width == 1280 ? "" : "_4x3";
        GoStopGame game(inLanguage({.screen = shape}));
        game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
        PopupManager::GetInst()->ShowToast(tr("SCREENSHOT_SAVED"));
        game.shot("gostop_toast_before_the_deal" + size, 0.8);
        game.wait(2);
        game.dealToTheOwnTurn();
        PopupManager::GetInst()->ShowToast(tr("SCREENSHOT_SAVED"));
        game.shot("gostop_toast_in_play" + size, 0.8);
    }
}

// The result's details break the points down by kind, each word at the size it was given: the total's sum is as
// large as the kinds' points, on one or two lines, clear of every other word, and the panel stands under the result's
// window, clear of it, and on the screen.
TEST_P(Shots, GoStopTheResultsDetailsReadAtOneSize) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game(inLanguage({.screen = shape}));
        SC_GOSTOP_GAME_RESULT won{.WinnerIndex_ = static_cast<uint8_t>(GoStopGame::own()),
                                  .GameResult_ = GOSTOP_GAME_RESULT::NORMAL,
                                  .TotalScore_ = 137,
                                  .Multiply_ = 16};
        won.WinChip_[GoStopGame::own()] = 2'192'000;
        won.WinChip_[GoStopGame::robot()] = -2'192'000;
        won.ScoreList_[1] = 20;     // brights
        won.ScoreList_[2] = 112;    // junk
        won.ScoreList_[9] = 5;      // godori
        won.Multiply_List_[3] = 4;  // shaken twice
        won.Multiply_List_[6] = 4;  // the go
        GoStopGame::view().Panel_GameResult_GS_->Show(won, GoStopGame::own(), "Guest");
        game.wait(0.5);
        game.tap("BTN_Detail");
        const std::string name = fmt::format("gostop_result_details_{}x{}", shape.width, shape.height);
        game.shot(name, 0.3);

        const ScreenBox kind = textOnScreen("Label_Score_0");
        const ScreenBox total = textOnScreen("Label_Score_9");
        const float line = kind.max.y - kind.min.y;
        EXPECT_GE(total.max.y - total.min.y, 0.95f * line) << describe(total) << " shrunk beside " << describe(kind);
        std::vector<std::string> words;
        for (int index = 0; index < 10; ++index) {
            words.push_back(fmt::format("Caption_Score_{}", index));
            words.push_back(fmt::format("Label_Score_{}", index));
            if (index == 9) continue;
            words.push_back(fmt::format("Caption_Multiply_{}", index));
            words.push_back(fmt::format("Label_Multiply_{}", index));
        }
        const ScreenBox frame = widgetOnScreen("Panel_GameResult_Detail_GS_");
        for (const std::string& word : words) {
            const ScreenBox box = textOnScreen(word);
            EXPECT_GE(box.max.y - box.min.y, 0.8f * line) << word << " " << describe(box) << " shrunk";
            EXPECT_TRUE(frame.holds(box)) << word << " " << describe(box) << " out of " << describe(frame);
            for (const std::string& other : words) {
                if (other <= word) continue;
                EXPECT_FALSE(box.overlaps(textOnScreen(other)))
                    << word << " " << describe(box) << " meets " << other << " " << describe(textOnScreen(other));
            }
        }
        const ScreenBox window = widgetOnScreen("BG_");
        EXPECT_FALSE(frame.overlaps(window)) << describe(frame) << " over the window " << describe(window);
        EXPECT_GE(frame.min.x, 0);
        EXPECT_LE(frame.max.x, shape.width);
        EXPECT_LE(frame.max.y, shape.height);
    }
}

// With a person across the table, the exit button asks to leave after the game and asks again to stay: the seat and
// the button show the reservation in words that say it whole, and it goes when it is taken back.
TEST_P(Shots, GoStopLeavingAfterTheGameIsAskedAndTakenBack) {
    GoStopGame game(inLanguage());
    game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
    SecondPerson bob(game, "bob");
    game.waitUntil([] { return GoStopGame::table().Question_ == Question::ChooseFirst; }, "the draw for the lead", 20);
    game.tapIfFree("Panel_DealerChooseCard_GS/Card_2");
    game.waitUntil(
        [&] {
            bob.playAlong();
            return GoStopGame::view().PlayerCard_GS_->GetHandCardCount() == 10 && !GoStopGame::table().bDrawCards_;
        },
        "the deal", 60);
    const auto reserved = [] { return GoStopGame::play().Out_Reserved_[GoStopGame::own()]; };
    const std::array<std::string, 2> signs{"SeatInfo_GS_1/Sprite_Reserved_", "Sprite_OutReserved_"};

    game.tap("BTN_Exit");
    game.waitUntil([&] { return reserved() == GOSTOP_OUT_RESERVE_TYPE::RESERVE; }, "the reservation", 5);
    EXPECT_EQ(game.sent<CS_GOSTOP_OUT_RESERVE>().back().Out_Reserve_, GOSTOP_OUT_RESERVE_TYPE::RESERVE);
    game.shot("gostop_leaving_after_the_game", 0.3);
    EXPECT_TRUE(openTable<InGameManager_GS>()) << "the game goes on";
    for (const std::string& sign : signs) {
        ASSERT_TRUE(ui::findVisible(sign)) << sign;
        const Ref<ui::Label> words = ui::findVisible(sign)->getInChildren<ui::Label>();
        EXPECT_EQ(words->shownText(), GetParam() == LANGUAGE_TYPE::KOREAN ? "나가기 예약" : "Leaving") << sign;
    }

    game.tap("BTN_Exit");
    game.waitUntil([&] { return reserved() == GOSTOP_OUT_RESERVE_TYPE::NONE; }, "staying", 5);
    EXPECT_EQ(game.sent<CS_GOSTOP_OUT_RESERVE>().back().Out_Reserve_, GOSTOP_OUT_RESERVE_TYPE::NONE);
    game.wait(0.3);
    for (const std::string& sign : signs) EXPECT_FALSE(ui::findVisible(sign)) << sign;
}

// The other side's switch for its emoticons lies on its plate clear of the lead's badge, which stands on the plate's
// corner, and of its name and money, and a tap on it turns them off.
TEST_P(Shots, GoStopTheOtherSidesEmoticonSwitchKeepsClearOfTheLead) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        GoStopGame game(inLanguage({.screen = shape}));
        game.waitUntil([] { return GoStopGame::play().isSeatTaken(GoStopGame::robot()); }, "the robot", 5);
        GoStopGame::table().Set_Zelk(GoStopGame::robot(), 0);
        game.wait(0.5);
        game.shot(fmt::format("gostop_lead_beside_the_emoticon_switch_{}x{}", shape.width, shape.height), 0);
        const ScreenBox toggle = widgetOnScreen("SeatInfo_GS_0/Sprite_Chat_");
        const ScreenBox lead = widgetOnScreen<ui::Sprite>("Zelk_");
        EXPECT_FALSE(toggle.overlaps(lead)) << describe(toggle) << " under the lead " << describe(lead);
        EXPECT_TRUE(widgetOnScreen("SeatInfo_GS_0/Plate_").holds(toggle)) << describe(toggle);
        for (const std::string_view words : {"SeatInfo_GS_0/Label_UserName_", "SeatInfo_GS_0/Label_Chip_"}) {
            EXPECT_FALSE(toggle.overlaps(textOnScreen(words))) << words << " " << describe(textOnScreen(words));
        }
        const bool before = GoStopGame::play().ChatOnOff_[GoStopGame::robot()];
        game.tap("SeatInfo_GS_0/Sprite_Chat_");
        EXPECT_NE(GoStopGame::play().ChatOnOff_[GoStopGame::robot()], before);
    }
}

// A pairing mission points at the side whose pair has raised its factor: an arrow beside that side's factor bobs
// toward its seat, up for the other side and down for the own, and the side that scored last has the moving one.
// Once the other side scores too, the arrow that pointed before rests level with its side's words, wherever its bob
// had taken it, and the arrow of the side that scored last bobs.
TEST(GoStopJourney, APairingMissionsArrowRestsBesideItsWordsOnceTheOtherSideScores) {
    GoStopGame game;
    Panel_Mission_Manager_GS& missions = *GoStopGame::view().Panel_Mission_Manager_GS_;
    SC_GOSTOP_MISSION_START start;
    start.Mission_ = {.Number_ = 1, .Type_ = GOSTOP_MISSION_TYPE::KOONG_ZZAK, .Multiply_ = 2};
    missions.Show(start, 0);
    game.wait(0.5);
    // How far the arrow stands above the middle of its side's words, in screen points with y up.
    const auto above = [](std::string_view arrow, std::string_view row) {
        return widgetOnScreen(arrow).centre().y - textOnScreen(fmt::format("{}/Label_Side_", row)).centre().y;
    };
    const SC_GOSTOP_MISSION_UPDATE update{.Succeed_Count_ = 1};
    struct Side {
        int seat;
        const char* arrow;
        const char* row;
    };
    const Side them{0, "Arrow_Up", "User_0"};
    const Side us{1, "Arrow_Down", "User_1"};
    for (const auto& [first, then] : {std::pair{them, us}, std::pair{us, them}}) {
        SCOPED_TRACE(first.arrow);
        missions.MissionUpdate(update, first.seat);
        // Near the far end of its bob.
        game.wait(0.35);
        EXPECT_GT(std::abs(above(first.arrow, first.row)), 5);
        missions.MissionUpdate(update, then.seat);
        game.wait(0.35);
        EXPECT_NEAR(above(first.arrow, first.row), 0, 0.5) << "the arrow that pointed before";
        EXPECT_GT(std::abs(above(then.arrow, then.row)), 5) << "the arrow of the side that scored last";
    }
    missions.Hide();
}

TEST_P(Shots, GoStopAPairingMissionsArrowPointsAtTheSideThatScored) {
    GoStopGame game(inLanguage());
    Panel_Mission_Manager_GS& missions = *GoStopGame::view().Panel_Mission_Manager_GS_;
    SC_GOSTOP_MISSION_START start;
    start.Mission_ = {.Number_ = 1, .Type_ = GOSTOP_MISSION_TYPE::KOONG_ZZAK, .Multiply_ = 2};
    missions.Show(start, 0);
    game.wait(0.5);
    EXPECT_TRUE(ui::findVisible("Label_Explain_"));
    EXPECT_FALSE(ui::findVisible("Arrow_Up"));
    EXPECT_FALSE(ui::findVisible("Arrow_Down"));

    // How far the arrow goes over a second above and below the middle of its side's words, in screen points with y up.
    const auto travel = [&](std::string_view arrow, std::string_view row) {
        game.wait(0.3);
        float lowest = 0;
        float highest = 0;
        for (int step = 0; step < 20; ++step) {
            game.wait(0.05);
            const float y =
                widgetOnScreen(arrow).centre().y - textOnScreen(fmt::format("{}/Label_Side_", row)).centre().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        return std::pair{lowest, highest};
    };
    SC_GOSTOP_MISSION_UPDATE update{.Succeed_Count_ = 1};
    missions.MissionUpdate(update, 0);
    game.shot("gostop_mission_pair_them", 0.2);
    EXPECT_FALSE(ui::findVisible("Label_Explain_"));
    ASSERT_TRUE(ui::findVisible("Arrow_Up")) << "the other side's arrow";
    EXPECT_FALSE(ui::findVisible("Arrow_Down"));
    const auto [downFromUp, up] = travel("Arrow_Up", "User_0");
    EXPECT_GT(up, 3) << "towards the other side's seat";
    EXPECT_GT(downFromUp, -0.5f);

    missions.MissionUpdate(update, 1);
    game.shot("gostop_mission_pair_both", 0.2);
    ASSERT_TRUE(ui::findVisible("Arrow_Down")) << "the own side's arrow";
    EXPECT_TRUE(ui::findVisible("Arrow_Up")) << "the other side's factor stays with its arrow";
    const auto [down, upFromDown] = travel("Arrow_Down", "User_1");
    EXPECT_LT(down, -3) << "towards the own seat";
    EXPECT_LT(upFromDown, 0.5f);
    // Each arrow stands beside its side's words and factor, within the view.
    for (const auto& [arrow, row] : {std::pair{"Arrow_Up", "User_0"}, std::pair{"Arrow_Down", "User_1"}}) {
        const ScreenBox mark = widgetOnScreen(arrow);
        const std::string words = fmt::format("{}/Label_Side_", row);
        EXPECT_FALSE(mark.overlaps(textOnScreen(words))) << arrow << " " << describe(mark);
        EXPECT_TRUE(widgetOnScreen("Mission_KOONG_ZZAK_GS_").holds(mark)) << arrow << " " << describe(mark);
    }
    missions.Hide();
}

}  // namespace
}  // namespace zelk::test
