/*
 * Declares the window where a family's applicants, greeting, mark and salaries are handled, with
 * the rows and the member picker it uses. Rows carry a one-byte index instead of a copy of the
 * applicant or member. A salary row's onSelect_ has the same parameters as the list's OnSelect, so
 * a tick can travel from row to list. The picker panel owns that list and passes its choice on as
 * an optional vector, while the management panel holds the picker by Ref.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "ui/layout.h"

namespace zelk {

class CUIListView;
// A forward declaration is enough, since OnSalaryEvent takes the record by reference.
struct SC_FM_ZELK_RST_GIVE_SALARY;
namespace ui {
class Input;
}

// One applicant, with accept and deny and the profile.
class FamilyApplicantItem : public Component {
public:
    void SetData(uint8_t ApplicantIndex);
    void Refresh();
    void OnBTN_Info();
    void OnBTN_Allow();
    void OnBTN_Deny();

    uint8_t ApplicantIndex_ = 0;

private:
    void awake() override;
    ui::Layout view_;
};

struct Salary_Member_DATA {
    uint8_t Index_ = 0;
    bool bSelect_ = false;
};

// One member of the salary's choice.
class FamilySalary_MemberItem : public Component {
public:
    void SetData(uint8_t MemberIndex, bool pSelect);
    void Refresh();
    void OnBTN_Select();
    void Select(bool bSelect);

    uint8_t MemberIndex_ = 0;
    bool bSelect_ = false;
    bool bOld_Select_ = false;
    std::function<void(uint8_t, bool)> onSelect_;

private:
    void awake() override;
    ui::Layout view_;
};

// The members in the order of the member table, each chosen or not.
class TableListView_Salary_Member {
public:
    TableListView_Salary_Member();
    // Declared here for the source file to define: destroying the unique_ptr to CUIListView needs
    // the complete type, which this header only forward-declares.
    ~TableListView_Salary_Member();

    void bind(const ui::Layout& view);
    void _BuildList();
    void Reset();
    void OnUpdateItem(int index, Node& row);
    // The row count follows ItemList_, not Salary_MemberList_, so a member present only in the map
    // gets no row.
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    void OnSelect(uint8_t MemberIndex, bool bSelect);
    void All_Select();
    // An absent result differs from an empty vector, so a caller has to test the optional before
    // reading it.
    std::optional<std::vector<uint8_t>> GetSelectMember_Array() const;
    void SelectClear();
    void FixPosX();

    std::map<uint8_t, Salary_Member_DATA> Salary_MemberList_;
    std::vector<uint8_t> ItemList_;
    bool bAll_ = false;

private:
    std::unique_ptr<CUIListView> CUIListView_;
    std::vector<Ref<Node>> List_Child;
};

// Chooses who gets a salary; nothing chosen pays every member.
class Panel_Salary_Member : public Component {
public:
    Panel_Salary_Member();
    ~Panel_Salary_Member() override;

    void Show();
    void Hide();
    void SelectClear();
    void OnBTN_Close();
    void OnBTN_All_Select();
    std::optional<std::vector<uint8_t>> GetSelectMember_Array() const;
    // Dereferences list_ unchecked. The pointer starts out null, so this is valid only after the
    // list has been created.
    TableListView_Salary_Member& list() { return *list_; }

private:
    void awake() override;
    ui::Layout view_;
    std::unique_ptr<TableListView_Salary_Member> list_;
};

// The officers' desk: the family, its applicants, its greeting and mark, disbanding, and salaries from the budget.
class Panel_Family_Management : public Component {
public:
    static constexpr int kLongestGreeting = 69;
    static constexpr int kLongestSalaryMessage = 127;
    static constexpr int kSalaryRecipients = 30;

    void Show();
    void Hide();
    void OnOff_Tap(int index);
    void OnBTN_Salary_Tap();
    void OnBTN_Applicant_Tap();
    void Refresh_Text();
    void Refresh_Info();
    void Refresh_FamilyMark();
    void Refresh_ApplicantCount();
    void Rebuild_ApplicantList();
    void OnBTN_AboutFamily();
    void OnBTN_Hello_Message_Ok();
    void OnBTN_Hello_Message_Cancel();
    void OnBTN_FamilyMark();
    void OnBTN_FamilyDelete();
    void OnFamilyDelete();
    void OnGrantedCallback_Picture();
    void OnDeniedCallback_Picture();
    void ShowFamilyMark();

    void OnBTN_Chip(bool on);
    void OnBTN_Token(bool on);
    void OnBTN_Salary_Member();
    void OnBTN_Salary_Confirm();
    void OnSalaryEvent(const SC_FM_ZELK_RST_GIVE_SALARY& record);

    // Const applies to the Ref and not to the panel behind it, so a const caller still gets a
    // picker it can change. The Ref must be set first.
    Panel_Salary_Member& salaryMembers() const { return *Panel_Salary_Member_; }
    std::string Hello_Message_;
    std::string Salary_Message_;
    uint8_t SalaryType_ = 1;
    // Starts equal to SalaryType_, so comparing the two shows no change before the first switch.
    uint8_t Old_SalaryType_ = 1;

private:
    void awake() override;
    void subscribe();
    void unsubscribe();
    void leaveForFamilyWindow();
    void OnApplicantsChanged();
    void OnChangeHelloMessageEvent();
    void OnPromoteDemoteEvent(bool bMy);
    void OnZelk_OutEvent(uint8_t My);

    ui::Layout view_;
    Ref<Node> grid_;
    Ref<ui::Input> Input_Hello_Message_;
    Ref<ui::Input> Input_Salary_;
    Ref<ui::Input> Input_Salary_Message_;
    Ref<Panel_Salary_Member> Panel_Salary_Member_;
};

}  // namespace zelk
