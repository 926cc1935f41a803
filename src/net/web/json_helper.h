#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_record.h"

// Described records and lists of them as JSON text. A list travels as the member "Items" of an object.
namespace zelk::JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return Json::object().set("Items", platform::toJson(array)).dump(prettyPrint);
}

// Also takes a bare array. Empty when the text is neither.
template <class T>
std::optional<std::vector<T>> FromJsonList(std::string_view json) {
    const Json parsed = Json::parse(json).value_or(Json{});
    const Json& items = parsed.isArray() ? parsed : parsed["Items"];
    if (!items.isArray()) return std::nullopt;
    return platform::fromJson<std::vector<T>>(items);
}

// Empty when the text is not an object.
template <class T>
std::optional<T> FromJson(std::string_view json) {
    const auto parsed = Json::parse(json);
    if (!parsed || !parsed->isObject()) return std::nullopt;
    return platform::fromJson<T>(*parsed);
}

}  // namespace zelk::JsonHelper
