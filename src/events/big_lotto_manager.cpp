/*
 * Keeps the player's registered lotto lines in step with the server: one request asks for the
 * whole list, the other registers a line. The list reply replaces everything kept, while a
 * successful registration adds one line to it. Both replies change the stored data first and then
 * refresh the panels that are open, so that these can read the new state. bigLottoRoutes ties each
 * reply record to its handler.
 */
#include "events/big_lotto_manager.h"

#include "events/coupon_manager_etc.h"
#include "events/panel_lotto.h"
#include "events/panel_user_goal.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/command.h"

namespace zelk {
namespace {

using Manager = BigLottoManager;
using Execute_SC_RST_BIG_LOTTO_LIST = Command<SC_RST_BIG_LOTTO_LIST, &Manager::Receive_BigLottoList>;
using Execute_SC_RST_BIG_LOTTO_REGI = Command<SC_RST_BIG_LOTTO_REGI, &Manager::Receive_BigLottoRegi>;

// Empty outside the lobby scene, so callers test it before they touch the lobby's widgets.
Ref<LobbyEventReceiver> inLobby() {
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return {};
    return LobbyEventReceiver::GetInst();
}

void message(const std::string& text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, text);
}

}  // namespace

RouteTable bigLottoRoutes() {
    return routesOf<Execute_SC_RST_BIG_LOTTO_LIST, Execute_SC_RST_BIG_LOTTO_REGI>();
}

void SendFunctions::ETC_Send_BigLottoList() {
    SendPacket(CS_REQ_BIG_LOTTO_LIST{});
}

void SendFunctions::ETC_Send_BigLottoIssue(const BIG_LOTTO_DATA& line) {
    SendPacket(CS_REQ_BIG_LOTTO_REGI{.Lotto_ = {line}});
}

void BigLottoManager::AddIssuedBigLottoData(const BIG_LOTTO_DATA& line) {
    IssuedBigLottoData_List_.insert_or_assign(IssuedBigLottoDataCount() + 1, line);
}

// Null for a key that holds no line, such as 0. The pointer looks into the map: adding lines
// leaves it valid, but Clear, which each list reply calls, ends it.
const BIG_LOTTO_DATA* BigLottoManager::GetIssuedBigLottoData(int32_t key) const {
    const auto found = IssuedBigLottoData_List_.find(key);
    return found == IssuedBigLottoData_List_.end() ? nullptr : &found->second;
}

void BigLottoManager::Receive_BigLottoList(const SC_RST_BIG_LOTTO_LIST& record) {
    Clear();
    for (const BIG_LOTTO_DATA& line : record.Lotto_List_) {
        // A zero first number ends the list: with two filled lines before it, keys 1 and 2 are
        // stored and nothing after it is read.
        if (line.ChooseNumber_[0] == 0) break;
        AddIssuedBigLottoData(line);
    }
    if (inLobby()) {
        if (const auto goals = ifOpen<Panel_UserGoal>()) goals->Rebuild_BigLottoListItem();
    }
}

void BigLottoManager::Receive_BigLottoRegi(const SC_RST_BIG_LOTTO_REGI& record) {
    // The wait circle goes before the result is looked at, so that the early returns of the
    // refusals do not leave it up.
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    using enum BIG_LOTTO_REGI_RESULT;
    switch (record.Result_) {
        case SUCCEED: break;
        case FAILED_NOT_RUN: return message(tr(STRING_NUMBER::PERIOD_EVENT_STATE_FINISH_ISSUED));
        case FAILED_NOT_ENOUGH_GEM:
            return message(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, CouponManager_ETC::Instance().NeedGemCount()));
        case FAILED_NOT_ENOUGH_COUPON: return message(tr(STRING_NUMBER::PERIOD_EVENT_NO_COUPON));
        case FAILED_NUMBER: return message(tr(STRING_NUMBER::PERIOD_EVENT_FAILED_NUMBER));
        case FAILED_OVER_LIMIT: return message(tr(STRING_NUMBER::PERIOD_EVENT_OVER_LIMIT_ISSUED));
        default: return message({});
    }
    // Only a success gets here; a refusal leaves gems, coupons and lines as they were.
    UserInfoManager::Instance().Gem_ = record.Result_Gem_;
    CouponManager_ETC::Instance().CouponCount(static_cast<int32_t>(record.Result_Coupon_));
    AddIssuedBigLottoData(record.Lotto_[0]);
    // The pad stays open: its counts follow the payment.
    if (const auto pad = ifOpen<Panel_Lotto>()) pad->Refresh_Count();
    const auto lobby = inLobby();
    if (!lobby) return;
    lobby->UserInfo_->RefreshInfo();
    lobby->PokerGroupTable_Refresh();
    if (const auto goals = ifOpen<Panel_UserGoal>()) {
        goals->BigLotto_Pad_Hide();
        goals->Add_BigLottoListItem();
    }
}

}  // namespace zelk
