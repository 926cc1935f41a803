// Purchases paid through Google Play and OneStore, as the practice server takes them: the start hands out the product
// key, a payload and a purchase sequence, the web server checks the receipt, and the finish credits the goods once.

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/class.hpp>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "foundation/enums/reward_type.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/practice/practice_services.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "practice_server/purchase/vaults.h"
#include "practice_server/shop/bonus_coupons.h"
#include "practice_server/shop/catalogue.h"
#include "profile/protocol/own_info_records.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/protocol/onestore_records.h"
#include "shop/protocol/lobby_purchase_records.h"

namespace zelk::practice {
namespace {

constexpr std::string_view kVerifyPath = "/VerifyingReceipt/Android_VerifyInappReceipt.php";
constexpr std::string_view kVerified = "0";
constexpr std::string_view kRefused = "1";
constexpr int kPayloadBytes = 16;
constexpr std::string_view kOneStoreVerifyPath = "/VerifyingReceipt/OneStore_Verify.php";
constexpr std::string_view kOneStoreAppId = "OA00700000";
// What OneStore's orders are noted as once credited: the server has no order id of theirs.
constexpr std::string_view kOneStoreOrder = "onestore";
// An order that a store named by no id.
constexpr std::string_view kUnnamedOrder = "unnamed";
// What the game reports for a Google Play order without an id.
constexpr std::string_view kTestOrder = "testorder_id";

struct Purchases {
    std::map<std::string, Issued> byPayload;
    int64_t lastSeq = 0;
};
BOOST_DESCRIBE_STRUCT(Purchases, (), (byPayload, lastSeq))

constexpr uint8_t result(STORE_ITEM_INAPP_BUY_RESULT value) {
    return static_cast<uint8_t>(value);
}

Purchases& purchases(Server& server) {
    return server.store().section<Purchases>("inAppPurchases");
}

// The item of a start: an item of the in-app list, or an offer, by its number.
struct Sold {
    std::string key;
    StoreRewards rewards{};
    uint16_t saleRate = 0;
    bool onSale = false;
    int32_t identifier = 0;
    // The bonus of the coupons that went with the purchase.
    int32_t couponRate = 0;
    // In won.
    int64_t price = 0;
};

std::optional<Sold> itemOf(Server& server, uint8_t index, STORE_ITEM_BUY_TYPE type) {
    // The event shop's item, by its Seq_, started by the lobby's payload request.
    if (type == STORE_ITEM_BUY_TYPE::NONE) {
        const SC_RST_STORE_LIST_NEW events = practiceEventStore();
        const auto item = std::ranges::find(events.StoreItemList_, index, &STORE_ITEM_DATA_NEW::Seq_);
        if (index == 0 || item == events.StoreItemList_.end()) return std::nullopt;
        Sold sold{.key = item->ItemKey_, .price = item->PayValue_};
        for (size_t i = 0; i < sold.rewards.size() && i < item->Reward_List_.size(); ++i) {
            sold.rewards[i].RewardType_ = static_cast<uint8_t>(toInt(item->Reward_List_[i].RewardType_));
            sold.rewards[i].RewardValue_ = item->Reward_List_[i].RewardValue_;
        }
        return sold;
    }
    const int64_t now = server.unixSeconds();
    const ShopCatalogue shop = practiceCatalogue(now, server.web().address());
    if (type == STORE_ITEM_BUY_TYPE::SIBT_SPECIAL) {
        const auto offer = std::ranges::find(shop.offers, index, &STORE_ITEM_SPECIAL::ItemIndex_);
        if (offer == shop.offers.end()) return std::nullopt;
        return Sold{.key = offer->ItemKey_,
                    .rewards = offer->Reward_Info_,
                    .identifier = offer->Identifier_,
                    .price = offer->ItemCost_};
    }
    const auto item = std::ranges::find(shop.inApp, index, &STORE_ITEM_INAPP::ItemIndex_);
    if (item == shop.inApp.end()) return std::nullopt;
    const bool onSale = item->EventUnixTime_Start < now && now < item->EventUnixTime_End;
    return Sold{.key = item->ItemKey_,
                .rewards = item->Reward_Info_,
                .saleRate = item->TimeSale_BonusRate_,
                .onSale = onSale && item->TimeSale_BonusRate_ > 0,
                .price = item->ItemCost_};
}

// A new purchase of the item, under a payload and a purchase sequence of its own.
const std::pair<const std::string, Issued>& issue(Server& server, Session& session, const Sold& sold, uint8_t index,
                                                  STORE_ITEM_BUY_TYPE type, std::vector<int64_t> coupons = {}) {
    Purchases& all = purchases(server);
    const std::string payload = platform::hexEncode([&server] {
        std::string bytes;
        for (int i = 0; i < kPayloadBytes; ++i) bytes += static_cast<char>(server.random().range(0, 256));
        return bytes;
    }());
    all.byPayload[payload] = {.account = session.account().id,
                              .itemKey = sold.key,
                              .itemIndex = index,
                              .buyType = static_cast<uint8_t>(type),
                              .insideSeq = ++all.lastSeq,
                              .coupons = std::move(coupons)};
    return *all.byPayload.find(payload);
}

// An offer is sold as often as it says, counting the purchases credited.
std::optional<STORE_ITEM_INAPP_BUY_RESULT> offerSoldOut(Server& server, Session& session, uint8_t index) {
    const ShopCatalogue shop = practiceCatalogue(server.unixSeconds(), server.web().address());
    const auto offer = std::ranges::find(shop.offers, index, &STORE_ITEM_SPECIAL::ItemIndex_);
    if (offer == shop.offers.end() || offer->MaxBuyCount_ == 0) return std::nullopt;
    const auto special = static_cast<uint8_t>(STORE_ITEM_BUY_TYPE::SIBT_SPECIAL);
    if (creditedPurchasesOf(server, session.account().id, special, index) < offer->MaxBuyCount_) return std::nullopt;
    using enum STORE_ITEM_INAPP_BUY_RESULT;
    return offer->MaxBuyCount_ == 1 ? SIIBR_ONLY_ONETIME_BUY : SIIBR_BOUGHT_COUNT;
}

template <class Request>
void start(Server& server, Session& session, const Request& request) {
    const auto sold = itemOf(server, request.ItemIndex_, request.ItemBuyType_);
    if (!sold)
        return session.send(SC_RST_STORE_BUY_INAPP_START{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)});
    // One membership at a time.
    if (sellsMembership(sold->rewards) && membershipHeld(server, session).type != 0) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_START{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_ALREADY_MEMBER)});
    }
    if (request.ItemBuyType_ == STORE_ITEM_BUY_TYPE::SIBT_SPECIAL) {
        if (const auto refusal = offerSoldOut(server, session, request.ItemIndex_)) {
            return session.send(SC_RST_STORE_BUY_INAPP_START{.Result_ = result(*refusal)});
        }
    }
    std::vector<int64_t> coupons;
    if constexpr (requires { request.UseCouponList_; }) {
        if (!couponBonusRate(server, session, request.UseCouponList_)) {
            return session.send(
                SC_RST_STORE_BUY_INAPP_START{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_COUPON_EXPIRED)});
        }
        std::ranges::copy_if(request.UseCouponList_, std::back_inserter(coupons), [](int64_t n) { return n > 0; });
    }
    const auto& [payload, issued] =
        issue(server, session, *sold, request.ItemIndex_, request.ItemBuyType_, std::move(coupons));
    session.send(SC_RST_STORE_BUY_INAPP_START{
        .ItemIndex_ = request.ItemIndex_, .PayLoad_ = payload, .ItemKey_ = sold->key, .InsideSeq_ = issued.insideSeq});
}

