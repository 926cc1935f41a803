#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/visual.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/texture.h"

namespace zelk::engine {

class DrawList;

// Sums up what a drawable would draw, to tell whether a frame would draw what the last one did.
class Appearance {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    Appearance& add(const T& value) {
        if constexpr (sizeof value > kWord) {
            return bytes(&value, sizeof value);
        } else {
            uint64_t word = 0;
            std::memcpy(&word, &value, sizeof value);
            return mix(word, sizeof value);
        }
    }
    Appearance& add(std::string_view text);
    // Its pixels too, which update() replaces.
    Appearance& add(const Texture& texture);
    template <class T>
    Appearance& add(const std::optional<T>& value) {
        add(value.has_value());
        return value ? add(*value) : *this;
    }

    uint64_t value() const { return hash_; }

private:
    static constexpr size_t kWord = sizeof(uint64_t);

    Appearance& bytes(const void* data, size_t size);
    // Eight bytes at a time, each step a bijection of the sum so far, which the count of bytes keeps apart from a
    // shorter value's.
    Appearance& mix(uint64_t word, size_t size) {
        hash_ = (hash_ ^ word ^ uint64_t(size) << 59) * 0x9E3779B97F4A7C15;
        hash_ ^= hash_ >> 29;
        return *this;
    }

    uint64_t hash_ = 0xCBF29CE484222325;
};

// Something that draws. draw() is called only when a picture is wanted, so it must change nothing in the game.
class Drawable : public Visual {
public:
    virtual void draw(DrawList& list) const = 0;

    // All that draw() reads besides its node's place, opacity, clip and grey, summed up; none when it cannot tell. A
    // frame in which every drawable tells what it told in the last one is not gathered again. What overrides draw()
    // must say what it reads too, and a class that does so says none for a class derived from it.
    virtual std::optional<uint64_t> appearance() const { return std::nullopt; }
    // Whether every change to what appearance() sums up is marked (markShown) as it is made, so that a frame that
    // follows no mark need not ask. A class that says so says no for a class derived from it.
    virtual bool marksChanges() const { return false; }
    // Whether draw() may draw a picture over the whole canvas, as a window's backdrop does: only such drawables are
    // asked whether they hide all that is drawn before them.
    virtual bool mayCoverCanvas() const { return false; }
};

// Changes how its node and all below it are drawn. Without one, a node comes after its parent and earlier siblings.
class DrawGroup final : public Component {
public:
    static constexpr bool kCloneable = true;

    // Among the node's siblings: higher comes later, equal keeps tree order.
    int order() const { return order_; }
    void setOrder(int order) { changeShown(order_, order); }
    // Lifts the subtree out of tree order: it comes after everything of a lower depth, anywhere in the world.
    // Unset, it is the depth of the group above, or 0.
    std::optional<int> depth() const { return depth_; }
    void setDepth(std::optional<int> depth) { changeShown(depth_, depth); }
    // In the node's space, on the canvas only. It narrows the clips above it.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip) { changeShown(clip_, clip); }
    // Escapes the clips above it, as an open drop-down list does.
    bool unclipped() const { return unclipped_; }
    void setUnclipped(bool unclipped) { changeShown(unclipped_, unclipped); }
    bool grey() const { return grey_; }
    void setGrey(bool grey) { changeShown(grey_, grey); }

private:
    int order_ = 0;
    std::optional<int> depth_;
    std::optional<Rect> clip_;
    bool unclipped_ = false;
    bool grey_ = false;
};

// The component as a drawable, or none. Told by its class, as the walk tells it once for each class: a cast searches
// the class's bases, for every component of a frame.
const Drawable* drawableOf(const Component& component);

// An active node with all that it inherits.
struct PlacedNode {
    Node* node = nullptr;
    float alpha = 1;
    int depth = 0;
    // In canvas units.
    std::optional<Rect> clip;
    bool grey = false;
    // Whether a live drawable of it said, as the walk passed, that it may cover the canvas (Drawable::mayCoverCanvas):
    // only those are asked whether they do, and the rest of the frame's nodes are not looked into again.
    bool mayCover = false;
    // What its live drawables sum up, as the walk that summed up the frame found it; none where it did not.
    std::optional<uint64_t> drawn;
};

// The active nodes that have components, back to front, transparent ones too. Good until the tree changes.
std::vector<PlacedNode> drawOrder();

// A drawable that does not mark its changes, and what it summed up.
struct UnmarkedDrawable {
    const Drawable* drawable = nullptr;
    uint64_t appearance = 0;
};

// All that a frame of these nodes would draw on the canvas, summed up; none when a drawable cannot tell. `unmarked` is
// given the drawables that do not mark their changes, with what each summed up. Each node is told what its own
// drawables sum up, up to one that cannot tell.
std::optional<uint64_t> appearanceOf(std::span<PlacedNode> nodes, std::vector<UnmarkedDrawable>* unmarked = nullptr);

// The world's draw order and appearance, frame after frame. While nothing is marked (markShown), the frame shows what
// the last walk summed up as long as each drawable of it that does not mark its changes, such as a table's mesh, sums
// up as it did: only those are asked, and the tree is not walked to tell so.
class FrameWalk {
public:
    // Of the canvas, as appearanceOf gives it: from the node at which the last picture began to be drawn, while it is
    // there, since what lies beneath it did not show.
    std::optional<uint64_t> appearance();
    // The node that covered all that was drawn before it in the last picture, or none.
    void drewFrom(Node* cover) { cover_ = cover; }
    // This frame's: those of the last walk while nothing has been marked since, else walked now.
    std::vector<PlacedNode> takeNodes();

private:
    std::vector<PlacedNode> nodes_;
    bool nodesKept_ = false;
    // The marks counted before the last walk.
    uint64_t walkedAt_ = 0;
    std::optional<uint64_t> appearance_;
    // Those of the last walk that do not mark their changes.
    std::vector<UnmarkedDrawable> unmarked_;
    Ref<Node> cover_;
};

// Of those, the ones on the canvas: on a layer that no Camera has. A canvas node's world x and y are canvas units.
// Picking walks this backwards.
std::vector<PlacedNode> canvasDrawOrder();

}  // namespace zelk::engine
