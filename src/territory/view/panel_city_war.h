#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "family/protocol/city_war_records.h"
#include "foundation/window.h"
#include "territory/model/war_area.h"
#include "territory/model/war_map.h"
#include "territory/view/city_war_screen.h"

namespace zelk {

namespace ui {
class Label;
class Slider;
class ScrollView;
class Sprite;
}  // namespace ui

class CWArea;
class CW_EventManager;
class CW_MiniChat;
class Panel_CityWarButtons;
class Panel_CityWarMenu;
class Panel_CityWarTutorial;

// The territory war's map: the districts in their holders' colours, the header with the war, the turn's clock, the
// family's city gold and soldiers, the union and the reserved input, the display switches and the zoom, and the area
// panel. It keeps the selected area and what a tap on an area means, and takes the war's replies; the hooks of the
// family state are bound once, when it is made, and stay bound while it is hidden.
class Panel_CityWar : public Window, public CityWarScreen {
public:
    static constexpr WindowTraits kWindow{"Panel_CityWar_", WindowKind::FullScreen, WindowHome::Scene};

    using MAP_CONTROL_STATUS = zelk::MAP_CONTROL_STATUS;
    using SHOW_INFO_TYPE = zelk::SHOW_INFO_TYPE;

    static constexpr std::string_view STR_COLOR_TURN = "[FF0000]";
    static constexpr std::string_view STR_COLOR_WHITE = "[FFFFFF]";
    static constexpr std::string_view STR_COLOR_GRAY1 = "[BCB2B2]";
    static constexpr std::string_view STR_COLOR_FAMILY = "[FFFF00]";
    static constexpr std::string_view STR_COLOR_UNION = "[0000FF]";
    static constexpr std::string_view STR_COLOR_CHAT_USERNAME = "[39E3FF]";
    static constexpr std::string_view STR_COLOR_CHAT_FAMILY = "[FFFF00]";
    static constexpr std::string_view STR_COLOR_CHAT_UNION = "[0000FF]";
    static constexpr std::string_view STR_COLOR_CHAT_PERSION = "[FFFF00]";
    static constexpr std::string_view STR_COLOR_AREA = "[FFB8F8]";
    static constexpr std::string_view STR_COLOR_SOLDIER = "[6FFF00]";
    static constexpr std::string_view STR_COLOR_SOLDIER_RESERVE = "[00FFFF]";
    static constexpr std::string_view STR_COLOR_MOVE_FROM = "[00FFFF]";
    static constexpr std::string_view STR_COLOR_MOVE_TO = "[FF1010]";
    static constexpr float DEFAULT_ZOOM = 0.7f;
    static constexpr int64_t kor_time_ = 9 * 3600;

    Panel_CityWar() : Window("territory/panel_city_war") {}

    void Show();
    void Hide() override;
    void Finish_Show_Result() override;
    void SetUnionDataForTutorial(bool b);
    static std::string GetErrorMessage(uint8_t tErrorCode);
    void SetMyFamily() override;
    void ClearSoldierMove() override;
    void chatOpenedForWhisper() override;
    void takeChatBack() override;
    void focusArea(uint8_t area) override;
    void Click_Area(uint8_t AreaIndex);
    void Init();
    void InitInside();
    void LinkAreaCurrentInfo();
    void OffAllActive(uint8_t ExceptArea);
    void OnActiveNear(uint8_t AreaIndex);
    void ShowAreaName(uint8_t AreaIndex);
    void SetWarInfo();
    void Set_Reserved_Input(uint8_t ToAreaIndex, int32_t MoveSoldierCount);
    void RequestCurrentInfo();
    void SetBulletObj(int tAreaIdx);
    int32_t FindMyUnionAreaIdx() const;
    bool Check_IsZelk() const;
    bool IsNearArea(uint8_t tCheckArea, uint8_t tSelectedArea) const;
    // The area of the map with that index; none for an index that names no area.
    CWArea* area(int index) const;
    bool isTutorial() const;
    // The area panel's information page, drawn again for the selected area.
    void showInfoPage() { menuShowInfo(SelectAreaIndex_); }
    Panel_CityWarTutorial& tutorial() const { return *Panel_CityWarTutorial_; }

