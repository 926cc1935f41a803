#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "foundation/window.h"

namespace zelk {

namespace ui {
class Input;
}

// A message to one player, or a reply to one. Sending costs the price that the server announced.
class Panel_MailToUser : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_MailToUser_", WindowKind::FullScreen};
    static constexpr int kNameLimit = 32;
    static constexpr int kContentsLimit = 128;

    Panel_MailToUser() : Window("social/panel_mail_to_user") {}

    // A reply names the answered message and no id; a new message names the receiver's id. A name given is fixed.
    void Show(int64_t pSeq, const std::string& pUserId, const std::string& pToUserName, bool pIsReply);
    void OnBTN_Send();
    void OnBTN_Close();
    void OnChange_UserName();
    void OnChange_Contents();

    int64_t Seq_ = 0;
    std::string UserId_;
    std::string ToUserName_;
    std::string Message_;

private:
    void bind(const ui::Layout& view) override;
    void showPrice();

    Ref<ui::Input> Input_UserName_;
    Ref<ui::Input> Input_Contents_;
};

}  // namespace zelk
