/*
 * Plays the ladder, the lottery ticket and the lucky ticket against the practice server, with the
 * outcome fixed beforehand. A test puts the wanted result into the server's Tickets, taps the
 * button that starts the play, and then compares what the client shows with the chips in the
 * server's account. Several tests restart the game in the middle of a play, to show that the next
 * run takes its figures from the server. Timing matters throughout, because an animation or a
 * delayed payment lies between the reply and the balance on screen.
 */
#include <gtest/gtest.h>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "journeys/shots.h"
#include "minigames/ladder/ladder_make.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/panel_ladder.h"
#include "minigames/panel_lottery_ticket.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/tickets.h"
#include "social/mail_info_manager.h"
#include "ui/inspect.h"

namespace zelk::test {
namespace {

// The reference is to the running server's own object. A stacked field has to be set before the
// tap that asks for the play, since the server decides the result when the request arrives.
practice::Tickets& tickets(Journey& game) {
    return game.server().domain<practice::Tickets>();
}

// Reads the account anew on each call, so a value needed for a later comparison must be copied
// first.
int64_t chipsHeld(Journey& game) {
    return game.server().session().account().chips;
}

// Starts from a fresh Journey and goes to the lobby itself. Tests that want to catch the play
// half-way open the panel by hand and leave out SP_SkipBTN.
void openLadder(Journey& game, const char* top) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Event_Ladder_");
    game.expect("Panel_Ladder_");
    game.tap(top);
    game.tap("SP_SkipBTN");
}

Panel_Ladder& ladder() {
    return sharedWindow<Panel_Ladder>();
}

TEST(Ladder, AtFactorTwoThePathEndsOnTheAmountOverTheFactorAndPaysItWhole) {
    Journey game;
    openLadder(game, "Number_Sprite_1");
    // The third reward, 2,000,000 chips at factor 2.
    tickets(game).stackedLadderWin = 2;
    game.tap("BTN_Start");
    game.waitUntil([] { return !ladder().bPlay_; }, "the play's end");
    // The column where the path ended is not fixed by the test, only the reward is. The index
    // therefore picks both labels and the marker's expected place.
    const int column = ladder().LadderMake_->Taget();
    // The label shows the reward divided by the factor: 2,000,000 / 2 = 1,000,000, with the ×2
    // beside it. The effect further down shows the full 2,000,000.
    EXPECT_EQ(game.text(fmt::format("Label_RewardValue_{}", column)), "1,000,000 Chips");
    EXPECT_EQ(game.text(fmt::format("Label_Reward_Fver_{}", column)), "×2");
    // The marker stands at the bottom of that column.
    const Vec3 marker = game.expect("User_").position();
    EXPECT_EQ(marker.y, LadderMake::END_V_Y);
    EXPECT_EQ(marker.x, ladder().LadderMake_->LinePos_[column][0].x);
    // The cast gives the lambda a plain bool, where it would otherwise return the found node
    // itself.
    game.waitUntil([] { return static_cast<bool>(ui::findText("+ 2,000,000")); }, "the reward effect of 2,000,000");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    EXPECT_EQ(game.text("Label_ZelkPoint_"), "8");
}

TEST(Ladder, AFeverPlaysThreeBoardsAndARefusalLetsThePanelClose) {
    Journey game;
    openLadder(game, "Number_Sprite_0");
    tickets(game).stackedLadderResult = LADDER_GAME_RESULT::SUCCEED_FEVER;
    int boards = 0;
    bool walking = false;
    // Runs after each frame and counts the moments when a board stops. Frames reading false, true,
    // true, false add one board, however long the walk lasts.
    game.afterEachFrame = [&] {
        // Without this guard the hook would ask for the ladder's state in frames where its window
        // is not open.
        if (!isWindowOpen<Panel_Ladder>()) return;
        const bool now = ladder().LadderMake_->isPlay();
        if (walking && !now) ++boards;
        walking = now;
    };
    game.tap("BTN_Start");
    // bPlay_ stays set across the whole fever, while isPlay drops between boards, so the end is
    // judged by bPlay_.
    game.waitUntil([] { return !ladder().bPlay_; }, "the fever's end", 60);
    // The hook holds references to the local variables above, so it is removed as soon as the
    // count is complete.
    game.afterEachFrame = {};
    EXPECT_EQ(boards, 3);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));

    tickets(game).stackedLadderResult = LADDER_GAME_RESULT::FAILED_NO_POINT;
    game.tap("BTN_Start");
    game.wait(1);
    // A refusal has to clear the playing state as well. The close button at the end of the test
    // proves that the panel is not stuck.
    EXPECT_FALSE(ladder().bPlay_);
    // It names what the ladder is paid in.
    EXPECT_TRUE(ui::findText(tr(STRING_NUMBER::NOT_ENOUGH_SOMETHING, tr(STRING_NUMBER::WORD_LADDER))));
    game.tap("BTN_OK");
    game.tap("BTN_Close");
    game.expectGone("Panel_Ladder_");
}

