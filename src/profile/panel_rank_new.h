#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "profile/protocol/rank_records.h"

namespace zelk {

// The lobby's daily-ranking board. It keeps the lobby's daily ranking fresh, and the entry last tapped in any
// ranking, whose neighbours the profile's arrows step to.
class Panel_Rank_NEW : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_", WindowKind::Hall, WindowHome::Scene};

    // At every lobby start and when the ranking window closes: the latest day, from its first rank.
    void Show();
    void Hide();
    void RefreshDailyRank(const std::string& ShowDate);
    void RefreshHOFRank() {}
    bool isOwnRowAnimating() const { return false; }
    // The entry that many ranks after the chosen one (before it for a negative step), in the ranking it came from;
    // null where there is none.
    const RANK_DATA* GetRankData_From_SelectedRankItem(int step) const;
    // A row's tap: it chooses the entry and opens its profile.
    void OnBTN_RankItem(const RANK_DATA& entry, RankType type);
    // The profile's arrows: a neighbour in the same ranking.
    void OnBTN_RankItem(const RANK_DATA& entry) { OnBTN_RankItem(entry, selectedType_, selectedDay_); }

    const std::optional<RANK_DATA>& selected() const { return Selected_RANK_DATA; }

private:
    void update() override;
    void OnBTN_RankItem(const RANK_DATA& entry, RankType type, std::string day);

    std::string ShowDate_;
    std::string Show_NowDate_;
    std::optional<RANK_DATA> Selected_RANK_DATA;
    RankType selectedType_ = RankType::DAILY_RANK;
    std::string selectedDay_;
    bool started_ = false;
};

// The board's popup of the first ten.
class Panel_Rank_NEW_Top : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_Top_", WindowKind::FullScreen, WindowHome::Scene};

    const RANK_DATA* GetRankData_From_SelectedRankItem_Top(int /*step*/) const { return nullptr; }
    void Refresh() {}
};

}  // namespace zelk
