#pragma once

#include <cstdint>
#include <vector>

#include "family/protocol/city_war_records.h"
#include "foundation/window.h"
#include "territory/view/city_war_screen.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Input;
}

class CW_Popup_Unions;

// Turns a tap on a row of the unions popup, or on one of its buttons, into the popup's operation by the object's name.
class CW_PopupUnion_ClickList : public Component {
public:
    void OnClick();

    Ref<CW_Popup_Unions> CW_Popup_Unions_;

private:
    void awake() override;
};

// The families the own family is united with, with lending soldiers to them, and the union requests it has received,
// to accept or withdraw. Its rows show the union list that the map keeps.
class CW_Popup_Unions : public Window {
public:
    static constexpr WindowTraits kWindow{"CW_Popup_Unions_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr int kUnionRows = DEFINE_VAL::CITYWAR_UNION_MAX_COUNT;
    static constexpr int kRequestRows = DEFINE_VAL::CITYWAR_RECEIVED_UNION_MAX_COUNT;

    CW_Popup_Unions();

    void Show(Ref<CityWarScreen> pPanel_CityWar = {});
    void RefreshUI();
    void ResetAfterMoveResToUnion(const SC_CW_RST_MOVE_TO_UNION& reply);

    void SelectUnionFamily(int index);
    void SelectUnionReqFamily(int index);
    void GiveCancel(int index);
    void OnBTN_UnionResReq_FromUnionReqList();
    void OnBTN_UnionResCancelReq_FromUnionReqList();

    void OnBTN_SetCount();
    void OnBTN_Plus();
    void OnBTN_Minus();
    void OnInputChange();
    void OnBTN_GiveSoldier();
    void OnBTN_OpenChat_Person_FromUnionList();

    int32_t Selected_UnionListIdx = -1;
    int32_t Selected_UnionReqListIdx = -1;
    int32_t ChangeCountIdx = 0;
    int32_t SoldierNum_PossibleGive = 0;
    int32_t SoldierNum_Give = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    Node& row(std::vector<Ref<Node>>& rows, int index, std::string_view prefix, bool& made);
    void listen(Node& row);
    void showGive();

    Ref<CityWarScreen> Panel_CityWar_;
    std::vector<Ref<Node>> TR_Unions;
    std::vector<Ref<Node>> TR_UnionReq;
    Ref<ui::Input> Input_GiveSoldier;
};

}  // namespace zelk
