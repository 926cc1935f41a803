/*
 * Carries a store purchase through its exchange with the game server. A start request names the
 * item and the ticked coupons; the start reply opens the store that belongs to the market; the
 * store's proof goes back in a finish request, and the finish reply is told to the player.
 * Successful finishes meet in finishSucceeded, which spends the coupons and refreshes the shop and
 * lobby. The coupons move from NamedInStart_ to OfPurchase_ when the start is accepted, and leave
 * it when they are spent. receiveBuyFinish stands apart: it settles a purchase whose reply carries
 * the chip balance itself.
 */
#include "purchase/store/in_app_exchange.h"

#include <boost/describe/enum_to_string.hpp>
#include <limits>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/etc_records.h"
#include "lobby/lobby_event_receiver.h"
#include "net/active_table.h"
#include "purchase/store/one_store_manager.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/panel_time_event_poup.h"
#include "shop/shop_info_manager.h"

// The game server's side of a purchase paid through a store. Handlers log result codes and offer numbers only.
namespace zelk {
namespace {

using enum STORE_ITEM_INAPP_BUY_RESULT;

std::string resultName(uint8_t result) {
    // The byte comes from the server and may match no enumerator; it is then written as "?".
    return boost::describe::enum_to_string(static_cast<STORE_ITEM_INAPP_BUY_RESULT>(result), "?");
}

void hideWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

// Why a start was refused.
std::string startRefusal(const SC_RST_STORE_BUY_INAPP_START& reply) {
    constexpr int kMaintenanceMinutes = 60;
    // Gives finished text instead of a string number, because two of the refusals carry a figure.
    // An unknown code reads as an item that cannot be bought.
    switch (static_cast<STORE_ITEM_INAPP_BUY_RESULT>(reply.Result_)) {
        case SIIBR_NOITEM: return tr(STRING_NUMBER::CANT_BUY);
        case SIIBR_LIMIT_OVER:
            return tr(STRING_NUMBER::OVER_PURCHASE_LIMITATION, ConstFunctions::GetChipsString(reply.LeftBuyLimit_));
        case SIIBR_ALREADY_MEMBER: return tr(STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE);
        case SIIBR_SERVER_MAINTENANCE: return tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes);
        case SIIBR_NOT_AUTH: return tr(STRING_NUMBER::WORD_GAME_MANAGEMENT);
        case SIIBR_NOT_ENOUGH_NEED_VALUE: return tr(STRING_NUMBER::NOT_ENOUGH_ZELKPOINT);
        default: return tr(STRING_NUMBER::CANT_BUY);
    }
}

// Why a Google Play or Zidado finish was refused. The finish carries no amount left to buy, so an exceeded limit says
// only that the item cannot be bought.
STRING_NUMBER finishRefusal(uint8_t result) {
    switch (static_cast<STORE_ITEM_INAPP_BUY_RESULT>(result)) {
        case SIIBR_NOITEM:
        case SIIBR_LIMIT_OVER:
        case SIIBR_ONLY_ONETIME_BUY: return STRING_NUMBER::CANT_BUY;
        case SIIBR_ALREADY_MEMBER: return STRING_NUMBER::MEMBERSHIP_ALREADY_HAVE;
        case SIIBR_NOT_AUTH: return STRING_NUMBER::WORD_GAME_MANAGEMENT;
        case SIIBR_NOT_ENOUGH_NEED_VALUE: return STRING_NUMBER::NOT_ENOUGH_ZELKPOINT;
        // Unlike a refused start, an unknown code here is told as an error, not as an item that
        // cannot be bought.
        default: return STRING_NUMBER::ERROR_OCCURRED;
    }
}

void tellFinishRefusal(uint8_t result) {
    constexpr int kMaintenanceMinutes = 60;
    // Handled apart from finishRefusal because its text takes the minutes as an argument, which a
    // bare STRING_NUMBER cannot carry.
    if (result == toInt(SIIBR_SERVER_MAINTENANCE))
        return tell(tr(STRING_NUMBER::MAINTANENCE_WITHIN, kMaintenanceMinutes));
    tell(finishRefusal(result));
}

// Shared by the finish handlers so that their log lines have one form; callers pass no receipt,
// token or order number.
std::string finishLine(std::string_view label, uint8_t result, int32_t identifier) {
    return fmt::format("{}{} , LastBuy_Identifier_ : {}", label, resultName(result), identifier);
}

}  // namespace

