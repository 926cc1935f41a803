#include "engine/gfx/drawable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/shown_changes.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture_source.h"

namespace zelk::engine {
namespace {

// What a component is to the walk. Classes are told apart by the names of their types, a string comparison for each
// pair that differs, at every component of the world in every frame: what a class is, is kept, in a slot of its own
// unless another class takes it.
struct Role {
    const std::type_info* type = nullptr;
    bool drawable = false;
    bool group = false;
};

const Role& roleOf(const Component& component) {
    constexpr size_t kSlots = 128;
    thread_local std::array<Role, kSlots> known{};
    const std::type_info& type = typeid(component);
    // Type records are aligned, so the low bits tell nothing.
    Role& role = known[(reinterpret_cast<uintptr_t>(&type) >> 4) % kSlots];
    if (role.type != &type)
        role = {&type, dynamic_cast<const Drawable*>(&component) != nullptr, type == typeid(DrawGroup)};
    return role;
}

// What a node's components are to the walk, told in one pass over them: its live group, and whether a live drawable
// of it may cover the canvas.
struct Kinds {
    const DrawGroup* group = nullptr;
    bool mayCover = false;
};

Kinds kindsOf(const Node& node) {
    Kinds kinds;
    for (const auto& owned : node.components()) {
        const Component& component = *owned;
        const Role& role = roleOf(component);
        if (!(role.group || role.drawable) || !component.live()) continue;
        if (role.group) {
            if (!kinds.group) kinds.group = static_cast<const DrawGroup*>(&component);
        } else if (!kinds.mayCover && static_cast<const Drawable&>(component).mayCoverCanvas()) {
            kinds.mayCover = true;
        }
    }
    return kinds;
}

void apply(const DrawGroup& group, PlacedNode& placed) {
    placed.depth = group.depth().value_or(placed.depth);
    placed.grey = placed.grey || group.grey();
    if (group.unclipped()) placed.clip.reset();
    if (!group.clip()) return;
    const Rect clip = group.clip()->transformed(placed.node->worldMatrix());
    placed.clip = placed.clip ? placed.clip->intersection(clip) : clip;
}

class Walk {
public:
    std::vector<PlacedNode> from(Node& root) {
        // As many as the last walk placed, so that a frame's walk allocates once.
        thread_local size_t lastPlaced = 0;
        placed_.reserve(lastPlaced);
        // The root's own group is not applied.
        visit({&root, {nullptr, kindsOf(root).mayCover}}, {});
        if (!std::ranges::is_sorted(placed_, {}, &PlacedNode::depth)) byDepth();
        lastPlaced = placed_.size();
        return std::move(placed_);
    }

private:
    struct Sibling {
        Node* node;
        Kinds kinds;

        int order() const { return kinds.group ? kinds.group->order() : 0; }
    };

    void visit(Sibling at, PlacedNode state) {
        state.node = at.node;
        state.alpha *= at.node->alpha();
        if (at.kinds.group) apply(*at.kinds.group, state);
        if (!at.node->components().empty()) {
            placed_.push_back(state);
            placed_.back().mayCover = at.kinds.mayCover;
        }

        const size_t first = waiting_.size();
        bool ordered = false;
        for (const auto& child : at.node->children()) {
            if (!child->activeSelf()) continue;
            waiting_.push_back({child.get(), kindsOf(*child)});
            ordered = ordered || waiting_.back().order() != 0;
        }
        const size_t last = waiting_.size();
        if (ordered) std::ranges::stable_sort(waiting_.begin() + first, waiting_.end(), {}, &Sibling::order);
        // By index: a deeper level grows the buffer, which may move it.
        for (size_t next = first; next < last; ++next) visit(waiting_[next], state);
        waiting_.resize(first);
    }

    // Orders what was placed by depth, keeping tree order within one. A window lifted over the screen has the walk do
    // this in every frame: the few depths are taken one after another, into a buffer kept from walk to walk, where
    // sorting took a buffer of its own each time.
    void byDepth() {
        thread_local std::vector<int> depths;
        thread_local std::vector<PlacedNode> sorted;
        depths.clear();
        for (const PlacedNode& placed : placed_) {
            if (std::ranges::find(depths, placed.depth) == depths.end()) depths.push_back(placed.depth);
            if (depths.size() > kFewDepths) break;
        }
        if (depths.size() > kFewDepths) {
            std::ranges::stable_sort(placed_, {}, &PlacedNode::depth);
            return;
        }
        std::ranges::sort(depths);
        sorted.clear();
        sorted.reserve(placed_.size());
        for (const int depth : depths) {
            for (const PlacedNode& placed : placed_) {
                if (placed.depth == depth) sorted.push_back(placed);
            }
        }
        // The walk's own buffer is kept in its stead, for the next walk's order.
        std::swap(placed_, sorted);
    }

    static constexpr size_t kFewDepths = 8;

    std::vector<PlacedNode> placed_;
    // The children still to visit, of every level down to the current one, kept from walk to walk.
    std::vector<Sibling>& waiting_ = waitingBuffer();

    static std::vector<Sibling>& waitingBuffer() {
        thread_local std::vector<Sibling> buffer;
        return buffer;
    }
};

// Asks what a clipped node would draw, and tells whether any of it reaches its clip: the painter leaves out a quad
// that lies wholly outside, as what is scrolled or flown out of a view is. Triangles and text are taken to reach it.
class ClipProbe final : public DrawList {
public:
    bool reaches(const PlacedNode& placed, const Drawable& drawable) {
        clip_ = *placed.clip;
        toWorld_ = placed.node->worldMatrix();
        reaches_ = false;
        drawable.draw(*this);
        return reaches_;
    }

