#include "games/common/view/poker_stage.h"

namespace zelk {

void PokerStage::bind(std::vector<Ref<Camera>> cameras, Vec3 dealer, float wideFieldOfView, float narrowFieldOfView) {
    cameras_ = std::move(cameras);
    dealer_ = dealer;
    wide_ = wideFieldOfView;
    narrow_ = narrowFieldOfView;
    fit();
}

void PokerStage::fit() {
    fittedTo_ = engine::screen();
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) camera->fieldOfView = isWide(fittedTo_.aspect()) ? wide_ : narrow_;
    }
}

}  // namespace zelk
