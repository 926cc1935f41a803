#pragma once

#include <string>

#include "foundation/window.h"
#include "ui/input.h"

namespace zelk {

// A small form that renames the player without an item.
class Panel_Change : public Window {
public:
    static constexpr int kRename = 1;

    Panel_Change() : Window("login/panel_change") {}

    void Show(int type);

private:
    void bind(const ui::Layout& view) override;
    void OnBTN_Change();

    Ref<ui::Input> Input_;
    int Type_ = 0;
    std::string InitString_;
};

}  // namespace zelk
