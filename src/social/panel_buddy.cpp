/*
 * Shows the buddy list, the menu of one buddy and the conversation window from BuddyManager's
 * data, and turns taps into requests to the server. Panel_Buddy runs the tabs and a poll once a
 * second, and hands list changes to FriendListWindow, whose grid holds a BuddyInfoItem row for
 * each entry. A tap on a row goes through Panel_Buddy to BuddyMenuWindow, and from there to
 * Panel_BuddyChat or to a table. Rows and menu hold copies of an entry, so a change in the manager
 * shows after a refresh or a new Show.
 */
#include "social/panel_buddy.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "family/panel_family_new.h"
#include "family/scout_info_window.h"
#include "family/scout_manager.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/game_type.h"
#include "foundation/input_string_checker.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/badugi/protocol/badugi_lobby_records.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "games/poker/protocol/poker_lobby_records.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/model/room_info_manager.h"
#include "net/web/qv_download_texture.h"
#include "social/invite_manager.h"
#include "social/invite_window_new.h"
#include "social/panel_present.h"
#include "social/send_gap.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/trimmed.h"
#include "ui/text/utf16.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// The GameType_ of a buddy who is at no table. As a follow target it stands for none.
constexpr uint8_t kLobby = 8;
// Checked before an add request goes out. The tab's caption in Refesh_BuddyCount spells the 30
// itself, so the two must change together.
constexpr int kBuddyLimit = 30;
constexpr float kWaitCircleSeconds = 60;
constexpr float kOfflineAlpha = 0.7f;
constexpr Color kTabOff = ConstFunctions::GetColorFromRGB(58, 58, 58);

BuddyManager& buddies() {
    return BuddyManager::Instance();
}

// A bubble fits its message, and the row its bubble, from the template's height: a reused row shrinks too.
void SetMessage(const ui::Layout& bubble, const ui::Layout& side) {
    // The label must hold its text already, as its size is measured here. A text 20 high needs 48
    // and gets the template's 56; on a side with a name the row becomes 32 + 56 + 20 = 108. A text
    // 60 high gives a bubble of 88 and a row of 140.
    constexpr float kTemplateBubble = 56;
    constexpr float kPadX = 40;
    constexpr float kPadY = 28;
    constexpr float kRowMargin = 20;
    const Vec2 text = side.find<ui::Label>("Label_Message_")->textSize();
    const float height = std::max(kTemplateBubble, text.y + kPadY);
    side.find<ui::Sprite>("Sprite_BG_")->setSize({text.x + kPadX, height});
    const auto row = bubble.root().get<ui::Widget>();
    const float top = side.has("UILabel_Name_") ? 32 : 8;
    row->setSize({row->size().x, top + height + kRowMargin});
}

// Puts the higher number first, in the sign convention of a comparison: byHigher(3, 1) is -1 and
// byHigher(1, 3) is 1.
int byHigher(int a, int b) {
    if (a == b) return 0;
    return a < b ? 1 : -1;
}

// Three editions do not offer the way to a buddy's table; the menu hides the button there.
bool followsToTables() {
    using enum CLIENT_TYPE;
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    return edition != KOREAN && edition != Pastrel && edition != Vorrik;
}

// The game's own name as the server's list spells it.
std::string gameTypeName(uint8_t game) {
    // The position is the game's number on the wire, so the order must not change. Numbers from 8
    // up give an empty name, and with it a row without game and table.
    static constexpr std::array<std::string_view, 8> kNames{"BACCARAT", "BLACKJACK",      "POKER",  "BADUGI",
                                                            "HOLDEM",   "BLACKJACK_SOLO", "GOSTOP", "SLOT"};
    return game < kNames.size() ? std::string(kNames[game]) : std::string();
}

// The menu's entries in the colours that tell which can be used now.
constexpr float kUnableCaptionAlpha = 0.45f;

// The pattern carries the colour of an entry that can be used; otherwise the text turns pale grey.
std::string enabledOr(bool enabled, std::string_view onPattern, std::string_view text) {
    return ui::format(enabled ? onPattern : "[d6d6d6]{0}", text);
}

}  // namespace

// Buddies who are logged in come first, then the higher status number, then the higher index. The
// index settles ties, so two different entries do not compare as equal and the order stays the
// same from one sorting to the next.
int OnCustomSort(const BuddyInfo* a, const BuddyInfo* b) {
    // A missing entry goes last: with b alone set the sum is 1, with a alone -1, and with neither
    // 0.
    if (!a || !b) return (a ? -1 : 0) + (b ? 1 : 0);
    if (const int c = byHigher(a->BuddyDetailData_.LoginStatus_, b->BuddyDetailData_.LoginStatus_)) return c;
    if (const int c = byHigher(toInt(a->BuddyData_.Status_), toInt(b->BuddyData_.Status_))) return c;
    return byHigher(a->BuddyData_.BuddyIndex_, b->BuddyData_.BuddyIndex_);
}

// Picks the words of a row. An open request wins over presence, so its row names the request even
// if that buddy is playing, while the online flag is taken from the login status in every case. A
// row gets either a status or a game, and neither when no branch fits.
BuddyRowLook lookOfBuddy(const BuddyInfo& info) {
    BuddyRowLook look;
    const BUDDY_DATA& data = info.BuddyData_;
    const BUDDY_DETAIL_DATA& detail = info.BuddyDetailData_;
    look.online = detail.LoginStatus_ == 1;
    if (data.Status_ == BUDDY_STATUS::WAIT_ALLOW_ME) {
        look.status = tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE_MY);
    } else if (data.Status_ == BUDDY_STATUS::WAIT_ALLOW_OTHER) {
        look.status = tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE);
    } else if (detail.LoginStatus_ == 0) {
        look.status = tr(STRING_NUMBER::WORD_OFFLINE);
    } else if (detail.GameType_ == kLobby) {
        look.gameType = "LOBBY";
        // A blank, so that the number left by an earlier table is overwritten.
        look.tableNumber = " ";
    } else if (data.Status_ == BUDDY_STATUS::FRIENDED) {
        look.gameType = gameTypeName(detail.GameType_);
        look.tableNumber = ui::format("NO.{0}", detail.TableIndex_);
    }
    return look;
}

