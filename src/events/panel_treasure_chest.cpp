/*
 * Runs the time bonus window, from picking a chest to showing what all three held. A click passes
 * from TreasureChest through onCallBack_ to the panel, which remembers the number and sends the
 * request. TreasureChest_ChoiceAni() later reads TimeBonusManager's BonusArray_ and has each chest
 * play its win or miss look. Show() and Hide() both put the chests back to shut, while update()
 * counts down to the next chest.
 */
#include "events/panel_treasure_chest.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "events/protocol/time_bonus_records.h"
#include "events/time_bonus_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "net/send_functions.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

constexpr float kPointerY = 196;
// Used twice in a row by a winning chest: the particles start 0.5 s after the opening and stop at
// 1 s.
constexpr double kEffectDelay = 0.5;
constexpr double kFailColorDelay = 2;
const Color kDimmed = Color::bytes(150, 150, 150, 150);
// What the chests not picked held reads quieter than the payout, on a grey plate.
const Color kOtherPayout = Color::bytes(142, 155, 184);
const Color kOtherIcon = Color::bytes(255, 255, 255, 153);

struct RewardLook {
    std::string_view sprite;
    std::optional<Color> colour;
};

// A kind not listed gives nullopt; Ani_Play() then clears the icon and leaves the label's colour
// as it was, but still shows the amount.
std::optional<RewardLook> lookOf(REWARD_TYPE kind) {
    switch (kind) {
        case REWARD_TYPE::CHIP: return RewardLook{"rewards/Icon_Money", ui::color("gold-light")};
        case REWARD_TYPE::GEM: return RewardLook{"rewards/Icon_Dia", Color::bytes(255, 132, 255)};
        case REWARD_TYPE::COUPON_1: return RewardLook{"rewards/icon_coupon", ui::color("gold-light")};
        case REWARD_TYPE::VAULT_PERIOD: return RewardLook{"rewards/Icon_StrongBox", ui::color("gold-light")};
        case REWARD_TYPE::ZELKPOINT: return RewardLook{"rewards/zelk_point", Color::bytes(255, 228, 136)};
        case REWARD_TYPE::CHIP_2: return RewardLook{"rewards/Icon_Token", Color::bytes(255, 182, 61)};
        default: return std::nullopt;
    }
}

}  // namespace

void TreasureChest::awake() {
    const ui::Layout view(node());
    Animator_ = node().get<engine::Animator>();
    Ani_Chip_ = view.find("Ani_Chip_");
    chipAnimator_ = Ani_Chip_->get<engine::Animator>();
    Particle_RQ_Change_ = view.find<engine::Particles>("Particle_RQ_Change_");
    Label_RewardValue_ = view.find<ui::Label>("Label_RewardValue_");
    Sprite_RewardType_ = view.find<ui::Sprite>("Sprite_RewardType_");
    Sprite_Open_ = view.find<ui::Sprite>("Sprite_Open_");
    Sprite_TreasureChest_ = view.find<ui::Sprite>("Sprite_TreasureChest_");
    Plate_ = view.find<ui::Sprite>("Plate_");
    node().get<ui::Touchable>()->clicked.connect(this, &TreasureChest::OnBTN_Choice);
}

// Clicks do nothing until Panel_TreasureChest::Show() has set the callback.
void TreasureChest::OnBTN_Choice() {
    if (onCallBack_) onCallBack_(Number_);
}

