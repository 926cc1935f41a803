/*
 * Turns game-clock time since play into a frame number and swaps the sprite's picture when that
 * number changes; play must come first, since it sets the prefix, rate and start time.
 */
#include "slots/view/sprite_frames.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "ui/sprite.h"

namespace zelk::slots {

void SpriteFrames::awake() {
    sprite_ = node().get<ui::Sprite>();
}

void SpriteFrames::play(std::string prefix, float framesPerSecond) {
    prefix_ = std::move(prefix);
    framesPerSecond_ = framesPerSecond;
    startedAt_ = gameClock().now();
    playing_ = true;
    setFrame(0);
}

void SpriteFrames::stopAtStart() {
    playing_ = false;
    frame_ = 0;
}

void SpriteFrames::setFrame(int frame) {
    frame_ = frame;
    if (sprite_ && !prefix_.empty()) sprite_->setSprite(fmt::format("{}{:02}", prefix_, frame));
}

void SpriteFrames::update() {
    if (!playing_) return;
    // The fraction is cut off: 0.5 seconds at 15 frames a second gives frame 7. The number keeps
    // growing past the strip's end.
    const int frame = static_cast<int>((gameClock().now() - startedAt_) * framesPerSecond_);
    if (frame == frame_) return;
    // The last frame of the strip stays on until the owner stops it.
    frame_ = frame;
    const std::string name = fmt::format("{}{:02}", prefix_, frame);
    if (sprite_ && sprite_->has(name)) sprite_->setSprite(name);
}

}  // namespace zelk::slots
