/*
 * Opens a list of options beside a button and keeps the index of the chosen one. A tap builds the
 * list from layouts, one row per option, then sizes and places it. Tapping a row closes the list
 * and selects with notice to listeners, while a tap outside just closes it.
 */
#include "ui/drop_down.h"

#include "engine/gfx/screen.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/parts.h"

namespace zelk::ui {
namespace {

// Above every window.
constexpr int kListDepth = 100'000;
constexpr float kTallestList = 470;
constexpr float kListPadding = 12;
constexpr float kGapToButton = 6;

}  // namespace

void DropDown::setOptions(std::vector<std::string> options) {
    // Rows of an open list hold indexes into the old options, so the list goes before they are
    // replaced.
    close();
    options_ = std::move(options);
    selected_ = -1;
}

std::string DropDown::value() const {
    // selected_ is either -1 or a valid index, as setOptions() and select() see to it, so this
    // needs no upper check.
    return selected_ >= 0 ? options_[selected_] : std::string();
}

void DropDown::select(int index, Notify notify) {
    // An index out of range clears the selection: with 3 options, 3 becomes -1. The caption then
    // keeps its former text, and listeners, if notified, receive -1.
    selected_ = index >= 0 && index < std::ssize(options_) ? index : -1;
    const Ref<Label> caption = optionalPart<Label>(node(), "Text");
    if (caption && selected_ >= 0) caption->setText(value());
    if (notify == Notify::Yes) changed.emit(selected_);
}

void DropDown::onClick() {
    Button::onClick();
    // Handlers of the click run first and may have destroyed this drop-down.
    if (alive()) open();
}

void DropDown::onDisable() {
    close();
    Button::onDisable();
}

void DropDown::open() {
    if (list_ || options_.empty() || !live()) return;
    const Layout view = Layout(node()).instantiate("drop-down-list", node());
    list_ = view.root();
    auto& group = list_->getOrAdd<engine::DrawGroup>();
    group.setDepth(kListDepth);
    group.setUnclipped(true);
    view.onClick("Outside", this, &DropDown::close);

    Node& rows = view.node("Options");
    for (int index = 0; index < std::ssize(options_); ++index) {
        const Layout row = view.instantiate("drop-down-option", rows);
        row.root().setName(fmt::format("Option_{}", index));
        row.setText("Text", options_[index]);
        row.show("Selected", index == selected_);
        row.root().get<Button>()->clicked.connect(*this, [this, index] {
            // Closed before selecting, so that listeners to changed find the list shut and may set
            // new options.
            close();
            select(index, Notify::Yes);
        });
    }
    const float rowHeight = rows.child(0).get<Widget>()->height();
    // With rows 60 high, 5 options give 300 + 24 = 324, while 10 would give 624 and are held to
    // 470.
    const float height = std::min(kTallestList, rowHeight * static_cast<float>(options_.size()) + 2 * kListPadding);
    const Ref<Widget> list = view.find<Widget>("List");
    list->setSize({area().size().x, height});
    placeList(*list);
}

// Below the button, or above it when the screen ends too soon and there is more room above.
void DropDown::placeList(Widget& list) const {
    const Rect button = area();
    const float reach = kGapToButton + list.height();
    // World y is 0 at mid-screen, so a canvas 1000 high ends at -500. A button whose lower edge is
    // at -300 with a list of 324 would reach -630, so the list goes above.
    const bool fitsBelow = node().toWorld({0, button.min.y - reach, 0}).y > -screen().canvas().y / 2;
    const bool below = fitsBelow || node().worldPosition().y > 0;
    // Measured from centre to centre: a button of 60 and a list of 324 lie 192 + 6 = 198 apart.
    const float distance = (button.size().y + list.height()) / 2 + kGapToButton;
    list.node().setPosition(button.centre().x, button.centre().y + (below ? -distance : distance));
}

void DropDown::close() {
    if (list_) list_->destroy();
}

}  // namespace zelk::ui
