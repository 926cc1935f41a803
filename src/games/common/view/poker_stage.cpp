/*
 * Fits the table's cameras to the screen shape and moves registered nodes so that they suit the
 * table's drawn size. Binding, registering a node, starting and a changed screen all lead to the
 * same fit. It computes from stored wide and narrow places, so repeated fits do not add up.
 */
#include "games/common/view/poker_stage.h"

#include <algorithm>
#include <cmath>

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
    // The node's present position becomes its wide place, so register it before anything shifts
    // it.
    shapedPlaces_.push_back({placed, placed->position(), narrow});
    fit();
}

float PokerStage::tableGrowth(engine::Screen screen) const {
    const float fieldOfView = isWide(screen.aspect()) ? wide_ : narrow_;
    // With fields of 16 and 21 degrees and a canvas of the design height, a narrow screen gives
    // tan 8 / tan 10.5, about 0.76.
    return screen.canvas().y / engine::kDesignCanvas.y * std::tan(glm::radians(wide_ / 2)) /
           std::tan(glm::radians(fieldOfView / 2));
}

void PokerStage::fit() {
    fittedTo_ = engine::screen();
    const bool wide = isWide(fittedTo_.aspect());
    // The cameras come first because worldToCanvas below measures through them.
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) camera->fieldOfView = wide ? wide_ : narrow_;
    }
    const float growth = tableGrowth(fittedTo_);
    const float atFourByThree = tableGrowth({1440, 1080});
    const float scale = std::min(1.f, atFourByThree / growth);
    const Ref<Camera> camera = cameras_.empty() ? Ref<Camera>() : cameras_.front();
    for (const ShapedPlace& place : shapedPlaces_) {
        if (!place.node) continue;
        float along = (growth - 1) / (atFourByThree - 1);
        // The camera draws the canvas larger about its middle: where it lies at 4:3 is as much nearer the middle here.
        if (growth > atFourByThree && camera && place.node->parent()) {
            const Node& parent = *place.node->parent();
            const float wideAt = camera->worldToCanvas(parent.toWorld(place.wide)).y;
            const float narrowAt = camera->worldToCanvas(parent.toWorld(place.narrow)).y;
            // Solves for the mix that lands on narrowAt * scale. With wideAt 100, narrowAt 300 and
            // scale 0.9 the goal is 270, so along is 0.85. Equal heights keep the plain ratio and
            // avoid dividing by zero.
            if (narrowAt != wideAt) along = (narrowAt * scale - wideAt) / (narrowAt - wideAt);
        }
        place.node->setPosition(glm::mix(place.wide, place.narrow, along));
        place.node->setScale(scale);
    }
    if (fitted) fitted();
}

}  // namespace zelk
