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

    // In real time.
    float fAppearTime_ = 3;
    // Activated for an emoticon, if it is set.
    Ref<Node> Obj_Parent_MustActive;

private:
    void awake() override;
    void update() override;
    // What a player said does not greet the next one in that seat.
    void onDisable() override { EndTime_ = 0; }

    void present(Node& content, Vec2 contentSize);
    void pop(Node& emoticon, Vec3 swollen, Vec3 settled);

    Ref<ui::Sprite> Sprite_Back_;
    Ref<ui::Label> Label_Label_;
    Ref<ui::Sprite> Sprite_Emoticon_;
    Ref<Node> Sprite_Emoticon_ABC_;
    Ref<ui::Label> Label_Label_ABC_;
    double EndTime_ = 0;
};

}  // namespace zelk
