/*
 * Runs the machine's background: two birds that fly at random times, a message box that steps
 * through texts and jackpot prizes, and grass that turns to night for the bonus game. wire must
 * come first, since it finds the nodes and stores the pointers the rest uses. After that, update
 * moves things along and ChangeState switches mb_state, which decides what may go on: new flights
 * only in Base, messages in each state but JackpotRunning.
 */
#include "slots/view/bg_animation.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "slots/model/money_counter.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk::slots {
namespace {

constexpr int kPrizeMessage = 5;
constexpr std::array<int64_t, 3> kPrizePoints{Constants::JP_MinorPrize10, Constants::JP_MajorPrize10,
                                              Constants::JP_GrandPrize10};

// A missing or disabled animator does not count as finished. The mark lies just short of the end:
// 0.94 is still running, 0.95 is done.
bool finished(const Ref<engine::Animator>& animator) {
    return animator && animator->enabled() && animator->normalizedTime() >= 0.95f;
}

}  // namespace

void BGAnimation::wire(const ui::Layout& view, std::mt19937& random, singletonUser& user) {
    // Only the addresses are kept, so both objects must outlive the use of this one.
    singleton = &user;
    random_ = &random;
    mc_BirdGroup.gameObj = view.find<Node>("mUIGO_BirdGroup");
    mc_BirdSingle.gameObj = view.find<Node>("mUIGO_BirdSingle");
    mUISpr_Grass_L[0] = view.find<ui::Sprite>("Grass_L_0");
    mUISpr_Grass_R[0] = view.find<ui::Sprite>("Grass_R_0");
    mUISpr_Msg = view.find<ui::Sprite>("Msg");
    msgAnimator_ = mUISpr_Msg->node().get<engine::Animator>();
    msgText_ = view.find<ui::Label>("Label_Msg");
    for (int k = 0; k < 3; ++k) mUILb_JPPoint[k] = view.find<ui::Label>(fmt::format("Label_JPPoint_{}", k));
    Init(mc_BirdGroup);
    Init(mc_BirdSingle);
    msgAnimator_->play("Msg_fadeOutOnly");
    ml_savebetTimes = 0;
    mb_state = Base;
    mb_msgSprnum = 0;
    showMessage();
}

void BGAnimation::Init(BGAniObject& bird) {
    const Ref<Node> child = bird.gameObj->find("Bird");
    bird.Spr = child->get<ui::Sprite>();
    bird.animator = child->get<engine::Animator>();
    bird.mf_timer = gameClock().now();
    bird.mf_timeinterval = uniform(0, 20);
}

void BGAnimation::Activate_Update(BGAniObject& bird, float speed) {
    const double now = gameClock().now();
    if (!bird.bact && now - bird.mf_timer >= bird.mf_timeinterval) {
        const auto scale = static_cast<float>(uniform(0.5, 1));
        bird.Spr->node().setActive(true);
        bird.Spr->node().setScale({scale, scale, 1});
        bird.animator->play("Fly");
        // The height is drawn anew for each flight, between 250 and -50; x stays.
        bird.gameObj->setPosition({bird.gameObj->position().x, static_cast<float>(250 - uniform(0, 300)), 0});
        bird.bact = true;
        return;
    }
    if (bird.bact && finished(bird.animator)) {
        hideBird(bird);
        bird.mf_timer = now;
        // The factor stretches the pause, so a larger speed means rarer flights: 1 gives 5 to 20,
        // and 2 gives 10 to 40.
        bird.mf_timeinterval = uniform(5 * speed, 20 * speed);
    }
}

void BGAnimation::hideBird(BGAniObject& bird) {
    bird.Spr->node().setActive(false);
    bird.animator->stop();
    bird.bact = false;
}

// A bird in mid-flight is left alone. One hidden here keeps its old timer, so its pause has
// already run out and it can start at once when Base returns.
void BGAnimation::End_Update(BGAniObject& bird) {
    if (finished(bird.animator)) hideBird(bird);
}

