#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/screen.h"

namespace zelk::engine {

// In pixels from the bottom left corner; empty when it has no width or no height.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    static PixelBox everywhere(Screen screen) { return {0, 0, screen.width, screen.height}; }

    bool empty() const { return right <= left || top <= bottom; }
    int64_t area() const { return empty() ? 0 : int64_t(right - left) * (top - bottom); }
    PixelBox joined(const PixelBox& other) const;
    PixelBox within(Screen screen) const;
    // Where both are; empty when they do not overlap.
    PixelBox meeting(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// Which node drew, in the pass of which camera or of none.
struct PieceKey {
    const void* node = nullptr;
    const void* pass = nullptr;

    bool operator==(const PieceKey&) const = default;
};

// What one node drew in one pass of a frame: the canvas's, or a camera's.
struct Piece {
    const void* node = nullptr;
    const void* pass = nullptr;
    uint64_t hash = 0;
    // Of every pixel that it may touch, and of each of its parts, unless it has too many to tell apart.
    PixelBox box;
    std::vector<PixelBox> parts;
    // Where it hides all that was drawn before it, if anywhere: the largest such boxes that it told.
    static constexpr size_t kMostCovers = 6;
    std::array<PixelBox, kMostCovers> covers{};

    static constexpr size_t kMostParts = 64;
    PieceKey key() const { return {node, pass}; }
    void addPart(const PixelBox& part);
    // Of its parts, or of its box when they are not told apart.
    int64_t area() const;
};

// Where each node's first piece in a pass is, among hundreds, found without a search through them all.
class PieceIndex {
public:
    PieceIndex() = default;
    explicit PieceIndex(std::span<const Piece> pieces);

    std::optional<size_t> find(const PieceKey& key) const;
    // Whether some node drew twice in a pass.
    bool hasTwice() const { return twice_; }

private:
    struct Entry {
        uintptr_t node;
        uintptr_t pass;
        size_t index;

        auto operator<=>(const Entry&) const = default;
    };

    std::vector<Entry> entries_;
    bool twice_ = false;
};

// Where a frame may differ from the last, given what each drew in order: the boxes of the pieces that changed, came or
// went, less what a piece that stayed as it was covers above them. None when the order of those that stayed has
// changed, which may change any pixel. `changed`, when given, tells whether any piece changed, came or went, seen or
// not. `lastOnceEach` tells that no node drew twice in a pass of the last, which then need not be searched through.
std::optional<std::vector<PixelBox>> changedBoxes(std::span<const Piece> last, std::span<const Piece> now,
                                                  bool* changed = nullptr, bool lastOnceEach = false);

// The parts of the boxes that lie outside `cover`.
void cutAway(std::vector<PixelBox>& boxes, const PixelBox& cover);

// Adds the parts of the boxes that the others do not hold yet, in place of those that a box holds whole, so that a box
// over the trails of what moved is one box, not the trails' slivers; joined past `most`.
void addApart(std::vector<PixelBox>& boxes, std::span<const PixelBox> more, size_t most);

// Joins boxes that lie side by side along the whole of an edge, which takes in no room, such as the bands that cutting
// a strip round slivers leaves, where `joinable` lets it: each box costs draws of its own.
void joinSideBySide(std::vector<PixelBox>& boxes,
                    const std::function<bool(const PixelBox&, const PixelBox&)>& joinable);

// Joins boxes that overlap, and then those that waste the least room joined, until no more than `most` are left.
std::vector<PixelBox> fewerBoxes(std::vector<PixelBox> boxes, size_t most);
// No more than `most` boxes round the same pixels, which overlap as little as they can: a pixel that two boxes share
// is drawn twice, and joining two that overlap can take in the room round a cover between them. Two whose joining
// adds less room than `worth` are joined too: each box is a pass of its own.
std::vector<PixelBox> apartBoxes(const std::vector<PixelBox>& boxes, size_t most, int64_t worth = 0);

}  // namespace zelk::engine
