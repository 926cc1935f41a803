/*
 * Draws the player's own family with its daily bonus, the way out and the list of its members, and
 * lets an officer change a member's position or expel them. Show connects to the events of the
 * family manager and builds the rows; Hide disconnects first and then destroys them. Buttons and
 * choices send requests, and the answers come back as events that redraw from the data the manager
 * holds. A row keeps a member's index, not a pointer, and looks the record up on each use, so a
 * member who has gone is met as a null record.
 */
#include "family/view/panel_family_info.h"

#include <algorithm>

#include "family/panel_family_new.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "lobby/etc/manager_etc.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "ui/drop_down.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace family_view;
using Status = FAMILY_MEMBER_STATUS;

constexpr std::string_view kRowTemplate = "FamilyMemberItem_NEW";

Status statusOf(const FAMILY_MEMBER_DATA& member) {
    return member.Status_;
}

// Whether the viewer may open the position of a member in that position.
bool mayChange(Status viewer, Status member) {
    if (!isOfficer(viewer)) return false;
    switch (member) {
        case Status::ZELK: return false;
        // Holders of the same office cannot change each other, so a VICEZELK does not open another
        // VICEZELK, and the next line does the same for NO_2.
        case Status::VICEZELK: return viewer != Status::VICEZELK;
        case Status::NO_2: return viewer != Status::NO_2;
        case Status::NORMAL: return true;
        default: return false;
    }
}

}  // namespace

// A member row.

void FamilyMemberItem::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Select", this, &FamilyMemberItem::OnBTN_Select);
}

// Looks the record up anew on each call and gives null once the index is no longer held. Callers
// test for that, because a popup or an event can outlast the member.
const FAMILY_MEMBER_DATA* FamilyMemberItem::member() const {
    return heldMember(MemberIndex_);
}

void FamilyMemberItem::SetData(uint8_t MemberIndex, uint8_t Rank) {
    MemberIndex_ = MemberIndex;
    Rank_ = Rank;
    // Has to be cleared before Refresh below: that call sets the position list to the current
    // position, and the notification this raises must be taken for the first change and not for a
    // choice of the user.
    bChange_ = false;
    hasRecord_ = member() != nullptr;
    // Places count from 1, so the first row, the third and so on take the lighter of the two
    // stripes.
    const bool odd = Rank % 2 == 1;
    view_.find<ui::Sprite>("Sprite_Bg_")
        ->setColor(odd ? ConstFunctions::GetColorFromRGBA(57, 64, 63, 128)
                       : ConstFunctions::GetColorFromRGBA(34, 39, 39, 128));
    if (hasRecord_) Refresh();
}

// Redraws the whole row from the current record, so it can run again after any event. Without a
// record the old contents stay.
void FamilyMemberItem::Refresh() {
    const FAMILY_MEMBER_DATA* data = member();
    if (!data) return;
    const Status viewer = ownStatus();
    const Status position = statusOf(*data);
    view_.setText("Label_Time_", sinceLastLogin(data->LastLoginTime_));
    view_.setText("Label_Rank_", ConstFunctions::GetStringWith3Dot(Rank_));
    // The first three places wear a medal and the rest a number: place 2 shows the sprite
    // family/medal_2 and hides the label, place 4 hides the medal and shows the label.
    view_.show("Medal_", Rank_ >= 1 && Rank_ <= 3);
    view_.show("Label_Rank_", Rank_ > 3);
    if (Rank_ >= 1 && Rank_ <= 3) view_.setSprite("Medal_", ui::format("family/medal_{0}", Rank_));
    view_.setText("Label_NickName_", data->UserName_);
    view_.setText("Label_Donated_", ConstFunctions::GetStringWith3Dot(data->Donated_));
    const bool own = data->MemberIndex_ == family().MyInfo_.MemberIndex_;
    view_.show("Own_", own);
    view_.show("OwnTag_", own);
    const PositionLook look = showPosition(view_, position);
    // Both tests must hold: the position has a look to show, and the viewer's office reaches that
    // of the member. Otherwise the list and its arrow stay hidden.
    const bool clickable = look.shown && mayChange(viewer, position);
    view_.show("PopList_", clickable);
    view_.show("Chevron_", clickable);
    Set_PopList();
}

