/*
 * Fills the action bar for one selected area of the war map. Show stores the area, hides the
 * actions, sets the labels again, then lets warActionsFor decide from the area's data, the own
 * family, its area count and the unions which buttons return. ShowSelect replaces the actions with
 * a prompt about that same stored area, so it relies on an earlier Show.
 */
#include "territory/view/panel_city_war_buttons.h"

#include "foundation/strings/string_manager.h"
#include "territory/model/war_actions.h"
#include "territory/view/war_view_support.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace war_view;

// BT_Close_ is left out on purpose of HideAll, so the prompt of ShowSelect leaves it as it was.
constexpr std::array kActions{"BT_Input_",          "BT_Move_",  "BT_ReturnToBase_",
                              "BT_OpenChat_Person", "BT_Union_", "BT_UnionCancel_"};

}  // namespace

void Panel_CityWarButtons::awake() {
    view_ = ui::Layout::load(node(), "territory/panel_city_war_buttons");
}

void Panel_CityWarButtons::HideAll() {
    for (const char* name : kActions) view_.hide(name);
}

void Panel_CityWarButtons::SetUILocaleString() {
    view_.at("BT_Input_").setText("Label", text("INPUT"));
    view_.at("BT_Move_").setText("Label", text("MOVE"));
    view_.at("BT_ReturnToBase_").setText("Label", text("RETURN"));
    view_.at("BT_OpenChat_Person").setText("Label", text("WHISPER"));
    view_.at("BT_Union_").setText("Label", text("UNION"));
    view_.at("BT_UnionCancel_").setText("Label", text("UNION_CANCEL"));
    view_.at("BT_Close_").setText("Label", text("CLOSE"));
}

void Panel_CityWarButtons::Show(uint8_t AreaIndex, Ref<CityWarScreen> pPanelCityWar) {
    SelectAreaIndex_ = AreaIndex;
    Panel_CityWar_ = std::move(pPanelCityWar);
    HideAll();
    SetUILocaleString();
    const CITYWAR_AREA_DATA* area = family().Get_CW_AreaData(AreaIndex);
    // An area without data ends here with the six actions already hidden; the title and the
    // panel's active state stay as they were.
    if (!area) return;
    const int32_t own = family().ownFamily().FamilyID_;
    const WarActions actions = warActionsFor(*area, own, family().Get_CW_FamilyAreaCnt(own), war().UnionInfo_);
    view_.show("BT_Input_", actions.input);
    view_.show("BT_Move_", actions.move);
    view_.show("BT_ReturnToBase_", actions.returnToBase);
    view_.show("BT_OpenChat_Person", actions.whisper);
    view_.show("BT_Union_", actions.unionRequest);
    view_.show("BT_UnionCancel_", actions.unionCancel);
    view_.setText("LB_Title_", ui::format("{0} / {1}", StringManager::Instance().GetStringCWData(SelectAreaIndex_),
                                          StringManager::Instance().GetStringData(actions.title)));
    node().setActive(true);
}

// The title reads SelectAreaIndex_, which still holds the source area, and the active state is not
// touched.
void Panel_CityWarButtons::ShowSelect(uint8_t /*AreaIndex*/, Ref<CityWarScreen> pPanelCityWar) {
    Panel_CityWar_ = std::move(pPanelCityWar);
    HideAll();
    view_.setText("LB_Title_",
                  ui::format(text("SELECT_AREA_TO_MOVE"), StringManager::Instance().GetStringCWData(SelectAreaIndex_)));
}

}  // namespace zelk