void ShopInfoManager::Receive_InAppBuy_Start(const SC_RST_STORE_BUY_INAPP_START& reply) {
    QvLogManager::GetInst()->Web_Log("Execute_SC_RST_STORE_BUY_INAPP_START pPacket.Result_ " +
                                     resultName(reply.Result_));
    log::info("+++ Receive_InAppBuy_Start({})", reply.Result_);
    if (reply.Result_ != toInt(SIIBR_SUCCEED)) {
        // No store will be opened, so nothing later in this purchase would take the circle down.
        hideWaitCircle();
        tell(startRefusal(reply));
        return;
    }
    // The coupons go with this purchase, whatever is ticked by now; they are spent when it is finished.
    InAppBonusCouponManager& coupons = InAppBonusCouponManager::Instance();
    // A copy, not a move: NamedInStart_ belongs to the latest start request and is overwritten by
    // the next one, while OfPurchase_ must last until the finish.
    coupons.OfPurchase_ = coupons.NamedInStart_;
    switch (ConstValues::MarketType_) {
        case OPEN_MARKET_TYPE::M_ONESTORE:
            // OneStore gets the item's index and the server's sequence number as well as the key,
            // since its finish request is made of those two instead of a payload.
            return OneStoreManager_IAP::Instance().StartPayment(reply.ItemKey_, reply.ItemIndex_, reply.InsideSeq_);
        // Facebook has no store of its own to call from here.
        case OPEN_MARKET_TYPE::M_FACEBOOK: return hideWaitCircle();
        // The page's close asks for the result, under the wait circle.
        case OPEN_MARKET_TYPE::M_DEZEDI: return QvDruvonManager::Instance().DEzedi_GetToken(reply.PayLoad_);
        // Zidado's purchase goes through the manager's own branch.
        case OPEN_MARKET_TYPE::M_ZIDADO:
        default:
            // If the manager does not take the purchase, the circle goes at once; otherwise it is
            // left up while the store is at work.
            if (!QvDruvonManager::Instance().Req_Buy(reply.ItemKey_, reply.PayLoad_)) hideWaitCircle();
            return;
    }
}

namespace {

// What every successful finish does after its popup.
void finishSucceeded(int32_t lastBuyIdentifier) {
    // Runs for each market's success, so a step added here applies to all of them.
    tell(STRING_NUMBER::FINISH_BUY_NORMAL);
    InAppBonusCouponManager& coupons = InAppBonusCouponManager::Instance();
    // The exchange empties the list in the same step as it hands it over, so a second successful
    // finish does not spend the same coupons again.
    if (!coupons.OfPurchase_.empty()) SendFunctions::SHOP_Req_BonusCouponUse(std::exchange(coupons.OfPurchase_, {}));
    ShopInfoManager& shop = ShopInfoManager::Instance();
    // A positive identifier names a special offer. It is removed locally first, so it is gone from
    // the shop's list before the server's fresh list arrives; 0 or less skips both steps.
    if (lastBuyIdentifier > 0) {
        shop.Delete_InApp_Special_Item(lastBuyIdentifier);
        SendFunctions::SHOP_Req_ItemSpecialList();
    }
    // The count comes from the server too, and may stand at its end already.
    if (shop.TotalBuyCount_ < std::numeric_limits<int32_t>::max()) ++shop.TotalBuyCount_;
    // Everything below refreshes lobby windows. During a game only the popup, the coupons, the
    // special list and the count are dealt with.
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;
    PopupManager::GetInst()->Refresh_First();
    sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_INAPP();
    sharedWindow<Panel_Time_Event_PoUp>().Set_STORE_ITEM_SPECIAL();
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Check_FirstPurchase();
}

}  // namespace

void ShopInfoManager::Receive_InAppBuyFinish_AOS(const SC_RST_STORE_BUY_INAPP_FINISH_AOS& reply) {
    const std::string line = finishLine("====  Receive_InAppBuyFinish_AOS  ", reply.Result_, reply.LastBuy_Identifier_);
    QvLogManager::GetInst()->Web_Log(line);
    log::info("{}", line);
    // The manager hears of both outcomes, so this has to come before the return for a refusal.
    QvDruvonManager::Instance().OnReportAnswered(reply.Result_ == toInt(SIIBR_SUCCEED));
    if (reply.Result_ != toInt(SIIBR_SUCCEED)) return tellFinishRefusal(reply.Result_);
    finishSucceeded(reply.LastBuy_Identifier_);
}

