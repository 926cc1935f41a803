// Quests and attendance against the practice server: the weekly popup, a quest finished at a table and claimed in
// the lobby, and a claim cut short.

#include "practice_server/events/quests.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "events/daily_quest_manager.h"
#include "events/panel_attendance_week.h"
#include "events/panel_daily.h"
#include "events/panel_quests.h"
#include "events/panel_user_goal.h"
#include "events/protocol/attendance_records.h"
#include "events/user_daily_event_manager.h"
#include "events/user_goal_item_data.h"
#include "events/user_goal_manager.h"
#include "events/weekly_quest_manager.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/reward_look.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/blackjack_game.h"
#include "journeys/shots.h"
#include "social/panel_mail_v2.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

// The quest's index, not a number of wins. Its goal is 10 wins, and claiming it pays 5,000 chips.
constexpr int kBlackjackWins = 12;

practice::Quests& quests(Journey& game) {
    return game.server().domain<practice::Quests>();
}

// Taps the claim button of the daily quest's row.
void claim(Journey& game, int questIndex) {
    // Filled in by the wait below. The rows are looked for inside the goals window, so callers
    // open that window first, as openDailyQuests does.
    Ref<Node> button;
    game.waitUntil(
        [&] {
            for (const auto& row : ifOpen<Panel_UserGoal>()->node().allInChildren<DailyQuestItemData_NEW>()) {
                // A row that is not active in the hierarchy is passed over, so the tap lands on
                // one that is on screen.
                if (row->Quest_Index_ == questIndex && row->node().activeInHierarchy())
                    button = row->node().find("Sprite_Reward_Button");
            }
            return static_cast<bool>(button);
        },
        "the quest's row");
    game.tap(*button);
}

// The goals window opens on the period event's tab while one runs.
void openDailyQuests(Journey& game) {
    game.tap("BTN_Goal");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the event's numbers");
    // Tapped whether or not an event runs, so callers start from the daily quests either way.
    game.tap("Tab_1");
}

