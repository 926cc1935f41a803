#pragma once

#include "ui/sprite.h"
#include "widgets/effects/particle_ani.h"

namespace zelk {

// Keeps its node drawn just in front of a target, or just behind it: as its neighbour where they share a parent, and
// one depth away from it otherwise.
class RenderQueueModifier : public Component {
public:
    enum class RenderType { FRONT, BACK };

    Ref<Node> m_target;
    RenderType m_type = RenderType::FRONT;

private:
    void fixedUpdate() override;
};

// Particles that keep their place beside a target.
class Particle_RQ_Change : public RenderQueueModifier {
public:
    void Ani_Play() { node().getOrAdd<Particle_Ani>().Play(); }
    void Ani_Stop() { node().getOrAdd<Particle_Ani>().Stop(); }
};

// Lifts its node, from its start, above the tables and the bars.
class SortingLayerSet : public Component {
public:
    static constexpr bool kCloneable = true;
    static constexpr int kDepth = 100;

private:
    void start() override { ui::setDepth(node(), kDepth); }
};

// For hunting a wrong order: logs, at its start, the depth of everything drawn at or below its node.
class CheckLayerSet : public Component {
private:
    void start() override;
};

// Draws an outline round the sprite on its node, while it is enabled. Its colour is the outline's.
class SD_SpriteMask : public engine::Drawable {
public:
    void draw(engine::DrawList& list) const override;

    int outlineSize = 1;
};

}  // namespace zelk
