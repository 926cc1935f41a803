#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/unbuilt.h"

namespace zelk {

struct RANK_DATA;

// The lobby's daily-ranking board.
class Panel_Rank_NEW : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_", WindowKind::Hall, WindowHome::Scene};

    void Show() { Unbuilt("ranking board"); }
    void RefreshDailyRank(const std::string& /*showData*/) { Unbuilt("ranking board"); }
    void RefreshHOFRank() { Unbuilt("ranking board"); }
    bool isOwnRowAnimating() const { return false; }
    // The entry that many ranks after the chosen one (before it for a negative step); null where there is none.
    const RANK_DATA* GetRankData_From_SelectedRankItem(int /*step*/) const { return nullptr; }
    // A row's tap: it chooses the entry and opens its profile.
    void OnBTN_RankItem(const RANK_DATA& /*entry*/) { Unbuilt("ranking board"); }
};

// The board's popup of the first ten.
class Panel_Rank_NEW_Top : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_Top_", WindowKind::FullScreen, WindowHome::Scene};

    const RANK_DATA* GetRankData_From_SelectedRankItem_Top(int /*step*/) const { return nullptr; }
    void Refresh() {}
};

}  // namespace zelk
