#include "foundation/popup/popup_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/login_fixture.h"
#include "profile/protocol/rank_records.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_senders.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

RANK_DATA ranked(int rank, int64_t chips, std::string name = "p") {
    return {.Rank_ = static_cast<uint16_t>(rank), .Chip_ = chips, .UserName_ = std::move(name)};
}

class Rankings : public testing::Test {
protected:
    Rankings() { game.reachLobby(); }

    static RankInfoManager& ranks() { return RankInfoManager::Instance(); }

    Journey game;
};

TEST_F(Rankings, TheLoginBringsTheFirstGoldPageAndTheBonusRate) {
    EXPECT_THAT(game.sent<CS_RANK_GOLD>(), SizeIs(1));
    EXPECT_EQ(game.sent<CS_RANK_GOLD>().front().FromRank_, 1);
    game.waitUntil([] { return ranks().GoldRankList_.size() == 10; }, "the first gold page");
    EXPECT_EQ(UserInfoManager::Instance().RankBonusRate_, 150);
    const auto& first = ranks().GoldRankList_.at(1);
    EXPECT_GE(first.Chip_, ranks().GoldRankList_.at(10).Chip_);
    EXPECT_FALSE(std::string(first.UserName_).empty());
}

TEST_F(Rankings, PagesAddOnlyRanksNotYetHeld) {
    game.waitUntil([] { return ranks().GoldRankList_.size() == 10; }, "the first gold page");
    SC_RST_RANK_GOLD again{};
    again.RankData_[0] = ranked(1, 5, "changed");
    again.RankData_[1] = ranked(11, 4, "new");
    again.RankData_[2] = ranked(0, 3, "empty");
    ranks().AddGoldRankList(again);
    EXPECT_NE(ranks().GoldRankList_.at(1).UserName_, "changed");
    EXPECT_EQ(ranks().GoldRankList_.at(11).UserName_, "new");
    EXPECT_EQ(ranks().GoldRankList_.size(), 11u);
}

TEST_F(Rankings, DaysAreKnownByTheirKeysAndTheNearestIsFound) {
    SC_RST_RANK_DAY_LIST days{.Count_ = 3};
    days.DayList_[0].Day_ = "2021-01-11";
    days.DayList_[1].Day_ = "2021-01-13";
    days.DayList_[2].Day_ = "2020-12-31";
    days.DayList_[3].Day_ = "2021-02-01";
    ranks().DailyRankList_.clear();
    ranks().AddDailyList(days);
    EXPECT_THAT(ranks().DailyRankList_, SizeIs(3));
    EXPECT_EQ(ranks().GetRecentDay(), "2021-01-13");
    EXPECT_EQ(ranks().GetDay("2021-01-12", 1), "2021-01-13");
    EXPECT_EQ(ranks().GetDay("2021-01-12", -1), "2021-01-11");
    EXPECT_EQ(ranks().GetDay("2021-01-11", -1), "2020-12-31");
    EXPECT_EQ(ranks().GetDay("2020-12-31", -1), "");
    EXPECT_EQ(ranks().GetDay("2021-01-13", 1), "");
    EXPECT_EQ(ranks().GetDay("2021-01-12", 0), "");
    EXPECT_EQ(ranks().GetDailyList("2021-02-01"), nullptr);

    ranks().AddDailyList(SC_RST_RANK_DAY_LIST{.Count_ = 0});
    EXPECT_THAT(ranks().DailyRankList_, SizeIs(3));
}

TEST_F(Rankings, AnEmptyDayIsTodayAndEachDayPagesByTen) {
    SendFunctions::Rank_Daily("", 1);
    const std::string today = todayDayKey();
    game.waitUntil([&] { return ranks().GetDailyList(today) && ranks().GetDailyList(today)->size() == 10; },
                   "today's first page");
    const auto& first = ranks().GetDailyList(today)->at(1);
    EXPECT_EQ(first.Prize_, 1'000'000);
    SendFunctions::Rank_Daily(today, 11);
    game.waitUntil([&] { return ranks().GetDailyList(today)->size() == 20; }, "today's second page");
    EXPECT_EQ(ranks().GetDailyList(today)->at(11).Prize_, 0);
    EXPECT_EQ(game.sent<CS_RANK_DAILY>().back().Day_, today);
}

TEST_F(Rankings, TheNodeServersPageIsFiledByRankFromZero) {
    auto& user = UserInfoManager::Instance();
    const Json reply = Json::parse(R"({"Result_": "0", "TotalRankCount_": "250", "RankList_": [
        {"Rank_": 4, "WinMoney_": 900, "Prize_": 70, "UserName_": "Mo", "Profile_": 23},
        {"Rank_": 2, "WinMoney_": 1200, "UserName_": "Lu"},
        {"WinMoney_": 5}],
        "MyRankStruct_": {"Rank_": 4, "WinMoney_": 900, "Prize_": 70, "UserName_": "Mo"}})")
                           .value();
    user.UserNick_ = "Mo";
    ranks().List_RealTimeRank_ = {ranked(3, 1000), ranked(5, 800)};
    ranks().MyRealTimeRank_OLD = -1;
    ASSERT_TRUE(ranks().ApplyRealTimeRank(reply, false));
    std::vector<int> order;
    for (const RANK_DATA& entry : ranks().List_RealTimeRank_) order.push_back(entry.Rank_);
    EXPECT_THAT(order, ElementsAre(3, 5));
    EXPECT_EQ(ranks().TotalRankCount_, 250);
    EXPECT_EQ(ranks().RankCount_Once_, 3);
    EXPECT_EQ(ranks().MyRealTimeRank, 5);
    EXPECT_EQ(ranks().MyRankStruct_->Prize_, 0);
    EXPECT_EQ(ranks().Find_MyRankList_Index(), 1);
    EXPECT_EQ(ranks().List_RealTimeRank_[1].PicUpload_, 23);

    EXPECT_FALSE(ranks().ApplyRealTimeRank(Json::parse(R"({"Result_": "1"})").value(), false));
    EXPECT_EQ(ranks().MyRealTimeRank_OLD, 5);
}

}  // namespace
}  // namespace zelk::test
