#pragma once

#include <optional>
#include <vector>

#include "games/baccarat/protocol/baccarat_types.h"

namespace zelk {

struct B_Result {
    uint8_t Result_ = 0;  // WININFO flags
    uint8_t Number_ = 0;  // the winning point

    constexpr bool has(WININFO flag) const { return (Result_ & toInt(flag)) != 0; }
    constexpr bool isDecided() const { return has(WININFO::PLAYER) || has(WININFO::BANKER); }
};

// A place on a road: columns run to the right, rows downwards.
struct RoadCell {
    int x = 0;
    int y = 0;

    bool operator==(const RoadCell&) const = default;
};

// What a derived road says of one step of the big road. Choppy is drawn blue, Orderly red.
enum class DerivedMark : uint8_t { None, Choppy, Orderly };

// The results of a shoe, and the streaks that they form.
class B_1 {
public:
    void Init() { *this = {}; }
    void Add(SCORE_DATA score);
    // The shoe as it stood after that many results.
    B_1 firstResults(int count) const;

    // Empty beyond the last result.
    B_Result GetWinInfo(int index) const;
    // The mark for the step from that result to the next decided one, judged by the streak `minusline` places back.
    DerivedMark Get_Gun_Mark(int tar_index, int minusline) const;
    // The share of the first `count` results that have the flag, in percent.
    float rate(WININFO flag, int count) const;

private:
    // What the next decided result did.
    enum class Step : uint8_t { Pending, Continued, Changed };

    struct B_Result_Ori {
        Step Change_Type_ = Step::Pending;
        int TieCount_A_ = 0;  // the ties that followed; the first mark also has those that opened the shoe
    };

    static bool IsNeedChangeCol(uint8_t before_v, uint8_t now_v);
    // A tie belongs to the mark before it.
    std::optional<RoadCell> _Get_Pos_By_Indi(int indi) const;

    std::vector<B_Result> Score_1_;
    // The big road without ties and without a bottom: one column for each streak.
    std::vector<std::vector<B_Result_Ori>> Score_Ori_;
    int openingTies_ = 0;
    uint8_t Before_Mark_ = 0;
};

}  // namespace zelk