void BuddyInfoItem::awake() {
    view_ = ui::Layout(node());
    UserPic_ = view_.node("UserPic_").add<QvDownLoadTexture>();
    view_.onClick("BTN_Info", this, &BuddyInfoItem::OnBTN_Info);
}

// The row keeps its own copy and does not follow the manager by itself.
void BuddyInfoItem::Set(const BuddyInfo& info) {
    BuddyInfo_ = info;
    RefreshData();
}

void BuddyInfoItem::BuddyCountOnOff(bool on) {
    view_.show("BuddyCount_", on);
}

// Draws from the row's copy, except for the unread mark, which is asked of the conversation each
// time. A buddy without a conversation has no mark.
void BuddyInfoItem::RefreshData() {
    if (!BuddyInfo_) return;
    const BuddyChatData* chat = buddies().Get_BuddyChat(BuddyInfo_->BuddyData_.BuddyIndex_);
    BuddyCountOnOff(chat && chat->bCount_);
    RefreshData(&*BuddyInfo_);
}

void BuddyInfoItem::RefreshData(const BuddyInfo* info) {
    if (!info) return;
    const BuddyRowLook look = lookOfBuddy(*info);
    // Names are shown as they were chosen: these labels read no markup.
    view_.setText("Label_Name_", info->BuddyData_.UserName_);
    view_.show("Label_Status_", !look.status.empty());
    view_.setText("Label_Status_", look.status);
    view_.show("Label_GameType_", !look.gameType.empty());
    view_.setText("Label_GameType_", look.gameType);
    view_.show("Label_TableNumber_", !look.gameType.empty());
    view_.setText("Label_TableNumber_", look.tableNumber);
    // The table number follows the game's name, whatever its length; both boxes are as wide.
    constexpr float kWordGap = 14;
    const Ref<ui::Label> game = view_.find<ui::Label>("Label_GameType_");
    Node& table = view_.node("Label_TableNumber_");
    // The position is worked out from the measured name, so the text has to be set first: a name
    // starting at 100 and 60 wide puts the number at 174.
    table.setPosition(game->node().position().x + game->textSize().x + kWordGap, table.position().y);
    view_.show("Online_", look.online);
    view_.show("Offline_", !look.online);
    const BUDDY_DATA& data = info->BuddyData_;
    // Each branch undoes the other, because a row is drawn again whenever its buddy changes and
    // may switch between a photo and the stock picture.
    if (data.UploadPic_ == 1) {
        view_.hide("Sprite_Pic_");
        UserPic_->node().setActive(true);
        UserPic_->url = ConstFunctions::GetUserPicURL(data.UserID_, data.FolderName_);
        UserPic_->DrawPhoto(false);
    } else {
        view_.show("Sprite_Pic_");
        UserPic_->RemovePhoto();
        UserPic_->node().setActive(false);
    }
    node().setAlpha(look.online ? 1.0f : kOfflineAlpha);
}

void BuddyInfoItem::OnBTN_Info() {
    playSound(SOUND_NUMBER::CLICK);
    if (!BuddyInfo_) return;
    if (const auto window = ifOpen<Panel_Buddy>()) window->Show_BuddyMenu(BuddyInfo_->BuddyData_.BuddyIndex_);
}

// The grid wants a less-than test, so the three-way result is compared with 0. Two equal rows give
// false both ways round, as a sort requires.
void UIGrid_BuddyItem::InitCustomSort() {
    node().get<ui::Grid>()->order = [](const Node& a, const Node& b) { return OnCustomSort(a, b) < 0; };
}

// A child without an item, or an item not yet set, is passed on as null and so sorts behind the
// buddies.
int UIGrid_BuddyItem::OnCustomSort(const Node& a, const Node& b) {
    const auto infoOf = [](const Node& row) -> const BuddyInfo* {
        const Ref<BuddyInfoItem> item = row.get<BuddyInfoItem>();
        return item && item->BuddyInfo_ ? &*item->BuddyInfo_ : nullptr;
    };
    return zelk::OnCustomSort(infoOf(a), infoOf(b));
}

bool FriendListWindow::isTimeSecondCheck(double seconds) {
    return passesSendGap(&SendGaps::buddy_list_detail_check_realtime_, seconds);
}

// Activation comes first, since Rebuild_BuddyInfo does nothing in an inactive window, and the
// order is set before there are rows to sort.
void FriendListWindow::Show() {
    node().setActive(true);
    layout_.node("UIGrid_BuddyItem_").get<UIGrid_BuddyItem>()->InitCustomSort();
    Rebuild_BuddyInfo();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("친구_리스트");
}

void FriendListWindow::Hide() {
    node().setActive(false);
}

std::vector<Ref<BuddyInfoItem>> FriendListWindow::rows() const {
    std::vector<Ref<BuddyInfoItem>> rows;
    for (const auto& child : layout_.node("UIGrid_BuddyItem_").children()) {
        if (const Ref<BuddyInfoItem> item = child->get<BuddyInfoItem>()) rows.push_back(item);
    }
    return rows;
}

