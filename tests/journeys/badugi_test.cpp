#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/protocol/badugi_records.h"
#include "games/badugi/view/bet_manager_bd.h"
#include "games/badugi/view/in_game_controls_bd.h"
#include "games/badugi/view/panel_pedigree_bd.h"
#include "games/badugi/view/player_bd.h"
#include "games/badugi/view/round_effects_bd.h"
#include "games/badugi/view/seat_info_bd.h"
#include "games/common/view/card_animator_base_pk.h"
#include "games/common/view/chip_flight.h"
#include "games/common/view/pot_chips.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/five_seat_result.h"
#include "journeys/poker_pools.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "platform/preferences.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/tables/badugi/badugi_table.h"
#include "practice_server/tables/tables.h"
#include "profile/history/history_info_manager.h"
#include "stress/stress.h"
#include "support/playing_cards.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using enum BD_TABLE_STATE;

// A journey at a Badugi table of the first room, beside robots.
class BadugiGame : public Journey {
public:
    explicit BadugiGame(JourneyOptions options = {}) : Journey(std::move(options)) {
        reachLobby();
        enterTable(GAME_TYPE::BADUGI);
        waitUntil([] { return openTable<InGameManager_BD>() && play().InGameFinishedSync_; }, "the table");
    }

    static InGameManager_BD& table() { return *openTable<InGameManager_BD>(); }
    static PlayManager_BD& play() { return table().play(); }
    static Player_BD& hand() { return *table().Player_BD_; }
    static InGameControls_BD& controls() { return *table().InGameControls_BD_; }
    practice::BadugiTable& server_table() { return *practice::Tables<practice::BadugiTable>::of(server().session()); }
    // The own seat's next deal, and the cards that it draws after.
    void stackOwn(const char* cards) { server_table().stackFor(own(), test::cardsOf(cards)); }
    static std::string shownHand() { return test::textOf(hand().shownCards()); }
    std::string ownHandName() { return text("Seat_2/Label_Pedigree_"); }
    static bool changing(BD_TABLE_STATE state) { return play().state() == state; }
    static int own() { return play().MySeatIndex_; }
    static bool ownTurn() {
        const BD_TABLE_STATE state = play().state();
        const bool betting = state == BETTING_EARLY || state == BETTING_MORNING || state == BETTING_AFTERNOON ||
                             state == BETTING_EVENING;
        return betting && play().Cur_Act_Index_ == own() && play().GetPlayState(own()) == BD_PLAY_STATE::BET;
    }

    // The own cards have been dealt, sorted and, with auto-select, raised.
    void reachSortedHand(const std::string& cards) {
        waitUntil([&] { return play().isGamePlay(own()) && shownHand() == cards; }, "the stacked hand", 120);
        waitUntil([] { return hand().cards().size() == 4 && !hand().grid().isReposition(); }, "the fan");
        wait(1.5);
    }
    // A golf in the making is dealt to the own seat, and the first betting goes round to the morning's change.
    void reachTheMorningChange() {
        stackOwn("7s 4s 2d Ah 3c Kh");
        reachSortedHand("Ah 2d 4s 7s");
        betUntil(CHANGE_MORNING);
    }
    // Answers each own turn with what costs least until the table reaches that state.
    void betUntil(BD_TABLE_STATE state, const std::function<void()>& atTurn = {}) {
        for (;;) {
            waitUntil([state] { return play().state() == state || play().state() == RESULT || ownTurn(); },
                      "the own turn or the next phase", 120);
            if (play().state() == state) return;
            if (play().state() == RESULT) throw std::runtime_error("the hand ended before the phase");
            wait(0.8);
            if (atTurn) atTurn();
            bool answered = false;
            for (const char* action : {"2_Button_Check", "3_Button_Call"}) {
                if ((answered = tapIfFree(action))) break;
            }
            if (!answered) throw std::runtime_error("no check or call on offer");
            waitUntil([] { return !ownTurn() || play().state() == RESULT; }, "the turn to pass", 20);
        }
    }
    // The card row is out for the own change, or for a choice ahead of it.
    void reachCardRow() {
        waitUntil([] { return controls().isCardButtonsShown() && !hand().grid().isReposition(); }, "the card row", 60);
        wait(1);
    }
    // The card row is out while another seat changes: in the first phase whose first changer is another seat; where
    // the own seat comes first, it passes at once.
    void reachChoiceAhead() {
        for (BD_TABLE_STATE phase = CHANGE_MORNING;; phase = static_cast<BD_TABLE_STATE>(static_cast<int>(phase) + 2)) {
            if (phase > CHANGE_EVENING) throw std::runtime_error("the own seat was called first in every phase");
            betUntil(phase);
            if (server_table().changer() != own()) break;
            reachCardRow();
            const int sent = changesSent();
            tap("BTN_Pass");
            waitUntil([&] { return changesSent() > sent; }, "the pass");
        }
        reachCardRow();
    }
    // Plays a hand to its result: the cheapest answer to each bet, and a pass, or the change that auto-select chose,
    // at each own change.
    void playHand() {
        for (;;) {
            const auto changeTurn = [this] {
                return controls().isCardButtonsShown() && server_table().changer() == own() &&
                       !hand().grid().isReposition();
            };
            waitUntil([&] { return play().state() == RESULT || ownTurn() || changeTurn(); }, "the own turn", 180);
            if (play().state() == RESULT) return;
            wait(0.8);
            if (changeTurn()) {
                if (!tapIfFree("BTN_Change")) tap("BTN_Pass");
                waitUntil([this] { return server_table().changer() != own(); }, "the change to pass", 20);
                continue;
            }
            if (!ownTurn()) continue;
            bool answered = false;
            for (const char* action : {"2_Button_Check", "3_Button_Call", "1_Button_Die"}) {
                if ((answered = tapIfFree(action))) break;
            }
            if (!answered) throw std::runtime_error("no action on offer");
            waitUntil([] { return !ownTurn() || play().state() == RESULT; }, "the turn to pass", 20);
        }
    }
    int changesSent() { return static_cast<int>(sent<CS_BD_CHOOSE_CARD_CHANGE>().size()); }

