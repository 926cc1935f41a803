#pragma once

#include "foundation/window.h"

namespace zelk {

// The family's help page in the in-app browser, on a phone; it closes with the browser.
class Panel_Family_WebView : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Family_WebView_", WindowKind::FullScreen};

    Panel_Family_WebView() : Window("family/panel_family_webview") {}

    void Show(int page);
    void Hide() override;
    // The back key while the page is open: the browser closes too.
    void Hide_Destory();
    void OnBTN_Exit();

private:
    void bind(const ui::Layout& view) override;
};

}  // namespace zelk
