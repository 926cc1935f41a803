#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "family/family_manager.h"
#include "ui/layout.h"

namespace zelk {

struct SC_RST_USER_INFO;

// One member of the list: place, nickname, position, donation and the time since the last login. An officer opens the
// position to change it, hand the lead over or expel.
class FamilyMemberItem : public Component {
public:
    void SetData(uint8_t MemberIndex, uint8_t Rank);
    void Refresh();
    void Set_PopList();
    void OnBTN_Select();
    void SetCurrentSelection();
    void OnRealZelkOut();
    void Meber_Zelk_Entrust();
    void Meber_Promote_Demode();
    void Zelk_Out();

    Signal<uint8_t> onMemberDetailEvent;
    uint8_t MemberIndex_ = 0;
    uint8_t Rank_ = 0;
    uint8_t MemberPosition_ = 0;
    bool bChange_ = false;

private:
    void awake() override;
    const FAMILY_MEMBER_DATA* member() const;

    ui::Layout view_;
    bool hasRecord_ = false;
    bool selectionConnected_ = false;
};

// The info tab: the own family, its daily bonus and the way out, and its members by donation.
class Panel_Family_Info : public Component {
public:
    void Show();
    void Hide();
    void Rebuild();
    void Refresh_Text();
    void Refresh_Info();
    void Refresh_FamilyMark();
    void Refresh_TodayBonus();
    void Refresh_MemberItem();
    void Reposition();
    static int OnCustomSort_Rank(const FAMILY_MEMBER_DATA& a, const FAMILY_MEMBER_DATA& b);
    // The members in the order of the list.
    static std::vector<FAMILY_MEMBER_DATA> orderedMembers();

    void OnBTN_Today_Bonus();
    void OnBTN_Secession();
    void OnFamilyOut();
    void OnMemberDetailEvent(uint8_t MemberIndex);

    std::vector<Ref<FamilyMemberItem>> rows() const;
    uint8_t Detail_MemberIndex_ = 0;

private:
    void awake() override;
    void subscribe();
    void unsubscribe();
    void destroyRows();
    void leaveForFamilyWindow();
    void OnOutEvent();
    void OnMeberDataDetailEvent(const SC_FM_RST_MEMBER_DATA_DETAIL& record);
    void OnFamilyTodayBonusEvent() { Refresh_TodayBonus(); }
    void OnMeberListEvent() { Rebuild(); }
    void OnUploadFamilyMarkEvent() { Refresh_FamilyMark(); }
    void OnChangeHelloMessageEvent();
    void OnZelk_OutEvent(uint8_t My);
    void OnPromoteDemoteEvent(bool) { Refresh_MemberItem(); }
    void OnZelkEntrustEvent(bool) { Refresh_MemberItem(); }
    void OnChanged_DonatedEvent();
    void OnChangeNameEvent() { Rebuild(); }
    void OnUserDataDetail_NEW(const SC_RST_USER_INFO& record);

    ui::Layout view_;
    Ref<Node> grid_;
    std::optional<FAMILY_MEMBER_DATA_DETAIL> FAMILY_MEMBER_DATA_DETAIL_;
};

}  // namespace zelk
