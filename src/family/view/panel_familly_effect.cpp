/*
 * Fills a banner with the reward of a finished territory battle, opens it and closes it again
 * after a fixed time. Show and Hide both drop the pending close, so at most one is waiting.
 */
#include "family/view/panel_familly_effect.h"

#include "family/family_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {

void Panel_Familly_Effect::Show(const SC_FM_RST_TERRITORY_BATTLE_FINISH* record) {
    // Without this, the close left from an earlier announcement would cut the new one short.
    cancelDelayedCalls();
    if (!record) return;
    open();
    const std::string title = tr("WORD_FAMILY_TERRITORY_WAR_REWARD");
    view().setText("Label_Title_0", title);
    view().setText("Label_Title_1", title);
    // The amount's form follows the chosen language, not the client's edition.
    const std::string amount = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN
                                   ? ConstFunctions::GetChips_Shop_KR(record->RewardValue_)
                                   : ConstFunctions::GetChipsShortStringForMark(record->RewardValue_);
    view().setText("Label_", ui::format("{0}{1}", amount, ConstFunctions::GetRewardTypeString(record->RewardType_)));
    after(kShownSeconds, [this] { Hide(); });
}

void Panel_Familly_Effect::Hide() {
    cancelDelayedCalls();
    close();
}

}  // namespace zelk
