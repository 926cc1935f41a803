/*
 * Runs the family chat tab: its lines, its input and the list of members beside it. Lines go from
 * the manager's ChatList_ into a sorted copy, from there to the recycled list, which calls
 * OnUpdateItem to fill a row. Drawing the oldest line asks the server for the page before it, and
 * the reply comes back as a chat list event that rebuilds the copy. Two flags steer this:
 * bChatList_Send_ blocks further page requests, and bRefreshUI_End_ makes the next reply scroll to
 * the newest line. Show connects the manager's events and Hide disconnects them.
 */
#include "family/view/panel_family_chat.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "family/panel_family_new.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/input_string_checker.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using namespace family_view;
using Status = FAMILY_MEMBER_STATUS;

// Compared with "greater than", so 30 held lines, one page of kPageLines, are enough to open the
// tab without asking the server.
constexpr int kFullPage = 29;

// A lower number stands higher in the member list; a status outside the four positions comes last.
int positionOrder(Status status) {
    switch (status) {
        case Status::ZELK: return 0;
        case Status::VICEZELK: return 1;
        case Status::NO_2: return 2;
        case Status::NORMAL: return 3;
        default: return 4;
    }
}

}  // namespace

// A line.

void Family_BubbleTextArea::awake() {
    view_ = ui::Layout(node());
}

// Rows are reused for different lines, so both sides are switched on each call; otherwise a row
// that last held the player's own words could still show them beside another's.
void Family_BubbleTextArea::SetMessage(const std::string& tDebugStr, bool bMy, const std::string& name,
                                       const std::string& message) {
    node().setActive(true);
    view_.show("UILabel_Name_", !name.empty() && !bMy);
    view_.setText("UILabel_Name_", name);
    view_.node("Root_").setPosition(Vec3{0});
    // The own line stands on the right, in its own label; another's on the left under the name.
    view_.show("Mine_", bMy);
    view_.show("Theirs_", !bMy);
    const Ref<ui::Label> text = view_.find<ui::Label>(bMy ? "UILabel_Chat_Mine_" : "UILabel_Chat_");
    text->setText(tDebugStr + message);
    if (bMy) {
        text->setColor(ConstFunctions::GetColorFromRGB(0, 255, 192));
    } else {
        view_.find<ui::Label>("UILabel_Name_")->setColor(ConstFunctions::GetColorFromRGB(234, 234, 234));
        text->setColor(ConstFunctions::GetColorFromRGB(141, 141, 141));
    }
}

// A member.

void FamilyChat_MemberItem::awake() {
    view_ = ui::Layout(node());
}

// Only the index is kept. Refresh looks the member up again, so it draws the manager's current
// data; when the member is no longer held, the row stays as it was.
void FamilyChat_MemberItem::SetData(uint8_t MemberIndex) {
    MemberIndex_ = MemberIndex;
    Refresh();
}

void FamilyChat_MemberItem::Refresh() {
    const FAMILY_MEMBER_DATA* member = heldMember(MemberIndex_);
    if (!member) return;
    showPosition(view_, member->Status_);
    const bool online = member->IsOnLine_ == 1;
    const Ref<ui::Label> state = view_.find<ui::Label>("Label_State_");
    state->setText(tr(online ? "WORD_ONLINE" : "WORD_OFFLINE"));
    state->setColor(online ? ConstFunctions::GetColorFromRGB(28, 171, 16)
                           : ConstFunctions::GetColorFromRGB(86, 86, 86));
    view_.setText("Label_Name_", member->UserName_);
}

// The list.

TableListView_Chat::TableListView_Chat() = default;
TableListView_Chat::~TableListView_Chat() = default;

// Must run before the other methods, which use CUIListView_ without a check.
void TableListView_Chat::bind(const ui::Layout& view) {
    CUIListView_ = std::make_unique<CUIListView>();
    CUIListView_->m_ItemList = view.find<ui::ScrollView>("ChatList_");
    CUIListView_->m_Item = view.node("FamilyChatItem");
    CUIListView_->m_ItemPadding = {0, 4};
    CUIListView_->onCreateItem = [](Node& row) { row.add<Family_BubbleTextArea>(); };
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
}

void TableListView_Chat::_BuildList(std::function<void(int, Node&)> OnUpdateItem,
                                    const std::vector<FAMILY_CHAT_DATA>& Chat_List, bool bClear, bool bReset) {
    // ItemList_ maps rows to places in Chat_List, here one to one: three lines give 0, 1, 2. It is
    // refilled before Init because the count callback reads its size.
    ItemList_.clear();
    for (int i = 0; i < std::ssize(Chat_List); ++i) ItemList_.push_back(i);
    CUIListView_->OnUpdateItem = std::move(OnUpdateItem);
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_->Init(bClear, bReset, false);
}

void TableListView_Chat::SetFocus() {
    if (!ItemList_.empty()) CUIListView_->SetFocus(static_cast<int>(ItemList_.size()) - 1);
}

