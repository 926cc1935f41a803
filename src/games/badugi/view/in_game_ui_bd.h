#pragma once

#include <array>

#include "engine/core/routine.h"
#include "games/poker/view/in_game_ui_pk.h"

namespace zelk::ui {
class Label;
}

namespace zelk {

class TimeBar_BD;

// The flat overlay over the Badugi table: the seven-card overlay, with the bars of the other places while they choose
// the cards to change, the prompt of the own change, and the lead marker at the Badugi seats.
class InGameUI_BD : public InGameUI_PK {
public:
    // Where the lead marker stands for each place, on the table.
    static constexpr std::array<Vec3, kPlaces> BD_ZELK_ROOT_{Vec3{-2.5f, 0, -0.57f}, Vec3{-2.5f, 0, 0.75f},
                                                             Vec3{1.57f, 0, 1.65f}, Vec3{2.6f, 0, 0.75f},
                                                             Vec3{2.6f, 0, -0.57f}};
    static Vec3 BD_GetZelk_Pos(int ScreenIndex, int CardIndex, int TotalCardCount) {
        return GetZelk_Pos(BD_ZELK_ROOT_, ScreenIndex, CardIndex, TotalCardCount);
    }

    // `overlay` holds the prompt of the own change; the bars are by place, the own place's unused.
    void bind(const ui::Layout& view, const ui::Layout& overlay, Parts parts,
              std::array<Ref<TimeBar_BD>, kPlaces> TimeBar_BD);

    void Init() { Clear(); }
    void Clear();
    // 1 shows the prompt at full strength, 0 hides it at once, anything else fades it out.
    void ShowHide_SelectChangeCard_Text(int state);
    Routine EM_Hide_SelectChangeCard_Text();
    bool isSelectChangeCardShown() const;
    // Another place's bar while it chooses, without a callback.
    void SetChangeCardTimer(int ScreenSeatIndex, float fTime);
    void StopChangeCardTimer(int ScreenSeatIndex);
    void StopChangeCardTimer();

private:
    Ref<Node> SelectChangeCard_;
    Ref<ui::Label> Label_SelectChangeCard_;
    std::array<Ref<TimeBar_BD>, kPlaces> TimeBar_BD_{};
    RoutineHandle selectFade_;
};

}  // namespace zelk
