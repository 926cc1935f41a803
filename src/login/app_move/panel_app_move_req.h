#pragma once

#include "foundation/window.h"

namespace zelk {

class QvDownLoadTexture;

// The offer to move the account to the sibling app.
class Panel_AppMove_Req : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_AppMove_Req_", WindowKind::FullScreen};

    Panel_AppMove_Req() : Window("login/panel_app_move_req") {}

    void Show();

private:
    void bind(const ui::Layout& view) override;
    void OnBTN_YES();
    void OnBTN_Confirm_YES();

    Ref<QvDownLoadTexture> Texture_Message_;
};

}  // namespace zelk
