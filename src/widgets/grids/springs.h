#pragma once

#include <functional>

#include "engine/core/node.h"

namespace zelk {

// What the springs of the poker family share: each works in its node's own space or in the world's.
class CardSpring : public Component {
public:
    // Degrees of turn for each unit along x.
    float degrees = 30;
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;

protected:
    Vec3 position() const { return worldSpace ? node().worldPosition() : node().position(); }
    void moveTo(Vec3 position);
    // About the vertical axis.
    void turnTo(float angle);
    // The share of the remaining way to cover in this frame.
    float step() const;
    // Disables first, so that the listener may start it again.
    void finish();
};

// Glides a card to its place and disables itself there. It stays on the card, which marks that as part of a fan.
class SpringPosition_PK : public CardSpring {
public:
    static SpringPosition_PK& Begin(Node& object, Vec3 pos, float strength, bool bAangle, Vec3 root_pos, float degrees);

    Vec3 target{0};
    // Turns the card by its distance from root_pos.
    bool bAangle = false;
    Vec3 root_pos{0};

private:
    void update() override;

    // The squared distance that counts as arrival; 0 until the first frame.
    float mThreshold = 0;
};

// Keeps a card turned by its distance from a point, for as long as it is enabled.
class SpringAngle_PK : public CardSpring {
public:
    static SpringAngle_PK& Begin(Node& object, Vec3 target, float degrees, float strength);

    Vec3 target{0};

private:
    void update() override;
};

// Swings a card against its movement, and ends when the card stands still.
class SpringTilt_PK : public CardSpring {
public:
    static SpringTilt_PK& Begin(Node& object, float tagetAngle, float degrees, float strength);

    float tagetAngle = 0;

private:
    void onEnable() override { mLastPos = position(); }
    void start() override { mLastPos = position(); }
    void update() override;

    Vec3 mLastPos{0};
    float mAngle = 0;
};

}  // namespace zelk
