#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The lobby's daily-ranking board.
class Panel_Rank_NEW : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_", WindowKind::Hall, WindowHome::Scene};

    void Show() { Unbuilt("ranking board"); }
    void RefreshDailyRank(const std::string& /*showData*/) { Unbuilt("ranking board"); }
    void RefreshHOFRank() { Unbuilt("ranking board"); }
    bool isOwnRowAnimating() const { return false; }
};

}  // namespace zelk