// Offers what the viewer's own position permits, then sets the list to the member's present
// position. Runs on each Refresh and again after an expulsion was picked, to put the list back.
void FamilyMemberItem::Set_PopList() {
    const Ref<ui::DropDown> list = view_.find<ui::DropDown>("PopList_");
    std::vector<std::string> entries;
    const Status viewer = ownStatus();
    switch (viewer) {
        case Status::ZELK:
            entries = {tr("WORD_ZELK"), tr("WORD_VICE_ZELK"), tr("WORD_FAMILY_NO_2"), tr("WORD_MEMBER"),
                       tr("WORD_EXPEL")};
            break;
        case Status::VICEZELK: entries = {tr("WORD_FAMILY_NO_2"), tr("WORD_MEMBER"), tr("WORD_EXPEL")}; break;
        case Status::NO_2: entries = {tr("WORD_EXPEL")}; break;
        default: break;
    }
    list->setOptions(entries);
    // The flag keeps the handler connected once however often the row is refreshed. With two
    // connections, one change would run the handler twice: the first run would use up the skipped
    // change, and the second would act on it. The connection comes before the select below, so
    // that the row hears that first change.
    if (isOfficer(viewer) && !selectionConnected_) {
        list->changed.connect(this, [this](int) { SetCurrentSelection(); });
        selectionConnected_ = true;
    }
    const FAMILY_MEMBER_DATA* data = member();
    if (!data) return;
    const PositionLook look = positionLook(statusOf(*data));
    if (!look.shown) return;
    // The position is found by its translated text, so the look and the entries must take the same
    // words for it. A VICEZELK looking at another VICEZELK finds nothing, as that entry is not
    // offered to them.
    const auto at = std::ranges::find(entries, look.text);
    // The value that the list is set to counts as its first change.
    if (at != entries.end()) {
        list->select(static_cast<int>(at - entries.begin()), ui::Notify::Yes);
    } else {
        // Nothing was selected, so no change of the code's own making is due, and the very next
        // one already comes from the user.
        bChange_ = true;
    }
}

// Handles each change of the list. While bChange_ is false the change is the one made by
// Set_PopList, which is used up here; later ones are matched against the translated entries and
// lead to a question before anything is sent.
void FamilyMemberItem::SetCurrentSelection() {
    if (!bChange_) {
        bChange_ = true;
        return;
    }
    const FAMILY_MEMBER_DATA* data = member();
    if (!data) return;
    const std::string chosen = view_.find<ui::DropDown>("PopList_")->value();
    const std::string nickname = data->UserName_;
    const auto popups = PopupManager::GetInst();
    struct Choice {
        Status status;
        const char* key;
    };
    static constexpr Choice kChoices[] = {{Status::ZELK, "WORD_ZELK"},
                                          {Status::VICEZELK, "WORD_VICE_ZELK"},
                                          {Status::NO_2, "WORD_FAMILY_NO_2"},
                                          {Status::NORMAL, "WORD_MEMBER"}};
    for (const Choice& choice : kChoices) {
        if (chosen != tr(choice.key)) continue;
        // Picking the present position asks nothing. This also ends the call when a later Refresh
        // sets the list to its current value while bChange_ is already true.
        if (choice.status == statusOf(*data)) return;
        // Kept in the row because the request goes out only after the question is answered;
        // Meber_Promote_Demode reads it then.
        MemberPosition_ = static_cast<uint8_t>(choice.status);
        if (choice.status == Status::ZELK) {
            // The question can stay open while Rebuild destroys this row, so the callback is tied
            // to the life of the row through whileAlive.
            popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_ZELK_ENTRUST", nickname),
                                 whileAlive(*this, [this] { Meber_Zelk_Entrust(); }));
        } else {
            popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("FAMILY_CHANGE_JOB", nickname),
                                 whileAlive(*this, [this] { Meber_Promote_Demode(); }));
        }
        return;
    }
    if (chosen != tr("WORD_EXPEL")) return;
    MemberPosition_ = 0;
    popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("DO_YOU_WANT_TO_EXPEL", nickname),
                         whileAlive(*this, [this] { OnRealZelkOut(); }));
    // Expulsion is an action and not a position, so the list goes back to the member's position at
    // once, without waiting for the answer. Clearing the flag first lets the change this causes be
    // skipped.
    bChange_ = false;
    Set_PopList();
}

