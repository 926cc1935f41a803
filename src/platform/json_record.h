/*
 * Turns C++ values into JSON and back by choosing a branch for the type at compile time and
 * recursing into elements and fields. The order of the branches matters, because a type may fit
 * several and the first one wins. Reading changes an existing value in place, so what it held
 * before serves as the default.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <ranges>
#include <type_traits>

#include "platform/json.h"

// Records described with BOOST_DESCRIBE_STRUCT as JSON: the public fields in declaration order, bases first. Fields may
// be flags, numbers, enumerations, texts, records, vectors and arrays of these, and maps from text to these.
namespace zelk::platform {
namespace detail {

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };

}  // namespace detail

template <class T>
Json toJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_constructible_v<Json, T>) {
        // Takes flags, numbers and texts. It must precede the ranges, or a text would become an
        // array of its characters.
        return Json(value);
    } else if constexpr (detail::TextKeyedMap<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object.set(key, toJson(item));
        return object;
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        for (const auto& item : value) array.push(toJson(item));
        return array;
    } else {
        Json object = Json::object();
        boost::mp11::mp_for_each<detail::Fields<T>>(
            [&](auto field) { object.set(field.name, toJson(value.*field.pointer)); });
        return object;
    }
}

// Whatever is missing, mistyped or out of range keeps the value it has.
template <class T>
void readJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.toBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, not whether an enumerator has that
        // number.
        auto number = static_cast<std::underlying_type_t<T>>(value);
        readJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        const auto number = json.asInt64();
        // For a uint8_t, 255 is stored, while 300 and -1 leave the old value.
        if (number && std::in_range<T>(*number)) value = static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.toDouble(value));
    } else if constexpr (std::derived_from<T, std::string>) {
        if (auto text = json.asText()) value.assign(std::move(*text));
    } else if constexpr (detail::TextKeyedMap<T>) {
        // An object replaces the old entries; anything else has no members, so the map stays as it
        // is.
        if (json.isObject()) value.clear();
        for (const auto& [key, item] : json.members()) readJson(item, value[key]);
    } else if constexpr (std::ranges::range<T>) {
        if (!json.isArray()) return;
        // Vectors start afresh with default elements. Fixed arrays keep their length: {1, 2, 3}
        // read from [7, 8] becomes {7, 8, 3}, since an index past the end reads as null.
        if constexpr (requires { value.resize(0); }) value = T(json.size());
        size_t index = 0;
        for (auto& item : value) readJson(json[index++], item);
    } else {
        boost::mp11::mp_for_each<detail::Fields<T>>(
            [&](auto field) { readJson(json[std::string_view(field.name)], value.*field.pointer); });
    }
}

template <class T>
T fromJson(const Json& json) {
    // The record's own member initializers thus become the defaults for missing fields.
    T value{};
    readJson(json, value);
    return value;
}

}  // namespace zelk::platform
