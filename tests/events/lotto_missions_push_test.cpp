// The big lotto's, the special missions' and the push event's managers without a screen: what each reply leaves in
// the manager and in the player's balances.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "events/big_lotto_manager.h"
#include "events/coupon_manager_etc.h"
#include "events/push_event_manager.h"
#include "events/special_mission_manager.h"
#include "events/special_mission_rows.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "net/wire/codec.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// Reply records go straight into the singleton managers' Receive_ methods, with no server or
// lobby. What they leave is read back from the manager, UserInfoManager, CouponManager_ETC, the
// banner queue or a mission row's widgets. Since that state is shared and outlasts a single reply,
// the tests load the lists and balances they compare with first, and later steps often build on
// earlier ones. Balances in a reply are chosen to differ from those held, so a reply wrongly
// applied shows up. One test stands apart and checks only the encoded form of the records.
class LottoMissionsPush : public test::WithFoundation {};

// Fills the chosen numbers and leaves the other fields at their defaults. A BIG_LOTTO_DATA left
// wholly at its defaults is what the list reader takes for an empty line.
BIG_LOTTO_DATA line(std::array<uint8_t, 8> numbers) {
    return {.ChooseNumber_ = numbers};
}

TEST_F(LottoMissionsPush, RecordsKeepTheirWireSizes) {
    // The totals are written out as numbers so that a field added, dropped or resized fails here.
    // Two fields of equal size changing places would keep the total and pass.
    EXPECT_EQ(wire::sizeOf<SC_RST_BIG_LOTTO_LIST>(), 914u);
    EXPECT_EQ(wire::sizeOf<SC_RST_BIG_LOTTO_REGI>(), 36u);
    EXPECT_EQ(wire::sizeOf<CS_REQ_BIG_LOTTO_REGI>(), 25u);
    EXPECT_EQ(wire::sizeOf<SC_RST_SPECIAL_MISSION_LIST>(), 1364u);
    EXPECT_EQ(wire::sizeOf<SC_RST_SPECIAL_MISSION_REWARD>(), 36u);
    EXPECT_EQ(wire::sizeOf<CS_REQ_SPECIAL_MISSION_REWARD>(), 20u);
    EXPECT_EQ(wire::sizeOf<SC_PUSH_EVENT_INFO>(), 32u);
    EXPECT_EQ(wire::sizeOf<SC_NOTIFY_PUSH_EVENT_STATUS>(), 36u);

    // Both values need more than 32 bits. Cut to 32 bits on the way, 2^40 + 7 would come back as 7
    // and 2^35 as 0, so the round trip proves the full width is kept.
    SC_RST_SPECIAL_MISSION_REWARD paid{.Seq_ = (int64_t{1} << 40) + 7, .Sum_Value_ = (int64_t{1} << 35)};
    SC_RST_SPECIAL_MISSION_REWARD read;
    PacketUtil::Deserialize(read, PacketUtil::Serialize(paid));
    EXPECT_EQ(read.Seq_, paid.Seq_);
    EXPECT_EQ(read.Sum_Value_, paid.Sum_Value_);
}

TEST_F(LottoMissionsPush, TheLottoListStopsAtTheFirstEmptyLineAndKeysFromOne) {
    auto& lotto = BigLottoManager::Instance();
    SC_RST_BIG_LOTTO_LIST list;
    lotto.Receive_BigLottoList(list);
    EXPECT_EQ(lotto.IssuedBigLottoDataCount(), 0);

    list.Lotto_List_[0] = line({1, 2, 3, 4, 5, 1, 2, 0});
    list.Lotto_List_[1] = line({6, 7, 8, 9, 10, 3, 4, 0});
    list.Lotto_List_[2] = line({11, 12, 13, 14, 15, 5, 6, 0});
    list.Lotto_List_[4] = line({20, 21, 22, 23, 24, 7, 8, 0});  // after the empty slot 3: not read
    lotto.Receive_BigLottoList(list);
    // Array slots 0, 1 and 2 become keys 1, 2 and 3. The line in slot 4 shows that reading ends at
    // the gap: had slot 3 merely been skipped, the count would be 4 and key 4 would exist.
    ASSERT_EQ(lotto.IssuedBigLottoDataCount(), 3);
    EXPECT_EQ(lotto.GetIssuedBigLottoData(1)->ChooseNumber_[0], 1);
    EXPECT_EQ(lotto.GetIssuedBigLottoData(3)->ChooseNumber_[0], 11);
    EXPECT_EQ(lotto.GetIssuedBigLottoData(4), nullptr);
}

