#pragma once

#include <functional>

#include "foundation/enums/login_type.h"
#include "foundation/scene_singleton.h"
#include "foundation/window.h"
#include "ui/input.h"
#include "ui/layout.h"

namespace zelk {

class Panel_CreateAccount;
class Panel_ResetPassword;

// The routes into the game, over the title screen. Navigation owns it, and shows it while nobody is logged in.
class Panel_Login : public SceneSingleton<Panel_Login, Window> {
public:
    Panel_Login() : SceneSingleton("login/panel_login", WindowStyle{.dims = false, .backKeyCloses = false}) {}

    void Show();
    // Empties the e-mail form.
    void Init();
    void ReLoadText();

    // Runs the callback once the terms are agreed, which only the Korean editions ask for.
    static void Check_Terms_Service(std::function<void()> onCallBack);

    // No edition shows its button.
    void OnBTN_Login_Apple();

    Ref<Panel_CreateAccount> Panel_CreateAccount_;
    Ref<Panel_ResetPassword> Panel_ResetPassword_;

private:
    using Step = void (Panel_Login::*)();

    void bind(const ui::Layout& view) override;
    void refresh() override { ReLoadText(); }
    void onClosed() override;

    void arrangeForEdition();
    void showEmailForm(bool shown);

    void OnBTN_Login_Guest();
    void OnBTN_Login_FaceBook();
    void OnBTN_Login_Google();
    void OnBTN_Create_Email();
    void OnBTN_Login_Email();
    void OnBTN_Reset_Password();
    void OnBTN_Mail();
    void OnBTN_Email_Show() { showEmailForm(true); }
    void OnBTN_Email_Hide() { showEmailForm(false); }

    // The two gates before a route's creation step: the terms, then the identity check.
    void startRoute(LOGIN_TYPE route, Step create);
    void Check_Need_Auth(LOGIN_TYPE route, Step create);
    void ShowAuth(LOGIN_TYPE route, Step create);

    void Guest_ShowCreate();
    void FaceBook_ShowCreate();
    void Google_ShowCreate();
    void Apple_ShowCreate();
    void ShowCreate();
    void Login_Email();

    Ref<ui::Input> Input_Email_;
    Ref<ui::Input> Input_PW_;
};

}  // namespace zelk