    void reachOwnHand() {
        waitUntil([] { return play().isGamePlay(own()) && play().GetUserInfo(own()).CardCount() == 4; },
                  "the own four cards", 60);
    }
    // Answers each own turn with what costs least, until the hand ends; returns the turns answered.
    int playToTheEnd(const std::function<void()>& atFirstTurn = {}) {
        int turns = 0;
        for (;;) {
            waitUntil([] { return play().state() == RESULT || ownTurn(); }, "the own turn or the result", 120);
            if (play().state() == RESULT) return turns;
            expect("Action_");
            wait(0.8);
            if (turns == 0 && atFirstTurn) atFirstTurn();
            bool answered = false;
            for (const char* action : {"2_Button_Check", "4_Button_Call", "3_Button_Call", "1_Button_Die"}) {
                if ((answered = tapIfFree(action))) break;
            }
            EXPECT_TRUE(answered) << "no action on offer";
            if (!answered) return turns;
            ++turns;
            waitUntil([] { return !ownTurn() || play().state() == RESULT; }, "the turn to pass", 20);
        }
    }
};

TEST(BadugiJourney, APlayerSitsBesideRobotsAndPlaysAHandByTapsToItsResult) {
    BadugiGame game;
    EXPECT_TRUE(game.sees("Seat_2"));
    game.reachOwnHand();
    EXPECT_EQ(BadugiGame::play().GetUserInfo(BadugiGame::own()).CardCount(), 4);
    const int turns = game.playToTheEnd();
    EXPECT_GT(turns, 0);
    const auto bets = game.sent<CS_BD_BET>();
    EXPECT_EQ(bets.size(), static_cast<size_t>(turns));
    // The result is acknowledged once it has been shown, and the next hand follows.
    game.waitUntil([&] { return !game.sent<CS_BD_FINISH_ANI>().empty(); }, "the result to be acknowledged", 20);
}

// The result brings each seat's new chips, but the seats in the hand go on showing what they had while the hands are
// opened one by one, and show the new chips only once the pot has gone to the winners.
TEST(BadugiJourney, TheChipsWonShowOnlyOnceThePotHasGone) {
    BadugiGame game;
    game.playHand();
    expectChipsShownOnceThePotHasGone(game, BadugiGame::play(),
                                      [] { return !BadugiGame::table().BetManager_BD_->ChipAni2D_MoveList_.empty(); });
}

// Leaving reserved in mid-hand goes 0.7 s after the own fold, and the fold is in the player's history; the seat that
// the player muted stays muted at the next table.
TEST(BadugiJourney, AReservedLeaveFollowsTheOwnFold) {
    BadugiGame game;
    game.reachOwnHand();
    const int muted = (BadugiGame::own() + 1) % PlayManager_BD::kSeatCount;
    BadugiGame::table().setChatOn(muted, false);
    game.tap("BTN_Exit");
    game.waitUntil([] { return BadugiGame::play().Reserved_ == 1; }, "the reservation");
    game.waitUntil([] { return BadugiGame::ownTurn(); }, "the own turn", 120);
    game.wait(0.8);
    game.tap("1_Button_Die");
    const double folded = gameClock().now();
    game.waitUntil([&] { return !game.sent<CS_BD_GOTO_LOBBY>().empty(); }, "the leave", 5);
    EXPECT_GE(gameClock().now() - folded, 0.6);
    EXPECT_EQ(HistoryInfoManager::Instance().ring_BD().bySlot().size(), 1u);
    game.reachLobby();
    game.enterTable(GAME_TYPE::BADUGI);
    game.waitUntil([] { return openTable<InGameManager_BD>() && BadugiGame::play().InGameFinishedSync_; }, "the table");
    EXPECT_FALSE(BadugiGame::play().ChatOnOff_.at(muted));
}

