#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

// The store of the build's market, as the game needs it: products registered by their ids, purchases started with the
// game server's payload, and purchases that stay pending, and are delivered again at each set-up, until the game
// confirms them. platform/practice/ holds the stand-in of Google Play that runs here. Everything is on the main thread.
namespace zelk::platform {

// A purchase that the store has been paid for. None of this may reach a log.
struct StorePurchase {
    std::string productId;
    // What the store calls the purchase; confirm it by this.
    std::string transactionId;
    // {"Store", "TransactionID", "Payload"}: Payload is JSON text of "json", the purchase data as JSON text, and
    // "signature". The purchase data holds "orderId", "productId", "purchaseTime" (milliseconds), "purchaseToken" and
    // "developerPayload", JSON text whose "developerPayload" is the game's payload in Base64 of its UTF-8 bytes.
    std::string receipt;
};

enum class StoreSetUpFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StorePurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, ExistingPurchasePending };
// What the game answers to a delivered purchase: Complete lets the store consume it at once.
enum class PurchaseProcessing { Complete, Pending };

// How the store reaches the game. Each is called only while the owner given with them lives.
struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreSetUpFailure)> initializeFailed;
    std::function<PurchaseProcessing(const StorePurchase&)> processPurchase;
    std::function<void(const std::string& productId, StorePurchaseFailure)> purchaseFailed;
};

class StoreService {
public:
    virtual ~StoreService() = default;

    // Sets the store up for these products under the market's public key. The answer comes later, then every
    // purchase still pending, one delivery each.
    virtual void initialize(std::string publicKey, std::vector<std::string> productIds, const engine::Object& owner,
                            StoreListener listener) = 0;
    // Once set up: more products, for the listener given then.
    virtual void addProducts(std::vector<std::string> productIds) = 0;
    virtual bool isInitialized() const = 0;
    // Whether the store lists the product and it can be bought now.
    virtual bool isAvailable(std::string_view productId) const = 0;
    // Opens the store's own purchase dialog. The result comes as a delivery or a failure.
    virtual void initiatePurchase(const std::string& productId, const std::string& developerPayload) = 0;
    // Consumes a delivered purchase: it is not delivered again.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;
    // Once set up: delivers again every purchase still pending, as a set-up does.
    virtual void restorePending() = 0;
};

StoreService& store();

// What a store's own sheet shows of a product. A real store holds these in its console; the practice stand-ins, which
// have none, show what the game lists here from its catalogue, and else a plain caption.
struct StoreProductDetails {
    std::string title;
    std::string price;
};
void listProductDetails(const std::string& productId, StoreProductDetails details);
const StoreProductDetails* productDetails(std::string_view productId);

}  // namespace zelk::platform
