#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace zelk {

// An icon that slams onto the screen, such as a table's "21".
class Pliv_TweenScale : public Component {
public:
    static constexpr bool kCloneable = true;

    // At its own size, at once.
    void Show();
    // With a HideAfter of 0 it stays. A later show does not put off the hiding that an earlier one asked for.
    void Show(float fStartScale, float fEndScale, float fTime, float HideAfter);
    void Hide() { node().setActive(false); }
    void ChangeSprite(std::string_view spriteName);

private:
    Routine EM_HideAfter(float delay);
};

}  // namespace zelk