// Opens the chest on the given bonus. bOk marks the picked chest, which gets the full animation,
// sound and colours; the others only show their content in muted colours and dim later.
void TreasureChest::Ani_Play(const BONUS_DATA& bonus, bool bOk) {
    Label_RewardValue_->node().parent()->setActive(true);
    Label_RewardValue_->setText(ConstFunctions::GetStringWith3Dot(bonus.RewardValue_));
    if (const auto look = lookOf(bonus.RewardType_)) {
        Sprite_RewardType_->setSprite(look->sprite);
        if (look->colour) Label_RewardValue_->setColor(bOk ? *look->colour : kOtherPayout);
    } else {
        Sprite_RewardType_->setSprite({});
    }
    Sprite_RewardType_->setColor(bOk ? Color::white() : kOtherIcon);
    Plate_->setSprite(bOk ? "events/payout_plate" : "events/payout_plate_off");
    // Drops routines left from an earlier play, so a late FailColor() or particle step cannot hit
    // this one. It has to come before startRoutine(), or it would cancel the new routine too.
    stopAllRoutines();
    Ani_Chip_->setActive(true);
    if (bOk) {
        playSound(SOUND_NUMBER::TREASURE_CHEST);
        Sprite_Open_->setColor(Color::white());
        Animator_->setEnabled(true);
        Animator_->setSpeed(1);
        Animator_->play("Animation_Treasure Chest");
        chipAnimator_->play("Animation_chip");
        // The chest is passed as a parameter instead of captured: a coroutine keeps its parameters
        // in its frame, while captures would die with the temporary lambda at the first wait.
        startRoutine([](TreasureChest& chest) -> Routine {
            co_await seconds(kEffectDelay);
            chest.AniEffect_Play();
            co_await seconds(kEffectDelay);
            chest.AniEffect_Stop();
        }(*this));
    } else {
        // With its animator off, a chest not picked keeps its shut pose; only the chip animation
        // shows the content, and the dimming follows after 2 s.
        Animator_->setEnabled(false);
        AniEffect_Stop();
        chipAnimator_->play("Animation_chip_idel");
        startRoutine([](TreasureChest& chest) -> Routine {
            co_await seconds(kFailColorDelay);
            chest.FailColor();
        }(*this));
    }
}

void TreasureChest::FailColor() {
    Animator_->setEnabled(false);
    Sprite_TreasureChest_->setColor(kDimmed);
}

void TreasureChest::AniEffect_Play() {
    Particle_RQ_Change_->node().setActive(true);
    Particle_RQ_Change_->play();
}

void TreasureChest::AniEffect_Stop() {
    Particle_RQ_Change_->stop();
    Particle_RQ_Change_->node().setActive(false);
}

// Returns the chest to shut from any point of Ani_Play(), including halfway through an animation
// or a pending routine.
void TreasureChest::Ani_Stop() {
    // Must go first: a FailColor() still waiting would otherwise dim the chest after its colour is
    // reset.
    stopAllRoutines();
    Sprite_TreasureChest_->setColor(Color::white());
    Sprite_TreasureChest_->node().setActive(true);
    Sprite_Open_->setColor(Color::white());
    Sprite_Open_->node().setActive(false);
    Label_RewardValue_->node().parent()->setActive(false);
    Ani_Chip_->setActive(false);
    AniEffect_Stop();
    Animator_->stop();
    Animator_->setEnabled(true);
    // The animator is left enabled but frozen at speed 0, which is why Ani_Play() sets the speed
    // back to 1 before playing.
    Animator_->setSpeed(0);
    // Set by hand, so the chest shuts at full size wherever its clip was cut off.
    ui::Layout(node()).find("Chest")->setScale(Vec3(1));
}