// The shop's item page ends with a row for the ladder, which opens the game in sight.
// Korean puts the particle that the currency's last syllable takes, never both forms.
TEST(Ladder, AKoreanRefusalReadsWithItsParticle) {
    Journey game(JourneyOptions{.language = LANGUAGE_TYPE::KOREAN});
    openLadder(game, "Number_Sprite_1");
    tickets(game).stackedLadderResult = LADDER_GAME_RESULT::FAILED_NO_POINT;
    game.tap("BTN_Start");
    // 사다리 ends in a vowel and so takes 가, where a word ending in a consonant would take 이. The
    // message is still open when the next line looks for the unresolved form.
    game.expect("사다리가 부족합니다.");
    EXPECT_FALSE(ui::findText("사다리이(가) 부족합니다."));
}

TEST(Ladder, TheShopsItemPageHasARowThatOpensTheLadder) {
    Journey game;
    game.reachLobby();
    game.tap("BTN_Store");
    // The event window comes up over the shop and has to be dismissed before the tabs can be
    // tapped.
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.tap("Button_TAP_1");
    EXPECT_EQ(game.text("Page_Shop_1/000/Label_Title_"), tr("WORD_LADDER"));
    EXPECT_FALSE(game.sees("Page_Shop_1/000/Reward_Info_"));
    // The ladder's row is at the end of the page, so the list is scrolled before its button is
    // tapped.
    game.drag("Page_Shop_1/Scroll", {0, 900});
    game.wait(0.5);
    game.tap("Page_Shop_1/000/BTN_Buy");
    game.expect("Panel_Ladder_");
    // Finding the panel is not enough, as it could lie beneath the shop. Its close button must
    // also be free to take the tap.
    EXPECT_TRUE(game.tapIfFree("Panel_Ladder_/BTN_Close"));
}

TEST_P(Shots, Ladder) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Event_Ladder_");
    game.expect("Panel_Ladder_");
    game.shot("ladder_open");
    game.tap("Number_Sprite_1");
    tickets(game).stackedLadderWin = 2;
    game.tap("BTN_Start");
    // SP_SkipBTN was not tapped, so the marker is still on its way at this point and the picture
    // shows a path half walked.
    game.wait(1.5);
    game.shot("ladder_walking", 0);
    game.wait(6);
    game.shot("ladder_won", 0);
}

// Rubs a scratch area from its top to its bottom, row by row, as a finger would.
void scratch(Journey& game, const char* area, float width, float height, float unitsApart) {
    // Sizes are given in the ticket's own units and measured from the centre, and the factor turns
    // them into screen distances.
    const Vec2 centre = game.pointOf(area);
    const float perUnit = unitsApart;
    game.press(centre + Vec2(-width / 2, height / 2) * perUnit);
    // Rows lie 20 units apart. A height of 204 gives y = 102, 82 and so on down to -98, eleven
    // rows in all.
    for (float y = height / 2; y >= -height / 2; y -= 20) {
        // The finger stays down on the way back to the left edge, so the return strokes scratch
        // too and the whole area is rubbed in a single touch.
        game.moveTo(centre + Vec2(-width / 2, y) * perUnit, 0.05);
        game.moveTo(centre + Vec2(width / 2, y) * perUnit, 0.15);
    }
    game.release();
}

