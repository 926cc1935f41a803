/*
 * Takes a lottery ticket from its use to the popup that shows its prize. OnBTN_Use sends the
 * request, and the reply comes back through the manager's onUseResult_ to OnUseResult, which fills
 * the six cells and sets bUse_. OnBTN_ScratchShow then starts the entrance, Play_Finished arms the
 * three scratch areas, and erasing them or pressing Button_Open_ sets both flags of bErase_. With
 * both set, EraseCompleted_Result shows the stored reply as the prize. bUse_ stays true from the
 * reply to that popup, which is how Hide knows that a prize is still owed.
 */
#include "minigames/panel_lottery_ticket.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/lottery_ticket_manager.h"
#include "ui/layout.h"
#include "ui/widget.h"
#include "widgets/scratch/scratch_amounts.h"
#include "widgets/scratch/scratch_surface.h"

namespace zelk {
namespace {

// Seconds from the start of the entrance clip to Play_Finished. The timer does not ask the clip,
// so a longer clip would still be moving when the areas are armed.
constexpr double kEntrance = 0.3;
constexpr double kUncover = 0.2;
// Shortest gap in seconds between two scratch sounds: one played at 10.0 keeps the next silent
// until 10.8.
constexpr float kSoundEvery = 0.8f;
constexpr Vec3 kEntranceScale{0.8f, 0.8f, 1};
constexpr Vec3 kRestScale{1.7f, 1.7f, 1};

LotteryTicketManager& lotteries() {
    return LotteryTicketManager::Instance();
}

}  // namespace

Panel_Lottery_Ticket::Panel_Lottery_Ticket() : Window("minigames/panel_lottery_ticket"), Rnd_(std::random_device{}()) {}

void Panel_Lottery_Ticket::bind(const ui::Layout& view) {
    for (size_t i = 0; i < Scratch_.size(); ++i) {
        // The layout must hold the nodes Scratch_0 to Scratch_2; each gets a surface of its
        // widget's size and a Scratch built on that surface.
        Node& area = view.node("Scratch_" + std::to_string(i));
        const Vec2 size = area.get<ui::Widget>()->size();
        Scratch_[i] = &area.add<Scratch>(&area.add<ScratchSurface>(size));
    }
    view.onClick("Button_Use_", this, &Panel_Lottery_Ticket::OnBTN_Use);
    view.onClick("Button_Open_", this, &Panel_Lottery_Ticket::OnBTN_Open);
    view.onClick("BTN_ScratchShow", this, &Panel_Lottery_Ticket::OnBTN_ScratchShow);
}

void Panel_Lottery_Ticket::cancelCalls() {
    playFinished_.stop();
    coverHide_.stop();
}

int Panel_Lottery_Ticket::Random(int min, int max) {
    return scratchPick(Rnd_, min, max);
}

std::array<int64_t, 6> Panel_Lottery_Ticket::MakeAmounts(REWARD_TYPE kind, int64_t v, int64_t best) {
    return scratchAmounts(Rnd_, kind, v, best);
}

void Panel_Lottery_Ticket::Show() {
    // A timer left from an earlier showing would otherwise arm the areas, or hide Reward_BG_, on a
    // card with no ticket used yet.
    cancelCalls();
    open();
    const ui::Layout& layout = view();
    for (int i = 0; i < 6; ++i) layout.setText("Label_RewardValue_" + std::to_string(i), "?");
    bErase_ = {};
    Refresh();
    // Hide empties this handler again, so a reply that comes after closing no longer reaches the
    // window.
    lotteries().onUseResult_ = whileAlive(*this, [this](const SC_RST_LOTTERY_USE& reply) { OnUseResult(reply); });
    layout.show("Button_Use_");
    SetActive_Scratch(false);
    layout.hide("Hand_Root_");
    layout.hide("Button_Open_");
    Reward_BG_Show();
    Animation_Stop();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("복권");
}

void Panel_Lottery_Ticket::Refresh() {
    if (!isOpen()) return;
    const ui::Layout& layout = view();
    const auto& info = lotteries().SC_RST_LOTTERY_INFO_;
    layout.setText("Label_Lottery_Ticket_Count_", ConstFunctions::GetStringWith3Dot(info.MyLotteryCount_));
    layout.setText("Const_Label_Max_", tr(STRING_NUMBER::WORD_MAX));
    layout.setText("Const_Label_MyLottery_", tr(STRING_NUMBER::WORD_LOTTERY));
    layout.setText("Const_Label_Count_", tr(STRING_NUMBER::N_COUNT, ""));
    layout.setText("Const_Label_Use_", tr(STRING_NUMBER::WORD_USING_ONE_PIECE));
    layout.setText("Label_Max_", scratchAmountText(info.BestRewardValue_));
}

void Panel_Lottery_Ticket::OnBTN_Use() {
    playSound(SOUND_NUMBER::CLICK);
    if (lotteries().SC_RST_LOTTERY_INFO_.MyLotteryCount_ <= 0) return;
    cancelCalls();
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    Reward_BG_Show();
    SendFunctions::ETC_Send_Lottery_Use();
}

void Panel_Lottery_Ticket::OnUseResult(const SC_RST_LOTTERY_USE& reply) {
    // From here a prize is owed: closing before the reveal makes Hide show it.
    bUse_ = true;
    const ui::Layout& layout = view();
    layout.hide("Button_Use_");
    layout.show("Hand_Root_");
    Reward_BG_Show();
    Refresh();
    SC_RST_LOTTERY_USE_ = reply;
    const auto amounts =
        MakeAmounts(reply.RewardType_, reply.RewardValue_, lotteries().SC_RST_LOTTERY_INFO_.BestRewardValue_);
    for (size_t i = 0; i < amounts.size(); ++i) {
        layout.setText("Label_RewardValue_" + std::to_string(i), scratchAmountText(amounts[i]));
    }
    // An empty name hides the sprite and leaves its image as it was.
    const std::string_view icon = scratchPrizeIcon(reply.RewardType_);
    layout.show("Sprite_RewardType_", !icon.empty());
    if (!icon.empty()) layout.setSprite("Sprite_RewardType_", icon);
}

void Panel_Lottery_Ticket::OnBTN_ScratchShow() {
    // False before the reply and again after the reveal, so a press at those times starts no
    // entrance.
    if (!bUse_) return;
    view().hide("Hand_Root_");
    Reward_BG_Show();
    Animation_Play();
}

void Panel_Lottery_Ticket::Animation_Play() {
    Node& root = view().node("Root_Animator_");
    const auto animator = root.get<engine::Animator>();
    // The animator is off while the start pose is set, so that the clip begins at scale 0.8 and
    // not where the last run left the card.
    animator->setEnabled(false);
    root.setPosition(Vec3(0));
    root.setEuler(Vec3(0));
    root.setScale(kEntranceScale);
    animator->setEnabled(true);
    animator->setSpeed(1);
    animator->play("Lotteey_Animation");
    playFinished_.stop();
    playFinished_ = after(kEntrance, [this] { Play_Finished(); });
}

void Panel_Lottery_Ticket::Animation_Stop() {
    Node& root = view().node("Root_Animator_");
    root.get<engine::Animator>()->setEnabled(false);
    root.setPosition(Vec3(0));
    root.setEuler(Vec3(0));
    root.setScale(kRestScale);
}

void Panel_Lottery_Ticket::Play_Finished() {
    bErase_ = {};
    // Both callbacks of an area lead to one handler, so a handler can be called again after its
    // area counts as scratched; the checks on bErase_ let the first such call through.
    Scratch_[0]->Init([this](float p) { OnEraseProgress_0(p); }, [this](float p) { OnEraseProgress_0(p); });
    Scratch_[1]->Init([this](float p) { OnEraseProgress_1(p); }, [this](float p) { OnEraseProgress_1(p); });
    Scratch_[2]->Init([this](float p) { OnEraseProgress_2(p); }, [this](float p) { OnEraseProgress_2(p); });
    view().show("Button_Open_");
    SetActive_Scratch(true);
    SetActive_SpriteScratch(true);
    Scratch_[0]->Clear();
    coverHide_.stop();
    // Reward_BG_ goes 0.2 seconds after the areas are switched on, so the cells are not bare
    // before their covers are in place.
    coverHide_ = after(kUncover, [this] { Reward_BG_Hide(); });
}

void Panel_Lottery_Ticket::scratchSound(bool allowed) {
    const auto now = static_cast<float>(gameClock().realNow());
    if (!allowed || now < SoundTime_) return;
    playSound(SOUND_NUMBER::LOTTERY_TICKET_SCRATCH);
    SoundTime_ = now + kSoundEvery;
}

void Panel_Lottery_Ticket::OnEraseProgress_0(float progress) {
    scratchSound(!bErase_[0]);
    if (progress < kScratched || (bErase_[0] && bErase_[1])) return;
    bErase_ = {true, true};
    EraseCompleted_Result(false);
}

void Panel_Lottery_Ticket::OnEraseProgress_1(float progress) {
    scratchSound(!bErase_[0]);
    if (progress < kScratched || bErase_[0]) return;
    bErase_[0] = true;
    EraseCompleted_Result(false);
}

void Panel_Lottery_Ticket::OnEraseProgress_2(float progress) {
    scratchSound(!bErase_[1]);
    if (progress < kScratched || bErase_[1]) return;
    bErase_[1] = true;
    EraseCompleted_Result(false);
}

void Panel_Lottery_Ticket::OnBTN_Open() {
    playSound(SOUND_NUMBER::CLICK);
    // Both flags set means that the prize has been shown, and a late press must not show it again.
    if (bErase_[0] && bErase_[1]) return;
    view().hide("Button_Open_");
    bErase_ = {true, true};
    EraseCompleted_Result(false);
}

void Panel_Lottery_Ticket::EraseCompleted_Result(bool bOk) {
    // bOk passes without the flags; Hide uses it for a card that was not scratched to the end.
    if (!bOk && !(bErase_[0] && bErase_[1])) return;
    // Cleared with the reveal, so that closing the window later does not show the same prize
    // again.
    bUse_ = false;
    // Hide closes the window before it calls this, and the buttons and covers are then left alone.
    if (isOpen()) {
        view().show("Button_Use_");
        view().hide("Button_Open_");
        SetActive_SpriteScratch(false);
    }
    const bool loss = SC_RST_LOTTERY_USE_.Result_ == LOTTERY_GAME_RESULT::SUCCEED_LOSS;
    PopupManager::GetInst()->ShowReward_Mail(
        tr(loss ? STRING_NUMBER::WORD_LOTTERY_REWARD : STRING_NUMBER::WORD_LOTTERY_WIN),
        SC_RST_LOTTERY_USE_.RewardType_, SC_RST_LOTTERY_USE_.RewardValue_, {}, 2, 300);
}

void Panel_Lottery_Ticket::Reward_BG_Show() {
    view().show("Reward_BG_");
}

void Panel_Lottery_Ticket::Reward_BG_Hide() {
    view().hide("Reward_BG_");
}

void Panel_Lottery_Ticket::SetActive_Scratch(bool bActive) {
    for (const Ref<Scratch>& area : Scratch_) area->SetActive_Scratch(bActive);
}

void Panel_Lottery_Ticket::SetActive_SpriteScratch(bool bActive) {
    for (const Ref<Scratch>& area : Scratch_) area->SetActive_SpriteScratch(bActive);
}

void Panel_Lottery_Ticket::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Lottery_Ticket::Hide() {
    cancelCalls();
    lotteries().onUseResult_ = {};
    for (const Ref<Scratch>& area : Scratch_) area->Action_Clear();
    close();
    // The flags must be cleared before the call below. After a revealed ticket both are still
    // true, and even with bUse_ false the call would pass its check and show the prize a second
    // time.
    bErase_ = {};
    // A ticket used and not yet revealed shows its prize now.
    EraseCompleted_Result(bUse_);
}

}  // namespace zelk
