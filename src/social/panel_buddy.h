#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/window.h"
#include "social/buddy_manager.h"
#include "ui/layout.h"

namespace zelk {

class QvDownLoadTexture;
class InviteWindow_NEW;
class ScoutInfoWindow;
namespace ui {
class Input;
}

// The order of the list: online first, then buddies before requests to the player before the player's own, then the
// higher index. An entry that cannot be read goes last; such entries are equal to each other.
int OnCustomSort(const BuddyInfo* a, const BuddyInfo* b);

// How a row shows its buddy: what the status line says, or where the buddy plays.
struct BuddyRowLook {
    std::string status;
    std::string gameType;
    std::string tableNumber;
    bool online = false;
};
BuddyRowLook lookOfBuddy(const BuddyInfo& info);

// One buddy of the list. A row made for a single change holds that entry with no presence: it shows offline until
// the next presence list.
class BuddyInfoItem : public Component {
public:
    void Set(const BuddyInfo& info);
    // The unread badge, then the row.
    void RefreshData();
    void RefreshData(const BuddyInfo* info);
    void BuddyCountOnOff(bool on);
    void OnBTN_Info();

    std::optional<BuddyInfo> BuddyInfo_;

private:
    void awake() override;

    ui::Layout view_;
    Ref<QvDownLoadTexture> UserPic_;
};

// The grid of the buddy rows, in the order of the list.
class UIGrid_BuddyItem : public Component {
public:
    void InitCustomSort();
    // A row whose buddy cannot be read goes last.
    static int OnCustomSort(const Node& a, const Node& b);
};

// The rows of the buddy list. A change of one entry redraws or adds that row alone; a presence list or a chat line
// redraws every row; the grid is laid out again a frame after rows come or go.
class FriendListWindow : public Component {
public:
    static constexpr std::string_view pref_ListItem_NEW = "BuddyInfoItem_NEW";

    void Show();
    void Hide();
    void Rebuild_BuddyInfo();
    void Refesh_BuddyInfo(const BUDDY_DATA& data);
    void Refesh_BuddyInfo();
    void Remove_BuddyInfo(uint8_t BuddyIndex);
    // Asks where the buddies are, at most once in so many seconds.
    void Detail_Time_Update();
    static bool isTimeSecondCheck(double seconds);
    std::vector<Ref<BuddyInfoItem>> rows() const;

    ui::Layout layout_;

private:
    bool active() const { return node().activeInHierarchy(); }
    void addRow(const BuddyInfo& info);
    void CoReposition();

    RoutineHandle reposition_;
};

// What the player can do with one buddy: chat, follow to the table, see the profile, send a gift, delete; or answer a
// request.
class BuddyMenuWindow : public Window {
public:
    static constexpr WindowTraits kWindow{"BuddyMenuWindow_", WindowKind::SubPanel, WindowHome::Scene};

    BuddyMenuWindow() : Window("social/buddy_menu") {}

    void Show(uint8_t BuddyIndex);
    void OnBTN_GoChat();
    void OnBTN_GoGameRoom();
    void OnBTN_Delete();
    void OnBTN_Delete_Ok();
    void OnBTN_Delete_No();
    void OnBTN_Info();
    void OnBTN_Present();
    void OnBTN_Allow();
    void OnBTN_Deny();

    BuddyInfo BuddyInfo_;

private:
    void bind(const ui::Layout& view) override;
    void answer(BUDDY_ALLOW_RESULT allow);
    // The frame round the menu's shown entries, or at its full height for the request and the delete.
    void fitFrame(bool menu);
};

// A conversation with one buddy: the log as bubbles, and a line sent at most once a second.
class Panel_BuddyChat : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_BuddyChat_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr double kSendGapSeconds = 1;

    Panel_BuddyChat() : Window("social/panel_buddy_chat") {}

    void Show(uint8_t ToBuddyIndex);
    void Hide() override;
    void OnBTN_Close() { Hide(); }
    void Rebuild_BuddyChatList();
    // A line from a buddy: shown, and read, when it belongs to the open conversation.
    void AddChat(const BUDDY_CHAT_DATA& line);
    void MyAddChatList(const std::string& message);
    void OnBTN_SendChat();
    void ClearInput();
    void OnChange_Input_Chat();
    static bool isTimeSecondCheck(double seconds);

    uint8_t ToBuddyIndex_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void buildList();

    Ref<ui::Input> UIInput_Chat_;
    std::string UserName_;
    std::vector<ui::Layout> bubbles_;
};

// The buddy list with its count against the limit, the daily help bonus and the way to add a buddy by id; beside it
// the invite tab and the families' offers. It opens on the list when buddies are on, else on the invite tab.
class Panel_Buddy : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Buddy_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kLongestId = 64;
    static constexpr int kShortestId = 5;
    static constexpr double kDetailSeconds = 30;

    Panel_Buddy() : Window("social/panel_buddy") {}

    enum class SubTab { Friend, Invite, ScoutInfo };

    // Closes at once when neither buddies nor invites are on. It opens framed, as a window of its own.
    void Show();
    // Unframed, it lies bare in the body of a window that hosts it as a tab: no frame, title or close button.
    void setFramed(bool framed);
    void BTN_Friend();
    void BTN_Invite();
    void BTN_ScoutInfo();
    SubTab subTab() const { return subTab_; }
    void OnBTN_Add();
    void OnBTN_FriendHelpme();
    void Refesh_BuddyCount();
    void Refesh_TodayBuddyHelp();
    // While the window is open: the rows follow the change, and the count with them.
    void Refesh_BuddyInfo(const BUDDY_DATA& data);
    void Refesh_BuddyInfo();
    void Remove_BuddyInfo(uint8_t BuddyIndex);
    // Every row anew, for a list that loaded while the window was open.
    void Rebuild_BuddyInfo();
    void Show_BuddyMenu(uint8_t BuddyIndex);
    FriendListWindow& friendList() const { return *FriendListWindow_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    // The lobby's badge follows what is left waiting or unread.
    void onClosed() override;
    void Init();
    void showSubTab(SubTab tab);
    // Over the list while it is empty.
    void showEmptyNote();

    Ref<ui::Input> Input_UserID_;
    Ref<FriendListWindow> FriendListWindow_;
    Ref<InviteWindow_NEW> InviteWindow_NEW_;
    Ref<ScoutInfoWindow> ScoutInfoWindow_;
    SubTab subTab_ = SubTab::Friend;
    RoutineHandle poll_;
    Vec3 homePlace_{0};
    Vec3 homeScale_{1};
};

}  // namespace zelk
