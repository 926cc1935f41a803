/*
 * Runs the jackpot scene as a state machine that the owner advances by calling Process, one step
 * per call. SetResult must come first: it stores the pick, resets the pots and writes the prizes.
 * The scene then goes from the lion's entrance to the pots, the win effect and the final prize,
 * where it waits for ExitClick. Taps on the pots change the pick at once, while potAnimations
 * plays the openings later. mf_timer and mf_timeInterval are shared by the entrance, the pause
 * after it and the idle hops, which do not overlap.
 */
#include "slots/view/jackpot_ctrl.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "slots/model/money_counter.h"
#include "slots/view/audio_manager.h"
#include "slots/view/sp_win_manager.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::slots {
namespace {

// Fades step by a byte's 8 and 230 of 255 for the backdrop, and by these fractions a frame for the scenes.
constexpr float kByte = 1.0f / 255;
// At this step a scene is fully visible after about 67 calls; the prize scene, at 0.02, takes
// about 50.
constexpr float kSceneFadeIn = 0.015f;
constexpr float kBackdropFadeOut = 0.03f;
constexpr float kPrizeFade = 0.02f;
// The lion's entrance.
constexpr double kEntranceSeconds = 1.2;
// A coin frame of a bursting pot lasts one and a half frame times.
constexpr double kCoinFrameSeconds = 1.5 / 60;
// This table and the four below it are indexed by the prize kind, in the order minor, major,
// grand, and must keep the same order.
constexpr std::array<const char*, 3> kKindKeys{"SLOT_JACKPOT_MINOR", "SLOT_JACKPOT_MAJOR", "SLOT_JACKPOT_GRAND"};
constexpr std::array<const char*, 3> kPictures{"slots/nice_1", "slots/great_1", "slots/wonderful_1"};
constexpr std::array<Vec2, 3> kPictureSizes{Vec2{200, 240}, Vec2{280, 260}, Vec2{210, 290}};
// The symbol sounds of the three prizes, and the special win's kinds.
constexpr std::array<int, 3> kPrizeSounds{6, 7, 8};
constexpr std::array<int, 3> kWinKinds{Constants::Winkind_Nice, Constants::Winkind_Great, Constants::Winkind_Wonderful};

// Unlike stillRunning, this leaves a finished animator switched on. In both, a missing or disabled
// animator counts as ended, so a scene without one does not hang.
bool running(const Ref<engine::Animator>& animator) {
    return animator && animator->enabled() && !animator->finished();
}

// Switches an animator off once its clip has ended; true while it still runs.
bool stillRunning(const Ref<engine::Animator>& animator) {
    if (!animator || !animator->enabled()) return false;
    if (!animator->finished()) return true;
    animator->stop();
    return false;
}

}  // namespace

