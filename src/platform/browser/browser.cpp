/*
 * Shows web pages in a dialog, drawn by a web engine where one starts and otherwise laid out as
 * plain content in a `PageColumn`. `Browser::open` makes a `BrowserView` and calls `visit`, which
 * records the url and passes it to the engine or to the `load` routine. Either way the outcome
 * reaches `showState`, which picks the visible panel, and the `Browser`'s signals, which tell its
 * listeners. If the engine breaks while in use, `fallBack` drops it and loads the same address
 * into the column.
 */
#include "platform/browser/browser.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "platform/browser/page_column.h"
#include "platform/browser/web_engine.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/system_dialog.h"
#include "platform/url.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/scroll_view.h"
#include "ui/touchable.h"

namespace zelk::platform {
namespace {

constexpr std::string_view kMessageScheme = "message:";
// 2 MiB. It limits the pages that `load` fetches, not those that the engine loads itself.
constexpr size_t kMaxPageBytes = 2 << 20;
constexpr float kZoomStep = 0.25f;
constexpr float kLeastZoom = 0.75f;
constexpr float kMostZoom = 1.75f;
// Canvas units to a pixel of the page's own: its text then stands as large as the game's.
constexpr float kUnitsPerCssPixel = 2;

// Mail, a store and the like open in their own programs.
bool handsOver(std::string_view url) {
    // A url that is neither a web address nor known to the device gives false, and is then loaded
    // like a page.
    return !isWebUrl(url) && Device::canOpen(url);
}

// Where the web engine draws the page, and where it takes the finger and the wheel.
class EnginePage : public ui::Touchable {
public:
    WebEngine* engine = nullptr;

    // In pixels, and the pixels that a pixel of the page takes.
    glm::ivec2 pixels() const { return glm::ivec2(glm::round(widget().size() * density())); }
    // At a screen density of 1.5 this is 3 pixels to a pixel of the page.
    static float scale() { return kUnitsPerCssPixel * screen().density(); }

protected:
    void awake() override { keepsDrags = true; }
    void onPress(bool down) override {
        if (!engine) return;
        // A cancelled press must not reach the page as a release, which it could take for a tap.
        if (!down && wasCancelled()) return engine->cancelTouch();
        engine->touch(down, toPixel(touchPoint()));
    }
    void onDrag(Vec2) override {
        if (engine) engine->moveTouch(toPixel(touchPoint()));
    }
    bool takesDrag(Vec2) const override { return true; }
    bool onWheel(Vec2 notches) override {
        if (engine) engine->wheel(toPixel(screen().toCanvas(engine::input().pointerPosition())), notches);
        return true;
    }

private:
    const ui::Widget& widget() const { return *node().get<ui::Widget>(); }
    float density() const { return screen().density() * node().worldScale().x; }

    // From a canvas point to the page's pixels, from its top left corner.
    Vec2 toPixel(Vec2 canvasPoint) const {
        const Vec2 local = glm::inverse(node().worldMatrix()) * glm::vec4(canvasPoint, 0, 1);
        const engine::Rect rect = widget().rect();
        // The canvas counts y upwards and the page downwards, so y is measured from the top edge.
        // In a rect from (-100, -50) to (100, 50) at density 2, the local point (0, 50) becomes
        // (200, 0).
        return Vec2(local.x - rect.min.x, rect.max.y - local.y) * screen().density();
    }
};

}  // namespace

// The browser's screen: a bar, and one page with the way back to those before it.
class BrowserView : public SystemDialog {
public:
    BrowserView(Browser& browser, BrowserOptions options)
        : SystemDialog("platform/browser"), browser_(browser), options_(std::move(options)) {}

    void visit(const std::string& url) {
        // Recorded first, because `reload` and `fallBack` take the url from the end of the
        // history.
        history_.push_back(url);
        if (engine_ && !handsOver(url)) {
            showLoading();
            engine_->load(url);
        } else {
            reload();
        }
    }

    void back() override {
        browser_.backKeyPressed.emit();
        // A listener to the signal may have closed the browser, and then there is nothing left to
        // go back in.
        if (alive()) goBack();
    }

private:
    void bind(const ui::Layout& view) override {
        const bool framed = static_cast<bool>(options_.frame);
        view.show("Backdrop", !framed);
        view.show("BTN_BrowserClose", !framed);
        view.show("TopBar", !options_.hidesTopBar && !framed);
        if (!options_.backButtonText.empty()) view.setText("BTN_BrowserBack", options_.backButtonText);
        view.show("Zoom", options_.pinchZoom);
        view.onClick("BTN_BrowserBack", this, &BrowserView::goBack);
        view.onClick("BTN_BrowserClose", this, [this] { browser_.close(); });
        view.onClick("BTN_ZoomIn", this, [this] { zoomBy(kZoomStep); });
        view.onClick("BTN_ZoomOut", this, [this] { zoomBy(-kZoomStep); });

        view_ = view;
        view.instantiate(sheetTemplate(), view.node("SheetHolder"));
        view.onClick("BTN_Retry", this, &BrowserView::reload);
        column_ = view.node("Column").add<PageColumn>(view);
        column_->linkTapped.connect(this, &BrowserView::follow);
        // Comes last because `startEngine` finds its node through `view_` and takes its zoom from
        // `column_`.
        if (browser_.usesEngine()) startEngine();
    }

