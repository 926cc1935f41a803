#pragma once

#include <cstdint>
#include <vector>

#include "foundation/window.h"
#include "social/protocol/lobby_chat_records.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

namespace ui {
class Input;
class Label;
}  // namespace ui

// The adapter between the room's lines and the recycling list.
struct LobbyChat_Table_ListView {
    void _BuildList(std::function<void(int, Node&)> OnUpdateItem, const std::vector<CHATROOM_CHATDATA>& Chat_List,
                    bool bClear, bool bReset);
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    // Brings the newest line into view.
    void SetFocus();
    void Reset() { CUIListView_.Reset(); }
    ui::ScrollView& UIScrollView_() const { return *CUIListView_.m_ItemList; }

    CUIListView CUIListView_;
    std::vector<int> ItemList_;
};

// One line: the writer's flag, and "[nickname] : line" as written. The own lines stand on the right in yellow.
class LobbyChatData : public Component {
public:
    void SetMessage(const std::string& username, int country, const std::string& message);

    std::string Person_Name;
    int Country = 0;

private:
    void awake() override;

    Ref<ui::Sprite> SP_Country;
    Ref<ui::Label> LB_LobbyChat;
};

// The public chat room: the lines held, newest at the bottom; ten older ones each time the list is dragged to its top;
// and a line of the player's own at most once in 2 s. The lines outlive the window until the room is left.
class Panel_LobbyChat : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_LobbyChat_", WindowKind::FullScreen};
    static constexpr float DELAY_REQUEST = 1.5f;
    static constexpr double kSendGapSeconds = 2;
    // A line that reaches the record's length keeps its first 59 characters.
    static constexpr int kCutLength = 59;

    Panel_LobbyChat();

    void Show();
    // Leaves the room at once, without waiting for the answer.
    void Hide() override;
    void Refresh();
    void OnBTN_Send();
    void OnScrollViewDragFinished();
    void GetOldChatList();
    void OnUpdateItem(int index, Node& go);
    void SetLocaleUIString();
    static bool isTimeSecondCheck(double seconds);

    std::vector<CHATROOM_CHATDATA> List_LobbyChat;  // oldest first
    uint8_t IsMore_ = 1;
    float DelayCnt_Request = 0;

private:
    void bind(const ui::Layout& view) override;
    void update() override;

    LobbyChat_Table_ListView LobbyChat_Table_ListView_;
    Ref<ui::ScrollView> SV_LobbyChat;
    Ref<ui::Input> Input_Chat_;
    Ref<ui::Label> LB_InputChatMessage;
};

}  // namespace zelk
