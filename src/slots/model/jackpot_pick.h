#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "slots/model/play_state.h"

// The jackpot's pot pick without a screen: the prize is the server's; the pick only decides how many pots the player
// opens and what each opened pot reveals, so that the won prize comes up three times, last of all.
namespace zelk::slots {

class JackpotPick {
public:
    static constexpr int kPots = 9;
    static constexpr int kFewest = 4;
    static constexpr int kMost = 6;

    // Prepares a pick for the won prize, worth the given chips at the current bet.
    void SetResult(MYSLOT_JACKPOTRESULT result, int64_t prizeChips, std::mt19937& random);
    // Opens the pot with the button name given; the prize it reveals, or nothing when the tap does not count.
    std::optional<MYSLOT_JACKPOTRESULT> MeatPotClick(std::string_view buttonName);

    // "J" and one digit a pot the player opens, in the order of opening: 0 minor, 1 major, 2 grand.
    std::string GetResult_InString() const;

    MYSLOT_JACKPOTRESULT result() const { return me_Result; }
    int64_t prizeChips() const { return ml_PrizeChips; }
    int howManyOpen() const { return mi_HowManyOpen; }
    int openedCount() const { return mb_OpnedCount; }
    bool allOpened() const { return mb_OpnedCount >= mi_HowManyOpen; }
    bool opened(int pot) const { return ms_Opened[pot]; }
    // What the pot revealed; only for an opened pot.
    MYSLOT_JACKPOTRESULT revealed(int pot) const { return ms_Revealed[pot]; }
    // The prize of the n-th opening.
    MYSLOT_JACKPOTRESULT opening(int n) const { return me_ResultArray[n]; }

private:
    MYSLOT_JACKPOTRESULT me_Result = MYSLOT_JACKPOTRESULT::MINOR;
    int64_t ml_PrizeChips = 0;
    int mi_HowManyOpen = kFewest;
    int mb_OpnedCount = 0;
    std::array<MYSLOT_JACKPOTRESULT, kPots> me_ResultArray{};
    std::array<bool, kPots> ms_Opened{};
    std::array<MYSLOT_JACKPOTRESULT, kPots> ms_Revealed{};
};

}  // namespace zelk::slots
