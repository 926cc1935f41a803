#include "engine/gfx/renderer.h"

#include <GLES2/gl2ext.h>
#include <GLES3/gl31.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/gfx/camera.h"
#include "engine/gfx/canvas_cover.h"
#include "engine/gfx/painter.h"

namespace zelk::engine {
namespace {

constexpr GLuint kWindow = 0;
constexpr int kSamples = 4;
constexpr Color kBackdrop = Color::rgb(0x060A18);
constexpr GLuint64 kLongestWaitNs = 1'000'000'000;
// A frame that changes more than this share of the screen is drawn whole. Each box draws the frame once more.
constexpr double kRedrawnShare = 0.6;
constexpr size_t kMostBoxes = 12;
// Over the picture of what lies beneath, a box costs a copy and what lies above, so small boxes cost less than joined
// ones do: such as motes far apart.
constexpr size_t kMostBoxesOverStill = 24;
// Where the kept picture is stale is told in boxes apart, as they are, up to so many: joined to fewer, they took in
// parts that were painted, such as a strip of the halo's box beside a mote that drifted beneath it, which each frame
// then painted again.
constexpr size_t kMostStaleBoxes = 256;
// A box over the ground's piece, cut round what changes beneath it into more parts than this, is drawn as before: each
// part costs draws of its own.
constexpr size_t kMostPartsOverGround = 8;
// What changes beneath the ground's piece within such a box is joined to so many boxes before it is cut away.
constexpr size_t kMostChangesBeneathGround = 2;
// Painting the ground's picture where it is stale, a pass of its own, pays for itself over about so many pixels.
constexpr int64_t kGroundWorth = 50'000;
// Room that a cover hides within the boxes of a frame, above which they are cut round it: each box costs the software
// driver some ten draws more, as much as drawing the frame's layers over a few thousand pixels.
constexpr int64_t kCoveredWorth = 8'000;
// Past this many boxes of what changed, they are not cut apart to see how much room they take.
constexpr size_t kMostTold = 256;
// Each box is a pass of its own, which costs the software driver about as much as filling so many pixels more.
constexpr int64_t kBoxWorth = 2000;
// Frames in a row in which what changes most lies beneath the kept picture, after which it is kept lower, once leaving
// it where it is has cost them as much as moving it would.
constexpr int kMostFramesBeneath = 3;
// Frames in a row in which more changes above the kept picture than it lies beneath, after which it is kept higher, as
// above: painting it anew costs as much as a whole frame, which a change for a frame or two, such as a notice's text
// coming as the lobby's door goes, does not repay.
constexpr int kMostFramesAbove = 3;
// What changes over this share of the screen or more, such as the halo of the lobby's cards, repays a move of the
// picture within a few frames: it is moved after the frames above, whatever it has cost.
constexpr int64_t kLargeChangeShare = 10;
// Swaps after which the window must have kept its pixels before it is trusted to.
constexpr int kWindowChecks = 3;

bool driverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
}

// Boxes that overlap are drawn one after the other, each whole: a pixel that two share is drawn twice.
bool overlapping(std::span<const PixelBox> boxes) {
    for (size_t first = 0; first < boxes.size(); ++first) {
        for (size_t second = first + 1; second < boxes.size(); ++second) {
            if (!boxes[first].meeting(boxes[second]).empty()) return true;
        }
    }
    return false;
}

void copyPicture(GLuint from, GLuint to, Screen screen) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, screen.width, screen.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace

Renderer::Target::Target(Screen screen, int samples) : screen(screen) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, screen.width, screen.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

Renderer::Renderer(const std::filesystem::path& keptPrograms)
    : software_(driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe")),
      windowRowsDown_(software_ && driverSays(GL_EXTENSIONS, "GL_MESA_framebuffer_flip_y")),
      batcher_(stats_, keptPrograms),
      textures_(stats_, [this] { flush(); }, !software_ && driverSays(GL_EXTENSIONS, "texture_filter_anisotropic")) {}

void Renderer::releaseWithScene() {
    textures_.releaseWithScene();
    batcher_.releaseWithScene();
}

// The first picture, a backdrop with the atlas's vignette over it, needs only the atlas's program: the others are made
// once it is shown.
void Renderer::prepareDriver() {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    textures_.beginWithSmallAtlas();
    firstPictureOnly_ = true;
    batcher_.drawWhitePlainly(false);
    const GlTexture layered = TextureCache::layeredSample();
    drawNothingWith({{}, {layered.name(), true}});
}

void Renderer::drawNothingWith(std::initializer_list<BatchTexture> textures) {
    for (const BatchTexture texture : textures) batcher_.addNothing(texture);
    batcher_.flush(textures_.atlasName());
    batcher_.bindBuffers();
    batcher_.draw();
    batcher_.endFrame(false);
}

// A screen at rest costs the driver nothing, and one where little moves only the pixels that change: the frame is
// gathered first, and drawn where it differs from what the window shows.
bool Renderer::drawToWindow(Screen screen, Screen drawable) {
    if (firstPictureOnly_ && windowShows_) {
        textures_.growAtlas();
        const GlTexture own = TextureCache::ownSample();
        const GlTexture largest = TextureCache::largestMipmapSample();
        batcher_.drawWhitePlainly(true);
        drawNothingWith({{own.name()}, {own.name(), false, true}, {largest.name(), false, true}, {.white = true}});
        firstPictureOnly_ = false;
    }
    // A frame whose drawables all tell that they show what they showed in the last is not even gathered.
    appearance_ = walk_.appearance();
    if (appearance_) appearance_ = withCameras(*appearance_);
    if (appearance_ && appearance_ == windowAppearance_ && windowShows_ == Shown{screen, textures_.changes()} &&
        textures_.settled()) {
        return false;
    }
    std::vector<PlacedNode> nodes = walk_.takeNodes();
    if (!software_) {
        gather(pictureTarget(screen), std::move(nodes));
        const std::optional<std::vector<PixelBox>> changed = changesShown(screen);
        if (changed && changed->empty()) return finish(true, false);
        drawAll();
        resolvePicture(screen);
        copyPicture(picture_->framebuffer.name(), kWindow, screen);
        return finish(true, true);
    }
    // Without a GPU every sample and every copy is dear. A frame that changes little is drawn only where it changes:
    // over the window's last, once the window is seen to keep it, or else over the picture, which is then copied. Until
    // that is known frames are drawn whole, and the picture's memory is spent only on a window that needs it.
    checkWindowKept();
    // In a framebuffer drawn upside down the software driver gives gl_FragCoord as if it were as high as the window's:
    // where they differ, the clips of what is drawn land on other rows, and a picture of another height is drawn
    // the right way up.
    stillRowsDown_ = windowRowsDown_ && drawable.height == screen.height;
    gather({kWindow, screen}, std::move(nodes));
    std::optional<std::vector<PixelBox>> changed = changesShown(screen);
    followStill();
    // Of frames that change.
    const bool same = batcher_.sameAsLast();
    if (!same) changesBefore_ = std::exchange(changesNow_, batcher_.changedPieces());
    ground_.follow(batcher_, screen, textures_.changes(), same ? std::span<const PieceKey>() : changesNow_, stillEnds_);
    if (changed && changed->empty()) return finish(true, false);
    // What moves leaves its last box and takes up a new one, mostly the same pixels: boxes that overlap are counted
    // once, where there are few enough to tell.
    const auto areaOf = [](const std::vector<PixelBox>& boxes) {
        int64_t area = 0;
        for (const PixelBox& box : boxes) area += box.area();
        return area;
    };
    int64_t changedArea = changed ? areaOf(*changed) : 0;
    if (changed && changedArea >= PixelBox::everywhere(screen).area() * kRedrawnShare && changed->size() <= kMostTold) {
        *changed = apartBoxes(*changed, kMostBoxesOverStill, kBoxWorth);
        changedArea = areaOf(*changed);
    }
    const bool little = changed && painting_ && changedArea < PixelBox::everywhere(screen).area() * kRedrawnShare;
    // The last mark is drawn over, so that the window shows what a whole frame would.
    if (little && std::exchange(marked_, false)) changed->push_back({0, 0, 1, 1});
    if (little && windowKept_ >= kWindowChecks) {
        drawChanged(*changed);
    } else if (little && windowLosesPixels_) {
        ensurePicture(screen);
        painting_->framebuffer = picture_->framebuffer.name();
        if (pictureShowsWindow_) {
            drawChanged(*changed);
        } else {
            drawWhole();
        }
        copyPicture(picture_->framebuffer.name(), kWindow, screen);
        pictureShowsWindow_ = true;
    } else {
        drawWhole();
        marked_ = false;
        pictureShowsWindow_ = false;
        // The first picture does not wait for the driver to read the window back: the check begins with the next.
        const bool first = std::exchange(firstPicture_, false);
        if (!windowLosesPixels_ && windowKept_ < kWindowChecks && !first) markWindow();
    }
    lastFrame_.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    return finish(true, true);
}

// Whether a window keeps its pixels after a swap depends on the window system and the driver. It is seen by marking a
// pixel, one step of blue off what was drawn there, and reading it back before the next frame.
void Renderer::markWindow() {
    std::array<uint8_t, 4> pixel{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kWindow);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    pixel[2] ^= 1;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    mark_ = pixel;
    marked_ = true;
}

void Renderer::checkWindowKept() {
    if (!mark_) return;
    std::array<uint8_t, 4> pixel{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kWindow);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    if (pixel == *std::exchange(mark_, std::nullopt)) {
        ++windowKept_;
    } else {
        windowLosesPixels_ = true;
    }
}

void Renderer::ensurePicture(Screen screen) {
    if (picture_ && picture_->screen == screen) return;
    multisampled_.reset();
    picture_.emplace(screen, 0);
    pictureShowsWindow_ = false;
}

// What the live cameras see from, and of which layers, is set in their fields unmarked, and summed up every frame.
uint64_t Renderer::withCameras(uint64_t appearance) {
    const std::vector<Ref<Camera>> cameras = Camera::all();
    if (cameras.empty()) return appearance;
    Appearance frame;
    frame.add(appearance);
    for (const Ref<Camera>& camera : cameras) {
        frame.add(camera.get()).add(camera->node().worldMatrix()).add(camera->layers).add(camera->depth);
        frame.add(camera->fieldOfView).add(camera->orthographicSize).add(camera->nearPlane).add(camera->farPlane);
    }
    return frame.value();
}

// Multisampling smooths the edges of meshes, so it is used only while a camera is live.
Renderer::Drawn Renderer::pictureTarget(Screen screen) {
    ensurePicture(screen);
    if (Camera::all().empty()) return {picture_->framebuffer.name(), screen};
    if (!multisampled_) multisampled_.emplace(screen, kSamples);
    return {multisampled_->framebuffer.name(), screen};
}

void Renderer::resolvePicture(Screen screen) {
    if (multisampled_ && !Camera::all().empty())
        copyPicture(multisampled_->framebuffer.name(), picture_->framebuffer.name(), screen);
}

void Renderer::gather(Drawn target, std::vector<PlacedNode> nodes) {
    painting_ = target;
    frameScreen_ = target.screen;
    stats_ = {};
    textures_.beginFrame(target.screen);
    drawWorld(target.screen, Camera::all(), nodes);
    drawnEarly_ = !painting_;
}

// None when the frame must be drawn whole.
std::optional<std::vector<PixelBox>> Renderer::changesShown(Screen screen) const {
    // Also what changed between frames, such as sprites loaded ahead.
    if (drawnEarly_ || windowShows_ != Shown{screen, textures_.changes()}) return std::nullopt;
    if (batcher_.sameAsLast()) return std::vector<PixelBox>();
    return batcher_.changedBoxes();
}

bool Renderer::finish(bool forWindow, bool drawn) {
    textures_.endFrame();
    painting_.reset();
    // The window keeps its picture while others are taken, but the next that it is given is compared with nothing.
    batcher_.endFrame(forWindow && !drawnEarly_);
    if (forWindow) {
        windowShows_ = Shown{frameScreen_, textures_.changes()};
        windowAppearance_ = std::exchange(appearance_, std::nullopt);
    }
    return drawn;
}

void Renderer::drawAll() {
    if (painting_) beginDrawing();
    batcher_.draw();
}

// The software driver gives a frame that comes while the last is still being drawn a command list of its own, and each
// list holds on to the textures that it drew, deleted or not, until it is used again: the lobby's pictures stayed
// in memory at the table. A window's swap waits for the frame anyway.
Renderer::Drawn Renderer::bindTarget() {
    if (lastFrame_) glClientWaitSync(lastFrame_.get(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
    const Drawn target = *std::exchange(painting_, std::nullopt);
    drawingWindow_ = target.framebuffer == kWindow;
    batcher_.bindBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.screen.width, target.screen.height);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    return target;
}

void Renderer::beginDrawing() {
    bindTarget();
    glClear(GL_COLOR_BUFFER_BIT);
}

// The whole frame is drawn into each box, where the driver fills only the pixels inside.
void Renderer::drawWithin(const Drawn& target, std::span<const PixelBox> boxes) {
    drawPiecesInto(target.framebuffer, batcher_.pieceCount(), boxes);
}

void Renderer::paintKept(GLuint framebuffer, size_t end, std::span<const PixelBox> boxes) {
    ++stats_.keptPaints;
    drawPiecesInto(framebuffer, end, boxes);
}

void Renderer::drawPiecesInto(GLuint framebuffer, size_t end, std::span<const PixelBox> boxes) {
    if (overlapping(boxes)) {
        for (const PixelBox& box : boxes) drawPiecesInto(framebuffer, end, std::span(&box, 1));
        return;
    }
    const std::vector<bool> over = overGround(end, boxes);
    const std::optional<size_t> groundEnd = ground_.end(batcher_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<PixelBox> overBoxes;
    for (size_t index = 0; index < boxes.size(); ++index) {
        if (over[index]) overBoxes.push_back(boxes[index]);
    }
    if (!overBoxes.empty()) batcher_.copyPicture(ground_.texture(), ground_.rowsDown(), overBoxes, frameScreen_);
    stats_.groundCopies += int(overBoxes.size());
    glEnable(GL_SCISSOR_TEST);
    std::vector<Batcher::BoxFrom> froms;
    for (size_t index = 0; index < boxes.size(); ++index) {
        const PixelBox& box = boxes[index];
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        if (over[index]) {
            froms.push_back({box, *groundEnd});
        } else {
            froms.push_back({box, clearUnlessCovered(end, box)});
        }
    }
    batcher_.drawPieces(froms, end);
    glDisable(GL_SCISSOR_TEST);
}

// A box that nothing from the ground's piece up to `end` covers begins with a copy of the ground's picture where it is
// fresh. Painting it where it is stale is a pass of the driver's own, which wakes all its threads: it pays only for
// boxes over enough room, as after a step of what lies beneath; else those that meet what is stale are drawn as they
// are.
std::vector<bool> Renderer::overGround(size_t end, std::span<const PixelBox> boxes) {
    std::vector<bool> over(boxes.size(), false);
    const std::optional<size_t> from = ground_.end(batcher_);
    if (!from || *from >= end) return over;
    const bool rowsDown = stillRowsDown_ && drawingWindow_;
    std::vector<PixelBox> stale;
    std::vector<size_t> meetingStale;
    int64_t staleRoom = 0;
    for (size_t index = 0; index < boxes.size(); ++index) {
        const std::optional<size_t> cover = batcher_.coveringPiece(end, boxes[index]);
        if (cover && *cover >= *from) continue;
        over[index] = true;
        const std::vector<PixelBox> part = ground_.staleIn(boxes[index], frameScreen_, rowsDown);
        if (part.empty()) continue;
        stale.insert(stale.end(), part.begin(), part.end());
        meetingStale.push_back(index);
        staleRoom += boxes[index].area();
    }
    if (staleRoom >= kGroundWorth) {
        const std::vector<PixelBox> painting = apartBoxes(stale, kMostBoxesOverStill, kBoxWorth);
        paintKept(ground_.framebufferFor(frameScreen_, rowsDown), *from, painting);
        ground_.painted(painting);
    } else {
        for (const size_t index : meetingStale) over[index] = false;
    }
    return over;
}

// Where the boxes meet what is stale in the ground's picture, it is painted first, whatever the room: its piece asked
// for it, and it changes frame after frame over it.
void Renderer::paintGround(size_t end, std::span<const PixelBox> boxes) {
    const bool rowsDown = stillRowsDown_ && drawingWindow_;
    std::vector<PixelBox> stale;
    for (const PixelBox& box : boxes) {
        const std::vector<PixelBox> part = ground_.staleIn(box, frameScreen_, rowsDown);
        stale.insert(stale.end(), part.begin(), part.end());
    }
    if (stale.empty()) return;
    const std::vector<PixelBox> painting = apartBoxes(stale, kMostBoxesOverStill, kBoxWorth);
    paintKept(ground_.framebufferFor(frameScreen_, rowsDown), end, painting);
    ground_.painted(painting);
}

// A clear within a box costs the software driver a pass of its own: where a piece hides all beneath it, the clear is
// left out, with all else that the piece hides.
size_t Renderer::clearUnlessCovered(size_t end, const PixelBox& box) {
    if (const std::optional<size_t> cover = batcher_.coveringPiece(end, box)) return *cover;
    glClear(GL_COLOR_BUFFER_BIT);
    return 0;
}

// A flat frame is drawn in the order of its pieces, so what the pieces before one draw is a picture that the rest is
// drawn over. Where the lobby's light turns behind everything, its cards' halo pulses over most of it: the picture
// beneath the halo is kept, and a box where the halo changes is copied from it before the halo and what covers it are
// drawn again. The picture is drawn texel for pixel into the same kind of pixels as the frame, so the window
// shows the very pixels that drawing the frame whole would.
std::optional<size_t> Renderer::stillEnd() const {
    if (!stillEnds_ || !batcher_.flat()) return std::nullopt;
    const std::optional<size_t> end = batcher_.pieceAt(stillEnds_->node, stillEnds_->pass);
    if (!end || *end == 0) return std::nullopt;
    return end;
}

int64_t Renderer::layersWithin(size_t first, size_t end, const PixelBox& box) const {
    int64_t room = 0;
    for (size_t index = first; index < end; ++index) {
        const Piece& piece = batcher_.piece(index);
        if (piece.box.meeting(box).empty()) continue;
        if (piece.parts.empty()) {
            room += piece.box.meeting(box).area();
            continue;
        }
        for (const PixelBox& part : piece.parts) room += part.meeting(box).area();
    }
    return room;
}

// The picture's texture stays for the next one, which is painted whole before it is shown: a table where what moves
// most changes often made a texture of the window's size hundreds of times a hand, and the allocator kept what the
// driver let go of, some 25 MB at the Hold'em table.
void Renderer::forgetStill() {
    stillEnds_.reset();
    stillShown_ = false;
    stillStale_.clear();
    beneathFrames_ = 0;
    aboveFrames_ = 0;
    beneathCost_ = 0;
    aboveCost_ = 0;
}

// What changed beneath the picture's piece leaves the picture stale there, whether the window shows it or not: a piece
// above that covers it may go later. It is painted again where a frame needs it.
void Renderer::followStill() {
    if (!stillShown_) return;
    const std::optional<size_t> end = painting_ ? stillEnd() : std::nullopt;
    const std::optional<size_t> lastEnd =
        end ? batcher_.pieceAt(stillEnds_->node, stillEnds_->pass, true) : std::nullopt;
    const std::optional<std::vector<PixelBox>> beneath =
        lastEnd ? batcher_.changedBefore(*end, *lastEnd) : std::nullopt;
    if (!beneath) return forgetStill();
    addApart(stillStale_, *beneath, kMostStaleBoxes);
}

// Where the boxes meet what is stale. Painting the picture there is a pass of the driver's own: where boxes drawn as
// they are afterwards in the same frame cover all of it, such as the column where a twinkle grows past the halo's box,
// it would only be drawn over, and the picture stays stale there. Once a pass is paid for, all of it is painted.
void Renderer::freshenStill(size_t end, std::span<const PixelBox> boxes, std::span<const PixelBox> drawnOver) {
    std::vector<PixelBox> stale;
    for (const PixelBox& box : boxes) {
        for (const PixelBox& old : stillStale_) {
            if (const PixelBox both = box.meeting(old); !both.empty()) stale.push_back(both);
        }
    }
    if (stale.empty()) return;
    std::vector<PixelBox> shown = stale;
    for (const PixelBox& over : drawnOver) cutAway(shown, over);
    if (shown.empty()) return;
    paintStill(end, apartBoxes(stale, kMostBoxesOverStill, kBoxWorth));
    for (const PixelBox& box : boxes) cutAway(stillStale_, box);
    if (stillStale_.size() > kMostStaleBoxes) stillStale_ = fewerBoxes(std::move(stillStale_), kMostStaleBoxes);
}

// Boxes joined to spare passes take in room round what changed, which the window shows as it is. Where that room is
// stale in the picture, it is left out of the boxes: painting the picture there would be a pass of the driver's own,
// which wakes all its threads, for a sliver that nothing needs, as where the halo's box was joined with a twinkle's.
void Renderer::leaveOutStaleRoom(std::vector<PixelBox>& overStill, std::span<const PixelBox> changed) const {
    const auto meetsChange = [&](const PixelBox& part) {
        return std::ranges::any_of(changed, [&](const PixelBox& box) { return !box.meeting(part).empty(); });
    };
    std::vector<PixelBox> unneeded;
    for (const PixelBox& box : overStill) {
        for (const PixelBox& old : stillStale_) {
            if (const PixelBox both = box.meeting(old); !both.empty() && !meetsChange(both)) unneeded.push_back(both);
        }
    }
    for (const PixelBox& part : unneeded) cutAway(overStill, part);
}

// Boxes joined to spare passes take in room round what changed, such as the covers of the cards in a step of the light,
// whose pixels the window shows as they are. Where the cover of a piece lies over much of that room and meets nothing
// that changed, the boxes are cut round it, while they stay few enough: each layer of the frame is drawn over fewer
// pixels, for a few draws more.
void Renderer::leaveOutCoveredRoom(std::vector<PixelBox>& boxes, std::span<const PixelBox> changed) const {
    const auto meetsChange = [&](const PixelBox& part) {
        return std::ranges::any_of(changed, [&](const PixelBox& box) { return !box.meeting(part).empty(); });
    };
    for (size_t index = 0; index < batcher_.pieceCount(); ++index) {
        for (const PixelBox& cover : batcher_.piece(index).covers) {
            if (cover.empty()) continue;
            int64_t within = 0;
            for (const PixelBox& box : boxes) within += box.meeting(cover).area();
            if (within < kCoveredWorth || meetsChange(cover)) continue;
            std::vector<PixelBox> cut = boxes;
            cutAway(cut, cover);
            if (cut.size() <= kMostBoxesOverStill) boxes = std::move(cut);
        }
    }
}

// A picture made anew, for another size or the other way up, as for a frame or so while the window is resized, holds
// nothing yet: it is painted whole, whatever boxes were asked for.
void Renderer::paintStill(size_t end, std::span<const PixelBox> boxes) {
    const bool rowsDown = stillRowsDown_ && drawingWindow_;
    if (!still_ || still_->screen != frameScreen_ || still_->rowsDown != rowsDown) {
        still_.emplace(frameScreen_, rowsDown);
        const std::array everywhere{PixelBox::everywhere(frameScreen_)};
        paintKept(still_->framebuffer.name(), end, everywhere);
        stillStale_.clear();
        return;
    }
    paintKept(still_->framebuffer.name(), end, boxes);
}

void Renderer::showStill(const Drawn& target, size_t end, std::span<const PixelBox> boxes, bool overGround) {
    if (overlapping(boxes)) {
        for (const PixelBox& box : boxes) showStill(target, end, std::span(&box, 1), overGround);
        return;
    }
    // The ground's picture, where it lies beneath a piece above the picture's, such as a piggy bank that shakes over a
    // window's face, holds all that a box would draw from the picture's piece or its cover up to that piece.
    const std::optional<size_t> groundEnd = overGround ? ground_.end(batcher_) : std::nullopt;
    const std::optional<size_t> lastGroundEnd =
        groundEnd ? batcher_.pieceAt(batcher_.piece(*groundEnd).node, batcher_.piece(*groundEnd).pass, true)
                  : std::nullopt;
    // Where what lies beneath it changed too, the picture would be painted again before it is copied: such parts of a
    // box are drawn as before.
    const std::optional<std::vector<PixelBox>> beneath =
        lastGroundEnd ? batcher_.changedBefore(*groundEnd, *lastGroundEnd) : std::nullopt;
    std::vector<Batcher::BoxFrom> froms;
    std::vector<PixelBox> copied;
    std::vector<PixelBox> grounded;
    const auto fromStill = [&](const PixelBox& box, size_t first, std::optional<size_t> cover) {
        if (!cover || *cover < end) copied.push_back(box);
        froms.push_back({box, first});
    };
    for (const PixelBox& box : boxes) {
        // What covers the box above the picture's piece hides the picture too.
        const std::optional<size_t> cover = batcher_.coveringPiece(batcher_.pieceCount(), box);
        const size_t first = std::max(end, cover.value_or(0));
        // Only where the ground's own piece changes: elsewhere what lies beneath changed, and the picture with it.
        if (!beneath || *groundEnd <= first || box.meeting(batcher_.piece(*groundEnd).box).empty()) {
            fromStill(box, first, cover);
            continue;
        }
        // Where something small changes beneath the ground's piece too, such as a sparkle on the top bar beneath the
        // tour's glow, only the parts round it begin with the ground, while they stay few; the rest is drawn from the
        // picture's piece up, as before.
        std::vector<PixelBox> changedIn;
        for (const PixelBox& each : *beneath) {
            if (const PixelBox both = each.meeting(box); !both.empty()) changedIn.push_back(both);
        }
        // So is where the ground is stale over too little room to be worth a pass of its own to paint, such as round
        // a sparkle that shrinks, which leaves it stale a pixel or two past where it changes now; a box that is
        // stale over much of itself, such as the pig's as the window opens, paints it.
        const std::vector<PixelBox> stale = ground_.staleIn(box, frameScreen_, stillRowsDown_ && drawingWindow_);
        int64_t staleRoom = 0;
        for (const PixelBox& part : stale) staleRoom += part.area();
        if (staleRoom < kBoxWorth && staleRoom * 4 < box.area())
            changedIn.insert(changedIn.end(), stale.begin(), stale.end());
        // A change's last box and its new one, mostly the same pixels, are cut away as one.
        if (changedIn.size() > kMostChangesBeneathGround)
            changedIn = fewerBoxes(std::move(changedIn), kMostChangesBeneathGround);
        std::vector<PixelBox> overGround{box};
        for (const PixelBox& each : changedIn) cutAway(overGround, each);
        if (overGround.size() > kMostPartsOverGround) overGround.clear();
        std::vector<PixelBox> rest{box};
        for (const PixelBox& part : overGround) cutAway(rest, part);
        for (const PixelBox& part : overGround) {
            grounded.push_back(part);
            froms.push_back({part, *groundEnd});
        }
        for (const PixelBox& part : rest) fromStill(part, first, cover);
    }
    if (!grounded.empty()) paintGround(*groundEnd, grounded);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (!grounded.empty()) {
        batcher_.copyPicture(ground_.texture(), ground_.rowsDown(), grounded, target.screen);
        stats_.groundCopies += int(grounded.size());
    }
    batcher_.copyPicture(still_->color.name(), still_->rowsDown, copied, target.screen);
    glEnable(GL_SCISSOR_TEST);
    batcher_.drawPieces(froms, batcher_.pieceCount());
    glDisable(GL_SCISSOR_TEST);
    stillShown_ = true;
}

void Renderer::drawWhole() {
    // A frame drawn as it was painted has drawn its pieces already.
    const std::optional<size_t> end = painting_ ? stillEnd() : std::nullopt;
    if (!end) {
        forgetStill();
        drawAll();
        return;
    }
    const Drawn target = bindTarget();
    const std::array everywhere{PixelBox::everywhere(target.screen)};
    paintStill(*end, everywhere);
    stillStale_.clear();
    showStill(target, *end, everywhere);
}

void Renderer::drawChanged(const std::vector<PixelBox>& changed) {
    const std::vector<PixelBox> boxes = apartBoxes(changed, kMostBoxesOverStill, kBoxWorth);
    const std::optional<size_t> end = stillShown_ ? stillEnd() : std::nullopt;
    // The picture is kept below what changes over the most room frame after frame, such as the pulse of a halo, or
    // else below what changes over the most room now. It is kept lower once what changes beneath it does so frame after
    // frame, and higher once, for some frames in a row, more than it lies beneath changes above it, or what changes
    // above it does so frame after frame and its own piece does not.
    const std::optional<size_t> steady =
        batcher_.flat() && !changesBefore_.empty() ? batcher_.largestChange(changesBefore_) : std::nullopt;
    const std::optional<size_t> moving = steady ? steady : batcher_.flat() ? batcher_.largestChange() : std::nullopt;
    beneathFrames_ = steady && end && *steady < *end ? beneathFrames_ + 1 : 0;
    // Moving the picture costs painting it anew, or what lies between its two pieces over it, over the whole screen:
    // as much as a whole frame where those pieces are the hall beneath a window. Leaving it costs each frame that moves
    // it the layers that it would spare in the room of what changes, such as those beneath a banner that fades for ten
    // frames beside a window, or between it and a countdown that ticks once a second. It is moved once leaving it has
    // cost those frames in a row as much as moving it would.
    const PixelBox everywhere = PixelBox::everywhere(frameScreen_);
    const auto roomOf = [&](size_t index) { return batcher_.piece(index).box.within(frameScreen_); };
    beneathCost_ =
        beneathFrames_ == 0 ? 0 : beneathCost_ + layersWithin(0, *steady, roomOf(*steady)) - roomOf(*steady).area();
    const auto isSteady = [this](const PieceKey& key) {
        return std::ranges::find(changesBefore_, key) != changesBefore_.end() ||
               std::ranges::find(changesNow_, key) != changesNow_.end();
    };
    const bool higher = moving && end && *moving > *end &&
                        (batcher_.piece(*moving).area() > stillBelow_ || (steady && !isSteady(*stillEnds_)));
    aboveFrames_ = higher ? aboveFrames_ + 1 : 0;
    aboveCost_ = aboveFrames_ == 0 ? 0 : aboveCost_ + layersWithin(*end, *moving, roomOf(*moving));
    const auto repaid = [&](size_t piece, int64_t cost, size_t first, size_t last) {
        return roomOf(piece).area() * kLargeChangeShare >= everywhere.area() ||
               cost >= layersWithin(first, last, everywhere);
    };
    const bool lower = beneathFrames_ >= kMostFramesBeneath && repaid(*steady, beneathCost_, 0, *steady);
    const bool raise = aboveFrames_ >= kMostFramesAbove && repaid(*moving, aboveCost_, *end, *moving);
    if (end && !lower && !raise) {
        // Where only what lies beneath changed, such as a step of the light, the frame is drawn as it is, and the
        // picture stays stale there until a change over it needs it.
        const std::optional<size_t> lastEnd = batcher_.pieceAt(stillEnds_->node, stillEnds_->pass, true);
        const std::optional<std::vector<PixelBox>> above =
            lastEnd ? batcher_.changedFrom(*end, *lastEnd) : std::nullopt;
        const auto meets = [](std::span<const PixelBox> some, const PixelBox& box) {
            return std::ranges::any_of(some, [&](const PixelBox& each) { return !each.meeting(box).empty(); });
        };
        // A box where both changed, as where the light steps behind the halo's pulse, is cut: only its parts where
        // what lies above changed are drawn over the picture, which is painted again there first; the rest, as it is.
        std::vector<PixelBox> overStill;
        std::vector<PixelBox> asTheyAre;
        for (const PixelBox& box : boxes) {
            if (!above || !meets(stillStale_, box)) {
                overStill.push_back(box);
                continue;
            }
            // Where what changes most lies beneath the picture frame after frame, as a banner fades out beneath the
            // one that fades in over it, the picture painted there first would be stale again in the next frame: the
            // box is drawn as it is, without that pass.
            if (beneathFrames_ > 0 && !box.meeting(roomOf(*steady)).empty()) {
                asTheyAre.push_back(box);
                continue;
            }
            std::vector<PixelBox> beneathOnly{box};
            for (const PixelBox& changedAbove : *above) {
                if (const PixelBox both = box.meeting(changedAbove); !both.empty()) overStill.push_back(both);
                cutAway(beneathOnly, changedAbove);
            }
            asTheyAre.insert(asTheyAre.end(), beneathOnly.begin(), beneathOnly.end());
        }
        overStill = apartBoxes(overStill, kMostBoxesOverStill, kBoxWorth);
        asTheyAre = apartBoxes(asTheyAre, kMostBoxesOverStill, kBoxWorth);
        leaveOutCoveredRoom(asTheyAre, changed);
        leaveOutStaleRoom(overStill, changed);
        // A small box where the picture is stale, such as the hint pulsing on the player's block where the light
        // stepped beneath it, is drawn as it is: painting the picture there first is a pass of the driver's own, which
        // wakes all its threads, for a few hundred pixels, and the hint, growing, met more of it on each frame.
        // Once a larger box pays for that pass, the small ones are painted in it too, and copied from then on.
        const bool painting = std::ranges::any_of(
            overStill, [&](const PixelBox& box) { return box.area() >= kBoxWorth && meets(stillStale_, box); });
        const size_t asTheyWere = asTheyAre.size();
        std::erase_if(overStill, [&](const PixelBox& box) {
            if (painting || box.area() >= kBoxWorth || !meets(stillStale_, box)) return false;
            asTheyAre.push_back(box);
            return true;
        });
        if (asTheyAre.size() > asTheyWere) asTheyAre = apartBoxes(asTheyAre, kMostBoxesOverStill, kBoxWorth);
        // Cut round slivers where the picture is stale, a strip is left in bands, each of which costs a draw for every
        // layer that reaches it: bands side by side, drawn from the same piece up, are one box again.
        const auto drawnAlike = [this](const PixelBox& a, const PixelBox& b) {
            const std::optional<size_t> cover = batcher_.coveringPiece(batcher_.pieceCount(), a);
            return cover == batcher_.coveringPiece(batcher_.pieceCount(), b) &&
                   cover == batcher_.coveringPiece(batcher_.pieceCount(), a.joined(b));
        };
        joinSideBySide(overStill, drawnAlike);
        joinSideBySide(asTheyAre, drawnAlike);
        const Drawn target = bindTarget();
        freshenStill(*end, overStill, asTheyAre);
        showStill(target, *end, overStill, true);
        drawWithin(target, asTheyAre);
        return;
    }
    const std::optional<size_t> raisedFrom = end && moving && *moving > *end ? end : std::nullopt;
    std::vector<PixelBox> stale = std::move(stillStale_);
    forgetStill();
    if (!moving || *moving == 0) {
        drawWithin(bindTarget(), apartBoxes(changed, kMostBoxes, kBoxWorth));
        return;
    }
    stillEnds_ = batcher_.piece(*moving).key();
    stillBelow_ = batcher_.piece(*moving).area();
    const Drawn target = bindTarget();
    if (raisedFrom) {
        raiseStill(*raisedFrom, *moving, stale);
    } else {
        const std::array everywhere{PixelBox::everywhere(target.screen)};
        paintStill(*moving, everywhere);
    }
    showStill(target, *moving, boxes);
}

// The picture of what lies beneath `from` holds, once it is painted again where it is stale, all but what lies from
// there to `end`, which is drawn over it: the pixels are those of painting it anew, for a fraction of a whole frame,
// as where a ticker that slides in over the lobby comes to rest and its line of text moves on above it.
void Renderer::raiseStill(size_t from, size_t end, std::span<const PixelBox> stale) {
    const bool rowsDown = stillRowsDown_ && drawingWindow_;
    const PixelBox everywhere = PixelBox::everywhere(frameScreen_);
    if (!still_ || still_->screen != frameScreen_ || still_->rowsDown != rowsDown) {
        paintStill(end, std::span(&everywhere, 1));
        return;
    }
    if (!stale.empty())
        paintKept(still_->framebuffer.name(), from,
                  apartBoxes(std::vector(stale.begin(), stale.end()), kMostBoxesOverStill, kBoxWorth));
    glBindFramebuffer(GL_FRAMEBUFFER, still_->framebuffer.name());
    glEnable(GL_SCISSOR_TEST);
    glScissor(everywhere.left, everywhere.bottom, everywhere.right - everywhere.left,
              everywhere.top - everywhere.bottom);
    const std::array between{Batcher::BoxFrom{everywhere, from}};
    batcher_.drawPieces(between, end);
    glDisable(GL_SCISSOR_TEST);
}

// Before the atlas changes, what used it must be drawn: the frame is then drawn as it is painted.
void Renderer::flush() {
    batcher_.flush(textures_.atlasName());
    if (painting_) beginDrawing();
    batcher_.draw();
}

void Renderer::drawWorld(Screen screen, std::span<const Ref<Camera>> cameras, std::span<const PlacedNode> nodes) {
    const Layers claimed = Camera::claimedLayers();
    Painter canvas(screen, nullptr, textures_, batcher_);
    auto camera = cameras.begin();
    // Under a camera's pass nodes lie in depth, and what the canvas covers may still show through it.
    const size_t first = cameras.empty() ? firstShownOnCanvas(screen, nodes, textures_, claimed) : 0;
    walk_.drewFrom(first > 0 ? nodes[first].node : nullptr);
    nodes = nodes.subspan(first);
    for (const PlacedNode& placed : nodes) {
        for (; camera != cameras.end() && (*camera)->depth <= placed.depth; ++camera)
            drawCamera(screen, **camera, nodes);
        if (claimed.has(placed.node->layer())) continue;
        batcher_.beginPiece(screen, placed.node, nullptr);
        canvas.paint(placed);
    }
    for (; camera != cameras.end(); ++camera) drawCamera(screen, **camera, nodes);
    batcher_.flush(textures_.atlasName());
}

void Renderer::drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes) {
    batcher_.flush(textures_.atlasName());
    batcher_.clearDepth();
    batcher_.beginPass(screen, &camera);
    Painter painter(screen, &camera, textures_, batcher_);
    for (const PlacedNode& placed : nodes) {
        if (!camera.layers.has(placed.node->layer())) continue;
        batcher_.beginPiece(screen, placed.node, &camera);
        painter.paint(placed);
    }
    batcher_.flush(textures_.atlasName());
}

Image Renderer::capture(Screen screen) {
    gather(pictureTarget(screen), drawOrder());
    drawAll();
    resolvePicture(screen);
    pictureShowsWindow_ = false;
    finish(false, true);
    Image image(screen.width, screen.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer.name());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    // GL's rows run upwards.
    std::vector<uint8_t> row(image.width * 4);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::copy_n(image.pixel(0, top), row.size(), row.data());
        std::copy_n(image.pixel(0, bottom), row.size(), image.pixel(0, top));
        std::copy_n(row.data(), row.size(), image.pixel(0, bottom));
    }
    return image;
}

}  // namespace zelk::engine
