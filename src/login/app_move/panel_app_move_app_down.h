#pragma once

#include <string>

#include "foundation/window.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// Hands the player the id and password for the sibling app.
class Panel_AppMove_AppDown : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_AppMove_AppDown_", WindowKind::FullScreen};

    Panel_AppMove_AppDown() : Window("login/panel_app_move_app_down") {}

    // With the login of the last move reply, or else the one that the device has stored.
    void Show();

private:
    void bind(const ui::Layout& view) override;

    void OnBTN_CopyID();
    void OnBTN_CopyPW();
    void OnBTN_Save_Screen();
    void OnBTN_GoTo_Store();
    Routine ScreenshotAndGallery(std::string pFileName);

    Ref<ui::Label> Label_NewID_;
    Ref<ui::Label> Label_NewPW_;
    std::string TarvelURL_;
};

}  // namespace zelk
