/*
 * Runs the shop's buying dialogs: a detail window for a store product, for an item paid in game
 * money and for a gem store item, then the last question, and a separate question for a random
 * box. Each detail's SetData keeps the name and number, looks the item up, and lets fill open the
 * window and start a routine that adds the reward rows and the picture a little later. The buy
 * button sends nothing itself; it passes Buy on as a callback, and Buy looks the item up again,
 * checks it and sends the request. How the player pays travels through shared state, the stamp
 * window's IsBuyWithStamp and the checked bonus coupons, so Panel_Buy resets the flag whenever it
 * shows and clears the checks when it runs a purchase directly.
 */
#include "shop/view/shop_item_buy.h"

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/membership_type.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/top_bar/user_info.h"
#include "login/auth/panel_auth.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/panel_shop_korean.h"
#include "shop/shop_info_manager.h"
#include "shop/view/panel_in_app_bonus_coupon.h"
#include "shop/view/panel_nation_time.h"
#include "shop/view/panel_stamp_info.h"
#include "shop/view/shop_cells.h"
#include "shop/view/shop_look.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr double kSettleSeconds = 0.1;
constexpr int kVerificationDays = 365;
// The scale of a picture that fits. At 0.86 a cell of up to about 348 units still stays within
// kPictureRoom; above that the height decides the scale.
constexpr float kPictureScale = 0.86f;
// The height that a picture may take between the title band and the line under it: a taller cell, as a class's with
// its daily lines, is drawn smaller to stand there.
constexpr float kPictureRoom = 300;

bool is(uint8_t category, STORE_CATEGORY which) {
    return category == toInt(which);
}

// The first reward of that kind, 0 without one.
int64_t rewardOf(const StoreRewards& rewards, REWARD_TYPE type) {
    // Stops at the first match and does not add up: rewards of 100 and 50 chips give 100.
    for (const STORE_REWARD_INFO& reward : rewards) {
        if (reward.RewardType_ == toInt(type)) return reward.RewardValue_;
    }
    return 0;
}

// Needs both a rate and a running period: a rate of 0 means no sale, even between the start and
// end times.
bool saleRuns(const STORE_ITEM_INAPP& item) {
    return item.TimeSale_BonusRate_ != 0 &&
           shop_look::runs(item.EventUnixTime_Start, item.EventUnixTime_End, ConstFunctions::UnixTimeNow());
}

// The player's balance of the money with that reward code. A code outside the four cases falls
// back to gems when otherwise is GEM, and to ZelkPoint for any other value of otherwise, so each
// shop names its own usual money.
int64_t balanceIn(uint8_t money, REWARD_TYPE otherwise) {
    const auto& user = UserInfoManager::Instance();
    switch (static_cast<REWARD_TYPE>(money)) {
        case REWARD_TYPE::CHIP: return user.Chip_;
        case REWARD_TYPE::CHIP_2: return user.Chip2_;
        case REWARD_TYPE::ZELKPOINT: return user.ZelkPoint_;
        case REWARD_TYPE::GEM: return user.Gem_;
        default: return otherwise == REWARD_TYPE::GEM ? user.Gem_ : user.ZelkPoint_;
    }
}

// The money that pays for an item of the ZelkPoint shop, as its balance is shown.
struct Money {
    const char* caption;
    const char* sprite;
    // Picks the gem paint in showBalance. Chips and tokens leave it false and share the ZelkPoint
    // paint, which is why their icon is set separately.
    bool gems = false;
};

// Unlike balanceIn, this has one fallback for each unlisted code, ZelkPoint, so the two agree on
// such a code only when balanceIn is given ZELKPOINT as its fallback.
Money moneyOf(uint8_t type) {
    switch (static_cast<REWARD_TYPE>(type)) {
        case REWARD_TYPE::CHIP: return {"WORD_CHIP_2", "rewards/Icon_Money"};
        case REWARD_TYPE::CHIP_2: return {"WORD_TOKEN", "rewards/Icon_Token"};
        case REWARD_TYPE::GEM: return {"WORD_GEM", "rewards/Icon_Dia", true};
        default: return {"WORD_ZELKPOINT", "rewards/zelk_point"};
    }
}

