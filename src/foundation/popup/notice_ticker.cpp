#include "foundation/popup/notice_ticker.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/gfx/screen.h"
#include "foundation/node_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "ui/label.h"

namespace zelk {
namespace {

constexpr float kUnitsPerSecond = 220;
// Where the band rides over an open window, and how small it gets: along the bottom edge, over the bar that the
// window shades, since the tallest windows leave 48 units beneath them and the band, 64 high, then fits in 45. Along
// the top it would lie on the amounts that a purchase or a reward counts up over the window.
constexpr float kAboveTheBottom = 24;
constexpr float kScaleOverWindows = 0.7f;
// A scene whose top would lie under the band marks, by a node of this name, where the band rests instead, and at what
// scale.
constexpr std::string_view kRestMark = "NoticeBandRest_";

}  // namespace

void NoticeTicker::awake() {
    const auto view = ui::Layout::load(node(), "foundation/notice_ticker");
    Ticker_ = view.find("Ticker_");
    Floor_ = view.find("Floor_");
    Lane_ = view.find<ui::Widget>("Lane_");
    Label_Line_ = view.find<ui::Label>("Label_Line_");
    StringManager::Instance().languageChanged.connect(this, [this] {
        if (runningLine_) write();
    });
}

void NoticeTicker::update() {
    if (!Ticker_->activeSelf()) return;
    settle();
    if (runningLine_) {
        Node& line = Label_Line_->node();
        line.setX(std::max(line.position().x - kUnitsPerSecond * gameClock().delta(), -outside_));
    }
}

Ref<Node> NoticeTicker::restMark() {
    // Looked for again when another scene has come, and with each line while the scene has none.
    Node& scene = engine::scenes().root();
    if (restScene_.get() != &scene) {
        restScene_ = Ref<Node>(&scene);
        restMark_ = scene.find(kRestMark);
    }
    return restMark_ && restMark_->activeInHierarchy() ? restMark_ : Ref<Node>();
}

void NoticeTicker::settle() {
    // The band's anchor may have moved it since: only the offset from where it was laid out is undone or added.
    const Vec3 home = Ticker_->position() - offset_;
    Vec3 offset(0);
    float scale = 1;
    const bool overWindows = anyWindowOpen();
    if (Floor_->activeSelf() != overWindows) Floor_->setActive(overWindows);
    if (overWindows) {
        const Vec2 bottom(0, kAboveTheBottom - engine::screen().canvas().y / 2);
        const Vec3 under = Ticker_->parent()->toLocal(Vec3(bottom, 0));
        offset = Vec3(under.x, under.y, home.z) - home;
        scale = kScaleOverWindows;
    } else if (const Ref<Node> mark = restMark()) {
        offset = ConstFunctions::OverlayPosition(*Ticker_, *mark, false) - home;
        scale = mark->scale().x;
    }
    if (offset == offset_ && Ticker_->scale().x == scale) return;
    offset_ = offset;
    Ticker_->setPosition(home + offset);
    Ticker_->setScale(scale);
}

void NoticeTicker::add(Line line) {
    lines_.push_back(std::move(line));
    if (!running_.running()) running_ = startRoutine(EM_RunLines());
}

void NoticeTicker::add(std::string line) {
    add([line = std::move(line)] { return line; });
}

void NoticeTicker::clear() {
    running_.stop();
    lines_.clear();
    runningLine_ = {};
    Ticker_->setActive(false);
    Floor_->setActive(false);
}

void NoticeTicker::write() {
    std::string text = runningLine_();
    std::ranges::replace(text, '\n', ' ');
    Label_Line_->setText(text);
    outside_ = (Lane_->width() + Label_Line_->textSize().x) / 2;
}

Routine NoticeTicker::EM_RunLines() {
    Ticker_->setActive(true);
    settle();
    while (!lines_.empty()) {
        // A scene may have laid out its mark since the band last looked.
        if (!restMark_) restScene_ = {};
        runningLine_ = std::move(lines_.front());
        lines_.pop_front();
        write();
        Label_Line_->node().setX(outside_);
        co_await until([this] { return Label_Line_->node().position().x <= -outside_; });
    }
    runningLine_ = {};
    Ticker_->setActive(false);
    Floor_->setActive(false);
}

}  // namespace zelk
