#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// A table's chat log and input line.
class Panel_Chat : public Component {
public:
    bool isOpen() const { return false; }
    void Show() { Unbuilt("table chat"); }
    void Hide() {}
    // The line may carry colour codes.
    void AddChat(std::string_view /*line*/) { Unbuilt("table chat"); }
};

}  // namespace zelk
