/*
 * Plays the part of Google Play on this device: it lists the registered products, shows a pay
 * sheet and keeps paid purchases in a JSON file until they are consumed. initialize has to answer
 * first, because until then purchases are refused. An approved sheet leads to pay, which writes
 * the purchase to the file and later delivers it with a receipt. The listener's answer decides
 * whether it is removed at once or waits for confirmPendingPurchase. The file is read afresh for
 * each operation, so no second copy in memory has to be kept in step with it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/practice/practice_pay_sheet.h"
#include "platform/practice/practice_services.h"

namespace zelk::platform {
namespace {

// The store takes a moment to answer, as a real one does over the network.
constexpr double kStoreAnswerSeconds = 0.3;
constexpr std::string_view kPackageName = "com.zelk.casino";
constexpr std::string_view kStoreFileName = "practice_store.json";

// What the store keeps of a purchase that the game has not consumed yet.
struct Pending {
    std::string productId;
    std::string orderId;
    // Doubles as the transaction id that the game sees: deliver hands it out and
    // confirmPendingPurchase looks it up. The order id appears only inside the receipt.
    std::string purchaseToken;
    // Milliseconds since the Unix epoch.
    int64_t purchaseTime = 0;
    std::string developerPayload;
};

std::string randomDigits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + engine::gameRandom().range(0, 10));
    return digits;
}

// Nests JSON as text at two levels: the purchase data becomes a string inside the payload, and the
// payload a string inside the receipt. The signature covers the purchase data exactly as dumped,
// so a reader must check the "json" string as it stands after unescaping; parsing it and writing
// it again could change the bytes and the hash.
std::string receiptOf(const Pending& purchase) {
    const std::string data = practiceStorePurchaseData(purchase.orderId, purchase.productId, purchase.purchaseTime,
                                                       purchase.developerPayload, purchase.purchaseToken);
    const std::string payload = Json::object().set("json", data).set("signature", practiceStoreSignature(data)).dump();
    return Json::object()
        .set("Store", "GooglePlay")
        .set("TransactionID", purchase.purchaseToken)
        .set("Payload", payload)
        .dump();
}

// Google Play as a test account sees it: every registered product can be bought for nothing, a purchase stays pending
// on this device until it is consumed, and a product with a purchase pending cannot be bought again.
class PracticeStore : public StoreService, public engine::Object {
public:
    // The first argument, the public key, is not used here. Only the owner's lifetime is kept, and
    // it is checked when an answer is due, since the owner may have gone during the wait.
    void initialize(std::string, std::vector<std::string> productIds, const engine::Object& owner,
                    StoreListener listener) override {
        owner_ = owner.lifetime();
        listener_ = std::move(listener);
        after(*this, kStoreAnswerSeconds, [this, productIds = std::move(productIds)] {
            if (!owner_.alive()) return;
            if (productIds.empty()) {
                // initialized_ stays false on this path, so later calls to addProducts and
                // restorePending do nothing and every purchase fails as ProductUnavailable.
                if (listener_.initializeFailed) listener_.initializeFailed(StoreSetUpFailure::NoProductsAvailable);
                return;
            }
            // Replaces the whole set; an id given twice is held once.
            products_ = {productIds.begin(), productIds.end()};
            // Set before the callback, so that the listener can already call addProducts or start
            // a purchase from inside it.
            initialized_ = true;
            if (listener_.initialized) listener_.initialized();
            // Comes after initialized, so the game hears that the store is ready before purchases
            // left from an earlier run arrive.
            deliverPending();
        });
    }

    void addProducts(std::vector<std::string> productIds) override {
        // Ids given before set-up has finished are dropped, not queued.
        if (initialized_) products_.insert(productIds.begin(), productIds.end());
    }

    bool isInitialized() const override { return initialized_; }

    bool isAvailable(std::string_view productId) const override {
        return initialized_ && products_.contains(std::string(productId));
    }

    // Refusals reach the listener before this method returns, while a paid purchase arrives later
    // through pay. A held purchase blocks only its own product, whereas an open sheet blocks all
    // of them.
    void initiatePurchase(const std::string& productId, const std::string& developerPayload) override {
        if (!isAvailable(productId)) return fail(productId, StorePurchaseFailure::ProductUnavailable);
        // Reads the file, so a purchase paid in an earlier run and never confirmed also counts.
        if (std::ranges::any_of(pending(), [&](const Pending& held) { return held.productId == productId; }))
            return fail(productId, StorePurchaseFailure::ExistingPurchasePending);
        if (sheet_) return fail(productId, StorePurchaseFailure::ExistingPurchasePending);
        // The callback runs after this call has returned, so it holds its own copies of the
        // product id and the payload.
        sheet_ = SystemDialog::open<PracticePaySheet>(
            "PracticeStore", "platform/store", "BTN_Card", "BTN_CancelPurchase", productId,
            [this, productId, developerPayload](PracticePaySheet::Answer answer) {
                switch (answer) {
                    case PracticePaySheet::Answer::Approved: return pay(productId, developerPayload);
                    case PracticePaySheet::Answer::Declined:
                        return fail(productId, StorePurchaseFailure::PaymentDeclined);
                    case PracticePaySheet::Answer::Cancelled:
                        return fail(productId, StorePurchaseFailure::UserCancelled);
                }
            });
    }

    void restorePending() override {
        if (initialized_) deliverPending();
    }

    // Takes the purchase token, not the order id. An unknown id removes nothing, so confirming
    // twice does no harm. Once the entry is gone the product can be bought again.
    void confirmPendingPurchase(const std::string& transactionId) override {
        std::vector<Pending> held = pending();
        std::erase_if(held, [&](const Pending& purchase) { return purchase.purchaseToken == transactionId; });
        save(held);
    }

private:
    // Kept in a file of the store's own, as the store app keeps it apart from the game's data.
    static std::filesystem::path file() { return dataFolder() / kStoreFileName; }

    // A missing file or one that does not parse counts as no purchases. The result is a snapshot:
    // changing it has no effect until it goes through save.
    static std::vector<Pending> pending() {
        std::vector<Pending> held;
        const auto text = readFile(file());
        const auto stored = text ? Json::parse(*text) : std::nullopt;
        if (!stored) return held;
        for (size_t i = 0; i < stored->size(); ++i) {
            const Json& entry = (*stored)[i];
            held.push_back({.productId = entry["productId"].toText(),
                            .orderId = entry["orderId"].toText(),
                            .purchaseToken = entry["purchaseToken"].toText(),
                            .purchaseTime = entry["purchaseTime"].toInt(0),
                            .developerPayload = entry["developerPayload"].toText()});
        }
        return held;
    }

    // Writes the whole list in place of the old file, so callers must start from pending() or they
    // lose the other entries. The keys must match those that pending() reads.
    static void save(const std::vector<Pending>& held) {
        Json stored = Json::array();
        for (const Pending& purchase : held) {
            stored.push(Json::object()
                            .set("productId", purchase.productId)
                            .set("orderId", purchase.orderId)
                            .set("purchaseToken", purchase.purchaseToken)
                            .set("purchaseTime", purchase.purchaseTime)
                            .set("developerPayload", purchase.developerPayload));
        }
        writeFile(file(), stored.dump());
    }

    void pay(const std::string& productId, const std::string& developerPayload) {
        // The order id has groups of 4, 4, 4 and 5 digits, such as GPA.1234-5678-9012-34567. The
        // token is 24 random bytes written as 48 hex characters.
        const Pending purchase{.productId = productId,
                               .orderId = fmt::format("GPA.{}-{}-{}-{}", randomDigits(4), randomDigits(4),
                                                      randomDigits(4), randomDigits(5)),
                               .purchaseToken = hexEncode(randomBytes(24)),
                               .purchaseTime = static_cast<int64_t>(gameClock().unixNow() * 1000),
                               .developerPayload = developerPayload};
        // Paid the moment the card approves: from here the purchase outlasts the game.
        std::vector<Pending> held = pending();
        held.push_back(purchase);
        save(held);
        // If the game closes during this wait, the entry saved above is delivered at the next
        // set-up instead.
        after(*this, kStoreAnswerSeconds, [this, purchase] { deliver(purchase); });
    }

    void deliver(const Pending& purchase) {
        // Returning here leaves the purchase in the file, so it can still be delivered when a
        // listener is there to take it.
        if (!owner_.alive() || !listener_.processPurchase) return;
        const StorePurchase delivered{
            .productId = purchase.productId, .transactionId = purchase.purchaseToken, .receipt = receiptOf(purchase)};
        // Any answer but Complete keeps the purchase pending, to be offered again by
        // restorePending or the next set-up until the game confirms it.
        if (listener_.processPurchase(delivered) == PurchaseProcessing::Complete)
            confirmPendingPurchase(purchase.purchaseToken);
    }

    void deliverPending() {
        // Loops over a snapshot, so a delivery that confirms its purchase and rewrites the file
        // does not disturb the loop.
        for (const Pending& purchase : pending()) deliver(purchase);
    }

    // The log gets only the number of the reason, for example 1 for PaymentDeclined, and is
    // written even when the owner has gone.
    void fail(const std::string& productId, StorePurchaseFailure reason) {
        log::info("The practice store refused a purchase: {}", static_cast<int>(reason));
        if (owner_.alive() && listener_.purchaseFailed) listener_.purchaseFailed(productId, reason);
    }

    engine::Lifetime owner_;
    StoreListener listener_;
    std::set<std::string> products_;
    bool initialized_ = false;
    // Nothing in this class resets it; purchases are possible again once the sheet is destroyed
    // and the reference turns empty.
    Ref<PracticePaySheet> sheet_;
};

}  // namespace

std::string practiceStorePurchaseData(std::string_view orderId, std::string_view productId, int64_t purchaseTime,
                                      std::string_view developerPayload, std::string_view purchaseToken) {
    // The game's payload is encoded in Base64 and put in an object that is itself stored as text.
    // A payload of "abc" becomes "YWJj" under the inner "developerPayload", so a reader has to
    // parse twice and then decode.
    const Json wrapped = Json::object()
                             .set("developerPayload", base64Encode(developerPayload))
                             .set("is_free_trial", false)
                             .set("has_introductory_price_trial", false)
                             .set("is_updated", false)
                             .set("accountId", "");
    return Json::object()
        .set("orderId", std::string(orderId))
        .set("packageName", kPackageName)
        .set("productId", std::string(productId))
        .set("purchaseTime", purchaseTime)
        .set("purchaseState", 0)
        .set("developerPayload", wrapped.dump())
        .set("purchaseToken", std::string(purchaseToken))
        .dump();
}

// A plain hash with no key: the result depends on the text alone, and one changed byte gives a
// different signature.
std::string practiceStoreSignature(std::string_view purchaseData) {
    return base64Encode(sha256(purchaseData));
}

std::unique_ptr<StoreService> makePracticeStore() {
    return std::make_unique<PracticeStore>();
}

}  // namespace zelk::platform