// Ends with the ticket spent and its two halves still covered, ready for scratching.
void useLotteryTicket(Journey& game) {
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Lottery_");
    game.expect("Panel_Lottery_Ticket_");
    game.tap("Button_Use_");
    game.tap("BTN_ScratchShow");
    game.wait(1);
}

TEST(Lottery, OneScratchedHalfRevealsNothingAndBothDo) {
    Journey game;
    useLotteryTicket(game);
    // The two halves' centres lie 236 of the ticket's units apart.
    const float perUnit = (game.pointOf("Scratch_2").x - game.pointOf("Scratch_1").x) / 236;
    // The scale is taken from the screen, so the strokes fit whatever size the ticket is drawn at.
    // With centres 354 apart, the factor is 354 / 236 = 1.5 and a row is 212 × 1.5 = 318 long.
    scratch(game, "Scratch_1", 212, 204, perUnit);
    auto& ticket = sharedWindow<Panel_Lottery_Ticket>();
    EXPECT_TRUE(ticket.bErase_[0]);
    EXPECT_FALSE(ticket.bErase_[1]);
    // With one half open the ticket still counts as in use, and the button for the next one stays
    // hidden until the second half is done.
    EXPECT_TRUE(ticket.bUse_);
    EXPECT_FALSE(game.sees("Button_Use_"));
    scratch(game, "Scratch_2", 212, 204, perUnit);
    EXPECT_FALSE(ticket.bUse_);
    EXPECT_TRUE(game.sees("Button_Use_"));
    // The amount is accepted with or without the plus sign, since either form shows that the prize
    // was revealed.
    EXPECT_TRUE(ui::findText(ConstFunctions::GetStringWith3Dot(ticket.SC_RST_LOTTERY_USE_.RewardValue_)) ||
                ui::findText("+ " + ConstFunctions::GetStringWith3Dot(ticket.SC_RST_LOTTERY_USE_.RewardValue_)));
}

// The card changes no balance: its prize waits in the mailbox, and the top bar shows what the server holds before
// and after it is collected.
TEST(Lottery, ThePrizeWaitsInTheMailboxAndTheTopBarShowsTheServersChips) {
    Journey game;
    game.reachLobby();
    const int64_t before = chipsHeld(game);
    // The second prize, 1,000,000 chips.
    tickets(game).stackedLotteryPrize = 1;
    game.tap("BTN_SubButton");
    game.tap("BTN_Lottery_");
    game.tap("Button_Use_");
    game.tap("BTN_ScratchShow");
    game.wait(1);
    // This opens the ticket without any scratching.
    game.tap("Button_Open_");
    game.wait(3);
    // The prize is already revealed here, yet neither the account nor the top bar may have moved.
    EXPECT_EQ(chipsHeld(game), before);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
    game.back();
    game.tap("BTN_Mail");
    game.tap("BTN_Tap_ETC");
    // Whatever its name suggests, this button collects the mail: the account rises by the
    // 1,000,000 chips.
    game.tap("BTN_AllDeleteMail");
    game.waitUntil([&] { return chipsHeld(game) == before + 1'000'000; }, "the prize");
    // The label is waited for on its own, because it can reach the new amount later than the
    // account does.
    game.waitUntil(
        [&] { return game.text("Plate_Chip/Label_Money") == ConstFunctions::GetStringWith3Dot(chipsHeld(game)); },
        "the top bar", 10);
}

// A ticket cut off by quitting before it is scratched is spent, and its prize waits in the mailbox on the next run.
TEST(Lottery, ATicketCutOffByQuittingIsTheServersOnTheNextRun) {
    Journey game;
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Lottery_");
    tickets(game).stackedLotteryPrize = 0;
    game.tap("Button_Use_");
    // The changed count shows that the server's answer has reached the client. Restarting any
    // sooner could cut off the request and not just the scratching.
    game.waitUntil([] { return LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.MyLotteryCount_ == 4; },
                   "the server's prize");
    game.restart();
    game.reachLobby();
    game.wait(2);
    EXPECT_EQ(LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.MyLotteryCount_, 4);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetChipsString(chipsHeld(game)));
    const auto& mails = MailInfoManager::Instance().MailList_ETC;
    // Exactly one mail with this prize must be there: none would mean it was lost, two that it was
    // given twice.
    EXPECT_EQ(std::ranges::count_if(mails,
                                    [](const auto& mail) {
                                        return mail.RewardInfo_.RewardType_ == REWARD_TYPE::CHIP &&
                                               mail.RewardInfo_.RewardValue_ == 10'000'000;
                                    }),
              1);
}

