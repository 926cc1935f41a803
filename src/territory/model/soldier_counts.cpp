/*
 * Works out the counts of the three amount pickers after a click on plus or minus or after typing.
 * Typed text goes through typedSoldierCount and each minus through lowered, and every picker then
 * applies its own upper limit. Sums are made in 64 bits before they are narrowed, so a count near
 * the top of 32 bits does not wrap round.
 */
#include "territory/model/soldier_counts.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zelk {
namespace {

// Stops at 0: 7 lowered by 10 gives 0.
int32_t lowered(int32_t count, int32_t step) {
    const int64_t less = int64_t{count} - step;
    return less < 1 ? 0 : static_cast<int32_t>(less);
}

}  // namespace

int nextSoldierCountStep(int index) {
    return (index + 1) % static_cast<int>(kSoldierCountSteps.size());
}

int32_t typedSoldierCount(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be read as the number, so "12a" gives 0, not 12; "-5" does give -5.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void SoldierPurchase::plus(int32_t step) {
    int64_t wanted = int64_t{count} + step;
    // Too dear a count falls to the most that the gold buys: with 1000 gold at a price of 30, 30
    // plus 10 costs 1200, so the count becomes 1000 / 30 = 33. The test of the price also keeps
    // the division from a zero.
    if (!covers(wanted) && price > 0) wanted = cityGold / price;
    count = static_cast<int32_t>(std::clamp<int64_t>(wanted, 0, std::numeric_limits<int32_t>::max()));
}

void SoldierPurchase::minus(int32_t step) {
    count = lowered(count, step);
}

void SoldierPurchase::type(std::string_view text) {
    const int32_t typed = typedSoldierCount(text);
    count = !covers(typed) && price > 0
                ? static_cast<int32_t>(std::min<int64_t>(cityGold / price, std::numeric_limits<int32_t>::max()))
                : typed;
}

int32_t SoldierMove::shown() const {
    if (kind == SoldierMoveKind::Input) return soldiers;
    if (kind == SoldierMoveKind::Return && reserved == 0) return std::max(0, soldiers - minimum);
    return soldiers - reserved;
}

int32_t SoldierMove::cap() const {
    return kind == SoldierMoveKind::Return ? soldiers - reserved - minimum : soldiers - reserved;
}

bool SoldierMove::canGrow() const {
    return kind == SoldierMoveKind::Input ? count < soldiers : count < cap();
}

void SoldierMove::plus(int32_t step) {
    // The outer max matters when cap() is negative, as when a return has fewer soldiers left than
    // its minimum.
    count = std::max<int32_t>(0, static_cast<int32_t>(std::min<int64_t>(cap(), int64_t{count} + step)));
}

void SoldierMove::minus(int32_t step) {
    count = lowered(count, step);
}

bool SoldierMove::type(std::string_view text) {
    if (text.empty()) {
        count = 0;
        return false;
    }
    // What the source has left is applied last and so wins over the minimum. With 30 soldiers, 5
    // reserved and a minimum of 10, typing 3 gives 10 and typing 40 gives 25.
    count = std::min(std::max(typedSoldierCount(text), minimum), soldiers - reserved);
    return true;
}

void SoldierLend::plus(int32_t step) {
    if (!canGrow()) return;
    count = static_cast<int32_t>(std::min<int64_t>(possible, int64_t{count} + step));
}

void SoldierLend::minus(int32_t step) {
    if (count < 1) return;
    count = lowered(count, step);
}

void SoldierLend::type(std::string_view text) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    count = std::clamp(typedSoldierCount(text), 0, std::max(0, possible));
}

}  // namespace zelk
