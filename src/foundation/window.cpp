#include "foundation/window.h"

#include "foundation/effect_panel_show.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/strings/string_manager.h"
#include "ui/layout.h"
#include "ui/untouchable.h"

namespace zelk {
namespace {

constexpr std::string_view kCloseButton = "BTN_Close";

}  // namespace

// Stands beside the window, so that a subclass keeps onEnable, onDisable and its routines to itself.
class Window::Watcher : public Component {
public:
    explicit Watcher(Window& window) : window_(window) {}

    Routine EM_FadeOut() {
        Effect_Panel_Show::fadeOut(window_->content());
        co_await realSeconds(kWindowOutSeconds);
        node().setActive(false);
    }

private:
    void onDisable() override {
        if (window_ && window_->open_ && !node().activeSelf()) window_->leave();
    }

    Ref<Window> window_;
};

Window::Window(std::string layout, WindowStyle style) : layout_(std::move(layout)), style_(style) {}

Window::~Window() = default;

void Window::awake() {
    node().setActive(false);
    node().add<Watcher>(*this);
    content_ = node().createChild("Content_");

    layoutView_ = std::make_unique<ui::Layout>(ui::Layout::load(content(), layout_));
    if (layoutView_->has(kCloseButton)) layoutView_->onClick(kCloseButton, this, &Window::Hide);
    bind(*layoutView_);

    StringManager::Instance().languageChanged.connect(this, [this] {
        if (open_) refresh();
    });
}

void Window::open() {
    node().moveToFront();
    if (!open_) {
        // Cuts a fade-out short, so that every opening is an activation.
        node().setActive(false);
        open_ = true;
        ui::setTouchable(content(), true);
        node().setActive(true);
        // Its own onEnable may have closed it again.
        if (!open_) return;
        const Ref<Shadow_Back> shades = PopupManager::GetInst()->Shadow_Back_;
        if (style_.dims) shades->cover(node());
        if (style_.animated) shades->playEffect(true, content());
        if (style_.backKeyCloses) listenForBackKey();
    }
    refresh();
}

void Window::close() {
    if (!open_) return;
    leave();
    // Its onClosed may have opened it again.
    if (open_) return;
    if (style_.animated && node().activeInHierarchy()) {
        node().get<Watcher>()->startRoutine(node().get<Watcher>()->EM_FadeOut());
    } else {
        node().setActive(false);
    }
}

void Window::leave() {
    open_ = false;
    stopAllRoutines();
    ui::setTouchable(content(), false);
    HideGameObjectManager::Instance().Delete_HideGameObject(node());
    if (style_.dims) PopupManager::GetInst()->Shadow_Back_->uncover(node());
    onClosed();
}

void Window::listenForBackKey() {
    auto& backKey = HideGameObjectManager::Instance();
    backKey.Delete_HideGameObject(node());
    backKey.Add_HideGameObject(node(), [this] {
        onBackKey();
        // A window that chose to stay still stands between the key and those beneath.
        if (open_) listenForBackKey();
    });
}

}  // namespace zelk
