// The war map: its making, its showing and hiding, the areas, the selection, the display switches, the zoom, the
// header and the turn's clock.

#include "territory/view/panel_city_war.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "family/protocol/city_war_requests.h"
#include "family/view/family_view_support.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "platform/preferences.h"
#include "territory/model/soldier_counts.h"
#include "territory/model/war_clock.h"
#include "territory/model/war_messages.h"
#include "territory/view/cw_area.h"
#include "territory/view/cw_popup_chat.h"
#include "territory/view/panel_city_war_buttons.h"
#include "territory/view/panel_city_war_menu.h"
#include "territory/view/panel_city_war_result.h"
#include "territory/view/panel_city_war_tutorial.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"

namespace zelk {
namespace {

// What is kept under this key is the slider's value, not the map's scale: saveZoom writes it and
// Show hands it back to the slider.
constexpr std::string_view kZoomKey = "CityWarZoom";
constexpr Color kSwitchOn{1, 1, 1, 1};
constexpr Color kSwitchOff{0.5f, 0.5f, 0.5f, 1};

FamilyManager& families() {
    return FamilyManager::Instance();
}

const SC_CW_CURRENT_INFO& current() {
    return families().SC_CW_CURRENT_INFO_;
}

// Binds a hook of the family state to a handler of the map, for as long as the map lives.
template <class Record>
std::function<bool(const Record&)> bound(Panel_CityWar& panel, bool (Panel_CityWar::*handler)(const Record&)) {
    // The hook holds a Ref and not a plain pointer, so a record that comes after the map is gone
    // gets false instead of a call into a dead object.
    return [target = Ref<Panel_CityWar>(panel), handler](const Record& record) {
        return target ? (target.get()->*handler)(record) : false;
    };
}

}  // namespace

std::string Panel_CityWar::GetErrorMessage(uint8_t tErrorCode) {
    return cityWarErrorMessage(tErrorCode);
}

void Panel_CityWar::bind(const ui::Layout& view) {
    // The side menu and the action bar bring their own layouts, in which the map finds its area panel.
    Panel_CityWarMenu_ = view.node("Panel_CityWarMenu_").add<Panel_CityWarMenu>();
    Panel_CityWarMenu_->Set_Left_Menu(view.node("Left_Menu_"));
    view.onClick("SP_Left_Menu_Show_But_", this, [this] {
        Panel_CityWarMenu_->onBTN_ShowHide_Left();
        // The lambda captures only this, so the parameter named view is out of its reach;
        // Window::view() names the window's own accessor. The image is picked after the menu's
        // call, from the state the menu ended in.
        Window::view().setSprite("SP_Left_Menu_Show_But_",
                                 Panel_CityWarMenu_->LeftShow_ ? "add_hidden2" : "add_hidden1");
    });
    Panel_CityWarButtons_ = view.node("Panel_CityWarButtons_").add<Panel_CityWarButtons>();
    CW_MiniChat_ = view.node("CW_MiniChat_").add<CW_MiniChat>();
    MapRoot_ = view.node("MapRoot_");
    ViewRoot_ = view.node("ViewRoot_");
    SB_CityWoarZoom = view.find<ui::Slider>("SB_CityWoarZoom");
    for (int i = 0; i < 3; ++i) RightButtons_[i] = view.find<ui::Sprite>(ui::format("RightButtons_{0}", i));
    SP_BT_AreaNameOnOff = view.find<ui::Sprite>("SP_BT_AreaNameOnOff");
    SP_BT_FamilyNameOnOff = view.find<ui::Sprite>("SP_BT_FamilyNameOnOff");
    SP_BTN_Building = view.find<ui::Sprite>("SP_BTN_Building");
    TR_Event_LuckyBox_For_Area = view.node("TR_Event_LuckyBox_For_Area");
    Icon_New_Chat = view.node("Icon_New_Chat");
    Icon_New_UnionReq = view.node("Icon_New_UnionReq");
    QvDownLoadTexture_Family_Mark_ = view.node("QvDownLoadTexture_Family_Mark_");
    // The markers are numbered from 0 without gaps: the loop ends at the first missing number, so
    // a marker after a gap would not be found.
    for (int i = 0; view.has(ui::format("TR_SoldierRes_NearArea_{0}", i)); ++i) {
        TR_SoldierRes_NearArea.push_back(view.node(ui::format("TR_SoldierRes_NearArea_{0}", i)));
    }
    LB_Status_ = view.find<ui::Label>("LB_Status_");
    LB_TurnInfo_ = view.find<ui::Label>("LB_TurnInfo_");
    LB_LeftTime_ = view.find<ui::Label>("LB_LeftTime_");
    LB_Name_ = view.find<ui::Label>("LB_Name_");
    LB_AreaInfo_ = view.find<ui::Label>("LB_AreaInfo_");
    Label_FamilyName_ = view.find<ui::Label>("Label_FamilyName_");
    Label_CityGold_ = view.find<ui::Label>("Label_CityGold_");
    Label_Soldier_ = view.find<ui::Label>("Label_Soldier_");
    LB_Reserved_Input_ = view.find<ui::Label>("LB_Reserved_Input_");
    LB_UnionState_ = view.find<ui::Label>("LB_UnionState_");
    LB_UnionReserveState_ = view.find<ui::Label>("LB_UnionReserveState_");
    LB_RIGHT_BTN_History = view.find<ui::Label>("LB_RIGHT_BTN_History");
    BT_BuySoldier_ = view.node("BT_BuySoldier_");
    BT_CancelRes_ = view.node("BT_CancelRes_");
    BT_CancelUnion_ = view.node("BT_CancelUnion_");
    BT_CancelUnionReserver_ = view.node("BT_CancelUnionReserver_");
    BT_CancelUnUnionReserver_ = view.node("BT_CancelUnUnionReserver_");
    Button_Start_CityWarTutorial = view.node("Button_Start_CityWarTutorial");

    view.onClick("BTN_ReturnToFamily", this, &Panel_CityWar::OnBTN_ReturnToFamily);
    view.onClick("BT_BuySoldier_", this, &Panel_CityWar::OnBTN_BuySoldier);
    view.onClick("BT_CancelRes_", this, &Panel_CityWar::OnBTN_CancelReservedMove);
    view.onClick("BT_CancelUnion_", this, &Panel_CityWar::OnBTN_UnionCancel);
    view.onClick("BT_CancelUnionReserver_", this, &Panel_CityWar::OnBTN_UnionReserveCancel);
    view.onClick("BT_CancelUnUnionReserver_", this, &Panel_CityWar::OnBTN_UnUnionReserveCancel);
    view.onClick("SP_BT_AreaNameOnOff", this, &Panel_CityWar::OnBTN_ShowAreaName);
    view.onClick("SP_BT_FamilyNameOnOff", this, &Panel_CityWar::OnBTN_ShowFamilyName);
    view.onClick("SP_BTN_Building", this, &Panel_CityWar::OnBTN_ShowBuilding);
    view.onClick("SP_BTN_Chat", this, &Panel_CityWar::OnBTN_Top_Chat);
    view.onClick("RightButtons_0", this, &Panel_CityWar::OnBTN_AreaInfo);
    view.onClick("RightButtons_1", this, &Panel_CityWar::OnBTN_History);
    view.onClick("RightButtons_2", this, &Panel_CityWar::OnBTN_ReserveInfo);
    view.onClick("BTN_ShowUnions", this, &Panel_CityWar::OnBTN_ShowUnions);
    view.onClick("BTN_ShowRewardHistory", this, &Panel_CityWar::OnBTN_ShowRewardHistory);
    // The action bar has a layout of its own, but its buttons call the map, which holds the
    // selected area and the control state they act on.
    const ui::Layout& bar = Panel_CityWarButtons_->view();
    bar.onClick("BT_Input_", this, &Panel_CityWar::OnBTN_Soldier_Input);
    bar.onClick("BT_Move_", this, &Panel_CityWar::OnBTN_Soldier_Move);
    bar.onClick("BT_ReturnToBase_", this, &Panel_CityWar::OnBTN_ReturnToBase);
    bar.onClick("BT_OpenChat_Person", this, &Panel_CityWar::OnBTN_OpenChat_Person);
    bar.onClick("BT_Union_", this, &Panel_CityWar::OnBTN_Union);
    bar.onClick("BT_UnionCancel_", this, &Panel_CityWar::OnBTN_UnionCancel);
    bar.onClick("BT_Close_", this, &Panel_CityWar::OnBTN_Close_Buttons);
    SB_CityWoarZoom->changed.connect(this, [this](float v) { OnScroll_Zoom(v); });

    // Areas start at 1 because 0 stands for the command post or for no selection. The number is
    // padded to two digits, as in Area_07, and one that the layout lacks is passed over.
    for (uint8_t index = 1; index <= DEFINE_VAL::CITYWAR_MAX_AREA_COUNT - 1; ++index) {
        const std::string name = ui::format("Area_{0:D2}", index);
        if (view.has(name)) view.node(name).add<CWArea>(index);
    }
    Node& fly = view.node("CW_SP_Fly_");
    CW_SP_Fly& mascot = fly.add<CW_SP_Fly>();
    mascot.Set_Panel_CityWar(*this);
    CW_EventManager_ = view.node("CW_EventManager_").add<CW_EventManager>();
    CW_EventManager_->setFly(mascot);
    Panel_CityWarTutorial_ = view.node("Panel_CityWarTutorial_").add<Panel_CityWarTutorial>(*this);
    view.node("Button_Start_CityWarTutorial").add<ClickButton_Tutorial>(*Panel_CityWarTutorial_);

    // The hooks of the family state stay bound from here on, also while the map is hidden.
    FamilyManager& state = families();
    state.onCW_CurrentInfo_ = bound(*this, &Panel_CityWar::Receive_CurrentInfo);
    state.onCW_TurnInfo_ = bound(*this, &Panel_CityWar::Receive_TurnInfo);
    state.onCW_StatusChange_ = bound(*this, &Panel_CityWar::Receive_StatusChange);
    state.onCW_BuySoldier_ = bound(*this, &Panel_CityWar::Receive_CW_BuySoldier);
    state.onCW_MoveSoldier_ = bound(*this, &Panel_CityWar::Receive_CW_MoveSoldier);
    state.onCW_SoldierInfo_ = bound(*this, &Panel_CityWar::Receive_CW_AreaSoldierInfo);
    state.onCW_RandomLucky = bound(*this, &Panel_CityWar::Receive_CW_RandomLucky);
    state.onCW_MoveSoldierCancel_ = bound(*this, &Panel_CityWar::Receive_CW_MoveSoldierCancel);
    state.onCW_History_ = bound(*this, &Panel_CityWar::Receive_CW_History);
    state.onCW_RstUnion_ = bound(*this, &Panel_CityWar::Receive_CW_RST_UNION);
    state.onCW_RstUnionList_ = bound(*this, &Panel_CityWar::Receive_CW_RST_UNION_LIST);
    state.onCW_RstMoveToUnion = bound(*this, &Panel_CityWar::Receive_CW_RST_MOVE_TO_UNION);
    state.onCW_RstReceivedUnionReq = bound(*this, &Panel_CityWar::Receive_CW_RST_RECEIVED_UNION_REQ);
    state.onCW_RstReceivedRewardHistory = bound(*this, &Panel_CityWar::Receive_CW_RST_REWARD_HISTORY);

    sharedWindow<Panel_CityWarResult>().Set_Parent(screen());
    IsFamilyZelk = Check_IsZelk();
    SetLeftMenuButtonImage();
    Refresh_FamilyMark();
    for (const Ref<Node>& marker : TR_SoldierRes_NearArea) marker->setActive(false);
}

// True for both ZELK and VICEZELK. The answer is kept in IsFamilyZelk, which does not follow a
// change of rank by itself; bind and Show take it anew.
bool Panel_CityWar::Check_IsZelk() const {
    const auto status = static_cast<FAMILY_MEMBER_STATUS>(families().MyInfo_.MemberStatus_);
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK;
}

bool Panel_CityWar::isTutorial() const {
    // The tutorial is made late in bind, after the zoom slider is connected, so the null check
    // gives a plain no until then.
    return Panel_CityWarTutorial_ && Panel_CityWarTutorial_->IsTutorial;
}

CWArea* Panel_CityWar::area(int index) const {
    // The range is tested before the cast to uint8_t, since 257 would otherwise wrap to 1 and find
    // the wrong area. An area that LinkArea has not collected gives null too, so callers have to
    // check the result.
    if (!isMapArea(index)) return nullptr;
    const auto at = AreaList_.find(static_cast<uint8_t>(index));
    return at == AreaList_.end() ? nullptr : at->second.get();
}

// Drops the selection and the control state and switches off the areas' marks. The exception 0
// spares none of the map's areas, as their numbers start at 1.
void Panel_CityWar::InitInside() {
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    SelectAreaIndex_ = 0;
    OffAllActive(0);
    if (node().activeInHierarchy()) startMarkers(0);
}

void Panel_CityWar::Init() {
    InitInside();
    SelectAreaIndex_ = 0;
    LB_Name_->setText(tr("CITYWAR_SELECT_AREA_FOR_SEE_INFO"));
    Set_Reserved_Input(0, 0);
    buttonsHide();
    menuDeleteAllMove();
    buySoldierHide();
    // There is one chat hook for the map and the chat window, so it is left as it is here while
    // the chat is open.
    if (!chatOpen()) {
        families().onCW_Chat_ = bound(*this, &Panel_CityWar::OnChatEvent);
    }
    soldierMoveHide();
    SetLocaleUIString();
    LB_AreaInfo_->setText(tr("CITYWAR_SELECT_AREA_FOR_SEE_INFO"));
    LB_TurnInfo_->setText("");
}

// The order matters: Init resets the texts, open makes the nodes active, and only then can
// LinkArea collect the areas, because it skips inactive ones. InitInside is run again after that,
// since at the first opening the call within Init had no areas to work on.
void Panel_CityWar::Show() {
    // A leader's controls follow the player's place as it is now: one promoted or demoted since the map was made
    // sees it at once.
    IsFamilyZelk = Check_IsZelk();
    Init();
    if (!isTutorial()) SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
    open();
    LinkArea();
    InitInside();
    buySoldierHide();
    unionsHide();
    families().onCW_Chat_ = bound(*this, &Panel_CityWar::OnChatEvent);
    if (!isTutorial()) SendFunctions::FM_Send_CW_Req_Unions_List();
    // UpdateTime compares against these two, so storing the present values keeps its first tick
    // from asking for the state again without need.
    Rem_Status = static_cast<uint8_t>(current().Status_);
    Rem_Turn = current().CurTurn_;
    soldierMoveHide();
    SetBuildingDisplay();
    // With Notify::Yes the value reaches OnScroll_Zoom, which scales the map and sizes the area
    // texts. This has to come after LinkArea, since the texts are reached through AreaList_. With
    // nothing stored the value is 0, which gives DEFAULT_ZOOM.
    SB_CityWoarZoom->setValue(platform::preferences().getFloat(kZoomKey, 0), ui::Notify::Yes);
    BT_BuySoldier_->setActive(IsFamilyZelk);
    BT_CancelUnion_->setActive(IsFamilyZelk);
    // For a leader the two buttons are left as they are here, as they depend on the state of the
    // union; for others they are hidden outright.
    if (!IsFamilyZelk) {
        BT_CancelUnionReserver_->setActive(false);
        BT_CancelUnUnionReserver_->setActive(false);
    }
    Refresh_FamilyMark();
}

void Panel_CityWar::Hide() {
    // A map that is not open is left alone, so no second close is started.
    if (!isOpen()) return;
    close();
}

void Panel_CityWar::onClosed() {
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    // The clock must not outlive the window: a change of turn would make it call
    // RequestCurrentInfo, which ends by reporting the panel as open.
    stopClockAndMarkers();
    saveZoom();
    Panel_CityWarTutorial_->node().setActive(false);
}

// The zoom is kept whenever the map goes, also when the game itself ends with the map open.
void Panel_CityWar::onDisable() {
    saveZoom();
}

void Panel_CityWar::onDestroy() {
    saveZoom();
}

void Panel_CityWar::saveZoom() {
    // Until the areas are linked the slider has not been set from the preferences, and saving then
    // would put the layout's own value over the player's. Show links the areas and sets the slider
    // in one go.
    if (SB_CityWoarZoom && isLinkied_) platform::preferences().setFloat(kZoomKey, SB_CityWoarZoom->value());
}

void Panel_CityWar::OnBTN_ReturnToFamily() {
    playSound(SOUND_NUMBER::CLICK);
    // An open family panel handles the way back itself; without one the map just hides.
    if (const auto family = ifOpen<Panel_Family_NEW>()) {
        family->OnBTN_ReturnToFamilyFromCityWar();
    } else {
        Hide();
    }
}

void showCityWar() {
    Panel_CityWar& map = sharedWindow<Panel_CityWar>();
    const bool done = Panel_CityWarTutorial::IsTutorialDone();
    // Shows either the tutorial or the button that starts it, never both. This is settled before
    // Show, which asks isTutorial whether to send its requests.
    map.tutorial().node().setActive(!done);
    map.Button_Start_CityWarTutorial->setActive(done);
    map.Show();
}

void hideCityWar() {
    if (const auto map = ifOpen<Panel_CityWar>()) map->Hide();
}

void Panel_CityWar::centreOn(Node& target) {
    // The scroll view is looked up at first use and kept; CheckMapOfScrollArea does the same, so
    // either may come first.
    if (!SV_Map) SV_Map = MapRoot_->get<ui::ScrollView>();
    if (SV_Map) SV_Map->centerOn(target);
}

// Reports the panel as closed and opened again without touching the window itself. Open has to be
// the last of the two, because the map is still on screen.
void Panel_CityWar::RequestCurrentInfo() {
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_CLOSE);
    SendFunctions::FM_PanelOpenClose(CITYWAR_PANEL_OPEN_CLOSE::WPOC_OPEN);
}

