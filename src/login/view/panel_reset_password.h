#pragma once

#include "foundation/window.h"
#include "ui/input.h"

namespace zelk {

// Asks the web server to mail a way to a new password. It needs no login.
class Panel_ResetPassword : public Window {
public:
    Panel_ResetPassword() : Window("login/panel_reset_password") {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;

    void OnBTN_SendMail();
    Routine Reset_Password(std::string UserEmail);

    Ref<ui::Input> Input_Email_;
    bool waiting_ = false;
};

}  // namespace zelk