// What the ZelkPoint shop says when the money that pays is short: the money by name, where it is not ZelkPoint.
std::string shortOfMoney(uint8_t type) {
    // Held as a string_view so that the comparison below is by content; two const char pointers
    // would compare addresses. It points into a literal, so it outlives the temporary Money.
    const std::string_view caption = moneyOf(type).caption;
    return caption == "WORD_ZELKPOINT" ? tr("NOT_ENOUGH_ZELKPOINT")
                                       : formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), tr(caption));
}

// Adds a second line to the message with the price first and the balance after it: need 500 and
// have 120 read as 500 / 120.
std::string shortOf(std::string_view message, int64_t need, int64_t have) {
    return ui::format("{0} \n({1} : {2} / {3} : {4} )", message, tr("WORD_NEED"), shop_look::plainText(need),
                      tr("WORD_HAVE"), shop_look::plainText(have));
}

}  // namespace

// ---- what the three details share

void ShopItemDetail::bind(const ui::Layout& view) {
    Panel_Item_node_ = view.find("Panel_Item_");
    Grid_List_ = view.find("Grid_List_");
    scroll_ = view.find<ui::ScrollView>("Scroll");
    Label_ZelkPoint_Text_ = view.find<ui::Label>("Label_ZelkPoint_Text_");
    Label_ZelkPoint_ = view.find<ui::Label>("Label_ZelkPoint_");
    Label_DESC_ = view.find<ui::Label>("Label_DESC_");
    view.onClick("BTN_Buy", this, &ShopItemDetail::OnBTN_Buy);
    view.onClick("BTN_Cancel", this, &ShopItemDetail::OnBTN_Cancel);
    view.onClick("Button_TimeHelp_", this, &ShopItemDetail::OnBTN_NationTime_Show);
}

// The notice of the times is a window of its own, so it has to be closed along with the detail or
// it would stay on the screen.
void ShopItemDetail::Hide() {
    hideNationTime();
    Window::Hide();
}

// Looks only for a notice that is already open, and does nothing otherwise. Both Hide and fill
// call it, so a notice left from one item does not stay over the next.
void ShopItemDetail::hideNationTime() {
    if (const auto notice = ifOpen<Panel_NationTime>()) notice->Hide();
}

void ShopItemDetail::OnBTN_NationTime_Show() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_NationTime>().Show();
}

// Only asks. The callback captures this window, so the window must still exist when the question
// is answered; Buy then works from the ItemIndex_ that SetData stored.
void ShopItemDetail::OnBTN_Buy() {
    playSound(SOUND_NUMBER::CLICK);
    PopupManager::GetInst()->Panel_Buy_Show([this] { Buy(); }, buy_item_name_);
}

void ShopItemDetail::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

bool ShopItemDetail::isMember() {
    return UserInfoManager::Instance().MemberShip_ != MEMBERSHIP_TYPE::NONE;
}

void ShopItemDetail::say(const std::string& text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, text);
}

// An empty text also hides the box behind it. The details without a description pass an empty one
// on purpose, to clear what an earlier item may have left.
void ShopItemDetail::setDescription(const std::string& text) {
    view().show("Bg_Label_DESC_", !text.empty());
    Label_DESC_->setText(text);
}

// Sets the caption, amount, paint and icon anew on each call, since the labels keep what the last
// item gave them. The icon here knows only gems and ZelkPoint; a detail that pays in other money
// replaces it after this call.
void ShopItemDetail::showBalance(std::string_view captionKey, int64_t balance, bool gems) {
    view().show("Balance_");
    Label_ZelkPoint_Text_->setKey(captionKey);
    Label_ZelkPoint_->setText(shop_look::plainText(balance));
    if (gems) {
        shop_look::paintGem(*Label_ZelkPoint_);
    } else {
        shop_look::paintZelkPoint(*Label_ZelkPoint_);
    }
    view().setSprite("Sprite_Balance_", gems ? "rewards/Icon_Dia" : "rewards/zelk_point");
}

void ShopItemDetail::hideBalance() {
    view().hide("Balance_");
}