// A dealt 7s 4s 2d Ah stands as A, 2, 4, 7 with the seven raised; the change sends the seven alone, and the three of
// clubs that comes for it makes golf, whose name the own seat shows.
TEST(BadugiJourney, TheDealtHandSortsRaisesTheCardToChangeAndAChangeToGolfIsNamed) {
    BadugiGame game;
    game.stackOwn("7s 4s 2d Ah 3c");
    game.reachSortedHand("Ah 2d 4s 7s");
    EXPECT_FALSE(BadugiGame::hand().isUpDown(0) || BadugiGame::hand().isUpDown(1) || BadugiGame::hand().isUpDown(2));
    EXPECT_TRUE(BadugiGame::hand().isUpDown(3));
    game.betUntil(CHANGE_MORNING);
    game.reachCardRow();
    const int before = game.changesSent();
    game.tap("BTN_Change");
    game.waitUntil([&] { return game.changesSent() > before; }, "the change", 30);
    const CS_BD_CHOOSE_CARD_CHANGE change = game.sent<CS_BD_CHOOSE_CARD_CHANGE>().back();
    EXPECT_EQ(change.ChangeCount_, 1);
    EXPECT_EQ(test::textOf(std::vector<BD_GAMECARD>{change.ChangeCard_[0]}), "7s");
    for (size_t slot = 1; slot < change.ChangeCard_.size(); ++slot) EXPECT_EQ(change.ChangeCard_[slot], BD_GAMECARD{});
    game.waitUntil([] { return BadugiGame::shownHand() == "Ah 2d 3c 4s"; }, "the golf hand", 30);
    game.waitUntil([] { return BadugiGame::table().ParticleManager_BD_->shownEffects() > 0; }, "the golf's effect", 10);
    game.expect("Effect_Made_BD");
    game.waitUntil([&] { return game.ownHandName().find("(A,2,3,4)") != std::string::npos; }, "the hand's name", 30);
    EXPECT_EQ(BadugiGame::play().GetPedigreeNumber(BadugiGame::own()), BadugiPedigree::Golf);
    game.tap("BTN_Pedigree");
    game.waitUntil([] { return static_cast<bool>(ifOpen<Panel_Pedigree_BD>()); }, "the hand ranks");
    game.wait(0.3);
    // Each hand on its row, best first; the own golf's row is lit and its line green.
    const ui::Layout ranks(sharedWindow<Panel_Pedigree_BD>().node());
    EXPECT_EQ(ranks.find<ui::Label>("Rows_/Row_0/Text")->text(), "[0cff00]1. " + tr(STRING_NUMBER::WORD_GOLF));
    EXPECT_TRUE(ranks.find<ui::Label>("Rows_/Row_1/Text")->text().starts_with("[FFFFFF]2. "));
    EXPECT_TRUE(ranks.find<ui::Label>("Rows_/Row_6/Text")->text().starts_with("[FFFFFF]7. "));
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(game.sees(fmt::format("Panel_Pedigree_BD_/Rows_/Row_{}/Chosen", row)), row == 0) << row;
}

// An own change left until its time is up gives up what auto-select raised, in each of the day's changes.
TEST(BadugiJourney, AChangeLeftToTheTimeGivesUpTheRaisedCards) {
    BadugiGame game;
    game.stackOwn("7s 4s 2d Ah 8s 9s Ts");
    game.reachSortedHand("Ah 2d 4s 7s");
    for (const BD_TABLE_STATE phase : {CHANGE_MORNING, CHANGE_AFTERNOON, CHANGE_EVENING}) {
        game.betUntil(phase);
        game.waitUntil([&] { return game.server_table().changer() == BadugiGame::own(); }, "the own change", 60);
        ASSERT_TRUE(BadugiGame::hand().isUpDown(3)) << static_cast<int>(phase);
        const int before = game.changesSent();
        game.waitUntil([&] { return game.server_table().changer() != BadugiGame::own(); }, "the time to run out", 30);
        ASSERT_EQ(game.changesSent(), before + 1) << static_cast<int>(phase);
        EXPECT_EQ(game.sent<CS_BD_CHOOSE_CARD_CHANGE>().back().ChangeCount_, 1) << static_cast<int>(phase);
        if (phase == CHANGE_EVENING) break;
        game.waitUntil([] { return !BadugiGame::hand().grid().isReposition() && BadugiGame::hand().isUpDown(3); },
                       "the next card raised", 20);
    }
}

