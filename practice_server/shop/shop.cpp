// The shop: its catalogues after login, and what game money buys.

#include <algorithm>
#include <boost/describe/class.hpp>
#include <map>

#include "foundation/enums/reward_type.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/core/server.h"
#include "practice_server/minigames/piggy_bank.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/purchase/in_app_purchases.h"
#include "practice_server/purchase/vaults.h"
#include "practice_server/shop/catalogue.h"
#include "practice_server/shop/chance_items.h"
#include "profile/protocol/own_info_records.h"
#include "shop/protocol/currency_purchase_records.h"
#include "shop/protocol/event_store_records.h"
#include "shop/protocol/lobby_purchase_records.h"
#include "shop/protocol/membership_records.h"

namespace zelk::practice {
namespace {

// Turns the days in which cards and memberships are sold into the seconds that the server's clock
// counts.
constexpr int64_t kShopDay = 24 * 60 * 60;
// What the practice store is set up with; it checks nothing with it.
constexpr std::string_view kStoreKey = "zelk-practice-store";

// Gem items bought, by account and item number. The limits hold across restarts.
using GemPurchases = std::map<std::string, std::map<std::string, int>>;

GemPurchases& gemPurchases(Server& server) {
    return server.store().section<GemPurchases>("gemStorePurchases");
}

// Creates the entry at 0 when the account has not bought the item, so even listing the gem store
// writes entries. The reference leads into the stored map: raising it is what records a purchase.
int& boughtOf(Server& server, const Session& session, uint8_t index) {
    return gemPurchases(server)[session.account().id][std::to_string(index)];
}

// The class held and until when, by account. A class runs for the days of its reward, and no second is sold while
// one runs.
struct Membership {
    // 0 is no class, which is what a new entry starts with.
    uint8_t type = 0;
    // In unix seconds, and exclusive: at this very second the class is over.
    int64_t until = 0;

    // A class that has run out is not cleared from the store, so callers must ask this and not
    // look at the type alone.
    bool held(int64_t now) const { return type != 0 && until > now; }
};
// Both fields must be listed here to be seen by code that reads the struct by its described
// members.
BOOST_DESCRIBE_STRUCT(Membership, (), (type, until))

Membership& membershipOf(Server& server, const Session& session) {
    // Looking up an account that never had a membership adds an empty one, for which held() is
    // false.
    return server.store().section<std::map<std::string, Membership>>("memberships")[session.account().id];
}

// Built afresh at each call with windows round the current time. Callers that keep an iterator
// into it must first hold the catalogue in a variable.
ShopCatalogue catalogueFor(Server& server) {
    return practiceCatalogue(server.unixSeconds(), server.web().address());
}

// Ten a message, then the finish.
template <class List, class Item>
void sendInLists(Session& session, const std::vector<Item>& items) {
    // The 13 in-app items go out as a message of ten and one of three. An empty list sends nothing
    // at all, so the caller's finish message is what tells the client that the list is complete.
    for (size_t from = 0; from < items.size(); from += DEFINE_VAL::STORE_MAX_ITEM_COUNT) {
        // A new message each round, so that the slots a short last message leaves unused do not
        // repeat items of the one before.
        List list;
        const size_t count = std::min<size_t>(DEFINE_VAL::STORE_MAX_ITEM_COUNT, items.size() - from);
        std::copy_n(items.begin() + static_cast<std::ptrdiff_t>(from), count, list.ItemList_.begin());
        session.send(list);
    }
}

constexpr uint8_t result(STORE_ITEM_INAPP_BUY_RESULT value) {
    return static_cast<uint8_t>(value);
}

// Runs in a fixed order: find the item, refuse a second membership, take the price, hand out the
// goods, answer. Everything that can refuse comes before the goods, and each path sends exactly
// one SC_RST_STORE_BUY_SHOP.
void buyForMoney(Server& server, Session& session, const CS_REQ_BUY_SHOP& request) {
    const ShopCatalogue shop = catalogueFor(server);
    const auto item = std::ranges::find(shop.shop, request.ItemIndex_, &STORE_ITEM_SHOP::ItemIndex_);
    if (item == shop.shop.end()) {
        session.send(SC_RST_STORE_BUY_SHOP{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)});
        return;
    }
    const auto money = static_cast<REWARD_TYPE>(item->ItemCost_RewardType_);
    Account& account = session.account();
    // Goes by the category, not by the rewards, so an item that holds a membership has to stand
    // under MONTH to be refused to a member and to start the class.
    const bool membership = item->Category_ == toInt(STORE_CATEGORY::MONTH);
    // Asked before payment, so that a member who is refused keeps his money.
    if (membership && membershipOf(server, session).held(server.unixSeconds())) {
        session.send(SC_RST_STORE_BUY_SHOP{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_ALREADY_MEMBER)});
        return;
    }
    // pay both tests and takes the price. Once it has returned true the purchase has to go
    // through, so any new refusal belongs above it.
    if (!account.pay(money, item->ItemCost_Value_)) {
        session.send(
            SC_RST_STORE_BUY_SHOP{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOT_ENOUGH_NEED_VALUE)});
        return;
    }
    // Comes before the answer, whose ResultValue_ then shows the balance with price and goods both
    // counted.
    grantGoods(server, session, item->Reward_Info_);
    if (membership) startMembership(server, session, item->Reward_Info_);
    session.send(SC_RST_STORE_BUY_SHOP{.NeedValueType_ = item->ItemCost_RewardType_,
                                       .UseValue_ = item->ItemCost_Value_,
                                       .ResultValue_ = *account.balance(money)});
}

