#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace zelk {

namespace ui {
class Label;
}

// What the shop's cells and dialogs draw alike.
namespace shop_look {

// The strip behind an item's name, by position in its category from 0; past the table, the last colour.
Color stripColor(int position);
// The gradient of a store price, by the price in won.
void paintPrice(ui::Label& label, int32_t won);
void paintZelkPoint(ui::Label& label);
void paintGem(ui::Label& label);

// The whole name of a catalogue picture: card backs lie with the cards, pictures of the shop's own with the shop,
// and the rest with the rewards.
std::string sprite(std::string_view name);

bool koreanLanguage();
// Korean number units in Korean, the short K/M form otherwise.
std::string amountText(int64_t value);
// Korean number units in Korean, thousands separators otherwise.
std::string countText(int64_t value);
// Thousands separators in every language.
std::string plainText(int64_t value);
// A store price: in won in Korean, else "$ 0.99" for 1,000.
std::string dollars(int32_t won);
// A store price as the lobby's offers and the store's sheet write it: Korean number units and the money word in
// Korean, else dollars.
std::string storePrice(int32_t won);

// Strictly inside the window, by the unsigned clock.
bool runs(uint32_t start, uint32_t end, uint32_t now);
// "1 DAY" while a whole day is left, else "01:02:05".
std::string countdown(uint32_t secondsLeft);
// The calendar second that the shop's countdowns show the time to a sale's end from. It turns on the frames of the
// lobby's ambient effects, at most a tenth of a second late, and not on a frame of its own; every countdown in sight
// turns on the same frame.
uint32_t countedSecond();

}  // namespace shop_look
}  // namespace zelk
