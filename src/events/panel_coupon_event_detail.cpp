/*
 * Opens the period event's detail page and draws its picture, downloading again only when this
 * window has not drawn yet or the language has changed. The event comes from CouponManager_ETC,
 * while the language last drawn is kept in BigLottoManager.
 */
#include "events/panel_coupon_event_detail.h"

#include "events/big_lotto_manager.h"
#include "events/coupon_manager_etc.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "net/web/qv_download_texture.h"
#include "platform/url.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

void Panel_CouponEvent_Detail::bind(const ui::Layout& view) {
    QvDownLoadTexture_DetailPhoto_ = view.find("QvDownLoadTexture_DetailPhoto_")->getOrAdd<QvDownLoadTexture>();
    UIScrollView_ = view.find<ui::ScrollView>("UIScrollView_");
    view.onClick("BTN_Exit", this, &Panel_CouponEvent_Detail::OnBTN_Exit);
}

void Panel_CouponEvent_Detail::Show() {
    if (CouponManager_ETC::Instance().Result() == PERIOD_EVENT_STATE::NONE) return;
    open();
    RefreshCouponPhoto();
}

void Panel_CouponEvent_Detail::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_CouponEvent_Detail::RefreshCouponPhoto() {
    auto& event = CouponManager_ETC::Instance();
    Node& picture = QvDownLoadTexture_DetailPhoto_->node();
    // Checked here as well as in Show, because this method is public and can be called without it.
    if (event.Result() == PERIOD_EVENT_STATE::NONE) return picture.setActive(false);
    picture.setActive(true);
    const int language = static_cast<int>(SettingInfoManager::Instance().GetLanguage());
    int32_t& shownLanguage = BigLottoManager::Instance().Language_URL_Detail_;
    if (!bDrawPhoto_ || shownLanguage != language) {
        bDrawPhoto_ = true;
        shownLanguage = language;
        // The old picture goes before the address is tested, so a refused address leaves the page
        // without a picture rather than with one in the former language.
        QvDownLoadTexture_DetailPhoto_->RemovePhoto();
        // Pictures come from the web only.
        if (const std::string url = event.URL_Detail(); platform::isWebUrl(url)) {
            QvDownLoadTexture_DetailPhoto_->url = url;
            QvDownLoadTexture_DetailPhoto_->DrawPhoto(true);
        }
    }
    UIScrollView_->resetPosition();
    startRoutine(EM_ResetPosition());
}

// Repeats the reset half a second after the first, which also undoes any scrolling done in
// between.
Routine Panel_CouponEvent_Detail::EM_ResetPosition() {
    co_await seconds(0.5f);
    UIScrollView_->resetPosition();
}

}  // namespace zelk
