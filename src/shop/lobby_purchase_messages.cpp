/*
 * Handles the server's answers about a purchase and sends the requests that open and close one. A
 * payload request names the item; its reply either hands the payload to the store or the Dezedi
 * page, or ends the wait circle and tells the player why. A finish request then carries the
 * payload back with the receipt data or the transaction. The store key and the membership are
 * simply kept, apart from a redraw in the lobby.
 */
#include "shop/lobby_purchase_messages.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "purchase/protocol/onestore_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"

// Only result codes are logged: payloads, receipts, tokens and orders never are.
namespace zelk {
namespace {

void hideWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

// The text is assigned first and measured afterwards, so on false the field already holds a value
// that must not be sent; the callers then drop the whole request.
template <class Field>
bool fill(Field& field, const std::string& value) {
    field = value;
    return field.fits();
}

// True means only that the packet was handed on, not that the server accepted the purchase; false
// means that a text did not fit and nothing was sent.
template <class Request>
bool sendFinish(int64_t TranTime, const std::string& Payload, const std::string& receipt, const std::string& token,
                const std::string& orderid) {
    Request request;
    request.TimeValue_ = TranTime;
    if (!fill(request.PayLoad_, Payload) || !fill(request.OrderID_, orderid) || !fill(request.ReceipValue_, receipt) ||
        !fill(request.Token_, token))
        return false;
    SendFunctions::SendPacket(request);
    return true;
}

template <class Request>
bool sendFinishIos(const std::string& Payload, const std::string& TransactionID) {
    Request request;
    if (!fill(request.PayLoad_, Payload) || !fill(request.TransactionID_, TransactionID)) return false;
    SendFunctions::SendPacket(request);
    return true;
}

}  // namespace

void receivePayload(const SC_RST_PAYLOAD& reply) {
    const std::string line = "Execute_SC_RST_PAYLOAD pPacket.Result_ " +
                             std::string(boost::describe::enum_to_string(static_cast<BUY_RESULT>(reply.Result_), "?"));
    log::info("{}", line);
    QvLogManager::GetInst()->Web_Log(line);
    constexpr int kMaintenanceMinutes = 60;
    // There is no default case: NO_ITEM breaks out and an unknown value matches nothing, so both
    // reach the error at the end. Every other case must return, or the player would get that error
    // too.
    switch (static_cast<BUY_RESULT>(reply.Result_)) {
        case BUY_RESULT::SUCCEED:
            // Dezedi has no store to call: its payment page takes the payload, as for the shop's own items.
            if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_DEZEDI) {
                return QvDruvonManager::Instance().DEzedi_GetToken(reply.PayLoad_);
            }
            // On true the circle is left on for the purchase now under way; only a refused start
            // ends the wait here.
            if (!QvDruvonManager::Instance().Req_Buy(reply.ItemKey_, reply.PayLoad_)) hideWaitCircle();
            return;
        case BUY_RESULT::NO_ITEM: break;
        case BUY_RESULT::BUY_LIMIT:
            hideWaitCircle();
            return tell(
                tr(STRING_NUMBER::OVER_PURCHASE_LIMITATION, ConstFunctions::GetChipsString(reply.LeftBuyLimit_)));
        case BUY_RESULT::ANOTHER_MEMBERSHIP: hideWaitCircle(); return tell(STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE);
        case BUY_RESULT::SERVER_MAINTENACE:
            hideWaitCircle();
            return tell(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes));
    }
    // No item, and a result that this client does not know: the wait ends with an error, not a lost connection.
    hideWaitCircle();
    tell(STRING_NUMBER::ERROR_OCCURRED);
}

void receiveStoreKey(const SC_RST_STORE_KEY_INFO& key) {
    // Any other Use_ leaves the key already held as it is.
    if (key.Use_ == 1) ShopInfoManager::Instance().InAppKey_ = key.InAppKey_;
}

void receiveMembership(const SC_MEMBERSHIP_UPDATE& update) {
    UserInfoManager& user = UserInfoManager::Instance();
    // The account is updated before the scene check, so a change that arrives during a game is
    // still kept; only the redraw is limited to the lobby.
    user.MemberShip_ = static_cast<MEMBERSHIP_TYPE>(update.MemberShip_);
    user.MemberShip_Left_Sec_ = update.MemberShip_Left_Sec_;
    if (user.SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
}

void SendFunctions::Req_PayLoad(int32_t ItemSeq) {
    // OneStore has a payload request of its own; the other markets that come here share the AOS
    // record.
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ONESTORE) return Reg_OneStore_PayLoad(ItemSeq);
    SendPacket(CS_REQ_PAYLOAD_AOS{{.StoreItemSeq_ = ItemSeq}});
}

void SendFunctions::Req_PayLoad_IOS(int32_t ItemSeq) {
    SendPacket(CS_REQ_PAYLOAD_IOS{{.StoreItemSeq_ = ItemSeq}});
}

bool SendFunctions::Req_Finish_Buy(int64_t TranTime, const std::string& Payload, const std::string& receipt,
                                   const std::string& token, const std::string& orderid) {
    return sendFinish<CS_REQ_FINISH_BUY>(TranTime, Payload, receipt, token, orderid);
}

bool SendFunctions::Req_Finish_Buy_IOS(const std::string& Payload, const std::string& TransactionID) {
    return sendFinishIos<CS_REQ_FINISH_BUY_IOS>(Payload, TransactionID);
}

// The same fields and checks as Req_Finish_Buy. Only the record differs, so the caller's choice of
// function decides which message the server gets.
bool SendFunctions::ETC_Send_BuyFinish(int64_t TranTime, const std::string& Payload, const std::string& receipt,
                                       const std::string& token, const std::string& orderid) {
    return sendFinish<CS_REQ_FINISH_BUY_NEW>(TranTime, Payload, receipt, token, orderid);
}

bool SendFunctions::ETC_Send_BuyFinish_IOS(const std::string& Payload, const std::string& TransactionID) {
    return sendFinishIos<CS_REQ_FINISH_BUY_NEW_IOS>(Payload, TransactionID);
}

}  // namespace zelk