// Works like buyForMoney, with a limit for each account and item in front of the payment. Every
// answer about an item that exists carries its limit and the number bought, so the client can
// redraw the item from it.
void buyForGems(Server& server, Session& session, const CS_REQ_GEMSTORE_BUY& request) {
    const ShopCatalogue shop = catalogueFor(server);
    const auto item = std::ranges::find(shop.gems, request.ItemIndex_, &GEMSTORE_ITEM::ItemIndex_);
    if (item == shop.gems.end()) {
        session.send(SC_RST_GEMSTORE_BUY{.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOITEM)});
        return;
    }
    // A reference into the store, so the increment further down is the record of the purchase.
    int& bought = boughtOf(server, session, item->ItemIndex_);
    // A snapshot from before the purchase. Both refusals start from a copy of it, which is why
    // they tell the unchanged count.
    const SC_RST_GEMSTORE_BUY counts{.CanBuyCount_ = item->CanBuyCount_, .BoughtCount_ = static_cast<uint8_t>(bought)};
    // With a limit of 1, the first purchase finds 0 and passes, the second finds 1 and is refused
    // before any gems are taken.
    if (bought >= item->CanBuyCount_) {
        SC_RST_GEMSTORE_BUY refused = counts;
        refused.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_BOUGHT_COUNT);
        session.send(refused);
        return;
    }
    const auto money = static_cast<REWARD_TYPE>(item->ItemCost_RewardType_);
    Account& account = session.account();
    if (!account.pay(money, item->ItemCost_Value_)) {
        SC_RST_GEMSTORE_BUY refused = counts;
        refused.Result_ = result(STORE_ITEM_INAPP_BUY_RESULT::SIIBR_NOT_ENOUGH_NEED_VALUE);
        session.send(refused);
        return;
    }
    // Counted only after payment, so a player short of gems does not use up his limit. The answer
    // below reads the new value.
    ++bought;
    grantGoods(server, session, item->Reward_Info_);
    session.send(SC_RST_GEMSTORE_BUY{.NeedValueType_ = item->ItemCost_RewardType_,
                                     .UseValue_ = item->ItemCost_Value_,
                                     .ResultValue_ = *account.balance(money),
                                     .CanBuyCount_ = item->CanBuyCount_,
                                     .BoughtCount_ = static_cast<uint8_t>(bought)});
}

