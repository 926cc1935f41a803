#pragma once

// The parts that both game views of the game centre share: the turning board, the countdown to the end of betting,
// the bet and result badge, and the two history lists.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "minigames/protocol/game_center_records.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui

// Turns its node about z in a loop: one full turn takes `duration` seconds (its magnitude), and 0 holds it still.
class Turning : public Component {
public:
    void setDuration(float duration) { duration_ = duration; }
    float duration() const { return duration_; }
    // The current rotation, from 0 up to 360 degrees.
    float angle() const { return angle_; }
    void setAngle(float degrees);

private:
    void update() override;

    float duration_ = 0;
    float angle_ = 0;
};

// The seconds left to bet on the game that takes bets, ticking once a second.
class GC_TimeUpdate : public Component {
public:
    explicit GC_TimeUpdate(const ui::Layout& view);

    void Show(GC_GAME_TYPE type);
    void Hide();

    // What is added to "now" before it is compared with the end of betting, in hours.
    int32_t kor_time_ = 9;

private:
    Routine Count(GC_GAME_TYPE type);

    Ref<ui::Label> LB_GameSeq_;
    Ref<ui::Label> LB_LeftTime_;
    RoutineHandle counting_;
};

// The seconds left to bet on a game: its end of betting against the device's UTC time, both shifted by the game's
// hours, in single precision and truncated toward zero.
int32_t gcSecondsLeft(int64_t unixBetEnd, int32_t addHours);

// The player's bet while a game runs, and win or loss once it is decided. `sides` are the pictures of the game's two
// sides.
class GC_Result : public Component {
public:
    GC_Result(const ui::Layout& view, std::array<std::string_view, 2> sides);

    // `side` is 1 or 2 for the game's sides, 0 for none.
    void ShowIng(int GameSeq, int64_t BetValue, uint8_t side);
    void ShowResult(int64_t BetMoney, int64_t WinMoney);
    void Hide();

private:
    ui::Layout view_;
    std::array<std::string_view, 2> sides_;
};

// One row of a history, whatever the game.
struct GcHistoryRow {
    int32_t GameSeq_ = 0;
    uint8_t result = 0;
    uint8_t betType = 0;
    int64_t BetValue_ = 0;
    int64_t GetValue_ = 0;
};

// A history list: a fixed number of cells, built once from a template and bound newest first. A game list lays its
// cells in five columns and pops its newest in; an own-bet list has one column of rows with the amounts.
class GcHistoryList : public Component {
public:
    struct Kind {
        int cells;
        bool bets;
        std::array<std::string_view, 2> sides;
    };

    GcHistoryList(const ui::Layout& view, Kind kind, std::function<std::vector<GcHistoryRow>()> rows);

    void Make_Init();
    void RebindData();
    void ResetToTop();
    bool isShown() const;

    Ref<Node> ObjectList_;
    Ref<ui::ScrollView> UIScrollView_;
    std::vector<ui::Layout> RSTDataList_;

private:
    void SetInit(const ui::Layout& cell) const;
    void SetRst(const ui::Layout& cell, const GcHistoryRow& row) const;
    void showSide(const ui::Layout& cell, std::string_view sprite, uint8_t side) const;

    ui::Layout view_;
    Kind kind_;
    std::function<std::vector<GcHistoryRow>()> rows_;
};

// Rows of the manager's lists.
template <class Entry>
std::vector<GcHistoryRow> gcGameRows(const std::vector<Entry>& list) {
    std::vector<GcHistoryRow> rows;
    for (const Entry& entry : list) rows.push_back({entry.GameSeq_, static_cast<uint8_t>(entry.ResultType_)});
    return rows;
}

template <class Entry>
std::vector<GcHistoryRow> gcBetRows(const std::vector<Entry>& list) {
    std::vector<GcHistoryRow> rows;
    for (const Entry& entry : list) {
        rows.push_back({entry.GameSeq_, static_cast<uint8_t>(entry.GameResult_), static_cast<uint8_t>(entry.BetType_),
                        entry.BetValue_, entry.GetValue_});
    }
    return rows;
}

}  // namespace zelk
