/*
 * Takes a nickname, checks it and sends it either as a rename or with a request for a new account.
 * Show sets the purpose, and that decides what the confirm button, the cancel button and the back
 * key do. The text passes the checks before it is sent, and a refused name leaves the window open
 * for another try.
 */
#include "login/view/panel_nickname.h"

#include "foundation/const_functions.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/protocol/login_requests.h"
#include "login/providers/face_book_manager.h"
#include "login/providers/google_pgs_manager.h"
#include "login/typed_text.h"
#include "social/protocol/mail_requests.h"
#include "ui/text/utf16.h"

namespace zelk {

using namespace login;

void Panel_Nickname::bind(const ui::Layout& view) {
    Input_ = view.find<ui::Input>("Input_Nickname");
    Input_->submitted.connect(this, &Panel_Nickname::OnBTN_Change);
    trimWhileTyping(*Input_);
    view.onClick("Button_Ok_", this, &Panel_Nickname::OnBTN_Change);
    view.onClick("Button_Cancel_", this, &Panel_Nickname::OnBTN_Cancel);
}

void Panel_Nickname::Show(NicknameType type, int64_t Seq) {
    Type_ = type;
    MAIL_DATA_Seq_ = Seq;
    const bool renames = type == NicknameType::ITEM;
    const auto& user = UserInfoManager::Instance();
    // A rename starts from the current name, a new account from the provider's, cut to the
    // permitted length as counted in UTF-16.
    InitString_ = renames ? user.UserNick_ : ui::utf16Prefix(user.C_Nick_, kMaxNicknameLength);
    Input_->setText(InitString_);
    view().show("Button_Cancel_", renames);
    open();
}

void Panel_Nickname::Delete_Mail() const {
    // kNoMail is -1, so a panel shown without a mail sends nothing and raises no wait circle.
    if (MAIL_DATA_Seq_ < 0) return;
    showWaitCircle(true);
    SendFunctions::Req_Delete_Mail(MAIL_DATA_Seq_);
}

void Panel_Nickname::OnBTN_Change() {
    if (!require(isAllowedNickname(Input_->text()), STRING_NUMBER::NOT_ALLOWED_CHARACTER)) return;
    if (Type_ != NicknameType::ITEM) {
        // isChangeName may shorten the input, so the text is read again after it and not kept from
        // before.
        if (isChangeName()) createAccount(Input_->text());
        return;
    }
    // An unchanged name sends no request, and the window stays open.
    if (Input_->text() == InitString_ || !isChangeName()) return;
    showWaitCircle(true);
    SendFunctions::Req_ChangeName(Input_->text());
}

void Panel_Nickname::OnBTN_Cancel() {
    if (Type_ == NicknameType::ITEM) {
        Hide();
        return;
    }
    const std::string& providersName = UserInfoManager::Instance().C_Nick_;
    // A provider's name that fails the check cannot be used, so the player stays here to type
    // another. With a valid one, Apple, Google and Facebook accounts are created under it, while
    // ZIDADO gives the creation up.
    if (!ConstFunctions::CheckNickName(providersName)) {
        refuseInput();
    } else if (Type_ == NicknameType::APPLE || Type_ == NicknameType::GOOGLE || Type_ == NicknameType::FACEBOOK) {
        createAccount(providersName);
    } else {
        abandonCreation();
    }
}

// Unlike the cancel button, the back key creates no account under the provider's name.
void Panel_Nickname::onBackKey() {
    if (Type_ == NicknameType::ITEM) {
        Hide();
    } else {
        abandonCreation();
    }
}

bool Panel_Nickname::isChangeName() {
    // Cut before the checks, so that the name judged is the name that goes back into the input and
    // is sent.
    const std::string nickname = ui::utf16Prefix(Input_->text(), kMaxNicknameLength);
    if (!isAllowedNickname(nickname) || !ConstFunctions::CheckNickName(nickname)) {
        refuseInput();
        return false;
    }
    Input_->setText(nickname);
    return true;
}

void Panel_Nickname::refuseInput() {
    tell(STRING_NUMBER::NOT_ALLOWED_CHARACTER);
    Input_->clear();
}

void Panel_Nickname::createAccount(const std::string& nickname) const {
    // A provider's id is handed over in C_PW_, but Apple's in UserID_.
    const auto& user = UserInfoManager::Instance();
    switch (Type_) {
        case NicknameType::FACEBOOK: SendFunctions::CreateFaceBook_New(user.C_Email_, user.C_PW_, nickname); break;
        case NicknameType::GOOGLE: SendFunctions::CreateGoogle_New(user.C_PW_, nickname); break;
        case NicknameType::ZIDADO: SendFunctions::CreateZidado_New(user.C_PW_, nickname); break;
        case NicknameType::APPLE: SendFunctions::CreateApple_New(user.C_Email_, user.UserID_, nickname); break;
        default: break;
    }
    showWaitCircle(true);
}

// No route starts while the connection is open, nor Google's while its player is still signed in.
void Panel_Nickname::abandonCreation() {
    Hide();
    FaceBookManager::GetInst()->Clear();
    GooglePGS_Manager::GetInst()->Clear();
    hangUp();
}

}  // namespace zelk