void TableListView_Chat::Reset() {
    CUIListView_->Reset();
}

ui::ScrollView& TableListView_Chat::UIScrollView_() const {
    return *CUIListView_->m_ItemList;
}

// The tab.

Panel_Family_Chat::Panel_Family_Chat() = default;
Panel_Family_Chat::~Panel_Family_Chat() = default;

void Panel_Family_Chat::awake() {
    view_ = ui::Layout(node());
    UIGrid_Info_ = view_.node("UIGrid_Info_");
    Input_Chat_ = view_.find<ui::Input>("Input_Chat_");
    Input_Chat_->changed.connect(this, &Panel_Family_Chat::OnChange_Input_Chat);
    Input_Chat_->submitted.connect(this, &Panel_Family_Chat::OnBTN_SendChat);
    view_.onClick("BTN_SendChat", this, &Panel_Family_Chat::OnBTN_SendChat);
    TableListView_Chat_ = std::make_unique<TableListView_Chat>();
    TableListView_Chat_->bind(view_);
}

void Panel_Family_Chat::subscribe() {
    // Show may be called again without a Hide between, and the old connections would then make the
    // handlers run twice.
    unsubscribe();
    auto& manager = family();
    manager.onChatListEvent_.connect(this, &Panel_Family_Chat::OnChatListEvent);
    manager.onMemberOnOffLineEvent_.connect(this, &Panel_Family_Chat::OnMemberOnOffLineEvent);
    manager.onZelk_OutEvent_.connect(this, &Panel_Family_Chat::OnZelk_OutEvent);
    manager.onChangeNameEvent_.connect(this, &Panel_Family_Chat::Rebuild_MemberItem);
}

void Panel_Family_Chat::unsubscribe() {
    auto& manager = family();
    manager.onChatListEvent_.disconnect(*this);
    manager.onMemberOnOffLineEvent_.disconnect(*this);
    manager.onZelk_OutEvent_.disconnect(*this);
    manager.onChangeNameEvent_.disconnect(*this);
}

void Panel_Family_Chat::Show() {
    node().setActive(true);
    // Larger names come first, which is why the rows below are named with falling numbers.
    UIGrid_Info_->getInChildren<ui::Grid>()->order = [](const Node& a, const Node& b) { return a.name() > b.name(); };
    subscribe();
    view_.setText("Const_Label_Send_", tr("WORD_SEND"));
    view_.setText("Const_Label_Title_", tr("WORD_CONNECT_COUNT"));
    Input_Chat_->placeholder().setText(tr("WORD_PLEASE_CHAT"));
    Input_Chat_->clear();
    Chat_List_.clear();
    bChatList_Send_ = true;
    Rebuild_MemberItem();
    if (family().ChatList_.size() > kFullPage) {
        bRefreshUI_End_ = false;
        Refresh_End_Chat_List();
    } else {
        // Marks the coming reply as the first page, which is to be shown from its end.
        bRefreshUI_End_ = true;
        waitForReply();
        SendFunctions::FM_Send_Family_Chat_List(0, kPageLines);
    }
    family().bChatOK_ = false;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("패밀리_채팅");
}

void Panel_Family_Chat::Hide() {
    unsubscribe();
    Chat_List_.clear();
    node().setActive(false);
}

// Adds the line to the panel's own copy only, without sorting. The next buildLines replaces that
// copy with what the manager holds.
void Panel_Family_Chat::OnChatEvent(const FAMILY_CHAT_DATA& pFAMILY_CHAT_DATA) {
    Chat_List_.push_back(pFAMILY_CHAT_DATA);
    TableListView_Chat_->_BuildList([this](int index, Node& row) { OnUpdateItem(index, row); }, Chat_List_, false,
                                    false);
    bChatList_Send_ = false;
}

// The first page scrolls to the newest line; later pages rebuild the list without SetFocus, as the
// player is reading further up.
void Panel_Family_Chat::OnChatListEvent() {
    if (bRefreshUI_End_) {
        bRefreshUI_End_ = false;
        Refresh_End_Chat_List();
    } else {
        Refresh_Chat_List();
    }
    bChatList_Send_ = false;
}

void Panel_Family_Chat::buildLines() {
    Chat_List_.clear();
    for (const auto& [index, line] : family().ChatList_) Chat_List_.push_back(line);
    std::ranges::sort(Chat_List_, {}, &FAMILY_CHAT_DATA::ChatIndex_);
    TableListView_Chat_->_BuildList([this](int index, Node& row) { OnUpdateItem(index, row); }, Chat_List_, false,
                                    false);
}

void Panel_Family_Chat::Refresh_Chat_List() {
    buildLines();
}

void Panel_Family_Chat::Refresh_End_Chat_List() {
    buildLines();
    TableListView_Chat_->SetFocus();
}

