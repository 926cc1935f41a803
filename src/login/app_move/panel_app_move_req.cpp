#include "login/app_move/panel_app_move_req.h"

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "login/app_move/app_move_manager.h"
#include "net/web/qv_download_texture.h"
#include "ui/layout.h"

namespace zelk {

void Panel_AppMove_Req::bind(const ui::Layout& view) {
    Texture_Message_ = view.node("Texture_Message_").add<QvDownLoadTexture>();
    view.onClick("BTN_YES", this, &Panel_AppMove_Req::OnBTN_YES);
}

void Panel_AppMove_Req::Show() {
    open();
    Texture_Message_->RemovePhoto();
    Texture_Message_->url = AppMoveManager::Instance().AppMove_Ing_.value_or(CAppMove_Ing{}).PhotoUrl;
    Texture_Message_->DrawPhoto(false);
}

void Panel_AppMove_Req::OnBTN_YES() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::APPMOVE_REQ_CONFIRM),
                                          whileAlive(*this, [this] { OnBTN_Confirm_YES(); }));
}

void Panel_AppMove_Req::OnBTN_Confirm_YES() {
    AppMoveManager::Instance().Req_AppMove();
    Hide();
}

}  // namespace zelk
