/*
 * Drives the widgets that lie flat over the table: bubbles with turn timers, the start count, the
 * card-choice bar and prompt, the lead marker and the labels. bind gathers the widgets and the
 * camera and has to run before Init or Clear, which use them without a check. After that the table
 * pushes its state in through the setters. Two waits outlast their call, the one that hides the
 * choice bar and the one that fades the prompt. Both keep a handle, so that a newer call can stop
 * them.
 */
#include "games/poker/view/in_game_ui_pk.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/node_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/table_widgets_pk.h"
#include "ui/label.h"
#include "ui/text/format.h"
#include "widgets/effects/table_tweens.h"

namespace zelk {
namespace {

constexpr float kCardStep = -0.25f;
constexpr float kStatusWait = 1;

}  // namespace

void InGameUI_PK::bind(const ui::Layout& view, Parts parts) {
    view_ = view;
    Standby_ = view_.find("Label_Standby");
    Label_Standby_Text_ = view_.find<ui::Label>("Label_Standby");
    Card_ThrowOpen_ = view_.find("Card_ThrowOpen_");
    Label_ThrowOpenText_ = view_.find<ui::Label>("Card_ThrowOpen_/Label_ThrowOpenText_");
    Label_Sequence_Text_ = view_.find<ui::Label>("Label_Sequence_Text_");
    Label_Rvenue_Text_ = view_.find<ui::Label>("Label_Rvenue_Text_");
    Zelk_ = view_.find("Zelk_");
    BettingState_PK_ = parts.BettingState_PK_;
    OpenTimer_PK_ = std::move(parts.OpenTimer_PK_);
    ChooseCard_Timer_PK_ = std::move(parts.ChooseCard_Timer_PK_);
    WorldCamera_ = std::move(parts.WorldCamera_);
    zelkRoots_ = parts.zelkRoots;
    view_.show("OBJ_Sequence_Rvenue_");
}

// The net result is not reset here and stays on the label from hand to hand, while the hand's
// number falls back to 0 until SetSequence gives the next one.
void InGameUI_PK::Clear() {
    for (const Ref<BettingState_PK>& bubble : BettingState_PK_) bubble->Hide();
    ShowOpenTimer(0);
    ShowChooseCardTimer(0);
    ShowHide_Zelk(-1, kZelkMove, false);
    ShowHide_Card_Throw_Open_Text(0);
    SetStandby(false);
    SetSequence(0);
}

void InGameUI_PK::ShowOpenTimer(float time) {
    OpenTimer_PK_->Show(time);
}

// The bar goes once its time has run.
void InGameUI_PK::ShowChooseCardTimer(float time) {
    Node& bar = ChooseCard_Timer_PK_->node();
    bar.setActive(time > 0);
    ChooseCard_Timer_PK_->Show(time);
    // The earlier wait is stopped even when the bar is being hidden. Left running, it would switch
    // off a bar shown again meanwhile: with 10 seconds begun and a new 10 after 4, the bar would
    // go 6 seconds into the second count.
    chooseBar_.stop();
    if (time <= 0) return;
    // The routine takes the bar and the time as parameters, not captures, because the lambda
    // object is gone by the time the wait ends, while parameters live on in the coroutine's frame.
    chooseBar_ = startRoutine([](Node& shown, double seconds) -> Routine {
        co_await engine::seconds(seconds);
        shown.setActive(false);
    }(bar, time));
}

// The shift is centred on the row. Of 7 cards, index 0 gives 0 - 6 = -6 steps, or +1.5 in x, index
// 3 gives 0 and index 6 gives 6 steps, or -1.5, so neighbours lie 0.5 apart. ScreenIndex must be a
// valid place, since at() throws otherwise.
Vec3 InGameUI_PK::GetZelk_Pos(const std::array<Vec3, kPlaces>& roots, int ScreenIndex, int CardIndex,
                              int TotalCardCount) {
    Vec3 anchor = roots.at(ScreenIndex);
    anchor.x += static_cast<float>(CardIndex - std::abs(CardIndex + 1 - TotalCardCount)) * kCardStep;
    return anchor;
}

void InGameUI_PK::ShowHide_Zelk(int ScreenIndex, float fMoveTime, bool bSync) {
    Node& marker = *Zelk_;
    if (ScreenIndex < 0 || ScreenIndex >= kPlaces) {
        // A glide still under way would go on moving the marker after the reset below, so it ends
        // first.
        engine::stopTweens(marker);
        marker.setPosition(Vec3(0));
        marker.setScale(1);
        marker.setActive(false);
        zelkPlace_ = -1;
        return;
    }
    // The roots are points on the table, but the marker belongs to the overlay, so its target has
    // to be worked out through the table's camera.
    const Vec3 at = ConstFunctions::OverlayPosition(marker, zelkRoots_.at(ScreenIndex), *WorldCamera_);
    marker.setActive(true);
    zelkPlace_ = ScreenIndex;
    engine::stopTweens(marker);
    if (bSync || fMoveTime <= 0) {
        marker.setPosition(at);
    } else {
        engine::tweenPosition(marker, at, fMoveTime);
    }
    playSound(SOUND_NUMBER::DRIVER_MOVE);
}

// Whatever state shows the prompt shows it whole, so that a prompt faded at the end of one choice is seen again at
// the next.
void InGameUI_PK::ShowHide_Card_Throw_Open_Text(int state) {
    Node& prompt = *Card_ThrowOpen_;
    const auto show = [&](STRING_NUMBER text) {
        // A fade that went on would switch the prompt off when its time ran out, although a new
        // text had just been put up.
        promptFade_.stop();
        Label_ThrowOpenText_->setText(ui::format("[474747]{0}", tr(text)));
        prompt.setActive(true);
        TweenAlpha_PK::Begin(prompt, 0, 1);
    };
    switch (state) {
        case 0:
            promptFade_.stop();
            prompt.setActive(false);
            return;
        case 1:
        case 3: return show(STRING_NUMBER::CHOOSE_DRAW_CARD);
        case 2: return show(STRING_NUMBER::CHOOSE_OPEN_CARD);
        case 4:
            // Asking for the fade again while it runs changes nothing, so the first one keeps its
            // end time, and a prompt already hidden is not faded.
            if (prompt.activeSelf() && !promptFade_.running())
                promptFade_ = startRoutine(EM_Hide_Card_Throw_Open_Text());
            return;
        default: return;
    }
}

Routine InGameUI_PK::EM_Hide_Card_Throw_Open_Text() {
    TweenAlpha_PK::Begin(*Card_ThrowOpen_, kPromptFade, 0);
    co_await seconds(kPromptFade);
    Card_ThrowOpen_->setActive(false);
}

void InGameUI_PK::SetStandby(bool bStandby) {
    Label_Standby_Text_->setText(tr(STRING_NUMBER::WAIT_FOR_NEXT_GAME));
    Standby_->setActive(bStandby);
}

void InGameUI_PK::SetSequence(int64_t value) {
    GameSeq_ = value;
    Label_Sequence_Text_->setText(ui::format("[FFFF00]Seq : {0}", ConstFunctions::GetStringWith3Dot(value)));
}

void InGameUI_PK::SetRvenue(int64_t value) {
    showRevenue(view_, value);
}

// A place outside 0 to 4 is ignored here, while the three methods below reach the bubble through
// at(), which throws for it. The callback is dropped for the other seats.
void InGameUI_PK::SetTimer(int ScreenIndex, float fTime, Delegate_PK::CallBack TimeStopCallback) {
    if (ScreenIndex < 0 || ScreenIndex >= kPlaces) return;
    if (ScreenIndex == kOwnPlace) return bettingState(ScreenIndex).OnTimer(fTime, true, std::move(TimeStopCallback));
    bettingState(ScreenIndex).OnTimer(fTime, false, {});
}

void InGameUI_PK::TimerStop(int ScreenIndex) {
    bettingState(ScreenIndex).OnTimer(0, false, {});
}

void InGameUI_PK::StopTimer(int ScreenIndex) {
    bettingState(ScreenIndex).Hide();
}

void InGameUI_PK::SetStatus(int ScreenIndex, int state) {
    bettingState(ScreenIndex).Show(state, kStatusWait);
}

}  // namespace zelk
