#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "games/holdem/protocol/holdem_types.h"

namespace zelk {

class PlayManager_HD;

namespace holdem {

// A slider's value in whole percent: a half goes to the even neighbour.
int sliderPercent(float value);
// To the nearest whole number, a half to the even neighbour.
int64_t roundHalfEven(double value);

// What the raise picker works with on the own turn: the server's bounds, the amount to call, the pot, the big blind
// and the own stack.
struct RaiseBounds {
    int64_t min = 0;
    int64_t max = 0;
    int64_t call = 0;
    int64_t pot = 0;
    int64_t bb = 0;
    int64_t stack = 0;

    // The most the player can raise to: the server's top, or the stack when that is less.
    int64_t top() const { return max < stack ? max : stack; }
};

enum class RaisePreset { Min, ThreeBB, Pot, PotX2, PotX3, Max };

// The amount at the slider's value: whole big blinds from the minimum, at most the top; the slider's end is the top.
int64_t raiseAt(const RaiseBounds& bounds, float slider);
// The preset's amount, within the bounds; never below the minimum.
int64_t presetAmount(const RaiseBounds& bounds, RaisePreset preset);
// The third preset reads "1/2" from a pot of ten big blinds on, and halves the pot; below that it is three blinds.
bool presetHalvesPot(int64_t pot, int64_t bb);
// Where the slider stands for an amount.
float sliderAt(const RaiseBounds& bounds, int64_t amount);

// One step of the plus and minus buttons. `remembered` is what the minus returns to from the top.
int64_t raiseStepUp(const RaiseBounds& bounds, int64_t amount);
int64_t raiseStepDown(const RaiseBounds& bounds, int64_t amount, int64_t remembered);

// The buy-in at the slider's value, from `min` to `max`, at most the money, in whole big blinds; the minimum
// without a big blind.
int64_t buyInAt(int64_t min, int64_t max, int64_t money, int64_t bb, float slider);

// The answer chosen ahead while other seats act: fold, check, call at the price it was ticked at, or call any.
class HoldemReserve {
public:
    enum Choice { FOLD, CHECK, CALL, ANY_CALL, kChoices };

    // The call as the pre-action bar counts it: the highest round bet of the other seats above the own.
    static int64_t PriceToCall(const PlayManager_HD& play);

    // The bar opens at this price: a check is no longer on offer once there is something to call, and a call ticked
    // at a lower price is dropped unless it is a call any.
    void Refresh(int64_t priceToCall, int64_t stack);
    // A tap: the choice flips and the others clear.
    void Toggle(Choice choice);
    // At the own turn: whether the choice will be sent, and what it sends. `max` is the turn's top raise.
    bool isReserve_Send(int64_t priceToCall, int64_t stack, int64_t max) const;
    // The action and amount that answer the turn, if any; every choice is cleared either way.
    std::optional<std::pair<HD_BETTYPE, int64_t>> Buttons_Reserve_Event(int64_t priceToCall, int64_t stack,
                                                                        int64_t max);
    void Clear();

    bool isChosen(Choice choice) const { return chosen_[choice]; }
    int64_t Chip_Call_ = 0;
    int64_t Reserve_Chip_Call_ = 0;
    // The controller's leave to offer the bar on other seats' turns.
    bool bBet_Reserve_ = false;

private:
    std::optional<std::pair<HD_BETTYPE, int64_t>> answer(int64_t priceToCall, int64_t stack, int64_t max) const;

    std::array<bool, kChoices> chosen_{};
};

}  // namespace holdem
}  // namespace zelk
