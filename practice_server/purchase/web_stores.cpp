// Purchases paid through Zidado and on Dezedi's payment page, as the practice server takes them. Zidado: the web
// server signs the pay request, verifies the paid order, and the finish credits it. Dezedi: the web server gives a
// payment page for the payload, the player pays or cancels there, and the finish that the game sends when the page
// closes credits what was paid.

#include <fmt/format.h>

#include <boost/describe/class.hpp>
#include <map>
#include <optional>

#include "foundation/enums/reward_type.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/practice/practice_services.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "purchase/protocol/in_app_exchange_records.h"

namespace zelk::practice {
namespace {

constexpr std::string_view kZidadoSignPath = "/060_zidado/Zidado_GetSign.php";
constexpr std::string_view kZidadoBaseSignPath = "/060_zidado/getkey_Forbase.php";
constexpr std::string_view kZidadoVerifyPath = "/060_zidado/Zidado_Verify.php";
constexpr std::string_view kDezediTokenPath = "/061_dezedi/dezedi_gettoken.php";
constexpr std::string_view kDezediPagePath = "/061_dezedi/pay.php";
constexpr std::string_view kPurchaseReportPath = "/062_onestore/onestore_purchase.php";
// The payload of the finishes that the game repeats while it waits: the player's payment, whichever it is.
constexpr std::string_view kAnyPayment = "0";
constexpr size_t kTokenBytes = 12;

constexpr uint8_t resultCode(STORE_ITEM_INAPP_BUY_RESULT value) {
    return static_cast<uint8_t>(value);
}

// ---- Zidado

// What the game reports for an order without an id.
constexpr std::string_view kNoZidadoOrder = "-";

// The orders that Zidado signed and this server verified, by the request (the payload) they paid for.
std::map<std::string, std::string>& zidadoOrders(Server& server) {
    return server.store().section<std::map<std::string, std::string>>("zidadoVerifiedOrders");
}

// The request is signed when the server started a purchase of that product under that request id.
Json zidadoSign(Server& server, const WebRequest& request) {
    const std::string productNo = request.field("productNo");
    const std::string requestId = request.field("requestId");
    const Issued* issued = issuedUnder(server, requestId);
    if (!issued || issued->itemKey != productNo) return Json::object().set("sign", "").set("unsign", "");
    const std::string text = platform::zidadoPayText(request.field("merchantName"), productNo, requestId);
    return Json::object().set("sign", platform::practiceZidadoSignature(text)).set("unsign", text);
}

// "0" for an order that the practice Zidado signed, paying for a purchase that this server started.
Json zidadoVerdict(Server& server, const WebRequest& request) {
    const std::string productNo = request.field("productNo");
    const std::string requestId = request.field("requestId");
    const Issued* issued = issuedUnder(server, requestId);
    const std::string expected =
        platform::practiceZidadoSignature(platform::zidadoOrderText(request.field("orderID"), requestId, productNo));
    const bool good = issued && issued->itemKey == productNo && request.field("sign") == expected;
    // The finish credits only the order verified here for that request.
    if (good) zidadoOrders(server)[requestId] = request.field("orderID");
    return Json::object().set("result", good ? "0" : "1");
}

void finishZidado(Server& server, Session& session, const CS_REQ_BUY_INAPP_FINISH_ZIDADO& request) {
    Issued* purchase = issuedUnder(server, request.PayLoad_);
    if (!purchase || purchase->account != session.account().id) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO{{.Result_ = resultCode(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)}});
    }
    const auto verified = zidadoOrders(server).find(request.PayLoad_);
    const std::string order = request.OrderID_ == kNoZidadoOrder ? std::string() : std::string(request.OrderID_);
    if (verified == zidadoOrders(server).end() || verified->second != order) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO{{.Result_ = resultCode(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_UNKNOWN)}});
    }
    session.send(SC_RST_STORE_BUY_INAPP_FINISH_ZIDADO{
        {.LastBuy_Identifier_ = deliver(server, session, *purchase, request.OrderID_)}});
}

