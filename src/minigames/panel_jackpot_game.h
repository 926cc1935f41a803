#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "foundation/window.h"
#include "minigames/protocol/jackpot_world_records.h"

namespace zelk {

class JackpotWorld_RandomBox;

// A row of the recent winners.
class Item_JPW_HighScore {
public:
    explicit Item_JPW_HighScore(Node& row);

    // An empty row without a score, or with a nameless one.
    void Set(const JACKPOTWORLD_HIGH_SCORE* pJACKPOTWORLD_HIGH_SCORE, Color pBgColor);
    Color background() const;
    Node& node() const { return *row_; }

private:
    Ref<Node> row_;
};

// Jackpot world's game view: the machines in use, the plays left and the recent winners.
class Panel_JackpotGame : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_JackpotGame_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_JackpotGame() : Window("minigames/panel_jackpot_game") {}

    void Show();
    void Hide() override;
    void SetCurSlotCount();
    void Recv_JackpotWorldHighScoreInfo(const SC_RST_JACKPOTWORLD_HIGHSCORE& pSC_RST_JACKPOTWORLD_HIGHSCORE);

    std::array<Ref<JackpotWorld_RandomBox>, DEFINE_VAL::JACKPOT_RANDOM_BOX_INFO_COUNT> JackpotWorld_RandomBox_;
    std::vector<Item_JPW_HighScore> Item_JPW_HighScores;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    // A run of plays may not be left half-way.
    void onBackKey() override;
    bool playing() const;
};

}  // namespace zelk
