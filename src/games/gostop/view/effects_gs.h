#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/node.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"
#include "games/gostop/view/character_gs.h"
#include "games/gostop/view/effect_popups_gs.h"
#include "ui/layout.h"

namespace zelk {

// The rising line of a set made by a side that can stop: it shows for its moment and hides itself.
class Effect_Up_Line_GS : public Component {
public:
    Ref<engine::Animator> Animator_;

    void Show();
    void Hide();

private:
    void awake() override;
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
    // Places a word over a point of the canvas, higher by a card's height.
    void SetPosition(Node& src_trn, Vec2 des_trn) const;

    // Where each side's piles stand on the canvas, by Pile.
    std::array<Vec2, 4> Another_Jokbo_{};
    std::array<Vec2, 4> Player_Jokbo_{};
    Ref<PopUp_Effect_Looser_GS> PopUp_Effect_Looser_GS_;
    Ref<PopUp_Effect_GoCount_GS> PopUp_Effect_GoCount_GS_;
    Ref<PopUp_Effect_First_Fuck_GS> PopUp_Effect_First_Fuck_GS_;
    Ref<PopUp_Effect_Text_GS> PopUp_Effect_Jjok_GS_;
    Ref<PopUp_Effect_Text_GS> PopUp_Effect_DdaDdak_GS_;
    Ref<PopUp_Effect_Text_GS> PopUp_Effect_JaFuck_GS_;
    Ref<PopUp_Effect_Text_GS> PopUp_Effect_Stop_GS_;
    Ref<PopUp_Effect_Text_GS> PopUp_Effect_Clear_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_Chodan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_Chungdan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_Hongdan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_Godori_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_Bi_Kwang_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_3_Kwang_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_4_Kwang_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_5_Kwang_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_PeeCount_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_2_Chodan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_2_Chungdan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_2_Hongdan_GS_;
    Ref<PopUp_Effect_Jokbo_GS> PopUp_Effect_2_Godori_GS_;
    Ref<Effect_Up_Line_GS> Effect_Made_;
    std::array<bool, 7> bJokBo_State_{};
    std::array<bool, 7> bJokBo_2_State_{};

private:
    void awake() override;
    // The English words under the lettering; Korean players read the lettering itself.
    Vec2 pileAt(bool bMy, Pile pile) const { return (bMy ? Player_Jokbo_ : Another_Jokbo_)[pile]; }
    void standClear(PopUp_Effect_Jokbo_GS& caption, bool bMy) const;
    void standApart(PopUp_Effect_Jokbo_GS& alert, std::span<const Ref<PopUp_Effect_Jokbo_GS>> others) const;
    std::array<Ref<PopUp_Effect_GS>, 21> all() const;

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
    // The panel's own character, for a drawn game.
    Ref<CharacterAnimaion_GS> CharacterAnimaion_GS_;
    // The table's character, which answers a win or a loss.
    Ref<Panel_Character_GS> Panel_Character_GS_;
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
