#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/screen.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/chip_flight.h"
#include "games/common/view/pot_chips.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/model/raise_picker.h"
#include "games/holdem/protocol/holdem_records.h"
#include "games/holdem/view/bet_managers_hd.h"
#include "games/holdem/view/community_card_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/in_game_controls_hd.h"
#include "games/holdem/view/in_game_ui_hd.h"
#include "games/holdem/view/player_hd.h"
#include "games/holdem/view/seat_info_hd.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/etc/etc_records.h"
#include "lobby/protocol/enter_table.h"
#include "practice_server/tables/holdem/holdem_table.h"
#include "practice_server/tables/tables.h"
#include "support/expected_errors.h"
#include "support/playing_cards.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using enum HD_TABLE_STATE;

// A journey at a Hold'em table of the first room, beside robots.
class HoldemGame : public Journey {
public:
    // At a table of nine, or of six when the lobby offers one.
    explicit HoldemGame(JourneyOptions options = {}, int seats = 9) : Journey(std::move(options)) {
        reachLobby();
        if (seats == 9) {
            enterTable(GAME_TYPE::HOLDEM);
        } else {
            openGame(GAME_TYPE::HOLDEM);
            tap("BTN_StartGame");
            tap("UIToggle_Player_6_");
            tap("BTN_Play");
        }
        waitUntil([] { return openTable<InGameManager_HD>() && play().InGameFinishedSync_; }, "the table");
    }

    double actionShownFor_ = 0;

    static InGameManager_HD& table() { return *openTable<InGameManager_HD>(); }
    static PlayManager_HD& play() { return table().play(); }
    static int own() { return table().ownSeatIndex(); }

    // The server seats a person who enters; one who is not seated taps the first free seat. Then the buy-in.
    void sitDown() {
        for (int tries = 0; tries < 30 && own() < 0; ++tries) wait(0.1);
        for (int place = 0; place < PlayManager_HD::kSeatCount && own() < 0; ++place) {
            if (tapIfFree(fmt::format("SeatButton_{}/Sprite_SeatButton_", place))) break;
        }
        waitUntil([] { return own() >= 0; }, "the own seat");
        expect("Panel_BuyInfo_HD_/BTN_Ok");
    }
    void buyIn() {
        tap("Panel_BuyInfo_HD_/BTN_Ok");
        waitUntil([] { return play().Get_MyCurChip() > 0; }, "the chips at the table");
    }
    // Until the own turn, or the result.
    void reachOwnTurn(double patience = 90) {
        waitUntil([] { return table().InGameControls_HD_->isActionShown() || play().HD_TABLE_STATE_ == RESULT; },
                  "the own turn", patience);
    }
    // Answers each own turn with a check or a call until the condition holds.
    void playUntil(const std::function<bool()>& condition, std::string_view what, double patience = 120) {
        waitUntil(
            [&] {
                if (table().InGameControls_HD_->isActionShown() && actionShownFor_ > 0.5) answerTurn();
                actionShownFor_ = table().InGameControls_HD_->isActionShown() ? actionShownFor_ + 1.0 / 60 : 0;
                return condition();
            },
            what, patience);
    }
    // Waits for the own turn itself, through as many hands as it takes.
    void waitForOwnTurn() {
        waitUntil([] { return table().InGameControls_HD_->isActionShown(); }, "the own turn", 240);
    }
    // From the next hand on: a pair for every seat, so that no robot folds before the flop, and this board, on
    // which nobody holds more than the pair and the robots only check or call.
    void stackPairsForTheNextHand(std::string_view board) {
        playUntil([] { return play().HD_TABLE_STATE_ == RESULT; }, "a hand's end", 180);
        const std::string ranks = "AKQJT98765";
        std::string deck;
        for (const char suit : {'s', 'd'}) {
            for (int seat = 0; seat < play().GetUserCount(); ++seat) deck += fmt::format("{}{} ", ranks.at(seat), suit);
        }
        practice::Tables<practice::HoldemTable>::of(server().session())
            ->shoe()
            .stack(cardsOf(deck + std::string(board)));
        waitUntil([] { return play().HD_TABLE_STATE_ == PRE_FLOP; }, "the next hand", 60);
    }
    bool answerTurn() {
        for (const char* action : {"Button_1", "Button_2", "Button_0"}) {
            if (tapIfFree(action)) return true;
        }
        return false;
    }
};

// A seated player with chips at a table on each screen shape, wide and 4:3.
void seatedOnEachShape(const std::function<void(HoldemGame&, engine::Screen)>& check, JourneyOptions options = {}) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
        options.screen = screen;
        HoldemGame game(options);
        game.sitDown();
        game.buyIn();
        check(game, screen);
    }
}

// The same in either language.
void seatedInEachLanguageAndShape(const std::function<void(HoldemGame&, engine::Screen)>& check) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} x {}, language {}", screen.width, screen.height, static_cast<int>(language)));
            HoldemGame game({.language = language, .screen = screen});
            game.sitDown();
            game.buyIn();
            check(game, screen);
        }
    }
}

// The hand with the longest name.
PokerHand_HD royalFlush() {
    PokerHand_HD royal;
    royal.m_high_rank.m_major_rank = HandClass::ROYAL_STRAIGHT_FLUSH;
    return royal;
}

TEST(HoldemJourney, APlayerSitsDownBuysInAndPlaysAHandByTaps) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    EXPECT_EQ(game.sent<CS_HD_BUYIN>().size(), 1U);
    int turns = 0;
    for (;;) {
        game.reachOwnTurn();
        if (HoldemGame::play().HD_TABLE_STATE_ == RESULT) break;
        game.wait(0.5);
        ASSERT_TRUE(game.answerTurn()) << "no action on offer";
        ++turns;
        game.waitUntil([] { return !HoldemGame::table().OwnTurn_ || HoldemGame::play().HD_TABLE_STATE_ == RESULT; },
                       "the turn to pass", 20);
        if (turns > 12) break;
    }
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(game.sent<CS_HD_BET>().empty());
}

// The server hears that the result is over 4 s after its record, a tenth of a second later for each further pot.
TEST(HoldemJourney, TheResultEndsFourSecondsAfterItsRecord) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "a result", 180);
    const double shown = gameClock().now();
    const auto pots = std::ranges::count_if(HoldemGame::play().Pots_, [](int64_t pot) { return pot > 0; });
    const size_t before = game.sent<CS_HD_FINISH_ANI>().size();
    game.waitUntil([&] { return game.sent<CS_HD_FINISH_ANI>().size() > before; }, "the end of the result", 6);
    EXPECT_NEAR(gameClock().now() - shown, 3.9 + 0.1 * static_cast<double>(std::max<int64_t>(pots, 1)), 0.1);
    EXPECT_EQ(game.sent<CS_HD_FINISH_ANI>().back().State_, 9);
}

// At the Hold'em table a bonus won in the middle of a hand shows its popup at once, and the seat takes the balance.
TEST(HoldemJourney, ABonusWonInAHandShowsAtOnce) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    ASSERT_NE(HoldemGame::play().HD_TABLE_STATE_, RESULT);
    game.server().session().send(SC_RECEIVE_BONUS{.Reason_ = 1, .Data_ = {REWARD_TYPE::GEM, 5, 105}});
    game.expect(tr(STRING_NUMBER::BONUS_REASON_1), 3);
    EXPECT_LT(HoldemGame::play().HD_TABLE_STATE_, RESULT) << "shown while the hand is on";
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 105);
}

// The buy-in's minimum button buys the room's least. Switching the rebuy off sends 0; switching it on again at the
// same amount asks for that amount again, so that the switch and the server agree.
TEST(HoldemJourney, TheBuyInAndTheRebuyAreWhatTheDialogShows) {
    HoldemGame game;
    game.sitDown();
    game.tap("Panel_BuyInfo_HD_/BTN_Min");
    game.buyIn();
    const auto bought = game.sent<CS_HD_BUYIN>();
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought.front().BuyInAmount_, HoldemGame::play().MinBuyIn_);
    game.waitUntil([&] { return !game.sent<CS_HD_SET_AUTOREBUY>().empty(); }, "the rebuy");
    const int64_t rebuy = game.sent<CS_HD_SET_AUTOREBUY>().back().AutoBuyInAmount_;
    EXPECT_GT(rebuy, 0);

    const auto change = [&](bool on, bool untouched) {
        game.tap("ChipAdd_Button_");
        game.expect("Panel_BuyInfo_HD_/BTN_Ok");
        Panel_BuyInfo_HD& dialog = *HoldemGame::table().Panel_BuyInfo_HD_;
        if (untouched) {
            // The rebuy opens where it was saved, and reads so.
            EXPECT_EQ(game.expect("Label_AutoRebuyAmount_").get<ui::Label>()->text(),
                      ConstFunctions::GetStringWith3Dot(rebuy));
        }
        if (dialog.bAutoReBuy_ != on) game.tap("UIToggle_AutoReBuy_");
        // Switched on again, the rebuy's slider goes back to its start by hand: the room's least.
        if (!untouched) dialog.UIProgressBar_AutoRebuy_->setValue(0, ui::Notify::Yes);
        game.tap("Panel_BuyInfo_HD_/BTN_Ok");
        game.expectGone("Panel_BuyInfo_HD_/BTN_Ok");
        game.wait(1);
    };
    // Opened and confirmed twice, the saved amount stays: nothing more is asked.
    change(true, true);
    change(true, true);
    ASSERT_EQ(game.sent<CS_HD_SET_AUTOREBUY>().size(), 1U);
    EXPECT_EQ(HoldemGame::table().Panel_BuyInfo_HD_->AutoBuyInAmount_, rebuy);
    change(false, true);
    EXPECT_EQ(game.sent<CS_HD_SET_AUTOREBUY>().back().AutoBuyInAmount_, 0);
    change(true, false);
    ASSERT_EQ(game.sent<CS_HD_SET_AUTOREBUY>().size(), 3U);
    EXPECT_EQ(game.sent<CS_HD_SET_AUTOREBUY>().back().AutoBuyInAmount_, rebuy);
}