// Needs buy_item_name_ and ItemIndex_ to be set already: the title is written here, and the
// routine's putPicture reads the number later. The old rows and picture are removed before the
// routine adds new ones. A bonusMoney of 0 gives no reward a bonus.
void ShopItemDetail::fill(const StoreRewards& rewards, uint8_t category, uint8_t bonusMoney, int64_t BonusValue,
                          int64_t BonusValue_2) {
    hideNationTime();
    Window::open();
    view().setText("Label_Title", buy_item_name_);
    view().find<ui::Label>("Label_Explanation_")->setKey("SHOP_PACKAGE_EXPLAIN");
    Grid_List_->destroyChildren();
    Panel_Item_().destroyChildren();
    startRoutine(EM_Refresh(rewards, category, bonusMoney, BonusValue, BonusValue_2));
}

// The rewards come by value because the routine outlives the call that started it: its frame holds
// its own parameter across the waits instead of a reference into the catalogue.
Routine ShopItemDetail::EM_Refresh(StoreRewards rewards, uint8_t category, uint8_t bonusMoney, int64_t BonusValue,
                                   int64_t BonusValue_2) {
    co_await nextFrame();
    for (const STORE_REWARD_INFO& reward : rewards) {
        // Empty slots, rewards marked as not shown and the membership entry itself get no row.
        if (reward.RewardType_ == toInt(REWARD_TYPE::NONE) || reward.RewardType_ == toInt(REWARD_TYPE::MEMBERSHIP) ||
            reward.IsShow_ == 0) {
            continue;
        }
        // A chip bonus is no bonus of ZelkPoint, nor the other way round.
        const bool counted = bonusMoney != 0 && reward.RewardType_ == bonusMoney;
        ShopItem_Info::make(*Grid_List_).SetData(reward, counted ? BonusValue : 0, counted ? BonusValue_2 : 0);
    }
    // The scroll position is reset only after the rows have been added and had a moment to settle;
    // resetting it before the loop would act on a list without them.
    co_await seconds(kSettleSeconds);
    scroll_->resetPosition();
    view().find<ui::Label>("Label_Explanation1_")->setKey("CONFIRM_THIS");
    view()
        .find<ui::Label>("Label_Explanation2_")
        ->setKey(is(category, STORE_CATEGORY::ACCESORY) ? "EXPLAIN_STORE_1" : "CANT_CANCEL");
    view().find<ui::Label>("Label_Buy_")->setKey("WORD_BUY");
    view().find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    // The clock button stays: it is the only way to the notice of the times.
    view().hide("Label_Explanation3_");
    // A virtual step: each detail chooses the cell that fits its own catalogue. The number it
    // draws is the member ItemIndex_, not a parameter of this routine.
    putPicture(category);
}

// Puts a shop cell into the dialog as a picture that cannot be touched, and returns it undrawn, so
// the caller must still call SetData. The scale comes from the height of the sprite on the cell's
// root: 400 units give 300 / 400 = 0.75, while 200 would give 1.5 and is held at 0.86. Without a
// sprite, or with no height, it is 0.86, which also avoids a division by zero.
template <class Cell>
Cell& picture(Node& holder, std::string_view templateName = "shop-cell") {
    Cell& cell = ShopCell::make<Cell>(holder, templateName);
    cell.makeUntouchable();
    const Ref<ui::Sprite> face = cell.node().template get<ui::Sprite>();
    const float height = face ? face->rect().size().y : 0;
    cell.node().setScale(height > 0 ? std::min(kPictureScale, kPictureRoom / height) : kPictureScale);
    return cell;
}

// ---- a product of a store

void ShopItemBuy::SetData(int ItemIndex, std::string buy_item_name) {
    buy_item_name_ = std::move(buy_item_name);
    ItemIndex_ = ItemIndex;
    const ShopInfoManager& shop = ShopInfoManager::Instance();
    // The catalogue is asked with a one-byte number, so ItemIndex has to lie within 0 to 255; 257
    // would find item 1.
    const STORE_ITEM_INAPP* item = shop.GetItemData_InApp(static_cast<uint8_t>(ItemIndex));
    // Item 1 is the measure for the chip bonus: bonusesOf compares what the other products give
    // for their price with what this one gives. It may be missing, and then no such bonus is
    // worked out.
    const STORE_ITEM_INAPP* measure = shop.GetItemData_InApp(1);
    // Without the item the window is neither filled nor opened, though the name and number have
    // already been replaced.
    if (!item) return;

    const Bonuses bonuses = bonusesOf(*item, measure, ConstValues::IsKoreanEdition());
    BonusValue_ = bonuses.contained;
    BonusValue_2_ = bonuses.onTop;
    // Category indexes count from 1 and the text keys from 0, so index 3 takes ZELKPOINT_DESC_2.
    // Index 0 has no text and would otherwise ask for a key ending in -1.
    setDescription(Panel_Shop_Korean::IsZelkpointStoreDESC && item->Category_Index_ >= 1
                       ? tr(ui::format("ZELKPOINT_DESC_{0}", item->Category_Index_ - 1))
                       : std::string());
    fill(item->Reward_Info_, item->Category_, bonusMoneyOf(ConstValues::IsKoreanEdition()), BonusValue_, BonusValue_2_);
    if (ConstValues::IsKoreanEdition()) {
        showBalance("WORD_ZELKPOINT", UserInfoManager::Instance().ZelkPoint_, false);
    } else {
        hideBalance();
    }
}

