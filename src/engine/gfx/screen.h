#pragma once

#include "engine/core/math.h"

namespace zelk::engine {

inline constexpr Vec2 kDesignCanvas{1920, 1080};

// The surface that is drawn on. A screen point is in pixels from the bottom left corner; a canvas point is in units
// from the centre. Both have y up.
struct Screen {
    int width = 1920;
    int height = 1080;

    Vec2 pixels() const { return {width, height}; }
    float aspect() const { return pixels().x / pixels().y; }
    // Pixels to a canvas unit.
    float density() const { return glm::min(pixels().x / kDesignCanvas.x, pixels().y / kDesignCanvas.y); }
    // The design size, grown along one axis to the screen's shape.
    Vec2 canvas() const { return pixels() / density(); }

    Vec2 toCanvas(Vec2 screenPoint) const { return (screenPoint - pixels() / 2.0f) / density(); }
    Vec2 toScreen(Vec2 canvasPoint) const { return canvasPoint * density() + pixels() / 2.0f; }

    friend bool operator==(const Screen&, const Screen&) = default;
};

// The running Display's screen; 1920 x 1080 when there is none.
Screen screen();

}  // namespace zelk::engine

namespace zelk {
using engine::screen;
}
