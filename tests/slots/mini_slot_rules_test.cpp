/*
 * Checks the rules of the mini slot: which symbols its 3 by 3 grid shows, which line carries a
 * win, how stakes and counting steps are worked out, and what the two managers keep from the
 * records they receive. The grid tests draw from generators with fixed seeds, so a failure can be
 * repeated. Grids are stored reel by reel, entries 0 to 2 being the first reel from the top down,
 * while lines and symbols count from 1. The manager tests fill records by hand, pass them to the
 * singletons and read back what was kept.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "slots/manager_slot.h"
#include "slots/mini_slot_manager.h"
#include "slots/model/mini_slot_grid.h"

namespace zelk::test {
namespace {

using namespace mini_slot;

// Counts the lines, numbered 1 to 5, whose three cells match; each true result adds one. A grid
// with one win must give 1 and a grid without a win 0.
int linesAlike(const Grid& grid) {
    int alike = 0;
    for (int line = 1; line <= 5; ++line) alike += isThreeOfAKind(grid, line);
    return alike;
}

TEST(MiniSlotGrid, TheWinFillsItsLineAndNoOtherLineIsAlike) {
    engine::Random random(19);
    for (int round = 0; round < 40; ++round) {
        for (int line = 1; line <= 5; ++line) {
            for (int symbol = 1; symbol <= kSymbols; ++symbol) {
                const Grid grid = GetNumberArray(line, symbol, random);
                for (int entry : mini_slot::kLines[line - 1]) ASSERT_EQ(grid[entry], symbol);
                ASSERT_EQ(linesAlike(grid), 1) << "line " << line << ", symbol " << symbol;
                for (int cell : grid) ASSERT_TRUE(cell >= 1 && cell <= kSymbols);
            }
        }
    }
    const Grid diagonal = GetNumberArray(4, 7, random);
    EXPECT_EQ((std::array{diagonal[0], diagonal[4], diagonal[8]}), (std::array{7, 7, 7}));
}

TEST(MiniSlotGrid, WithoutAWinOrALineNoLineIsAlike) {
    engine::Random random(5);
    for (int round = 0; round < 300; ++round) {
        for (const auto [line, result] : {std::pair{1, 0}, {3, kNoResult}, {0, 4}, {5, -1}})
            ASSERT_EQ(linesAlike(GetNumberArray(line, result, random)), 0) << line << " " << result;
    }
}

TEST(MiniSlotGrid, EachReelHoldsItsColumnAndTheFillerBelowTheWindow) {
    const Grid grid{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The fourth entry is the bottom cell of the reel before, and reel 0 takes it from reel 2: 9
    // for reel 0, 3 for reel 1, 6 for reel 2.
    EXPECT_EQ(reelSymbols(grid, 0), (std::array{1, 2, 3, 9}));
    EXPECT_EQ(reelSymbols(grid, 1), (std::array{4, 5, 6, 3}));
    EXPECT_EQ(reelSymbols(grid, 2), (std::array{7, 8, 9, 6}));
}

TEST(MiniSlotGrid, TheGroupsPlayedChooseTheLineThatShowsTheWin) {
    engine::Random random(3);
    std::set<int> two, three;
    for (int round = 0; round < 400; ++round) {
        ASSERT_EQ(lineFor(1, random), 1);
        ASSERT_EQ(lineFor(0, random), 0);
        two.insert(lineFor(2, random));
        three.insert(lineFor(3, random));
    }
    // Comparing whole sets proves both that no other line was drawn and that each listed one came
    // up within the 400 rounds.
    EXPECT_EQ(two, (std::set{1, 2, 3}));
    EXPECT_EQ(three, (std::set{1, 2, 3, 4, 5}));
}

TEST(MiniSlotGrid, TheTableSlotsWinIsTheMiddleRowAlone) {
    engine::Random random(11);
    for (int round = 0; round < 300; ++round) {
        const int symbol = round % kSymbols + 1;
        const Grid win = inGameNumberArray(symbol, random);
        ASSERT_EQ((std::array{win[1], win[4], win[7]}), (std::array{symbol, symbol, symbol}));
        ASSERT_FALSE(isThreeOfAKind(win, 2) || isThreeOfAKind(win, 3));
        ASSERT_FALSE(isThreeOfAKind(inGameNumberArray(round % 2 ? 0 : kNoResult, random), 1));
    }
}

TEST(MiniSlotGrid, AWinIndexThatNamesNoSymbolHasNothingToShow) {
    for (const auto [index, known] :
         {std::pair{0, 0}, {1, 1}, {10, 10}, {11, kNoResult}, {99, kNoResult}, {100, kNoResult}, {255, kNoResult}})
        EXPECT_EQ(knownWinIndex(index), known) << index;
}

// The steps a growth rolls in, or a win counts, by the given step.
std::vector<int64_t> stepsOf(int64_t amount, int64_t step) {
    // The last step is cut to what is left, so the steps add up to the amount. The step must be
    // above 0, or the loop would never end.
    std::vector<int64_t> steps;
    while (amount > 0) {
        steps.push_back(std::min(amount, step));
        amount -= steps.back();
    }
    return steps;
}

TEST(MiniSlotMoney, StakesRollsAndCountsGoByTheirSteps) {
    EXPECT_EQ(stakeOf(0, 1000, 5), 0);
    EXPECT_EQ(stakeOf(3, 1000, 10), 30000);
    EXPECT_EQ(stakeOf(1, 2, 1), 2);

    struct Case {
        int64_t growth;
        size_t steps;
        int64_t first, last;
    };
    // The expected values fit growth / 50 cut to a whole number, but at least 1: 149 gives 2, so
    // 74 steps of 2 and a last one of 1, while 49 gives 0 and is raised to 1.
    for (const Case c : {Case{130, 65, 2, 2}, {149, 75, 2, 1}, {7, 7, 1, 1}, {49, 49, 1, 1}, {1010, 51, 20, 10}}) {
        const auto steps = stepsOf(c.growth, rollStep(c.growth));
        EXPECT_EQ(steps.size(), c.steps) << c.growth;
        EXPECT_EQ(steps.front(), c.first) << c.growth;
        EXPECT_EQ(steps.back(), c.last) << c.growth;
    }
    EXPECT_EQ(stepsOf(19, countStep(19)).size(), 19u);
    // Counting a win fits amount / 20 in the same way: 1000 gives twenty steps of 50, and 19 gives
    // steps of 1.
    EXPECT_EQ(stepsOf(1000, countStep(1000)), std::vector<int64_t>(20, 50));
}

class MiniSlotState : public WithFoundation {
protected:
    // Entries are packed in the order given, while jackpot details sit at index - 1. An index
    // outside 1 to 10, such as 11, gets an entry but no details, since there is no place for them.
    static SC_RST_SLOT_INFO slotsAt(std::initializer_list<uint8_t> indexes) {
        SC_RST_SLOT_INFO info;
        size_t entry = 0;
        for (uint8_t index : indexes) {
            info.SlotInfo_[entry++] = {
                .SlotIndex_ = index, .BetType_ = REWARD_TYPE::GEM, .BetValue_ = 3, .Jackpot_ = 1000 * index};
            if (index >= 1 && index <= 10) info.JackpotInfo_[index - 1] = {.GoalMin_ = index, .GoalMax_ = 99};
        }
        return info;
    }

    static EVENT_WON_USER winner(uint8_t rank, std::string name, int64_t value = 500,
                                 REWARD_TYPE type = REWARD_TYPE::GEM) {
        return {.Rank_ = rank,
                .Multiplication_ = 5,
                .UserID_ = std::move(name),
                .RegDate_ = "2026-12-29",
                .RewardType_ = type,
                .RewardValue_ = value};
    }

    Manager_Slot& slots = Manager_Slot::Instance();
};

TEST_F(MiniSlotState, TheInformationListsTheSlotsItNamesInsideTheirTen) {
    slots.Receive_SlotInfo(slotsAt({1, 2, 6, 11}));
    EXPECT_EQ(slots.SlotInfoList_.size(), 3u);
    EXPECT_FALSE(slots.GetItemData(11));
    EXPECT_EQ(slots.GetBetValue(6), 3);
    EXPECT_EQ(slots.GetBetValue(4), 0);
    EXPECT_EQ(slots.GetJackpotInfo(6)->GoalMin_, 6);
    EXPECT_EQ(slots.GetPrizeValues(6, 25), 0);

    // Growth is handed out once; a live notice in another scene is not counted up later.
    slots.SetJackpot(2, 2130);
    EXPECT_EQ(slots.GetAddJackpot(2), 130);
    EXPECT_EQ(slots.GetAddJackpot(2), 0);
    // A difference such as INT64_MIN - 2130 does not fit in int64_t, so the growth must come out
    // as 0 instead of a wrapped number.
    for (const int64_t forged : {INT64_MIN, INT64_MAX}) {
        slots.SetJackpot(2, forged);
        EXPECT_EQ(slots.GetAddJackpot(2), 0) << "a jump past the range of " << forged;
    }
    SC_SLOT_JACKPOT live;
    // Live amounts are placed by slot number - 1: entry 0 raises slot 1 from 1000 to 1500, and the
    // 500 is not offered as growth.
    live.Jackpots_[0] = 1500;
    live.Jackpots_[9] = 77;
    slots.Receive_SlotJackpot(live);
    EXPECT_EQ(slots.GetJackpot(1), 1500);
    EXPECT_EQ(slots.GetAddJackpot(1), 0) << "not in the lobby";
}

TEST_F(MiniSlotState, WinnerListsStopAtAnEmptyEntryAndKeepTheTenNewest) {
    SC_RST_SLOT_WON_USER_LIST record{.SlotIndex_ = 2};
    auto& first = record.WonUserList_[0].WonUserList_;
    first[0] = winner(1, "A");
    first[1] = winner(1, "B");
    // Entry 2 stays empty, so D behind the gap must not be stored and two names remain.
    first[3] = winner(1, "D");
    slots.Setting_New(record);
    ASSERT_EQ(slots.GetWinnerList_New(2, 0)->List_.size(), 2u);

    for (int live = 0; live < 10; ++live) {
        slots.Receive_SlotWinner({.SlotIndex_ = 2, .Jackpot_ = 9, .WonUser_ = winner(1, "L" + std::to_string(live))});
    }
    const auto& list = slots.GetWinnerList_New(2, 0)->List_;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front().UserNick_, "L9");
    EXPECT_EQ(list.back().UserNick_, "L0") << "A and B are dropped";

    // A slot without lists, or a rank outside 1 to 5, stores nothing.
    slots.Receive_SlotWinner({.SlotIndex_ = 3, .WonUser_ = winner(1, "X")});
    slots.Receive_SlotWinner({.SlotIndex_ = 2, .WonUser_ = winner(0, "Y")});
    slots.Receive_SlotWinner({.SlotIndex_ = 2, .WonUser_ = winner(6, "Z")});
    EXPECT_FALSE(slots.GetWinnerList_New(3, 0));
    EXPECT_EQ(slots.GetWinnerList_New(2, 0)->List_.front().UserNick_, "L9");
}

TEST_F(MiniSlotState, ALiveWinnerIsAnnouncedInThePlayersLanguage) {
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    const std::string korean = Manager_Slot::winnerNotice({.SlotIndex_ = 4, .WonUser_ = winner(1, "별", 12'345'678)});
    EXPECT_THAT(korean, testing::HasSubstr("별"));
    EXPECT_THAT(korean, testing::HasSubstr("4"));
    // The Korean text splits the amount by its own units: 10,000,000 + 2,340,000 + 5,000 + 678 is
    // 12,345,678.
    EXPECT_THAT(korean, testing::HasSubstr("1천만234만5천678"));
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH);
    EXPECT_THAT(Manager_Slot::winnerNotice({.SlotIndex_ = 4, .WonUser_ = winner(1, "Star", 12'345'678)}),
                testing::HasSubstr("$ 12,345,678"));
}

TEST_F(MiniSlotState, ThePrizesKeepTheirFirstNamesAndNameTheLiveWinners) {
    MiniSlotManager& prizes = MiniSlotManager::Instance();
    SC_MINISLOT_PRIZE_INFO first, second;
    first.Data_[0] = {.WonIndex_ = 2, .ItemName_ = "Golden hammer"};
    // The same WonIndex_ at another position: prizes are keyed by that number, and the later name
    // does not replace the first.
    second.Data_[3] = {.WonIndex_ = 2, .ItemName_ = "Other"};
    prizes.SetPrize(first);
    prizes.SetPrize(second);
    EXPECT_EQ(std::string(prizes.GetPrize(2)->ItemName_), "Golden hammer");
    EXPECT_FALSE(prizes.GetPrize(0));

    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH);
    EXPECT_THAT(prizes.winnerNotice(winner(1, "Gemma", 12'000)), testing::HasSubstr("12,000 Gems"));
    EXPECT_EQ(prizes.winnerNotice(winner(1, "Tom", 50, REWARD_TYPE::CHIP_2)),
              prizes.winnerNotice(winner(1, "Tom", 50, REWARD_TYPE::CHIP)));
    // The winner's rank is matched with WonIndex_, so rank 2 finds the name stored above, while
    // rank 4 below has none.
    EXPECT_THAT(prizes.winnerNotice(winner(2, "Ann", 1, REWARD_TYPE::GOLDHAMMER)), testing::HasSubstr("Golden hammer"));
    // A prize that nothing names is called by its kind.
    EXPECT_THAT(prizes.winnerNotice(winner(4, "Bo", 1, REWARD_TYPE::GOLDHAMMER)),
                testing::HasSubstr(ConstFunctions::GetRewardTypeString(REWARD_TYPE::GOLDHAMMER)));
}

}  // namespace
}  // namespace zelk::test