void Panel_CityWar::takeChatBack() {
    // The hook holds one handler at a time, so this assignment replaces the one that was there.
    families().onCW_Chat_ = bound(*this, &Panel_CityWar::OnChatEvent);
}

Ref<CityWarScreen> Panel_CityWar::screen() {
    return Ref<Component>(*this).as<CityWarScreen>();
}

void Panel_CityWar::Finish_Show_Result() {
    resultShown_ = false;
    if (const auto result = ifOpen<Panel_CityWarResult>()) result->Hide();
    LinkAreaCurrentInfo();
    SetWarInfo();
    SetMyFamily();
    // The restart is needed and not just the redraw: UpdateTime reads the times of the next turn,
    // the war's end and the next war once, when it starts.
    startClock();
}

// To be called in pairs: true puts the union data aside and empties it, false brings it back. A
// second true before the false would put the emptied data over the saved data.
void Panel_CityWar::SetUnionDataForTutorial(bool b) {
    if (b) {
        Rem_UnionDataBeForeTutorial = Rem_UnionData;
        Rem_UnionData = {};
    } else {
        Rem_UnionData = Rem_UnionDataBeForeTutorial;
    }
}

// --- The areas.

void Panel_CityWar::LinkArea() {
    // The areas are collected once. One that is inactive at that moment stays out of AreaList_
    // from then on, and area() gives null for it.
    if (isLinkied_) return;
    for (const Ref<CWArea>& each : ViewRoot_->allInChildren<CWArea>()) {
        if (!each->node().activeInHierarchy()) continue;
        if (AreaList_.contains(each->AreaIndex_))
            log::error("two areas of the map have the index {}", each->AreaIndex_);
        // When two areas share an index the later one takes the place of the earlier, which then
        // gets no more data or switches through AreaList_.
        AreaList_[each->AreaIndex_] = each;
        each->Set_Panel_CityWar(*this);
    }
    isLinkied_ = true;
}

