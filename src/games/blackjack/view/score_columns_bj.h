#pragma once

#include <map>

#include "games/blackjack/model/score_info_manager_bj.h"
#include "ui/layout.h"

namespace zelk {

// The rounds of a Blackjack shoe side by side, oldest first, with the legend of their marks. The table's scoreboard and
// the lobby's start panel each hold one. Add it to a bare node; it fills 1400 x 560.
class ScoreColumns_BJ : public Component {
public:
    void Clear();
    void Refresh(const ScoreInfoList_BJ& rounds);
    // Adds that round's column, or draws it again.
    void Refresh(const ScoreInfo_BJ& round);
    // Brings the newest rounds into sight.
    void Reposition();

private:
    void awake() override;
    void Set(const ScoreInfo_BJ& round);

    ui::Layout view_;
    // By game index.
    std::map<int64_t, ui::Layout> columns_;
};

}  // namespace zelk
