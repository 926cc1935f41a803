/*
 * Two frame players for a sprite widget. QvSpriteAnimation collects sprite names by prefix and
 * steps an index through them in real time once PlayOnce has switched it on. SpriteAnimation
 * builds each name from a base and a number, runs on game time, and decides at EndNum what comes
 * next. Both carry leftover time over to the next frame, and advance by at most one picture per
 * update.
 */
#include "widgets/effects/sprite_animations.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace zelk {

void QvSpriteAnimation::PlayOnce(bool bRevers) {
    if (mSpriteNames.empty()) RebuildSpriteList();
    bOn_ = true;
    mActive = true;
    bRevers_ = bRevers;
    // A backward run starts one past the end, since step moves before it shows: with 5 names the
    // index goes from 5 to 4, the last picture.
    mIndex = bRevers ? frames() : 0;
}

void QvSpriteAnimation::Reset() {
    mIndex = 0;
    mActive = true;
    showFrame();
}

void QvSpriteAnimation::RebuildSpriteList() {
    mSprite = node().get<ui::Sprite>();
    mSpriteNames.clear();
    if (!mSprite) return;
    const std::string shown = mSprite->fullName(mSprite->sprite());
    // A name without a slash gives an empty folder, as npos + 1 wraps round to 0.
    const std::string folder = mPrefix.find('/') == std::string::npos ? shown.substr(0, shown.rfind('/') + 1) : "";
    mSpriteNames = engine::spriteNames(folder + mPrefix);
}

void QvSpriteAnimation::setNamePrefix(std::string prefix) {
    if (prefix == mPrefix) return;
    mPrefix = std::move(prefix);
    RebuildSpriteList();
}

void QvSpriteAnimation::update() {
    if (!bOn_ || !mActive || frames() < 2 || framesPerSecond <= 0) return;
    const float frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
    mDelta += gameClock().realDelta();
    if (mDelta <= frameSeconds) return;
    mDelta -= frameSeconds;
    step();
}

void QvSpriteAnimation::step() {
    mIndex += bRevers_ ? -1 : 1;
    if (mIndex < 0) {
        // One past the end again. showFrame skips that index, so the first picture stays for one
        // more step before a repeat.
        mIndex = frames();
        mActive = loop;
    } else if (!bRevers_ && mIndex >= frames()) {
        bOn_ = false;
        mIndex = 0;
        mActive = loop;
    }
    // Without loop mActive is now false, and the picture shown last stays.
    if (mActive) showFrame();
}

void QvSpriteAnimation::showFrame() {
    if (!mSprite || mIndex >= frames()) return;
    mSprite->setSprite(mSpriteNames[mIndex]);
    if (mSnap) mSprite->useNaturalSize();
}

void SpriteAnimation::start() {
    if (!SP_Anim) return log::error("스프라이트 컴퍼넌트 없음!!");
    rewind();
}

void SpriteAnimation::StartAnim() {
    rewind();
    node().setActive(true);
}

void SpriteAnimation::Hide() {
    // Rewinding first means that the next activation begins at StartNum.
    rewind();
    node().setActive(false);
}

void SpriteAnimation::update() {
    if (!SP_Anim) return;
    if (TimeCnt < DELAY_TIME) {
        TimeCnt += gameClock().delta();
        return;
    }
    TimeCnt -= DELAY_TIME;
    step();
}

void SpriteAnimation::step() {
    // With StartNum 1 and EndNum 3 this shows 2 and 3; the step after that falls through to the
    // choices below.
    if (ImageNum < EndNum) return show(ImageNum + 1);
    if (IsAutoDestroy) return node().destroy();
    if (IsAutoDeactive) return Hide();
    if (IsLoop) show(StartNum);
}

void SpriteAnimation::rewind() {
    TimeCnt = 0;
    show(StartNum);
}

void SpriteAnimation::show(int number) {
    ImageNum = number;
    if (SP_Anim) SP_Anim->setSprite(Default_SpriteName + std::to_string(number));
}

}  // namespace zelk
