// The purchase bonus coupons, as the practice server hands them out: a new account finds three, each good for a
// while, and a coupon that a purchase has used is gone for good.

#include "practice_server/shop/bonus_coupons.h"

#include <algorithm>
#include <array>
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "practice_server/core/server.h"
#include "shop/protocol/bonus_coupon_records.h"

namespace zelk::practice {
namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;

struct HeldCoupon {
    int64_t number = 0;
    int32_t rate = 0;
    int64_t expires = 0;
};
BOOST_DESCRIBE_STRUCT(HeldCoupon, (), (number, rate, expires))

struct CouponBook {
    bool handedOut = false;
    std::vector<HeldCoupon> coupons;
};
BOOST_DESCRIBE_STRUCT(CouponBook, (), (handedOut, coupons))

struct CouponNumbers {
    int64_t last = 0;
};
BOOST_DESCRIBE_STRUCT(CouponNumbers, (), (last))

struct Offered {
    int32_t rate;
    int64_t lasts;
};
// What a new account finds at its first login: a coupon for two days and five hours (and half an hour, so that it
// reads so for a while), one for a week, and one for a few hours.
constexpr std::array<Offered, 3> kWelcome{
    {{10, 2 * kDay + 5 * kHour + kHour / 2}, {20, 7 * kDay}, {5, 5 * kHour + 3 * 60 + 9}}};

CouponBook& bookOf(Server& server, const Session& session) {
    CouponBook& book = server.store().section<std::map<std::string, CouponBook>>("bonusCoupons")[session.account().id];
    if (!book.handedOut) {
        book.handedOut = true;
        int64_t& last = server.store().section<CouponNumbers>("bonusCouponNumbers").last;
        for (const Offered& offer : kWelcome) {
            book.coupons.push_back(
                {.number = ++last, .rate = offer.rate, .expires = server.unixSeconds() + offer.lasts});
        }
    }
    return book;
}

INAPP_BONUS_COUPON_DATA recordOf(const HeldCoupon& coupon) {
    return {.CouponIndex_ = coupon.number, .BonusRate_ = coupon.rate, .Expire_Unix_Time_ = coupon.expires};
}

void sendList(Server& server, Session& session) {
    const CouponBook& book = bookOf(server, session);
    SC_RST_INAPP_BONUS_COUPON_LIST list{.IsUse_ = 1};
    const size_t count = std::min(book.coupons.size(), list.CouponList_.size());
    std::transform(book.coupons.begin(), book.coupons.begin() + static_cast<std::ptrdiff_t>(count),
                   list.CouponList_.begin(), recordOf);
    session.send(list);
}

// Only coupons that the account holds and that still run are used; the reply names them.
void use(Server& server, Session& session, const CS_REQ_INAPP_COUPON_USE& request) {
    CouponBook& book = bookOf(server, session);
    SC_INAPP_BONUS_COUPON_USE reply;
    size_t used = 0;
    for (const int64_t number : request.UseCouponList_) {
        if (number <= 0) continue;
        const auto held = std::ranges::find(book.coupons, number, &HeldCoupon::number);
        if (held == book.coupons.end() || held->expires <= server.unixSeconds()) continue;
        reply.Coupon_[used++] = number;
        book.coupons.erase(held);
    }
    session.send(reply);
}

}  // namespace

int32_t spendCoupons(Server& server, Session& session, std::span<const int64_t> numbers) {
    CouponBook& book = bookOf(server, session);
    SC_INAPP_BONUS_COUPON_USE told;
    size_t spent = 0;
    int32_t rate = 0;
    for (const int64_t number : numbers) {
        if (number <= 0 || spent == told.Coupon_.size()) continue;
        const auto held = std::ranges::find(book.coupons, number, &HeldCoupon::number);
        if (held == book.coupons.end()) continue;
        rate += held->rate;
        told.Coupon_[spent++] = number;
        book.coupons.erase(held);
    }
    if (spent > 0) session.send(told);
    return rate;
}

std::optional<int32_t> couponBonusRate(Server& server, const Session& session, std::span<const int64_t> numbers) {
    const CouponBook& book = bookOf(server, session);
    int32_t rate = 0;
    for (const int64_t number : numbers) {
        if (number <= 0) continue;
        const auto held = std::ranges::find(book.coupons, number, &HeldCoupon::number);
        if (held == book.coupons.end() || held->expires <= server.unixSeconds()) return std::nullopt;
        rate += held->rate;
    }
    return rate;
}

void installBonusCoupons(Server& server) {
    server.on<CS_REQ_INAPP_BONUS_COUPON>(
        [&server](Session& session, const CS_REQ_INAPP_BONUS_COUPON&) { sendList(server, session); });
    server.on<CS_REQ_INAPP_COUPON_USE>(
        [&server](Session& session, const CS_REQ_INAPP_COUPON_USE& request) { use(server, session, request); });
}

}  // namespace zelk::practice
