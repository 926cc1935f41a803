#include "platform/browser/browser.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/browser/page_column.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/system_dialog.h"
#include "platform/url.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk::platform {
namespace {

constexpr std::string_view kMessageScheme = "message:";
constexpr size_t kMaxPageBytes = 2 << 20;
constexpr float kZoomStep = 0.25f;
constexpr float kLeastZoom = 0.75f;
constexpr float kMostZoom = 1.75f;

}  // namespace

// The browser's screen: a bar, and one page with the way back to those before it.
class BrowserView : public SystemDialog {
public:
    BrowserView(Browser& browser, BrowserOptions options)
        : SystemDialog("platform/browser"), browser_(browser), options_(std::move(options)) {}

    void visit(const std::string& url) {
        history_.push_back(url);
        reload();
    }

    void back() override {
        browser_.backKeyPressed.emit();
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
    }

    std::string sheetTemplate() const {
        if (options_.frame) return "Framed";
        const ScreenRotation& rotation = device().rotation();
        const bool portrait = options_.portraitOnly || rotation.allowPortrait;
        return fmt::format("{}{}", portrait ? "Narrow" : "Wide", options_.hidesTopBar ? "Tall" : "");
    }

    void goBack() {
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
        stopAllRoutines();
        column_->show({});
        view_.setText("Label_BrowserTitle", options_.title);
        showHost(history_.back());
        showState("Loading");
        startRoutine(load(history_.back()));
    }

    Routine load(std::string url) {
        if (!isWebUrl(url) && Device::canOpen(url)) {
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
        view_.setText("Label_Address", url.substr(0, url.find('?')));
        showState("HandedOver");
    }

    void show(const http::Response& response) {
        const WebPage page = response.contentType.starts_with("image/")
                                 ? WebPage{.blocks = {{.kind = WebPage::Kind::Picture, .source = response.url}}}
                                 : WebPage::parse(response.body, response.url, response.contentType);
        if (options_.title.empty()) view_.setText("Label_BrowserTitle", page.title);
        showHost(response.url);
        showState("Page");
        column_->show(page);
        view_.find<ui::ScrollView>("Page")->resetPosition();
    }

    void showHost(const std::string& url) {
        const std::string host = urlHost(url);
        const bool own =
            std::ranges::any_of(options_.ownSites, [&](const std::string& site) { return urlHost(site) == host; });
        view_.setText("Label_Host", own ? std::string() : host);
        // Without an address line under it, the title stands level with the back button, in the middle of the bar.
        Node& title = view_.node("Label_BrowserTitle");
        if (!titleY_) titleY_ = title.position().y;
        const float y = own ? view_.node("BTN_BrowserBack").position().y : *titleY_;
        title.setPosition({title.position().x, y, title.position().z});
    }

    void showState(std::string_view shown) {
        for (const std::string_view state : {"Loading", "Failed", "HandedOver", "Page"})
            view_.show(state, state == shown);
    }

    void zoomBy(float step) { column_->setZoom(std::clamp(column_->zoom() + step, kLeastZoom, kMostZoom)); }

    Browser& browser_;
    BrowserOptions options_;
    std::vector<std::string> history_;
    ui::Layout view_;
    Ref<PageColumn> column_;
    // Where the layout puts the title, above the address line.
    std::optional<float> titleY_;
};

void Browser::open(const std::string& url, BrowserOptions options) {
    const Ref<BrowserView> replaced = view_;
    const Ref<Node> frame = options.frame;
    view_ = frame ? SystemDialog::openIn<BrowserView>(*frame, "Browser", *this, std::move(options))
                  : SystemDialog::open<BrowserView>("Browser", *this, std::move(options));
    if (replaced) replaced->node().destroy();
    view_->visit(url);
}

bool Browser::isOpenIn(const Node& frame) const {
    return view_ && view_->node().parent() == &frame;
}

void Browser::close() {
    if (!view_) return;
    view_->node().destroy();
    closed.emit();
}

}  // namespace zelk::platform
