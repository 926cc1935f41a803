/*
 * Plays the part of the Zidado payment service on this device, answering late through the
 * registered handlers and only while their owner lives. pay opens a sheet only for a request whose
 * signature matches its own fields. An approval writes a signed order to a JSON file and then
 * reports it, and the order stays in the purchase lists until finishOrder removes it. The
 * signature and text functions at the end are open to other code, so that whoever signs a request
 * can build the same text.
 */
#include <fmt/format.h>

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

// Zidado answers a moment later, as over the network.
constexpr double kZidadoAnswerSeconds = 0.3;
constexpr std::string_view kZidadoFileName = "practice_zidado.json";

// Why the practice service refuses a call.
enum Refusal : int {
    // These values go to the handlers as result codes in the same argument as kZidadoSucceeded, so
    // each must stay different from it.
    kDeclined = 1,
    kCancelled = 2,
    kBadSignature = 3,
    kBusy = 4,
    kNoProducts = 5,
};

std::string randomZidadoDigits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + engine::gameRandom().range(0, 10));
    return digits;
}

// Zidado as a test account sees it: any product can be bought for nothing once the web server has signed the request,
// and the orders paid on this device are listed after the product details.
class PracticeZidado : public ZidadoService, public engine::Object {
public:
    // A later call replaces both the owner and the handlers. Answers still waiting look these up
    // when they fall due, so they go to the new ones.
    void registerHandlers(const engine::Object& owner, ZidadoHandlers handlers) override {
        owner_ = owner.lifetime();
        handlers_ = handlers;
    }

    void checkUpdate() override {
        later([this] {
            if (handlers_.checkUpdate) handlers_.checkUpdate->OnResult(kZidadoSucceeded, {});
        });
    }

    // Makes up details for whatever numbers are asked for; number "7" is named "Zelk Casino 7".
    // One call gives two answers, the details and then the orders held on this device.
    void queryProductDetails(std::vector<std::string> productNos) override {
        later([this, productNos = std::move(productNos)] {
            // Without a detail handler the purchase list is not sent either.
            if (!handlers_.productDetail) return;
            ZidadoProductDetails details;
            for (const std::string& number : productNos)
                details.products.push_back({.productNo = number, .productName = "Zelk Casino " + number});
            // An empty request is answered with kNoProducts and empty details, yet the purchase
            // list still follows as a success.
            handlers_.productDetail->OnResult(productNos.empty() ? kNoProducts : kZidadoSucceeded, details);
            // The owner is checked again because the detail handler has just run and may have
            // destroyed it.
            if (handlers_.purchase && owner_.alive()) handlers_.purchase->OnResult(kZidadoSucceeded, bought());
        });
    }

    void queryPurchases() override {
        later([this] {
            // The file is read when the answer is due, so an order paid or finished during the
            // wait is taken into account.
            if (handlers_.purchase) handlers_.purchase->OnResult(kZidadoSucceeded, bought());
        });
    }

    // Removes the order from the file, after which it is no longer listed. An unknown ID removes
    // nothing, and no handler is called.
    void finishOrder(const std::string& orderID) override {
        ZidadoPurchaseList list = bought();
        std::erase_if(list.purchases, [&](const ZidadoPurchase& held) { return held.orderID == orderID; });
        save(list);
    }

    void pay(ZidadoPayRequest request) override {
        // Builds the signed text again from the request's own fields, so a signature made for
        // another product or request id does not match.
        const bool signedHere = request.sign == practiceZidadoSignature(zidadoPayText(
                                                    request.merchantName, request.productNo, request.requestId));
        // An open sheet is checked first, so a badly signed request made meanwhile is answered
        // with kBusy, not kBadSignature. An empty signature is always refused.
        const int refusal = sheet_ ? kBusy : request.sign.empty() || !signedHere ? kBadSignature : kZidadoSucceeded;
        if (refusal != kZidadoSucceeded) return answerPay(refusal, {});
        sheet_ = SystemDialog::open<PracticePaySheet>("PracticeZidado", "platform/zidado", "BTN_ZidadoPay",
                                                      "BTN_CancelZidadoPay", request.productNo,
                                                      [this, request](PracticePaySheet::Answer given) {
                                                          // Cleared before the answer is handled, so that the
                                                          // finished sheet no longer makes a new payment count
                                                          // as busy.
                                                          sheet_ = {};
                                                          answered(request, given);
                                                      });
    }

private:
    static std::filesystem::path file() { return dataFolder() / kZidadoFileName; }

