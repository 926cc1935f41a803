/*
 * Connects the server's replies about the bank, thanks coupons, store purchases and free refills
 * to the functions that take them in. Each command pairs one record type with one receiver, and
 * the four functions at the end gather the commands into route tables by subject. A new reply
 * needs both a command and a place in one of the tables, since a command alone routes nothing.
 * Message numbers are not repeated here, because the records carry them in their Reply base, as
 * SC_RST_REFILL_CHIP does with Lobby 11.
 */
#include "purchase/purchase_routes.h"

#include "net/command.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"
#include "purchase/free_chip_replies.h"
#include "purchase/refill/refill_replies.h"
#include "purchase/store/in_app_exchange.h"
#include "purchase/store/one_store_manager.h"
#include "shop/shop_info_manager.h"

namespace zelk {
namespace {

using Execute_SC_RST_BANK_BALANCE = Command<SC_RST_BANK_BALANCE, &BankManager::Receive_BankBalance>;
using Execute_SC_CHANGED_BANK_STATUS = Command<SC_CHANGED_BANK_STATUS, &BankManager::Receive_ChangedBankStatus>;
using Execute_SC_RST_BANK_DEPOSIT = Command<SC_RST_BANK_DEPOSIT, &BankManager::Receive_BankDeposit>;
using Execute_SC_RST_BANK_WITHDRAWAL = Command<SC_RST_BANK_WITHDRAWAL, &BankManager::Receive_BankWithdrawal>;
using Execute_SC_RST_BANK_DEPOSIT_TOKEN = Command<SC_RST_BANK_DEPOSIT_TOKEN, &BankManager::Receive_BankDeposit_Token>;
using Execute_SC_RST_BANK_WITHDRAWAL_TOKEN =
    Command<SC_RST_BANK_WITHDRAWAL_TOKEN, &BankManager::Receive_BankWithdrawal_Token>;

using Execute_SC_RST_THANKS_COUPON_INFO =
    Command<SC_RST_THANKS_COUPON_INFO, &Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Info>;
using Execute_SC_RST_THANKS_COUPON_ADD =
    Command<SC_RST_THANKS_COUPON_ADD, &Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Add>;
using Execute_SC_RST_THANKS_COUPON_CHECK =
    Command<SC_RST_THANKS_COUPON_CHECK, &Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Check>;
using Execute_SC_RST_THANKS_COUPON_USE_RESULT =
    Command<SC_RST_THANKS_COUPON_USE_RESULT, &Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Use_Result>;
using Execute_SC_RST_THANKS_COUPON_USE_COUNT_CHANGE =
    Command<SC_RST_THANKS_COUPON_USE_COUNT_CHANGE, &Thanks_CouponManager_ETC::Receive_Thanks_Coupon_Use_Count_Change>;

using Execute_SC_RST_BUY_FINISH = Command<SC_RST_BUY_FINISH, &receiveBuyFinish>;
using Execute_SC_RST_STORE_BUY_INAPP_START =
    Command<SC_RST_STORE_BUY_INAPP_START, &ShopInfoManager::Receive_InAppBuy_Start>;
using Execute_SC_RST_STORE_BUY_INAPP_FINISH_AOS =
    Command<SC_RST_STORE_BUY_INAPP_FINISH_AOS, &ShopInfoManager::Receive_InAppBuyFinish_AOS>;
using Execute_SC_RST_STORE_BUY_INAPP_FINISH_IOS =
    Command<SC_RST_STORE_BUY_INAPP_FINISH_IOS, &ShopInfoManager::Receive_InAppBuyFinish_IOS>;
using Execute_SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE =
    Command<SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE, &ShopInfoManager::Receive_InAppBuyFinish_ONESTORE>;
using Execute_SC_RST_ONESSTORE_INFO = Command<SC_RST_ONESSTORE_INFO, &OneStoreManager_IAP::Receive_OneStoreInfo>;
using Execute_SC_RST_ONESTORE_PAYLOAD = Command<SC_RST_ONESTORE_PAYLOAD, &OneStoreManager_IAP::Receive_OneStorePayLoad>;
using Execute_SC_RST_ONESTORE_BUY_FINISH =
    Command<SC_RST_ONESTORE_BUY_FINISH, &OneStoreManager_IAP::Receive_OneStoreBuyFinish>;
using Execute_SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO =
    Command<SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO, &ShopInfoManager::Receive_InAppBuyFinish_Zidado>;
using Execute_SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI =
    Command<SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI, &ShopInfoManager::Receive_InAppBuyFinish_DEZEDI>;

// Its first line goes to the log as a warning, as the other stores' do not.
class Execute_SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK final : public CommandFor<SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK> {
public:
    // Hands packet_ to the shop's receiver by hand. An alias names just a receiver, so a step
    // before the call needs a class like this one.
    void execute() override {
        // Logged before the receiver runs, so the line is there even if the receiver returns
        // early.
        log::warning("Execute_SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK");
        ShopInfoManager::Instance().Receive_InAppBuyFinish_FACEBOOK(packet_);
    }
};

using Execute_SC_RST_REFILL_INFO = Command<SC_RST_REFILL_INFO, &RefillReplies::Receive_Refill_Info>;
using Execute_SC_RST_REFILL_CHIP = Command<SC_RST_REFILL_CHIP, &RefillReplies::Receive_Refill_Chip>;
using Execute_SC_RST_REFILL_TOKEN_INFO = Command<SC_RST_REFILL_TOKEN_INFO, &RefillReplies::Receive_Refill_Token_Info>;
using Execute_SC_RST_REFILL_TOKEN = Command<SC_RST_REFILL_TOKEN, &RefillReplies::Receive_Refill_Token>;
using Execute_SC_RST_ADPOPCORN = Command<SC_RST_ADPOPCORN, &FreeChipReplies::Receive_AdPopcorn>;

}  // namespace

// The answer to a refill button comes through here: Req_Refill sends Lobby 11, and the reply, also
// Lobby 11, reaches Receive_Refill_Chip. The two directions are numbered separately and need not
// match: a token refill goes out as 60 and comes back as 84.
RouteTable refillRoutes() {
    // The AdPopcorn reply is listed with the refills but goes to FreeChipReplies, not to
    // RefillReplies.
    return routesOf<Execute_SC_RST_REFILL_INFO, Execute_SC_RST_REFILL_CHIP, Execute_SC_RST_REFILL_TOKEN_INFO,
                    Execute_SC_RST_REFILL_TOKEN, Execute_SC_RST_ADPOPCORN>();
}

// OneStore is split between two receivers. Its info, payload and older finish go to
// OneStoreManager_IAP, while the finish reported through the shop goes to ShopInfoManager with the
// other stores' finishes. The two finish replies are different records, so one entry cannot stand
// in for the other.
RouteTable inAppPurchaseRoutes() {
    return routesOf<Execute_SC_RST_BUY_FINISH, Execute_SC_RST_STORE_BUY_INAPP_START,
                    Execute_SC_RST_STORE_BUY_INAPP_FINISH_AOS, Execute_SC_RST_STORE_BUY_INAPP_FINISH_IOS,
                    Execute_SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO, Execute_SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI,
                    Execute_SC_RST_STORE_BUY_INAPP_FINISH_FACEBOOK, Execute_SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE,
                    Execute_SC_RST_ONESSTORE_INFO, Execute_SC_RST_ONESTORE_PAYLOAD,
                    Execute_SC_RST_ONESTORE_BUY_FINISH>();
}

// Deposits and withdrawals have a separate record and receiver for tokens, while balance and
// status have one command each.
RouteTable bankRoutes() {
    return routesOf<Execute_SC_RST_BANK_BALANCE, Execute_SC_CHANGED_BANK_STATUS, Execute_SC_RST_BANK_DEPOSIT,
                    Execute_SC_RST_BANK_WITHDRAWAL, Execute_SC_RST_BANK_DEPOSIT_TOKEN,
                    Execute_SC_RST_BANK_WITHDRAWAL_TOKEN>();
}

// Info, check and use answer requests of the client. The add and the use count change have no
// request of their own, so their receivers cannot count on the client having just asked.
RouteTable thanksCouponRoutes() {
    return routesOf<Execute_SC_RST_THANKS_COUPON_INFO, Execute_SC_RST_THANKS_COUPON_ADD,
                    Execute_SC_RST_THANKS_COUPON_CHECK, Execute_SC_RST_THANKS_COUPON_USE_RESULT,
                    Execute_SC_RST_THANKS_COUPON_USE_COUNT_CHANGE>();
}

}  // namespace zelk
