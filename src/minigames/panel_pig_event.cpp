/*
 * Shows what the piggy bank holds and plays its breaking. The amounts and the hammer count are
 * read from PigEventManager on each refresh, and the window keeps no copy. A hammer goes from
 * OnBTN_GoldHammer_Use through a question to SendGoldHammer_Use, which registers a handler with
 * the manager and sends the request. On success the manager calls that handler before it changes
 * the balances, and EM_Ani queues the reward popups, plays the steps and closes the window.
 * onClosed undoes what a showing started: music, delayed calls, routines and handler.
 */
#include "minigames/panel_pig_event.h"

#include "engine/anim/animator.h"
#include "engine/gfx/ground.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "minigames/pig_event_manager.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "widgets/effects/particle_ani.h"

namespace zelk {
namespace {

constexpr double kShakeDelay = 0.2;

PigEventManager& manager() {
    return PigEventManager::Instance();
}

bool inKorean() {
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
}

}  // namespace

void Panel_PIG_EVENT::bind(const ui::Layout& view) {
    Animator_Pig_ = view.find<engine::Animator>("Pig");
    // The pig shakes over the window's face and the glow behind it, which stay as they are.
    Animator_Pig_->node().getOrAdd<engine::GroundBeneath>();
    Animator_Mammer_ = view.find<engine::Animator>("Hammer");
    for (size_t i = 0; i < Particle_Ani_.size(); ++i) {
        Particle_Ani_[i] = view.node(ui::format("Particle_Ani_{0}", i)).add<Particle_Ani>();
    }
    view.onClick("BTN_Exit", this, &Panel_PIG_EVENT::OnBTN_Close);
    view.onClick("BTN_Help", this, &Panel_PIG_EVENT::OnBTN_Help);
    view.onClick("BTN_GoldHammer_0", this, &Panel_PIG_EVENT::OnBTN_Shop);
    view.onClick("BTN_GoldHammer_1", this, &Panel_PIG_EVENT::OnBTN_GoldHammer_Use);
}

void Panel_PIG_EVENT::Show() {
    // A handler from an earlier use must not start the breaking in this showing.
    manager().onGoldHammerUse_Result_ = nullptr;
    open();
    for (const Ref<Particle_Ani>& particles : Particle_Ani_) particles->Stop();
    // The pig stands still at first; PigShake_Ani enables its animator again 0.2 seconds later,
    // unless closing cancels the call.
    Animator_Pig_->stop();
    Animator_Pig_->setEnabled(false);
    Animator_Mammer_->play("Hammer_Boom_Stop", 1);
    refresh();
    after(kShakeDelay, [this] { PigShake_Ani(); });
    PlayBMG();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("돼지저금통");
}

void Panel_PIG_EVENT::refresh() {
    const ui::Layout& layout = view();
    layout.show("MAX_", manager().isMax());
    // One of the two buttons shows at a time: without a hammer the one that leads to the shop,
    // with at least one the one that uses it.
    const bool hasHammer = manager().GoldHammerCount_ >= 1;
    layout.show("BTN_GoldHammer_0", !hasHammer);
    layout.show("BTN_GoldHammer_1", hasHammer);
    layout.setText("Label_Help_", tr(STRING_NUMBER::WORD_EXPLANATION));
    layout.setText("Label_Explain_0", tr(STRING_NUMBER::WORD_NOW_SAVE_CHIP));
    layout.setText("Label_Explain_1", tr(STRING_NUMBER::WORD_SHOP_GOLDEN_HAMMER_EXP));
    layout.setText("Label_Explain_2", tr(STRING_NUMBER::WORD_GOLDEN_HAMMER_USE));
    layout.setText("Label_GoldHammerCount_",
                   tr(STRING_NUMBER::N_COUNT, ConstFunctions::GetStringWith3Dot(manager().GoldHammerCount_)));
    layout.setText("Label_MinAmount_", tr(STRING_NUMBER::WORD_GOLDEN_HAMMER_NOT_USED,
                                          ConstFunctions::GetStringWith3Dot(PigEventManager::kBreakMinimum)));
    Refresh_PIG_Chip();
}

void Panel_PIG_EVENT::Refresh_PIG_Chip() {
    const PigEventManager& pig = manager();
    const std::string& chipWord = tr(STRING_NUMBER::WORD_CHIP_2);
    // A token cap of zero or less means that the bank has no token side, so the chips stand alone
    // on one line. This line writes the full number in all languages, while the two-line form
    // below shortens it for Korean.
    if (pig.PIG_MaxToken_() <= 0) {
        view().setText("Label_PIG_Chip_",
                       ui::format("{0} {1}", ConstFunctions::GetStringWith3Dot(pig.PIG_Chip_()), chipWord));
        return;
    }
    const auto amount = [](int64_t value) {
        return inKorean() ? ConstFunctions::GetChips_Shop_KR(value) : ConstFunctions::GetStringWith3Dot(value);
    };
    view().setText("Label_PIG_Chip_", ui::format("{0} {1}\n{2} {3}", amount(pig.PIG_Chip_()), chipWord,
                                                 amount(pig.PIG_Token_()), tr(STRING_NUMBER::WORD_TOKEN)));
}

void Panel_PIG_EVENT::PigShake_Ani() {
    // Show left the animator disabled, so it must be enabled before the clip can run.
    Animator_Pig_->setEnabled(true);
    Animator_Pig_->play("Pig_shake");
}

void Panel_PIG_EVENT::PlayBMG() {
    playMusic(SOUND_NUMBER::COIN_REPEAT03);
}

void Panel_PIG_EVENT::OnBTN_GoldHammer_Use() {
    playSound(SOUND_NUMBER::CLICK);
    const PigEventManager& pig = manager();
    // Checked before the question is asked, so no request is sent for a bank in which neither
    // capped side has reached 10,000. The message names that minimum.
    if (!pig.canBreak()) {
        const std::string minimum = inKorean()
                                        ? ConstFunctions::GetStringWith3Dot(PigEventManager::kBreakMinimum)
                                        : ConstFunctions::GetChipsShortStringForMark_M(PigEventManager::kBreakMinimum);
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                              tr(STRING_NUMBER::WORD_GOLDEN_HAMMER_NOT_USED, minimum));
        return;
    }
    const auto amount = [](int64_t value) {
        return inKorean() ? ConstFunctions::GetChips_Shop_KR(value)
                          : ConstFunctions::GetChipsShortStringForMark_M(value);
    };
    // Korean writes an amount against its unit, English apart.
    const std::string gap = inKorean() ? "" : " ";
    const std::string chipWord = gap + tr(STRING_NUMBER::WORD_CHIP_2);
    // The message box shows its text literally, so the amounts go without their gold colour.
    const std::string text = pig.PIG_MaxToken_() <= 0
                                 ? ui::format("{0}{1}", amount(pig.PIG_Chip_()), chipWord)
                                 : ui::format("{0}{1} ({2}{3})", amount(pig.PIG_Chip_()), chipWord,
                                              amount(pig.PIG_Token_()), gap + tr(STRING_NUMBER::WORD_TOKEN));
    // The callback uses this window but runs when the player answers, so it is tied to the
    // window's life.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL,
                                          formatWithParticles(tr(STRING_NUMBER::WORD_GOLDEN_HAMMER_USE_YES_NO), text),
                                          whileAlive(*this, [this] { SendGoldHammer_Use(); }));
}

