#include "engine/shell/display.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_source.h"
#include "engine/input/gestures.h"
#include "engine/shell/gl_window.h"

namespace zelk::engine {
namespace {

Display* running = nullptr;

}  // namespace

Display::Display(Screen screen) : gestures_(std::make_unique<TouchGestures>(input_)) {
    if (running) throw std::logic_error("There is a Display already");
    resize(screen);
    world().frameBegan.connect(this, [this] {
        input_.deliver();
        gestures_->update();
    });
    scenes().unloaded.connect(this, [this] {
        if (renderer_) renderer_->releaseWithScene();
    });
    running = this;
}

Display::~Display() {
    running = nullptr;
}

void Display::resize(Screen screen) {
    screen = {std::max(screen.width, 1), std::max(screen.height, 1)};
    if (screen == screen_) return;
    screen_ = screen;
    resized.emit();
}

Renderer& Display::renderer() {
    if (!glWindow_) glWindow_ = GlWindow::offscreen();
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

Image Display::capture() {
    return renderer().capture(screen_);
}

void Display::savePng(const std::filesystem::path& file) {
    const std::string png = encodePng(capture());
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(png.data(), std::ssize(png)).flush()) throw std::runtime_error("Cannot write " + file.string());
}

void Display::preloadSprites(std::string_view prefix) {
    if (!renderer_) return;
    for (const std::string& name : spriteNames(prefix)) renderer_->textures().place(Texture::sprite(name));
}

void Display::holdReady(const Texture& texture) {
    if (!renderer_ || !texture.source()) return;
    texture.source()->heldWhileUnused = true;
    TextureCache& textures = renderer_->textures();
    // Not drawn yet, it cannot tell whether it will be drawn smaller: it is given its smaller mipmaps now, so that a
    // first draw smaller than its size does not read its pixels again for them. Drawn at its size or larger, the
    // driver samples its largest alone, as it would without them.
    if (const std::optional<Placement> placed = textures.place(texture); placed && placed->ownTexture)
        textures.drawn(placed->ownTexture, true);
}

RenderStats Display::stats() const {
    return renderer_ ? renderer_->stats() : RenderStats();
}

Display& display() {
    if (!running) throw std::logic_error("There is no Display");
    return *running;
}

bool displayExists() {
    return running != nullptr;
}

Screen screen() {
    return running ? running->screen() : Screen();
}

Input& input() {
    return display().input();
}

TouchGestures& gestures() {
    return display().gestures();
}

}  // namespace zelk::engine
