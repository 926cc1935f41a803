/*
 * Presents the store's offers over the lobby, as picture popups and as a badge and a button with
 * countdowns. A popup takes its offer from the catalogue, opens without its body and fetches the
 * picture; OnLoaded then marks the offer as shown and reveals the body, while a failure or the
 * time limit closes the popup. The offers are remembered by number and looked up again when
 * needed, so a changed catalogue shows at the next countdown or press. The badge and the button
 * follow whatever offer their Set_ methods last found.
 */
#include "shop/panel_time_event_poup.h"

#include <algorithm>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/core/shown_changes.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/membership_type.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/web/qv_download_texture.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/shop_info_manager.h"
#include "shop/view/shop_look.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {
namespace {

// A picture that has not come by then never shows.
constexpr double kPictureSeconds = 5;
// In seconds, to be compared with differences of Unix times.
constexpr uint32_t kDay = 24 * 60 * 60;

// The comparison is case-sensitive and needs the whole scheme. Anything else, an empty text
// included, makes pictureOf return an empty address, on which loadPicture closes the popup.
bool isEventWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

ShopInfoManager& shop() {
    return ShopInfoManager::Instance();
}

// The badge and the button belong to the lobby; a purchase finished at a table changes nothing there.
bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// Shows the time left to the end once its second has turned; false once the end has passed.
bool countDown(uint32_t& shownSecond, uint32_t end, ui::Label& label) {
    const uint32_t now = shop_look::countedSecond();
    // The end itself still counts as running: with an end of 1000, second 1000 shows zero left and
    // second 1001 returns false. Returning here also keeps the unsigned subtraction below from
    // wrapping.
    if (end < now) return false;
    if (std::exchange(shownSecond, now) != now) label.setText(shop_look::countdown(end - now));
    return true;
}

}  // namespace

// ---- what the three popups share

std::string OfferPopup::pictureOf(std::string_view address, int language) {
    if (!isEventWebAddress(address)) return {};
    std::string plain(address);
    // Each ".png" goes, not just the last, and the search resumes where the text closed up. For
    // language 2, a name sale.png becomes sale_2.png, and a name without the ending becomes
    // sale_2.png as well.
    for (size_t at = plain.find(".png"); at != std::string::npos; at = plain.find(".png", at)) plain.erase(at, 4);
    return ui::format("{0}_{1}.png", plain, language);
}

void OfferPopup::bind(const ui::Layout& view) {
    QvDownLoadTexture_ = view.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    view.onClick("BTN_Close", this, &OfferPopup::BTN_Close);
    view.onClick("BTN_Main_", this, [this] { onMainButton(); });
}

void OfferPopup::loadPicture(const std::string& address) {
    const std::string url = pictureOf(address, toInt(SettingInfoManager::Instance().GetLanguage()));
    if (url.empty()) return Hide();
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // Records that the circle was turned on for this popup, so that Hide turns it off only while
    // that still holds.
    waitsForPicture_ = true;
    bDownLoad_ = false;
    // Hide switches this node off, so a later showing has to switch it on again before it
    // downloads.
    QvDownLoadTexture_->node().setActive(true);
    QvDownLoadTexture_->RemovePhoto();
    QvDownLoadTexture_->url = url;
    // The timer below acts only while this number is current. If the first showing takes 1, Hide
    // moves the count to 2 and the next showing takes 3, so the first timer finds 1 against 3 and
    // does nothing.
    const uint32_t attempt = ++pictureTry_;
    // Both callbacks are in place before DrawPhoto starts, so even an immediate result finds them.
    QvDownLoadTexture_->onDownLoad_ = [this] { OnLoaded(); };
    QvDownLoadTexture_->onDownLoadError_ = [this] { OnFailed(); };
    QvDownLoadTexture_->DrawPhoto(false);
    after(kPictureSeconds, [this, attempt] {
        if (attempt == pictureTry_) OnFailed();
    });
}

void OfferPopup::OnLoaded() {
    onPicture();
    bDownLoad_ = true;
    waitsForPicture_ = false;
    PopupManager::GetInst()->OnOffWaitCircle(false);
    view().show("Root_BG_");
}

void OfferPopup::OnFailed() {
    // The time limit is not cancelled when the picture comes; it still calls this five seconds
    // after the start, and the flag then keeps the popup open.
    if (bDownLoad_) return;
    Hide();
}

void OfferPopup::setTime(uint32_t end) {
    const uint32_t now = shop_look::countedSecond();
    // An end already past shows zero, where the plain unsigned subtraction would give a huge time.
    view().setText("Label_Time_", shop_look::countdown(end > now ? end - now : 0));
    // The label now holds this second, so countDown leaves it alone until the next one.
    ShownSecond_ = now;
}