// Keeps only the digits of the top bar's label, so "1,005,000" reads as 1005000. A label without
// digits gives -1, which cannot be mistaken for a balance of zero. While the label is still
// counting up this returns a passing amount, so after a payment it is polled.
int64_t shownChips(Journey& game) {
    std::string digits;
    for (const char c : game.text("UserInfo_/Label_Money")) {
        // The cast matters for text beyond ASCII: std::isdigit is undefined for a negative char.
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

// When each reward effect first comes into sight, by its amount.
struct RewardWatch {
    // The hook captures this, so a watch must go before its game does; declaring it after the game
    // ensures that. Setting the hook replaces the one that was there, so only one watch can run at
    // a time.
    explicit RewardWatch(Journey& game) : game_(game) {
        game_.afterEachFrame = [this] {
            for (const auto& effect : PopupManager::GetInst()->node().allInChildren<ui::Label>()) {
                if (effect->node().name() != "Label_Value_" || !effect->node().activeInHierarchy()) continue;
                // try_emplace leaves an existing entry alone, so the time kept is that of the
                // first frame and not the latest. Two effects with the same text would share one
                // entry; the test that uses this pays two different amounts.
                risen.try_emplace(effect->text(), engine::gameClock().now());
            }
        };
    }
    ~RewardWatch() { game_.afterEachFrame = {}; }

    Journey& game_;
    std::map<std::string, double> risen;
};

// Back on the third day of the calendar, with the first two checked.
void returnOnDayTwo(Journey& game) {
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    // The attendance is rewritten in the callback given to restart, so that the next run finds it
    // in place when it reaches the lobby.
    game.restart(0, [&] {
        practice::KeptAttendance& kept = quests(game).attendance(account);
        // Offsets count from zero: 2 is the third day, and states 0 and 1 are the two days before
        // it.
        kept.todayOffset = 2;
        kept.states[0] = kept.states[1] = toInt(DAILY_EVENT_STATE::REWARDED);
    });
    game.waitUntil([] { return isWindowOpen<Panel_AttendanceWeek>(); }, "the weekly popup", 60);
}

// Checks the popup on day 2 first, then moves the calendar to day 6 while the popup stays open,
// because only a day that pays both currencies can show the order of the effects.
TEST_P(Shots, TheWeeklyPopupOpensByItselfAndTheCheckInPaysChipsThenGems) {
    Journey game(inLanguage());
    returnOnDayTwo(game);
    EXPECT_EQ(UserDailyEventManager::Instance().CurPos_, 2);
    EXPECT_EQ(game.text("Label_DailyCheck_"), tr(STRING_NUMBER::DAILY_ATTEND));
    const Node& today = game.expect("TodayEffect_NEW");
    EXPECT_EQ(today.position(), game.expect("DailyEventReward_2").position() + Vec3(0, 265, 0));
    EXPECT_TRUE(game.sees("DailyEventDayMark_1/Check_"));
    EXPECT_FALSE(game.sees("DailyEventDayMark_2/Check_"));
    game.shot("attendance_open", 2);

    // Day 2 pays 5 gems only; day 6 pays chips and gems.
    practice::Account& account = game.server().session().account();
    // The day is moved in the kept record as well as through the session.
    quests(game).attendance(account).todayOffset = 6;
    quests(game).setToday(game.server().session(), 6);
    game.wait(0.5);
    // Set up before the tap, so that the first frame of the first effect is not missed.
    RewardWatch watch(game);
    game.tap("UISprite_Button_DailyCheck_");
    game.waitUntil([&] { return watch.risen.size() == 2; }, "both rewards", 10);
    EXPECT_TRUE(game.sees("DailyEventDayMark_6/Check_"));
    EXPECT_EQ(game.expect("DailyEventDayMark_6").getInChildren<ui::Label>()->color(), Color::bytes(0, 116, 255));
    EXPECT_FALSE(game.sees("TodayEffect_NEW"));
    EXPECT_EQ(game.text("Label_DailyCheck_"), tr(STRING_NUMBER::DAILY_EVENT_CHECK_FINISH));
    const std::string chips = rewardAmountText(REWARD_TYPE::CHIP, 300'000);
    const std::string gems = rewardAmountText(REWARD_TYPE::GEM, 50);
    // Must stop the test here if an amount is missing: operator[] on the next line would insert a
    // time of 0 for it and compare against that.
    ASSERT_TRUE(watch.risen.contains(chips) && watch.risen.contains(gems));
    // The gems follow the chips by two seconds. The tolerance is there because the watch looks
    // once a frame.
    EXPECT_NEAR(watch.risen[gems] - watch.risen[chips], 2, 0.05);
    game.shot("attendance_checked", 0.1);
}

// Follows one quest from the table to the lobby: progress, toast, badge, claim, payment, and at
// last the rewarded row.
TEST_P(Shots, AQuestFinishedAtATableIsClaimedInTheLobbyOnce) {
    BlackjackGame game(GAME_TYPE::BLACKJACK, inLanguage());
    practice::Session& session = game.server().session();
    // A first step to 3 shows that the client follows the server's count during the game; the step
    // to 9 then leaves exactly one win to go.
    quests(game).setDailyCount(session, kBlackjackWins, 3);
    game.waitUntil([] { return DailyQuestManager::Instance().Get_DailyQuest(kBlackjackWins)->Count_Now_ == 3; },
                   "3 of 10");
    quests(game).setDailyCount(session, kBlackjackWins, 9);
    // 19 stands; the dealer's 16 draws a king.
    game.bet();
    // The player holds 10 + 9 = 19. The dealer's 9 + 7 = 16 takes the king and busts at 26, so the
    // round is won and the count goes from 9 to 10.
    game.deal("Ts 9d", "9h 7c", "Kd");
    game.act("BTN_Stand");
    game.expect(tr(STRING_NUMBER::QUEST_COMPLETED));
    game.shot("quest_completed_toast", 0.6);
    game.finishRound();
    // Finished but not yet claimed: this count is what the lobby's badge shows as "1" further
    // down.
    EXPECT_EQ(DailyQuestManager::Instance().DailyQuest_NeedGetReward_Count, 1);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
    EXPECT_EQ(game.text("Sprite_QuestDoneCount_"), "1");

    openDailyQuests(game);
    game.shot("quest_waiting");
    // Read after the round is settled, so that the bet and its winnings stay out of the
    // difference.
    const int64_t before = game.server().session().account().chips;
    claim(game, kBlackjackWins);
    game.waitUntil([&] { return game.server().session().account().chips == before + 5'000; }, "the payment");
    game.shot("quest_reward", 0.3);
    // The server's balance changes first and the top bar catches up afterwards, hence a second
    // wait.
    game.waitUntil([&] { return shownChips(game) == game.server().session().account().chips; }, "the top bar", 5);
    EXPECT_FALSE(game.sees("Sprite_QuestDoneCount_"));
    EXPECT_TRUE(game.sees("10 / 10"));
    EXPECT_TRUE(game.sees(tr(STRING_NUMBER::FINISH_REWARD)));
    game.tap("Tab_2");
    game.expect("Panel_WeeklyQuest_/UIScrollView_");
    game.shot("quest_weekly");
}

// Killed the moment the reward was claimed: after the return the server's balance shows, the quest reads as rewarded
// and it cannot be claimed again.
TEST(QuestJourney, AClaimCutMidwayIsPaidOnce) {
    Journey game;
    game.reachLobby();
    // Puts the quest straight at its goal, so that it can be claimed without playing a round.
    quests(game).setDailyCount(game.server().session(), kBlackjackWins, 10);
    openDailyQuests(game);
    const int64_t before = game.server().session().account().chips;
    claim(game, kBlackjackWins);
    // The server has paid; its reply is lost with the connection.
    game.waitUntil([&] { return game.sent<CS_REQ_DAILY_QUEST_REWARD>().size() == 1; }, "the claim");
    ASSERT_EQ(DailyQuestManager::Instance().Get_DailyQuest(kBlackjackWins)->Count_Now_, 10);
    game.restart();
    game.reachLobby();
    // Measured on the server across the restart, so it covers the claim itself and whatever the
    // return might add.
    const int64_t paid = game.server().session().account().chips - before;
    EXPECT_EQ(paid, 5'000);
    EXPECT_EQ(shownChips(game), game.server().session().account().chips);
    EXPECT_FALSE(game.sees("Sprite_QuestDoneCount_"));
    openDailyQuests(game);
    game.expect("10 / 10");
    EXPECT_TRUE(game.sees(tr(STRING_NUMBER::FINISH_REWARD)));
    // The window has been opened again since the first measurement; the same difference shows that
    // displaying the rewarded quest pays nothing more.
    EXPECT_EQ(game.server().session().account().chips - before, paid);
}

// The claim buttons of the rows and the week's all-clear button are silent; only the day's all-clear button clicks,
// even while it cannot be claimed.
TEST(QuestJourney, OnlyTheDailyAllClearButtonClicks) {
    Journey game;
    game.reachLobby();
    constexpr int kBaccaratHands = 1;
    // 50 is this quest's weekly goal, so its row has a reward that can be claimed.
    quests(game).setWeeklyCount(game.server().session(), kBaccaratHands, 50);
    openDailyQuests(game);
    int clicks = 0;
    const engine::Object listener;
    // Adds one for a click and nothing for other sounds, so a payment's own sound does not disturb
    // the count.
    SoundManager::Instance().played.connect(&listener,
                                            [&clicks](SOUND_NUMBER sound) { clicks += sound == SOUND_NUMBER::CLICK; });
    game.tap("Panel_DailyQuest_/UISprite_PrizeAll_");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(game.sent<CS_REQ_DAILY_QUEST_REWARD>().empty()) << "the day's quests are not all done";

    game.tap("Tab_2");
    game.wait(0.5);
    // Reset after the change of tab, so that only the taps on the reward buttons below are
    // counted.
    clicks = 0;
    Ref<Node> button;
    game.waitUntil(
        [&] {
            for (const auto& row : ifOpen<Panel_UserGoal>()->node().allInChildren<WeeklyQuestItemData_NEW>()) {
                if (row->Quest_Index_ == kBaccaratHands && row->node().activeInHierarchy())
                    button = row->node().find("Reward_0/Sprite_Reward_Button");
            }
            return static_cast<bool>(button);
        },
        "the weekly quest's row");
    game.tap(*button);
    game.waitUntil([&] { return game.sent<CS_REQ_WEEKLY_QUEST_REWARD>().size() == 1; }, "the claim");
    game.tap("Panel_WeeklyQuest_/UISprite_PrizeAll_");
    // Gives a sound or a request time to appear before the test states that there was none.
    game.wait(0.5);
    EXPECT_EQ(clicks, 0);
    // The one request is the row's claim from above; the tap on the all-clear button added no
    // second one.
    EXPECT_EQ(game.sent<CS_REQ_WEEKLY_QUEST_REWARD>().size(), 1u) << "the week's quests are not all done";
}

// The week's rows show two reward slots and the friend icon for a quest without a game; once both lists' all-clear
// rewards are paid, the day's line says so and greys its button, while the week's keeps its wording.
TEST(QuestJourney, TheWeeksRowsAndBothAllClearRewards) {
    Journey game;
    game.reachLobby();
    practice::Session& session = game.server().session();
    // Each pair is a quest and its goal, so all five daily quests are done. No row is claimed
    // first: the all-clear reward depends on the goals being reached, not on the single rewards
    // being collected. Only the first pair is spelled out, which is enough for the list's type to
    // be deduced.
    for (const auto& [quest, goal] : {std::pair{1, 10}, {2, 5}, {10, 3}, {11, 10}, {12, 10}})
        quests(game).setDailyCount(session, quest, goal);
    for (const auto& [quest, goal] : {std::pair{1, 50}, {2, 30}, {5, 50}, {21, 5}})
        quests(game).setWeeklyCount(session, quest, goal);
    openDailyQuests(game);
    game.tap("Panel_DailyQuest_/UISprite_PrizeAll_");
    game.waitUntil([] { return DailyQuestManager::Instance().Reward_Given_ == 1; }, "the day's all-clear reward");
    EXPECT_EQ(game.text("Label_Quset_Explain_2_"),
              tr(STRING_NUMBER::DAILY_QUEST_ALL_PAYMENT_COMPLETED, ConstFunctions::GetStringWith3Dot(100'000),
                 tr(STRING_NUMBER::WORD_CHIP_2)));
    EXPECT_EQ(game.expect("Panel_DailyQuest_/UISprite_PrizeAll_").get<ui::Sprite>()->color(),
              Color::bytes(176, 176, 176));

    game.tap("Tab_2");
    // Waits for the row on every call, since the rows may not be there directly after the change
    // of tab.
    const auto row = [&](int index) {
        Ref<Node> found;
        game.waitUntil(
            [&] {
                for (const auto& data : ifOpen<Panel_UserGoal>()->node().allInChildren<WeeklyQuestItemData_NEW>()) {
                    if (data->Quest_Index_ == index && data->node().activeInHierarchy()) found = data->node();
                }
                return static_cast<bool>(found);
            },
            "the weekly quest's row");
        return ui::Layout(*found);
    };
    // Quest 5 pays chips in its first slot and gems in its third, which the row leaves out.
    EXPECT_TRUE(row(5).find("Reward_0")->activeSelf());
    EXPECT_FALSE(row(5).find("Reward_1")->activeSelf());
    EXPECT_EQ(row(5).find<ui::Sprite>("Sprite_Quest_Game")->sprite(), "events/blackjack");
    EXPECT_TRUE(row(21).find("Sprite_Quest_Friend")->activeSelf());
    EXPECT_FALSE(row(21).find("Sprite_Quest_Game")->activeSelf());
    EXPECT_EQ(row(21).find<ui::Label>("Label_Quest_State")->text(), tr(STRING_NUMBER::GET_REWARD));

    const int64_t gems = game.server().session().account().gems;
    game.tap("Panel_WeeklyQuest_/UISprite_PrizeAll_");
    game.waitUntil([] { return WeeklyQuestManager::Instance().Reward_Given_ == 1; }, "the week's all-clear reward");
    EXPECT_EQ(game.server().session().account().gems, gems + 50);
    // Leaves the tab and returns, so that the line is read as the panel shows it with the reward
    // already given.
    game.tap("Tab_1");
    game.tap("Tab_2");
    const std::string week =
        tr(STRING_NUMBER::DAILY_QUEST_EXPLAIN_2, ConstFunctions::GetStringWith3Dot(50), tr(STRING_NUMBER::WORD_GEM));
    game.waitUntil([&] { return game.text("Panel_WeeklyQuest_/Label_Quset_Explain_2_") == week; }, "the week's line");
    EXPECT_EQ(game.expect("Panel_WeeklyQuest_/UISprite_PrizeAll_").get<ui::Sprite>()->color(),
              Color::bytes(176, 176, 176));
}

// Cut the moment the check-in went out: after the return the day reads as checked and the popup does not ask again;
// its 5 gems wait in the mailbox once, and collected, the top bar shows what the server holds.
TEST(QuestJourney, ACheckInCutMidwayPaysOnce) {
    Journey game;
    returnOnDayTwo(game);
    const int64_t gems = game.server().session().account().gems;
    game.tap("UISprite_Button_DailyCheck_");
    game.waitUntil([&] { return game.sent<CS_REQ_DAILY_EVENT_CHECK>().size() == 1; }, "the check-in");
    game.restart();
    game.reachLobby();
    // The popup opens by itself, so it gets four seconds to do so before the test states that it
    // stayed away.
    game.wait(4);
    EXPECT_FALSE(isWindowOpen<Panel_AttendanceWeek>()) << "today is checked";
    const practice::Account& account = game.server().session().account();
    EXPECT_EQ(quests(game).attendance(account).states[2], toInt(DAILY_EVENT_STATE::REWARDED));
    game.tap("Plate_Chip");
    game.tap("Go_Daily");
    game.expect("Panel_AttendanceWeek_");
    EXPECT_TRUE(game.sees("DailyEventDayMark_2/Check_"));
    EXPECT_EQ(game.text("Label_DailyCheck_"), tr(STRING_NUMBER::DAILY_EVENT_CHECK_FINISH));
    // Two windows are open, the weekly popup and the goals window under it, so going back once is
    // not enough.
    game.back();
    game.back();

    // The mailbox opens on the tab it showed last, in this run perhaps another journey's.
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    // Despite its name, this button collects here: the gems arrive on the account after it.
    game.tap("BTN_AllDeleteMail");
    game.waitUntil([&] { return account.gems == gems + 5; }, "the check-in's gems");
    game.waitUntil([&] { return game.text("UserInfo_/Label_Gem") == ConstFunctions::GetStringWith3Dot(account.gems); },
                   "the top bar", 10);
    // Leaves time for a second payment to show itself; the gems must still be up by 5, not 10.
    game.wait(2);
    EXPECT_EQ(account.gems, gems + 5);
}

// The attendance table, which no button of the game opens: a row a day in day order, made once.
TEST(QuestJourney, TheAttendanceTableHasARowADayDimmedBeforeToday) {
    Journey game;
    returnOnDayTwo(game);
    game.back();
    game.tap("BTN_Goal");
    auto& goals = *ifOpen<Panel_UserGoal>();
    // Called directly, as there is no button to tap.
    goals.ShowDaily();
    game.wait(0.5);
    const auto rows = goals.node().allInChildren<DailyEventItem>();
    ASSERT_EQ(rows.size(), 30u);
    // Rows are named by their zero-based day in four digits, so 30 days run from "0000" to "0029".
    EXPECT_EQ(rows.front()->node().name(), "0000");
    EXPECT_EQ(rows.back()->node().name(), "0029");
    const auto rowOf = [&](int day) { return ui::Layout(rows[day]->node()); };
    EXPECT_FLOAT_EQ(rowOf(1).find("Root_")->alpha(), 180.0f / 255);
    EXPECT_FLOAT_EQ(rowOf(2).find("Root_")->alpha(), 1);
    EXPECT_EQ(rowOf(2).find<ui::Label>("Label_Day_0")->color(), Color::bytes(255, 227, 0));
    EXPECT_TRUE(rowOf(1).find("Stamp_")->activeSelf());
    // Switches away and back; rows built a second time would make 60.
    goals.ShowDailyQuest();
    goals.ShowDaily();
    EXPECT_EQ(goals.node().allInChildren<DailyEventItem>().size(), 30u) << "built once";
}

// A goal's row, which no window of the game lists yet.
TEST(QuestJourney, AGoalRowReadsItsStateAndAnEmptyBarForAGoalOfZero) {
    Journey game;
    game.reachLobby();
    auto& goals = UserGoalManager::Instance();
    goals.Update_Goal({.GoalType_ = GOAL_TYPE::BC_NATURAL_9,
                       .Goal_State_ = GOAL_STATE::START,
                       .Goal_Dest_ = 10,
                       .CurCount_ = 3,
                       .RewardType_ = REWARD_TYPE::CHIP,
                       .RewardCount_ = 100'000});
    // A goal of zero leaves nothing to divide by, so the bar's fill must be a plain 0 and not the
    // result of a division.
    goals.Update_Goal({.GoalType_ = GOAL_TYPE::BJ_PAIR_WIN, .Goal_State_ = GOAL_STATE::GET, .Goal_Dest_ = 0});
    game.tap("BTN_Goal");
    Node& parent = ifOpen<Panel_UserGoal>()->node();
    auto& running = parent.createChild("GoalRow").add<UserGoalItemData>();
    // The row is given only the goal's type and finds the rest in the manager, so Update_Goal has
    // to come first.
    running.SetData(toInt(GOAL_TYPE::BC_NATURAL_9));
    const ui::Layout row(running.node());
    EXPECT_EQ(row.find<ui::Label>("Label_Reward_")->text(), tr(STRING_NUMBER::NOT_FINISH));
    EXPECT_EQ(row.find<ui::Label>("Label_Reward_")->color(), Color::bytes(81, 81, 81));
    EXPECT_EQ(row.find<ui::Sprite>("Sprite_Reward_")->color(), Color::bytes(255, 255, 255, 80));
    EXPECT_EQ(row.find<ui::Sprite>("Sprite_Finish_Mark_")->sprite(), "events/Icon_Ribbon_White");
    EXPECT_EQ(row.find<ui::Label>("Label_Count_")->text(), "3 / 10");
    // 3 of 10 fills three tenths of the bar.
    EXPECT_FLOAT_EQ(row.find<ui::Sprite>("Sprite_Rate_")->fillAmount(), 0.3f);
    EXPECT_EQ(row.find<ui::Label>("Label_Reward_Count_")->text(), "100000");

    auto& empty = parent.createChild("EmptyGoalRow").add<UserGoalItemData>();
    empty.SetData(toInt(GOAL_TYPE::BJ_PAIR_WIN));
    EXPECT_FLOAT_EQ(ui::Layout(empty.node()).find<ui::Sprite>("Sprite_Rate_")->fillAmount(), 0);
}

// The wallet's shortcuts open the goals window on their tab; the attendance one opens the weekly popup over it.
TEST(QuestJourney, TheWalletsShortcutsOpenTheGoalsWindowOnTheirTab) {
    Journey game;
    game.reachLobby();
    game.tap("Plate_Chip");
    game.tap("Go_Quest");
    game.expect("Panel_DailyQuest_/UIScrollView_");
    EXPECT_EQ(ifOpen<Panel_UserGoal>()->shownTab(), 1);
    game.back();
    game.tap("Plate_Chip");
    game.tap("Go_Daily");
    game.expect("Panel_AttendanceWeek_");
    EXPECT_NE(ifOpen<Panel_UserGoal>()->shownTab(), 0) << "the weekly popup stands in for the attendance tab";
    // Closes only the weekly popup; the goals window below it is still open and takes the next
    // tap.
    game.back();
    game.tap("Tab_2");
    EXPECT_EQ(ifOpen<Panel_UserGoal>()->shownTab(), 2);
}

}  // namespace
}  // namespace zelk::test