// Asks a second time before an expulsion; Zelk_Out sends only after both questions are confirmed.
// The record is looked up again because the member may have left while the first question stood
// open.
void FamilyMemberItem::OnRealZelkOut() {
    const FAMILY_MEMBER_DATA* data = member();
    if (!data) return;
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL,
                                          tr("ARE_YOU_SURE_YOU_WANT_TO_EXPEL", std::string(data->UserName_)),
                                          whileAlive(*this, [this] { Zelk_Out(); }));
    bChange_ = false;
    Set_PopList();
}

void FamilyMemberItem::Meber_Zelk_Entrust() {
    waitForReply();
    SendFunctions::FM_Send_Family_Meber_Zelk_Entrust(MemberIndex_);
}

void FamilyMemberItem::Meber_Promote_Demode() {
    waitForReply();
    // Turns the byte stored by SetCurrentSelection back into a status. That byte must therefore
    // still hold the position that was asked about.
    SendFunctions::FM_Send_Family_Meber_Promote_Demode(MemberIndex_, static_cast<Status>(MemberPosition_));
}

void FamilyMemberItem::Zelk_Out() {
    waitForReply();
    SendFunctions::FM_Send_Family_Zelk_Out(MemberIndex_);
}

void FamilyMemberItem::OnBTN_Select() {
    onMemberDetailEvent.emit(MemberIndex_);
}

// The tab.

void Panel_Family_Info::awake() {
    view_ = ui::Layout(node());
    grid_ = view_.node("UIGrid_Member_");
    view_.onClick("Button_Today_Bonus_", this, &Panel_Family_Info::OnBTN_Today_Bonus);
    view_.onClick("Button_Secession_", this, &Panel_Family_Info::OnBTN_Secession);
}

// Disconnects first, so a second Show without a Hide between does not leave two connections and
// handle each event twice. An event added here needs its line in unsubscribe as well.
void Panel_Family_Info::subscribe() {
    unsubscribe();
    auto& manager = family();
    manager.onOutEvent_.connect(this, &Panel_Family_Info::OnOutEvent);
    manager.onMeberDataDetailEvent_.connect(this, &Panel_Family_Info::OnMeberDataDetailEvent);
    manager.onFamilyTodayBonusEvent_.connect(this, &Panel_Family_Info::OnFamilyTodayBonusEvent);
    manager.onMeberListEvent_.connect(this, &Panel_Family_Info::OnMeberListEvent);
    manager.onUploadFamilyMarkEvent_.connect(this, &Panel_Family_Info::OnUploadFamilyMarkEvent);
    manager.onChangeHelloMessageEvent_.connect(this, &Panel_Family_Info::OnChangeHelloMessageEvent);
    manager.onZelk_OutEvent_.connect(this, &Panel_Family_Info::OnZelk_OutEvent);
    manager.onPromoteDemoteEvent_.connect(this, &Panel_Family_Info::OnPromoteDemoteEvent);
    manager.onZelkEntrustEvent_.connect(this, &Panel_Family_Info::OnZelkEntrustEvent);
    manager.onChanged_DonatedEvent_.connect(this, &Panel_Family_Info::OnChanged_DonatedEvent);
    manager.onChangeNameEvent_.connect(this, &Panel_Family_Info::OnChangeNameEvent);
}

void Panel_Family_Info::unsubscribe() {
    auto& manager = family();
    manager.onOutEvent_.disconnect(*this);
    manager.onMeberDataDetailEvent_.disconnect(*this);
    manager.onFamilyTodayBonusEvent_.disconnect(*this);
    manager.onMeberListEvent_.disconnect(*this);
    manager.onUploadFamilyMarkEvent_.disconnect(*this);
    manager.onChangeHelloMessageEvent_.disconnect(*this);
    manager.onZelk_OutEvent_.disconnect(*this);
    manager.onPromoteDemoteEvent_.disconnect(*this);
    manager.onZelkEntrustEvent_.disconnect(*this);
    manager.onChanged_DonatedEvent_.disconnect(*this);
    manager.onChangeNameEvent_.disconnect(*this);
}

