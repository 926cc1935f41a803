#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "family/family_manager.h"
#include "ui/layout.h"

namespace zelk {

class CUIListView;
namespace ui {
class Input;
class ScrollView;
}  // namespace ui

// One line of the family's chat: the writer's name over another's words, or the player's own on the right.
class Family_BubbleTextArea : public Component {
public:
    void SetMessage(const std::string& tDebugStr, bool bMy, const std::string& name, const std::string& message);

private:
    void awake() override;
    ui::Layout view_;
};

// One member beside the chat: online or not, and the position.
class FamilyChat_MemberItem : public Component {
public:
    void SetData(uint8_t MemberIndex);
    void Refresh();

    uint8_t MemberIndex_ = 0;

private:
    void awake() override;
    ui::Layout view_;
};

// The lines of the chat, recycled.
class TableListView_Chat {
public:
    TableListView_Chat();
    ~TableListView_Chat();

    void bind(const ui::Layout& view);
    void _BuildList(std::function<void(int, Node&)> OnUpdateItem, const std::vector<FAMILY_CHAT_DATA>& Chat_List,
                    bool bClear, bool bReset);
    void SetFocus();
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    void Reset();
    ui::ScrollView& UIScrollView_() const;

    std::vector<int32_t> ItemList_;
    std::unique_ptr<CUIListView> CUIListView_;
};

// The family's chat: the lines, older ones as the list reaches its top, and who is online.
class Panel_Family_Chat : public Component {
public:
    static constexpr double kSendGapSeconds = 2;
    static constexpr int kLongestLine = 49;
    static constexpr int kPageLines = 30;

    Panel_Family_Chat();
    ~Panel_Family_Chat() override;

    void Show();
    void Hide();
    void OnChatEvent(const FAMILY_CHAT_DATA& pFAMILY_CHAT_DATA);
    void OnBTN_SendChat();
    void OnChange_Input_Chat();
    void Refresh_Chat_List();
    void Refresh_End_Chat_List();
    void OnUpdateItem(int index, Node& row);
    void Rebuild_MemberItem();
    void Refresh_MemberItem();

    const std::vector<FAMILY_CHAT_DATA>& lines() const { return Chat_List_; }
    bool bChatList_Send_ = false;
    bool bRefreshUI_End_ = false;
    double chat_check_realtime_ = 0;

private:
    void awake() override;
    void subscribe();
    void unsubscribe();
    void OnChatListEvent();
    void OnMemberOnOffLineEvent() { Rebuild_MemberItem(); }
    void OnZelk_OutEvent(uint8_t My);
    void buildLines();

    ui::Layout view_;
    Ref<Node> UIGrid_Info_;
    Ref<ui::Input> Input_Chat_;
    std::unique_ptr<TableListView_Chat> TableListView_Chat_;
    std::vector<FAMILY_CHAT_DATA> Chat_List_;
};

}  // namespace zelk
