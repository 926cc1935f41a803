#pragma once

#include "foundation/window.h"

namespace zelk {

// The notice that the shop's times follow the server's country, opened from the clock button of a buy dialog.
class Panel_NationTime : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_NationTime_", WindowKind::FullScreen};

    Panel_NationTime() : Window("shop/panel_nation_time") {}

    void Show();
    void OnBTN_Ok();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
};

}  // namespace zelk
