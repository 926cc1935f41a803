/*
 * Runs one scratch ticket of the game-count event: it shows the slot's progress and, once the goal
 * is reached, a tap raises the ticket and asks the server. From there two paths run side by side:
 * the flight ends in Play_Finished, which readies the scratch areas, and the reply reaches
 * OnOpenResult, which keeps it and fills in the amounts. Scratching and the open button both set
 * bErase_ and meet in EraseCompleted_Result, which shows the prize and sends the ticket back. bind
 * must run before SetData, because it finds the nodes the other methods use.
 */
#include "events/game_count_lottery_ticket.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "events/game_count_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "ui/widget.h"
#include "widgets/scratch/scratch_amounts.h"
#include "widgets/scratch/scratch_surface.h"

namespace zelk {
namespace {

constexpr float kFlight = 0.3f;
constexpr double kUncover = 0.2;
constexpr double kRewindAfter = 0.5;
constexpr float kSoundEvery = 0.8f;
constexpr float kTicketWaitSeconds = 60;
constexpr Vec3 kRestScale{0.8f, 0.8f, 1};
constexpr int kRewardScale = 2;
constexpr int kRewardMove = 300;

GameCountEventManager& manager() {
    return GameCountEventManager::Instance();
}

}  // namespace

void GameCount_LotteryTicket::awake() {
    Rnd_.seed(static_cast<std::mt19937::result_type>(gameRandom()()));
}

void GameCount_LotteryTicket::bind(const ui::Layout& window) {
    view_ = ui::Layout(node());
    Root_Animator_ = &view_.node("Root_Animator_");
    Hand_Root_ = &view_.node("Hand_Root_");
    Complete_ = &view_.node("Complete_");
    Reward_BG_ = &view_.node("Reward_BG_");
    Button_Open_ = &view_.node("Button_Open_");
    Scratch_BackGround_Collider_ = &view_.node("Scratch_BackGround_Collider_");
    // These three belong to the window, not to the ticket's own layout, so their places are later
    // converted from world to local coordinates.
    Animation_Position_ = &window.node("Animation_Position_");
    Body_ = &window.node("Body_");
    Button_Open_At_ = &window.node("Button_Open_At");
    // New Scratch and ScratchSurface components are added on every call, so bind is meant to run
    // once per ticket.
    for (size_t i = 0; i < Scratch_.size(); ++i) {
        Node& area = view_.node("Scratch_" + std::to_string(i));
        Scratch_[i] = &area.add<Scratch>(&area.add<ScratchSurface>(area.get<ui::Widget>()->size()));
    }
    view_.onClick("BTN_ScratchShow", this, &GameCount_LotteryTicket::OnBTN_ScratchShow);
    view_.onClick("Button_Open_", this, &GameCount_LotteryTicket::OnBTN_Open);
}

// SetData can give the ticket another slot while a flight or a delayed call is pending; left
// running, it would hide the backing or rewind the ticket under the new slot's data.
void GameCount_LotteryTicket::cancelCalls() {
    bgHide_.stop();
    rewind_.stop();
    stopTweens(*Root_Animator_);
}

void GameCount_LotteryTicket::SetData(int SlotIndex) {
    cancelCalls();
    view_.setText("Label_Max_", "?");
    for (int i = 0; i < 6; ++i) view_.setText("Label_RewardValue_" + std::to_string(i), "?");
    SlotIndex_ = static_cast<uint8_t>(SlotIndex);
    GAMECOUNT_EVENT_DATA* slot = manager().GetGameCountData(SlotIndex);
    // Without a slot the ticket points at its own blank record, so later reads through slot() do
    // not meet a null pointer.
    if (!slot) {
        empty_ = {};
        slot = &empty_;
    }
    GAMECOUNT_EVENT_DATA_ = slot;
    RefreshTexts();
    const bool rewarded = slot->Status_ == GAMECOUNT_EVENT_STATUS::REWARDED;
    if (slot->Status_ == GAMECOUNT_EVENT_STATUS::CLOSE || slot->Status_ == GAMECOUNT_EVENT_STATUS::OPEN) {
        // The hand follows the counts, not the status, since games counted locally can reach the
        // goal while the slot still says CLOSE: 9 of 10 hides it, 10 of 10 shows it.
        Hand_Root_->setActive(slot->GameCount_ >= slot->GoalCount_);
        Reward_BG_Show();
    } else {
        Hand_Root_->setActive(false);
    }
    Complete_->setActive(rewarded);
    if (rewarded) Reward_BG_Hide();
    // A count past the goal reads as the goal: the ticket is ready either way.
    view_.show("Progress_", !rewarded);
    view_.setText(
        "Label_Progress_",
        fmt::format("{0}/{1}", ConstFunctions::GetStringWith3Dot(std::min(slot->GameCount_, slot->GoalCount_)),
                    ConstFunctions::GetStringWith3Dot(slot->GoalCount_)));
    bErase_ = {};
    Scratch_BackGround_Collider_->setActive(false);
    SetActive_Scratch(false);
    Animation_Stop();
    Root_Pos_ = Root_Animator_->worldPosition();
    bDepth_ = false;
    Button_Open_->setActive(false);
}

void GameCount_LotteryTicket::RefreshTexts() {
    const GAMECOUNT_EVENT_DATA& data = slot();
    view_.setText("Label_Count_", ConstFunctions::GetStringWith3Dot(data.GoalCount_));
    view_.setText("Label_Explain_", tr(STRING_NUMBER::WORD_SCRATCH_WHEN_FINISHED));
    view_.setText("Const_Label_Max_", tr(STRING_NUMBER::WORD_MAX));
    view_.setText("Label_Max_", scratchAmountText(data.BestRewardValue_));
}

void GameCount_LotteryTicket::Animation_Stop() {
    // The animator goes off first so that it does not drive the node while the resting pose is
    // set.
    Root_Animator_->get<engine::Animator>()->setEnabled(false);
    Root_Animator_->setPosition(Vec3(0));
    Root_Animator_->setEuler(Vec3(0));
    Root_Animator_->setScale(kRestScale);
}

void GameCount_LotteryTicket::OnBTN_ScratchShow() {
    const GAMECOUNT_EVENT_DATA& data = slot();
    // Checked again at the tap because the slot can change after SetData: AddGameCount raises its
    // count and an open reply its status.
    if (data.Status_ == GAMECOUNT_EVENT_STATUS::REWARDED || data.GameCount_ < data.GoalCount_) return;
    bErase_ = {};
    // Drops the prize of an earlier opening before the new request goes out.
    SC_RST_GAMECOUNT_EVENT_OPEN_ = {};
    Reward_BG_Show();
    PopupManager::GetInst()->OnOffWaitCircle(true, kTicketWaitSeconds);
    Hand_Root_->setActive(false);
    view_.show("Progress_", false);
    Animation_Play();
    SendFunctions::ETC_Send_GameCountEvent_Open(SlotIndex_);
    // The manager outlives the window and the lambda holds a bare this, hence the whileAlive
    // wrapper. There is one callback for all tickets, so setting it replaces the one before.
    manager().onOpenResult_ =
        whileAlive(*this, [this](const SC_RST_GAMECOUNT_EVENT_OPEN& record) { OnOpenResult(record); });
}

void GameCount_LotteryTicket::Animation_Play() {
    // The blocker covers the window's body behind the raised ticket, and the open button stands below the place.
    Scratch_BackGround_Collider_->setPosition(node().toLocal(Body_->worldPosition()));
    Button_Open_->setPosition(node().toLocal(Button_Open_At_->worldPosition()));
    ChangeDepth_Pliv(true);
    Animation_Stop();
    // Measured after Animation_Stop has put the node back at its local origin and before the
    // flight moves it: this is the place Animation_Rewind returns to.
    Root_Pos_ = Root_Animator_->worldPosition();
    auto animator = Root_Animator_->get<engine::Animator>();
    animator->setEnabled(true);
    animator->setSpeed(1);
    animator->play("Lotteey_Animation");
    // The tween sets a position in the parent's space, while the target hangs elsewhere in the
    // window, so it goes through world coordinates.
    const Vec3 place = Root_Animator_->parent()->toLocal(Animation_Position_->worldPosition());
    tweenPosition(*Root_Animator_, place, kFlight).then(*this, [this] { Play_Finished(); });
}

void GameCount_LotteryTicket::Play_Finished() {
    bErase_ = {};
    // Each area passes the same handler for both callbacks of Init, so a handler may run again
    // after its part is done; the bErase_ tests let such repeats change nothing.
    Scratch_[0]->Init([this](float p) { OnEraseProgress_0(p); }, [this](float p) { OnEraseProgress_0(p); });
    Scratch_[1]->Init([this](float p) { OnEraseProgress_1(p); }, [this](float p) { OnEraseProgress_1(p); });
    Scratch_[2]->Init([this](float p) { OnEraseProgress_2(p); }, [this](float p) { OnEraseProgress_2(p); });
    SetActive_Scratch(true);
    SetActive_SpriteScratch(true);
    Button_Open_->setActive(true);
    bgHide_.stop();
    // The backing stays for kUncover, 0.2 s, after the scratch layers are switched on, so the two
    // overlap.
    bgHide_ = after(kUncover, [this] { Reward_BG_Hide(); });
}

void GameCount_LotteryTicket::OnOpenResult(const SC_RST_GAMECOUNT_EVENT_OPEN& record) {
    // Kept because the scratching ends separately: EraseCompleted_Result takes the result and the
    // prize from here.
    SC_RST_GAMECOUNT_EVENT_OPEN_ = record;
    const auto result = static_cast<GAMECOUNT_EVENT_RESULT>(record.Result_);
    if (result == GAMECOUNT_EVENT_RESULT::SUCCEED) {
        SetRewardValue(record.RewardType_, record.RewardValue_);
        return;
    }
    // The default for a result that has no text of its own below.
    STRING_NUMBER message = STRING_NUMBER::ERROR_OCCURRED;
    if (result == GAMECOUNT_EVENT_RESULT::FAILED_REWARDED) message = STRING_NUMBER::GAMECOUNT_TICKET_TAKEN;
    if (result == GAMECOUNT_EVENT_RESULT::FAILED_CLOSED) message = STRING_NUMBER::WORD_NOT_WNOUGH_NUMBERS;
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(message));
}

