/*
 * Replaces variables and arithmetic inside attribute texts. `substitute` scans from left to right
 * and copies plain text; a "${...}" goes to `evaluate`, which returns a variable's text unchanged
 * or runs a Calculator and formats its number. Both the scanner and the Calculator find names
 * through `leadingVariable`, so names are cut the same way in either place. Faults leave as
 * std::invalid_argument without a position, which the caller has to add.
 */
#include "ui/layout/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "ui/text/format.h"

namespace zelk::ui::layout {
namespace {

bool beginsName(std::string_view text) {
    // The cast matters: std::isalpha is undefined for a negative char, which a byte of UTF-8 text
    // can be.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

std::string_view leadingName(std::string_view text, std::string_view alsoAllowed) {
    const auto end = std::ranges::find_if_not(text, [alsoAllowed](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || alsoAllowed.find(letter) != std::string_view::npos;
    });
    return {text.begin(), end};
}

// The longest variable with which the text begins, so that "$font-size" and "$i_on" both mean what they seem to.
Variables::const_iterator leadingVariable(std::string_view text, const Variables& variables) {
    const std::string_view whole = leadingName(text, "_-");
    // Cuts only at '_' and '-': "i_on" is tried whole and then as "i", leaving "_on" as text.
    // "$items" never falls back to `i`, as it has no separator, and throws instead.
    for (std::string_view name = whole;; name = name.substr(0, name.find_last_of("_-"))) {
        if (const auto found = variables.find(name); found != variables.end()) return found;
        if (name.find_first_of("_-") == std::string_view::npos)
            throw std::invalid_argument(fmt::format("${} is unknown", whole));
    }
}

// Recursive descent: comparison, sum, product, factor.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    double result() {
        const double value = comparison();
        // Trailing spaces are gone by now, since each failed `take` also skips them. What is left
        // is a real leftover, such as the "<3" of "1<2<3".
        if (!rest_.empty()) throw std::invalid_argument(fmt::format("cannot read \"{}\"", rest_));
        // Only the end result is tested, so an infinity inside a comparison still gives 1 or 0.
        if (!std::isfinite(value)) throw std::invalid_argument("division by zero");
        return value;
    }

private:
    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    // Yields 1 or 0 when there is an operator. The two-letter operators are tried first: otherwise
    // "<" would match in "<=" and leave a "=" that `sum` can't read.
    double comparison() {
        const double left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    double sum() {
        // Looping instead of recursing makes it group from the left: 10-3-2 is 5, not 9.
        for (double value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                // The result has the sign of the left side: -1 % 3 is -1, not 2.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("(")) return bracketed();
        // Functions must be tried before names, or "floor" would be looked up as a variable. The
        // bracket belongs to the token, so no space may stand before it.
        if (take("floor(")) return std::floor(bracketed());
        // Angles are in degrees: sin(90) is 1.
        if (take("sin(")) return std::sin(glm::radians(bracketed()));
        if (take("cos(")) return std::cos(glm::radians(bracketed()));
        // The '$' is optional inside an expression. The variable's text must be a number as a
        // whole, or toNumber throws.
        if (take("$") || beginsName(rest_)) {
            const auto& [name, value] = *leadingVariable(rest_, variables_);
            rest_.remove_prefix(name.size());
            return toNumber(value);
        }
        // Takes letters too, so that "2px" is rejected as one piece instead of being read as 2.
        const std::string_view digits = leadingName(rest_, ".");
        rest_.remove_prefix(digits.size());
        return toNumber(digits);
    }

    double bracketed() {
        const double value = comparison();
        if (!take(")")) throw std::invalid_argument("a bracket is not closed");
        return value;
    }

    std::string_view rest_;
    const Variables& variables_;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
    // Looked up before any arithmetic, so that "${title}" can give text that is no number.
    if (const auto plain = variables.find(expression); plain != variables.end()) return plain->second;
    const size_t colon = expression.find(':');
    // The colon stays in the style: "$i*10:00" is split into "$i*10" and ":00", which makes the
    // format "{0:00}".
    const std::string_view style = colon == std::string_view::npos ? ":0.####" : expression.substr(colon);
    return ui::format(fmt::format("{{0{}}}", style), Calculator(expression.substr(0, colon), variables).result());
}

}  // namespace

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars stops at the first character it can't use and accepts "inf" and "nan", hence
    // the tests for the end and for a finite value.
    if (fault != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no number", text));
    }
    return number;
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    while (!text.empty()) {
        if (text.starts_with("${")) {
            const size_t close = text.find('}');
            if (close == std::string_view::npos) throw std::invalid_argument("\"${\" is not closed");
            result += evaluate(text.substr(2, close - 2), variables);
            text.remove_prefix(close + 1);
        } else if (text.starts_with('$') && beginsName(text.substr(1))) {
            const auto& [name, value] = *leadingVariable(text.substr(1), variables);
            // The inserted value is not scanned again, so a '$' inside it stays text.
            result += value;
            text.remove_prefix(name.size() + 1);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace zelk::ui::layout