void Panel_CityWar::LinkAreaCurrentInfo() {
    for (auto& [index, each] : AreaList_) {
        CITYWAR_AREA_DATA* data = families().Get_CW_AreaData(index);
        // An area without a record keeps what it showed before; the others are still updated.
        if (!data) {
            log::warning("pCITYWAR_AREA_DATA is NULL");
            continue;
        }
        // The record is handed over before RefreshInfo, so that the redraw works on the new data.
        each->SetAreaData(*data);
        each->RefreshInfo(SHOW_INFO_TYPE_, IsDisplayAreaName);
    }
}

void Panel_CityWar::SetBuildingDisplay() {
    for (auto& [index, each] : AreaList_) each->showBuilding(IsDisplayBuilding);
}

void Panel_CityWar::OffAllActive(uint8_t ExceptArea) {
    for (auto& [index, each] : AreaList_) {
        // Passing 0 switches off all of the map's areas, while passing the selected index keeps
        // the player's selection marked.
        if (index != ExceptArea) each->OnOffActive(false);
    }
}

bool Panel_CityWar::IsNearArea(uint8_t tCheckArea, uint8_t tSelectedArea) const {
    // The zelk:: picks the free function, which the member of the same name would otherwise hide.
    return zelk::IsNearArea(current(), tCheckArea, tSelectedArea);
}

