#pragma once

#include <array>
#include <cstdint>

#include "engine/core/routine.h"
#include "engine/gfx/camera.h"
#include "games/common/view/card_animator_base_pk.h"
#include "ui/layout.h"

namespace zelk {

class BettingState_PK;
class ChooseCard_Timer_PK;
class OpenTimer_PK;

// The flat overlay over the seven-card table: each place's bubble with its turn ring, the start count, the bar and
// the prompt of the own card choice, the lead marker, the standby sign, the hand's number and the player's net result
// at this table. It works in places, 0 to 4, the own being 2.
class InGameUI_PK : public Component {
public:
    static constexpr int kPlaces = 5;
    static constexpr int kOwnPlace = 2;
    // How long the lead marker takes between seats, and how long the prompt fades.
    static constexpr float kZelkMove = 0.2f;
    static constexpr float kPromptFade = 0.5f;
    // Where the lead marker stands for each place, on the table: below the opponents' rows, and beside the own fan,
    // whose raised cards it would otherwise cover.
    static constexpr std::array<Vec3, kPlaces> PK_ZELK_ROOT_{
        Vec3{-2.05f, 0, -0.7f}, Vec3{-2.05f, 0, 0.9f}, Vec3{1.2f, 0, 1.0f}, Vec3{2.6f, 0, 0.9f}, Vec3{2.6f, 0, -0.7f}};

    struct Parts {
        std::array<Ref<BettingState_PK>, kPlaces> BettingState_PK_;
        Ref<OpenTimer_PK> OpenTimer_PK_;
        Ref<ChooseCard_Timer_PK> ChooseCard_Timer_PK_;
        // The camera that sees the table, through which the marker finds its place.
        Ref<Camera> WorldCamera_;
        // Where the marker stands for each place; a game whose seats lie elsewhere gives its own.
        std::array<Vec3, kPlaces> zelkRoots = PK_ZELK_ROOT_;
    };
    void bind(const ui::Layout& view, Parts parts);

    void Init() { Clear(); }
    void Clear();
    // 0 hides either.
    void ShowOpenTimer(float time);
    void ShowChooseCardTimer(float time);
    // A place below 0 hides the marker; else it glides there in that time, or is put there at once with bSync.
    void ShowHide_Zelk(int ScreenIndex, float fMoveTime, bool bSync);
    static Vec3 PK_GetZelk_Pos(int ScreenIndex, int CardIndex, int TotalCardCount) {
        return GetZelk_Pos(PK_ZELK_ROOT_, ScreenIndex, CardIndex, TotalCardCount);
    }
    // A place's point, moved along the row of a seat's cards.
    static Vec3 GetZelk_Pos(const std::array<Vec3, kPlaces>& roots, int ScreenIndex, int CardIndex, int TotalCardCount);
    // 0 hides the prompt, 1 asks for the card to throw away at full strength, 2 for the card to open, 3 for the card
    // to throw away again, 4 fades it out.
    void ShowHide_Card_Throw_Open_Text(int state);
    Routine EM_Hide_Card_Throw_Open_Text();
    void SetStandby(bool bStandby);
    void SetSequence(int64_t value);
    int64_t GetSequence() const { return GameSeq_; }
    void SetRvenue(int64_t value);

    // A place's turn: only the own one beeps and calls back.
    void SetTimer(int ScreenIndex, float fTime, Delegate_PK::CallBack TimeStopCallback);
    void TimerStop(int ScreenIndex);
    void StopTimer(int ScreenIndex);
    // A text id of an action word, or -1.
    void SetStatus(int ScreenIndex, int state);
    BettingState_PK& bettingState(int ScreenIndex) const { return *BettingState_PK_.at(ScreenIndex); }
    // The marker's place while it is shown, else -1.
    int zelkPlace() const { return zelkPlace_; }

private:
    ui::Layout view_;
    Ref<Node> Standby_;
    Ref<ui::Label> Label_Standby_Text_;
    Ref<Node> Card_ThrowOpen_;
    Ref<ui::Label> Label_ThrowOpenText_;
    Ref<ui::Label> Label_Sequence_Text_;
    Ref<ui::Label> Label_Rvenue_Text_;
    std::array<Ref<BettingState_PK>, kPlaces> BettingState_PK_{};
    Ref<OpenTimer_PK> OpenTimer_PK_;
    Ref<ChooseCard_Timer_PK> ChooseCard_Timer_PK_;
    Ref<Node> Zelk_;
    Ref<Camera> WorldCamera_;
    std::array<Vec3, kPlaces> zelkRoots_ = PK_ZELK_ROOT_;
    int64_t GameSeq_ = 0;
    int zelkPlace_ = -1;
    RoutineHandle chooseBar_;
    RoutineHandle promptFade_;
};

}  // namespace zelk
