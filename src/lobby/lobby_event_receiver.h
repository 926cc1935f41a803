#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enums/declarations.h"
#include "foundation/popup/popup_data.h"
#include "foundation/scene_singleton.h"
#include "lobby/model/jackpot_ticker.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

class BTN_PIG;
class LobbyLabelChanger;
class Panel_For_HardObj_Deactive;
class Panel_GameSelect_NEW;
class UserInfo;
struct SC_RST_CHATROOM_CHAT;
struct SC_RST_CHATROOM_CHAT_BEFORE;
struct SC_RST_CHATROOM_ENTER_EXIT;
struct SC_RST_CHATROOM_INFO;
struct SC_RST_EVENT_APPLY_INFO;
struct SC_RST_REWARD_POINT;
struct SC_RST_SCOREBOARD;
struct SC_RST_SCOREBOARD_BJ;
struct SC_RST_SLOT_SPIN;
struct SC_RST_TUTORIAL_INFO;

// The lobby scene's controller, and the hub through which replies and other screens reach the lobby's badges. Its
// windows are made in its layers by sharedWindow<T>(). GetInst() is empty outside the scene.
class LobbyEventReceiver : public SceneSingleton<LobbyEventReceiver> {
public:
    // The top bar and the carousel of games are always there.
    Ref<UserInfo> UserInfo_;
    Ref<Panel_GameSelect_NEW> Panel_GameSelect_;

    static bool IsLoaded() { return static_cast<bool>(GetInst()); }
    // The buttons of the hall, each of which opens a window or a page where the player may use it.
    static std::vector<std::string_view> hallButtonNames();

    // Opens a game's table list, in the form that suits the game, the player and the money.
    void ChangeGame(GAME_TYPE gametype);
    void hideTableLists();
    void GoShopCallbak();
    static void PlayBMG();
    void Hide_Slot_All();
    bool IsPanel_MiniSlot_NewShowing() const;
    bool IsSubPanelShowing() const;
    // A newcomer's tour that has not yet been shown, or is on.
    bool isTourToCome() const;
    bool CheckNeedToDeactiveHardObj() const;
    void OnOff_HardObjs(bool bActive);

    // Replies. Those that are static also count outside the lobby.
    static void Receive_LobbyChat_InOut(const SC_RST_CHATROOM_ENTER_EXIT& record);
    static void Receive_LobbyChat_Chat(const SC_RST_CHATROOM_CHAT& record);
    static void Receive_LobbyChat_OldList(const SC_RST_CHATROOM_CHAT_BEFORE& record);
    static void Receive_Tutorial_Info(const SC_RST_TUTORIAL_INFO& record);
    static void RefreshUserPhoto(uint8_t xUpload);
    static void Call_LobbyChatEnter();
    void Receive_LobbyChat_Info(const SC_RST_CHATROOM_INFO& record);
    void Receive_RewardPoint(const SC_RST_REWARD_POINT& record);
    void Receive_EventApply_Info(const SC_RST_EVENT_APPLY_INFO& record);
    void Receive_SlotSipn(const SC_RST_SLOT_SPIN& record);
    void RefreshDailyRank(const std::string& showData);
    void RefreshGoldRank();
    void RefreshHOFRank();
    void Baccarat_Start_Sync(const SC_RST_SCOREBOARD& record);
    void BlackJack_Start_Sync(const SC_RST_SCOREBOARD_BJ& record);
    void Show_EventView();
    // Once a second after the lobby has started: the offer of the shop that the catalogue chooses.
    void Show_ShopEventPopUp();
    void SetJackpot();
    void TimeBonus_Show();
    void DeleteMail(int64_t MailSeq);
    void PokerGroupTable_Refresh();
    void PokerGroupTable_UserCount();
    void refreshTable(GAME_TYPE game, int tableIndex);