// Progress calls come far more often than the sound should. Played at 10.0 s, it sets SoundTime_
// to 10.8 and calls before that are silent. A call that is not allowed leaves the time unchanged.
void GameCount_LotteryTicket::scratchSound(bool allowed) {
    const auto now = static_cast<float>(gameClock().realNow());
    if (!allowed || now < SoundTime_) return;
    playSound(SOUND_NUMBER::LOTTERY_TICKET_SCRATCH);
    SoundTime_ = now + kSoundEvery;
}

// The middle strip reveals all at once; each half reveals only with the other.
void GameCount_LotteryTicket::OnEraseProgress_0(float progress) {
    scratchSound(!bErase_[0]);
    if (progress < kScratched || (bErase_[0] && bErase_[1])) return;
    // Also right with one half already done: {true, false} becomes {true, true}, and the result
    // follows once.
    bErase_ = {true, true};
    EraseCompleted_Result();
}

void GameCount_LotteryTicket::OnEraseProgress_1(float progress) {
    scratchSound(true);
    if (progress < kScratched || bErase_[0]) return;
    bErase_[0] = true;
    // With only this half done bErase_ is {true, false} and the call returns at once; the call for
    // the other half gets through.
    EraseCompleted_Result();
}

void GameCount_LotteryTicket::OnEraseProgress_2(float progress) {
    scratchSound(true);
    if (progress < kScratched || bErase_[1]) return;
    bErase_[1] = true;
    EraseCompleted_Result();
}

