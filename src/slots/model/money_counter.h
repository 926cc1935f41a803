#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Counts a money label up to a target, with a step whose digits make the figures roll.
namespace zelk::slots {

// An amount with thousands separators.
std::string thousands(int64_t amount);
// The short forms of the machine's labels: up to 6 digits whole, then K, M and B by thousands.
std::string longMoney_Omit(int64_t amount);
// The pay table's: up to 5 digits whole, 6 in K, more in M.
std::string longMoney_Omit_thousand(int64_t amount);

class DisplayIncreaseMoney {
public:
    using Writer = std::function<void(const std::string&)>;

    // Binds the label; the writer is called with each text.
    void InitInstance(Writer label) { mUILb_Money = std::move(label); }

    // From 0 to the amount, or from what is shown up by it over 2 s when accumulating. A duration of 0 takes one from
    // the size of the amount. The frame time is that of the frames that step it.
    void Initialize(int64_t amount, bool accumulate, bool shortForm, double seconds, double frameSeconds);
    // One step; whether counting goes on.
    bool UpdateMoneyCount();
    void UpdateMoneyCount_Instantly(int64_t amount);
    void SetCurrentCountMoneyInstatnt();
    void Clear();

    bool IsStillUpdate() const { return act; }
    int64_t GetCurrentCountMoney() const { return curM; }
    int64_t Get_TotalM() const { return totalM; }
    double step() const { return double_Addamount; }

    // The raw step with its whole part rolled: the first digit kept, each further one 2 below 5 and 7 from 5, plus
    // 0.89.
    static double rolledStep(double raw);
    // (L − 1)² + 0.01 × L × D seconds, for L digits and the first digit D.
    static double automaticSeconds(int64_t amount);

private:
    void write();

    bool act = false;
    bool omitUnit = false;
    int64_t curM = 0;
    int64_t totalM = 0;
    double double_CurrM = 0;
    double double_Addamount = 0;
    Writer mUILb_Money;
};

}  // namespace zelk::slots