void OfferPopup::Hide() {
    // Hiding the picture abandons its download, so a late picture never shows.
    if (QvDownLoadTexture_) QvDownLoadTexture_->node().setActive(false);
    // Makes the time limit of this showing void, so that it cannot close a later one.
    ++pictureTry_;
    // Nor does the wait for it stand in the player's way once the popup has gone.
    if (std::exchange(waitsForPicture_, false)) PopupManager::GetInst()->OnOffWaitCircle(false);
    onHide();
    Window::Hide();
}

void OfferPopup::BTN_Close() {
    // Closing comes before the click because onHide can call StopEffect; in the other order that
    // call would follow the click's start.
    Hide();
    playSound(SOUND_NUMBER::CLICK);
}

// ---- the time sale

void Panel_TimeSale_PoUp::Show() {
    view().hide("Root_BG_");
    // Cleared until a sale is found, so that update does not count down for an earlier one.
    bEvent_ = false;
    const STORE_ITEM_INAPP* sale = shop().GetItemData_InApp_TimeSale();
    if (!sale) return;
    TimeSaleIndex_ = sale->ItemIndex_;
    bEvent_ = true;
    open();
    // The offer popups load the same layout, so each showing sets its own title, button caption
    // and time row.
    view().find<ui::Label>("Label_Title_")->setKey("WORD_TIME_SALE");
    view().find<ui::Label>("Label_Main_")->setKey("WORD_GO_TO_SHOP");
    view().show("Parent_Time_");
    view().setText("Label_Price_", ui::format("+ {0}%", sale->TimeSale_BonusRate_));
    setTime(sale->EventUnixTime_End);
    loadPicture(shop().TimeSaleImageUrl_);
}

const STORE_ITEM_INAPP* Panel_TimeSale_PoUp::STORE_ITEM_INAPP_() const {
    // Index 0 means that no sale was taken, so it is not looked up. Asking the catalogue each
    // time, instead of keeping a pointer, lets update notice a sale that has gone.
    return TimeSaleIndex_ == 0 ? nullptr : shop().GetItemData_InApp(TimeSaleIndex_);
}

void Panel_TimeSale_PoUp::onPicture() {
    shop().Set_TimeSale();
    const uint32_t now = ConstFunctions::UnixTimeNow();
    const STORE_ITEM_INAPP* sale = STORE_ITEM_INAPP_();
    const uint32_t end = sale ? sale->EventUnixTime_End : 0;
    // Ticks only in the last day: 86,399 seconds left starts the sound, 86,400 does not. Testing
    // now against end first keeps the subtraction from wrapping, and covers a sale that has gone,
    // whose end is taken as 0.
    if (now < end && end - now < kDay) SoundManager::Instance().PlaySound(SOUND_NUMBER::CLOCK_TICKING, false, true);
}

void Panel_TimeSale_PoUp::update() {
    // Both tests are needed, since bEvent_ stays set when the player closes the popup.
    if (!bEvent_ || !isOpen()) return;
    const STORE_ITEM_INAPP* sale = STORE_ITEM_INAPP_();
    if (!sale || !countDown(ShownSecond_, sale->EventUnixTime_End, *view().find<ui::Label>("Label_Time_"))) {
        bEvent_ = false;
        Hide();
    }
}

void Panel_TimeSale_PoUp::onHide() {
    SoundManager::Instance().StopEffect();
}

void Panel_TimeSale_PoUp::BTN_OpenShop() {
    Hide();
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->ShowStore(true);
}

// ---- the offers bought at the store

bool OfferBuyPopup::take(const STORE_ITEM_SPECIAL* offer) {
    Identifier_ = offer ? offer->Identifier_ : 0;
    shownIndex_ = offer ? offer->ItemIndex_ : 0;
    shownCost_ = offer ? offer->ItemCost_ : 0;
    return offer != nullptr;
}

const STORE_ITEM_SPECIAL* OfferBuyPopup::STORE_ITEM_SPECIAL_() const {
    if (Identifier_ == 0) return nullptr;
    const STORE_ITEM_SPECIAL* offer = shop().specialOffer(Identifier_);
    // The same identifier is not enough. If the popup showed a cost of 4900 and the catalogue now
    // says 5900, the offer counts as gone and the player cannot buy at a price not shown.
    if (!offer || offer->ItemIndex_ != shownIndex_ || offer->ItemCost_ != shownCost_) return nullptr;
    return offer;
}

