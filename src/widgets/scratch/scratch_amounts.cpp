/*
 * Works out what a scratch card shows: its six amounts, their text and the icon of the prize. The
 * prize and the best are divided by a common step, the made-up amounts are drawn as whole numbers
 * of steps, and the results are multiplied back. The random choices draw on the caller's
 * generator, which each call moves on.
 */
#include "widgets/scratch/scratch_amounts.h"

#include <algorithm>
#include <utility>

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/setting_info_manager.h"

namespace zelk {

// The mixed and negative pairs are settled first, so that each draw below has a range of at least
// one number. An equal pair above zero counts from 0: 5 and 5 give 0 to 4.
int scratchPick(std::mt19937& rnd, int min, int max) {
    const auto from = [&rnd](int low, int high) { return std::uniform_int_distribution(low, high - 1)(rnd); };
    if (min >= 1 && max < 0) return from(0, min);
    if (min < 0 && max >= 1) return from(0, max);
    if (min < 0 && max < 0) return 1;
    if (max > min) return from(min, max);
    if (max < min) return from(max, min);
    return max == 0 ? 0 : from(0, max);
}

std::string scratchAmountText(int64_t amount) {
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    return korean ? ConstFunctions::GetChips_Shop_KR(amount) : ConstFunctions::GetChipsShortStringForMark(amount);
}

std::string_view scratchPrizeIcon(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return "rewards/Icon_Money";
        case REWARD_TYPE::GEM: return "rewards/Icon_Dia";
        case REWARD_TYPE::ZELKPOINT: return "rewards/zelk_point";
        case REWARD_TYPE::CHIP_2: return "rewards/Icon_Token";
        default: return {};
    }
}

std::array<int64_t, 6> scratchAmounts(std::mt19937& rnd, REWARD_TYPE kind, int64_t v, int64_t best) {
    // The step the amounts are made of, and the floor under which a made-up amount would look too poor.
    int64_t unit = 1;
    int64_t floor = 10'000;
    if (kind == REWARD_TYPE::GEM) {
        floor = 10;
        // 250 gems give a step of 100, 99 give 10 and 9 give 1.
        unit = v > 999 ? 1'000 : v > 99 ? 100 : v >= 10 ? 10 : 1;
    } else {
        unit = v >= 10'000'000  ? 10'000'000
               : v >= 1'000'000 ? 1'000'000
               : v >= 100'000   ? 100'000
               : v >= 10'000    ? 10'000
                                : 1;
    }
    // The draws take the low 32 bits of the steps, as the cards always have.
    const auto prize = static_cast<int32_t>(v / unit);
    const auto belowBest = static_cast<int32_t>(best / unit - 1);
    std::array<int64_t, 6> amounts{v, v, v};
    int first = scratchPick(rnd, 1, belowBest);
    // A draw equal to the prize would print it a fourth time, so it is moved down: a prize of 5
    // steps becomes 1, 2 or 3.
    if (first == prize) first -= scratchPick(rnd, 2, prize);
    amounts[3] = unit * first;
    const int gap = scratchPick(rnd, 1, 5);
    // The sum is made in 64 bits because adding the gap to a large `first` could overflow an int.
    int second = scratchPick(rnd, static_cast<int32_t>(static_cast<int64_t>(first) + gap), belowBest);
    if (second == prize) second -= scratchPick(rnd, 2, prize);
    amounts[4] = unit * second;
    if (v / unit != best / unit) {
        // The best is cut to whole steps: with a step of 10'000, 1'234'567 prints as 1'230'000.
        amounts[5] = unit * (best / unit);
    } else {
        amounts[5] = scratchPick(rnd, 0, 2) == 1 ? amounts[3] : amounts[4];
    }
    if (v > floor) {
        for (size_t i = 0; i < amounts.size(); ++i) {
            if (amounts[i] >= floor) continue;
            // The slot number sets the raised amounts apart. With a prize of 1'500'000, a zero in
            // slot 3 becomes 40'000; with 15'000 that would pass the prize, so it becomes the
            // floor of 10'000.
            const int64_t raised = floor * static_cast<int64_t>(i + 1);
            amounts[i] = raised < v ? raised : floor;
        }
    }
    // Shuffles by giving each amount a random key and sorting on the keys alone.
    std::array<std::pair<float, int64_t>, 6> keyed{};
    std::uniform_real_distribution<float> key;
    for (size_t i = 0; i < amounts.size(); ++i) keyed[i] = {key(rnd), amounts[i]};
    std::ranges::sort(keyed, {}, &std::pair<float, int64_t>::first);
    for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = keyed[i].second;
    return amounts;
}

}  // namespace zelk
