#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/gfx/image.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"

namespace zelk::engine {

class GlWindow;
class Renderer;
class Texture;
class TouchGestures;

// The world's screen and input. Make one after the World. It touches no window system and no GL until a picture or
// a window is asked for.
class Display : public Object {
public:
    explicit Display(Screen screen = {});
    ~Display() override;
    Display(const Display&) = delete;

    Screen screen() const { return screen_; }
    void resize(Screen screen);
    Input& input() { return input_; }
    TouchGestures& gestures() { return *gestures_; }

    // Draws the world at the screen's size. For another size, resize and step once, so that layouts follow.
    Image capture();
    // Makes the folder too. Throws when it cannot write.
    void savePng(const std::filesystem::path& file);

    // Loads the sprites whose names begin so ahead of their first use. Nothing happens while nothing is drawn.
    void preloadSprites(std::string_view prefix);
    // Uploads a picture now, ahead of its first use, with its smaller mipmaps, and keeps it while it is not drawn, for
    // as long as its source lives. Nothing happens while nothing is drawn.
    void holdReady(const Texture& texture);
    // Of the last picture drawn.
    RenderStats stats() const;

    Signal<> resized;

private:
    friend class Window;

    Renderer& renderer();

    Screen screen_;
    Input input_;
    std::unique_ptr<TouchGestures> gestures_;
    std::shared_ptr<GlWindow> glWindow_;
    std::unique_ptr<Renderer> renderer_;
};

// The running Display. Throws when there is none.
Display& display();
bool displayExists();

}  // namespace zelk::engine
