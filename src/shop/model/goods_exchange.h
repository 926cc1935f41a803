#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/enums/declarations.h"
#include "lobby/etc/etc_records.h"

namespace zelk {

// One held step button of the goods exchange: what the routine fixes when it starts, and the rules of each step. For
// the chip and token targets a step is counted in the target and taken one for one from what is left; for the gem
// target a step is the source that buys so many whole gems. A rate of 0 takes no step.
struct ExchangeStepper {
    // The target, and the source that pays.
    REWARD_TYPE target{};
    REWARD_TYPE source{};
    // The rate of this pair, the step taken now, and the base step of the first two seconds.
    int64_t SrcValue = 0;
    int64_t UseAmount = 0;
    int64_t baseStep = 0;
    // What is left of the source, in the unit debited.
    int64_t GoodValue = 0;
    // The most the target may reach: SrcValue times MaxChangeCount_.
    int64_t MaxChangeCountValue = 0;
    // Multiples of SrcValue tried for the fast steps, the greatest first.
    std::vector<int64_t> fastSteps;

    // For the pair, from the kept rates and the balances shown; none when the pair has no rate.
    static std::optional<ExchangeStepper> of(REWARD_TYPE target, REWARD_TYPE source,
                                             const SC_RST_CHANGE_GOODS_INFO& rates, int64_t chips, int64_t gems,
                                             int64_t tokens);

    bool fitsUp(int64_t amount, int64_t step) const;
    bool fitsDown(int64_t amount, int64_t step) const;
    bool fits(bool up, int64_t amount, int64_t step) const {
        return up ? fitsUp(amount, step) : fitsDown(amount, step);
    }
    // Takes the step now chosen, up or down; the amount is the target's.
    void take(bool up, int64_t& amount);
    // The next step after the first two seconds: the first fast step that fits, else the smallest tried.
    void chooseFastStep(bool up, int64_t amount);
    // The source's balance as the window shows it.
    int64_t shownSource() const;

private:
    bool gemTarget() const;
    bool gemSource() const;
    // What one step moves the target by.
    int64_t moved(int64_t step) const { return gemTarget() ? step / SrcValue : step; }
};

// What the exchange gives of the source for the target amount chosen, 0 when it rounds down to nothing or the rate is
// 0. In 64 bits, stopping at the limit rather than wrapping.
int64_t exchangeValueOf(REWARD_TYPE target, REWARD_TYPE source, int64_t amount, const SC_RST_CHANGE_GOODS_INFO& rates,
                        bool tokens);

}  // namespace zelk