    void startEngine() {
        std::string whyNot;
        engine_ = WebEngine::start({.message = [this](const std::string& text) { browser_.message.emit(text); },
                                    .handOver = [](const std::string& url) { device().openUrl(url); },
                                    .finished = [this](const std::string& url) { browser_.finishedLoading.emit(url); },
                                    .failed =
                                        [this](const std::string& url, const std::string& error) {
                                            showState("Failed");
                                            browser_.failedLoading.emit(url, error);
                                        },
                                    .changed = [this] { followEngine(); },
                                    .broke = [this](const std::string& why) { fallBack(why); }},
                                   options_.language, whyNot);
        // `engine_` stays null here, and that alone sends every later page through `load` and the
        // column.
        if (!engine_) return browser_.engineFailed(whyNot);
        page_ = view_.node("EnginePage").add<EnginePage>();
        page_->engine = engine_.get();
        engine_->setZoom(column_->zoom());
    }

    void update() override {
        if (!engine_ || !page_) return;
        // Repeated on every update, so that the page follows a change of the layout or of the
        // screen's density.
        engine_->resize(page_->pixels(), EnginePage::scale());
        engine_->pump();
        // What the page's messages did may have closed the browser, or ended the engine.
        if (!engine_ || !page_ || !engine_->showsPage()) return;
        ui::Picture& picture = *page_->node().get<ui::Picture>();
        if (picture.texture() != engine_->picture()) picture.setTexture(engine_->picture());
    }

    // The title, the address and the picture as the engine has them now.
    void followEngine() {
        // A title given in the options takes precedence over the page's own.
        if (options_.title.empty()) view_.setText("Label_BrowserTitle", engine_->title());
        showHost(engine_->address());
        // Only the loading state gives way to the page, so a late change from the engine does not
        // cover a failure or a handed over address.
        if (engine_->showsPage() && view_.node("Loading").activeSelf()) showState("Page");
    }

    void showLoading() {
        view_.setText("Label_BrowserTitle", options_.title);
        showState("Loading");
    }

    // The page goes on without its styles and scripts.
    void fallBack(const std::string& why) {
        // Copied while the engine still exists. It may have followed links that never passed
        // through `visit`, so its address is preferred to the history's last entry.
        const std::string url = engine_->address().empty() ? history_.back() : engine_->address();
        // The touch handlers test this pointer, so it is cleared before the engine that it points
        // to is destroyed.
        page_->engine = nullptr;
        page_->node().setActive(false);
        engine_.reset();
        browser_.engineFailed(why);
        history_.back() = url;
        reload();
    }

    // The name joins the width and the bar: portrait with the top bar hidden gives "NarrowTall",
    // landscape with the bar gives "Wide". A frame overrides both.
    std::string sheetTemplate() const {
        if (options_.frame) return "Framed";
        const ScreenRotation& rotation = device().rotation();
        const bool portrait = options_.portraitOnly || rotation.allowPortrait;
        return fmt::format("{}{}", portrait ? "Narrow" : "Wide", options_.hidesTopBar ? "Tall" : "");
    }

    void goBack() {
        // The engine has a way back of its own, which is tried first. After that the history
        // decides: a single entry has nothing before it, so going back closes the browser.
        if (engine_ && engine_->goBack()) return;
        if (history_.size() <= 1) {
            browser_.close();
            return;
        }
        history_.pop_back();
        reload();
    }

    void follow(const std::string& link) {
        if (isWebUrl(link)) {
            visit(link);
        } else if (Device::canOpen(link)) {
            device().openUrl(link);
        } else if (link.starts_with(kMessageScheme)) {
            browser_.message.emit(percentDecode(link.substr(kMessageScheme.size())));
        } else if (link.find("://") != std::string::npos) {
            browser_.message.emit(link);
        }
    }

    void reload() {
        // A `load` still waiting for its response would otherwise put its page over the new one.
        stopAllRoutines();
        column_->show({});
        view_.setText("Label_BrowserTitle", options_.title);
        showHost(history_.back());
        showState("Loading");
        if (engine_ && !handsOver(history_.back())) {
            engine_->address().empty() ? engine_->load(history_.back()) : engine_->reload();
        } else {
            startRoutine(load(history_.back()));
        }
    }

