// The collection missions' manager and texts, and the card collection's counts, without a server.

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "events/card_collection_manager.h"
#include "events/collection_mission_effects.h"
#include "events/collection_mission_manager.h"
#include "events/model/collection_mission_rules.h"
#include "events/panel_mission.h"
#include "foundation/app_signals.h"
#include "foundation/enums/scene_index.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

using enum COLLECTION_MISSION_STATUS;

// Arguments run type, level, shape, while the record declares shape before level: mission(1, 2, 3)
// is type 1, level 2, shape 3. Each mission starts with 600 seconds left unless the test changes
// it.
COLLECTION_MISSION_DATA mission(uint8_t type, uint8_t level, uint8_t shape, COLLECTION_MISSION_STATUS status = NONE) {
    return {.MissionType_ = type, .Shape_ = shape, .Level_ = level, .Status_ = status, .LeftTime_ = 600};
}

class MissionRules : public WithFoundation {
protected:
    CollectionMissionManager& missions = CollectionMissionManager::Instance();

    // The count travels apart from the entries, so a test can make the two disagree. Slots without
    // an entry keep their defaults, and the copy checks no bounds, so the entries must fit
    // MissionList_.
    void list(int count, std::initializer_list<COLLECTION_MISSION_DATA> entries) {
        SC_RST_COLLECTION_MISSION_LIST record{.Count_ = count};
        std::ranges::copy(entries, record.MissionList_.begin());
        missions.Receive_CollectionMissionList(record);
    }
};

TEST_F(MissionRules, AListKeepsItsCountedMissionsAndNothingWhenTheCountIsBeyondIt) {
    // Only the first three slots are read. Type 0 among them is passed over, which leaves types 1
    // and 3.
    list(3, {mission(1, 2, 3), mission(0, 2, 2), mission(3, 2, 1), mission(4, 2, 0)});
    EXPECT_EQ(missions.MissionCount(), 2) << "type 0 is an empty slot, and the fourth lies past the count";
    EXPECT_TRUE(missions.Get_CollectionMission(3));
    EXPECT_FALSE(missions.Get_CollectionMission(4));
    list(0, {mission(1, 2, 3)});
    EXPECT_EQ(missions.MissionCount(), 0);
    // Puts one mission in place first, so that the 0 after the oversized count shows the old list
    // being emptied and not merely an empty list staying empty.
    list(1, {mission(1, 2, 3)});
    list(DEFINE_VAL::COLLECTION_MISSION_COUNT + 1, {mission(1, 2, 3)});
    EXPECT_EQ(missions.MissionCount(), 0);
}

