// The big lotto's pad against the practice server: numbers chosen by hand and at random, a line refused for want of
// gems and then paid, a pad sent short of numbers, and a registration cut short.

#include "practice_server/events/big_lotto.h"

#include <gmock/gmock.h>

#include <set>

#include "events/big_lotto_manager.h"
#include "events/coupon_manager_etc.h"
#include "events/panel_lotto.h"
#include "events/protocol/big_lotto_records.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "practice_server/events/period_event.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

// Pads are named from zero while the numbers printed on them start at one: red 7 is
// LottoPad_Red_6.
std::string redPad(int number) {
    return "LottoPad_Red_" + std::to_string(number - 1);
}

// The same shift as for the reds: blue 9 is LottoPad_Blue_8.
std::string bluePad(int number) {
    return "LottoPad_Blue_" + std::to_string(number - 1);
}

// The wait circle must be gone before the lotto button is tapped, since the list of issued lines
// is still on its way until then.
void openPad(Journey& game) {
    game.tap("BTN_Goal");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the issued list");
    game.tap("Button_BigLotto_");
    game.expect("Panel_Lotto_");
}

// Reads the seven result balls from left to right, five reds and then two blues. A hidden ball
// gives an empty string, so every number keeps its position in the list.
std::vector<std::string> shownResults(Journey& game) {
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        const std::string ball = "Result_Number_" + std::to_string(i);
        shown.push_back(game.sees(ball) ? game.text("Label_Result_" + std::to_string(i)) : "");
    }
    return shown;
}

// Looks up the server's own record for the account of the current session at each call, so it also
// serves after a restart.
practice::KeptCoupons& coupons(Journey& game) {
    return game.server().domain<practice::PeriodEvent>().of(game.server().session().account());
}

TEST_P(Shots, BigLottoPadRefusedForGemsThenRegistered) {
    Journey game(inLanguage());
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    // One gem short of the price of 500. Server and client are set alike, before the pad opens, so
    // that its label can be compared with the same figure.
    account.gems = UserInfoManager::Instance().Gem_ = 499;
    openPad(game);
    EXPECT_EQ(game.text("Label_Gem_"), "499");
    EXPECT_EQ(game.text("Label_Coupon_"), "3");
    // Tapped out of order on purpose: the results below must come out sorted.
    for (const int number : {7, 3, 35, 12, 20}) game.tap(redPad(number));
    // A sixth red number is not taken.
    game.tap(redPad(1));
    game.tap(bluePad(9));
    game.tap(bluePad(4));
    // Each colour is sorted by itself, so blue 4 and 9 follow red 35, and the refused red 1 is
    // absent.
    EXPECT_THAT(shownResults(game), testing::ElementsAre("03", "07", "12", "20", "35", "04", "09"));
    game.shot("big_lotto_chosen");

    game.tap("BTN_Apply");
    game.expect(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, 500));
    ASSERT_EQ(game.sent<CS_REQ_BIG_LOTTO_REGI>().size(), 1u) << "the pad leaves the price to the server";
    // The request holds five reds, two blues and a last byte that stays 0.
    EXPECT_EQ(game.sent<CS_REQ_BIG_LOTTO_REGI>().back().Lotto_[0].ChooseNumber_,
              (std::array<uint8_t, 8>{3, 7, 12, 20, 35, 4, 9, 0}));
    EXPECT_EQ(game.server().domain<practice::BigLotto>().lineCount(account), 0u);
    EXPECT_EQ(account.gems, 499);
    game.shot("big_lotto_no_gems");
    game.tap("BTN_OK");

    // Only the server's figure is raised. The client is not told, and its request must go out all
    // the same.
    account.gems = 500;
    game.tap("BTN_Apply");
    // The client's list is the last thing waited for; the balances are read once the line has
    // arrived there.
    game.waitUntil([&] { return BigLottoManager::Instance().IssuedBigLottoDataCount() == 1; }, "the line");
    // One line costs 500 gems and one coupon: 500 becomes 0, and 3 becomes 2. The server, the
    // labels and the coupon manager must agree on it.
    EXPECT_EQ(account.gems, 0);
    EXPECT_EQ(coupons(game).coupons, 2);
    EXPECT_EQ(game.text("Label_Gem_"), std::to_string(account.gems));
    EXPECT_EQ(game.text("Label_Coupon_"), std::to_string(coupons(game).coupons));
    EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), 2);
    // Index 4 is the fifth and highest red.
    EXPECT_EQ(BigLottoManager::Instance().GetIssuedBigLottoData(1)->ChooseNumber_[4], 35);
    EXPECT_TRUE(game.sees("Panel_Lotto_")) << "the pad stays open";
    game.shot("big_lotto_registered");
}