// While another seat changes, a pass chosen ahead hides the row and sends nothing; the own turn sends count 0.
TEST(BadugiJourney, APassChosenAheadIsSentAtTheOwnTurn) {
    BadugiGame game;
    game.stackOwn("Kh Kd Ks Kc");
    game.reachSortedHand("Kh Kd Ks Kc");
    game.betUntil(CHANGE_MORNING);
    game.reachChoiceAhead();
    const int before = game.changesSent();
    game.tap("BTN_Pass");
    game.waitUntil([] { return !BadugiGame::controls().isCardButtonsShown(); }, "the row to go");
    EXPECT_EQ(game.changesSent(), before);
    EXPECT_TRUE(BadugiGame::controls().bPass_Reserve_);
    game.waitUntil([&] { return game.server_table().changer() == BadugiGame::own(); }, "the own change turn", 60);
    game.waitUntil([&] { return game.changesSent() > before; }, "the pass", 5);
    EXPECT_EQ(game.sent<CS_BD_CHOOSE_CARD_CHANGE>().back().ChangeCount_, 0);
    EXPECT_FALSE(BadugiGame::controls().isCardButtonsShown());
}

// A change pressed ahead with no card raised chooses nothing: the row stays, and the own turn opens it again rather
// than sending an earlier change.
TEST(BadugiJourney, AChangePressedAheadWithNoCardRaisedReservesNothing) {
    BadugiGame game;
    game.tap("BTN_AutoSelect");
    game.stackOwn("Kh Kd Ks Kc");
    game.reachSortedHand("Kh Kd Ks Kc");
    game.reachChoiceAhead();
    const int before = game.changesSent();
    game.tap("BTN_Change");
    game.wait(1);
    EXPECT_FALSE(BadugiGame::controls().bChange_Reserve_);
    EXPECT_TRUE(BadugiGame::controls().isCardButtonsShown());
    game.waitUntil([&] { return game.server_table().changer() == BadugiGame::own(); }, "the own change turn", 60);
    game.wait(0.5);
    EXPECT_EQ(game.changesSent(), before);
    EXPECT_TRUE(BadugiGame::controls().isCardButtonsShown());
}

// The evening's new card comes face down under its second back and opens 3 s after it was lifted, and only then
// does the hand get its new name.
TEST(BadugiJourney, TheEveningsLastCardIsSqueezedBeforeTheHandIsNamedAgain) {
    BadugiGame game;
    game.stackOwn("Ks Qs Jd Th Ac");
    game.reachSortedHand("Th Jd Qs Ks");
    game.betUntil(CHANGE_EVENING);
    game.waitUntil([&] { return game.server_table().changer() == BadugiGame::own(); }, "the own evening turn", 60);
    game.reachCardRow();
    if (!BadugiGame::hand().isUpDown(3)) game.tap("Card_4");
    game.waitUntil([] { return BadugiGame::hand().isUpDown(3); }, "the king raised");
    const std::string name = game.ownHandName();
    game.tap("BTN_Change");
    game.waitUntil([] { return BadugiGame::hand().cards().size() == 3; }, "the king thrown out", 10);
    game.waitUntil([] { return BadugiGame::hand().cards().size() == 4; }, "the last card dealt", 10);
    // The squeeze starts once the card has risen and may be dragged.
    const auto squeezable = [] {
        const Ref<Node> last = BadugiGame::hand().GetCard(3);
        const auto* animator = last ? last->get<CardAnimatorBase_PK>().get() : nullptr;
        return animator && animator->isDragEnabled();
    };
    game.waitUntil(squeezable, "the squeeze to start", 10);
    const double risen = gameClock().now();
    game.waitUntil([] { return BadugiGame::hand().isLastCardOpen(); }, "the squeeze to end", 10);
    EXPECT_NEAR(gameClock().now() - risen, 3.0, 0.1);
    EXPECT_EQ(game.ownHandName(), name);
    game.waitUntil([&] { return game.ownHandName() != name; }, "the new name", 15);
    EXPECT_NE(game.ownHandName().find("(A,"), std::string::npos) << game.ownHandName();
}

// Auto-select off is stored: the next table starts with it off, and its deal raises nothing.
TEST(BadugiJourney, AutoSelectOffIsStoredAndNoDealtCardRisesAtTheNextTable) {
    BadugiGame game;
    game.tap("BTN_AutoSelect");
    EXPECT_EQ(platform::preferences().getInt(InGameControls_BD::KEY_PLAYERPREFAB_BADUGI_AUTOSELECT, -1), 0);
    EXPECT_FALSE(BadugiGame::controls().AutoSelect);
    // In a hand the way out is reserved for its end.
    game.tap("BTN_Exit");
    game.wait(0.5);
    if (game.sees("BTN_Lobby")) game.tap("BTN_Lobby");
    game.waitUntil([] { return !openTable<InGameManager_BD>(); }, "the lobby", 240);
    game.enterTable(GAME_TYPE::BADUGI);
    game.waitUntil([] { return openTable<InGameManager_BD>() && BadugiGame::play().InGameFinishedSync_; }, "the table");
    EXPECT_FALSE(BadugiGame::controls().AutoSelect);
    EXPECT_FALSE(BadugiGame::controls().isAutoSelectChecked());
    game.stackOwn("7s 4s 2d Ah");
    game.reachSortedHand("Ah 2d 4s 7s");
    for (int index = 0; index < 4; ++index) EXPECT_FALSE(BadugiGame::hand().isUpDown(index)) << index;
}