    using DrawList::quad;
    void quad(const Texture& texture, const Rect& box, const Paint&, const Rect&) override {
        if (texture) reach(box);
    }
    void triangles(const Texture&, std::span<const Vertex>, std::span<const uint16_t>, const Paint&) override {
        reaches_ = true;
    }
    void text(const TextLayout&, Vec2, const TextPaint&) override { reaches_ = true; }
    void covers(const Texture&, const Rect& box, const Paint&, const Rect&) override { reach(box); }
    void coversSliced(const Texture&, const SliceLines& x, const SliceLines& y, const Paint&) override {
        reach({{x.position.front(), y.position.front()}, {x.position.back(), y.position.back()}});
    }
    void clipTo(const Rect& box) override { clip_ = clip_.intersection(box.transformed(toWorld_)); }
    void setMatrix(const Mat4& toWorld) override { toWorld_ = toWorld; }
    Quat viewRotation() const override { return {1, 0, 0, 0}; }

private:
    // As the painter tells a quad hidden.
    void reach(const Rect& box) {
        const Rect upright{glm::min(box.min, box.max), glm::max(box.min, box.max)};
        if (!upright.transformed(toWorld_).intersection(clip_).empty()) reaches_ = true;
    }

    Rect clip_;
    Mat4 toWorld_{1};
    bool reaches_ = false;
};

// Whether what the drawable draws may reach the node's clip; a drawable that fails as it draws is taken to.
bool guardedReach(ClipProbe& probe, const PlacedNode& placed, const Drawable& drawable) {
    bool reaches = true;
    guarded("drawing", [&] { reaches = probe.reaches(placed, drawable); });
    return reaches;
}

}  // namespace

const Drawable* drawableOf(const Component& component) {
    return roleOf(component).drawable ? static_cast<const Drawable*>(&component) : nullptr;
}

std::vector<PlacedNode> drawOrder() {
    return Walk().from(world().root());
}

std::vector<PlacedNode> canvasDrawOrder() {
    std::vector<PlacedNode> placed = drawOrder();
    const Layers claimed = Camera::claimedLayers();
    std::erase_if(placed, [claimed](const PlacedNode& each) { return claimed.has(each.node->layer()); });
    return placed;
}

std::optional<uint64_t> FrameWalk::appearance() {
    const uint64_t marks = ShownChanges::count();
    // A drawable that goes marks a change, so those of the last walk are all there while none is marked.
    const auto asBefore = [](const UnmarkedDrawable& each) { return each.drawable->appearance() == each.appearance; };
    if (appearance_ && walkedAt_ == marks && std::ranges::all_of(unmarked_, asBefore)) return appearance_;
    walkedAt_ = marks;
    nodes_ = drawOrder();
    nodesKept_ = true;
    unmarked_.clear();
    const Node* const cover = cover_.get();
    const auto from = std::ranges::find(nodes_, cover, &PlacedNode::node);
    appearance_ = appearanceOf(std::span(from == nodes_.end() ? nodes_.begin() : from, nodes_.end()), &unmarked_);
    return appearance_;
}

std::vector<PlacedNode> FrameWalk::takeNodes() {
    if (!std::exchange(nodesKept_, false) || walkedAt_ != ShownChanges::count()) return drawOrder();
    return std::move(nodes_);
}

Appearance& Appearance::bytes(const void* data, size_t size) {
    const auto* at = static_cast<const uint8_t*>(data);
    for (; size > kWord; at += kWord, size -= kWord) {
        uint64_t word = 0;
        std::memcpy(&word, at, kWord);
        mix(word, kWord);
    }
    uint64_t word = 0;
    if (size > 0) std::memcpy(&word, at, size);
    return mix(word, size);
}

Appearance& Appearance::add(std::string_view text) {
    add(text.size());
    return bytes(text.data(), text.size());
}

Appearance& Appearance::add(const Texture& texture) {
    const TextureSource* const source = texture.source().get();
    add(source);
    return add(source ? source->revision : 0);
}

std::optional<uint64_t> appearanceOf(std::span<PlacedNode> nodes, std::vector<UnmarkedDrawable>* unmarked) {
    const Layers claimed = Camera::claimedLayers();
    ClipProbe probe;
    Appearance frame;
    for (PlacedNode& placed : nodes) {
        // Of a node on the canvas whose drawables draw nothing within its clip, nothing is shown, wherever it moves
        // out there: it counts only once it comes within. It must still mark its changes, to be seen coming.
        const bool probed = placed.clip && !claimed.has(placed.node->layer());
        bool drawn = false;
        bool shows = !probed;
        Appearance own;
        for (const auto& component : placed.node->components()) {
            if (!roleOf(*component).drawable || !component->live()) continue;
            const auto* drawable = static_cast<const Drawable*>(component.get());
            const std::optional<uint64_t> appearance = drawable->appearance();
            if (!appearance) return std::nullopt;
            if (unmarked && !drawable->marksChanges()) unmarked->push_back({drawable, *appearance});
            own.add(drawable).add(*appearance);
            drawn = true;
            shows = shows || guardedReach(probe, placed, *drawable);
        }
        placed.drawn = own.value();
        if (!drawn || !shows) continue;
        frame.add(own.value());
        // A node's layer tells whether the canvas or a camera draws it.
        frame.add(placed.node).add(placed.node->worldMatrix()).add(placed.alpha).add(placed.depth).add(placed.grey);
        frame.add(placed.node->layer());
        frame.add(placed.clip);
    }
    return frame.value();
}

}  // namespace zelk::engine
