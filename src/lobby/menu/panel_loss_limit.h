#pragma once

#include <cstdint>
#include <vector>

#include "foundation/window.h"
#include "platform/json.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// Shows and sets how many chips the player may lose in a day. The server enforces it.
class Panel_LossLimit : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_LossLimit_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_LossLimit() : Window("lobby/panel_loss_limit") {}

    void Show();

private:
    static constexpr int MAXNUM_LIMITS = 6;

    void bind(const ui::Layout& view) override;
    void refresh() override;

    Routine Request_GetLossLimit();
    Routine Request_SetLossLimit();
    bool takeLimits(const Json& reply);
    void OnBTN_Select(int index);
    void OnBTN_ChangeLoseLimit();

    // Empty, and nothing is shown, until the server has answered.
    std::vector<int64_t> Item_LossLimit_;
    int64_t CurLossLimit_ = 0;
    int SelectedIdx = 0;
    std::vector<Ref<ui::Label>> Label_Item_LossLimit_;
};

}  // namespace zelk
