#pragma once

#include "ui/progress_bar.h"

namespace zelk::ui {

// A progress bar that the player sets.
class Slider : public ProgressBar {
public:
    Signal<> released;

protected:
    void awake() override;
    // The value for a finger so far along the track.
    virtual float valueAt(float fraction) const { return fraction; }

private:
    void follow(const Touchable& touch);
    void carry(Vec2 canvasDelta);

    Vec2 carriedTo_{0};
};

// A slider whose thumb is as long as the part of the content that is in view.
class ScrollBar : public Slider {
public:
    // From 0 to 1. At 1 there is nothing to scroll, and the bar is not seen.
    void setBarSize(float size);

protected:
    void awake() override;
    void show() override;
    float valueAt(float fraction) const override;

private:
    float thumbFraction() const;

    float barSize_ = 1;
};

}  // namespace zelk::ui
