#pragma once

#include "foundation/enums/game_type.h"
#include "foundation/window.h"
#include "lobby/tables/fast_join_order.h"
#include "ui/layout.h"

namespace zelk {

// Shows the order in which fast join tries the current game's rooms, and lets the player tap a new one.
class Panel_FastJoin_HD_Set : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_FastJoin_HD_Set_", WindowKind::FullScreen, WindowHome::Scene};

    static constexpr int MAXNUM_TABLETYPE = 6;

    Panel_FastJoin_HD_Set() : Window("rooms/panel_fast_join_hd_set") {}

    void Show();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    std::string rankText(int rank) const;
    void OnBTN_TableType(int row);
    void OnBTN_TableType_OrderEdit();

    GAME_TYPE game_ = GAME_TYPE::HOLDEM;
    // While editing, those given so far.
    FastJoinRanks ranks_;
    bool IsEditMode = false;
    int NowEditCnt = 0;
};

}  // namespace zelk
