/*
 * Builds a grid of foil tiles over a box and switches off those near the finger, counting them to
 * report the erased share. A press or drag passes through onTouch to rubAt, which calls the
 * handlers. The grid and the touch area are made in awake, so that has to run before the surface
 * is covered or rubbed. Scratch drives the surface for a window and keeps no state of its own
 * beyond the reference to it.
 */
#include "widgets/scratch/scratch_surface.h"

#include <cmath>

#include "engine/core/random.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/touchable.h"

namespace zelk {
namespace {

// The largest side of a tile; the real one is fitted to the box.
constexpr float kTile = 24;
// How far round the finger the foil comes off.
constexpr float kReach = 34;
constexpr Color kFoil = Color::bytes(172, 178, 196);

}  // namespace

ScratchSurface::ScratchSurface(Vec2 size) : size_(size) {}

void ScratchSurface::awake() {
    Node& cover = node().createChild("Cover");
    cover_ = &cover;
    // Rounding up makes whole tiles fill the box: a width of 100 gives 5 columns of 20. At least
    // one column and row also keep the division below from meeting a zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(size_.x / kTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size_.y / kTile)));
    const Vec2 cell{size_.x / static_cast<float>(columns), size_.y / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Node& tile = cover.createChild();
            tile.setPosition({-size_.x / 2 + cell.x * (static_cast<float>(column) + 0.5f),
                              size_.y / 2 - cell.y * (static_cast<float>(row) + 0.5f), 0});
            auto& sprite = tile.add<ui::Sprite>();
            // One unit larger than its cell, so that neighbours overlap and no seam shows.
            sprite.setSprite("kit/white");
            sprite.setSize(cell + Vec2(1));
            // A grain in the foil, so that it reads as metal.
            const float light = 0.985f + 0.03f * gameRandom().unit();
            sprite.setColor(Color{kFoil.r * light, kFoil.g * light, kFoil.b * light, 1});
            tiles_.emplace_back(&tile);
        }
    }
    auto& touch = node().add<ui::Touchable>();
    touch.setArea(engine::Rect::centred(size_));
    touch.keepsDrags = true;
    touch_ = &touch;
    touch.pressed.connect(this, [this](bool down) {
        scratching = down;
        // A press rubs at once, so a tap without a drag counts too; a release only ends the
        // scratching state.
        if (down) onTouch();
    });
    touch.dragged.connect(this, [this](Vec2) { onTouch(); });
}

// Leaves the handlers and the cover node alone: a cover hidden through SetActive_SpriteScratch
// stays hidden.
void ScratchSurface::initialise() {
    for (const Ref<Node>& tile : tiles_) tile->setActive(true);
    erased_ = 0;
    completedSent_ = false;
    initialised = true;
}

void ScratchSurface::setHandlers(EraseHandler progress, EraseHandler completed) {
    progress_ = std::move(progress);
    completed_ = std::move(completed);
}

void ScratchSurface::clearHandlers() {
    progress_ = {};
    completed_ = {};
}

float ScratchSurface::erasedShare() const {
    // Before awake there are no tiles, and the share is 0 instead of a division by zero.
    return tiles_.empty() ? 0 : static_cast<float>(erased_) / static_cast<float>(tiles_.size());
}

void ScratchSurface::onTouch() {
    const Vec2 point = touch_->touchPoint();
    const Vec3 local = node().toLocal({point.x, point.y, 0});
    rubAt({local.x, local.y});
}

void ScratchSurface::rubAt(Vec2 local) {
    // Under a hidden cover a rub changes nothing, not even the state flags.
    if (!cover_->activeInHierarchy()) return;
    atStart = false;
    firstFramePending = false;
    int rubbed = 0;
    for (const Ref<Node>& tile : tiles_) {
        if (!tile->activeSelf()) continue;
        const Vec3 at = tile->position();
        // The centre of a tile decides: one 30 across and 10 up from the finger goes, one 30
        // across and 20 up stays.
        if (std::hypot(at.x - local.x, at.y - local.y) > kReach) continue;
        tile->setActive(false);
        ++rubbed;
    }
    // A finger on bare ground reports nothing, so each report means that more foil has gone.
    if (rubbed == 0) return;
    erased_ += rubbed;
    // A handler may close the window, and this with it.
    const EraseHandler progress = progress_;
    const float share = erasedShare();
    if (progress) progress(share);
    // The count is read again after the progress handler: if that covered the surface anew, the
    // count is 0 and no completion follows. The flag is set before the call, so that a rub from
    // inside the handler cannot report it twice.
    if (erased_ == static_cast<int>(tiles_.size()) && !completedSent_ && completed_) {
        completedSent_ = true;
        const EraseHandler completed = completed_;
        completed(share);
    }
}

// Clear comes first because it lowers `initialised`, which initialise raises at the end.
void Scratch::Init(ScratchSurface::EraseHandler onEraseProgress, ScratchSurface::EraseHandler onEraseCompleted) {
    Clear();
    surface_->initialiseTracker();
    surface_->setHandlers(std::move(onEraseProgress), std::move(onEraseCompleted));
    surface_->initialise();
}

// The foil can still be rubbed away afterwards, but nobody is told.
void Scratch::Action_Clear() {
    surface_->clearHandlers();
}

void Scratch::SetActive_Scratch(bool bActive) {
    surface_->node().setActive(bActive);
}

void Scratch::SetActive_SpriteScratch(bool bActive) {
    surface_->cover().setActive(bActive);
}

// Resets only the state flags; the tiles, the erased count and the handlers stay as they are.
void Scratch::Clear() {
    ScratchSurface& surface = *surface_;
    surface.initialised = false;
    surface.firstFramePending = true;
    surface.scratching = false;
    surface.atStart = true;
}

}  // namespace zelk
