// The game-count event against the practice server: a goal reached at a table lights the lobby's button, the
// ticket is scratched off and its prize reaches the mailbox, and an opening cut short pays once.

#include "practice_server/events/game_count_event.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "events/game_count_event_manager.h"
#include "events/game_count_lottery_ticket.h"
#include "events/panel_game_count_event.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/reward_look.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/blackjack_game.h"
#include "journeys/shots.h"
#include "practice_server/core/web_message.h"
#include "practice_server/core/web_server.h"
#include "social/mail_info_manager.h"
#include "ui/label.h"
#include "widgets/scratch/scratch_amounts.h"
#include "widgets/scratch/scratch_surface.h"

namespace zelk::test {
namespace {

constexpr int kGemSlot = 0;
constexpr int kGemGoal = 3;
const REWARD_INFO kFiftyGems{.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 50};

practice::GameCountEvent& event(Journey& game) {
    return game.server().domain<practice::GameCountEvent>();
}

GameCount_LotteryTicket& ticket(int slot) {
    return *ifOpen<Panel_GameCountEvent>()->tickets().at(static_cast<size_t>(slot));
}

std::string ticketPart(int slot, std::string_view name) {
    return fmt::format("GameCount_LotteryTicket_{}/{}", slot, name);
}

// The six amounts as the labels under the cover read.
std::vector<std::string> cells(Journey& game, int slot) {
    std::vector<std::string> shown;
    for (int cell = 0; cell < 6; ++cell)
        shown.push_back(game.text(ticketPart(slot, fmt::format("Label_RewardValue_{}", cell))));
    return shown;
}

// Rubs an area of a raised ticket row by row, as a finger would, until that much of its cover has gone.
void rub(Journey& game, int slot, int area, float share) {
    const std::string name = ticketPart(slot, fmt::format("Scratch_{}", area));
    // The halves' centres lie 160 of the ticket's units apart.
    const float perUnit =
        (game.pointOf(ticketPart(slot, "Scratch_2")).x - game.pointOf(ticketPart(slot, "Scratch_1")).x) / 160;
    const ScratchSurface& surface = ticket(slot).Scratch_.at(static_cast<size_t>(area))->surface();
    // Within the edges, so that the finger comes down on the area itself.
    const Vec2 half = surface.node().get<ui::Widget>()->size() / 2.0f - Vec2(6);
    const Vec2 centre = game.pointOf(name);
    game.press(centre + Vec2(-half.x, half.y) * perUnit);
    for (float y = half.y; y >= -half.y && surface.erasedShare() < share; y -= 16) {
        game.moveTo(centre + Vec2(-half.x, y) * perUnit, 0.05);
        game.moveTo(centre + Vec2(half.x, y) * perUnit, 0.15);
    }
    game.release();
}

// Three hands of Blackjack, each a game for the event, then back to the lobby.
void playThreeHands(BlackjackGame& game) {
    for (int hand = 0; hand < kGemGoal; ++hand) {
        game.bet();
        game.deal("Ts 9d", "9h 7c", "Kd");
        game.act("BTN_Stand");
        game.finishRound();
    }
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
}

void openEvent(Journey& game) {
    game.tap("BTN_GameCountEvent_");
    game.expect("Panel_GameCountEvent_/Root_");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the picture");
}

TEST_P(Shots, AGoalReachedAtATableIsScratchedForItsPrize) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    practice::Account& account = game.server().session().account();
    EXPECT_FALSE(game.sees("Effect_RingWave_Button_GameCountEvent_"));
    playThreeHands(game);
    const auto& slot = *GameCountEventManager::Instance().GetGameCountData(kGemSlot);
    EXPECT_EQ(slot.GameCount_, kGemGoal);
    EXPECT_EQ(event(game).of(account).counts[kGemSlot], kGemGoal);
    EXPECT_TRUE(game.sees("Effect_RingWave_Button_GameCountEvent_"));

