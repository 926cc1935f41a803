#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/gfx/rect.h"

namespace zelk::engine {

// Hover is a mouse that moves with no button down. Cancel ends a touch without its effect.
enum class PointerPhase { Down, Move, Up, Cancel, Hover };

// Positions are screen points: see Screen. The mouse is finger 0.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0};
    int finger = 0;
};

// In notches; y is positive away from the player.
struct WheelEvent {
    Vec2 position{0};
    Vec2 delta{0};
};

// Back is Escape, or a phone's back key.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

// A key that went down, or repeats.
struct KeyEvent {
    Key key = Key::Back;
    bool shift = false;
};

// Finished UTF-8 text. It ends any composition.
struct TextEvent {
    std::string text;
};

// What the input method is still composing, in place of the last such text. Empty when it is given up.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

// The interface, which sees each event before the game does.
class InputHandler : public Object {
public:
    // True for a Down takes the touch: the 3D scene sees none of it. The handler gets every phase either way.
    virtual bool onPointer(const PointerEvent& /*event*/) { return false; }
    // True keeps the key from the game.
    virtual bool onKey(const KeyEvent& /*event*/) { return false; }
    virtual void onWheel(const WheelEvent& /*event*/) {}
    virtual void onText(const TextEvent& /*event*/) {}
    virtual void onComposition(const CompositionEvent& /*event*/) {}
};

struct Touch {
    int finger = 0;
    Vec2 position{0};
    bool onInterface = false;
};

// Queues what the player does, from the window or from a test, and delivers it as the next frame begins.
class Input {
public:
    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    // Down and up, a frame apart.
    void postTap(Vec2 screenPoint);
    void deliver();
    bool idle() const { return queue_.empty(); }

    void setInterface(Ref<InputHandler> handler) { interface_ = std::move(handler); }

    // The fingers that are down, oldest first.
    const std::vector<Touch>& touches() const { return touches_; }
    // Where the mouse or the latest finger was last seen.
    Vec2 pointerPosition() const { return pointerPosition_; }
    // Whether a touch began in this frame, anywhere.
    bool pressedThisFrame() const { return pressed_; }
    bool backPressedThisFrame() const { return backPressed_; }
    // True only in what the end of a touch calls, such as a button's handler.
    bool isHandlingRelease() const { return handlingRelease_; }
    bool secondaryButtonHeld() const { return secondaryButtonHeld_; }
    void setSecondaryButtonHeld(bool held) { secondaryButtonHeld_ = held; }

    // Turns the input method on, with its candidates beside that box of screen points.
    void startTextInput(const Rect& field) { textField_ = field; }
    void stopTextInput() { textField_.reset(); }
    const std::optional<Rect>& textField() const { return textField_; }
    // Makes the input method forget its composition, once a field has taken that as typed.
    void resetComposition() { ++compositionResets_; }
    int compositionResets() const { return compositionResets_; }

    // What the interface left over.
    Signal<const PointerEvent&> scenePointer;
    Signal<const KeyEvent&> key;
    Signal<> back;

private:
    void handle(const PointerEvent& event);
    void handle(const WheelEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(const CompositionEvent& event);

    std::deque<InputEvent> queue_;
    Ref<InputHandler> interface_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_{0};
    std::optional<Rect> textField_;
    int compositionResets_ = 0;
    bool pressed_ = false;
    bool released_ = false;
    bool handlingRelease_ = false;
    bool backPressed_ = false;
    bool secondaryButtonHeld_ = false;
};

// The running Display's input. Throws when there is none.
Input& input();

}  // namespace zelk::engine
