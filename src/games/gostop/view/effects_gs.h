#pragma once

#include <array>
#include <functional>
#include <optional>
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
    // False when the set has been announced in this game already.
    bool Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy);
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

// The result of a game's points, by kind.
class Panel_GameResult_Detail_GS : public Component {
public:
    void Show(const SC_GOSTOP_GAME_RESULT& record);
    void Hide() { node().setActive(false); }

private:
    void awake() override;

    ui::Layout view_;
};

// The result of a game: won or lost, the chips, the points with their factor, the accrual rate.
class Panel_GameResult_GS : public Component {
public:
    bool isShow = false;
    // The window closed early; and the leave that its exit button asks for.
    std::function<void()> onClose;
    std::function<void()> onExit;
    Ref<Panel_GameResult_Detail_GS> Panel_GameResult_Detail_GS_;
    std::optional<SC_GOSTOP_GAME_RESULT> SC_GOSTOP_GAME_RESULT_;

    void Show(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, std::string_view Name);
    void Hide();
    void WinLose(bool bWin);
    void WinParticle();
    void AllIn();

private:
    void awake() override;
    void OnBTN_Exit();
    void OnBTN_Confirm();
    void OnBTN_Detail();
    void OnBTN_SuperDeal();
    // The chips, the points and the rate of a game that was won or lost.
    void fillWinLose(const SC_GOSTOP_GAME_RESULT& record, int MySeatIndex, bool withPoints);

    ui::Layout view_;
};

}  // namespace zelk
