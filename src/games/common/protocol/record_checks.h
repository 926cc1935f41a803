#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The pieces from which the card tables' records build their `valid()`.
namespace zelk {

template <class Records>
bool allValid(const Records& records) {
    return std::ranges::all_of(records, [](const auto& record) { return record.valid(); });
}

// Whether a count from the server fits the array that it describes.
template <class T, size_t N>
constexpr bool countFits(int64_t count, const std::array<T, N>&) {
    return count >= 0 && count <= static_cast<int64_t>(N);
}

// The entries in use of a fixed array, never more than it holds.
template <class T, size_t N>
constexpr std::span<const T> firstEntries(int64_t count, const std::array<T, N>& entries) {
    return std::span<const T>(entries).first(std::clamp<int64_t>(count, 0, N));
}

}  // namespace zelk