// Marks the neighbours of an area in magenta, while a selected area is marked in white. A
// neighbour in the record that has no linked area is skipped. The marks stay until OffAllActive
// takes them away.
void Panel_CityWar::OnActiveNear(uint8_t AreaIndex) {
    const CITYWAR_AREA_DATA* data = families().Get_CW_AreaData(AreaIndex);
    if (!data || !isMapArea(AreaIndex)) return;
    for (const uint8_t near : mapNeighbours(*data)) {
        CWArea* neighbour = area(near);
        if (!neighbour) continue;
        neighbour->SetActiveColor(ConstFunctions::GetColorFromRGB(255, 0, 255));
        neighbour->OnOffActive(true);
    }
}

void Panel_CityWar::ClearSoldierMove() {
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    // Ends the move but not the selection: the selected area keeps its mark while the others lose
    // theirs.
    OffAllActive(SelectAreaIndex_);
}

void Panel_CityWar::OnBTN_Close_Buttons() {
    playSound(SOUND_NUMBER::CLICK);
    buttonsHide();
    MAP_CONTROL_STATUS_ = MAP_CONTROL_STATUS::NONE;
    // As after a cancelled move, the selected area stays selected and marked; only the soldier
    // markers go back to centre 0.
    OffAllActive(SelectAreaIndex_);
    startMarkers(0);
}