void JackPotCtrl::wire(const ui::Layout& view, AudioManager& audio, std::mt19937& random) {
    audio_ = &audio;
    random_ = &random;
    root_ = view.find<Node>("JackPot");
    mUIPL_Scene1 = view.find<Node>("mUIPL_Scene1");
    mUIPL_Scene2 = view.find<Node>("mUIPL_Scene2");
    mUIPL_Scene3 = view.find<Node>("mUIPL_Scene3");
    mUISpr_BlackBack = view.find<Node>("mUISpr_BlackBack");
    mUISpr_JackPot = view.find<Node>("mUISpr_JackPot");
    logoAnimation_ = mUISpr_JackPot->get<engine::Animator>();
    mUISpr_LionStatue = view.find<Node>("mUISpr_LionStatue");
    lionAnimation_ = mUISpr_LionStatue->get<engine::Animator>();
    m_BigLionAppearParticleObj = view.find<engine::Particles>("m_BigLionAppearParticleObj");
    // Kept because the entrance lowers the emitter's rate frame by frame and has to restore it at
    // the end.
    entranceRate_ = m_BigLionAppearParticleObj->settings().rate;
    m_TwinkleDropParticleObj = view.find<engine::Particles>("m_TwinkleDropParticleObj");
    for (int k = 0; k < 3; ++k) {
        mUILb_Point[k] = view.find<ui::Label>(fmt::format("mUILb_Point_{}", k));
        mUISpr_PointBaseNTitles[k] = view.find<Node>(fmt::format("mUISpr_PointBaseNTitles_{}", k));
    }
    for (int p = 0; p < JackpotPick::kPots; ++p) {
        STR_PotAniManager& pot = ms_PotAni[p];
        mUIB_MeatPot_Test[p] = view.find<ui::Button>(fmt::format("mUIB_MeatPot_{}", p));
        mUISpr_MeatPot_Image[p] = view.find<Node>(fmt::format("mUISpr_MeatPot_Image_{}", p));
        pot.hop = mUISpr_MeatPot_Image[p]->get<engine::Animator>();
        mUIS_ResultSymbol[p] = view.find<Node>(fmt::format("mUIS_ResultSymbol_{}", p));
        pot.symbolAnimation = mUIS_ResultSymbol[p]->get<engine::Animator>();
        mUIS_Resultkind[p] = view.find<ui::Label>(fmt::format("mUIS_Resultkind_{}", p));
        pot.kindAnimation = view.find<Node>(fmt::format("mUIS_Resultkind_{}", p))->get<engine::Animator>();
        // The pot number is captured by value, so each button keeps its own.
        view.onClick(fmt::format("mUIB_MeatPot_{}", p), this, [this, p] { MeatPotClick(p); });
    }
    mUILb_FinalScenePoint = view.find<ui::Label>("mUILb_FinalScenePoint");
    prizeTitle_ = view.find<ui::Label>("Label_PrizeTitle");
    prizeTitleAnimation_ = view.find<Node>("mUISpr_PrizeTitle")->get<engine::Animator>();
    mUIB_OK = view.find<ui::Button>("mUIB_OK");
    mUIB_Exit = view.find<ui::Button>("mUIB_Exit");
    view.onClick("mUIB_OK", this, &JackPotCtrl::ExitClick);
    view.onClick("mUIB_Exit", this, &JackPotCtrl::ExitClick);
    init();
}

void JackPotCtrl::init() {
    mb_state = 0;
    if (root_) root_->setActive(false);
}

// Prepares the scene for one pick. Just its address is kept, so the pick must outlive the scene.
// The pot buttons stay off until the lion has gone, and OK and Exit until the prize is shown.
void JackPotCtrl::SetResult(JackpotPick& pick) {
    pick_ = &pick;
    mb_state = 0;
    // No pot has hopped yet, so none is barred from the first hop.
    mb_hoppingpot = -1;
    for (int p = 0; p < JackpotPick::kPots; ++p) {
        STR_PotAniManager& pot = ms_PotAni[p];
        pot.opened = false;
        pot.hopping = false;
        pot.frame = 0;
        pot.step = 0;
        if (pot.hop) pot.hop->stop();
        if (pot.symbolAnimation) pot.symbolAnimation->stop();
        if (pot.kindAnimation) pot.kindAnimation->stop();
        mUISpr_MeatPot_Image[p]->setActive(true);
        mUISpr_MeatPot_Image[p]->get<ui::Sprite>()->setSprite("slots/meat_pot");
        mUIS_ResultSymbol[p]->setActive(false);
        mUIS_Resultkind[p]->node().setActive(false);
        mUIB_MeatPot_Test[p]->setEnabled(false);
    }
    // The prizes of the three pots for the bet played: the prize is in proportion to the bet.
    const int64_t won = pick.prizeChips();
    const std::array<int64_t, 3> perUnit{10 * Constants::JP_MinorPrize10, 10 * Constants::JP_MajorPrize10,
                                         10 * Constants::JP_GrandPrize10};
    const int64_t unit = perUnit[static_cast<int>(pick.result())];
    // Dividing the prize by its value per unit gives the units played, from which all three prizes
    // follow. If the values were 100, 500 and 2,000 and a major prize of 1,500 was won, that is 3
    // units, and the labels show 300, 1,500 and 6,000. The test for zero guards the division.
    for (int k = 0; k < 3; ++k) {
        mUISpr_PointBaseNTitles[k]->setActive(true);
        mUILb_Point[k]->node().setActive(true);
        mUILb_Point[k]->setText(longMoney_Omit(unit > 0 ? won / unit * perUnit[k] : 0));
    }
    prizeTitle_->setKey(kKindKeys[static_cast<int>(pick.result())]);
    mUILb_FinalScenePoint->setText(thousands(won));
    mUIB_OK->setEnabled(false);
    mUIB_Exit->setEnabled(false);
}

