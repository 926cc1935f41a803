#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/texture.h"

namespace zelk::platform {

// The name under which a page reaches the game: window.webkit.messageHandlers.zelk.postMessage("app://move?panel=3").
inline constexpr const char* kPageMessageHandler = "zelk";

// A web page run by the system's web engine in processes of its own, with its styles and scripts, and drawn into a
// texture of the game. Nothing of the engine is loaded before the first one starts. It works only while `pump` is
// called, once a frame, on the thread that made it; what it reports comes out of that call.
class WebEngine {
public:
    struct Events {
        // What the page sends: a message to the game, or a link to "scheme://..." or "message:text" that it follows.
        std::function<void(const std::string&)> message;
        // A link to another program, such as mail.
        std::function<void(const std::string&)> handOver;
        // A page has loaded: its address.
        std::function<void(const std::string&)> finished;
        // The address, and what went wrong.
        std::function<void(const std::string&, const std::string&)> failed;
        // The title or the address changed, or the first picture of a page came.
        std::function<void()> changed;
        // The engine stopped working, and why: this page is to be shown another way.
        std::function<void(const std::string&)> broke;
    };

    // Null where the engine cannot start, with the reason.
    static std::unique_ptr<WebEngine> start(Events events, const std::string& language, std::string& whyNot);
    ~WebEngine();
    WebEngine(const WebEngine&) = delete;
    WebEngine& operator=(const WebEngine&) = delete;

    void load(const std::string& url);
    void reload();
    bool goBack();
    // The page's size in pixels, and the pixels that a CSS pixel takes.
    void resize(glm::ivec2 pixels, float scale);
    void setZoom(float zoom);
    void pump();
    // Once a frame whether or not an engine runs: lets the processes of the last one end, which takes the engine's main
    // loop some time after it is gone. Does nothing otherwise.
    static void windDown();

    // One finger, in pixels from the page's top left corner.
    void touch(bool down, Vec2 pixel);
    void moveTouch(Vec2 pixel);
    void cancelTouch();
    // In notches, y positive away from the player.
    void wheel(Vec2 pixel, Vec2 notches);

    // Empty until the first picture comes.
    const Texture& picture() const { return picture_; }
    // Whether the picture is of the page that came in last, at the page's size.
    bool showsPage() const;
    std::string title() const;
    std::string address() const;

    struct Native;

private:
    explicit WebEngine(Events events);

    Events events_;
    std::unique_ptr<Native> native_;
    Texture picture_;
    Texture previousPicture_;
};

}  // namespace zelk::platform
