#pragma once

#include <functional>

#include "engine/core/component.h"

namespace zelk {

namespace engine {
class Animator;
}
class Particle_Ani;

// The lobby's piggy-bank button, on the node that the lobby lays out: what the bank holds, and a mark when it is full.
class BTN_PIG : public Component {
public:
    void Show();
    void Hide();
    // Only while the button is shown; with bAni the pig winces.
    void Refresh(bool bAni);
    void Ani_Play();
    void Ani_Stop();
    void OnBTN_Click();

    Ref<Particle_Ani> Particle_Ani_;
    Ref<engine::Animator> Animator_;
    std::function<void()> onBTN_Click_;

private:
    void awake() override;
};

}  // namespace zelk
