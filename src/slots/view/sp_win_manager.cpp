/*
 * Runs the celebration as a step machine held in mb_Proc: setup, intro, a short beam delay, the
 * count, the closing of the money label and the fade of the panel. setMoney has to come before the
 * first Process call, since step 0 picks title, statues, rays and coins from the win kind. Steps 3
 * and 4 also drive the money counter; when it runs out, ForceStopProcess moves on to the closing,
 * the same exit a tap takes through Check_ForceStopProcess. The last step clears the screen with
 * StopAll and returns the machine to step 0.
 */
#include "slots/view/sp_win_manager.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "slots/view/audio_manager.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk::slots {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kBeamDelay = 0.2;
constexpr std::array<const char*, 3> kGlowClips{"GlowStar_Twingkle", "GlowStar_Great", "GlowStar_wonderful"};
constexpr std::array<Vec2, 3> kRaySizes{Vec2{1000, 800}, Vec2{1200, 1000}, Vec2{1300, 1100}};

}  // namespace

// The animator may be null, which is why play, hide and done test it before use.
SpWin_Manager::Part SpWin_Manager::part(const ui::Layout& view, std::string_view name) const {
    Part found{.node = view.find<Node>(name)};
    found.animator = found.node->get<engine::Animator>();
    return found;
}

void SpWin_Manager::play(const Part& part, std::string_view clip) {
    part.node->setActive(true);
    if (part.animator) part.animator->play(clip);
}

void SpWin_Manager::hide(const Part& part) {
    part.node->setActive(false);
    if (part.animator) part.animator->stop();
}

// A part with no animator, or a disabled one, counts as done, so a step that waits on it cannot
// hang. A clip counts as done slightly early, at 95 percent of its length.
bool SpWin_Manager::done(const Part& part) {
    return !part.animator || !part.animator->enabled() || part.animator->normalizedTime() >= 0.95f;
}

void SpWin_Manager::wire(const ui::Layout& view, AudioManager& audio, std::mt19937& random) {
    audio_ = &audio;
    random_ = &random;
    background_ = view.find<Node>("SpWin_BG");
    effectPanel_ = part(view, "EffectPanel");
    roundBase_ = part(view, "RoundBase");
    pointBase_ = part(view, "PointBase");
    moneyLabel_ = part(view, "MoneyLabel");
    glowStar_ = part(view, "GlowStar");
    longBeams_ = {part(view, "LongBeam_0"), part(view, "LongBeam_1")};
    statueRays_ = {part(view, "StatueRays"), part(view, "StatueRays_2")};
    for (int k = 0; k < 3; ++k) {
        titles_[k] = part(view, fmt::format("Title_{}", k));
        titleBeams_[k] = part(view, fmt::format("TitleBeam_{}", k));
        statues1_[k] = part(view, fmt::format("Statue1_{}", k));
        statues2_[k] = part(view, fmt::format("Statue2_{}", k));
    }
    for (int i = 0; i < kSmallStars; ++i) {
        smallStars_[i] = part(view, fmt::format("SmallStar_{}", i));
        // Remembered because stepStars moves the stars; offsets are taken from this place and so
        // never add up.
        starHome_[i] = smallStars_[i].node->position();
    }
    for (int i = 0; i < 4; ++i) coins_[i] = view.find<engine::Particles>(fmt::format("Coins_{}", i));
    const Ref<ui::Label> money = view.find<ui::Label>("MoneyLabel");
    mc_DisPlayMoney.InitInstance([money](const std::string& text) { money->setText(text); });
    // Needs every part found above, as it hides them all.
    StopAll();
}

void SpWin_Manager::setMoney(int64_t chips, int winKind) {
    mb_WinKind = static_cast<uint8_t>(winKind);
    mc_DisPlayMoney.Initialize(chips, false, false, 0, kFrameSeconds);
}