void OfferBuyPopup::BTN_InApp() {
    const STORE_ITEM_SPECIAL* offer = STORE_ITEM_SPECIAL_();
    // The offer pictured has gone, or the server has changed it: nothing else is sold in its place.
    if (!offer) {
        // The message appears only if an offer had been taken; with none, the popup just closes.
        if (Identifier_ != 0) tell(STRING_NUMBER::CANT_BUY);
        return Hide();
    }
    playSound(SOUND_NUMBER::CLICK);
    for (const STORE_REWARD_INFO& reward : offer->Reward_Info_) {
        // One membership among the rewards is enough to refuse the whole offer for a player who
        // has one. No request is sent, and the popup stays open.
        if (reward.RewardType_ == toInt(REWARD_TYPE::MEMBERSHIP) &&
            UserInfoManager::Instance().MemberShip_ != MEMBERSHIP_TYPE::NONE) {
            PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("MEMBERSHIP_ALREADY_HAVE"));
            return;
        }
    }
    // Coupons are picked only on the shop's ZelkPoint tab, for the purchase there: ticks that a purchase left behind
    // would be spent by the start's reply.
    InAppBonusCouponManager::Instance().ResetCheck();
    // Once the picture has come, waitsForPicture_ is false, so the Hide below leaves this circle
    // turning for the purchase.
    if (ConstValues::MarketType_ == OPEN_MARKET_TYPE::M_ANDROID) PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::SHOP_Req_BuyInAppStart(offer->ItemIndex_, STORE_ITEM_BUY_TYPE::SIBT_SPECIAL);
    Hide();
}

void Panel_Special_Event_InApp_PoUp::Show() {
    view().hide("Root_BG_");
    bEvent_ = false;
    const STORE_ITEM_SPECIAL* offer = shop().GetItemData_InApp_Special();
    // Called even with a null offer, because that clears the one taken before.
    if (!take(offer)) return;
    bEvent_ = true;
    open();
    view().find<ui::Label>("Label_Title_")->setKey("WORD_SPECIAL_OFFER");
    view().find<ui::Label>("Label_Main_")->setKey("WORD_BUY");
    view().show("Parent_Time_");
    view().setText("Label_Price_", shop_look::storePrice(offer->ItemCost_));
    setTime(offer->EventUnixTime_End);
    loadPicture(offer->ImageUrl_);
}

void Panel_Special_Event_InApp_PoUp::onPicture() {
    shop().Set_InApp_Special();
    // Unlike the time sale's, this ticking starts however much time is left.
    SoundManager::Instance().PlaySound(SOUND_NUMBER::CLOCK_TICKING, false, true);
}

void Panel_Special_Event_InApp_PoUp::update() {
    if (!bEvent_ || !isOpen()) return;
    const STORE_ITEM_SPECIAL* offer = STORE_ITEM_SPECIAL_();
    // The lookup also gives null when the item or the cost has changed, so such an offer closes
    // its popup within the countdown, before any press.
    if (!offer || !countDown(ShownSecond_, offer->EventUnixTime_End, *view().find<ui::Label>("Label_Time_"))) {
        bEvent_ = false;
        Hide();
    }
}

void Panel_Special_Event_InApp_PoUp::onHide() {
    SoundManager::Instance().StopEffect();
}

void Panel_First_Purchase_PoUp::Show() {
    const STORE_ITEM_SPECIAL* offer = shop().GetItemData_InApp_First_Purchase();
    if (!take(offer)) return;
    view().hide("Root_BG_");
    open();
    view().find<ui::Label>("Label_Title_")->setKey("WORD_FIRST_PURCHASE");
    view().find<ui::Label>("Label_Main_")->setKey("WORD_BUY");
    // This offer has no countdown: the class has no update, and the time row is hidden.
    view().hide("Parent_Time_");
    view().setText("Label_Price_", shop_look::storePrice(offer->ItemCost_));
    loadPicture(shop().FirstPurchaseImageUrl_);
}

void Panel_First_Purchase_PoUp::onPicture() {
    shop().Set_FirstPurchase();
}

// ---- the lobby's badge and button

// Made at its first use in a scene; it stands in view in the lobby.
void Panel_Time_Event_PoUp::build() {
    if (built_) return;
    // Set before the rest, because the two Set_ calls at the end call build again and would
    // otherwise recurse without end.
    built_ = true;
    view_ = ui::Layout::load(node(), "shop/panel_time_event_poup");
    // It belongs to the lobby's screen: a window that opened before it was made stays above it.
    node().setSiblingIndex(0);
    view_.onClick("BTN_Special_Bonus_", this, &Panel_Time_Event_PoUp::OnBTN_Special_Event_InApp_PoUp);
    view_.onClick("Shop_TimeSale_", this, &Panel_Time_Event_PoUp::OnBTN_TimeSale);
    view_.hide("Shop_TimeSale_");
    view_.hide("BTN_Special_Bonus_");
    node().setActive(inLobby());
    Set_STORE_ITEM_INAPP();
    Set_STORE_ITEM_SPECIAL();
}

