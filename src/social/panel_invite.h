#pragma once

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
}

// Asks a new player for the code of whoever recruited him. The lobby opens it by itself; closing it, by the button or
// the back key, counts as an answer too.
class Panel_Invite : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Invite_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_Invite() : Window("social/panel_invite") {}

    void Show() { open(); }
    void OnBTN_Enter();
    void OnBTN_Close();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onBackKey() override { OnBTN_Close(); }

    Ref<ui::Input> Input_Code_;
};

}  // namespace zelk
