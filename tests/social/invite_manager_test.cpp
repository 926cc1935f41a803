/*
 * Checks when the player is asked for an invite code, what is stored once there is an answer, and
 * what reward is shown. The server's settings choose the condition, and a stored answer overrides
 * it until Clear() makes room for the next account. Answers and the game count live in the
 * preferences, so the tests read them there and not from the manager.
 */
#include "social/invite_manager.h"

#include <gtest/gtest.h>

#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "platform/preferences.h"

namespace zelk::test {
namespace {

class Invites : public WithFoundation {
protected:
    ~Invites() override { destroySingletons(); }
    static InviteManager& invites() { return InviteManager::Instance(); }
    static std::string stored(std::string_view key) { return platform::preferences().getString(key); }
    static void settings(uint8_t condition, int32_t value) {
        invites().Receive_InviteUrl_NEW({.IsUse_ = 1, .ConditionType_ = condition, .ConditionValue_ = value});
    }
};

TEST_F(Invites, OnlyACodeThatReadsAsA32BitNumberIsEverSent) {
    // The first element names the pair type, which lets the others be plain braces. The upper
    // bound is exact: 2147483647 is the largest 32-bit value and passes, and one more fails.
    for (const auto& [code, numeric] : {std::pair{"12345", true},
                                        {"-7", true},
                                        {"2147483647", true},
                                        {"2147483648", false},
                                        {"12a45", false},
                                        {"", false},
                                        {"InviteCode~~~", false},
                                        {"NON_CODE", false}}) {
        EXPECT_EQ(InviteManager::isNumericCode(code), numeric) << code;
    }
}

TEST_F(Invites, AnAnswerIsStoredOnceAndThePromptNeverReturns) {
    settings(0, 0);
    EXPECT_TRUE(invites().isShow_Invite());
    invites().SetCode("");
    EXPECT_EQ(stored("InviteCode"), InviteManager::kEmptyCode);
    EXPECT_EQ(stored("InviteCode_Write"), "OK");
    EXPECT_FALSE(invites().isShow_Invite());

    invites().Clear();
    EXPECT_TRUE(invites().isShow_Invite()) << "the next account on the device is asked";
    // Closing the prompt counts as an answer, so it does not come back although nothing was sent.
    invites().SetCode(InviteManager::kNoCode);
    EXPECT_EQ(stored("InviteCode_Write"), "") << "closing sends nothing";
    EXPECT_FALSE(invites().isShow_Invite());

    invites().Clear();
    invites().SetCode("12a4");
    EXPECT_EQ(stored("InviteCode_Write"), "") << "stored, never sent";
    invites().Clear();
    invites().SetCode("777");
    EXPECT_EQ(stored("InviteCode_Write"), "OK");
}

TEST_F(Invites, GamesAreCountedOnTheDeviceUntilACodeIsStored) {
    // Condition 1 asks after a number of games, here 3. The device holds 2, so the prompt stays
    // away until one more game makes 3.
    settings(1, 3);
    platform::preferences().setInt("GamePlayCount", 2);
    EXPECT_FALSE(invites().isShow_Invite());
    invites().Add_GamePlayCount();
    EXPECT_TRUE(invites().isShow_Invite()) << "counted on from the device, not from memory";

    invites().Clear();
    // The 40 in memory must not carry over: the count starts from what the device holds, which
    // Clear() has emptied, so the result is 1 and not 41.
    invites().GamePlayCount_ = 40;
    invites().Add_GamePlayCount();
    EXPECT_EQ(platform::preferences().getInt("GamePlayCount"), 1) << "not the last account's count";
    invites().SetCode("5");
    invites().Add_GamePlayCount();
    EXPECT_EQ(platform::preferences().getInt("GamePlayCount"), 1);

    settings(3, 0);
    // The code "5" is still stored, and it alone would hide the prompt. Clearing it leaves the
    // unknown condition as the only reason.
    invites().Clear();
    EXPECT_FALSE(invites().isShow_Invite()) << "an unknown condition never asks";
}

TEST_F(Invites, TheRecruitersChipRewardIsTheFirstOfItsKind) {
    SC_RST_INVITE_URL_NEW record{.IsUse_ = 1};
    // The gem entry is passed over, 300 is the first chip reward, and the later 900 is ignored.
    record.Reward_List_Recommend_ = {{{.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 5},
                                      {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 300},
                                      {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 900}}};
    invites().Receive_InviteUrl_NEW(record);
    EXPECT_EQ(invites().RewardValue(), 300);
    // The rewards are still in the record, but with the feature switched off the value is 0.
    record.IsUse_ = 0;
    invites().Receive_InviteUrl_NEW(record);
    EXPECT_EQ(invites().RewardValue(), 0);
}

}  // namespace
}  // namespace zelk::test