// mb_state changes only at the end, because the Base branch must still see which state it comes
// from. JackpotAnnounced has no branch: it is just stored, and update acts on it.
void BGAnimation::ChangeState(uint8_t state) {
    if (state == mb_state) return;
    if (state == BonusConfirmed || state == BonusGame) {
        End_Update(mc_BirdGroup);
        End_Update(mc_BirdSingle);
        if (state == BonusGame) {
            for (size_t i = 0; i < mUISpr_Grass_L.size(); ++i) {
                mUISpr_Grass_L[i]->setSprite(ui::format("grass_Night_0{0}", i));
                mUISpr_Grass_R[i]->setSprite(ui::format("grass_Night_0{0}", i));
            }
        }
    } else if (state == JackpotRunning) {
        mUISpr_Msg->node().setActive(false);
        msgAnimator_->stop();
    } else if (state == Base) {
        if (mb_state == JackpotRunning) {
            mb_msgSprnum = 0;
            mUISpr_Msg->node().setActive(true);
            msgAnimator_->play("Msg_Show");
            showMessage();
        } else {
            for (size_t i = 0; i < mUISpr_Grass_L.size(); ++i) {
                mUISpr_Grass_L[i]->setSprite(ui::format("grass_Day_0{0}", i));
                mUISpr_Grass_R[i]->setSprite(ui::format("grass_Day_0{0}", i));
            }
        }
    }
    mb_state = state;
}

void BGAnimation::writePrizes() {
    // For example, a constant of 200 with 3 bet times gives 200 * 10 * 3 = 6000.
    for (int k = 0; k < 3; ++k)
        mUILb_JPPoint[k]->setText(longMoney_Omit(kPrizePoints[k] * 10 * singleton->Get_TotlaBetTimes()));
}

void BGAnimation::showPrizes(bool shown) {
    for (const auto& label : mUILb_JPPoint) label->node().setActive(shown);
    msgText_->node().setActive(!shown);
}

void BGAnimation::showMessage() {
    mUISpr_Msg->setSprite(ui::format("msg_0{0}", mb_msgSprnum));
    // Messages 0 to 4 have a text, such as SLOT_MSG_2; number 5 shows the prize labels in its
    // place.
    if (mb_msgSprnum < kPrizeMessage) msgText_->setKey(fmt::format("SLOT_MSG_{}", mb_msgSprnum));
    showPrizes(mb_msgSprnum == kPrizeMessage);
}

void BGAnimation::update() {
    if (mb_state == Base) {
        Activate_Update(mc_BirdGroup, 1);
        Activate_Update(mc_BirdSingle, 2);
    }
    if (mb_state == JackpotRunning) return;
    // A bet changed while the prizes are on show rewrites them at once instead of on the next
    // round.
    if (mb_msgSprnum == kPrizeMessage && singleton->Get_TotlaBetTimes() != ml_savebetTimes) {
        ml_savebetTimes = singleton->Get_TotlaBetTimes();
        showPrizes(true);
        writePrizes();
    }
    if (!finished(msgAnimator_)) return;
    // An announced jackpot lets the current message finish before the box is taken away.
    if (mb_state == JackpotAnnounced) {
        ChangeState(JackpotRunning);
        return;
    }
    // Steps from 0 to 5 and starts again: (5 + 1) % 6 is 0.
    mb_msgSprnum = static_cast<uint8_t>((mb_msgSprnum + 1) % (kPrizeMessage + 1));
    if (mb_msgSprnum == kPrizeMessage) {
        ml_savebetTimes = singleton->Get_TotlaBetTimes();
        writePrizes();
        for (const auto& label : mUILb_JPPoint) {
            if (const auto animator = label->node().get<engine::Animator>()) animator->play("Prize");
        }
    }
    msgAnimator_->play("Msg_Show");
    showMessage();
}

}  // namespace zelk::slots
