#pragma once

#include "foundation/const_functions.h"
#include "foundation/setting_info_manager.h"

namespace zelk {

// A round amount as the player's language says it: "500만" or "5M".
inline std::string shortAmountText(int64_t chips) {
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    return korean ? ConstFunctions::GetChips_Shop_KR(chips) : ConstFunctions::GetChipsShortStringForMark_M(chips);
}

}  // namespace zelk
