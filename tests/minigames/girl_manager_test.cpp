/*
 * Checks the mascot's daily bonus: which replies make it available, how rewards received use it
 * up, and how its records are laid out on the wire. The info reply sets the state and the bonus
 * reply then raises TodayBonus_ in it, so the info has to come first.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "minigames/girl_manager_etc.h"
#include "net/wire/codec.h"

namespace zelk::test {
namespace {

using MascotState = WithFoundation;

TEST_F(MascotState, OnlyTheBonusStateWithNoneTakenOffersTheBonus) {
    struct Case {
        GIRL_INFO_RESULT result;
        uint8_t taken;
        bool use;
        bool bonus;
    };
    // The last two cases differ only in the number taken: one bonus already taken withdraws the
    // offer but leaves the mascot in use.
    for (const Case c : {Case{GIRL_INFO_RESULT::NOT_USE, 0, false, false}, Case{GIRL_INFO_RESULT::USE, 0, true, false},
                         Case{GIRL_INFO_RESULT::BONUS, 0, true, true}, Case{GIRL_INFO_RESULT::BONUS, 1, true, false}}) {
        GirlManager_ETC::Instance().Receive_Girl_Info({.Result_ = c.result, .TodayBonus_ = c.taken});
        EXPECT_EQ(GirlManager_ETC::Instance().isUse(), c.use) << toInt(c.result);
        EXPECT_EQ(GirlManager_ETC::Instance().isTodayBonus(), c.bonus) << toInt(c.result) << " " << int{c.taken};
    }
}

TEST_F(MascotState, EachRewardGivenCountsAndEmptySlotsDoNot) {
    auto& mascot = GirlManager_ETC::Instance();
    mascot.Receive_Girl_Info({.Result_ = GIRL_INFO_RESULT::BONUS});
    // A reply without a reward must not use up the day's bonus.
    mascot.Receive_Girl_Bonus({});
    EXPECT_TRUE(mascot.isTodayBonus());

    SC_RST_GIRL_BONUS two{};
    // Slot 1 between the two rewards stays empty, so counting must go past a gap to arrive at 2.
    two.Reward_List_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 300'000};
    two.Reward_List_[2] = {.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 5};
    mascot.Receive_Girl_Bonus(two);
    EXPECT_EQ(mascot.GetInfo().TodayBonus_, 2);
    EXPECT_FALSE(mascot.isTodayBonus());
}

TEST(MascotRecords, APictureAddressOfAHundredCharactersIsReadWhole) {
    // The text around the filler takes 21 characters, which leaves 79 letters to reach exactly
    // 100.
    const std::string address = "http://127.0.0.1/" + std::string(100 - 21, 'a') + ".png";
    ASSERT_EQ(address.size(), 100u);
    const SC_RST_GIRL_INFO sent{.Result_ = GIRL_INFO_RESULT::USE, .GirlPicUrl_ = address};
    const auto bytes = PacketUtil::Serialize(sent);
    // The byte counts pin the record layout: a field added, removed or resized shows up here.
    EXPECT_EQ(bytes.size(), 222u);
    EXPECT_EQ(PacketUtil::Deserialize<SC_RST_GIRL_INFO>(bytes).GirlPicUrl_, address);
    EXPECT_EQ(PacketUtil::Serialize(CS_REQ_GIRL_BONUS{}).size(), 20u);
    EXPECT_EQ(PacketUtil::Serialize(SC_RST_GIRL_BONUS{}).size(), 45u);
}

}  // namespace
}  // namespace zelk::test
