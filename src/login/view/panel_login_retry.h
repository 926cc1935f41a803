#pragma once

#include "foundation/window.h"

namespace zelk {

// An automatic login hides the login panel. When it ends short of the lobby, for whatever reason, this offers a way on.
// The stored login comes first, because a guest who took another route would lose the account.
class Panel_LoginRetry : public Window {
public:
    Panel_LoginRetry() : Window("login/panel_login_retry", WindowStyle{.dims = false, .backKeyCloses = false}) {}

    // Navigation calls these as an automatic login begins, and as the title screen is put to another use.
    void watchLogin();
    void stopWatching();

private:
    void bind(const ui::Layout& view) override;

    Routine showWhenStranded();
    void OnBTN_Retry();
    void OnBTN_OtherLogin();

    // Not this window's own routine, which could not run while it is closed.
    RoutineHandle watch_;
};

}  // namespace zelk
