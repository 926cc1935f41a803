/*
 * Shows the server's event item as one downloaded picture and leads its purchase. The buy button
 * opens a confirmation, whose OK runs `Buy`; that looks the item up, asks for identity
 * verification where the edition needs it, and then requests the payment payload. The item and the
 * picture address both come from `EventBuyInfoManager`, which must hold the event before `Show` is
 * called.
 */
#include "shop/panel_shop_event.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "login/auth/panel_auth.h"
#include "login/protocol/login_requests.h"
#include "net/web/qv_download_texture.h"
#include "shop/event_buy_info_manager.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/protocol/lobby_purchase_records.h"
#include "shop/store_info_manager.h"
#include "shop/view/shop_item_buy.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int kVerificationDays = 365;

// The match is exact in case, so a scheme in capitals is not taken as a web address.
bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// Puts the language number between the last slash and the file name: for language 3, a path ending
// in "event/sale.png" ends in "event/3/sale.png". A query with a slash in it would move the place,
// since the last slash counts.
std::string Panel_Shop_Event::pictureOf(std::string_view address, LANGUAGE_TYPE language) {
    if (!isWebAddress(address)) return {};
    const size_t slash = address.rfind('/');
    const std::string folder = std::to_string(toInt(language)) + "/";
    if (slash == std::string_view::npos) return folder + std::string(address);
    return std::string(address.substr(0, slash + 1)) + folder + std::string(address.substr(slash + 1));
}

void Panel_Shop_Event::bind(const ui::Layout& view) {
    QvDownLoadTexture_ = view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    view.onClick("BTN_Buy", this, &Panel_Shop_Event::OnBTN_Buy);
    view.onClick("BTN_Cancel", this, &Panel_Shop_Event::OnBTN_Cancel);
}

void Panel_Shop_Event::Show() {
    open();
    QvDownLoadTexture_->node().setActive(true);
    // The former picture goes first and the address is set before `DrawPhoto`, which is not given
    // one itself.
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = pictureOf(EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.EventPicUrl_,
                                        SettingInfoManager::Instance().GetLanguage());
    QvDownLoadTexture_->DrawPhoto(false);
    view().find<ui::Label>("Label_Title_")->setKey("WORD_EVENT_ITEM");
    view().find<ui::Label>("Label_Buy_")->setKey("WORD_BUY");
    view().find<ui::Label>("Label_Loading_")->setKey("WORD_LOADING");
}

void Panel_Shop_Event::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Shop_Event::OnBTN_Buy() {
    playSound(SOUND_NUMBER::CLICK);
    // The payload request carries no coupon, and a stamp coupon pays only for the shop's own items.
    sharedWindow<Panel_Buy>().Show([this] { Buy(); }, tr("WORD_EVENT_ITEM"), false);
}

// Looks the item up only now, after the confirmation, so an item withdrawn in the meantime ends in
// a message and a closed window.
void Panel_Shop_Event::Buy() {
    const STORE_ITEM_DATA_NEW* item = StoreInfoManager::Instance().New_GetItemData(
        STORE_CATEGORY::EVENT, EventBuyInfoManager::Instance().pSC_EVENT_BUY_INFO_.Category_Index_);
    if (!item) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CANT_BUY"));
        Hide();
        return;
    }
    // The window stays open here, so the player can press buy again once verified.
    if (ConstValues::IsKoreanEdition() && !ConstFunctions::IsAuthOK(kVerificationDays)) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_GAME_MANAGEMENT"),
                                              [this] { ShowAuth(); });
        return;
    }
    QvLogManager::GetInst()->Web_Log(ui::format(
        "==== Event Buy - pSTORE_ITEM_DATA_NEW.Seq_ : {0} , STORE_CATEGORY :  {1}", item->Seq_, item->Category_));
    // Its payment goes through the payload request of the lobby domain, which carries no coupons.
    InAppBonusCouponManager::Instance().ResetCheck();
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ANDROID) PopupManager::GetInst()->OnOffWaitCircle(true);
    // The item is found by its index within the event category but requested by its own `Seq_`.
    // The window closes at once, without waiting for the reply.
    SendFunctions::Req_PayLoad(item->Seq_);
    Hide();
}

// The callback only reports that verification is finished; it does not call `Buy` again.
void Panel_Shop_Event::ShowAuth() {
    log::error("*** Panel_Shop_Event.ShowAuth()");
    sharedWindow<Panel_Auth>().Show(true, [] { SendFunctions::Send_Auth_Finish(); });
}

}  // namespace zelk
