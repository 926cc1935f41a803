#include "engine/gfx/frame_changes.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace zelk::engine {
namespace {

struct PieceKeyHash {
    size_t operator()(const PieceKey& key) const {
        return std::hash<const void*>()(key.node) * 31 + std::hash<const void*>()(key.pass);
    }
};

// Cutting boxes round covers multiplies them; past this many, what covers hide is drawn again.
constexpr size_t kMostCutBoxes = 256;
// Cutting boxes apart multiplies them too; past this many, the rest may overlap.
constexpr size_t kMostApart = 48;
// Past this many, boxes are joined as they overlap first, which takes less time.
constexpr size_t kMostJoined = 128;

}  // namespace

PixelBox PixelBox::joined(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelBox PixelBox::within(Screen screen) const {
    return meeting(everywhere(screen));
}

PixelBox PixelBox::meeting(const PixelBox& other) const {
    const PixelBox both{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                        std::min(top, other.top)};
    return both.empty() ? PixelBox{} : both;
}

void Piece::addPart(const PixelBox& part) {
    const bool counted = box.empty() || !parts.empty();
    box = box.joined(part);
    if (counted && parts.size() < kMostParts) {
        parts.push_back(part);
    } else {
        parts.clear();
    }
}

int64_t Piece::area() const {
    if (parts.empty()) return box.area();
    int64_t sum = 0;
    for (const PixelBox& part : parts) sum += part.area();
    return sum;
}

// The pieces that stayed are matched in order; a piece of the last frame that comes again earlier than one matched
// before it has moved, and what lies between may now cover it or be covered.
std::optional<std::vector<PixelBox>> changedBoxes(std::span<const Piece> last, std::span<const Piece> now,
                                                  bool* changed) {
    std::unordered_map<PieceKey, size_t, PieceKeyHash> wasAt;
    wasAt.reserve(last.size());
    for (size_t index = 0; index < last.size(); ++index) {
        if (!wasAt.emplace(PieceKey{last[index].node, last[index].pass}, index).second) return std::nullopt;
    }
    std::vector<PixelBox> boxes;
    bool any = false;
    const auto add = [&boxes, &any](const Piece& piece) {
        any = true;
        if (piece.parts.empty()) {
            if (!piece.box.empty()) boxes.push_back(piece.box);
            return;
        }
        for (const PixelBox& part : piece.parts) {
            if (!part.empty()) boxes.push_back(part);
        }
    };
    size_t next = 0;
    for (const Piece& piece : now) {
        const auto found = wasAt.find({piece.node, piece.pass});
        if (found == wasAt.end()) {
            add(piece);
            continue;
        }
        if (found->second < next) return std::nullopt;
        for (; next < found->second; ++next) add(last[next]);
        const Piece& before = last[next++];
        if (before.hash != piece.hash || before.box != piece.box) {
            // What changes in place, such as the light turning within its clip, is told once: each box of it is cut
            // round the covers above, and twice as many pieces were joined coarsely, round the covers too.
            if (before.box != piece.box || before.parts != piece.parts) add(before);
            add(piece);
        } else if (piece.covers == before.covers) {
            for (const PixelBox& cover : piece.covers) {
                if (!cover.empty() && boxes.size() < kMostCutBoxes) cutAway(boxes, cover);
            }
        }
        // Matched once only: a node drawn twice in one pass is not told apart.
        wasAt.erase(found);
    }
    for (; next < last.size(); ++next) add(last[next]);
    if (changed) *changed = any;
    return boxes;
}

void cutAway(std::vector<PixelBox>& boxes, const PixelBox& cover) {
    std::vector<PixelBox> left;
    left.reserve(boxes.size());
    for (const PixelBox& box : boxes) {
        const PixelBox hidden = box.meeting(cover);
        if (hidden.empty()) {
            left.push_back(box);
            continue;
        }
        for (const PixelBox& part : {PixelBox{box.left, box.bottom, box.right, hidden.bottom},
                                     PixelBox{box.left, hidden.top, box.right, box.top},
                                     PixelBox{box.left, hidden.bottom, hidden.left, hidden.top},
                                     PixelBox{hidden.right, hidden.bottom, box.right, hidden.top}}) {
            if (!part.empty()) left.push_back(part);
        }
    }
    boxes = std::move(left);
}

std::vector<PixelBox> fewerBoxes(std::vector<PixelBox> boxes, size_t most) {
    const auto overlap = [](const PixelBox& a, const PixelBox& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t first = 0; first < boxes.size(); ++first) {
            for (size_t second = first + 1; second < boxes.size(); ++second) {
                if (!overlap(boxes[first], boxes[second])) continue;
                boxes[first] = boxes[first].joined(boxes[second]);
                boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
                joined = true;
                second = first;
            }
        }
    }
    while (boxes.size() > std::max<size_t>(most, 1)) {
        std::pair<size_t, size_t> best{0, 1};
        int64_t leastWaste = std::numeric_limits<int64_t>::max();
        for (size_t first = 0; first < boxes.size(); ++first) {
            for (size_t second = first + 1; second < boxes.size(); ++second) {
                const int64_t waste =
                    boxes[first].joined(boxes[second]).area() - boxes[first].area() - boxes[second].area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = {first, second};
                }
            }
        }
        boxes[best.first] = boxes[best.first].joined(boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(best.second));
        // A join may now overlap another.
        const size_t left = boxes.size();
        boxes = fewerBoxes(std::move(boxes), left);
    }
    return boxes;
}

std::vector<PixelBox> apartBoxes(const std::vector<PixelBox>& boxes, size_t most, int64_t worth) {
    if (boxes.size() > kMostJoined) return apartBoxes(fewerBoxes(boxes, kMostApart), most, worth);
    std::vector<PixelBox> apart;
    for (const PixelBox& box : boxes) {
        if (box.empty()) continue;
        std::vector<PixelBox> parts{box};
        if (apart.size() < kMostApart) {
            for (const PixelBox& kept : apart) cutAway(parts, kept);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    // Those that overlap first, then those that waste the least room joined.
    while (apart.size() > 1) {
        std::pair<size_t, size_t> best{0, 1};
        int64_t leastWaste = std::numeric_limits<int64_t>::max();
        for (size_t first = 0; first < apart.size(); ++first) {
            for (size_t second = first + 1; second < apart.size(); ++second) {
                const int64_t waste =
                    apart[first].joined(apart[second]).area() - apart[first].area() - apart[second].area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = {first, second};
                }
            }
        }
        if (apart.size() <= most && leastWaste >= worth) break;
        apart[best.first] = apart[best.first].joined(apart[best.second]);
        apart.erase(apart.begin() + static_cast<ptrdiff_t>(best.second));
    }
    return apart;
}

}  // namespace zelk::engine
