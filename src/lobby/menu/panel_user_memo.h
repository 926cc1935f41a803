/*
 * Holds the memo form's text field, which bind finds in the layout, and empties it on closing so
 * that the next opening starts without the last message.
 */
#pragma once

#include "foundation/window.h"
#include "ui/input.h"

namespace zelk {

// The form for a message to the operators.
class Panel_UserMemo : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_UserMemo_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_UserMemo() : Window("lobby/panel_user_memo") {}

    void Show() { open(); }

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override { Input_Message_->setText(""); }

    void OnBTN_Send();

    Ref<ui::Input> Input_Message_;
};

}  // namespace zelk
