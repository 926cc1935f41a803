#include <array>

#include "foundation/const_functions.h"
#include "ui/text/format.h"

namespace zelk::ConstFunctions {
namespace {

constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;

bool reaches(int64_t amount, int64_t magnitude) {
    return amount >= magnitude || amount <= -magnitude;
}

std::string inUnits(int64_t amount, int64_t unit, std::string_view word) {
    return GetStringWith3Dot(amount / unit).append(word);
}

std::string shortChips(int64_t amount, std::string beforeUnit) {
    if (reaches(amount, kBillion)) return inUnits(amount, kMillion, beforeUnit + "M");
    if (reaches(amount, 10 * kMillion)) return inUnits(amount, kThousand, beforeUnit + "K");
    return GetStringWith3Dot(amount);
}

}  // namespace

std::string GetStringWith3Dot(int64_t value) {
    return ui::format("{0:N0}", value);
}

std::string GetStringWith3DotSigned(int64_t value) {
    return (value > 0 ? "+" : "") + GetStringWith3Dot(value);
}

std::string GetStringWith3DotMoney(int64_t value) {
    return "$" + GetStringWith3Dot(value);
}

std::string GetChipsString(int64_t nChip) {
    return shortChips(nChip, "");
}

std::string GetChipsString_BBCode(int64_t nChip, std::string_view BBCode) {
    return shortChips(nChip, std::string(BBCode) + " ");
}

std::string GetChipsString_K(int64_t nChip) {
    return reaches(nChip, 100 * kThousand) ? inUnits(nChip, kThousand, "K") : GetStringWith3Dot(nChip);
}

std::string GetChipsShortStringForMark(int64_t nChip) {
    return nChip >= kBillion ? inUnits(nChip, kBillion, "B") : GetChipsShortStringForMark_M(nChip);
}

std::string GetChipsShortStringForMark_M(int64_t nChip) {
    if (nChip < 0) return {};
    if (nChip >= kMillion) return inUnits(nChip, kMillion, "M");
    if (nChip >= kThousand) return inUnits(nChip, kThousand, "K");
    return GetStringWith3Dot(nChip);
}

std::string GetChips_Shop_KR(int64_t nChip) {
    struct Unit {
        int64_t size;
        std::string_view word;
    };
    constexpr std::array<Unit, 6> kUnits{
        {{1'000'000'000'000, "조"}, {100'000'000, "억"}, {10'000'000, "천만"}, {10'000, "만"}, {1'000, "천"}, {1, ""}}};

    if (nChip == 0) return "0";
    std::string text = nChip < 0 ? "-" : "";
    for (const auto& [size, word] : kUnits) {
        const int64_t count = nChip / size;
        if (count != 0) text += GetStringWith3Dot(std::abs(count)).append(word);
        nChip %= size;
    }
    return text;
}

std::string GetString_UnderZeroRate(double value) {
    return ui::format("{0:F1}%", value);
}

}  // namespace zelk::ConstFunctions
