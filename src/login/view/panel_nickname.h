#pragma once

#include <cstdint>
#include <string>

#include "foundation/window.h"
#include "ui/input.h"
#include "ui/layout.h"

namespace zelk {

// What the nickname is for: a rename that a mailed item pays for, or a new account with that provider.
enum class NicknameType : uint8_t { NON, ITEM, FACEBOOK, GOOGLE, NAVER, ZIDADO, APPLE };

// Asks for a nickname, and sends the rename or the creation request.
class Panel_Nickname : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Nickname_", WindowKind::FullScreen};

    static constexpr int64_t kNoMail = -1;

    Panel_Nickname() : Window("login/panel_nickname") {}

    void Show(NicknameType type, int64_t Seq);
    // Uses up the item, once the server has taken the new name.
    void Delete_Mail() const;

    // For a new account, this goes on under the name that the provider gave.
    void OnBTN_Cancel();

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override;

    void OnBTN_Change();
    // Cuts the input to length. A name that breaks the rules is refused and wiped.
    bool isChangeName();
    void refuseInput();
    void createAccount(const std::string& nickname) const;
    void abandonCreation();

    Ref<ui::Input> Input_;
    NicknameType Type_ = NicknameType::NON;
    std::string InitString_;
    int64_t MAIL_DATA_Seq_ = kNoMail;
};

}  // namespace zelk
