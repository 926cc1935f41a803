/*
 * Settles what is drawn in front of what. RenderQueueModifier finds its place anew at each fixed
 * step, so it follows a target that moves in the tree. depthOf gives the depth that governs a
 * node, its own or that of the nearest ancestor with one, or else 0.
 */
#include "widgets/effects/draw_order.h"

#include "engine/core/log.h"
#include "engine/gfx/draw_list.h"

namespace zelk {
namespace {

int depthOf(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        const auto group = at->get<engine::DrawGroup>();
        if (group && group->depth()) return *group->depth();
    }
    return 0;
}

}  // namespace

void RenderQueueModifier::fixedUpdate() {
    if (!m_target) return;
    const int side = m_type == RenderType::FRONT ? 1 : -1;
    if (m_target->parent() != node().parent()) return ui::setDepth(node(), depthOf(*m_target) + side);

    // Sibling places decide only between nodes of equal depth and order, so both are matched to
    // the target's first.
    if (m_target->get<engine::DrawGroup>()) {
        ui::setDepth(node(), depthOf(*m_target));
        ui::setOrder(node(), m_target->get<engine::DrawGroup>()->order());
    }
    const int target = m_target->siblingIndex();
    const int own = node().siblingIndex();
    const bool onItsSide = (own - target) * side > 0;
    // Taking a node out shifts those after it. In front of a target at 2, a node at 5 goes to 3; a
    // node at 0 goes to 2, because its leaving lowers the target to 1.
    if (own != target + side) node().setSiblingIndex(onItsSide ? target + side : target);
}

void CheckLayerSet::start() {
    for (const auto& drawn : node().allInChildren<engine::Drawable>()) {
        log::info("sortlayerid : {}", depthOf(drawn->node()));
    }
}

void SD_SpriteMask::draw(engine::DrawList& list) const {
    const Ref<ui::Sprite> sprite = node().get<ui::Sprite>();
    if (!sprite) return;
    const Texture shape = Texture::sprite(sprite->fullName(sprite->sprite()));
    for (const int x : {-outlineSize, 0, outlineSize}) {
        for (const int y : {-outlineSize, 0, outlineSize}) {
            list.sliced(shape, sprite->rect().moved(Vec2(x, y)), {.color = color(), .silhouette = true});
        }
    }
    // The outline came after the sprite, and has covered it.
    sprite->draw(list);
}

}  // namespace zelk
