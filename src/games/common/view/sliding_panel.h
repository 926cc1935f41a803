#pragma once

#include "engine/anim/tween.h"
#include "ui/layout.h"

namespace zelk {

// A scoreboard that slides down over the table, by a tap or by itself after a round. It begins out of sight.
class SlidingPanel : public Component {
public:
    void Show();
    // Does nothing until the panel has come to rest.
    void Hide();
    void ShowIfAutoUse();
    // On its way in and out too.
    bool isShowing() const { return Show_ || Moving_; }
    // What it counts as, as a window.
    bool isOpen() const { return isShowing(); }

protected:
    // The layout holds a <sliding-panel>.
    void bindSlide(const ui::Layout& view);
    void takeBackKey();

    virtual bool opensByItself() const = 0;
    virtual void onShowing() {}
    virtual void onShown() {}
    virtual void onHiding() {}

private:
    engine::Tween& slide(bool in);
    void FinishShow();
    void FinishHide();

    // Holds the other two.
    Ref<Node> overlay_;
    Ref<Node> shade_;
    Ref<Node> slide_;
    bool Show_ = false;
    bool Moving_ = false;
};

}  // namespace zelk
