#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/component.h"
#include "slots/model/jackpot_pick.h"
#include "ui/layout.h"

namespace zelk::ui {
class Button;
class Label;
}  // namespace zelk::ui

namespace zelk::engine {
class Animator;
class Particles;
}  // namespace zelk::engine

namespace zelk::slots {

class AudioManager;
class SpWin_Manager;

// The jackpot's pot pick as the player sees it: the lion's entrance, the nine pots that hop until they are opened and
// burst into their prizes, the special win of the won prize, and the prize with its way back to the reels.
class JackPotCtrl : public Component {
public:
    // The steps that the reel controller acts on.
    static constexpr uint8_t JP_ProcessState_StartSPWin = 12;
    static constexpr uint8_t JP_ProcessState_EnableFinishSWin = 20;
    static constexpr uint8_t JP_ProcessState_DisableClick = 30;
    static constexpr uint8_t JP_ProcessState_LogoMsgOn = 50;
    static constexpr uint8_t JP_ProcessState_EndFadeOut = 16;
    static constexpr uint8_t JP_ProcessState_EndCompletely = 40;

    void wire(const ui::Layout& view, AudioManager& audio, std::mt19937& random);

    void init();
    // Shows the pick prepared for the won prize.
    void SetResult(JackpotPick& pick);
    void MeatPotClick(int pot);
    // One step a frame; the step after it.
    uint8_t Process(SpWin_Manager& effect);
    void ExitClick();

    uint8_t state() const { return mb_state; }
    const JackpotPick* pick() const { return pick_; }

private:
    struct STR_PotAniManager {
        bool opened = false;
        bool hopping = false;
        uint8_t frame = 0;
        uint8_t step = 0;
        double frameTimer = 0;
        Ref<engine::Animator> hop;
        Ref<engine::Animator> symbolAnimation;
        Ref<engine::Animator> kindAnimation;
    };

    void potAnimations();
    bool potsDone() const;
    void enablePots(bool on);
    void fadeIn(Node& node, float step, float top);
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(*random_); }
    int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(*random_); }

    AudioManager* audio_ = nullptr;
    std::mt19937* random_ = nullptr;
    JackpotPick* pick_ = nullptr;
    Ref<Node> root_;
    Ref<Node> mUIPL_Scene1;
    Ref<Node> mUIPL_Scene2;
    Ref<Node> mUIPL_Scene3;
    Ref<Node> mUISpr_BlackBack;
    Ref<Node> mUISpr_JackPot;
    Ref<engine::Animator> logoAnimation_;
    Ref<Node> mUISpr_LionStatue;
    Ref<engine::Animator> lionAnimation_;
    Ref<engine::Particles> m_BigLionAppearParticleObj;
    Ref<engine::Particles> m_TwinkleDropParticleObj;
    std::array<Ref<ui::Label>, 3> mUILb_Point;
    std::array<Ref<Node>, 3> mUISpr_PointBaseNTitles;
    std::array<STR_PotAniManager, JackpotPick::kPots> ms_PotAni;
    std::array<Ref<ui::Button>, JackpotPick::kPots> mUIB_MeatPot_Test;
    std::array<Ref<Node>, JackpotPick::kPots> mUISpr_MeatPot_Image;
    std::array<Ref<Node>, JackpotPick::kPots> mUIS_ResultSymbol;
    std::array<Ref<ui::Label>, JackpotPick::kPots> mUIS_Resultkind;
    Ref<ui::Label> mUILb_FinalScenePoint;
    Ref<ui::Label> prizeTitle_;
    Ref<engine::Animator> prizeTitleAnimation_;
    Ref<ui::Button> mUIB_OK;
    Ref<ui::Button> mUIB_Exit;

    uint8_t mb_state = 0;
    int mb_hoppingpot = -1;
    double mf_timer = 0;
    double mf_timeInterval = 0;
    bool entranceStopped_ = false;
    float entranceRate_ = 0;
    bool twinklesStarted_ = false;
};

}  // namespace zelk::slots
