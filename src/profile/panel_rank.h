#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ranking window.
class Panel_Rank : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_", WindowKind::FullScreen, WindowHome::Scene};

    void OnBTN_Daily() { Unbuilt("rankings"); }
    void OnBTN_HallOfFame() { Unbuilt("rankings"); }
    void Show() { Unbuilt("rankings"); }
    void RefreshDailyRank(const std::string& /*showData*/) { Unbuilt("rankings"); }
    void RefreshGoldRank() { Unbuilt("rankings"); }
    void RefreshHOFRank() { Unbuilt("rankings"); }
};

}  // namespace zelk
