#pragma once

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

// The message box. PopupManager shows it, and closes it on the player's answer.
class Panel_Popup : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Popup_", WindowKind::Popup};

    Panel_Popup() : Window("foundation/panel_popup") {}

    void Show(BUTTON_TYPE type, std::string_view message);

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override;

    void showButtons();
    void fitMessage();

    BUTTON_TYPE type_ = BUTTON_TYPE::NORMAL;
    Ref<ui::Widget> Frame_;
    Ref<ui::ScrollView> Scroll_Message_;
    Ref<ui::Label> Label_Message_;
    float frameAroundMessage_ = 0;
};

}  // namespace zelk