// Must name the same money that bonusesOf reckons in, because EM_Refresh gives the amounts only to
// rewards of this type.
uint8_t ShopItemBuy::bonusMoneyOf(bool koreanEdition) {
    return static_cast<uint8_t>(toInt(koreanEdition ? REWARD_TYPE::ZELKPOINT : REWARD_TYPE::CHIP));
}

// Splits the bonus into a part already contained in the reward and a part that comes on top. In
// the Korean edition a running sale on the ZelkPoint reward is the contained part. Elsewhere the
// contained part is the chips beyond the first item's rate, and a running sale goes on top.
ShopItemBuy::Bonuses ShopItemBuy::bonusesOf(const STORE_ITEM_INAPP& item, const STORE_ITEM_INAPP* first,
                                            bool koreanEdition) {
    Bonuses bonuses;
    const bool sale = saleRuns(item);
    if (koreanEdition) {
        if (sale)
            bonuses.contained =
                saturatingPercent(rewardOf(item.Reward_Info_, REWARD_TYPE::ZELKPOINT), item.TimeSale_BonusRate_);
        return bonuses;
    }
    const int64_t chips = rewardOf(item.Reward_Info_, REWARD_TYPE::CHIP);
    if (first && first->ItemCost_ > 0) {
        // Whole multiples of the first item's price. If the first costs 1000 for 100 chips and
        // this one costs 5500 for 700, times is 5, the plain amount is 500 and the contained bonus
        // is 200.
        const int64_t times = item.ItemCost_ / first->ItemCost_;
        bonuses.contained =
            saturatingSub(chips, saturatingMul(rewardOf(first->Reward_Info_, REWARD_TYPE::CHIP), times));
    }
    if (sale) bonuses.onTop = saturatingPercent(chips, item.TimeSale_BonusRate_);
    return bonuses;
}

// The edition decides too: ETC has a picture only outside the Korean edition, CHANGE_NICK only
// inside it, and CHANCE_ITEM there only while chance items are in use. Other cases leave the
// holder empty, as fill cleared it.
void ShopItemBuy::putPicture(uint8_t category) {
    const bool korean = ConstValues::IsKoreanEdition();
    if (is(category, STORE_CATEGORY::MONTH)) {
        picture<ShopItem_Month>(Panel_Item_(), KR_ShopItem_Month::kTemplate).SetData(ItemIndex_, false);
    } else if (is(category, STORE_CATEGORY::PACKAGE)) {
        picture<KR_ShopItem_ZelkPoint_NEW>(Panel_Item_()).SetData(ItemIndex_);
    } else if (is(category, STORE_CATEGORY::ETC) && !korean) {
        picture<ShopItem_Chip>(Panel_Item_()).SetData(ItemIndex_);
    } else if (is(category, STORE_CATEGORY::CHANCE_ITEM) && korean && ChanceItemManager_ETC::Instance().IsUse()) {
        picture<KR_ShopItem_ETC>(Panel_Item_()).SetData(ItemIndex_, category);
    } else if (is(category, STORE_CATEGORY::CHANGE_NICK) && korean) {
        picture<KR_ShopItem_ETC>(Panel_Item_()).SetData(ItemIndex_, category);
    }
}

