#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace zelk {
namespace drawn_key {

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void add(std::string& key, T value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A text ends where the next value begins.
inline void add(std::string& key, std::string_view text) {
    key.append(text);
    key += '\0';
}

}  // namespace drawn_key

// A table's controller keeps what it drew last as a key, and draws again only when the key differs; an empty key
// draws whatever comes next. The key is made every frame, so numbers go in as they lie in memory, not written out.
template <class... T>
void addToDrawnKey(std::string& key, const T&... values) {
    (drawn_key::add(key, values), ...);
}

}  // namespace zelk