    // A missing file or one that does not parse gives an empty list, which is reported to the game
    // as a success with no orders.
    static ZidadoPurchaseList bought() {
        ZidadoPurchaseList list;
        const auto text = readFile(file());
        const auto stored = text ? Json::parse(*text) : std::nullopt;
        if (!stored) return list;
        for (size_t i = 0; i < stored->size(); ++i) {
            const Json& entry = (*stored)[i];
            list.purchases.push_back({.productId = entry["productId"].toText(),
                                      .requestId = entry["requestId"].toText(),
                                      .orderID = entry["orderID"].toText(),
                                      .sign = entry["sign"].toText()});
        }
        return list;
    }

    // Kept in a file of the service's own, until the game has the order granted.
    static void save(const ZidadoPurchaseList& list) {
        // The list replaces the whole file, so callers must start from bought() to keep the other
        // orders. The keys must match those read there.
        Json stored = Json::array();
        for (const ZidadoPurchase& purchase : list.purchases) {
            stored.push(Json::object()
                            .set("productId", purchase.productId)
                            .set("requestId", purchase.requestId)
                            .set("orderID", purchase.orderID)
                            .set("sign", purchase.sign));
        }
        writeFile(file(), stored.dump());
    }

    static void keep(const ZidadoPurchase& purchase) {
        ZidadoPurchaseList list = bought();
        list.purchases.push_back(purchase);
        save(list);
    }

    // Cancelled and Declined are reported without touching the file; only an approval creates an
    // order.
    void answered(const ZidadoPayRequest& request, PracticePaySheet::Answer given) {
        if (given == PracticePaySheet::Answer::Cancelled) return answerPay(kCancelled, {});
        if (given == PracticePaySheet::Answer::Declined) return answerPay(kDeclined, {});
        // Gives "ZD" and 16 digits.
        const std::string order = fmt::format("ZD{}{}", randomZidadoDigits(8), randomZidadoDigits(8));
        // Signs the order text, whose fields come in another order than in the pay text. The same
        // signature is stored and sent, so an order listed later carries the one from its payment
        // answer.
        const std::string sign = practiceZidadoSignature(zidadoOrderText(order, request.requestId, request.productNo));
        // Paid the moment the sheet approves: from here the order outlasts the game.
        keep({.productId = request.productNo, .requestId = request.requestId, .orderID = order, .sign = sign});
        answerPay(kZidadoSucceeded,
                  {.orderID = order, .requestId = request.requestId, .productNo = request.productNo, .sign = sign});
    }

    // Refusals take the same delayed path as successes, so the pay handler is never called from
    // inside pay().
    void answerPay(int code, ZidadoPayResponse response) {
        if (code != kZidadoSucceeded) log::info("The practice Zidado refused a payment: {}", code);
        later([this, code, response = std::move(response)] {
            if (handlers_.productPay) handlers_.productPay->OnResult(code, response);
        });
    }

    // The one place where answers are delayed and the owner is checked; an answer whose owner has
    // gone is dropped. An order already kept can still be listed by a later query.
    void later(std::function<void()> answer) {
        after(*this, kZidadoAnswerSeconds, [this, answer = std::move(answer)] {
            if (owner_.alive()) answer();
        });
    }

    engine::Lifetime owner_;
    ZidadoHandlers handlers_;
    Ref<PracticePaySheet> sheet_;
};

}  // namespace

// The prefix is part of what is hashed, so the same text gives another value here than in
// practiceStoreSignature. Signer and checker must both go through this function.
std::string practiceZidadoSignature(std::string_view signedText) {
    return base64Encode(sha256(fmt::format("zidado:{}", signedText)));
}

// For example "shop|7|r1" for merchant "shop", product "7" and request "r1". Changing the order of
// the fields or the separator makes existing signatures fail.
std::string zidadoPayText(std::string_view merchantName, std::string_view productNo, std::string_view requestId) {
    return fmt::format("{}|{}|{}", merchantName, productNo, requestId);
}

// The request id comes before the product number here, the reverse of zidadoPayText.
std::string zidadoOrderText(std::string_view orderID, std::string_view requestId, std::string_view productNo) {
    return fmt::format("{}|{}|{}", orderID, requestId, productNo);
}

std::unique_ptr<ZidadoService> makePracticeZidado() {
    return std::make_unique<PracticeZidado>();
}

}  // namespace zelk::platform
