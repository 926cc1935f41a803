#include "games/common/view/poker_stage.h"

namespace zelk {

void PokerStage::bind(std::vector<Ref<Camera>> cameras, Vec3 dealer) {
    cameras_ = std::move(cameras);
    dealer_ = dealer;
    fit();
}

void PokerStage::fit() {
    fittedTo_ = engine::screen();
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) camera->fieldOfView = fieldOfView(fittedTo_.aspect());
    }
}

}  // namespace zelk
