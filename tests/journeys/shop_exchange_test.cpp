/*
 * Takes one voucher through its whole life in a single run per language. The first login shows
 * none. The client is then restarted with five gems on the account, and the voucher arrives by
 * mail, is opened, raised to the full five gems and confirmed. Screen texts, requests sent and the
 * client's balances are checked in turn, so each step depends on the state the one before it left.
 */
#include <gtest/gtest.h>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "practice_server/core/server.h"
#include "shop/protocol/exchange_records.h"
#include "social/mail_info_manager.h"
#include "social/protocol/mail_requests.h"

namespace zelk::test {
namespace {

// Looks at the client's own mail list, not the server's, so callers poll it until a change has
// arrived. An empty list gives false.
bool holdsVoucher() {
    return std::ranges::any_of(MailInfoManager::Instance().MailList_, [](const MAIL_DATA& mail) {
        return mail.RewardInfo_.RewardType_ == REWARD_TYPE::CHANGE_GOOD;
    });
}

// A returning player finds the voucher in his mailbox.
TEST_P(Shots, AVoucherChangesFiveGemsForFiveThousandChipsAndIsGone) {
    Journey game(inLanguage());
    game.reachLobby();
    EXPECT_FALSE(holdsVoucher()) << "not at the first login";
    const std::string id = UserInfoManager::Instance().UserID_;
    // The id is read before the restart because it is the key to the stored account. The later
    // check of five gems shows that the login delivered them.
    game.restart(0, [&] { game.server().accounts().find(id)->gems = 5; });
    game.reachLobby();
    game.waitUntil(holdsVoucher, "the voucher", 20);
    ASSERT_EQ(UserInfoManager::Instance().Gem_, 5);
    // Read after the second login and before the exchange, so that the final wait measures this
    // exchange alone.
    const int64_t chips = UserInfoManager::Instance().Chip_;

    game.tap("BTN_Mail");
    game.tap("BTN_Open");
    game.tap("BTN_Action");
    game.expect("Panel_ChangeGood_/BTN_Chip_Up");
    EXPECT_EQ(game.text("Panel_ChangeGood_/Label_Gem_"), "5");
    // The rates are written as the language writes a number and its unit.
    const std::string rate = GetParam() == LANGUAGE_TYPE::KOREAN ? "1,000칩" : "1,000 Chips";
    EXPECT_EQ(game.text("Panel_ChangeGood_/Label_Explanation_1"),
              tr("CHANGE_GOOD_EXPLAIN_2", ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP), rate,
                 ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP), rate));
    // One step at once, then one every 0.3 s, until the gems are used up.
    game.longPress("Panel_ChangeGood_/BTN_Chip_Up", 2.5);
    // Steps fall at 0, 0.3, 0.6, 0.9 and 1.2 s, so five gems are used up well within the 2.5 s
    // press. The remaining time shows that the count stops at 5 x 1,000 = 5,000.
    EXPECT_EQ(game.text("Panel_ChangeGood_/Label_Change_Chip_"), "5,000");
    EXPECT_EQ(game.text("Panel_ChangeGood_/Label_Gem_"), "0");
    game.shot("shop_exchange", 0.3);

    game.tap("Panel_ChangeGood_/BTN_Change");
    const std::string given =
        ConstFunctions::GetChipsString(5) + " " + ConstFunctions::GetRewardTypeString(REWARD_TYPE::GEM);
    const std::string got =
        ConstFunctions::GetChipsString(5'000) + " " + ConstFunctions::GetRewardTypeString(REWARD_TYPE::CHIP);
    game.expect(formatWithParticles(tr("WORD_GOOD_WANT_TOEXCHANGE"), given, got));
    game.shot("shop_exchange_confirm");
    EXPECT_TRUE(game.sent<CS_REQ_CHANGE_GOODS>().empty()) << "nothing before OK";
    game.tap("BTN_OK");
    game.expectGone("Panel_ChangeGood_");
    const auto sent = game.sent<CS_REQ_CHANGE_GOODS>();
    // An assertion that ends the test, since the lines below read the first element and an empty
    // list has none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].InType_, 2);
    // The amount given up is what is checked here: the 5 gems, not the 5,000 chips.
    EXPECT_EQ(sent[0].InValue_, 5);
    EXPECT_EQ(sent[0].OutType_, 1);
    EXPECT_EQ(game.sent<CS_DELETE_MAIL>().size(), 1u);
    game.waitUntil([] { return !holdsVoucher(); }, "the voucher deleted");
    game.waitUntil([&] { return UserInfoManager::Instance().Chip_ == chips + 5'000; }, "the chips");
    // Needs no wait of its own: by the time the chips have come, the gems must have gone too.
    EXPECT_EQ(UserInfoManager::Instance().Gem_, 0);
}

}  // namespace
}  // namespace zelk::test