// Runs once the question is answered. The order matters: the item is checked first, then a stamp
// coupon ends the purchase early, then the Korean edition's verification may stop it, and only
// after that is the store purchase started.
void ShopItemBuy::Buy() {
    const STORE_ITEM_INAPP* item = ShopInfoManager::Instance().GetItemData_InApp(static_cast<uint8_t>(ItemIndex_));
    // The lookup can come back null, and the code below uses the item or its number without a
    // further test, so refuses has to stay the first step.
    if (refuses(item)) return;
    const Panel_StampInfo& stamps = sharedWindow<Panel_StampInfo>();
    if (stamps.IsBuyWithStamp) {
        // Paid with the coupon: the store is not asked, and no start is sent.
        if (stamps.Selected_BUY_STAMP_DATA) {
            constexpr uint8_t kInApp = 1;
            SendFunctions::SHOP_Req_StampUse(stamps.Selected_BUY_STAMP_DATA->StampSeq_, ItemIndex_, kInApp);
        }
        Hide();
        return;
    }
    // A failed check sends nothing and leaves the detail open. The popup's callback only opens the
    // verification window; it does not resume the purchase.
    if (ConstValues::IsKoreanEdition() && !ConstFunctions::IsAuthOK(kVerificationDays)) {
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr("WORD_GAME_MANAGEMENT"),
                                              [this] { ShowAuth(); });
        return;
    }
    QvLogManager::GetInst()->Web_Log(ui::format("==== Buy - pSTORE_ITEM_INAPP.ItemIndex_ : {0}", ItemIndex_));
    const OPEN_MARKET_TYPE market = ConstValues::MarketType_;
    // The wait circle goes up before the request, and just for these two markets; the others send
    // the same request without it.
    if (market == OPEN_MARKET_TYPE::M_ANDROID || market == OPEN_MARKET_TYPE::M_ZIDADO) {
        PopupManager::GetInst()->OnOffWaitCircle(true);
    }
    // Carries the bonus coupons checked at this moment. Panel_Buy clears the checks when it runs a
    // purchase without offering coupons, so picks made for an earlier item do not go along.
    SendFunctions::SHOP_Req_BuyInAppStart(static_cast<uint8_t>(ItemIndex_), STORE_ITEM_BUY_TYPE::SIBT_INAPP,
                                          InAppBonusCouponManager::Instance().CheckedNumbers());
    Hide();
}

void ShopItemBuy::ShowAuth() {
    sharedWindow<Panel_Auth>().Show(true);
}

// ---- an item for game money

void ShopItemZelkPointBuy::SetData(int ItemIndex, std::string buy_item_name) {
    buy_item_name_ = std::move(buy_item_name);
    ItemIndex_ = ItemIndex;
    const STORE_ITEM_SHOP* item = ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex));
    if (!item) return;
    setDescription({});
    fill(item->Reward_Info_, item->Category_);
    // The balance of the money that pays, which the purchase checks.
    const Money money = moneyOf(item->ItemCost_RewardType_);
    // showBalance has to come before the icon is set below, because it writes a gem or ZelkPoint
    // icon itself. For an item paid in chips, the reverse order would leave the ZelkPoint icon
    // beside the chip caption.
    showBalance(money.caption, balanceIn(item->ItemCost_RewardType_, REWARD_TYPE::ZELKPOINT), money.gems);
    view().setSprite("Sprite_Balance_", money.sprite);
}

void ShopItemZelkPointBuy::putPicture(uint8_t category) {
    const bool chanceItems = ChanceItemManager_ETC::Instance().IsUse();
    if (is(category, STORE_CATEGORY::MONTH)) {
        picture<KR_ShopItem_Month>(Panel_Item_(), KR_ShopItem_Month::kTemplate).SetData(ItemIndex_, true);
    } else if (is(category, STORE_CATEGORY::PACKAGE) || is(category, STORE_CATEGORY::ETC) ||
               is(category, STORE_CATEGORY::CHANGE_NICK) ||
               (is(category, STORE_CATEGORY::CHANCE_ITEM) && chanceItems)) {
        picture<KR_ShopItem_ETC>(Panel_Item_()).SetData(ItemIndex_, category);
    }
}