void Panel_PIG_EVENT::SendGoldHammer_Use() {
    // Registered before the request is sent, so that the reply finds it.
    manager().onGoldHammerUse_Result_ =
        whileAlive(*this, [this](const SC_RST_GOLDHAMMER_USE& reply) { OnGoldHammerUse_Result(reply); });
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::Send_GoldHammer_Use();
}

void Panel_PIG_EVENT::OnGoldHammerUse_Result(const SC_RST_GOLDHAMMER_USE& pSC_RST_GOLDHAMMER_USE) {
    // The manager pays out whether or not this window is open; a closed one just plays nothing.
    if (!isOpen()) return;
    playSound(SOUND_NUMBER::PIG_BROKEN);
    startRoutine(EM_Ani(pSC_RST_GOLDHAMMER_USE));
}

// The reply is taken by value, since the routine goes on over many frames and the reference that
// its caller holds may be gone by then.
Routine Panel_PIG_EVENT::EM_Ani(SC_RST_GOLDHAMMER_USE pSC_RST_GOLDHAMMER_USE) {
    // The payouts are queued now, to rise once the pig has burst: a reward on its way holds back the top bar's
    // announcement of the same money, which would otherwise cover the breaking.
    const std::string title = tr(STRING_NUMBER::WORD_GOLDEN_PIGGY_BANK);
    const std::array payouts{std::pair{pSC_RST_GOLDHAMMER_USE.RewardType1_, pSC_RST_GOLDHAMMER_USE.RewardValue1_},
                             std::pair{pSC_RST_GOLDHAMMER_USE.RewardType2_, pSC_RST_GOLDHAMMER_USE.RewardValue2_}};
    for (const auto& [type, value] : payouts) {
        // Type 0 marks an unused payout, and an amount of zero or less gives no popup either.
        if (type == 0 || value <= 0) continue;
        // Three steps of 0.7 seconds make a delay of 2.1 seconds, the moment at which the last
        // step below ends. The two must change together.
        PopupManager::GetInst()->ShowReward(static_cast<float>(3 * kStepSeconds), title, static_cast<REWARD_TYPE>(type),
                                            value, {}, 2, 300);
    }
    // The hammer falls at 0, the particles play at 0.7 and 1.4, the steps end at 2.1 and the
    // rewards have until 4.6. Hide_Ani adds 0.15, so the window closes after about 4.75 seconds.
    Animator_Mammer_->play("Hammer_Boom");
    co_await seconds(kStepSeconds);
    Particle_Ani_[0]->Play();
    co_await seconds(kStepSeconds);
    Particle_Ani_[1]->Play();
    co_await seconds(kStepSeconds);
    co_await seconds(kRewardSeconds);
    Hide_Ani();
}

void Panel_PIG_EVENT::Hide_Ani() {
    // Several calls can be waiting, for instance from a press on exit near the end of the
    // breaking. The first to run closes the window, and onClosed cancels the others, so none
    // closes a later showing.
    after(kCloseSeconds, [this] { Hide(); });
}

void Panel_PIG_EVENT::Hide() {
    close();
}

void Panel_PIG_EVENT::onClosed() {
    // Whatever closes it, the lobby's music comes back and nothing of the breaking goes on.
    LobbyEventReceiver::PlayBMG();
    cancelDelayedCalls();
    stopAllRoutines();
    // A reply that arrives after this still pays out in the manager, without the breaking and its
    // popups.
    manager().onGoldHammerUse_Result_ = nullptr;
}

void Panel_PIG_EVENT::OnBTN_Close() {
    Hide_Ani();
}

void Panel_PIG_EVENT::OnBTN_Help() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_GOLDEN_PIGGY_BANK_HELP));
}

void Panel_PIG_EVENT::OnBTN_Shop() {
    playSound(SOUND_NUMBER::CLICK);
    // The store opens at once, while this window closes 0.15 seconds later.
    Hide_Ani();
    PopupManager::GetInst()->Show_PIG_Store();
}

}  // namespace zelk
