#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk::platform {

class BrowserView;

struct BrowserOptions {
    // Empty: the page's own.
    std::string title;
    // Empty: the usual word.
    std::string backButtonText;
    bool hidesTopBar = false;
    bool pinchZoom = false;
    bool portraitOnly = false;
    // The reader's language, as a site is told it ("ko"), so that a site in several languages answers in that one.
    std::string language;
    // The app's own web sites: under their pages no address is shown, which would tell a reader nothing.
    std::vector<std::string> ownSites;
    // Empty: over the whole screen. Otherwise the page fills this widget, and the window round it brings the title
    // and the way out: the browser has no bar of its own.
    Ref<Node> frame;
};

// Shows web pages over the game. A link "scheme://..." is reported as a message from the page, and so is the decoded
// text of a link "message:text", and each text that a script sends (web_engine.h). Mail and store addresses go to the
// system. With the web engine, pages run their styles and scripts; without it, or where it cannot start, the game
// shows their text, pictures and links itself.
class Browser {
public:
    explicit Browser(bool usesEngine = false) : usesEngine_(usesEngine) {}

    // Takes the place of an open page, which is then not reported as closed.
    void open(const std::string& url, BrowserOptions options = {});
    void close();
    bool isOpen() const { return static_cast<bool>(view_); }
    // Open in that frame, rather than over the screen or in another frame.
    bool isOpenIn(const Node& frame) const;

    Signal<const std::string&> message;
    Signal<const std::string&> finishedLoading;
    // The address, and what went wrong.
    Signal<const std::string&, const std::string&> failedLoading;
    Signal<> backKeyPressed;
    Signal<> closed;

    // Whether pages are to be shown by the web engine: false once it has failed in this run.
    bool usesEngine() const { return usesEngine_; }
    // Logs why, once, and shows every page after this one in the game's own way.
    void engineFailed(const std::string& why);

private:
    Ref<BrowserView> view_;
    bool usesEngine_;
};

Browser& browser();

}  // namespace zelk::platform
