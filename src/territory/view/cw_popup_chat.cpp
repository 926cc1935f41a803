/*
 * Keeps the war chat's lines by tab and shows them in recycled rows. Live lines come through
 * OnChatEvent() and older pages through OnCW_ChatLog(); both end up in lists_, from which
 * buildCurrent() and OnUpdateItem() fill the visible rows. CITYWAR_CHAT_GROUP_ decides which list
 * is shown, where a typed line goes and which log is asked for, so it has to be set before the
 * rows are rebuilt. A tap on a row passes its sender back to the popup as the whisper partner. The
 * ticker at the end works apart from the popup, on its own timer.
 */
#include "territory/view/cw_popup_chat.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "family/protocol/city_war_requests.h"
#include "family/view/family_view_support.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "territory/model/war_messages.h"
#include "territory/view/war_view_support.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/markup.h"
#include "ui/text/trimmed.h"
#include "ui/touchable.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

using namespace war_view;
using Group = CITYWAR_CHAT_GROUP;

// Both arrays are indexed by tab number: 0 all, 1 family, 2 union, 3 whisper. The names are also
// the endings of the layout's node names, so they can't be changed here alone.
constexpr std::array kTabKeys{"CHAT_ALL", "FAMILY", "UNION_TEXT", "WHISPER"};
constexpr std::array kTabNames{"All", "Family", "Union", "Whisper"};

// The tab's caption, and its mark of new lines.
std::string caption(int tab) {
    return std::string("LB_BT_CHAT_") + kTabNames[tab];
}
std::string newMark(int tab) {
    return std::string("Icon_New_Chat_") + kTabNames[tab];
}

// Apart from the one group sent to the whisper tab, a group's enum value is its tab number. A new
// group with a value above 3 needs its own case, or it would index past the tab arrays.
int tabOfGroup(Group group) {
    return group == Group::CWCC_TO_FAMILYZELK ? 3 : static_cast<int>(group);
}

}  // namespace

// A line.

void CWChatData::awake() {
    view_ = ui::Layout(node());
    if (const Ref<ui::Touchable> touch = node().get<ui::Touchable>())
        touch->clicked.connect(this, &CWChatData::OnClick);
}

void CWChatData::SetMessage(uint8_t group, const std::string& FamilyName, int32_t userFamilyID,
                            const std::string& username, int32_t userIndex, const std::string& message) {
    if (!node().activeSelf()) node().setActive(true);
    // Kept for OnClick(). The row is reused, so these are overwritten with each line and a tap
    // refers to the line shown now.
    Person_Name = username;
    Person_Index = userIndex;
    Person_FamilyID = userFamilyID;
    const WarChatRow row =
        warChatRow(group, FamilyName, username, userIndex, message, UserInfoManager::Instance().UserNick_);
    const Ref<ui::Label> label = view_.find<ui::Label>("UILabel_Chat_");
    label->setText(row.text);
    // The style is copied, changed and set back whole. Both sides are set explicitly, because the
    // row may last have held a line aligned the other way.
    ui::Label::Style style = label->style();
    style.text.align = row.right ? engine::TextAlign::Right : engine::TextAlign::Left;
    label->setStyle(style);
}

void CWChatData::OnClick() {
    // A tap does nothing on a line with no sender, on the player's own line, or on one whose
    // sender has index 0.
    if (Person_Name.empty() || Person_Name == UserInfoManager::Instance().UserNick_ || Person_Index == 0) return;
    if (const Ref<engine::Tween> flash = view_.node("Bg_").get<engine::Tween>()) flash->restart();
    // Last: a new tab makes the rows afresh, this one among them.
    if (CW_Popup_Chat* popup = CW_Popup_Chat_.get()) {
        popup->SetPersonChat(Person_Name, Person_Index, Person_FamilyID, Group::CWCC_TO_PERSON);
    }
}

// The list.

CW_TableListView_Chat::CW_TableListView_Chat() = default;
CW_TableListView_Chat::~CW_TableListView_Chat() = default;