void Panel_CityWar::Click_Area(uint8_t AreaIndex) {
    // An index that names no area of the map is passed over.
    if (!isMapArea(AreaIndex)) return;
    // What a tap means is decided by tapOnArea from the control state, the selected area and the
    // tapped one; the branches only carry it out.
    switch (tapOnArea(current(), MAP_CONTROL_STATUS_, SelectAreaIndex_, AreaIndex)) {
        case AreaTap::Select: {
            if (IsFamilyZelk) buttonsShow(AreaIndex);
            // Set before the tab handlers below, because they are called without an area and have
            // to find the selection in place.
            SelectAreaIndex_ = AreaIndex;
            OffAllActive(0);
            ShowAreaName(AreaIndex);
            // RightTab outlasts the selection, so a newly tapped area opens in the tab used last.
            if (RightTab == 0) {
                OnBTN_AreaInfo();
            } else if (RightTab == 1) {
                OnBTN_History();
            } else {
                OnBTN_ReserveInfo();
            }
            if (CWArea* selected = area(AreaIndex)) {
                selected->SetActiveColor(ConstFunctions::GetColorFromRGB(255, 255, 255));
                selected->OnOffActive(true);
            }
            startMarkers(SelectAreaIndex_);
            // The answer ends up in the family state, where the MoveThere branch reads the
            // soldiers of the source area.
            SendFunctions::FM_Send_CW_AreaSoldierInfo(AreaIndex);
            break;
        }
        case AreaTap::SameArea:
            PopupManager::GetInst()->ShowNotify(ResourceManager::GetNotifyLabel(),
                                                tr("CITYWAR_CANT_RESERVE_TO_MOVE_SAME_AREA"), 3, -100, 100, false);
            break;
        case AreaTap::MoveThere:
            buttonsHide();
            // The source is the area selected earlier and the target the one just tapped. The
            // counts come from the soldier information held in the family state, so they must be
            // those of the source.
            soldierMoveShow(MAP_CONTROL_STATUS::SELECT_MOVE, SelectAreaIndex_, AreaIndex,
                            families().SC_CW_RST_AREA_INFO_SOLDIER_.SoldierCount_,
                            reservedToLeave(families().SC_CW_RST_AREA_INFO_SOLDIER_));
            break;
        case AreaTap::Ignored: break;
    }
}

