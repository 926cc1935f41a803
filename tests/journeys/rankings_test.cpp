/*
 * Checks the rankings and the hall of fame from the managers' records up to the drawn rows, in the
 * ranking window and on the lobby's board. The fixtures differ in where the daily ranking comes
 * from: the game server's pages, or the node server's live list, switched on after the login in
 * LiveRanking and before it in LiveBoard. A test taps, drags or changes an account on the practice
 * server, waits for a condition because replies arrive later, then compares widgets with the
 * records. RankInfoManager is shared state that tests both read and plant records in, so planted
 * data must be in place before the redraw that shows it. The Shots tests take pictures of the same
 * screens in a chosen language.
 */
#include "engine/audio/audio.h"
#include "foundation/const_functions.h"
#include "foundation/enums/function_method_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/login_fixture.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "net/function_method.h"
#include "profile/hall_of_frame_info_manager.h"
#include "profile/panel_hall_of_frame.h"
#include "profile/panel_hall_of_frame_new.h"
#include "profile/panel_history.h"
#include "profile/panel_rank.h"
#include "profile/panel_rank_new.h"
#include "profile/protocol/hall_of_fame_records.h"
#include "profile/protocol/rank_records.h"
#include "profile/protocol/user_info_records.h"
#include "profile/rank_info_manager.h"
#include "profile/rank_my.h"
#include "profile/rank_senders.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

// Fills in the rank, the chips and the name only; the other fields keep their defaults. The rank
// is narrowed to 16 bits, so it has to fit there.
RANK_DATA ranked(int rank, int64_t chips, std::string name = "p") {
    return {.Rank_ = static_cast<uint16_t>(rank), .Chip_ = chips, .UserName_ = std::move(name)};
}

class Rankings : public testing::Test {
protected:
    // The login is over before a test's body starts, so its requests are already among those sent.
    Rankings() { game.reachLobby(); }

    static RankInfoManager& ranks() { return RankInfoManager::Instance(); }

    Journey game;
};

TEST_F(Rankings, TheLoginBringsTheFirstGoldPageAndTheBonusRate) {
    EXPECT_THAT(game.sent<CS_RANK_GOLD>(), SizeIs(1));
    EXPECT_EQ(game.sent<CS_RANK_GOLD>().front().FromRank_, 1);
    // The request is known to be out, but its reply may still be on the way when the lobby stands.
    game.waitUntil([] { return ranks().GoldRankList_.size() == 10; }, "the first gold page");
    EXPECT_EQ(UserInfoManager::Instance().RankBonusRate_, 150);
    const auto& first = ranks().GoldRankList_.at(1);
    EXPECT_GE(first.Chip_, ranks().GoldRankList_.at(10).Chip_);
    EXPECT_FALSE(std::string(first.UserName_).empty());
}

TEST_F(Rankings, PagesAddOnlyRanksNotYetHeld) {
    game.waitUntil([] { return ranks().GoldRankList_.size() == 10; }, "the first gold page");
    // Of the three records, rank 1 is held already and keeps its old name, rank 11 is new, and
    // rank 0 marks an empty place. Ten held and one added make eleven.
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
    // Four days are written but the count says three, so 2021-02-01 lies past the end and must not
    // be taken in. The days are also out of order: the most recent is the second, which shows that
    // it is found by key and not by position.
    SC_RST_RANK_DAY_LIST days{.Count_ = 3};
    days.DayList_[0].Day_ = "2021-01-11";
    days.DayList_[1].Day_ = "2021-01-13";
    days.DayList_[2].Day_ = "2020-12-31";
    days.DayList_[3].Day_ = "2021-02-01";
    // The login may have brought days of its own; without this the size of three would not hold.
    ranks().DailyRankList_.clear();
    ranks().AddDailyList(days);
    EXPECT_THAT(ranks().DailyRankList_, SizeIs(3));
    EXPECT_EQ(ranks().GetRecentDay(), "2021-01-13");
    // The starting day need not be held itself. From the 12th, which is missing, a step forward
    // finds the 13th and a step back the 11th. A step past either end, or a step of 0, gives the
    // empty string. Keys written year first sort as text in the order of time.
    EXPECT_EQ(ranks().GetDay("2021-01-12", 1), "2021-01-13");
    EXPECT_EQ(ranks().GetDay("2021-01-12", -1), "2021-01-11");
    EXPECT_EQ(ranks().GetDay("2021-01-11", -1), "2020-12-31");
    EXPECT_EQ(ranks().GetDay("2020-12-31", -1), "");
    EXPECT_EQ(ranks().GetDay("2021-01-13", 1), "");
    EXPECT_EQ(ranks().GetDay("2021-01-12", 0), "");
    EXPECT_EQ(ranks().GetDailyList("2021-02-01"), nullptr);

    // An empty list adds nothing, and it does not clear the days already held either.
    ranks().AddDailyList(SC_RST_RANK_DAY_LIST{.Count_ = 0});
    EXPECT_THAT(ranks().DailyRankList_, SizeIs(3));
}

TEST_F(Rankings, AnEmptyDayIsTodayAndEachDayPagesByTen) {
    // The empty day goes out, yet the ranking is filed under today's key, which is where the wait
    // looks for it.
    SendFunctions::Rank_Daily("", 1);
    const std::string today = todayDayKey();
    // The list is null until the day is held, so the pointer is tested before its size is read.
    game.waitUntil([&] { return ranks().GetDailyList(today) && ranks().GetDailyList(today)->size() == 10; },
                   "today's first page");
    const auto& first = ranks().GetDailyList(today)->at(1);
    EXPECT_EQ(first.Prize_, 1'000'000);
    // Pages start at ranks 1, 11, 21 and so on; this one brings ranks 11 to 20 and makes the list
    // twenty long. Rank 11 is listed but wins no prize.
    SendFunctions::Rank_Daily(today, 11);
    game.waitUntil([&] { return ranks().GetDailyList(today)->size() == 20; }, "today's second page");
    EXPECT_EQ(ranks().GetDailyList(today)->at(11).Prize_, 0);
    EXPECT_EQ(game.sent<CS_RANK_DAILY>().back().Day_, today);
}

