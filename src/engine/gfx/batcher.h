#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/frame_changes.h"
#include "engine/gfx/gl_object.h"
#include "engine/gfx/program_cache.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/texture_cache.h"

namespace zelk::engine {

// Carries all that would otherwise be GL state, so that different clips, blends and effects share a draw call.
struct GpuVertex {
    // In clip space.
    Vec4 position;
    // u, v and the atlas page.
    Vec3 texel;
    // Premultiplied. With an alpha of 0 the colour is added.
    std::array<uint8_t, 4> color;
    // Grey, silhouette, and the texture alpha below which a solid has a hole.
    std::array<uint8_t, 4> effects;
    // Left, bottom, right and top, in pixels.
    std::array<int16_t, 4> clip;
};

enum class DepthUse { None, Test, TestAndWrite };

// What a batch samples: the atlas (name 0), or a picture of its own. A layered one is a single page, which the atlas's
// shader program draws: a window's first picture then needs one program of a software driver, which builds each at its
// first draw.
struct BatchTexture {
    GLuint name = 0;
    bool layered = false;
    // Of the atlas or a picture of its own with mipmaps, that every triangle draws at its size or larger: its largest
    // mipmap alone is sampled then, so it is sampled without them, which the software driver does a fifth sooner, to
    // the same pixels. Atlas pieces that are and are not share a batch, which is then sampled with them.
    bool magnified = false;
    // Of an atlas piece whose every pixel is white and opaque, as a shade's or a fill's: sampled anywhere in its cell,
    // at any mipmap, it gives white. One that fills enough pixels to pay for a draw of its own, such as the dusk round
    // what the tour shows, begins a batch that is drawn in its colours by a program that samples nothing, to the same
    // pixels; the small white pieces that follow it join it, and the others are drawn with the atlas.
    bool white = false;

    bool operator==(const BatchTexture&) const = default;
};

// The most texels across a pixel at which the frame's program, which leans to the larger mipmap, samples a picture's
// largest mipmap alone, with room for rounding: 2 to the power of its lean less a tenth.
inline constexpr float kMostTexelsMagnified = 1.41f;
// The pixels that magnified atlas pieces fill, at most, to be drawn with the atlas's mipmaps among their neighbours
// rather than begin a draw of their own: draws are held to 100 a frame, and cost the game's thread 6 to 11 µs each.
inline constexpr int64_t kMostPixelsJoined = 16'384;

// Gathers triangles into as few draw calls as their order allows. A frame is kept as it was gathered, and drawn as a
// whole, so that a frame that would draw what the last one drew need not be drawn.
class Batcher {
    // Of indices whose triangles lie apart from the rest: from the first that add() was given, their count and box.
    struct Apart {
        uint32_t first;
        uint32_t count;
        PixelBox box;
    };

public:
    // Keeps its shader programs in that folder, if one is given, for the next start.
    explicit Batcher(RenderStats& stats, const std::filesystem::path& keptPrograms = {});
    ~Batcher();

    // `reach`, when given, holds every pixel that the triangles may change, which may be less than they cover.
    // `apartEvery`, when given, tells the indices in runs of that many whose triangles lie apart, such as the quads
    // round a hole: a box of the frame drawn again is drawn with those runs alone that reach into it.
    void add(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, BatchTexture texture,
             DepthUse depth, std::optional<PixelBox> reach = std::nullopt, size_t apartEvery = 0);
    // What a node painted on the canvas, kept so that a frame in which it would paint the same adds that again without
    // painting it: its triangles with the boxes and sums found for them, what it covers, and what it placed.
    class Kept {
    public:
        // Of all that the painting read, as the painter sums it up.
        uint64_t key = 0;
        // Whether it holds a whole painting.
        bool whole = false;
        TextureCache::Uses uses;

        void clear();

