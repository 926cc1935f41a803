#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "harness/journey.h"

namespace zelk::test {

// From the result's first moment at a five-seat table: the seats in the hand go on showing the chips they had while
// the hands are opened and the winners named, and show the result's chips once the pot has gone to the winners, as
// `potFlying` tells. A seat that a level's prize pays is left out, since the prize comes with the new chips.
template <class Play>
void expectChipsShownOnceThePotHasGone(Journey& game, const Play& play, const std::function<bool()>& potFlying) {
    constexpr int kSeats = Play::kSeatCount;
    const auto label = [&](int seat) {
        const int place = (seat - play.MySeatIndex_ + kSeats + 2) % kSeats;
        return game.text(fmt::format("Seat_{}/Label_Chip_", place));
    };
    const auto shownAs = [](int64_t chips) {
        const std::string amount = ConstFunctions::GetChipsString(chips);
        return ConstValues::IsKoreanEdition() ? amount : "$ " + amount;
    };
    std::vector<int> checked;
    bool winnerChecked = false;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!play.isGamePlay(seat) || play.GetLevelUpReward_New(seat) != 0) continue;
        checked.push_back(seat);
        winnerChecked |= play.GetUserInfo(seat).Get_GetChip() > 0;
    }
    ASSERT_TRUE(winnerChecked) << "no winner without a level's prize";
    game.wait(0.5);
    for (const int seat : checked) {
        const int64_t after = play.GetCurChip(seat);
        EXPECT_EQ(label(seat), shownAs(after - play.GetUserInfo(seat).Get_GetChip())) << "seat " << seat;
    }
    game.waitUntil(potFlying, "the pot to fly to the winners", 30);
    game.wait(1.5);
    for (const int seat : checked) EXPECT_EQ(label(seat), shownAs(play.GetCurChip(seat))) << "seat " << seat;
}

}  // namespace zelk::test
