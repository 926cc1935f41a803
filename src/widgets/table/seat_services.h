#pragma once

#include <cstdint>

// What a seat needs of the features. Each is defined by its feature, in a seat_services_<feature>.cpp.
namespace zelk::seat_services {

struct ChanceItems {
    bool switchedOn = false;
    bool usableInThisGame = false;
    int32_t count = 0;
};

// shop
ChanceItems chanceItems();
void useChanceItem();

// slots
void hideInGameSlot();

}  // namespace zelk::seat_services
