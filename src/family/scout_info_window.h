#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "family/protocol/scout_records.h"
#include "ui/layout.h"

namespace zelk {

struct FAMILY_DATA;

// One family's offer: the family, who sent it and how long ago.
class ScoutInfoItem : public Component {
public:
    void Set(const SCOUT_REQ_DATA& data);
    void RefreshData();
    void OnBTN_Info();

    SCOUT_REQ_DATA SCOUT_REQ_DATA_{};

private:
    void awake() override;
    ui::Layout view_;
};

// The buddy window's tab of offers from families that want the player, with a family's detail to accept or refuse.
class ScoutInfoWindow : public Component {
public:
    void Show();
    void Hide();
    bool isShown() const { return node().activeSelf(); }
    void Rebuild_ScoutInfo();
    void Show_Popup_FamilyDetail(const SCOUT_REQ_DATA& data);
    void Hide_Popup_FamilyDetail();
    void OnBTN_FamilyJoin_Accept();
    void OnBTN_FamilyJoin_Refuse();
    void Recv_FamilyDetail(const FAMILY_DATA& family);
    void Recv_ScoutAcceptRefuseResult(const SC_RST_SCOUT_ACCEPT& record);
    void OnMeberListEvent();

    std::optional<SCOUT_REQ_DATA> Selected_ScoutReqData;

private:
    void awake() override;
    Routine CoReposition();
    void answer(SCOUT_ACCEPT_TYPE type);

    ui::Layout view_;
    Ref<Node> grid_;
};

}  // namespace zelk