// The switch's caption reads as the box's own: it starts just past the box and stays on their plate, in either
// language.
TEST(BadugiJourney, TheAutoSelectCaptionStandsBesideItsBoxOnItsPlate) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        BadugiGame game({.language = language});
        game.expect("Label_AutoSelect_");
        const ScreenBox box = widgetOnScreen<ui::Sprite>("BTN_AutoSelect");
        const ScreenBox caption = textOnScreen("Label_AutoSelect_");
        const Node& plateNode = *ui::findVisible("BTN_AutoSelect")->parent();
        const ScreenBox plate = onScreen(plateNode, plateNode.get<ui::Sprite>()->rect());
        EXPECT_GT(caption.min.x, box.max.x) << describe(caption) << " against the box " << describe(box);
        EXPECT_LT(caption.min.x - box.max.x, box.max.x - box.min.x)
            << describe(caption) << " against the box " << describe(box);
        EXPECT_TRUE(plate.holds(caption)) << describe(caption) << " on the plate " << describe(plate);
    }
}

// The mission's help, opened in the middle of a hand, leaves in sight what the hand is at: the time of day, the pot
// and every other seat's cards, on either screen shape.
TEST(BadugiJourney, TheMissionHelpLeavesTheDayThePotAndTheCardsInSight) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BadugiGame game;
        game.resize(screen);
        game.reachTheMorningChange();
        game.wait(1);
        game.tap("BTN_MissionHelp_");
        game.wait(0.3);
        const ScreenBox help = widgetOnScreen<ui::Sprite>("Root_MissionHelp_");
        const std::string where = " at " + std::to_string(screen.width) + " x " + std::to_string(screen.height);
        std::vector<std::pair<std::string, ScreenBox>> kept{{"the pot", widgetOnScreen<ui::Sprite>("PotPlate")}};
        for (const char* day : {"Renderer_0", "Renderer_1", "Renderer_2"})
            if (game.sees(day)) kept.emplace_back(day, widgetOnScreen<ui::Sprite>(day));
        ASSERT_EQ(kept.size(), 2u) << "one time of day is shown";
        for (int hand = 0; hand < 5; ++hand) {
            const Ref<Node> root = ui::findVisible("Another_" + std::to_string(hand));
            if (!root) continue;
            for (const ScreenQuad& quad : cardsOnScreen(*root))
                kept.emplace_back("Another_" + std::to_string(hand), quad.bounds());
        }
        ASSERT_GT(kept.size(), 6u);
        for (const auto& [name, box] : kept)
            EXPECT_FALSE(help.overlaps(box))
                << "the help " << describe(help) << " over " << name << " " << describe(box) << where;
    }
}

// The own hand's name stands clear of the own fan, with a gap that shows, on either screen shape.
TEST(BadugiJourney, TheOwnHandsNameKeepsClearOfTheOwnCards) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BadugiGame game;
        game.resize(screen);
        game.stackOwn("7s 4s 2d Ah 3c Kh");
        game.reachSortedHand("Ah 2d 4s 7s");
        game.reachCardRow();
        const ScreenBox name = widgetOnScreen<ui::Sprite>("Seat_2/Pedigree_");
        const std::vector<ScreenQuad> cards = cardsOnScreen(*ui::findVisible("Player_PK"));
        ASSERT_EQ(cards.size(), 4u);
        for (const ScreenQuad& card : cards) {
            EXPECT_FALSE(card.overlaps(name, 6)) << describe(name) << " at " << screen.width << " x " << screen.height;
        }
    }
}