// Uses mb_titleSpritenum to pick the title, statues and ray size, so that must be set first.
void SpWin_Manager::MakeEnable_Diable(bool on) {
    background_->setActive(on);
    effectPanel_.node->setActive(on);
    // The previous celebration ended with the fade-out clip on this panel, so full alpha is
    // restored.
    effectPanel_.node->setAlpha(1);
    const Vec2 rays = kRaySizes[mb_titleSpritenum];
    for (size_t i = 0; i < statueRays_.size(); ++i) {
        statueRays_[i].node->setActive(on);
        // The second ray sprite is three quarters of the first: for title 0, 1000 by 800 and 750
        // by 600.
        statueRays_[i].node->get<ui::Sprite>()->setSize(i == 0 ? rays : rays * 0.75f);
        if (on && statueRays_[i].animator) statueRays_[i].animator->play("Rays");
    }
    titles_[mb_titleSpritenum].node->setActive(on);
    roundBase_.node->setActive(on);
    pointBase_.node->setActive(on);
    statues1_[mb_titleSpritenum].node->setActive(on);
    statues2_[mb_titleSpritenum].node->setActive(on);
}

// Hides everything whatever the win kind was, and leaves mb_Proc alone; the last step of Process
// resets that itself.
void SpWin_Manager::StopAll() {
    background_->setActive(false);
    for (const Part* each : {&effectPanel_, &glowStar_, &roundBase_, &pointBase_, &moneyLabel_}) hide(*each);
    for (const auto& group : {longBeams_, statueRays_}) {
        for (const Part& each : group) hide(each);
    }
    for (const auto& group : {titles_, titleBeams_, statues1_, statues2_}) {
        for (const Part& each : group) hide(each);
    }
    for (const Part& star : smallStars_) hide(star);
    for (const auto& coins : coins_) {
        coins->stop();
        coins->clear();
    }
    mb_ReadyStrop = false;
}

bool SpWin_Manager::CheckOnly_ForceStop() const {
    // In effect only step 4 accepts a tap: earlier steps fail the first test, and by steps 5 and 6
    // mb_ReadyStrop is set.
    return mb_Proc >= 4 && !mb_ReadyStrop && !mb_AlreadyforceStop;
}

bool SpWin_Manager::Check_ForceStopProcess() {
    if (!CheckOnly_ForceStop()) return false;
    mb_AlreadyforceStop = true;
    // Completes the count before the label starts to close, so the player sees the full amount.
    mc_DisPlayMoney.SetCurrentCountMoneyInstatnt();
    ForceStopProcess();
    return true;
}

// Reached both by a tap and by the count running out. It cuts the beam and glow cycle and jumps to
// step 5, which waits for the label's closing clip started here.
void SpWin_Manager::ForceStopProcess() {
    hide(glowStar_);
    hide(titleBeams_[mb_titleSpritenum]);
    play(titles_[mb_titleSpritenum], "Title_EnLarge2");
    play(moneyLabel_, "Money_Close");
    mb_ReadyStrop = true;
    mb_Proc = 5;
}

// Each star runs its own cycle: wait out its interval, appear within 5 units of home at a random
// angle, play once, hide, then draw a new wait of 0.1 to 2 seconds.
void SpWin_Manager::stepStars() {
    const double now = gameClock().now();
    for (int i = 0; i < kSmallStars; ++i) {
        const Part& star = smallStars_[i];
        if (!star.node->activeSelf()) {
            if (now - mf_timer_ForGroupGlowStar[i] < mf_timeInterval_ForGroupGlowStar[i]) continue;
            const Vec3 home = starHome_[i];
            star.node->setPosition(home.x + static_cast<float>(uniform(-5, 5)),
                                   home.y + static_cast<float>(uniform(-5, 5)));
            star.node->setEuler({0, 0, static_cast<float>(uniform(0, 90))});
            play(star, "SmallStar");
        } else if (done(star)) {
            hide(star);
            mf_timer_ForGroupGlowStar[i] = now;
            mf_timeInterval_ForGroupGlowStar[i] = uniform(0.1, 2);
        }
    }
}

