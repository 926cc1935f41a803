#include "games/gostop_engine/auto_play.h"

namespace zelk::auto_play {
namespace {

constexpr int kCardsToShake = 3;
constexpr int kHighestScoreToGoAgainst = 2;
constexpr int kFewestCardsToGo = 2;

bool isBomb(int held, int onFloor) {
    return held >= 2 && held + onFloor == DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT && onFloor > 0;
}

bool isCapture(int held, int onFloor) {
    return onFloor > 0 && !isBomb(held, onFloor);
}

bool isShake(int held, int /*onFloor*/) {
    return held >= kCardsToShake;
}

// The hand cards of the first month, in hand order, whose counts pass the test. Bonus cards count as a month, so
// one that is stuck on a ppeok makes a bonus card in the hand look like a capture.
FlowerCards firstMonth(const GoStop_Hand& hand, const GoStop_Board& floor, bool (*suits)(int held, int onFloor)) {
    for (const FLOWER_CARD& card : hand.CopyCard_Hand()) {
        const FLOWER_CARD_NUMBER month = card.Number_;
        if (suits(hand.GetSameNumber_Count_InHand(month), floor.HowManyCard(month))) {
            return hand.Get_Same_Number_Hand(month);
        }
    }
    return {};
}

Pick firstOf(const FlowerCards& cards) {
    return {GOSTOP_DRAW_TYPE::NORMAL, {cards.front()}};
}

}  // namespace

std::optional<Pick> pickPlay(const GoStop_Record& seat, const GoStop_Board& floor) {
    const GoStop_Hand& hand = seat.Cards_Hand_;
    if (const auto cards = firstMonth(hand, floor, isCapture); !cards.empty()) return firstOf(cards);
    if (const auto cards = firstMonth(hand, floor, isBomb); !cards.empty()) return Pick{GOSTOP_DRAW_TYPE::BOMB, cards};
    if (const auto cards = hand.Get_Same_Number_Hand(FLOWER_CARD_NUMBER::BONUS); !cards.empty()) return firstOf(cards);
    if (seat.BomeTurnCount_ > 0) return Pick{GOSTOP_DRAW_TYPE::EMPTY};
    if (const auto cards = firstMonth(hand, floor, isShake); !cards.empty()) {
        return Pick{GOSTOP_DRAW_TYPE::NORMAL, {cards.front()}, cards};
    }
    if (const auto card = hand.GetCard_Any_Hand()) return firstOf({*card});
    return std::nullopt;
}

GOSTOP_RESULT pickGoOrStop(const GoStop_Record& seat, int otherScore) {
    const bool safe = otherScore <= kHighestScoreToGoAgainst && seat.Cards_Hand_.size() >= kFewestCardsToGo;
    return safe ? GOSTOP_RESULT::GO : GOSTOP_RESULT::STOP;
}

}  // namespace zelk::auto_play
