/*
 * Dresses the lobby's server-driven buttons. SetText runs three steps that share no results, so
 * one can also be called alone when its manager's state changes. The two event buttons go through
 * showPictureButton, which shows or hides the node and fetches its picture anew; the family and
 * invite buttons are merely shown or hidden.
 */
#include "lobby/lobby_label_changer.h"

#include "events/coupon_manager_etc.h"
#include "events/sp_event_manager.h"
#include "family/family_manager.h"
#include "net/web/qv_download_texture.h"
#include "platform/url.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"

namespace zelk {

void showPictureButton(Node& button, bool shown, const std::string& url) {
    button.setActive(shown);
    if (!shown) return;
    auto& picture = button.find("Picture")->getOrAdd<QvDownLoadTexture>();
    // The old picture goes before the address is checked, so a shown button whose new address is
    // refused stands without a picture, not with the last event's.
    picture.RemovePhoto();
    // Pictures come from the web only.
    if (!platform::isWebUrl(url)) return;
    picture.url = url;
    picture.DrawPhoto(false);
}

void LobbyLabelChanger::SetText() {
    Set_FamilyButton();
    Set_EventButton_URL();
    Set_SP_EventButton_URL();
}

void LobbyLabelChanger::Set_EventButton_URL() {
    const auto& event = CouponManager_ETC::Instance();
    const bool running = event.Result() != PERIOD_EVENT_STATE::NONE && event.Result() != PERIOD_EVENT_STATE::FINISH;
    showPictureButton(view_.node("QvDownLoadTexture_Event_Photo_"), running, event.URL_Button());
}

void LobbyLabelChanger::Set_SP_EventButton_URL() {
    const auto& event = SP_EventManager::Instance();
    showPictureButton(view_.node("QvDownLoadTexture_BTN_SP_Event_"), event.Result_() != SP_EVENT_STATUS::NOT,
                      event.URL_Button_());
}

void LobbyLabelChanger::Set_FamilyButton() {
    // The buddy window, with its invite tab, opens from the family button too.
    view_.show("FamilyButton_", FamilyManager::Instance().IsUse() || BuddyManager::Instance().IsUse_ == 1 ||
                                    InviteManager::Instance().IsUse());
    // Narrower than the button above: with just the buddy list in use, FamilyButton_ shows and
    // BTN_Invite stays hidden.
    view_.show("BTN_Invite", FamilyManager::Instance().IsUse());
}

}  // namespace zelk