    // The buttons of the header, the action bar and the area panel.
    void OnBTN_BuySoldier();
    void OnBTN_Soldier_Move();
    void OnBTN_Soldier_Input();
    void OnBTN_ReturnToBase();
    void OnBTN_CancelReservedMove();
    void OnBTN_Union();
    void OnBTN_UnionCancel();
    void OnBTN_UnionReserveCancel() override;
    void OnBTN_UnUnionReserveCancel();
    void OnBTN_ShowUnions();
    void OnBTN_ShowRewardHistory();
    void OnBTN_AreaInfo();
    void OnBTN_History();
    void OnBTN_ReserveInfo();
    void OnBTN_Top_Chat();
    void OnBTN_OpenChat_Person();
    void OnBTN_Close_Buttons();
    void OnBTN_ShowAreaName();
    void OnBTN_ShowFamilyName();
    void OnBTN_ShowBuilding();
    void OnBTN_Zoom() {}
    void OnScroll_Zoom(float v);

    // The replies of the war, bound to the family state's hooks.
    bool Receive_CurrentInfo(const SC_CW_CURRENT_INFO& p);
    bool Receive_TurnInfo(const SC_CW_RST_TURN_INFO& t);
    bool Receive_StatusChange(const SC_CW_STATUS_CHANGE& s);
    bool Receive_CW_BuySoldier(const SC_CW_RST_BUY_SOLDIER& r);
    bool Receive_CW_MoveSoldier(const SC_CW_RST_MOVE& r);
    bool Receive_CW_MoveSoldierCancel(const SC_CW_RST_CITYWAR_MOVE_CANCEL& r);
    bool Receive_CW_AreaSoldierInfo(const SC_CW_RST_AREA_INFO_SOLDIER& r);
    bool Receive_CW_RandomLucky(const SC_CW_RANDOM_LUCKY& p);
    bool Receive_CW_History(const SC_CW_RST_HISTORY& p);
    bool Receive_CW_RST_UNION(const SC_CW_RST_UNION& p);
    bool Receive_CW_RST_UNION_LIST(const SC_CW_RST_UNION_LIST& p);
    bool Receive_CW_RST_MOVE_TO_UNION(const SC_CW_RST_MOVE_TO_UNION& p);
    bool Receive_CW_RST_RECEIVED_UNION_REQ(const SC_CW_RST_RECEIVED_UNION_REQ& p);
    bool Receive_CW_RST_REWARD_HISTORY(const SC_CW_RST_REWARD_HISTORY& p);
    bool OnChatEvent(const SC_CW_CHAT_SEND& p);

    std::map<uint8_t, Ref<CWArea>> AreaList_;
    uint8_t SelectAreaIndex_ = 0;
    bool isLinkied_ = false;
    MAP_CONTROL_STATUS MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    SHOW_INFO_TYPE SHOW_INFO_TYPE_ = SHOW_INFO_TYPE::OWNERNAME;
    bool IsDisplayAreaName = true;
    bool IsDisplayBuilding = true;
    bool IsFamilyZelk = false;
    uint8_t Rem_Status = 100;
    int32_t Rem_Turn = 100;
    float fZoom_ = DEFAULT_ZOOM;
    int32_t RightTab = 0;
    // The union pair seen last; empty while the tutorial holds it.
    std::array<std::optional<CITYWAR_UNION_DATA>, 2> Rem_UnionData;
    std::array<std::optional<CITYWAR_UNION_DATA>, 2> Rem_UnionDataBeForeTutorial;

    // Where the screen's parts are found by the tutorial and the tests.
    Node& viewRoot() const { return *ViewRoot_; }
    Ref<Node> BT_BuySoldier_;
    Ref<ui::Label> LB_Reserved_Input_;
    Ref<ui::Label> LB_UnionState_;
    Ref<ui::Label> LB_UnionReserveState_;
    Ref<ui::Label> LB_RIGHT_BTN_History;
    Ref<Panel_CityWarButtons> Panel_CityWarButtons_;
    Ref<Panel_CityWarMenu> Panel_CityWarMenu_;
    Ref<Node> Button_Start_CityWarTutorial;

private:
    friend class Panel_CityWarTutorial;

    void bind(const ui::Layout& view) override;
    // Brings the area to the middle of the map's view.
    void centreOn(Node& target);
    void refresh() override { SetLocaleUIString(); }
    void onClosed() override;
    // The back key goes back to the family window's tab, as the map's own back button does.
    void onBackKey() override { OnBTN_ReturnToFamily(); }
    void onDisable() override;
    void onDestroy() override;

