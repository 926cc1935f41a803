#pragma once

#include <optional>

#include "ui/widget.h"

namespace zelk::ui {

inline constexpr float kLeastTouchSide = 88;

// Makes a node take the touches on its widget, which then reach nothing behind it. With no listeners it just blocks.
class Touchable : public Component {
public:
    static constexpr bool kCloneable = true;

    // In the node's space: its widget, or else the widgets below it. A small one is also hit from nearby.
    Rect area() const;
    void setArea(const Rect& area) { area_ = area; }

    bool catchesTouches() const { return enabled() || blocksWhenDisabled(); }
    bool isPressed() const { return pressed_; }
    // Whether the last touch was broken off, as by a pause, and not lifted.
    bool wasCancelled() const { return cancelled_; }
    // Where the finger is or last was, in canvas units.
    Vec2 touchPoint() const { return touchPoint_; }

    // Keeps its drags from a scroll view round it.
    bool keepsDrags = false;
    // Off for a thin thing beside others, such as a scroll bar: it is then hit only exactly.
    bool reachesOut = true;

    // True as the finger lands; false as it lifts, or as a scroll view takes it over.
    Signal<bool> pressed;
    Signal<> clicked;
    // After half a second at rest. If anyone listens, that touch is no click.
    Signal<> longPressed;
    Signal<> dragStarted;
    // By how much the finger moved, in canvas units.
    Signal<Vec2> dragged;
    Signal<> dragEnded;

protected:
    void onCloned(const engine::CloneMap&) override { pressed_ = false; }

    virtual void onPress(bool /*down*/) {}
    virtual void onClick() { clicked.emit(); }
    virtual void onDragStart() {}
    virtual void onDrag(Vec2 /*delta*/) {}
    virtual void onDragEnd() {}
    // True uses the turn of the wheel; otherwise the touchables above are asked.
    virtual bool onWheel(Vec2 /*notches*/) { return false; }
    // Whether a drag that sets out this way, on this node or below it, is this node's.
    virtual bool takesDrag(Vec2 /*direction*/) const { return keepsDrags; }
    virtual bool blocksWhenDisabled() const { return false; }

private:
    friend class TouchRouter;

    std::optional<Rect> area_;
    Vec2 touchPoint_{0};
    bool pressed_ = false;
    bool cancelled_ = false;
};

}  // namespace zelk::ui