    openEvent(game);
    EXPECT_EQ(game.text("Label_GameCount_"), "3");
    EXPECT_TRUE(game.sees(ticketPart(kGemSlot, "Hand_Root_")));
    EXPECT_FALSE(game.sees(ticketPart(1, "Hand_Root_")));
    // Each ticket counts its games against its goal.
    EXPECT_EQ(game.text(ticketPart(kGemSlot, "Label_Progress_")), "3/3");
    EXPECT_EQ(game.text(ticketPart(1, "Label_Progress_")), "3/10");
    EXPECT_EQ(game.text(ticketPart(kGemSlot, "Label_Max_")), scratchAmountText(300));
    game.shot("game_count_event", 0.6);

    event(game).stackedPrize = kFiftyGems;
    game.tap(ticketPart(kGemSlot, "BTN_ScratchShow"));
    game.expect(ticketPart(kGemSlot, "Button_Open_"));
    game.wait(0.3);
    const std::vector<std::string> shown = cells(game, kGemSlot);
    EXPECT_EQ(std::ranges::count(shown, scratchAmountText(50)), 3) << fmt::format("{}", fmt::join(shown, " "));
    EXPECT_GE(std::ranges::count(shown, scratchAmountText(300)), 1) << fmt::format("{}", fmt::join(shown, " "));
    // Another ticket cannot be reached behind the raised one.
    EXPECT_FALSE(game.tapIfFree(ticketPart(1, "BTN_ScratchShow")));

    // One half alone reveals nothing.
    rub(game, kGemSlot, 1, 0.9f);
    game.shot("game_count_scratching", 0);
    EXPECT_EQ(ticket(kGemSlot).bErase_, (std::array{true, false}));
    EXPECT_TRUE(ticket(kGemSlot).Scratch_[2]->surface().cover().activeInHierarchy());
    const int64_t gemsBefore = account.gems;
    rub(game, kGemSlot, 2, 0.9f);
    EXPECT_FALSE(ticket(kGemSlot).Scratch_[0]->surface().cover().activeInHierarchy());
    game.expect(rewardAmountText(REWARD_TYPE::GEM, 50), 5);
    game.shot("game_count_prize", 0);
    game.expect(ticketPart(kGemSlot, "Complete_"), 3);
    EXPECT_FALSE(game.sees(ticketPart(kGemSlot, "Hand_Root_")));
    EXPECT_FALSE(game.sees(ticketPart(kGemSlot, "Progress_")));
    EXPECT_FALSE(game.sees("Effect_RingWave_Button_GameCountEvent_"));
    game.shot("game_count_completed", 3);