void FriendListWindow::addRow(const BuddyInfo& info) {
    ui::Layout row = layout_.instantiate(pref_ListItem_NEW, layout_.node("UIGrid_BuddyItem_"));
    // Names run against the index: 7 becomes 99993 and 3 becomes 99997, so sorting by name would
    // put the higher index first too. An index fits in 8 bits, which keeps the result at five
    // digits.
    row.root().setName(ui::format("{0:D5}", 100000 - info.BuddyData_.BuddyIndex_));
    row.root().add<BuddyInfoItem>().Set(info);
}

// Starts from nothing: the old rows are destroyed and one is made for each entry, in the map's
// order of ids. The grid sorts them in CoReposition.
void FriendListWindow::Rebuild_BuddyInfo() {
    if (!active()) return;
    layout_.node("UIGrid_BuddyItem_").destroyChildren();
    if (buddies().BuddyInfoListCount() == 0) return;
    for (const auto& [id, info] : buddies().buddies()) addRow(info);
    CoReposition();
}

// Brings one row in line with a changed entry. An entry the manager no longer holds loses its row,
// a known one is set again, and an unknown one gets a new row.
void FriendListWindow::Refesh_BuddyInfo(const BUDDY_DATA& data) {
    if (!active()) return;
    if (!buddies().Get_BuddyInfoData(std::string_view(data.UserID_))) return Remove_BuddyInfo(data.BuddyIndex_);
    for (const Ref<BuddyInfoItem>& row : rows()) {
        if (row->BuddyInfo_ && row->BuddyInfo_->BuddyData_.BuddyIndex_ == data.BuddyIndex_)
            return row->Set(BuddyInfo{.BuddyData_ = data});
    }
    addRow(BuddyInfo{.BuddyData_ = data});
    CoReposition();
}

// Copies the manager's entries, presence included, into the rows that exist. It neither adds nor
// removes rows; one whose entry is gone stays as it was. The sorting runs again because a login
// can move a row.
void FriendListWindow::Refesh_BuddyInfo() {
    if (!active()) return;
    for (const Ref<BuddyInfoItem>& row : rows()) {
        if (!row->BuddyInfo_) continue;
        const BuddyInfo* held = buddies().Get_BuddyInfoData(row->BuddyInfo_->BuddyData_.BuddyIndex_);
        if (!held) continue;
        row->BuddyInfo_ = *held;
        row->RefreshData();
    }
    CoReposition();
}

// The manager must have dropped the entry before this call, since its count decides whether the
// whole grid is emptied.
void FriendListWindow::Remove_BuddyInfo(uint8_t BuddyIndex) {
    if (!active()) return;
    Node& grid = layout_.node("UIGrid_BuddyItem_");
    if (buddies().BuddyInfoListCount() == 0) {
        grid.destroyChildren();
    } else {
        for (const Ref<Node>& child : grid.childRefs()) {
            const Ref<BuddyInfoItem> item = child->get<BuddyInfoItem>();
            // Rows without an entry met on the way to the match are cleared too.
            if (!item || !item->BuddyInfo_) {
                child->destroy();
            } else if (item->BuddyInfo_->BuddyData_.BuddyIndex_ == BuddyIndex) {
                child->destroy();
                break;
            }
        }
    }
    CoReposition();
}

// A frame for the rows to settle, the grid in the list's order, a frame more, and the list from its top.
void FriendListWindow::CoReposition() {
    // A change during the wait starts it over, so that a burst of changes ends in a single
    // sorting.
    reposition_.stop();
    reposition_ = startRoutine([](FriendListWindow& self) -> Routine {
        co_await nextFrame();
        self.layout_.find<ui::Grid>("UIGrid_BuddyItem_")->reposition();
        co_await nextFrame();
        self.layout_.find<ui::ScrollView>("UIScrollView_")->resetPosition();
    }(*this));
}

// Called about once a second by the panel's poll; the gap decides which of these calls sends a
// request. The others return before the wait circle appears.
void FriendListWindow::Detail_Time_Update() {
    if (!isTimeSecondCheck(Panel_Buddy::kDetailSeconds)) return;
    SendFunctions::ETC_Send_BuddyListDetail();
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
}

void BuddyMenuWindow::bind(const ui::Layout& view) {
    view.onClick("BTN_GoChat", this, &BuddyMenuWindow::OnBTN_GoChat);
    view.onClick("BTN_GoGameRoom", this, &BuddyMenuWindow::OnBTN_GoGameRoom);
    view.onClick("BTN_Delete", this, &BuddyMenuWindow::OnBTN_Delete);
    view.onClick("BTN_Delete_Ok", this, &BuddyMenuWindow::OnBTN_Delete_Ok);
    view.onClick("BTN_Delete_No", this, &BuddyMenuWindow::OnBTN_Delete_No);
    view.onClick("BTN_Info", this, &BuddyMenuWindow::OnBTN_Info);
    view.onClick("BTN_Present", this, &BuddyMenuWindow::OnBTN_Present);
    view.onClick("BTN_Allow", this, &BuddyMenuWindow::OnBTN_Allow);
    view.onClick("BTN_Deny", this, &BuddyMenuWindow::OnBTN_Deny);
}

