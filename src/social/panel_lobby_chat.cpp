/*
 * Runs the lobby's chat room: a recycled list of lines, an input to send from, and requests for
 * older lines. List_LobbyChat holds the lines, and the list view holds only positions in it, so a
 * change to the lines has to be followed by Refresh to be seen. Sending filters and cuts the text,
 * then adds it to the list at once. Dragging to the top asks the server for what came before the
 * first line held. Hide also tells the server that the player has left.
 */
#include "social/panel_lobby_chat.h"

#include "engine/core/world.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "social/send_gap.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// Where a line stands in its row: the own ones on the right, everyone else's on the left.
constexpr float kOwnLabelX = 890;
constexpr float kOwnFlagX = 850;
constexpr float kOtherLabelX = -822;
constexpr float kOtherFlagX = -863;
constexpr Color kOwnColor = ConstFunctions::GetColorFromRGB(255, 230, 0);
// With so many lines or fewer, a refresh goes back to the top.
constexpr size_t kShortList = 9;

}  // namespace

// ItemList_ gets the positions 0 to n - 1, so three lines give 0, 1, 2. The count the list sees
// stays that of the last build until this runs again. The count callback holds this, so the view
// must stay where it is in memory.
void LobbyChat_Table_ListView::_BuildList(std::function<void(int, Node&)> OnUpdateItem,
                                          const std::vector<CHATROOM_CHATDATA>& Chat_List, bool bClear, bool bReset) {
    ItemList_.clear();
    for (int n = 0; n < static_cast<int>(Chat_List.size()); ++n) ItemList_.push_back(n);
    CUIListView_.OnUpdateItem = std::move(OnUpdateItem);
    CUIListView_.OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_.Init(bClear, bReset);
}

void LobbyChat_Table_ListView::SetFocus() {
    // An empty list would otherwise ask for row -1.
    if (!ItemList_.empty()) CUIListView_.SetFocus(static_cast<int>(ItemList_.size()) - 1);
}

void LobbyChatData::awake() {
    const ui::Layout row(node());
    SP_Country = row.find<ui::Sprite>("SP_Country");
    LB_LobbyChat = row.find<ui::Label>("LB_LobbyChat");
}

// Rows are reused for own and foreign lines alike, so alignment, pivot, colour and both positions
// are set on each call. A line counts as the player's own when its name equals his nickname.
void LobbyChatData::SetMessage(const std::string& username, int country, const std::string& message) {
    if (!node().activeSelf()) node().setActive(true);
    Person_Name = username;
    Country = country;
    // A nation past the list, or one without a flag, shows the blank flag.
    const std::string_view code = ConstValues::GeoIP_country_code3(country);
    SP_Country->setSprite(SP_Country->has(code) ? code : "AAA");
    // Both are shown as they were written: the label reads no markup.
    LB_LobbyChat->setText(ui::format("[{0}] : {1} ", username, message));
    ui::Label::Style style = LB_LobbyChat->style();
    const bool own = username == UserInfoManager::Instance().UserNick_;
    style.text.align = own ? engine::TextAlign::Right : engine::TextAlign::Left;
    LB_LobbyChat->setStyle(style);
    // A pivot of 1 fixes the text's right edge at its x, so own lines grow to the left; 0 fixes
    // the left edge for the others.
    LB_LobbyChat->setPivot({own ? 1.0f : 0.0f, 0.5f});
    LB_LobbyChat->setColor(own ? kOwnColor : Color::white());
    LB_LobbyChat->node().setPosition({own ? kOwnLabelX : kOtherLabelX, 0, 0});
    const float flagX = own ? kOwnFlagX - LB_LobbyChat->textSize().x : kOtherFlagX;
    SP_Country->node().setPosition({flagX, 0, 0});
}

// The room is left by its own close button only: the back key passes it by.
Panel_LobbyChat::Panel_LobbyChat() : Window("social/panel_lobby_chat", {.backKeyCloses = false}) {}

void Panel_LobbyChat::bind(const ui::Layout& view) {
    SV_LobbyChat = view.find<ui::ScrollView>("SV_LobbyChat");
    Input_Chat_ = view.find<ui::Input>("Input_Chat_");
    LB_InputChatMessage = &Input_Chat_->placeholder();
    Input_Chat_->submitted.connect(this, &Panel_LobbyChat::OnBTN_Send);
    view.onClick("BTN_Send_LobbyChat", this, &Panel_LobbyChat::OnBTN_Send);
    CUIListView& list = LobbyChat_Table_ListView_.CUIListView_;
    list.m_ItemList = SV_LobbyChat;
    list.m_Item = view.find("LobbyChatData");
    list.onCreateItem = [](Node& row) { row.add<LobbyChatData>(); };
    SV_LobbyChat->dragEnded.connect(this, &Panel_LobbyChat::OnScrollViewDragFinished);
}