void GameCount_LotteryTicket::OnBTN_Open() {
    playSound(SOUND_NUMBER::CLICK);
    // With both halves done the result has already been handled, and going on would show the prize
    // a second time.
    if (bErase_[0] && bErase_[1]) return;
    Button_Open_->setActive(false);
    bErase_ = {true, true};
    EraseCompleted_Result();
}

void GameCount_LotteryTicket::EraseCompleted_Result() {
    if (!(bErase_[0] && bErase_[1])) return;
    Button_Open_->setActive(false);
    SetActive_SpriteScratch(false);
    // The scratch layers and the button go whatever the reply was; the prize and the way back need
    // SUCCEED.
    if (SC_RST_GAMECOUNT_EVENT_OPEN_.Result_ != toInt(GAMECOUNT_EVENT_RESULT::SUCCEED)) return;
    PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::WORD_LOTTERY_WIN),
                                             SC_RST_GAMECOUNT_EVENT_OPEN_.RewardType_,
                                             SC_RST_GAMECOUNT_EVENT_OPEN_.RewardValue_, {}, kRewardScale, kRewardMove);
    // Leaves at most one rewind pending; it starts kRewindAfter, 0.5 s, after the reward popup is
    // asked for.
    rewind_.stop();
    rewind_ = after(kRewindAfter, [this] { Animation_Rewind(); });
}