void Panel_CityWar::ShowAreaName(uint8_t AreaIndex) {
    if (AreaIndex == 0) {
        LB_Name_->setText(tr("CITYWAR_SELECT_AREA_FOR_SEE_DETAIL_INFO"));
        return;
    }
    const CITYWAR_AREA_DATA* data = isMapArea(AreaIndex) ? families().Get_CW_AreaData(AreaIndex) : nullptr;
    // An area without a record leaves the label with its former text.
    if (!data) return;
    std::string text(STR_COLOR_AREA);
    text += StringManager::Instance().GetStringCWData(data->AreaNameIndex_);
    if (data->AreaStatus_ == CITYWAR_AREA_STATUS::CWAS_WAR) text += tr("CITYWAR_DURING_BATTLE");
    text += STR_COLOR_GRAY1;
    text += "/";
    if (data->Owner_ != 0) {
        text += STR_COLOR_FAMILY;
        // The name is free text and the label reads markup, so it is escaped; brackets in a name
        // could otherwise be taken for a colour tag.
        text += ui::escapeMarkup(data->FamilyName_);
    } else {
        text += tr("CITYWAR_PUBLIC_AREA");
        text += "\n";
    }
    LB_Name_->setText(text);
}

void Panel_CityWar::Right_Tab_Off(int OnIdx) {
    // Switching all tabs off first means the former one need not be known. OnIdx must be 0 to 2,
    // since it indexes RightButtons_.
    for (const Ref<ui::Sprite>& button : RightButtons_) button->setSprite("tab_off");
    RightButtons_[OnIdx]->setSprite("tab_on");
    RightTab = OnIdx;
}

// --- The display switches and the zoom.

void Panel_CityWar::refreshAreaNames() {
    // Both switches are passed each time, so the areas' names come out the same whichever of the
    // two was changed last.
    for (auto& [index, each] : AreaList_) each->Refresh_Name(SHOW_INFO_TYPE_, IsDisplayAreaName);
}

void Panel_CityWar::OnBTN_ShowAreaName() {
    playSound(SOUND_NUMBER::CLICK);
    IsDisplayAreaName = !IsDisplayAreaName;
    refreshAreaNames();
    SetLeftMenuButtonImage();
}

void Panel_CityWar::OnBTN_ShowFamilyName() {
    playSound(SOUND_NUMBER::CLICK);
    // Toggles between the owner's name and nothing; a value other than NONE also goes back to
    // NONE.
    SHOW_INFO_TYPE_ = SHOW_INFO_TYPE_ == SHOW_INFO_TYPE::NONE ? SHOW_INFO_TYPE::OWNERNAME : SHOW_INFO_TYPE::NONE;
    refreshAreaNames();
    SetLeftMenuButtonImage();
}

void Panel_CityWar::OnBTN_ShowBuilding() {
    playSound(SOUND_NUMBER::CLICK);
    IsDisplayBuilding = !IsDisplayBuilding;
    SetBuildingDisplay();
    SetLeftMenuButtonImage();
}

