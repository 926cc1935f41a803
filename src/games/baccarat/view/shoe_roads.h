#pragma once

#include <string_view>
#include <vector>

#include "games/baccarat/model/b_1.h"
#include "ui/layout.h"
#include "ui/toggle.h"

namespace zelk {

class ScoreBoard;

// A shoe at a glance: the five roads, the win rates and the count of cards, with their controls. The table's
// scoreboard and the lobby's start panel each hold one. Add it to a bare node; it fills 1720 x 690.
class ShoeRoads : public Component {
public:
    static constexpr int kCardsInShoe = 416;

    // Keeps the roads and figures of a second, smaller layout in step.
    void alsoShowOn(const ui::Layout& view);

    // An empty shoe.
    void Init();
    // Shows the shoe's results, but for the last `heldBack`.
    void Sync(const SCORE_BOARD_ARRAY& board, int heldBack = 0);
    // Kept back until DrawScore, because the table learns a result before its cards are dealt.
    void add(SCORE_DATA score) { B_1_.Add(score); }
    // Shows that many results.
    void DrawScore(int count);
    // How many cards of the shoe have been dealt.
    void showCardCount(int dealt);
    // For a shoe whose results are known but not how many cards it has dealt, as in the lobby.
    void hideCardCount();
    // Takes the previews away.
    void Old_Clear();

private:
    void awake() override;

    void OnBTN_OnOffTie();
    void OnBTN_AutoShow(bool on);
    void OnBTN_Player() { preview(WININFO::PLAYER); }
    void OnBTN_Banker() { preview(WININFO::BANKER); }

    void preview(WININFO winner);
    void CalcRate();
    void setText(std::string_view label, std::string_view text);

    std::vector<ui::Layout> views_;
    std::vector<Ref<ScoreBoard>> ScoreBoard_;
    Ref<ui::Toggle> CheckBox_Auto_;
    B_1 B_1_;
    // How many of its results are shown.
    int indicator_ = 0;
};

}  // namespace zelk
