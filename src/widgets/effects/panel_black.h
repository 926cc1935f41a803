#pragma once

#include "engine/core/node.h"

namespace zelk {

// A black sheet over the whole screen that fades in and out. It begins hidden.
class Panel_Black : public Component {
public:
    void Show();
    void Hide(bool imediatly);

private:
    void awake() override;
    void Finish_Hide() { node().setActive(false); }

    Ref<Node> BackGround_;
};

}  // namespace zelk