void Panel_CityWar::SetLeftMenuButtonImage() {
    SP_BT_AreaNameOnOff->setColor(IsDisplayAreaName ? kSwitchOn : kSwitchOff);
    SP_BT_FamilyNameOnOff->setColor(SHOW_INFO_TYPE_ == SHOW_INFO_TYPE::OWNERNAME ? kSwitchOn : kSwitchOff);
    SP_BTN_Building->setColor(IsDisplayBuilding ? kSwitchOn : kSwitchOff);
}

void Panel_CityWar::OnScroll_Zoom(float v) {
    // During the tutorial the slider moves without effect, so the scale stays as it is.
    if (isTutorial()) return;
    fZoom_ = 2 * v + DEFAULT_ZOOM;
    // The font shrinks while the map grows, so names do not swell with the zoom: v = 0 gives 39, v
    // = 0.5 gives 32 after the fraction is cut, and v = 1 gives 26. Over the same span the scale
    // goes from DEFAULT_ZOOM to DEFAULT_ZOOM + 2.
    const int fontSize = static_cast<int>((3 - v) * 13);
    for (auto& [index, each] : AreaList_) each->Resize_Text(fontSize);
    ViewRoot_->setScale(Vec3{fZoom_, fZoom_, 1});
    CheckMapOfScrollArea();
}

void Panel_CityWar::CheckMapOfScrollArea() {
    if (!SV_Map) SV_Map = MapRoot_->get<ui::ScrollView>();
    if (!SV_Map) return;
    // The new scale has changed the size of the content, so the bounds held so far are dropped
    // before the same offset is set again. This is why OnScroll_Zoom calls here after scaling and
    // not before.
    SV_Map->setContentBounds(std::nullopt);
    SV_Map->setOffset(SV_Map->offset());
}

// --- The header.

void Panel_CityWar::SetWarInfo() {
    const SC_CW_CURRENT_INFO& info = current();
    // A sequence number of 0 means there is no war to name, so a dash stands in its place.
    if (info.WarSeq_ == 0) {
        LB_Status_->setText("-");
        return;
    }
    LB_Status_->setText(
        ui::format("[FF4BFF]{0}{1} [6FFF00]{2}", info.WarSeq_, tr("CITYWAR_SOME_ST"), tr("CITYWAR_WAR")));
}

void Panel_CityWar::SetMyFamily() {
    const SC_CW_CURRENT_INFO& info = current();
    Label_FamilyName_->setText(families().ownFamily().FamliyName_);
    Label_CityGold_->setText(ConstFunctions::GetChipsString(info.MyCityGold_));
    // The reserve is shown beside the soldiers and is not worked into their number. Code that
    // changes Solider_Reserve_Move_ has to call this again, as the unions popup does after a loan.
    Label_Soldier_->setText(ui::format("{0}{1:N0} {2}({3})", STR_COLOR_SOLDIER, info.MySoldier_,
                                       STR_COLOR_SOLDIER_RESERVE,
                                       ConstFunctions::GetStringWith3DotSigned(info.Solider_Reserve_Move_)));
}

void Panel_CityWar::Set_Reserved_Input(uint8_t ToAreaIndex, int32_t MoveSoldierCount) {
    // Index 0 as the target means that nothing is reserved: it gives the text for no deployment
    // and takes the cancel button away.
    if (ToAreaIndex == 0) {
        LB_Reserved_Input_->setText(tr("CITYWAR_NO_DEPLOY_FROM_COMMANDPOST"));
        BT_CancelRes_->setActive(false);
        return;
    }
    const CITYWAR_AREA_DATA* data = families().Get_CW_AreaData(ToAreaIndex);
    // The name normally goes by the record's AreaNameIndex_; without a record the area's own index
    // is used to look it up.
    const std::string& name = StringManager::Instance().GetStringCWData(data ? data->AreaNameIndex_ : ToAreaIndex);
    LB_Reserved_Input_->setText(tr("CITYWAR_SOLDIER_WILL_DEPLOY_FROM_COMMANDPOST", name, MoveSoldierCount));
    // Everyone sees the reserved move, but only a leader gets the button to cancel it.
    BT_CancelRes_->setActive(IsFamilyZelk);
}

void Panel_CityWar::Refresh_FamilyMark() {
    const FAMILY_DATA& own = families().ownFamily();
    family_view::drawMark(*QvDownLoadTexture_Family_Mark_, &view().node("Sprite_FamilyMark"), own.FamilyID_,
                          own.UploadMark_ == 1);
}