// A choice made ahead answers the own turn half a second into it when it still applies; else the actions open at once.
TEST(HoldemJourney, AChoiceMadeAheadAnswersHalfASecondIntoTheTurn) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    for (int turns = 0; turns < 40; ++turns) {
        game.waitUntil(
            [&] {
                return (HoldemGame::table().InGameControls_HD_->isReserveShown() && game.sees("Reserve_Fold")) ||
                       HoldemGame::table().InGameControls_HD_->isActionShown();
            },
            "another seat's turn with the pre-actions", 90);
        if (HoldemGame::table().InGameControls_HD_->isActionShown()) {
            game.wait(0.5);
            game.answerTurn();
            game.wait(0.5);
            continue;
        }
        const bool checks = game.tapIfFree("Reserve_Check");
        if (!checks) game.tap("Reserve_Call");
        const size_t before = game.sent<CS_HD_BET>().size();
        game.waitUntil(
            [] { return HoldemGame::table().OwnTurn_.has_value() || HoldemGame::play().HD_TABLE_STATE_ == RESULT; },
            "the own turn", 30);
        if (HoldemGame::play().HD_TABLE_STATE_ == RESULT) continue;
        const int64_t price = holdem::HoldemReserve::PriceToCall(HoldemGame::play());
        const bool applies = HoldemGame::table().InGameControls_HD_->isReserve_Send();
        game.wait(0.3);
        EXPECT_EQ(game.sent<CS_HD_BET>().size(), before) << "sent before the pause";
        game.wait(0.4);
        if (applies) {
            ASSERT_EQ(game.sent<CS_HD_BET>().size(), before + 1);
            EXPECT_EQ(game.sent<CS_HD_BET>().back().Act_Index_, checks ? HD_BETTYPE::CHECK : HD_BETTYPE::CALL);
            EXPECT_FALSE(HoldemGame::table().InGameControls_HD_->isActionShown());
        } else {
            EXPECT_EQ(game.sent<CS_HD_BET>().size(), before);
            EXPECT_TRUE(HoldemGame::table().InGameControls_HD_->isActionShown()) << "to call " << price;
            EXPECT_TRUE(game.answerTurn());
        }
        return;
    }
    FAIL() << "no turn offered the pre-actions";
}

// The exit during the own hand reserves leaving; the own fold then leaves 0.7 s later, for the lobby.
TEST(HoldemJourney, LeavingInMidHandWaitsForTheFold) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("BTN_Exit");
    game.waitUntil([] { return HoldemGame::play().Reserved_ == 1; }, "the reservation");
    game.expect("UILabel_Reserved");
    // The mark of the leave stands between the exit and the table's buttons under it.
    const ScreenBox mark = textOnScreen("UILabel_Reserved");
    for (const char* button : {"BTN_Exit", "BTN_SitOutOption_"})
        EXPECT_FALSE(mark.overlaps(widgetOnScreen(button))) << describe(mark) << " over " << button;
    game.tap("Button_0");
    game.waitUntil([&] { return !game.sent<CS_HD_BET>().empty(); }, "the fold");
    game.wait(0.5);
    EXPECT_TRUE(game.sent<CS_HD_GOTO_LOBBY>().empty()) << "left before the fold had been heard";
    game.waitUntil([&] { return !game.sent<CS_HD_GOTO_LOBBY>().empty(); }, "the leave request", 3);
    game.waitUntil([] { return !openTable<InGameManager_HD>(); }, "the lobby", 20);
}

// A change of table that no table answers in time ends in the lobby, which says that the room is full.
TEST(HoldemJourney, AChangeThatNoTableAnswersSaysTheRoomIsFullInTheLobby) {
    HoldemGame game;
    game.server().controls().withhold<SC_RST_ENTER_TABLE>();
    openTable<InGameManager_HD>()->changeTable();
    game.waitUntil([] { return scenes().current() == "Lobby"; }, "the lobby", 15);
    game.expect(tr(STRING_NUMBER::ROOM_IS_FULL), 5);
    EXPECT_EQ(takeLoggedErrors(), std::vector<std::string>{"방 입장 실패. 로비로 보냄"});
}

// An answer that lets the player in as the way back has begun ends at the new table, where nothing says the room is
// full: the notice was for the lobby.
TEST(HoldemJourney, AChangeAnsweredOnTheWayBackSaysNothingAtTheNewTable) {
    HoldemGame game;
    // The change is answered twice, each answer late: the entry comes just after the wait for it has given up.
    game.server().controls().delay = 3.1;
    openTable<InGameManager_HD>()->changeTable();
    game.waitUntil([] { return scenes().current() == "Lobby"; }, "the lobby", 15);
    game.waitUntil([] { return openTable<InGameManager_HD>() != nullptr; }, "the new table", 15);
    game.server().controls().delay = 0;
    game.wait(2);
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::ROOM_IS_FULL)));
    EXPECT_EQ(takeLoggedErrors(), std::vector<std::string>{"방 입장 실패. 로비로 보냄"});
}

// A refusal that comes after the client has given up on the change says the room is full once, in the lobby.
TEST(HoldemJourney, AChangeRefusedOnTheWayBackSaysTheRoomIsFullOnce) {
    HoldemGame game;
    game.server().controls().rewrite<SC_RST_ENTER_TABLE>(
        [](SC_RST_ENTER_TABLE& reply) { reply.Result_ = EnterResult::RoomFull; });
    game.server().controls().delay = 3.1;
    openTable<InGameManager_HD>()->changeTable();
    game.waitUntil([] { return scenes().current() == "Lobby"; }, "the lobby", 15);
    game.wait(4);
    game.server().controls().delay = 0;
    game.expect(tr(STRING_NUMBER::ROOM_IS_FULL), 5);
    game.tap("BTN_OK");
    game.wait(1);
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::ROOM_IS_FULL)));
    takeLoggedErrors();
}

// After the own fold the cards go out of sight; the button that comes up shows them again, dimmed and struck through.
TEST(HoldemJourney, TheOwnFoldedCardsShowOnRequest) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("Button_0");
    game.expect("BTN_Show_My_FoldCard_");
    // The folded hand leaves the table and lies dimmed in the own seat, out of sight until asked for.
    game.waitUntil([] { return !HoldemGame::table().hand().GetCard(0)->activeSelf(); }, "the fold", 3);
    const auto card = [&] { return game.expect("Seat_4/Cards_/Card_0").get<ui::Sprite>()->color().a; };
    game.tap("BTN_Show_My_FoldCard_");
    EXPECT_FLOAT_EQ(card(), 1);
    game.expect("Seat_4/Sprite_Slash_");
    // Called back, the cards leave the chance item and the button clear.
    const ScreenBox cards = widgetOnScreen<ui::Sprite>("Seat_4/Cards_/Pivot_0/Card_0")
                                .united(widgetOnScreen<ui::Sprite>("Seat_4/Cards_/Pivot_1/Card_1"));
    for (const char* beside : {"Seat_4/ChanceItem_", "BTN_Show_My_FoldCard_"}) {
        if (!game.sees(beside)) continue;
        const ScreenBox other = widgetOnScreen(beside);
        EXPECT_FALSE(cards.overlaps(other)) << describe(cards) << " over " << beside << " " << describe(other);
    }
    game.tap("BTN_Show_My_FoldCard_");
    EXPECT_LT(card(), 0.01f);
    game.expectGone("Seat_4/Sprite_Slash_");
}

// A pause on the turn: the table comes back from the server's sync with the four cards of the board and the pot.
TEST(HoldemJourney, APauseInMidHandRestoresTheTable) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    // Nobody folds and nobody bets after the flop, so that the hand is still on after the pause.
    game.stackPairsForTheNextHand("2c 7h 3c 4h 9c");
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == TURN; }, "the turn", 120);
    game.pause(1);
    game.waitUntil([] { return HoldemGame::play().InGameFinishedSync_; }, "the sync");
    ASSERT_GE(HoldemGame::play().HD_TABLE_STATE_, TURN);
    ASSERT_LT(HoldemGame::play().HD_TABLE_STATE_, RESULT);
    EXPECT_GE(HoldemGame::play().CommunityCard_.size(), 4U);
    game.expect("CommunityCard_HD/Slot_3");
    // The board reads from the left, the flop first (on the table +x is the screen's left).
    const auto across = [&](int slot) {
        return game.expect(fmt::format("CommunityCard_HD/Slot_{}", slot)).worldPosition().x;
    };
    EXPECT_GT(across(0), across(1));
    EXPECT_GT(across(1), across(2));
    EXPECT_EQ(HoldemGame::table().board().GetCardCount(), static_cast<int>(HoldemGame::play().CommunityCard_.size()));
    game.expect("Pot_0");
    game.expect(fmt::format("Seat_{}", PlayManager_HD::kOwnPlace));
}

// The answer to the own reservation holds even when it comes while the table waits for its sync, which keeps the
// reservation: a leave called off must not stay marked "Leaving" for hands on end, with no leave to come.
TEST(HoldemJourney, AReservationAnsweredWhileTheTableResynchronisesHolds) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("BTN_Exit");
    game.waitUntil([] { return HoldemGame::play().Reserved_ == 1; }, "the reservation");
    const int seat = HoldemGame::own();
    // The table asks for its sync, and the server calls the leave off before it answers that.
    HoldemGame::table().resynchronise();
    practice::Tables<practice::HoldemTable>::of(game.server().session())
        ->reserveSitOut(seat, CS_HD_SIT_OUT_RESERVE{.Option_ = 0});
    game.waitUntil([] { return HoldemGame::play().InGameFinishedSync_; }, "the sync");
    EXPECT_EQ(HoldemGame::play().Reserved_, 0);
    game.expectGone("UILabel_Reserved");
}

// Sitting out from the next hand is asked in the seat options; the table then offers the way back.
TEST(HoldemJourney, APlayerSitsOutAndComesBack) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.tap("BTN_SitOutOption_");
    game.tap("UIToggle_HandSitOut_");
    game.waitUntil([&] { return !game.sent<CS_HD_SIT_OUT_RESERVE>().empty(); }, "the reservation");
    EXPECT_EQ(game.sent<CS_HD_SIT_OUT_RESERVE>().back().Option_, 1);
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.playUntil([&] { return game.sees("ImBack_Button_"); }, "the way back");
    // The next hand's count shows clear of the way back.
    game.waitUntil([&] { return game.sees("OpenTimer"); }, "the next hand's count", 60);
    EXPECT_FALSE(widgetOnScreen("ImBack_Button_").overlaps(widgetOnScreen<ui::Sprite>("OpenTimer")))
        << describe(widgetOnScreen("ImBack_Button_")) << " over the count "
        << describe(widgetOnScreen<ui::Sprite>("OpenTimer"));
    game.tap("ImBack_Button_");
    game.waitUntil([&] { return !game.sent<CS_HD_REQ_IM_BACK>().empty(); }, "the return");
    game.expectGone("ImBack_Button_");
}

