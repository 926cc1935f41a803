#include "games/common/view/poker_stage.h"

namespace zelk {

void PokerStage::bind(std::vector<Ref<Camera>> cameras, Vec3 dealer, float wideFieldOfView, float narrowFieldOfView) {
    cameras_ = std::move(cameras);
    dealer_ = dealer;
    wide_ = wideFieldOfView;
    narrow_ = narrowFieldOfView;
    fit();
}

void PokerStage::placeWhenNarrow(Ref<Node> placed, Vec3 narrow) {
    if (!placed) return;
    shapedPlaces_.push_back({placed, placed->position(), narrow});
    fit();
}

void PokerStage::fit() {
    fittedTo_ = engine::screen();
    const bool wide = isWide(fittedTo_.aspect());
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) camera->fieldOfView = wide ? wide_ : narrow_;
    }
    for (const ShapedPlace& place : shapedPlaces_) {
        if (place.node) place.node->setPosition(wide ? place.wide : place.narrow);
    }
}

}  // namespace zelk
