#pragma once

#include <string>

#include "login/auth/verification_requests.h"
#include "ui/label.h"

namespace zelk {

// The keypad for the code that came by SMS.
class Panel_Auth_Check : public Component {
public:
    // Of the identity, the phone-number form knows only the phone and the message's sequence number.
    void Show(VerifyUser_data identity, std::string countryCode, PopupCallBack callback);

private:
    void awake() override;
    void update() override;

    void setCode(std::string code);
    void OnBTN_Number(int digit);
    void OnBTN_Erase();
    void OnBTN_Confirm();
    void OnBTN_Resend();
    void OnBTN_Back();
    void BackToAgree();

    Ref<ui::Label> Label_Number_;
    Ref<ui::Label> Label_LeftTime_;
    std::string code_;
    VerifyUser_data identity_;
    std::string country_code_;
    PopupCallBack CallBackFinish_;
    // Over all its showings. It only informs: the server decides whether a code is still good.
    double Elapsed_After_Show_ = 0;
};

}  // namespace zelk