// ---- Dezedi

// A payment page handed out for a payload, and what the player did there.
struct DezediPayment {
    std::string payload;
    bool paid = false;
    bool cancelled = false;
};
BOOST_DESCRIBE_STRUCT(DezediPayment, (), (payload, paid, cancelled))

using DezediPayments = std::map<std::string, DezediPayment>;

DezediPayments& dezediPayments(Server& server) {
    return server.store().section<DezediPayments>("dezediPayments");
}

Json dezediToken(Server& server, const WebRequest& request) {
    const std::string payload = request.field("payload");
    const Issued* issued = issuedUnder(server, payload);
    if (!issued || !issued->orderId.empty()) return Json::object().set("result", "1");
    const std::string token = platform::hexEncode(platform::randomBytes(kTokenBytes));
    dezediPayments(server)[token] = {.payload = payload};
    return Json::object()
        .set("result", "0")
        .set("token", token)
        .set("url", fmt::format("{}{}?token={}", server.web().address(), kDezediPagePath, token));
}

// 1234567 as "1,234,567".
std::string groupThousands(int64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// What the page names the item by, in Korean and in English: its money with the amounts, as the shop lists them.
std::pair<std::string, std::string> waresText(const Wares& wares) {
    std::string korean;
    std::string english;
    for (const STORE_REWARD_INFO& reward : wares.rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.RewardType_);
        const auto names = type == REWARD_TYPE::CHIP        ? std::pair{"칩", "chips"}
                           : type == REWARD_TYPE::ZELKPOINT ? std::pair{"젤크포인트", "Zelk Points"}
                           : type == REWARD_TYPE::GEM       ? std::pair{"젬", "gems"}
                                                            : std::pair{"", ""};
        if (reward.RewardValue_ <= 0 || std::string_view(names.first).empty()) continue;
        const std::string grouped = groupThousands(reward.RewardValue_);
        if (!korean.empty()) {
            korean += " + ";
            english += " + ";
        }
        korean += fmt::format("{} {}", grouped, names.first);
        english += fmt::format("{} {}", grouped, names.second);
    }
    return {korean, english};
}

// The page in the reader's language: the item and two links, then what came of them.
WebReply dezediPage(Server& server, const WebRequest& request) {
    constexpr std::pair<std::string_view, std::string_view> kTitles{"Dezedi 결제 (연습)", "Dezedi payment (practice)"};
    const auto page = [&](std::string_view korean, std::string_view english) {
        return WebReply::page(request, {kTitles.first, korean}, {kTitles.second, english});
    };
    const std::string token = request.field("token");
    DezediPayments& payments = dezediPayments(server);
    const auto found = payments.find(token);
    const Issued* issued = found == payments.end() ? nullptr : issuedUnder(server, found->second.payload);
    if (!issued) return page("<p>알 수 없는 결제입니다.</p>", "<p>This payment is not known.</p>");
    DezediPayment& payment = found->second;
    const std::string answer = request.field("answer");
    if (!payment.paid && !payment.cancelled) {
        payment.paid = answer == "pay";
        payment.cancelled = answer == "cancel";
    }
    if (payment.paid) {
        return page("<p>결제가 완료되었습니다. 이 창을 닫으면 게임으로 돌아가 상품을 받습니다.</p>",
                    "<p>The payment is complete. Close this page to go back to the game, where the goods arrive.</p>");
    }
    if (payment.cancelled) {
        return page(
            "<p>결제를 취소했습니다. 청구된 금액은 없습니다. 이 창을 닫으면 게임으로 돌아갑니다.</p>",
            "<p>The payment was cancelled, and nothing was charged. Close this page to go back to the game.</p>");
    }
    const std::string link = fmt::format("{}?token={}&amp;answer=", kDezediPagePath, token);
    const std::string product = escapeHtml(issued->itemKey);
    const Wares wares = waresOf(server, *issued).value_or(Wares{});
    const auto [koreanName, englishName] = waresText(wares);
    const std::string dollars = fmt::format("$ {:.2f}", static_cast<double>(wares.price - 10) / 1000.0);
    return page(
        fmt::format("<p>연습용 결제 페이지입니다. 실제로 청구되는 금액은 없고, 상품은 게임 서버가 지급합니다.</p>"
                    "<h2>{2}</h2><ul><li>상품 ID {0}</li><li>가격: {3}원</li></ul>"
                    "<p><a href=\"{1}pay\">테스트 카드로 결제하기</a></p>"
                    "<p><a href=\"{1}cancel\">결제 취소</a></p>",
                    product, link, escapeHtml(koreanName.empty() ? product : koreanName), groupThousands(wares.price)),
        fmt::format("<p>This is a practice payment page: nothing is charged, and the game server hands out "
                    "the goods.</p><h2>{2}</h2><ul><li>Product ID {0}</li>"
                    "<li>Price: {3}</li></ul><p><a href=\"{1}pay\">Pay with the test card</a></p>"
                    "<p><a href=\"{1}cancel\">Cancel the payment</a></p>",
                    product, link, escapeHtml(englishName.empty() ? product : englishName), dollars));
}