// Must run before the other methods that reach the list, since CUIListView_ is made here. Each new
// row gets its CWChatData here, the component that OnUpdateItem() later looks up to fill the row.
void CW_TableListView_Chat::bind(const ui::Layout& view, CW_Popup_Chat& popup) {
    CUIListView_ = std::make_unique<CUIListView>();
    CUIListView_->m_ItemList = view.find<ui::ScrollView>("UIScrollView_Info_");
    CUIListView_->m_Item = view.node("CWChatItem");
    CUIListView_->m_ItemPadding = {0, 4};
    CUIListView_->onCreateItem = [chat = Ref<CW_Popup_Chat>(popup)](Node& row) {
        row.add<CWChatData>().CW_Popup_Chat_ = chat;
    };
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
}

void CW_TableListView_Chat::_BuildList(std::function<void(int, Node&)> OnUpdateItem, size_t lines, bool bClear,
                                       bool bReset) {
    // ItemList_ holds the positions of lines, not the lines: three lines give 0, 1, 2. The
    // callbacks are replaced before Init(), so that it works with the new count.
    ItemList_.clear();
    for (size_t i = 0; i < lines; ++i) ItemList_.push_back(static_cast<int32_t>(i));
    CUIListView_->OnUpdateItem = std::move(OnUpdateItem);
    CUIListView_->OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_->Init(bClear, bReset, false);
}

void CW_TableListView_Chat::SetFocus() {
    // The newest line is the last one; without the test, an empty list would ask for row -1.
    if (!ItemList_.empty()) CUIListView_->SetFocus(static_cast<int>(ItemList_.size()) - 1);
}

ui::ScrollView& CW_TableListView_Chat::UIScrollView_() const {
    return *CUIListView_->m_ItemList;
}

int CW_TableListView_Chat::shownRows() const {
    int shown = 0;
    for (const CListViewItem& row : CUIListView_->GetList()) {
        if (row.row && row.row->activeSelf()) ++shown;
    }
    return shown;
}

// The popup.

CW_Popup_Chat::CW_Popup_Chat() : Window("territory/cw_popup_chat", WindowStyle{.dims = false}) {}
CW_Popup_Chat::~CW_Popup_Chat() = default;

void CW_Popup_Chat::bind(const ui::Layout& view) {
    Input_Chat_ = view.find<ui::Input>("Input_Chat_");
    Input_Chat_->submitted.connect(this, &CW_Popup_Chat::OnBTN_Send);
    view.onClick("BTN_Array_Chat_Tap0", this, &CW_Popup_Chat::OnBTN_All);
    view.onClick("BTN_Array_Chat_Tap1", this, &CW_Popup_Chat::OnBTN_Family);
    view.onClick("BTN_Array_Chat_Tap2", this, &CW_Popup_Chat::OnBTN_Union);
    view.onClick("BTN_Array_Chat_Tap3", this, &CW_Popup_Chat::OnBTN_Whisper);
    view.onClick("BTN_Send", this, &CW_Popup_Chat::OnBTN_Send);
    view.onClick("BTN_Close_Chat", this, &CW_Popup_Chat::OnBTN_Close);
    view.onClick("BTN_Req_Union", this, &CW_Popup_Chat::OnBTN_Req_Union);
    view.onClick("BTN_Req_UnUnion", this, &CW_Popup_Chat::OnBTN_Req_UnUnion);
    // The list is made here, so everything that builds or scrolls rows needs the view bound first.
    TableListView_Chat_ = std::make_unique<CW_TableListView_Chat>();
    TableListView_Chat_->bind(view, *this);
    TableListView_Chat_->UIScrollView_().stopped.connect(this, &CW_Popup_Chat::OnScrollViewDragFinished);
}

void CW_Popup_Chat::refresh() {
    const ui::Layout& v = view();
    v.setText("LB_Title_", text("UI_LEFT_CHAT"));
    for (int tab = 0; tab < kWarChatTabs; ++tab) v.setText(caption(tab), text(kTabKeys[tab]));
    v.setText("LB_BT_CHAT_Send", StringManager::Instance().GetStringData("WORD_SEND"));
    v.setText("LB_BTN_Req_Union", text("UNION"));
    v.setText("LB_BTN_Req_UnUnion", text("UNUNION"));
    v.setText("Obj_LB_Comment_Union_Chat", text("UNION_CHAT_HINT"));
    Input_Chat_->placeholder().setText(StringManager::Instance().GetStringData("WORD_PLEASE_CHAT"));
    showPartner();
    SetChatTabButton(currentTab());
}

