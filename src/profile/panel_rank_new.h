#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/window.h"
#include "profile/protocol/rank_records.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

namespace ui {
class Layout;
}  // namespace ui
class Rank_My;
class RankListItem;

// The lobby board's list: the live page round the own rank, or the shown day's ranking, with the own-rank marker over
// it. Its rows are recycled as it scrolls.
class TableListView_Daily_NEW : public Component {
public:
    void bind(const ui::Layout& view);
    // Rebuilds from the live page, or from that day's ranking.
    void _BuildList_NEW(const std::string& ShowDate);
    void Hide();
    void Reset() { CUIListView_.Reset(); }
    void ListItemCreate() { CUIListView_.ListItemCreate(); }
    // At the list's ends: the next page, up or down.
    void OnValueChange();
    // Pages wait this long after the board first shows.
    void startScrollBlock() { DelayCnt_Req_RealTImeRank_Scroll = kScrollBlockSeconds; }

    Rank_My& marker() const { return *Rank_My_; }
    const std::vector<int>& shownRanks() const { return ItemList_; }
    // The row that draws that rank now, if one does.
    Node* rowOf(int rank) const;

private:
    static constexpr float kScrollBlockSeconds = 2;
    static constexpr float kFocusRepositionSeconds = 0.4f;

    void update() override;
    void OnUpdateItem(int index, Node& row);
    Routine EM_Focus(int index);

    CUIListView CUIListView_;
    Ref<Node> Rank_LoadMore_;
    Ref<Rank_My> Rank_My_;
    std::vector<int> ItemList_;
    std::string ShowDate_;
    float DelayCnt_Req_RealTImeRank_Scroll = 0;
    // Only the player's own scrolling pages: the list's own springs to a row end at its ends too.
    bool scrolledByHand_ = false;
};

// The lobby's daily-ranking board. It keeps the lobby's daily ranking fresh, and the entry last tapped in any
// ranking, whose neighbours the profile's arrows step to.
class Panel_Rank_NEW : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_", WindowKind::Hall, WindowHome::Scene};

    Panel_Rank_NEW() : Window("profile/panel_rank_new", {.dims = false, .backKeyCloses = false, .animated = false}) {}

    // At every lobby start and when the ranking window closes: the latest day, from its first rank.
    void Show();
    void Hide() override;
    void OnBTN_Daily();
    void OnBTN_DayLeft() { moveDay(-1); }
    void OnBTN_DayRight() { moveDay(+1); }
    void OnBTN_HallOfFame();
    void OnBTN_RankTop10();
    void RefreshDailyRank(const std::string& ShowDate);
    void RefreshHOFRank() {}
    // The marker's climb keeps the hall's moving things on.
    bool isOwnRowAnimating() const;
    // The entry that many ranks after the chosen one (before it for a negative step), in the ranking it came from;
    // null where there is none.
    const RANK_DATA* GetRankData_From_SelectedRankItem(int step) const;
    // A row's tap: it chooses the entry and opens its profile.
    void OnBTN_RankItem(const RANK_DATA& entry, RankType type);
    // The profile's arrows: a neighbour in the same ranking.
    void OnBTN_RankItem(const RANK_DATA& entry) { OnBTN_RankItem(entry, selectedType_, selectedDay_); }

    const std::optional<RANK_DATA>& selected() const { return Selected_RANK_DATA; }
    const std::string& shownDay() const { return ShowDate_; }
    TableListView_Daily_NEW& list() const { return *TableListView_Daily_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void update() override;

    void firstActivation();
    void showDaily();
    void moveDay(int step);
    void OnBTN_RankItem(const RANK_DATA& entry, RankType type, std::string day);

    Ref<TableListView_Daily_NEW> TableListView_Daily_;
    std::string ShowDate_;
    std::string Show_NowDate_;
    std::optional<RANK_DATA> Selected_RANK_DATA;
    RankType selectedType_ = RankType::DAILY_RANK;
    std::string selectedDay_;
    bool started_ = false;
};

// The top-ten popup's list: ranks from 4 on the live route, the shown day on the game server's.
class TableListView_Daily_NEW_Top : public Component {
public:
    void bind(const ui::Layout& view);
    void _BuildList_NEW(const std::string& ShowDate);
    void OnValueChange();

private:
    static constexpr float kPageSeconds = 1;

    void update() override;
    void OnUpdateItem(int index, Node& row);
    Routine EM_FocusFirst();

    CUIListView CUIListView_;
    Ref<ui::ScrollView> SV_;
    Ref<Node> Rank_LoadMore_;
    std::vector<int> ItemList_;
    std::string ShowDate_;
    float DelayCnt_Req_RealTImeRank_Scroll = 0;
    bool scrolledByHand_ = false;
};

// The board's popup of the first ten: the first three large, the others in a list beneath.
class Panel_Rank_NEW_Top : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Rank_NEW_Top_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Rank_NEW_Top() : Window("profile/panel_rank_new_top", {.animated = false}) {}

    void Show();
    void Hide() override;
    void OnBTN_Daily();
    // Also when the first ten come from the node server, open or not.
    void Refresh();
    const RANK_DATA* GetRankData_From_SelectedRankItem_Top(int step) const;

private:
    static constexpr float kBackdropAlphaRate = 0.1f;

    void bind(const ui::Layout& view) override;
    void update() override;
    void onClosed() override;
    void showDaily();
    Routine EM_Show();

    std::array<Ref<RankListItem>, 3> RankListItem_Top3{};
    std::array<Ref<Node>, 3> Widget_Rank3_{};
    Ref<Node> Widget_TableListView_;
    Ref<TableListView_Daily_NEW_Top> TableListView_Daily_NEW_Top_;
    std::string ShowDate_;
    std::string Show_NowDate_;
};

}  // namespace zelk
