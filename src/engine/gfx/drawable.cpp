#include "engine/gfx/drawable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "engine/core/shown_changes.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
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

const DrawGroup* groupOf(const Node& node) {
    for (const auto& owned : node.components()) {
        const Component& component = *owned;
        if (roleOf(component).group && component.live()) return static_cast<const DrawGroup*>(&component);
    }
    return nullptr;
}

bool mayCoverCanvas(const Node& node) {
    for (const auto& owned : node.components()) {
        const Component& component = *owned;
        if (roleOf(component).drawable && component.live() &&
            static_cast<const Drawable&>(component).mayCoverCanvas()) {
            return true;
        }
    }
    return false;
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
        visit({&root, nullptr}, {});
        if (!std::ranges::is_sorted(placed_, {}, &PlacedNode::depth)) {
            std::ranges::stable_sort(placed_, {}, &PlacedNode::depth);
        }
        return std::move(placed_);
    }

private:
    struct Sibling {
        Node* node;
        const DrawGroup* group;

        int order() const { return group ? group->order() : 0; }
    };

    void visit(Sibling at, PlacedNode state) {
        state.node = at.node;
        state.alpha *= at.node->alpha();
        if (at.group) apply(*at.group, state);
        if (!at.node->components().empty()) {
            placed_.push_back(state);
            placed_.back().mayCover = mayCoverCanvas(*at.node);
        }

        const size_t first = waiting_.size();
        bool ordered = false;
        for (const auto& child : at.node->children()) {
            if (!child->activeSelf()) continue;
            waiting_.push_back({child.get(), groupOf(*child)});
            ordered = ordered || waiting_.back().order() != 0;
        }
        const size_t last = waiting_.size();
        if (ordered) std::ranges::stable_sort(waiting_.begin() + first, waiting_.end(), {}, &Sibling::order);
        for (size_t next = first; next < last; ++next) visit(waiting_[next], state);
        waiting_.resize(first);
    }

    std::vector<PlacedNode> placed_;
    // The children still to visit, of every level down to the current one.
    std::vector<Sibling> waiting_;
};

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
    if (told_ && walkedAt_ == marks) return appearance_;
    walkedAt_ = marks;
    nodes_ = drawOrder();
    nodesKept_ = true;
    bool marked = false;
    const Node* const cover = cover_.get();
    const auto from = std::ranges::find(nodes_, cover, &PlacedNode::node);
    appearance_ = appearanceOf(std::span(from == nodes_.end() ? nodes_.begin() : from, nodes_.end()), &marked);
    told_ = appearance_ && marked;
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

std::optional<uint64_t> appearanceOf(std::span<PlacedNode> nodes, bool* marked) {
    if (marked) *marked = true;
    Appearance frame;
    for (PlacedNode& placed : nodes) {
        bool drawn = false;
        Appearance own;
        for (const auto& component : placed.node->components()) {
            if (!roleOf(*component).drawable || !component->live()) continue;
            const auto* drawable = static_cast<const Drawable*>(component.get());
            const std::optional<uint64_t> appearance = drawable->appearance();
            if (!appearance) return std::nullopt;
            if (marked && !drawable->marksChanges()) *marked = false;
            frame.add(drawable).add(*appearance);
            own.add(drawable).add(*appearance);
            drawn = true;
        }
        placed.drawn = own.value();
        if (!drawn) continue;
        // A node's layer tells whether the canvas or a camera draws it.
        frame.add(placed.node).add(placed.node->worldMatrix()).add(placed.alpha).add(placed.depth).add(placed.grey);
        frame.add(placed.node->layer());
        frame.add(placed.clip);
    }
    return frame.value();
}

}  // namespace zelk::engine
