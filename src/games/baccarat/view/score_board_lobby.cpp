/*
 * Lays out results as beads, column by column; the node's child count is the next free place.
 */
#include "games/baccarat/view/score_board_lobby.h"

#include "games/baccarat/view/score_board.h"

namespace zelk {

void ScoreBoard_Lobby::awake() {
    view_ = ui::Layout::load(node(), "baccarat/score_board_lobby");
}

void ScoreBoard_Lobby::Add(SCORE_DATA score) {
    const int place = node().childCount();
    if (score.WinInfo_ == 0 || place == MaxX_ * MaxY_) return;

    ui::Sprite& bead = *view_.instantiate("pref_mark_", node()).root().get<ui::Sprite>();
    bead.setSprite(roadSpriteName(BOARD_TYPE::NORMAL, {score.WinInfo_}));
    // Place 10 is column 1, row 2, and rows run downwards. Results past the last place are
    // dropped.
    const Vec2 cell(place / MaxY_, -(place % MaxY_));
    bead.node().setPosition(Vec3(cell * bead.size(), 0));
}

}  // namespace zelk
