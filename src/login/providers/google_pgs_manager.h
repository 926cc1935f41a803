#pragma once

#include <optional>

#include "foundation/persistent_singleton.h"
#include "platform/outside_services.h"

namespace zelk {

// Google Play Games sign-in.
class GooglePGS_Manager : public PersistentSingleton<GooglePGS_Manager> {
public:
    static constexpr std::string_view kNodeName = "GooglePGS_Manager";

    // Signs in and goes on to log in. Does nothing while somebody is signed in.
    void Init();
    void LogOut();
    // After this, Init signs in afresh.
    void Clear();

    void onAuthenticated(const std::optional<platform::SignInAccount>& account);

private:
    void awake() override;

    Routine activateAndLogIn();
    void Login();

    bool bInit_ = false;
};

}  // namespace zelk
