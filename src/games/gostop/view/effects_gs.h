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

// The rising line of a set made by a side that can stop: it shows for its moment and hides itself.
class Effect_Up_Line_GS : public Component {
public:
    void Show();
    void Hide();
};

// The words and marks that a play sets off: jjok, ppeok, a sweep, a bomb, a made set, a go, a stop. Each is lettering
// of the table's art, placed where it happens, and goes after its time; the warnings stay until hidden.
class Panel_PopupEffect_Manager_GS : public Component {
public:
    // The captions of the sets, each shown once a game; the three-bright flag covers the rain's three too.
    enum class GOSTOP_JOKBO_STATE_INDEX : uint8_t { KWANG_3, KWANG_4, KWANG_5, CHUNGDAN, HONGDAN, CHODAN, GODORI };
    // The anchors of a side's piles, in this order.
    enum Pile : uint8_t { BrightPile, AnimalPile, RibbonPile, JunkPile };

    void Init();
    void Hide();
    void Show_PopUpEffect_TurnResult(GOSTOP_TURN_RESULT TurnResult, uint8_t Count, std::optional<Vec2> Taget);
    // False when nothing was shown: the set has been announced in this game already, or is none.
    bool Show_PopUpEffect_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy);
    void Show_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType, uint8_t Count, bool bMy);
    // Hides the set's warning for good in this game.
    void Hide_PopUpEffect_2_Jokbo(GOSTOP_SCORE_TYPE ScoreType);
    void Show_Effect_PeeCount(int Count, bool bMy);
    void Show_Effect_GoCount(uint8_t GoCount, bool bMy);
    void Show_Effect_First_Fuck(int64_t Chip, std::optional<Vec2> Taget);
    void Show_Effect_JaFuck(std::optional<Vec2> Taget);
    void Show_Effect_PanClear();
    void Show_Effect_Stop();
    bool isShow_Effect_Stop() const;
    void Show_Effect_Bomb(std::optional<Vec2> Taget, int BombCount);
    void Show_Effect_Looser(uint8_t GoCount);
    void Hide_Effect_Looser();
    void Show_Effect_Made();

    // Where each side's piles stand on the canvas: [0] the other's, [1] the own, by Pile.
    std::array<std::array<Vec2, 4>, 2> Jokbo_{};
    std::array<bool, 7> bJokBo_State_{};
    std::array<bool, 7> bJokBo_2_State_{};
    Ref<Effect_Up_Line_GS> Effect_Made_;

private:
    void awake() override;
    // Pops the effect up at a point (or where it stands) and hides it after its time.
    void pop(std::string_view name, std::optional<Vec2> at, double seconds);
    void hideEffect(std::string_view name);
    // The English words under the lettering; Korean players read the lettering itself.
    void caption(std::string_view name, std::string text);
    Vec2 pileAt(bool bMy, Pile pile) const { return Jokbo_[bMy ? 1 : 0][pile]; }

    ui::Layout view_;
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
