#pragma once

#include "games/blackjack/protocol/blackjack_types.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

class Particle_BJ;

// The badge beside a hand: its total, its state, and the time that is left of its turn. It goes on a <hand-badge>.
class HandStateTimer : public Component {
public:
    // A time of 0 clears the timer. Only the player's own sounds the alarm.
    void OnTimer(float ftime, bool MyTimer);
    void Show(HAND_STATE_BJ state, int Number);
    // Also puts it back to the plain look.
    void Hide();
    void SetText(std::string_view text) { Label_Text_->setText(text); }

private:
    void awake() override;
    void update() override;
    // In place of the frame round the total.
    void showIcon(std::string_view sprite);
    void tintTotal(std::string_view colour);
    void tintDisc(std::string_view colour);

    Ref<ui::Sprite> Sprite_Circle_;
    Ref<ui::Sprite> Sprite_State_;
    Ref<ui::Label> Label_Text_;
    Ref<Node> Normal_State_;
    Ref<ui::Sprite> Sprite_Out_;
    Ref<ui::Sprite> Sprite_InSide_;
    Ref<ui::Sprite> Sprite_Triangle_;
    Ref<Particle_BJ> Effect_RingWave_;
    Ref<Node> Select_Arrow_;

    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    bool bAlertTime_ = true;
};

}  // namespace zelk