// Chooses between two faces by the relation: the menu for a friend or for a request the player
// made, and allow or deny for a request made to him. With any other status, or an index no longer
// held, an open window closes.
void BuddyMenuWindow::Show(uint8_t BuddyIndex) {
    const BuddyInfo* info = buddies().Get_BuddyInfoData(BuddyIndex);
    // An entry gone meanwhile leaves nothing to act on.
    if (!info) {
        if (isOpen()) Hide();
        return;
    }
    const BUDDY_STATUS status = info->BuddyData_.Status_;
    const bool menu = status == BUDDY_STATUS::FRIENDED || status == BUDDY_STATUS::WAIT_ALLOW_OTHER;
    if (!menu && status != BUDDY_STATUS::WAIT_ALLOW_ME) {
        if (isOpen()) Hide();
        return;
    }
    // The buttons act on this copy, so they keep to the entry the player saw even if the list
    // changes while the window is open.
    BuddyInfo_ = *info;
    open();
    const ui::Layout& layout = view();
    layout.show("GotoGame_", menu);
    layout.show("AllowDeny_", !menu);
    // The same window is used for every buddy, and the question of an earlier one may still be up.
    layout.hide("Delete_");
    const std::string name = BuddyInfo_.BuddyData_.UserName_;
    layout.setText("Label_Name_1_", name);
    // This label reads the colour tag in front, so the name is escaped; a bracket in it could
    // otherwise be taken for a tag.
    layout.setText("Label_Name_3_", "[5c5c5c]" + tr(STRING_NUMBER::ASK_BUDDY_DELETE, " " + ui::escapeMarkup(name)));
    layout.show("BTN_GoGameRoom", followsToTables());
    const bool friended = status == BUDDY_STATUS::FRIENDED;
    const BUDDY_DETAIL_DATA& detail = BuddyInfo_.BuddyDetailData_;
    // The same test that OnBTN_GoGameRoom makes before it acts.
    const bool atTable = friended && detail.LoginStatus_ != 0 && detail.GameType_ != kLobby;
    layout.setText("Const_Label_GameRoom_", enabledOr(atTable, "[09c600]{0}", tr(STRING_NUMBER::BUDDY_GOTO_TABLE)));
    layout.setText("Const_Label_Chat_", enabledOr(friended, "[0090ff]{0}", tr(STRING_NUMBER::WORD_MESSAGE)));
    // On the dark rows the pale caption of an entry that cannot act would read as the brightest: its row sinks, and
    // the caption fades.
    for (const auto& [button, able] : {std::pair{"BTN_GoGameRoom", atTable}, std::pair{"BTN_GoChat", friended}}) {
        layout.find<ui::Button>(button)->setEnabled(able);
        layout.find<ui::Label>(button)->node().setAlpha(able ? 1 : kUnableCaptionAlpha);
    }
    layout.setText("Const_Label_Delete_", ui::format("[fd645e]{0}", tr(STRING_NUMBER::BUDDY_DELETE)));
    layout.setText("Const_Label_Info_", ui::format("[808080]{0}", tr(STRING_NUMBER::WORD_FRIEND_INFO)));
    // Gifts are offered in one edition. The button is hidden in the others, which also makes the
    // frame shorter.
    const bool gifts = ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::ASIA;
    layout.show("BTN_Present", gifts);
    if (gifts) layout.setText("Const_Label_Present_", ui::format("[808080]{0}", tr(STRING_NUMBER::SEND_GIFT)));
    layout.setText("Const_Label_AllowDeny_", tr(STRING_NUMBER::BUDDY_REQUEST));
    layout.setText("Const_Label_Allow_", tr(STRING_NUMBER::BUDDY_ALLOW));
    layout.setText("Const_Label_Deny_", tr(STRING_NUMBER::BUDDY_DENY));
    layout.setText("Const_Label_Ok_", tr(STRING_NUMBER::BUDDY_DELETE));
    layout.setText("Const_Label_No_", tr(STRING_NUMBER::WORD_CANCEL));
    // Last, because the height depends on which entries were shown or hidden above.
    fitFrame(menu);
}

void BuddyMenuWindow::fitFrame(bool menu) {
    // The heading's band, the room above and below the entries, and each entry with the gap after it.
    constexpr float kHeadingAndMargins = 180;
    constexpr float kEntry = 80;
    constexpr float kGap = 10;
    constexpr float kFullHeight = 620;
    const ui::Layout& layout = view();
    float height = kFullHeight;
    if (menu) {
        const auto& entries = layout.node("Entries_").children();
        const auto shown = std::ranges::count_if(entries, [](const auto& entry) { return entry->activeSelf(); });
        // The last entry has no gap after it, hence the subtraction. Four entries give 180 + 4 *
        // 90 - 10 = 530, and five give 620, which equals the full height.
        height = kHeadingAndMargins + static_cast<float>(shown) * (kEntry + kGap) - kGap;
    }
    layout.find<ui::Widget>("Frame_")->setHeight(height);
}

void BuddyMenuWindow::OnBTN_GoChat() {
    if (BuddyInfo_.BuddyData_.Status_ != BUDDY_STATUS::FRIENDED) return;
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    sharedWindow<Panel_BuddyChat>().Show(BuddyInfo_.BuddyData_.BuddyIndex_);
}