// A few hands, side pots or not, and back to the lobby: the top bar reads what the account holds.
TEST(HoldemJourney, AfterLeavingTheTopBarReadsTheAccount) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    for (int hand = 0; hand < 3; ++hand) {
        game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "a result", 180);
        game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ != RESULT; }, "the result's end", 30);
    }
    game.waitUntil([] { return HoldemGame::table().mayLeaveNow(); }, "a moment out of the hand", 120);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    const int64_t account = game.server().session().account().chips;
    game.waitUntil([&] { return game.text("Label_Money") == ConstFunctions::GetStringWith3Dot(account); },
                   "the top bar at the account's chips", 10);
}

// Sitting out from the next hand asked in the options, then a fold: the player keeps the seat and sits out after the
// hand, where the exit's reservation would have left the table.
TEST(HoldemJourney, SittingOutKeepsTheSeatThroughTheOwnFold) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("BTN_SitOutOption_");
    game.tap("UIToggle_HandSitOut_");
    game.waitUntil([] { return HoldemGame::play().Reserved_ == 1; }, "the reservation");
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.waitUntil([] { return HoldemGame::table().InGameControls_HD_->isActionShown(); }, "the turn", 5);
    game.tap("Button_0");
    game.waitUntil([&] { return !game.sent<CS_HD_BET>().empty(); }, "the fold");
    game.waitUntil([&] { return game.sees("ImBack_Button_"); }, "sitting out", 180);
    EXPECT_TRUE(game.sent<CS_HD_GOTO_LOBBY>().empty());
    ASSERT_TRUE(openTable<InGameManager_HD>());
    EXPECT_GE(HoldemGame::own(), 0);
}

// The own badge names the hand, then runs its bar and gives the figure: three things side by side on the plate,
// on either screen shape.
TEST(HoldemJourney, TheOwnBadgesNameBarAndRateStandApart) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        game.playUntil([&] { return game.sees("OnlyMy_Label_Pedigree") && game.sees("OnlyMy_Sprite_Pedigree_"); },
                       "the own hand named beside its win rate", 120);
        game.wait(1);
        const ScreenBox name = textOnScreen("OnlyMy_Label_Name");
        const ScreenBox bar = widgetOnScreen("OnlyMy_Progress_Pedigree");
        const ScreenBox rate = textOnScreen("OnlyMy_Label_Pedigree");
        const Node& plateNode = *ui::findVisible("OnlyMy_Label_Name")->parent();
        const ScreenBox plate = onScreen(plateNode, plateNode.get<ui::Sprite>()->rect());
        EXPECT_FALSE(name.overlaps(bar)) << describe(name) << " over the bar " << describe(bar);
        EXPECT_FALSE(rate.overlaps(bar)) << describe(rate) << " over the bar " << describe(bar);
        EXPECT_TRUE(plate.holds(rate)) << describe(rate) << " on the plate " << describe(plate);
        // What the rate is measured against stands under it, clear of the round end of the plate, which curves in
        // by about a quarter of the plate's height at the caption's lowest letters.
        const ScreenBox against = textOnScreen("OnlyMy_Label_Against");
        const float roundEnd = 0.25f * (plate.max.y - plate.min.y);
        EXPECT_LE(against.max.x, plate.max.x - roundEnd) << describe(against) << " on the plate " << describe(plate);
        EXPECT_FALSE(against.overlaps(bar)) << describe(against) << " over the bar " << describe(bar);
        // The class's picture stands out of the plate's left end, drawn over it, and leaves the name clear.
        const Node& pictureNode = *ui::findVisible("OnlyMy_Sprite_Pedigree_");
        const ScreenBox picture = onScreen(pictureNode, pictureNode.get<ui::Sprite>()->rect());
        EXPECT_GT(pictureNode.siblingIndex(), plateNode.siblingIndex()) << "the plate covers the picture";
        EXPECT_GE(plate.min.x - picture.min.x, 0.6f * (picture.max.x - picture.min.x))
            << describe(picture) << " under the plate " << describe(plate);
        EXPECT_FALSE(picture.overlaps(name)) << describe(picture) << " over the name " << describe(name);
    });
}

// The word over the left column's middle seat stays off the money of the seat above it. (The right column is its
// mirror; at the practice table its upper seat stays empty.)
TEST(HoldemJourney, AMiddleSeatsWordLeavesTheMoneyAboveClear) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        game.playUntil([&] { return game.sees("Seat_2/BettingState_"); }, "a word over the middle seat", 120);
        const ScreenBox pill = widgetOnScreen<ui::Sprite>("Seat_2/BettingState_");
        const Node& plateNode = *ui::findVisible("Seat_1/Label_Chip_")->parent();
        const ScreenBox plate = onScreen(plateNode, plateNode.get<ui::Sprite>()->rect());
        EXPECT_FALSE(pill.overlaps(plate)) << describe(pill) << " over " << describe(plate);
    });
}

// The buttons of the bar round the top of the table, and what shows must leave those that show clear.
constexpr std::array kTopBarButtons{"BTN_Exit",        "BTN_SitOutOption_", "BTN_MissionHelp_",
                                    "BTN_InGameSlot_", "ChipAdd_Button_",   "BTN_Emot",
                                    "BTN_Chat",        "Button_FreeChip_",  "BTN_Store"};
void expectClearOfTheButtons(const HoldemGame& game, const ScreenBox& shown, std::string_view what) {
    for (const char* button : kTopBarButtons) {
        if (!game.sees(button)) continue;
        const ScreenBox box = widgetOnScreen(button);
        EXPECT_FALSE(shown.overlaps(box))
            << what << ": " << describe(shown) << " under " << button << " " << describe(box);
    }
}

// Every place taken, each with its hand named, as at a showdown: the nine seats as the table shows them.
void fillEveryPlace(HoldemGame& game) {
    SC_HD_SYNC_DATA sync;
    sync.TableState_ = WAIT_START;
    for (uint8_t seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        HD_SEAT_INFO& info = sync.SeatInfos_[seat];
        info.SeatIndex_ = seat;
        info.SeatState_ = HD_SEAT_STATE::JOINED_TABLE;
        info.Level_ = 40;
        info.CurChip_ = 1'240'000;
        const std::string id =
            seat == PlayManager_HD::kOwnPlace ? UserInfoManager::Instance().UserID_ : fmt::format("guest{}", seat);
        info.UserID_ = id;
        info.UserName_ = fmt::format("Player{}", seat);
    }
    game.server().session().send(sync);
    game.waitUntil([] { return HoldemGame::play().GetUserCount() == PlayManager_HD::kSeatCount; }, "nine players");
    game.wait(0.2);
}

// The whole board out at once, and an amount in the main pot and in every side pot.
void layTheBoardAndEveryPot() {
    CommunityCard_HD& board = HoldemGame::table().board();
    board.CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
    board.PlayAni_River(1, true);
    InGameUI_HD& hud = *HoldemGame::table().InGameUI_HD_;
    for (int pot = 0; pot < DEFINE_VAL::MAX_POT_COUNT; ++pot) hud.SetPot(pot, 1'240'000 + pot);
}

SeatInfo_HD& placeWidget(int place) {
    return *ui::findVisible(fmt::format("Seat_{}", place))->get<SeatInfo_HD>();
}

// Every place a winner of the same amount, its hand named, as at a pot split nine ways.
void winAtEveryPlace() {
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
        placeWidget(place).SetPedigreeText(tr(STRING_NUMBER::WORD_TWO_PAIR));
        placeWidget(place).PlayWinner();
        placeWidget(place).SetResultChipText(0, 1'240'000);
    }
}

// The longest of the blinds' words over every place.
void sayAtEveryPlace() {
    for (int place = 0; place < PlayManager_HD::kSeatCount; ++place)
        placeWidget(place).SetStatus(static_cast<int>(STRING_NUMBER::WORD_SMALL_BLIND));
}

// The names of the strong hands, bright in a dark outline, stand on a dark pill; the weak hands' dark names on gold.
TEST(HoldemJourney, AHandsNameStandsOnAPillItReadsOn) {
    HoldemGame game;
    fillEveryPlace(game);
    SeatInfo_HD& seat = placeWidget(0);
    for (const auto& [rank, pill] :
         {std::pair{HandClass::ONE_PAIR, "kit/pill_gold"}, std::pair{HandClass::STRAIGHT, "kit/pill_well"},
          std::pair{HandClass::THREE_OF_A_KIND, "kit/pill_well"}, std::pair{HandClass::TWO_PAIR, "kit/pill_gold"},
          std::pair{HandClass::FOUR_OF_A_KIND, "kit/pill_well"}}) {
        PokerHand_HD hand;
        hand.m_high_rank.m_major_rank = rank;
        hand.m_high_rank.m_minor_rank1 = 9;
        seat.SetPedigreeText_HD(hand);
        const Ref<Node> name = ui::findVisible("Seat_0/Pedigree_");
        ASSERT_TRUE(name) << static_cast<int>(rank);
        EXPECT_EQ(name->get<ui::Sprite>()->sprite(), pill) << static_cast<int>(rank);
    }
}

