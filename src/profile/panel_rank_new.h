#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lobby's daily-ranking board.
class Panel_Rank_NEW : public Component {
public:
    void Show() { Unbuilt("ranking board"); }
    void RefreshDailyRank(const std::string& /*showData*/) { Unbuilt("ranking board"); }
    void RefreshHOFRank() { Unbuilt("ranking board"); }
    bool isOwnRowAnimating() const { return false; }
};

}  // namespace zelk
