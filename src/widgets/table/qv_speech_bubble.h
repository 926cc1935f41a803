#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// Shows a chat line or an emoticon over a seat for a few seconds. Add it to a <speech-bubble>, whose background's pivot
// says which way it grows.
class QvSpeechBubble : public Component {
public:
    // Each replaces what is shown, and starts the time anew. A chat line is shown literally.
    void ShowChat(std::string_view str);
    void ShowEmoticon(uint8_t EmoticonType, uint8_t EmoticonIndex);
    void Hide();

    // The second step of an emoticon's pop: a picture settles at its size, a word at one and a half times its own.
    void EmoticonPing();
    void EmoticonPing_ABC();

    // In real time.
    float fAppearTime_ = 3;
    // The edge of the square that a picture emoticon takes; the layout's picture gives it.
    float EmoticonSize_ = 200;
    // Activated for an emoticon, if it is set.
    Ref<Node> Obj_Parent_MustActive;

private:
    void awake() override;
    void update() override;
    // What a player said does not greet the next one in that seat.
    void onDisable() override { EndTime_ = 0; }

    void present(Node& content, Vec2 contentSize);
    void pop(Node& emoticon, Vec3 swollen, void (QvSpeechBubble::*settle)());

    Ref<ui::Sprite> Sprite_Back_;
    Ref<ui::Label> Label_Label_;
    Ref<ui::Sprite> Sprite_Emoticon_;
    Ref<Node> Sprite_Emoticon_ABC_;
    Ref<ui::Label> Label_Label_ABC_;
    double StartTime_ = 0;
    double EndTime_ = 0;
};

}  // namespace zelk