// Sets the table to follow, then joins it or asks for the tables of its game first. When the game
// is already the player's current one, GoTo_GameRoom runs at once; otherwise the manager keeps the
// target while the request is under way.
void BuddyMenuWindow::OnBTN_GoGameRoom() {
    log::error("*** OnBTN_GoGameRoom()");
    const BUDDY_DETAIL_DATA& detail = BuddyInfo_.BuddyDetailData_;
    if (BuddyInfo_.BuddyData_.Status_ != BUDDY_STATUS::FRIENDED || detail.LoginStatus_ == 0 ||
        detail.GameType_ == kLobby)
        return;
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    auto& manager = buddies();
    // The old target is cleared before the new one is known, so that a buddy without a table
    // number leaves nothing to follow.
    manager.Goto_GameType_ = kLobby;
    manager.Goto_TableIndex_ = 0;
    if (detail.TableIndex_ == 0) return;
    manager.Goto_GameType_ = detail.GameType_;
    manager.Goto_TableIndex_ = detail.TableIndex_;
    // The requests below reach up to HOLDEM; for a higher game number none is sent and no wait
    // circle is raised.
    if (detail.GameType_ > toInt(GAME_TYPE::HOLDEM)) return;
    PopupManager& popups = *PopupManager::GetInst();
    popups.OnOffWaitCircle(true, kWaitCircleSeconds);
    if (toInt(UserInfoManager::Instance().GAME_TYPE_()) == detail.GameType_) {
        popups.OnOffWaitCircle(false, kWaitCircleSeconds);
        return manager.GoTo_GameRoom();
    }
    const RoomInfoManager& rooms = RoomInfoManager::Instance();
    // With no tables held for the game, its table information is requested, otherwise just the
    // current list. The default serves HOLDEM, the upper bound of the check above.
    switch (static_cast<GAME_TYPE>(detail.GameType_)) {
        case GAME_TYPE::BACCARAT:
            return rooms.GetTableList_BC().empty() ? SendFunctions::Req_TableInfo()
                                                   : SendFunctions::Req_CurTableList(0);
        case GAME_TYPE::BLACKJACK:
            return rooms.GetTableList_BJ().empty() ? SendFunctions::BJ_Req_TableInfo()
                                                   : SendFunctions::BJ_Req_CurTableList(0);
        case GAME_TYPE::POKER:
            return rooms.GetTableList_PK().empty() ? SendFunctions::PK_Req_TableInfo()
                                                   : SendFunctions::PK_Req_CurTableList(0);
        case GAME_TYPE::BADUGI:
            return rooms.GetTableList_BD().empty() ? SendFunctions::BD_Req_TableInfo()
                                                   : SendFunctions::BD_Req_CurTableList(0);
        default:
            return rooms.GetTableList_HD().empty() ? SendFunctions::HD_Req_TableInfo()
                                                   : SendFunctions::HD_Req_CurTableList(0);
    }
}

// The question takes the place of the menu inside the same window, which then needs the full
// height instead of the fitted one.
void BuddyMenuWindow::OnBTN_Delete() {
    playSound(SOUND_NUMBER::CLICK);
    view().hide("GotoGame_");
    view().hide("AllowDeny_");
    view().show("Delete_");
    fitFrame(false);
}

void BuddyMenuWindow::OnBTN_Delete_Ok() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    view().hide("Delete_");
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    // A request and no more: the entry stays in the manager's list here. The copy of the entry is
    // still valid after Hide.
    SendFunctions::ETC_Send_BuddyCancel(BuddyInfo_.BuddyData_.BuddyIndex_);
}

// Back to the menu face, whose height is fitted to its entries again.
void BuddyMenuWindow::OnBTN_Delete_No() {
    playSound(SOUND_NUMBER::CLICK);
    view().hide("Delete_");
    view().show("GotoGame_");
    fitFrame(true);
}

void BuddyMenuWindow::OnBTN_Info() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    SendFunctions::ETC_Send_BuddyDataDetail(BuddyInfo_.BuddyData_.BuddyIndex_);
}

void BuddyMenuWindow::OnBTN_Present() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->OnBTN_Gift();
    sharedWindow<Panel_Present>().SetUserID(BuddyInfo_.BuddyData_.UserName_);
}

// Common path of both answers. The window closes before the request goes out, so the same entry
// cannot be answered twice from it.
void BuddyMenuWindow::answer(BUDDY_ALLOW_RESULT allow) {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    SendFunctions::ETC_Send_BuddyAllowDeny(BuddyInfo_.BuddyData_.BuddyIndex_, allow);
}

void BuddyMenuWindow::OnBTN_Allow() {
    answer(BUDDY_ALLOW_RESULT::ALLOW);
}

void BuddyMenuWindow::OnBTN_Deny() {
    answer(BUDDY_ALLOW_RESULT::DENY);
}

void Panel_BuddyChat::bind(const ui::Layout& view) {
    UIInput_Chat_ = view.find<ui::Input>("UIInput_Chat_");
    // The same length that OnBTN_SendChat enforces again after the filter.
    UIInput_Chat_->limit = DEFINE_VAL::BUDDY_CHAT_LENGTH - 1;
    UIInput_Chat_->changed.connect(this, &Panel_BuddyChat::OnChange_Input_Chat);
    UIInput_Chat_->submitted.connect(this, &Panel_BuddyChat::OnBTN_SendChat);
    view.onClick("BTN_SendChat", this, &Panel_BuddyChat::OnBTN_SendChat);
}

void Panel_BuddyChat::Show(uint8_t ToBuddyIndex) {
    open();
    ToBuddyIndex_ = ToBuddyIndex;
    // Emptied first, so that an index without an entry does not show the name of the buddy talked
    // to before.
    view().setText("Label_UserName_", "");
    if (const BuddyInfo* info = buddies().Get_BuddyInfoData(ToBuddyIndex)) {
        UserName_ = info->BuddyData_.UserName_;
        view().setText("Label_UserName_", UserName_);
    }
    Rebuild_BuddyChatList();
}

// Leaving the window is the moment when new lines and the cleared unread flag are saved. The
// badges and the rows are refreshed after that, since both can depend on what was read. A window
// that is not open returns at once and saves nothing.
void Panel_BuddyChat::Hide() {
    if (!isOpen()) return;
    Window::Hide();
    buddies().Save_BuddyChatList();
    buddies().BuddyCount_Button_Refesh();
    if (const auto list = ifOpen<Panel_Buddy>()) list->Refesh_BuddyInfo();
}