// A winner's amount floats up clear of every picture, hand name and name plate, of the hand number and net result
// and the buttons at the top, and of the other amounts, and stays on the screen, at every place and on either screen
// shape.
TEST(HoldemJourney, TheAmountsWonRiseClearOfTheFaces) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        HoldemGame game({.screen = screen});
        fillEveryPlace(game);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            if (place != PlayManager_HD::kOwnPlace)
                placeWidget(place).PutCard(cardsOf("Qs Qd"), HD_SHOW_CARD_OPTION::SHOW_BOTH, place);
        }
        winAtEveryPlace();
        for (const double at : {0.05, 1.2, 2.4}) {
            game.wait(at == 0.05 ? at : at == 1.2 ? 1.15 : 1.2);
            const auto amountAt = [](int place) {
                return textOnScreen(fmt::format("ResultsOver_/Seat_{}/Label_ResultChip_", place));
            };
            const Node& wellNode = *ui::findVisible("Label_Sequence_Text_")->parent();
            const ScreenBox well = onScreen(wellNode, wellNode.get<ui::Sprite>()->rect());
            for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
                const std::string seat = fmt::format("Seat_{}", place);
                const ScreenBox amount = amountAt(place);
                const std::string when = fmt::format("{} at {} s: {}", seat, at, describe(amount));
                EXPECT_FALSE(amount.overlaps(well)) << when << " over the hand number " << describe(well);
                expectClearOfTheButtons(game, amount, when);
                // The place's own dealer marker, where the marker stands when the place deals.
                HoldemGame::table().InGameUI_HD_->ShowHide_Zelk(
                    place, ui::findVisible(fmt::format("Dealers/Dealer_{}", place))->worldPosition(), 0, true);
                const ScreenBox marker = widgetOnScreen<ui::Sprite>("Zelk_");
                EXPECT_FALSE(amount.overlaps(marker)) << when << " over the dealer marker " << describe(marker);
                EXPECT_TRUE((ScreenBox{{0, 0}, Vec2(screen.width, screen.height)}.holds(amount))) << when;
                for (int other = 0; other < PlayManager_HD::kSeatCount; ++other) {
                    const std::string near = fmt::format("Seat_{}", other);
                    const ScreenBox face = widgetOnScreen(near + "/SP_Avatar_");
                    const ScreenBox name = widgetOnScreen<ui::Sprite>(near + "/Pedigree_");
                    const Node& plateNode = *ui::findVisible(near + "/Label_Chip_")->parent();
                    const ScreenBox plate = onScreen(plateNode, plateNode.get<ui::Sprite>()->rect());
                    EXPECT_FALSE(amount.overlaps(face))
                        << when << " over the face of " << near << " " << describe(face);
                    EXPECT_FALSE(amount.overlaps(name))
                        << when << " over the hand's name of " << near << " " << describe(name);
                    EXPECT_FALSE(amount.overlaps(plate))
                        << when << " over the name plate of " << near << " " << describe(plate);
                    if (other == place) continue;
                    EXPECT_FALSE(amount.overlaps(amountAt(other))) << when << " over the amount of " << near;
                    if (other == PlayManager_HD::kOwnPlace) continue;
                    const ScreenBox cards = widgetOnScreen<ui::Sprite>(near + "/Cards_/Pivot_0/Card_0")
                                                .united(widgetOnScreen<ui::Sprite>(near + "/Cards_/Pivot_1/Card_1"));
                    EXPECT_FALSE(amount.overlaps(cards))
                        << when << " over the cards of " << near << " " << describe(cards);
                }
            }
        }
    }
}

// The shown cards of the places beside the own seat stay clear of the own round bet, and the dealer marker of a middle
// place clear of that place's cards and of the bet of the place above, on either screen shape.
TEST(HoldemJourney, TheOwnBetAndTheDealerMarkerLeaveTheCardsClear) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        fillEveryPlace(game);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            if (place != PlayManager_HD::kOwnPlace)
                placeWidget(place).PutCard(cardsOf("Qs Qd"), HD_SHOW_CARD_OPTION::SHOW_BOTH, place);
            placeWidget(place).SetBet(1'151'250);
        }
        game.wait(1.5);
        const auto cards = [](int place) {
            const std::string seat = fmt::format("Seat_{}/Cards_/", place);
            return widgetOnScreen<ui::Sprite>(seat + "Pivot_0/Card_0")
                .united(widgetOnScreen<ui::Sprite>(seat + "Pivot_1/Card_1"));
        };
        const auto bet = [](int place) { return widgetOnScreen<ui::Sprite>(fmt::format("Seat_{}/Bet_", place)); };
        for (const int beside : {3, 5}) {
            EXPECT_FALSE(bet(PlayManager_HD::kOwnPlace).overlaps(cards(beside)))
                << describe(bet(PlayManager_HD::kOwnPlace)) << " over the cards of place " << beside << " "
                << describe(cards(beside));
        }
        InGameUI_HD& hud = *HoldemGame::table().InGameUI_HD_;
        for (const auto [place, above] : {std::pair{2, 1}, std::pair{6, 7}}) {
            hud.ShowHide_Zelk(place, ui::findVisible(fmt::format("Dealers/Dealer_{}", place))->worldPosition(), 0,
                              true);
            game.wait(0.1);
            const ScreenBox marker = widgetOnScreen<ui::Sprite>("Zelk_");
            EXPECT_FALSE(marker.overlaps(cards(place)))
                << describe(marker) << " over the cards of place " << place << " " << describe(cards(place));
            EXPECT_FALSE(marker.overlaps(bet(above)))
                << describe(marker) << " over the bet of place " << above << " " << describe(bet(above));
        }
    });
}

// A card turned up at a place shows its corner, rank and suit, clear of that place's level shield and picture and of
// the other card lying over it, on either side of the table and either screen shape, whichever cards are shown.
TEST(HoldemJourney, AShownCardsCornerLeavesTheLevelAndThePictureClear) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        HoldemGame game({.screen = screen});
        fillEveryPlace(game);
        for (const auto& [option, shown] : {std::pair{HD_SHOW_CARD_OPTION::SHOW_BOTH, std::vector{0, 1}},
                                            std::pair{HD_SHOW_CARD_OPTION::SHOW_FIRST, std::vector{0}},
                                            std::pair{HD_SHOW_CARD_OPTION::SHOW_SECOND, std::vector{1}}}) {
            for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
                if (place != PlayManager_HD::kOwnPlace) placeWidget(place).PutCard(cardsOf("Js 2c"), option, place);
            }
            game.wait(0.1);
            for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
                if (place == PlayManager_HD::kOwnPlace) continue;
                const std::string seat = fmt::format("Seat_{}", place);
                const ScreenBox level = widgetOnScreen<ui::Sprite>(seat + "/Level_Bg_");
                const ScreenBox face = widgetOnScreen(seat + "/SP_Avatar_");
                const float radius = (face.max.x - face.min.x) / 2;
                const ScreenBox upper = widgetOnScreen<ui::Sprite>(seat + "/Cards_/Pivot_1/Card_1");
                for (const int card : shown) {
                    const auto& sprite = *ui::findVisible(fmt::format("{}/Cards_/Pivot_{}/Card_{}", seat, card, card))
                                              ->get<ui::Sprite>();
                    const engine::Rect whole = sprite.rect();
                    const Vec2 size = whole.max - whole.min;
                    // The rank and the suit under it, in the card's upper left.
                    const ScreenBox corner = onScreen(sprite.node(), {{whole.min.x, whole.max.y - 0.42f * size.y},
                                                                      {whole.min.x + 0.3f * size.x, whole.max.y}});
                    const std::string what =
                        fmt::format("{} with option {}, card {} {}", seat, toInt(option), card, describe(corner));
                    EXPECT_FALSE(corner.overlaps(level)) << what << " under the level " << describe(level);
                    const Vec2 nearest = glm::clamp(face.centre(), corner.min, corner.max);
                    EXPECT_GT(glm::distance(nearest, face.centre()), radius)
                        << what << " under the picture " << describe(face);
                    if (card == 0)
                        EXPECT_FALSE(corner.overlaps(upper)) << what << " under the other card " << describe(upper);
                }
            }
        }
    }
}

// Each place's round bet stands over the amount that its seat shows, on screens of every shape, the one the table opens
// on and one it is turned to: the felt is drawn larger beside the seats on the narrower ones.
TEST(HoldemJourney, EveryPlacesBetStandsOverItsAmount) {
    const auto expectOverTheAmounts = [](HoldemGame& game, engine::Screen screen) {
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            placeWidget(place).SetBet(1'000);
            HoldemGame::table().betChips().PutChip(place, 1'000);
        }
        game.wait(0.5);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            const std::vector<Ref<Node>>& chips = HoldemGame::table().betChips().Chip_List_.at(place);
            ASSERT_FALSE(chips.empty()) << place;
            const Vec2 chip = engine::screenPointOf(*chips.front());
            const ScreenBox amount = widgetOnScreen<ui::Sprite>(fmt::format("Seat_{}/Bet_", place));
            const std::string what = fmt::format("{} x {}, place {}: the chips at ({:.0f}, {:.0f}), the amount {}",
                                                 screen.width, screen.height, place, chip.x, chip.y, describe(amount));
            EXPECT_NEAR(chip.x, amount.centre().x, 6) << what;
            EXPECT_GT(chip.y, amount.max.y) << what;
            EXPECT_LT(chip.y, amount.max.y + (amount.max.y - amount.min.y)) << what;
        }
    };
    for (const engine::Screen screen :
         {engine::Screen{1280, 720}, engine::Screen{1024, 768}, engine::Screen{1280, 1024}}) {
        HoldemGame game({.screen = screen});
        fillEveryPlace(game);
        expectOverTheAmounts(game, screen);
    }
    HoldemGame game;
    fillEveryPlace(game);
    game.resize({1280, 1024});
    game.wait(0.2);
    expectOverTheAmounts(game, {1280, 1024});
}

// Each place's word leaves its own level shield in sight and stands clear of the top bar's buttons, on either screen
// shape, with the longest of the blinds' words.
TEST(HoldemJourney, EveryPlacesWordLeavesItsLevelInSight) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        fillEveryPlace(game);
        sayAtEveryPlace();
        game.wait(0.3);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            const std::string seat = fmt::format("Seat_{}", place);
            const ScreenBox word = widgetOnScreen<ui::Sprite>(seat + "/BettingState_");
            const ScreenBox level = widgetOnScreen<ui::Sprite>(seat + "/Level_Bg_");
            EXPECT_FALSE(word.overlaps(level)) << seat << ": " << describe(word) << " over " << describe(level);
            expectClearOfTheButtons(game, word, seat);
        }
    });
}

