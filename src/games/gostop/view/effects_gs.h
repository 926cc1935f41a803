#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/node.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"
#include "ui/layout.h"

namespace zelk {

// The words and marks that a play sets off: jjok, ppeok, a sweep, a bomb, a made set, a go, a stop.
class Panel_PopupEffect_Manager_GS : public Component {
public:
    void Init();
    void Hide();
    void Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT TurnResult, uint8_t Count, Vec2 Taget);
    void Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy);
    void Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy);
    void Hide_PopUpEffect_2_Jokbo();
    void Show_Effect_PeeCount(int Count, bool bMy);
    void Show_Effect_GoCount(uint8_t GoCount, bool bMy);
    void Show_Effect_First_Fuck(int64_t Chip, Vec2 Taget);
    void Show_Effect_JaFuck(Vec2 Taget);
    void Show_Effect_PanClear();
    void Show_Effect_Stop();
    bool isShow_Effect_Stop() const { return stopShown_; }
    void Show_Effect_Bomb(Vec2 Taget, int BombCount);
    void Show_Effect_Looser(uint8_t GoCount);
    void Hide_Effect_Looser();
    void Show_Effect_Made();

    // Where the own and the other side's piles stand on the canvas, for what is shown at them.
    std::array<Vec2, 2> PileAt_{};

private:
    void awake() override;
    // A word that pops up at a point and goes after its time.
    void word(std::string_view name, std::string text, Vec2 at, double seconds);

    ui::Layout view_;
    // Each combo is announced once a game.
    std::array<bool, 12> announced_{};
    std::array<bool, 12> warned_{};
    bool stopShown_ = false;
};

// The result of a game: who won, by how much, with the score and its factors.
class Panel_GameResult_GS : public Component {
public:
    bool isShow = false;
    // The window closed early; and the leave that its exit button asks for.
    std::function<void()> onClose;
    std::function<void()> onExit;

    void Show(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, std::string_view Name);
    void Hide();

private:
    void awake() override;
    void OnBTN_Close();
    void OnBTN_Exit();

    ui::Layout view_;
};

}  // namespace zelk
