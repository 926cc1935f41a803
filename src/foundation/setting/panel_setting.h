#pragma once

#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

// The settings window. Every choice takes effect, and is stored, as it is made.
class Panel_Setting : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Setting_", WindowKind::FullScreen};

    Panel_Setting() : Window("foundation/panel_setting") {}

    void Show() { open(); }

    // Defined with the login.
    void OnBTN_ChangePassword();
    void OnBTN_Debug();
    // Defined with the lobby.
    void OnBTN_ShowMemo();
    void OnBTN_Terms();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    void bindChoices();
    void showChoices();
    void showAccount();
    void OnBTN_Camera();
    void OnBTN_LogOut();
    // Defined with the lobby.
    bool offersTerms() const;
    bool offersContact() const;
};

}  // namespace zelk
