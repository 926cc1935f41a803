#pragma once

#include <string>

#include "engine/core/component.h"

namespace zelk::ui {
class Sprite;
}

namespace zelk::slots {

// Plays a symbol's frames on its sprite: the name prefix followed by the frame in two digits, so many a second.
class SpriteFrames : public Component {
public:
    void play(std::string prefix, float framesPerSecond);
    // Stops at frame 0, leaving the picture as it is.
    void stopAtStart();

    bool playing() const { return playing_; }
    int frame() const { return frame_; }
    void setFrame(int frame);

private:
    void awake() override;
    void update() override;

    Ref<ui::Sprite> sprite_;
    std::string prefix_;
    float framesPerSecond_ = 15;
    double startedAt_ = 0;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace zelk::slots
