#pragma once

#include <vector>

#include "shop/protocol/catalogue_records.h"

namespace zelk::practice {

// The practice shop: every item in a store, with game money and in the gem store, and the offers. Item numbers 1 to 20
// stand once across the categories of a catalogue; sales and offers run in windows round the time asked.
struct ShopCatalogue {
    std::vector<STORE_ITEM_INAPP> inApp;
    std::vector<STORE_ITEM_SHOP> shop;
    std::vector<GEMSTORE_ITEM> gems;
    std::vector<STORE_ITEM_SPECIAL> offers;
};

ShopCatalogue practiceCatalogue(int64_t now, const std::string& webAddress);

}  // namespace zelk::practice
