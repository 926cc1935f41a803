#include "login/view/panel_change.h"

#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "login/protocol/login_requests.h"
#include "login/typed_text.h"
#include "ui/layout.h"
#include "ui/text/utf16.h"

namespace zelk {

using namespace login;

void Panel_Change::bind(const ui::Layout& view) {
    Input_ = view.find<ui::Input>("Input_");
    view.onClick("BTN_Change", this, &Panel_Change::OnBTN_Change);
    view.onClick("BTN_CancelChange", this, &Panel_Change::Hide);
}

void Panel_Change::Show(int type) {
    Type_ = type;
    if (type == kRename) {
        InitString_ = UserInfoManager::Instance().UserNick_;
        Input_->setText(InitString_);
    }
    open();
}

void Panel_Change::OnBTN_Change() {
    if (Type_ == kRename && Input_->text() != InitString_) {
        const std::string nickname = ui::utf16Prefix(Input_->text(), kMaxNicknameLength);
        if (!require(isAllowedNickname(nickname), STRING_NUMBER::NOT_ALLOWED_CHARACTER)) {
            Input_->clear();
            return;
        }
        showWaitCircle(true);
        SendFunctions::Req_ChangeName(nickname);
    }
    Hide();
}

}  // namespace zelk