void Panel_BuddyChat::Rebuild_BuddyChatList() {
    if (!isOpen()) return;
    buildList();
}

// The newest line at the bottom; a bubble grows with its lines from the template's height.
void Panel_BuddyChat::buildList() {
    const ui::Layout& layout = view();
    Node& list = layout.node("TableListView_BuddyChat_");
    // Read again on each build to follow a changed name. If the buddy is gone, the last known name
    // stays.
    if (const BuddyInfo* info = buddies().Get_BuddyInfoData(ToBuddyIndex_)) UserName_ = info->BuddyData_.UserName_;
    BuddyChatData* chat = buddies().Get_BuddyChat(ToBuddyIndex_);
    // Without a conversation the count is 0; the loop below then skips every bubble and never
    // reaches through chat.
    const size_t count = chat ? chat->ChatDataList_.size() : 0;
    // Showing the lines counts as reading them.
    if (chat) chat->bCount_ = false;
    while (bubbles_.size() < count) bubbles_.push_back(layout.instantiate("BubbleTextArea", list));
    // Bubbles are kept and reused, and the spare ones switched off: 12 bubbles for 9 lines leave
    // the last three inactive.
    for (size_t n = 0; n < bubbles_.size(); ++n) {
        const ui::Layout& bubble = bubbles_[n];
        bubble.root().setActive(n < count);
        if (n >= count) continue;
        const BuddyChatDataInfo& line = chat->ChatDataList_[n];
        bubble.show("Mine_", line.bMy_);
        bubble.show("Theirs_", !line.bMy_);
        // Both halves have a label of the same name, so the search is narrowed to the half in
        // view.
        const ui::Layout side = bubble.at(line.bMy_ ? "Mine_" : "Theirs_");
        if (!line.bMy_) side.setText("UILabel_Name_", UserName_);
        side.setText("Label_Message_", line.ChatData_.Message_);
        SetMessage(bubble, side);
    }
    // The table is laid out after all rows have their heights, and the scroll to the end comes
    // after that, because the end depends on the layout.
    layout.find<ui::Table>("TableListView_BuddyChat_")->reposition();
    const auto scroll = layout.find<ui::ScrollView>("UIScrollView_");
    scroll->setAmount({0, 1});
}

// The line must be in the manager's conversation already: it is used here for its sender alone,
// and the bubbles are built from the stored lines. Lines from other buddies leave the window and
// their unread flags untouched.
void Panel_BuddyChat::AddChat(const BUDDY_CHAT_DATA& line) {
    if (!isOpen() || line.FromBuddyIndex_ != ToBuddyIndex_) return;
    if (BuddyChatData* chat = buddies().Get_BuddyChat(ToBuddyIndex_)) chat->bCount_ = false;
    buildList();
}

void Panel_BuddyChat::MyAddChatList(const std::string& message) {
    if (!isOpen()) return;
    // For an own line the field names the receiver.
    BUDDY_CHAT_DATA line{.FromBuddyIndex_ = ToBuddyIndex_};
    line.Message_.assign(message);
    buddies().Add_My_BuddyChatList(ToBuddyIndex_, line);
    buildList();
}

bool Panel_BuddyChat::isTimeSecondCheck(double seconds) {
    return passesSendGap(&SendGaps::buddy_chat_check_realtime_, seconds);
}

// Blank input is cleared away. Text sent too soon, or with characters that are refused, stays in
// the field for another try.
void Panel_BuddyChat::OnBTN_SendChat() {
    const std::string text = ui::trimmed(UIInput_Chat_->text());
    if (text.empty()) return ClearInput();
    if (!isTimeSecondCheck(kSendGapSeconds) || !ConstFunctions::IsUTF3Byte(text)) return;
    // Filtered before it is cut, so the limit holds whatever length the filter returns. The same
    // text is then sent and stored, and both sides read alike.
    std::string message = StringManager::Instance().ChattingFilter(text);
    constexpr int kLongest = DEFINE_VAL::BUDDY_CHAT_LENGTH - 1;
    // Length is counted in UTF-16 units, not in bytes, so the cut needs the matching helper.
    if (ui::utf16Length(message) > kLongest) message = ui::utf16Prefix(message, kLongest);
    SendFunctions::ETC_Send_BuddyChat(ToBuddyIndex_, message);
    MyAddChatList(message);
    ClearInput();
}

void Panel_BuddyChat::ClearInput() {
    UIInput_Chat_->clear();
}

void Panel_BuddyChat::OnChange_Input_Chat() {
    const std::string kept = InputStringChecker::SpecialStringDel(UIInput_Chat_->text());
    // Written back just when something was removed; setting an unchanged text could call this
    // handler again without end.
    if (kept != UIInput_Chat_->text()) UIInput_Chat_->setText(kept);
}

void Panel_Buddy::bind(const ui::Layout& view) {
    // Noted before a host can move or shrink the window; setFramed goes back to these values.
    homePlace_ = node().position();
    homeScale_ = node().scale();
    Input_UserID_ = view.find<ui::Input>("Input_UserID_");
    Input_UserID_->limit = kLongestId;
    Input_UserID_->submitted.connect(this, &Panel_Buddy::OnBTN_Add);
    view.onClick("BTN_Add", this, &Panel_Buddy::OnBTN_Add);
    view.onClick("Button_Friend_Helpme_", this, &Panel_Buddy::OnBTN_FriendHelpme);
    sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>("Counter_"));
    view.onClick("BTN_Friend", this, &Panel_Buddy::BTN_Friend);
    view.onClick("BTN_Invite", this, &Panel_Buddy::BTN_Invite);
    view.onClick("BTN_ScoutInfo", this, &Panel_Buddy::BTN_ScoutInfo);
    // Added here because FriendListWindow::Show fetches this component from the node and uses it
    // unchecked.
    view.node("UIGrid_BuddyItem_").add<UIGrid_BuddyItem>();
    FriendListWindow_ = view.node("FriendListWindow_").add<FriendListWindow>();
    // The list window looks up its grid and scroll view by name in the whole panel, not under its
    // own node.
    FriendListWindow_->layout_ = view;
    InviteWindow_NEW_ = view.node("InviteWindow_NEW_").add<InviteWindow_NEW>();
    ScoutInfoWindow_ = view.node("ScoutInfoWindow_").add<ScoutInfoWindow>();
}

