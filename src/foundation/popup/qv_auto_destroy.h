#pragma once

#include "engine/core/node.h"

namespace zelk {

// Destroys its node after a time, and can fade it until then.
class QvAutoDestroy : public Component {
public:
    void Go(float fDeleteTime, bool fAlpha);
};

}  // namespace zelk
