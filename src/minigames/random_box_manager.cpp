/*
 * Keeps the latest tables of the normal and limited boxes, limits how often they are asked for,
 * and hands replies on to whoever waits for them. An info reply is stored first and announced
 * afterwards, so listeners read the new table from the manager. A successful use goes to the
 * callback of its kind, while a refused one ends in a message and no callback. Stock changes of a
 * limited box are written into the stored table between info replies.
 */
#include "minigames/random_box_manager.h"

#include <string>

#include "engine/core/clock.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "shop/panel_shop_korean.h"

namespace zelk {
namespace {

double now() {
    return engine::gameClock().realNow();
}

// The word of the currency that a box asks.
const char* currencyWord(uint8_t type) {
    // Gives string keys, not texts; refuse puts the chosen one through tr.
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::CHIP: return "WORD_CHIP_2";
        case REWARD_TYPE::GEM: return "WORD_GEM";
        case REWARD_TYPE::CHIP_2: return "WORD_TOKEN";
        default: return "WORD_ZELKPOINT";
    }
}

// Whether the time has come, and if so the next is kInfoGap away.
bool due(double& until) {
    // Tests and moves the time in one step, so a caller that gets true should send. Starting from
    // 0, a call at second 12 passes and sets 17; calls up to and including 17 are turned down.
    if (until >= now()) return false;
    until = now() + RandomBoxManager::kInfoGap;
    return true;
}

}  // namespace

void RandomBoxManager::refuse(RANDOM_BOX_RESULT result, uint8_t useType) {
    const auto popups = PopupManager::GetInst();
    // Taking the circle down is what tells a waiting RandomBoxRunCell: its EM_AwaitReply finds the
    // circle gone while awaiting_ is still set, and ends the run.
    popups->OnOffWaitCircle(false, 60);
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL,
                         result == RANDOM_BOX_RESULT::NOT_ENOUGH
                             ? formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), tr(currencyWord(useType)))
                             : tr("NOT_AVAILABLE_TEMP"));
}

void RandomBoxManager::refreshImminent() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Refresh_Imminent_Lobby();
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->Refresh_Imminent_Shop();
}

void RandomBoxManager::Receive_RandomBox_Info(const SC_RST_RANDOM_BOX_INFO& info) {
    SC_RST_RANDOM_BOX_INFO_ = info;
    // Counts the gap anew from the reply: asked at 12 and answered at 14, the next request passes
    // only after 19.
    Send_RandomBox_Info_Time_ = now() + kInfoGap;
    onRandomBox_Info.emit();
}

void RandomBoxManager::Receive_LimitRandomBox_Info(const SC_RST_LIMIT_RANDOM_BOX_INFO& info) {
    SC_RST_LIMIT_RANDOM_BOX_INFO_ = info;
    Send_LimitRandomBox_Info_Time_ = now() + kInfoGap;
    // Calling an empty std::function throws, so it is tested first.
    if (onLimitRandomBox_Info) onLimitRandomBox_Info();
    refreshImminent();
}

void RandomBoxManager::Receive_RandomBox_Use(const SC_RST_RANDOM_BOX_USE& reply) {
    if (reply.Result_ != RANDOM_BOX_RESULT::SUCCESS) return refuse(reply.Result_, reply.UseType_);
    // No balance is booked here; without a callback the reply has no effect.
    if (onCallBack_) onCallBack_(reply);
}

void RandomBoxManager::Receive_LimitRandomBox_Use(const SC_RST_LIMIT_RANDOM_BOX_USE& reply) {
    if (reply.Result_ != RANDOM_BOX_RESULT::SUCCESS) return refuse(reply.Result_, reply.UseType_);
    if (onCallBack_Limit_) onCallBack_Limit_(reply);
}

void RandomBoxManager::Receive_LimitRandomBox_Change(const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change) {
    auto& boxes = SC_RST_LIMIT_RANDOM_BOX_INFO_.Random_Box_Info_;
    // BoxIndex_ is unsigned and serves as the array position, so this one test limits it to 0 to
    // 2.
    if (change.BoxIndex_ >= boxes.size()) return;
    LIMIT_RANDOM_BOX_REWARD_DATA_SHOW& box = boxes[change.BoxIndex_];
    box.TotalCount_ = change.TotalCount_;
    box.CurLeftCount_ = change.CurLeft_;
    // The stored box is already up to date here, so the listener and the refresh can read the same
    // stock.
    if (onLimit_Change_Event) onLimit_Change_Event(change);
    refreshImminent();
}

void RandomBoxManager::Send_RandomBox_Info() {
    if (due(Send_RandomBox_Info_Time_)) SendFunctions::ETC_Send_RandomBox_Info();
}

void RandomBoxManager::Send_LimitRandomBox_Info() {
    if (due(Send_LimitRandomBox_Info_Time_)) SendFunctions::ETC_Send_LimitRandomBox_Info();
}

namespace SendFunctions {

// Sends at once, past the kInfoGap test that RandomBoxManager::Send_RandomBox_Info makes.
void ETC_Send_RandomBox_Info() {
    SendPacket(CS_REQ_RANDOM_BOX_INFO{});
}

void ETC_Send_RandomBox_Use(int32_t index) {
    // Logged before the reply is known, so refused uses count as well.
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("랜덤박스", "index", std::to_string(index));
    SendPacket(CS_REQ_RANDOM_BOX_USE{.RandomBoxIndex_ = index});
}

void ETC_Send_LimitRandomBox_Info() {
    SendPacket(CS_REQ_LIMIT_RANDOM_BOX_INFO{});
}

void ETC_Send_LimitRandomBox_Use(int32_t index) {
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("한정랜덤박스", "index", std::to_string(index));
    SendPacket(CS_REQ_LIMIT_RANDOM_BOX_USE{.RandomBoxIndex_ = index});
}

}  // namespace SendFunctions
}  // namespace zelk
