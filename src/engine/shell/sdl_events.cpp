/*
 * Translates SDL's events into the engine's and posts them to Input, which holds them until the
 * next frame. Window points count down from the top and screen points up from the bottom, so mouse
 * positions are scaled and flipped with the sizes last given to setGeometry. The mouse's state and
 * the finger slots outlive an event, and cancelTouches ends whatever they still hold.
 */
#include "engine/shell/sdl_events.h"

#include <algorithm>

#include "engine/gfx/owned.h"

namespace zelk::engine {
namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    bool control = false;
};

constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},    {SDLK_v, Key::Paste, true},
};

}  // namespace

void SdlEventTranslator::setGeometry(Screen screen, Vec2 windowPoints) {
    screen_ = screen;
    // The floor of one point avoids a division by zero. 1600 by 1200 pixels over 800 by 600 points
    // gives 2.
    pixelsPerPoint_ = screen.pixels() / glm::max(windowPoints, Vec2(1));
}

Vec2 SdlEventTranslator::toScreenPoint(int x, int y) const {
    const Vec2 fromTop = Vec2(x, y) * pixelsPerPoint_;
    // With 2 pixels per point and a height of 1200, y 100 becomes 1200 - 200 = 1000.
    return {fromTop.x, screen_.pixels().y - fromTop.y};
}

SDL_Rect SdlEventTranslator::toWindowBox(const Rect& screenBox) const {
    // The box's top is its max.y, as y grows upward; converting to whole points drops fractions.
    const glm::ivec2 topLeft = Vec2(screenBox.min.x, screen_.pixels().y - screenBox.max.y) / pixelsPerPoint_;
    const glm::ivec2 size = screenBox.size() / pixelsPerPoint_;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

void SdlEventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_MOUSEMOTION:
            mouse_ = toScreenPoint(event.motion.x, event.motion.y);
            return input_.post(PointerEvent{mouseDown_ ? PointerPhase::Move : PointerPhase::Hover, mouse_});
        case SDL_MOUSEWHEEL: return input_.post(WheelEvent{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return onFinger(event.tfinger, PointerPhase::Down);
        case SDL_FINGERMOTION: return onFinger(event.tfinger, PointerPhase::Move);
        case SDL_FINGERUP: return onFinger(event.tfinger, PointerPhase::Up);
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_TEXTINPUT: return input_.post(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return input_.post(CompositionEvent{event.edit.text});
        // SDL leaves this text for the receiver to free; Owned does so after the event has copied
        // it.
        case SDL_TEXTEDITING_EXT: return input_.post(CompositionEvent{Owned<char, SDL_free>(event.editExt.text).get()});
        default: return;
    }
}

void SdlEventTranslator::onMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    mouse_ = toScreenPoint(event.x, event.y);
    if (event.button == SDL_BUTTON_RIGHT) input_.setSecondaryButtonHeld(down);
    if (event.button != SDL_BUTTON_LEFT) return;
    mouseDown_ = down;
    input_.post(PointerEvent{down ? PointerPhase::Down : PointerPhase::Up, mouse_});
}

void SdlEventTranslator::onFinger(const SDL_TouchFingerEvent& event, PointerPhase phase) {
    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end()) {
        if (phase != PointerPhase::Down) return;
        // A finger's number is its slot, and the lowest free one is reused: with 0 and 1 down,
        // lifting 0 gives the next finger 0 while the other stays 1.
        slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = event.fingerId;
    }
    const auto finger = static_cast<int>(slot - fingers_.begin());
    // SDL gives finger positions as shares of the window from 0 to 1, so pixelsPerPoint_ plays no
    // part.
    input_.post(PointerEvent{phase, Vec2(event.x, 1 - event.y) * screen_.pixels(), finger});
    if (phase == PointerPhase::Up) slot->reset();
}

void SdlEventTranslator::onKey(const SDL_KeyboardEvent& event) {
    const auto binding = std::ranges::find(kBindings, event.keysym.sym, &Binding::code);
    if (binding == std::end(kBindings) || (binding->control && !(event.keysym.mod & KMOD_CTRL))) return;
    // Held down, these two count once, while the others go on repeating.
    if (event.repeat && (binding->key == Key::Back || binding->key == Key::Enter)) return;
    input_.post(KeyEvent{binding->key, (event.keysym.mod & KMOD_SHIFT) != 0});
}

void SdlEventTranslator::cancelTouches() {
    if (mouseDown_) input_.post(PointerEvent{PointerPhase::Cancel, mouse_});
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        // No position is kept per finger here, so the pointer's last one stands in.
        if (fingers_[finger]) input_.post(PointerEvent{PointerPhase::Cancel, input_.pointerPosition(), finger});
    }
    mouseDown_ = false;
    // A later Up from these fingers finds no slot, and onFinger drops it.
    fingers_.clear();
    input_.setSecondaryButtonHeld(false);
}

}  // namespace zelk::engine
