#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "family/protocol/city_war_records.h"
#include "foundation/window.h"
#include "territory/model/war_chat.h"
#include "territory/view/city_war_screen.h"
#include "ui/layout.h"

namespace zelk {

class CUIListView;
namespace ui {
class Input;
class ScrollView;
}  // namespace ui

class CW_Popup_Chat;

// A line of the war chat: it reads by its group, and a tap on another player's line whispers to them.
class CWChatData : public Component {
public:
    void SetMessage(uint8_t group, const std::string& FamilyName, int32_t userFamilyID, const std::string& username,
                    int32_t userIndex, const std::string& message);
    void OnClick();
    static std::string ParseEtcChatMessage(uint8_t group, std::string_view tOrgMessage) {
        return parseEtcChatMessage(group, tOrgMessage);
    }

    Ref<CW_Popup_Chat> CW_Popup_Chat_;
    std::string Person_Name;
    int32_t Person_Index = 0;
    int32_t Person_FamilyID = 0;

private:
    void awake() override;
    ui::Layout view_;
};

// The recycled rows of the chat.
class CW_TableListView_Chat {
public:
    CW_TableListView_Chat();
    ~CW_TableListView_Chat();

    void bind(const ui::Layout& view, CW_Popup_Chat& popup);
    void _BuildList(std::function<void(int, Node&)> OnUpdateItem, size_t lines, bool bClear, bool bReset);
    void SetFocus();
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    ui::ScrollView& UIScrollView_() const;
    // The rows that show lines now.
    int shownRows() const;

    std::vector<int32_t> ItemList_;
    std::unique_ptr<CUIListView> CUIListView_;
};

// The war chat: all players, the family, the union and one player, each a tab of its own lines, with older lines from
// the server's log as the list reaches its top. A sent line comes back from the server like any other.
class CW_Popup_Chat : public Window {
public:
    static constexpr WindowTraits kWindow{"CW_Popup_Chat_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr int kLongestLine = 59;
    static constexpr int kLogPage = 15;

    CW_Popup_Chat();
    ~CW_Popup_Chat() override;

    // `pPanel_CityWar` takes the lines back when the chat closes.
    void Show(Ref<CityWarScreen> pPanel_CityWar = {});
    void Hide() override;
    void OnBTN_Close();

    void OnBTN_All();
    void OnBTN_Family();
    void OnBTN_Union();
    void OnBTN_Whisper();
    void SetAllChat();
    void SetChatTabButton(int tGroup);
    void SetPersonChat(const std::string& tPerson_Name, int32_t tPerson_Index, int32_t tPerson_FamilyID,
                       CITYWAR_CHAT_GROUP tGroup);
    void SetReqUnionBTN();
    void OnBTN_Send();
    void OnBTN_Req_Union();
    void OnBTN_Req_UnUnion();

    bool OnChatEvent(const SC_CW_CHAT_SEND& pSC_CW_CHAT_SEND);
    bool OnCW_ChatLog(const SC_CW_RST_CHAT_LOG& pSC_CW_CHAT_LOG);
    // The war's chat lines come here while the chat is open.
    void bindChatHook();
    // The mark of the tab that keeps lines of this group, as the map sets it while the chat is closed.
    void ShowNewMark(uint8_t group);
    // The union has ended: its lines go, and an open union tab turns to all.
    void ClearUnionChat();

    void GetOldChatList();
    void CheckMinSeq();
    void OnScrollViewDragFinished();
    bool isTimeSecondCheck(double seconds);
    void ONBTN(CITYWAR_CHAT_GROUP group);
    void OnUpdateItem(int index, Node& row);

    CITYWAR_CHAT_GROUP CITYWAR_CHAT_GROUP_ = CITYWAR_CHAT_GROUP::CWCC_ALL;
    std::string Person_Name;
    int32_t Person_Index = 0;
    int32_t Person_FamilyID = 0;
    int32_t MinSeq_CW_Chat = 1;
    bool IsChatLogAllRequested = false;
    const WarChatLists& lists() const { return lists_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    int currentTab() const;
    std::vector<CITYWAR_CHAT_DATA_RECEIVE>& currentList() { return lists_[currentTab()]; }
    void buildCurrent(bool bClear, bool bReset);
    void showPartner();
    // Where the list stands: 0 at the oldest line, 1 at the newest.
    float SB_CW_Chat() const;
    void switchTo(CITYWAR_CHAT_GROUP group);
    // Asks the whisper partner's family for a union, or to part, once the war runs and the player has a family.
    void askUnion(CITYWAR_ACTION_TYPE type);

    Ref<CityWarScreen> Panel_CityWar_;
    Ref<ui::Input> Input_Chat_;
    std::unique_ptr<CW_TableListView_Chat> TableListView_Chat_;
    WarChatLists lists_;
    double chat_check_realtime_ = 0;
};

// The chat's newest line on the map: two seconds, then a fade of about one.
class CW_MiniChat : public Component {
public:
    static constexpr float LIFE_TIME_MINICHAT = 2.0f;

    void SetMiniChat(const std::string& tUserName, const std::string& tMessage);

    float TimeCnt = 0;

private:
    void awake() override;
    void update() override;
    Ref<Node> ticker_;
    Ref<Node> LB_Text;
};

}  // namespace zelk