// Each seat's change counts read as its own: every mark stands nearer the seat's portrait than any card of another
// seat, on either screen shape.
TEST(BadugiJourney, EachSeatsChangeCountsStandByItsOwnSeat) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BadugiGame game;
        game.resize(screen);
        game.reachTheMorningChange();
        game.reachCardRow();
        game.tap("BTN_Change");
        game.betUntil(CHANGE_EVENING);
        game.betUntil(BETTING_EVENING);
        game.wait(1);
        std::array<Vec2, 5> portraits{};
        for (int place = 0; place < 5; ++place)
            portraits.at(place) = widgetOnScreen("Seat_" + std::to_string(place) + "/AvataBox_").centre();
        // A hand of cards belongs to the place whose portrait is nearest to its middle.
        std::vector<std::pair<int, ScreenQuad>> cards;
        for (int hand = 0; hand < 5; ++hand) {
            const Ref<Node> root = ui::findVisible("Another_" + std::to_string(hand));
            if (!root) continue;
            const std::vector<ScreenQuad> quads = cardsOnScreen(*root);
            if (quads.empty()) continue;
            Vec2 middle(0);
            for (const ScreenQuad& quad : quads) middle += quad.centre() / static_cast<float>(quads.size());
            const auto nearest =
                std::ranges::min_element(portraits, {}, [&](Vec2 at) { return glm::distance(at, middle); });
            for (const ScreenQuad& quad : quads)
                cards.emplace_back(static_cast<int>(nearest - portraits.begin()), quad);
        }
        ASSERT_FALSE(cards.empty());
        int marks = 0;
        for (int place = 0; place < 5; ++place) {
            for (const char* day : {"Morning", "Afternoon", "Evening"}) {
                const std::string path = "Count_" + std::to_string(place) + "/" + day;
                if (!game.sees(path)) continue;
                ++marks;
                const ScreenBox mark = widgetOnScreen(path);
                const float own = glm::distance(mark.centre(), portraits.at(place));
                for (const auto& [owner, card] : cards) {
                    if (owner == place) continue;
                    EXPECT_LT(own, card.distanceTo(mark.centre()))
                        << path << " at " << describe(mark) << ", " << screen.width << " x " << screen.height;
                }
            }
        }
        EXPECT_GE(marks, 6);
        // The own marks run from the own plate outwards, the morning's against it.
        const Ref<Node> chips = ui::findVisible("Seat_2/Label_Chip_");
        const ui::Sprite& plate = *chips->parent()->get<ui::Sprite>();
        const ScreenBox own = onScreen(plate.node(), plate.rect());
        const ScreenBox morning = widgetOnScreen("Count_2/Morning");
        const Vec2 apart = glm::max(glm::max(own.min - morning.max, morning.min - own.max), Vec2(0));
        EXPECT_LT(glm::length(apart), 16) << describe(morning) << " by " << describe(own);
        EXPECT_FALSE(morning.overlaps(own)) << describe(morning) << " over " << describe(own);
    }
}

// The card row says that its numbers are the own cards' places.
TEST(BadugiJourney, TheCardRowSaysItsNumbersAreTheCardsPlaces) {
    BadugiGame game;
    game.reachTheMorningChange();
    game.reachCardRow();
    EXPECT_EQ(game.text("Label_CardPlaces_"), tr("BADUGI_CARD_PLACES"));
    const ScreenBox caption = textOnScreen("Label_CardPlaces_");
    const ScreenBox first = widgetOnScreen("Card_1");
    const ScreenBox last = widgetOnScreen("Card_4");
    EXPECT_GT(caption.min.y, first.max.y);
    EXPECT_LT(caption.min.y, first.max.y + 30);
    EXPECT_TRUE((ScreenBox{{first.min.x, 0}, {last.max.x, 10'000}}.holds(caption))) << describe(caption);
}

// The upper seats' change counts keep clear of the longest hand's name over the portrait, in either language and on
// either screen shape.
TEST(BadugiJourney, TheUpperSeatsChangeCountsKeepClearOfALongHandName) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            BadugiGame game({.language = language, .screen = screen});
            for (const int place : {0, 4}) {
                const std::string seat = "Seat_" + std::to_string(place);
                game.expect(seat).setActive(true);
                game.expect(seat + "/Root_Pedigree_ResultChip_").setActive(true);
                SeatInfo_BD& widget = *game.expect(seat).get<SeatInfo_BD>();
                widget.SetPedigreeText_BD(cardsOf<BD_GAMECARD>("Td Jc Qh Ks"));
                for (int day = 0; day < SeatInfo_BD::kChanges; ++day) widget.ChangeCount_BD(day, 4);
                game.step();
                const ScreenBox name = widgetOnScreen<ui::Sprite>(seat + "/Pedigree_");
                for (const char* day : {"Morning", "Afternoon", "Evening"}) {
                    const ScreenBox mark = widgetOnScreen("Count_" + std::to_string(place) + "/" + day);
                    EXPECT_FALSE(name.overlaps(mark, 4))
                        << day << " at " << describe(mark) << " beside " << describe(name) << ", place " << place
                        << ", " << screen.width << " x " << screen.height;
                }
            }
        }
    }
}

// The key gauge keeps clear of the time of day and of the upper seats' portraits, levels, flags, longest hand names
// and cards, on either screen shape: on a wide one it hung over the upper right seat's level and hand name.
TEST(BadugiJourney, TheKeyGaugeKeepsClearOfTheUpperSeats) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BadugiGame game({.screen = screen});
        game.stackOwn("7s 4s 2d Ah 3c Kh");
        game.reachSortedHand("Ah 2d 4s 7s");
        game.expect("Key_");
        Node& days = game.expect("DayInfo");
        for (const auto& day : days.children()) day->setActive(true);
        for (const int place : {0, 4}) {
            const std::string seat = "Seat_" + std::to_string(place);
            game.expect(seat).setActive(true);
            game.expect(seat + "/Root_Pedigree_ResultChip_").setActive(true);
            game.expect(seat).get<SeatInfo_BD>()->SetPedigreeText_BD(cardsOf<BD_GAMECARD>("Td Jc Qh Ks"));
        }
        game.step();
        const ScreenBox gauge = widgetOnScreen<ui::Sprite>("Key_");
        for (const int place : {0, 4}) {
            for (const char* part : {"AvataBox_", "Level_Bg_", "Sprite_Nation_", "Pedigree_"}) {
                const std::string path = "Seat_" + std::to_string(place) + "/" + part;
                if (!game.sees(path)) continue;
                EXPECT_FALSE(gauge.overlaps(widgetOnScreen(path), 4))
                    << describe(gauge) << " over " << path << " at " << screen.width << " x " << screen.height;
            }
        }
        EXPECT_FALSE(gauge.overlaps(widgetOnScreen<ui::Sprite>("Renderer_0"), 4)) << describe(gauge);
        EXPECT_EQ(expectClearOfTheOtherHands("the key gauge", gauge, 4, screen), 4u * 4u);
    }
}