    private:
        friend class Batcher;
        struct Added {
            uint32_t firstVertex;
            uint32_t vertexCount;
            uint32_t firstIndex;
            uint32_t indexCount;
            uint32_t firstApart;
            uint32_t apartCount;
            BatchTexture texture;
            DepthUse depth;
            PixelBox box;
            uint64_t vertexSum;
            uint64_t indexSum;
        };
        std::vector<GpuVertex> vertices_;
        std::vector<uint16_t> indices_;
        std::vector<Added> added_;
        std::vector<Apart> apart_;
        std::vector<PixelBox> covers_;
    };
    // The painting kept of that node from the last frame, which this frame keeps from now on, or a new one; none when
    // the node has been painted in this frame already. What the last frame kept and this one does not ask for goes as
    // the frame ends, and all of it with the scene.
    Kept* keptOf(const void* node);
    // What is added and covered from here on is kept there too, until nullptr is given.
    void keep(Kept* kept) { keeping_ = kept; }
    // Adds again all that was kept, as adding it as it was painted would.
    void addKept(const Kept& kept);
    // What the next frame paints is painted anew.
    void forgetKept();
    // Ends the triangles that use the atlas as it stands.
    void flush(GLuint atlas);
    // After a flush: what comes next lies over all that came before, whatever its depth.
    void clearDepth();
    // A triangle that covers no pixel, for a driver that compiles its shaders at their first draw.
    void addNothing(BatchTexture texture);

    // What is added from here to the next piece is `node`'s, in the pass of that camera or of none.
    void beginPiece(Screen screen, const void* node, const void* pass);
    // After clearDepth: a camera's pass begins, which may change what any pixel shows.
    void beginPass(Screen screen, const void* camera);
    // What the piece at hand has drawn shows nothing of what lies beneath in that box.
    void covers(const PixelBox& box);

    // Whether the frame so far has the same triangles, textures and order as the last one that was kept.
    bool sameAsLast() const;
    // Where the frame differs from the last one kept, as far as that shows: empty when what changed is covered. None
    // when that is not known, as when it is not the same as the last but no piece tells where.
    std::optional<std::vector<PixelBox>> changedBoxes() const;
    // Draws what was flushed since the last call, into the framebuffer that is bound.
    void draw();
    // Until the first picture is shown, white pieces are drawn with the atlas, so that the start need not link the
    // program that draws them plainly; it is linked as they are let draw so again.
    void drawWhitePlainly(bool plainly);
    // A box of the bound framebuffer, and the first piece drawn there.
    struct BoxFrom {
        PixelBox box;
        size_t first = 0;
    };
    // Draws once more what was flushed of the pieces from each box's first to before `end` and may touch that box, into
    // the framebuffer that is bound, with the scissor test on and set to each box in turn; whole on a frame that is
    // drawn flat. The boxes must not overlap: they are drawn a batch at a time across them all, so that each texture is
    // bound once and not once a box, which costs the software driver as much as a thousand pixels or more.
    void drawPieces(std::span<const BoxFrom> boxes, size_t end);
    // The last of the pieces before `end` that hides all that was drawn before it in that box, if any: there what
    // comes before it, and what the frame is drawn over, need not be drawn. None on a frame that is not drawn flat.
    std::optional<size_t> coveringPiece(size_t end, const PixelBox& box) const;
    // Binds the frame's buffers again, which another renderer of the context may have bound over since the last frame.
    void bindBuffers() const;
    // Copies a picture of the screen's size into each of the boxes of the bound framebuffer, pixel for pixel, in place
    // of what was there, in one draw, unscissored. Its rows run down when it was drawn as a window is.
    void copyPicture(GLuint picture, bool rowsDown, std::span<const PixelBox> boxes, Screen screen);

    // Whether the frame is drawn in the order of its pieces, without depth, so that the picture of the pieces before
    // one is a step of drawing it.
    bool flat() const;
    size_t pieceCount() const { return frame_.pieces.size(); }
    const Piece& piece(size_t index) const { return frame_.pieces[index]; }
    // The piece of the frame that changed or came over the most room, if any did; of those among `of`, if given.
    std::optional<size_t> largestChange(std::span<const PieceKey> of = {}) const;
    // The pieces of the frame that changed or came.
    std::vector<PieceKey> changedPieces() const;
    // Where a node's piece in that pass is in the frame, or in the last one kept.
    std::optional<size_t> pieceAt(const void* node, const void* pass, bool last = false) const;
    // Where the pieces before those of the frame and of the last one differ.
    std::optional<std::vector<PixelBox>> changedBefore(size_t end, size_t lastEnd) const;
    // Where the pieces from those of the frame and of the last one on differ, as far as that shows.
    std::optional<std::vector<PixelBox>> changedFrom(size_t first, size_t lastFirst) const;
    // Ends the frame, and keeps it for the next to be compared with, or not.
    void endFrame(bool keep);
    // As a scene goes: the room that its largest frames took is let go of once the next scene's frames replace them.
    void releaseWithScene();

private:
    struct Batch {
        BatchTexture texture;
        DepthUse depth;
        GLsizei indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    // Indices added at once, and the pixels that their triangles may touch.
    struct Span {
        uint32_t first;
        uint32_t count;
        PixelBox box;
        uint32_t piece;
    };