TEST(BigLottoJourney, ChoicesComeOffAndAShortLineIsNotSent) {
    Journey game;
    game.reachLobby();
    openPad(game);
    for (const int number : {1, 2, 3, 4}) game.tap(redPad(number));
    // A second tap on a chosen number takes it off, and the rest close up: 1, 2, 3, 4 becomes 1,
    // 3, 4 with no hole.
    game.tap(redPad(2));
    EXPECT_THAT(shownResults(game), testing::ElementsAre("01", "03", "04", "", "", "", ""));
    // Both blues are filled in, so the three reds are what makes the line short. It is stopped in
    // the client, and no request leaves.
    game.tap("BTN_BlueAuto");
    game.tap("BTN_Apply");
    game.expect(tr(STRING_NUMBER::PERIOD_EVENT_FAILED_NUMBER_2));
    EXPECT_TRUE(game.sent<CS_REQ_BIG_LOTTO_REGI>().empty());
    game.tap("BTN_OK");

    // A quick pick takes five different reds, lights just those and keeps the blue ones.
    const std::vector<std::string> blues{game.text("Label_Result_5"), game.text("Label_Result_6")};
    // Five picks, because a single random one could come out right by chance.
    for (int round = 0; round < 5; ++round) {
        game.tap("BTN_RedAuto");
        const auto& reds = ifOpen<Panel_Lotto>()->redNumbers();
        EXPECT_EQ(std::set(reds.begin(), reds.end()).size(), 5u);
        EXPECT_TRUE(std::ranges::is_sorted(reds));
        int lit = 0;
        for (int number = 1; number <= 35; ++number) {
            // All 35 pads are read against the panel's own list; a white label counts as lit. This
            // also catches a pad left lit by the pick before.
            const auto pad = game.expect(redPad(number)).get<LottoPad>();
            const bool chosen = std::ranges::find(reds, number) != reds.end();
            lit += chosen;
            EXPECT_EQ(pad->Label_Number_->color() == Color::white(), chosen) << number;
        }
        EXPECT_EQ(lit, 5);
        EXPECT_EQ(game.text("Label_Result_5"), blues[0]);
        EXPECT_EQ(game.text("Label_Result_6"), blues[1]);
    }
    // Closing forgets the choice.
    game.tap("BTN_Cancel");
    game.tap("Button_BigLotto_");
    EXPECT_THAT(shownResults(game), testing::Each(""));
}

// The restart follows the tap at once, so the request may or may not have reached the server. Both
// outcomes are allowed, as long as line, gems and coupons tell the same story.
TEST(BigLottoJourney, ARegistrationCutMidwayIsPaidOnceAndListedAfterTheNextLogin) {
    Journey game;
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    // Kept as a value, because the account is fetched anew after the restart.
    const int64_t gems = account.gems;
    openPad(game);
    game.tap("BTN_RedAuto");
    game.tap("BTN_BlueAuto");
    game.tap("BTN_Apply");
    game.restart();
    game.reachLobby();
    practice::Account& again = game.server().session().account();
    const size_t lines = game.server().domain<practice::BigLotto>().lineCount(again);
    ASSERT_LE(lines, 1u);
    // With one line the account is 500 gems and one coupon poorer; with none, both stand as they
    // were.
    EXPECT_EQ(again.gems, gems - 500 * static_cast<int64_t>(lines));
    EXPECT_EQ(coupons(game).coupons, 3 - static_cast<int32_t>(lines));
    EXPECT_EQ(BigLottoManager::Instance().IssuedBigLottoDataCount(), static_cast<int32_t>(lines));
}

}  // namespace
}  // namespace zelk::test
