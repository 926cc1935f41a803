/*
 * Answers OneStore's requests, which call() tells apart by name, with JSON text handed to the
 * adapter's callbacks after a short delay. createAdapter() has to come first, as call() ignores
 * requests until then and again after exit or releaseAdapter(). Purchases live in one file in the
 * data folder, read afresh for each request that needs them, so there is no copy in memory to go
 * stale. An approved payment adds an entry, the history and the receipt check read it, and
 * subtract_points removes it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/practice/practice_pay_sheet.h"
#include "platform/practice/practice_services.h"

namespace zelk::platform {
namespace {

// OneStore answers a moment later, as over the network.
constexpr double kAnswerSeconds = 0.3;
constexpr std::string_view kFileName = "practice_onestore.json";
// The code of success in an answer's result, and the detail of a receipt that checks out.
constexpr std::string_view kSucceeded = "0000";
constexpr std::string_view kBought = "PH00";

// A purchase that OneStore holds for this device until the game consumes it.
struct Held {
    // pay() refuses a product that is already held, so it adds no second entry for one. consume()
    // relies on this when it removes a single entry for an id.
    std::string productId;
    // Made from random bytes for each purchase; verify() finds the entry by it.
    std::string txid;
    // The game gets this as the receipt and has to give it back to verify(). It is made from the
    // app and product ids alone, so buying the same product again gives the same text, and the
    // txid tells the two purchases apart.
    std::string signdata;
    std::string logTime;
};

// An index past the end, or an argument of another type, gives empty text, so a short request
// carries on with empty ids and does not throw.
std::string argumentText(const std::vector<OneStoreArgument>& arguments, size_t index) {
    if (index >= arguments.size()) return {};
    if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
    return {};
}

// Here too a missing or mistyped argument gives an empty result, and consume() then removes
// nothing.
std::vector<std::string> argumentList(const std::vector<OneStoreArgument>& arguments, size_t index) {
    if (index >= arguments.size()) return {};
    if (const auto* list = std::get_if<std::vector<std::string>>(&arguments[index])) return *list;
    return {};
}

// The envelope around command and payment answers. Errors and receipt checks have flat shapes of
// their own and do not pass through here.
std::string answer(std::string_view method, Json result) {
    return Json::object()
        .set("api_version", "5")
        .set("identifier", "practice")
        .set("method", method)
        .set("result", std::move(result))
        .dump();
}

std::string error(std::string_view request, std::string_view code, std::string_view message) {
    return Json::object().set("requestId", request).set("errorCode", code).set("errorMessage", message).dump();
}

// OneStore's log time: the moment of the purchase as yyyyMMddHHmmss in UTC.
std::string logTimeNow() {
    const auto now = static_cast<std::time_t>(gameClock().unixNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: 5 March 2024, 07:08:09 is
    // held as year 124 and month 2, and written 20240305070809.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

// OneStore as a test account sees it: every product can be bought for nothing, and a purchase is held on this
// device, and listed in the purchase history, until the game consumes it.
class PracticeOneStore : public OneStoreService, public engine::Object {
public:
    bool hasCurrentActivity() const override { return true; }

    void createAdapter(std::string, bool, const engine::Object& owner, OneStoreAnswers answers) override {
        // The owner's lifetime is kept, not the owner itself, so that later() can drop an answer
        // whose receiver is gone.
        owner_ = owner.lifetime();
        answers_ = std::move(answers);
        created_ = true;
    }

    // Stops new requests. An answer that is already waiting still goes out, since later() looks at
    // the owner and not at created_.
    void releaseAdapter() override { created_ = false; }

    void call(std::string_view method, std::vector<OneStoreArgument> arguments) override {
        // With no adapter a request gets no answer at all, not even an error. A method name that
        // matches none of the cases below ends the same way.
        if (!created_) return;
        if (method == "requestProductInfo") return later(&OneStoreAnswers::CommandResponse, productInfo());
        if (method == "requestCheckPurchasability")
            return later(&OneStoreAnswers::CommandResponse, succeeded("check_purchasability"));
        if (method == "requestPurchaseHistory") return later(&OneStoreAnswers::CommandResponse, history());
        // The first argument is the app id and the second the product id.
        if (method == "requestPayment") return pay(argumentText(arguments, 0), argumentText(arguments, 1));
        if (method == "verifyReceipt") {
            return later(&OneStoreAnswers::ReceiptVerificationResponse,
                         verify(argumentText(arguments, 0), argumentText(arguments, 1), argumentText(arguments, 2)));
        }
        if (method == "requestChangeProductProperties") {
            // The one action that changes what is held; the product ids are the fourth argument.
            // Other actions are answered as a success and change nothing.
            if (argumentText(arguments, 1) == "subtract_points") consume(argumentList(arguments, 3));
            return later(&OneStoreAnswers::CommandResponse, succeeded("change_product_properties"));
        }
        if (method == "exit") created_ = false;
    }

private:
    static std::filesystem::path file() { return dataFolder() / kFileName; }

    static std::vector<Held> held() {
        std::vector<Held> all;
        const auto text = readFile(file());
        // A file that is missing or cannot be parsed counts as no purchases, which is also how a
        // new device starts.
        const auto stored = text ? Json::parse(*text) : std::nullopt;
        if (!stored) return all;
        for (size_t i = 0; i < stored->size(); ++i) {
            const Json& entry = (*stored)[i];
            all.push_back({.productId = entry["productId"].toText(),
                           .txid = entry["txid"].toText(),
                           .signdata = entry["signdata"].toText(),
                           .logTime = entry["logTime"].toText()});
        }
        return all;
    }

    // Writes the whole list over the old file. Both callers read, change and save in one go
    // without waiting in between, so neither can overwrite a change made by the other. The keys
    // must stay the same as those that held() reads.
    static void save(const std::vector<Held>& all) {
        Json stored = Json::array();
        for (const Held& purchase : all) {
            stored.push(Json::object()
                            .set("productId", purchase.productId)
                            .set("txid", purchase.txid)
                            .set("signdata", purchase.signdata)
                            .set("logTime", purchase.logTime));
        }
        writeFile(file(), stored.dump());
    }

    static std::string succeeded(std::string_view method) {
        return answer(method, Json::object().set("code", kSucceeded).set("message", ""));
    }

    static std::string productInfo() {
        return answer("request_product_info",
                      Json::object().set("code", kSucceeded).set("message", "").set("product", Json::array()));
    }

    static std::string history() {
        Json products = Json::array();
        for (const Held& purchase : held()) {
            products.push(Json::object()
                              .set("id", purchase.productId)
                              .set("validity", 1)
                              .set("status", Json::object().set("code", kBought).set("message", "")));
        }
        // A chain of calls is evaluated from left to right, so the count is taken before products
        // is moved into the answer.
        return answer("request_purchase_history", Json::object()
                                                      .set("code", kSucceeded)
                                                      .set("message", "")
                                                      .set("count", static_cast<int64_t>(products.size()))
                                                      .set("product", std::move(products)));
    }

    void pay(const std::string& appId, const std::string& productId) {
        const std::vector<Held> all = held();
        // The sheet is tested as well as the file, because a purchase is not in the file until the
        // player approves it. Without that test, a second request could open another sheet for the
        // same product.
        if (sheet_ || std::ranges::any_of(all, [&](const Held& purchase) { return purchase.productId == productId; })) {
            return later(&OneStoreAnswers::PaymentError, error("purchase", "-1003", "already purchased"));
        }
        sheet_ = SystemDialog::open<PracticePaySheet>("PracticeOneStore", "platform/onestore", "BTN_Pay",
                                                      "BTN_CancelPayment", productId,
                                                      [this, appId, productId](PracticePaySheet::Answer given) {
                                                          // Cleared before the answer, so that the next pay()
                                                          // is not refused on account of a sheet that is done.
                                                          sheet_ = {};
                                                          answerPayment(appId, productId, given);
                                                      });
    }

    void answerPayment(const std::string& appId, const std::string& productId, PracticePaySheet::Answer given) {
        if (given == PracticePaySheet::Answer::Cancelled)
            return later(&OneStoreAnswers::PaymentError, error("purchase", "-1000", "cancelled by the player"));
        // A cancelled payment goes to PaymentError, but a declined one arrives as an ordinary
        // PaymentResponse whose code is not kSucceeded. The game has to look at the code before it
        // takes a response for a purchase.
        if (given == PracticePaySheet::Answer::Declined) {
            return later(&OneStoreAnswers::PaymentResponse,
                         answer("purchase", Json::object().set("code", "9100").set("message", "payment declined")));
        }
        // Paid the moment the test payment approves: from here the purchase outlasts the game.
        const Held purchase{.productId = productId,
                            .txid = "TSTORE" + hexEncode(randomBytes(12)),
                            .signdata = base64Encode(sha256(appId + productId)),
                            .logTime = logTimeNow()};
        // Read again here and not carried over from pay(), since the game may have consumed
        // something while the sheet was open.
        std::vector<Held> all = held();
        all.push_back(purchase);
        // Saved before the answer is scheduled: if the game ends within those 0.3 seconds, the
        // purchase still turns up in the next history.
        save(all);
        later(&OneStoreAnswers::PaymentResponse, answer("purchase", Json::object()
                                                                        .set("code", kSucceeded)
                                                                        .set("message", "")
                                                                        .set("txid", purchase.txid)
                                                                        .set("receipt", purchase.signdata)));
    }

    static std::string verify(const std::string& appId, const std::string& txid, const std::string& signdata) {
        const std::vector<Held> all = held();
        const auto found = std::ranges::find(all, txid, &Held::txid);
        // The receipt must fit the transaction it came with; a known txid with another receipt is
        // turned down just like an unknown one. The test for the end comes first, as found may not
        // be read there.
        if (found == all.end() || found->signdata != signdata) {
            return Json::object().set("status", 1).set("detail", "9999").set("message", "unknown receipt").dump();
        }
        Json product = Json::object()
                           .set("log_time", found->logTime)
                           .set("appid", appId)
                           .set("product_id", found->productId)
                           .set("charge_amount", 0)
                           .set("tid", found->txid);
        return Json::object()
            .set("status", 0)
            .set("detail", kSucceeded)
            .set("message", "")
            .set("count", 1)
            .set("product", Json::array().push(std::move(product)))
            .dump();
    }

    static void consume(const std::vector<std::string>& productIds) {
        std::vector<Held> all = held();
        for (const std::string& id : productIds) {
            // An id that is not held is passed over, so consuming the same product twice leaves
            // the list as it was after the first time.
            const auto found = std::ranges::find(all, id, &Held::productId);
            if (found != all.end()) all.erase(found);
        }
        save(all);
    }

    // The callback is named by a pointer to member and looked up when the time is up, not when the
    // request is made. If createAdapter() runs in between, the new owner and answers are used. An
    // owner that is gone or a callback that was never set drops the text.
    void later(std::function<void(const std::string&)> OneStoreAnswers::* which, std::string text) {
        after(*this, kAnswerSeconds, [this, which, text = std::move(text)] {
            if (owner_.alive() && answers_.*which) (answers_.*which)(text);
        });
    }

    engine::Lifetime owner_;
    OneStoreAnswers answers_;
    bool created_ = false;
    Ref<PracticePaySheet> sheet_;
};

}  // namespace

std::unique_ptr<OneStoreService> makePracticeOneStore() {
    return std::make_unique<PracticeOneStore>();
}

}  // namespace zelk::platform
