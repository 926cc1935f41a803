#pragma once

#include <cstdint>

#include "foundation/window.h"
#include "territory/model/soldier_counts.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Input;
}

// Buys soldiers with the family's city gold: the count by steps or typed, never more than the gold covers.
class CW_Popup_BuySoldier : public Window {
public:
    static constexpr WindowTraits kWindow{"CW_Popup_BuySoldier_", WindowKind::SubPanel, WindowHome::Scene};

    CW_Popup_BuySoldier();

    void Show(int64_t CurCityGold, int32_t CurSoldier, int32_t SoldierPrice);
    void Hide() override;

    void OnBTN_Buy();
    void OnBTN_Close();
    void OnBTN_Plus();
    void OnBTN_Minus();
    void OnBTN_SetCount();
    void OnChanged_Input();

    int32_t BuySoldierCount() const { return purchase_.count; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    // The gold, the price and the count chosen, reckoned in 64 bits.
    SoldierPurchase purchase_;
    int32_t CurSoldier_ = 0;
    // Kept across openings: the step chosen last stays.
    int CountIndex_ = 0;
    Ref<ui::Input> Input_BuySoldier;
};

}  // namespace zelk
