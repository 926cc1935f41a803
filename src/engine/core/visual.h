#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/shown_changes.h"

namespace zelk::engine {

// Base of all that is drawn, as tweens and clips see it: a tint, and for some a picture.
class Visual : public Component {
public:
    static constexpr bool kCloneable = true;

    Color color() const { return color_; }
    void setColor(Color color) { changeShown(color_, color); }

    // Shows the named sprite, if this is something that shows sprites.
    virtual void setFrame(std::string_view /*sprite*/) {}

private:
    Color color_;
};

}  // namespace zelk::engine
