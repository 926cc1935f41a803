#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace zelk::ui {
class Layout;
class Widget;
}  // namespace zelk::ui

namespace zelk::platform {

// What covers the game on the system's behalf: the browser, a sign-in, a store, an ad, the picture picker. It lies
// above everything, outlasts scene loads, and is destroyed when it closes.
class SystemDialog : public Component {
public:
    template <class T, class... Args>
    static T& open(std::string nodeName, Args&&... args) {
        return createNode(std::move(nodeName)).add<T>(std::forward<Args>(args)...);
    }
    // Inside a widget of the game, which it fills, in place of above everything. It goes when its host goes.
    template <class T, class... Args>
    static T& openIn(Node& host, std::string nodeName, Args&&... args) {
        return host.createChild(std::move(nodeName)).add<T>(std::forward<Args>(args)...);
    }

    // The back key.
    virtual void back() = 0;
    // Above everything, rather than inside a widget of the game.
    bool overTheGame() const;
    // How much of the game beneath shows through it as ink, from 0 to 1: its shade as it is drawn now, or all of it
    // for one with no shade, whose backdrop covers the game.
    float shade() const;

protected:
    explicit SystemDialog(std::string layout) : layout_(std::move(layout)) {}

    virtual void bind(const ui::Layout& view) = 0;

    // The members last to the end of the frame, so a result can be reported after this.
    void dismiss() { node().destroy(); }

private:
    static Node& createNode(std::string name);

    void awake() final;
    void onDestroy() final;

    std::string layout_;
    Ref<ui::Widget> shade_;
};

// The open dialogs. The time a player spends in one is not time spent waiting for the server.
class SystemDialogs {
public:
    bool anyOpen() const { return !open_.empty(); }
    // Whether one covers the whole game, shading it by itself.
    bool anyOverTheGame() const;
    // How far those over the whole game shade it together, as ink from 0 to 1: the game's own shades beneath then
    // add only what would make the game as dim as they alone would.
    float shadeOverTheGame() const;
    // Gives the back key to the topmost one; false when there is none.
    bool takeBackKey();

    // Raised when the first one opens and when the last one closes.
    Signal<bool> changed;

private:
    friend class SystemDialog;

    std::vector<SystemDialog*> open_;
};

SystemDialogs& systemDialogs();

}  // namespace zelk::platform
