#pragma once

#include <array>
#include <optional>

#include "games/baccarat/model/b_1.h"

namespace zelk {

// The big road, the three roads derived from it, and the bead plate.
enum class BOARD_TYPE : uint8_t { ORI, GUN_1, GUN_2, GUN_3, NORMAL };

struct RoadMark {
    RoadCell cell;
    // On a derived road, PLAYER stands for a choppy step and BANKER for an orderly one.
    B_Result result;
};

// Finds the cell of each result on one road. A streak runs down its column, and turns right where it cannot go on.
class Road {
public:
    static constexpr int MaxX_ = 100;
    static constexpr int MaxY_ = 6;

    explicit Road(BOARD_TYPE type, bool showsTies = false) : type_(type), showsTies_(showsTies) {}

    // Places that result of the shoe, after those before it. Empty when it leaves no mark on this road.
    std::optional<RoadMark> Add(const B_1& b_1, int indicator);

private:
    std::optional<RoadMark> Add_O(B_Result result);
    std::optional<RoadMark> Add_G(DerivedMark mark);
    std::optional<RoadMark> Add_N(B_Result result);
    std::optional<RoadMark> place(RoadCell cell, B_Result result);

    RoadCell cellInStreaks(B_Result result) const;
    RoadCell _Go_SameLine(uint8_t WinInfo, bool CheckUnder) const;
    int find_empty_zero(int y) const;
    uint8_t at(int x, int y) const;

    BOARD_TYPE type_;
    bool showsTies_;
    std::array<std::array<uint8_t, MaxY_>, MaxX_> Score_1_{};
    // The cell below the newest mark.
    int indi_x_ = 0;
    int indi_y_ = 0;
    // The newest mark that is not a tie.
    std::optional<B_Result> before_;
};

}  // namespace zelk
