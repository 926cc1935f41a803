#pragma once

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// A table's emoticon picker.
class Panel_Emoticon : public Component {
public:
    bool isOpen() const { return false; }
    void Show() { Unbuilt("emoticons"); }
    void Hide() {}
};

}  // namespace zelk