int CW_Popup_Chat::currentTab() const {
    return tabOfGroup(CITYWAR_CHAT_GROUP_);
}

void CW_Popup_Chat::showPartner() {
    view().setText("LB_Person_Name", text("WHISPER_PERSON") + ":" + ui::escapeMarkup(Person_Name));
}

void CW_Popup_Chat::buildCurrent(bool bClear, bool bReset) {
    // Only the size is fixed now; OnUpdateItem() reads the current tab's list again each time a
    // row is filled.
    TableListView_Chat_->_BuildList([this](int index, Node& row) { OnUpdateItem(index, row); }, currentList().size(),
                                    bClear, bReset);
}

void CW_Popup_Chat::bindChatHook() {
    // The hook tests its Ref to the popup at each call and answers false if the popup is gone.
    family().onCW_Chat_ = [chat = Ref<CW_Popup_Chat>(*this)](const SC_CW_CHAT_SEND& line) {
        return chat ? chat->OnChatEvent(line) : false;
    };
}

void CW_Popup_Chat::Show(Ref<CityWarScreen> pPanel_CityWar) {
    // A call without a map keeps the one given earlier, which Hide() still needs.
    if (pPanel_CityWar) Panel_CityWar_ = std::move(pPanel_CityWar);
    open();
    const ui::Layout& v = view();
    // The chosen tab is kept across openings, so the parts that belong to single tabs are all
    // hidden first and then shown for the current tab alone.
    v.hide("LB_Person_Name");
    v.hide("Obj_LB_Comment_Union_Chat");
    v.hide("BTN_Req_Union");
    v.hide("BTN_Req_UnUnion");
    buildCurrent(true, true);
    v.hide(newMark(currentTab()));
    if (currentTab() == 2) v.show("Obj_LB_Comment_Union_Chat");
    if (currentTab() == 3) {
        v.show("LB_Person_Name");
        showPartner();
        SetReqUnionBTN();
    }
    Input_Chat_->setText("");
    // With no row showing, the log is asked for again even if it was marked as fully read before.
    if (TableListView_Chat_->shownRows() == 0) {
        IsChatLogAllRequested = false;
        GetOldChatList();
    }
    // From 11 lines on, the list jumps to the newest; with 10 or fewer it starts from its reset
    // position and can be dragged.
    if (currentList().size() > 10) {
        TableListView_Chat_->SetFocus();
    } else {
        TableListView_Chat_->UIScrollView_().draggable = true;
        TableListView_Chat_->UIScrollView_().resetPosition();
    }
}

void CW_Popup_Chat::Hide() {
    // However the chat closes, by its button, the back key or with the map, the war's lines go back to the map.
    if (CityWarScreen* map = Panel_CityWar_.get()) map->takeChatBack();
    Window::Hide();
}

void CW_Popup_Chat::OnBTN_Close() {
    click();
    Hide();
}

void CW_Popup_Chat::switchTo(Group group) {
    click();
    // The flag speaks of one tab's log, so it is cleared only when the tab really changes.
    // Pressing the current tab again rebuilds the rows but doesn't ask for a log already read to
    // its end.
    if (group != CITYWAR_CHAT_GROUP_) IsChatLogAllRequested = false;
    CITYWAR_CHAT_GROUP_ = group;
    ONBTN(group);
}

void CW_Popup_Chat::OnBTN_All() {
    switchTo(Group::CWCC_ALL);
}

void CW_Popup_Chat::OnBTN_Family() {
    switchTo(Group::CWCC_TO_FAMILY);
}

void CW_Popup_Chat::OnBTN_Whisper() {
    switchTo(Group::CWCC_TO_PERSON);
}

void CW_Popup_Chat::OnBTN_Union() {
    // Without a union the tab doesn't change; the player only gets the notice.
    if (war().UnionID_ == 0) {
        click();
        notice(text("FAILED_UNION_NO"));
        return;
    }
    switchTo(Group::CWCC_TO_UNION);
}