// The longest hand's name on the own badge leaves the class's picture and the rate's bar clear, beside the rate and
// alone, in either language and on either screen shape.
TEST(HoldemJourney, TheOwnBadgesLongestNameLeavesThePictureClear) {
    seatedInEachLanguageAndShape([](HoldemGame& game, engine::Screen) {
        game.playUntil([&] { return game.sees("OnlyMy_Label_Pedigree") && game.sees("OnlyMy_Sprite_Pedigree_"); },
                       "the own hand named beside its win rate", 120);
        SeatInfo_HD& own = placeWidget(PlayManager_HD::kOwnPlace);
        own.SetPedigreeText_HD_NEW(royalFlush());
        for (const bool rated : {true, false}) {
            own.SetWinRate(rated, 50);
            game.wait(0.1);
            const ScreenBox name = textOnScreen("OnlyMy_Label_Name");
            const Node& pictureNode = *ui::findVisible("OnlyMy_Sprite_Pedigree_");
            const ScreenBox picture = onScreen(pictureNode, pictureNode.get<ui::Sprite>()->rect());
            EXPECT_FALSE(picture.overlaps(name)) << describe(picture) << " over the name " << describe(name);
            if (!rated) continue;
            const ScreenBox bar = widgetOnScreen("OnlyMy_Progress_Pedigree");
            EXPECT_FALSE(name.overlaps(bar)) << describe(name) << " over the bar " << describe(bar);
        }
    });
}

// The longest hand's name over every place stays on the screen and clear of the table's buttons, in either language
// and on either screen shape.
TEST(HoldemJourney, EveryPlacesLongestHandNameLeavesTheButtonsClear) {
    seatedInEachLanguageAndShape([](HoldemGame& game, engine::Screen screen) {
        fillEveryPlace(game);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            if (place != PlayManager_HD::kOwnPlace) placeWidget(place).SetPedigreeText_HD(royalFlush());
        }
        game.wait(0.1);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            if (place == PlayManager_HD::kOwnPlace) continue;
            const std::string seat = fmt::format("Seat_{}", place);
            const ScreenBox name = widgetOnScreen<ui::Sprite>(seat + "/Pedigree_");
            EXPECT_TRUE((ScreenBox{{0, 0}, Vec2(screen.width, screen.height)}.holds(name)))
                << seat << ": " << describe(name);
            expectClearOfTheButtons(game, name, seat);
        }
    });
}

// Each of the table's own buttons down the left edge and in the corner opens what it names when tapped, and the back
// key closes it again, on either screen shape.
TEST(HoldemJourney, TheTablesOwnButtonsOpenWhatTheyName) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        for (const auto& [button, opens] :
             {std::pair{"BTN_SitOutOption_", "Panel_SitOutOption_HD_"},
              std::pair{"BTN_MissionHelp_", "Root_MissionHelp_"}, std::pair{"BTN_InGameSlot_", "Panel_InGameSlot_"},
              std::pair{"ChipAdd_Button_", "Panel_BuyInfo_HD_"}}) {
            game.tap(button);
            game.expect(opens);
            game.back();
            game.expectGone(opens);
        }
    });
}

// The buttons down the left edge keep the look's 16 units from the upper left place's shield and picture, with the
// place taken, on either screen shape.
TEST(HoldemJourney, TheLeftColumnKeepsItsDistanceFromTheUpperLeftPlace) {
    constexpr float kSpacing = 16;
    seatedOnEachShape([](HoldemGame& game, engine::Screen screen) {
        fillEveryPlace(game);
        game.wait(0.5);
        // Canvas units to a screen point: the canvas keeps its width and grows taller on a narrower screen.
        const float gap = kSpacing * static_cast<float>(screen.width) / 1920;
        for (const char* part : {"Seat_1/Level_Bg_", "Seat_1/AvataBox_"}) {
            const ScreenBox box = widgetOnScreen(part);
            for (const char* button : {"BTN_SitOutOption_", "BTN_MissionHelp_", "BTN_InGameSlot_"}) {
                const ScreenBox shown = widgetOnScreen(button);
                EXPECT_FALSE(shown.overlaps(box, gap))
                    << button << " " << describe(shown) << " beside " << part << " " << describe(box);
            }
        }
    });
}

// The table's own round buttons along the top are nearly the size of the exit, and each button stands clear of the
// others and of the wells beside them, on either screen shape.
TEST(HoldemJourney, TheTopBarsButtonsAreTappableAndApart) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen screen) {
        const ScreenBox exit = widgetOnScreen("BTN_Exit");
        std::vector<std::pair<std::string, ScreenBox>> boxes;
        for (const char* button : {"BTN_SitOutOption_", "BTN_MissionHelp_", "BTN_InGameSlot_", "ChipAdd_Button_"}) {
            ASSERT_TRUE(game.sees(button)) << button;
            const ScreenBox box = widgetOnScreen(button);
            if (std::string_view(button) != "ChipAdd_Button_")
                EXPECT_GE(box.max.y - box.min.y, 0.75f * (exit.max.y - exit.min.y)) << button << " " << describe(box);
            EXPECT_TRUE((ScreenBox{{0, 0}, Vec2(screen.width, screen.height)}.holds(box))) << button << describe(box);
            boxes.emplace_back(button, box);
        }
        for (const char* well : {"LB_TableNumbers", "Label_Sequence_Text_"}) {
            const Node& node = *ui::findVisible(well)->parent();
            boxes.emplace_back(well, onScreen(node, node.get<ui::Sprite>()->rect()));
        }
        boxes.emplace_back("BTN_Exit", exit);
        for (size_t i = 0; i < 4; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].second.overlaps(boxes[j].second))
                    << boxes[i].first << " " << describe(boxes[i].second) << " over " << boxes[j].first << " "
                    << describe(boxes[j].second);
            }
        }
    });
}

// The count to the next hand leaves the felt's lettering, the way back of a player sitting out, the dealer's hands
// and the last hand's board, which stays into the count, clear, on either screen shape.
TEST(HoldemJourney, TheStartCountLeavesTheLetteringTheWayBackAndTheBoardClear) {
    seatedOnEachShape([](HoldemGame& game, engine::Screen) {
        game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "a hand's end", 180);
        game.wait(4.2);
        CommunityCard_HD& board = HoldemGame::table().board();
        board.CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
        board.PlayAni_River(1, true);
        HoldemGame::table().InGameUI_HD_->ShowOpenTimer(3);
        HoldemGame::table().InGameControls_HD_->ImBack_Button_OnOff(true);
        game.wait(0.1);
        const ScreenBox count = widgetOnScreen<ui::Sprite>("OpenTimer");
        for (const char* clear : {"FeltLettering", "ImBack_Button_", "Ondra_Hands_"}) {
            const std::string_view name = clear;
            const ScreenBox box = name == "FeltLettering"  ? textOnScreen(clear)
                                  : name == "Ondra_Hands_" ? widgetOnScreen<ui::Sprite>(clear)
                                                           : widgetOnScreen(clear);
            EXPECT_FALSE(count.overlaps(box)) << describe(count) << " over " << clear << " " << describe(box);
        }
        const std::vector<ScreenQuad> cards = cardsOnScreen(game.expect("CommunityCard_HD"));
        ASSERT_EQ(cards.size(), 5u);
        for (const ScreenQuad& card : cards)
            EXPECT_FALSE(card.overlaps(count, 4)) << describe(count) << " over the board " << describe(card.bounds());
    });
}

// A big pot's heap, a hundred chips laid in the pot's order of places, and every one of its thirteen stacks as high as
// a stack grows, stands clear of the dealer's hands and the card they hold behind it, of the pot's label under it and
// of the dealer marker of every place, on every screen shape.
TEST(HoldemJourney, ABigPotsHeapLeavesTheDealersHandsClear) {
    // A stack's footprint round its place on the felt, a chip's thickness, and the heap's objects of five chips.
    constexpr float kStackRadius = 0.15f;
    constexpr float kChipThickness = 0.03f;
    constexpr int kObjects = 100 / 5;
    // The lowest quarter of the hands' picture is the shadow that they cast on the felt, which a stack may stand on.
    constexpr float kHandsShadow = 14.0f / 60;
    // 16:9, 4:3, and the shapes between and beyond: 5:3, 16:10, 3:2, the widest that the narrow camera leaves to the
    // wide one, 5:4, and 20:9.
    for (const engine::Screen screen :
         {engine::Screen{1280, 720}, engine::Screen{1024, 768}, engine::Screen{1280, 768}, engine::Screen{1280, 800},
          engine::Screen{1440, 960}, engine::Screen{1350, 1000}, engine::Screen{1280, 1024},
          engine::Screen{1600, 720}}) {
        HoldemGame game({.screen = screen});
        HoldemGame::table().InGameUI_HD_->SetPot(0, 12'400'000);
        game.wait(0.1);
        ScreenBox hands = widgetOnScreen<ui::Sprite>("Ondra_Hands_");
        hands.min.y += (hands.max.y - hands.min.y) * kHandsShadow;
        const ScreenBox pot = widgetOnScreen<ui::Sprite>("PotInfo_HD_/Pot_0");
        std::vector<ScreenBox> markers;
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            HoldemGame::table().InGameUI_HD_->ShowHide_Zelk(
                place, ui::findVisible(fmt::format("Dealers/Dealer_{}", place))->worldPosition(), 0, true);
            markers.push_back(widgetOnScreen<ui::Sprite>("Zelk_"));
        }
        const Ref<Node> places = HoldemGame::table().node().find("BetManager_Pot_HD/PositionRoot_");
        ASSERT_TRUE(places);
        BetManager_Pot_HD& heap = HoldemGame::table().potChips();
        // Some of the order's places are drawn at random: a few heaps, and last the highest heap of all.
        constexpr int kHeaps = 5;
        for (int heapNumber = 0; heapNumber <= kHeaps; ++heapNumber) {
            heap.Init_HD();
            if (heapNumber < kHeaps) {
                for (int object = 0; object < kObjects; ++object) heap.GetPosition_HD(5);
            } else {
                for (int spot = 0; spot < std::ssize(heap.PositionCountList_); ++spot)
                    heap.AddPositionCount(spot, BetManager_Pot_HD::kStackMost);
            }
            for (size_t spot = 0; spot < places->children().size(); ++spot) {
                const Node& place = *places->children()[spot];
                const float height = std::min(heap.PositionCountList_.at(spot), BetManager_Pot_HD::kStackMost) *
                                     BetManager_Player_HD::kGap;
                ScreenBox stack{engine::screenPointOf(place), engine::screenPointOf(place)};
                for (const float x : {-kStackRadius, kStackRadius}) {
                    for (const float z : {-kStackRadius, kStackRadius}) {
                        for (const float y : {0.0f, height + kChipThickness}) {
                            const Vec2 corner = engine::screenPointOf(place, Vec3(x, y, z));
                            stack = stack.united({corner, corner});
                        }
                    }
                }
                const std::string where = fmt::format("{} x {}: {} of {} chips {}", screen.width, screen.height,
                                                      place.name(), heap.PositionCountList_.at(spot), describe(stack));
                EXPECT_FALSE(stack.overlaps(hands)) << where << " over the dealer's hands " << describe(hands);
                EXPECT_FALSE(stack.overlaps(pot)) << where << " over the pot's label " << describe(pot);
                for (int marker = 0; marker < std::ssize(markers); ++marker) {
                    EXPECT_FALSE(stack.overlaps(markers.at(marker)))
                        << where << " over the dealer marker of Seat_" << marker << " " << describe(markers.at(marker));
                }
            }
        }
    }
}