// The event shop's purchase, started by the lobby's payload request and finished as the others are.
void startEventPurchase(Server& server, Session& session, const CS_REQ_PAYLOAD_AOS& request) {
    const bool fits = request.StoreItemSeq_ > 0 && request.StoreItemSeq_ <= UINT8_MAX;
    const auto index = static_cast<uint8_t>(fits ? request.StoreItemSeq_ : 0);
    const auto sold = itemOf(server, index, STORE_ITEM_BUY_TYPE::NONE);
    if (!sold) return session.send(SC_RST_PAYLOAD{.Result_ = static_cast<uint8_t>(BUY_RESULT::NO_ITEM)});
    const auto& [payload, issued] = issue(server, session, *sold, index, STORE_ITEM_BUY_TYPE::NONE);
    session.send(SC_RST_PAYLOAD{.Seq_ = request.StoreItemSeq_, .PayLoad_ = payload, .ItemKey_ = sold->key});
}

Issued* bySequence(Server& server, int64_t insideSeq) {
    for (auto& [payload, issued] : purchases(server).byPayload) {
        if (issued.insideSeq == insideSeq) return &issued;
    }
    return nullptr;
}

// OneStore's items are the in-app items, by their numbers.
SC_RST_ONESSTORE_INFO oneStoreInfo(Server& server) {
    const ShopCatalogue shop = practiceCatalogue(server.unixSeconds(), server.web().address());
    SC_RST_ONESSTORE_INFO info{.IsUse_ = 1, .AppID_ = std::string(kOneStoreAppId)};
    size_t count = 0;
    for (const STORE_ITEM_INAPP& item : shop.inApp) {
        if (count == info.StoreItemList_.size()) break;
        info.StoreItemList_[count++] = {.Seq_ = item.ItemIndex_, .ItemKey_ = item.ItemKey_};
    }
    info.Count_ = static_cast<int32_t>(count);
    return info;
}