TEST_F(Rankings, TheNodeServersPageIsFiledByRankFromZero) {
    auto& user = UserInfoManager::Instance();
    // The node server counts ranks from zero, so its 4 is filed as 5 and its 2 as 3. The result
    // and the total arrive as strings of digits and are read as numbers all the same. The third
    // entry has no rank and is left out of the list.
    const Json reply = Json::parse(R"({"Result_": "0", "TotalRankCount_": "250", "RankList_": [
        {"Rank_": 4, "WinMoney_": 900, "Prize_": 70, "UserName_": "Mo", "Profile_": 23},
        {"Rank_": 2, "WinMoney_": 1200, "UserName_": "Lu"},
        {"WinMoney_": 5}],
        "MyRankStruct_": {"Rank_": 4, "WinMoney_": 900, "Prize_": 70, "UserName_": "Mo"}})")
                           .value();
    user.UserNick_ = "Mo";
    // Both ranks are held beforehand, so the reply has to replace records and not add a second 3
    // or 5.
    ranks().List_RealTimeRank_ = {ranked(3, 1000), ranked(5, 800)};
    ranks().MyRealTimeRank_OLD = -1;
    ASSERT_TRUE(ranks().ApplyRealTimeRank(reply, false));
    std::vector<int> order;
    for (const RANK_DATA& entry : ranks().List_RealTimeRank_) order.push_back(entry.Rank_);
    EXPECT_THAT(order, ElementsAre(3, 5));
    EXPECT_EQ(ranks().TotalRankCount_, 250);
    // Three entries came in the reply, though only two of them could be filed.
    EXPECT_EQ(ranks().RankCount_Once_, 3);
    EXPECT_EQ(ranks().MyRealTimeRank, 5);
    // The reply gives the own record a prize of 70, but the record kept for the player carries
    // none.
    EXPECT_EQ(ranks().MyRankStruct_->Prize_, 0);
    // The index counts from zero: the player's rank 5 is the second record.
    EXPECT_EQ(ranks().Find_MyRankList_Index(), 1);
    // The picture came with the reply; the record planted above had none, so this one did take its
    // place.
    EXPECT_EQ(ranks().List_RealTimeRank_[1].PicUpload_, 23);

    // A result other than "0" is refused. The old rank was -1 before the first reply and became 5
    // with it, and the refused reply leaves it there.
    EXPECT_FALSE(ranks().ApplyRealTimeRank(Json::parse(R"({"Result_": "1"})").value(), false));
    EXPECT_EQ(ranks().MyRealTimeRank_OLD, 5);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

class RankingWindow : public testing::Test {
protected:
    // Opens the window by its button, as a player would, and returns once the first of the top
    // three is on screen.
    RankingWindow() {
        game.reachLobby();
        game.tap("BTN_Rank");
        game.expect("Panel_Rank_/RankTop3_Info_0");
    }

    static RankInfoManager& ranks() { return RankInfoManager::Instance(); }

    // As a thumb does, to the list's last row; it asks for the next page there.
    void scrollToEnd(std::string_view list) {
        // The drag is far longer than a page of rows, so it ends at the last one. The wait gives
        // the list time to come to rest and the request time to leave.
        game.drag(list, Vec2(0, 2400), 0.2);
        game.wait(2);
    }

    // Lists the starting ranks in the order they were asked for since the journey began, so the
    // login's own first page is among them.
    std::vector<int32_t> goldPagesAsked() {
        std::vector<int32_t> pages;
        for (const CS_RANK_GOLD& request : game.sent<CS_RANK_GOLD>()) pages.push_back(request.FromRank_);
        return pages;
    }

    Journey game;
};

TEST_F(RankingWindow, TheGoldRankingPagesByTenUpToAHundred) {
    game.tap("Button_TAP_Gold");
    game.expect("Grid_Gold_/Row_010");
    // Each round has to see its page arrive before the next drag: page 2 makes twenty records,
    // page 10 a hundred. A drag made too early would meet the old last row again.
    for (int page = 2; page <= 10; ++page) {
        scrollToEnd("List_Gold_");
        game.waitUntil([&] { return std::ssize(ranks().GoldRankList_) == page * 10; }, "the next gold page");
    }
    // With a hundred held, one more drag asks for nothing: the starts stay at ten, the last of
    // them 91, and the row that offers more is gone.
    scrollToEnd("List_Gold_");
    game.expect("Grid_Gold_/Row_100");
    EXPECT_FALSE(game.sees("Grid_Gold_/Row_999_More"));
    EXPECT_THAT(goldPagesAsked(), ElementsAre(1, 11, 21, 31, 41, 51, 61, 71, 81, 91));
    // Takes the hundredth away so that 99 are held and the button asks once more, the eleventh
    // request.
    ranks().GoldRankList_.erase(100);
    Panel_Rank& window = sharedWindow<Panel_Rank>();
    window.OnBTN_MoreGold();
    game.wait(0.5);
    // Puts the hundredth back, or leaves it alone if the reply has already done so. The limit is
    // reached again, and the next press adds no request.
    ranks().GoldRankList_.try_emplace(100, RANK_DATA{.Rank_ = 100});
    window.OnBTN_MoreGold();
    EXPECT_THAT(goldPagesAsked(), SizeIs(11));
    // The gold ranking pays no prize, and the top three say so with a dash.
    EXPECT_EQ(game.text("RankTop3_Info_1/Label_Prize_"), "-");
}

TEST_F(RankingWindow, TodaysPrizeCarriesTheBonusAndEarlierDaysDoNot) {
    game.expect("Grid_Daily_/Row_004");
    EXPECT_EQ(sharedWindow<Panel_Rank>().shownDay(), todayDayKey());
    // The prize of 1,000,000 is shown with the login's bonus rate of 150 percent: 1,000,000 * 150
    // / 100 = 1,500,000.
    EXPECT_EQ(game.text("RankTop3_Info_0/Label_Prize_"), "+1,500,000");
    EXPECT_EQ(game.text("RankTop3_Info_0/Bonus_Rate_"), "150%");
    scrollToEnd("List_Daily_");
    game.expect("Grid_Daily_/Row_011");

    // The list of days comes by its own reply, and until a second day is held the left arrow has
    // nowhere to go.
    game.waitUntil([] { return ranks().DailyRankList_.size() > 1; }, "the days");
    game.tap("BTN_DayLeft");
    const std::string yesterday = sharedWindow<Panel_Rank>().shownDay();
    EXPECT_LT(yesterday, todayDayKey());
    // A day can be known before its ranking has come, so the list is tested for being there and
    // for having records.
    game.waitUntil([&] { return ranks().GetDailyList(yesterday) && !ranks().GetDailyList(yesterday)->empty(); },
                   "yesterday's ranking");
    game.expect("Grid_Daily_/Row_004");
    // The same first prize without the bonus, and the label of the rate is hidden instead of
    // showing 100%.
    EXPECT_EQ(game.text("RankTop3_Info_0/Label_Prize_"), "+1,000,000");
    EXPECT_FALSE(game.sees("RankTop3_Info_0/Bonus_Rate_"));
    EXPECT_EQ(game.sent<CS_RANK_DAILY>().back().Day_, yesterday);
}

TEST_F(RankingWindow, ARowOpensThePlayersProfileAndTheArrowsStepThroughTheRanks) {
    game.tap("Grid_Daily_/Row_005");
    game.expect("Panel_UserInfoManager_/BTN_Arrow_After");
    // The row is tapped in the window, but the choice is kept by the lobby's board, which is where
    // the profile's arrows step from. It is a reference, so it shows the later choices too.
    const auto& chosen = sharedWindow<Panel_Rank_NEW>().selected();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Rank_, 5);
    // The profile is asked for by the player's id, not by the name on the row.
    EXPECT_EQ(game.sent<CS_REQ_USER_INFO>().back().ReqValueString_, std::string(chosen->UserID_));
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), std::string(chosen->UserName_));
    game.tap("BTN_Arrow_After");
    game.waitUntil([&] { return sharedWindow<Panel_Rank_NEW>().selected()->Rank_ == 6; }, "the next rank");
    game.tap("BTN_Arrow_Before");
    game.waitUntil([&] { return sharedWindow<Panel_Rank_NEW>().selected()->Rank_ == 5; }, "the rank before");
}