// Every pot label, the main pot and all eight side pots, reads whole on the screen, apart from the others, clear of
// the whole board and of every place's face, name plate, round bet and its chips, with every place taken, on either
// screen shape.
TEST(HoldemJourney, EveryPotsLabelStandsClearOfTheBoardAndTheBets) {
    // A card's face on the felt, and a chip's thickness.
    constexpr Vec2 kCardHalf{0.38f, 0.532f};
    constexpr float kStackRadius = 0.15f;
    constexpr float kChipThickness = 0.03f;
    seatedOnEachShape([](HoldemGame& game, engine::Screen screen) {
        fillEveryPlace(game);
        layTheBoardAndEveryPot();
        BetManager_Player_HD& bets = HoldemGame::table().betChips();
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            placeWidget(place).SetBet(1'240'000);
            bets.PushUsingChip(place);
            bets.PutChip(place, 99'990);
        }
        game.wait(0.1);
        std::vector<std::pair<std::string, ScreenBox>> others;
        for (int slot = 0; slot < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT; ++slot) {
            const Node& card = game.expect(fmt::format("CommunityCard_HD/Slot_{}/Card", slot));
            ScreenBox face{engine::screenPointOf(card), engine::screenPointOf(card)};
            for (const float x : {-kCardHalf.x, kCardHalf.x}) {
                for (const float z : {-kCardHalf.y, kCardHalf.y}) {
                    const Vec2 corner = engine::screenPointOf(card, Vec3(x, 0, z));
                    face = face.united({corner, corner});
                }
            }
            others.emplace_back(fmt::format("board card {}", slot), face);
        }
        const Ref<Node> spots = HoldemGame::table().node().find("BetManager_Player_HD/PositionRoot_");
        ASSERT_TRUE(spots);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            const std::string seat = fmt::format("Seat_{}", place);
            others.emplace_back(seat + "'s face", widgetOnScreen(seat + "/AvataBox_"));
            const Node& plate = *ui::findVisible(seat + "/Label_Chip_")->parent();
            others.emplace_back(seat + "'s plate", onScreen(plate, plate.get<ui::Sprite>()->rect()));
            const Node& pill = *ui::findVisible(seat + "/Label_Bet_")->parent();
            others.emplace_back(seat + "'s bet", onScreen(pill, pill.get<ui::Sprite>()->rect()));
            const Node& spot = *spots->children().at(place);
            const float height = bets.chipsAt(place) * BetManager_Player_HD::kGap + kChipThickness;
            ScreenBox stack{engine::screenPointOf(spot), engine::screenPointOf(spot)};
            for (const float x : {-kStackRadius, kStackRadius}) {
                for (const float z : {-kStackRadius, kStackRadius}) {
                    for (const float y : {0.0f, height}) {
                        const Vec2 corner = engine::screenPointOf(spot, Vec3(x, y, z));
                        stack = stack.united({corner, corner});
                    }
                }
            }
            others.emplace_back(seat + "'s chips", stack);
        }
        std::vector<ScreenBox> labels;
        for (int pot = 0; pot < DEFINE_VAL::MAX_POT_COUNT; ++pot) {
            const std::string name = fmt::format("PotInfo_HD_/Pot_{}", pot);
            const ScreenBox label = widgetOnScreen<ui::Sprite>(name);
            EXPECT_TRUE((ScreenBox{{0, 0}, Vec2(screen.width, screen.height)}.holds(label))) << name;
            for (const auto& [what, box] : others)
                EXPECT_FALSE(label.overlaps(box))
                    << name << " " << describe(label) << " over " << what << " " << describe(box);
            for (const ScreenBox& earlier : labels) EXPECT_FALSE(label.overlaps(earlier)) << name;
            labels.push_back(label);
        }
    });
}

// The own cards dealt, the whole board out, a full heap in the pot and every pot's label, on every screen shape: the
// main pot's label stands between the heap and the board, clear of both, and the side pots' rows clear of the own
// cards.
TEST_P(Shots, HoldemEveryPotOnEveryShape) {
    // 16:9, 4:3, 3:2, 5:4, 16:10, the widest that the narrow camera leaves to the wide one, and 20:9.
    for (const engine::Screen screen :
         {engine::Screen{1280, 720}, engine::Screen{1024, 768}, engine::Screen{1440, 960}, engine::Screen{1280, 1024},
          engine::Screen{1280, 800}, engine::Screen{1350, 1000}, engine::Screen{1600, 720}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
        HoldemGame game(inLanguage({.screen = screen}));
        game.sitDown();
        game.buyIn();
        game.waitForOwnTurn();
        game.wait(1);
        // A board of five cards that the own hand does not hold, laid as a table that is synchronised lays it.
        const HD_UserInfo* own = HoldemGame::play().MyGetUserInfo();
        ASSERT_TRUE(own);
        std::vector<HD_GAMECARD> river;
        for (const HD_GAMECARD& card : cardsOf("Ah Tc 7d 7s 2h Kc 4d 9s Jh")) {
            if (river.size() < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT &&
                std::ranges::find(own->GameCards_, card) == own->GameCards_.end())
                river.push_back(card);
        }
        CommunityCard_HD& board = HoldemGame::table().board();
        board.CommunityCardMake_HD(ConstValues::CARD_HIDE_POS_);
        for (int slot = 0; slot < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT; ++slot) {
            board.AddCard(river.at(slot));
            board.ChangeTexture(slot, river.at(slot));
        }
        board.PlayAni_River(1, true);
        for (int slot = 0; slot < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT; ++slot) {
            EXPECT_EQ(board.board()->faceOf(slot), holdemFace(river.at(slot).Shape_, river.at(slot).Number_))
                << "board card " << slot;
        }
        InGameUI_HD& hud = *HoldemGame::table().InGameUI_HD_;
        for (int pot = 0; pot < DEFINE_VAL::MAX_POT_COUNT; ++pot) hud.SetPot(pot, 1'240'000 + pot);
        // Large amounts are put until every stack stands as high as it grows, the chips beyond that taken off as they
        // come: each stack's discs are chips on the felt, not a count with only its shadow to show. Seven objects of
        // five discs at most make a full stack, under the height at which it stops.
        BetManager_Pot_HD& heap = HoldemGame::table().potChips();
        heap.Init_HD();
        constexpr int kFace = Chip_Texture_PK::kFaces;
        constexpr size_t kObjects = (BetManager_Pot_HD::kStackMost - 1) / kFace;
        const auto full = [&heap] {
            return std::ranges::all_of(heap.PositionCountList_,
                                       [](int discs) { return discs > static_cast<int>(kObjects - 1) * kFace; });
        };
        for (int put = 0; put < 100 && !full(); ++put) heap.PutChip(987'654'321'000);
        ASSERT_TRUE(full());
        EXPECT_GE(heap.ChipList_.size(), heap.PositionCountList_.size() * kObjects);
        game.wait(1);
        // A margin from the board, and a wider one from the own cards, which stand up off the felt.
        const float gap = 2 * screen.density();
        const float ownGap = 8 * screen.density();
        const std::string shape = fmt::format("{} x {}", screen.width, screen.height);
        std::vector<ScreenQuad> boardCards;
        for (int slot = 0; slot < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT; ++slot)
            boardCards.push_back(cardOnScreen(game.expect(fmt::format("CommunityCard_HD/Slot_{}/Card", slot))));
        const ScreenBox pot = widgetOnScreen<ui::Sprite>("PotInfo_HD_/Pot_0");
        for (const ScreenQuad& card : boardCards)
            EXPECT_FALSE(card.overlaps(pot, gap))
                << shape << ": the pot " << describe(pot) << " on the board's " << describe(card.bounds());
        const std::vector<ScreenQuad> ownCards = cardsOnScreen(HoldemGame::table().hand().node());
        ASSERT_EQ(ownCards.size(), 2u);
        for (int side = 1; side < DEFINE_VAL::MAX_POT_COUNT; ++side) {
            const ScreenBox label = widgetOnScreen<ui::Sprite>(fmt::format("PotInfo_HD_/Pot_{}", side));
            for (const ScreenQuad& card : ownCards)
                EXPECT_FALSE(card.overlaps(label, ownGap)) << shape << ": side pot " << side << " " << describe(label)
                                                           << " on the own " << describe(card.bounds());
        }
        game.shot(fmt::format("holdem_pots_{}x{}", screen.width, screen.height), 0.3);
    }
}

// The round's bets fly to the pot from under their labels, which stay readable until the chips have landed: no chip
// is drawn over a bet's amount.
TEST(HoldemJourney, TheGatheredChipsLeaveTheBetsLabelsReadable) {
    HoldemGame game;
    game.sitDown();
    game.buyIn();
    game.playUntil([] { return !HoldemGame::table().betChips().HD_ChipAni2D_MoveList_.empty(); }, "the gathering", 180);
    int covered = 0;
    int seen = 0;
    for (int frame = 0; frame < 40; ++frame) {
        std::map<const Node*, size_t> order;
        const std::vector<engine::PlacedNode> drawn = engine::drawOrder();
        for (size_t i = 0; i < drawn.size(); ++i) order.emplace(drawn[i].node, i);
        for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
            const std::string path = fmt::format("Seat_{}/Label_Bet_", place);
            if (!game.sees(path)) continue;
            const ScreenBox label = textOnScreen(path);
            const size_t labelAt = order.at(ui::findVisible(path).get());
            for (const Ref<Chip2D_HD>& chip :
                 HoldemGame::table().node().find("ChipAni2D_Root_")->allInChildren<Chip2D_HD>()) {
                if (!chip->node().activeInHierarchy() || chip->node().worldAlpha() == 0) continue;
                ++seen;
                if (onScreen(chip->node(), chip->Chip_->rect()).overlaps(label) && order.at(&chip->node()) > labelAt)
                    ++covered;
            }
        }
        game.wait(1.0 / 60);
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered, 0) << "frames in which a chip covered a bet's amount";
}

TEST_P(Shots, Holdem) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.shot("holdem_buyin", 0.6);
    game.buyIn();
    // The deal: the own second card on its way from the dealer's hands.
    game.playUntil(
        [] {
            const Player_HD& hand = HoldemGame::table().hand();
            return hand.GetCardCount() == 2 && hand.GetCard(1)->parent() == &hand.hand();
        },
        "the deal", 60);
    game.shot("holdem_deal", 0.1);
    // The own cards squeezed half open, the finger still on the grip. The picture comes at once: the own turn, which
    // reveals the hand, is never far off.
    game.playUntil([] { return HoldemGame::table().hand().overlay().node().activeSelf(); }, "the squeeze", 60);
    const Vec2 grip = game.pointOf("DragObject_HD");
    game.press(grip);
    game.moveTo(grip + Vec2(0, 340), 0.4);
    EXPECT_TRUE(HoldemGame::table().hand().overlay().node().activeSelf());
    game.shot("holdem_squeeze", 0);
    game.release();
    // The blinds are asked for from now on; the options list the hands played.
    game.tap("BTN_SitOutOption_");
    game.tap("UIToggle_Blind_Auto_");
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "a result", 180);
    game.wait(4.5);
    game.tap("BTN_SitOutOption_");
    game.shot("holdem_options", 0.6);
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.playUntil([&] { return game.sees("Panel_Blind_HD_/BTN_Ok"); }, "the blind", 240);
    game.shot("holdem_blind", 0.5);
    game.tap("Panel_Blind_HD_/BTN_Ok");
    bool preAction = false;
    bool turn = false;
    bool flop = false;
    bool gather = false;
    game.waitUntil(
        [&] {
            InGameControls_HD& controls = *HoldemGame::table().InGameControls_HD_;
            if (!gather && !HoldemGame::table().betChips().HD_ChipAni2D_MoveList_.empty()) {
                gather = true;
                game.shot("holdem_gather", 0.15);
            }
            if (!preAction && controls.isReserveShown()) {
                preAction = true;
                game.shot("holdem_preaction", 0.8);
            }
            if (controls.isActionShown()) {
                if (!turn) {
                    turn = true;
                    controls.setSlider(0.37f);
                    controls.SetCurrentRaise();
                    game.shot("holdem_turn", 0.8);
                }
                if (!flop && HoldemGame::table().board().GetCardCount() >= 3) {
                    flop = true;
                    game.shot("holdem_flop", 0.8);
                }
                game.answerTurn();
            }
            return HoldemGame::play().HD_TABLE_STATE_ == RESULT;
        },
        "the result", 240);
    game.shot("holdem_result", 1.2);
    // The winners' frames, and the pots flying to them.
    game.shot("holdem_payout", 2.65);
    // The amounts won float up from the winners, whose sparks play as the table clears.
    game.shot("holdem_winner", 0.9);
    // The count to the next hand, where the board will lie.
    game.waitUntil([&] { return game.sees("OpenTimer"); }, "the count to the next hand", 30);
    game.shot("holdem_count", 0.5);
}

