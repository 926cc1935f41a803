#include "games/gostop/view/effect_boom_2d_gs.h"

#include "engine/anim/tween.h"
#include "engine/gfx/camera.h"
#include "ui/layout.h"
#include "widgets/pools/gostop_pools.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

constexpr float kSeconds = 0.2f;

}  // namespace

void Effect_Boom_2D_GS::Init() {
    node().setScale(1);
    node().setAlpha(1);
}

void Effect_Boom_2D_GS::Show(const Node& over) {
    if (const Ref<Camera> camera = Camera::forLayer(over.layer())) {
        node().setWorldPosition(Vec3(camera->worldToCanvas(over.worldPosition()), 0));
    }
    node().setScale(0.6f);
    node().setAlpha(1);
    engine::tweenScale(node(), Vec3(1.3f), kSeconds, Ease::Out);
    engine::tweenAlpha(node(), 0, kSeconds, Ease::In);
}

Ref<Node> Make_Effect_Boom_2D_GS() {
    if (!PoolRecipes::Instance().has(Pooled::Effect_Boom_2D_GS)) return {};
    Node& boom = InstanceManager_2D_GS::GetInst()->Pop_Effect_Boom_2D_GS();
    if (!boom.get<Effect_Boom_2D_GS>()) return {};
    return boom;
}

void addGoStopBoomRecipe() {
    if (PoolRecipes::Instance().has(Pooled::Effect_Boom_2D_GS)) return;
    PoolRecipes::Instance().add<Effect_Boom_2D_GS>(Pooled::Effect_Boom_2D_GS, [](Node& root) {
        ui::Layout::load(root, "gostop/boom");
        root.add<Effect_Boom_2D_GS>();
    });
}

}  // namespace zelk