void CW_Popup_Chat::SetAllChat() {
    CITYWAR_CHAT_GROUP_ = Group::CWCC_ALL;
    IsChatLogAllRequested = false;
    ONBTN(Group::CWCC_ALL);
}

void CW_Popup_Chat::ClearUnionChat() {
    lists_[2].clear();
    if (CITYWAR_CHAT_GROUP_ != Group::CWCC_TO_UNION) return;
    // An open popup is rebuilt on the tab for all. A closed one only has its group and tab button
    // changed, and Show() builds the rows at the next opening.
    if (isOpen()) {
        SetAllChat();
    } else {
        CITYWAR_CHAT_GROUP_ = Group::CWCC_ALL;
        SetChatTabButton(0);
    }
}

void CW_Popup_Chat::SetChatTabButton(int tGroup) {
    for (int tab = 0; tab < kWarChatTabs; ++tab) {
        view().setSprite("BTN_Array_Chat_Tap" + std::to_string(tab), tab == tGroup ? "tab_chatt_on" : "tab_chatt_off");
    }
}

// The argument only colours the tab button; the rows, marks and partner follow currentTab().
// Callers therefore set CITYWAR_CHAT_GROUP_ to the same group first.
void CW_Popup_Chat::ONBTN(Group group) {
    SetChatTabButton(tabOfGroup(group));
    const ui::Layout& v = view();
    v.hide("LB_Person_Name");
    buildCurrent(true, true);
    v.hide(newMark(currentTab()));
    if (currentTab() == 3) {
        v.show("LB_Person_Name");
        showPartner();
        SetReqUnionBTN();
    }
    // With 15 lines or more the newest is shown and no log is asked for; older lines then wait for
    // the player to drag to the top. With 14 or fewer an older page is requested at once.
    if (currentList().size() > 14) {
        TableListView_Chat_->SetFocus();
        return;
    }
    TableListView_Chat_->UIScrollView_().draggable = true;
    TableListView_Chat_->UIScrollView_().resetPosition();
    GetOldChatList();
}

void CW_Popup_Chat::SetPersonChat(const std::string& tPerson_Name, int32_t tPerson_Index, int32_t tPerson_FamilyID,
                                  Group tGroup) {
    const ui::Layout& v = view();
    // Compared before the name is overwritten below, or the change of partner would never be
    // noticed.
    if (tPerson_Name != Person_Name) {
        if (const Ref<engine::Tween> swell = v.node("LB_Person_Name").get<engine::Tween>()) swell->restart();
        v.show("Effect_CW_Chat_PersonChange");
        if (const Ref<Particles> sparks = v.node("Effect_CW_Chat_PersonChange").getInChildren<Particles>()) {
            sparks->play();
        }
    }
    Person_Name = tPerson_Name;
    Person_Index = tPerson_Index;
    Person_FamilyID = tPerson_FamilyID;
    showPartner();
    // The partner is already stored at this point, so the rebuilt whisper tab shows the new name.
    if (tGroup != CITYWAR_CHAT_GROUP_) {
        CITYWAR_CHAT_GROUP_ = tGroup;
        IsChatLogAllRequested = false;
        ONBTN(tGroup);
    }
    // Needed when the whisper tab was already open: ONBTN() is skipped then, and the buttons would
    // still stand for the previous partner.
    SetReqUnionBTN();
}

void CW_Popup_Chat::SetReqUnionBTN() {
    const ui::Layout& v = view();
    // Both are hidden first, so each early return leaves neither showing and otherwise exactly one
    // appears.
    v.hide("BTN_Req_Union");
    v.hide("BTN_Req_UnUnion");
    if (Person_Index == 0) return;
    if (Person_FamilyID == war().UnionInfo_[1].UnionID_) return;
    v.show(family().IsMyUnion(Person_FamilyID) ? "BTN_Req_UnUnion" : "BTN_Req_Union");
}

void CW_Popup_Chat::OnBTN_Req_Union() {
    askUnion(CITYWAR_ACTION_TYPE::CWAT_REQ_UNION);
}

void CW_Popup_Chat::OnBTN_Req_UnUnion() {
    askUnion(CITYWAR_ACTION_TYPE::CWAT_REQ_UNUNION);
}

