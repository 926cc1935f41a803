#pragma once

#include "ui/sprite.h"
#include "ui/toggle.h"

namespace zelk::ui {

// A value from 0 to 1 along its node's widget, shown by the sprite "Fill" and the node "Thumb" below it.
class ProgressBar : public Component {
public:
    static constexpr bool kCloneable = true;

    float value() const { return value_; }
    void setValue(float value, Notify notify = Notify::No);

    // Right, Left, Up or Down.
    Fill direction = Fill::Right;
    // So many evenly spaced values, both ends included; below 2 any value goes.
    int steps = 0;

    Signal<float> changed;

protected:
    void awake() override;
    void start() override { show(); }
    virtual void show();

    bool horizontal() const { return direction == Fill::Right || direction == Fill::Left; }
    // The length of the track.
    float length() const;
    // The point of the track's middle line so far along it, and back.
    Vec2 pointAt(float fraction) const;
    float fractionAt(Vec2 localPoint) const;

    Ref<Widget> track_;
    Ref<Sprite> fill_;
    Ref<Node> thumb_;

private:
    float value_ = 0;
};

}  // namespace zelk::ui
