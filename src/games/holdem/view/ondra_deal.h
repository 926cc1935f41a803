#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/sprite.h"

namespace zelk {

// The dealer's hands behind the felt: a gesture of frames, played forward as each card leaves them and back as a
// folded hand returns. Frame 0 is the resting pose.
class Ondra_Deal : public Component {
public:
    // Seconds a frame for the board's cards.
    static constexpr float DELAY_ANIM = 0.04f;
    // For each card dealt to a seat.
    static constexpr float kSeatDelay = 0.02f;

    Ondra_Deal(Ref<ui::Sprite> sprite, std::vector<std::string> frames);

    // Passes of the whole gesture, pDelay seconds a frame; nothing while a run is under way.
    void SetAnim(int pAnimCnt, float pDelay);
    // The gesture's first frames backwards, at any time.
    void SetAnim_Reverse();

    bool IsAnim = false;
    int ImageIdx = 0;
    int frameCount() const { return static_cast<int>(Sprite_Deal_.size()); }
    int shownFrame() const { return shown_; }
    // Where the hands hold the deck, on the canvas: cards dealt to the seats leave from there.
    Vec3 handsAt() const { return SR_ ? SR_->node().worldPosition() : Vec3(0); }

private:
    void awake() override { show(0); }
    void show(int frame);
    Routine EM_Anim(int pAnimCnt, float pDelay);
    Routine EM_Anim_Reverse();

    Ref<ui::Sprite> SR_;
    std::vector<std::string> Sprite_Deal_;
    int shown_ = -1;
};

}  // namespace zelk
