/*
 * Runs the tab from which a family is managed: applicants are accepted or denied, salaries are
 * paid from the budget, and the greeting and mark are changed or the family deleted. Show connects
 * to the events of the family manager, resets the inputs and opens the salary page; Hide undoes
 * the connections. Buttons check the input and send a request, and the events that answer redraw
 * from the manager's data or lead back to the family window. The salary's recipients are ticked in
 * a panel of their own, whose list keeps the ticks per member because its rows only show them.
 */
#include "family/view/panel_family_management.h"

#include <limits>

#include "engine/core/log.h"
#include "family/panel_family_new.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/services/android_permissions_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "profile/image_selected_manager.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/toggle.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using namespace family_view;
using Status = FAMILY_MEMBER_STATUS;

// The reward types are held as bytes to match SalaryType_, and OnBTN_Salary_Confirm casts the
// chosen one back to REWARD_TYPE when it sends.
constexpr uint8_t kManagedChip = toInt(REWARD_TYPE::CHIP);
constexpr uint8_t kManagedToken = toInt(REWARD_TYPE::CHIP_2);
constexpr uint8_t kAllow = 1;
constexpr uint8_t kDeny = 0;

// Decides whether Show offers the token as a second kind of salary. Three editions count here, and
// in the others the toggle stays hidden.
bool managementInKorean() {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    return edition == CLIENT_TYPE::KOREAN || edition == CLIENT_TYPE::Pastrel || edition == CLIENT_TYPE::Vorrik;
}

}  // namespace

// An applicant.

void FamilyApplicantItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Info", this, &FamilyApplicantItem::OnBTN_Info);
    view_.onClick("BTN_Allow", this, &FamilyApplicantItem::OnBTN_Allow);
    view_.onClick("BTN_Deny", this, &FamilyApplicantItem::OnBTN_Deny);
}

void FamilyApplicantItem::SetData(uint8_t ApplicantIndex) {
    ApplicantIndex_ = ApplicantIndex;
    Refresh();
}

void FamilyApplicantItem::Refresh() {
    const auto& list = family().ApplicantDataList_;
    const auto at = list.find(ApplicantIndex_);
    // The applicant may have been dropped from the list since the row was made; the row then keeps
    // its text until the list is rebuilt.
    if (at == list.end()) return;
    view_.setText("Label_Name_", at->second.UserName_);
    view_.setText("Label_Allow_", tr("WORD_ACCEPT"));
    view_.setText("Label_Deny_", tr("WORD_DENY"));
}

// Sends the answer and leaves the row standing. It goes when the manager reports the change and
// OnApplicantsChanged rebuilds the list.
void FamilyApplicantItem::OnBTN_Allow() {
    waitForReply();
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::FM_Send_Family_Zelk_Join_Allow_Deny(ApplicantIndex_, kAllow);
}

void FamilyApplicantItem::OnBTN_Deny() {
    waitForReply();
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::FM_Send_Family_Zelk_Join_Allow_Deny(ApplicantIndex_, kDeny);
}

void FamilyApplicantItem::OnBTN_Info() {
    waitForReply();
    playSound(SOUND_NUMBER::CLICK);
    // Noted in the manager before the request goes, so that the index is known by the time the
    // details arrive.
    family().Selected_FAMILY_APPLICANT_Index = ApplicantIndex_;
    SendFunctions::FM_Send_Family_Applicant_Detail(ApplicantIndex_);
}

// A member of the salary's choice.

void FamilySalary_MemberItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Select", this, &FamilySalary_MemberItem::OnBTN_Select);
}

// Can be called again with another member, so the tick is set from the argument and nothing is
// left over from the member shown before.
void FamilySalary_MemberItem::SetData(uint8_t MemberIndex, bool pSelect) {
    MemberIndex_ = MemberIndex;
    bSelect_ = pSelect;
    bOld_Select_ = pSelect;
    Refresh();
}

