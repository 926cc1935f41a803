#include <algorithm>
#include <boost/describe/class.hpp>
#include <cctype>
#include <numeric>
#include <vector>

#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "profile/protocol/own_info_records.h"
#include "purchase/protocol/thanks_coupon_records.h"

// Thanks coupons as the practice server issues them. Any sixteen letters and digits name a coupon, case aside, except
// those that begin with "ZZ", which are of another edition and may not be used. What a coupon gives follows from its
// characters: tokens or ZelkPoint, credited at once and told by the pushed balance before the result. A purchase paid
// through a store is thanked with a coupon and one more use, both pushed.
namespace zelk::practice {
namespace {

constexpr size_t kNumberLength = 16;
constexpr int32_t kFirstUses = 3;
constexpr int64_t kTokensPerStep = 50'000;
constexpr int64_t kPointsPerStep = 100;

struct CouponHolder {
    int32_t usesLeft = kFirstUses;
    std::vector<std::string> used;
};
BOOST_DESCRIBE_STRUCT(CouponHolder, (), (usesLeft, used))

using Holders = std::map<std::string, CouponHolder>;

std::string upperCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool isNumber(std::string_view number) {
    return number.size() == kNumberLength &&
           std::ranges::all_of(number, [](unsigned char c) { return std::isalnum(c) != 0; });
}

THANKS_COUPON_DATA couponOf(const std::string& number) {
    const int sum = std::accumulate(number.begin(), number.end(), 0);
    const int steps = 1 + sum % 5;
    const bool tokens = sum % 2 == 0;
    return {.RewardType_ = tokens ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::ZELKPOINT,
            .RewardValue_ = steps * (tokens ? kTokensPerStep : kPointsPerStep),
            .CouponNumber_ = number};
}

THANKS_COUPON_USE_RESULT statusOf(const CouponHolder& holder, const std::string& number) {
    if (!isNumber(number)) return THANKS_COUPON_USE_RESULT::NO_COUPON;
    if (std::ranges::find(holder.used, number) != holder.used.end()) return THANKS_COUPON_USE_RESULT::ALREADY_USE;
    if (number.starts_with("ZZ")) return THANKS_COUPON_USE_RESULT::NOT_ALLOW;
    return THANKS_COUPON_USE_RESULT::SUCCEED;
}

CouponHolder& holderOf(Server& server, const Account& account) {
    return server.store().section<Holders>("thanksCoupons")[account.id];
}

// Sixteen letters and digits that do not begin with "ZZ".
std::string newNumber(Server& server) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string number;
    while (number.size() < kNumberLength) {
        number += kCharacters[static_cast<size_t>(server.random().range(0, static_cast<int>(kCharacters.size())))];
        if (number == "ZZ") number.pop_back();
    }
    return number;
}

}  // namespace

void thankForPurchase(Server& server, Session& session) {
    constexpr int32_t kUsesPerPurchase = 1;
    CouponHolder& holder = holderOf(server, session.account());
    SC_RST_THANKS_COUPON_ADD coupon;
    coupon.CouponList_[0] = couponOf(newNumber(server));
    session.send(coupon);
    holder.usesLeft += kUsesPerPurchase;
    session.send(
        SC_RST_THANKS_COUPON_USE_COUNT_CHANGE{.Add_Count_ = kUsesPerPurchase, .Usable_Count_ = holder.usesLeft});
}

void installThanksCoupons(Server& server) {
    const auto holderOf = [&server](const Account& account) -> CouponHolder& {
        return practice::holderOf(server, account);
    };

    server.on<CS_REQ_THANKS_COUPON_INFO>([holderOf](Session& session) {
        session.send(SC_RST_THANKS_COUPON_INFO{.IsUse_ = 1, .Usable_Count_ = holderOf(session.account()).usesLeft});
    });

    // The number comes back as it was asked, with its reward when it is a coupon.
    server.on<CS_REQ_THANKS_COUPON_CHECK>([holderOf](Session& session, const CS_REQ_THANKS_COUPON_CHECK& request) {
        const std::string& asked = request.Coupon_.CouponNumber_;
        const auto status = statusOf(holderOf(session.account()), upperCased(asked));
        SC_RST_THANKS_COUPON_CHECK reply{.CouponStatus_ = static_cast<uint8_t>(status)};
        reply.CouponList_[0] =
            status == THANKS_COUPON_USE_RESULT::SUCCEED ? couponOf(asked) : THANKS_COUPON_DATA{.CouponNumber_ = asked};
        session.send(reply);
    });

    server.on<CS_REQ_THANKS_COUPON_USE>([holderOf](Session& session, const CS_REQ_THANKS_COUPON_USE& request) {
        Account& account = session.account();
        CouponHolder& holder = holderOf(account);
        const std::string& asked = request.Coupon_.CouponNumber_;
        const std::string number = upperCased(asked);
        auto status = statusOf(holder, number);
        if (status == THANKS_COUPON_USE_RESULT::SUCCEED && holder.usesLeft <= 0)
            status = THANKS_COUPON_USE_RESULT::COUPON_USEABLE_COUNT;

        SC_RST_THANKS_COUPON_USE_RESULT reply{
            .Result_ = static_cast<uint8_t>(status), .Usable_Coupon_Count_ = holder.usesLeft, .CouponNumber_ = asked};
        if (status == THANKS_COUPON_USE_RESULT::SUCCEED) {
            const THANKS_COUPON_DATA coupon = couponOf(number);
            account.earn(coupon.RewardType_, coupon.RewardValue_);
            holder.used.push_back(number);
            reply.Usable_Coupon_Count_ = --holder.usesLeft;
            reply.Reward_ = {coupon.RewardType_, coupon.SubInfo_, coupon.SubRewardType_, coupon.RewardValue_};
            session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
        }
        session.send(reply);
    });
}

}  // namespace zelk::practice
