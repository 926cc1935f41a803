#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Touchable;
}

// A scratch-off cover over whatever lies beneath it in its node's box: the player rubs it away with a finger, and its
// tracker tells how much is gone, from 0 (untouched) to 1 (all gone). The cover is a grid of small foil tiles.
class ScratchSurface : public Component {
public:
    // The erased share, after each rub; and once, when the whole cover has gone.
    using EraseHandler = std::function<void(float)>;

    // The box to cover, in the node's units, centred on it.
    explicit ScratchSurface(Vec2 size);

    // Covers it again, whole.
    void initialise();
    void initialiseTracker() { erased_ = 0; }
    void setHandlers(EraseHandler progress, EraseHandler completed);
    void clearHandlers();
    // The cover alone; hidden, it shows what lies beneath at once.
    Node& cover() const { return *cover_; }
    float erasedShare() const;

    // Rubs away what lies within reach of a point in the node's units, as a finger there does.
    void rubAt(Vec2 local);

    // The state of a scratch: reset before each ticket.
    bool initialised = false;
    bool firstFramePending = true;
    bool scratching = false;
    bool atStart = true;

private:
    void awake() override;
    void onTouch();

    Vec2 size_;
    Ref<Node> cover_;
    Ref<ui::Touchable> touch_;
    std::vector<Ref<Node>> tiles_;
    int erased_ = 0;
    EraseHandler progress_;
    EraseHandler completed_;
    bool completedSent_ = false;
};

// What a window holds of one scratch-off area: it readies the cover for a ticket, binds the window's handlers, and
// shows or hides the area. Callers take a share of 0.85 and more as scratched.
class Scratch : public Component {
public:
    explicit Scratch(Ref<ScratchSurface> surface) : surface_(std::move(surface)) {}

    void Init(ScratchSurface::EraseHandler onEraseProgress, ScratchSurface::EraseHandler onEraseCompleted);
    void Action_Clear();
    void SetActive_Scratch(bool bActive);
    void SetActive_SpriteScratch(bool bActive);
    void Clear();

    ScratchSurface& surface() const { return *surface_; }

private:
    Ref<ScratchSurface> surface_;
};

}  // namespace zelk
