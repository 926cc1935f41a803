#pragma once

#include "foundation/window.h"

namespace zelk {

// Stands between an e-mail account and the lobby until its address has been confirmed.
class Panel_EmailAuth : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_EmailAuth_", WindowKind::FullScreen};

    Panel_EmailAuth() : Window("login/panel_email_auth") {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { OnBTN_Close(); }

    void OnBTN_Email_Auth();
    void OnBTN_Send_Email_Auth();
    void OnBTN_Close();
    static Routine Send_Email_Auth();
};

}  // namespace zelk
