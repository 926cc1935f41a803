#pragma once

#include <string>

#include "foundation/popup/popup_data.h"
#include "foundation/window.h"

namespace zelk {

class Panel_Auth_Agree;
class Panel_Auth_Agree_World;
class Panel_Auth_Check;
struct VerifyUser_data;

// Has the player prove identity and age with a mobile phone: on a web page in the Korean editions, and elsewhere by a
// form and a code that is sent by SMS. The window shows one of its three panels at a time.
class Panel_Auth : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Auth_", WindowKind::FullScreen};

    Panel_Auth() : Window("login/panel_auth") {}

    // The callback follows a code that passed, or a page that asked to be closed. NeedInit empties the form.
    void Show(bool NeedInit, PopupCallBack callback = {});
    // The Korean way to an SMS code, which the web page has replaced in every edition.
    void ShowIdentityForm(bool NeedInit, PopupCallBack callback = {});
    void Hide() override;

    // On to the keypad, once the code has been sent.
    void ToCheck(const VerifyUser_data& identity);
    void ToCheck_World(const std::string& seq, const std::string& CountryCode, const std::string& phonenumber);

private:
    void bind(const ui::Layout& view) override;
    void showOnly(const Component& panel);

    void openPage();
    void MyOnReceivedMessage(const std::string& result);
    void takeVerifiedPhone(const std::string& message);
    void MyHide();
    void stopListening();

    Ref<Panel_Auth_Agree> Panel_Auth_Agree_;
    Ref<Panel_Auth_Agree_World> Panel_Auth_Agree_World_;
    Ref<Panel_Auth_Check> Panel_Auth_Check_;
    PopupCallBack CallBack_Finish_;
};

}  // namespace zelk
