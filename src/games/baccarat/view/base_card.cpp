/*
 * Runs the parts of opening a card by hand that do not depend on how the card moves. For the
 * player's own card, drags store touch points and call ControlCard, and the subclass reports
 * through JJokiCard and finally OpenCard. For another player's card, SetDestSqueeze stores the
 * reported pose and update calls replay until the step's time is used up. ReadyOpen chooses
 * between the two and comes first.
 */
#include "games/baccarat/view/base_card.h"

#include "engine/core/clock.h"
#include "engine/gfx/screen.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/panel_open_hand.h"
#include "games/baccarat/view/table_host.h"
#include "games/baccarat/view/table_view.h"

namespace zelk {
namespace {

constexpr float kHundred = 100;
constexpr float kScreenSharePerUnit = 0.42f;

}  // namespace

void BaseCard::awake() {
    model_ = node().add<CardModel>();
    model_->closeUpLayer = toInt(GAME_LAYER::SQUEEZECARD);
    collider_ = node().add<BoxCollider>();
    collider_->size = {CardModel::kSize.x, 0, CardModel::kSize.y};
    // Off until TunrOnOffCollider turns it on; On_Drag ignores the card while it is off.
    collider_->setEnabled(false);
}

// The cast cuts towards zero: 0.256 becomes 25 and -0.256 becomes -25.
SqueezeVector BaseCard::toHundredths(Vec3 value) {
    const glm::ivec3 truncated(value * kHundred);
    return {truncated.x, truncated.y, truncated.z};
}

Vec3 BaseCard::fromHundredths(const SqueezeVector& value) {
    return Vec3(value[0], value[1], value[2]) / kHundred;
}

// A screen 1000 pixels high gives 420 pixels per unit, so a drag counts by its share of the
// height, whatever the resolution.
float BaseCard::dragScale() {
    return engine::screen().pixels().y * kScreenSharePerUnit;
}

void BaseCard::ReadyOpen(bool isMyOpen) {
    bIsMyOpenCard_ = isMyOpen;
    bIsOpen_ = false;
    SqueezeElapsedTick_ = 0;
}

void BaseCard::SetLayer(GAME_LAYER layer, float fWaitTime) {
    startRoutine(ChangeLayer(layer, fWaitTime));
}

Routine BaseCard::ChangeLayer(GAME_LAYER layer, float fWaitTime) {
    if (fWaitTime > 0) co_await seconds(fWaitTime);
    node().setLayer(toInt(layer));
}

void BaseCard::On_DragStart(const Gesture& gesture) {
    if (!gesture.isOn(node()) || openTable<TableHost>()->IsSubPanelShowing()) return;
    TableView::GetInst()->Panel_OpenHand_->Hide(Card_Pos_);
    Cache_Touch_ = gesture.position;
    // Equal to Cache_Touch_, so the first step does not include the way from the last drag's end.
    Before_Touch_ = gesture.position;
}

void BaseCard::On_Drag(const Gesture& gesture) {
    // A card that was opened under the finger may be out of the pool again, as somebody else's.
    if (!gesture.isOn(node()) || bIsOpen_ || !collider_->enabled() || openTable<TableHost>()->IsSubPanelShowing())
        return;
    Cache_Touch_ = gesture.position;
    ControlCard();
}

void BaseCard::OpenCard() {
    if (bIsOpen_) return;
    TurnOnOffNumber(true);
    bIsOpen_ = true;
    // Flag and collider are settled before the report, which may send the card back to its pool.
    TunrOnOffCollider(false);
    openTable<TableHost>()->OpenUpCard(true, CARD_STATE::OPEN, Card_Pos_, Position_, Rotation_);
}

void BaseCard::JJokiCard() {
    const double now = gameClock().realNow();
    // Poses inside the interval are dropped, not queued: after a report at 10.0, one at 10.2 is
    // skipped. The first passes, as the last time starts at minus infinity.
    if (now - SqueezeSendTick_ <= kReportSeconds) return;
    SqueezeSendTick_ = now;
    openTable<TableHost>()->OpenUpCard(true, CARD_STATE::UP, Card_Pos_, Position_, Rotation_);
}

void BaseCard::Stop_CartoonLine_Effect() {
    TableView::GetInst()->ETCInfo_->Stop_CartoonLine_Effect();
}

void BaseCard::SetDestSqueeze(const SqueezeVector& Pos, const SqueezeVector& Rot) {
    SqueezeElapsedTick_ = kReportSeconds;
    Dest_Position_ = Pos;
    Dest_Rotation_ = Rot;
}

void BaseCard::update() {
    if (bIsOpen_ || bIsMyOpenCard_ || SqueezeElapsedTick_ <= 0) return;
    // Counts down: with 0.1 gone of 0.3, 0.2 is left and BendCard shows a third of the way.
    SqueezeElapsedTick_ -= gameClock().delta();
    if (SqueezeElapsedTick_ > 0) replay();
}

}  // namespace zelk