// The node is made active first, because Refresh_FamilyMark does nothing on an inactive one. The
// order of the grid is set before Rebuild, which already lays the rows out by it.
void Panel_Family_Info::Show() {
    node().setActive(true);
    // Rows are named by their place so that the larger name, the better place, comes first.
    grid_->getInChildren<ui::Grid>()->order = [](const Node& a, const Node& b) { return a.name() > b.name(); };
    subscribe();
    Rebuild();
    Refresh_Text();
    Refresh_Info();
    Refresh_FamilyMark();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("패밀리_정보");
}

// Disconnecting comes first, so that no event can build rows again in a hidden tab.
void Panel_Family_Info::Hide() {
    unsubscribe();
    destroyRows();
    node().setActive(false);
}

void Panel_Family_Info::destroyRows() {
    grid_->destroyChildren();
    grid_->getInChildren<ui::Grid>()->reposition();
}

std::vector<Ref<FamilyMemberItem>> Panel_Family_Info::rows() const {
    std::vector<Ref<FamilyMemberItem>> found;
    for (const auto& child : grid_->children()) {
        if (const auto row = child->get<FamilyMemberItem>()) found.push_back(row);
    }
    return found;
}

// Compares in three ways: negative puts a before b, positive puts it after, zero leaves them
// level. The larger donation wins outright, so 500 stands before 300 whatever the positions. With
// equal donations the order is ZELK, VICEZELK, NO_2, NORMAL.
int Panel_Family_Info::OnCustomSort_Rank(const FAMILY_MEMBER_DATA& a, const FAMILY_MEMBER_DATA& b) {
    if (a.Donated_ != b.Donated_) return a.Donated_ > b.Donated_ ? -1 : 1;
    const Status left = statusOf(a);
    const Status right = statusOf(b);
    if (left == right) return 0;
    if (left == Status::ZELK) return -1;
    // From here on left is not ZELK and differs from right. For example, a NORMAL against a
    // VICEZELK with the same donation gives 1 and goes behind.
    switch (right) {
        case Status::ZELK: return 1;
        case Status::VICEZELK: return left == Status::NORMAL || left == Status::NO_2 ? 1 : 0;
        case Status::NO_2: return left == Status::VICEZELK ? -1 : left == Status::NORMAL ? 1 : 0;
        case Status::NORMAL: return left == Status::NO_2 || left == Status::VICEZELK ? -1 : 0;
        default: return 0;
    }
}

std::vector<FAMILY_MEMBER_DATA> Panel_Family_Info::orderedMembers() {
    std::vector<FAMILY_MEMBER_DATA> members;
    for (const auto& [index, member] : family().MemberList_) members.push_back(member);
    // The sort is stable, so members that compare as level keep the order in which MemberList_
    // yields them and do not swap places between two rebuilds. It works on copies and leaves the
    // manager's list alone.
    std::ranges::stable_sort(
        members, [](const FAMILY_MEMBER_DATA& a, const FAMILY_MEMBER_DATA& b) { return OnCustomSort_Rank(a, b) < 0; });
    return members;
}

// Throws the rows away and makes one per member, for changes that add or remove members or alter
// names. A mere change of donation reuses the rows in OnChanged_DonatedEvent.
void Panel_Family_Info::Rebuild() {
    grid_->destroyChildren();
    int place = 0;
    for (const FAMILY_MEMBER_DATA& member : orderedMembers()) {
        ++place;
        const ui::Layout row = view_.instantiate(kRowTemplate, *grid_);
        // The name carries the order: the grid sorts its children by name, not by the order in
        // which they were made.
        row.root().setName(rowName(place));
        const Ref<FamilyMemberItem> item = row.root().add<FamilyMemberItem>();
        item->SetData(member.MemberIndex_, static_cast<uint8_t>(place));
        item->onMemberDetailEvent.connect(this, &Panel_Family_Info::OnMemberDetailEvent);
    }
    Refresh_Info();
    Reposition();
}

void Panel_Family_Info::Reposition() {
    view_.find<ui::ScrollView>("UIScrollView_Member_")->resetPosition();
    grid_->getInChildren<ui::Grid>()->reposition();
}

