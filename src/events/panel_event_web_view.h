#pragma once

#include <string>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
}

// The operator's event page, shown once a run after login in the player's edition and language. The page's "move"
// messages lead to windows of the game.
class Panel_EventWebView : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_EventWebView_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_EventWebView() : Window("events/panel_event_web_view") {}

    // bCheck: opened by itself after login, rather than by the player.
    void Show(bool bCheck);
    void Hide() override;
    // Closes the browser too.
    void Hide_Destory();
    void OnBTN_Exit();
    void OnReceivedMessage(const std::string& text);

    // The page's address: the server's, the edition's prefix and the language's letter.
    static std::string pageAddress();

private:
    void bind(const ui::Layout& view) override;
    void onClosed() override;
    void stopListening();

    Ref<ui::Label> Label_Title_;
    Ref<ui::Label> Label_Loading_;
    Ref<Node> Sprite_Page_;
};

}  // namespace zelk