    struct Queue {
        std::vector<uint32_t> indices;
        std::vector<Batch> batches;
        std::vector<Span> spans;

        bool operator==(const Queue& other) const { return indices == other.indices && batches == other.batches; }
    };

    // Triangles that one upload of vertices serves.
    struct Run {
        bool clearsDepth = false;
        GLuint atlas = 0;
        std::vector<GpuVertex> vertices;
        Queue first;
        // What is not solid and follows a solid waits for all the solids. The depth test keeps that right, and a
        // table of cards with a shadow each takes two calls.
        Queue afterSolids;

        bool operator==(const Run& other) const;
        void clear();
    };

    // Its runs are kept for the next frame of their size, and only the first `count` are this frame's.
    struct Frame {
        std::vector<Run> runs;
        size_t count = 0;
        std::vector<Piece> pieces;

        size_t bytes() const;
    };

    Run& open();
    void takeSpareParts(Piece& piece);
    const PieceIndex& lastIndex() const;
    // Whether it is not as it was in the last frame kept.
    bool changed(const Piece& piece) const;
    PixelBox boxOf(std::span<const GpuVertex> vertices) const;
    // What add() found for the triangles, added to the frame.
    void append(std::span<const GpuVertex> vertices, std::span<const uint16_t> indices, BatchTexture texture,
                DepthUse depth, const PixelBox& box, std::span<const Apart> apart, uint64_t vertexSum,
                uint64_t indexSum);
    // Whether triangles of that texture and depth, in that box, are drawn with the batch.
    static bool joins(const Batch& batch, BatchTexture texture, DepthUse depth, const PixelBox& box);
    void bind(const Run& run);
    void use(const Batch& batch, GLuint atlas);
    void bindIndices(const Queue& queue);
    void drawWithin(const Queue& queue, GLuint atlas, std::span<const BoxFrom> boxes, size_t endPiece);
    void draw(const Queue& queue, GLuint atlas);

    RenderStats& stats_;
    ProgramCache programs_;
    GLuint atlasProgram_;
    GLuint ownTextureProgram_;
    GLuint copyProgram_ = 0;
    GLuint whiteProgram_ = 0;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    GlVertexArray copyArray_;
    GlBuffer copyVertices_;
    GlBuffer copyIndices_;
    // Samples the atlas without its mipmaps.
    GlSampler magnifiedAtlas_;
    Frame frame_;
    Frame last_;
    // Of the last frame painted, and of this one so far.
    std::unordered_map<const void*, Kept> kept_;
    std::unordered_map<const void*, Kept> keptNow_;
    Kept* keeping_ = nullptr;
    std::vector<Apart> apart_;
    std::vector<GpuVertex> some_;
    // The room of the parts of pieces of frames gone.
    std::vector<std::vector<PixelBox>> spareParts_;
    // What the buffers hold, of the frame at hand: one that is drawn into many boxes is uploaded once.
    struct Held {
        const Run* run = nullptr;
        const Queue* queue = nullptr;
    } held_;
    bool lastKept_ = false;
    // Of the frames kept from the last scene, those still to be let go of.
    int framesToRelease_ = 0;
    bool clearsDepth_ = false;
    // Of frame_.
    size_t drawn_ = 0;
    Screen pieceScreen_;
    bool runOpen_ = false;
    bool solidSeen_ = false;
    bool whitePlainly_ = true;
    // Of last_, once a piece is looked for there.
    mutable std::optional<PieceIndex> lastIndex_;
    // The covers that the pieces of frame_ told, in their order, once a box is looked for among them.
    struct Cover {
        size_t piece;
        PixelBox box;
    };
    mutable std::vector<Cover> covers_;
    mutable bool coversFound_ = false;
};

}  // namespace zelk::engine
