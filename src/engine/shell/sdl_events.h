#pragma once

#include <SDL.h>

#include <vector>

#include "engine/gfx/screen.h"
#include "engine/input/input.h"

namespace zelk::engine {

// Turns SDL's mouse, finger, key and text events into ours.
class SdlEventTranslator {
public:
    explicit SdlEventTranslator(Input& input) : input_(input) {}

    // SDL counts in window points, of which a dense display has fewer than pixels.
    void setGeometry(Screen screen, Vec2 windowPoints);
    void translate(const SDL_Event& event);
    // For a window that lost the focus: it will not hear of the releases.
    void cancelTouches();

    SDL_Rect toWindowBox(const Rect& screenBox) const;

private:
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event, PointerPhase phase);
    void onKey(const SDL_KeyboardEvent& event);
    Vec2 toScreenPoint(int x, int y) const;

    Input& input_;
    Screen screen_;
    Vec2 pixelsPerPoint_{1};
    Vec2 mouse_{0};
    bool mouseDown_ = false;
    // By our finger number.
    std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace zelk::engine
