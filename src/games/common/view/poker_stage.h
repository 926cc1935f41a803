#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"

namespace zelk {

// The 3D table of a poker-family scene, on its root: the x-z plane, with the own seat at +z and so world +x at the
// screen's left. It fits the table's cameras to the screen, and knows where the dealer's hands are, from which cards
// fly to the seats.
class PokerStage : public Component {
public:
    // Vertical degrees: 16 on a wide screen, 21 on one of 4:3 or so.
    static constexpr float kWideFieldOfView = 16;
    static constexpr float kNarrowFieldOfView = 21;
    static constexpr float kWideAbove = 1.34f;

    static bool isWide(float aspect) { return aspect > kWideAbove; }
    static float fieldOfView(float aspect) { return isWide(aspect) ? kWideFieldOfView : kNarrowFieldOfView; }

    // Cameras to fit, and the dealer's point in the stage's space; a table may see wider or narrower.
    void bind(std::vector<Ref<Camera>> cameras, Vec3 dealer, float wideFieldOfView = kWideFieldOfView,
              float narrowFieldOfView = kNarrowFieldOfView);
    Vec3 dealerWorld() const { return node().toWorld(dealer_); }
    // A node of the stage that lies at `narrow` on a screen of 4:3, where it stands now on one of 16:9 or wider.
    // Between, it lies as far along from the one to the other as the table is drawn larger beside the interface (at
    // 16:10 the wide camera draws it as large as the narrow one at 4:3); where the table is drawn larger still, the
    // node is drawn only as large as at 4:3, where it lies on the canvas there.
    void placeWhenNarrow(Ref<Node> placed, Vec3 narrow);
    bool bAspect_16_9_() const { return isWide(fittedTo_.aspect()); }
    // Called once the cameras and the shaped places are fitted to a new screen, for what the interface places by them.
    std::function<void()> fitted;

private:
    void start() override { fit(); }
    void lateUpdate() override {
        if (engine::screen() != fittedTo_) fit();
    }
    void fit();
    // How much larger than at 16:9 the table's camera draws the table on the canvas, on a screen of that shape.
    float tableGrowth(engine::Screen screen) const;

    struct ShapedPlace {
        Ref<Node> node;
        Vec3 wide;
        Vec3 narrow;
    };

    std::vector<Ref<Camera>> cameras_;
    std::vector<ShapedPlace> shapedPlaces_;
    Vec3 dealer_{0};
    float wide_ = kWideFieldOfView;
    float narrow_ = kNarrowFieldOfView;
    engine::Screen fittedTo_;
};

}  // namespace zelk
