#pragma once

#include <optional>

#include "engine/input/input.h"
#include "ui/touchable.h"

namespace zelk::ui {

class Input;

// The topmost touchable at that point of the canvas, leaving out all at or below `ignored`.
Ref<Touchable> pickTouchable(Vec2 canvasPoint, const Node* ignored = nullptr);

// Turns the player's input into the presses, clicks and drags of touchables, and the typing of the focused field.
// It follows one finger at a time, so that two buttons can never act at once.
class TouchRouter : public engine::InputHandler {
public:
    TouchRouter();

    bool onPointer(const engine::PointerEvent& event) override;
    void onWheel(const engine::WheelEvent& event) override;
    bool onKey(const engine::KeyEvent& event) override;
    void onText(const engine::TextEvent& event) override;
    void onComposition(const engine::CompositionEvent& event) override;

    // Blurs the field that had the keyboard.
    void giveKeyboard(Input& field);

private:
    struct Touch {
        int finger = 0;
        Ref<Touchable> holder;
        Vec2 start{0};
        Vec2 last{0};
        double startTime = 0;
        bool dragging = false;
        bool longPressDue = true;
        bool mayClick = true;
    };

    static void setPressed(Touchable& target, bool pressed);

    bool begin(int finger, Vec2 point);
    void move(Vec2 point);
    void beginDrag(Vec2 direction);
    void end(bool lifted);
    void watchTouch();
    Input* typingField() const;

    std::optional<Touch> touch_;
    Ref<Input> field_;
};

}  // namespace zelk::ui
