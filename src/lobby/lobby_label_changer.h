#pragma once

#include <string>

#include "ui/layout.h"

namespace zelk {

// Shows a button whose picture comes from the web, and fetches that afresh; or hides it.
void showPictureButton(Node& button, bool shown, const std::string& url);

// The lobby's buttons that the server dresses. The fixed captions follow the language by their keys in the layout.
class LobbyLabelChanger : public Component {
public:
    explicit LobbyLabelChanger(ui::Layout view) : view_(std::move(view)) {}

    void SetText();
    void Set_EventButton_URL();
    void Set_SP_EventButton_URL();
    void Set_FamilyButton();

private:
    ui::Layout view_;
};

}  // namespace zelk
