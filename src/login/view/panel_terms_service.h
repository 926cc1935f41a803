#pragma once

#include <functional>
#include <vector>

#include "foundation/window.h"
#include "ui/toggle.h"

namespace zelk {

// Asks, once for each device, for agreement to the terms and the privacy policy.
class Panel_Terms_Service : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Terms_Service_", WindowKind::FullScreen};

    static constexpr int kAgreed = 1;

    Panel_Terms_Service() : Window("login/panel_terms_service") {}

    void Show(std::function<void()> onCallBack);

private:
    void bind(const ui::Layout& view) override;

    // Either mark moves both.
    void OnBTN_Check_All(bool on);
    void OnBTN_View();
    void OnBTN_View_Terms();
    void OnBTN_Ok();

    std::vector<Ref<ui::Toggle>> Check_;
    std::function<void()> OkCallBack_;
};

}  // namespace zelk
