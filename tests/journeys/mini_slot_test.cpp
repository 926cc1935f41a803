/*
 * Plays the mini slots reached from the lobby, and the smaller slot that opens at a table, on a
 * running client with a practice server. A journey goes from the lobby through the selection into
 * a slot, sets a bet and spins. Results are made certain by queueing a win index on the server's
 * MiniSlots domain before the spin, or by putting a handler of the test's own in place of the
 * server's answer. The checks then compare the grid, the balances on both sides, the requests sent
 * and, by gameClock, the moments at which reels, wins and following spins come. Balances are often
 * written straight into UserInfoManager, which the panels read, and this has to happen before the
 * panel that shows them opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/clock.h"
#include "engine/gfx/camera.h"
#include "foundation/const_functions.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "harness/slot_machine.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "practice_server/core/session.h"
#include "practice_server/events/period_event.h"
#include "practice_server/slots/mini_slots.h"
#include "shop/protocol/event_store_records.h"
#include "shop/store_info_manager.h"
#include "slots/manager_slot.h"
#include "slots/panel_in_game_slot.h"
#include "slots/panel_mini_slot_new.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/mini_slot_records.h"
#include "slots/protocol/slot_records.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using practice::MiniSlots;

// There is one shared window to a slot number, so panel(1) and panel(6) are different windows. The
// number has to be the slot that the test opened.
Panel_MiniSlot_New& panel(int slot) {
    return sharedWindow<Panel_MiniSlot_New>(slot);
}

// Waits for the row of slot 1, so that on return the list is filled and a row can be tapped.
void openSelection(Journey& game) {
    openSlotSelection(game);
    game.expect("Grid_List_/1");
}

// The row is named by its node in the list, so "1" leads to a tap on "1/BTN_SlotSelect". The
// free-spin row "006" is tapped directly by the tests that use it.
void openSlot(Journey& game, std::string_view row) {
    game.tap(std::string(row) + "/BTN_SlotSelect");
    // Entering asks the server first, and the wait circle stands over the screen until that is
    // settled. A tap made earlier could be lost under it.
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the slot's entry");
    game.wait(0.5);
}

// Needs a spin that the client will accept: with no bet, or too little credit, the reels do not
// start and the first wait runs out. That first wait matters, since the panel is also at rest just
// before the spin begins and the second one could end at once.
void spinToRest(Journey& game, int slot) {
    game.tap("BTN_Spin");
    game.waitUntil([&] { return panel(slot).spinning(); }, "the spin");
    game.waitUntil([&] { return !panel(slot).spinning(); }, "the reels to stop", 15);
}

TEST(MiniSlotJourney, TheSelectionListsTwoRowsAndAFruitRowAndASpinPaysOnTheMiddleRow) {
    Journey game;
    game.reachLobby();
    openSelection(game);
    EXPECT_TRUE(game.sees("Grid_List_/2"));
    EXPECT_TRUE(game.sees("Grid_List_/006"));
    openSlot(game, "1");
    EXPECT_EQ(game.sent<CS_REQ_SLOT_ENTER>().size(), 1u);

    // With no line group chosen the spin is refused and nothing is sent.
    game.tap("BTN_Spin");
    EXPECT_TRUE(game.sees("BetHelp_"));
    EXPECT_TRUE(game.sent<CS_REQ_SLOT_SPIN>().empty());

    // One press chooses one line group, which is the Bet_ of 1 checked below.
    game.tap("BTN_Bet_Up");
    // The queued result is used up by the next spin, so it has to be in place before the button is
    // tapped.
    game.server().domain<MiniSlots>().queue({.winIndex = 7});
    auto& user = UserInfoManager::Instance();
    const int64_t before = user.Chip_;
    spinToRest(game, 1);
    EXPECT_FALSE(game.sees("BetHelp_")) << "the hint went with the spin played";
    const auto& grid = panel(1).grid();
    // The grid is stored reel by reel, three cells to a reel from the top down. The middle row is
    // therefore 0*3+1, 1*3+1 and 2*3+1, the cells 1, 4 and 7.
    EXPECT_EQ((std::array{grid[1], grid[4], grid[7]}), (std::array{7, 7, 7}));
    const int64_t won = MiniSlots::payOf(7) * 1000;
    // One line group stakes 1,000 chips and the symbol pays a multiple of it, so the balance moves
    // by -1,000 + payOf(7) * 1,000.
    EXPECT_EQ(user.Chip_, before - 1000 + won);
    ASSERT_EQ(game.sent<CS_REQ_SLOT_SPIN>().size(), 1u);
    EXPECT_EQ(game.sent<CS_REQ_SLOT_SPIN>()[0].Bet_, 1);

    game.tap("BTN_Close_Slot");
    EXPECT_EQ(game.sent<CS_REQ_SLOT_LEAVE>().size(), 1u);
    game.expect("Panel_Slot_Selection_");
}

// A spin's reply carries every balance that the lobby shows, the coupons too, as the server holds them.
TEST(MiniSlotJourney, ASpinLeavesTheTopBarsCouponsAsTheServerHoldsThem) {
    Journey game;
    game.reachLobby();
    const int32_t coupons = game.server().domain<practice::PeriodEvent>().of(game.server().session().account()).coupons;
    // With no coupons the test could not tell a reply that carries the count from one that leaves
    // it at zero.
    ASSERT_GT(coupons, 0);
    // The bar has to show the server's number before the spin, or a wrong figure afterwards could
    // not be laid to the reply.
    game.waitUntil([&] { return game.text("Label_Token_Coupon") == std::to_string(coupons); }, "the coupons");
    openSelection(game);
    openSlot(game, "1");
    game.tap("BTN_Bet_Up");
    spinToRest(game, 1);
    EXPECT_EQ(UserInfoManager::Instance().CouponCount_, coupons);
    game.tap("BTN_Close_Slot");
    game.wait(1);
    EXPECT_EQ(game.text("Label_Token_Coupon"), std::to_string(coupons));
}

// The jackpot plate names the jackpot once in each language: in English it does not read the word twice over.
TEST(MiniSlotJourney, TheJackpotPlateNamesTheJackpotOnceInEachLanguage) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::ENGLISH, LANGUAGE_TYPE::KOREAN}) {
        Journey game({.language = language});
        game.reachLobby();
        openSelection(game);
        openSlot(game, "1");
        // Takes the text of the whole panel and not of the plate alone, so a second mention
        // anywhere in the window is counted too.
        std::string shown = ui::shownText(panel(1).node());
        // Lower case makes "JACKPOT" and "Jackpot" count alike. The parameter is an unsigned char
        // because tolower is not defined for negative values, which the bytes of Korean text can
        // be as plain chars.
        std::ranges::transform(shown, shown.begin(), [](unsigned char c) { return std::tolower(c); });
        size_t times = 0;
        for (size_t at = shown.find("jackpot"); at != std::string::npos; at = shown.find("jackpot", at + 1)) ++times;
        EXPECT_EQ(times, 1u) << static_cast<int>(language) << ": " << shown;
        // The English word stands once in both languages; the Korean one has to be there in Korean
        // and absent in English.
        EXPECT_EQ(shown.find("잭팟") != std::string::npos, language == LANGUAGE_TYPE::KOREAN) << shown;
    }
}

// Each reel scrolls from the reply, lands a half second after the one to its left, and rests on its column of the
// grid with the filler below the window; the winning cells then blink, 0.2 s a frame, until the next spin.
TEST(MiniSlotJourney, TheReelsLandLeftToRightOnTheGridAndTheWinningLineBlinks) {
    Journey game;
    game.reachLobby();
    openSelection(game);
    openSlot(game, "1");
    game.tap("BTN_Bet_Up");
    game.server().domain<MiniSlots>().queue({.winIndex = 4});
    std::array<Ref<SlotLine_New>, 3> reels;
    for (int k = 0; k < 3; ++k) reels[k] = ui::findVisible("Reel_" + std::to_string(k))->get<SlotLine_New>();
    game.tap("BTN_Spin");
    const double tapped = gameClock().now();
    // Polls by hand in steps of 0.01 s, because the moment found here is the zero from which the
    // landings are measured.
    while (reels[0]->SPIN_STATE_ != SPIN_STATE::SPIN) {
        ASSERT_LT(gameClock().now() - tapped, 5) << "no reply";
        game.wait(0.01);
    }
    const double replied = gameClock().now();
    std::array<double, 3> landed{};
    while (reels[2]->SPIN_STATE_ != SPIN_STATE::STOP) {
        ASSERT_LT(gameClock().now() - replied, 4) << "the reels never stopped";
        game.wait(0.01);
        for (int k = 0; k < 3; ++k) {
            // A zero means that the reel has not landed yet, so the first sight of STOP is
            // recorded and later rounds leave it alone.
            if (landed[k] == 0 && reels[k]->SPIN_STATE_ == SPIN_STATE::STOP) landed[k] = gameClock().now() - replied;
            std::set<int> places;
            for (const Ref<SlotItem>& cell : reels[k]->SlotItem_) places.insert(cell->seq_);
            // A reel turns four cells round four places. The check runs at every poll of the
            // scroll, so two cells that meet in one place are caught even if they part before the
            // reel stops.
            ASSERT_EQ(places.size(), 4u) << "two cells of reel " << k << " share a place";
        }
    }
    for (int k = 0; k < 3; ++k) {
        // The bounds shift by half a second a reel: 1.55 to 1.75 s for the first, 2.05 to 2.25 for
        // the second, 2.55 to 2.75 for the third.
        EXPECT_GE(landed[k], 1.55 + 0.5 * k) << "reel " << k;
        EXPECT_LE(landed[k], 1.75 + 0.5 * k) << "reel " << k;
    }

    game.waitUntil([] { return !panel(1).spinning(); }, "the result", 10);
    const auto& grid = panel(1).grid();
    for (int k = 0; k < 3; ++k) {
        const auto column = mini_slot::reelSymbols(grid, k);
        for (const Ref<SlotItem>& cell : reels[k]->SlotItem_) {
            // Places count from 1 and the column from 0, so place 1 reads column[0]. A cell at
            // place 0 would index before the start, hence the assertion ahead of the lookup.
            ASSERT_GE(cell->seq_, 1);
            EXPECT_EQ(cell->ItemName_, GetSlotItemName(1, column[cell->seq_ - 1])) << k << " " << cell->seq_;
            // Place 2 is the middle row, the one that pays.
            EXPECT_EQ(cell->bAni_, cell->seq_ == 2) << "only the middle row blinks";
        }
    }
    // The first star reaches the Ref that the iterator points to, the second the cell itself. Any
    // reel would do, as the winning symbol is the same on the three.
    const SlotItem& winning = **std::ranges::find_if(reels[0]->SlotItem_, [](const auto& c) { return c->seq_ == 2; });
    std::set<std::string> frames;
    int changes = 0;
    const double watched = gameClock().now();
    for (std::string last = winning.frameShown(); gameClock().now() - watched < 3; game.wait(0.01)) {
        frames.insert(winning.frameShown());
        // The exchange stores the frame now shown and hands back the one before it, so the sum
        // grows by one when they differ. Over 3 s at 0.2 s a frame that makes 15, give or take the
        // first and last.
        changes += std::exchange(last, winning.frameShown()) != last;
    }
    // The symbol has two pictures, its name with 1 and with 2 at the end, and the blinking must
    // show both and no third.
    EXPECT_EQ(frames, (std::set<std::string>{GetSlotItemName(1, 4) + "1", GetSlotItemName(1, 4) + "2"}));
    EXPECT_NEAR(changes, 15, 2) << "a frame every 0.2 s over 3 s";
}

// A jackpot pushed while a slot is open rolls up to its new amount, a fiftieth of the growth every 0.1 s.
TEST(MiniSlotJourney, APushedJackpotRollsUpInFiftiethsOfItsGrowth) {
    Journey game;
    game.reachLobby();
    openSelection(game);
    openSlot(game, "1");
    const int64_t base = Manager_Slot::Instance().GetJackpot(1);
    EXPECT_EQ(game.text("Label_Board_Jackpot_"), ConstFunctions::GetStringWith3Dot(base));
    SC_SLOT_JACKPOT pushed;
    // Entry 0 is the jackpot of slot 1. A growth of 1,010 does not divide evenly: a fiftieth is 20
    // in whole numbers, fifty steps bring 1,000, and one more is needed for the last 10.
    pushed.Jackpots_[0] = base + 1'010;
    game.server().session().send(pushed);
    // The clock is started when the first step is seen and not when the record is sent, which
    // keeps the way from the server out of the timing.
    game.waitUntil([&] { return game.text("Label_Board_Jackpot_") != ConstFunctions::GetStringWith3Dot(base); },
                   "the roll");
    const double started = gameClock().realNow();
    game.wait(1);
    // Steps of 20, each at least 0.1 s after the last: no more than eleven in a second, and a frame's rounding
    // apart from ten.
    const std::string shown = game.text("Label_Jackpot_");
    // Eight to eleven steps of 20 are accepted. A figure between two steps, such as 190, would
    // mean that the roll does not move in fiftieths.
    const bool inSteps = std::ranges::any_of(std::array{160, 180, 200, 220}, [&](int rolled) {
        return shown == ConstFunctions::GetStringWith3Dot(base + rolled);
    });
    EXPECT_TRUE(inSteps) << shown;
    game.waitUntil([&] { return game.text("Label_Board_Jackpot_") == ConstFunctions::GetStringWith3Dot(base + 1'010); },
                   "the whole growth", 8);
    // Fifty-one steps in all, of which the first was already seen when the clock started; the
    // other fifty take 0.1 s or a little more apiece.
    EXPECT_GE(gameClock().realNow() - started, 5) << "fifty steps after the first";
    EXPECT_LE(gameClock().realNow() - started, 6);
}

TEST(MiniSlotJourney, AStakeAboveTheCreditStopsTheBetButAMultiplierIsTakenAndTheSpinRefused) {
    Journey game;
    game.reachLobby();
    // Five gems lie between two line groups, 4 gems, and three, 6 gems, so the third press is the
    // one to be turned down.
    UserInfoManager::Instance().Gem_ = 5;
    openSelection(game);
    openSlot(game, "2");
    // Slot 2 takes 2 gems a line group.
    for (int press = 0; press < 3; ++press) game.tap("BTN_Bet_Up");
    EXPECT_EQ(game.text("Label_BetCount_"), "4") << "a third group would stake 6 of the 5 gems";
    // The multiplier is not held to the credit: 4 * 10 = 40 stands although there are 5 gems. The
    // credit is looked at again when the spin is pressed, and that is refused before a request
    // leaves.
    game.tap("BTN_Fever_x10");
    EXPECT_EQ(game.text("Label_BetCount_"), "40");
    // The new multiplier stands over the reels on a plate that holds it whole.
    const ScreenBox plate = widgetOnScreen("Plate_SlotEffect_Fever_");
    const ScreenBox multiplier = textOnScreen("Label_SlotEffect_Fever_");
    EXPECT_TRUE(plate.holds(multiplier)) << describe(multiplier) << " off " << describe(plate);
    game.tap("BTN_Spin");
    EXPECT_TRUE(game.sees("BetHelp_"));
    EXPECT_TRUE(game.sent<CS_REQ_SLOT_SPIN>().empty());
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 5);
}

// The help page lies over the whole slot under the title band: no edge of the jackpot board or of the pay table shows
// round it, at 16:9 and at 4:3.
TEST(MiniSlotJourney, TheHelpPageCoversTheJackpotBoardAndThePayTable) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.pixels().x);
        Journey game({.screen = shape});
        game.reachLobby();
        openSelection(game);
        openSlot(game, "1");
        game.tap("BTN_Tutorial");
        const ScreenBox sheet = widgetOnScreen("TutorialSheet_");
        // The sheet must contain both boxes whole; a box that merely overlapped it would leave an
        // edge in sight.
        for (const char* covered : {"JackpotBoard_", "PayTableWell_"})
            EXPECT_TRUE(sheet.holds(widgetOnScreen(covered)))
                << covered << " " << describe(widgetOnScreen(covered)) << " round " << describe(sheet);
        // The six lines of the explanation must lie within the sheet by their drawn text, which
        // can be smaller or larger than the widget given to them.
        for (int line = 0; line < 6; ++line) {
            const ScreenBox text = textOnScreen(fmt::format("Label_Explain_{}", line));
            EXPECT_TRUE(sheet.holds(text)) << line << " " << describe(text);
        }
        // The title band and its buttons stay in sight above it.
        EXPECT_FALSE(sheet.overlaps(widgetOnScreen("BTN_Close_Slot"))) << describe(sheet);
        EXPECT_FALSE(sheet.overlaps(widgetOnScreen("BTN_Tutorial"))) << describe(sheet);
        // The button that opened the page also puts it away.
        game.tap("BTN_Tutorial");
        game.expectGone("TutorialSheet_");
    }
}

// In the Korean editions a slot that takes tokens shows the tokens as its credit, except slot 5, which shows the
// chips under the token's marks.
TEST(MiniSlotJourney, AKoreanTokenSlotShowsItsCreditUnderTokenMarks) {
    Journey game({.edition = CLIENT_TYPE::KOREAN});
    game.reachLobby();
    auto& user = UserInfoManager::Instance();
    // The two balances differ, so the figure on the label tells which one was taken.
    user.Chip_ = 7'000;
    user.Chip2_ = 300;
    SC_RST_SLOT_INFO info;
    info.SlotInfo_[0] = {.SlotIndex_ = 3, .BetType_ = REWARD_TYPE::CHIP_2, .BetValue_ = 10};
    info.SlotInfo_[1] = {.SlotIndex_ = 5, .BetType_ = REWARD_TYPE::CHIP_2, .BetValue_ = 10};
    // The slots are handed to the manager directly, which makes 3 and 5 token slots for this
    // client whatever the server lists. It has to happen before Show, where the panel reads how
    // its slot bets.
    Manager_Slot::Instance().Receive_SlotInfo(info);
    for (const auto& [slot, credit, type] : {std::tuple{3, "300", "TOKEN"}, {5, "7,000", "CHIP"}}) {
        SCOPED_TRACE(slot);
        panel(slot).Show(static_cast<uint8_t>(slot));
        EXPECT_EQ(game.text("Label_Chip_"), credit);
        EXPECT_EQ(game.text("Label_Credit_Type_"), type);
        EXPECT_EQ(ui::findVisible("Sprite_Credit_Icon_")->get<ui::Sprite>()->sprite(), "kit/icon_token");
        panel(slot).Hide();
    }
}

// Outside Korea a slot that bets tokens shows the tokens, under their name, at rest, after the stake and after a win.
TEST(MiniSlotJourney, ATokenSlotShowsTheTokensItBetsBeforeAndAfterEachSpin) {
    Journey game({.edition = CLIENT_TYPE::ASIA});
    // Changed before the client reaches the lobby, so that the slot is already a token slot when
    // its details are asked for.
    game.server().domain<MiniSlots>().slot(1)->betType = REWARD_TYPE::CHIP_2;
    game.reachLobby();
    game.server().session().account().tokens = 300'000;
    // The server's account and the client's copy are set to the same figure by hand: the server
    // reckons with the one, the label reads the other.
    UserInfoManager::Instance().Chip2_ = 300'000;
    openSelection(game);
    openSlot(game, "1");
    EXPECT_EQ(game.text("Label_Credit_Type_"), "TOKEN");
    EXPECT_EQ(ui::findVisible("Sprite_Credit_Icon_")->get<ui::Sprite>()->sprite(), "kit/icon_token");
    EXPECT_EQ(game.text("Label_Chip_"), "300,000");
    game.tap("BTN_Bet_Up");
    game.server().domain<MiniSlots>().queue({.winIndex = 3});
    game.tap("BTN_Spin");
    const int64_t stake = game.server().domain<MiniSlots>().slot(1)->betValue;
    // At this point the client has taken the stake off its own figure and the win is not yet
    // shown; it is added by the time the count is over.
    EXPECT_EQ(game.text("Label_Chip_"), ConstFunctions::GetStringWith3Dot(300'000 - stake));
    game.waitUntil([] { return !panel(1).spinning(); }, "the count", 15);
    EXPECT_EQ(game.text("Label_Chip_"), ConstFunctions::GetStringWith3Dot(game.server().session().account().tokens));
    // Makes sure that the queued win was paid. After a loss the label would agree with the server
    // as well, and the check above would say little.
    EXPECT_GT(game.server().session().account().tokens, 300'000 - stake);
}

// The free-spin slot's credit is captioned by the money that it shows: chips, where it said "Tokens".
TEST(MiniSlotJourney, TheFreeSpinSlotNamesTheChipsItShows) {
    Journey game({.edition = CLIENT_TYPE::KOREAN});
    game.reachLobby();
    // With spins in hand the free-spin row is open to play and not up for sale.
    UserInfoManager::Instance().Free_Spin_Count_ = 3;
    // The tokens are set to a figure of their own, so that showing them in place of the chips
    // would be noticed.
    UserInfoManager::Instance().Chip2_ = 300;
    openSelection(game);
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    EXPECT_EQ(game.text("Label_Const_Token_"), "Chips");
    EXPECT_EQ(ui::findVisible("Sprite_Fruit_Credit_Icon_")->get<ui::Sprite>()->sprite(), "kit/icon_chip");
    EXPECT_EQ(game.text("Label_Token_"), ConstFunctions::GetStringWith3Dot(UserInfoManager::Instance().Chip_));
}

TEST(MiniSlotJourney, WithOneFreeSpinAutoPlaySpinsOnceAndIsSwitchedOffByTheRefusal) {
    Journey game;
    game.reachLobby();
    UserInfoManager::Instance().Free_Spin_Count_ = 1;
    openSelection(game);
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    game.tap("BTN_Auto");
    game.waitUntil([] { return panel(6).spinning(); }, "the spin");
    // Both conditions are needed: in auto play the panel can be at rest between two spins while
    // the mode is still on. It ends when the next spin finds no free spin left.
    game.waitUntil([] { return !panel(6).spinning() && !panel(6).autoPlaying(); }, "auto play to end", 15);
    ASSERT_EQ(game.sent<CS_REQ_SLOT_SPIN>().size(), 1u);
    // No bet button was touched, yet the request carries 3 and 3: the free-spin slot brings its
    // own stake and multiplier.
    EXPECT_EQ(game.sent<CS_REQ_SLOT_SPIN>()[0].Bet_, 3);
    EXPECT_EQ(game.sent<CS_REQ_SLOT_SPIN>()[0].Multiply_, 3);
    EXPECT_EQ(UserInfoManager::Instance().Free_Spin_Count_, 0);
}

// The free-spin slot's note reads on one line, at a readable size, clear of the Auto button, in either language.
TEST(MiniSlotJourney, TheFreeSpinNoteReadsOnOneLineBesideTheAutoButton) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::ENGLISH, LANGUAGE_TYPE::KOREAN}) {
        SCOPED_TRACE(static_cast<int>(language));
        Journey game({.language = language});
        game.reachLobby();
        UserInfoManager::Instance().Free_Spin_Count_ = 3;
        openSelection(game);
        game.tap("006/BTN_SlotSelect");
        game.expect("Panel_MiniSlot_New_6");
        const Ref<ui::Label> note = ui::findVisible("Label_FreeSpinNote_")->get<ui::Label>();
        EXPECT_EQ(note->layout().lineCount(), 1) << note->shownText();
        // The size is checked beside the line count because text shrunk far enough would fit on
        // one line and be too small to read.
        EXPECT_GE(note->layout().fontSize(), 22);
        EXPECT_FALSE(textOnScreen("Label_FreeSpinNote_").overlaps(widgetOnScreen("BTN_Auto")));
    }
}

TEST(MiniSlotJourney, ALockedFreeSpinRowPricesTheSlotItemAfterItsSaleAndBuysItsSpins) {
    Journey game;
    game.reachLobby();
    auto& user = UserInfoManager::Instance();
    user.Free_Spin_Count_ = 0;
    // Given to both sides. 12,000 pays for the item at its sale price of 10,000 but not at the
    // full 20,000, so the purchase goes through only if the discount counts, and it leaves 2,000.
    game.server().session().account().zelkPoints = user.ZelkPoint_ = 12'000;
    openSelection(game);
    // The shop's slot item costs 20,000 ZelkPoint, half of it on sale.
    EXPECT_TRUE(game.sees("006/Lock_"));
    EXPECT_EQ(game.text("006/Label_Discount_"), "50%");
    EXPECT_EQ(game.text("006/Label_Cost_"), "10,000");
    EXPECT_EQ(game.text("006/Label_Discount_Cost_"), "20,000");
    // The row reads from left to right, each figure clear of the next and of the buy button, in both languages.
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        // The language is switched while the window is open, so the row has to lay itself out anew
        // instead of being built again.
        StringManager::Instance().setLanguage(language);
        game.wait(0.2);
        const std::array row{textOnScreen("006/Label_Discount_"), textOnScreen("006/Label_Discount_Cost_"),
                             widgetOnScreen("006/Icon_Point_"), textOnScreen("006/Label_Cost_"),
                             widgetOnScreen("006/Pill_Buy_")};
        // Five parts make four comparisons of neighbours: the right edge of one has to lie before
        // the left edge of the next.
        for (size_t i = 0; i + 1 < row.size(); ++i)
            EXPECT_LT(row[i].max.x, row[i + 1].min.x) << i << " " << describe(row[i]) << " by " << describe(row[i + 1]);
    }
    // On a locked row the same button leads to the purchase, which BTN_Buy then confirms.
    game.tap("006/BTN_SlotSelect");
    game.tap("BTN_Buy");
    game.waitUntil([&] { return user.Free_Spin_Count_ == 13; }, "the free spins");
    EXPECT_EQ(game.sent<CS_REQ_BUY_ITEM>().size(), 1u);
    EXPECT_EQ(user.ZelkPoint_, 2'000);
}

// How a win of 5,000 chips shows once the reels stop, symbol by symbol: how long after landing the money flies, or the
// count shows; whether the line blinks.
struct WinShown {
    // The index that the server's reply will name; 0 stands for a win without a symbol.
    int winIndex;
    const char* what;  // "Pref_Slot_Win" for the fly-out, "WinPill" for the count
    // Seconds from the stop of the last reel to the first sight of the win, checked to within
    // 0.05.
    double after;
    bool blinks;
};

// Spins once for each case, with the slot already open and a bet that can be paid. The handler put
// on the server refers to the local winIndex, so no further spin may be sent after this has
// returned.
void expectWinsShown(Journey& game, int slot, std::initializer_list<WinShown> cases) {
    uint8_t winIndex = 0;
    game.server().on<CS_REQ_SLOT_SPIN>([&winIndex](practice::Session& session, const CS_REQ_SLOT_SPIN&) {
        const practice::Account& account = session.account();
        // The reply names the balances as the account holds them and a fixed reward, so what
        // differs between the cases is the win index alone.
        session.send(SC_RST_SLOT_SPIN{.CurGem_ = account.gems,
                                      .CurChip_ = account.chips,
                                      .CurToken_ = account.tokens,
                                      .WinIndex_ = winIndex,
                                      .RewardType_ = REWARD_TYPE::CHIP,
                                      .RewardValue_ = 5'000});
    });
    const Ref<SlotLine_New> lastReel = ui::findVisible("Reel_2")->get<SlotLine_New>();
    for (const WinShown& c : cases) {
        SCOPED_TRACE(c.winIndex);
        // Set before the tap, as the handler reads it when the request arrives.
        winIndex = static_cast<uint8_t>(c.winIndex);
        game.tap("BTN_Spin");
        // The reel still says STOP from the round before, so its start is awaited first; otherwise
        // the next wait would end before the spin had begun.
        game.waitUntil([&] { return lastReel->SPIN_STATE_ == SPIN_STATE::SPIN; }, "the reels");
        game.waitUntil([&] { return lastReel->SPIN_STATE_ == SPIN_STATE::STOP; }, "the reels to stop");
        const double landed = gameClock().now();
        game.waitUntil([&] { return static_cast<bool>(ui::findVisible(c.what)); }, c.what);
        EXPECT_NEAR(gameClock().now() - landed, c.after, 0.05);
        bool blinks = false;
        // The reel counts as blinking if one of its cells does.
        for (const Ref<SlotItem>& cell : lastReel->SlotItem_) blinks |= cell->bAni_;
        EXPECT_EQ(blinks, c.blinks);
        const bool flies = std::string_view(c.what) == "Pref_Slot_Win";
        // One of the two ways of showing a win must be on the screen and the other not.
        EXPECT_EQ(game.sees("WinPill"), !flies) << "the count and the fly-out go apart";
        game.waitUntil([&] { return !panel(slot).spinning(); }, "the spin's end", 10);
        // Both have to be gone before the next case, or its wait would find the last win still on
        // the screen and measure a wrong time.
        game.waitUntil([] { return !ui::findVisible("Pref_Slot_Win") && !ui::findVisible("WinPill"); }, "the win");
    }
}

// The standard slot counts the four best symbols' wins after the line has blinked a second, flies the others' after
// it, and flies a win without a symbol at once.
TEST(MiniSlotJourney, AWinIsCountedOrFlownByTheSymbolWon) {
    Journey game;
    game.reachLobby();
    openSelection(game);
    openSlot(game, "1");
    game.tap("BTN_Bet_Up");
    // Symbol 2 is among the four best and is counted, 6 is flown, and 0 has no line, so it neither
    // blinks nor waits.
    expectWinsShown(game, 1,
                    {{2, "WinPill", 1.0, true}, {6, "Pref_Slot_Win", 1.0, true}, {0, "Pref_Slot_Win", 0.0, false}});
}

TEST(MiniSlotJourney, ALockedRowAt1005LessTwentyPercentCosts805) {
    Journey game;
    game.reachLobby();
    UserInfoManager::Instance().Free_Spin_Count_ = 0;
    const STORE_ITEM_DATA_NEW_SECOND* item = StoreInfoManager::Instance().New_Second_GetItemData(3);
    // The item's record is copied just below, so the test has to stop here if the shop does not
    // have it.
    ASSERT_NE(item, nullptr);
    SC_RST_STORE_LIST_NEW_SECOND list{.Count_ = 1};
    list.StoreItemList_[0] = *item;
    // A fifth of 1,005 is 201, which would leave 804, yet the price expected is 805: what comes
    // off is 200. An even price such as 1,000 would give 800 either way and not show this
    // rounding.
    list.StoreItemList_[0].PayValue_ = 1'005;
    list.StoreItemList_[0].EventStatus_ = static_cast<uint8_t>(toInt(STORE_EVENT_STATUS::DISCOUNT_20));
    // Sent before the selection opens, so that the row is priced from this list.
    game.server().session().send(list);
    game.wait(0.5);
    openSelection(game);
    EXPECT_EQ(game.text("006/Label_Discount_"), "20%");
    EXPECT_EQ(game.text("006/Label_Cost_"), "805");
    EXPECT_EQ(game.text("006/Label_Discount_Cost_"), "1,005");
    EXPECT_TRUE(game.sees("006/Event_"));
}

// The free-spin slot has no count: a win flies at once without a line, 0.2 s after the line lights for symbols 5 and
// above, and a second after it for the four best.
TEST(MiniSlotJourney, AFreeSpinsWinFliesSoonerTheSmallerItIs) {
    Journey game;
    game.reachLobby();
    UserInfoManager::Instance().Free_Spin_Count_ = 5;
    openSelection(game);
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    expectWinsShown(
        game, 6, {{6, "Pref_Slot_Win", 0.2, true}, {2, "Pref_Slot_Win", 1.0, true}, {0, "Pref_Slot_Win", 0.0, false}});
    // Three cases used three of the five spins. The test's handler sends no count, so the client
    // took them off itself.
    EXPECT_EQ(UserInfoManager::Instance().Free_Spin_Count_, 2);
}

// A result with nothing to show ends the spin; auto play, whose mark stays, spins again only when the player does.
TEST(MiniSlotJourney, NothingToShowStallsAutoPlayUntilTheNextSpin) {
    // A win index that names no symbol has nothing to show either.
    for (const uint8_t winIndex : {uint8_t{mini_slot::kNoResult}, uint8_t{37}}) {
        SCOPED_TRACE(int{winIndex});
        Journey game;
        game.reachLobby();
        openSelection(game);
        openSlot(game, "1");
        game.tap("BTN_Bet_Up");
        // One result is queued, for the first spin alone; the spins that come later in the test
        // are drawn by the server.
        game.server().domain<MiniSlots>().queue({.winIndex = winIndex});
        game.tap("BTN_Auto");
        game.waitUntil([] { return panel(1).spinning(); }, "the spin");
        game.waitUntil([] { return !panel(1).spinning(); }, "the reels", 10);
        // Long enough for auto play to have gone on by itself, which makes the count of one
        // request below mean that it stalled.
        game.wait(3);
        EXPECT_EQ(game.sent<CS_REQ_SLOT_SPIN>().size(), 1u);
        EXPECT_TRUE(game.sees("Auto_Select_"));
        EXPECT_FALSE(game.sees("WinPill") || game.sees("Pref_Slot_Win"));
        game.tap("BTN_Spin");
        // The stalled spin, the one that the player pressed and one that followed without a press
        // make three, so auto play has picked up again.
        game.waitUntil([&] { return game.sent<CS_REQ_SLOT_SPIN>().size() == 3; }, "auto play again", 15);
    }
}

TEST(MiniSlotJourney, ARefusedFreeSpinIsGivenBackEvenWhenThePanelWasClosedBeforeTheReply) {
    Journey game;
    game.reachLobby();
    // Read by the handler at each request, so the test can delay a later reply without replacing
    // the handler.
    double replyAfter = 0;
    game.server().on<CS_REQ_SLOT_SPIN>([&](practice::Session& session, const CS_REQ_SLOT_SPIN&) {
        const practice::Account& account = session.account();
        // The coupon count of 4 is there to be recognised on the client, though the spin itself is
        // refused.
        const SC_RST_SLOT_SPIN refusal{.Result_ = SLOT_SPIN_RESULT::ETC,
                                       .CurGem_ = account.gems,
                                       .CurChip_ = account.chips,
                                       .CurToken_ = account.tokens,
                                       .CurCoupon_ = 4};
        // The refusal is copied into the timer's lambda because the handler has returned by the
        // time it is sent.
        game.server().timers().after(session, replyAfter, [&session, refusal] { session.send(refusal); });
    });
    UserInfoManager::Instance().Free_Spin_Count_ = 2;
    openSelection(game);
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    const int64_t chips = UserInfoManager::Instance().Chip_;
    game.tap("BTN_Spin");
    game.waitUntil([] { return !panel(6).spinning(); }, "the refusal");
    // The spin was taken off at the tap and put back by the refusal: 2, 1, 2. The chips never
    // moved.
    EXPECT_EQ(UserInfoManager::Instance().Free_Spin_Count_, 2);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chips);
    // The reply's coupon count is taken whatever its result.
    EXPECT_EQ(UserInfoManager::Instance().CouponCount_, 4);

    // Closed while the spin is out: the reply finds no panel, and the spin still comes back.
    replyAfter = 1;
    game.tap("BTN_Spin");
    // The reply is still a second away, so the count of 1 shows that the client takes the spin off
    // at the tap.
    EXPECT_EQ(UserInfoManager::Instance().Free_Spin_Count_, 1);
    game.back();
    game.waitUntil([] { return !panel(6).isOpen(); }, "the panel to close");
    game.waitUntil([&] { return game.sent<CS_REQ_SLOT_LEAVE>().size() == 1; }, "the leave");
    // Longer than the second by which the reply is held back, so it arrives with the panel already
    // closed.
    game.wait(1.5);
    EXPECT_EQ(UserInfoManager::Instance().Free_Spin_Count_, 2);
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    // Opened again, the panel must read the count as it now stands and not as it was when it
    // closed.
    EXPECT_EQ(game.text("Label_Spin_"), "2");
}

// The lobby's regulars win now and then, and each win runs through the notice band, with its amount and money word.
TEST(MiniSlotJourney, TheRegularsWinsRunThroughTheNoticeBand) {
    Journey game({.announcements = true});
    game.reachLobby();
    // The band is looked for first, so the text is read while a notice is on the screen.
    const auto shows = [&](std::string_view part) {
        return game.sees("Ticker_") && game.text("Label_Line_").find(part) != std::string::npos;
    };
    game.waitUntil([&] { return shows("LuckyAce"); }, "a regular's win", 60);
    EXPECT_EQ(game.text("Label_Line_"), "LuckyAce won 150,000 game money on the mini slot!");
}

// A win that the client words is worded again in the language chosen while it runs, and one that waits for its turn
// is worded when it comes.
TEST(MiniSlotJourney, TheWinsOnTheNoticeBandReadInTheLanguageChosen) {
    Journey game;
    game.reachLobby();
    // Two wins are sent one after the other, so the second waits while the first runs. That gives
    // one notice on the band and one in the queue when the language changes.
    for (const char* name : {"LuckyAce", "NightOwl"}) {
        SC_RST_MINISLOT_WON_USER record;
        record.WonUser_ = {.Rank_ = 1, .UserID_ = name, .RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 500};
        game.server().session().send(record);
    }
    game.waitUntil([&] { return game.sees("Ticker_") && game.text("Label_Line_").starts_with("LuckyAce"); },
                   "the first win");
    EXPECT_EQ(game.text("Label_Line_"), "LuckyAce won 500 Gems on the mini slot!");
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    // One frame is enough: the running notice is worded anew at once, without starting over or
    // waiting for the next.
    game.step();
    EXPECT_EQ(game.text("Label_Line_"), "LuckyAce님이 미니 슬롯에서 500 젬 당첨!");
    game.waitUntil([&] { return game.text("Label_Line_").starts_with("NightOwl"); }, "the second win", 30);
    EXPECT_EQ(game.text("Label_Line_"), "NightOwl님이 미니 슬롯에서 500 젬 당첨!");
}

TEST(MiniSlotJourney, TheNoticeBandKeepsUnderTheBarsUntilAWindowOpens) {
    Journey game;
    game.reachLobby();
    PopupManager::GetInst()->Show_Notice_Message("A long line that takes a while to pass the band");
    game.wait(0.5);
    const Ref<Node> band = ui::findVisible("Ticker_");
    ASSERT_TRUE(band);
    // Place and scale are copied now, as the same node is moved and shrunk when the window opens.
    const Vec3 under = band->position();
    const float resting = band->scale().x;
    openSelection(game);
    game.wait(0.1);
    EXPECT_LT(band->position().y, under.y) << "the band rides along the bottom over a window";
    EXPECT_LT(band->scale().x, resting);
    game.tap("BTN_Close_Selection");
    game.expectGone("Panel_Slot_Selection_");
    game.wait(0.1);
    // Compared exactly, without a tolerance: the band must go back to the very place and size that
    // it had and not drift with each window.
    EXPECT_EQ(band->position(), under);
    EXPECT_EQ(band->scale().x, resting);
}

TEST(MiniSlotJourney, ALiveWinnerScrollsByAndHeadsTheWinnersWindow) {
    Journey game;
    game.reachLobby();
    openSelection(game);
    openSlot(game, "1");
    game.tap("BTN_Bet_Up");
    game.server().domain<MiniSlots>().queue({.winIndex = 1});
    spinToRest(game, 1);
    const std::string name = UserInfoManager::Instance().UserNick_;
    game.waitUntil([&] { return game.sees("Ticker_") && game.text("Label_Line_").find(name) != std::string::npos; },
                   "the notice");
    // The band runs clear of the window, beneath it, and of its close button.
    const auto span = [](const Node& node) {
        // Gives the upper and the lower edge of a widget as heights on the screen. The node's own
        // units cannot be compared, as the band and the window may be scaled differently.
        const ui::Rect box = node.get<ui::Widget>()->rect();
        return std::pair{engine::screenPointOf(node, Vec3(0, box.max.y, 0)).y,
                         engine::screenPointOf(node, Vec3(0, box.min.y, 0)).y};
    };
    const Ref<Node> close = ui::findVisible("Panel_MiniSlot_New_1/BTN_Close_Slot");
    ASSERT_TRUE(close);
    const auto [bandTop, bandBottom] = span(*ui::findVisible("Ticker_"));
    // The close button sits directly on the window, so its parent gives the window's box.
    const auto [windowTop, windowBottom] = span(*close->parent());
    // Holds the comparison below to its meaning: if screen points ran downwards, a band below the
    // window would have the larger numbers.
    ASSERT_GT(bandTop, bandBottom) << "screen points run upwards";
    EXPECT_LT(bandTop, windowBottom) << "the ticker lies over the window";
    game.tap("BTN_Close_Slot");
    game.tap("BTN_ShowWon");
    game.expect("Panel_WonPlayer_New_");
    const Ref<Node> rows = ui::findVisible("Panel_WonPlayer_New_/Rows");
    ASSERT_TRUE(rows);
    EXPECT_EQ(ui::Layout(rows->child(0)).find<ui::Label>("Label_ID_")->text(), name);
    // Nine wins are known and the window stops at seven rows, with the newest in row 0.
    EXPECT_EQ(rows->children().size(), 7u) << "the player and six of the eight who won before, no more rows than seven";
    // Ninety apart from 265 down, and the window ends a margin under the seventh.
    for (size_t i = 0; i < rows->children().size(); ++i)
        EXPECT_FLOAT_EQ(rows->child(i).position().y, 265 - 90 * static_cast<float>(i));
    const Node& last = rows->child(6);
    // Adds up the offsets of the list, of the row and of the row's lower edge, which gives the
    // foot in the window's own coordinates. The seventh row stands at 265 - 90 * 6 = -275 within
    // the list.
    const float lastFoot = rows->position().y + last.position().y + last.get<ui::Widget>()->rect().min.y;
    const float windowFoot = rows->parent()->get<ui::Widget>()->rect().min.y;
    EXPECT_GT(lastFoot - windowFoot, 24);
    EXPECT_LT(lastFoot - windowFoot, 48) << "room left empty under the last row";
}

// The lobby domain's own spin is sent by no screen; what comes of it only sets the balances, and is an error unless it
// was played in the lobby.
TEST(MiniSlotJourney, TheLobbysOwnSpinReplySetsTheBalancesAndIsAnErrorOutsideAPlayedLobbySpin) {
    struct Case {
        uint8_t result;
        bool atTable;
        bool error;
    };
    // A good result in the lobby is quiet; a failed one there, and a good one at a table, must
    // both show the error.
    for (const Case c : {Case{0, false, false}, {1, false, true}, {0, true, true}}) {
        SCOPED_TRACE(testing::Message() << int{c.result} << (c.atTable ? " at a table" : " in the lobby"));
        Journey game;
        game.reachLobby();
        if (c.atTable) game.enterTable(GAME_TYPE::BACCARAT);
        game.server().session().send(SC_RST_MINISLOT_SPIN{.Result_ = c.result, .LeftGem_ = 77, .CurChip_ = 8'800});
        // A table's own rounds set the balances again soon after.
        const auto& user = UserInfoManager::Instance();
        // Awaited in the three cases alike, since the balances are taken even from a reply that
        // counts as an error.
        game.waitUntil([&] { return user.Gem_ == 77 && user.Chip_ == 8'800; }, "the balances");
        if (c.error) {
            game.expect(tr("ERROR_OCCURRED"));
        } else {
            // An absence can be checked only after a while; looked for at once, an error box about
            // to open would be missed.
            game.wait(1);
            EXPECT_FALSE(ui::findText(tr("ERROR_OCCURRED")));
        }
    }
}

TEST_P(Shots, MiniSlotRegularsWin) {
    Journey game(inLanguage({.announcements = true}));
    game.reachLobby();
    game.waitUntil([&] { return game.sees("Ticker_"); }, "a regular's win", 60);
    game.wait(2.5);
    game.shot("mini_slot_regular_win");
}

TEST_P(Shots, MiniSlotsOutsideKorea) {
    Journey game(inLanguage({.edition = CLIENT_TYPE::ASIA}));
    game.reachLobby();
    openSelection(game);
    openSlot(game, "2");
    game.tap("BTN_Bet_Up");
    game.shot("mini_slot_gems_asia");
}

TEST_P(Shots, MiniSlots) {
    Journey game(inLanguage());
    game.reachLobby();
    openSelection(game);
    game.shot("mini_slot_selection", 1);
    {
        // The reel machine stands as a banner under the row of slots, wider than a slot's card, and its download bar
        // within the window.
        const ScreenBox card = widgetOnScreen("Grid_List_/1/BTN_SlotSelect");
        const ScreenBox banner = widgetOnScreen("DedaRid_/Sprite_BG_");
        const ScreenBox bar = widgetOnScreen("DedaRid_/DownloadRow");
        // The selection's own box is found through the close button that sits on it.
        const Ref<Node> window = ui::findVisible("BTN_Close_Selection")->parent();
        const ScreenBox inside = onScreen(*window, window->get<ui::Widget>()->rect());
        // Screen points run upwards.
        EXPECT_LT(banner.max.y, card.min.y) << describe(banner) << " against " << describe(card);
        EXPECT_GT(banner.max.x - banner.min.x, 1.5f * (card.max.x - card.min.x)) << describe(banner);
        // The download bar has to be inside the window and clear of the banner that it belongs to.
        EXPECT_TRUE(inside.holds(bar)) << describe(bar) << " outside " << describe(inside);
        EXPECT_FALSE(bar.overlaps(banner)) << describe(bar);
    }
    openSlot(game, "1");
    game.shot("mini_slot_rest");
    // Pushed by hand, so the picture does not depend on when a regular happens to win.
    PopupManager::GetInst()->Show_Notice_Message("LuckyAce : 150,000");
    game.shot("mini_slot_ticker", 0.5);
    // No bet has been chosen yet, so this press brings up the refusal that the next picture shows.
    game.tap("BTN_Spin");
    game.shot("mini_slot_refused");
    game.tap("BTN_Bet_Up");
    game.tap("BTN_Bet_Up");
    game.tap("BTN_Fever_x5");
    game.server().domain<MiniSlots>().queue({.winIndex = 3});
    game.tap("BTN_Spin");
    // The reels land one by one from about 1.65 s after the reply, so 1.8 s after the tap the
    // machine is still at work.
    game.wait(1.8);
    game.shot("mini_slot_spinning");
    // In all 4.3 s after the tap. The last reel lands about 2.65 s after the reply and symbol 3 is
    // counted a second later, so the count is on the screen by then.
    game.wait(2.5);
    game.shot("mini_slot_win", 0.1);
    game.waitUntil([] { return !panel(1).spinning(); }, "the count", 15);
    game.tap("BTN_Tutorial");
    game.shot("mini_slot_help");
    game.tap("BTN_Tutorial");
    game.tap("BTN_Close_Slot");
    game.tap("BTN_ShowWon");
    game.shot("mini_slot_winners");
    game.tap("BTN_Close_Won");

    // Set while the slot is closed, so the free-spin row opens the machine instead of offering it
    // for sale.
    UserInfoManager::Instance().Free_Spin_Count_ = 3;
    game.tap("006/BTN_SlotSelect");
    game.expect("Panel_MiniSlot_New_6");
    game.shot("mini_slot_free_spins");
    game.server().domain<MiniSlots>().queue({.winIndex = 6});
    game.tap("BTN_Spin");
    game.wait(3.3);
    game.shot("mini_slot_free_spin_win", 0.1);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Unlike the mini slots this window has no number: there is one, whichever table it is opened at.
Panel_InGameSlot& tableSlot() {
    return sharedWindow<Panel_InGameSlot>();
}

// Starts from the lobby and ends with the window open at a baccarat table. The bet is 0 after a
// first opening, so a caller has to raise it before a spin.
void openTableSlot(Journey& game) {
    game.enterTable(GAME_TYPE::BACCARAT);
    game.tap("BTN_InGameSlot_");
    game.expect("Panel_InGameSlot_");
}

TEST(InGameSlotJourney, ASpinAtATableLandsTheWinOnTheMiddleRowAndPaysInGems) {
    Journey game;
    game.reachLobby();
    openTableSlot(game);
    // The first opening sets the bet to 0, and a spin is refused until it is raised.
    game.tap("SP_Spin_");
    EXPECT_TRUE(game.sent<CS_REQ_INGAMESLOT_SPIN>().empty());
    for (int step = 0; step < 3; ++step) game.tap("OnBTN_Bet_Up");
    EXPECT_EQ(tableSlot().bet(), 3);
    auto& user = UserInfoManager::Instance();
    const int64_t before = user.Gem_;
    // The slot at the table has a queue of its own; a result queued for the mini slots would not
    // reach it.
    game.server().domain<MiniSlots>().queueInGame({.winIndex = 7});
    game.tap("SP_Spin_");
    game.waitUntil([] { return !tableSlot().spinning(); }, "the reels", 10);
    const auto& grid = tableSlot().grid();
    EXPECT_EQ((std::array{grid[1], grid[4], grid[7]}), (std::array{7, 7, 7}));
    // Three gems are staked and the pay is reckoned per gem, so the balance moves by -3 + 3 *
    // inGamePayOf(7).
    EXPECT_EQ(user.Gem_, before - 3 + 3 * MiniSlots::inGamePayOf(7));
    ASSERT_EQ(game.sent<CS_REQ_INGAMESLOT_SPIN>().size(), 1u);
    EXPECT_EQ(game.sent<CS_REQ_INGAMESLOT_SPIN>()[0].BetType_, REWARD_TYPE::GEM);
    EXPECT_EQ(game.sent<CS_REQ_INGAMESLOT_SPIN>()[0].Bet_, 3);
    // The button that opens the slot closes it as well.
    game.tap("BTN_InGameSlot_");
    game.expectGone("Panel_InGameSlot_");
}

// A win at a table shows on its pill inside the slot's window, from the moment it appears until it has faded.
TEST(InGameSlotJourney, AWinsPillStaysInsideTheSlotsWindow) {
    for (const engine::Screen shape : {engine::Screen{1920, 1080}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.pixels().x);
        Journey game({.screen = shape});
        game.reachLobby();
        openTableSlot(game);
        game.tap("OnBTN_Bet_Up");
        game.server().domain<MiniSlots>().queueInGame({.winIndex = 5});
        const ScreenBox window = widgetOnScreen("Panel_InGameSlot_");
        int frames = 0;
        // Runs with every frame that the game plays during the taps and waits below, so the pill
        // is checked all along its way and not at a few moments.
        game.afterEachFrame = [&] {
            if (!game.sees("Pref_InGameSlot_Win_/Pill_")) return;
            ++frames;
            const ScreenBox pill = widgetOnScreen("Pref_InGameSlot_Win_/Pill_");
            EXPECT_TRUE(window.holds(pill)) << describe(pill) << " outside " << describe(window);
        };
        game.tap("SP_Spin_");
        game.waitUntil([] { return !tableSlot().spinning(); }, "the win", 10);
        // Keeps the frames coming after the spin has ended, while the pill fades.
        game.wait(2);
        // The callback refers to the locals window and frames, which go before the game does, so
        // it is taken off first.
        game.afterEachFrame = nullptr;
        // Proves that the pill was seen at all; otherwise the checks inside the callback might not
        // have run once.
        EXPECT_GT(frames, 10);
    }
}

TEST(InGameSlotJourney, HoldingSpinLongerThanItsTimeAutoPlaysUntilATapStopsIt) {
    Journey game;
    game.reachLobby();
    openTableSlot(game);
    game.tap("OnBTN_Bet_Up");
    // A press that is let go too early counts as a tap, so it plays one spin, whose end is awaited
    // before the longer press.
    game.longPress("SP_Spin_", 1.5);
    EXPECT_FALSE(tableSlot().autoPlaying()) << "1.5 s is not long enough";
    game.waitUntil([] { return !tableSlot().spinning(); }, "the tap's spin", 10);
    game.longPress("SP_Spin_", 2.0);
    EXPECT_TRUE(tableSlot().autoPlaying());
    // The first request was the tap's and the second may be the long press's own, so the third is
    // the one that auto play must have sent.
    game.waitUntil([&] { return game.sent<CS_REQ_INGAMESLOT_SPIN>().size() >= 3; }, "auto play", 20);
    game.tap("SP_Spin_");
    EXPECT_FALSE(tableSlot().autoPlaying());
}

// In auto play the next spin follows 2.5 s after the reels stop on a win (the win's 0.5 s and 2 more), 1 s after a
// loss.
TEST(InGameSlotJourney, AutoPlayWaitsLongerAfterAWin) {
    Journey game;
    game.reachLobby();
    openTableSlot(game);
    game.tap("OnBTN_Bet_Up");
    auto& slots = game.server().domain<MiniSlots>();
    // A win and then losses, so that the first pause measured follows a win and the second a loss.
    // The third result covers the spin that ends the last pause.
    slots.queueInGame({.winIndex = 5});
    slots.queueInGame({.winIndex = 0});
    slots.queueInGame({.winIndex = 0});
    const Ref<SlotLine_New> lastColumn = ui::findVisible("SlotLine_2")->get<SlotLine_New>();
    game.longPress("SP_Spin_", 2.0);
    ASSERT_TRUE(tableSlot().autoPlaying());
    // The first number is how many requests have gone out when the pause begins, so one more than
    // that marks the next spin. The second is the pause expected in seconds.
    for (const auto [spin, pause] : {std::pair{1u, 2.5}, {2u, 1.0}}) {
        SCOPED_TRACE(spin);
        game.waitUntil([&] { return lastColumn->SPIN_STATE_ == SPIN_STATE::SPIN; }, "the reels");
        game.waitUntil([&] { return lastColumn->SPIN_STATE_ == SPIN_STATE::STOP; }, "the reels to stop");
        // Measured from the stop of the last column, as the pauses are reckoned from the end of
        // the reels and not from the tap.
        const double stopped = gameClock().now();
        game.waitUntil([&] { return game.sent<CS_REQ_INGAMESLOT_SPIN>().size() > spin; }, "the next spin");
        EXPECT_NEAR(gameClock().now() - stopped, pause, 0.1);
    }
    game.tap("SP_Spin_");
}

TEST(InGameSlotJourney, TheBetRisesNoFurtherThanTheGemsOrTheServersLargestBet) {
    Journey game;
    game.reachLobby();
    UserInfoManager::Instance().Gem_ = 3;
    openTableSlot(game);
    // Five presses against three gems: the last two must change nothing.
    for (int press = 0; press < 5; ++press) game.tap("OnBTN_Bet_Up");
    EXPECT_EQ(tableSlot().bet(), 3);
    game.tap("BTN_InGameSlot_");
    // Changed while the slot is closed. With 5,000 gems the credit is out of the way and the
    // server's largest bet becomes the limit.
    UserInfoManager::Instance().Gem_ = 5'000;
    game.tap("BTN_InGameSlot_");
    for (int64_t press = 0; press < MiniSlots::kInGameMaxBet; ++press) game.tap("OnBTN_Bet_Up");
    EXPECT_EQ(tableSlot().bet(), MiniSlots::kInGameMaxBet);
    EXPECT_EQ(game.text("Label_BetValue_"), "100");
    // Two presses more than the 100 that lead back to nothing, to show that the bet stops at 0 and
    // does not go below.
    for (int press = 0; press < 102; ++press) game.tap("OnBTN_Bet_Down");
    EXPECT_EQ(tableSlot().bet(), 0);
}

TEST(InGameSlotJourney, ASlotSwitchedOffSinceItOpenedClosesAtTheNextSpin) {
    Journey game;
    game.reachLobby();
    openTableSlot(game);
    game.tap("OnBTN_Bet_Up");
    // The server's word that the slot is off comes while the window is open. The window stays
    // until the next spin, which must close it and send nothing.
    game.server().session().send(SC_RST_INGAMESLOT_INFO{.SlotInfo_ = {.OnOff_ = 0, .BetType_ = REWARD_TYPE::GEM}});
    game.wait(0.2);
    game.tap("SP_Spin_");
    game.expectGone("Panel_InGameSlot_");
    EXPECT_TRUE(game.sent<CS_REQ_INGAMESLOT_SPIN>().empty());
}

TEST(InGameSlotJourney, ARefusedSpinGivesTheBetBackAndEndsAutoPlay) {
    Journey game;
    game.reachLobby();
    // Answers every spin with a refusal and the account's gems, from which nothing was taken.
    game.server().on<CS_REQ_INGAMESLOT_SPIN>([](practice::Session& session, const CS_REQ_INGAMESLOT_SPIN&) {
        session.send(SC_RST_INGAMESLOT_SPIN{.Result_ = 1, .CurGem_ = session.account().gems});
    });
    openTableSlot(game);
    game.tap("OnBTN_Bet_Up");
    // Read after the bet was raised and before the spin, so it is the figure that the refusal has
    // to restore.
    const int64_t before = UserInfoManager::Instance().Gem_;
    game.tap("SP_Spin_");
    game.waitUntil([] { return !tableSlot().spinning(); }, "the refusal");
    EXPECT_EQ(UserInfoManager::Instance().Gem_, before);
    EXPECT_FALSE(tableSlot().autoPlaying());
}

TEST(InGameSlotJourney, EveryTableHidesTheSlotButtonWhileTheServerHasTheSlotOff) {
    for (const GAME_TYPE type : {GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::POKER, GAME_TYPE::BADUGI,
                                 GAME_TYPE::HOLDEM, GAME_TYPE::BLACKJACK_SOLO, GAME_TYPE::GOSTOP}) {
        SCOPED_TRACE(static_cast<int>(type));
        Journey game;
        // Put in place before the login, so the client hears that the slot is off whenever it
        // first asks.
        game.server().on<CS_REQ_INGAMESLOT_INFO>([](practice::Session& session) {
            session.send(SC_RST_INGAMESLOT_INFO{.SlotInfo_ = {.OnOff_ = 0, .BetType_ = REWARD_TYPE::GEM}});
        });
        game.reachLobby();
        game.enterTable(type);
        EXPECT_FALSE(game.sees("BTN_InGameSlot_"));
    }
}

// On a screen of 4:3: the selection, a slot at rest and the slot at a table.
TEST_P(Shots, MiniSlotsNarrow) {
    {
        // The block ends this game before the next one is made. Two at a time would share the
        // client's singletons.
        Journey game(inLanguage({.screen = {1024, 768}}));
        game.reachLobby();
        openSelection(game);
        game.shot("mini_slot_4by3_selection", 1);
        openSlot(game, "1");
        game.shot("mini_slot_4by3_rest");
    }
    Journey game(inLanguage({.screen = {1024, 768}}));
    game.reachLobby();
    openTableSlot(game);
    game.shot("in_game_slot_4by3_rest");
}

TEST_P(Shots, InGameSlot) {
    Journey game(inLanguage());
    game.reachLobby();
    openTableSlot(game);
    for (int step = 0; step < 5; ++step) game.tap("OnBTN_Bet_Up");
    game.shot("in_game_slot_rest");
    game.server().domain<MiniSlots>().queueInGame({.winIndex = 1});
    game.tap("SP_Spin_");
    game.wait(2.9);
    game.shot("in_game_slot_win", 0.1);
    // The spin has to be over first, so that the long press starts auto play from rest.
    game.waitUntil([] { return !tableSlot().spinning(); }, "the win");
    game.longPress("SP_Spin_", 2.0);
    game.wait(0.5);
    game.shot("in_game_slot_auto");
}

}  // namespace
}  // namespace zelk::test