// The table's slot stands clear of the auto-select switch, of every seat's portrait, flag, level, name and chips and
// of the change counts, on either screen shape.
TEST(BadugiJourney, TheSlotButtonStandsClearOfTheSwitchAndTheSeats) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BadugiGame game({.screen = screen});
        game.expect("Label_AutoSelect_");
        for (int place = 0; place < 5; ++place) {
            const std::string seat = "Seat_" + std::to_string(place);
            if (!game.sees(seat)) continue;
            SeatInfo_BD& widget = *game.expect(seat).get<SeatInfo_BD>();
            for (int day = 0; day < SeatInfo_BD::kChanges; ++day) widget.ChangeCount_BD(day, 4);
        }
        game.step();
        const ScreenBox slot = widgetOnScreen("BTN_InGameSlot_");
        const Node& plateNode = *ui::findVisible("BTN_AutoSelect")->parent();
        const ScreenBox plate = onScreen(plateNode, plateNode.get<ui::Sprite>()->rect());
        EXPECT_FALSE(slot.overlaps(plate, 4)) << describe(slot) << " over the switch " << describe(plate);
        std::vector<std::string> others;
        for (int place = 0; place < 5; ++place) {
            for (const char* part : {"AvataBox_", "Sprite_Nation_", "Level_Bg_", "Label_UserName_", "Label_Chip_"})
                others.push_back("Seat_" + std::to_string(place) + "/" + part);
            for (const char* day : {"Morning", "Afternoon", "Evening"})
                others.push_back("Count_" + std::to_string(place) + "/" + day);
        }
        for (const std::string& other : others) {
            if (!game.sees(other)) continue;
            EXPECT_FALSE(slot.overlaps(widgetOnScreen(other), 4))
                << describe(slot) << " over " << other << " at " << screen.width << " x " << screen.height;
        }
    }
}

TEST(TableToasts, PassClearOfThePlayersSeatAtBadugi) {
    BadugiGame game;
    expectToastClearOfTheSeat(game, "Seat_2");
}

TEST(BadugiJourney, PoolsAndMoneyHoldOverManyHands) {
    const int hands = Stress::amount(12, 200);
    BadugiGame game;
    size_t afterTheFirst = 0;
    for (int hand = 1; hand <= hands; ++hand) {
        game.reachOwnHand();
        game.playHand();
        game.waitUntil([] { return BadugiGame::play().state() != RESULT; }, "the next hand", 30);
        const int64_t chips = UserInfoManager::Instance().PHBG_Chip_();
        ASSERT_EQ(chips, game.server().session().account().chips) << "hand " << hand;
        ASSERT_EQ(game.text("Seat_2/Label_Chip_"), ConstFunctions::GetChipsString(chips)) << "hand " << hand;
        if (hand == 1) afterTheFirst = pokerPiecesAround();
    }
    EXPECT_EQ(pokerPiecesAround(), afterTheFirst);
}

