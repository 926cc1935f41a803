#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/gfx/batcher.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/ground.h"
#include "engine/gfx/kept_picture.h"
#include "engine/gfx/owned.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

class Camera;

// Draws the running world with the current GL context.
class Renderer {
public:
    // Keeps its shader programs in that folder, if one is given, so that the next start need not compile them.
    explicit Renderer(const std::filesystem::path& keptPrograms = {});

    // Has the driver make now what it would make for the first picture: a software driver compiles each shader for
    // each kind of texture as it is first drawn with. The atlas starts with a page no larger than that picture needs,
    // which grows once it is shown.
    void prepareDriver();

    // False when the window shows that picture already, and was not drawn into. `drawable` is the size of the window's
    // framebuffer, which the screen follows but for a frame or so as the window is resized.
    bool drawToWindow(Screen screen, Screen drawable);
    // The window's next picture is drawn whatever it shows, as after the window system lost its pixels, and all of it
    // painted anew.
    void redrawWindow() {
        windowShows_.reset();
        batcher_.forgetKept();
    }
    Image capture(Screen screen);

    TextureCache& textures() { return textures_; }
    // As a scene goes: its atlas, its pictures once the next frame does not draw them, and the room of its frames.
    void releaseWithScene();
    const RenderStats& stats() const { return stats_; }

private:
    struct Target {
        Target(Screen screen, int samples);

        Screen screen;
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    using Still = KeptPicture;

    struct Drawn {
        GLuint framebuffer;
        Screen screen;
    };

    // What the window shows besides its triangles.
    struct Shown {
        Screen screen;
        uint64_t textureChanges = 0;

        bool operator==(const Shown&) const = default;
    };

    // Has a software driver compile what drawing with those textures needs.
    void drawNothingWith(std::initializer_list<BatchTexture> textures);
    void markWindow();
    void checkWindowKept();
    void ensurePicture(Screen screen);
    Drawn pictureTarget(Screen screen);
    static uint64_t withCameras(uint64_t appearance);
    void resolvePicture(Screen screen);
    // Paints the world into the batcher, which draws only what it must before the frame is complete.
    void gather(Drawn target, std::vector<PlacedNode> nodes);
    std::optional<std::vector<PixelBox>> changesShown(Screen screen) const;
    bool finish(bool forWindow, bool drawn);
    void drawAll();
    Drawn bindTarget();
    void beginDrawing();
    void drawWithin(const Drawn& target, std::span<const PixelBox> boxes);
    // The pieces before `end` into the boxes of that framebuffer, each over its clear or the piece that covers it.
    void drawPiecesInto(GLuint framebuffer, size_t end, std::span<const PixelBox> boxes);
    // Which of the boxes, drawn up to `end`, begin over the ground's picture, painted first where it is stale.
    std::vector<bool> overGround(size_t end, std::span<const PixelBox> boxes);
    // Clears the bound framebuffer within the box, unless a piece before `end` covers it; tells where to begin.
    size_t clearUnlessCovered(size_t end, const PixelBox& box);
    // Without a GPU: the whole frame, or the boxes where it changed, over the picture of what lies still beneath.
    void drawWhole();
    void drawChanged(const std::vector<PixelBox>& changed);
    std::optional<size_t> stillEnd() const;
    // The pixels that the pieces from `first` to `end` draw within the box.
    int64_t layersWithin(size_t first, size_t end, const PixelBox& box) const;
    void paintStill(size_t end, std::span<const PixelBox> boxes);
    // Raises the picture from beneath the piece at `from` to beneath the one at `end`.
    void raiseStill(size_t from, size_t end, std::span<const PixelBox> stale);
    // Boxes over the ground's picture, where asked, begin with a copy of it where it lies above the picture's piece.
    void showStill(const Drawn& target, size_t end, std::span<const PixelBox> boxes, bool overGround = false);
    void paintGround(size_t end, std::span<const PixelBox> boxes);
    void forgetStill();
    void followStill();
    void freshenStill(size_t end, std::span<const PixelBox> boxes);
    void leaveOutStaleRoom(std::vector<PixelBox>& overStill, std::span<const PixelBox> changed) const;
    void leaveOutCoveredRoom(std::vector<PixelBox>& boxes, std::span<const PixelBox> changed) const;
    void drawWorld(Screen screen, std::span<const Ref<Camera>> cameras, std::span<const PlacedNode> nodes);
    void drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes);
    void flush();

    // Whether the CPU stands in for a GPU.
    bool software_;
    // Whether a framebuffer can be drawn upside down, as the driver draws a window.
    bool windowRowsDown_;
    // Whether the frame at hand is drawn into the window, and whether a picture kept for it is drawn upside down.
    bool drawingWindow_ = false;
    bool stillRowsDown_ = false;
    RenderStats stats_;
    Batcher batcher_;
    TextureCache textures_;
    std::optional<Target> picture_;
    std::optional<Target> multisampled_;
    // Of the frame that is gathered, until it is drawn.
    std::optional<Drawn> painting_;
    Screen frameScreen_;
    bool drawnEarly_ = false;
    std::optional<Shown> windowShows_;
    FrameWalk walk_;
    // Of the frame that the window shows, and of the one at hand.
    std::optional<uint64_t> windowAppearance_;
    std::optional<uint64_t> appearance_;
    // Whether the picture holds what the window shows, so that a frame can be drawn over it where it changed.
    bool pictureShowsWindow_ = false;
    std::optional<std::array<uint8_t, 4>> mark_;
    // Whether the window may still show the last mark.
    bool marked_ = false;
    int windowKept_ = 0;
    bool windowLosesPixels_ = false;
    bool firstPicture_ = true;
    // Until the first picture is shown, the atlas is small and the driver has drawn with one of the two programs.
    bool firstPictureOnly_ = false;
    Owned<__GLsync, glDeleteSync> lastFrame_;
    // The picture of what the last frame drew before the piece that begins to move, which a box of a frame where
    // little changes is copied from, so that only what moves and what lies over it is drawn again.
    std::optional<Still> still_;
    std::optional<PieceKey> stillEnds_;
    // Of the piece that it lies beneath when it was chosen.
    int64_t stillBelow_ = 0;
    bool stillShown_ = false;
    // Where the picture no longer shows what lies beneath its piece.
    std::vector<PixelBox> stillStale_;
    int beneathFrames_ = 0;
    int aboveFrames_ = 0;
    // What leaving the picture where it is has cost those frames, in pixels of layers drawn again.
    int64_t beneathCost_ = 0;
    int64_t aboveCost_ = 0;
    // The pieces that changed in the frame at hand, and in the one before it: what changes frame after frame.
    std::vector<PieceKey> changesNow_;
    std::vector<PieceKey> changesBefore_;
    // The picture of what lies still beneath what changes over much room now and then, such as the lobby's light.
    Ground ground_;
};

}  // namespace zelk::engine
