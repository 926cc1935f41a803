#include "games/baccarat/view/chip.h"

#include "engine/core/clock.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/own_bet.h"
#include "games/common/chip_stack.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr float kSideBetScale = 0.7f;
constexpr double kRepeatSeconds = 0.1;

float scaleOn(BET_AREA area) {
    return area == BET_AREA::BA_PLAYER || area == BET_AREA::BA_BANKER ? 1 : kSideBetScale;
}

}  // namespace

void Chip::awake() {
    Type_ = BASE_OBJECT_TYPE::CHIP;
    if (BetArea_->node().get<BoxCollider>()) BoxCollider_ = node().add<BoxCollider>();
    ui::Layout::load(node(), "table/chip_shadow").node("Shadow").setScale(scaleOn(BetArea_->BET_AREA_));
    MakeChipStack();
}

void Chip::On_TouchUp(const Gesture& gesture) {
    if (gesture.isOn(node()) && tapMayBet()) Betting(PlayManager::Instance().SelectChips_);
}

void Chip::On_LongTap(const Gesture& gesture) {
    const PlayManager& play = PlayManager::Instance();
    if (play.TABLE_STATE_ != TABLE_STATE::TS_BETTING || !gesture.isOn(node())) return;
    const double now = gameClock().realNow();
    if (now - fBeforeTapTick_ < kRepeatSeconds) return;
    fBeforeTapTick_ = now;
    Betting(play.SelectChips_);
}

// In place, so that the finger of a long press stays on its stack.
void Chip::Betting(int64_t BetAmount) {
    if (!placeOwnBet(BetArea_->BET_AREA_, BetAmount)) return;
    BetArea_->BetChips_ = ownBet(BetArea_->BET_AREA_);
    MakeChipStack();
}

void Chip::MakeChipStack() {
    RemoveAllChips();
    List_Model_ = stackChips(node(), GAME_TYPE::BACCARAT, BetArea_->BetChips_, scaleOn(BetArea_->BET_AREA_));
    if (!BoxCollider_) return;
    BoxCollider_->size = ChipSize_ * Vec3(1, List_Model_.size(), 1);
    BoxCollider_->centre = {0, BoxCollider_->size.y / 2, 0};
}

void Chip::RemoveAllChips() {
    for (const Ref<Node>& model : List_Model_) model->destroy();
    List_Model_.clear();
}

}  // namespace zelk
