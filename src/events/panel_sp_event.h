#pragma once

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
}

class QvDownLoadTexture;

// The special event's popup: the banner, the player's invite code, friends invited and entries earned, and a share.
class Panel_SP_Event : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_SP_Event_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_SP_Event() : Window("events/panel_sp_event") {}

    void Show();
    void Hide() override;
    void OnBTN_Close();
    void Refresh();
    void Refresh_SP_Event_URL();
    void BTN_Share();

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    void update() override;

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<ui::Label> Label_Loading_, Label_MyInviteCode_, Label_InviteCount_, Label_EntryCount_, Label_Invite_;
    Ref<Node> Hand_;
    float OnOffTime_ = 0;
};

}  // namespace zelk
