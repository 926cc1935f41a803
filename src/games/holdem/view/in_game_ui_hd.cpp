/*
 * Writes the table's state straight into named layout nodes and keeps only the pot amounts and the
 * hand number as values that can be read back. bind() has to come first, since the other calls
 * reach their nodes through the layout and the marker it stores. Init() builds on Clear() and then
 * resets what Clear() leaves alone, the hand number and the marker. The countdown runs as a
 * routine whose handle lets a new call replace the one under way.
 */
#include "games/holdem/view/in_game_ui_hd.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/betting_controls.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr float kMarkerRest = 0.4f;
constexpr float kMarkerShown = 1;
constexpr double kLastSecond = 2;
constexpr double kClickAfter = 0.5;

}  // namespace

void PotInfo_HD::bind(const ui::Layout& view) {
    view_ = view;
}

void PotInfo_HD::Clear() {
    Pots_.fill(0);
    for (int index = 0; index < DEFINE_VAL::MAX_POT_COUNT; ++index) view_.hide(fmt::format("Pot_{}", index));
}

void PotInfo_HD::SetPot(int index, int64_t chip) {
    if (index < 0 || index >= DEFINE_VAL::MAX_POT_COUNT) return;
    Pots_.at(index) = chip;
    const std::string name = fmt::format("Pot_{}", index);
    // An amount of zero or less hides the label but is still stored, so GetPot() returns it.
    view_.show(name, chip > 0);
    if (chip > 0) view_.at(name).setText("Amount", ConstFunctions::GetChipsString(chip));
}

int64_t PotInfo_HD::GetPot(int index) const {
    return index >= 0 && index < DEFINE_VAL::MAX_POT_COUNT ? Pots_.at(index) : 0;
}

void InGameUI_HD::bind(const ui::Layout& view) {
    view_ = view;
    Zelk_ = view_.node("Zelk_");
    PotInfo_HD_.bind(view_.at("PotInfo_HD_"));
}

void InGameUI_HD::Init() {
    view_.show("Sprite_BOx_NEW", ConstValues::IsKoreanEdition());
    Clear();
    SetSequence(0);
    // The negative index takes the hiding branch, where the position and the time are not used.
    ShowHide_Zelk(-1, Vec3(0), 0.2f, false);
}

void InGameUI_HD::Clear() {
    // The number stays the last hand's until the next hand names its own.
    ShowOpenTimer(0);
    SetStandby(false);
    PotInfo_HD_.Clear();
}

void InGameUI_HD::ShowHide_Zelk(int ScreenIndex, Vec3 pos, float fMoveTime, bool bSync) {
    Node& marker = *Zelk_;
    if (ScreenIndex < 0) {
        // A slide still running would go on moving the marker after it is put back at rest.
        engine::stopTweens(marker);
        marker.setPosition(Vec3(0));
        marker.setScale(Vec3(kMarkerRest));
        marker.setActive(false);
        return;
    }
    // Hiding left the marker at the origin and small, so a first slide starts from there at full
    // size.
    if (!marker.activeSelf()) {
        marker.setActive(true);
        marker.setScale(Vec3(kMarkerShown));
    }
    const Vec3 target = marker.parent()->toLocal(pos);
    if (bSync || fMoveTime <= 0) {
        engine::stopTweens(marker);
        marker.setPosition(target);
        return;
    }
    engine::tweenPosition(marker, target, fMoveTime);
    playSound(SOUND_NUMBER::DRIVER_MOVE);
}

// The seconds to the next hand tick away; the last stays a while, with a click as it ends.
void InGameUI_HD::ShowOpenTimer(int time) {
    // The stopped routine never reaches its own last line, so the label is hidden here, also when
    // the time is 0.
    count_.stop();
    view_.hide("OpenTimer");
    if (time > 0) count_ = startRoutine(countDown(time));
}

// With 3 seconds it shows 3 at once, 2 after 1 s and 1 after 2 s, clicks at 2.5 s and hides the
// label at 4 s: one second more than the number given.
Routine InGameUI_HD::countDown(int seconds) {
    Node& timer = view_.node("OpenTimer");
    for (int left = seconds; left > 0; --left) {
        timer.setActive(true);
        view_.at("OpenTimer").setText("Count", std::to_string(left));
        playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
        if (left > 1) {
            co_await engine::seconds(1);
            continue;
        }
        co_await engine::seconds(kClickAfter);
        playSound(SOUND_NUMBER::CLICK_DEALBUTTON);
        co_await engine::seconds(kLastSecond - kClickAfter);
    }
    timer.setActive(false);
}

void InGameUI_HD::SetStandby(bool bStandby) {
    view_.setText("Label_Standby_Text_", tr(STRING_NUMBER::WAIT_FOR_NEXT_GAME));
    view_.show("Standby_", bStandby);
}

void InGameUI_HD::SetSequence(int64_t value) {
    GameSeq_ = value;
    view_.setText("Label_Sequence_Text_", ui::format("[FFFF00]Seq : {0}", ConstFunctions::GetStringWith3Dot(value)));
}

// Only the Korean editions show the net result.
void InGameUI_HD::SetRvenue(int64_t value) {
    const bool shown = ConstValues::IsKoreanEdition();
    view_.show("Label_Rvenue_Text_", shown);
    if (shown) showRevenue(view_, value);
}

}  // namespace zelk