TEST_F(LottoMissionsPush, ARegistrationPaidSetsCouponsAndGemsAndARefusalNothing) {
    auto& lotto = BigLottoManager::Instance();
    auto& user = UserInfoManager::Instance();
    // Starts from no lines, so the count of 0 after the refusals and key 1 after the paid reply
    // come from this test's replies alone.
    lotto.Clear();
    user.Gem_ = 5'000;
    CouponManager_ETC::Instance().CouponCount(5);
    // Each refusal carries 1 coupon and 1 gem against the 5 and 5,000 held, so applying one would
    // change both. The last value is cast from a bare 9: a code outside those listed must be
    // refused too.
    for (const auto refusal : {BIG_LOTTO_REGI_RESULT::FAILED_NOT_RUN, BIG_LOTTO_REGI_RESULT::FAILED_NOT_ENOUGH_GEM,
                               BIG_LOTTO_REGI_RESULT::FAILED_NOT_ENOUGH_COUPON, BIG_LOTTO_REGI_RESULT::FAILED_NUMBER,
                               BIG_LOTTO_REGI_RESULT::FAILED_OVER_LIMIT, BIG_LOTTO_REGI_RESULT{9}}) {
        lotto.Receive_BigLottoRegi({.Result_ = refusal, .Result_Coupon_ = 1, .Result_Gem_ = 1});
    }
    EXPECT_EQ(user.Gem_, 5'000);
    EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), 5);
    EXPECT_EQ(lotto.IssuedBigLottoDataCount(), 0);

    const BIG_LOTTO_DATA registered = line({3, 7, 12, 20, 35, 4, 9, 0});
    // Result_ is left at its default, which is the paid result. The coupon and gem fields are the
    // balances after payment, not the price: gems go from 5,000 to 1,200 and coupons from 5 to 4.
    // The coupon count lives in both CouponManager_ETC and UserInfoManager, and both must follow.
    lotto.Receive_BigLottoRegi({.Result_Coupon_ = 4, .Result_Gem_ = 1'200, .Lotto_ = {registered}});
    EXPECT_EQ(user.Gem_, 1'200);
    EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), 4);
    EXPECT_EQ(user.CouponCount_, 4);
    ASSERT_EQ(lotto.IssuedBigLottoDataCount(), 1);
    EXPECT_EQ(*lotto.GetIssuedBigLottoData(1), registered);
}

// Type_ is fixed at 4, which the banner test relies on when it compares the queued text with
// specialMissionText(4). Change the two together.
SPECIAL_MISSION_DATA mission(int64_t seq, SPECIAL_MISSION_STATUS status, int32_t now = 0, int32_t goal = 10) {
    return {.Type_ = 4,
            .Seq_ = seq,
            .Status_ = status,
            .RewardType_ = toInt(REWARD_TYPE::CHIP),
            .RewardCount_ = 5'000,
            .GoalCount_ = goal,
            .NowCount_ = now};
}

TEST_F(LottoMissionsPush, SpecialMissionListsSkipEmptySlotsAndAnOversizedCountLeavesNone) {
    auto& missions = SpecialMissionManager::Instance();
    // A count of 3 covers slots 0 to 2. Slot 1 is empty and is passed over, unlike in the lotto
    // list, where a gap ends the reading, so missions 11 and 13 are both kept.
    SC_RST_SPECIAL_MISSION_LIST list{.Count_ = 3};
    list.MissionList_[0] = mission(11, SPECIAL_MISSION_STATUS::RUNNING);
    list.MissionList_[2] = mission(13, SPECIAL_MISSION_STATUS::SUCCEED);
    list.MissionList_[3] = mission(14, SPECIAL_MISSION_STATUS::RUNNING);  // beyond the count
    missions.Receive_SpecialMissionList(list);
    EXPECT_EQ(missions.missions().size(), 2u);
    EXPECT_NE(missions.Get_SpecialMission(13), nullptr);
    EXPECT_EQ(missions.Get_SpecialMission(14), nullptr);

    for (const int32_t count : {0, -1, 51}) {
        // Loads a good list before each bad count, so that the empty result shows the old missions
        // being dropped and not just the new ones being ignored.
        missions.Receive_SpecialMissionList({.Count_ = 3, .MissionList_ = list.MissionList_});
        list.Count_ = count;
        missions.Receive_SpecialMissionList(list);
        EXPECT_TRUE(missions.missions().empty()) << count;
    }
    // The count says 2 but the span holds 1. The mission that is there must not be taken on its
    // own.
    missions.Set_SpecialMission(2, std::span(list.MissionList_).first(1));
    EXPECT_TRUE(missions.missions().empty()) << "an array shorter than the count";
}

