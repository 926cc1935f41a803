#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "foundation/popup/shared_window.h"

namespace zelk {

class QvDownLoadTexture;

namespace ui {
class Label;
class Layout;
class Sprite;
}  // namespace ui

// The mascot's speech bubble: one line at a time, sized to it, for a few seconds of real time.
class Girl_SpeechBubble : public Component {
public:
    explicit Girl_SpeechBubble(const ui::Layout& view);

    void ShowChat(const std::string& str);
    void Hide();

    Ref<ui::Sprite> Sprite_Back_;
    Ref<ui::Label> Label_Label_;
    float fAppearTime_ = 3;
    double EndTime_ = 0;
    int char_count_per_line_ = 10;

private:
    void update() override;
};

// The mascot's panel in the game centre: her picture, which slides in and talks when tapped, and the daily bonus.
class Panel_Girl : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Girl_", WindowKind::FullScreen, WindowHome::Scene};

    explicit Panel_Girl(const ui::Layout& view);

    void ShowHIde(bool bShow, float fMoveTime);
    // The handler of the mascot's tab: slides the panel in or out.
    void Show();
    void HIde();
    void Hide();
    void ShowImage();
    void Show_Chat(const std::string& message);
    void OndraPlaySound();
    void OnBTN_Girl();
    void OnBTN_Girl_Bonus();
    // After a bonus: once none is left today, the button goes and she says so.
    void TodayBonus();

    Ref<Node> Root_;
    Ref<Girl_SpeechBubble> Girl_SpeechBubble_;
    Ref<Node> Button_Girl_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Vec3 ShowPos_;
    Vec3 HidePos_;
    bool bShow_ = false;
    int Click_Count_ = 0;
    int SoundIndex_ = 0;

private:
    void start() override;

    RoutineHandle hiding_;
};

}  // namespace zelk
