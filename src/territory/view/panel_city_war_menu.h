#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "family/protocol/city_war_records.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class ScrollView;
}

// A row of the reserved moves into or out of the selected area, with the button that cancels it.
class CW_ReservedMoveData : public Component {
public:
    // `IsGo` for a move out of the area that the list belongs to.
    void RefreshInfo(bool IsGo, const CITYWAR_MOVE_DATA& move);
    void OnBTN_Delete();

    int32_t Seq_ = 0;
    uint8_t FromAreaIndex_ = 0;
    uint8_t ToAreaIndex_ = 0;
    int32_t SoldierCount_ = 0;

private:
    void awake() override;
    ui::Layout view_;
};

// The side menu of the war map: the selected area's information, history and reserved moves, and the slides of the
// right and left menus. It shows what the map hands it and asks the server nothing.
class Panel_CityWarMenu : public Component {
public:
    static constexpr Vec3 kRightShown{678, -43.6f, 0};
    static constexpr Vec3 kRightHidden{1400, -43.6f, 0};
    // The left menu is the map's, placed by its layout: it slides this far out of sight and back.
    static constexpr Vec3 kLeftSlide{-1390, 0, 0};
    static constexpr float kSlideSeconds = 0.3f;

    // The layout, for the map's own labels and buttons in the menu.
    const ui::Layout& view() const { return view_; }
    // The map's left menu, which slides with the button on it.
    void Set_Left_Menu(Node& leftMenu) {
        Left_Menu_ = leftMenu;
        leftShown_ = leftMenu.position();
    }

    bool Show_Info(uint8_t AreaIndex);
    bool Show_History();
    void Show_Move_Reserve(uint8_t AreaIndex);
    void Set_History(const SC_CW_RST_HISTORY& reply) { SC_CW_RST_HISTORY_ = reply; }
    void RebuildHistory();
    void DeleteAllHistory();

    void Add_Move(bool IsGo, CITYWAR_MOVE_DATA& move, bool Reset);
    int FindSameSeq_Move(int32_t seq) const;
    void FindAndDelete_Move(const CITYWAR_MOVE_DATA& move);
    void DeleteAllMove();
    void ResetPosition_Move();
    const std::vector<Ref<CW_ReservedMoveData>>& GetMoveList() const { return MoveList_; }

    void onBTN_ShowHide();
    void onBTN_ShowHide_Left();
    Routine DelayShowButton(Ref<Node> button, float delay);

    bool RightShow_ = true;
    bool LeftShow_ = true;

private:
    void awake() override;
    // Shows one of the three pages, and hides the others.
    void showPage(Node& page);

    ui::Layout view_;
    Ref<ui::ScrollView> UIScrollView_Info_;
    Ref<Node> UIGrid_Info_;
    Ref<Node> Right_Menu_;
    Ref<Node> Left_Menu_;
    Vec3 leftShown_{0};
    Ref<Node> OBJ_Button_Active_Right_Menu_;
    Ref<Node> Info_Root_;
    Ref<Node> Move_Root_;
    Ref<Node> History_Root_;
    std::vector<Ref<CW_ReservedMoveData>> MoveList_;
    std::optional<SC_CW_RST_HISTORY> SC_CW_RST_HISTORY_;
};

}  // namespace zelk
