#pragma once

#include "ui/widget.h"

namespace zelk::ui {

// A widget that clips all below it to its rectangle. Alpha is the node's; for depth see setDepth.
class Panel : public Widget {
public:
    // Moves the clip and leaves the children where they are.
    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 offset);

    // It draws nothing of its own: its clip is its node's.
    std::optional<uint64_t> appearance() const override;
    bool marksChanges() const override;

protected:
    void awake() override { onResized(); }
    void onResized() override;

private:
    Vec2 clipOffset_{0};
};

}  // namespace zelk::ui