// The player wins a hand that takes him to the next level: the fanfare's words over the own seat as the pot arrives.
TEST_P(Shots, HoldemLevelUp) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "a result", 180);
    // The hand's result as the server would have sent it had the player won the pot and a level with it.
    PlayManager_HD& play = HoldemGame::play();
    const int own = HoldemGame::own();
    SC_HD_GAME_RESULT result;
    int64_t pot = 0;
    for (const int64_t part : play.Pots_) pot += part;
    result.PotInfo_[0] = {.PotChip_ = pot};
    result.PotInfo_[0].Title_[own] = 1;
    result.Rank_[own] = 1;
    result.GetChip_[own] = pot;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (const HD_UserInfo* user = play.GetUserInfo(seat)) {
            result.CurChip_[seat] = user->Get_CurChip() + (seat == own ? pot : 0);
            result.ResultLevel_[seat] = user->SeatInfo_.Level_ + (seat == own ? 1 : 0);
            result.MaxExp_[seat] = 1'000;
        }
    }
    game.server().session().send(result);
    game.shot("holdem_level_up", 4.3);
}

// The own fold with the folded cards called back into the seat, then the own seat sitting out with the way back.
TEST_P(Shots, HoldemFoldAndSitOut) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("Button_0");
    game.expect("BTN_Show_My_FoldCard_");
    game.wait(2);
    game.tap("BTN_Show_My_FoldCard_");
    game.shot("holdem_folded", 0.3);
    game.tap("BTN_SitOutOption_");
    game.tap("UIToggle_HandSitOut_");
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.playUntil([&] { return game.sees("ImBack_Button_"); }, "the way back", 180);
    game.shot("holdem_sitting_out", 2);
}

// The leave asked for in mid-hand, marked under the exit, beside the table's buttons.
TEST_P(Shots, HoldemLeaveReserved) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    game.waitForOwnTurn();
    game.tap("BTN_Exit");
    game.waitUntil([] { return HoldemGame::play().Reserved_ == 1; }, "the reservation");
    game.shot("holdem_leave_reserved", 0.3);
}

// With losing hands no longer mucked, a hand played to its showdown, where the player is asked what to show.
void playToTheShowCardChoice(HoldemGame& game) {
    game.sitDown();
    game.buyIn();
    game.tap("BTN_SitOutOption_");
    game.tap("UIToggle_Card_Muck_");
    game.tap("Panel_SitOutOption_HD_/BTN_Close");
    game.stackPairsForTheNextHand("2c 7h 3c 4h 9c");
    game.playUntil([] { return HoldemGame::table().ShowCardAsked_; }, "the show-card choice", 180);
}

// The show-card question stands clear of the own picture and money on either screen shape, so that the player sees
// what is at stake while choosing.
TEST(HoldemJourney, TheShowCardBarLeavesTheOwnPictureAndMoneyInView) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.width, shape.height));
        HoldemGame game({.screen = shape});
        playToTheShowCardChoice(game);
        game.wait(0.8);
        const ScreenBox bar = widgetOnScreen<ui::Sprite>("ShowCard_");
        const ScreenBox screen{{0, 0}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
        EXPECT_TRUE(screen.holds(bar)) << describe(bar);
        for (const char* part : {"Seat_4/AvataBox_", "Seat_4/Label_Chip_"}) {
            const ScreenBox box = widgetOnScreen(part);
            EXPECT_FALSE(bar.overlaps(box)) << part << " " << describe(box) << " under " << describe(bar);
        }
    }
}

// With losing hands no longer mucked, the showdown asks the player what to show, and the shown card lifts.
TEST_P(Shots, HoldemShowCards) {
    HoldemGame game(inLanguage());
    playToTheShowCardChoice(game);
    game.shot("holdem_show_choice", 0.6);
    game.tap("BTN_First");
    game.shot("holdem_shown_first", 1.2);
}

// Every place taken: first with the longest of the blinds' words over each, then each a winner, as at a pot split
// nine ways, every amount rising from above its picture over the winner's frame.
TEST_P(Shots, HoldemEveryPlace) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    fillEveryPlace(game);
    sayAtEveryPlace();
    game.shot("holdem_every_word", 0.5);
    // The words are gone 2.4 s after they came.
    game.wait(2);
    winAtEveryPlace();
    game.shot("holdem_amounts_won", 1.2);
}

// The winners' sparks as the buy-in opens over the table: they lie under its shade like the rest of the table.
TEST_P(Shots, HoldemWinnersUnderAWindow) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    fillEveryPlace(game);
    winAtEveryPlace();
    game.wait(1.1);
    game.tap("ChipAdd_Button_");
    game.shot("holdem_winners_under_buyin", 0.3);
}

// Every seat holds a pair, so nobody folds, and the showdown shows every hand with its name.
TEST_P(Shots, HoldemShowdown) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    // A pair for every seat, then the board.
    game.stackPairsForTheNextHand("2c 7h 3c 4h 5d");
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "the showdown", 180);
    game.shot("holdem_showdown", 1.2);
    // Paid out: the winner's frame and amount beside the hands and their names.
    game.shot("holdem_showdown_won", 3.3);
    // The next hand the own aces make three on the board and win, kept from sight at the showdown as the player's
    // losing hands are: the winner's frame, with no word of a muck.
    game.stackPairsForTheNextHand("Ac 7h 2c 4h 8c");
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "its showdown", 180);
    game.shot("holdem_own_win_mucked", 3.9);
}

// The board is a royal flush that every hand plays, so the pot is split among all who reach the showdown: each
// winner's frame and amount, on either screen shape.
TEST_P(Shots, HoldemSplitPot) {
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        JourneyOptions options = inLanguage();
        options.screen = screen;
        HoldemGame game(std::move(options));
        game.sitDown();
        game.buyIn();
        game.stackPairsForTheNextHand("Th Jh Qh Kh Ah");
        game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "the showdown", 180);
        const std::string shape = screen.width == 1280 ? "" : "_narrow";
        game.shot("holdem_split" + shape, 1.2);
        game.shot("holdem_split_payout" + shape, 2.65);
        game.shot("holdem_split_amounts" + shape, 0.9);
    }
}

