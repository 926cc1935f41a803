#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zelk::practice {

class Server;
class Session;

// The bonus rate that the coupons named for a purchase add up to, 0 for none; none when one of them is not the
// account's or has run out.
std::optional<int32_t> couponBonusRate(Server& server, const Session& session, std::span<const int64_t> numbers);
// Spends those of the coupons that the account still holds, tells the client which, and gives their bonus rate: a
// coupon is spent by the purchase that is credited, never by one that is only started.
int32_t spendCoupons(Server& server, Session& session, std::span<const int64_t> numbers);

}  // namespace zelk::practice