void FamilySalary_MemberItem::Refresh() {
    const FAMILY_MEMBER_DATA* member = heldMember(MemberIndex_);
    if (!member) return;
    showPosition(view_, member->Status_);
    view_.setText("Label_Name_", member->UserName_);
    view_.find<ui::Sprite>("ItemBg")->setColor(bSelect_ ? ConstFunctions::GetColorFromRGB(0, 255, 80) : Color::white());
    view_.show("Sprite_Check", bSelect_);
}

void FamilySalary_MemberItem::OnBTN_Select() {
    bSelect_ = !bSelect_;
    // The list is told of each tick because its own record is the one that counts; the flag in the
    // row serves the drawing. The callback is tested first, as it is set by the list after the row
    // was made.
    if (onSelect_) onSelect_(MemberIndex_, bSelect_);
    Refresh();
}

// Sets the tick without calling onSelect_, for All_Select, which has already written the list's
// record itself.
void FamilySalary_MemberItem::Select(bool bSelect) {
    bSelect_ = bSelect;
    Refresh();
}

// The list of the choice.

TableListView_Salary_Member::TableListView_Salary_Member() = default;
// Defined in this source, where the full CUIListView is included, because destroying an owned
// object needs its complete type.
TableListView_Salary_Member::~TableListView_Salary_Member() = default;

// Makes the list view and ties it to the nodes of the panel. Must run before the other methods
// that use CUIListView_, which is null until then.
void TableListView_Salary_Member::bind(const ui::Layout& view) {
    CUIListView_ = std::make_unique<CUIListView>();
    CUIListView_->m_ItemList = view.find<ui::ScrollView>("SalaryMemberList_");
    CUIListView_->m_Item = view.node("FamilySalary_MemberItem");
    CUIListView_->m_ItemPadding = {0, 6};
    // Gives each new row its component, which OnUpdateItem later fetches without testing for null.
    CUIListView_->onCreateItem = [](Node& row) { row.add<FamilySalary_MemberItem>(); };
    // Both kinds of scrolling are heard, since the sideways place of a row depends on the scroll
    // offset and has to be worked out again as it changes.
    CUIListView_->m_ItemList->momentumMoved.connect(*CUIListView_, [this] { FixPosX(); });
    CUIListView_->m_ItemList->moved.connect(*CUIListView_, [this] { FixPosX(); });
}

// Starts a fresh choice from the current members, with nothing ticked. ItemList_ turns a place in
// the list into a member index, and Salary_MemberList_ holds the tick for that index, so the two
// must be filled together.
void TableListView_Salary_Member::_BuildList() {
    bAll_ = false;
    Salary_MemberList_.clear();
    ItemList_.clear();
    for (const auto& [index, member] : family().MemberList_) {
        ItemList_.push_back(index);
        Salary_MemberList_[index] = Salary_Member_DATA{index, false};
    }
    // The callbacks are handed over before Init, so the list view can ask for its count and
    // contents from the start. The rows are collected after it, for FixPosX.
    CUIListView_->OnUpdateItem = [this](int index, Node& row) { OnUpdateItem(index, row); };
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_->Init(true, true);
    List_Child.clear();
    for (const CListViewItem& item : CUIListView_->GetList()) List_Child.push_back(item.row);
    FixPosX();
}

void TableListView_Salary_Member::Reset() {
    CUIListView_->Reset();
    FixPosX();
}

void TableListView_Salary_Member::OnUpdateItem(int index, Node& row) {
    // An index outside the list is ignored, which also guards the lookup in the next line. With
    // ItemList_ holding 4, 7 and 9, index 2 gives member 9.
    if (index < 0 || index >= std::ssize(ItemList_)) return;
    const uint8_t member = ItemList_[index];
    const Ref<FamilySalary_MemberItem> item = row.get<FamilySalary_MemberItem>();
    // The tick comes from the list's record and not from the row, so a row given another member
    // shows that member's own state.
    item->SetData(member, Salary_MemberList_[member].bSelect_);
    item->onSelect_ = [this](uint8_t selected, bool on) { OnSelect(selected, on); };
    FixPosX();
}