// Everybody all in before the flop: each hand is shown with its win rate, the own one on the badge, and the rates
// follow the board to the result. The table plays without its limit, so that the player may raise the whole stack.
TEST_P(Shots, HoldemAllIn) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.tap("Panel_BuyInfo_HD_/BTN_Max");
    game.buyIn();
    auto& table = *practice::Tables<practice::HoldemTable>::of(game.server().session());
    table.playWithoutLimit();
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "the first hand's end", 180);
    // A pair for every seat, so that each robot calls the whole stack; the player holds the best of them.
    const std::string ranks = "AKQJT98765";
    const int players = HoldemGame::play().GetUserCount();
    std::string deck;
    for (const char suit : {'s', 'd'}) {
        for (int seat = 0; seat < players; ++seat) deck += fmt::format("{}{} ", ranks.at(seat), suit);
    }
    table.shoe().stack(cardsOf(deck + "2c 7h 3c 4h 9c"));
    game.waitUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == PRE_FLOP; }, "the next hand", 60);
    game.waitUntil(
        [&] {
            InGameControls_HD& controls = *HoldemGame::table().InGameControls_HD_;
            if (controls.isActionShown()) {
                const bool raises =
                    game.tapIfFree("BTN_Max") && (game.tapIfFree("Button_4") || game.tapIfFree("Button_3"));
                if (!raises) game.tapIfFree("Button_2");
            }
            return HoldemGame::table().IsWinRateAll_Showed;
        },
        "every hand all in", 120);
    EXPECT_TRUE(HoldemGame::table().WinRates_[HoldemGame::own()].has_value());
    EXPECT_GE(std::ranges::count_if(HoldemGame::table().WinRates_, [](const auto& rate) { return rate.has_value(); }),
              2);
    game.shot("holdem_allin", 1);
    // The flop is laid a while after it is known, and the rates follow it.
    game.waitUntil([] { return HoldemGame::table().board().GetCardCount() >= 3; }, "the flop", 30);
    game.shot("holdem_allin_flop", 2.5);
    game.waitUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "the result", 60);
    game.shot("holdem_allin_result", 1.2);
}

// The flop gives the player three or four of a kind: the strong-hand shield names the hand over the table, and fades.
TEST_P(Shots, HoldemStrongHandShield) {
    HoldemGame game(inLanguage());
    game.sitDown();
    game.buyIn();
    game.playUntil(
        [] {
            const HD_UserInfo* mine = HoldemGame::play().MyGetUserInfo();
            return mine && mine->CardCount() == 2 && HoldemGame::play().HD_TABLE_STATE_ == PRE_FLOP;
        },
        "the own cards", 180);
    // The flop holds the other two cards of the first own card's rank.
    const HD_UserInfo& mine = *HoldemGame::play().MyGetUserInfo();
    const HD_GAMECARD first = *mine.GetCard(0);
    const HD_GAMECARD second = *mine.GetCard(1);
    std::vector<PlayingCard> flop;
    for (uint8_t shape = 0; shape < 4 && flop.size() < 2; ++shape) {
        if (shape != first.Shape_ && !(second.Number_ == first.Number_ && shape == second.Shape_))
            flop.push_back({.Shape_ = shape, .Number_ = first.Number_});
    }
    const uint8_t low = first.Number_ == 2 || second.Number_ == 2 ? 3 : 2;
    flop.push_back({.Shape_ = static_cast<uint8_t>((first.Shape_ + 1) % 4), .Number_ = low});
    practice::Tables<practice::HoldemTable>::of(game.server().session())->shoe().stack(flop);
    game.playUntil([&] { return game.sees("Sprite_Shield_"); }, "the shield", 120);
    game.shot("holdem_shield", 0.6);
    game.shot("holdem_shield_fading", 2.2);
    // The badge's name, the longest of its kind beside the rate, keeps its size.
    const auto label = [](std::string_view name) { return ui::findVisible(name)->get<ui::Label>(); };
    ASSERT_TRUE(game.sees("OnlyMy_Label_Pedigree"));
    EXPECT_GT(label("OnlyMy_Label_Name")->textSize().y, label("OnlyMy_Label_Pedigree")->textSize().y)
        << label("OnlyMy_Label_Name")->text();
}

// The short table: six places of the nine.
TEST_P(Shots, HoldemShortTable) {
    HoldemGame game(inLanguage(), 6);
    EXPECT_EQ(HoldemGame::table().MaxUserCount_, 6);
    game.sitDown();
    game.buyIn();
    game.playUntil([] { return HoldemGame::table().board().GetCardCount() >= 3; }, "the flop", 180);
    game.shot("holdem_six", 0.6);
}

// The highest heap a pot lays, with its label under it and every side pot, on either screen shape.
TEST_P(Shots, HoldemHighestHeap) {
    seatedOnEachShape(
        [](HoldemGame& game, engine::Screen screen) {
            fillEveryPlace(game);
            InGameUI_HD& hud = *HoldemGame::table().InGameUI_HD_;
            hud.SetPot(0, 96'000'000'000);
            for (int side = 1; side < DEFINE_VAL::MAX_POT_COUNT; ++side) hud.SetPot(side, side * 1'240'000);
            // Each amount lays some forty chips; after a dozen the stacks stand about as high as they grow.
            for (int amount = 0; amount < 14; ++amount) HoldemGame::table().potChips().PutChip(9'999'999'990);
            game.shot(screen.width == 1280 ? "holdem_highest_heap" : "holdem_highest_heap_4x3", 0.5);
        },
        inLanguage());
}

// A screen of 4:3: the table's camera sees wider, and the cards still lie on their places.
TEST_P(Shots, HoldemNarrowScreen) {
    JourneyOptions options = inLanguage();
    options.screen = {1024, 768};
    HoldemGame game(std::move(options));
    game.sitDown();
    game.buyIn();
    game.playUntil([] { return HoldemGame::table().board().GetCardCount() >= 3; }, "the flop", 180);
    game.shot("holdem_narrow", 1);
    // The action bar with its raise picker, then the result and its pay-out, on the narrower screen.
    game.waitUntil(
        [] {
            return HoldemGame::table().InGameControls_HD_->isActionShown() ||
                   HoldemGame::play().HD_TABLE_STATE_ == RESULT;
        },
        "the own turn or the result", 120);
    if (HoldemGame::table().InGameControls_HD_->isActionShown()) game.shot("holdem_narrow_turn", 0.6);
    game.playUntil([] { return HoldemGame::play().HD_TABLE_STATE_ == RESULT; }, "the result", 180);
    game.shot("holdem_narrow_payout", 3.9);
    game.shot("holdem_narrow_winner", 0.9);
}

// With the buy-in open and during play, on either screen shape and in either language, a toast passes along the top
// row, clear of its buttons and of all that the player needs below: the whole buy-in window, every pot, the board,
// and the face, name plate and word of every place, the two beside the dealer among them.
TEST(HoldemJourney, AToastPassesAlongTheTopRowClearOfTheBuyInThePotsAndTheCards) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{} x {}, language {}", shape.width, shape.height, toInt(language)));
            HoldemGame game({.language = language, .screen = shape});
            const auto expectClear = [&](std::vector<std::pair<std::string, ScreenBox>> clear,
                                         const std::vector<ScreenQuad>& cards) {
                for (const char* button : {"BTN_Exit", "BTN_Emot", "BTN_Chat", "Button_FreeChip_", "BTN_Store"})
                    clear.emplace_back(button, widgetOnScreen(button));
                const Node& well = *ui::findVisible("LB_TableNumbers")->parent();
                clear.emplace_back("the table's name", onScreen(well, well.get<ui::Sprite>()->rect()));
                expectToastClearOf(game, tr("SCREENSHOT_SAVED"), clear, cards);
            };
            game.sitDown();
            game.wait(0.5);
            expectClear({{"the buy-in", widgetOnScreen("Panel_BuyInfo_HD_/Frame")}}, {});

            game.buyIn();
            fillEveryPlace(game);
            sayAtEveryPlace();
            layTheBoardAndEveryPot();
            game.wait(0.1);
            std::vector<std::pair<std::string, ScreenBox>> clear;
            for (int pot = 0; pot < DEFINE_VAL::MAX_POT_COUNT; ++pot) {
                const std::string name = fmt::format("PotInfo_HD_/Pot_{}", pot);
                clear.emplace_back(name, widgetOnScreen<ui::Sprite>(name));
            }
            for (int place = 0; place < PlayManager_HD::kSeatCount; ++place) {
                const std::string seat = fmt::format("Seat_{}", place);
                clear.emplace_back(seat + "'s face", widgetOnScreen(seat + "/AvataBox_"));
                const Node& plate = *ui::findVisible(seat + "/Label_Chip_")->parent();
                clear.emplace_back(seat + "'s plate", onScreen(plate, plate.get<ui::Sprite>()->rect()));
                clear.emplace_back(seat + "'s word", widgetOnScreen<ui::Sprite>(seat + "/BettingState_"));
            }
            clear.emplace_back("the dealer's hands", widgetOnScreen<ui::Sprite>("Ondra_Hands_"));
            const std::vector<ScreenQuad> cards = cardsOnScreen(game.expect("CommunityCard_HD"));
            ASSERT_EQ(cards.size(), 5u);
            expectClear(std::move(clear), cards);
        }
    }
}

// A toast along the top row with the buy-in open, over every pot, and with every place taken and its word shown, on
// either screen shape.
TEST_P(Shots, HoldemToast) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        const std::string size = shape.width == 1280 ? "" : "_4x3";
        HoldemGame game(inLanguage({.screen = shape}));
        game.sitDown();
        PopupManager::GetInst()->ShowToast(tr("SCREENSHOT_SAVED"));
        game.shot("holdem_toast_buy_in" + size, 0.8);
        game.wait(2);
        game.buyIn();
        game.waitForOwnTurn();
        InGameUI_HD& hud = *HoldemGame::table().InGameUI_HD_;
        for (int pot = 0; pot < DEFINE_VAL::MAX_POT_COUNT; ++pot) hud.SetPot(pot, 1'240'000 + pot);
        game.wait(0.5);
        PopupManager::GetInst()->ShowToast(tr("SCREENSHOT_SAVED"));
        game.shot("holdem_toast_side_pots" + size, 0.8);
        game.wait(2);
        fillEveryPlace(game);
        sayAtEveryPlace();
        PopupManager::GetInst()->ShowToast(tr("SCREENSHOT_SAVED"));
        game.shot("holdem_toast_full" + size, 0.2);
    }
}

}  // namespace
}  // namespace zelk::test
