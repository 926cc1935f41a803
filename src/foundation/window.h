#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "foundation/popup/shared_window.h"

namespace zelk {

namespace ui {
class Layout;
}

// Where a window differs from the usual one.
struct WindowStyle {
    bool dims = true;
    bool backKeyCloses = true;
    // Fades in, or pops in over another, and fades out. Off for a window with a motion of its own.
    bool animated = true;
};

// Base of every window: it loads the layout, dims and blocks what is behind, comes and goes with the usual motion, and
// answers the back key. It begins closed. A subclass's Show fills the widgets and calls open(). Each declares its
// WindowTraits, and is made by sharedWindow<T>() where it is opened.
class Window : public Component {
public:
    ~Window() override;

    // False from the moment it is closed, while it may still be fading.
    bool isOpen() const { return open_; }

    // What the close button, the back key and ClearAllPopup call.
    virtual void Hide() { close(); }

protected:
    explicit Window(std::string layout, WindowStyle style = {});

    // Finds the widgets and connects the buttons, once. A "BTN_Close" is connected already.
    virtual void bind(const ui::Layout& /*view*/) {}
    // After each opening, and whenever the language changes while it is open: for the texts that code writes.
    virtual void refresh() {}
    // Also when the node is deactivated from outside.
    virtual void onClosed() {}
    virtual void onBackKey() { Hide(); }

    // Brings the window to the front of its siblings. An open one only refreshes.
    void open();
    // Ends the window's routines.
    void close();

    // The layout's nodes hang here; the motion moves this node.
    Node& content() const { return *content_; }
    // The window's layout, loaded when it was made.
    const ui::Layout& view() const { return *layoutView_; }

private:
    class Watcher;

    void awake() final;
    void leave();
    void listenForBackKey();

    std::string layout_;
    WindowStyle style_;
    Ref<Node> content_;
    std::unique_ptr<ui::Layout> layoutView_;
    bool open_ = false;
};

}  // namespace zelk
