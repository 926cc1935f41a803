#pragma once

#include <vector>

#include "foundation/window.h"
#include "ui/input.h"

namespace zelk {

// The form for a new e-mail account.
class Panel_CreateAccount : public Window {
public:
    Panel_CreateAccount() : Window("login/panel_create_account") {}

    void Show() { open(); }
    // Empties every input.
    void Init();

private:
    // No request carries the recommender.
    enum Box { kEmail, kPassword, kConfirmation, kNickname, kRecommender };

    void bind(const ui::Layout& view) override;
    void onClosed() override { Init(); }

    void OnBTN_SendSignIn();
    bool acceptsInput() const;
    void Try_CreateAccount();
    std::string typed(Box box) const;

    std::vector<Ref<ui::Input>> Input_Boxs_;
};

}  // namespace zelk
