/*
 * Keeps the family button's icon and countdown in step with the battle status that the family
 * manager holds. The icon is redrawn by the battle info event, connected while the component is
 * enabled, and once at start from the stored record. The countdown is worked out in the frame
 * update from the same status, which also picks the moment it runs towards.
 */
#include "family/btn_family.h"

#include <optional>

#include "family/family_manager.h"
#include "family/view/family_view_support.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

using namespace family_view;
using Battle = FAMILY_BATTLE_STATUS;

// The pill that holds the countdown below the icon.
constexpr std::string_view kTimeLeft = "Pill_Family_TimeLeft_";

}  // namespace

void BTN_Family::awake() {
    view_ = ui::Layout(node());
}

// Looked at on every frame, so found by name once.
Node& BTN_Family::timeLeft() {
    if (!timeLeft_) timeLeft_ = view_.node(kTimeLeft);
    return *timeLeft_;
}

void BTN_Family::onEnable() {
    // Dropping the old connection first keeps a single one, however often the node is enabled.
    family().onBattleInfoEvent_.disconnect(*this);
    family().onBattleInfoEvent_.connect(this, &BTN_Family::OnBattleInfoEvent);
}

void BTN_Family::onDisable() {
    family().onBattleInfoEvent_.disconnect(*this);
}

void BTN_Family::start() {
    OnBattleInfoEvent(family().SC_FM_RST_BATTLE_INFO_);
}

void BTN_Family::OnBattleInfoEvent(const SC_FM_RST_BATTLE_INFO& record) {
    if (!node().activeInHierarchy()) return;
    const char* icon = record.BattleStatus_ == Battle::FBS_WATING  ? "family/Icon_clock"
                       : record.BattleStatus_ == Battle::FBS_READY ? "family/Icon_map"
                                                                   : "family/Icon_Clan_New";
    view_.setSprite("Sprite_Family_", icon);
}

void BTN_Family::update() {
    const auto& manager = family();
    // Stays empty for a status without a moment to count to, which hides the pill just as a family
    // feature out of use does.
    std::optional<DateTime> target;
    switch (manager.SC_FM_RST_BATTLE_INFO_.BattleStatus_) {
        case Battle::FBS_READY: target = manager.Waiting_Time_; break;
        case Battle::FBS_WATING: target = manager.Start_Time_; break;
        case Battle::FBS_RUNNING: target = manager.End_Time_; break;
        default: break;
    }
    if (!target || !manager.IsUse()) {
        if (timeLeft().activeSelf()) view_.hide(kTimeLeft);
        return;
    }
    TimeUpdate(*target);
}

void BTN_Family::TimeUpdate(const DateTime& date_time) {
    if (!timeLeft().activeSelf()) view_.show(kTimeLeft);
    const int64_t now = koreanCountedNow();
    const int32_t second = static_cast<int32_t>(now % 60);
    // The label is rewritten only when the counted second changes, not on each frame: at 125 the
    // value is 5, and further frames within that second stop here.
    if (second == second_) return;
    view_.setText("Label_Family_TimeLeft_", battleCountdown(date_time, now));
    second_ = second;
}

}  // namespace zelk
