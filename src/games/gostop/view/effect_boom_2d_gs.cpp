/*
 * Shows a short burst at a card's place on the screen and hides it again. The recipe builds it
 * from a layout, Make_Effect_Boom_2D_GS takes one from the pool, and Show places it, plays its
 * clip and schedules Hide.
 */
#include "games/gostop/view/effect_boom_2d_gs.h"

#include "engine/anim/animator.h"
#include "engine/gfx/camera.h"
#include "ui/layout.h"
#include "widgets/pools/gostop_pools.h"
#include "widgets/pools/pool_recipes.h"

namespace zelk {
namespace {

constexpr double kSeconds = 0.1;

}  // namespace

void Effect_Boom_2D_GS::awake() {
    Animator_ = ui::Layout(node()).find("Art")->parent()->get<engine::Animator>();
}

void Effect_Boom_2D_GS::Init() {
    node().setScale(1);
    node().setAlpha(1);
}

void Effect_Boom_2D_GS::Show(const Node& taget) {
    // A pending Hide from an earlier Show would cut this one short.
    cancelDelayedCalls();
    node().setActive(true);
    // The target's layer picks the camera that turns its world position into a canvas one; without
    // a camera the boom stays where it was.
    if (const Ref<Camera> camera = Camera::forLayer(taget.layer())) {
        node().setWorldPosition(Vec3(camera->worldToCanvas(taget.worldPosition()), 0));
    }
    if (Animator_) {
        Animator_->setEnabled(true);
        Animator_->play("Effect_GoStop");
    }
    after(kSeconds, [this] { Hide(); });
}

void Effect_Boom_2D_GS::Hide() {
    if (Animator_) Animator_->setEnabled(false);
    node().setActive(false);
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
        // The layout comes first, because awake looks for its "Art" node.
        ui::Layout::load(root, "gostop/boom");
        root.add<Effect_Boom_2D_GS>();
    });
}

}  // namespace zelk
