#pragma once

#include <array>
#include <cstdint>

#include "foundation/enums/declarations.h"
#include "foundation/window.h"
#include "slots/model/mini_slot_grid.h"
#include "slots/view/mini_reel.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

struct SC_RST_INGAMESLOT_SPIN;

// The three-reel slot that floats over any card table, played in gems one unit of bet at a time; holding the spin
// button starts auto play.
class Panel_InGameSlot : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_InGameSlot_", WindowKind::Overlay};
    static constexpr double kHoldForAuto = 1.8;

    Panel_InGameSlot() : Window("slots/panel_in_game_slot", {.dims = false}) {}

    void Show();
    void Hide() override;
    void Receive_SlotSipn(const SC_RST_INGAMESLOT_SPIN& record);
    void Receive_Finish(const SlotLine_New::Result& result);

    // For the tests.
    const mini_slot::Grid& grid() const { return NumberArray_; }
    bool spinning() const { return bSpining_; }
    bool autoPlaying() const { return bAuto_; }
    int64_t bet() const { return BetValue_; }

    void OnBTN_Bet_Up();
    void OnBTN_Bet_Down();
    void OnBTN_Spin();
    void OnBTN_Press();
    void OnBTN_Release();

private:
    void bind(const ui::Layout& view) override;
    void update() override;

    void Init();
    void Refresh();
    void Refresh_Chip_Gem();
    void SpinGo();
    void GoAuto();
    void StopAuto();
    void ShowResult(const SlotLine_New::Result& result);
    Routine EM_WinPopup();
    Routine EM_NextSpin(double seconds);
    void afterResult();

    std::array<Ref<SlotLine_New>, 3> SlotLine_;
    Ref<Node> Panel_Effect_;
    Ref<ui::Sprite> SP_Spin_;
    Ref<ui::Sprite> SP_BetType_;
    Ref<ui::Label> Label_BetValue_;
    Ref<ui::Label> Label_CurGoodValue_;
    bool bAuto_ = false;
    bool bSpining_ = false;
    mini_slot::Grid NumberArray_{};
    int64_t CurGoodValue_ = 0;
    int64_t BetValue_ = 1;
    REWARD_TYPE BetType_{2};
    int OpenCount_ = 0;
    double fAutoPressTime_ = 0;
    bool autoByHold_ = false;
    // What the spin under way took from the gems, until its reply.
    int64_t takenBet_ = 0;
};

}  // namespace zelk
