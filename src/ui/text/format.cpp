/*
 * Fills numbered placeholders in a pattern with formatted values. formatArguments scans the
 * pattern and hands the inside of a brace pair to fill, which splits it into index, width and
 * style and picks a formatValue by the argument's type. A number with a style other than
 * hexadecimal becomes a string of decimal digits, which write rounds, pads and groups as its
 * NumberStyle says. An empty optional on that path means that the placeholder cannot be filled,
 * and it travels back to formatArguments, which then copies the brace as text.
 */
#include "ui/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace zelk::ui {
namespace {

constexpr int kDefaultDecimals = 2;
// Bounds indexes, widths and digit counts alike, so that no pattern can ask for an enormous
// padding.
constexpr int kWidestField = 256;
constexpr int kGroupLength = 3;

// A number as decimal digits, so that money beyond a double's 53 bits stays exact and 0.15f rounds as it reads.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Both makers of a style keep leastDecimals within mostDecimals: write rounds to the latter, then
// adds zeros up to the former.
struct NumberStyle {
    bool grouped = false;
    size_t leastWhole = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
};

// The whole text must be the number: "", "2x", " 2" and "+2" fail, as does a value beyond
// kWidestField on either side.
std::optional<int> toInt(std::string_view text) {
    int number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (number > kWidestField || number < -kWidestField) return std::nullopt;
    return number;
}

template <class Number>
Decimal toDecimal(Number number) {
    // Holds any finite double in fixed notation, be it 309 digits before the point or over 320
    // after it. formatValue keeps infinities and NaN away from here.
    std::array<char, 400> buffer{};
    char* end = nullptr;
    if constexpr (std::is_floating_point_v<Number>) {
        end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr;
    } else {
        end = std::to_chars(buffer.begin(), buffer.end(), number).ptr;
    }
    std::string_view digits(buffer.data(), end);
    Decimal decimal{.negative = digits.starts_with('-'), .whole = {}, .fraction = {}};
    if (decimal.negative) digits.remove_prefix(1);
    const size_t point = digits.find('.');
    decimal.whole = digits.substr(0, point);
    if (point != std::string_view::npos) decimal.fraction = digits.substr(point + 1);
    return decimal;
}

// Rounds the magnitude, looking only at the first digit dropped. For 9.995 to two decimals that is
// '5', so "999" carries all the way to "000", gains a "1" in front and is split again into "10"
// and "00".
void roundTo(Decimal& decimal, size_t decimals) {
    if (decimal.fraction.size() <= decimals) return;
    bool carry = decimal.fraction[decimals] >= '5';
    std::string digits = decimal.whole + decimal.fraction.substr(0, decimals);
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    if (carry) digits.insert(0, "1");
    decimal.whole = digits.substr(0, digits.size() - decimals);
    decimal.fraction = digits.substr(digits.size() - decimals);
}

std::string write(Decimal decimal, const NumberStyle& style) {
    roundTo(decimal, style.mostDecimals);
    auto& [negative, whole, fraction] = decimal;
    // Both ends are stripped bare first, so that zero is easy to tell and the style alone decides
    // which zeros return. With "F2", -0.004 is rounded to nothing but zeros, loses its minus and
    // reads "0.00".
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const bool zero = whole.empty() && fraction.empty();
    if (whole.size() < style.leastWhole) whole.insert(0, style.leastWhole - whole.size(), '0');
    if (fraction.size() < style.leastDecimals) fraction.resize(style.leastDecimals, '0');
    if (style.grouped) {
        // Goes from right to left, so an inserted comma does not shift the places still to come:
        // 1234567 gets one at 4, then at 1. The count is signed because it ends at or below zero.
        for (auto place = std::ssize(whole) - kGroupLength; place > 0; place -= kGroupLength) {
            whole.insert(static_cast<size_t>(place), ",");
        }
    }
    return fmt::format("{}{}{}{}", negative && !zero ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

// A picture of the number, such as "00" or "#,##0.0#".
std::optional<NumberStyle> pictureStyle(std::string_view picture) {
    if (picture.find_first_not_of("#0,.") != std::string_view::npos) return std::nullopt;
    const size_t point = std::min(picture.find('.'), picture.size());
    const auto whole = picture.substr(0, point);
    // Without a point this is empty; the bound matters because substr throws when it starts beyond
    // the end.
    const auto fraction = picture.substr(std::min(point + 1, picture.size()));
    // "#,##0.0#" gives grouping, at least one whole digit and one or two decimals, so 1234.5 reads
    // "1,234.5". With no '0' before the point, 0.5 has no whole part and reads ".5".
    return NumberStyle{.grouped = whole.find(',') != std::string_view::npos,
                       .leastWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
                       .leastDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
                       .mostDecimals = fraction.size()};
}

// The style must not be empty. A letter in either case may be followed by a digit count: "D2"
// turns 7 into "07", while a bare "N" or "F" means two decimals. Other styles are tried as
// pictures.
std::optional<NumberStyle> numberStyle(std::string_view style) {
    const int letter = std::toupper(static_cast<unsigned char>(style.front()));
    if (letter != 'N' && letter != 'F' && letter != 'D') return pictureStyle(style);
    const auto given = style.size() > 1 ? toInt(style.substr(1)) : letter == 'D' ? 1 : kDefaultDecimals;
    if (!given || *given < 0) return std::nullopt;
    const auto digits = static_cast<size_t>(*given);
    if (letter == 'D') return NumberStyle{.leastWhole = std::max<size_t>(digits, 1)};
    return NumberStyle{.grouped = letter == 'N', .leastDecimals = digits, .mostDecimals = digits};
}

// Texts ignore the style, and so do truth values and letters, which FormatArgument has already
// turned into texts.
std::optional<std::string> formatValue(const std::string& text, std::string_view) {
    return text;
}

template <class Number>
std::optional<std::string> formatValue(Number number, std::string_view style) {
    if (style.empty() || !std::isfinite(number)) return fmt::format("{}", number);
    if constexpr (std::is_integral_v<Number>) {
        // Only whole numbers can be hexadecimal; for a fraction, "X2" ends up as an unknown
        // picture and fails. An unreadable digit count is taken as 1 here, whereas numberStyle
        // refuses it.
        const int digits = std::max(toInt(style.substr(1)).value_or(1), 1);
        if (style.front() == 'X') return fmt::format("{:0{}X}", number, digits);
        if (style.front() == 'x') return fmt::format("{:0{}x}", number, digits);
    }
    const auto known = numberStyle(style);
    if (!known) return std::nullopt;
    return write(toDecimal(number), *known);
}

// Takes "index[,width][:style]".
std::optional<std::string> fill(std::string_view field, std::span<const FormatArgument> arguments) {
    // The style is cut off before the comma is sought, or the comma in "0:#,##0" would be taken
    // for the start of a width.
    const size_t colon = field.find(':');
    const auto style = colon == std::string_view::npos ? std::string_view{} : field.substr(colon + 1);
    field = field.substr(0, colon);
    const size_t comma = field.find(',');
    const auto index = toInt(field.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : toInt(field.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const auto text = std::visit([style](const auto& value) { return formatValue(value, style); },
                                 arguments[static_cast<size_t>(*index)].value);
    if (!text || *width == 0) return text;
    // The sign only chooses the side, and fmt throws on a negative width, hence the negation. With
    // "0,-4", "ab" gets two spaces after it.
    return *width > 0 ? fmt::format("{:>{}}", *text, *width) : fmt::format("{:<{}}", *text, -*width);
}

}  // namespace

std::string formatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto text =
            close == std::string_view::npos ? std::nullopt : fill(pattern.substr(1, close - 1), arguments);
        // After a failure only the brace is passed over, so a later placeholder still counts:
        // "{a{0}" gives "{a" and then the first argument. Inserted text is not scanned again, so
        // braces inside an argument stay as they are.
        result += text ? std::string_view(*text) : pattern.substr(0, 1);
        pattern.remove_prefix(text ? close + 1 : 1);
    }
    return result;
}

}  // namespace zelk::ui
