#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

// OneStore's in-app SDK, as the game reaches it: a request adapter that takes named calls with plain arguments and
// answers each later, by name, with JSON text. platform/practice/ holds the stand-in that runs here. Everything is on
// the main thread. None of an answer may reach a log.
namespace zelk::platform {

using OneStoreArgument = std::variant<bool, std::string, std::vector<std::string>>;

// The answers, each called only while the owner given with them lives.
struct OneStoreAnswers {
    std::function<void(const std::string&)> CommandResponse;
    std::function<void(const std::string&)> CommandError;
    std::function<void(const std::string&)> PaymentResponse;
    std::function<void(const std::string&)> PaymentError;
    std::function<void(const std::string&)> ReceiptVerificationResponse;
    std::function<void(const std::string&)> ReceiptVerificationError;
};

class OneStoreService {
public:
    virtual ~OneStoreService() = default;

    // The activity that the adapter needs; none while the game is not in front.
    virtual bool hasCurrentActivity() const = 0;
    // Creates the request adapter, whose answers go to the object of that name.
    virtual void createAdapter(std::string objectName, bool debug, const engine::Object& owner,
                               OneStoreAnswers answers) = 0;
    // A call of the adapter: "requestProductInfo", "requestCheckPurchasability", "requestPurchaseHistory",
    // "requestPayment", "verifyReceipt", "requestChangeProductProperties" or "exit".
    virtual void call(std::string_view method, std::vector<OneStoreArgument> arguments) = 0;
    virtual void releaseAdapter() = 0;
};

OneStoreService& oneStore();

}  // namespace zelk::platform
