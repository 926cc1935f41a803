#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/component.h"
#include "slots/model/play_state.h"
#include "ui/layout.h"

namespace zelk::engine {
class Animator;
}
namespace zelk::ui {
class Sprite;
class Label;
}  // namespace zelk::ui

namespace zelk::slots {

// One bird that crosses the sky now and then.
struct BGAniObject {
    Ref<Node> gameObj;
    Ref<ui::Sprite> Spr;
    Ref<engine::Animator> animator;
    bool bact = false;
    double mf_timer = 0;
    double mf_timeinterval = 0;
};

// The background's life: birds in the base game, grass by day and by night, and the messages in the top bar, the last
// of which shows the three jackpot prizes for the current bet.
class BGAnimation : public Component {
public:
    enum State : uint8_t { Base = 0, BonusConfirmed = 1, BonusGame = 2, JackpotAnnounced = 3, JackpotRunning = 4 };

    void wire(const ui::Layout& view, std::mt19937& random, singletonUser& user = singletonUser::GetInstance());
    void ChangeState(uint8_t state);
    uint8_t state() const { return mb_state; }
    uint8_t message() const { return mb_msgSprnum; }

private:
    void update() override;
    void Init(BGAniObject& bird);
    void Activate_Update(BGAniObject& bird, float speed);
    void End_Update(BGAniObject& bird);
    void hideBird(BGAniObject& bird);
    void showMessage();
    void writePrizes();
    void showPrizes(bool shown);
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(*random_); }

    singletonUser* singleton = nullptr;
    std::mt19937* random_ = nullptr;
    BGAniObject mc_BirdGroup;
    BGAniObject mc_BirdSingle;
    std::array<Ref<ui::Sprite>, 1> mUISpr_Grass_L;
    std::array<Ref<ui::Sprite>, 1> mUISpr_Grass_R;
    Ref<ui::Sprite> mUISpr_Msg;
    Ref<engine::Animator> msgAnimator_;
    Ref<ui::Label> msgText_;
    std::array<Ref<ui::Label>, 3> mUILb_JPPoint;
    uint8_t mb_state = Base;
    uint8_t mb_msgSprnum = 0;
    int64_t ml_savebetTimes = 0;
};

}  // namespace zelk::slots
