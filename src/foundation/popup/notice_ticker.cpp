#include "foundation/popup/notice_ticker.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/popup/shared_window.h"
#include "ui/label.h"

namespace zelk {
namespace {

constexpr float kUnitsPerSecond = 220;
// How far the band climbs, and how small it gets, to clear the top of a window that takes the screen.
constexpr float kClimb = 140;
constexpr float kScaleOverWindows = 0.8f;

}  // namespace

void NoticeTicker::awake() {
    const auto view = ui::Layout::load(node(), "foundation/notice_ticker");
    Ticker_ = view.find("Ticker_");
    Lane_ = view.find<ui::Widget>("Lane_");
    Label_Line_ = view.find<ui::Label>("Label_Line_");
}

void NoticeTicker::update() {
    if (Ticker_->activeSelf()) ride(anyWindowOpen());
}

void NoticeTicker::ride(bool overWindows) {
    if (overWindows == overWindows_) return;
    overWindows_ = overWindows;
    // The band's anchor may have moved it since: only the climb is undone or added.
    Ticker_->setY(Ticker_->position().y + (overWindows ? kClimb : -kClimb));
    Ticker_->setScale(overWindows ? kScaleOverWindows : 1.0f);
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
    ride(anyWindowOpen());
    while (!lines_.empty()) {
        Label_Line_->setText(lines_.front());
        lines_.pop_front();
        const float outside = (Lane_->width() + Label_Line_->textSize().x) / 2;
        Label_Line_->node().setX(outside);
        co_await engine::tweenPosition(Label_Line_->node(), {-outside, 0, 0}, 2 * outside / kUnitsPerSecond).done();
    }
    Ticker_->setActive(false);
}

}  // namespace zelk
