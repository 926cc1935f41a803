#pragma once

#include "foundation/window.h"

namespace zelk {

namespace ui {
class ScrollView;
}

class QvDownLoadTexture;

// The period event's detail page: the event's picture, in the player's language, to scroll through.
class Panel_CouponEvent_Detail : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_CouponEvent_Detail_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_CouponEvent_Detail() : Window("events/panel_coupon_event_detail") {}

    // Only while there is an event.
    void Show();
    void OnBTN_Exit();
    void RefreshCouponPhoto();

    bool bDrawPhoto_ = false;

private:
    void bind(const ui::Layout& view) override;
    Routine EM_ResetPosition();

    Ref<QvDownLoadTexture> QvDownLoadTexture_DetailPhoto_;
    Ref<ui::ScrollView> UIScrollView_;
};

}  // namespace zelk