// The rows lean: each stands further right the lower it lies in the view.
void TableListView_Salary_Member::FixPosX() {
    // Taken off each row's height below, so that the lean follows the place in the view and not
    // the place in the whole list.
    const float offset = CUIListView_->m_ItemList->offset().y;
    for (const auto& child : List_Child) {
        if (!child) continue;
        const Vec3 at = child->position();
        // A height difference of 135 shifts a row by 20. With an offset of 0, a row at y 312.5
        // stands at x 80, one at 447.5 at x 100 and one at 177.5 at x 60. The height itself is
        // kept.
        child->setPosition({(at.y - 312.5f - offset) * 20.f / 135.f + 80.f, at.y, 0});
    }
}

void TableListView_Salary_Member::OnSelect(uint8_t MemberIndex, bool bSelect) {
    // Looked up with find, so an index that is not in the list is ignored and not added as a new
    // entry.
    const auto at = Salary_MemberList_.find(MemberIndex);
    if (at != Salary_MemberList_.end()) at->second.bSelect_ = bSelect;
}

// Ticks all members or clears them all, in turn with each press and whatever was ticked singly in
// between. The record is changed for all members, but only active rows are redrawn; the others
// read the record when OnUpdateItem fills them.
void TableListView_Salary_Member::All_Select() {
    bAll_ = !bAll_;
    for (auto& [index, data] : Salary_MemberList_) data.bSelect_ = bAll_;
    for (const CListViewItem& item : CUIListView_->GetList()) {
        if (item.row->activeSelf()) item.row->get<FamilySalary_MemberItem>()->Select(bAll_);
    }
}

