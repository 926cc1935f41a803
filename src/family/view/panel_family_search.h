#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "ui/layout.h"

namespace zelk {

class CUIListView;
class Panel_Family_Create;
struct FAMILY_DATA;
struct SC_FM_RST_RANK;
struct SC_FM_RST_JOIN;
struct SC_FM_RST_BATTLE_INFO;
namespace ui {
class Input;
}

// One family of the ranking: a row of the list, or a card of the top five. A row that has a leader's name also shows
// the family's mark.
class FamilyRankItem : public Component {
public:
    void SetData(int32_t FamilyID);
    void Refresh();
    void OnBTN_Select();

    Signal<int32_t> onFamilyRankItemEvent;
    int32_t Rank_ = 0;
    int32_t FamilyID_ = 0;

private:
    void awake() override;
    ui::Layout view_;
};

// The row of the player's own family, under the list.
class My_FamilyRankItem : public Component {
public:
    void SetData() { Refresh(); }
    void Refresh();
    void OnBTN_Select();

    Signal<int32_t> onFamilyRankItemEvent;

private:
    void awake() override;
    ui::Layout view_;
};

// Asks before applying to a family.
class Panel_SignUp_Confirm : public Component {
public:
    void Show(const FAMILY_DATA& pFAMILY_DATA);
    void Hide();
    void OnBTN_SignUp_Confirm();
    void OnBTN_SignUp_Cancel();

    int32_t SelectFamilyID_ = 0;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ui::Layout view_;
};

// The search and ranking tab: the ranking page by page, the top five, the own family's row and the family tapped last,
// with searching by name, applying, withdrawing and founding a family.
class Panel_Family_Search : public Component {
public:
    Panel_Family_Search();
    ~Panel_Family_Search() override;

    void Show();
    void Hide();
    void OnBTN_Search();
    void OnBTN_SignUp();
    void OnBTN_Family_Create();
    void OnBTN_RankList();
    void OnBTN_Family_Help();
    void OnBTN_Union();
    void OnBTN_UnUnion();
    void OnFamilyRankItemEvent(int32_t FamilyID);
    void OnRenderWrapContent(Node& row, int realIndex);
    static int OnCustomSort_Rank(const FAMILY_DATA& Rank_a, const FAMILY_DATA& Rank_b);

    const std::vector<FAMILY_DATA>& rankList() const { return Rank_List_; }
    const std::vector<FAMILY_DATA>& rankList5() const { return Rank_List_5_; }
    int32_t SelectFamilyID_ = 0;
    bool bRankList_Send_ = false;

private:
    void awake() override;
    void subscribe();
    void unsubscribe();
    void Refresh_Text();
    void Refresh_MemberStatus();
    void Refresh_First_Rank_List();
    void Refresh_Rank_List();
    void buildRankList(bool first);
    void Refresh_RankItem();
    void Refresh_RankItem5();
    void OnRankListEvent(const SC_FM_RST_RANK* record);
    void OnSearchEvent(int32_t FamilyID);
    void OnFamilyDataEvent(const FAMILY_DATA& data);
    void OnMeberListEvent();
    void OnChangeRankEvent();
    void OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record);
    void OnZelk_OutEvent(uint8_t My);
    void OnJoin_AllowDenyEvent() { Refresh_MemberStatus(); }
    void OnJoinEvent(const SC_FM_RST_JOIN& record);
    void OnJoin_CancelEvent() { Refresh_MemberStatus(); }
    void OnSend_Family_Join_Cancel();
    void leaveForFamilyWindow();
    bool active() const;

    ui::Layout view_;
    std::vector<FAMILY_DATA> Rank_List_;
    std::vector<FAMILY_DATA> Rank_List_5_;
    int32_t RealIndex_ = 0;
    std::array<int32_t, 5> Rem_FamilyID_Rank5{};
    std::unique_ptr<CUIListView> CustomUIWrapContentHelper_Rank_;
    bool listLaidOut_ = false;
    std::vector<Ref<FamilyRankItem>> TR_Rank5_;
    Ref<ui::Input> Input_FamilyName_;
    Ref<My_FamilyRankItem> My_FamilyRankItem_;
    Ref<Panel_SignUp_Confirm> Panel_SignUp_Confirm_;
    Ref<Panel_Family_Create> Panel_Family_Create_;
};

}  // namespace zelk
