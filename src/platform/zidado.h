#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

// Zidado's purchase service, as the game reaches it: calls that answer later, each through the handler object
// registered for its kind, with a result code (0 when it went well) and a response. platform/practice/ holds the
// stand-in that runs here. Everything is on the main thread. None of a response's ids or signatures may reach a log.
namespace zelk::platform {

inline constexpr int kZidadoSucceeded = 0;

struct ZidadoProduct {
    std::string productNo;
    std::string productName;
};

struct ZidadoProductDetails {
    std::vector<ZidadoProduct> products;
};

// A pay request, signed by the web server.
struct ZidadoPayRequest {
    std::string merchantName;
    std::string productNo;
    // The game server's payload.
    std::string requestId;
    std::string sign;
};

// A paid order, with Zidado's signature of it.
struct ZidadoPayResponse {
    std::string orderID;
    std::string requestId;
    std::string productNo;
    std::string sign;
};

// A paid order that the game has not finished yet, with Zidado's signature of it.
struct ZidadoPurchase {
    std::string productId;
    std::string requestId;
    std::string orderID;
    std::string sign;
};

struct ZidadoPurchaseList {
    std::vector<ZidadoPurchase> purchases;
};

struct ZidadoUpdateCheck {};

template <class Response>
class ZidadoHandler {
public:
    virtual ~ZidadoHandler() = default;
    virtual void OnResult(int resultCode, const Response& response) = 0;
};

// One handler of each kind, each called only while the owner given with them lives.
struct ZidadoHandlers {
    ZidadoHandler<ZidadoProductDetails>* productDetail = nullptr;
    ZidadoHandler<ZidadoPayResponse>* productPay = nullptr;
    ZidadoHandler<ZidadoPurchaseList>* purchase = nullptr;
    ZidadoHandler<ZidadoUpdateCheck>* checkUpdate = nullptr;
};

class ZidadoService {
public:
    virtual ~ZidadoService() = default;

    virtual void registerHandlers(const engine::Object& owner, ZidadoHandlers handlers) = 0;
    // Answers the update check's handler.
    virtual void checkUpdate() = 0;
    // Answers the product-detail handler, and then the purchase handler with the paid orders of this device that the
    // game has not finished.
    virtual void queryProductDetails(std::vector<std::string> productNos) = 0;
    // Answers the purchase handler alone, as above.
    virtual void queryPurchases() = 0;
    // The game has had the order granted: it is no longer listed.
    virtual void finishOrder(const std::string& orderID) = 0;
    // Opens Zidado's own payment sheet; the pay handler gets the answer.
    virtual void pay(ZidadoPayRequest request) = 0;
};

ZidadoService& zidado();

}  // namespace zelk::platform
