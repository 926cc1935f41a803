/*
 * Fills and runs the popup for a single notice. The popup data brings number, text and type, while
 * link and panel are looked up in NoticeInfoManager by NoticeID_ whenever they are needed. From
 * there the player can close the popup, hide the notice for a day, open its link in the in-app
 * browser or go to a lobby window. A linked page can ask for the browser to be closed, and the
 * panel listens for that until it closes itself.
 */
#include "lobby/notices/panel_notice.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/notices/lobby_shortcuts.h"
#include "lobby/notices/notice_info_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/qv_download_texture.h"
#include "net/wire/define_val.h"
#include "platform/http.h"

namespace zelk {
namespace {

// Tells the linked page who is reading it.
std::string withReader(const std::string& link) {
    const http::Form reader = http::Form()
                                  .add("UserID", UserInfoManager::Instance().UserID_)
                                  .add("ClientType", toInt(ConstValues::CLIENT_TYPE_))
                                  .add("UDID", platform::device().uniqueId())
                                  .add("ClientVersionCode", DEFINE_VAL::VERSION_CODE)
                                  .add("Language", toInt(SettingInfoManager::Instance().GetLanguage()))
                                  .add("OPEN_MARKET_TYPE", toInt(ConstValues::MarketType_))
                                  .add("OSType", "0");
    // A link `page` becomes `page?&` followed by the encoded pairs.
    return link + "?&" + reader.urlEncoded();
}

}  // namespace

void Panel_Notice::bind(const ui::Layout& view) {
    CheckButton_ = view.find<ui::Toggle>("CheckButton_");
    UIScrollView_ = view.find<ui::ScrollView>("UIScrollView_");
    QvDownLoadTexture_ = view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    // Only then is the picture's height known.
    QvDownLoadTexture_->onDownLoad_ = whileAlive(*this, [this] { UIScrollView_->resetPosition(); });

    view.onClick("BTN_CloseNotice", this, &Panel_Notice::Hide_OK);
    view.onClick("BTN_NoticeOK", this, &Panel_Notice::Hide_OK);
    // The new value is ignored: a toggle in either direction hides the notice.
    view.onToggle("CheckButton_", this, [this](bool) { OnBTN_NeverShow(); });
    view.onClick("Button_Go_", this, &Panel_Notice::OnBTN_Go);
    view.onClick("Panel_BTN_", this, &Panel_Notice::OnBTN_Panel_Index);
}

void Panel_Notice::Show() {
    // The window is shared by all notices, so a tick from the last one has to go.
    CheckButton_->setOn(false);
    open();
}

void Panel_Notice::SetNotice(const PopupDataNotice& popup) {
    // Set first, because showPicture() and the lookup below both go by it.
    NoticeID_ = popup.NoticeID;
    const bool photo = popup.NoticeType_ == NOTICE_TYPE::PHOTO;
    view().show("Message", !photo);
    view().setText("Label_Message_", popup.message);
    QvDownLoadTexture_->node().setActive(photo);
    if (photo) showPicture();
    // Enough for a text. A picture resets the view once more after its download, through the
    // handler set in bind().
    UIScrollView_->resetPosition();

    // A newer list may have dropped the notice while it waited its turn.
    const NOTICE_INFO_NEW* notice = NoticeInfoManager::Instance().GetNotice(NoticeID_);
    view().show("Button_Go_", notice && !notice->LinkURL_.empty());
    view().show("Panel_BTN_", notice && notice->Panel_Index_ != PANEL_INDEX::NONE && LobbyEventReceiver::IsLoaded());
}

void Panel_Notice::showPicture() {
    // Otherwise the last notice's picture could stand there until the new one has loaded.
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = ConstFunctions::GetNoticePicURL(NoticeID_);
    QvDownLoadTexture_->DrawPhoto(true);
}

void Panel_Notice::Hide_OK() {
    PopupManager::GetInst()->ClosePopup(CLOSE_TYPE::OK);
}

void Panel_Notice::OnBTN_NeverShow() {
    // Drops the notice from the list and starts its day of hiding, but leaves the window open;
    // that takes Hide_OK().
    NoticeInfoManager::Instance().DelNotice(NoticeID_, true);
    Hide_OK();
}

void Panel_Notice::OnBTN_Go() {
    const NOTICE_INFO_NEW* notice = NoticeInfoManager::Instance().GetNotice(NoticeID_);
    if (!notice) return;
    const auto browser = InAppBrowserBridge::GetInst();
    // Without this a second press would connect the handler twice.
    browser->onJSCallback.disconnect(*this);
    browser->onJSCallback.connect(this, &Panel_Notice::MyOnReceivedMessage);
    browser->OpenBrowser_AgeAuth(withReader(notice->LinkURL_), false);
}

void Panel_Notice::MyOnReceivedMessage(const std::string& message) {
    // Any other message from the page is ignored.
    if (message != "close") return;
    stopListeningToPage();
    InAppBrowserBridge::GetInst()->CloseBrowser();
}

void Panel_Notice::stopListeningToPage() {
    // Also runs through onClosed(), whether or not a page was opened.
    InAppBrowserBridge::GetInst()->onJSCallback.disconnect(*this);
}

void Panel_Notice::OnBTN_Panel_Index() {
    const NOTICE_INFO_NEW* notice = NoticeInfoManager::Instance().GetNotice(NoticeID_);
    if (!notice) return;
    // This notice is a popup itself, so it goes too before the lobby window opens.
    PopupManager::GetInst()->ClearAllPopup();
    openLobbyWindow(notice->Panel_Index_);
}

}  // namespace zelk
