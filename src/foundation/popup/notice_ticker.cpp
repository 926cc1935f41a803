#include "foundation/popup/notice_ticker.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/scenes.h"
#include "engine/gfx/screen.h"
#include "foundation/node_functions.h"
#include "foundation/popup/shared_window.h"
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
    Lane_ = view.find<ui::Widget>("Lane_");
    Label_Line_ = view.find<ui::Label>("Label_Line_");
}

void NoticeTicker::update() {
    if (Ticker_->activeSelf()) settle();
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
    if (anyWindowOpen()) {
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

void NoticeTicker::add(std::string line) {
    std::ranges::replace(line, '\n', ' ');
    lines_.push_back(std::move(line));
    if (!running_.running()) running_ = startRoutine(EM_RunLines());
}

void NoticeTicker::clear() {
    running_.stop();
    lines_.clear();
    Ticker_->setActive(false);
}

Routine NoticeTicker::EM_RunLines() {
    Ticker_->setActive(true);
    settle();
    while (!lines_.empty()) {
        // A scene may have laid out its mark since the band last looked.
        if (!restMark_) restScene_ = {};
        Label_Line_->setText(lines_.front());
        lines_.pop_front();
        const float outside = (Lane_->width() + Label_Line_->textSize().x) / 2;
        Label_Line_->node().setX(outside);
        co_await engine::tweenPosition(Label_Line_->node(), {-outside, 0, 0}, 2 * outside / kUnitsPerSecond).done();
    }
    Ticker_->setActive(false);
}

}  // namespace zelk
