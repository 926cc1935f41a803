#pragma once

// Where Blackjack cards lie below a hand's node: x runs to the dealer's right, y towards the dealer, z is the height.
// The clips that tools/tables/make_blackjack.py writes end on these places.

#include <array>

#include "engine/core/math.h"

namespace zelk::ConstValues {

// By screen position; the last is the dealer's.
inline constexpr std::array<Vec3, 4> BJ_PLAYER_ANI_ROOT_{{{-2.43f, 1.8f, 0}, {0, 0, 0}, {2.43f, 1.8f, 0}, {0, 0, 0}}};
inline constexpr std::array<Vec3, 3> BJ_PLAYER_SPLIT_1_{{{0, 0, 0}, {1.2538f, 0, 0}, {0, 0, 0}}};
inline constexpr std::array<Vec3, 3> BJ_PLAYER_SPLIT_2_{{{0, 1, 0}, {-1.2843f, 0, 0}, {0, 1, 0}}};

// By a card's index in its hand. Each card after the third lies one gap further on.
inline constexpr std::array<Vec3, 3> BJ_PLAYER_CARD_POS_OPEN_{
    {{0.0489f, -1.4635f, 0.0041f}, {-0.2116f, -1.4237f, 0.0082f}, {-0.4149f, -1.4074f, 0.0104f}}};
inline constexpr std::array<Vec3, 2> BJ_DEALER_CARD_POS_{
    {{0.1412f, 2.4595f, 0.0041f}, {-0.119436f, 2.499391f, 0.008263717f}}};
inline constexpr std::array<Vec3, 3> BJ_DEALER_CARD_POS_OPEN_{
    {{0.9286f, 2.4595f, 0.0077f}, {0.1166f, 2.4645f, 0.0094f}, {-0.0802f, 2.4993f, 0.0082f}}};
inline constexpr float fGapCard_BJ_ = -0.15f;

}  // namespace zelk::ConstValues

namespace zelk::ConstFunctions {

// Where the root of a card stands while its clip deals it. The clip adds the place of the first three cards.
Vec3 BJ_GetCardPos_Ani(int ScreenIndex, int HandSeq, int CardSeq, int TotalHand);
// Where a card lies that is put down without a clip.
Vec3 BJ_GetCardPos(int ScreenIndex, int HandSeq, int CardSeq, int TotalHand, bool isOpen);

// No two cards lie quite straight. An fx of 180 lays one face down.
engine::Quat BJ_GetRandomRot_ForAni();
engine::Quat BJ_GetRandomRot_ForPut(float fx);

}  // namespace zelk::ConstFunctions