void Panel_Family_Chat::OnUpdateItem(int index, Node& row) {
    const auto& items = TableListView_Chat_->ItemList_;
    // The list may ask for a row that the current data no longer has, so the row is checked
    // against ItemList_ here and the line against Chat_List_ below.
    if (items.empty() || index < 0 || index >= std::ssize(items)) return;
    const int32_t line = items[index];
    const Ref<Family_BubbleTextArea> bubble = row.get<Family_BubbleTextArea>();
    if (!bubble || line >= std::ssize(Chat_List_)) return;
    const FAMILY_CHAT_DATA& data = Chat_List_[line];
    // Index 0 is never looked up. A writer who is not among the held members gets the text for one
    // who left, and the line is not drawn as the player's own.
    const FAMILY_MEMBER_DATA* writer = data.MemberIndex_ != 0 ? heldMember(data.MemberIndex_) : nullptr;
    const std::string name = writer ? std::string(writer->UserName_) : tr("WORD_LEAVE_MEMBER");
    const bool mine = writer && data.MemberIndex_ == family().MyInfo_.MemberIndex_;
    bubble->SetMessage("", mine, name, data.ChatData_);
    const int64_t oldest = family().MinChatIndex();
    if (oldest >= 2 && line == 0 && !bChatList_Send_) {
        bChatList_Send_ = true;
        waitForReply();
        SendFunctions::FM_Send_Family_Chat_List(oldest, kPageLines);
    }
}

void Panel_Family_Chat::OnBTN_SendChat() {
    const std::string text = ui::trimmed(Input_Chat_->text());
    if (text.empty()) {
        Input_Chat_->clear();
        return;
    }
    if (hasFourByteCharacter(text)) return;
    const double now = gameClock().realNow();
    // After a line sent at 10.0, tries before 12.0 are dropped and the text stays in the input.
    // The gap starts only here, so empty or refused text does not delay the next try.
    if (now < chat_check_realtime_) return;
    chat_check_realtime_ = now + kSendGapSeconds;
    // Filtered first and cut afterwards, so that the sent line keeps to kLongestLine even if the
    // filter changes its length.
    const std::string message = firstCharacters(StringManager::Instance().ChattingFilter(text), kLongestLine);
    SendFunctions::FM_Send_Family_Chat(family().MyInfo_.MemberIndex_, message);
    Input_Chat_->clear();
}

void Panel_Family_Chat::OnChange_Input_Chat() {
    const std::string kept = InputStringChecker::SpecialStringDel(Input_Chat_->text());
    // Written back only when the check removed something, so ordinary typing leaves the input
    // alone.
    if (kept != Input_Chat_->text()) Input_Chat_->setText(kept);
}

void Panel_Family_Chat::Rebuild_MemberItem() {
    UIGrid_Info_->destroyChildren();
    std::vector<FAMILY_MEMBER_DATA> members;
    for (const auto& [index, member] : family().MemberList_) members.push_back(member);
    // Members online come first, then the order is by position. The stable sort leaves equals in
    // the order of MemberList_.
    std::ranges::stable_sort(members, [](const FAMILY_MEMBER_DATA& a, const FAMILY_MEMBER_DATA& b) {
        const bool onA = a.IsOnLine_ == 1;
        const bool onB = b.IsOnLine_ == 1;
        if (onA != onB) return onA;
        return positionOrder(a.Status_) < positionOrder(b.Status_);
    });
    // The counter falls with each row, 0999999qq, then 0999998qq, so the grid's descending order
    // repeats the sorted one.
    int n = 999999;
    for (const FAMILY_MEMBER_DATA& member : members) {
        const ui::Layout row = view_.instantiate("FamilyChat_MemberItem", *UIGrid_Info_);
        row.root().setName(ui::format("{0:D7}qq", n--));
        row.root().add<FamilyChat_MemberItem>().SetData(member.MemberIndex_);
    }
    view_.find<ui::ScrollView>("UIScrollView_Info_")->resetPosition();
    UIGrid_Info_->getInChildren<ui::Grid>()->reposition();
}

void Panel_Family_Chat::Refresh_MemberItem() {
    if (!node().activeSelf()) return;
    for (const auto& child : UIGrid_Info_->childRefs()) {
        const auto row = child->get<FamilyChat_MemberItem>();
        if (!row) continue;
        row->Refresh();
        // These names follow the member index instead: member 1 becomes 0999999 and member 7
        // becomes 0999993, so the lower index stands first.
        child->setName(ui::format("{0:D7}", 1000000 - row->MemberIndex_));
    }
    view_.find<ui::ScrollView>("UIScrollView_Info_")->resetPosition();
    UIGrid_Info_->getInChildren<ui::Grid>()->reposition();
}

void Panel_Family_Chat::OnZelk_OutEvent(uint8_t My) {
    // Only a value of 1 closes the chat and opens the family window; other values leave the tab as
    // it is.
    if (My != 1) return;
    Hide();
    sharedWindow<Panel_Family_NEW>().Show();
}

}  // namespace zelk
