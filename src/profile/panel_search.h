#pragma once

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
}

// The search for a player by id, which costs gems.
class Panel_Search : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Search_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Search() : Window("profile/panel_search") {}

    void Show();
    void Init();
    void OnBTN_Send();
    void OnBTN_Close();
    // The level and the gems that a search asks for, as the window states them.
    static std::string condition();

private:
    void bind(const ui::Layout& view) override;

    Ref<ui::Input> Input_UserID_;
};

}  // namespace zelk