// The deal, the choice, each betting round with its bar, the golf, the squeeze, the showdown and the result.
TEST_P(Shots, Badugi) {
    BadugiGame game(inLanguage());
    game.stackOwn("7s 4s 2d Ah 3c Kh");
    game.reachSortedHand("Ah 2d 4s 7s");
    game.shot("badugi_deal", 0.2);
    bool early = true;
    game.betUntil(CHANGE_MORNING, [&] {
        if (std::exchange(early, false)) game.shot("badugi_betting_early", 0.2);
    });
    game.reachCardRow();
    game.shot("badugi_choice", 0.2);
    game.tap("BTN_Change");
    game.waitUntil([] { return BadugiGame::shownHand() == "Ah 2d 3c 4s"; }, "the golf hand", 30);
    game.shot("badugi_golf", 1.2);
    bool morning = true;
    game.betUntil(CHANGE_AFTERNOON, [&] {
        if (!std::exchange(morning, false)) return;
        game.shot("badugi_betting_morning", 0.2);
        // The hand-rank window marks the own golf.
        game.tap("BTN_Pedigree");
        game.shot("badugi_hand_ranks", 0.5);
        game.tap("Panel_Pedigree_BD_/BTN_Exit");
    });
    bool afternoon = true;
    game.betUntil(CHANGE_EVENING, [&] {
        if (std::exchange(afternoon, false)) game.shot("badugi_betting_afternoon", 0.2);
    });
    game.waitUntil([&] { return game.server_table().changer() == BadugiGame::own(); }, "the own evening turn", 60);
    game.reachCardRow();
    game.shot("badugi_own_change", 0.2);
    game.tap("Card_4");
    game.wait(0.4);
    game.tap("BTN_Change");
    game.waitUntil([] { return BadugiGame::hand().cards().size() == 3; }, "the four thrown out", 10);
    game.waitUntil([] { return BadugiGame::hand().cards().size() == 4; }, "the last card dealt", 10);
    game.shot("badugi_squeeze", 1.6);
    bool evening = true;
    game.betUntil(RESULT, [&] {
        if (std::exchange(evening, false)) game.shot("badugi_betting_evening", 0.2);
    });
    game.shot("badugi_showdown", 2.2);
    game.waitUntil([] { return !BadugiGame::table().History_.GetList().empty(); }, "the result's amounts", 30);
    game.shot("badugi_result", 0.6);
    game.tap("BTN_History");
    game.shot("badugi_history", 0.5);
    game.tap("Panel_History_PK_/BTN_Exit");
}

// On a screen of 4:3 the card row, the actions and the squeeze keep clear of the seats and the own hand.
TEST_P(Shots, BadugiOnANarrowScreen) {
    BadugiGame game(inLanguage());
    game.resize({1024, 768});
    game.stackOwn("7s 4s 2d Ah 3c Kh");
    game.reachSortedHand("Ah 2d 4s 7s");
    bool early = true;
    game.betUntil(CHANGE_MORNING, [&] {
        if (std::exchange(early, false)) game.shot("badugi_betting_4x3", 0.2);
    });
    game.reachCardRow();
    game.shot("badugi_choice_4x3", 0.2);
    game.tap("BTN_Change");
    game.waitUntil([] { return BadugiGame::shownHand() == "Ah 2d 3c 4s"; }, "the golf hand", 30);
    game.betUntil(CHANGE_AFTERNOON);
    game.shot("badugi_counts_4x3", 0.2);
    game.betUntil(RESULT);
    game.shot("badugi_showdown_4x3", 2.2);
}

// The own hand folded at the first turn: its piece on the felt above the own seat, which sits back and offers
// another table.
TEST_P(Shots, BadugiFold) {
    BadugiGame game(inLanguage());
    game.reachOwnHand();
    game.waitUntil([] { return BadugiGame::ownTurn() || BadugiGame::play().state() == RESULT; }, "the own turn", 120);
    ASSERT_NE(BadugiGame::play().state(), RESULT) << "the hand ended before the own turn";
    game.wait(0.8);
    game.tap("1_Button_Die");
    game.shot("badugi_fold", 3);
    // Out of the hand, the menu button opens the menu, and its settings open over the table.
    game.tap("BTN_Exit");
    game.shot("badugi_menu", 0.5);
    game.tap("BTN_Setting");
    game.shot("badugi_settings", 0.8);
}

// The moments around a hand: a toast over the table, the mission's help and a level gained.
TEST_P(Shots, BadugiMoments) {
    BadugiGame game(inLanguage());
    practice::profileOf(game.server(), game.server().session().account()).exp = 95;
    PopupManager::GetInst()->ShowToast(tr("NOT_AVAILABLE_YET"));
    game.shot("badugi_toast", 0.5);
    game.reachTheMorningChange();
    game.wait(1);
    game.tap("BTN_MissionHelp_");
    game.shot("badugi_mission_help", 0.3);
    game.tap("Root_MissionHelp_");
    game.betUntil(RESULT);
    game.waitUntil([] { return static_cast<bool>(PopupManager::GetInst()->node().find("Effect_LevelUp")); },
                   "the level", 30);
    game.shot("badugi_level_up", 1);
}

}  // namespace
}  // namespace zelk::test