// Each item costs ZelkPoint and holds one reward. PayValue_ is the price before the discount;
// EventStatus_ carries the discount, and priceOf works out what is really charged.
SC_RST_STORE_LIST_NEW_SECOND eventStoreSecondList() {
    const auto item = [](uint8_t seq, STORE_CATEGORY category, uint8_t inCategory, int64_t price,
                         STORE_EVENT_STATUS status, REWARD_INFO reward) {
        return STORE_ITEM_DATA_NEW_SECOND{.Seq_ = seq,
                                          .Need_Type_ = static_cast<uint8_t>(toInt(REWARD_TYPE::ZELKPOINT)),
                                          .PayValue_ = price,
                                          .Category_ = static_cast<uint8_t>(toInt(category)),
                                          .Category_Index_ = inCategory,
                                          .EventStatus_ = static_cast<uint8_t>(toInt(status)),
                                          .Reward_List_ = {reward}};
    };
    // Must be raised together with the slots filled below.
    SC_RST_STORE_LIST_NEW_SECOND list{.Count_ = 3};
    list.StoreItemList_[0] =
        item(12, STORE_CATEGORY::ACCESORY, 1, 3'000, STORE_EVENT_STATUS::NORMAL, {REWARD_TYPE::VAULT_PERIOD, 0, 0, 30});
    list.StoreItemList_[1] = item(13, STORE_CATEGORY::ACCESORY, 2, 10'000, STORE_EVENT_STATUS::DISCOUNT_20,
                                  {REWARD_TYPE::VAULT_PERIOD, 0, 0, 120});
    // Stands in the same list but is no bank pass, so sellBankPass returns false for its number 3.
    list.StoreItemList_[2] = item(3, STORE_CATEGORY::SLOT, 1, 20'000, STORE_EVENT_STATUS::DISCOUNT_50,
                                  {REWARD_TYPE::SLOT_FREE_SPIN, 0, 0, 10});
    return list;
}

// What a second-list item costs after its discount.
int64_t priceOf(const STORE_ITEM_DATA_NEW_SECOND& item) {
    const auto status = static_cast<STORE_EVENT_STATUS>(item.EventStatus_);
    // Relies on the discount statuses standing in rising order in the enum; a status outside their
    // range means the full price.
    if (status < STORE_EVENT_STATUS::DISCOUNT_10 || status > STORE_EVENT_STATUS::DISCOUNT_50) return item.PayValue_;
    // Half is taken directly, so the stepwise formula below serves only the smaller discounts.
    if (status == STORE_EVENT_STATUS::DISCOUNT_50) return item.PayValue_ / 2;
    // Counts the steps from DISCOUNT_10. For item 13, with DISCOUNT_20 one step further, this is
    // 2, and 10,000 less twice 1,000 makes 8,000.
    const int64_t tenths = toInt(status) - toInt(STORE_EVENT_STATUS::DISCOUNT_10) + 1;
    // Divides before it multiplies, so the tenth is rounded down: a price of 3,005 at one tenth
    // off would cost 2,705.
    return item.PayValue_ - tenths * (item.PayValue_ / 10);
}

}  // namespace

// True means that the request has been answered, not that the pass was sold; on false the caller
// still owes the client an answer.
bool sellBankPass(Server& server, Session& session, uint8_t seq) {
    const SC_RST_STORE_LIST_NEW_SECOND list = eventStoreSecondList();
    const auto item = std::ranges::find(list.StoreItemList_, seq, &STORE_ITEM_DATA_NEW_SECOND::Seq_);
    // The search covers the whole array, beyond Count_ too, so number 0, which an unfilled slot
    // could carry, is turned away.
    if (seq == 0 || item == list.StoreItemList_.end()) return false;
    const REWARD_INFO& pass = item->Reward_List_[0];
    if (pass.RewardType_ != REWARD_TYPE::VAULT_PERIOD) return false;
    Account& account = session.account();
    // The discounted price is used for the payment and for the answer alike, so the client is told
    // what was really taken.
    const int64_t price = priceOf(*item);
    const bool bought = account.pay(REWARD_TYPE::ZELKPOINT, price);
    session.send(SC_RST_BUY_ITEM{.Result_ = static_cast<uint8_t>(bought ? 0 : 1),
                                 .NeedValueType_ = REWARD_TYPE::ZELKPOINT,
                                 .UseValue_ = bought ? price : 0,
                                 .ResultValue_ = account.zelkPoints});
    // The failed payment has been answered above with result 1. Returning false here would make
    // the caller treat the request as unanswered.
    if (!bought) return true;
    session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
    // Only reached once paid; item 13 adds 120 to the account's vault period.
    server.domain<Vaults>().extend(account, pass.RewardValue_);
    return true;
}

// Money goes to the balance, a card back to the bag; the other kinds of goods are not kept by the practice server.
void grantGoods(Server& server, Session& session, const StoreRewards& rewards) {
    Account& account = session.account();
    // Goes through the whole array, not just RewardCount_ rows, and picks the handling by type
    // alone. A kind that matches no branch is passed over silently; a membership is left to
    // startMembership, which the buyer's path calls separately.
    for (const STORE_REWARD_INFO& reward : rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.RewardType_);
        if (type == REWARD_TYPE::CARD) {
            // The value is in days: 30 become 2,592,000 seconds. SubInfo_ says which card back.
            grantCardBack(server, session, reward.SubInfo_, reward.RewardValue_ * kShopDay);
        } else if (type == REWARD_TYPE::CHANCE_ITEM) {
            addChanceItems(server, session, reward.RewardValue_);
        } else if (type == REWARD_TYPE::GOLDHAMMER) {
            addGoldHammers(server, session, reward.RewardValue_);
        } else if (account.balance(type)) {
            account.earn(type, reward.RewardValue_);
        }
    }
    // Sent once after the loop, so it holds the sum of all rows, and sent even when neither
    // balance has changed.
    session.send(SC_RST_MYINFO_2{.ZelkPoint_ = account.zelkPoints, .Chip2_ = account.tokens});
}

