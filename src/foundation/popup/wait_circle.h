#pragma once

#include "engine/core/node.h"

namespace zelk {

// Blocks the screen while an answer is awaited, and gives the connection up when none comes.
class WaitCircle : public Component {
public:
    // A limit of 0 is none.
    void set(bool shown, float limitSeconds);
    bool shown() const { return Circle_->activeSelf(); }

private:
    void awake() override;
    void update() override;

    Ref<Node> Circle_;
    Ref<Node> Look_;
    double hideAt_ = 0;
    double secondsOnScreen_ = 0;
};

}  // namespace zelk