void ShopItemZelkPointBuy::Buy() {
    const STORE_ITEM_SHOP* item = ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex_));
    if (refuses(item)) return;
    // Read again at the moment of buying, since the balance on the dialog dates from SetData. A
    // balance equal to the price is enough: 500 pays for 500.
    const int64_t balance = balanceIn(item->ItemCost_RewardType_, REWARD_TYPE::ZELKPOINT);
    if (balance < item->ItemCost_Value_) {
        say(shortOf(shortOfMoney(item->ItemCost_RewardType_), item->ItemCost_Value_, balance));
        // The detail stays open after the message; it is hidden only once a request has been sent.
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyShop(item->ItemIndex_);
    Hide();
}

// ---- an item of the gem store

void ShopItemGemBuy::SetData(int ItemIndex, std::string buy_item_name) {
    buy_item_name_ = std::move(buy_item_name);
    ItemIndex_ = ItemIndex;
    const GEMSTORE_ITEM* item = ShopInfoManager::Instance().GetItemData_GEMSTORE(static_cast<uint8_t>(ItemIndex));
    if (!item) return;
    setDescription({});
    fill(item->Reward_Info_, item->Category_);
    showBalance("WORD_GEM", UserInfoManager::Instance().Gem_, true);
}

void ShopItemGemBuy::putPicture(uint8_t category) {
    const bool shown = is(category, STORE_CATEGORY::PACKAGE) || is(category, STORE_CATEGORY::MONTH) ||
                       is(category, STORE_CATEGORY::ETC) || is(category, STORE_CATEGORY::CHANGE_NICK) ||
                       (is(category, STORE_CATEGORY::CHANCE_ITEM) && ChanceItemManager_ETC::Instance().IsUse());
    // This detail places a cell for each category. One outside the list above, or a chance item
    // while those are not in use, is drawn with category 0.
    picture<ShopItem_Gem>(Panel_Item_()).SetData(ItemIndex_, shown ? category : 0);
}