void Panel_LobbyChat::SetLocaleUIString() {
    view().setText("LB_Chatting", tr(STRING_NUMBER::CITYWAR_UI_LEFT_CHAT));
    LB_InputChatMessage->setText(tr(STRING_NUMBER::WORD_PLEASE_CHAT));
    view().setText("LB_Send_LobbyChat", tr(STRING_NUMBER::WORD_SEND));
}

void Panel_LobbyChat::Show() {
    open();
    SetLocaleUIString();
    // Counting starts anew, so the first request for older lines has to wait the full
    // DELAY_REQUEST after opening.
    DelayCnt_Request = 0;
    // GetOldChatList asks only while this is 1, so each opening allows requests again.
    IsMore_ = 1;
    LobbyChat_Table_ListView_._BuildList([this](int index, Node& go) { OnUpdateItem(index, go); }, List_LobbyChat, true,
                                         true);
    Input_Chat_->clear();
    // Moves to the newest line. It uses the positions that _BuildList has just filled, so it has
    // to come after it.
    LobbyChat_Table_ListView_.SetFocus();
}

void Panel_LobbyChat::Hide() {
    // Sent on each call, whether or not the window was open.
    SendFunctions::Send_LobbyChat_InOut(CHATROOM_REQ_TYPE::CRT_EXIT);
    Window::Hide();
}

void Panel_LobbyChat::update() {
    // Stops adding once the threshold is passed. Real time is used, so the wait does not depend on
    // the game's time scale.
    if (DelayCnt_Request < DELAY_REQUEST) DelayCnt_Request += gameClock().realDelta();
}

void Panel_LobbyChat::Refresh() {
    const auto fill = [this](int index, Node& go) { OnUpdateItem(index, go); };
    if (List_LobbyChat.size() <= kShortList) {
        LobbyChat_Table_ListView_._BuildList(fill, List_LobbyChat, true, true);
        SV_LobbyChat->draggable = true;
        SV_LobbyChat->resetPosition();
    } else {
        // From the tenth line on, the list is rebuilt without clearing or resetting, so a new line
        // does not send someone reading further down back to the top.
        LobbyChat_Table_ListView_._BuildList(fill, List_LobbyChat, false, false);
    }
}

bool Panel_LobbyChat::isTimeSecondCheck(double seconds) {
    return passesSendGap(&SendGaps::lobby_chat_check_realtime_, seconds);
}

void Panel_LobbyChat::OnBTN_Send() {
    playSound(SOUND_NUMBER::CLICK);
    const std::string text = ui::trimmed(Input_Chat_->text());
    if (!text.empty()) {
        // Either refusal leaves the text in the input to be changed or sent again. The character
        // check comes first, so text it rejects does not use up the send interval.
        if (!ConstFunctions::IsUTF3Byte(text) || !isTimeSecondCheck(kSendGapSeconds)) return;
        std::string line = StringManager::Instance().ChattingFilter(text);
        // Measured after the filter, as replacing words may change the length; the limit has to
        // hold for what is really sent.
        if (ui::utf16Length(line) >= DEFINE_VAL::CHATROOM_CHAT_MAX_LENGTH) line = ui::utf16Prefix(line, kCutLength);
        SendFunctions::Send_LobbyChat_Chat(line);
        const UserInfoManager& user = UserInfoManager::Instance();
        CHATROOM_CHATDATA own{.Seq_ = 0, .Country_ = static_cast<uint16_t>(user.NationCode_)};
        own.UserName_ = user.UserNick_;
        own.Chat_ = line;
        // The player's line appears without waiting for the server, in the same filtered and cut
        // form that was sent.
        List_LobbyChat.push_back(own);
        Refresh();
    }
    Input_Chat_->clear();
}

void Panel_LobbyChat::OnScrollViewDragFinished() {
    // Only a drag that ends at the very top, or beyond it, asks for older lines.
    if (SV_LobbyChat->amount().y <= 0) GetOldChatList();
}

void Panel_LobbyChat::GetOldChatList() {
    if (List_LobbyChat.empty() || DelayCnt_Request < DELAY_REQUEST || IsMore_ != 1) return;
    // Restarting the count makes repeated drags at the top yield one request per DELAY_REQUEST.
    DelayCnt_Request = 0;
    SendFunctions::Send_LobbyChat_List(List_LobbyChat.front().Seq_);
}

void Panel_LobbyChat::OnUpdateItem(int index, Node& go) {
    const auto& items = LobbyChat_Table_ListView_.ItemList_;
    if (items.empty() || index < 0 || index >= static_cast<int>(items.size())) return;
    const int position = items[static_cast<size_t>(index)];
    const auto row = go.get<LobbyChatData>();
    // The lines may have become fewer since the last build, so the stored position is checked
    // against the list as it is now.
    if (!row || position >= static_cast<int>(List_LobbyChat.size())) return;
    const CHATROOM_CHATDATA& line = List_LobbyChat[static_cast<size_t>(position)];
    row->SetMessage(line.UserName_, line.Country_, line.Chat_);
}

}  // namespace zelk
