/*
 * Builds the shop's goods from constants, anew at each call, and keeps no state between calls.
 * practiceCatalogue takes the current time and the web address and fills the four lists of a
 * ShopCatalogue. Small builders turn each table row into a protocol record, and rewardsOf packs
 * the row's goods into the fixed reward array that those records share. Sale and offer windows are
 * computed from the time passed in, so the same item has another window when asked for later.
 * practiceEventStore stands apart and depends on neither time nor address.
 */
#include "practice_server/shop/catalogue.h"

#include <initializer_list>

#include "foundation/enums/reward_type.h"

namespace zelk::practice {
namespace {

// In seconds, like the time given to practiceCatalogue, so that windows can be added to it
// directly.
constexpr int64_t kCatalogueDay = 24 * 60 * 60;
// The look of a running sale: two hours, fourteen minutes and a bit left.
constexpr int64_t kSaleLeft = 2 * 60 * 60 + 14 * 60 + 36;

// One good in a table row, before rewardsOf turns it into a protocol record. subInfo comes last
// with a default, so money needs only a type and a value, while {CARD, 30, 8} means card back 8
// for 30 days.
struct Reward {
    REWARD_TYPE type;
    int64_t value;
    uint8_t subInfo = 0;
};

// Fills the array from the front; rows past the list keep their defaults, and only filled rows get
// IsShow_ = 1, which holdsGems tests. The list must not be longer than StoreRewards, because the
// index is not checked.
StoreRewards rewardsOf(std::initializer_list<Reward> rewards) {
    StoreRewards rows{};
    size_t at = 0;
    for (const Reward& reward : rewards) {
        rows[at++] = {.RewardType_ = static_cast<uint8_t>(toInt(reward.type)),
                      .SubInfo_ = reward.subInfo,
                      .RewardValue_ = reward.value,
                      .IsShow_ = 1};
    }
    return rows;
}

// The records hold window times in 32 bits. The 0 of a default Sale stays 0; a negative or larger
// time would wrap.
uint32_t unix32(int64_t seconds) {
    return static_cast<uint32_t>(seconds);
}

// The default means no sale: timeSale in the offer pictures skips an item whose rate is 0 before
// it looks at the window.
struct Sale {
    uint16_t rate = 0;
    int64_t start = 0;
    int64_t end = 0;
};

// The store key is made from the index, so item 2 becomes "zelk.store.2". practiceEventStore names
// that key as well, so renumbering the packs must take it into account.
STORE_ITEM_INAPP inApp(uint8_t index, STORE_CATEGORY category, uint8_t inCategory, int32_t won,
                       std::initializer_list<Reward> rewards, Sale sale = {}, uint16_t firstBonus = 0) {
    return {.ItemIndex_ = index,
            .IsUse_ = 1,
            .ItemKey_ = "zelk.store." + std::to_string(index),
            .ItemCost_ = won,
            .TimeSale_BonusRate_ = sale.rate,
            .FirstSale_BonusRate_ = firstBonus,
            .EventUnixTime_Start = unix32(sale.start),
            .EventUnixTime_End = unix32(sale.end),
            .Reward_Info_ = rewardsOf(rewards),
            .Category_ = static_cast<uint8_t>(toInt(category)),
            .Category_Index_ = inCategory,
            .RewardCount_ = static_cast<uint8_t>(rewards.size())};
}

// The money type travels with the price, and buyForMoney charges whatever type stands here. It
// must therefore be one that the account keeps a balance for.
STORE_ITEM_SHOP forMoney(uint8_t index, STORE_CATEGORY category, uint8_t inCategory, REWARD_TYPE money, int32_t price,
                         std::initializer_list<Reward> rewards) {
    return {.ItemIndex_ = index,
            .IsUse_ = 1,
            .ItemCost_RewardType_ = static_cast<uint8_t>(toInt(money)),
            .ItemCost_Value_ = price,
            .Reward_Info_ = rewardsOf(rewards),
            .Category_ = static_cast<uint8_t>(toInt(category)),
            .Category_Index_ = inCategory,
            .RewardCount_ = static_cast<uint8_t>(rewards.size())};
}

// The limit goes out as CanBuyCount_, and buyForGems refuses the purchase once the account's
// stored count has reached it.
GEMSTORE_ITEM forGems(uint8_t index, STORE_CATEGORY category, uint8_t inCategory, int32_t gems, uint8_t limit,
                      std::initializer_list<Reward> rewards) {
    return {.ItemIndex_ = index,
            .ItemCost_RewardType_ = static_cast<uint8_t>(toInt(REWARD_TYPE::GEM)),
            .ItemCost_Value_ = gems,
            .Reward_Info_ = rewardsOf(rewards),
            .Category_ = static_cast<uint8_t>(toInt(category)),
            .Category_Index_ = inCategory,
            .RewardCount_ = static_cast<uint8_t>(rewards.size()),
            .CanBuyCount_ = limit};
}

}  // namespace

// The time is in unix seconds. As the windows hang on it, a catalogue shows sales as of the call
// that built it and should not be kept for later.
ShopCatalogue practiceCatalogue(int64_t now, const std::string& webAddress) {
    using C = STORE_CATEGORY;
    using enum REWARD_TYPE;
    // Starts a day back and ends 8,076 seconds ahead, so that start <= now < end holds for the
    // time asked. A later call moves both ends along, and the sale is running again with the same
    // time left.
    const Sale running{.rate = 30, .start = now - kCatalogueDay, .end = now + kSaleLeft};
    // Announced, so the shop must not show it yet.
    const Sale coming{.rate = 20, .start = now + kCatalogueDay, .end = now + 3 * kCatalogueDay};
    ShopCatalogue shop;

    // A pack of chips, with ZelkPoint to spend in the Korean shop; the first is the measure of every other.
    shop.inApp = {
        inApp(1, C::PACKAGE, 1, 1'100, {{CHIP, 100'000}, {ZELKPOINT, 1'000}}, {}, 100),
        inApp(2, C::PACKAGE, 2, 5'500, {{CHIP, 800'000}, {ZELKPOINT, 5'500}}),
        inApp(3, C::PACKAGE, 3, 11'000, {{CHIP, 2'000'000}, {ZELKPOINT, 11'000}, {GEM, 10}}),
        inApp(4, C::PACKAGE, 4, 33'000, {{CHIP, 5'000'000}, {ZELKPOINT, 33'000}, {GEM, 30}}, running),
        inApp(5, C::PACKAGE, 5, 55'000, {{CHIP, 10'000'000}, {ZELKPOINT, 55'000}, {GEM, 50}}, running),
        inApp(6, C::PACKAGE, 6, 110'000, {{CHIP, 20'000'000}, {ZELKPOINT, 110'000}, {GEM, 100}}, coming),
        inApp(7, C::PACKAGE, 7, 330'000, {{CHIP, 50'000'000}, {ZELKPOINT, 330'000}, {GEM, 300}}),
        inApp(8, C::PACKAGE, 8, 55'000, {{CARD, 30, 8}, {ZELKPOINT, 55'000}}),
        inApp(9, C::ETC, 1, 3'300, {{GOLDHAMMER, 1}}),
        inApp(10, C::ETC, 2, 1'100, {{LOTTERY, 3}}),
        inApp(11, C::MONTH, 1, 11'000, {{MEMBERSHIP, 30, 1}, {CHIP_DAILY, 100'000, 30}, {VAULT_PERIOD, 30}}),
        inApp(12, C::MONTH, 2, 33'000, {{MEMBERSHIP, 30, 2}, {CHIP_DAILY, 400'000, 30}, {VAULT_PERIOD, 30}}),
        inApp(13, C::MONTH, 3, 55'000, {{MEMBERSHIP, 30, 3}, {CHIP_DAILY, 800'000, 30}, {VAULT_PERIOD, 30}}),
    };

    // What ZelkPoint, or chips, buy.
    shop.shop = {
        forMoney(1, C::PACKAGE, 1, ZELKPOINT, 3'000, {{CARD, 30, 1}}),
        forMoney(2, C::PACKAGE, 2, ZELKPOINT, 5'000, {{CARD, 30, 2}}),
        forMoney(3, C::PACKAGE, 3, ZELKPOINT, 8'000, {{CARD, 30, 3}}),
        forMoney(4, C::PACKAGE, 4, CHIP, 1'000'000, {{CARD, 7, 4}}),
        forMoney(5, C::ETC, 1, ZELKPOINT, 2'000, {{GOLDHAMMER, 1}}),
        forMoney(6, C::ETC, 2, ZELKPOINT, 1'000, {{LOTTERY, 3}}),
        forMoney(7, C::CHANCE_ITEM, 1, ZELKPOINT, 1'000, {{CHANCE_ITEM, 1}}),
        forMoney(8, C::CHANGE_NICK, 1, ZELKPOINT, 5'000, {{NAME_CHANGE, 1}}),
        forMoney(9, C::MONTH, 1, ZELKPOINT, 10'000, {{MEMBERSHIP, 30, 1}, {CHIP_DAILY, 100'000, 30}}),
        forMoney(10, C::MONTH, 2, ZELKPOINT, 30'000, {{MEMBERSHIP, 30, 2}, {CHIP_DAILY, 400'000, 30}}),
    };

    // Each with a limit, counted for each player.
    shop.gems = {
        forGems(1, C::PACKAGE, 5, 200, 3, {{CARD, 30, 5}}),
        forGems(2, C::PACKAGE, 6, 300, 3, {{CARD, 30, 6}}),
        forGems(3, C::ETC, 3, 50, 3, {{RANDOM_POCKET, 1}}),
        forGems(4, C::ETC, 6, 30, 5, {{LADDER_COUNT, 5}}),
        forGems(5, C::CHANCE_ITEM, 1, 20, 10, {{CHANCE_ITEM, 3}}),
        forGems(6, C::CHANGE_NICK, 1, 100, 1, {{NAME_CHANGE, 1}}),
    };

    // The identifiers decide which picture an offer gets: offerOf takes 1 to 99 as the first
    // purchase and any other number but 0 as the special offer. RewardCount_ is written by hand
    // here and must match the goods listed, since ofOffer reads that many rows. The two prices
    // make the ribbon: 1,100 instead of 5,500 shows as 80% off.
    shop.offers = {
        {.ItemIndex_ = 1,
         .ItemKey_ = "zelk.offer.first",
         .ItemCost_Ori_ = 5'500,
         .ItemCost_ = 1'100,
         .EventUnixTime_Start = unix32(now - kCatalogueDay),
         .EventUnixTime_End = unix32(now + 30 * kCatalogueDay),
         .Reward_Info_ = rewardsOf({{CHIP, 1'000'000}, {GEM, 20}}),
         .RewardCount_ = 2,
         .ImageUrl_ = webAddress + "/Shop/Offer/first_purchase.png",
         .Identifier_ = 1,
         .MaxBuyCount_ = 1},
        {.ItemIndex_ = 2,
         .ItemKey_ = "zelk.offer.special",
         .ItemCost_Ori_ = 55'000,
         .ItemCost_ = 33'000,
         .EventUnixTime_Start = unix32(now - kCatalogueDay),
         .EventUnixTime_End = unix32(now + 2 * kCatalogueDay),
         .Reward_Info_ = rewardsOf({{CHIP, 12'000'000}, {GEM, 60}}),
         .RewardCount_ = 2,
         .ImageUrl_ = webAddress + "/Shop/Offer/special.png",
         .Identifier_ = 100,
         .MaxBuyCount_ = 3},
    };
    return shop;
}

// Key and price repeat pack 2 of the catalogue and must change together with it, while the goods
// are the event's own: 3,000,000 chips instead of that pack's 800,000 chips and points.
SC_RST_STORE_LIST_NEW practiceEventStore() {
    // paintEventPicture looks at the first Count_ entries only, so a second item needs a higher
    // count as well as its own slot.
    SC_RST_STORE_LIST_NEW list{.Count_ = 1};
    // The store sells it as the in-app product of its price, which the client has registered.
    list.StoreItemList_[0] = {.Seq_ = 1,
                              .ItemKey_ = "zelk.store.2",
                              .PayValue_ = 5'500,
                              .Category_ = static_cast<uint8_t>(toInt(STORE_CATEGORY::EVENT)),
                              .Category_Index_ = kEventItemIndex,
                              .Reward_List_ = {REWARD_INFO{REWARD_TYPE::CHIP, 0, 0, 3'000'000}}};
    return list;
}

}  // namespace zelk::practice
