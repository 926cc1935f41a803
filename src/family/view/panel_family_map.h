#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "family/family_manager.h"
#include "ui/layout.h"

namespace zelk {

class CUIListView;
namespace ui {
class Label;
}  // namespace ui

// One territory on the map or in the list: its owner, game, accumulated amount and the families that entered.
class FamilyMapViewNationItem : public Component {
public:
    void SetData(uint8_t TerritoryType, bool bChipMark);
    void Refresh();
    void BTN_Info();

    uint8_t TerritoryType_ = 0;
    bool bbChipMark_ = false;
    std::function<void(uint8_t)> onInfo_;

private:
    void awake() override;
    ui::Layout view_;
};

// The eighteen territories on their continents, and who entered for one of them.
class FamilyMapView : public Component {
public:
    void SetData();
    void OnInfo(uint8_t TerritoryType);
    void BTN_InfoClose();

private:
    void awake() override;
    ui::Layout view_;
};

// The territories by grade.
class FamilyMapList : public Component {
public:
    void Show();
    void Hide();
    void BTN_Close();
    void Refresh();
    void SetData(Node& root, const std::vector<TERRITORY_DATA>& list);

private:
    void awake() override;
    ui::Layout view_;
};

// One territory to choose for the battle.
class FamilyMapSelectNation : public Component {
public:
    void SetData(uint8_t TerritoryType);
    void Refresh();
    void OnBTN_Select(bool on);
    void Select(bool bSelect);

    uint8_t TerritoryType_ = 0;
    bool bSelect_ = false;
    bool bOld_Select_ = false;
    std::function<void(uint8_t, bool)> onSelect_;

private:
    void awake() override;
    ui::Layout view_;
};

// The territories to choose from, and the three chosen in order.
class TableListView_FamilyMapSelectNation {
public:
    TableListView_FamilyMapSelectNation();
    ~TableListView_FamilyMapSelectNation();

    void bind(const ui::Layout& view);
    void _BuildList();
    void OnUpdateItem(int index, Node& row);
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    void Reset();
    void OnSelect(uint8_t TerritoryType, bool bSelect);
    std::optional<std::vector<uint8_t>> GetSelect_Array() const;
    void SelectClear();
    void SetTerritoryType();
    const std::vector<uint8_t>& chosen() const { return MapSelectNation_List_; }

    std::vector<uint8_t> ItemList_;

private:
    void redrawChoices();
    void selectRows(uint8_t TerritoryType, bool on);

    ui::Layout view_;
    std::unique_ptr<CUIListView> CUIListView_;
    std::vector<uint8_t> MapSelectNation_List_;
};

// The window in which a leader enters three territories, or withdraws the entry.
class FamilyMapSelect : public Component {
public:
    FamilyMapSelect();
    ~FamilyMapSelect() override;

    void Show();
    void Hide();
    void BTN_Close();
    void BTN_Submit();
    void BTN_SubmitCancel();
    void SubmitCancel();
    void BTN_Clear();
    void OnTerritory_Reservation_List();
    TableListView_FamilyMapSelectNation& list() { return *TableListView_FamilyMapSelectNation_; }

private:
    void awake() override;
    ui::Layout view_;
    // [0] with the submit button while the family holds no reservation, [1] with the cancel button while it does.
    std::array<Ref<Node>, 2> Submit_;
    std::array<Ref<ui::Label>, DEFINE_VAL::MAX_TERRITORY_RESERVATION_COUNT> Const_Label_Number_;
    std::unique_ptr<TableListView_FamilyMapSelectNation> TableListView_FamilyMapSelectNation_;
};

// The territory map tab: the battle's phase and countdown, the map, the list and the entry window.
class Panel_Family_Map : public Component {
public:
    static constexpr float kZoomedOut = 0.62f;

    void Show();
    void Hide();
    void BTN_FamilyMapViewZoom();
    void BTN_FamilyMapSelectShow();
    void BTN_FamilyMapListShow();
    void BTN_MapRefresh();
    void OnTerritory_List();
    void OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record);
    void TimeUpdate(const DateTime& date_time);
    void Refresh();
    void Refresh_Text();

    FamilyMapSelect& select() const { return *FamilyMapSelect_; }
    float fZoom_ = 1;
    int32_t second_ = -1;

private:
    void awake() override;
    void update() override;
    void ZoomIcon();

    ui::Layout view_;
    Ref<FamilyMapView> FamilyMapView_;
    Ref<FamilyMapSelect> FamilyMapSelect_;
    Ref<FamilyMapList> FamilyMapList_;
};

}  // namespace zelk
