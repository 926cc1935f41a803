#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "foundation/popup/shared_window.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

namespace ui {
class Grid;
}

class QvDownLoadTexture;
struct STORE_ITEM_INAPP;
struct STORE_ITEM_SPECIAL;

// An offer of the store over the lobby: its picture, which the server serves in the player's language, and a button.
// The body shows once the picture has come, which marks the offer as shown for the run; without it the popup goes
// after five seconds and is offered again at the next return to the lobby.
class OfferPopup : public Window {
public:
    void Hide() override;
    void BTN_Close();

    // The picture in the player's language: ".png" taken out, then "_<language>.png" added. Empty for an address
    // that is not of the web.
    static std::string pictureOf(std::string_view address, int language);

protected:
    explicit OfferPopup(std::string_view layout) : Window(std::string(layout)) {}

    void bind(const ui::Layout& view) override;
    virtual void onMainButton() = 0;
    // Marks the offer as shown and starts what comes with the body.
    virtual void onPicture() = 0;
    virtual void onHide() {}
    // Shows the dialog without its body and fetches the picture; an empty address closes it at once.
    void loadPicture(const std::string& address);
    // Shows the time left to the end at once.
    void setTime(uint32_t end);
    void OnLoaded();
    void OnFailed();

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    bool bDownLoad_ = false;
    // Counts the showings, so that an earlier showing's time limit leaves a later one alone.
    uint32_t pictureTry_ = 0;
    // Whether the wait circle turns for this popup's picture.
    bool waitsForPicture_ = false;
    // The calendar second that the countdown shows the time from.
    uint32_t ShownSecond_ = 0;
};

// The running time sale of the store, with its countdown; its button opens the shop.
class Panel_TimeSale_PoUp : public OfferPopup {
public:
    static constexpr WindowTraits kWindow{"Panel_TimeSale_PoUp_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_TimeSale_PoUp() : OfferPopup("shop/panel_offer_popup") {}

    void Show();
    void BTN_OpenShop();

    // The time sale shown, as the catalogue holds it now; none once it has gone.
    const STORE_ITEM_INAPP* STORE_ITEM_INAPP_() const;
    bool bEvent_ = false;

private:
    void update() override;
    void onMainButton() override { BTN_OpenShop(); }
    void onPicture() override;
    void onHide() override;

    // The in-app item of the sale shown; 0 for none.
    uint8_t TimeSaleIndex_ = 0;
};

// A special offer or the first-purchase offer, bought at the store with its button.
class OfferBuyPopup : public OfferPopup {
public:
    void BTN_InApp();

    // The offer shown, as the catalogue holds it now; none once it has gone or has changed what it sells.
    const STORE_ITEM_SPECIAL* STORE_ITEM_SPECIAL_() const;

protected:
    using OfferPopup::OfferPopup;
    void onMainButton() override { BTN_InApp(); }
    // Takes the offer to show; false for none.
    bool take(const STORE_ITEM_SPECIAL* offer);

private:
    // What the popup shows: the offer's identifier, and the item and price that the player reads.
    int32_t Identifier_ = 0;
    uint8_t shownIndex_ = 0;
    int32_t shownCost_ = 0;
};

// The special offer of the moment, with its countdown.
class Panel_Special_Event_InApp_PoUp : public OfferBuyPopup {
public:
    static constexpr WindowTraits kWindow{"Panel_Special_Event_InApp_PoUp_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_Special_Event_InApp_PoUp() : OfferBuyPopup("shop/panel_offer_popup") {}

    void Show();

    bool bEvent_ = false;

private:
    void update() override;
    void onPicture() override;
    void onHide() override;
};

// The offer of a first purchase, while the player has bought nothing.
class Panel_First_Purchase_PoUp : public OfferBuyPopup {
public:
    static constexpr WindowTraits kWindow{"Panel_First_Purchase_PoUp_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_First_Purchase_PoUp() : OfferBuyPopup("shop/panel_offer_popup") {}

    void Show();

private:
    void onPicture() override;
};

// The lobby's side of the offers: the time-sale badge and the special-offer button with their countdowns, and which
// popup a return to the lobby shows.
class Panel_Time_Event_PoUp : public Component {
public:
    static constexpr WindowTraits kWindow{"Panel_Time_Event_PoUp_", WindowKind::Overlay, WindowHome::Scene};

    void Set_STORE_ITEM_INAPP();
    void Set_STORE_ITEM_SPECIAL();
    void Show_ShopEventPopUp();
    void OnBTN_Special_Event_InApp_PoUp();
    void OnBTN_TimeSale();
    void showFirstPurchase();

private:
    void build();
    void update() override;
    void standBelowOffers();

    bool built_ = false;
    ui::Layout view_;
    // The offers that the badge and the button count down to, by their numbers in the catalogue; 0 for none.
    uint8_t TimeSaleIndex_ = 0;
    int32_t SpecialIdentifier_ = 0;
    // The calendar second that the countdowns show the time from; 0 shows it again.
    uint32_t ShownSecond_ = 0;
    // The rows of offers that the place stands under.
    int rowsBelow_ = 1;
    Ref<Node> offers_;
    Ref<ui::Grid> offersGrid_;
    // The offers shown, as counted while the marks of what is shown stood at that count: one that shows or hides marks.
    int offersShown_ = 0;
    std::optional<uint64_t> offersCountedAt_;
    // Found once, not searched for by name on every frame.
    Ref<Node> sale_;
    Ref<Node> special_;
};

}  // namespace zelk
