#pragma once

#include "foundation/window.h"
#include "ui/layout.h"
#include "ui/toggle.h"

namespace zelk {

// The frame round the server's notice page, which shows in its well and lasts as long as the browser is open.
class Panel_WebView : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_WebView_", WindowKind::FullScreen};

    Panel_WebView() : Window("lobby/panel_web_view") {}

    // With `bCheck` it offers "don't show again today", and stays closed while that holds.
    void Show(bool bCheck);
    // Closes the browser too.
    void Hide_Destory();

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;

    void OnBTN_Exit();

    Ref<Node> Sprite_Page_;
    Ref<Node> CheckBox_Root_;
    Ref<ui::Toggle> CheckButton_;
};

}  // namespace zelk
