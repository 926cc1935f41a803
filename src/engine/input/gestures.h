#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace zelk::engine {

// Positions are screen points.
struct Gesture {
    Vec2 position{0};
    Vec2 startPosition{0};
    // Since the last drag.
    Vec2 delta{0};
    // The node of the collider on which the touch began, if any.
    Ref<Node> picked;

    bool isOn(const Node& node) const { return picked.get() == &node; }
};

// What the first finger on the 3D scene does. Every listener hears every gesture, and asks whether it is on its node.
class TouchGestures : public Object {
public:
    static constexpr double kLongTapSeconds = 0.6;
    // A finger that moves this many canvas units is dragging.
    static constexpr float kDragDistance = 10;

    explicit TouchGestures(Input& input);

    // Once a frame, after the input is delivered.
    void update();
    // Ends all of that owner's connections, also in the middle of a gesture's delivery.
    void disconnect(const Object& owner);

    Signal<const Gesture&> touchStart;
    // In every frame in which the finger is down.
    Signal<const Gesture&> touchDown;
    // Nothing is picked when the finger has slid off its node. A cancelled touch has none.
    Signal<const Gesture&> touchUp;
    // With the position at which the touch began, so that the first drag loses no distance.
    Signal<const Gesture&> dragStart;
    Signal<const Gesture&> drag;
    Signal<const Gesture&> dragEnd;
    // In every frame, once the finger has rested for kLongTapSeconds without dragging.
    Signal<const Gesture&> longTap;

private:
    struct Contact {
        int finger;
        double since;
        Gesture gesture;
        bool dragging = false;
    };

    void onPointer(const PointerEvent& event);
    void begin(const PointerEvent& event);
    void moveTo(Vec2 position);
    void end(bool cancelled);

    std::optional<Contact> contact_;
};

// The running Display's gestures.
TouchGestures& gestures();

}  // namespace zelk::engine

namespace zelk {
using engine::Gesture;
using engine::gestures;
}  // namespace zelk
