#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace zelk::engine {

// Counts the changes to what the scene shows: its tree, poses and opacities, what is live, and what a drawable that
// says so draws (Drawable::marksChanges). While the count stays, a frame shows what the last one did, and the renderer
// need not walk the tree to ask.
class ShownChanges {
public:
    static void mark() { count_.fetch_add(1, std::memory_order_relaxed); }
    static uint64_t count() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> count_{0};
};

// What a setter calls when what it sets is shown.
inline void markShown() {
    ShownChanges::mark();
}

// Sets something that is shown, and marks it if it changes.
template <class T, class Value>
void changeShown(T& field, Value&& value) {
    if (field == value) return;
    markShown();
    field = std::forward<Value>(value);
}

}  // namespace zelk::engine
