#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base_singleton.h"
#include "foundation/persistent_singleton.h"
#include "foundation/savable_singleton.h"
#include "purchase/protocol/onestore_records.h"

namespace zelk {

// Reaches OneStore's SDK: each operation of the purchase flow becomes a call of its request adapter, and each answer
// of the adapter goes on unchanged to OneStoreManager_IAP.
class OneStoreManager : public PersistentSingleton<OneStoreManager> {
public:
    static constexpr std::string_view kNodeName = "OneStoreManager";

    void Init(bool bDebug);
    void RequestProductInfo(const std::string& AppID);
    void RequestCheckPurchasability(const std::string& AppID, const std::vector<std::string>& ItemList);
    void RequestPurchaseHistory(const std::string& AppID, const std::vector<std::string>& ItemList);
    // False, and nothing is asked, without the adapter or while the login connection is not connected.
    bool RequestPaymenet(const std::string& itemkey, int64_t insideseq);
    void VerifyReceipt(const std::string& appid, const std::string& txid, const std::string& signdata);
    void RequestSubtractPoints(const std::string& AppID, const std::string& ItemKey);
    // The web server's check of a receipt that OneStore has verified.
    void Verify(std::string inURL, std::string log_time, std::string appid, std::string product_id, int32_t seq,
                int64_t insideseq);

    bool bInAppAvailable_ = false;

private:
    bool guarded(std::string_view operation, const std::string& detail) const;
};

// The purchase that OneStore is paying or has paid, kept until the game server has answered for it, so that one
// interrupted is verified again at the next set-up.
class OneStorePayLoad : public SavableSingleton<OneStorePayLoad> {
public:
    static constexpr std::string_view kSaveKey = "OneStorePayLoad";
    static constexpr std::string_view kNotVerified = "000000000000";

    std::string log_time;
    std::string product_id;
    int32_t seq = 0;
    int64_t insideseq = 0;

    // Whether a purchase is saved: the values in memory outlive a deletion.
    static bool IsSaved();
};
BOOST_DESCRIBE_STRUCT(OneStorePayLoad, (), (log_time, product_id, seq, insideseq))

// OneStore purchases: the server's OneStore information, the SDK's set-up, a payment from the server's purchase
// sequence to the report of its verified receipt, and the consume when the server has answered.
class OneStoreManager_IAP : public BaseSingleton<OneStoreManager_IAP> {
public:
    void Receive_OneStoreInfo(const SC_RST_ONESSTORE_INFO& info);
    void Receive_OneStorePayLoad(const SC_RST_ONESTORE_PAYLOAD& reply);
    void Receive_OneStoreBuyFinish(const SC_RST_ONESTORE_BUY_FINISH& reply);
    // A payment that the server has given a purchase sequence: saved, then paid at OneStore. While an earlier
    // purchase is saved it is refused, and the earlier one is looked up at OneStore and finished if it was paid.
    void StartPayment(const std::string& itemKey, int32_t seq, int64_t insideSeq);
    // A new login: a report of the last connection is never answered, so the saved purchase may be verified again.
    void OnNewLogin() { verifying_.reset(); }
    // The server has answered the report of the saved purchase.
    void OnReportAnswered() { verifying_.reset(); }

    void InitInApp();
    void ProductInfo();
    void QueryInvent();
    void PurchaseHistory();

    // The adapter's answers, as JSON text.
    void CommandResponse(const std::string& text);
    void CommandError(const std::string& text);
    void PaymentResponse(const std::string& text);
    void ReceiptVerificationResponse(const std::string& text);
    void ReceiptVerificationError(const std::string& text);
    void PaymentError(const std::string& text) { ReceiptVerificationError(text); }
    void _OnCompletedVerifyReceiptOneStore(const std::string& ResultText, const std::string& product_id);

    const std::string& AppID() const { return AppID_; }
    uint8_t IsUse() const { return SC_RST_ONESSTORE_INFO_.IsUse_; }
    std::vector<std::string> ItemKeyList() const;

    SC_RST_ONESSTORE_INFO SC_RST_ONESSTORE_INFO_;
    std::map<std::string, int32_t> ItemKeyList_;

private:
    void verifyAtWebServer(const std::string& logTime);

    std::string AppID_;
    // The purchase sequence whose verification or report is under way: the set-up chain, which runs again with each
    // store list, does not verify it a second time meanwhile.
    std::optional<int64_t> verifying_;
    // The purchase history was asked for because a start found a purchase saved.
    bool lookUpSaved_ = false;
};

}  // namespace zelk