void ShopInfoManager::Receive_InAppBuyFinish_IOS(const SC_RST_STORE_BUY_INAPP_FINISH_IOS& reply) {
    QvLogManager::GetInst()->Web_Log(
        finishLine("====  Receive_InAppBuyFinish_IOS  ", reply.Result_, reply.LastBuy_Identifier_));
    // Every refusal gets the same text here; the reasons are told apart only for the markets that
    // use tellFinishRefusal.
    if (reply.Result_ != toInt(SIIBR_SUCCEED)) return tell(STRING_NUMBER::ERROR_OCCURRED);
    finishSucceeded(reply.LastBuy_Identifier_);
}

// Consumed at OneStore once the server has taken it; the saved purchase is over either way.
void ShopInfoManager::Receive_InAppBuyFinish_ONESTORE(const SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE& reply) {
    QvLogManager::GetInst()->Web_Log(
        finishLine("====  Receive_InAppBuyFinish_ONESTORE  ", reply.Result_, reply.LastBuy_Identifier_));
    hideWaitCircle();
    // Called for success and refusal alike, and before the payload is read below.
    OneStoreManager_IAP::Instance().OnReportAnswered();
    // A reference to the single saved payload, not a copy: product_id and insideseq have to be
    // read before Delete() at the end.
    const OneStorePayLoad& payload = OneStorePayLoad::Instance();
    if (reply.Result_ == toInt(SIIBR_SUCCEED)) {
        // Uses up the item at OneStore, and only after the server's success; a refused purchase
        // stays unconsumed there.
        OneStoreManager::GetInst()->RequestSubtractPoints(OneStoreManager_IAP::Instance().AppID(), payload.product_id);
        finishSucceeded(reply.LastBuy_Identifier_);
    } else {
        // A purchase that OneStore numbered was paid: the player is sent to support.
        tell(payload.insideseq > 0 ? STRING_NUMBER::WORD_ADMIN_QUESTION : STRING_NUMBER::ERROR_OCCURRED);
    }
    // Last, because both branches above still read from the payload.
    payload.Delete();
}

void ShopInfoManager::Receive_InAppBuyFinish_FACEBOOK(const SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK& reply) {
    log::info("{}", finishLine("==== Receive_InAppBuyFinish_FACEBOOK  ", reply.Result_, reply.LastBuy_Identifier_));
    if (reply.Result_ != toInt(SIIBR_SUCCEED)) return tell(STRING_NUMBER::ERROR_OCCURRED);
    finishSucceeded(reply.LastBuy_Identifier_);
}

void ShopInfoManager::Receive_InAppBuyFinish_Zidado(const SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO& reply) {
    QvLogManager::GetInst()->Web_Log(
        finishLine("====  Receive_InAppBuyFinish_Zidado  ", reply.Result_, reply.LastBuy_Identifier_));
    hideWaitCircle();
    // Told of success and refusal alike, before the refusal returns.
    QvDruvonManager::Instance().OnZidadoAnswered(reply.Result_ == toInt(SIIBR_SUCCEED));
    if (reply.Result_ != toInt(SIIBR_SUCCEED)) return tellFinishRefusal(reply.Result_);
    finishSucceeded(reply.LastBuy_Identifier_);
}

// The Dezedi page is asked about again with "0" until a success comes: a refusal of those shows nothing.
void ShopInfoManager::Receive_InAppBuyFinish_DEZEDI(const SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI& reply) {
    const std::string line =
        finishLine("====  Receive_InAppBuyFinish_DEZEDI  ", reply.Result_, reply.LastBuy_Identifier_);
    QvLogManager::GetInst()->Web_Log(line);
    log::info("{}", line);
    log::warning("{}", line);
    hideWaitCircle();
    switch (static_cast<STORE_ITEM_INAPP_BUY_RESULT>(reply.Result_)) {
        // Clearing the flag is what ends the loop in CoRequestAgain_DEzedi; without it the
        // requests would go on until the tries run out.
        case SIIBR_SUCCEED: NeedRequestAgain_DEzedi = false; return finishSucceeded(reply.LastBuy_Identifier_);
        // Silent on purpose: the repeated requests may bring this answer once a second, and each
        // would raise a popup.
        case SIIBR_NONE_SHOW: return;
        case SIIBR_COUPON_EXPIRED: return tell(tr("DEZEDI_PERIOD_EXPIRED"));
        default: return tellFinishRefusal(reply.Result_);
    }
}

