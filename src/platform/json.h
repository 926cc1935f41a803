#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zelk::platform {

// A JSON value that is safe to question: a missing or mistyped member reads as null and gives the fallback.
//     const Json reply = Json::parse(body).value_or(Json{});
//     const int port = reply["server"]["port"].toInt(7000);
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;  // in the order written

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(bool flag);
    Json(int64_t number);
    template <std::integral T>
    Json(T number) : Json(static_cast<int64_t>(number)) {}
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    static Json array(Array items = {});
    static Json object();
    static Json object(Object members);

    // Empty when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump(bool pretty = false) const;

    bool isNull() const;
    bool isBool() const;
    bool isInteger() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Numbers may come as numeric text. Empty for anything else, and for a number that does not fit.
    std::optional<int64_t> asInt64() const;
    std::optional<int32_t> asInt() const;
    std::optional<double> asDouble() const;
    // A string as it is, a number or a flag as it is written; empty for null, arrays and objects.
    std::optional<std::string> asText() const;

    int64_t toInt64(int64_t fallback = 0) const;
    int32_t toInt(int32_t fallback = 0) const;
    double toDouble(double fallback = 0) const;
    bool toBool(bool fallback = false) const;
    std::string toText(std::string_view fallback = {}) const;

    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    std::span<const Json> items() const;
    std::span<const Member> members() const;
    size_t size() const;

    // These make the value an object or an array when it is not one yet.
    Json& set(std::string_view key, Json value);
    Json& push(Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace zelk::platform

namespace zelk {
using platform::Json;
}
