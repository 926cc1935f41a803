#pragma once

#include <span>

#include "foundation/enums/card_open_type.h"
#include "games/baccarat/protocol/baccarat_types.h"

// Which card is dealt and squeezed in which state of the table.
namespace zelk {

inline constexpr std::array kCardPositions{CARD_POSITION::PLAYER_1, CARD_POSITION::BANKER_1, CARD_POSITION::PLAYER_2,
                                           CARD_POSITION::BANKER_2, CARD_POSITION::PLAYER_3, CARD_POSITION::BANKER_3};
inline constexpr std::span kOpeningCards = std::span(kCardPositions).first<4>();

// 0 for a side's first card, 1 for its second and 2 for its third.
constexpr int slotOf(CARD_POSITION position) {
    return toInt(position) / 2;
}

constexpr bool isThirdCard(CARD_POSITION position) {
    return position >= CARD_POSITION::PLAYER_3;
}

std::span<const CARD_POSITION> firstCardsOf(BET_AREA side);
// Empty outside the four squeeze states.
std::span<const CARD_POSITION> cardsSqueezedIn(TABLE_STATE state);

// How a card that has not been opened lies when a table is rebuilt from a sync.
enum class ResumedPose { Hidden, FaceDown, Raised, Open };
ResumedPose resumedPose(CARD_POSITION position, TABLE_STATE state, CARD_OPEN_TYPE openType, bool sideHasDriver);

}  // namespace zelk
