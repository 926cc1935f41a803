/*
 * Places system dialogs under the persistent root and tracks the open ones in the shared
 * SystemDialogs list. awake adds a dialog and onDestroy removes it, so the list holds plain
 * pointers only to living dialogs, in the order they opened.
 */
#include "platform/system_dialog.h"

#include "engine/core/scenes.h"
#include "ui/layout.h"
#include "ui/widget.h"

namespace zelk::platform {
namespace {

constexpr int kAboveTheGame = 1'000'000;

}  // namespace

Node& SystemDialog::createNode(std::string name) {
    Node& node = scenes().persistentRoot().createChild(std::move(name));
    ui::setDepth(node, kAboveTheGame);
    return node;
}

void SystemDialog::awake() {
    SystemDialogs& dialogs = systemDialogs();
    dialogs.open_.push_back(this);
    const ui::Layout view = ui::Layout::load(node(), layout_);
    if (view.has("Shade_")) shade_ = view.find<ui::Widget>("Shade_");
    bind(view);
    // Emitted after bind, and only for the first dialog; a second one on top stays silent.
    if (dialogs.open_.size() == 1) dialogs.changed.emit(true);
}

void SystemDialog::onDestroy() {
    SystemDialogs& dialogs = systemDialogs();
    std::erase(dialogs.open_, this);
    if (!dialogs.anyOpen()) dialogs.changed.emit(false);
}

bool SystemDialog::overTheGame() const {
    return node().parent() == &scenes().persistentRoot();
}

float SystemDialog::shade() const {
    if (!shade_) return 1;
    return shade_->color().a * shade_->node().worldAlpha();
}

bool SystemDialogs::anyOverTheGame() const {
    return std::ranges::any_of(open_, [](const SystemDialog* dialog) { return dialog->overTheGame(); });
}

float SystemDialogs::shadeOverTheGame() const {
    // Multiplies what each dialog lets through: two shades of 0.5 leave 0.25, so the result is
    // 0.75, not 1.
    float through = 1;
    for (const SystemDialog* dialog : open_) {
        if (dialog->overTheGame()) through *= 1 - dialog->shade();
    }
    return 1 - through;
}

bool SystemDialogs::takeBackKey() {
    if (!anyOpen()) return false;
    // The last entry is the dialog opened most recently.
    open_.back()->back();
    return true;
}

}  // namespace zelk::platform
