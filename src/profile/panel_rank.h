#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The ranking window.
class Panel_Rank : public Component {
public:
    void OnBTN_Daily() { Unbuilt("rankings"); }
    void OnBTN_HallOfFame() { Unbuilt("rankings"); }
    void Show() { Unbuilt("rankings"); }
    void RefreshDailyRank(const std::string& /*showData*/) { Unbuilt("rankings"); }
    void RefreshGoldRank() { Unbuilt("rankings"); }
    void RefreshHOFRank() { Unbuilt("rankings"); }
};

}  // namespace zelk