// Gives the indexes of the ticked members, or no value when there are none. The caller relies on
// the difference: no value means that the salary is reckoned for the whole family. With 3 and 8
// ticked and 5 not, the result is 3 and 8.
std::optional<std::vector<uint8_t>> TableListView_Salary_Member::GetSelectMember_Array() const {
    std::vector<uint8_t> chosen;
    for (const auto& [index, data] : Salary_MemberList_) {
        if (data.bSelect_) chosen.push_back(data.Index_);
    }
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

void TableListView_Salary_Member::SelectClear() {
    // Clears the record without redrawing rows. They are filled again when the panel is next shown
    // and _BuildList runs.
    for (auto& [index, data] : Salary_MemberList_) data.bSelect_ = false;
}

// The panel of the choice.

Panel_Salary_Member::Panel_Salary_Member() = default;
Panel_Salary_Member::~Panel_Salary_Member() = default;

void Panel_Salary_Member::awake() {
    view_ = ui::Layout(node());
    list_ = std::make_unique<TableListView_Salary_Member>();
    list_->bind(view_);
    view_.onClick("BTN_Salary_Member_Close", this, &Panel_Salary_Member::OnBTN_Close);
    view_.onClick("BTN_All_Select", this, &Panel_Salary_Member::OnBTN_All_Select);
}

void Panel_Salary_Member::Show() {
    node().setActive(true);
    view_.setText("Const_Label_All_Select_", tr("WORD_ALL_SELECT"));
    // Without members there is nothing to choose from, so the panel closes again before the list
    // is built.
    if (family().MemberList_.empty()) {
        Hide();
        return;
    }
    list_->_BuildList();
    list_->Reset();
}

void Panel_Salary_Member::Hide() {
    node().setActive(false);
    // Closing drops the ticks. OnBTN_Salary_Confirm therefore finds chosen members only while this
    // panel is open.
    SelectClear();
}

void Panel_Salary_Member::SelectClear() {
    list_->SelectClear();
}

void Panel_Salary_Member::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Salary_Member::OnBTN_All_Select() {
    playSound(SOUND_NUMBER::CLICK);
    list_->All_Select();
}

std::optional<std::vector<uint8_t>> Panel_Salary_Member::GetSelectMember_Array() const {
    return list_->GetSelectMember_Array();
}

// The tab.

void Panel_Family_Management::awake() {
    view_ = ui::Layout(node());
    grid_ = view_.node("UIGrid_Applicant_");
    Input_Hello_Message_ = view_.find<ui::Input>("Input_Hello_Message_");
    Input_Salary_ = view_.find<ui::Input>("Input_Salary_");
    Input_Salary_Message_ = view_.find<ui::Input>("Input_Salary_Message_");
    // The panel of recipients is added as a component here, so the tab can use it in Show, Hide
    // and the salary request.
    Panel_Salary_Member_ = view_.node("Panel_Salary_Member_").add<Panel_Salary_Member>();
    view_.onClick("BTN_Salary_Tap", this, &Panel_Family_Management::OnBTN_Salary_Tap);
    view_.onClick("BTN_Applicant_Tap", this, &Panel_Family_Management::OnBTN_Applicant_Tap);
    view_.onClick("BTN_AboutFamily", this, &Panel_Family_Management::OnBTN_AboutFamily);
    view_.onClick("BTN_Hello_Message_Ok", this, &Panel_Family_Management::OnBTN_Hello_Message_Ok);
    view_.onClick("BTN_Hello_Message_Cancel", this, &Panel_Family_Management::OnBTN_Hello_Message_Cancel);
    view_.onClick("BTN_FamilyMark", this, &Panel_Family_Management::OnBTN_FamilyMark);
    view_.onClick("Button_FamilyDelete_", this, &Panel_Family_Management::OnBTN_FamilyDelete);
    view_.onClick("Button_Salary_Member_", this, &Panel_Family_Management::OnBTN_Salary_Member);
    view_.onClick("BTN_Salary_Confirm", this, &Panel_Family_Management::OnBTN_Salary_Confirm);
    view_.onToggle("Toggle_Salary_Chip_", this, &Panel_Family_Management::OnBTN_Chip);
    view_.onToggle("Sprite_Token_", this, &Panel_Family_Management::OnBTN_Token);
}

// Clears old connections first, so that a repeated Show does not handle an event twice. Each event
// connected here must also be listed in unsubscribe.
void Panel_Family_Management::subscribe() {
    unsubscribe();
    auto& manager = family();
    manager.onApplicantListEvent_.connect(this, [this] {
        Rebuild_ApplicantList();
        Refresh_ApplicantCount();
    });
    manager.onJoin_AllowDenyEvent_.connect(this, &Panel_Family_Management::OnApplicantsChanged);
    manager.onJoin_CancelEvent_.connect(this, &Panel_Family_Management::OnApplicantsChanged);
    manager.onFamilyDeleteEvent_.connect(this, &Panel_Family_Management::leaveForFamilyWindow);
    manager.onSalaryEvent_.connect(this, &Panel_Family_Management::OnSalaryEvent);
    manager.onUploadFamilyMarkEvent_.connect(this, &Panel_Family_Management::Refresh_FamilyMark);
    manager.onChangeHelloMessageEvent_.connect(this, &Panel_Family_Management::OnChangeHelloMessageEvent);
    manager.onChanged_DonatedEvent_.connect(this, &Panel_Family_Management::Refresh_Info);
    manager.onPromoteDemoteEvent_.connect(this, &Panel_Family_Management::OnPromoteDemoteEvent);
    // The flag of the event is dropped: once the lead is reported as handed over, the tab closes
    // in either case.
    manager.onZelkEntrustEvent_.connect(this, [this](bool) { leaveForFamilyWindow(); });
    manager.onZelk_OutEvent_.connect(this, &Panel_Family_Management::OnZelk_OutEvent);
}

void Panel_Family_Management::unsubscribe() {
    auto& manager = family();
    manager.onApplicantListEvent_.disconnect(*this);
    manager.onJoin_AllowDenyEvent_.disconnect(*this);
    manager.onJoin_CancelEvent_.disconnect(*this);
    manager.onFamilyDeleteEvent_.disconnect(*this);
    manager.onSalaryEvent_.disconnect(*this);
    manager.onUploadFamilyMarkEvent_.disconnect(*this);
    manager.onChangeHelloMessageEvent_.disconnect(*this);
    manager.onChanged_DonatedEvent_.disconnect(*this);
    manager.onPromoteDemoteEvent_.disconnect(*this);
    manager.onZelkEntrustEvent_.disconnect(*this);
    manager.onZelk_OutEvent_.disconnect(*this);
}

// Brings the tab back to a known state: inputs emptied, the greeting box closed, the salary page
// in front and no recipients chosen. The node is made active first because Refresh_FamilyMark
// skips an inactive one.
void Panel_Family_Management::Show() {
    node().setActive(true);
    subscribe();
    Input_Salary_Message_->placeholder().setText("");
    Input_Salary_Message_->clear();
    Input_Hello_Message_->clear();
    view_.hide("Change_HelloMessage_");
    view_.show("Sprite_Token_", managementInKorean());
    // Calls the switch directly and not the button's handler, which would play the click.
    OnOff_Tap(0);
    Refresh_Text();
    Refresh_Info();
    Refresh_FamilyMark();
    Refresh_ApplicantCount();
    Panel_Salary_Member_->Hide();
    view_.show("Button_Salary_Member_", family().SC_FM_RST_IS_USE_.EnableSalaryButton_ == 1);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("패밀리_관리");
}

void Panel_Family_Management::Hide() {
    unsubscribe();
    grid_->destroyChildren();
    grid_->getInChildren<ui::Grid>()->reposition();
    if (Panel_Salary_Member_->node().activeSelf()) Panel_Salary_Member_->Hide();
    node().setActive(false);
}

void Panel_Family_Management::leaveForFamilyWindow() {
    Hide();
    sharedWindow<Panel_Family_NEW>().Show();
}

void Panel_Family_Management::OnOff_Tap(int index) {
    const Color off = ConstFunctions::GetColorFromRGB(58, 58, 58);
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        view_.find<ui::Sprite>(ui::format("Button_TAP_{0}", i))->setColor(chosen ? Color::white() : off);
        view_.find<ui::Label>(ui::format("Label_TAP_{0}", i))
            ->setColor(chosen ? ui::color("on-gold") : ui::color("mist"));
    }
    // An index other than 0 or 1 would dim both buttons but leave the page that is open in place.
    if (index == 0 || index == 1) {
        view_.show("DeterminingSalary_", index == 0);
        view_.show("Applicant_List_", index == 1);
    }
}