TEST_F(LottoMissionsPush, ACompletedMissionIsAnnouncedAtATableOnly) {
    auto& missions = SpecialMissionManager::Instance();
    auto& user = UserInfoManager::Instance();
    // The banner component may not exist on the popup node before a first announcement, so its
    // absence counts as nothing queued.
    const auto queued = [] {
        const auto banners = PopupManager::GetInst()->node().get<SpecialMissionBanners>();
        return banners ? banners->waiting_.size() : 0u;
    };
    struct Case {
        SCENE_INDEX scene;
        SPECIAL_MISSION_STATUS status;
        size_t banners;
    };
    // The expected banners are a running total, since nothing empties the queue between cases;
    // reordering the cases changes the numbers. The last case reaches 2 because mission 21,
    // already SUCCEED from the case before, is announced again by a second notice. The status is
    // stored in every scene, the lobby included, and the notice itself adds the mission, as no
    // list is loaded here.
    for (const Case& c : {Case{SCENE_INDEX::LOBBY, SPECIAL_MISSION_STATUS::SUCCEED, 0},
                          Case{SCENE_INDEX::INTRO, SPECIAL_MISSION_STATUS::SUCCEED, 0},
                          Case{SCENE_INDEX::INGAME_BACCARAT, SPECIAL_MISSION_STATUS::RUNNING, 0},
                          Case{SCENE_INDEX::INGAME_BACCARAT, SPECIAL_MISSION_STATUS::SUCCEED, 1},
                          Case{SCENE_INDEX::INGAME_DOVOVOR, SPECIAL_MISSION_STATUS::SUCCEED, 2}}) {
        user.SCENE_INDEX_ = c.scene;
        missions.Receive_SpecialMissionStatus({.Mission_ = {mission(21, c.status, 10)}});
        EXPECT_EQ(missions.Get_SpecialMission(21)->Status_, c.status);
        EXPECT_EQ(queued(), c.banners) << toInt(c.scene);
    }
    EXPECT_EQ(PopupManager::GetInst()->node().get<SpecialMissionBanners>()->waiting_.back(), specialMissionText(4));
    // Types 0 and 200 have no text of their own and fall back to a general one.
    EXPECT_EQ(specialMissionText(0), "MISSION!");
    EXPECT_EQ(specialMissionText(200), "MISSION!");
}

