/*
 * Holds JSON values as a tree and converts them from and to text through nlohmann's library.
 * Parsing feeds the library's events to a builder that keeps a stack of open containers and hands
 * each one to its parent once it closes; writing copies the tree into the library's ordered type
 * first. Lookups that find nothing return one shared null value, so they can be chained. The as...
 * readers convert or give nothing, and the to... readers put a fallback on top of them.
 */
#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace zelk::platform {
namespace {

// Copying and destroying a value recurse, so a hostile reply must not choose the depth.
constexpr size_t kMaxDepth = 64;

// has() tells a missing member from a stored null by this object's address, so every failed lookup
// must return this very one.
const Json& nullValue() {
    static const Json value;
    return value;
}

// Builds a value from the parser's events. The library's own ordered tree takes time by the square of a reply's length.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json take() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(int64_t number) override { return add(number); }
    // Integers without a minus sign arrive here. Up to 9223372036854775807 they stay integers; one
    // more and the number becomes a double, which may round it.
    bool number_unsigned(uint64_t number) override {
        return add(std::in_range<int64_t>(number) ? Json(number) : Json(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return descend(); }
    bool end_array() override { return add(Json::array(ascend().items)); }
    bool start_object(size_t) override { return descend(); }
    bool end_object() override { return add(Json::object(ascend().members)); }
    // Returning false from an event ends the parse, and parse() then gives nothing.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    // A key that comes again keeps its place and takes the later value.
    bool key(std::string& name) override {
        // For {"a":1,"b":2,"a":3} the places are a=0 and b=1. The third key finds place 0 again,
        // so the result is a=3, b=2. The map copies the name, which leaves the original free to be
        // moved into the member.
        Level& level = levels_.back();
        const auto [place, isNew] = level.places.try_emplace(name, level.members.size());
        if (isNew) level.members.push_back({std::move(name), {}});
        level.current = place->second;
        return true;
    }

private:
    // An array or an object that is still open.
    struct Level {
        Json::Array items;
        Json::Object members;
        std::map<std::string, size_t> places;
        // The member whose value comes next; none in an array.
        std::optional<size_t> current;
    };

    // The 64th nested container still opens; the 65th gives false and so stops the parse.
    bool descend() {
        levels_.emplace_back();
        return levels_.size() <= kMaxDepth;
    }

    // The level is off the stack before its container is added, so that add() puts it into the
    // parent, or into the root when none is open.
    Level ascend() {
        Level finished = std::move(levels_.back());
        levels_.pop_back();
        return finished;
    }

    // In [{"a":2}] the 2 goes to the member that key() chose, the closed object goes to the
    // array's items, and the closed array becomes the root.
    bool add(Json value) {
        if (levels_.empty()) {
            root_ = std::move(value);
        } else if (Level& level = levels_.back(); level.current) {
            level.members[*level.current].value = std::move(value);
        } else {
            level.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels_;
    Json root_;
};

nlohmann::ordered_json toLibrary(const Json& source) {
    if (source.isBool()) return source.toBool();
    // Integers must be tested before isNumber(), which is true for them too: as doubles, those
    // beyond 2^53 could lose digits.
    if (source.isInteger()) return source.toInt64();
    if (source.isNumber()) return source.toDouble();
    if (source.isString()) return source.toText();
    if (source.isArray()) {
        auto items = nlohmann::ordered_json::array();
        for (const Json& item : source.items()) items.push_back(toLibrary(item));
        return items;
    }
    if (source.isObject()) {
        auto members = nlohmann::ordered_json::object();
        for (const auto& [key, value] : source.members()) members[key] = toLibrary(value);
        return members;
    }
    return nullptr;
}

// The whole text must be one number, apart from blanks around it: " 42 " gives 42, while "42px",
// "+5" and an empty text give nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blanks alone the search returns npos. The clamp keeps remove_prefix within the text, and
    // in the next line npos + 1 wraps to 0, which leaves an empty text that from_chars refuses.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
Json::Json(bool flag) : value_(flag) {}
Json::Json(int64_t number) : value_(number) {}
Json::Json(double number) : value_(number) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
// Without this overload a literal would become a flag, since a pointer converts to bool ahead of
// any string class. The pointer must not be null.
Json::Json(const char* text) : value_(std::string(text)) {}

Json Json::array(Array items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object() {
    return object({});
}

Json Json::object(Object members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

// Anything but blanks after the value makes the parse fail too.
std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.take();
}

std::string Json::dump(bool pretty) const {
    // An indent of -1 writes everything on one line. Invalid UTF-8 is replaced by U+FFFD, where
    // the library's default would throw.
    return toLibrary(*this).dump(pretty ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::isInteger() const {
    return std::holds_alternative<int64_t>(value_);
}

bool Json::isNumber() const {
    return isInteger() || std::holds_alternative<double>(value_);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value_);
}

std::optional<int64_t> Json::asInt64() const {
    if (const auto* integer = std::get_if<int64_t>(&value_)) return *integer;
    if (const auto* text = std::get_if<std::string>(&value_)) return parseNumber<int64_t>(*text);
    const auto* real = std::get_if<double>(&value_);
    // The largest int64_t rounds up to 2^63 as a double, so the comparison below must be strict
    // for the cast to fit. NaN fails it as well. Fractions are cut off: 1.9 gives 1 and -1.9 gives
    // -1.
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (real && std::abs(*real) < kLimit) return static_cast<int64_t>(*real);
    return std::nullopt;
}

std::optional<int32_t> Json::asInt() const {
    const auto number = asInt64();
    if (!number || !std::in_range<int32_t>(*number)) return std::nullopt;
    return static_cast<int32_t>(*number);
}

std::optional<double> Json::asDouble() const {
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* integer = std::get_if<int64_t>(&value_)) return static_cast<double>(*integer);
    const auto* text = std::get_if<std::string>(&value_);
    const auto parsed = text ? parseNumber<double>(*text) : std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    return parsed && std::isfinite(*parsed) ? parsed : std::nullopt;
}

std::optional<std::string> Json::asText() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (isNumber() || isBool()) return dump();
    return std::nullopt;
}

int64_t Json::toInt64(int64_t fallback) const {
    return asInt64().value_or(fallback);
}

int32_t Json::toInt(int32_t fallback) const {
    return asInt().value_or(fallback);
}

double Json::toDouble(double fallback) const {
    return asDouble().value_or(fallback);
}

bool Json::toBool(bool fallback) const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    // Other types count as true when their integer is not 0: "1" is true and 0.5 is false, but the
    // text "true" is no number and gives the fallback.
    return toInt64(fallback) != 0;
}

std::string Json::toText(std::string_view fallback) const {
    return asText().value_or(std::string(fallback));
}

bool Json::has(std::string_view key) const {
    return &(*this)[key] != &nullValue();
}

// The result refers into this value, so it must not be used after a change to it. The search is
// linear.
const Json& Json::operator[](std::string_view key) const {
    const auto all = members();
    const auto found = std::ranges::find(all, key, &Member::key);
    return found == all.end() ? nullValue() : found->value;
}

const Json& Json::operator[](size_t index) const {
    return index < items().size() ? items()[index] : nullValue();
}

std::span<const Json> Json::items() const {
    const auto* items = std::get_if<Array>(&value_);
    return items ? *items : std::span<const Json>{};
}

std::span<const Json::Member> Json::members() const {
    const auto* members = std::get_if<Object>(&value_);
    return members ? *members : std::span<const Member>{};
}

size_t Json::size() const {
    // Flags, numbers, texts and null have no members and so give 0.
    return isArray() ? items().size() : members().size();
}

// Whatever was not an object is dropped first. A known key keeps its place. The search for it
// makes building a large object quadratic, which is why the parser keeps its own map of places.
Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) {
        members.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

// The types must match as well as the contents, so 1 and 1.0 differ, and so do objects whose
// members are in another order.
bool Json::operator==(const Json& other) const = default;

}  // namespace zelk::platform