    // Buttons. Banners and notices call these too, so each tests its feature's switch again.
    void OnBTN_Menu();
    void OnBTN_Rank();
    void OnBTN_Goal();
    void OnBTN_Girl();
    void OnBTN_Store();
    void OnBTN_StoreRandomBox();
    void OnBTN_Mail();
    void OnBTN_History();
    void OnBTN_Setting();
    void OnBTN_FreeChip();
    void OnBTN_WriteBoard();
    void OnBTN_BlackJack();
    void OnBTN_Bag();
    void OnBTN_Spin();
    void OnBTN_ShowMemo();
    void OnBTN_CS();
    void OnBTN_Gift();
    void OnBTN_Search();
    void OnBTN_ShowTutorial();
    void OnBTN_LossLimit();
    void OnBTN_Shout();
    void OnBTN_Bank();
    void OnBTN_EventWebView();
    void OnBTN_SP_Event();
    void OnBTN_Family();
    void OnBTN_Event_Ladder();
    void OnBTN_TimeBonus_Use();
    void OnBTN_FaceBook();
    void OnBTN_Lottery();
    void OnBTN_LuckyTicket();
    void OnBTN_GameCountEvent();
    void OnBTN_JackpotWorld();
    void OnBTN_FirstPurchase();
    void OnBTN_DirectVideo_Lobby();
    void OnBTN_LobbyChat();
    void OnBTN_RewardPoint();
    void OnBTN_EventApply();
    void OnBTN_SubButton();
    void OnPIG_EVENT_Show();
    void Show_Slot(uint8_t SlotIndex);
    void ShowTutorial();
    void ShowFAQ();
    void Show_ThanksCouponBook();
    void Show_CouponEventDetail();
    void ShowBaccaratScoreBoard(PopupCallBack callbak);
    void ShowBlackJackScoreBoard(PopupCallBack callbak);
    void Family_Buddy_Invite();

    // Badges, labels and which buttons show. The manager that owns a state calls these when it has changed.
    void ReLoadText();
    void RefreshUserInfo();
    void Refresh_EventButton_URL();
    void Refresh_SP_EventButton_URL();
    void Refresh_FamilyButton();
    void BTN_Reposition();
    void Set_TimeBonusOpenCount();
    void FamilyCount_OnOff();
    void SetMailCount(int nCount);
    void SetQuestDoneCount();
    void Check_FirstPurchase();
    void Check_JackpotWorld();
    void Check_JackpotWorld_CurSlotCount();
    void Check_GameCountEvent();
    void Check_Lottery();
    void Check_FaceBook();
    void CheckTreasureChest();
    void CheckEventLadder();
    void CheckGirl();
    void Set_BTN_PIG();
    void Refresh_PIG_Chip();
    void Set_BTN_LuckyTicket();
    void Refresh_Imminent_Lobby();
    void CheckDirectVideoButton();
    void CheckRewardPoint();
    void Refresh_SubButton();
    void SetSubButton(bool pActive);
    void Button_EffectOff();

    // The nodes of content/layouts/lobby/lobby.xml.
    const ui::Layout& view() const { return view_; }

    bool IsTutorialDone = false;
    bool IsNeedToDeactiveHardObj = false;

private:
    void awake() override;
    void start() override;
    void update() override;

    struct HallButton {
        std::string_view name;
        void (LobbyEventReceiver::*handler)();
    };
    static constexpr std::string_view kPigButton = "BTN_PIG_";
    static std::span<const HallButton> hallButtons();
    void bindButtons();
    void setButtonStates();
    void requestLobbyInformation();
    void showCount(std::string_view badge, int count);
    void OnJackpotWorldInfo();

    void ShowJackpot();
    void TimeBonus_Update();
    void offerAttendance();
    void sendOncePerRunRequests();
    void offerTutorial();

    ui::Layout view_;
    Ref<LobbyLabelChanger> labels_;
    Ref<BTN_PIG> BTN_PIG_;
    Ref<ui::Label> Label_TimeBonusLeft_;
    Ref<Panel_For_HardObj_Deactive> Panel_For_HardObj_Deactive_;
    std::vector<Ref<Node>> OBJ_HardObjs;

    float TimeCnt_Check_TutorialDone = 0;
    float TimeCnt_Check_HardObj = 5;
    float TimeCnt_Check_DirectVideoButton = 0;
    float TimeCnt_Check_Request_After_Loading_ = 0;
    bool IsPanel_AttendanceWeek_Shown = false;
    bool IsShopEventPopUpWaiting_ = false;
    int64_t old_time_ = -1;
    JackpotTicker ticker_;
    std::shared_ptr<SC_RST_EVENT_APPLY_INFO> SC_RST_EVENT_APPLY_INFO_;
    std::string RewardPointURL;
};

}  // namespace zelk
