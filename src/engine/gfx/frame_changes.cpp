#include "engine/gfx/frame_changes.h"

#include <algorithm>
#include <limits>

namespace zelk::engine {
namespace {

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

PieceIndex::PieceIndex(std::span<const Piece> pieces) {
    entries_.reserve(pieces.size());
    for (size_t index = 0; index < pieces.size(); ++index) {
        entries_.push_back(
            {reinterpret_cast<uintptr_t>(pieces[index].node), reinterpret_cast<uintptr_t>(pieces[index].pass), index});
    }
    std::ranges::sort(entries_);
    twice_ = std::ranges::adjacent_find(entries_, [](const Entry& a, const Entry& b) {
                 return a.node == b.node && a.pass == b.pass;
             }) != entries_.end();
}

std::optional<size_t> PieceIndex::find(const PieceKey& key) const {
    const Entry first{reinterpret_cast<uintptr_t>(key.node), reinterpret_cast<uintptr_t>(key.pass), 0};
    const auto found = std::ranges::lower_bound(entries_, first);
    if (found == entries_.end() || found->node != first.node || found->pass != first.pass) return std::nullopt;
    return found->index;
}

// The pieces that stayed are matched in order; a piece of the last frame that comes again earlier than one matched
// before it has moved, and what lies between may now cover it or be covered.
std::optional<std::vector<PixelBox>> changedBoxes(std::span<const Piece> last, std::span<const Piece> now,
                                                  bool* changed, bool lastOnceEach) {
    // Most pieces come where they came in the last frame, and only those that do not are looked for.
    std::optional<PieceIndex> wasAt;
    if (!lastOnceEach) {
        wasAt.emplace(last);
        if (wasAt->hasTwice()) return std::nullopt;
    }
    // Matched once only: a node drawn twice in one pass is not told apart.
    std::vector<bool> matched(last.size());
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
        std::optional<size_t> found;
        if (next < last.size() && !matched[next] && last[next].key() == piece.key()) {
            found = next;
        } else {
            if (!wasAt) wasAt.emplace(last);
            found = wasAt->find(piece.key());
        }
        if (!found || matched[*found]) {
            add(piece);
            continue;
        }
        if (*found < next) return std::nullopt;
        for (; next < *found; ++next) add(last[next]);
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
        matched[*found] = true;
    }
    for (; next < last.size(); ++next) add(last[next]);
    if (changed) *changed = any;
    return boxes;
}

void addApart(std::vector<PixelBox>& boxes, std::span<const PixelBox> more, size_t most) {
    const auto inside = [](const PixelBox& inner, const PixelBox& outer) { return inner.meeting(outer) == inner; };
    for (const PixelBox& box : more) {
        if (box.empty() || std::ranges::any_of(boxes, [&](const PixelBox& old) { return inside(box, old); })) continue;
        std::erase_if(boxes, [&](const PixelBox& old) { return inside(old, box); });
        std::vector<PixelBox> added{box};
        for (const PixelBox& old : boxes) {
            if (std::ranges::any_of(added, [&](const PixelBox& part) { return !part.meeting(old).empty(); }))
                cutAway(added, old);
        }
        boxes.insert(boxes.end(), added.begin(), added.end());
    }
    if (boxes.size() > most) boxes = fewerBoxes(std::move(boxes), most);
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

void joinSideBySide(std::vector<PixelBox>& boxes,
                    const std::function<bool(const PixelBox&, const PixelBox&)>& joinable) {
    const auto sideBySide = [](const PixelBox& a, const PixelBox& b) {
        return (a.left == b.left && a.right == b.right && (a.top == b.bottom || b.top == a.bottom)) ||
               (a.bottom == b.bottom && a.top == b.top && (a.right == b.left || b.right == a.left));
    };
    for (size_t first = 0; first < boxes.size(); ++first) {
        for (size_t second = first + 1; second < boxes.size(); ++second) {
            if (!sideBySide(boxes[first], boxes[second]) || !joinable(boxes[first], boxes[second])) continue;
            boxes[first] = boxes[first].joined(boxes[second]);
            boxes.erase(boxes.begin() + ptrdiff_t(second));
            // The box joined may now lie beside one that it passed.
            second = first;
        }
    }
}

namespace {

bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

int64_t wasteJoined(const PixelBox& a, const PixelBox& b) {
    return a.joined(b).area() - a.area() - b.area();
}

// Boxes joined two at a time, in their order: a join takes the place of the first of the two. Of all pairs, the first
// that wastes least joined is the one joined, as comparing every pair again after each join would find, but what each
// box wastes joined with the best of those after it is found once, and again only where a join changed that: the
// boxes where the kept picture is stale, some three hundred, cost the game's thread milliseconds a frame compared
// pair by pair.
class Joining {
public:
    struct Pair {
        size_t first = 0;
        size_t second = 0;
        int64_t waste = std::numeric_limits<int64_t>::max();
    };

    explicit Joining(std::vector<PixelBox> boxes)
        : boxes_(std::move(boxes)), kept_(boxes_.size(), true), best_(boxes_.size()), left_(boxes_.size()) {}

    size_t size() const { return left_; }

    // Until none overlap. However they are joined, the boxes that are left are the same, each in the place of the first
    // that it took in.
    void joinOverlapping() {
        for (size_t box = 1; box < boxes_.size(); ++box) joinWhatOverlaps(box, box + 1);
    }

    // Of the pairs that waste least joined, the first.
    Pair least() {
        if (!bestFound_) {
            for (size_t box = 0; box < boxes_.size(); ++box) findBest(box);
            bestFound_ = true;
        }
        Pair least;
        for (size_t box = 0; box < boxes_.size(); ++box) {
            if (kept_[box] && best_[box].waste < least.waste) least = {box, best_[box].with, best_[box].waste};
        }
        return least;
    }

    // With `overlapping`, so is all that the joined box then overlaps.
    void join(const Pair& pair, bool overlapping) {
        joinInto(pair.first, pair.second);
        const size_t joined = overlapping ? joinWhatOverlaps(pair.first, boxes_.size()) : pair.first;
        findBest(joined);
        for (size_t box = 0; box < boxes_.size(); ++box) {
            if (!kept_[box] || box == joined) continue;
            const Best& best = best_[box];
            if (best.with == joined || (best.with < boxes_.size() && !kept_[best.with])) {
                findBest(box);
            } else if (box < joined) {
                const int64_t waste = wasteJoined(boxes_[box], boxes_[joined]);
                if (waste < best.waste || (waste == best.waste && joined < best.with)) best_[box] = {waste, joined};
            }
        }
    }

    std::vector<PixelBox> boxes() && {
        std::vector<PixelBox> left;
        left.reserve(left_);
        for (size_t box = 0; box < boxes_.size(); ++box) {
            if (kept_[box]) left.push_back(boxes_[box]);
        }
        return left;
    }

private:
    struct Best {
        int64_t waste = std::numeric_limits<int64_t>::max();
        size_t with = std::numeric_limits<size_t>::max();
    };

    void joinInto(size_t first, size_t second) {
        boxes_[first] = boxes_[first].joined(boxes_[second]);
        kept_[second] = false;
        --left_;
    }

    // Joins the box with any before `end` that it overlaps, and the joined box so in turn, while only it may overlap
    // another; gives where the joined box is.
    size_t joinWhatOverlaps(size_t box, size_t end) {
        for (size_t other = 0; other < end;) {
            if (other == box || !kept_[other] || !overlap(boxes_[box], boxes_[other])) {
                ++other;
                continue;
            }
            const size_t first = std::min(box, other);
            joinInto(first, std::max(box, other));
            box = first;
            other = 0;
        }
        return box;
    }

    void findBest(size_t box) {
        Best best;
        for (size_t other = box + 1; other < boxes_.size(); ++other) {
            if (!kept_[other]) continue;
            const int64_t waste = wasteJoined(boxes_[box], boxes_[other]);
            if (waste < best.waste) best = {waste, other};
        }
        best_[box] = best;
    }

    std::vector<PixelBox> boxes_;
    std::vector<bool> kept_;
    std::vector<Best> best_;
    size_t left_;
    bool bestFound_ = false;
};

}  // namespace

std::vector<PixelBox> fewerBoxes(std::vector<PixelBox> boxes, size_t most) {
    std::erase_if(boxes, [](const PixelBox& box) { return box.empty(); });
    Joining joining(std::move(boxes));
    joining.joinOverlapping();
    while (joining.size() > std::max<size_t>(most, 1)) joining.join(joining.least(), true);
    return std::move(joining).boxes();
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
    Joining joining(std::move(apart));
    while (joining.size() > 1) {
        const Joining::Pair least = joining.least();
        if (joining.size() <= most && least.waste >= worth) break;
        joining.join(least, false);
    }
    std::vector<PixelBox> joined = std::move(joining).boxes();
    // A box joined may reach over one that it did not take in, as the halo's strip above the chosen card's arch over
    // the strip beside it that took in a twinkle: boxes that overlap are drawn one after the other, each whole, each
    // binding every texture again. What a box shares with those before it is cut away from it, where that leaves no
    // more than `most`.
    if (joined.size() > kMostApart || !std::ranges::any_of(joined, [&](const PixelBox& box) {
            return std::ranges::any_of(joined,
                                       [&](const PixelBox& other) { return &box != &other && overlap(box, other); });
        }))
        return joined;
    std::vector<PixelBox> cut;
    for (const PixelBox& box : joined) {
        std::vector<PixelBox> parts{box};
        for (const PixelBox& kept : cut) cutAway(parts, kept);
        cut.insert(cut.end(), parts.begin(), parts.end());
    }
    return cut.size() <= most ? cut : joined;
}

}  // namespace zelk::engine
