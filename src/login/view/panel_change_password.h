#pragma once

#include "foundation/window.h"
#include "ui/input.h"

namespace zelk {

// Changes the password of the account that is logged in. The settings window opens it.
class Panel_ChangePassword : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_ChangePassword_", WindowKind::FullScreen};

    Panel_ChangePassword() : Window("login/panel_change_password") {}

    void Show() { open(); }
    void Clear();

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override { Clear(); }
    void OnBTN_ChangePassword();

    Ref<ui::Input> Input_Before_Password_;
    Ref<ui::Input> Input_New_Password_;
    Ref<ui::Input> Input_Confirm_Password_;
};

}  // namespace zelk
