#pragma once

#include <array>

#include "engine/core/node.h"
#include "foundation/window.h"

namespace zelk {

// The free refill of chips (and of tokens, for players with token tables), how many are left today, a rewarded video
// or the store-review bonus, and a way to the chip shop. A tap sends the request; the server's reply is told by popup.
class Panel_Refill : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Refill_", WindowKind::FullScreen};
    static constexpr int kTokenRow = 4;

    Panel_Refill() : Window("purchase/panel_refill", {.animated = false}) {}

    void Show();
    void RefreshLeftCount();
    void SettingAdSprite();

    void OnBTN_Refill();
    void OnBTN_Refill_Token();
    void OnBTN_ShowVideo();
    void OnBTN_ShowReview();
    void OnBTN_BuyChip();
    void OnBTN_Close();

    // Time since start-up of the last request of each refill.
    double fReq_Time_ = 0;
    double fReq_Time_Token_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onClosed() override;

    void UNITY_ADS_VideoShow();
    void TAPJOY_VideoShow();
    void MOBVISTA_VideoShow() {}
    Routine ShowAnimation();
    Routine ShowDirectPlay();

    std::array<Ref<Node>, 5> List_Button_;
    std::array<Vec3, 5> List_Pos_{};
    Ref<Node> Button_Close_;
    Vec3 Button_Pos_{};
    RoutineHandle animation_;
    RoutineHandle directPlay_;
};

}  // namespace zelk
