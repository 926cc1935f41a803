// The game-count event's rules without a screen: which games a slot counts, what the open reply does to a slot, the
// games-played counters and the amounts printed on a ticket.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "events/game_count_event_manager.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "platform/preferences.h"
#include "widgets/scratch/scratch_amounts.h"

namespace zelk {
namespace {

using enum GAME_TYPE;
using Status = GAMECOUNT_EVENT_STATUS;

class GameCountRules : public test::WithFoundation {
protected:
    GameCountEventManager& manager = GameCountEventManager::Instance();

    // One slot that takes the games flagged, its count and goal at 0 and 5.
    GAMECOUNT_EVENT_DATA& slot(std::initializer_list<GAME_TYPE> games, Status status = Status::CLOSE) {
        GAMECOUNT_EVENT_DATA& data = *manager.GetGameCountData(0);
        data = {.Status_ = status, .GoalCount_ = 5};
        for (const GAME_TYPE game : games) data.ApplyGameType_[static_cast<size_t>(toInt(game))] = 1;
        return data;
    }
};

TEST_F(GameCountRules, ASlotCountsTheGamesItTakesWhileItIsClosed) {
    struct Case {
        std::initializer_list<GAME_TYPE> takes;
        Status status;
        GAME_TYPE played;
        int counted;
    };
    const Case cases[] = {
        {{BACCARAT}, Status::CLOSE, BACCARAT, 1},
        {{BACCARAT}, Status::CLOSE, HOLDEM, 0},
        // Blackjack alone counts where Blackjack does; Blackjack never where only the solo game is taken.
        {{BLACKJACK}, Status::CLOSE, BLACKJACK_SOLO, 1},
        {{BLACKJACK_SOLO}, Status::CLOSE, BLACKJACK_SOLO, 1},
        {{BLACKJACK_SOLO}, Status::CLOSE, BLACKJACK, 0},
        {{GOSTOP}, Status::OPEN, GOSTOP, 0},
        {{GOSTOP}, Status::REWARDED, GOSTOP, 0},
        {{SLOT}, Status::CLOSE, SLOT, 1},
    };
    for (const Case& c : cases) {
        GAMECOUNT_EVENT_DATA& data = slot(c.takes, c.status);
        manager.AddGameCount(c.played);
        EXPECT_EQ(data.GameCount_, c.counted) << toInt(c.played) << " status " << toInt(c.status);
    }
}

TEST_F(GameCountRules, EverySlotCountsForItselfAndANewInfoDropsTheLocalCounts) {
    SC_RST_GAMECOUNT_EVENT_INFO info{.IsUse_ = 1};
    info.GameCountData_[1].ApplyGameType_[toInt(POKER)] = 1;
    info.GameCountData_[2].ApplyGameType_[toInt(POKER)] = 1;
    info.GameCountData_[2].Status_ = Status::REWARDED;
    info.GameCountData_[3].ApplyGameType_[toInt(POKER)] = 1;
    info.GameCountData_[3].GameCount_ = 7;
    manager.Receive_GameCountEvent_Info(info);
    manager.AddGameCount(POKER);
    manager.AddGameCount(POKER);
    const auto counts = [&] {
        std::vector<int> all;
        for (int i = 0; i < 4; ++i) all.push_back(manager.GetGameCountData(i)->GameCount_);
        return all;
    };
    EXPECT_EQ(counts(), (std::vector{0, 2, 0, 9}));
    EXPECT_EQ(manager.GetGameCountData(4), nullptr);
    manager.Receive_GameCountEvent_Info(info);
    EXPECT_EQ(counts(), (std::vector{0, 0, 0, 7}));
}

TEST_F(GameCountRules, AGoalIsReachedByItsCountUnlessThePrizeWasTaken) {
    // Before any info every slot is empty, and 0 of 0 is reached; the lobby hides the button for IsUse_ 0.
    manager.Receive_GameCountEvent_Info({});
    EXPECT_TRUE(manager.isSucceed());
    GAMECOUNT_EVENT_DATA& data = slot({BACCARAT});
    for (auto& other : manager.SC_RST_GAMECOUNT_EVENT_INFO_.GameCountData_) other.Status_ = Status::REWARDED;
    struct Case {
        Status status;
        int count;
        bool reached;
    };
    for (const Case& c : {Case{Status::CLOSE, 4, false}, Case{Status::CLOSE, 5, true}, Case{Status::OPEN, 6, true},
                          Case{Status::REWARDED, 6, false}, Case{static_cast<Status>(7), 6, false}}) {
        data.Status_ = c.status;
        data.GameCount_ = c.count;
        EXPECT_EQ(manager.isSucceed(0), c.reached) << toInt(c.status) << " " << c.count;
        EXPECT_EQ(manager.isSucceed(), c.reached) << toInt(c.status) << " " << c.count;
    }
}

TEST_F(GameCountRules, TheOpenReplyMarksItsSlotAfterTheTicketHasSeenIt) {
    struct Case {
        uint8_t result;
        Status before, after;
    };
    const Case cases[] = {
        {0, Status::OPEN, Status::CLOSE},     {1, Status::CLOSE, Status::REWARDED}, {2, Status::OPEN, Status::CLOSE},
        {3, Status::CLOSE, Status::REWARDED}, {4, Status::OPEN, Status::OPEN},
    };
    for (const Case& c : cases) {
        GAMECOUNT_EVENT_DATA& data = slot({BACCARAT}, c.before);
        std::optional<Status> seen;
        manager.onOpenResult_ = [&](const SC_RST_GAMECOUNT_EVENT_OPEN& reply) {
            EXPECT_EQ(reply.Result_, c.result);
            seen = data.Status_;
        };
        manager.Receive_GameCountEvent_Open({.Result_ = c.result, .SlotIndex_ = 0});
        EXPECT_EQ(seen, c.before) << int(c.result);
        EXPECT_EQ(data.Status_, c.after) << int(c.result);
    }
    // A slot past the last changes none.
    manager.onOpenResult_ = {};
    GAMECOUNT_EVENT_DATA& data = slot({BACCARAT});
    manager.Receive_GameCountEvent_Open({.Result_ = 1, .SlotIndex_ = 4});
    EXPECT_EQ(data.Status_, Status::CLOSE);
}

TEST_F(GameCountRules, TheGamesPlayedAreKeptByKindUnderTheirOwnKeys) {
    auto& prefs = platform::preferences();
    GameCountManager::Init();
    EXPECT_EQ(GameCountManager::Add_GameCount(3), 1);
    EXPECT_EQ(GameCountManager::Add_GameCount(3), 2);
    EXPECT_EQ(prefs.getInt("GameCount_3"), 2);
    for (const int outside : {8, -1}) {
        EXPECT_EQ(GameCountManager::Add_GameCount(outside), 0);
        EXPECT_EQ(GameCountManager::Get_GameCount(outside), 0);
        EXPECT_FALSE(prefs.has(fmt::format("GameCount_{}", outside)));
    }
    // Init leaves the stored keys, which the next load reads back; a missing key reads 0.
    GameCountManager::Init();
    EXPECT_EQ(GameCountManager::Get_GameCount(3), 0);
    prefs.remove("GameCount_5");
    GameCountManager::LoadFromPlayerPref();
    EXPECT_EQ(GameCountManager::Get_GameCount(3), 2);
    EXPECT_EQ(GameCountManager::Get_GameCount(5), 0);
}

// Each case is drawn many times: the decoys are random, the rules round them are not.
TEST(ScratchAmounts, ThePrizeShowsThreeTimesAmongDecoysMadeRoundIt) {
    std::mt19937 rnd(7);
    const auto count = [](const auto& amounts, int64_t value) { return std::ranges::count(amounts, value); };
    for (int round = 0; round < 200; ++round) {
        // 50 gems of at most 300: steps of 10, two decoys other than 50, and the best.
        const auto gems = scratchAmounts(rnd, REWARD_TYPE::GEM, 50, 300);
        EXPECT_EQ(count(gems, 50), 3);
        EXPECT_GE(count(gems, 300), 1);
        for (const int64_t amount : gems) EXPECT_TRUE(amount > 0 && amount % 10 == 0) << amount;

        // The prize is the best: the sixth repeats a decoy, though a decoy of 0 is raised by its place (the fifth to
        // 50,000, its copy to 60,000).
        const auto best = scratchAmounts(rnd, REWARD_TYPE::CHIP, 3'000'000, 3'000'000);
        EXPECT_EQ(count(best, 3'000'000), 3);
        std::vector<int64_t> decoys;
        for (const int64_t amount : best) {
            if (amount != 3'000'000) decoys.push_back(amount == 50'000 || amount == 60'000 ? 0 : amount);
        }
        ASSERT_EQ(decoys.size(), 3u);
        std::ranges::sort(decoys);
        EXPECT_TRUE(decoys[0] == decoys[1] || decoys[1] == decoys[2])
            << decoys[0] << " " << decoys[1] << " " << decoys[2];

        // Below the floor nothing is raised: 5,000 chips come in steps of 1.
        const auto small = scratchAmounts(rnd, REWARD_TYPE::CHIP, 5'000, 10'000'000);
        EXPECT_EQ(count(small, 5'000), 3);
        EXPECT_EQ(count(small, 10'000'000), 1);

        // A prize above the best: decoys of 0 are raised to a step of the floor by their place.
        const auto raised = scratchAmounts(rnd, REWARD_TYPE::CHIP, 50'000, 10'000);
        EXPECT_EQ(count(raised, 50'000), 3);
        EXPECT_GE(count(raised, 40'000), 1);
        EXPECT_GE(count(raised, 10'000), 1);
        for (const int64_t amount : raised) EXPECT_GE(amount, 10'000);
    }
}

TEST(ScratchAmounts, APickNeverFailsWhateverThePair) {
    std::mt19937 rnd(3);
    struct Case {
        int min, max, low, high;
    };
    for (const Case& c : {Case{3, -1, 0, 2}, Case{-2, 4, 0, 3}, Case{-2, -5, 1, 1}, Case{2, 6, 2, 5}, Case{6, 2, 2, 5},
                          Case{4, 4, 0, 3}, Case{0, 0, 0, 0}}) {
        for (int round = 0; round < 20; ++round) {
            const int drawn = scratchPick(rnd, c.min, c.max);
            EXPECT_GE(drawn, c.low) << c.min << "," << c.max;
            EXPECT_LE(drawn, c.high) << c.min << "," << c.max;
        }
    }
}

}  // namespace
}  // namespace zelk
