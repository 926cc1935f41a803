#pragma once

#include <array>
#include <span>

#include "games/gostop/model/flower_cards.h"
#include "games/gostop/protocol/limits.h"

namespace zelk {

// A figure for each member of an enumeration, laid out as the result record carries them.
template <class Kind>
struct FiguresBy {
    std::array<uint16_t, DEFINE_VAL::GOSTOP_SCORE_COUNT> entries{};

    uint16_t& operator[](Kind kind) { return entries.at(static_cast<std::size_t>(kind)); }
    uint16_t operator[](Kind kind) const { return entries.at(static_cast<std::size_t>(kind)); }
};

using ScoreFigures = FiguresBy<GOSTOP_SCORE_TYPE>;
using MultiplyFigures = FiguresBy<GOSTOP_MULTIPLY_TYPE>;

// What a captured pile holds of each kind; junk by value, not by card.
struct PileCount {
    ScoreFigures counts;
    bool hasRainBright = false;
};

PileCount countPile(std::span<const FLOWER_CARD> pile, KUKSSANG_TYPE kukssang);

// The points of each kind and their TOTAL. Go points are no part of a pile's score.
ScoreFigures scorePile(const PileCount& pile);

}  // namespace zelk
