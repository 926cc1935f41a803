#pragma once

#include <string>
#include <string_view>

#include "foundation/enums/language_type.h"
#include "foundation/window.h"

namespace zelk {

class QvDownLoadTexture;

// The server's current event item, as one picture with a buy and a cancel button, over the shop.
class Panel_Shop_Event : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Shop_Event_", WindowKind::FullScreen};

    Panel_Shop_Event() : Window("shop/panel_shop_event") {}

    void Show();
    void OnBTN_Cancel();
    void OnBTN_Buy();
    void Buy();
    void ShowAuth();

    // The picture of the player's language: a folder named after its number, beside the file. Empty for an address
    // that is not of the web.
    static std::string pictureOf(std::string_view address, LANGUAGE_TYPE language);

private:
    void bind(const ui::Layout& view) override;

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
};

}  // namespace zelk