// An opened pot stays disabled even when the pots are switched on.
void JackPotCtrl::enablePots(bool on) {
    for (int p = 0; p < JackpotPick::kPots; ++p) mUIB_MeatPot_Test[p]->setEnabled(on && !ms_PotAni[p].opened);
}

void JackPotCtrl::MeatPotClick(int pot) {
    // The pots take taps from the moment they are shown, while they fade in, until the prize is celebrated.
    const bool shown = mb_state == 7 || mb_state == 8 || mb_state == 100 || mb_state == 9;
    if (!pick_ || !shown) return;
    JackpotPick& pick = *pick_;
    // The pick decides whether the tap counts. An empty answer leaves the pot and its button as
    // they were.
    const auto prize = pick.MeatPotClick(std::to_string(pot));
    if (!prize) return;
    STR_PotAniManager& opened = ms_PotAni[pot];
    mUIB_MeatPot_Test[pot]->setEnabled(false);
    if (opened.hop) opened.hop->stop();
    opened.hopping = false;
    opened.opened = true;
    opened.frame = 0;
    opened.step = 0;
    // Starts the coin burst, but potAnimations runs in state 9 alone. A pot tapped during the
    // fade-in therefore counts at once and bursts when that state is reached.
    opened.frameTimer = gameClock().now();
    const int kind = static_cast<int>(*prize);
    mUIS_Resultkind[pot]->setKey(kKindKeys[kind]);
    auto* picture = mUIS_ResultSymbol[pot]->get<ui::Sprite>().get();
    picture->setSprite(kPictures[kind]);
    picture->setSize(kPictureSizes[kind]);
    audio_->PlaySymbol(kPrizeSounds[kind]);
    // A tap puts off the next idle hop by 4 to 10 seconds.
    mf_timer = gameClock().now();
    mf_timeInterval = uniform(4, 10);
    if (pick.allOpened()) enablePots(false);
}