void Panel_Family_Management::OnBTN_Salary_Tap() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(0);
}

void Panel_Family_Management::OnBTN_Applicant_Tap() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(1);
    waitForReply();
    // The page opens at once with the rows it has, and the list is filled anew when
    // onApplicantListEvent_ reports the answer.
    SendFunctions::FM_Send_Family_ApplicantList();
}

void Panel_Family_Management::Refresh_Text() {
    struct Caption {
        const char* label;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {{"Const_Label_InfoTitle_", "WORD_FAMILY_INFO"},
                                            {"Const_Label_Buget_", "WORD_BUDGET"},
                                            {"Const_Label_ZelkName_", "WORD_ZELK"},
                                            {"Const_Label_Date_", "WORD_FOUNDING_DAY"},
                                            {"Const_Label_MemberCount_", "WORD_MEMBER_COUNT"},
                                            {"Const_Label_Salary_Confirm_", "WORD_SEND"},
                                            {"Const_Label_FamilyDelete_", "WORD_FAMILY_DELETE"},
                                            {"Const_Label_Applicant_", "WORD_FAMILY_APPLICANT_LIST"},
                                            {"Const_Label_AboutFamily_", "WORD_FAMILY_HELLO_MESSAGE"},
                                            {"Const_Label_HelloMessage_", "WORD_FAMILY_HELLO_MESSAGE_CHANGE"},
                                            {"Const_Label_HelloMessage_Ok_", "WORD_DECISION"},
                                            {"Const_Label_HelloMessage_Cancel_", "WORD_CANCEL"},
                                            {"Label_Explain_0", "FAMILY_MANAGEMENT_EXPLAIN_1"},
                                            {"Label_Explain_1", "FAMILY_MANAGEMENT_EXPLAIN_2"},
                                            {"Label_Explain_2", "FAMILY_MANAGEMENT_EXPLAIN_3"},
                                            {"Label_Explain_3", "FAMILY_MANAGEMENT_EXPLAIN_4"},
                                            {"Label_Explain_4", "FAMILY_MANAGEMENT_EXPLAIN_5"},
                                            {"Label_TAP_0", "WORD_SALARY_MANAGEMENT"},
                                            {"Label_TAP_1", "WORD_FAMILY_APPLICANT_LIST"},
                                            {"Label_Title_", "WORD_FAMILY_FUNDING"},
                                            {"Const_Label_Member_Select_", "WORD_FAMILY_MEMBER_SELECT"}};
    for (const Caption& caption : kCaptions) view_.setText(caption.label, tr(caption.key));
    view_.setText("Const_Label_HelloMessage_Limit_", tr("MAX_TEXT_COMMENT_LENGTH", kLongestGreeting + 1));
    // The smallest salary allowed serves as the hint and as the first value. It is written with
    // grouped digits, which OnBTN_Salary_Confirm reduces to plain ones before it reads the number.
    const std::string minimum = ConstFunctions::GetStringWith3Dot(family().SC_FM_RST_IS_USE_.Salary_Min_);
    Input_Salary_->placeholder().setText(minimum);
    Input_Salary_->setText(minimum);
    // Deleting the family is offered to the holder of the lead alone; other officers do not see
    // the button.
    view_.show("Button_FamilyDelete_", ownStatus() == Status::ZELK);
}

void Panel_Family_Management::Refresh_Info() {
    const FAMILY_DATA& own = ownFamily();
    view_.setText("Label_FamilyName_", own.FamliyName_);
    view_.setText("Label_Rank_", ui::format("Rank-{0}", own.Rank_));
    view_.setText("Label_Buget_", ConstFunctions::GetStringWith3Dot(own.Budget_));
    view_.setText("Label_ZelkName_", own.ZelkName_);
    view_.setText("Label_Date_",
                  ConstFunctions::GetDateStringFromUnixTime(static_cast<uint32_t>(own.MadeTimeStamp_ & 0xFFFFFFFF)));
    view_.setText("Label_MemberCount_", ui::format("{0}", own.MemberCount_));
    view_.setText("Label_AboutFamily_", own.HelloMessage_);
}

void Panel_Family_Management::Refresh_FamilyMark() {
    if (!node().activeSelf()) return;
    const FAMILY_DATA& own = ownFamily();
    drawMark(view_.node("QvDownLoadTexture_Family_Mark_"), &view_.node("Sprite_FamilyMark"), own.FamilyID_,
             own.UploadMark_ == 1);
}

// Shows the badge while there are applicants. The sound is played only when the badge appears, so
// a second applicant is silent, and it can play again once the list has been empty.
void Panel_Family_Management::Refresh_ApplicantCount() {
    Node& badge = view_.node("Sprite_ApplicantCount_");
    if (family().ApplicantDataList_.empty()) {
        badge.setActive(false);
        return;
    }
    if (badge.activeSelf()) return;
    playSound(SOUND_NUMBER::BUDDY_NOTIFY);
    badge.setActive(true);
}

void Panel_Family_Management::Rebuild_ApplicantList() {
    grid_->destroyChildren();
    for (const auto& [index, applicant] : family().ApplicantDataList_) {
        const ui::Layout row = view_.instantiate("FamilyApplicantItem", *grid_);
        // Rows are named by the applicant's index here, not by a running place as in the member
        // list.
        row.root().setName(rowName(index));
        row.root().add<FamilyApplicantItem>().SetData(index);
    }
    view_.find<ui::ScrollView>("UIScrollView_Applicant_")->resetPosition();
    grid_->getInChildren<ui::Grid>()->reposition();
}

// An applicant was accepted, denied or withdrew: the rows and the badge change, and the member
// count in the info may change with them.
void Panel_Family_Management::OnApplicantsChanged() {
    Rebuild_ApplicantList();
    Refresh_ApplicantCount();
    Refresh_Info();
}

void Panel_Family_Management::OnBTN_AboutFamily() {
    playSound(SOUND_NUMBER::CLICK);
    // The present greeting is shown as a hint behind an empty input, so the user starts from
    // nothing and still sees the old text.
    Input_Hello_Message_->placeholder().setText(ownFamily().HelloMessage_);
    Input_Hello_Message_->clear();
    view_.show("Change_HelloMessage_");
}

void Panel_Family_Management::OnBTN_Hello_Message_Ok() {
    const std::string text = Input_Hello_Message_->text();
    // Refused without a message, and the input keeps its text. Words that StringManager matches
    // are refused as well, but with a message and an emptied input.
    if (hasFourByteCharacter(text)) return;
    if (StringManager::Instance().IsMatched(text)) {
        tell(tr("NOT_ALLOWED_CHARACTER"));
        Input_Hello_Message_->clear();
        return;
    }
    // A longer text is cut and not refused. The box stays open after sending, until
    // OnChangeHelloMessageEvent closes it.
    Hello_Message_ = firstCharacters(text, kLongestGreeting);
    playSound(SOUND_NUMBER::CLICK);
    waitForReply();
    SendFunctions::FM_Send_Family_Hello_Message(Hello_Message_);
}

void Panel_Family_Management::OnBTN_Hello_Message_Cancel() {
    view_.hide("Change_HelloMessage_");
}

void Panel_Family_Management::OnChangeHelloMessageEvent() {
    view_.setText("Label_AboutFamily_", ownFamily().HelloMessage_);
    view_.hide("Change_HelloMessage_");
}

// First step towards a new mark: permission to read the pictures, then a question to the user,
// then the album. Each callback is wrapped in whileAlive, as the tab may be gone when the answer
// comes.
void Panel_Family_Management::OnBTN_FamilyMark() {
    playSound(SOUND_NUMBER::CLICK);
    AndroidPermissionsManager::RequestPermission_READ_EXTERNAL_STORAGE(
        whileAlive(*this, [this] { OnGrantedCallback_Picture(); }),
        whileAlive(*this, [this] { OnDeniedCallback_Picture(); }));
}

void Panel_Family_Management::OnGrantedCallback_Picture() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_FAMILY_MARK_UPLOAD"),
                                          whileAlive(*this, [this] { ShowFamilyMark(); }));
}