bool SpWin_Manager::Process() {
    const double now = gameClock().now();
    switch (mb_Proc) {
        case 0:
            mb_AlreadyforceStop = false;
            mb_ReadyStrop = false;
            mf_timer = now;
            mi_roundbasebeamcount = 0;
            // Kind 10 gives title 0 and coins 0, kind 30 gives title 2 and coins 1. Any other kind
            // gives title 1 and coins 2, with emitter 3 added below.
            mb_titleSpritenum = mb_WinKind == 10 ? 0 : mb_WinKind == 30 ? 2 : 1;
            mb_coinParticlenum = mb_WinKind == 10 ? 0 : mb_WinKind == 30 ? 1 : 2;
            MakeEnable_Diable(true);
            // The coins fly once their panel is up.
            coins_[mb_coinParticlenum]->play();
            if (mb_coinParticlenum == 2) coins_[3]->play();
            play(statues1_[mb_titleSpritenum], "Statue");
            play(statues2_[mb_titleSpritenum], "Statue");
            play(roundBase_, "Intro");
            play(pointBase_, "Intro");
            play(titles_[mb_titleSpritenum], "Title_EnLarge");
            mb_Proc = 2;
            return false;
        case 2: {
            if (!done(roundBase_)) return false;
            moneyLabel_.node->setActive(true);
            mf_timer = now;
            audio_->PlayCommon(3);
            // One star drawn at random gets no wait, so at least one appears on the first frame of
            // step 4; the rest wait up to 0.3 seconds from now.
            const int first = std::uniform_int_distribution<int>(0, kSmallStars - 1)(*random_);
            for (int i = 0; i < kSmallStars; ++i) {
                mf_timer_ForGroupGlowStar[i] = now;
                mf_timeInterval_ForGroupGlowStar[i] = i == first ? 0 : uniform(0, 0.3);
            }
            mb_Proc = 3;
            break;
        }
        case 3:
            if (now - mf_timer < kBeamDelay) break;
            play(titleBeams_[mb_titleSpritenum], "Beam");
            for (const Part& beam : longBeams_) play(beam, "LongBeam");
            mf_timer = now;
            mb_Proc = 4;
            break;
        case 4: {
            stepStars();
            const Part& beam = titleBeams_[mb_titleSpritenum];
            // Beam and glow star take turns: when one clip is done its part is hidden and the
            // other starts, until the count ends.
            if (beam.node->activeSelf()) {
                if (done(beam)) {
                    hide(beam);
                    play(glowStar_, kGlowClips[mb_titleSpritenum]);
                }
            } else if (glowStar_.node->activeSelf() && done(glowStar_)) {
                hide(glowStar_);
                if (!mb_ReadyStrop) {
                    play(beam, "Beam");
                    ++mi_roundbasebeamcount;
                    mf_timer = now;
                }
            }
            if (mb_ReadyStrop) {
                audio_->StopCommon();
                mb_Proc = 5;
            }
            break;
        }
        case 5:
            if (!done(moneyLabel_)) return false;
            mb_Proc = 6;
            play(effectPanel_, "Panel_FadeOut");
            audio_->PlayExtra(4);
            return false;
        case 6:
            if (!done(effectPanel_)) return false;
            if (moneyLabel_.animator) moneyLabel_.animator->stop();
            StopAll();
            audio_->StopSPWinBG();
            audio_->StopCommon();
            mi_roundbasebeamcount = 0;
            // The next call would begin a new celebration, so the caller has to stop calling once
            // it gets true.
            mb_Proc = 0;
            return true;
        default: return false;
    }
    // Only steps that break out of the switch get here, so the count advances in steps 3 and 4 and
    // on the frame that enters step 3. The steps that return early leave it untouched.
    if (mb_Proc >= 3 && !mb_ReadyStrop && !mc_DisPlayMoney.UpdateMoneyCount()) ForceStopProcess();
    return false;
}

}  // namespace zelk::slots