void Panel_Family_Info::Refresh_Text() {
    struct Caption {
        const char* label;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {{"Const_Label_InfoTitle_", "WORD_FAMILY_INFO"},
                                            {"Const_Label_Buget_", "WORD_BUDGET"},
                                            {"Const_Label_ZelkName_", "WORD_ZELK"},
                                            {"Const_Label_Date_", "WORD_FOUNDING_DAY"},
                                            {"Const_Label_MemberCount_", "WORD_MEMBER_COUNT"},
                                            {"Const_Label_AboutFamily_", "WORD_FAMILY_HELLO_MESSAGE"},
                                            {"Const_Label_Secession_", "WORD_FAMILY_LEAVE"},
                                            {"Const_Label_Rank_", "WORD_RANK"},
                                            {"Const_Label_NickName_", "WORD_NICKNAME"},
                                            {"Const_Label_Position_", "WORD_POSITION"},
                                            {"Const_Label_Donated_", "WORD_ACCUMULATE"},
                                            {"Const_Label_Time_", "WORD_HOUR"}};
    for (const Caption& caption : kCaptions) view_.setText(caption.label, tr(caption.key));
}

void Panel_Family_Info::Refresh_Info() {
    const FAMILY_DATA& own = ownFamily();
    view_.setText("Label_FamilyName_", own.FamliyName_);
    view_.setText("Label_Rank_", ui::format("Rank-{0}", own.Rank_));
    view_.setText("Label_Buget_", ConstFunctions::GetStringWith3Dot(own.Budget_));
    view_.setText("Label_ZelkName_", own.ZelkName_);
    // The date function takes 32 bits, so just the low half of the time stamp is passed on:
    // 4294967301, which is 2 to the 32nd plus 5, would be read as 5.
    view_.setText("Label_Date_",
                  ConstFunctions::GetDateStringFromUnixTime(static_cast<uint32_t>(own.MadeTimeStamp_ & 0xFFFFFFFF)));
    view_.setText("Label_MemberCount_", ui::format("{0}", own.MemberCount_));
    view_.setText("Label_AboutFamily_", own.HelloMessage_);
    Refresh_TodayBonus();
    // The holder of the lead gets no button to leave. Since Rebuild also comes through here, the
    // button follows the own status whenever the list is rebuilt.
    view_.show("Button_Secession_", ownStatus() != Status::ZELK);
}

void Panel_Family_Info::Refresh_FamilyMark() {
    if (!node().activeSelf()) return;
    const FAMILY_DATA& own = ownFamily();
    drawMark(view_.node("QvDownLoadTexture_Family_Mark_"), &view_.node("Sprite_FamilyMark"), own.FamilyID_,
             own.UploadMark_ == 1);
}

void Panel_Family_Info::Refresh_TodayBonus() {
    const uint8_t taken = family().MyInfo_.TodayBonus_;
    // Just 0, still to be taken, and 1, taken, have a look; a larger value leaves the button as it
    // was.
    if (taken > 1) return;
    // A bonus taken wears the grey face of a spent button; the button still answers, to say that it was taken.
    const Ref<ui::Sprite> button = view_.find<ui::Sprite>("Button_Today_Bonus_");
    button->setSprite(taken == 0 ? "kit/button_gold" : "kit/button_disabled");
    button->setColor(Color::white());
    view_.show("BonusGlow_", taken == 0);
    const Ref<ui::Label> caption = view_.find<ui::Label>("Const_Label_Today_Bonus_");
    caption->setText(tr(taken == 0 ? "WORD_GET_FAMILY_BONUS" : "WORD_I_GOT_FAMILY_BONUS"));
    caption->setColor(taken == 0 ? ui::color("on-gold") : ConstFunctions::GetDisable_Color_Text());
}

// Redraws the rows in place after a position was changed or the lead handed over. Ranks and row
// names are kept as they are.
void Panel_Family_Info::Refresh_MemberItem() {
    if (!node().activeSelf()) return;
    for (const auto& row : rows()) row->Refresh();
    Reposition();
}

// Moves the existing rows to their new places. Each is matched by member index, given its new rank
// and name, and the grid then sorts by those names: a row that rises from place 5 to place 2 gets
// Rank_ 2 and the name for 2. A row whose member is no longer listed is left alone.
void Panel_Family_Info::OnChanged_DonatedEvent() {
    Refresh_Info();
    const std::vector<FAMILY_MEMBER_DATA> members = orderedMembers();
    for (const auto& row : rows()) {
        const auto at = std::ranges::find_if(
            members, [&](const FAMILY_MEMBER_DATA& member) { return member.MemberIndex_ == row->MemberIndex_; });
        if (at == members.end()) continue;
        const int place = static_cast<int>(at - members.begin()) + 1;
        row->Rank_ = static_cast<uint8_t>(place);
        row->node().setName(rowName(place));
        row->Refresh();
    }
    Reposition();
}

void Panel_Family_Info::OnChangeHelloMessageEvent() {
    view_.setText("Label_AboutFamily_", ownFamily().HelloMessage_);
}

void Panel_Family_Info::leaveForFamilyWindow() {
    Hide();
    sharedWindow<Panel_Family_NEW>().Show();
}

void Panel_Family_Info::OnOutEvent() {
    // NONE means that it was the player who left, so the tab gives way to the family window.
    // Otherwise someone else went and the list is rebuilt.
    if (ownStatus() == Status::NONE) {
        leaveForFamilyWindow();
    } else {
        Rebuild();
    }
}

void Panel_Family_Info::OnZelk_OutEvent(uint8_t My) {
    if (My == 1) {
        leaveForFamilyWindow();
    } else {
        Rebuild();
    }
}

// First of three steps to a member's details: this request, then the user data asked for in
// OnMeberDataDetailEvent, then the window opened by OnUserDataDetail_NEW. Index 0 is taken for no
// member.
void Panel_Family_Info::OnMemberDetailEvent(uint8_t MemberIndex) {
    if (MemberIndex == 0) return;
    playSound(SOUND_NUMBER::CLICK);
    waitForReply();
    SendFunctions::FM_Send_Family_MemberDetail(MemberIndex);
    Detail_MemberIndex_ = MemberIndex;
}

void Panel_Family_Info::OnMeberDataDetailEvent(const SC_FM_RST_MEMBER_DATA_DETAIL& record) {
    FAMILY_MEMBER_DATA_DETAIL_ = record.MemberDataDetail_[0];
    waitForReply();
    // The callback is set before the request goes, so it is in place whenever the answer arrives.
    // It is a single slot, and a later assignment replaces this one.
    Manager_ETC::Instance().onUserDataDetail_NEW =
        whileAlive(*this, [this](const SC_RST_USER_INFO& user) { OnUserDataDetail_NEW(user); });
    SendFunctions::ETC_Send_User_Data_Detail_NEW(FAMILY_MEMBER_DATA_DETAIL_->UserID_);
}

void Panel_Family_Info::OnUserDataDetail_NEW(const SC_RST_USER_INFO& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    const FAMILY_MEMBER_DATA* member = heldMember(Detail_MemberIndex_);
    // The member may have left between the two answers, and the window needs the nickname from the
    // record, so without it nothing opens. The wait circle has been taken down above in either
    // case.
    if (!member || !FAMILY_MEMBER_DATA_DETAIL_) return;
    sharedWindow<Panel_UserInfoManager>().Show_FamilyMemberDataDetail(record, member->UserName_,
                                                                      *FAMILY_MEMBER_DATA_DETAIL_);
}

void Panel_Family_Info::OnBTN_Today_Bonus() {
    playSound(SOUND_NUMBER::CLICK);
    // A bonus already taken is answered here without a request. The button stays clickable for
    // this message.
    if (family().MyInfo_.TodayBonus_ == 1) {
        tell(tr("FAMILY_BONUS_RECEIVED_TODAY"));
        return;
    }
    waitForReply();
    SendFunctions::FM_Send_Family_Today_Bonus();
}

void Panel_Family_Info::OnBTN_Secession() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_FAMILY_LEAVE"),
                                          whileAlive(*this, [this] { OnFamilyOut(); }));
}

void Panel_Family_Info::OnFamilyOut() {
    waitForReply();
    SendFunctions::FM_Send_Family_Out();
}

}  // namespace zelk