void Panel_Family_Management::OnDeniedCallback_Picture() {
    log::debug("The family mark needs the pictures, which were refused.");
}

void Panel_Family_Management::ShowFamilyMark() {
    ImageSelectedManager::Instance().OpenAlbum(PHOTO_UPLOAD_TYPE::FAMILY_MARK);
}

void Panel_Family_Management::OnBTN_FamilyDelete() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_FAMILY_DELETE"),
                                          whileAlive(*this, [this] { OnFamilyDelete(); }));
}

void Panel_Family_Management::OnFamilyDelete() {
    waitForReply();
    SendFunctions::FM_Send_Family_Delete();
}

void Panel_Family_Management::OnPromoteDemoteEvent(bool /*bMy*/) {
    // The own position is read again on each such event, so the flag is not needed: whoever is no
    // longer an officer is taken out of this tab.
    if (!ownIsOfficer()) leaveForFamilyWindow();
}

void Panel_Family_Management::OnZelk_OutEvent(uint8_t My) {
    if (My == 1) leaveForFamilyWindow();
}

// Salaries.

void Panel_Family_Management::OnBTN_Chip(bool on) {
    // The toggle also reports being switched off, which says nothing about the new choice, so only
    // switching on is handled.
    if (!on) return;
    SalaryType_ = kManagedChip;
    // Choosing the type already in use is silent; the click is played only for a real change.
    if (SalaryType_ == Old_SalaryType_) return;
    Old_SalaryType_ = SalaryType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Family_Management::OnBTN_Token(bool on) {
    if (!on) return;
    SalaryType_ = kManagedToken;
    if (SalaryType_ == Old_SalaryType_) return;
    Old_SalaryType_ = SalaryType_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_Family_Management::OnBTN_Salary_Member() {
    playSound(SOUND_NUMBER::CLICK);
    if (!Panel_Salary_Member_->node().activeSelf()) Panel_Salary_Member_->Show();
}

// Checks everything that can be checked here before a request goes: the amount, the message, the
// recipients and the budget. A check that fails returns early, and no request is sent.
void Panel_Family_Management::OnBTN_Salary_Confirm() {
    const std::string typed = Input_Salary_->text();
    if (typed.empty()) return;
    std::string digits;
    for (const char c : typed) {
        // Keeps the digits and drops the rest, so 1,500 is read as 1500. Text without a single
        // digit ends the call below.
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty()) return;
    int64_t amount = 0;
    for (const char c : digits) {
        // Tests before multiplying, as signed overflow is undefined. The largest value is
        // 9223372036854775807: after 922337203685477580 a final 7 still fits, while for an 8 the
        // limit is 922337203685477579 and the call ends.
        if (amount > (std::numeric_limits<int64_t>::max() - (c - '0')) / 10) return;
        amount = amount * 10 + (c - '0');
    }
    const int64_t minimum = family().SC_FM_RST_IS_USE_.Salary_Min_;
    // The minimum itself is allowed; only a smaller amount is refused, with a message that names
    // the limit.
    if (amount < minimum) {
        tell(tr("FAMILY_MINIMUM_AMOUNT", std::to_string(minimum)));
        return;
    }
    std::string message = Input_Salary_Message_->text();
    if (hasFourByteCharacter(message)) return;
    if (StringManager::Instance().IsMatched(message)) {
        tell(tr("NOT_ALLOWED_CHARACTER"));
        Input_Salary_Message_->clear();
        Salary_Message_.clear();
        return;
    }
    Salary_Message_ = firstCharacters(message, kLongestSalaryMessage);
    // Has a fixed size for the request. The places after the chosen members stay 0, and count
    // tells how many are filled.
    std::array<uint8_t, kSalaryRecipients> indexes{};
    int64_t recipients = 0;
    uint8_t count = 0;
    if (const auto chosen = Panel_Salary_Member_->GetSelectMember_Array()) {
        // Limits the copy to the size of the array, which copy_n would not check itself.
        const size_t taken = std::min<size_t>(chosen->size(), kSalaryRecipients);
        std::copy_n(chosen->begin(), taken, indexes.begin());
        recipients = static_cast<int64_t>(chosen->size());
        count = static_cast<uint8_t>(taken);
    } else {
        // Nobody was chosen, so count stays 0 and the cost is reckoned for all members of the
        // family.
        recipients = ownFamily().MemberCount_;
    }
    int64_t total = 0;
    // A product too large for 64 bits is treated like one above the budget. For 1000 each to 3
    // members the total is 3000: a budget of 3000 is enough, 2999 is not.
    if (__builtin_mul_overflow(amount, recipients, &total) || total > ownFamily().Budget_) {
        tell(tr("WORD_BUDGET_LOW"));
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    waitForReply();
    SendFunctions::FM_Send_Family_Zelk_Give_Salary(static_cast<REWARD_TYPE>(SalaryType_), amount, Salary_Message_,
                                                   count, indexes);
}

void Panel_Family_Management::OnSalaryEvent(const SC_FM_ZELK_RST_GIVE_SALARY& record) {
    const bool paid = record.Result_ == FAMILY_GIVE_SALARY_RESULT::SUCCEED;
    const bool asked = record.Result_ == FAMILY_GIVE_SALARY_RESULT::REQ_SUCCEED;
    // Two results carry a new budget, and any other leaves the data and the screen as they are.
    if (!paid && !asked) return;
    auto& manager = family();
    // The manager holds the budget twice, in the own info and in the list of families under the
    // name. Both are set, so they agree, and this must precede Refresh_Info, which reads it. A
    // family missing from the list is not added.
    manager.MyInfo_.Info_[0].Budget_ = record.LeftValue_;
    const std::string name = manager.MyInfo_.Info_[0].FamliyName_;
    const auto at = manager.FamilyDataList_.find(name);
    if (at != manager.FamilyDataList_.end()) at->second.Budget_ = record.LeftValue_;
    Refresh_Info();
    if (asked) tell(tr("WORD_FAMILY_FUNDING_COMPLETED"));
}

}  // namespace zelk
