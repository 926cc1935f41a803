/*
 * Works out which cards a table state squeezes, and how an unopened card lies when a table is
 * entered midway. statesOf gives a position its dealing and squeezing states, and resumedPose
 * compares the table's state with both. These are comparisons by order, so TABLE_STATE must keep
 * its values in the order of play.
 */
#include "games/baccarat/model/card_phases.h"

#include "games/baccarat/model/baccarat_score.h"

namespace zelk {
namespace {

using enum CARD_POSITION;
using enum TABLE_STATE;

constexpr std::array kPlayerCards{PLAYER_1, PLAYER_2, PLAYER_3};
constexpr std::array kBankerCards{BANKER_1, BANKER_2, BANKER_3};

struct CardStates {
    TABLE_STATE dealt;
    TABLE_STATE squeezed;
};

CardStates statesOf(CARD_POSITION position) {
    if (position == PLAYER_3) return {TS_CARD_DRAW_PLAYER_SECOND, TS_SQUEEZE_PLAYER_SECOND};
    if (position == BANKER_3) return {TS_CARD_DRAW_BANKER_SECOND, TS_SQUEEZE_BANKER_SECOND};
    return {TS_CARD_DRAW_1, sideOf(position) == BET_AREA::BA_PLAYER ? TS_SQUEEZE_PLAYER : TS_SQUEEZE_BANKER};
}

bool isDealing(TABLE_STATE state) {
    return state == TS_CARD_DRAW_1 || state == TS_CARD_DRAW_PLAYER_SECOND || state == TS_CARD_DRAW_BANKER_SECOND;
}

}  // namespace

std::span<const CARD_POSITION> firstCardsOf(BET_AREA side) {
    return std::span(side == BET_AREA::BA_PLAYER ? kPlayerCards : kBankerCards).first(2);
}

// The spans view the constant arrays above, so they stay valid after the return.
std::span<const CARD_POSITION> cardsSqueezedIn(TABLE_STATE state) {
    switch (state) {
        case TS_SQUEEZE_PLAYER: return firstCardsOf(BET_AREA::BA_PLAYER);
        case TS_SQUEEZE_BANKER: return firstCardsOf(BET_AREA::BA_BANKER);
        case TS_SQUEEZE_PLAYER_SECOND: return std::span(kPlayerCards).last(1);
        case TS_SQUEEZE_BANKER_SECOND: return std::span(kBankerCards).last(1);
        default: return {};
    }
}

ResumedPose resumedPose(CARD_POSITION position, TABLE_STATE state, CARD_OPEN_TYPE openType, bool sideHasDriver) {
    const auto [dealt, squeezed] = statesOf(position);
    if (state < dealt || openType == CARD_OPEN_TYPE::NONE) return ResumedPose::Hidden;
    // AUTO has no raised or open pose: the card lies face down in the three dealing states and is
    // hidden otherwise.
    if (openType == CARD_OPEN_TYPE::AUTO) return isDealing(state) ? ResumedPose::FaceDown : ResumedPose::Hidden;
    if (state > squeezed) return ResumedPose::Open;
    return state == squeezed && sideHasDriver ? ResumedPose::Raised : ResumedPose::FaceDown;
}

}  // namespace zelk