TEST_F(RankingWindow, OneOfTheFirstThreeOpensItsPlayersProfile) {
    game.expect("Grid_Daily_/Row_004");
    game.tap("RankTop3_Info_1");
    game.expect("Panel_UserInfoManager_/BTN_Arrow_After");
    // The large places count from zero, so place 1 is rank 2.
    EXPECT_EQ(sharedWindow<Panel_Rank_NEW>().selected()->Rank_, 2);
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"),
              std::string(sharedWindow<Panel_Rank_NEW>().selected()->UserName_));
}

TEST_F(RankingWindow, TheHallOfFameOpensOnTheLatestPeriodAndPagesBack) {
    game.tap("Button_TAP_HOF");
    game.expect("Grid_HOF_/Winner_00");
    auto& hall = *sharedWindow<Panel_Rank>().node().getInChildren<Panel_HallOfFrame>();
    EXPECT_EQ(hall.shownPeriod(), 12);
    game.tap("BTN_HOF_Left");
    // The arrow changes the period at once, while the winners come with a reply; the rows can be
    // counted only after that.
    game.waitUntil([] { return HallOfFrameInfoManager::Instance().isData(11); }, "period 11");
    EXPECT_EQ(game.sent<CS_REQ_HOF_WINNER>().back().Where_, 11);
    EXPECT_EQ(hall.shownPeriod(), 11);
    // Counts rows from 00 up to the first one not in sight, so a gap in the numbering would end
    // the count early.
    int shown = 0;
    while (game.sees(fmt::format("Grid_HOF_/Winner_{:02}", shown))) ++shown;
    EXPECT_EQ(shown, 7);
    // Each winner's prizes, the longest in English, stay readable beside the name that shares their line.
    const auto drawn = [](const Node& row, std::string_view name) {
        const ui::Label& label = *row.find(name)->get<ui::Label>();
        const Vec2 origin = label.textOrigin() + Vec2(label.node().position());
        // This is the rectangle of the text as drawn, not of its widget. The origin is the upper
        // left corner and y points up, so the lower edge is the origin less the height. Positions
        // are relative to the parent, so two such rectangles compare only for labels that share
        // one.
        return ui::Rect{{origin.x, origin.y - label.textSize().y}, {origin.x + label.textSize().x, origin.y}};
    };
    for (int row = 0; row < shown; ++row) {
        const Node& winner = game.expect(fmt::format("Grid_HOF_/Winner_{:02}", row));
        const ui::Label& prizes = *winner.find("Label_Reward_")->get<ui::Label>();
        // The size is read from the layout, so it is the one the text was laid out with, and a
        // label that shrinks to fit cannot pass by becoming tiny.
        EXPECT_GE(prizes.layout().fontSize(), 19) << prizes.shownText();
        EXPECT_TRUE(drawn(winner, "Label_Name_").intersection(drawn(winner, "Label_Reward_")).empty())
            << prizes.shownText();
    }
}

TEST(RankingParts, TheCountdownAndThePrizeText) {
    // Whole days drop out first: 5:30 is 19,800 seconds, and 86,400 less that is 66,600, or
    // 18:30:00. At midnight exactly a full day is left, written with its day in front and not as
    // zero; one second before midnight leaves 00:00:01.
    EXPECT_EQ(Panel_Rank::timeLeftOfDay(5 * 3600 + 30 * 60 + 86400 * 3), "18:30:00");
    EXPECT_EQ(Panel_Rank::timeLeftOfDay(86400 * 2), "1.00:00:00");
    EXPECT_EQ(Panel_Rank::timeLeftOfDay(86399), "00:00:01");
    // A number past the known titles gets the same title as 6, while its explanation is empty.
    EXPECT_EQ(winnerTitle(9), winnerTitle(6));
    EXPECT_EQ(winnerExplanation(9), "");
    HOF_WINNER_DATA winner{.Prize_Gem_ = 5};
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the colour tag.
    EXPECT_EQ(prizeText(winner).rfind("[fd44ff]", 0), 0u);
    winner = {.Prize_Chip_ = 1000, .Prize_Token_ = 3};
    // Two prizes are joined by a plus sign, the second opening with its own colour; amounts of
    // zero leave no trace, so a winner without prizes gives an empty text.
    EXPECT_NE(prizeText(winner).find("+ [ffff00]"), std::string::npos);
    EXPECT_EQ(prizeText(HOF_WINNER_DATA{}), "");
}

TEST_P(Shots, TheRankings) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_Rank");
    // Before each picture a row of that page has to be in sight, or the shot could catch an empty
    // list.
    game.expect("Grid_Daily_/Row_004");
    game.shot("rank_daily");
    game.tap("BTN_Help");
    game.expect("Help_/Label_HelpText_");
    game.shot("rank_help");
    game.tap("BTN_HelpClose");
    // The help must be gone before the next tab is pictured.
    game.expectGone("Help_/Label_HelpText_");
    game.tap("Button_TAP_Gold");
    game.expect("Grid_Gold_/Row_004");
    game.shot("rank_gold");
    game.tap("Button_TAP_HOF");
    game.expect("Grid_HOF_/Winner_00");
    game.shot("rank_hall_of_fame");
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// The node server's live daily ranking, which the server may switch on in place of the pages.
class LiveRanking : public testing::Test {
protected:
    LiveRanking() {
        game.reachLobby();
        // Set by hand after the login, so the login itself still ran on the pages and no live
        // ranking has been asked for by way of this switch. The tests send each request themselves
        // through refresh.
        UserInfoManager::Instance().FunctionMethod_[toInt(FUNCTION_METHOD_TYPE::METHOD_RANK)] = 1;
    }

    static RankInfoManager& ranks() { return RankInfoManager::Instance(); }

    void refresh() {
        // Requests are held back until this counter reaches the delay. Filling it lets the next
        // one leave at once, and half a second is then enough for the reply.
        ranks().DelayCnt_Request_NodeRank_Auto = RankInfoManager::DELAY_REQ_RANK_ONCE;
        PopupManager::GetInst()->startRoutine(ranks().Request_RealTimeRank(0, NODE_E_REQ_METHOD::ERM_NONE, false));
        game.wait(0.5);
    }

    Journey game;
};

