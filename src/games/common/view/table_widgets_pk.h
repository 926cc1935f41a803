#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/node.h"
#include "foundation/strings/string_number.h"
#include "games/common/protocol/five_seat_records.h"
#include "games/common/view/card_animator_base_pk.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "widgets/table/seat_info.h"

namespace zelk {

class BettingState_PK;
class Particle_PK;
class Effect_TimeGage;

// The word that a seat's bubble shows for its last action; none for the ante.
std::optional<STRING_NUMBER> actionWord(five_seat::Action action);

// What a five-seat table says over a seat: its fold, its all-in, or during a betting round its last action. An all-in
// seat that then checks or calls for nothing says that.
template <class Play>
std::optional<STRING_NUMBER> seatWord(const Play& play, int seat, bool betting) {
    using PlayState = typename Play::PlayState;
    const PlayState playing = play.GetPlayState(seat);
    if (playing == PlayState::DIE || play.isDie(seat)) return STRING_NUMBER::WORD_DIE;
    const auto& user = play.GetUserInfo(seat);
    const bool saysAction = betting && play.Cur_Act_Index_ != seat;
    if (playing != PlayState::NONE && play.isGamePlay(seat) && play.GetCurChip(seat) <= 0) {
        if (!saysAction || !user.BetNothing()) return STRING_NUMBER::WORD_ALLIN;
        return user.GetAction() == five_seat::Action::CALL ? STRING_NUMBER::WORD_CALL : STRING_NUMBER::WORD_CHECK;
    }
    if (saysAction) return actionWord(user.GetAction());
    return std::nullopt;
}

// An amount in digit tiles on the 3D table, which counts up to a new amount in about 24 frames and drops to a lower
// one at once; with an all-in mark if it has one. Tile i shows character i of the amount's text.
class Number_PK : public SeatChipDisplay {
public:
    static constexpr int kCountUpFrames = 24;

    // The grid that lays the tiles out, the holder of the tile, the tile, and the all-in mark if there is one.
    void bind(Ref<Node> grid, Ref<Node> prefabsRoot, Ref<Node> prefabsImage, Ref<Node> allin);
    int64_t number() const { return m_nNumber; }
    void setNumber(int64_t value) override;
    void setAllin(bool allIn) override { bAllin(allIn); }
    void bAllin(bool shown);
    void Init();
    void DrawMoneyAnim();
    int64_t shown() const { return number_Display; }
    // The characters drawn, as their tiles show them.
    std::string shownText() const;

    int Length_ = 30;
    std::vector<Ref<Node>> imageList;

private:
    void onEnable() override { Init(); }
    Routine EM_MoneyAnim();

    Ref<Node> NumberGrid_PK_;
    Ref<Node> PrefabsRoot_;
    Ref<Node> PrefabsImage_;
    Ref<Node> Allin_;
    int64_t m_nNumber = 0;
    bool m_bInit = false;
    int64_t number_Display = 0;
};

// A countdown in whole seconds that ticks at each second and clicks as its last one ends.
class OpenTimer_PK : public Component {
public:
    void Show(float ftime);
    bool isRunning() const { return RunTime_ > 0; }

protected:
    // Go-Stop's counts down in silence.
    bool ticksAloud_ = true;

private:
    void awake() override { UILabel_Time_ = node().getInChildren<ui::Label>(); }
    void update() override;

    Ref<ui::Label> UILabel_Time_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    int temp_time_old = 0;
    RoutineHandle click_;
};

// The bar of a card choice: green and full, red and beeping under its last 45 %.
class ChooseCard_Timer_PK : public Component {
public:
    static constexpr float kAlertBelow = 0.45f;
    static constexpr double kAlertEvery = 0.6;

    void bind(Ref<ui::Sprite> bar) { Sprite_Bar_ = std::move(bar); }
    void Show(float ftime);
    // Red and beeping.
    bool alerted() const { return bAlertTime_ && RunTime_ > 0; }
    float fill() const { return Sprite_Bar_ ? Sprite_Bar_->fillAmount() : 0; }

private:
    void update() override;
    Routine alert();

    Ref<ui::Sprite> Sprite_Bar_;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    bool bAlertTime_ = true;
    RoutineHandle alert_;
};

// A seat's bubble: the word of its last action in that action's colour, and the ring of its turn with an alert and a
// ring wave; the own ring beeps. When the time is up it calls back.
class BettingState_PK : public Component {
public:
    // The bubble comes and goes; the bubble's owner, on which this lives, stays, and so does the ring.
    struct Parts {
        Ref<Node> bubble;
        Ref<ui::Sprite> Sprite_Timer_;
        Ref<ui::Sprite> Sprite_Timer2_;
        Ref<Effect_TimeGage> Effect_TimeGage_;
        Ref<ui::Label> Label_State_;
        Ref<Node> Root_Avata_;
        Ref<Particle_PK> Effect_RingWave_;
        // The pill wears its word's colour, which stays when the word greys, so that the last action still reads.
        bool tintsBubble = false;
    };
    static constexpr float kAlertFrom = 0.55f;

    void bind(Parts parts);
    // A text id of an action word; below 0 the word hides. The word greys after fWait seconds.
    void Show(int state, float fWait);
    void Show_Wait();
    void SetText(std::string_view text);
    void OnTimer(float ftime, bool MyTimer, Delegate_PK::CallBack TimeStopCallback);
    void Hide();
    int shownState() const { return state_; }
    bool isTiming() const { return RunTime_ > 0; }
    // The colour of an action word's text id.
    static Color colourOf(int state);

protected:
    // A game's own words and colours; the idle colour keeps the word shown before.
    virtual Color wordColour(int state) const { return colourOf(state); }
    // What follows a word: here it greys after the wait.
    virtual Routine afterWord(int state, float fWait);
    Parts& parts() { return parts_; }
    void stopAlert() { alert_.stop(); }

private:
    void update() override;
    void pop(Node& target);
    Routine alert();

    Parts parts_;
    int state_ = -1;
    float RunTime_ = 0;
    float Elapsed_Time_ = 0;
    bool bAlertTime_ = false;
    bool bMyTimer_ = false;
    Delegate_PK::CallBack TimeStopCallback_;
    engine::Curve animationCurve{{0, 1.0f}, {0.7f, 1.5f}, {1.0f, 1.0f}};
    RoutineHandle wait_;
    RoutineHandle alert_;
};

// Puts the word on the seat's bubble, which pops as it comes and greys a second later; with none the bubble goes
// unless the seat's turn runs. A seat that has folded sits back.
void showSeatWord(std::optional<STRING_NUMBER> word, BettingState_PK& bubble, Node& status, Node& seat);

}  // namespace zelk
