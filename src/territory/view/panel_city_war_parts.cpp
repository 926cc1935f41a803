// Where the map hands over to the war's other screens: the action bar, the area panel's pages, the soldier and
// union popups, the reward history, the chat and the turn's result. They are made in their nodes of the map's layout,
// so that they lie over the map and the tutorial can point at them.

#include "engine/anim/tween.h"
#include "engine/core/visual.h"
#include "family/family_manager.h"
#include "territory/model/war_chat.h"
#include "territory/view/cw_area.h"
#include "territory/view/cw_popup_buy_soldier.h"
#include "territory/view/cw_popup_chat.h"
#include "territory/view/cw_popup_reward_history.h"
#include "territory/view/cw_popup_solder_move.h"
#include "territory/view/cw_popup_unions.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_buttons.h"
#include "territory/view/panel_city_war_menu.h"
#include "territory/view/panel_city_war_result.h"
#include "ui/layout.h"

namespace zelk {
namespace {

template <class T>
T& adopted(const ui::Layout& view) {
    T& window = view.node(T::kWindow.name).template add<T>();
    adoptWindow(window);
    return window;
}

template <class T>
void hideIfOpen() {
    if (const Ref<T> window = ifOpen<T>()) window->Hide();
}

}  // namespace

void Panel_CityWar::bindParts(const ui::Layout& view) {
    Panel_CityWarMenu_ = view.node("Panel_CityWarMenu_").add<Panel_CityWarMenu>();
    Panel_CityWarMenu_->Set_Menus(view.node("Right_Menu_"), view.node("Left_Menu_"));
    buttons_ = Panel_CityWarButtons_->add<Panel_CityWarButtons>();
    const ui::Layout bar(*Panel_CityWarButtons_);
    bar.onClick("BT_Input_", this, &Panel_CityWar::OnBTN_Soldier_Input);
    bar.onClick("BT_Move_", this, &Panel_CityWar::OnBTN_Soldier_Move);
    bar.onClick("BT_ReturnToBase_", this, &Panel_CityWar::OnBTN_ReturnToBase);
    bar.onClick("BT_OpenChat_Person", this, &Panel_CityWar::OnBTN_OpenChat_Person);
    bar.onClick("BT_Union_", this, &Panel_CityWar::OnBTN_Union);
    bar.onClick("BT_UnionCancel_", this, &Panel_CityWar::OnBTN_UnionCancel);
    bar.onClick("BT_Close_", this, &Panel_CityWar::OnBTN_Close_Buttons);
    buttons_->Hide();
    CW_MiniChat_ = view.node("CW_MiniChat_").add<CW_MiniChat>();
    adopted<CW_Popup_BuySoldier>(view);
    adopted<CW_Popup_SolderMove>(view);
    adopted<CW_Popup_Unions>(view);
    adopted<CW_Popup_RewardHistory>(view);
    adopted<CW_Popup_Chat>(view);
    adopted<Panel_CityWarResult>(view).Set_Parent(screen());
}

Ref<CityWarScreen> Panel_CityWar::screen() {
    return Ref<Component>(*this).as<CityWarScreen>();
}

void Panel_CityWar::buttonsShow(uint8_t area) {
    buttons_->Show(area, screen());
}
void Panel_CityWar::buttonsShowSelect() {
    buttons_->ShowSelect(SelectAreaIndex_, screen());
}
void Panel_CityWar::buttonsHide() {
    buttons_->Hide();
}
void Panel_CityWar::menuShowInfo(uint8_t area) {
    Panel_CityWarMenu_->Show_Info(area);
}
void Panel_CityWar::menuShowHistory() {
    Panel_CityWarMenu_->Show_History();
}
void Panel_CityWar::menuShowMoveReserve(uint8_t area) {
    Panel_CityWarMenu_->Show_Move_Reserve(area);
}
void Panel_CityWar::menuSetHistory(const SC_CW_RST_HISTORY& p) {
    Panel_CityWarMenu_->Set_History(p);
}
void Panel_CityWar::menuRebuildHistory() {
    Panel_CityWarMenu_->RebuildHistory();
}
void Panel_CityWar::menuAddMove(bool outgoing, const CITYWAR_MOVE_DATA& move, bool fresh) {
    CITYWAR_MOVE_DATA shown = move;
    Panel_CityWarMenu_->Add_Move(outgoing, shown, fresh);
}
void Panel_CityWar::menuDeleteAllMove() {
    Panel_CityWarMenu_->DeleteAllMove();
}
void Panel_CityWar::menuFindAndDeleteMove(const CITYWAR_MOVE_DATA& move) {
    Panel_CityWarMenu_->FindAndDelete_Move(move);
}
void Panel_CityWar::menuResetPositionMove() {
    Panel_CityWarMenu_->ResetPosition_Move();
}
std::vector<CITYWAR_MOVE_DATA> Panel_CityWar::menuMoveList() const {
    std::vector<CITYWAR_MOVE_DATA> moves;
    for (const Ref<CW_ReservedMoveData>& row : Panel_CityWarMenu_->GetMoveList()) {
        if (!row) continue;
        moves.push_back({.Seq_ = row->Seq_,
                         .FromAreaIndex_ = row->FromAreaIndex_,
                         .ToAreaIndex_ = row->ToAreaIndex_,
                         .SoldierCount_ = row->SoldierCount_});
    }
    return moves;
}
void Panel_CityWar::buySoldierShow(int64_t cityGold, int32_t soldiers, int32_t cost) {
    sharedWindow<CW_Popup_BuySoldier>().Show(cityGold, soldiers, cost);
}
void Panel_CityWar::buySoldierHide() {
    hideIfOpen<CW_Popup_BuySoldier>();
}
void Panel_CityWar::soldierMoveShow(MAP_CONTROL_STATUS status, uint8_t from, uint8_t to, int32_t soldiers,
                                    int32_t reserved) {
    sharedWindow<CW_Popup_SolderMove>().Show(status, from, to, soldiers, reserved, screen());
}
void Panel_CityWar::soldierMoveHide() {
    hideIfOpen<CW_Popup_SolderMove>();
}
bool Panel_CityWar::unionsOpen() const {
    return isWindowOpen<CW_Popup_Unions>();
}
void Panel_CityWar::unionsShow() {
    sharedWindow<CW_Popup_Unions>().Show(screen());
}
void Panel_CityWar::unionsHide() {
    hideIfOpen<CW_Popup_Unions>();
}
void Panel_CityWar::unionsRefresh() {
    sharedWindow<CW_Popup_Unions>().RefreshUI();
}
void Panel_CityWar::unionsAfterMoveToUnion(const SC_CW_RST_MOVE_TO_UNION& p) {
    sharedWindow<CW_Popup_Unions>().ResetAfterMoveResToUnion(p);
}
bool Panel_CityWar::rewardHistoryOpen() const {
    return isWindowOpen<CW_Popup_RewardHistory>();
}
void Panel_CityWar::rewardHistoryShow() {
    sharedWindow<CW_Popup_RewardHistory>().Show();
}
void Panel_CityWar::rewardHistoryHide() {
    hideIfOpen<CW_Popup_RewardHistory>();
}
void Panel_CityWar::rewardHistorySet(const SC_CW_RST_REWARD_HISTORY& p) {
    sharedWindow<CW_Popup_RewardHistory>().SetHistoryData(p);
}
bool Panel_CityWar::chatOpen() const {
    return isWindowOpen<CW_Popup_Chat>();
}
void Panel_CityWar::chatOpenPopup() {
    sharedWindow<CW_Popup_Chat>().Show(screen());
}
void Panel_CityWar::chatBindHook() {
    sharedWindow<CW_Popup_Chat>().bindChatHook();
}
void Panel_CityWar::chatPassEvent(const SC_CW_CHAT_SEND& p) {
    sharedWindow<CW_Popup_Chat>().OnChatEvent(p);
}
void Panel_CityWar::chatSetPerson(std::string_view familyName, int32_t owner) {
    sharedWindow<CW_Popup_Chat>().SetPersonChat(std::string(familyName), owner, owner,
                                                CITYWAR_CHAT_GROUP::CWCC_TO_FAMILYZELK);
}
void Panel_CityWar::chatUnionEnded() {
    sharedWindow<CW_Popup_Chat>().ClearUnionChat();
}
void Panel_CityWar::chatSetReqUnionButtons() {
    sharedWindow<CW_Popup_Chat>().SetReqUnionBTN();
}
void Panel_CityWar::chatBadge(CITYWAR_CHAT_GROUP group) {
    sharedWindow<CW_Popup_Chat>().ShowNewMark(static_cast<uint8_t>(group));
}
void Panel_CityWar::miniChat(std::string_view userName, uint8_t group, std::string_view message) {
    CW_MiniChat_->SetMiniChat(std::string(userName), parseEtcChatMessage(group, message));
}
void Panel_CityWar::resultShow(const SC_CW_RST_TURN_INFO& t) {
    sharedWindow<Panel_CityWarResult>().Show(t);
}
void Panel_CityWar::resultHide() {
    hideIfOpen<Panel_CityWarResult>();
}

void Panel_CityWar::chatOpenedForWhisper() {
    Icon_New_Chat->setActive(false);
    buttonsHide();
}

void Panel_CityWar::takeChatBack() {
    FamilyManager::Instance().onCW_Chat_ = [map = Ref<Panel_CityWar>(*this)](const SC_CW_CHAT_SEND& line) {
        return map ? map->OnChatEvent(line) : false;
    };
}

void Panel_CityWar::focusArea(uint8_t index) {
    CWArea* shown = area(index);
    if (!shown) return;
    centreOn(shown->node());
    // The area flashes yellow and goes back to its own colour.
    const ui::Layout parts(shown->node());
    Node& shape = parts.node("Shape_");
    const Ref<engine::Visual> face = shape.get<engine::Visual>();
    if (!face) return;
    const Color own = face->color();
    face->setColor(Color{1, 1, 0, 1});
    tweenColor(shape, own, 1.2f, Ease::Out);
}

}  // namespace zelk