void Panel_TreasureChest::bind(const ui::Layout& view) {
    for (int i = 0; i < kChests; ++i) {
        TreasureChest_[i] = view.find("TreasureChest_" + std::to_string(i))->add<TreasureChest>();
    }
    for (int i = 0; i < kSteps; ++i) {
        Label_Date_[i] = view.find<ui::Label>("Label_Date_" + std::to_string(i));
        steps_[i] = view.find<ui::Sprite>("Step_" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) Label_Explain_[i] = view.find<ui::Label>("Label_Explain_" + std::to_string(i));
    Label_OpenCount_ = view.find<ui::Label>("Label_OpenCount_");
    Sprite_hand_ = view.find("Sprite_hand_");
    Parent_NextChest_ = view.find("Parent_NextChest_");
    Label_NextChest_ = view.find<ui::Label>("Label_NextChest_");
    view.onClick("BTN_Exit", this, &Panel_TreasureChest::OnBTN_Exit);
}

void Panel_TreasureChest::Show() {
    OpenCount();
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Set_TimeBonusOpenCount();
    for (int i = 0; i < kChests; ++i) {
        TreasureChest_[i]->onCallBack_ = [this](uint8_t number) { OnCallBack_Choice(number); };
        // The number is the chest's index in TreasureChest_, and comes back through the callback
        // to be used as that index again.
        TreasureChest_[i]->Number_ = static_cast<uint8_t>(i);
        TreasureChest_[i]->Ani_Stop();
    }
    open();
    // Allows picking again; it stays true from the moment a payout is played until the next
    // Show().
    bSend_ = false;
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("보물상자");
}

void Panel_TreasureChest::refresh() {
    const auto& bonus = TimeBonusManager::Instance();
    Label_Explain_[0]->setText(tr(STRING_NUMBER::TIME_BONUS_EXPLAIN_1));
    Label_Explain_[1]->setText(
        tr(STRING_NUMBER::TIME_BONUS_EXPLAIN_2, timeBonusWaitMinutes(bonus.TotalWaitSec_), bonus.TotalCount_));
    Label_Explain_[2]->setText(tr(STRING_NUMBER::TIME_BONUS_EXPLAIN_3));
    Label_OpenCount_->setText(tr(STRING_NUMBER::WORD_OPEN_COUNT));
    // No running countdown gives -1, so the next update() rewrites the countdown text even if the
    // second has not changed.
    shownSeconds_ = -1;
}

void Panel_TreasureChest::update() {
    const auto& bonus = TimeBonusManager::Instance();
    // On the frames of the ambient effects, as the lobby's countdown: a second's change needs no frame of its own.
    const double left = bonus.fCheck_LeapGap_TimeBonus_ - gameClock().ambientNow(engine::kAmbientHertz);
    // fCheck_LeapGap_TimeBonus_ is the moment on the game clock when the wait ends; a negative
    // value means no countdown is shown.
    const bool waiting = bonus.IsUse_ == 1 && bonus.fCheck_LeapGap_TimeBonus_ >= 0 && left > 0;
    if (Parent_NextChest_->activeSelf() != waiting) Parent_NextChest_->setActive(waiting);
    if (!waiting) return;
    const auto seconds = static_cast<int64_t>(left);
    // Stores the new second and compares the old one, so the label is rewritten once per second.
    // With 125.5 s left, seconds is 125 and the text reads 02:05.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    Label_NextChest_->setText(tr("TIME_BONUS_NEXT_CHEST", ui::format("{0:D2}:{1:D2}", seconds / 60, seconds % 60)));
}

void Panel_TreasureChest::Hide() {
    for (const auto& chest : TreasureChest_) chest->Ani_Stop();
    Window::Hide();
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Set_TimeBonusOpenCount();
}

void Panel_TreasureChest::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// Lays the nine steps out from track.first and lights those up to today's count. With a first step
// of 1 and 4 chests opened, the labels read 1 to 9 and steps 1 to 4 are lit. The hand is hidden
// when the track gives no pointer position.
void Panel_TreasureChest::OpenCount() {
    const int today = TimeBonusManager::Instance().TodayCount_;
    const TreasureChestTrack track = treasureChestTrack(today);
    for (int i = 0; i < kSteps; ++i) {
        const int number = track.first + i;
        Label_Date_[i]->setText(std::to_string(number));
        // Steps already opened today are lit.
        steps_[i]->setSprite(number <= today ? "events/track_step" : "events/track_step_off");
    }
    Sprite_hand_->setActive(track.pointerX.has_value());
    if (track.pointerX) Sprite_hand_->setPosition(Vec3(*track.pointerX, kPointerY, 0));
}

void Panel_TreasureChest::OnCallBack_Choice(uint8_t Number) {
    if (bSend_) return;
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // Kept because TreasureChest_ChoiceAni() takes no argument and learns from here which chest to
    // open.
    Choice_Number_ = Number;
    SendFunctions::ETC_Send_TimeBonus_Use();
}

// Expects BonusArray_ to hold the new payout already. Entry 0 goes to the picked chest whatever
// its place, and entries 1 and 2 to the other two in the order otherChests() gives. If chest 1 is
// picked and the others come as 0 and 2, chest 0 shows entry 1 and chest 2 entry 2.
void Panel_TreasureChest::TreasureChest_ChoiceAni() {
    bSend_ = true;
    const auto& paid = TimeBonusManager::Instance().BonusArray_;
    TreasureChest_[Choice_Number_]->Ani_Play(paid[0], true);
    const auto others = otherChests(Choice_Number_);
    TreasureChest_[others[0]]->Ani_Play(paid[1], false);
    TreasureChest_[others[1]]->Ani_Play(paid[2], false);
    // Redraws the track, so that a raised TodayCount_ lights the new step while the chests are
    // still opening.
    OpenCount();
}

// Before any pick this is the position of chest 0, as Choice_Number_ starts at 0; afterwards it is
// that of the last one picked, even after the window was reopened.
Vec3 Panel_TreasureChest::GetPosition_ChoiceTC() const {
    return TreasureChest_[Choice_Number_]->node().position();
}

}  // namespace zelk