    // The prize waits in the mailbox; collected, the top bar shows what the server holds.
    EXPECT_EQ(account.gems, gemsBefore);
    game.back();
    game.tap("BTN_Mail");
    game.tap("BTN_AllDeleteMail");
    game.waitUntil([&] { return account.gems == gemsBefore + 50; }, "the prize");
    game.waitUntil([&] { return game.text("UserInfo_/Label_Gem") == ConstFunctions::GetStringWith3Dot(account.gems); },
                   "the top bar", 10);
}

// Killed once the ticket was asked for, and again once its prize was under the cover: the server has granted it,
// and after the return the ticket reads as completed, cannot be opened again and the prize is in the mailbox once.
TEST(GameCountEventJourney, AnOpeningCutMidwayPaysOnce) {
    const std::function<void(Journey&)> cuts[] = {
        [](Journey& game) {
            game.waitUntil([&] { return game.sent<CS_REQ_GAMECOUNT_EVENT_OPEN>().size() == 1; }, "the opening");
        },
        [](Journey& game) { game.expect(ticketPart(kGemSlot, "Button_Open_")); },
    };
    for (const auto& cut : cuts) {
        BlackjackGame game(GAME_TYPE::BLACKJACK);
        playThreeHands(game);
        openEvent(game);
        event(game).stackedPrize = kFiftyGems;
        game.tap(ticketPart(kGemSlot, "BTN_ScratchShow"));
        cut(game);
        game.restart();
        game.reachLobby();
        EXPECT_EQ(GameCountEventManager::Instance().isStatus(kGemSlot), GAMECOUNT_EVENT_STATUS::REWARDED);
        EXPECT_FALSE(game.sees("Effect_RingWave_Button_GameCountEvent_"));
        openEvent(game);
        EXPECT_TRUE(game.sees(ticketPart(kGemSlot, "Complete_")));
        EXPECT_FALSE(game.sees(ticketPart(kGemSlot, "Hand_Root_")));
        const size_t asked = game.sent<CS_REQ_GAMECOUNT_EVENT_OPEN>().size();
        game.tap(ticketPart(kGemSlot, "BTN_ScratchShow"));
        game.wait(1);
        EXPECT_EQ(game.sent<CS_REQ_GAMECOUNT_EVENT_OPEN>().size(), asked);
        const auto& mails = MailInfoManager::Instance().MailList_ETC;
        EXPECT_EQ(std::ranges::count_if(mails,
                                        [](const auto& mail) {
                                            return mail.RewardInfo_.RewardType_ == REWARD_TYPE::GEM &&
                                                   mail.RewardInfo_.RewardValue_ == 50;
                                        }),
                  1);
    }
}

// The server refuses a ticket whose goal it has not seen reached, or whose prize it has already paid: a message that
// says why, no prize, and the ticket stays as it was.
TEST(GameCountEventJourney, ARefusedTicketShowsWhyAndPaysNothing) {
    struct Case {
        GAMECOUNT_EVENT_STATUS kept;
        STRING_NUMBER why;
    };
    for (const Case refusal : {Case{GAMECOUNT_EVENT_STATUS::CLOSE, STRING_NUMBER::WORD_NOT_WNOUGH_NUMBERS},
                               Case{GAMECOUNT_EVENT_STATUS::REWARDED, STRING_NUMBER::GAMECOUNT_TICKET_TAKEN}}) {
        SCOPED_TRACE(static_cast<int>(refusal.why));
        Journey game;
        game.reachLobby();
        // The client's count runs ahead of the server's.
        GameCountEventManager::Instance().GetGameCountData(kGemSlot)->GameCount_ = kGemGoal;
        event(game).of(game.server().session().account()).status[kGemSlot] = static_cast<uint8_t>(refusal.kept);
        const size_t mails = MailInfoManager::Instance().MailList_ETC.size();
        openEvent(game);
        game.tap(ticketPart(kGemSlot, "BTN_ScratchShow"));
        game.expect(tr(refusal.why));
        game.tap("BTN_OK");
        // The middle strip alone uncovers the ticket.
        rub(game, kGemSlot, 0, 0.9f);
        EXPECT_EQ(ticket(kGemSlot).bErase_, (std::array{true, true}));
        EXPECT_FALSE(ticket(kGemSlot).Scratch_[1]->surface().cover().activeInHierarchy());
        EXPECT_TRUE(std::ranges::all_of(cells(game, kGemSlot), [](const std::string& cell) { return cell == "?"; }));
        game.wait(1);
        EXPECT_FALSE(game.sees(ticketPart(kGemSlot, "Button_Open_")));
        EXPECT_EQ(MailInfoManager::Instance().MailList_ETC.size(), mails);
        if (refusal.why == STRING_NUMBER::WORD_NOT_WNOUGH_NUMBERS) {
            EXPECT_EQ(GameCountEventManager::Instance().isStatus(kGemSlot), GAMECOUNT_EVENT_STATUS::CLOSE);
            EXPECT_FALSE(game.sees(ticketPart(kGemSlot, "Complete_")));
        }
    }
}

// A picture that does not come closes the window within 5 seconds, and the wait circle with it.
TEST(GameCountEventJourney, TheWindowClosesWhenItsPictureDoesNotCome) {
    Journey game;
    game.reachLobby();
    game.server().web().override(fmt::format("/{}/", practice::GameCountEvent::kFolder),
                                 practice::WebReply::failure(404));
    game.tap("BTN_GameCountEvent_");
    game.waitUntil([] { return !isWindowOpen<Panel_GameCountEvent>(); }, "the window to close", 6);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
}

}  // namespace
}  // namespace zelk::test
