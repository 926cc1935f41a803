/*
 * Draws the stack for its BetArea's BetChips_ and raises the own bet when the stack itself is
 * touched. A tap or a long press goes through Betting, which places the chosen chip's value,
 * writes the new total back to the area and redraws the same node.
 */
#include "games/baccarat/view/chip.h"

#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/own_bet.h"
#include "games/baccarat/view/table_host.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr ChipStack::Style kSideBetStyle{.scale = 0.7f, .jitter = 0.021f, .gap = 0.014f};
constexpr double kRepeatSeconds = 0.1;

// Player and Banker stacks use the default style; on the other areas the stack and its shadow
// shrink to 0.7.
ChipStack::Style styleOn(BET_AREA area) {
    return area == BET_AREA::BA_PLAYER || area == BET_AREA::BA_BANKER ? ChipStack::Style{} : kSideBetStyle;
}

}  // namespace

void Chip::awake() {
    ui::Layout::load(node(), "table/chip_shadow").node("Shadow").setScale(styleOn(BetArea_->BET_AREA_).scale);
    ChipStack::awake();
    // Other players' chips take no taps.
    node().get<BoxCollider>()->setEnabled(static_cast<bool>(BetArea_->node().get<BoxCollider>()));
    rebuild();
}

void Chip::On_TouchUp(const Gesture& gesture) {
    if (gesture.isOn(node()) && tapMayBet()) Betting(openTable<TableHost>()->play().SelectChips_);
}

void Chip::On_LongTap(const Gesture& gesture) {
    const PlayManager& play = openTable<TableHost>()->play();
    if (play.TABLE_STATE_ != TABLE_STATE::TS_BETTING || !gesture.isOn(node())) return;
    const double now = gameClock().realNow();
    // At most one bet each 0.1 s while the press lasts. The tick starts at minus infinity, so the
    // first one always passes.
    if (now - fBeforeTapTick_ < kRepeatSeconds) return;
    fBeforeTapTick_ = now;
    Betting(play.SelectChips_);
}

// In place, so that the finger of a long press stays on its stack.
void Chip::Betting(int64_t BetAmount) {
    if (!placeOwnBet(BetArea_->BET_AREA_, BetAmount)) return;
    BetArea_->BetChips_ = ownBet(BetArea_->BET_AREA_);
    rebuild();
}

void Chip::rebuild() {
    MakeChipStack(BetArea_->BetChips_, styleOn(BetArea_->BET_AREA_));
}

}  // namespace zelk
