/*
 * Formats amounts for labels and steps a shown figure up to its target. Initialize fixes the
 * target and the step, then each UpdateMoneyCount call adds one step and writes the label until
 * the target is reached. The running value is a double kept beside the whole number shown, so
 * fractions of a step carry over.
 */
#include "slots/model/money_counter.h"

#include <cmath>
#include <string>

namespace zelk::slots {
namespace {

// With a comma between each three digits.
std::string GetStringWith3Dot(int64_t amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping at 0 spares 123 a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return amount < 0 ? "-" + digits : digits;
}

int digitsOf(int64_t amount) {
    return static_cast<int>(std::to_string(amount).size());
}

}  // namespace

std::string thousands(int64_t amount) {
    return GetStringWith3Dot(amount);
}

std::string longMoney_Omit(int64_t amount) {
    const int digits = digitsOf(amount);
    if (digits < 7) return GetStringWith3Dot(amount);
    // The division drops the remainder instead of rounding: 1999999 gives 1,999K.
    if (digits < 10) return GetStringWith3Dot(amount / 1000) + "K";
    if (digits < 13) return GetStringWith3Dot(amount / 1000000) + "M";
    return GetStringWith3Dot(amount / 1000000000) + "B";
}

std::string longMoney_Omit_thousand(int64_t amount) {
    const int digits = digitsOf(amount);
    if (digits <= 5) return GetStringWith3Dot(amount);
    if (digits == 6) return GetStringWith3Dot(amount / 1000) + "K";
    return GetStringWith3Dot(amount / 1000000) + "M";
}

double DisplayIncreaseMoney::automaticSeconds(int64_t amount) {
    const std::string text = std::to_string(amount);
    const double length = static_cast<double>(text.size());
    const double first = text.front() == '-' ? 0 : text.front() - '0';
    // For 5000 this is 3 × 3 + 0.01 × 4 × 5 = 9.2 s.
    return (length - 1) * (length - 1) + 0.01 * length * first;
}

double DisplayIncreaseMoney::rolledStep(double raw) {
    std::string whole = std::to_string(static_cast<int64_t>(raw));
    // 1268 becomes 1277 and the step 1277.89; a raw step of 0 still gives 0.89, so the count moves
    // on.
    for (size_t i = 1; i < whole.size(); ++i) whole[i] = whole[i] < '5' ? '2' : '7';
    return std::stod(whole) + 0.89;
}

void DisplayIncreaseMoney::Initialize(int64_t amount, bool accumulate, bool shortForm, double seconds,
                                      double frameSeconds) {
    double_CurrM = 0;
    double_Addamount = 0;
    omitUnit = shortForm;
    if (accumulate) {
        double_CurrM = static_cast<double>(curM);
        totalM = curM + amount;
        seconds = 2;
    } else {
        curM = 0;
        totalM = amount;
    }
    if (seconds == 0) seconds = automaticSeconds(amount);
    const double steps = frameSeconds > 0 ? seconds / frameSeconds : 1;
    // Rolling makes the duration approximate: 5000 over 9.2 s at 0.02 s a frame is 460 steps of
    // about 10.87, rolled to 12.89, which arrive after 388. The floor of one step avoids a
    // division by zero when the duration is 0.
    double_Addamount = rolledStep(static_cast<double>(amount) / std::max(steps, 1.0));
    act = true;
}

bool DisplayIncreaseMoney::UpdateMoneyCount() {
    if (!act) return false;
    double_CurrM += double_Addamount;
    curM = static_cast<int64_t>(double_CurrM);
    // An overshoot is cut back to the exact total, which is still written although the call then
    // returns false.
    if (curM >= totalM) {
        curM = totalM;
        act = false;
    }
    write();
    return act;
}

void DisplayIncreaseMoney::UpdateMoneyCount_Instantly(int64_t amount) {
    act = false;
    curM = totalM = amount;
    write();
}

void DisplayIncreaseMoney::SetCurrentCountMoneyInstatnt() {
    act = false;
    curM = totalM;
    write();
}

// The label keeps its last text, as nothing is written here.
void DisplayIncreaseMoney::Clear() {
    act = false;
    curM = totalM = 0;
}

void DisplayIncreaseMoney::write() {
    if (mUILb_Money) mUILb_Money(omitUnit ? longMoney_Omit(curM) : GetStringWith3Dot(curM));
}

}  // namespace zelk::slots
