/*
 * Turns slider positions, presets and plus or minus steps into chip amounts, and keeps the action
 * a player ticks ahead of the turn. Slider values become whole percents first, and the amounts are
 * then cut down to whole big blinds. HoldemReserve expects an order of calls: Refresh() sets the
 * price, Toggle() copies it into the tick, and Buttons_Reserve_Event() answers the turn and clears
 * the choices.
 */
#include "games/holdem/model/raise_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/holdem/model/play_manager_hd.h"

namespace zelk::holdem {
namespace {

// Lowered to the stack, then raised to the minimum, else lowered to the maximum.
int64_t bounded(const RaiseBounds& bounds, int64_t amount) {
    amount = std::min(amount, bounds.stack);
    // The minimum wins over the stack: a stack of 50 with a minimum of 100 gives 100.
    if (amount < bounds.min) return bounds.min;
    return std::min(amount, bounds.max);
}

// Sums and multiples that saturate instead of overflowing, for amounts that a record may carry at any size.
int64_t plus(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can overflow only when both terms have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

int64_t times(int64_t factor, int64_t amount) {
    int64_t product = 0;
    if (__builtin_mul_overflow(factor, amount, &product)) return (factor > 0) == (amount > 0) ? INT64_MAX : INT64_MIN;
    return product;
}

}  // namespace

int64_t roundHalfEven(double value) {
    // Just inside the int64_t range of about 9.22e18, since casting a double from beyond that
    // range is undefined.
    constexpr double kLimit = 9.2e18;
    return static_cast<int64_t>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

int sliderPercent(float value) {
    return static_cast<int>(roundHalfEven(static_cast<double>(value) * 100));
}

int64_t raiseAt(const RaiseBounds& bounds, float slider) {
    // When the stack is below the minimum, the top becomes the minimum and the whole slider yields
    // that one amount.
    const int64_t top = std::max(bounds.top(), bounds.min);
    if (slider >= 1) return top;
    if (bounds.bb < 1) return bounds.min;
    const int percent = sliderPercent(slider);
    const int64_t step = roundHalfEven((static_cast<double>(top) - static_cast<double>(bounds.min)) * percent / 100);
    // With min 200, top 1000 and bb 100, a slider at 33% adds 264, and 464 is cut to 400.
    const int64_t amount = plus(bounds.min, step) / bounds.bb * bounds.bb;
    if (amount > top) return top;
    // Cutting to whole blinds can fall under the minimum: 250 with a blind of 100 becomes 200 and
    // is put back to 250.
    return std::max(amount, bounds.min);
}

bool presetHalvesPot(int64_t pot, int64_t bb) {
    return pot >= times(10, bb);
}

int64_t presetAmount(const RaiseBounds& bounds, RaisePreset preset) {
    switch (preset) {
        case RaisePreset::Min: return bounds.min;
        case RaisePreset::ThreeBB:
            return bounded(bounds, presetHalvesPot(bounds.pot, bounds.bb) ? bounds.pot / 2 : times(3, bounds.bb));
        // With a pot of 300 and 100 to call, the three pot presets ask for 400, 700 and 1000
        // before the bounds apply.
        case RaisePreset::Pot: return bounded(bounds, plus(bounds.pot, bounds.call));
        case RaisePreset::PotX2: return bounded(bounds, plus(times(2, bounds.pot), bounds.call));
        case RaisePreset::PotX3: return bounded(bounds, plus(times(3, bounds.pot), bounds.call));
        case RaisePreset::Max: return bounds.top();
    }
    return bounds.min;
}

float sliderAt(const RaiseBounds& bounds, int64_t amount) {
    const int64_t top = bounds.top();
    // Avoids dividing by zero; with nothing to raise to, the slider stands at its end.
    if (top <= 0) return 1;
    return std::clamp(static_cast<float>(static_cast<double>(amount) / static_cast<double>(top)), 0.0f, 1.0f);
}

int64_t raiseStepUp(const RaiseBounds& bounds, int64_t amount) {
    if (bounds.bb <= 0) return amount;
    return std::min(plus(amount, bounds.bb), bounds.top());
}

int64_t raiseStepDown(const RaiseBounds& bounds, int64_t amount, int64_t remembered) {
    if (bounds.bb <= 0) return amount;
    // The top need not be a whole number of blinds away. From a top of 1030 with 900 remembered,
    // minus gives 900 rather than 930.
    const int64_t lower = amount == bounds.top() && remembered >= bounds.min ? remembered : plus(amount, -bounds.bb);
    return std::max(lower, bounds.min);
}

int64_t buyInAt(int64_t min, int64_t max, int64_t money, int64_t bb, float slider) {
    if (bb <= 0) return min;
    const int percent = sliderPercent(slider);
    int64_t amount =
        roundHalfEven(static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * percent / 100);
    // Capped before the cut to whole blinds, so the result stays within the money: 1250 with a
    // blind of 100 gives 1200.
    amount = std::min(amount, money);
    return amount / bb * bb;
}

int64_t HoldemReserve::PriceToCall(const PlayManager_HD& play) {
    const int own = play.MySeatIndex_;
    int64_t highest = 0;
    for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
        if (seat != own) highest = std::max(highest, play.Get_BetChip(seat));
    }
    const int64_t ownBet = play.Get_BetChip(own);
    // With 100 bet here and 300 as the highest bet elsewhere, the price is 200.
    return ownBet < highest ? highest - ownBet : 0;
}

void HoldemReserve::Refresh(int64_t priceToCall, int64_t stack) {
    Chip_Call_ = priceToCall;
    // Nothing to call and chips left: a check is on offer, so both kinds of call are dropped.
    if (priceToCall < stack && priceToCall <= 0) {
        chosen_[CALL] = chosen_[ANY_CALL] = false;
    } else {
        chosen_[CHECK] = false;
        if (stack < Chip_Call_) Chip_Call_ = stack;
    }
    // A call ticked at 200 is dropped when the price rises to 400, so the player never calls more
    // than was agreed to.
    if (!chosen_[ANY_CALL] && Reserve_Chip_Call_ < Chip_Call_) {
        chosen_[CALL] = false;
        Reserve_Chip_Call_ = 0;
    }
}

void HoldemReserve::Toggle(Choice choice) {
    // Read before the reset below, so that tapping a ticked choice leaves nothing chosen.
    const bool on = !chosen_[choice];
    chosen_ = {};
    chosen_[choice] = on;
    Reserve_Chip_Call_ = on && (choice == CALL || choice == ANY_CALL) ? Chip_Call_ : 0;
}

std::optional<std::pair<HD_BETTYPE, int64_t>> HoldemReserve::answer(int64_t priceToCall, int64_t stack,
                                                                    int64_t max) const {
    // The price is limited to the stack and the turn's maximum first, so the ticked call is
    // compared with what would really be paid. A call ticked at 200 sends nothing if that amount
    // is now 300.
    int64_t call = std::min(priceToCall, stack);
    if (call > max) call = max;
    if (chosen_[FOLD]) return std::pair{HD_BETTYPE::FOLD, int64_t{0}};
    if (chosen_[CHECK] && call == 0) return std::pair{HD_BETTYPE::CHECK, int64_t{0}};
    if (chosen_[CALL] && Reserve_Chip_Call_ > 0 && Reserve_Chip_Call_ == call)
        return std::pair{HD_BETTYPE::CALL, Reserve_Chip_Call_};
    if (chosen_[ANY_CALL]) return std::pair{HD_BETTYPE::CALL, call};
    return std::nullopt;
}

bool HoldemReserve::isReserve_Send(int64_t priceToCall, int64_t stack, int64_t max) const {
    return answer(priceToCall, stack, max).has_value();
}

std::optional<std::pair<HD_BETTYPE, int64_t>> HoldemReserve::Buttons_Reserve_Event(int64_t priceToCall, int64_t stack,
                                                                                   int64_t max) {
    const auto sent = answer(priceToCall, stack, max);
    // Must follow answer(), which reads the choices and the ticked price that this wipes.
    Clear();
    return sent;
}

void HoldemReserve::Clear() {
    chosen_ = {};
    Chip_Call_ = 0;
    Reserve_Chip_Call_ = 0;
}

}  // namespace zelk::holdem