void CW_Popup_Chat::askUnion(CITYWAR_ACTION_TYPE type) {
    click();
    // The war's status is looked at first, so a player without a family is told of that only while
    // the war runs.
    if (war().Status_ != CITYWAR_STATUS::CWS_RUNNING) {
        notice(text("NOT_PROCESSING"));
    } else if (family().ownFamily().FamilyID_ == 0) {
        notice(text("HAVE_TO_MAKE_OR_JOIN_FAMILY"));
    } else {
        SendFunctions::FM_Send_CW_Req_Union(type, family().ownFamily().FamilyID_, Person_FamilyID);
    }
}

bool CW_Popup_Chat::isTimeSecondCheck(double seconds) {
    const double now = gameClock().realNow();
    if (now < chat_check_realtime_) return false;
    chat_check_realtime_ = now + seconds;
    return true;
}

void CW_Popup_Chat::OnBTN_Send() {
    click();
    const std::string typed = ui::trimmed(Input_Chat_->text());
    // Text of blanks alone isn't sent, but the input is still emptied below.
    if (!typed.empty()) {
        // A character past three bytes, or a second line within two seconds, stays in the input.
        if (family_view::hasFourByteCharacter(typed)) return;
        // Comes after the character test, because a passed call starts a new wait; a line held
        // back for its characters mustn't cost the player two seconds.
        if (!isTimeSecondCheck(2)) return;
        // Cut after the filter, so the limit of 59 characters holds for the text as it is sent,
        // even if the filter changes its length.
        const std::string line =
            family_view::firstCharacters(StringManager::Instance().ChattingFilter(typed), kLongestLine);
        if (currentTab() == 3 && Person_Index == 0) {
            notice(text("WHISPER_NO_TARGET"));
        } else {
            SendFunctions::FM_Send_CW_Chat(CITYWAR_CHAT_GROUP_, line, Person_Index, Person_Name, Person_FamilyID);
        }
    }
    Input_Chat_->setText("");
}

float CW_Popup_Chat::SB_CW_Chat() const {
    return TableListView_Chat_->UIScrollView_().amount().y;
}

void CW_Popup_Chat::ShowNewMark(uint8_t group) {
    // A group that warChatTabOf() gives no tab sets no mark, except 4, which marks the whisper
    // tab.
    const int tab = warChatTabOf(group) >= 0 ? warChatTabOf(group) : (group == 4 ? 3 : -1);
    if (tab >= 0) view().show(newMark(tab));
}

bool CW_Popup_Chat::OnChatEvent(const SC_CW_CHAT_SEND& pSC_CW_CHAT_SEND) {
    // A line the server refused comes back with no words, only its reason.
    if (pSC_CW_CHAT_SEND.Result_ != 0) {
        const std::string message = cityWarErrorMessage(pSC_CW_CHAT_SEND.Result_);
        if (!message.empty()) notice(message);
        return true;
    }
    const CITYWAR_CHAT_DATA_RECEIVE& line = pSC_CW_CHAT_SEND.ChatData_[0];
    const int tab = warChatTabOf(line.Group_);
    if (tab < 0) return true;
    // Stored whether or not the popup is open; Show() builds its rows from what has gathered here.
    lists_[tab].push_back(line);
    if (isOpen()) {
        const bool current = tab == currentTab();
        // The current tab is marked too when the list isn't at its end, as the new line may be out
        // of sight. The mark is set before the rebuild because OnUpdateItem() takes it away again
        // once the newest line's row is filled.
        if (!current || SB_CW_Chat() < 1) view().show(newMark(tab));
        buildCurrent(false, false);
    }
    return true;
}

void CW_Popup_Chat::CheckMinSeq() {
    const auto& lines = currentList();
    // The front line counts as the oldest, so the list has to stay in order of Seq_. An empty tab
    // gives 0.
    MinSeq_CW_Chat = lines.empty() ? 0 : lines.front().Seq_;
}

