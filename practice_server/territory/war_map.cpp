// The map of the war: which areas border which, what each yields, and where the robot families start.

#include <algorithm>

#include "practice_server/territory/war.h"

namespace zelk::practice {
namespace {

// The city is seven rows of seven districts, each odd row set half a district to the right. The castle, area 49, stands
// in the middle; the others are numbered row by row around it, but for 30 and 34, which trade places so that 37 has
// 34, 36 and 38 about it.
constexpr std::array<std::array<uint8_t, 6>, kWarAreaCount + 1> kNeighbours = {{
    {},
    /*  1 */ {2, 8},
    /*  2 */ {1, 3, 8, 9},
    /*  3 */ {2, 4, 9, 10},
    /*  4 */ {3, 5, 10, 11},
    /*  5 */ {4, 6, 11, 12},
    /*  6 */ {5, 7, 12, 13},
    /*  7 */ {6, 13, 14},
    /*  8 */ {1, 2, 9, 15, 16},
    /*  9 */ {2, 3, 8, 10, 16, 17},
    /* 10 */ {3, 4, 9, 11, 17, 18},
    /* 11 */ {4, 5, 10, 12, 18, 19},
    /* 12 */ {5, 6, 11, 13, 19, 20},
    /* 13 */ {6, 7, 12, 14, 20, 21},
    /* 14 */ {7, 13, 21},
    /* 15 */ {8, 16, 22},
    /* 16 */ {8, 9, 15, 17, 22, 23},
    /* 17 */ {9, 10, 16, 18, 23, 24},
    /* 18 */ {10, 11, 17, 19, 24, 49},
    /* 19 */ {11, 12, 18, 20, 25, 49},
    /* 20 */ {12, 13, 19, 21, 25, 26},
    /* 21 */ {13, 14, 20, 26, 27},
    /* 22 */ {15, 16, 23, 28, 29},
    /* 23 */ {16, 17, 22, 24, 29, 34},
    /* 24 */ {17, 18, 23, 31, 34, 49},
    /* 25 */ {19, 20, 26, 32, 33, 49},
    /* 26 */ {20, 21, 25, 27, 30, 33},
    /* 27 */ {21, 26, 30},
    /* 28 */ {22, 29, 35},
    /* 29 */ {22, 23, 28, 34, 35, 36},
    /* 30 */ {26, 27, 33, 40, 41},
    /* 31 */ {24, 32, 34, 37, 38, 49},
    /* 32 */ {25, 31, 33, 38, 39, 49},
    /* 33 */ {25, 26, 30, 32, 39, 40},
    /* 34 */ {23, 24, 29, 31, 36, 37},
    /* 35 */ {28, 29, 36, 42, 43},
    /* 36 */ {29, 34, 35, 37, 43, 44},
    /* 37 */ {31, 34, 36, 38, 44, 45},
    /* 38 */ {31, 32, 37, 39, 45, 46},
    /* 39 */ {32, 33, 38, 40, 46, 47},
    /* 40 */ {30, 33, 39, 41, 47, 48},
    /* 41 */ {30, 40, 48},
    /* 42 */ {35, 43},
    /* 43 */ {35, 36, 42, 44},
    /* 44 */ {36, 37, 43, 45},
    /* 45 */ {37, 38, 44, 46},
    /* 46 */ {38, 39, 45, 47},
    /* 47 */ {39, 40, 46, 48},
    /* 48 */ {40, 41, 47},
    /* 49 */ {18, 19, 24, 25, 31, 32},
}};

}  // namespace

std::span<const uint8_t> warNeighbours(uint8_t area) {
    if (area == 0 || area > kWarAreaCount) return {};
    const auto& row = kNeighbours[area];
    return {row.data(), static_cast<size_t>(std::ranges::find(row, uint8_t{0}) - row.begin())};
}

bool bordersOn(uint8_t from, uint8_t to) {
    const auto near = warNeighbours(from);
    return std::ranges::find(near, to) != near.end();
}

std::vector<CITYWAR_AREA_REWARD_DATA> warAreaRewards(uint8_t area) {
    if (area == kWarCastle) {
        return {{REWARD_TYPE::CHIP, 10'000}, {REWARD_TYPE::CW_SOLDIER, 10}, {REWARD_TYPE::CW_CITYGOLD, 5'000}};
    }
    std::vector<CITYWAR_AREA_REWARD_DATA> rewards{{REWARD_TYPE::CHIP, 1'000 * (1 + area % 4)}};
    if (area % 3 == 0) rewards.push_back({REWARD_TYPE::CW_SOLDIER, 2 + area % 5});
    if (area % 5 == 0) rewards.push_back({REWARD_TYPE::CW_CITYGOLD, 1'000});
    return rewards;
}

uint8_t warLandMark(uint8_t area) {
    if (area == kWarCastle) return 9;
    if (area % 5 == 0) return 3;
    if (area % 3 == 0) return 2;
    return 1;
}

}  // namespace zelk::practice