bool sellsMembership(const StoreRewards& rewards) {
    return std::ranges::any_of(rewards, [](const STORE_REWARD_INFO& reward) {
        return reward.RewardType_ == static_cast<uint8_t>(toInt(REWARD_TYPE::MEMBERSHIP));
    });
}

void startMembership(Server& server, Session& session, const StoreRewards& rewards) {
    const auto reward = std::ranges::find(rewards, static_cast<uint8_t>(toInt(REWARD_TYPE::MEMBERSHIP)),
                                          &STORE_REWARD_INFO::RewardType_);
    // Rewards without a membership change nothing and send nothing, so the call does no harm for
    // other goods.
    if (reward == rewards.end()) return;
    Membership& held = membershipOf(server, session);
    // Replaces whatever was held instead of adding to it, so days left of an earlier class would
    // be lost; buyForMoney therefore refuses while one runs. A value of 30 sets the end 2,592,000
    // seconds from now.
    held = {.type = reward->SubInfo_, .until = server.unixSeconds() + reward->RewardValue_ * kShopDay};
    session.send(SC_MEMBERSHIP_UPDATE{.MemberShip_ = held.type,
                                      .MemberShip_Left_Sec_ = static_cast<int32_t>(held.until - server.unixSeconds())});
}

HeldMembership membershipHeld(Server& server, const Session& session) {
    const Membership& held = membershipOf(server, session);
    const int64_t now = server.unixSeconds();
    // Gives type 0 with 0 seconds for a class that has run out, although the stored record still
    // names it.
    if (!held.held(now)) return {};
    // Capped before narrowing, so a very distant end cannot turn into a negative time.
    return {.type = held.type, .secondsLeft = static_cast<int32_t>(std::min<int64_t>(held.until - now, INT32_MAX))};
}