// The purchase sequences whose receipts were verified.
std::vector<int64_t>& oneStoreVerified(Server& server) {
    return server.store().section<std::vector<int64_t>>("oneStoreVerified");
}

bool oneStoreVerifiedOnce(Server& server, int64_t insideSeq) {
    return std::ranges::find(oneStoreVerified(server), insideSeq) != oneStoreVerified(server).end();
}

// {"Result":0} for a purchase that this server started, of the item named.
Json oneStoreVerdict(Server& server, const WebRequest& request) {
    const Issued* issued = bySequence(server, request.args["insideseq"].asInt64().value_or(0));
    const bool good = issued && issued->itemKey == request.args["product_id"].toText() &&
                      request.args["appid"].toText() == kOneStoreAppId;
    // The finish credits only a purchase whose receipt was verified here.
    if (good && !oneStoreVerifiedOnce(server, issued->insideSeq)) oneStoreVerified(server).push_back(issued->insideSeq);
    return Json::object().set("Result", good ? 0 : 1);
}

// The purchase data of a receipt, when its signature is the practice store's.
std::optional<Json> signedData(std::string_view receipt, std::string_view signature) {
    const auto outer = Json::parse(receipt);
    const auto payload = outer ? (*outer)["Payload"].asText() : std::nullopt;
    const auto inner = payload ? Json::parse(*payload) : std::nullopt;
    const auto json = inner ? (*inner)["json"].asText() : std::nullopt;
    if (!json || (*inner)["signature"].toText() != signature) return std::nullopt;
    if (platform::practiceStoreSignature(*json) != signature) return std::nullopt;
    return Json::parse(*json);
}

// "0" for a receipt of the practice store that pays for a purchase this server started.
std::string_view verdict(Server& server, const WebRequest& request) {
    const auto data = signedData(request.field("signed_data"), request.field("signature"));
    if (!data) return kRefused;
    const auto wrapped = Json::parse((*data)["developerPayload"].toText());
    const auto payload = wrapped ? platform::base64Decode((*wrapped)["developerPayload"].toText()) : std::nullopt;
    if (!payload || *payload != request.field("payload")) return kRefused;
    const auto issued = purchases(server).byPayload.find(*payload);
    if (issued == purchases(server).byPayload.end()) return kRefused;
    return (*data)["productId"].toText() == issued->second.itemKey ? kVerified : kRefused;
}