void CW_Popup_Chat::GetOldChatList() {
    // Set once a merge reports the log's end; without this stop each drag to the top would send
    // another request.
    if (IsChatLogAllRequested) return;
    CheckMinSeq();
    // The hook is in place before the request goes out, so the reply finds its receiver.
    family().onCW_ChatLog_ = [chat = Ref<CW_Popup_Chat>(*this)](const SC_CW_RST_CHAT_LOG& page) {
        return chat ? chat->OnCW_ChatLog(page) : false;
    };
    SendFunctions::FM_Send_CW_Req_ChatLog(warChatLogGroup(CITYWAR_CHAT_GROUP_), warChatLogSeq(MinSeq_CW_Chat),
                                          kLogPage);
}

void CW_Popup_Chat::OnScrollViewDragFinished() {
    // Only a list resting exactly at its top, where the oldest line is, asks for more.
    if (SB_CW_Chat() == 0) GetOldChatList();
}

bool CW_Popup_Chat::OnCW_ChatLog(const SC_CW_RST_CHAT_LOG& pSC_CW_CHAT_LOG) {
    if (pSC_CW_CHAT_LOG.ChatList_.empty()) return true;
    // An empty tab takes the newest page whatever its numbers.
    if (mergeWarChatLog(lists_, pSC_CW_CHAT_LOG, MinSeq_CW_Chat)) IsChatLogAllRequested = true;
    // While closed, the merged lines just stay in lists_ until the next opening.
    if (isOpen()) buildCurrent(false, false);
    return true;
}

void CW_Popup_Chat::OnUpdateItem(int index, Node& row) {
    const auto& lines = currentList();
    if (TableListView_Chat_->ItemList_.empty() || index < 0 || index >= std::ssize(TableListView_Chat_->ItemList_)) {
        return;
    }
    const int at = TableListView_Chat_->ItemList_[index];
    const Ref<CWChatData> data = row.get<CWChatData>();
    // ItemList_ may have been built for a longer list than there is now. If it held 12 positions
    // and the tab's lines were then cleared, position 0 already fails this test and the row is
    // left alone.
    if (!data || at >= std::ssize(lines)) return;
    const CITYWAR_CHAT_DATA_RECEIVE& line = lines[at];
    data->SetMessage(line.Group_, line.FamilyName_, line.FamilyID_, line.UserName_, line.UserIndex_, line.ChatData_);
    // Filling the row of the newest line counts as having read the tab.
    if (at == std::ssize(lines) - 1) view().hide(newMark(currentTab()));
}

// The ticker.

void CW_MiniChat::awake() {
    const ui::Layout view = ui::Layout::load(node(), "territory/cw_mini_chat");
    ticker_ = view.node("MiniChat_");
    LB_Text = view.node("LB_Text");
    // Stays hidden until the first SetMiniChat().
    ticker_->setActive(false);
}

void CW_MiniChat::SetMiniChat(const std::string& tUserName, const std::string& tMessage) {
    // A message without a sender stands alone, with no separator before it.
    const std::string shown = tUserName.empty() ? tMessage : ui::escapeMarkup(tUserName) + " : " + tMessage;
    LB_Text->getInChildren<ui::Label>()->setText(shown);
    // Time and alpha both start over, so a line that arrives during the fade of the last one gets
    // its full display time.
    TimeCnt = 0;
    ticker_->setAlpha(1);
    ticker_->setActive(true);
}

// Runs through three stages: full display until TimeCnt reaches LIFE_TIME_MINICHAT, then the fade,
// then hiding. A hidden ticker does no work.
void CW_MiniChat::update() {
    if (!ticker_ || !ticker_->activeSelf()) return;
    const float delta = gameClock().delta();
    if (TimeCnt < LIFE_TIME_MINICHAT) {
        TimeCnt += delta;
        return;
    }
    if (ticker_->alpha() > 0) {
        // Alpha falls by the seconds passed, so from 1 it takes about one second. The floor
        // catches the last step: 0.01 left and a frame of 0.03 give 0, not -0.02.
        ticker_->setAlpha(std::max(0.0f, ticker_->alpha() - delta));
        return;
    }
    // Reached the frame after alpha hits 0. Alpha goes back to 1 as the node is switched off, so
    // the ticker isn't left transparent.
    ticker_->setAlpha(1);
    ticker_->setActive(false);
}

}  // namespace zelk