struct PaidDezedi {
    Issued* purchase = nullptr;
    std::string payload;
};

// The player's paid purchase under that payload, or under any of his payments for "0", not yet credited.
std::optional<PaidDezedi> paidDezedi(Server& server, const Account& account, std::string_view payload) {
    for (const auto& [token, payment] : dezediPayments(server)) {
        if (!payment.paid || (payload != kAnyPayment && payment.payload != payload)) continue;
        Issued* issued = issuedUnder(server, payment.payload);
        if (issued && issued->account == account.id && issued->orderId.empty())
            return PaidDezedi{issued, payment.payload};
    }
    return std::nullopt;
}

// A page closed unpaid, or a payment told already, is nothing to show.
void finishDezedi(Server& server, Session& session, const CS_REQ_BUY_INAPP_FINISH_DEZEDI& request) {
    const auto paid = paidDezedi(server, session.account(), request.PayLoad_);
    if (!paid) {
        return session.send(SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI{
            .Result_ = resultCode(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NONE_SHOW), .PayLoad_ = request.PayLoad_});
    }
    Issued& purchase = *paid->purchase;
    const int32_t offer = deliver(server, session, purchase, fmt::format("dezedi-{}", purchase.insideSeq));
    session.send(SC_RST_STORE_BUY_INAPP_FINISH_DEZEDI{
        .LastBuy_Identifier_ = offer, .PayLoad_ = paid->payload, .OrderID_ = purchase.insideSeq});
}

}  // namespace

void installWebStores(Server& server) {
    WebServer& web = server.web();
    web.on(std::string(kZidadoSignPath),
           [&server](const WebRequest& request) { return WebReply::json(zidadoSign(server, request)); });
    web.on(std::string(kZidadoBaseSignPath), [](const WebRequest& request) {
        return WebReply::json(
            Json::object().set("sign", platform::practiceZidadoSignature(request.field("productId"))));
    });
    web.on(std::string(kZidadoVerifyPath),
           [&server](const WebRequest& request) { return WebReply::json(zidadoVerdict(server, request)); });
    server.on<CS_REQ_BUY_INAPP_FINISH_ZIDADO>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_FINISH_ZIDADO& request) {
            finishZidado(server, session, request);
        });

    web.on(std::string(kDezediTokenPath),
           [&server](const WebRequest& request) { return WebReply::json(dezediToken(server, request)); });
    web.on(std::string(kDezediPagePath), [&server](const WebRequest& request) { return dezediPage(server, request); });
    // A report of a OneStore or Dezedi purchase is taken, and changes nothing here.
    web.on(std::string(kPurchaseReportPath),
           [](const WebRequest&) { return WebReply::json(Json::object().set("result", "0")); });
    server.on<CS_REQ_BUY_INAPP_FINISH_DEZEDI>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_FINISH_DEZEDI& request) {
            finishDezedi(server, session, request);
        });
}

}  // namespace zelk::practice
