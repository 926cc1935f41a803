#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/protocol/catalogue_records.h"

namespace zelk::practice {

class Server;
class Session;

// What the server handed out for one purchase paid through a store, by its payload.
struct Issued {
    std::string account;
    std::string itemKey;
    uint8_t itemIndex = 0;
    uint8_t buyType = 0;
    int64_t insideSeq = 0;
    // What the coupons named at the start add to the chips, in percent, as they stood then.
    int32_t couponRate = 0;
    // The coupons named at the start: the purchase spends them once it is credited, and pays the bonus of those that
    // are still held then.
    std::vector<int64_t> coupons;
    // The store's order that paid for it, once the finish has credited the goods.
    std::string orderId;
};
BOOST_DESCRIBE_STRUCT(Issued, (), (account, itemKey, itemIndex, buyType, insideSeq, couponRate, coupons, orderId))

// The purchase started under that payload; none when this server started none.
Issued* issuedUnder(Server& server, std::string_view payload);
// What the purchase sells and its price in won, as the catalogue holds them now.
struct Wares {
    StoreRewards rewards{};
    int64_t price = 0;
};
std::optional<Wares> waresOf(Server& server, const Issued& purchase);
// Credits the purchase's goods and notes the order, once: a purchase reported again gets nothing more. Gives the
// identifier of the special offer bought, 0 for none.
int32_t deliver(Server& server, Session& session, Issued& purchase, std::string_view orderId);
// The account's purchases through the stores that were credited: all of them, or those of one item of a catalogue
// (STORE_ITEM_BUY_TYPE: 0 the event store's, by its Seq_), by its number.
int32_t creditedPurchases(Server& server, std::string_view account);
int32_t creditedPurchasesOf(Server& server, std::string_view account, uint8_t buyType, uint8_t index);
// A purchase credited is thanked with a new thanks coupon and one more use of them, both pushed.
void thankForPurchase(Server& server, Session& session);

}  // namespace zelk::practice
