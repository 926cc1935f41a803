#include "engine/gfx/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/gfx/camera.h"
#include "engine/gfx/painter.h"

namespace zelk::engine {
namespace {

constexpr GLuint kWindow = 0;
constexpr int kSamples = 4;
constexpr Color kBackdrop = Color::rgb(0x060A18);
constexpr GLuint64 kLongestWaitNs = 1'000'000'000;

bool driverSays(GLenum question, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view(answer).find(word) != std::string_view::npos;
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

Renderer::Renderer()
    : software_(driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe")),
      batcher_(stats_),
      textures_(stats_, [this] { flush(); }, !software_ && driverSays(GL_EXTENSIONS, "texture_filter_anisotropic")) {}

void Renderer::prepareDriver() {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    const std::vector<GlTexture> samples = TextureCache::samples();
    batcher_.addNothing(0);
    for (const GlTexture& sample : samples) batcher_.addNothing(sample.name());
    batcher_.flush(textures_.atlasName());
    batcher_.draw();
    batcher_.endFrame(false);
}

bool Renderer::drawToWindow(Screen screen) {
    // Without a GPU every sample and every copy is dear.
    if (software_) {
        if (!paint({kWindow, screen}, true)) return false;
        lastFrame_.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        return true;
    }
    if (!drawPicture(screen, true)) return false;
    copyPicture(picture_->framebuffer.name(), kWindow, screen);
    return true;
}

// Multisampling smooths the edges of meshes, so it is used only while a camera is live.
bool Renderer::drawPicture(Screen screen, bool forWindow) {
    if (!picture_ || picture_->screen != screen) {
        multisampled_.reset();
        picture_.emplace(screen, 0);
    }
    if (Camera::all().empty()) return paint({picture_->framebuffer.name(), screen}, forWindow);
    if (!multisampled_) multisampled_.emplace(screen, kSamples);
    if (!paint({multisampled_->framebuffer.name(), screen}, forWindow)) return false;
    copyPicture(multisampled_->framebuffer.name(), picture_->framebuffer.name(), screen);
    return true;
}

// The driver is told nothing until the frame is known to differ from the one that the window shows: a screen at rest
// then costs the driver nothing.
bool Renderer::paint(Shown target, bool forWindow) {
    painting_ = target;
    stats_ = {};
    textures_.beginFrame(target.screen.density());
    drawWorld(target.screen, Camera::all());
    // Also what changed between frames, such as sprites loaded ahead.
    target.textureChanges = textures_.changes();
    const bool drawnEarly = !painting_;
    const bool drawn = drawnEarly || !forWindow || target != windowShows_ || !batcher_.sameAsLast();
    if (drawn) {
        if (painting_) beginDrawing();
        batcher_.draw();
    }
    textures_.endFrame();
    painting_.reset();
    // The window keeps its picture while others are taken, but the next that it is given is compared with nothing.
    batcher_.endFrame(forWindow && !drawnEarly);
    if (forWindow) windowShows_ = target;
    return drawn;
}

// The software driver gives a frame that comes while the last is still being drawn a command list of its own, and each
// list holds on to the textures that it drew, deleted or not, until it is used again: the lobby's pictures stayed
// in memory at the table. A window's swap waits for the frame anyway.
void Renderer::beginDrawing() {
    const Shown target = *std::exchange(painting_, std::nullopt);
    if (target.framebuffer == kWindow && lastFrame_)
        glClientWaitSync(lastFrame_.get(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.screen.width, target.screen.height);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Before the atlas changes, what used it must be drawn: the frame is then drawn as it is painted.
void Renderer::flush() {
    batcher_.flush(textures_.atlasName());
    if (painting_) beginDrawing();
    batcher_.draw();
}

void Renderer::drawWorld(Screen screen, std::span<const Ref<Camera>> cameras) {
    const std::vector<PlacedNode> nodes = drawOrder();
    const Layers claimed = Camera::claimedLayers();
    Painter canvas(screen, nullptr, textures_, batcher_);
    auto camera = cameras.begin();
    for (const PlacedNode& placed : nodes) {
        for (; camera != cameras.end() && (*camera)->depth <= placed.depth; ++camera)
            drawCamera(screen, **camera, nodes);
        if (!claimed.has(placed.node->layer())) canvas.paint(placed);
    }
    for (; camera != cameras.end(); ++camera) drawCamera(screen, **camera, nodes);
    batcher_.flush(textures_.atlasName());
}

void Renderer::drawCamera(Screen screen, const Camera& camera, std::span<const PlacedNode> nodes) {
    batcher_.flush(textures_.atlasName());
    batcher_.clearDepth();
    Painter painter(screen, &camera, textures_, batcher_);
    for (const PlacedNode& placed : nodes) {
        if (camera.layers.has(placed.node->layer())) painter.paint(placed);
    }
    batcher_.flush(textures_.atlasName());
}

Image Renderer::capture(Screen screen) {
    drawPicture(screen, false);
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