    // Takes the url by value, because the routine is suspended during the request and the
    // history's entry may be gone by the time it resumes.
    Routine load(std::string url) {
        if (handsOver(url)) {
            handOver(url);
            co_return;
        }
        std::vector<std::string> headers;
        if (!options_.language.empty()) headers.push_back("Accept-Language: " + options_.language);
        const auto response =
            co_await http::send({.url = url, .headers = std::move(headers), .maxBytes = kMaxPageBytes});
        if (!response.ok()) {
            showState("Failed");
            browser_.failedLoading.emit(url, response.error);
            co_return;
        }
        show(response);
        browser_.finishedLoading.emit(response.url);
    }

    // The address stays on screen, for a desktop that has no program for it.
    void handOver(const std::string& url) {
        device().openUrl(url);
        // Without a '?' `find` gives npos and the whole url is shown; "store:item?ref=1" is cut to
        // "store:item".
        view_.setText("Label_Address", url.substr(0, url.find('?')));
        showState("HandedOver");
    }

    void show(const http::Response& response) {
        // An image becomes a page of one picture block, so the column needs no separate case for
        // it.
        const WebPage page = response.contentType.starts_with("image/")
                                 ? WebPage{.blocks = {{.kind = WebPage::Kind::Picture, .source = response.url}}}
                                 : WebPage::parse(response.body, response.url, response.contentType);
        if (options_.title.empty()) view_.setText("Label_BrowserTitle", page.title);
        showHost(response.url);
        showState("Page");
        column_->show(page);
        // The same scroll view serves every page, and would keep the position of the last one.
        view_.find<ui::ScrollView>("Page")->resetPosition();
    }

    void showHost(const std::string& url) {
        const std::string host = urlHost(url);
        // Only hosts are compared, so every path on one of the owner's sites hides the address
        // line.
        const bool own =
            std::ranges::any_of(options_.ownSites, [&](const std::string& site) { return urlHost(site) == host; });
        view_.setText("Label_Host", own ? std::string() : host);
        // Without an address line under it, the title stands level with the back button, in the middle of the bar.
        Node& title = view_.node("Label_BrowserTitle");
        // Taken on the first call only, before the title has ever been moved; later the position
        // may already be the one level with the button.
        if (!titleY_) titleY_ = title.position().y;
        const float y = own ? view_.node("BTN_BrowserBack").position().y : *titleY_;
        title.setPosition({title.position().x, y, title.position().z});
    }

    void showState(std::string_view shown) {
        // The states are named after their nodes. "Page" is not in this list because two nodes can
        // stand for it: the scroll view without an engine, `EnginePage` with one.
        for (const std::string_view state : {"Loading", "Failed", "HandedOver"}) view_.show(state, state == shown);
        view_.show("Page", shown == "Page" && !engine_);
        // Under the spinner the engine goes on drawing, at the page's size.
        view_.show("EnginePage", engine_ && (shown == "Page" || shown == "Loading"));
    }

    void zoomBy(float step) {
        // The column holds the zoom even while the engine draws, so the size survives a fall back
        // to it. At 1.75 another step gives 2, which is clamped to 1.75 again.
        column_->setZoom(std::clamp(column_->zoom() + step, kLeastZoom, kMostZoom));
        if (engine_) engine_->setZoom(column_->zoom());
    }

    // Must outlive the view, whose callbacks emit its signals.
    Browser& browser_;
    BrowserOptions options_;
    // The urls given to `visit`, newest last. It is empty only until the first visit, since
    // `goBack` closes the browser rather than remove the last entry.
    std::vector<std::string> history_;
    ui::Layout view_;
    Ref<PageColumn> column_;
    // Null where the page is shown by the game itself.
    std::unique_ptr<WebEngine> engine_;
    Ref<EnginePage> page_;
    // Where the layout puts the title, above the address line.
    std::optional<float> titleY_;
};

void Browser::engineFailed(const std::string& why) {
    // Only the first failure passes, so the warning is logged once however many views report one.
    if (!std::exchange(usesEngine_, false)) return;
    log::warning("The web engine cannot show pages here ({}): pages show their text, pictures and links only", why);
}

void Browser::open(const std::string& url, BrowserOptions options) {
    const Ref<BrowserView> replaced = view_;
    // Copied out because the options are moved into the new view below.
    const Ref<Node> frame = options.frame;
    view_ = frame ? SystemDialog::openIn<BrowserView>(*frame, "Browser", *this, std::move(options))
                  : SystemDialog::open<BrowserView>("Browser", *this, std::move(options));
    // The old view goes only after `view_` points to the new one, and without `closed` being
    // emitted, since the browser stays open.
    if (replaced) replaced->node().destroy();
    view_->visit(url);
}

bool Browser::isOpenIn(const Node& frame) const {
    return view_ && view_->node().parent() == &frame;
}

// Emits `closed` only if there was a view to close.
void Browser::close() {
    if (!view_) return;
    view_->node().destroy();
    closed.emit();
}

}  // namespace zelk::platform