void Panel_Buddy::Refesh_TodayBuddyHelp() {
    if (!isOpen()) return;
    view().show("Const_Label_HelpmeExplanation_", buddies().TodayBuddyHelp_ == 1);
    view().setText("Const_Label_HelpmeExplanation_", tr(STRING_NUMBER::BUDDY_BONUS_ALREADY));
}

// Opens on the friend tab, or on the invite tab when buddies are switched off. With both off there
// is nothing to show, and an open panel closes.
void Panel_Buddy::Show() {
    const bool buddiesOn = buddies().IsUse_ == 1;
    const bool invitesOn = InviteManager::Instance().IsUse();
    if (!buddiesOn && !invitesOn) {
        if (isOpen()) Hide();
        return;
    }
    open();
    setFramed(true);
    const ui::Layout& layout = view();
    const auto& scouts = ScoutManager::Instance();
    layout.show("BTN_ScoutInfo", scouts.IsUse_ == 1);
    if (scouts.IsUse_ == 1) sharedWindow<Panel_Family_NEW>().SetNewScoutMark(scouts.holdsOffer());
    layout.show("BTN_Friend", buddiesOn);
    layout.show("BTN_Invite", invitesOn);
    showSubTab(buddiesOn ? SubTab::Friend : SubTab::Invite);
}

// Framed sets the window back to its own place and shows the frame parts. Unframed hides them and
// leaves the place and size to the host.
void Panel_Buddy::setFramed(bool framed) {
    // A host places the bare window in its body; framed, it stands where it was laid out.
    if (framed) {
        node().setPosition(homePlace_);
        node().setScale(homeScale_);
    }
    const ui::Layout& layout = view();
    for (const std::string_view part : {"Frame_Shadow_", "Frame_Face_", "TitleBand_", "BTN_Close"}) {
        layout.show(part, framed);
    }
}

void Panel_Buddy::onClosed() {
    buddies().BuddyCount_Button_Refesh();
    if (const auto family = ifOpen<Panel_Family_NEW>()) family->OnBuddyClosed();
}

void Panel_Buddy::refresh() {
    Init();
    // A refresh of a panel already open would otherwise leave two loops running side by side.
    poll_.stop();
    poll_ = startRoutine([](Panel_Buddy& self) -> Routine {
        for (;;) {
            if (buddies().IsUse_ == 1) {
                self.Refesh_BuddyCount();
                // Held back during a conversation, as the request would raise its wait circle over
                // it. The count above is still kept up to date.
                if (!isWindowOpen<Panel_BuddyChat>()) self.FriendListWindow_->Detail_Time_Update();
            }
            co_await seconds(1);
        }
    }(*this));
}

// Every switch sets all three buttons: the chosen one gold with dark words, the others dim.
void Panel_Buddy::showSubTab(SubTab tab) {
    // Stored before anything is drawn: showEmptyNote below reads it.
    subTab_ = tab;
    const ui::Layout& layout = view();
    const bool list = tab == SubTab::Friend;
    list ? FriendListWindow_->Show() : FriendListWindow_->Hide();
    tab == SubTab::Invite ? InviteWindow_NEW_->Show() : InviteWindow_NEW_->Hide();
    tab == SubTab::ScoutInfo ? ScoutInfoWindow_->Show() : ScoutInfoWindow_->Hide();
    layout.show("Button_Friend_Helpme_", tab != SubTab::ScoutInfo);
    showEmptyNote();
    struct Button {
        SubTab tab;
        std::string_view sprite, label;
    };
    static constexpr Button kButtons[] = {{SubTab::Friend, "Sprite_Friend_", "Const_Label_Tap_Buddy_"},
                                          {SubTab::Invite, "Sprite_Invite_", "Const_Label_Tap_Invite_"},
                                          {SubTab::ScoutInfo, "Sprite_ScoutInfo_", "Const_Label_Tap_ScoutInfo_"}};
    for (const Button& button : kButtons) {
        const bool chosen = button.tab == tab;
        layout.find<ui::Sprite>(button.sprite)->setColor(chosen ? Color::white() : kTabOff);
        layout.find<ui::Label>(button.label)->setColor(chosen ? ui::color("on-gold") : ui::color("mist"));
    }
}

void Panel_Buddy::BTN_Friend() {
    // A tab that is switched off or already in view ignores the tap, without even the click sound.
    // The two buttons below keep the same rule.
    if (buddies().IsUse_ != 1 || subTab_ == SubTab::Friend) return;
    playSound(SOUND_NUMBER::CLICK);
    showSubTab(SubTab::Friend);
}

void Panel_Buddy::BTN_Invite() {
    if (!InviteManager::Instance().IsUse() || subTab_ == SubTab::Invite) return;
    playSound(SOUND_NUMBER::CLICK);
    showSubTab(SubTab::Invite);
}

