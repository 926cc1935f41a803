#include "foundation/popup/qv_auto_destroy.h"

#include "engine/anim/tween.h"

namespace zelk {

void QvAutoDestroy::Go(float fDeleteTime, bool fAlpha) {
    after(fDeleteTime, [this] { node().destroy(); });
    if (!fAlpha) return;

    // Keeps a fading text readable for most of its time.
    const engine::Curve lateFade{{0, 0}, {0.7f, 0.05f}, {1, 1}};
    engine::tweenAlpha(node(), 0, fDeleteTime, lateFade);
}

}  // namespace zelk
