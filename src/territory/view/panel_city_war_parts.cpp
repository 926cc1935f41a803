// Where the map hands over to the war's other screens: the action bar, the area panel's pages, the soldier and
// union popups, the reward history, the chat and the turn's result. Each line below is the one call that such a
// screen answers; until it is built, the call says so.

#include "foundation/unbuilt.h"
#include "territory/view/panel_city_war.h"

namespace zelk {

void Panel_CityWar::buttonsShow(uint8_t /*area*/) {
    Unbuilt("war action bar", Toast::Never);
}
void Panel_CityWar::buttonsShowSelect() {
    Unbuilt("war action bar", Toast::Never);
}
void Panel_CityWar::buttonsHide() {
    Unbuilt("war action bar", Toast::Never);
}
void Panel_CityWar::menuShowInfo(uint8_t /*area*/) {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuShowHistory() {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuShowMoveReserve(uint8_t /*area*/) {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuSetHistory(const SC_CW_RST_HISTORY& /*p*/) {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuRebuildHistory() {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuAddMove(bool /*outgoing*/, const CITYWAR_MOVE_DATA& /*move*/, bool /*fresh*/) {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuDeleteAllMove() {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuFindAndDeleteMove(const CITYWAR_MOVE_DATA& /*move*/) {
    Unbuilt("war side menu", Toast::Never);
}
void Panel_CityWar::menuResetPositionMove() {
    Unbuilt("war side menu", Toast::Never);
}
std::vector<CITYWAR_MOVE_DATA> Panel_CityWar::menuMoveList() const {
    return {};
}
void Panel_CityWar::buySoldierShow(int64_t /*cityGold*/, int32_t /*soldiers*/, int32_t /*cost*/) {
    Unbuilt("soldier purchase");
}
void Panel_CityWar::buySoldierHide() {
    Unbuilt("soldier purchase", Toast::Never);
}
void Panel_CityWar::soldierMoveShow(MAP_CONTROL_STATUS /*status*/, uint8_t /*from*/, uint8_t /*to*/,
                                    int32_t /*soldiers*/, int32_t /*reserved*/) {
    Unbuilt("soldier move");
}
void Panel_CityWar::soldierMoveHide() {
    Unbuilt("soldier move", Toast::Never);
}
bool Panel_CityWar::unionsOpen() const {
    return false;
}
void Panel_CityWar::unionsShow() {
    Unbuilt("war unions");
}
void Panel_CityWar::unionsHide() {
    Unbuilt("war unions", Toast::Never);
}
void Panel_CityWar::unionsRefresh() {
    Unbuilt("war unions", Toast::Never);
}
void Panel_CityWar::unionsAfterMoveToUnion(const SC_CW_RST_MOVE_TO_UNION& /*p*/) {
    Unbuilt("war unions", Toast::Never);
}
bool Panel_CityWar::rewardHistoryOpen() const {
    return false;
}
void Panel_CityWar::rewardHistoryShow() {
    Unbuilt("war reward history");
}
void Panel_CityWar::rewardHistoryHide() {
    Unbuilt("war reward history", Toast::Never);
}
void Panel_CityWar::rewardHistorySet(const SC_CW_RST_REWARD_HISTORY& /*p*/) {
    Unbuilt("war reward history", Toast::Never);
}
bool Panel_CityWar::chatOpen() const {
    return false;
}
void Panel_CityWar::chatOpenPopup() {
    Unbuilt("war chat");
}
void Panel_CityWar::chatBindHook() {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::chatPassEvent(const SC_CW_CHAT_SEND& /*p*/) {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::chatSetPerson(std::string_view /*familyName*/, int32_t /*owner*/) {
    Unbuilt("war chat");
}
void Panel_CityWar::chatUnionEnded() {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::chatSetReqUnionButtons() {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::chatBadge(CITYWAR_CHAT_GROUP /*group*/) {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::miniChat(std::string_view /*userName*/, uint8_t /*group*/, std::string_view /*message*/) {
    Unbuilt("war chat", Toast::Never);
}
void Panel_CityWar::resultShow(const SC_CW_RST_TURN_INFO& /*t*/) {
    Unbuilt("war turn result", Toast::Never);
    Finish_Show_Result();
}

}  // namespace zelk
