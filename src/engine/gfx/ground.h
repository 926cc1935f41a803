#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/frame_changes.h"
#include "engine/gfx/kept_picture.h"
#include "engine/gfx/screen.h"

namespace zelk::engine {

// On a node whose drawables change frame after frame over what lies still, over too little of the screen to be chosen
// for their size, such as a piggy bank that shakes over a window's face and the glow behind it: the ground's picture
// is kept beneath it, so that a box where it changes begins with a copy of that picture and draws what lies beneath no
// more.
class GroundBeneath final : public Component {};

// The picture of what lies still beneath a piece that changes over much room now and then, such as the lobby's light
// as it steps: a box that is drawn again from that piece on is copied from it first, texel for pixel and unblended,
// where drawing what lies beneath, such as a backdrop sampled from a larger picture with mipmaps, costs the software
// driver about twice as much a pixel. It is painted only where a box needs it, and again only where what lies beneath
// its piece has changed since.
class Ground {
public:
    // After a frame is gathered, with the pieces of it that changed or came, if any did: where what lies beneath the
    // piece changed, or whatever a changed texture shows, the picture is stale. A piece other than `other` that is the
    // lowest to change, over much room, in two frames that change is the one that it is kept beneath; failing such a
    // piece, the lowest other than `other` whose node asks for it (`GroundBeneath`).
    void follow(const Batcher& batcher, Screen screen, uint64_t textureChanges, std::span<const PieceKey> changes,
                std::optional<PieceKey> other);

    // Where its piece is in the frame, if the frame is drawn flat.
    std::optional<size_t> end(const Batcher& batcher) const;
    // Where, in the box, the picture must be painted before it is copied into a framebuffer of that screen whose rows
    // run that way: everywhere in it when it is to be made anew.
    std::vector<PixelBox> staleIn(const PixelBox& box, Screen screen, bool rowsDown) const;
    // The framebuffer to paint it in, made anew, stale everywhere, if it is not of that screen and way up.
    GLuint framebufferFor(Screen screen, bool rowsDown);
    // It shows what lies beneath its piece within those boxes.
    void painted(std::span<const PixelBox> boxes);

    GLuint texture() const { return picture_->color.name(); }
    bool rowsDown() const { return picture_->rowsDown; }

private:
    void forget();
    bool madeFor(Screen screen, bool rowsDown) const;

    std::optional<PieceKey> beneath_;
    std::optional<PieceKey> seen_;
    std::optional<KeptPicture> picture_;
    std::vector<PixelBox> stale_;
    uint64_t textureChanges_ = 0;
    Screen screen_;
};

}  // namespace zelk::engine
