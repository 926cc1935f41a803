#pragma once

#include <cstdint>

#include "foundation/window.h"

namespace zelk {

// Offered on coming back to the lobby from a table short of money: one free refill (chips, or tokens when no chip
// refill applies), and where a rewarded video can be played, the same refill with a video on top.
class Panel_AllIn_Refill : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_AllIn_Refill_", WindowKind::FullScreen};

    Panel_AllIn_Refill() : Window("purchase/panel_allin_refill") {}

    // Whether the offer is to be opened at all; the window's own test follows when it fills itself.
    static bool IsOffered();

    void Show() { open(); }
    void Refresh();
    bool isRefill_Refresh();
    bool isVideo_Refresh();

    void OnBTN_Refill();
    void OnBTN_Video();
    void OnBTN_Close();

    // 0 none, or the REWARD_TYPE of the refill on offer: 1 chips, 12 tokens.
    int32_t Refill_Type_ = 0;
    // The ADVERTISEMENT_CHANNEL of the video on offer, or -1.
    int32_t Video_Type_ = -1;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }

    void sendRefill() const;
};

}  // namespace zelk