// Does two jobs per call: now and then it lets a closed pot hop, and it carries every opened pot
// from the coin burst to its revealed prize.
void JackPotCtrl::potAnimations() {
    const double now = gameClock().now();
    if (now - mf_timer >= mf_timeInterval) {
        int pot = draw(0, JackpotPick::kPots - 1);
        // Walks on from a random pot to the first that is closed, at rest and not the last to hop,
        // trying each pot once. If none fits, nothing hops and the timer starts again all the
        // same.
        for (int tries = 0; tries < JackpotPick::kPots; ++tries, pot = (pot + 1) % JackpotPick::kPots) {
            STR_PotAniManager& candidate = ms_PotAni[pot];
            if (candidate.opened || candidate.hopping || pot == mb_hoppingpot) continue;
            if (candidate.hop) candidate.hop->play("Pot_Hop");
            candidate.hopping = true;
            mb_hoppingpot = pot;
            break;
        }
        mf_timer = now;
        mf_timeInterval = uniform(3, 8);
    }
    for (int p = 0; p < JackpotPick::kPots; ++p) {
        STR_PotAniManager& pot = ms_PotAni[p];
        if (pot.hopping && !stillRunning(pot.hop)) pot.hopping = false;
        if (!pot.opened) continue;
        // Step 0 changes the picture every 25 milliseconds: five ticks show coin_1 to coin_5, and
        // the sixth replaces the pot with its symbol and prize name.
        if (pot.step == 0) {
            if (now - pot.frameTimer < kCoinFrameSeconds) continue;
            pot.frameTimer = now;
            if (pot.frame < 5) {
                ++pot.frame;
                mUISpr_MeatPot_Image[p]->get<ui::Sprite>()->setSprite(fmt::format("slots/coin_{}", pot.frame));
            } else {
                mUISpr_MeatPot_Image[p]->setActive(false);
                mUIS_ResultSymbol[p]->setActive(true);
                mUIS_Resultkind[p]->node().setActive(true);
                if (pot.symbolAnimation) pot.symbolAnimation->play("Result_Show");
                if (pot.kindAnimation) pot.kindAnimation->play("Result_Show");
                pot.step = 1;
            }
        } else if (pot.step == 1) {
            // Both are asked before the test, so that each animator is switched off when its own
            // clip ends. A combined condition could skip the second call.
            const bool symbol = stillRunning(pot.symbolAnimation);
            const bool kind = stillRunning(pot.kindAnimation);
            // Step 5 is the end mark that potsDone looks for.
            if (!symbol && !kind) pot.step = 5;
        }
    }
}

// True when the pick is complete and every opened pot has finished its reveal. Pots left closed do
// not hold it back.
bool JackPotCtrl::potsDone() const {
    if (!pick_ || !pick_->allOpened()) return false;
    return std::ranges::all_of(ms_PotAni, [](const STR_PotAniManager& pot) { return !pot.opened || pot.step == 5; });
}

void JackPotCtrl::fadeIn(Node& node, float step, float top) {
    node.setAlpha(std::min(top, node.alpha() + step));
}