TEST_F(LottoMissionsPush, APaidClaimSetsTheBalanceAndARefusedOneChangesNothing) {
    auto& missions = SpecialMissionManager::Instance();
    auto& user = UserInfoManager::Instance();
    user.SCENE_INDEX_ = SCENE_INDEX::INGAME_BACCARAT;
    missions.Receive_SpecialMissionList({.Count_ = 2,
                                         .MissionList_ = {mission(31, SPECIAL_MISSION_STATUS::SUCCEED, 10),
                                                          mission(32, SPECIAL_MISSION_STATUS::SUCCEED, 10)}});
    user.Chip_ = 100;
    // A Result_ other than 0 refuses the claim. The mission has to stay in the manager, and the 9
    // in Sum_Value_ must not reach the chips.
    missions.Receive_SpecialMissionReward(
        {.Result_ = 1, .Seq_ = 31, .RewardType_ = toInt(REWARD_TYPE::CHIP), .RewardCount_ = 5, .Sum_Value_ = 9});
    EXPECT_EQ(user.Chip_, 100);
    EXPECT_NE(missions.Get_SpecialMission(31), nullptr);

    // Sum_Value_ replaces the balance and RewardCount_ is not added to it: 100 chips plus 5,000
    // would be 5,100, but the player ends with 1,250,000. A paid mission leaves the manager.
    missions.Receive_SpecialMissionReward(
        {.Seq_ = 31, .RewardType_ = toInt(REWARD_TYPE::CHIP), .RewardCount_ = 5'000, .Sum_Value_ = 1'250'000});
    EXPECT_EQ(user.Chip_, 1'250'000);
    EXPECT_EQ(missions.Get_SpecialMission(31), nullptr);
    // The reward type picks the balance to set. For coupons, too, it is the total of 7 that
    // counts, not the 2 awarded.
    missions.Receive_SpecialMissionReward(
        {.Seq_ = 32, .RewardType_ = toInt(REWARD_TYPE::COUPON_1), .RewardCount_ = 2, .Sum_Value_ = 7});
    EXPECT_EQ(CouponManager_ETC::Instance().CouponCount(), 7);
    EXPECT_TRUE(missions.missions().empty());
}

TEST_F(LottoMissionsPush, AMissionsRowShowsItsCountBarAndStateAsItWasWhenFilled) {
    auto& missions = SpecialMissionManager::Instance();
    SPECIAL_MISSION_DATA running = mission(51, SPECIAL_MISSION_STATUS::RUNNING, 3, 10);
    // One row covers two edges: type 0 has no text of its own, and 0 of 0 would be an undefined
    // rate if simply divided.
    SPECIAL_MISSION_DATA noGoal = mission(52, SPECIAL_MISSION_STATUS::SUCCEED, 0, 0);
    noGoal.Type_ = 0;
    missions.Receive_SpecialMissionList({.Count_ = 2, .MissionList_ = {running, noGoal}});
    SpecialMissionItemData& row = world.root().createChild("Row").add<SpecialMissionItemData>();
    const ui::Layout view(row.node());
    // The row is given only the Seq_ and takes the rest from the manager, so the list has to be
    // received first.
    row.SetData(51);
    EXPECT_EQ(view.find<ui::Label>("Label_Count_")->text(), "3 / 10");
    EXPECT_FLOAT_EQ(view.find<ui::Sprite>("Sprite_Rate_")->fillAmount(), 0.3f);
    // A running mission shows its reward at an alpha of 80 and a white ribbon; the succeeded one
    // below gets the other ribbon.
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Reward_")->color(), ConstFunctions::GetColorFromRGBA(255, 255, 255, 80));
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Finish_Mark_")->sprite(), "events/Icon_Ribbon_White");
    EXPECT_EQ(view.find<ui::Label>("Label_Reward_Count_")->text(), "5,000");

    // A status notice changes the manager, not a row already filled.
    missions.Receive_SpecialMissionStatus({.Mission_ = {mission(51, SPECIAL_MISSION_STATUS::RUNNING, 7, 10)}});
    EXPECT_EQ(view.find<ui::Label>("Label_Count_")->text(), "3 / 10");

    row.SetData(52);
    EXPECT_EQ(view.find<ui::Label>("Label_Goal_Detail_")->text(), "MISSION!");
    EXPECT_EQ(view.find<ui::Label>("Label_Count_")->text(), "0 / 0");
    EXPECT_FLOAT_EQ(view.find<ui::Sprite>("Sprite_Rate_")->fillAmount(), 0.0f) << "a goal of 0 is an empty bar";
    EXPECT_EQ(view.find<ui::Sprite>("Sprite_Finish_Mark_")->sprite(), "events/Icon_Ribbon");
}

TEST_F(LottoMissionsPush, TheSwitchAsksForTheListAndOffKeepsTheMissions) {
    auto& missions = SpecialMissionManager::Instance();
    missions.Receive_SpecialMissionList({.Count_ = 1, .MissionList_ = {mission(41, SPECIAL_MISSION_STATUS::RUNNING)}});
    missions.Receive_SpecialMissionUsing({.USING_ = 1});
    EXPECT_TRUE(missions.bSpecialMissionEnable_);
    // Off is sent as 2, so the switch can't be read as "anything but 0 is on".
    missions.Receive_SpecialMissionUsing({.USING_ = 2});
    EXPECT_FALSE(missions.bSpecialMissionEnable_);
    EXPECT_EQ(missions.missions().size(), 1u);
}

constexpr int64_t kInfoTime = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

TEST_F(LottoMissionsPush, ThePushRewardTimeIsKoreanAndIsDueTwoWholeMinutesAfter) {
    auto& push = PushEventManager::Instance();
    push.Receive_PushEvent_Info({.IsUse_ = 1, .NextRewardTime_ = kInfoTime});
    // Nine hours are added to UTC: 22:13:20 on the 14th becomes 07:13:20 on the 15th.
    EXPECT_EQ(push.NextRewardTime_, (DateTime{2023, 11, 15, 7, 13, 20}));
    push.Receive_PushEvent_Info({.IsUse_ = 1, .NextRewardTime_ = 0});
    EXPECT_EQ(push.NextRewardTime_, (DateTime{2023, 11, 15, 7, 13, 20})) << "0 keeps the time";
    EXPECT_TRUE(push.IsReward());
    // With the event out of use nothing is due, whatever time is held. A time of -1 likewise gives
    // nothing due, even with the event in use.
    push.Receive_PushEvent_Info({.IsUse_ = 0, .NextRewardTime_ = 0});
    EXPECT_FALSE(push.IsReward());
    push.Receive_PushEvent_Info({.IsUse_ = 1, .NextRewardTime_ = -1});
    EXPECT_FALSE(push.IsReward());

    const int64_t now = gameClock().unixSeconds();
    // Seconds since the reward time: 90 is one whole minute and too early, 120 is two and due, and
    // -600 lies ahead. Due follows the minutes past the hour: 3,600 seconds is 60 minutes, which
    // leaves 0, and 3,720 is 62, which leaves 2.
    for (const auto [ago, due] : {std::pair{90, false}, {120, true}, {3600, false}, {3720, true}, {-600, false}}) {
        push.Receive_PushEvent_Info({.IsUse_ = 1, .NextRewardTime_ = now - ago});
        EXPECT_EQ(push.IsReward(), due) << ago;
    }
    // The calendar's end is as far as a time reads.
    push.Receive_PushEvent_Info({.IsUse_ = 1, .NextRewardTime_ = INT64_MAX});
    EXPECT_EQ(push.NextRewardTime_.Year, 9999);
}

TEST_F(LottoMissionsPush, APushStatusPaysWhatItSaysAndANegativeTimePaysNothing) {
    auto& push = PushEventManager::Instance();
    auto& user = UserInfoManager::Instance();
    user.SCENE_INDEX_ = SCENE_INDEX::INGAME_BLACKJACK;
    // Sets the record the statuses below are checked against: the time of 0 must survive the
    // refused status, and the 7 days the paid one.
    push.Receive_PushEvent_Info({.IsUse_ = 1, .Days_ = 7, .NextRewardTime_ = 0, .RewardType_ = 1, .RewardValue_ = 10});
    int redraws = 0;
    push.onPushEventStatus_ = [&redraws] { ++redraws; };
    user.Chip_ = 500'000;

    // The negative time stops both the payment and the update of the stored time, yet the redraw
    // callback still runs.
    push.Receive_PushEventStatus({.NextRewardTime_ = -1, .RewardType_ = 1, .RewardValue_ = 10'000, .CurValue_ = 9});
    EXPECT_EQ(user.Chip_, 500'000);
    EXPECT_EQ(push.SC_PUSH_EVENT_INFO_.NextRewardTime_, 0);
    EXPECT_EQ(redraws, 1);

    // CurValue_ is the balance after the reward, here 500,000 plus 10,000, and is what the chips
    // are set to.
    push.Receive_PushEventStatus(
        {.NextRewardTime_ = kInfoTime, .RewardType_ = 1, .RewardValue_ = 10'000, .CurValue_ = 510'000});
    EXPECT_EQ(user.Chip_, 510'000);
    EXPECT_EQ(push.NextRewardTime_, (DateTime{2023, 11, 15, 7, 13, 20}));
    EXPECT_EQ(push.SC_PUSH_EVENT_INFO_.Days_, 7) << "a status keeps the day count";
    EXPECT_EQ(redraws, 2);

    // Setting the count here also sets user.CouponCount_. The reply's 2 and 40 would give 5 if
    // added or 40 if set, so a 3 rules out both; a mission's coupon reward, in contrast, does set
    // the count.
    CouponManager_ETC::Instance().CouponCount(3);
    push.Receive_PushEventStatus({.NextRewardTime_ = kInfoTime,
                                  .RewardType_ = toInt(REWARD_TYPE::COUPON_1),
                                  .RewardValue_ = 2,
                                  .CurValue_ = 40});
    EXPECT_EQ(user.CouponCount_, 3) << "coupons fly but set no count";
}

}  // namespace
}  // namespace zelk