// Asks for the result up to tryCnt times, one second apart. The routine sees no reply itself;
// NeedRequestAgain_DEzedi, cleared by the finish handler, is its only link to the answers.
Routine ShopInfoManager::CoRequestAgain_DEzedi(int tryCnt) {
    constexpr double kRepeatSeconds = 1;
    log::warning("*** CoRequestAgain_DEzedi()");
    PopupManager::GetInst()->OnOffWaitCircle(true);
    NeedRequestAgain_DEzedi = true;
    // Asked before each wait, so that a success during one is followed by one more request.
    for (int left = tryCnt; NeedRequestAgain_DEzedi && left > 0; --left) {
        log::warning("-- tRequestCnt:{}", left);
        co_await seconds(kRepeatSeconds);
        SendFunctions::SHOP_Req_BuyInAppFinish_DEZEDI("0");
    }
    // Each reply hides the circle too, so it may be gone before the tries are over; this covers
    // the case in which no reply came.
    hideWaitCircle();
}

void receiveBuyFinish(const SC_RST_BUY_FINISH& reply) {
    UserInfoManager& user = UserInfoManager::Instance();
    // Whatever the result.
    user.Chip_ = reply.CurrentValue_;
    log::info("Execute_SC_RST_BUY_FINISH pPacket.Result_ {}", reply.Result_);
    if (reply.Result_ != 0) {
        tell(STRING_NUMBER::ERROR_OCCURRED);
    } else {
        using ConstFunctions::GetStringWith3Dot;
        // The bonus is tested first, because its text names both amounts. A success with neither
        // amount gets the general message.
        if (reply.BonusValue_ >= 1) {
            tell(tr(STRING_NUMBER::SUCCEED_BUY_CHIP_AND_BONUS, GetStringWith3Dot(reply.BuyValue_),
                    GetStringWith3Dot(reply.BonusValue_)));
        } else if (reply.BuyValue_ >= 1) {
            tell(tr(STRING_NUMBER::SUCCEED_BUY_CHIP, GetStringWith3Dot(reply.BuyValue_)));
        } else {
            tell(STRING_NUMBER::FINISH_BUY_NORMAL);
        }
        if (user.SCENE_INDEX_ == SCENE_INDEX::LOBBY) {
            if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->RefreshUserInfo();
        } else if (const Ref<ActiveTable> table = openTable()) {
            // A reply's figures may be anything.
            int64_t bought = 0;
            // A sum beyond 64 bits is held at the largest value instead of wrapping round to a
            // negative one.
            if (__builtin_add_overflow(reply.BuyValue_, reply.BonusValue_, &bought)) bought = INT64_MAX;
            table->takeBoughtChips(bought);
        }
    }
    // Reached on success and failure alike, as nothing above returns early.
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

namespace {

template <class Field>
bool fill(Field& field, const std::string& value) {
    // The field is assigned first and then asked whether the value has room in it. On false the
    // callers send nothing, so a shortened receipt or token does not reach the server.
    field = value;
    return field.fits();
}

}  // namespace

void SendFunctions::SHOP_Req_BuyInAppStart(uint8_t ItemIndex, STORE_ITEM_BUY_TYPE eItemBuyType,
                                           std::span<const int64_t> checkedCoupons) {
    // A purchase given up keeps its coupons: the next start names its own.
    InAppBonusCouponManager& coupons = InAppBonusCouponManager::Instance();
    // Cleared at the request, not at the reply, so that coupons of an abandoned purchase cannot be
    // spent by the next one, even if this start is refused.
    coupons.OfPurchase_.clear();
    // Remembers the first kMaxChecked coupons at most. An empty span leaves the list empty, which
    // also removes the names from an earlier start.
    coupons.NamedInStart_.assign(
        checkedCoupons.begin(),
        checkedCoupons.begin() +
            static_cast<std::ptrdiff_t>(std::min<size_t>(checkedCoupons.size(), InAppBonusCouponManager::kMaxChecked)));
    // A purchase without coupons uses a record of its own, with no coupon list at all.
    if (checkedCoupons.empty()) {
        SendPacket(CS_REQ_BUY_INAPP_START{.ItemIndex_ = ItemIndex,
                                          .ClientType_ = ConstValues::CLIENT_TYPE_,
                                          .MarketType_ = ConstValues::MarketType_,
                                          .ItemBuyType_ = eItemBuyType});
        return;
    }
    CS_REQ_BUY_INAPP_START_WITH_COUPON request{.ItemIndex_ = ItemIndex,
                                               .ClientType_ = ConstValues::CLIENT_TYPE_,
                                               .MarketType_ = ConstValues::MarketType_,
                                               .ItemBuyType_ = eItemBuyType};
    // The record's list has a fixed size, so the copy is bounded by it as well. The coupons sent
    // match those remembered above only while the two limits agree or fewer are ticked.
    const size_t count = std::min(checkedCoupons.size(), request.UseCouponList_.size());
    std::copy_n(checkedCoupons.begin(), count, request.UseCouponList_.begin());
    SendPacket(request);
}

bool SendFunctions::SHOP_Req_BuyInAppFinish_AOS(const std::string& PayLoad, const std::string& OrderID,
                                                const std::string& ReceipValue, const std::string& Token,
                                                int64_t TimeValue) {
    CS_REQ_BUY_INAPP_FINISH_AOS request{.ClientType_ = ConstValues::CLIENT_TYPE_, .TimeValue_ = TimeValue};
    // Stops at the first value that does not fit. False thus means either that a value was too
    // long or that SendPacket failed; in both cases the caller must treat the purchase as not yet
    // reported.
    if (!fill(request.PayLoad_, PayLoad) || !fill(request.OrderID_, OrderID) ||
        !fill(request.ReceipValue_, ReceipValue) || !fill(request.Token_, Token))
        return false;
    return SendPacket(request);
}

bool SendFunctions::SHOP_Req_BuyInAppFinish_IOS(const std::string& PayLoad, const std::string& TransactionID) {
    CS_REQ_BUY_INAPP_FINISH_IOS request;
    if (!fill(request.PayLoad_, PayLoad) || !fill(request.TransactionID_, TransactionID)) return false;
    SendPacket(request);
    // True says only that the values fitted; the result of SendPacket is not passed on, unlike in
    // the AOS, ONESTORE and ZIDADO requests.
    return true;
}

bool SendFunctions::SHOP_Req_BuyInAppFinish_ONESTORE(uint8_t ItemIndex, int64_t InsideSeq) {
    // Both values are plain numbers, so there is no length to check and the result is that of
    // SendPacket alone.
    return SendPacket(CS_REQ_BUY_INAPP_FINISH_ONESTORE{.ItemIndex_ = ItemIndex, .InsideSeq_ = InsideSeq});
}

bool SendFunctions::SHOP_Req_BuyInAppFinish_FACEBOOK(const std::string& PayLoad) {
    CS_REQ_BUY_INAPP_FINISH_FACEBOOK request;
    request.ClientType_ = ConstValues::CLIENT_TYPE_;
    if (!fill(request.PayLoad_, PayLoad)) return false;
    SendPacket(request);
    return true;
}

bool SendFunctions::SHOP_Req_BuyInAppFinish_ZIDADO(const std::string& PayLoad, const std::string& OrderID) {
    CS_REQ_BUY_INAPP_FINISH_ZIDADO request;
    request.ClientType_ = ConstValues::CLIENT_TYPE_;
    if (!fill(request.PayLoad_, PayLoad) || !fill(request.OrderID_, OrderID)) return false;
    return SendPacket(request);
}

// Takes a real payload or the "0" with which CoRequestAgain_DEzedi repeats its question; both pass
// the same length check. True does not mean that the packet was sent.
bool SendFunctions::SHOP_Req_BuyInAppFinish_DEZEDI(const std::string& PayLoad) {
    CS_REQ_BUY_INAPP_FINISH_DEZEDI request{.ClientType_ = ConstValues::CLIENT_TYPE_};
    if (!fill(request.PayLoad_, PayLoad)) return false;
    SendPacket(request);
    return true;
}

}  // namespace zelk
