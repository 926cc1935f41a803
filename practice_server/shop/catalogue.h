#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shop/protocol/catalogue_records.h"
#include "shop/protocol/event_store_records.h"

namespace zelk::practice {

class Server;
class Session;

// The practice shop: every item in a store, with game money and in the gem store, and the offers. Item numbers 1 to 20
// stand once across the categories of a catalogue; sales and offers run in windows round the time asked.
struct ShopCatalogue {
    std::vector<STORE_ITEM_INAPP> inApp;
    std::vector<STORE_ITEM_SHOP> shop;
    std::vector<GEMSTORE_ITEM> gems;
    std::vector<STORE_ITEM_SPECIAL> offers;
};

ShopCatalogue practiceCatalogue(int64_t now, const std::string& webAddress);

// The picture of an offer of the catalogue, by its file name with the language's number ("special_1.png"): its name
// and what it holds in that language. Empty for a name that is no offer's.
std::string paintOfferPicture(const ShopCatalogue& shop, int64_t now, std::string_view file);

// The category index of the event shop's item, which the event-buy notice names.
inline constexpr uint8_t kEventItemIndex = 1;

// The event store's first list: the event shop's item, paid through the store by a payload of the lobby domain as
// the in-app product of its price.
SC_RST_STORE_LIST_NEW practiceEventStore();

// The event shop's picture of the item of that category index, by its name under the language's number
// ("2/event_item.png"): what the item holds and its price in that language. Empty for any other name.
std::string paintEventPicture(const SC_RST_STORE_LIST_NEW& store, uint8_t categoryIndex, std::string_view file);

// The purchase bonuses that run, by their slot: the family bonus without end and a special bonus, said to run for
// two hours at each asking. Both add to the ZelkPoint of every pack bought through a store.
inline constexpr int kFamilyBonusSlot = 5;
inline constexpr int32_t kFamilyBonusRate = 10;
inline constexpr int kSpecialBonusSlot = 7;
inline constexpr int32_t kSpecialBonusRate = 20;
inline constexpr int32_t kSpecialBonusSeconds = 2 * 60 * 60;

// The membership class an account holds and its seconds left; none once it has run out.
struct HeldMembership {
    uint8_t type = 0;
    int32_t secondsLeft = 0;
};
HeldMembership membershipHeld(Server& server, const Session& session);
// Whether the rewards hold a membership.
bool sellsMembership(const StoreRewards& rewards);
// The membership of the rewards, if they hold one, runs from now for its days, told by SC_MEMBERSHIP_UPDATE.
void startMembership(Server& server, Session& session, const StoreRewards& rewards);

// Money goes to the balance, a card back to the bag; ZelkPoint and tokens are told by the second own-info message.
void grantGoods(Server& server, Session& session, const StoreRewards& rewards);
// Sells a bank pass of the second event-store list for ZelkPoint, by its Seq_, and answers; false, answering
// nothing, for an item that is no bank pass.
bool sellBankPass(Server& server, Session& session, uint8_t seq);

}  // namespace zelk::practice