void GameCount_LotteryTicket::Animation_Rewind() {
    SetActive_Scratch(false);
    SetActive_SpriteScratch(false);
    // The clip would otherwise keep working on the node that the two tweens below bring home.
    Root_Animator_->get<engine::Animator>()->setEnabled(false);
    tweenScale(*Root_Animator_, kRestScale, kFlight);
    // Root_Pos_ is a world position, so it is converted with the parent's place as it is now, not
    // as it was at the start of the flight.
    const Vec3 home = Root_Animator_->parent()->toLocal(Root_Pos_);
    tweenPosition(*Root_Animator_, home, kFlight).then(*this, [this] { Rewind_Finished(); });
}

void GameCount_LotteryTicket::Rewind_Finished() {
    Complete_->setActive(true);
    Reward_BG_Hide();
    // Lowered only after landing, so the ticket flies back in front of the others and the blocker
    // holds until then.
    ChangeDepth_Pliv(false);
}

// Raised, the ticket comes before the other tickets, and its blocker keeps them from being touched.
void GameCount_LotteryTicket::ChangeDepth_Pliv(bool bDepth) {
    bDepth_ = bDepth;
    ui::setOrder(node(), bDepth ? 1 : 0);
    Scratch_BackGround_Collider_->setActive(bDepth);
}

// Does nothing for a ticket that is not raised, so it can be called on any of them.
void GameCount_LotteryTicket::ClearDepth() {
    if (bDepth_) ChangeDepth_Pliv(false);
}

void GameCount_LotteryTicket::Reward_BG_Show() {
    Reward_BG_->setActive(true);
}

void GameCount_LotteryTicket::Reward_BG_Hide() {
    Reward_BG_->setActive(false);
}

void GameCount_LotteryTicket::SetActive_Scratch(bool bActive) {
    for (const Ref<Scratch>& area : Scratch_) area->SetActive_Scratch(bActive);
}

void GameCount_LotteryTicket::SetActive_SpriteScratch(bool bActive) {
    for (const Ref<Scratch>& area : Scratch_) area->SetActive_SpriteScratch(bActive);
}

void GameCount_LotteryTicket::Action_Clear() {
    for (const Ref<Scratch>& area : Scratch_) area->Action_Clear();
}

int GameCount_LotteryTicket::Random(int min, int max) {
    return scratchPick(Rnd_, min, max);
}

void GameCount_LotteryTicket::SetRewardValue(REWARD_TYPE RewardType, int64_t RewardValue) {
    const GAMECOUNT_EVENT_DATA* data = manager().GetGameCountData(SlotIndex_);
    // Without a slot the best prize counts as 0 and the amounts are still drawn.
    const int64_t best = data ? data->BestRewardValue_ : 0;
    const auto amounts = scratchAmounts(Rnd_, RewardType, RewardValue, best);
    // Overwrites the "?" that SetData put in the labels; their numbering starts at 0, as there.
    for (size_t i = 0; i < amounts.size(); ++i)
        view_.setText("Label_RewardValue_" + std::to_string(i), scratchAmountText(amounts[i]));
    // A kind without an icon shows none.
    const std::string_view icon = scratchPrizeIcon(RewardType);
    view_.show("Sprite_RewardType_", !icon.empty());
    if (!icon.empty()) view_.setSprite("Sprite_RewardType_", icon);
}

}  // namespace zelk
