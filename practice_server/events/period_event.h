#pragma once

// The period event: coupons, bought into issued numbers with gems. docs/events.md gives its price and prize.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

#include "practice_server/core/server.h"

namespace zelk::practice {

struct KeptCoupons {
    int32_t coupons = 0;
    std::vector<int32_t> issued;  // in the order they were issued
};
BOOST_DESCRIBE_STRUCT(KeptCoupons, (), (coupons, issued))

// The players' coupons: `server.domain<PeriodEvent>()`.
class PeriodEvent {
public:
    explicit PeriodEvent(Server& server) : server_(server) {}

    KeptCoupons& of(const Account& account);
    // Grants coupons and tells the player, when he is on.
    void grant(const Account& account, int32_t count);
    // The number that the next conversion issues.
    int32_t nextNumber() const;
    // Draws the winning number among those issued since the last draw, mails its holder the prize and tells everybody
    // who is here. Nothing when no number was issued since. The evening timer calls it; a test may too.
    std::optional<int32_t> drawNow();

private:
    Server& server_;
};

// Tells the recruiter, when he is on, the special event's new count of friends invited.
void countInvitationForSpecialEvent(Server& server, const std::string& recruiterId);

}  // namespace zelk::practice
