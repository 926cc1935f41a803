// Where the map hands over to the war's other screens: the action bar, the area panel's pages, the soldier and
// union popups, the reward history, the chat and the turn's result. Each is the one call that such a screen answers.

#include "engine/anim/tween.h"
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
#include "ui/sprite.h"

namespace zelk {

void Panel_CityWar::buttonsShow(uint8_t area) {
    Panel_CityWarButtons_->Show(area, screen());
}
void Panel_CityWar::buttonsShowSelect() {
    // The area comes from the map's own SelectAreaIndex_, so the selection has to be set before
    // this call. buttonsShow takes its area from the caller instead.
    Panel_CityWarButtons_->ShowSelect(SelectAreaIndex_, screen());
}
void Panel_CityWar::buttonsHide() {
    Panel_CityWarButtons_->Hide();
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
    // Add_Move takes its record by non-const reference, so a local copy is handed over and
    // anything it writes there stays away from the caller's move.
    CITYWAR_MOVE_DATA row = move;
    Panel_CityWarMenu_->Add_Move(outgoing, row, fresh);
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
// Turns the rows on screen back into plain records, in the order of the list. The records are
// copies, so a caller can delete rows while it walks the result.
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
    // The popup is asked for only if it is open, so hiding a closed one does nothing. The other
    // hide calls here follow the same rule.
    if (const auto popup = ifOpen<CW_Popup_BuySoldier>()) popup->Hide();
}
void Panel_CityWar::soldierMoveShow(MAP_CONTROL_STATUS status, uint8_t from, uint8_t to, int32_t soldiers,
                                    int32_t reserved) {
    sharedWindow<CW_Popup_SolderMove>().Show(status, from, to, soldiers, reserved, screen());
}
void Panel_CityWar::soldierMoveHide() {
    if (const auto popup = ifOpen<CW_Popup_SolderMove>()) popup->Hide();
}
bool Panel_CityWar::unionsOpen() const {
    return isWindowOpen<CW_Popup_Unions>();
}
void Panel_CityWar::unionsShow() {
    sharedWindow<CW_Popup_Unions>().Show(screen());
}
void Panel_CityWar::unionsHide() {
    if (const auto popup = ifOpen<CW_Popup_Unions>()) popup->Hide();
}
void Panel_CityWar::unionsRefresh() {
    // With the popup closed there is nothing to redraw, and the call is dropped.
    if (const auto popup = ifOpen<CW_Popup_Unions>()) popup->RefreshUI();
}
void Panel_CityWar::unionsAfterMoveToUnion(const SC_CW_RST_MOVE_TO_UNION& p) {
    if (const auto popup = ifOpen<CW_Popup_Unions>()) popup->ResetAfterMoveResToUnion(p);
}
bool Panel_CityWar::rewardHistoryOpen() const {
    return isWindowOpen<CW_Popup_RewardHistory>();
}
void Panel_CityWar::rewardHistoryShow() {
    sharedWindow<CW_Popup_RewardHistory>().Show();
}
void Panel_CityWar::rewardHistoryHide() {
    if (const auto popup = ifOpen<CW_Popup_RewardHistory>()) popup->Hide();
}
void Panel_CityWar::rewardHistorySet(const SC_CW_RST_REWARD_HISTORY& p) {
    // A history that arrives while the popup isn't open is dropped, not kept for later, so
    // rewardHistoryShow has to come before the data.
    if (const auto popup = ifOpen<CW_Popup_RewardHistory>()) popup->SetHistoryData(p);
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
    // Unlike the union and reward replies, a chat message goes to the popup without a test whether
    // it is open, so messages received while it is closed reach it too.
    sharedWindow<CW_Popup_Chat>().OnChatEvent(p);
}
void Panel_CityWar::chatSetPerson(std::string_view familyName, int32_t owner) {
    // The owner is passed for both number arguments, and the group is fixed, whatever group the
    // chat had before.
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
void Panel_CityWar::chatOpenedForWhisper() {
    // The icon for new chat goes out and the action bar closes. The popup itself isn't touched
    // here.
    Icon_New_Chat->setActive(false);
    buttonsHide();
}
void Panel_CityWar::resultShow(const SC_CW_RST_TURN_INFO& t) {
    Panel_CityWarResult& result = sharedWindow<Panel_CityWarResult>();
    // The parent is set before Show, because Show plays the first step at once, and a step with an
    // outcome calls focusArea on that parent. Without a parent the step would leave the map where
    // it is.
    result.Set_Parent(screen());
    result.Show(t);
}

// The turn's result shows an area: the map comes to it, and the area flashes yellow into the colour the turn gave
// it. Its sprite's colour would be the one before the turn, or a flash's midway when an area has two outcomes.
void Panel_CityWar::focusArea(uint8_t index) {
    CWArea* shown = area(index);
    // An index without an area on the map moves nothing and starts no flash.
    if (!shown) return;
    centreOn(shown->node());
    // The flash ends in this colour. When a second outcome for the same area restarts the flash
    // halfway, it still settles on the area's own colour and not on a shade of yellow.
    const Color own = shown->restingColour();
    auto& flash = engine::TweenColor::begin(shown->Shape_->node(), own, 1.2f, engine::Curve());
    // The tween is set up with its end colour and 1.2 seconds first. The start is then replaced by
    // yellow, and the restart makes the run begin from it.
    flash.from = ConstFunctions::GetColorFromRGB(255, 255, 0);
    flash.restart();
}

}  // namespace zelk