TEST_F(LiveRanking, TheOwnRankClimbsAsTheDaysWinningsGrowAndRequestsAreSpaced) {
    practice::Account& own = game.server().session().account();
    refresh();
    // -1 stands for a player with no rank in the live list.
    EXPECT_EQ(ranks().MyRealTimeRank, -1);
    // Only the server's account is changed; the client learns of it through the rank in the next
    // reply.
    own.chips += 40'000'000;
    refresh();
    const int32_t first = ranks().MyRealTimeRank;
    // Must lie below the first place, or the second gain would have nowhere to climb to.
    EXPECT_GT(first, 1);
    EXPECT_EQ(ranks().MyRealTimeRank_OLD, first);
    EXPECT_GE(ranks().Find_MyRankList_Index(), 0);
    own.chips += 100'000'000;
    refresh();
    EXPECT_EQ(ranks().MyRealTimeRank, 1);
    // The old rank keeps the first one known and does not follow the climb, so the distance from
    // first to 1 can still be told.
    EXPECT_EQ(ranks().MyRealTimeRank_OLD, first);
    EXPECT_EQ(ranks().List_RealTimeRank_.front().Rank_, 1);

    const size_t asked = game.server().web().received("/sp_api/getrank").size();
    // The counter is filled once for two requests started together. The first uses it up, so the
    // second is held back and the server sees one more, not two.
    ranks().DelayCnt_Request_NodeRank_Auto = RankInfoManager::DELAY_REQ_RANK_ONCE;
    for (int twice = 0; twice < 2; ++twice) {
        PopupManager::GetInst()->startRoutine(ranks().Request_RealTimeRank(0, NODE_E_REQ_METHOD::ERM_NONE, false));
    }
    game.wait(0.3);
    EXPECT_EQ(game.server().web().received("/sp_api/getrank").size(), asked + 1);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

Panel_Rank_NEW& board() {
    return sharedWindow<Panel_Rank_NEW>();
}

// Waits until the list has a row for the rank, since a page may still be on its way, so callers
// can ask right after a tap or a refresh. A rank that never appears fails in the wait, before the
// null would be dereferenced.
Node& boardRow(Journey& game, int rank) {
    game.waitUntil([rank] { return board().list().rowOf(rank) != nullptr; }, "the board's row");
    return *board().list().rowOf(rank);
}

// The label has to exist under the row and carry a ui::Label; neither is tested here.
std::string textIn(const Node& row, std::string_view label) {
    return row.find(label)->get<ui::Label>()->text();
}

// The lobby's board, on the game server's daily pages.
class RankBoard : public testing::Test {
protected:
    RankBoard() { game.reachLobby(); }

    Journey game;
};

TEST_F(RankBoard, ShowsTodaysRankingAndARowOpensThatPlayersProfile) {
    const Node& first = boardRow(game, 1);
    EXPECT_EQ(board().shownDay(), todayDayKey());
    // The board writes the plain prize, where the ranking window adds the bonus and shows
    // +1,500,000 for the same place.
    EXPECT_EQ(textIn(first, "Label_Prize_"), "+1,000,000");
    EXPECT_TRUE(first.find("SP_Crown")->activeSelf());
    EXPECT_FALSE(boardRow(game, 4).find("SP_Crown")->activeSelf());
    // The button for the first ten belongs to the live ranking and stays hidden on the pages.
    EXPECT_FALSE(game.sees("BTN_RankTop10"));
    EXPECT_EQ(game.text("Panel_Rank_NEW_/Label_RankDay_"), tr("RANK_TODAY"));

    game.tap(boardRow(game, 3));
    game.expect("Panel_UserInfoManager_/BTN_Arrow_After");
    EXPECT_EQ(board().selected()->Rank_, 3);
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), std::string(board().selected()->UserName_));
    game.tap("BTN_Arrow_After");
    game.waitUntil([] { return board().selected()->Rank_ == 4; }, "the next rank");
}

TEST_F(RankBoard, ARecycledRowDrawsItsOwnPictureAndFlagWhateverTheCodes) {
    Node& row = boardRow(game, 1);
    RankListItem& item = *row.get<RankListItem>();
    const auto sprite = [&row](std::string_view name) { return row.find(name)->get<ui::Sprite>()->sprite(); };
    RANK_DATA record = ranked(1, 5);
    // Codes 21 to 42 name the pictures 00 to 21, the code less 21: 30 gives Avata_09. The codes
    // outside, 0, 43 and 200, give the default. One row takes them in turn, so a picture left over
    // from the code before would show up as a failure.
    for (const auto& [code, avatar] : {std::pair{21, "Avata_00"},
                                       {42, "Avata_21"},
                                       {43, "Avata_Default"},
                                       {0, "Avata_Default"},
                                       {30, "Avata_09"},
                                       {200, "Avata_Default"}}) {
        record.PicUpload_ = static_cast<uint8_t>(code);
        item.Setting(record, RankType::DAILY_RANK, false);
        EXPECT_EQ(sprite("SP_UserPic_"), avatar) << code;
        EXPECT_TRUE(row.find("SP_UserPic_")->activeSelf()) << code;
    }
    for (const auto& [nation, flag] : {std::pair{119, "KOR"}, {999, "AAA"}}) {
        record.NationCode_ = static_cast<uint16_t>(nation);
        item.Setting(record, RankType::DAILY_RANK, false);
        EXPECT_EQ(sprite("Sprite_Flag_"), flag) << nation;
    }
}

TEST_F(RankBoard, ItsArrowsStepToADayNotYetHeldAndAskForItsFirstRank) {
    boardRow(game, 1);
    // The arrow can step only to a day that is known, so the days have to come first.
    game.waitUntil([] { return RankInfoManager::Instance().DailyRankList_.size() > 1; }, "the days");
    game.tap("Panel_Rank_NEW_/BTN_DayLeft");
    const std::string yesterday = board().shownDay();
    EXPECT_LT(yesterday, todayDayKey());
    // Taken once, straight after the tap. The day is known by now, so its list exists though it
    // may be empty, and the reply fills that same list. Were it null here, the wait below could
    // not succeed.
    const auto* held = RankInfoManager::Instance().GetDailyList(yesterday);
    game.waitUntil([&] { return held && held->size() == 10; }, "yesterday's first page");
    EXPECT_EQ(game.sent<CS_RANK_DAILY>().back().Day_, yesterday);
    EXPECT_EQ(game.sent<CS_RANK_DAILY>().back().FromRank_, 1);
    EXPECT_EQ(game.text("Panel_Rank_NEW_/Label_RankDay_"), yesterday);
    // The board's first row is compared with yesterday's record, so today's rows left standing
    // would fail here.
    EXPECT_EQ(textIn(boardRow(game, 1), "Label_Name_"),
              std::string(RankInfoManager::Instance().GetDailyList(yesterday)->at(1).UserName_));
    game.tap("Panel_Rank_NEW_/BTN_DayRight");
    EXPECT_EQ(board().shownDay(), todayDayKey());
}