void Panel_Buddy::BTN_ScoutInfo() {
    if (ScoutManager::Instance().IsUse_ != 1 || subTab_ == SubTab::ScoutInfo) return;
    playSound(SOUND_NUMBER::CLICK);
    showSubTab(SubTab::ScoutInfo);
}

void Panel_Buddy::Init() {
    const ui::Layout& layout = view();
    const auto& manager = buddies();
    layout.setText("Const_Label_Buddy_Title_", tr(STRING_NUMBER::WORD_BUDDY));
    layout.setText("Const_Label_Helpme_", tr(STRING_NUMBER::WORD_BUDDY_BONUS));
    layout.show("Const_Label_HelpmeExplanation_", manager.TodayBuddyHelp_ == 1);
    layout.setText("Const_Label_HelpmeExplanation_", tr(STRING_NUMBER::BUDDY_BONUS_ALREADY));
    layout.setText("Const_Label_Explanation_1_",
                   ui::format("[929292]{0}", tr(STRING_NUMBER::BUDDY_EXPLAIN1,
                                                ConstFunctions::GetStringWith3Dot(manager.BonusPerOne_))));
    layout.setText("Const_Label_Explanation_2_", "");
    layout.setText("Const_Label_NO_Friends_List_Explanation_", tr(STRING_NUMBER::NO_FRIENDS_LIST_EXPLAIN));
    layout.setText("Const_Label_Tap_Invite_", tr(STRING_NUMBER::INVITE_FRIEND));
    layout.setText("Const_Label_Tap_ScoutInfo_", tr(STRING_NUMBER::WORD_SCOUT));
    Input_UserID_->placeholder().setText(tr(STRING_NUMBER::WORD_BUDDY_ADD));
    Input_UserID_->clear();
    // Closing goes through the chat's own Hide, so the conversation is saved and not just put
    // away.
    if (const auto chat = ifOpen<Panel_BuddyChat>()) chat->Hide();
    Refesh_BuddyCount();
}

// With 4 entries the caption ends in (4/30). Requests still open count as well, since the list
// holds every relation. The badges outside the panel are brought up to date along with it.
void Panel_Buddy::Refesh_BuddyCount() {
    view().setText("Const_Label_Tap_Buddy_",
                   ui::format("{0}({1}/30)", tr(STRING_NUMBER::WORD_BUDDY), buddies().BuddyInfoListCount()));
    buddies().BuddyCount_Button_Refesh();
}

// This and the three updates below share one pattern: the rows first, then the empty note and the
// count, which are read from the manager. All four return at once while the panel is closed; the
// manager keeps the data.
void Panel_Buddy::Rebuild_BuddyInfo() {
    if (!isOpen()) return;
    FriendListWindow_->Rebuild_BuddyInfo();
    showEmptyNote();
    Refesh_BuddyCount();
}

// The note and its picture belong to the friend tab, so an empty list on another tab shows
// neither.
void Panel_Buddy::showEmptyNote() {
    const bool empty = subTab_ == SubTab::Friend && buddies().BuddyInfoListCount() == 0;
    view().show("Const_Label_NO_Friends_List_Explanation_", empty);
    view().show("Empty_Picture_", empty);
}

void Panel_Buddy::Refesh_BuddyInfo(const BUDDY_DATA& data) {
    if (!isOpen()) return;
    FriendListWindow_->Refesh_BuddyInfo(data);
    showEmptyNote();
    Refesh_BuddyCount();
}

void Panel_Buddy::Refesh_BuddyInfo() {
    if (!isOpen()) return;
    FriendListWindow_->Refesh_BuddyInfo();
    showEmptyNote();
    Refesh_BuddyCount();
}

void Panel_Buddy::Remove_BuddyInfo(uint8_t BuddyIndex) {
    if (!isOpen()) return;
    FriendListWindow_->Remove_BuddyInfo(BuddyIndex);
    showEmptyNote();
    Refesh_BuddyCount();
}

void Panel_Buddy::Show_BuddyMenu(uint8_t BuddyIndex) {
    sharedWindow<BuddyMenuWindow>().Show(BuddyIndex);
}

// Checks what can be known here before asking the server: length, the own id, characters and a
// full list, in that order. The first failure gives the message, and nothing is sent.
void Panel_Buddy::OnBTN_Add() {
    const std::string typed = Input_UserID_->text();
    // A name that is not sent says why; the input keeps it.
    std::string refusal;
    // Counted in UTF-16 units, as in the chat field.
    if (ui::utf16Length(typed) < kShortestId) {
        refusal = tr("BUDDY_ADD_TOO_SHORT");
    } else if (typed == UserInfoManager::Instance().UserID_) {
        refusal = tr("BUDDY_ADD_SELF");
    } else if (!ConstFunctions::IsUTF3Byte(typed)) {
        refusal = tr("BUDDY_ADD_BAD_CHARACTER");
    } else if (buddies().BuddyInfoListCount() >= kBuddyLimit) {
        refusal = tr(STRING_NUMBER::BUDDY_ADD_FAILED_MAX_ME);
    }
    if (!refusal.empty()) return PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, refusal);
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::ETC_Send_BuddyAdd(typed);
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    // Reached when the request has gone out; a refusal returned earlier and left the text in
    // place.
    Input_UserID_->clear();
}

void Panel_Buddy::OnBTN_FriendHelpme() {
    playSound(SOUND_NUMBER::CLICK);
    // A bonus already taken today is answered here, without a request or a wait circle.
    if (buddies().TodayBuddyHelp_ == 1)
        return PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::BUDDY_BONUS_ALREADY));
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitCircleSeconds);
    SendFunctions::ETC_Send_BuddyHelp();
}

}  // namespace zelk
