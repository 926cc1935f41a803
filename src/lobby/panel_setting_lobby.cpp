#include "foundation/setting/panel_setting.h"
#include "foundation/unbuilt.h"

namespace zelk {

void Panel_Setting::OnBTN_ShowMemo() {
    Unbuilt("operator contact");
}

void Panel_Setting::OnBTN_Terms() {
    Unbuilt("terms page");
}

bool Panel_Setting::offersTerms() const {
    Unbuilt("terms page");
    return true;
}

}  // namespace zelk
