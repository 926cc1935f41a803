#pragma once

#include "ui/touchable.h"

namespace zelk::ui {

// Lets the player carry a copy of its node, such as a chip from the wallet. The node itself stays and can be tapped.
class DragDropItem : public Component {
public:
    static constexpr bool kCloneable = true;

    Signal<> pickedUp;
    // With the touchable, or else the collider of the 3D scene, under the finger; empty over nothing.
    Signal<Ref<Node>> dropped;

protected:
    void awake() override;
    void onDisable() override { discardCopy(); }
    void onCloned(const engine::CloneMap&) override { copy_.reset(); }
    // The copy is gone by then.
    virtual void OnDragDropRelease(Ref<Node> surface) { dropped.emit(surface); }

private:
    void pickUp();
    void carry();
    void drop();
    void discardCopy();

    Ref<Touchable> touch_;
    Ref<Node> copy_;
};

}  // namespace zelk::ui