TEST(LuckyTicket, APrizeIsAddedASecondLaterAndOnceWhenClosedAtOnce) {
    Journey game;
    game.reachLobby();
    game.tap("BTN_LuckyTicket_");
    game.expect("Panel_LuckyTicket_");
    const int64_t before = UserInfoManager::Instance().Chip_;
    tickets(game).stackedLuckyPrize = 2;
    game.tap("BTN_Use");
    // Half a second after the tap the balance must still be the old one. One second more and the
    // 500,000 are in.
    game.wait(0.5);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, before);
    game.wait(1);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, before + 500'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));

    game.wait(1);
    tickets(game).stackedLuckyPrize = 2;
    game.tap("BTN_Use");
    // The count tells that the second reply is in. The panel is then closed before the prize's
    // second has passed, which is the case under test.
    game.waitUntil([] { return LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.TicketCount_ == 1; },
                   "the second reply");
    game.back();
    // This outlasts the delay, so a second payment of the same prize would show. Two prizes make
    // 1,000,000, and a repeated one would make 1,500,000.
    game.wait(3);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, before + 1'000'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    game.wait(2);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
}

// A prize or a play cut off by quitting is neither lost nor paid twice: the next run shows what the server holds.
TEST(LuckyTicket, APrizeCutOffByQuittingIsTheServersOnTheNextRun) {
    Journey game;
    game.reachLobby();
    game.tap("BTN_LuckyTicket_");
    tickets(game).stackedLuckyPrize = 2;
    game.tap("BTN_Use");
    // The restart follows the reply at once, inside the second in which the client has not yet
    // added the prize.
    game.waitUntil([] { return LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.TicketCount_ == 2; },
                   "the reply");
    game.restart();
    game.reachLobby();
    game.wait(2);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    // The ticket stays spent in the new run, so the prize cannot be drawn for again.
    EXPECT_EQ(LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.TicketCount_, 2);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(chipsHeld(game)));
}

TEST(Ladder, APlayCutOffMidWayIsTheServersOnTheNextRun) {
    Journey game;
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Event_Ladder_");
    game.tap("Number_Sprite_2");
    game.tap("BTN_Start");
    game.wait(1.5);
    // If the play were already over, the restart would interrupt nothing and the checks below
    // would prove nothing, so the test stops here.
    ASSERT_TRUE(ladder().bPlay_);
    game.restart();
    game.reachLobby();
    game.wait(2);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chipsHeld(game));
    EXPECT_EQ(LadderManager::Instance().MyLadderCount, 5);
}

TEST_P(Shots, LotteryAndLuckyTickets) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_SubButton");
    game.tap("BTN_Lottery_");
    game.expect("Panel_Lottery_Ticket_");
    game.shot("lottery_open");
    game.tap("Button_Use_");
    game.expect("BTN_ScratchShow");
    game.shot("lottery_used");
    game.tap("BTN_ScratchShow");
    game.wait(1);
    // A short stroke leaves most of the half covered, so the picture catches the ticket partly
    // scratched. It is then abandoned unfinished, and the lucky ticket must still open.
    game.drag("Scratch_1", {120, 0}, 0.3);
    game.shot("lottery_scratching", 0);
    game.back();
    game.wait(1);
    game.tap("BTN_LuckyTicket_");
    game.expect("Panel_LuckyTicket_");
    game.shot("lucky_open");
    game.tap("BTN_Use");
    // Short enough to fall before the prize is added to the balance.
    game.wait(0.3);
    game.shot("lucky_reward", 0);
}

}  // namespace
}  // namespace zelk::test