void Panel_CityWar::SetLocaleUIString() {
    const ui::Layout& layout = view();
    const auto caption = [&](std::string_view label, std::string_view key) {
        // The label is given the key and not a finished text, so the lookup is left to the label.
        layout.find<ui::Label>(label)->setKey(key);
    };
    caption("LB_UP_BT_BuySoldier", "CITYWAR_BUY_SOLDIER");
    caption("LB_LEFT_EndLeft", "CITYWAR_UI_LEFT_ENDLEFT");
    caption("LB_LEFT_BTN_AreaNameOnOff", "CITYWAR_AREA");
    caption("LB_LEFT_BTN_NameOnOff", "CITYWAR_UI_LEFT_DISPLAY_INFO");
    caption("LB_LEFT_BTN_Building", "CITYWAR_UI_LEFT_DISPLAY_BUILDING");
    caption("LB_LEFT_BTN_Chat", "CITYWAR_UI_LEFT_CHAT");
    caption("LB_RIGHT_BTN_UnUnion", "CITYWAR_UNUNION");
    caption("LB_RIGHT_BTN_Cancel_Input", "CITYWAR_BTN_CANCEL");
    caption("LB_RIGHT_BTN_Cancel_Union", "CITYWAR_BTN_CANCEL");
    caption("LB_RIGHT_BTN_Cancel_UnUnion", "CITYWAR_BTN_CANCEL");
    caption("LB_RIGHT_BTN_Info", "CITYWAR_UI_RIGHT_INFO");
    caption("LB_RIGHT_BTN_History", "CITYWAR_UI_RIGHT_HISTORY");
    caption("LB_RIGHT_BTN_Reserved", "CITYWAR_UI_RIGHT_RESERVED");
    caption("LB_RIGHT_BTN_Unions", "CITYWAR_UNION_TEXT");
    caption("LB_RIGHT_BTN_RewardHistory", "CITYWAR_REWARD_HISTORY");
}

// --- The turn's clock.

void Panel_CityWar::startClock() {
    // The old routine is stopped first, so two clocks never run side by side. On an inactive map
    // the clock then stays stopped.
    clock_.stop();
    if (!node().activeInHierarchy()) return;
    clock_ = startRoutine(UpdateTime());
}

void Panel_CityWar::stopClockAndMarkers() {
    clock_.stop();
    markers_.stop();
}

void Panel_CityWar::startMarkers(int tCenterAreaIdx) {
    // The markers belong to one centre at a time, so the routine of the former centre has to go
    // before the new one starts; on an inactive map none starts.
    markers_.stop();
    if (!node().activeInHierarchy()) return;
    markers_ = startRoutine(ShowSoldierRes_NearArea(tCenterAreaIdx));
}

Routine Panel_CityWar::UpdateTime() {
    FamilyManager& state = families();
    // These three times are read once, ahead of the loop, while status, turn and limit are read on
    // each tick. New times therefore take effect only after startClock.
    WarClockMoment moment{.nextTurn = family_view::secondsOf(state.CW_NextTurn_Time_),
                          .warEnd = family_view::secondsOf(state.CW_End_Time_),
                          .nextWar = family_view::secondsOf(state.CW_Start_Time_)};
    for (double tick = gameClock().now();;) {
        const SC_CW_CURRENT_INFO& info = current();
        moment.status = info.Status_;
        moment.warSeq = info.WarSeq_;
        moment.turn = info.CurTurn_;
        moment.actionLimitSec = info.ActionLimitSec_;
        moment.now = gameClock().unixSeconds() + kor_time_;
        const WarClockTexts texts = warClockTexts(moment);
        // Also put into the shared family state, so that the remaining time can be read without
        // the map's labels; the cast keeps whole numbers only.
        state.RemainTime_CurrTurn = static_cast<int32_t>(texts.remainTurn);
        LB_TurnInfo_->setText(texts.turnInfo);
        // An empty text means there is nothing new to show, and the label keeps its last one.
        if (!texts.leftTime.empty()) LB_LeftTime_->setText(texts.leftTime);
        // A new status or turn makes the rest of the map's data out of date. Both values are
        // stored right after the request, so one change sends one request and not another on each
        // tick until the answer comes.
        if (Rem_Status != static_cast<uint8_t>(info.Status_) || Rem_Turn != info.CurTurn_) {
            RequestCurrentInfo();
            Rem_Status = static_cast<uint8_t>(info.Status_);
            Rem_Turn = info.CurTurn_;
        }
        // A second after the last tick, so that the clock keeps its beat; where the lobby's ambient effects are paced,
        // it turns on their next frame, which is drawn anyway, and not on a frame of its own.
        co_await seconds(1 - (gameClock().now() - tick));
        // Taken between the two waits, so that the ambient wait and the work of the next pass
        // count towards the next second: if they take 0.2 seconds, the next wait is 0.8.
        tick = gameClock().now();
        co_await until([] { return gameClock().ambientStepDue(engine::kAmbientHertz); });
    }
}

}  // namespace zelk