TEST_F(MissionRules, AMissionCountsFromItsArrivalAndAReplyReplacesItsType) {
    // A fixed clock makes the expected time below exact.
    engine::gameClock().setUnixNow(1'000);
    COLLECTION_MISSION_DATA late = mission(5, 3, 3, RUNNING);
    late.LeftTime_ = -5;
    list(1, {late});
    // The negative time is raised to 0 before it is used: the outer LeftTime_ is then 1'000, the
    // clock's present second, where -5 carried through would have given 995.
    EXPECT_EQ(missions.Get_CollectionMission(5)->Mission_.LeftTime_, 0);
    EXPECT_EQ(missions.Get_CollectionMission(5)->LeftTime_, 1'000);

    SC_RST_COLLECTION_MISSION_START started{};
    // The reply has the type already held, so it overwrites that entry and the count stays at 1.
    started.Mission_ = mission(5, 3, 3, FAILED);
    started.CurChips_ = 77;
    missions.Receive_CollectionMissionStart(started);
    EXPECT_EQ(missions.MissionCount(), 1);
    EXPECT_EQ(missions.Get_CollectionMission(5)->Mission_.Status_, FAILED);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 77);
    EXPECT_TRUE(missions.isRunning()) << "a failed mission may still be extended, and blocks another";
    EXPECT_EQ(missions.Get_Running_MissionType(), 5);
    // The lookup by two values goes by level and shape, both 3 here, and must reach the same entry
    // as the lookup by type.
    EXPECT_EQ(missions.Get_CollectionMission(3, 3), missions.Get_CollectionMission(5));

    // The refusal carries a different status and a different chip balance on purpose. If either
    // were applied, FAILED or 77 below would be lost.
    started.Result_ = COLLECTION_MISSION_REQ_RESULT::FAILED_CHIP;
    started.Mission_ = mission(5, 3, 3, NONE);
    started.CurChips_ = 1;
    missions.Receive_CollectionMissionStart(started);
    EXPECT_EQ(missions.Get_CollectionMission(5)->Mission_.Status_, FAILED) << "a refusal changes nothing";
    EXPECT_EQ(UserInfoManager::Instance().Chip_, 77);
}

TEST_F(MissionRules, AnUpdateInTheLobbyQueuesNoBanner) {
    // The scene has to be set before the update arrives, because the outcome under test depends on
    // it.
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::LOBBY;
    // No list came first, so the update itself has to add the mission.
    missions.Receive_CollectionMissionUpdate({.Mission_ = mission(1, 2, 3, SUCCEED)});
    EXPECT_EQ(missions.Get_CollectionMission(1)->Mission_.Status_, SUCCEED);
    // The component may not exist at all when nothing was queued. A null result and an empty queue
    // both count as no banner.
    const auto banners = PopupManager::GetInst()->node().get<CollectionMissionBanners>();
    EXPECT_TRUE(!banners || banners->waiting_.empty());
}

TEST_F(MissionRules, TheDailyResetKeepsStatusesAndASucceededSuitsRanks) {
    COLLECTION_MISSION_DATA done = mission(1, 2, 3, SUCCEED);
    COLLECTION_MISSION_DATA running = mission(2, 2, 2, RUNNING);
    // Both missions begin with every rank flag set, so the reset's different treatment of them
    // shows: the succeeded one keeps its flags and the running one loses them.
    done.ArrayStatus_.fill(1);
    running.ArrayStatus_.fill(1);
    // One chained assignment gives 2 to two different counters in two different records, one
    // counter to be checked on each mission.
    done.TodaySuccedCount_ = running.ExtendCount_ = 2;
    list(2, {done, running});
    missions.Receive_CollectionMissionClear();
    const COLLECTION_MISSION_DATA& kept = missions.Get_CollectionMission(1)->Mission_;
    const COLLECTION_MISSION_DATA& reset = missions.Get_CollectionMission(2)->Mission_;
    EXPECT_EQ(kept.Status_, SUCCEED);
    EXPECT_THAT(kept.ArrayStatus_, testing::Each(1));
    EXPECT_EQ(kept.TodaySuccedCount_, 0);
    EXPECT_EQ(reset.Status_, RUNNING);
    EXPECT_THAT(reset.ArrayStatus_, testing::Each(0));
    EXPECT_EQ(reset.LeftTime_, 0);
    EXPECT_EQ(reset.ExtendCount_, 0);
    // The bound accepts zero, a fraction of a second or a negative remainder, since only a whole
    // second left would be wrong.
    EXPECT_LT(missions.Get_CollectionMission(2)->secondsLeft(), 1);
}

// Shapes open from 3 down to 0: clover, heart, diamond, spade. On the table a row needs a success
// today in the shape one higher, and clover needs none. Heart has TodaySuccedCount_ 1, so diamond
// opens, while heart and spade stay shut because clover and diamond have 0. In the lobby these
// rows, none of them running, are all shut.
TEST_F(MissionRules, SuitsOpenCloverFirstAndEachAfterTheOneBeforeSucceededToday) {
    COLLECTION_MISSION_DATA clover = mission(4, 3, 3);
    COLLECTION_MISSION_DATA heart = mission(3, 3, 2);
    COLLECTION_MISSION_DATA diamond = mission(2, 3, 1);
    COLLECTION_MISSION_DATA spade = mission(1, 3, 0);
    heart.TodaySuccedCount_ = 1;
    list(4, {clover, heart, diamond, spade});
    const struct {
        const COLLECTION_MISSION_DATA& row;
        MissionRowKind kind;
        bool open;
    } cases[] = {
        {clover, MissionRowKind::Table, true}, {clover, MissionRowKind::Lobby, false},
        {heart, MissionRowKind::Table, false}, {diamond, MissionRowKind::Table, true},
        {spade, MissionRowKind::Table, false}, {heart, MissionRowKind::Lobby, false},
    };
    for (const auto& [row, kind, open] : cases) {
        // The shape is widened to int for the message, because a uint8_t would be printed as a
        // character.
        EXPECT_EQ(isRowOpen(missions, row, row.Shape_, kind), open)
            << int{row.Shape_} << (kind == MissionRowKind::Lobby);
    }
    // Only the local record changes and no new list is sent, so the lobby row must open from the
    // status of the record passed in, not from the manager's copy.
    clover.Status_ = RUNNING;
    EXPECT_TRUE(isRowOpen(missions, clover, 3, MissionRowKind::Lobby));
}

TEST(MissionTexts, RanksAndCountdownsReadAsTheRowsShowThem) {
    std::array<uint8_t, 13> ranks{};
    // Index 0 is the ace and index 12 the king, so both ends of the line are lit and the ranks
    // between are not.
    ranks[0] = ranks[12] = 1;
    // Each rank has its own colour tag, and the dot after it repeats that colour. No dot follows
    // the king.
    EXPECT_THAT(rankLine(ranks, MissionRowKind::Table),
                testing::StartsWith("[fff600]A[fff600].[454545]2[454545].[454545]3"));
    EXPECT_THAT(rankLine(ranks, MissionRowKind::Table), testing::EndsWith("[454545]Q[454545].[fff600]K"));
    // The lobby uses another colour for unlit ranks and breaks the line after the dot that follows
    // 7.
    EXPECT_THAT(rankLine(ranks, MissionRowKind::Lobby), testing::HasSubstr("[888888]7[888888].\n[888888]8"));

    // Fractions are cut, so 119.5 gives 119. The table's colour changes below 120 and follows the
    // time left after whole hours are removed: 3665 seconds leave 65, shown as 01:05 in the late
    // colour although more than an hour remains. The lobby text has no colour tag.
    const struct {
        double seconds;
        int32_t left;
        std::string table;
        std::string lobby;
    } cases[] = {
        {120, 120, "[059f00]02:00", "02:00"},
        {119.5, 119, "[ff17ff]01:59", "01:59"},
        {0, 0, "[ff17ff]00:00", "00:00"},
        {3600 + 65, 65, "[ff17ff]01:05", "01:05"},  // hours are left out
    };
    for (const auto& [seconds, left, table, lobby] : cases) {
        EXPECT_EQ(countdownOf(seconds, MissionRowKind::Table).leftTime, left) << seconds;
        EXPECT_EQ(countdownOf(seconds, MissionRowKind::Table).text, table) << seconds;
        EXPECT_EQ(countdownOf(seconds, MissionRowKind::Lobby).text, lobby) << seconds;
    }
    EXPECT_EQ(noCountdown(MissionRowKind::Table), "[ff17ff]--:--");
    EXPECT_EQ(noCountdown(MissionRowKind::Lobby), "--:--");
}

class CardCounting : public WithFoundation {
protected:
    CardCollectionManager& cards = CardCollectionManager::Instance();

    // Gives the same number of copies to each card in [from, from + count). The range must stay
    // inside Card_Count_, since nothing checks it here.
    static SC_RST_CARD_COLLECTION_INFO holding(int from, int count, uint8_t copies = 1) {
        SC_RST_CARD_COLLECTION_INFO record{.IsUse_ = 1};
        for (int card = from; card < from + count; ++card) record.Card_Count_[card] = copies;
        return record;
    }
};

// The gauge is different kinds held * 100 / 52, whatever the number of copies. With the joker 53
// kinds give 101.92, so it is not capped at 100. Three copies of card 5 are one kind, 1.92, but
// GetCardCount(true) adds up copies and returns 3.
TEST_F(CardCounting, TheGaugeCountsKindsOverTheDeckAndTheJokerAbove) {
    const struct {
        int from, count;
        uint8_t copies;
        float gauge;
        int64_t total;
    } cases[] = {{0, 26, 1, 50.0f, 26}, {0, 52, 1, 100.0f, 52}, {0, 53, 1, 101.92f, 53}, {5, 1, 3, 1.92f, 3}};
    for (const auto& [from, count, copies, gauge, total] : cases) {
        cards.Receive_CardCollection_Info(holding(from, count, copies));
        EXPECT_NEAR(cards.GetGageValue(), gauge, 0.01) << count;
        EXPECT_EQ(cards.GetCardCount(true), total) << count;
    }
}

TEST_F(CardCounting, NewCardsAreMarkedByAddsAndLaterReportsAndClearedAtLogout) {
    // An ADD before the first report, and one beyond the joker, break nothing.
    cards.Receive_CardCollection_Add({.Card_Number_ = 53, .Card_Count_ = 1});
    cards.Receive_CardCollection_Add({.Card_Number_ = 255, .Card_Count_ = 1});
    // Card 52, the joker, is the last valid number. A count of 1 here also shows that 53 and 255
    // were not counted.
    cards.Receive_CardCollection_Add({.Card_Number_ = 52, .Card_Count_ = 1});
    EXPECT_TRUE(cards.isNewCard(52));
    EXPECT_EQ(cards.NewCardNum_, 1);

    // The first report also drops the mark left by the earlier add, so the number falls from 1 to
    // 0.
    cards.Receive_CardCollection_Info(holding(0, 4));
    EXPECT_EQ(cards.NewCardNum_, 0) << "the first report marks nothing";
    // An add of two copies raises the number by 2, though only one kind is marked.
    cards.Receive_CardCollection_Add({.Card_Number_ = 13, .Card_Count_ = 2});
    EXPECT_EQ(cards.SC_RST_CARD_COLLECTION_INFO_.Card_Count_[13], 2);
    EXPECT_EQ(cards.NewCardNum_, 2);
    SC_RST_CARD_COLLECTION_INFO same = holding(0, 4);
    same.Card_Count_[13] = 2;
    // This report changes no count, yet the number is worked out anew: card 13 keeps its mark and
    // counts once, so 2 becomes 1.
    cards.Receive_CardCollection_Info(same);
    EXPECT_TRUE(cards.isNewCard(13));
    EXPECT_EQ(cards.NewCardNum_, 1);

    appSignals().loggedOut.emit();
    EXPECT_FALSE(cards.isNewCard(13));
    EXPECT_EQ(cards.NewCardNum_, 0);
    // Most of these cards were not in the former holding. They stay unmarked because logout also
    // makes the manager forget that a first report had come.
    cards.Receive_CardCollection_Info(holding(0, 20));
    EXPECT_EQ(cards.NewCardNum_, 0) << "the next account's first report marks nothing either";
}

TEST_F(CardCounting, AShownPlayersListKeepsOnlyCardsOfTheCollection) {
    // The two 3s count as one kind, 52 is still inside the collection, and 53, -1 and 1000 are
    // dropped. Two kinds remain, for a gauge of 200 / 52, about 3.85.
    cards.setShownUser({3, 3, 52, 53, -1, 1000});
    EXPECT_EQ(cards.GetCardCount(false), 2);
    EXPECT_NEAR(cards.GetGageValue_User(), 200.0f / 52, 0.01);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

class StreakList : public WithFoundation {};

// The progress line draws a number a win, so a streak longer than any mission is the record of a broken server.
TEST(StreakRecords, AStreakBeyondTheLongestMissionIsRefused) {
    SC_CUR_MISSION_DATA record;
    // A goal of 20 is the longest allowed, and the slots left at their defaults do not make the
    // record invalid.
    record.Data_[9] = {.MissionType_ = MISSION_TYPE::BJ_STRAIGHT_WIN_20, .Mission_Dest_ = 20};
    EXPECT_TRUE(record.valid());
    for (const int32_t dest : {21, -1, INT32_MAX}) {
        record.Data_[9].Mission_Dest_ = dest;
        EXPECT_FALSE(record.valid()) << dest;
    }
    // Assigning the whole slot also clears the bad goal left by the loop, so the refusal can only
    // come from the type.
    record.Data_[9] = {.MissionType_ = MISSION_TYPE::COUNT};
    EXPECT_FALSE(record.valid());
}

TEST_F(StreakList, ARowAMissionTypeUpdatedInPlace) {
    Panel_Mission& list = world.root().createChild("List").add<Panel_Mission>();
    SC_CUR_MISSION_DATA record;
    // Slots left at their defaults get no row. The reward is 2^32 + 7, whose low 32 bits are 7.
    record.Data_[2] = {.MissionType_ = MISSION_TYPE::BC_STRAIGHT_WIN_5,
                       .Mission_Cur_ = 3,
                       .Mission_Dest_ = 5,
                       .RewardCount_ = (int64_t{1} << 32) + 7};
    record.Data_[5] = {.MissionType_ = MISSION_TYPE::BJ_STRAIGHT_WIN_20, .Mission_Cur_ = 0, .Mission_Dest_ = 20};
    list.Refresh(record);
    record.Data_[2].Mission_Cur_ = 4;
    // Rows are keyed by mission type, so the second refresh finds both rows again and changes the
    // text from 3/5 to 4/5 without adding any.
    list.Refresh(record);
    // Ends the test on a wrong row count, before the lookups by type below rely on the rows.
    ASSERT_EQ(list.MissionList_.size(), 2);
    const ui::Layout row(list.MissionList_.at(MISSION_TYPE::BC_STRAIGHT_WIN_5)->node());
    EXPECT_EQ(row.find<ui::Label>("Label_Title_")->text(), tr(STRING_NUMBER::MISSION_BC_1));
    EXPECT_EQ(row.find<ui::Label>("Label_State_")->text(), "4/5");
    EXPECT_EQ(row.find<ui::Label>("Label_RewardCount_")->text(), "X 7") << "the prize is read as 32 bits";
    const ui::Layout last(list.MissionList_.at(MISSION_TYPE::BJ_STRAIGHT_WIN_20)->node());
    EXPECT_EQ(last.find<ui::Label>("Label_Title_")->text(), tr(STRING_NUMBER::MISSION_BJ_4));
}

}  // namespace
}  // namespace zelk::test
