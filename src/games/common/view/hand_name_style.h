#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/text_layout.h"
#include "games/common/model/poker_hand_rank.h"

namespace zelk {

// A hand's name over a seat at the poker tables, in the colours of its class; `prefix` names the cards that lead it.
std::string handNameMarkup(HandClass rank, std::string_view prefix, std::string_view word);

// The weak hands are dark on a white shadow; from three of a kind the colours stand out of a dark green outline, and
// the straight flushes glow orange to gold.
void paintHandName(engine::TextPaint& paint, HandClass rank);

}  // namespace zelk
