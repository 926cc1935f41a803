/*
 * Works out the screen side of a seat and turns cards into lines of debug text. Both text
 * functions skip blank cards through the same test, so a bomb card is still printed.
 */
#include "games/gostop/model/const_functions_gs.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include "games/gostop/protocol/limits.h"

namespace zelk::ConstFunctions_GS {
namespace {

// A bomb card has no month either, but it has a face.
bool isBlank(const FLOWER_CARD& card) {
    return card.isEmpty() && card.Identifier_ == 0;
}

// A number without an enumerator of its own prints as a question mark.
const char* monthName(const FLOWER_CARD& card) {
    return boost::describe::enum_to_string(card.Number_, "?");
}

}  // namespace

int GetScreenPos_GS(int ab_pos, int myseat) {
    constexpr int seats = DEFINE_VAL::GOSTOP_SEAT_COUNT;
    // Shifts the seats so that the own one lands on 1. With two seats and own seat 0, seat 1 gives
    // 2, which wraps to 0.
    const int side = ab_pos - myseat + 1;
    if (side >= seats) return side - seats;
    return side < 0 ? side + seats : side;
}

std::string Debug_Card_Msg(const FLOWER_CARD& card) {
    if (isBlank(card)) return {};
    return fmt::format("==== 고유번호 {0}-{1}-{2}-점수 {3}-{4}-카드 속성 {5}", card.Identifier_, monthName(card),
                       card.InSide_Number_, card.Score_, card.Belong_, card.Attribution_);
}

std::string Debug_Card_Msg(std::span<const FLOWER_CARD> cards) {
    std::string lines;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const FLOWER_CARD& card = cards[i];
        if (isBlank(card)) continue;
        // The index is the place in the list given, so skipped blanks leave gaps in the numbering.
        lines += fmt::format("=={0}== 고유번호{1}-{2}-{3}-점수{4}-{5}-카드 속성{6} \n", i, card.Identifier_,
                             monthName(card), card.InSide_Number_, card.Score_, card.Belong_, card.Attribution_);
    }
    return lines;
}

}  // namespace zelk::ConstFunctions_GS
