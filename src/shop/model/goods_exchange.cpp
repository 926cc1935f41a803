/*
 * Works out how far a held step button may move an exchange, and what a chosen amount comes to in
 * the source. ExchangeStepper::of fixes the rate, limit and steps for one pair of goods; after
 * that a step must be tested with fits before take applies it, because take moves the amount and
 * GoodValue together and checks nothing itself.
 */
#include "shop/model/goods_exchange.h"

#include <limits>

#include "foundation/enums/reward_type.h"

namespace zelk {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// A product that stops at the limit; both are never negative here.
int64_t times(int64_t a, int64_t b) {
    if (a <= 0 || b <= 0) return 0;
    return a > kMax / b ? kMax : a * b;
}

int64_t plus(int64_t a, int64_t b) {
    return a > kMax - b ? kMax : a + b;
}

const std::vector<int64_t> kGemSteps{10'000, 1'000, 100, 10, 1};
const std::vector<int64_t> kUnitSteps{10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100};
constexpr int64_t kUnitBase = 100;

}  // namespace

std::optional<ExchangeStepper> ExchangeStepper::of(REWARD_TYPE target, REWARD_TYPE source,
                                                   const SC_RST_CHANGE_GOODS_INFO& rates, int64_t chips, int64_t gems,
                                                   int64_t tokens) {
    using enum REWARD_TYPE;
    ExchangeStepper s{.target = target, .source = source};
    if (target == CHIP && source == GEM) {
        s.SrcValue = rates.GemToChip_;
        // Gems are held as their worth in the target, so a step is debited one for one: 5 gems at
        // a rate of 1,000 give 5,000.
        s.GoodValue = times(gems, s.SrcValue);
    } else if (target == CHIP && source == CHIP_2) {
        s.SrcValue = rates.ChipToToken_;
        s.GoodValue = tokens;
    } else if (target == CHIP_2 && source == GEM) {
        s.SrcValue = rates.GemToToken_;
        s.GoodValue = times(gems, s.SrcValue);
    } else if (target == CHIP_2 && source == CHIP) {
        s.SrcValue = rates.ChipToToken_;
        s.GoodValue = chips;
    } else if (target == GEM && source == CHIP) {
        s.SrcValue = rates.ChipToGem_;
        s.GoodValue = chips;
    } else if (target == GEM && source == CHIP_2) {
        s.SrcValue = rates.TokenToGem_;
        s.GoodValue = tokens;
    } else {
        return std::nullopt;
    }
    // fitsUp, moved and shownSource divide by SrcValue, so a rate of 0 must not get past this
    // line.
    if (s.SrcValue <= 0) return std::nullopt;
    const bool unit = (target == CHIP && source == CHIP_2) || (target == CHIP_2 && source == CHIP);
    s.baseStep = unit ? times(s.SrcValue, kUnitBase) : s.SrcValue;
    s.UseAmount = s.baseStep;
    s.fastSteps = unit ? kUnitSteps : kGemSteps;
    s.MaxChangeCountValue = times(s.SrcValue, rates.MaxChangeCount_);
    return s;
}

bool ExchangeStepper::gemTarget() const {
    return target == REWARD_TYPE::GEM;
}

bool ExchangeStepper::gemSource() const {
    return source == REWARD_TYPE::GEM;
}

bool ExchangeStepper::fitsUp(int64_t amount, int64_t step) const {
    if (step <= 0 || GoodValue < step) return false;
    // For a gem target the limit is compared in the source: at a rate of 1,000, an amount of 4 and
    // a step of 3,000 make 1,000 * (4 + 3) = 7,000.
    if (gemTarget()) return times(SrcValue, plus(amount, step / SrcValue)) <= MaxChangeCountValue;
    int64_t reached = plus(amount, step);
    // Only whole gems count towards the limit: at a rate of 1,000, 2,500 + 1,000 is tested as
    // 3,000.
    if (gemSource()) reached = reached / SrcValue * SrcValue;
    return reached <= MaxChangeCountValue;
}

bool ExchangeStepper::fitsDown(int64_t amount, int64_t step) const {
    return step > 0 && amount >= moved(step);
}

void ExchangeStepper::take(bool up, int64_t& amount) {
    if (up) {
        amount = plus(amount, moved(UseAmount));
        GoodValue -= UseAmount;
    } else {
        amount -= moved(UseAmount);
        GoodValue = plus(GoodValue, UseAmount);
    }
}

void ExchangeStepper::chooseFastStep(bool up, int64_t amount) {
    // When nothing fits, UseAmount is left at the smallest step, so it must still be tested before
    // take. Going up with 5,000 left at a gem rate of 1,000, the multiples down to 10 cost too
    // much, and 1 gives a step of 1,000.
    for (const int64_t multiple : fastSteps) {
        UseAmount = times(SrcValue, multiple);
        if (fits(up, amount, UseAmount)) return;
    }
}

int64_t ExchangeStepper::shownSource() const {
    return gemSource() ? GoodValue / SrcValue : GoodValue;
}

int64_t exchangeValueOf(REWARD_TYPE target, REWARD_TYPE source, int64_t amount, const SC_RST_CHANGE_GOODS_INFO& rates,
                        bool tokens) {
    using enum REWARD_TYPE;
    if (amount <= 0) return 0;
    // The division drops the remainder: 2,500 at a rate of 1,000 gives 2, and 999 gives 0.
    const auto over = [amount](int32_t rate) { return rate > 0 ? amount / rate : 0; };
    if (target == CHIP) return source == GEM ? over(rates.GemToChip_) : amount;
    if (target == GEM) {
        if (source == CHIP) return times(amount, rates.ChipToGem_);
        if (source == CHIP_2 && tokens) return times(amount, rates.TokenToGem_);
        return amount;
    }
    if (target == CHIP_2) return source == GEM ? over(rates.GemToToken_) : amount;
    return 0;
}

}  // namespace zelk
