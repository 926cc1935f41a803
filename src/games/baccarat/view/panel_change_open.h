#pragma once

#include <vector>

#include "foundation/enums/card_open_type.h"
#include "foundation/window.h"

namespace zelk {

// Asks the server for another way of opening cards. The choice that is marked is the one the server has confirmed.
class Panel_ChangeOpen : public Window {
public:
    Panel_ChangeOpen() : Window("baccarat/panel_change_open") {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void update() override;
    void onClosed() override;

    void OnClick_Background() { Hide(); }
    void OnBTN_Auto() { ask(CARD_OPEN_TYPE::AUTO); }
    void OnBTN_Slide() { ask(CARD_OPEN_TYPE::SLIDE); }
    void OnBTN_Squeeze() { ask(CARD_OPEN_TYPE::SQUEEZE); }
    static void ask(CARD_OPEN_TYPE type);

    // For AUTO, SLIDE and SQUEEZE.
    std::vector<Ref<Node>> chosen_;
};

}  // namespace zelk