// Money to the balance, told by a pushed balance: chips with their sale and coupon bonus by the lobby's buy finish,
// tokens and ZelkPoint (with the purchase bonuses besides) by the second own-info message. Days of the bank lengthen
// its pass and are told by its status notice; a membership runs from now, told by its notice. Gems are kept, and told
// by the own information of the next login, as no record of a purchase carries them. The practice server keeps no
// other goods.
void credit(Server& server, Session& session, const Sold& sold) {
    Account& account = session.account();
    const int64_t rate = (sold.onSale ? sold.saleRate : 0) + sold.couponRate;
    // ZelkPoint takes the running purchase bonuses as well, as the Korean shop's packs show them.
    const int64_t pointsRate = rate + kFamilyBonusRate + kSpecialBonusRate;
    int64_t chips = 0;
    for (const STORE_REWARD_INFO& reward : sold.rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.RewardType_);
        if (type == REWARD_TYPE::CHIP) {
            chips += reward.RewardValue_;
        } else if (type == REWARD_TYPE::ZELKPOINT) {
            account.earn(type, reward.RewardValue_ + reward.RewardValue_ * pointsRate / 100);
        } else if (type == REWARD_TYPE::VAULT_PERIOD) {
            server.domain<Vaults>().extend(account, reward.RewardValue_);
        } else if (account.balance(type)) {
            account.earn(type, reward.RewardValue_);
        }
    }
    startMembership(server, session, sold.rewards);
    const int64_t bonus = chips * rate / 100;
    session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
    if (chips == 0) return;
    account.earn(REWARD_TYPE::CHIP, chips + bonus);
    session.send(
        SC_RST_BUY_FINISH{.Count_ = 1, .BuyValue_ = chips, .BonusValue_ = bonus, .CurrentValue_ = account.chips});
}

void finishOneStore(Server& server, Session& session, const CS_REQ_BUY_INAPP_FINISH_ONESTORE& request) {
    Issued* purchase = bySequence(server, request.InsideSeq_);
    if (!purchase || purchase->account != session.account().id) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE{{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)}});
    }
    if (!oneStoreVerifiedOnce(server, request.InsideSeq_)) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE{{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_UNKNOWN)}});
    }
    session.send(SC_RST_STORE_BUY_INAPP_FINISH_ONESTORE{
        {.LastBuy_Identifier_ = deliver(server, session, *purchase, kOneStoreOrder)}});
}

// The store's signature over the purchase that the report describes: a report whose order, token, time or payload
// the store did not sign is a forgery. An order without an id is reported as the test order.
bool signedByTheStore(const CS_REQ_BUY_INAPP_FINISH_AOS& request, const Issued& purchase) {
    for (const std::string_view order : {std::string_view(request.OrderID_), std::string_view()}) {
        if (order.empty() && request.OrderID_ != kTestOrder) continue;
        const std::string data = platform::practiceStorePurchaseData(order, purchase.itemKey, request.TimeValue_,
                                                                     request.PayLoad_, request.Token_);
        if (!request.Token_.empty() && platform::practiceStoreSignature(data) == request.ReceipValue_) return true;
    }
    return false;
}

void finish(Server& server, Session& session, const CS_REQ_BUY_INAPP_FINISH_AOS& request) {
    Issued* purchase = issuedUnder(server, request.PayLoad_);
    if (!purchase || purchase->account != session.account().id) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_AOS{{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)}});
    }
    if (!signedByTheStore(request, *purchase)) {
        return session.send(
            SC_RST_STORE_BUY_INAPP_FINISH_AOS{{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_UNKNOWN)}});
    }
    session.send(SC_RST_STORE_BUY_INAPP_FINISH_AOS{
        {.LastBuy_Identifier_ = deliver(server, session, *purchase, request.OrderID_)}});
}

}  // namespace

std::optional<Wares> waresOf(Server& server, const Issued& purchase) {
    const auto sold = itemOf(server, purchase.itemIndex, static_cast<STORE_ITEM_BUY_TYPE>(purchase.buyType));
    if (!sold) return std::nullopt;
    return Wares{.rewards = sold->rewards, .price = sold->price};
}