void Panel_Time_Event_PoUp::Set_STORE_ITEM_INAPP() {
    build();
    const STORE_ITEM_INAPP* sale = shop().GetItemData_InApp_TimeSale();
    TimeSaleIndex_ = sale ? sale->ItemIndex_ : 0;
    view_.show("Shop_TimeSale_", inLobby() && sale != nullptr);
    // The badge and the button share this second, so clearing it has both labels written again at
    // the next update.
    ShownSecond_ = 0;
}

void Panel_Time_Event_PoUp::Set_STORE_ITEM_SPECIAL() {
    build();
    const STORE_ITEM_SPECIAL* offer = shop().GetItemData_InApp_Special();
    SpecialIdentifier_ = offer ? offer->Identifier_ : 0;
    view_.show("BTN_Special_Bonus_", inLobby() && offer != nullptr);
    ShownSecond_ = 0;
}

// The lobby's offers fill rows from the top right, as many as are on; the badge and the button stand under the last.
void Panel_Time_Event_PoUp::standBelowOffers() {
    // Searched for again on each call until it is found, then kept.
    if (!offers_) offers_ = engine::scenes().root().find("Offers");
    if (!offers_) return;
    if (!offersGrid_) offersGrid_ = offers_->get<ui::Grid>();
    const Ref<ui::Grid> grid = offersGrid_;
    if (!grid) return;
    // Keeps the division below from dividing by zero when the grid gives no column count.
    const int columns = std::max(1, grid->columns);
    // The children are counted again only when the change count has moved. The optional starts
    // empty, so the first call always counts.
    if (const uint64_t changes = engine::ShownChanges::count(); offersCountedAt_ != changes) {
        offersShown_ = static_cast<int>(grid->activeChildren().size());
        offersCountedAt_ = changes;
    }
    // Rounds up to whole rows: 5 offers in 4 columns give (5 + 3) / 4 = 2. With no offers the
    // result is 0, raised to 1, so the place never moves above its starting row.
    const int rows = std::max(1, (offersShown_ + columns - 1) / columns);
    if (rows == rowsBelow_) return;
    // By the change alone, since the place's anchor moves it too.
    Node& place = view_.node("Place_");
    // Going from 1 row to 3 with cells 100 high lowers y by 200; going back to 1 raises it by the
    // same 200.
    place.setY(place.position().y - static_cast<float>(rows - rowsBelow_) * grid->cell.y);
    rowsBelow_ = rows;
}

void Panel_Time_Event_PoUp::update() {
    standBelowOffers();
    if (!sale_) sale_ = view_.node("Shop_TimeSale_");
    if (!special_) special_ = view_.node("BTN_Special_Bonus_");
    Node& sale = *sale_;
    Node& special = *special_;
    // The place is kept under the offers even when both are hidden; only the countdown work is
    // skipped.
    if (!sale.activeSelf() && !special.activeSelf()) return;
    const uint32_t now = shop_look::countedSecond();
    if (std::exchange(ShownSecond_, now) == now) return;
    const auto refresh = [now](Node& holder, const uint32_t* end, ui::Label& label) {
        if (!holder.activeSelf()) return;
        // A holder switched off here stays off until its Set_ method finds an offer again, as
        // later updates return at the test above.
        if (!end || *end < now) return holder.setActive(false);
        label.setText(shop_look::countdown(*end - now));
    };
    const STORE_ITEM_INAPP* timeSale = TimeSaleIndex_ == 0 ? nullptr : shop().GetItemData_InApp(TimeSaleIndex_);
    const STORE_ITEM_SPECIAL* offer = shop().specialOffer(SpecialIdentifier_);
    refresh(sale, timeSale ? &timeSale->EventUnixTime_End : nullptr,
            *view_.find<ui::Label>("Label_Shop_TimeSale_Time_"));
    refresh(special, offer ? &offer->EventUnixTime_End : nullptr, *view_.find<ui::Label>("Label_Special_Bonus_Time_"));
}

void Panel_Time_Event_PoUp::Show_ShopEventPopUp() {
    build();
    // The shop manager decides which single popup is due; a number other than 1, 2 or 3 shows
    // none. The popup called may still stay closed if its offer is no longer there.
    switch (shop().GetShopEventPopUpType()) {
        case 1: sharedWindow<Panel_First_Purchase_PoUp>().Show(); break;
        case 2: sharedWindow<Panel_TimeSale_PoUp>().Show(); break;
        case 3: sharedWindow<Panel_Special_Event_InApp_PoUp>().Show(); break;
        default: break;
    }
}

void Panel_Time_Event_PoUp::OnBTN_Special_Event_InApp_PoUp() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_Special_Event_InApp_PoUp>().Show();
}

// The badge opens the shop, as the time sale's own button does.
void Panel_Time_Event_PoUp::OnBTN_TimeSale() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->ShowStore(true);
}

void Panel_Time_Event_PoUp::showFirstPurchase() {
    sharedWindow<Panel_First_Purchase_PoUp>().Show();
}

}  // namespace zelk
