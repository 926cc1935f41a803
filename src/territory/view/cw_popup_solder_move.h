#pragma once

#include <cstdint>

#include "foundation/window.h"
#include "territory/model/soldier_counts.h"
#include "territory/model/war_map.h"
#include "territory/view/city_war_screen.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Input;
}

// Reserves a move for the next turn: from an area to a neighbour, from the command post onto an area, or from an
// area back to the command post.
class CW_Popup_SolderMove : public Window {
public:
    static constexpr WindowTraits kWindow{"CW_Popup_SolderMove_", WindowKind::SubPanel, WindowHome::Scene};

    CW_Popup_SolderMove();

    // `CurSoldierCount` is what the source holds, `MoveResSoldier` what of it is reserved to leave already.
    void Show(MAP_CONTROL_STATUS MapStatus, uint8_t FromAreaIndex, uint8_t ToAreaIndex, int32_t CurSoldierCount,
              int32_t MoveResSoldier, Ref<CityWarScreen> pPanel_CityWar);
    void Hide() override;

    void OnBTN_Confirm();
    void OnBTN_Cancel();
    void OnBTN_Plus();
    void OnBTN_Minus();
    void OnBTN_SetCount();
    void OnInputChange();

    MAP_CONTROL_STATUS MoveType = MAP_CONTROL_STATUS::SELECT_INPUT;
    uint8_t FromAreaIndex_ = 0;
    uint8_t ToAreaIndex_ = 0;
    int32_t MoveSoldier() const { return move_.count; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    // As Cancel: the map leaves its choice of the move's target.
    void onBackKey() override { OnBTN_Cancel(); }
    void showCount();

    SoldierMove move_;
    int CountIndex_ = 0;
    Ref<CityWarScreen> Panel_CityWar_;
    Ref<ui::Input> Input_SoldierMove;
};

}  // namespace zelk