Issued* issuedUnder(Server& server, std::string_view payload) {
    Purchases& all = purchases(server);
    const auto found = all.byPayload.find(std::string(payload));
    return found == all.byPayload.end() ? nullptr : &found->second;
}

int32_t creditedPurchases(Server& server, std::string_view account) {
    int32_t count = 0;
    for (const auto& [payload, issued] : purchases(server).byPayload) {
        if (issued.account == account && !issued.orderId.empty()) ++count;
    }
    return count;
}

int32_t creditedPurchasesOf(Server& server, std::string_view account, uint8_t buyType, uint8_t index) {
    int32_t count = 0;
    for (const auto& [payload, issued] : purchases(server).byPayload) {
        if (issued.account == account && !issued.orderId.empty() && issued.itemIndex == index &&
            issued.buyType == buyType)
            ++count;
    }
    return count;
}

// The order noted is the sign of the credit; an empty one from the store is noted as the store's.
int32_t deliver(Server& server, Session& session, Issued& purchase, std::string_view orderId) {
    auto sold = itemOf(server, purchase.itemIndex, static_cast<STORE_ITEM_BUY_TYPE>(purchase.buyType));
    if (!sold) return 0;
    if (purchase.orderId.empty()) {
        purchase.orderId = orderId.empty() ? std::string(kUnnamedOrder) : std::string(orderId);
        sold->couponRate =
            purchase.coupons.empty() ? purchase.couponRate : spendCoupons(server, session, purchase.coupons);
        credit(server, session, *sold);
        thankForPurchase(server, session);
        // The event shop is offered until its item is bought.
        if (purchase.buyType == static_cast<uint8_t>(STORE_ITEM_BUY_TYPE::NONE)) session.send(SC_EVENT_BUY_INFO{});
    }
    return sold->identifier;
}

void installGooglePlay(Server& server) {
    server.on<CS_REQ_BUY_INAPP_START>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_START& request) { start(server, session, request); });
    server.on<CS_REQ_BUY_INAPP_START_WITH_COUPON>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_START_WITH_COUPON& request) {
            start(server, session, request);
        });
    server.on<CS_REQ_PAYLOAD_AOS>([&server](Session& session, const CS_REQ_PAYLOAD_AOS& request) {
        startEventPurchase(server, session, request);
    });
    server.on<CS_REQ_BUY_INAPP_FINISH_AOS>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_FINISH_AOS& request) { finish(server, session, request); });
    server.web().on(std::string(kVerifyPath), [&server](const WebRequest& request) {
        return WebReply{.body = std::string(verdict(server, request))};
    });

    server.on<CS_REQ_ONESTORE_INFO>([&server](Session& session) { session.send(oneStoreInfo(server)); });
    // The event shop's way to a OneStore purchase: a purchase sequence for the event store's item, by its Seq_.
    server.on<CS_REQ_ONESTORE_PAYLOAD>([&server](Session& session, const CS_REQ_ONESTORE_PAYLOAD& request) {
        const bool fits = request.StoreItemSeq_ > 0 && request.StoreItemSeq_ <= UINT8_MAX;
        const auto index = static_cast<uint8_t>(fits ? request.StoreItemSeq_ : 0);
        const auto sold = itemOf(server, index, STORE_ITEM_BUY_TYPE::NONE);
        if (!sold) return session.send(SC_RST_ONESTORE_PAYLOAD{.Result_ = 1});
        const auto& [payload, issued] = issue(server, session, *sold, index, STORE_ITEM_BUY_TYPE::NONE);
        session.send(SC_RST_ONESTORE_PAYLOAD{
            .Seq_ = request.StoreItemSeq_, .ItemKey_ = sold->key, .InsideSeq_ = issued.insideSeq});
    });
    server.on<CS_REQ_BUY_INAPP_FINISH_ONESTORE>(
        [&server](Session& session, const CS_REQ_BUY_INAPP_FINISH_ONESTORE& request) {
            finishOneStore(server, session, request);
        });
    server.web().on(std::string(kOneStoreVerifyPath),
                    [&server](const WebRequest& request) { return WebReply::json(oneStoreVerdict(server, request)); });
}

}  // namespace zelk::practice
