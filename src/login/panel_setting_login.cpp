#include "foundation/setting/panel_setting.h"
#include "foundation/unbuilt.h"

namespace zelk {

void Panel_Setting::OnBTN_ChangePassword() {
    Unbuilt("password change");
}

}  // namespace zelk