// Every sound from now on.
class Sounds : public engine::Object {
public:
    // Listens from the moment it is built, so a test makes one after the lobby is reached and
    // before the move whose sounds it wants. The handler keeps this pointer, so the object stays
    // where it was made.
    Sounds() {
        SoundManager::Instance().played.connect(this, [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    std::vector<SOUND_NUMBER> heard;
};

// The same board on the node server's live ranking.
class LiveBoard : public testing::Test {
protected:
    LiveBoard() { game.reachLobby(); }

    static RankInfoManager& ranks() { return RankInfoManager::Instance(); }
    // Counts what reached the server, so a request that the client held back does not appear.
    size_t asked() { return game.server().web().received("/sp_api/getrank").size(); }
    Rank_My& marker() { return board().list().marker(); }

    // The day's winnings grow, and the next refresh puts the player on the board.
    void winOntoTheBoard(int64_t chips) {
        // The extra second carries the wait past the minute between two refreshes, so one with the
        // new winnings is sure to have been asked for. The row itself may follow a little later.
        game.server().session().account().chips += chips;
        game.wait(61);
        game.waitUntil([&] { return marker().ownRow() != nullptr; }, "the own row");
    }

    // The winnings change again, and a later refresh moves the own row.
    void moveTheOwnRank(int64_t chips) {
        game.server().session().account().chips += chips;
        // Up to a minute can pass before the next refresh, hence a limit of 70 for this wait. The
        // player needs a row on the board already, so winOntoTheBoard comes first.
        game.waitUntil([&] { return marker().IsAnim; }, "the own row's move", 70);
    }

    // The live ranking is on before the login, so the lobby's board starts with it and refreshes
    // by itself.
    Journey game{{.liveDailyRanking = true}};
};

TEST_F(LiveBoard, RefreshesEveryMinuteWhileTheFirstTenAreClosed) {
    boardRow(game, 1);
    EXPECT_TRUE(game.sees("Panel_Rank_NEW_/BTN_RankTop10"));
    EXPECT_FALSE(game.sees("Panel_Rank_NEW_/BTN_DayLeft"));
    EXPECT_EQ(game.text("Panel_Rank_NEW_/Label_RankDay_"), tr("RANK_TODAY"));
    const size_t before = asked();
    // Counted from the arrival of the first page, 125 seconds hold the refreshes at about 60 and
    // 120 and end well before the third.
    game.wait(125);
    EXPECT_EQ(asked(), before + 2);

    game.tap("Panel_Rank_NEW_/BTN_RankTop10");
    game.expect("Panel_Rank_NEW_Top_/RankListItem_Top3_2");
    // Counted after the popup has opened, so its own request is not held against it. The same 125
    // seconds then bring no refresh.
    const size_t opened = asked();
    game.wait(125);
    EXPECT_EQ(asked(), opened);
}

TEST_F(LiveBoard, TheFirstTenShowTheTopThreeLargeAndTheRestInFull) {
    boardRow(game, 1);
    game.tap("Panel_Rank_NEW_/BTN_RankTop10");
    game.expect("Panel_Rank_NEW_Top_/RankListItem_Top3_2");
    // The first ten are held in two lists: ranks 1 to 3 for the large places, ranks 4 to 10 for
    // the rows beneath.
    game.waitUntil([] { return ranks().List_RankTop3_.size() == 3 && ranks().List_RankTop_.size() == 7; },
                   "the first ten");
    const RANK_DATA& first = ranks().List_RankTop3_[0];
    EXPECT_EQ(game.text("RankListItem_Top3_0/Label_Name_"), std::string(first.UserName_));
    // Full amounts in the popup, where the board writes thousands.
    EXPECT_EQ(game.text("RankListItem_Top3_0/Label_Chip_"), ConstFunctions::GetStringWith3Dot(first.Chip_));
    EXPECT_EQ(textIn(boardRow(game, 1), "Label_Chip_"), ConstFunctions::GetChipsString_K(first.Chip_));
    // The second place has a background of its own, while rank 7 uses the one numbered 4.
    EXPECT_EQ(boardRow(game, 2).get<ui::Sprite>()->sprite(), "Rank_2");
    EXPECT_EQ(boardRow(game, 7).get<ui::Sprite>()->sprite(), "Rank_4");
    game.back();
    game.expectGone("Panel_Rank_NEW_Top_/RankListItem_Top3_2");
    // The popup stands on a lighter shade than other windows. The shade is shared, so closing has
    // to give it back its usual strength or the next popup would inherit the light one.
    EXPECT_FLOAT_EQ(PopupManager::GetInst()->Shadow_Back_->fAlphaRate, Shadow_Back::kUsualStrength);
}

TEST_F(LiveBoard, TheRankingWindowStillShowsEachDaysPages) {
    boardRow(game, 1);
    game.tap("BTN_Rank");
    game.expect("Grid_Daily_/Row_004");
    EXPECT_EQ(sharedWindow<Panel_Rank>().shownDay(), todayDayKey());
    EXPECT_EQ(game.text("RankTop3_Info_0/Label_Prize_"), "+1,500,000");

    // Its list pages that day, at the end of the list and by its last row, not the live ranking.
    const size_t live = asked();
    // The drag brings the page from rank 11 and the button's handler the one from rank 21, which
    // is why rows 20 and 30 are waited for.
    game.drag("List_Daily_", Vec2(0, 2400), 0.2);
    game.expect("Grid_Daily_/Row_020");
    sharedWindow<Panel_Rank>().OnBTN_MoreDaily();
    game.expect("Grid_Daily_/Row_030");
    std::vector<int32_t> pages;
    for (const CS_RANK_DAILY& request : game.sent<CS_RANK_DAILY>()) {
        if (request.Day_ == todayDayKey()) pages.push_back(request.FromRank_);
    }
    // Other starts, such as the first page's 1, may be in the list as well; only these two have to
    // be.
    EXPECT_THAT(pages, testing::IsSupersetOf({11, 21}));
    EXPECT_EQ(asked(), live);
}

// With the live board on, the window's pages still draw their rows as pages: the chips in full, no crown below the
// third, the prize where there is one.
TEST_F(LiveBoard, TheRankingWindowsRowsFromTheFourthShowChipsAndNoCrown) {
    boardRow(game, 1);
    game.tap("BTN_Rank");
    for (const bool gold : {false, true}) {
        SCOPED_TRACE(gold ? "gold" : "daily");
        if (gold) game.tap("Button_TAP_Gold");
        const std::string row = gold ? "Grid_Gold_/Row_004" : "Grid_Daily_/Row_004";
        game.expect(row);
        // The fourth record is looked up after its row has been seen, because at() throws for a
        // rank that is not held yet.
        const RANK_DATA& record =
            gold ? ranks().GoldRankList_.at(4) : ranks().GetDailyList(sharedWindow<Panel_Rank>().shownDay())->at(4);
        EXPECT_EQ(game.text(row + "/Label_Chip_"), ConstFunctions::GetStringWith3Dot(record.Chip_));
        EXPECT_FALSE(game.sees(row + "/SP_Crown"));
        // The prize's picture has to appear exactly when the record has a prize, so the check
        // holds for both rankings.
        EXPECT_EQ(game.sees(row + "/Sprite_Pirze_"), record.Prize_ > 0);
    }
}

TEST_F(LiveBoard, ARowOfTheFirstTenOpensItsProfileAndTheArrowsWalkTheTen) {
    boardRow(game, 1);
    game.tap("Panel_Rank_NEW_/BTN_RankTop10");
    game.waitUntil([] { return ranks().List_RankTop3_.size() == 3 && ranks().List_RankTop_.size() == 7; },
                   "the first ten");
    game.wait(2);
    game.tap("RankListItem_Top3_1");
    game.expect("Panel_UserInfoManager_/BTN_Arrow_After");
    EXPECT_EQ(board().selected()->Rank_, 2);
    EXPECT_EQ(game.text("Panel_UserInfoManager_/Label_UserName_"), std::string(ranks().List_RankTop3_[1].UserName_));
    game.tap("BTN_Arrow_After");
    game.waitUntil([] { return board().selected()->Rank_ == 3; }, "the third");
    game.tap("BTN_Arrow_After");
    game.waitUntil([] { return board().selected()->Rank_ == 4; }, "the fourth, from the list beneath");
    // The step from rank 3 to rank 4 leaves the list of three and enters the list of seven at its
    // front, with no record skipped or shown twice.
    EXPECT_EQ(board().selected()->UserID_, ranks().List_RankTop_.front().UserID_);
}

TEST_F(LiveBoard, TheOwnRowsMarkerClimbsToItsNewRankAfterARefresh) {
    winOntoTheBoard(30'000'000);
    const int first = ranks().MyRealTimeRank;
    // A player already in first place would have no climb to show.
    ASSERT_GT(first, 1);
    EXPECT_FALSE(marker().IsAnim);

    moveTheOwnRank(200'000'000);
    EXPECT_EQ(ranks().MyRealTimeRank, 1);
    // The rank has changed, yet the difference is already back at zero while the climb runs: the
    // board has taken it up.
    EXPECT_EQ(ranks().MyRealTimeRankChange, 0);
    game.waitUntil([&] { return !marker().IsAnim; }, "the end of the climb");
    ASSERT_NE(marker().ownRow(), nullptr);
    EXPECT_EQ(marker().node().find("RankItem_My")->get<ui::Sprite>()->sprite(), "Rank_My");
    // The marker moves apart from the row it stands for, so the two are compared by world
    // position, with one unit allowed. The row, dimmed to 0.1 for the climb, has to be at full
    // strength again.
    EXPECT_NEAR(marker().node().worldPosition().y, marker().ownRow()->worldPosition().y, 1);
    EXPECT_FLOAT_EQ(marker().ownRow()->alpha(), 1);
}

TEST_F(LiveBoard, AClimbWhoseRowHasGoneRestoresTheRowsAndEnds) {
    winOntoTheBoard(30'000'000);
    moveTheOwnRank(200'000'000);
    game.wait(0.5);
    // The page changes under the dimmed rows: the player is no longer on it.
    std::erase_if(ranks().List_RealTimeRank_,
                  [](const RANK_DATA& entry) { return entry.UserName_ == UserInfoManager::Instance().UserNick_; });
    // Has the board draw the list just edited. The climb then no longer finds the row it was
    // heading for and must still come to an end.
    board().RefreshDailyRank("");
    game.waitUntil([&] { return !marker().IsAnim; }, "the end of the climb");
    // The rows were dimmed when the climb began; one left faint would show here with its rank.
    for (int rank : board().list().shownRanks()) EXPECT_FLOAT_EQ(boardRow(game, rank).alpha(), 1) << rank;
}

TEST_F(LiveBoard, AClimbWaitsDimmedWhileAWindowCoversTheLobbyAndRisesWithItsSound) {
    const Sounds sounds;
    const std::vector<SOUND_NUMBER>& heard = sounds.heard;
    winOntoTheBoard(30'000'000);
    moveTheOwnRank(200'000'000);
    sharedWindow<Panel_History>().Show();
    // The window has been in front for five seconds, and the climb is still pending: the row stays
    // at 0.1 and no sound has been heard. The player would otherwise miss the move behind the
    // window.
    game.wait(5);
    ASSERT_TRUE(marker().IsAnim);
    ASSERT_NE(marker().ownRow(), nullptr);
    EXPECT_FLOAT_EQ(marker().ownRow()->alpha(), 0.1f);
    EXPECT_THAT(heard, Not(Contains(SOUND_NUMBER::Snd_Rank_Up)));

    sharedWindow<Panel_History>().Hide();
    // With the lobby in view again the climb goes on by itself, without a new refresh.
    game.waitUntil([&] { return !marker().IsAnim; }, "the end of the climb");
    EXPECT_THAT(heard, Contains(SOUND_NUMBER::Snd_Rank_Up));
    EXPECT_THAT(heard, Not(Contains(SOUND_NUMBER::Snd_Rank_Down)));
    EXPECT_NEAR(marker().node().worldPosition().y, marker().ownRow()->worldPosition().y, 1);
}

TEST_F(LiveBoard, ARankLostSinceTheFirstTravelsDownWithItsOwnSound) {
    const Sounds sounds;
    const std::vector<SOUND_NUMBER>& heard = sounds.heard;
    // Enough to enter the board in first place at once, so the only way left is down. Taking
    // 200,000,000 back leaves a gain of 30,000,000, the amount that puts the player below first
    // place in the tests above.
    winOntoTheBoard(230'000'000);
    ASSERT_EQ(ranks().MyRealTimeRank, 1);
    moveTheOwnRank(-200'000'000);
    EXPECT_GT(ranks().MyRealTimeRank, 1);
    game.waitUntil([&] { return !marker().IsAnim; }, "the end of the fall");
    EXPECT_THAT(heard, Contains(SOUND_NUMBER::Snd_Rank_Down));
    EXPECT_THAT(heard, Not(Contains(SOUND_NUMBER::Snd_Rank_Up)));
    ASSERT_NE(marker().ownRow(), nullptr);
    EXPECT_NEAR(marker().node().worldPosition().y, marker().ownRow()->worldPosition().y, 1);
    EXPECT_FLOAT_EQ(marker().ownRow()->alpha(), 1);
}

TEST_F(LiveBoard, ScrollingToTheEndAsksForTheNextPageFiveRanksAboveTheLast) {
    boardRow(game, 1);
    // Lets the first page settle, so that what it may ask for is counted before the drag.
    game.wait(2);
    const size_t before = asked();
    game.drag("List_Board_", Vec2(0, 2400), 0.2);
    game.wait(2);
    const auto requests = game.server().web().received("/sp_api/getrank");
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().field("Method"), "2");
    // The rank asked for counts from zero, as in the replies: 5 is the sixth rank, and 6 is what
    // the new page begins with. The ranks repeated from the old page keep the reader's place.
    EXPECT_EQ(requests.back().field("ReqRank"), "5");
    game.waitUntil([] { return board().list().shownRanks().front() == 6; }, "the next page");
    // The new page's own focusing asks for nothing more.
    game.wait(3);
    EXPECT_EQ(asked(), before + 1);
}

TEST_F(LiveBoard, AnOwnRankOffThePageKeepsTheMarkerAtTheListsEdge) {
    winOntoTheBoard(30'000'000);
    const std::string nick = UserInfoManager::Instance().UserNick_;
    // The page holds ranks 40 to 52. A player at 120 comes after it, so the marker rests at the
    // lower edge; one at 12 comes before it, so the marker rests at the upper edge.
    for (const auto& [own, edge] : {std::pair{120, Rank_My::MIN_Y}, std::pair{12, Rank_My::MAX_Y}}) {
        // A page of ranks 40 to 52, without the player.
        ranks().List_RealTimeRank_.clear();
        for (int rank = 40; rank <= 52; ++rank) ranks().List_RealTimeRank_.push_back(ranked(rank, 1000, "x"));
        ranks().MyRealTimeRank = own;
        board().RefreshDailyRank("");
        // Long enough for the marker to get there, and far short of the minute after which a
        // refresh would replace the planted page.
        game.wait(1.5);
        EXPECT_EQ(marker().ownRow(), nullptr) << own;
        EXPECT_TRUE(marker().node().activeSelf()) << own;
        EXPECT_EQ(marker().node().position().y, edge) << own;
    }
}

TEST(HallOfFamePaging, StaysWithinTheFirstAndTheLatestPeriod) {
    // Makes 5 the latest period; open starts there, so the right arrow has nothing to offer.
    HallOfFrameInfoManager::Instance().Where_ = 5;
    HallOfFamePeriods periods;
    periods.open();
    EXPECT_EQ(periods.OnBTN_Right(), std::nullopt);
    EXPECT_EQ(periods.OnBTN_Left(), 4);
    EXPECT_EQ(periods.OnBTN_Left(), 3);
    // Reports that the period asked for has no winners, which takes the paging back from 3 to 4.
    periods.OnSetWhere();
    EXPECT_EQ(periods.Where_, 4);
    // The period that was missing is not asked for twice in a row.
    EXPECT_EQ(periods.OnBTN_Left(), std::nullopt);
    EXPECT_EQ(periods.OnBTN_Right(), 5);
    while (periods.Where_ > 1) periods.OnBTN_Left();
    // The loop can reach 1 only if period 3 may be passed after all: the refusal above holds for
    // the next press and not for good.
    EXPECT_EQ(periods.OnBTN_Left(), std::nullopt);
    EXPECT_EQ(periods.Where_, 1);
    // There is no Journey here, so the test clears the singletons itself; the 5 set above would
    // otherwise remain for the next test.
    destroySingletons();
}

TEST_F(RankBoard, TheHallOfFameStageShowsThePeriodsWinnersWithAPrizeAndPagesBack) {
    boardRow(game, 1);
    // Kept from before the stage opens, since the stage plays its own music and must hand the
    // lobby's back on closing.
    const std::string lobbyMusic = engine::audio().music();
    game.tap("Panel_Rank_NEW_/BTN_HallOfFame");
    // The address is needed again at the end: the second opening has to find this very card, which
    // holds only if closing hides the cards and does not destroy them.
    const Node& firstCard = game.expect("Panel_HallOfFrame_NEW_/Item_HOF_0");
    Panel_HallOfFrame_NEW& stage = sharedWindow<Panel_HallOfFrame_NEW>();
    EXPECT_EQ(stage.shownPeriod(), 12);
    EXPECT_THAT(engine::audio().music(), testing::HasSubstr("hall_of_fame"));
    const auto shownCards = [&] {
        int shown = 0;
        // Each card in sight adds one, so unlike a count that stops at the first gap this sees
        // cards anywhere in the row.
        for (int card = 0; card < HOF_WINNER_COUNT; ++card) shown += game.sees(fmt::format("Item_HOF_{}", card));
        return shown;
    };
    EXPECT_EQ(shownCards(), 7);
    EXPECT_FALSE(game.sees("Item_HOF_7"));
    // Each card rises into its place.
    game.wait(2);
    Node& card = game.expect("Item_HOF_3");
    EXPECT_FLOAT_EQ(card.alpha(), 1);
    // The card's content moves inside the card while it enters; zero is its resting place.
    EXPECT_EQ(card.find("TR_Child")->position().y, 0);
    EXPECT_EQ(card.find("Sprite_Trophy_")->get<ui::Sprite>()->sprite(), "medal_3");

    game.tap("Item_HOF_1/BTN_ShowReward");
    game.expect("Panel_HOF_RewardDetail_/LB_RewardDetail_Token");
    EXPECT_EQ(game.text("LB_RewardDetail_Token"), "1,000");
    EXPECT_EQ(game.text("Label_Title_RewardDetail"), winnerTitle(1));
    game.back();
    game.expectGone("Panel_HOF_RewardDetail_/LB_RewardDetail_Token");

    game.tap("Panel_HallOfFrame_NEW_/BTN_HOF_Left");
    // Both have to hold: the number changes with the tap, the winners come with the reply.
    game.waitUntil([&] { return stage.shownPeriod() == 11 && HallOfFrameInfoManager::Instance().isData(11); },
                   "period 11");
    EXPECT_EQ(game.sent<CS_REQ_HOF_WINNER>().back().Where_, 11);
    game.tap("Panel_HallOfFrame_NEW_/BTN_Close");
    game.expectGone("Panel_HallOfFrame_NEW_/Item_HOF_0");
    EXPECT_TRUE(game.sees("Panel_Rank_NEW_/BTN_HallOfFame"));
    EXPECT_EQ(engine::audio().music(), lobbyMusic);

    // A second opening, on the latest period again, draws on the cards made by the first.
    game.tap("Panel_Rank_NEW_/BTN_HallOfFame");
    EXPECT_EQ(&game.expect("Panel_HallOfFrame_NEW_/Item_HOF_0"), &firstCard);
    EXPECT_EQ(stage.shownPeriod(), 12);
}

TEST(HallOfFameStage, AGamesTrophyNamesItsGameReadablyOnItsPlateInTheLanguageShown) {
    using Names = std::array<std::string_view, 3>;
    for (const auto& [language, names] :
         {std::pair{LANGUAGE_TYPE::KOREAN, Names{"세븐 포커", "바둑이", "홀덤"}},
          std::pair{LANGUAGE_TYPE::ENGLISH, Names{"Seven Poker", "Badugi", "Hold'em"}}}) {
        // A new journey for each language, so that the stage is built in it from the start.
        Journey game({.language = language});
        game.reachLobby();
        boardRow(game, 1);
        game.tap("Panel_Rank_NEW_/BTN_HallOfFame");
        game.expect("Panel_HallOfFrame_NEW_/Item_HOF_0");
        // The cards fade and rise as the stage opens; the texts are measured once they are at
        // rest.
        game.wait(2.5);
        const Node& stage = sharedWindow<Panel_HallOfFrame_NEW>().node();
        // The practice server's period gives one winner a title, in the order of the titles.
        for (int card = 0; card < 7; ++card) {
            const Node& trophy = *stage.find(fmt::format("Item_HOF_{}/Sprite_Trophy_", card));
            const ui::Label& name = *stage.find(fmt::format("Item_HOF_{}/Label_Trophy_Game_", card))->get<ui::Label>();
            if (card < 4) {
                EXPECT_FALSE(name.node().activeInHierarchy()) << "a medal names no game, card " << card;
                continue;
            }
            ASSERT_TRUE(name.node().activeInHierarchy()) << card;
            // Cards 0 to 3 carry medals and cards 4 to 6 the games' trophies, so card 4 takes the
            // first name, card 5 the second and card 6 the third.
            EXPECT_EQ(name.shownText(), names[static_cast<size_t>(card - 4)]);
            EXPECT_GE(name.layout().fontSize(), 18) << name.shownText();
            // On the plate across the foot of the trophy, the two side by side on the card, y up.
            const Vec2 at = name.node().position() - trophy.position();
            const ui::Rect plate = trophy.get<ui::Widget>()->rect();
            // Moves the text into the trophy's coordinates, because the rectangle of the trophy is
            // given about its own position.
            const Vec2 origin = name.textOrigin() + at;
            const ui::Rect text{{origin.x, origin.y - name.textSize().y}, {origin.x + name.textSize().x, origin.y}};
            // The intersection equals the text only if no part of it sticks out. The next check
            // keeps its upper edge below the middle of the trophy.
            EXPECT_EQ(plate.intersection(text), text) << name.shownText();
            EXPECT_LT(text.max.y, plate.centre().y) << name.shownText();
        }
    }
}

// The pictures of both windows of the hall of fame on a wide screen and on a squarer one, the stage dragged along to
// its last cards, the games' trophies.
TEST_P(Shots, TheHallOfFameOnBothShapes) {
    Journey game(inLanguage());
    game.reachLobby();
    std::optional<float> periodAbove;
    for (const auto& [screen, shape] :
         {std::pair{engine::Screen{1280, 720}, "16x9"}, std::pair{engine::Screen{1024, 768}, "4x3"}}) {
        // The same journey is resized between rounds, so the windows have to lay themselves out
        // anew and not only when first built.
        game.resize(screen);
        game.tap("BTN_Rank");
        game.expect("Grid_Daily_/Row_004");
        game.shot(fmt::format("rank_daily_{}", shape));
        game.tap("Button_TAP_Gold");
        game.expect("Grid_Gold_/Row_004");
        game.shot(fmt::format("rank_gold_{}", shape));
        game.tap("Button_TAP_HOF");
        game.expect("Grid_HOF_/Winner_00");
        game.shot(fmt::format("rank_hall_of_fame_{}", shape));
        game.back();
        game.expectGone("Grid_HOF_/Winner_00");
        game.tap("Panel_Rank_NEW_/BTN_HallOfFame");
        game.expect("Panel_HallOfFrame_NEW_/Item_HOF_0");
        game.wait(2.5);
        game.shot(fmt::format("hall_of_fame_stage_{}", shape));
        // The title and the period stand as close over the cards on either shape.
        const auto above = [](std::string_view name) {
            const Node& stage = sharedWindow<Panel_HallOfFrame_NEW>().node();
            // Measured from the cards and not from the screen's edge, because the height of the
            // screen differs between the shapes.
            return stage.find(name)->position().y - stage.find("ScrollView")->position().y;
        };
        // The first shape sets the distance and passes trivially; the second is held to it.
        if (!periodAbove) periodAbove = above("Period_");
        EXPECT_EQ(above("Period_"), *periodAbove) << shape;
        game.drag("Panel_HallOfFrame_NEW_/ScrollView", Vec2(-1400, 0));
        game.wait(1.5);
        game.shot(fmt::format("hall_of_fame_stage_games_{}", shape));
        // Card 5 is one of the games' trophies, brought into view by the drag.
        game.tap("Item_HOF_5/BTN_ShowReward");
        game.shot(fmt::format("hall_of_fame_reward_{}", shape));
        // The first step back closes the prizes, the second the stage, so the next round starts
        // from the lobby.
        game.back();
        game.back();
        game.expectGone("Panel_HallOfFrame_NEW_/Item_HOF_0");
    }
}

TEST_P(Shots, TheRankBoardItsFirstTenAndTheHallOfFame) {
    Journey game(inLanguage({.liveDailyRanking = true}));
    game.reachLobby();
    practice::Account& own = game.server().session().account();
    own.chips += 30'000'000;
    // Past the minute between refreshes, so the player is on the board before the second gain;
    // without an own row there would be no climb to picture.
    game.wait(61);
    game.waitUntil([] { return board().list().marker().ownRow() != nullptr; }, "the own row");
    game.shot("rank_board_live");
    own.chips += 60'000'000;
    game.waitUntil([] { return board().list().marker().IsAnim; }, "the climb", 70);
    // Timed from the start of the climb and not from the change of chips, because the refresh
    // between them can take up to a minute.
    game.wait(2.15);
    game.shot("rank_board_climb", 0);
    game.wait(3);
    game.tap("Panel_Rank_NEW_/BTN_RankTop10");
    game.expect("Panel_Rank_NEW_Top_/RankListItem_Top3_2");
    game.wait(2);
    game.shot("rank_top_ten");
    game.resize({1024, 768});
    game.shot("rank_top_ten_4x3");
    // Back to the first shape, on which the overlap is checked and the remaining pictures are
    // taken.
    game.resize({1280, 720});
    // Its light shade leaves the lobby in sight: the window keeps off the top bar's amounts and the dock's shop.
    const Node& frame = *ui::findVisible("Panel_Rank_NEW_Top_/BTN_Close")->parent();
    // Both sides of the comparison are turned into screen boxes, since the window and the lobby's
    // widgets hang under different parents.
    const ScreenBox window = onScreen(frame, frame.get<ui::Widget>()->rect());
    for (const std::string_view below : {"Plate_Chip", "Plate_Gem", "BTN_Store"}) {
        EXPECT_FALSE(window.overlaps(widgetOnScreen(below))) << "the first ten cover " << below;
    }
    PopupManager::GetInst()->Show_Notice_Message("Mina77 : Anyone for Baccarat?");
    game.shot("rank_top_ten_ticker", 1);
    game.back();
    game.tap("Panel_Rank_NEW_/BTN_HallOfFame");
    game.expect("Panel_HallOfFrame_NEW_/Item_HOF_0");
    // Short on purpose: the cards are still entering in this picture, and the longer wait after it
    // gives the stage at rest.
    game.wait(0.9);
    game.shot("hall_of_fame_stage_entering", 0);
    game.wait(2);
    game.shot("hall_of_fame_stage");
    PopupManager::GetInst()->Show_Notice_Message("Mina77 : Anyone for Baccarat?");
    game.shot("hall_of_fame_stage_ticker", 1);
    game.tap("Item_HOF_0/BTN_ShowReward");
    game.shot("hall_of_fame_reward");
    // The prizes stand within the rule that heads them.
    const Node& detail = game.expect("Panel_HOF_RewardDetail_");
    const std::optional<ui::Rect> prizes = ui::widgetBounds(*detail.find("Prizes_"), detail);
    const std::optional<ui::Rect> rule = ui::widgetBounds(*detail.find("Label_Const_Reward"), detail);
    // Either bounds may be missing when there is nothing to measure, so both are tested before
    // they are read. One unit is allowed for rounding at the left edge.
    ASSERT_TRUE(prizes && rule);
    EXPECT_GE(prizes->min.x, rule->min.x - 1);
}

}  // namespace
}  // namespace zelk::test
