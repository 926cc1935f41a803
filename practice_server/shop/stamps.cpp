// The purchase stamps, as the practice server keeps them: a new account finds a card of three stamps (1,000, 2,000
// and 500) and three stamp coupons. A coupon pays for one item of the in-app list whose price is no more than its
// value; the goods arrive as a game-money purchase's do, and the coupon is spent for good.

#include <algorithm>
#include <array>
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "practice_server/core/server.h"
#include "practice_server/shop/catalogue.h"
#include "shop/protocol/stamp_records.h"

namespace zelk::practice {
namespace {

// Any rate but 0 switches the stamps on in the client.
constexpr int32_t kRate = 10;
constexpr std::array<int32_t, 3> kWelcomeStamps{1'000, 2'000, 500};
// In order these become coupons 1, 2 and 3. The values are compared directly with an item's
// ItemCost_.
constexpr std::array<int32_t, 3> kWelcomeCoupons{1'100, 5'500, 33'000};

// A spent coupon stays in the card with used set, which is how a second use gets a different
// answer from an unknown number.
struct HeldStampCoupon {
    int32_t number = 0;
    int32_t value = 0;
    bool used = false;
};
// A field added to the struct has to be listed here as well, or code that walks the described
// members will not see it.
BOOST_DESCRIBE_STRUCT(HeldStampCoupon, (), (number, value, used))

struct StampCard {
    bool handedOut = false;
    std::vector<int32_t> stamps;
    std::vector<HeldStampCoupon> coupons;
};
BOOST_DESCRIBE_STRUCT(StampCard, (), (handedOut, stamps, coupons))

StampCard& cardOf(Server& server, const Session& session) {
    // Indexing creates an empty card on an account's first request, and handedOut makes sure it is
    // filled just once. The card is returned by reference so that a use changes the stored one.
    StampCard& card = server.store().section<std::map<std::string, StampCard>>("stampCards")[session.account().id];
    if (!card.handedOut) {
        card.handedOut = true;
        card.stamps.assign(kWelcomeStamps.begin(), kWelcomeStamps.end());
        int32_t number = 0;
        for (const int32_t value : kWelcomeCoupons) card.coupons.push_back({.number = ++number, .value = value});
    }
    return card;
}

SC_RST_BUY_STAMP_INFO infoOf(const StampCard& card) {
    SC_RST_BUY_STAMP_INFO info{.Rate_ = kRate, .StampIndex_ = static_cast<uint8_t>(card.stamps.size())};
    std::copy_n(card.stamps.begin(), std::min(card.stamps.size(), info.RunStamp_.size()), info.RunStamp_.begin());
    return info;
}

// Unspent coupons are packed to the front: with coupon 1 spent, entries 0 and 1 hold coupons 2 and
// 3, and the rest keep their defaults. Coupons beyond the array's size are left out.
SC_RST_BUY_STAMP_LIST listOf(const StampCard& card) {
    SC_RST_BUY_STAMP_LIST list;
    size_t count = 0;
    for (const HeldStampCoupon& coupon : card.coupons) {
        if (coupon.used || count == list.HaveStamp_.size()) continue;
        list.HaveStamp_[count++] = {.StampSeq_ = coupon.number, .Value_ = coupon.value};
    }
    return list;
}

uint8_t result(BUY_STAMP_RESULT_TYPE value) {
    return static_cast<uint8_t>(value);
}

// Every check comes before the first change, so a refused request leaves the coupon unspent, and
// each path sends one reply.
void use(Server& server, Session& session, const CS_REQ_BUY_STAMP_USE& request) {
    StampCard& card = cardOf(server, session);
    const auto reply = [&](BUY_STAMP_RESULT_TYPE value) {
        session.send(SC_RST_BUY_STAMP_USE{.Result_ = result(value), .StampSeq_ = request.StampSeq_});
    };
    const auto coupon = std::ranges::find(card.coupons, request.StampSeq_, &HeldStampCoupon::number);
    if (coupon == card.coupons.end()) return reply(BUY_STAMP_RESULT_TYPE::BSRT_FAILED_NONE);
    if (coupon->used) return reply(BUY_STAMP_RESULT_TYPE::BSRT_FAILED_ALREADY);
    const ShopCatalogue shop = practiceCatalogue(server.unixSeconds(), server.web().address());
    // The iterator points into shop, so the catalogue must stay alive until the goods are granted.
    // The price comes from here, not from the request.
    const auto item = std::ranges::find(shop.inApp, request.ItemIndex_,
                                        [](const STORE_ITEM_INAPP& sold) { return int32_t{sold.ItemIndex_}; });
    constexpr uint8_t kInApp = 1;
    if (item == shop.inApp.end() || request.ItemBuyType_ != kInApp)
        return reply(BUY_STAMP_RESULT_TYPE::BSRT_FAILED_UNKNOWN);
    // An equal price passes. Nothing is given back: coupon 2 (5,500) spent on an item of 1,100
    // loses the other 4,400.
    if (item->ItemCost_ > coupon->value) return reply(BUY_STAMP_RESULT_TYPE::BSRT_FAILED_NOTENOUGH);
    coupon->used = true;
    grantGoods(server, session, item->Reward_Info_);
    reply(BUY_STAMP_RESULT_TYPE::BSRT_SUCCEED);
}

}  // namespace

// Any of the three requests may come first, since each goes through cardOf.
void installStamps(Server& server) {
    server.on<CS_REQ_BUY_STAMP_INFO>(
        [&server](Session& session, const CS_REQ_BUY_STAMP_INFO&) { session.send(infoOf(cardOf(server, session))); });
    server.on<CS_REQ_BUY_STAMP_COUPONS>([&server](Session& session, const CS_REQ_BUY_STAMP_COUPONS&) {
        session.send(listOf(cardOf(server, session)));
    });
    server.on<CS_REQ_BUY_STAMP_USE>(
        [&server](Session& session, const CS_REQ_BUY_STAMP_USE& request) { use(server, session, request); });
}

}  // namespace zelk::practice
