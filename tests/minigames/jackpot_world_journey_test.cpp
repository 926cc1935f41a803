/*
 * Plays through jackpot world and the piggy bank as a player would, with the client running
 * against the practice server. A Journey taps buttons and reads labels by name, while the tests
 * change the server's state directly to set up a case. Results are checked on three sides: what
 * the screen shows, which requests were sent, and whether the client's balances equal the server's
 * account. Timing is measured on the game clock, and waits stand between a request and the first
 * look at its outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/enums/client_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/panel_jackpot_game.h"
#include "minigames/panel_jackpot_land.h"
#include "minigames/panel_pig_event.h"
#include "minigames/pig_event_manager.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/minigames/jackpot_world.h"
#include "practice_server/minigames/piggy_bank.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk::test {
namespace {

using practice::JackpotWorld;
using practice::PiggyBank;

// The account as the server holds it. Comparing it with UserInfoManager shows whether the client
// has booked the server's figures.
practice::Account& account(Journey& game) {
    return game.server().session().account();
}

// As the top bar writes it.
std::string shown(int64_t amount) {
    return ConstFunctions::GetChipsString(amount);
}

// From the lobby to the game view, spending one ticket; the entry is confirmed once.
void enterJackpotWorld(Journey& game) {
    game.reachLobby();
    game.tap("BTN_JackpotWorld_");
    game.expect("Panel_JackpotLand_");
    game.tap("BTN_Entrance");
    game.tap("BTN_OK");
    game.expect("Panel_JackpotGame_");
}

// The plays-left label, as the game view shows it.
int32_t playsShown(Journey& game) {
    const std::string label = game.text("Label_CurSlotCount_");
    // Reads the number behind the last colon, so the wording before it may change with the
    // language. A label without a colon is parsed from its start, and one without a number makes
    // stoi throw.
    return std::stoi(label.substr(label.rfind(':') + 1));
}

// Picks the first machine and confirms the purchase. One call starts the whole run: the remaining
// plays follow without another tap.
void startChipMachine(Journey& game) {
    game.tap("JackpotWorld_RandomBox_0/BTN_Buy");
    game.tap("Panel_RabdomBoxBuy_/BTN_Buy");
}

TEST(JackpotWorld, ATicketEntersOnceAndPlaysItsThreeThenTheViewCloses) {
    Journey game;
    enterJackpotWorld(game);
    ASSERT_EQ(game.sent<CS_REQ_JACKPOTWORLD_TICKET_USE>().size(), 1u);
    // Entering spends the only ticket, and its three plays are then all available.
    EXPECT_EQ(game.server().domain<JackpotWorld>().of(account(game)).tickets, 0);
    EXPECT_EQ(playsShown(game), 3);
    // Ten rows of recent winners, the missing ones made from the first; the empty ones keep alternating colours.
    const auto background = [&](int row) {
        // Looks the row up afresh on each call and reads the colour its background sprite has at
        // that moment.
        return ui::Layout(game.expect(ui::format("Item_JPW_HighScore_{0}", row))).find<ui::Sprite>("Bg")->color();
    };
    EXPECT_EQ(game.text("Item_JPW_HighScore_5/Label_Name"), "Lucky9");
    EXPECT_EQ(game.text("Item_JPW_HighScore_6/Label_Name"), "");
    // Even rows share the colour of row 0 and odd rows that of row 1, so row 7 is compared with
    // row 1. The check after the loop makes sure that the two colours really differ.
    for (int row = 2; row < 10; ++row) EXPECT_EQ(background(row), background(row % 2)) << row;
    EXPECT_NE(background(0), background(1));

    startChipMachine(game);
    // Between plays the screen is held, but no request stands unanswered for long: nothing counts as lost.
    bool heldWithoutCircle = false;
    // Game times at which a play request was first seen, filled in frame by frame by the hook
    // below.
    std::vector<double> requested;
    game.afterEachFrame = [&] {
        // The sent list only tells how many requests there are, so a count above the times noted
        // so far marks a new one.
        if (game.sent<CS_REQ_JACKPOT_RANDOM_BOX_USE>().size() > requested.size()) {
            requested.push_back(engine::gameClock().now());
        }
        // One matching frame is enough, as the flag is never lowered again: at least one play
        // booked, the game view still open and no wait circle on screen.
        heldWithoutCircle |= JackpotWorldManager::Instance().SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_ < 3 &&
                             !PopupManager::GetInst()->IsShowWaitCircle() && isWindowOpen<Panel_JackpotGame>();
    };
    game.waitUntil([&] { return playsShown(game) == 0; }, "the third play booked");
    // Taken once the label reads 0, so the next check measures how long the finished view stays:
    // about one second.
    const double booked = engine::gameClock().now();
    game.waitUntil([] { return !isWindowOpen<Panel_JackpotGame>(); }, "the view to close");
    EXPECT_NEAR(engine::gameClock().now() - booked, 1, 0.1);
    // The hook refers to local variables declared after the journey, so it is removed before they
    // go out of scope.
    game.afterEachFrame = {};
    EXPECT_TRUE(heldWithoutCircle);
    // Each result shows for a second and a half at least before the next play is asked for.
    ASSERT_EQ(requested.size(), 3u);
    // Three requests give two gaps, and each has to be at least 1.5 seconds long.
    for (size_t i = 1; i < requested.size(); ++i) EXPECT_GE(requested[i] - requested[i - 1], 1.5) << i;

    const auto plays = game.sent<CS_REQ_JACKPOT_RANDOM_BOX_USE>();
    ASSERT_EQ(plays.size(), 3u);
    for (const auto& play : plays) EXPECT_EQ(play.RandomBoxIndex_, 0);
    // With no plays left the popup stays for a new entry; the money is the server's.
    EXPECT_TRUE(isWindowOpen<Panel_JackpotLand>());
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account(game).chips);
    // The booked balance is compared at once, but the top bar is given time to settle on the
    // amount before its text is read.
    game.wait(6);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), shown(account(game).chips));
}

TEST(JackpotWorld, ARunCutByQuittingKeepsItsPlaysAndTheNextVisitGoesStraightIn) {
    Journey game;
    enterJackpotWorld(game);
    startChipMachine(game);
    // Quits in the middle of a run, after the first play is booked and before the label has
    // counted down to 0.
    game.waitUntil([&] { return playsShown(game) == 2; }, "the first play booked");
    // Counted before the restart, so the second visit can be shown to add no ticket request.
    const size_t entries = game.sent<CS_REQ_JACKPOTWORLD_TICKET_USE>().size();
    game.restart();
    game.reachLobby();
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account(game).chips);
    game.tap("BTN_JackpotWorld_");
    // Plays left: no ticket, no question.
    game.expect("Panel_JackpotGame_");
    // Compared with the server's count and not with a fixed 2, because the server is the side that
    // keeps the plays across a restart.
    EXPECT_EQ(playsShown(game), game.server().domain<JackpotWorld>().of(account(game)).plays);
    EXPECT_EQ(game.sent<CS_REQ_JACKPOTWORLD_TICKET_USE>().size(), entries);
    // Closing the view with plays left leaves jackpot world altogether.
    game.tap("Panel_JackpotGame_/BTN_Close");
    game.waitUntil([] { return !isWindowOpen<Panel_JackpotLand>(); }, "the popup to close too");
}

// Jackpot world closed since the lobby was drawn: the answer hides the lobby's button, and the entry closes the popup.
TEST(JackpotWorld, AClosedJackpotWorldHidesItsButtonAndTheEntryClosesThePopup) {
    Journey game;
    game.reachLobby();
    // Closed only after the lobby is up, so its button is still there to be tapped.
    game.server().domain<JackpotWorld>().open = false;
    game.tap("BTN_JackpotWorld_");
    game.expect("Panel_JackpotLand_");
    EXPECT_FALSE(game.sees("BTN_JackpotWorld_"));
    game.tap("BTN_Entrance");
    game.waitUntil([] { return !isWindowOpen<Panel_JackpotLand>(); }, "the popup to close");
    // The client already knows that jackpot world is closed, so it leaves without asking to spend
    // a ticket.
    EXPECT_TRUE(game.sent<CS_REQ_JACKPOTWORLD_TICKET_USE>().empty());
}

// A play that the server refuses says why and ends the run: nothing more is asked, and the view can be left.
TEST(JackpotWorld, ARefusedPlayEndsTheRun) {
    Journey game;
    enterJackpotWorld(game);
    // Closed after the entry, so that it is the play that gets refused and not the ticket.
    game.server().domain<JackpotWorld>().open = false;
    startChipMachine(game);
    game.expect("This is unavailable right now.");
    game.tap("BTN_OK");
    // Twice the 1.5 seconds that separate two plays, so a second request would have gone out by
    // now if the run had continued.
    game.wait(3);
    EXPECT_EQ(game.sent<CS_REQ_JACKPOT_RANDOM_BOX_USE>().size(), 1u);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    // The refused play costs nothing: all three are still shown.
    EXPECT_EQ(playsShown(game), 3);
    game.back();
    game.waitUntil([] { return !isWindowOpen<Panel_JackpotGame>(); }, "the view to close");
}

TEST(JackpotWorld, WithoutATicketTheEntryOffersOneAndBuysItWithChips) {
    Journey game;
    game.reachLobby();
    // Takes the ticket away on the server before the popup is opened, so the entry finds none to
    // spend.
    game.server().domain<JackpotWorld>().of(account(game)).tickets = 0;
    game.tap("BTN_JackpotWorld_");
    game.tap("BTN_Entrance");
    game.tap("BTN_OK");
    game.expect("Panel_JackpotLandTicketCreate_");
    // Read before the purchase is confirmed, to measure the price as the difference.
    const int64_t before = account(game).chips;
    game.tap("BTN_Ok");
    game.waitUntil([&] { return game.text("Label_Ticket_Count_") == "1"; }, "the ticket bought");
    ASSERT_EQ(game.sent<CS_REQ_JACKPOTWORLD_TICKET_BUY>().size(), 1u);
    // With no other currency chosen, the purchase goes out with type 1, chips.
    EXPECT_EQ(game.sent<CS_REQ_JACKPOTWORLD_TICKET_BUY>().back().RewardType_, 1);
    EXPECT_EQ(account(game).chips, before - 1'000'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account(game).chips);
    // Buying a ticket does not use it: the player still has to enter.
    EXPECT_TRUE(game.sent<CS_REQ_JACKPOTWORLD_TICKET_USE>().empty());
}

// Tokens pay for a ticket only in the Korean editions; elsewhere the token option and the lobby's token savings are
// not shown.
TEST(JackpotWorld, TokensBuyATicketInAKoreanEditionAndAreNotOfferedInAnother) {
    // Each edition gets a journey of its own, so nothing bought or booked in the first carries
    // over to the second.
    for (const CLIENT_TYPE edition : {CLIENT_TYPE::Pastrel, CLIENT_TYPE::Selvar}) {
        const bool korean = edition == CLIENT_TYPE::Pastrel;
        Journey game({.edition = edition});
        game.reachLobby();
        // The part in brackets is the token savings, which the other edition leaves out
        // altogether.
        EXPECT_EQ(game.text("Label_PIG_Chip_"), korean ? "2M (0)" : "2M");
        game.server().domain<JackpotWorld>().of(account(game)).tickets = 0;
        game.tap("BTN_JackpotWorld_");
        game.tap("BTN_Entrance");
        game.tap("BTN_OK");
        game.expect("Panel_JackpotLandTicketCreate_");
        EXPECT_TRUE(game.sees("Chip_"));
        EXPECT_FALSE(game.sees("ZelkPoint_"));
        EXPECT_EQ(game.sees("Token_"), korean);
        // The other edition is done once the token option is known to be missing, since it has no
        // token purchase to try.
        if (!korean) continue;
        const int64_t tokens = account(game).tokens;
        game.tap("Token_");
        game.tap("BTN_Ok");
        game.waitUntil([&] { return !game.sent<CS_REQ_JACKPOTWORLD_TICKET_BUY>().empty(); }, "the purchase");
        EXPECT_EQ(game.sent<CS_REQ_JACKPOTWORLD_TICKET_BUY>().back().RewardType_, 12);
        game.waitUntil([&] { return game.text("Label_Ticket_Count_") == "1"; }, "the ticket bought");
        // The price is taken from the tokens on the server, and the client's balance must follow
        // it.
        EXPECT_EQ(account(game).tokens, tokens - 5'000'000);
        EXPECT_EQ(UserInfoManager::Instance().Chip2_, account(game).tokens);
    }
}

// Gives the server's piggy bank the chips wanted and opens its popup. The lobby has to be reached
// first, because the new state is sent over the running session.
void openPiggyBank(Journey& game, int64_t saved) {
    game.reachLobby();
    PiggyBank& bank = game.server().domain<PiggyBank>();
    bank.of(account(game)).chips = saved;
    bank.sendState(game.server().session());
    // Lets the new state arrive before the popup opens, which would otherwise still show the old
    // savings.
    game.wait(0.5);
    game.tap("BTN_PIG_");
    game.expect("Panel_PIG_EVENT_");
}

TEST(PiggyBank, TheHammerIsRefusedBelowTenThousandChipsAndPaysFromThem) {
    Journey game;
    openPiggyBank(game, 9'999);
    game.tap("BTN_GoldHammer_1");
    // English writes the minimum in the short form.
    EXPECT_EQ(game.text("Label_Message_"), "Save at least 10K chips before breaking it.");
    game.tap("BTN_OK");
    // The client turns the hammer down by itself, so the server never hears of it.
    EXPECT_TRUE(game.sent<CS_REQ_GOLDHAMMER_USE>().empty());
    game.tap("Panel_PIG_EVENT_/BTN_Exit");
    game.waitUntil([] { return !isWindowOpen<Panel_PIG_EVENT>(); }, "the popup to close");

    PiggyBank& bank = game.server().domain<PiggyBank>();
    // One chip more than before reaches the minimum of 10'000, with everything else unchanged.
    bank.of(account(game)).chips = 10'000;
    bank.sendState(game.server().session());
    game.wait(0.5);
    EXPECT_EQ(game.text("Label_PIG_Chip_"), "10K (0)");
    game.tap("BTN_PIG_");
    const int64_t before = account(game).chips;
    game.tap("BTN_GoldHammer_1");
    game.tap("BTN_OK");
    // The server pays first and the client books it when the reply arrives, so the two are awaited
    // one after the other. Timing starts from the second.
    game.waitUntil([&] { return account(game).chips == before + 10'000; }, "the payout");
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == account(game).chips; }, "the payout booked");
    const double paid = engine::gameClock().now();
    game.waitUntil([] { return !isWindowOpen<Panel_PIG_EVENT>(); }, "the popup to close");
    // The popup stays up for about 4.75 seconds after the booking and then closes without a tap.
    EXPECT_NEAR(engine::gameClock().now() - paid, 4.75, 0.1);
    EXPECT_EQ(game.sent<CS_REQ_GOLDHAMMER_USE>().size(), 1u);
    EXPECT_EQ(PigEventManager::Instance().GoldHammerCount_, 0);
    EXPECT_EQ(PigEventManager::Instance().PIG_Chip_(), 0);
    game.wait(5);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), shown(account(game).chips));
    // Both savings read zero, and the lobby's label has followed the payout although the popup is
    // gone.
    EXPECT_EQ(game.text("Label_PIG_Chip_"), "0 (0)");
}

// Korean asks with the one particle that the amount's last syllable takes, never both forms.
TEST(PiggyBank, TheKoreanQuestionReadsWithItsParticle) {
    Journey game(JourneyOptions{.language = LANGUAGE_TYPE::KOREAN});
    openPiggyBank(game, 2'500'000);
    game.tap("BTN_GoldHammer_1");
    const std::string question = game.text("Label_Message_");
    // Korean counts in units of ten thousand, so 2'500'000 is written as 250 of them.
    EXPECT_THAT(question, testing::HasSubstr("250만칩 (0토큰)을 받을까요?"));
    EXPECT_THAT(question, testing::Not(testing::HasSubstr("을(를)")));
    game.tap("BTN_Cancel");
    // Cancelling must leave the bank alone, so no request goes out.
    EXPECT_TRUE(game.sent<CS_REQ_GOLDHAMMER_USE>().empty());
}

TEST(PiggyBank, ABreakCutByQuittingIsPaidOnceAndTheBankComesBackEmpty) {
    Journey game;
    openPiggyBank(game, 2'500'000);
    const int64_t before = account(game).chips;
    game.tap("BTN_GoldHammer_1");
    game.tap("BTN_OK");
    // Waits for the server's side alone, so the quit can come before the client has shown or
    // booked anything.
    game.waitUntil([&] { return account(game).chips == before + 2'500'000; }, "the payout");
    game.restart();
    game.reachLobby();
    // Logging in again must not pay a second time: the account still holds exactly one payout more
    // than before.
    EXPECT_EQ(account(game).chips, before + 2'500'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account(game).chips);
    EXPECT_EQ(PigEventManager::Instance().PIG_Chip_(), 0);
    EXPECT_EQ(PigEventManager::Instance().GoldHammerCount_, 0);
    game.tap("BTN_PIG_");
    // No hammer left: the button leads to the shop.
    game.expect("BTN_GoldHammer_0");
    EXPECT_FALSE(game.sees("BTN_GoldHammer_1"));
}

// Walks through both features once for each language and takes a picture of each stop. The order
// matters, since later pictures depend on what earlier steps used up, above all the single ticket
// and the single hammer.
TEST_P(Shots, JackpotWorldAndPiggyBank) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_JackpotWorld_");
    game.expect("Panel_JackpotLand_");
    game.shot("jackpot_world");
    game.tap("BTN_Help");
    game.shot("jackpot_world_help");
    game.back();
    game.tap("BTN_Entrance");
    game.tap("BTN_OK");
    game.expect("Panel_JackpotGame_");
    game.shot("jackpot_world_game");
    game.tap("JackpotWorld_RandomBox_1/BTN_RewardInfo");
    game.shot("jackpot_world_prizes");
    // The same button closes the prize list again, which clears the machine before it is started.
    game.tap("JackpotWorld_RandomBox_1/BTN_RewardInfo");
    startChipMachine(game);
    // Short enough to catch the first play while it is still running.
    game.wait(0.6);
    game.shot("jackpot_world_play", 0);
    game.waitUntil([&] { return playsShown(game) == 2; }, "the first play booked");
    game.wait(0.3);
    game.shot("jackpot_world_prize", 0);
    // The two remaining plays run to their end, because the entry offers a new ticket only when no
    // plays are left.
    game.waitUntil([] { return !isWindowOpen<Panel_JackpotGame>(); }, "the view to close");
    // The ticket is spent: the entry offers another.
    game.wait(6);
    game.tap("BTN_Entrance");
    game.tap("BTN_OK");
    game.expect("Panel_JackpotLandTicketCreate_");
    game.shot("jackpot_world_ticket");
    game.tap("BTN_Cancel");
    game.tap("Panel_JackpotLand_/BTN_Close");

    game.tap("BTN_PIG_");
    game.expect("Panel_PIG_EVENT_");
    game.shot("piggy_bank");
    game.tap("BTN_GoldHammer_1");
    game.shot("piggy_bank_confirm");
    game.tap("BTN_OK");
    game.wait(1.2);
    game.shot("piggy_bank_break", 0);
    // Now 2.6 seconds after the confirmation, still ahead of the popup closing by itself, which
    // comes about 4.75 seconds after the payout.
    game.wait(1.4);
    game.shot("piggy_bank_payout", 0);
}

}  // namespace
}  // namespace zelk::test
