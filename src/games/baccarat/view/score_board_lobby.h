#pragma once

#include "games/baccarat/protocol/baccarat_types.h"
#include "ui/layout.h"

namespace zelk {

// A small bead plate, eight results to a column. Add it to a bare node, which is the centre of the first bead.
class ScoreBoard_Lobby : public Component {
public:
    static constexpr int MaxX_ = 16;
    static constexpr int MaxY_ = 8;

    void Init() { node().destroyChildren(); }
    void Add(SCORE_DATA score);

private:
    void awake() override;

    ui::Layout view_;
};

}  // namespace zelk