// Advances the scene by one step and returns the state it has reached. The named states that just
// pass on to the next number are returned by one call each, which lets the caller react once.
// Without a pick the scene stays in state 9, because potsDone is false.
uint8_t JackPotCtrl::Process(SpWin_Manager& effect) {
    const double now = gameClock().now();
    const int won = pick_ ? static_cast<int>(pick_->result()) : 0;
    switch (mb_state) {
        case 0:
            audio_->PlayExtra(1);
            root_->setActive(true);
            mUIPL_Scene1->setActive(true);
            mUIPL_Scene2->setActive(false);
            mUIPL_Scene3->setActive(false);
            mUISpr_LionStatue->setActive(false);
            mUISpr_JackPot->setActive(false);
            mUISpr_BlackBack->setActive(true);
            mUISpr_BlackBack->setAlpha(30 * kByte);
            mb_state = 1;
            break;
        case 1:
            // The backdrop darkens from 30 by 8 a call and is held at 230, which takes about 25
            // calls.
            if (mUISpr_BlackBack->alpha() + 8 * kByte >= 230 * kByte) {
                audio_->PlayCommon(6);
                mUISpr_BlackBack->setAlpha(230 * kByte);
                mb_state = 2;
            } else {
                mUISpr_BlackBack->setAlpha(mUISpr_BlackBack->alpha() + 8 * kByte);
            }
            break;
        case 2:
            audio_->StopBG();
            m_BigLionAppearParticleObj->play();
            mf_timer = now;
            entranceStopped_ = false;
            twinklesStarted_ = false;
            mb_state = 3;
            break;
        case 3:
            // The entrance sparks thin out as the lion comes: from 14.4 to 1 of their steps a second.
            m_BigLionAppearParticleObj->editSettings().rate =
                entranceRate_ *
                static_cast<float>(std::max((kEntranceSeconds - (now - mf_timer)) * 12, 1.0) / (kEntranceSeconds * 12));
            // Halfway through the entrance the lion and the logo appear, once, thanks to the flag.
            // The test stands before the one for the end, so they start even if one long frame
            // jumps past both times.
            if (!twinklesStarted_ && now - mf_timer >= 0.6) {
                twinklesStarted_ = true;
                audio_->PlayExtra(2);
                m_TwinkleDropParticleObj->play();
                mUISpr_LionStatue->setActive(true);
                mUISpr_LionStatue->setAlpha(1);
                mUISpr_JackPot->setActive(true);
                mUISpr_JackPot->setAlpha(1);
                if (lionAnimation_) lionAnimation_->play("BigLion_Appear");
                if (logoAnimation_) logoAnimation_->play("JPot_Appear");
            }
            if (now - mf_timer >= kEntranceSeconds) {
                m_BigLionAppearParticleObj->stop();
                // The next entrance must begin at the full rate again.
                m_BigLionAppearParticleObj->editSettings().rate = entranceRate_;
                mb_state = 4;
            }
            break;
        case 4: {
            const bool lion = stillRunning(lionAnimation_);
            const bool logo = stillRunning(logoAnimation_);
            if (!lion && !logo) {
                mf_timer = now;
                mf_timeInterval = 1.0;
                mb_state = 5;
            }
            break;
        }
        case 5:
            if (now - mf_timer < mf_timeInterval) break;
            m_TwinkleDropParticleObj->stop();
            if (lionAnimation_) lionAnimation_->play("BaigLion_FadeOut");
            if (logoAnimation_) logoAnimation_->play("JPot_fadeOut");
            mb_state = 6;
            break;
        case 6:
            // The lion's fade-out alone is awaited; the logo is hidden along with it.
            if (running(lionAnimation_)) break;
            audio_->PlayExtra(1);
            mUISpr_LionStatue->setActive(false);
            mUISpr_JackPot->setActive(false);
            enablePots(true);
            mUIPL_Scene2->setActive(true);
            mUIPL_Scene2->setAlpha(0);
            mb_state = 7;
            break;
        case 7:
            fadeIn(*mUIPL_Scene2, kSceneFadeIn, 1);
            // The backdrop goes from about 0.9 to 0 in some 31 calls, while the pots reach an
            // alpha of about 0.47. State 8 brings them to full.
            mUISpr_BlackBack->setAlpha(std::max(0.0f, mUISpr_BlackBack->alpha() - kBackdropFadeOut));
            if (mUISpr_BlackBack->alpha() <= 0) {
                mUIPL_Scene1->setActive(false);
                mUISpr_BlackBack->setActive(false);
                // Stopping ends the emission and clearing removes the sparks still in flight, so
                // none are left over for the next jackpot.
                m_BigLionAppearParticleObj->stop();
                m_BigLionAppearParticleObj->clear();
                m_TwinkleDropParticleObj->stop();
                m_TwinkleDropParticleObj->clear();
                mb_state = 8;
            }
            break;
        case 8:
            fadeIn(*mUIPL_Scene2, kSceneFadeIn, 1);
            if (mUIPL_Scene2->alpha() >= 1) {
                mUIPL_Scene1->setActive(false);
                mUISpr_BlackBack->setActive(false);
                audio_->PlayJPotBGMusic();
                mb_state = 100;
            }
            break;
        case 100:
            // Times the first idle hop and overwrites what a tap during the fade-in had set.
            mf_timer = now;
            mf_timeInterval = uniform(5, 10);
            mb_state = 9;
            break;
        case 9:
            potAnimations();
            // The blink starts after the last reveal has ended, since both play on the same
            // animator of the prize name.
            if (!potsDone()) break;
            audio_->PlaySymbol(kPrizeSounds[won]);
            for (STR_PotAniManager& pot : ms_PotAni) {
                // The distance from the start of the array is the pot's number. Pots that hold the
                // winning prize blink, the others do not.
                if (pot.opened && static_cast<int>(pick_->revealed(&pot - ms_PotAni.data())) == won &&
                    pot.kindAnimation)
                    pot.kindAnimation->play("Rkind_blink");
            }
            mb_state = 10;
            break;
        case 10: {
            bool ended = false;
            for (STR_PotAniManager& pot : ms_PotAni) {
                if (pot.opened && static_cast<int>(pick_->revealed(&pot - ms_PotAni.data())) == won &&
                    !stillRunning(pot.kindAnimation))
                    ended = true;
            }
            if (!ended) break;
            audio_->PlayExtra(5);
            audio_->PlayWinBgm();
            mb_state = 11;
            break;
        }
        case 11:
            // The effect needs its amount and kind before the first call of its Process in the
            // next state.
            effect.setMoney(pick_ ? pick_->prizeChips() : 0, kWinKinds[won]);
            enablePots(false);
            for (STR_PotAniManager& pot : ms_PotAni) {
                if (pot.symbolAnimation) pot.symbolAnimation->stop();
                if (pot.kindAnimation) pot.kindAnimation->stop();
            }
            for (int k = 0; k < 3; ++k) {
                mUILb_Point[k]->node().setActive(false);
                mUISpr_PointBaseNTitles[k]->setActive(false);
            }
            mUIPL_Scene2->setActive(false);
            mUIPL_Scene2->setAlpha(0);
            mb_state = JP_ProcessState_StartSPWin;
            break;
        case JP_ProcessState_StartSPWin:
            // The effect runs here until it reports that it may be stopped early, which the caller
            // learns from the next state.
            effect.Process();
            if (effect.CheckOnly_ForceStop()) mb_state = JP_ProcessState_EnableFinishSWin;
            break;
        case JP_ProcessState_EnableFinishSWin: mb_state = 13; break;
        case 13:
            // Further calls play the effect to its end; the final scene opens when Process gives
            // true.
            if (!effect.Process()) break;
            mUIPL_Scene3->setActive(true);
            mUIPL_Scene3->setAlpha(0);
            audio_->PlayBGMusic();
            mb_state = JP_ProcessState_DisableClick;
            break;
        case JP_ProcessState_DisableClick: mb_state = 14; break;
        case 14:
            fadeIn(*mUIPL_Scene3, kPrizeFade, 1);
            // The buttons stay off during the fade, so the prize is fully visible before it can be
            // closed.
            if (mUIPL_Scene3->alpha() >= 1) {
                mUIB_OK->setEnabled(true);
                mUIB_Exit->setEnabled(true);
                if (prizeTitleAnimation_) prizeTitleAnimation_->play("PrizeTitle");
                mb_state = JP_ProcessState_LogoMsgOn;
            }
            break;
        case JP_ProcessState_LogoMsgOn: mb_state = 15; break;
        // Waits for the player; ExitClick is the way out of this state.
        case 15: break;
        case JP_ProcessState_EndFadeOut:
            mUIPL_Scene3->setAlpha(std::max(0.0f, mUIPL_Scene3->alpha() - kPrizeFade));
            if (mUIPL_Scene3->alpha() <= 0) {
                mUIPL_Scene3->setActive(false);
                root_->setActive(false);
                // mb_state stays at the fade-out, so further calls return the same value until
                // init or SetResult sets it back to 0.
                return JP_ProcessState_EndCompletely;
            }
            break;
        default: break;
    }
    return mb_state;
}

void JackPotCtrl::ExitClick() {
    // The buttons come alive with the step that tells the reels the prize stands.
    if (mb_state != JP_ProcessState_LogoMsgOn && mb_state != 15) return;
    mUIB_OK->setEnabled(false);
    mUIB_Exit->setEnabled(false);
    if (prizeTitleAnimation_) prizeTitleAnimation_->stop();
    // Leaving the two accepted states makes a second tap do nothing.
    mb_state = JP_ProcessState_EndFadeOut;
}

}  // namespace zelk::slots
