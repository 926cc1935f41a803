#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "territory/view/city_war_screen.h"
#include "ui/layout.h"

namespace zelk {

// The bar of actions under the map for the selected area: which of them it offers follows the area's holder, its
// status and the unions. The map connects the buttons to its actions.
class Panel_CityWarButtons : public Component {
public:
    const ui::Layout& view() const { return view_; }

    void Show(uint8_t AreaIndex, Ref<CityWarScreen> pPanelCityWar);
    // The prompt to choose where the area of the last Show sends its soldiers.
    void ShowSelect(uint8_t AreaIndex, Ref<CityWarScreen> pPanelCityWar);
    void Hide() { node().setActive(false); }
    void HideAll();
    void SetUILocaleString();

    uint8_t SelectAreaIndex_ = 0;

private:
    void awake() override;

    ui::Layout view_;
    Ref<CityWarScreen> Panel_CityWar_;
};

}  // namespace zelk