// Registers the shop's web pictures and client requests. The handlers keep a reference to the
// server, so it must outlive them.
void installShop(Server& server) {
    // The offers' pictures say what each holds; the names the catalogue gives them come with the language's number.
    constexpr std::string_view kOfferPictures = "/Shop/Offer/";
    // Cuts the registered prefix off the path, so "/Shop/Offer/special_1.png" reaches the painter
    // as "special_1.png". The catalogue is built for each request, so the time-sale picture
    // follows the sales running at that moment.
    server.web().on(std::string(kOfferPictures), [&server, kOfferPictures](const WebRequest& request) {
        std::string picture = paintOfferPicture(catalogueFor(server), server.unixSeconds(),
                                                std::string_view(request.path).substr(kOfferPictures.size()));
        return picture.empty() ? WebReply::failure(404) : WebReply::png(std::move(picture));
    });
    // The event shop's picture says what its item holds and costs; the client asks for it in the language's folder.
    constexpr std::string_view kEventPictures = "/Shop/Event/";
    // Here the rest of the path still holds the language's folder, as in "2/event_item.png", which
    // paintEventPicture expects.
    server.web().on(std::string(kEventPictures), [kEventPictures](const WebRequest& request) {
        std::string picture = paintEventPicture(practiceEventStore(), kEventItemIndex,
                                                std::string_view(request.path).substr(kEventPictures.size()));
        return picture.empty() ? WebReply::failure(404) : WebReply::png(std::move(picture));
    });
    // The chain: the in-app list's finish asks for the game-money list, whose finish asks for the offers.
    server.on<CS_REQ_STORE_ITEM_INAPP_LIST>([&server](Session& session) {
        // The key with which the client sets up the store comes before the lists.
        session.send(SC_RST_STORE_KEY_INFO{.Use_ = 1, .InAppKey_ = std::string(kStoreKey)});
        const ShopCatalogue shop = catalogueFor(server);
        sendInLists<SC_RST_STORE_ITEM_LIST_INAPP>(session, shop.inApp);
        // Has to match the path that the offer pictures are registered under above.
        const std::string pictures = server.web().address() + "/Shop/Offer/";
        session.send(
            SC_RST_STORE_ITEM_LIST_INAPP_FINISH{.TotalBuyCount_ = creditedPurchases(server, session.account().id),
                                                .FirstPurchaseImageUrl_ = pictures + "first_purchase.png",
                                                .TimeSaleImageUrl_ = pictures + "time_sale.png"});
    });
    server.on<CS_REQ_STORE_ITEM_SHOP_LIST>([&server](Session& session) {
        sendInLists<SC_RST_STORE_ITEM_LIST_SHOP>(session, catalogueFor(server).shop);
        session.send(SC_RST_STORE_ITEM_SHOP_LIST_FINISH{});
    });
    server.on<CS_REQ_STORE_ITEM_SPECIAL_LIST>([&server](Session& session) {
        // With the player's purchases of each; an offer bought as often as it may be is no longer sent.
        std::vector<STORE_ITEM_SPECIAL> offers;
        // Copies each offer, since the player's count is written into it. The loop keeps the
        // temporary catalogue alive only because .offers is a plain member of it; a function
        // returning a reference in between would not do so before C++23.
        for (STORE_ITEM_SPECIAL offer : catalogueFor(server).offers) {
            const int32_t bought =
                creditedPurchasesOf(server, session.account().id,
                                    static_cast<uint8_t>(STORE_ITEM_BUY_TYPE::SIBT_SPECIAL), offer.ItemIndex_);
            // A maximum of 0 means no limit. Offer 1 disappears after one credited purchase, offer
            // 2 after three.
            if (offer.MaxBuyCount_ > 0 && bought >= offer.MaxBuyCount_) continue;
            offer.CurBuyCount_ = static_cast<uint16_t>(bought);
            offers.push_back(offer);
        }
        sendInLists<SC_RST_STORE_ITEM_LIST_SPECIAL>(session, offers);
        session.send(SC_RST_STORE_ITEM_LIST_SPECIAL_FINISH{});
        // Unasked, the two event-store lists: the event shop's item, and what the bank page and the slots sell.
        session.send(practiceEventStore());
        session.send(eventStoreSecondList());
        // The event shop is offered after the shop until its item is bought.
        const uint8_t eventItem = practiceEventStore().StoreItemList_[0].Seq_;
        // Purchases are counted by buy type as well as by number, which matters here: the event
        // item and the first offer both have number 1.
        const bool bought = creditedPurchasesOf(server, session.account().id,
                                                static_cast<uint8_t>(STORE_ITEM_BUY_TYPE::NONE), eventItem) > 0;
        // Show_ turns to 0 after the first credited purchase. The address is given without a
        // language folder, which the client adds.
        session.send(SC_EVENT_BUY_INFO{.Show_ = static_cast<uint8_t>(bought ? 0 : 1),
                                       .EventPicUrl_ = server.web().address() + "/Shop/Event/event_item.png",
                                       .Category_Index_ = kEventItemIndex});
    });
    server.on<CS_REQ_GEMSTORE_ITEM_LIST>([&server](Session& session) {
        std::vector<GEMSTORE_ITEM> gems = catalogueFor(server).gems;
        // Works on a copy of the list, because the counts belong to the player who asks.
        for (GEMSTORE_ITEM& item : gems)
            item.BoughtCount_ = static_cast<uint8_t>(boughtOf(server, session, item.ItemIndex_));
        sendInLists<SC_RST_GEMSTORE_ITEM_LIST>(session, gems);
        session.send(SC_RST_GEMSTORE_ITEM_LIST_FINISH{});
    });
    server.on<CS_REQ_BONUS_INFO>([](Session& session) {
        SC_RST_STORE_BONUS_RATE rates;
        // Sets the time of all slots first, so that those without a bonus read 0 whatever the
        // record's default is.
        rates.LeftSec_.fill(0);
        rates.Rates_[kFamilyBonusSlot] = kFamilyBonusRate;
        // -1 marks a bonus without end, as opposed to 0 for no time left.
        rates.LeftSec_[kFamilyBonusSlot] = -1;
        rates.Rates_[kSpecialBonusSlot] = kSpecialBonusRate;
        rates.LeftSec_[kSpecialBonusSlot] = kSpecialBonusSeconds;
        session.send(rates);
    });
    server.on<CS_REQ_BUY_SHOP>(
        [&server](Session& session, const CS_REQ_BUY_SHOP& request) { buyForMoney(server, session, request); });
    server.on<CS_REQ_GEMSTORE_BUY>(
        [&server](Session& session, const CS_REQ_GEMSTORE_BUY& request) { buyForGems(server, session, request); });
}

}  // namespace zelk::practice
