#include "engine/gfx/ground.h"

#include <algorithm>
#include <utility>

#include "engine/core/node.h"

namespace zelk::engine {
namespace {

// A piece that changes over less than this share of the screen leaves too little beneath it to pay for a picture.
constexpr int64_t kLeastShare = 8;
// Where it is stale is told in boxes apart, as they are, up to so many.
constexpr size_t kMostStaleBoxes = 256;

}  // namespace

void Ground::follow(const Batcher& batcher, Screen screen, uint64_t textureChanges, std::span<const PieceKey> changes,
                    std::optional<PieceKey> other) {
    const bool texturesChanged = std::exchange(textureChanges_, textureChanges) != textureChanges;
    const bool screenChanged = std::exchange(screen_, screen) != screen;
    if (beneath_) {
        const std::optional<size_t> now = end(batcher);
        const std::optional<size_t> last = now ? batcher.pieceAt(beneath_->node, beneath_->pass, true) : std::nullopt;
        const std::optional<std::vector<PixelBox>> changed = last ? batcher.changedBefore(*now, *last) : std::nullopt;
        if (!changed) {
            forget();
        } else if (texturesChanged || screenChanged) {
            stale_ = {PixelBox::everywhere(screen)};
        } else {
            addApart(stale_, *changed, kMostStaleBoxes);
        }
    }
    if (changes.empty()) return;
    const auto large = [&](const PieceKey& key) {
        const std::optional<size_t> at = batcher.pieceAt(key.node, key.pass);
        return at && *at > 0 && batcher.piece(*at).area() * kLeastShare >= PixelBox::everywhere(screen).area();
    };
    const auto asks = [&](const PieceKey& key) {
        const std::optional<size_t> at = batcher.pieceAt(key.node, key.pass);
        // Only a piece of the canvas is a node's: a camera's pass begins with a piece of the camera's own.
        return key != other && !key.pass && at && *at > 0 && key.node &&
               static_cast<bool>(static_cast<const Node*>(key.node)->getInParents<GroundBeneath>());
    };
    std::optional<PieceKey> chosen;
    if (changes.front() != other && large(changes.front())) {
        chosen = changes.front();
    } else if (const auto asking = std::ranges::find_if(changes, asks); asking != changes.end()) {
        chosen = *asking;
    }
    if (!chosen) return;
    const PieceKey lowest = *chosen;
    // Once it is seen to change again, the picture is worth its painting: one frame of another piece, such as a step
    // of the lobby's light beneath the tour's glow, does not take it away from the piece that changes frame after
    // frame.
    if (std::exchange(seen_, lowest) != lowest || lowest == beneath_) return;
    beneath_ = lowest;
    stale_ = {PixelBox::everywhere(screen)};
}

// Its piece has gone, as with the scene, or what lies beneath it cannot be told: the picture goes too, so that a table
// keeps none of the window's size.
void Ground::forget() {
    if (beneath_) picture_.reset();
    beneath_.reset();
    stale_.clear();
}

std::optional<size_t> Ground::end(const Batcher& batcher) const {
    if (!beneath_ || !batcher.flat()) return std::nullopt;
    return batcher.pieceAt(beneath_->node, beneath_->pass);
}

std::vector<PixelBox> Ground::staleIn(const PixelBox& box, Screen screen, bool rowsDown) const {
    if (!madeFor(screen, rowsDown)) return {box};
    std::vector<PixelBox> stale;
    for (const PixelBox& old : stale_) {
        if (const PixelBox both = box.meeting(old); !both.empty()) stale.push_back(both);
    }
    return stale;
}

GLuint Ground::framebufferFor(Screen screen, bool rowsDown) {
    if (!madeFor(screen, rowsDown)) {
        picture_.emplace(screen, rowsDown);
        stale_ = {PixelBox::everywhere(screen)};
    }
    return picture_->framebuffer.name();
}

void Ground::painted(std::span<const PixelBox> boxes) {
    for (const PixelBox& box : boxes) cutAway(stale_, box);
}

bool Ground::madeFor(Screen screen, bool rowsDown) const {
    return picture_ && picture_->screen == screen && picture_->rowsDown == rowsDown;
}

}  // namespace zelk::engine
