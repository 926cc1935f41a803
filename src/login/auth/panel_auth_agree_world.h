#pragma once

#include "ui/input.h"

namespace zelk {

// Asks for the phone number to which the code is to be sent.
class Panel_Auth_Agree_World : public Component {
public:
    void Show(bool NeedInit);

private:
    void awake() override;
    void OnBTN_Confirm();

    Ref<ui::Input> Input_CountryCode_;
    Ref<ui::Input> Input_PhoneNumber_;
};

}  // namespace zelk
