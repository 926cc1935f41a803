/*
 * Drags a copy of a node while the node itself stays in place. The touchable's signals drive it:
 * pickUp() clones the node under a holder at the scene root, carry() moves that holder to the
 * finger, and drop() destroys it and reports what lies there.
 */
#include "ui/drag_drop_item.h"

#include "engine/anim/tween.h"
#include "engine/core/scenes.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"
#include "ui/touch_router.h"

namespace zelk::ui {
namespace {

// Above every window.
constexpr int kCarriedDepth = 100'000;

// Touchables win over colliders, and the dragged item itself is left out of the search for
// touchables.
Ref<Node> surfaceAt(Vec2 canvasPoint, const Node& ignored) {
    if (const Ref<Touchable> touchable = pickTouchable(canvasPoint, &ignored)) return touchable->node();
    const Ref<BoxCollider> collider = engine::pickCollider(screen().toScreen(canvasPoint));
    return collider ? &collider->node() : nullptr;
}

}  // namespace

void DragDropItem::awake() {
    touch_ = node().getOrAdd<Touchable>();
    touch_->keepsDrags = true;
    touch_->dragStarted.connect(this, &DragDropItem::pickUp);
    touch_->dragged.connect(*this, [this](Vec2) { carry(); });
    touch_->dragEnded.connect(this, &DragDropItem::drop);
}

void DragDropItem::pickUp() {
    if (!live()) return;
    // A holder of its own keeps the copy out of any grid that the item is in.
    copy_ = engine::scenes().root().createChild("Carried");
    setDepth(*copy_, kCarriedDepth);
    Node& picture = node().clone(*copy_);
    engine::stopTweens(picture);
    picture.setPosition(Vec3(0));
    // The holder sits at the root, outside the item's scaled parents: an item of scale 1 in a
    // parent of 0.5 needs 0.5 here.
    picture.setScale(node().worldScale());
    for (const Ref<Touchable>& touchable : picture.allInChildren<Touchable>()) touchable->destroy();
    carry();
    pickedUp.emit();
}

void DragDropItem::carry() {
    if (copy_) copy_->setWorldPosition(Vec3(touch_->touchPoint(), 0));
}

void DragDropItem::drop() {
    // If the item was disabled during the drag, the copy is already gone and no drop is reported.
    if (!copy_) return;
    discardCopy();
    OnDragDropRelease(touch_->wasCancelled() ? nullptr : surfaceAt(touch_->touchPoint(), node()));
}

void DragDropItem::discardCopy() {
    if (copy_) copy_->destroy();
}

}  // namespace zelk::ui