    void LinkArea();
    void SetBuildingDisplay();
    void Right_Tab_Off(int OnIdx);
    void Refresh_FamilyMark();
    void SetLeftMenuButtonImage();
    void SetLocaleUIString();
    void CheckMapOfScrollArea();
    void Set_UnionState();
    void startClock();
    void stopClockAndMarkers();
    void startMarkers(int tCenterAreaIdx);
    void refreshAreaNames();
    // This screen as the war's other screens hold it.
    Ref<CityWarScreen> screen();
    void saveZoom();
    // The war's checks before an action: the war runs and the player has a family.
    bool warChecks() const;
    void OnBTN_ReturnToFamily();
    Routine UpdateTime();
    Routine ShowSoldierRes_NearArea(int tCenterAreaIdx);

    // What the other parts of the war show: the popups, the action bar, the side menu's pages, the chat and the
    // turn's result.
    void buttonsShow(uint8_t area);
    void buttonsShowSelect();
    void buttonsHide();
    void menuShowInfo(uint8_t area);
    void menuShowHistory();
    void menuShowMoveReserve(uint8_t area);
    void menuSetHistory(const SC_CW_RST_HISTORY& p);
    void menuRebuildHistory();
    void menuAddMove(bool outgoing, const CITYWAR_MOVE_DATA& move, bool fresh);
    void menuDeleteAllMove();
    void menuFindAndDeleteMove(const CITYWAR_MOVE_DATA& move);
    void menuResetPositionMove();
    std::vector<CITYWAR_MOVE_DATA> menuMoveList() const;
    void buySoldierShow(int64_t cityGold, int32_t soldiers, int32_t cost);
    void buySoldierHide();
    void soldierMoveShow(MAP_CONTROL_STATUS status, uint8_t from, uint8_t to, int32_t soldiers, int32_t reserved);
    void soldierMoveHide();
    bool unionsOpen() const;
    void unionsShow();
    void unionsHide();
    void unionsRefresh();
    void unionsAfterMoveToUnion(const SC_CW_RST_MOVE_TO_UNION& p);
    bool rewardHistoryOpen() const;
    void rewardHistoryShow();
    void rewardHistoryHide();
    void rewardHistorySet(const SC_CW_RST_REWARD_HISTORY& p);
    bool chatOpen() const;
    void chatOpenPopup();
    void chatBindHook();
    void chatPassEvent(const SC_CW_CHAT_SEND& p);
    void chatSetPerson(std::string_view familyName, int32_t owner);
    void chatUnionEnded();
    void chatSetReqUnionButtons();
    void chatBadge(CITYWAR_CHAT_GROUP group);
    void miniChat(std::string_view userName, uint8_t group, std::string_view message);
    void resultShow(const SC_CW_RST_TURN_INFO& t);

    Ref<Node> MapRoot_;
    Ref<Node> ViewRoot_;
    Ref<ui::ScrollView> SV_Map;
    Ref<ui::Slider> SB_CityWoarZoom;
    std::array<Ref<ui::Sprite>, 3> RightButtons_;
    Ref<ui::Sprite> SP_BT_AreaNameOnOff;
    Ref<ui::Sprite> SP_BT_FamilyNameOnOff;
    Ref<ui::Sprite> SP_BTN_Building;
    Ref<Node> TR_Event_LuckyBox_For_Area;
    Ref<Node> Icon_New_Chat;
    Ref<Node> Icon_New_UnionReq;
    Ref<Node> QvDownLoadTexture_Family_Mark_;
    std::vector<Ref<Node>> TR_SoldierRes_NearArea;
    Ref<CW_EventManager> CW_EventManager_;
    Ref<CW_MiniChat> CW_MiniChat_;
    Ref<Panel_CityWarTutorial> Panel_CityWarTutorial_;
    Ref<ui::Label> LB_Status_;
    Ref<ui::Label> LB_TurnInfo_;
    Ref<ui::Label> LB_LeftTime_;
    Ref<ui::Label> LB_Name_;
    Ref<ui::Label> LB_AreaInfo_;
    Ref<ui::Label> Label_FamilyName_;
    Ref<ui::Label> Label_CityGold_;
    Ref<ui::Label> Label_Soldier_;
    Ref<Node> BT_CancelRes_;
    Ref<Node> BT_CancelUnion_;
    Ref<Node> BT_CancelUnionReserver_;
    Ref<Node> BT_CancelUnUnionReserver_;
    RoutineHandle clock_;
    RoutineHandle markers_;
    bool resultShown_ = false;
};

// The family window's war tab: the first visit plays the tutorial over the map, later ones show the map with the
// button that plays it again.
void showCityWar();
// Any other tab, and the family window's closing.
void hideCityWar();

}  // namespace zelk