void ShopItemGemBuy::Buy() {
    const GEMSTORE_ITEM* item = ShopInfoManager::Instance().GetItemData_GEMSTORE(static_cast<uint8_t>(ItemIndex_));
    if (refuses(item)) return;
    // Tested before the balance, so an item whose purchases are used up says so even to a player
    // who is also short of gems.
    if (item->CanBuyCount_ == item->BoughtCount_) {
        say(tr("NO_NUMBER_AVAILABLE_FOR_PURCHASE"));
        return;
    }
    const int64_t balance = balanceIn(item->ItemCost_RewardType_, REWARD_TYPE::GEM);
    if (balance < item->ItemCost_Value_) {
        say(shortOf(formatWithParticles(tr("NOT_ENOUGH_SOMETHING"), tr("WORD_GEM")), item->ItemCost_Value_, balance));
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyGemShop(item->ItemIndex_);
    Hide();
}

// ---- the last question

void Panel_Buy::bind(const ui::Layout& view) {
    // The window has two sets of buttons, one plain and one with the stamp coupon. Both buy
    // buttons and both cancel buttons share a handler, so the choice of set changes nothing in how
    // they act.
    view.onClick("BTN_Buy", this, &Panel_Buy::OnBTN_Buy);
    view.onClick("BTN_Cancel", this, &Panel_Buy::OnBTN_Cancel);
    view.onClick("BTN_Buy2", this, &Panel_Buy::OnBTN_Buy);
    view.onClick("BTN_Cancel2", this, &Panel_Buy::OnBTN_Cancel);
    view.onClick("BTN_Buy_StampCoupon", this, &Panel_Buy::OnBTN_Buy_StampCoupon);
}

void Panel_Buy::Show(PopupCallBack callback_ok, std::string item_name, bool withCoupons) {
    withCoupons_ = withCoupons;
    // The player's bonus coupons are asked for here, to be offered before the payment.
    SendFunctions::SHOP_Req_BonusCouponList();
    callback_ok_ = std::move(callback_ok);
    view().setText("Label_ItemName_", item_name);
    view().find<ui::Label>("Label_Explanation_0")->setKey("ITEM_BUY_EXPLAIN_1");
    view().find<ui::Label>("Label_Explanation_1")->setKey("ITEM_BUY_EXPLAIN_2");
    Panel_StampInfo& stamps = sharedWindow<Panel_StampInfo>();
    // The flag is shared and outlives a question. Without this reset, a stamp chosen earlier would
    // make the next ShopItemBuy::Buy take the stamp path.
    stamps.IsBuyWithStamp = false;
    // Paying with a stamp coupon is offered on the ZelkPoint tab once a stamp card with a rate has come.
    const auto shop = ifOpen<Panel_Shop_Korean>();
    const bool stampOffered = withCoupons_ && shop && shop->isZelkPointTabShown() && stamps.offered();
    // The two button groups are shown by opposite conditions, so exactly one is visible, and only
    // its labels need their texts below.
    view().show("Parent_Button_Buy_ETC", !stampOffered);
    view().show("Parent_Button_Buy_Stamp", stampOffered);
    if (stampOffered) {
        view().find<ui::Label>("Label_Buy_StampCoupon")->setKey("WORD_STAMP_COUPON");
        view().find<ui::Label>("Label_Buy2_")->setKey("WORD_BUY");
        view().find<ui::Label>("Label_Cancel2_")->setKey("WORD_CANCEL");
    } else {
        view().find<ui::Label>("Label_Buy_")->setKey("WORD_BUY");
        view().find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    }
    open();
}

void Panel_Buy::OnBTN_Buy() {
    playSound(SOUND_NUMBER::CLICK);
    // Taken out of the member before anything else happens, so the action can run after the window
    // has closed, and may show this question again without replacing the callback that is running.
    PopupCallBack action = std::move(callback_ok_);
    Hide();
    // On the ZelkPoint tab the player's coupons are offered first; their apply button runs the purchase.
    const auto shop = ifOpen<Panel_Shop_Korean>();
    const bool offerCoupons = withCoupons_ && shop && shop->isZelkPointTabShown() &&
                              !InAppBonusCouponManager::Instance().List_InAppBonusCoupon.empty() &&
                              !sharedWindow<Panel_StampInfo>().IsBuyWithStamp;
    // The coupon window now owns the action. Returning here keeps the direct call below from
    // running as well, which would start the purchase before a coupon could be picked.
    if (offerCoupons) return sharedWindow<Panel_InAppBonusCoupon>().Show(true, std::move(action));
    // Coupons go only with a purchase that they were picked for.
    InAppBonusCouponManager::Instance().ResetCheck();
    if (action) action();
}

void Panel_Buy::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// Neither runs nor drops callback_ok_, and leaves this window open. The flag set here is what
// later makes ShopItemBuy::Buy send the selected stamp instead of starting a store payment.
void Panel_Buy::OnBTN_Buy_StampCoupon() {
    playSound(SOUND_NUMBER::CLICK);
    Panel_StampInfo& stamps = sharedWindow<Panel_StampInfo>();
    stamps.IsBuyWithStamp = true;
    stamps.Show();
}

// ---- a random box

void Panel_RabdomBoxBuy::bind(const ui::Layout& view) {
    view.onClick("BTN_Buy", this, &Panel_RabdomBoxBuy::OnBTN_Buy);
    view.onClick("BTN_Cancel", this, &Panel_RabdomBoxBuy::OnBTN_Cancel);
}

// The price arrives as a number and the name of its money; both are joined first, so the sentence
// receives them as one piece, such as 300 followed by the name.
void Panel_RabdomBoxBuy::Show(PopupCallBack callback_ok, std::string item_name, std::string need_type,
                              int64_t NeedValue) {
    view().setText("Label_ItemName_", item_name);
    view().find<ui::Label>("Label_Buy_")->setKey("WORD_CONFIRM");
    view().find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    view().setText("Label_Explanation_",
                   formatWithParticles(tr("RANDOM_BOX_BUY_EXPLAIN"),
                                       ui::format("{0} {1}", shop_look::plainText(NeedValue), need_type)));
    callback_ok_ = std::move(callback_ok);
    open();
}

// Drops the callback on each way out, so a cancelled question keeps no action, nor anything that
// action captured.
void Panel_RabdomBoxBuy::Hide() {
    callback_ok_ = {};
    Window::Hide();
}

void Panel_RabdomBoxBuy::OnBTN_Buy() {
    playSound(SOUND_NUMBER::CLICK);
    // Must run before Hide, which empties the callback. The action therefore runs while this
    // window is still open, and the window closes after it returns.
    if (callback_ok_) callback_ok_();
    Hide();
}

void Panel_RabdomBoxBuy::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
