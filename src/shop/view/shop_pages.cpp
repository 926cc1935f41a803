#include "shop/view/shop_pages.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/panel_ladder.h"
#include "minigames/pig_event_manager.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/model/in_app_bonus_coupons.h"
#include "shop/panel_shop_korean.h"
#include "shop/shop_info_manager.h"
#include "shop/store_info_manager.h"
#include "shop/view/bonus_info_zelkpoint.h"
#include "shop/view/panel_stamp_info.h"
#include "shop/view/shop_cells.h"
#include "shop/view/shop_look.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/text/trimmed.h"

namespace zelk {
namespace {

constexpr double kPageSettleSeconds = 0.1;
constexpr Color kBarTrack = ConstFunctions::GetColorFromRGBA(0, 0, 0, 83);
// The bank's column is narrower than a page.
constexpr float kBankCellScale = 0.86f;
// The world shop lists the membership classes up to this one.
constexpr int kLastMembershipClass = 4;

uint8_t id(STORE_CATEGORY category) {
    return static_cast<uint8_t>(toInt(category));
}

// The golden hammer while the piggy-bank event is on, the lottery ticket while the lottery is.
bool toolOnSale(uint8_t inCategory) {
    if (inCategory == 1) return PigEventManager::Instance().isUse();
    if (inCategory == 2) return LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.IsUse_ == 1;
    return false;
}

std::string keyOf(int number) {
    return ui::format("{0:D3}", number);
}

}  // namespace

// ---- every page

void ShopPage::bind(ui::Layout view, std::string_view list, std::string_view scroll, bool byName) {
    view_ = std::move(view);
    Table_List_ = view_.find<ui::Arrangement>(list);
    scroll_ = view_.find<ui::ScrollView>(scroll);
    if (byName) Table_List_->order = &ShopPage::CustomSortByName;
}

void ShopPage::onEnable() {
    Refresh();
}

bool ShopPage::built() const {
    return !Table_List_->node().children().empty();
}

void ShopPage::Refresh() {
    if (!Table_List_) return;
    if (built()) {
        for (const auto& child : Table_List_->node().children()) {
            if (const auto cell = child->get<ShopCell>()) redraw(*cell);
        }
    } else if (!building_ && node().activeInHierarchy()) {
        building_ = true;
        startRoutine(EM_Refresh());
    }
    afterRefresh();
}

Routine ShopPage::EM_Refresh() {
    co_await nextFrame();
    building_ = false;
    beforeCells();
    addCells();
    Table_List_->reposition();
    co_await seconds(kPageSettleSeconds);
    // The bar's track shows faintly: black at a third. The bank's page tints a bar across only.
    const bool across = scroll_->movement == ui::Movement::Horizontal;
    if (across || !tintsBarAcrossOnly()) {
        if (const Ref<Node> bar = scroll_->node().find("ScrollBar")) {
            if (const auto track = bar->get<ui::Sprite>()) track->setColor(kBarTrack);
        }
    }
    scroll_->resetPosition();
}

template <class T>
T& ShopPage::addCell(std::string name, std::string_view templateName) {
    T& cell = ShopCell::make<T>(Table_List_->node(), templateName);
    cell.node().setName(std::move(name));
    return cell;
}

// ---- the world shop's categories

void Shop_Category::onEnable() {
    switch (Category_) {
        case STORE_CATEGORY::PACKAGE: Refresh_Package(); break;
        case STORE_CATEGORY::MONTH: Refresh_Month(); break;
        case STORE_CATEGORY::NORMAL: Refresh_Normal(); break;
        case STORE_CATEGORY::ACCESORY: Refresh_Accesory(); break;
        case STORE_CATEGORY::ETC: Refresh_ETC(); break;
        default: break;
    }
}

void Shop_Category::Refresh_Package() {
    Refresh();
}

void Shop_Category::Refresh_Month() {
    Refresh();
}

void Shop_Category::redraw(ShopCell& cell) {
    if (auto* chips = dynamic_cast<ShopItem_Chip*>(&cell)) chips->RefreshData();
    if (auto* month = dynamic_cast<ShopItem_Month*>(&cell)) month->RefreshData();
}

void Shop_Category::addCells() {
    const bool packages = Category_ == STORE_CATEGORY::PACKAGE;
    for (const auto& category : ShopInfoManager::Instance().InApp_Item_List().categories()) {
        for (const STORE_ITEM_INAPP& item : category.items) {
            if (!packages && Category_ != STORE_CATEGORY::MONTH) continue;
            if (packages && category.id == id(STORE_CATEGORY::PACKAGE) && item.Category_Index_ <= 10) {
                addCell<ShopItem_Chip>(keyOf(item.Category_Index_ + 200)).SetData(item.ItemIndex_);
            } else if (packages && category.id == id(STORE_CATEGORY::ETC) && toolOnSale(item.Category_Index_)) {
                addCell<ShopItem_Chip>(keyOf(item.Category_Index_ + 100)).SetData(item.ItemIndex_);
            } else if (category.id == id(STORE_CATEGORY::MONTH) && Category_ == STORE_CATEGORY::MONTH &&
                       item.Category_Index_ <= kLastMembershipClass) {
                // Named by the price above a hundred million: nine digits, so the dearest stands first.
                addCell<ShopItem_Month>(std::to_string(int64_t{100'000'000} + item.ItemCost_),
                                        KR_ShopItem_Month::kTemplate)
                    .SetData(item.ItemIndex_, true);
            }
        }
    }
}

void Shop_Category::Refresh_First() {
    if (!node().activeInHierarchy() || !view_.has("Panel_First_")) return;
    const ShopInfoManager& shop = ShopInfoManager::Instance();
    const bool offered = shop.TotalBuyCount_ == 0 && shop.FirstSale_BonusRate_ != 0;
    view_.show("Panel_First_", offered);
    if (!offered) return;
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    view_.setSprite("Sprite_First_", korean ? "shop/FONT_100ADD_KR" : "shop/FONT_100ADD_EN");
}

// ---- the gem store

void Shop_Gem::redraw(ShopCell& cell) {
    static_cast<ShopItem_Gem&>(cell).RefreshData();
}

void Shop_Gem::addCells() {
    const bool chanceItems = ChanceItemManager_ETC::Instance().IsUse();
    for (const auto& category : ShopInfoManager::Instance().GemShop_Item_List().categories()) {
        for (const GEMSTORE_ITEM& item : category.items) {
            std::string name;
            switch (static_cast<STORE_CATEGORY>(category.id)) {
                case STORE_CATEGORY::PACKAGE: name = keyOf(item.Category_Index_ + 400); break;
                case STORE_CATEGORY::ETC:
                    if (item.Category_Index_ == 0) continue;
                    if (item.Category_Index_ <= 2 && !toolOnSale(item.Category_Index_)) continue;
                    name = keyOf(item.Category_Index_ + 300);
                    break;
                case STORE_CATEGORY::CHANCE_ITEM:
                    if (!chanceItems) continue;
                    name = keyOf(item.Category_Index_ + 200);
                    break;
                case STORE_CATEGORY::CHANGE_NICK: name = keyOf(item.Category_Index_ + 100); break;
                case STORE_CATEGORY::MONTH: name = keyOf(item.Category_Index_); break;
                default: name = ui::format("?:{0}_{1}", int{category.id}, int{item.ItemIndex_}); break;
            }
            addCell<ShopItem_Gem>(std::move(name)).SetData(item.ItemIndex_, category.id);
        }
    }
}

// ---- the Korean shop's ZelkPoint packs

bool KR_Shop_ZelkPoint::built() const {
    return Table_List_->node().children().size() >= 2;
}

void KR_Shop_ZelkPoint::redraw(ShopCell& cell) {
    static_cast<KR_ShopItem_ZelkPoint_NEW&>(cell).RefreshData();
}

void KR_Shop_ZelkPoint::addCells() {
    for (const auto& category : ShopInfoManager::Instance().InApp_Item_List().categories()) {
        if (category.id != id(STORE_CATEGORY::PACKAGE)) continue;
        for (const STORE_ITEM_INAPP& item : category.items) {
            addCell<KR_ShopItem_ZelkPoint_NEW>(std::to_string(item.Category_Index_)).SetData(item.ItemIndex_);
        }
    }
}

void KR_Shop_ZelkPoint::bindBonuses() {
    BonusInfo_ZelkPoint_ = view_.node("BonusInfo_ZelkPoint_").add<BonusInfo_ZelkPoint>();
    BonusInfo_ZelkPoint_->bind(view_.at("BonusInfo_ZelkPoint_"));
    view_.onClick("BTN_BonusInfo_Detail", this, &KR_Shop_ZelkPoint::OnBTN_BonusInfo_Detail_OnOff);
    view_.onClick("BTN_Req_BuyInAppFinish_DEZEDI", this, &KR_Shop_ZelkPoint::OnBTN_BTN_Req_BuyInAppFinish_DEZEDI);
}

void KR_Shop_ZelkPoint::OnBTN_BTN_Req_BuyInAppFinish_DEZEDI() {
    playSound(SOUND_NUMBER::CLICK);
    requestAgain_ = startRoutine(ShopInfoManager::Instance().CoRequestAgain_DEzedi(1));
}

void KR_Shop_ZelkPoint::beforeCells() {
    if (BonusInfo_ZelkPoint_) BonusInfo_ZelkPoint_->Show();
}

void KR_Shop_ZelkPoint::afterRefresh() {
    if (view_.has("BTN_InAppBonusCoupon"))
        view_.show("BTN_InAppBonusCoupon", InAppBonusCouponManager::Instance().IsUse);
    if (view_.has("BTN_Stamp")) view_.show("BTN_Stamp", sharedWindow<Panel_StampInfo>().offered());
    const bool dezedi = ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::DEZEDI;
    if (view_.has("BTN_Req_BuyInAppFinish_DEZEDI")) view_.show("BTN_Req_BuyInAppFinish_DEZEDI", dezedi);
    if (dezedi) view_.setText("Label_Req_BuyInAppFinish_DEZEDI", tr("UNRECEIVED_POINT"));
    if (built() && BonusInfo_ZelkPoint_) BonusInfo_ZelkPoint_->Refresh();
    Refresh_First();
    if (view_.has("Panel_BonusInfo_Detail")) view_.hide("Panel_BonusInfo_Detail");
    Refresh_BonusInfo();
}

void KR_Shop_ZelkPoint::update() {
    if (!bonusPanel_ && view_.has("Panel_BonusInfo")) bonusPanel_ = view_.node("Panel_BonusInfo");
    const auto detailShown = [this] {
        if (!bonusDetailPanel_) bonusDetailPanel_ = view_.node("Panel_BonusInfo_Detail");
        return bonusDetailPanel_->activeInHierarchy();
    };
    const bool bonusShown = bonusPanel_ && (bonusPanel_->activeInHierarchy() || detailShown());
    // Written anew on every frame, the list took a sixth of the game's thread at rest in the shop.
    if (bonusShown && !bonusDetailCurrent()) Refresh_BonusInfo_Detail();
    if (BonusInfo_ZelkPoint_ && BonusInfo_ZelkPoint_->node().activeInHierarchy()) BonusInfo_ZelkPoint_->keepCurrent();
}

void KR_Shop_ZelkPoint::OnBTN_BonusInfo_Detail_OnOff() {
    playSound(SOUND_NUMBER::CLICK);
    if (!view_.node("Panel_BonusInfo_Detail").activeSelf()) {
        Refresh_BonusInfo_Detail();
        view_.show("Panel_BonusInfo_Detail");
    } else {
        view_.hide("Panel_BonusInfo_Detail");
    }
}

KR_Shop_ZelkPoint::BonusDetailShown KR_Shop_ZelkPoint::bonusDetailNow() const {
    return {ShopInfoManager::Instance().List_StoreBonusRate(), shop_look::countedSecond(),
            static_cast<int>(StringManager::Instance().language())};
}

bool KR_Shop_ZelkPoint::bonusDetailCurrent() const {
    return bonusDetailShown_.second == shop_look::countedSecond() &&
           bonusDetailShown_.language == static_cast<int>(StringManager::Instance().language()) &&
           bonusDetailShown_.rates == ShopInfoManager::Instance().List_StoreBonusRate();
}

void KR_Shop_ZelkPoint::Refresh_BonusInfo_Detail() {
    bonusDetailShown_ = bonusDetailNow();
    static constexpr std::array<const char*, 8> kNames{"WORD_FIRST_PURCHASE_BONUS",
                                                       "WORD_SECOND_PURCHASE_BONUS",
                                                       "WORD_THIRD_PURCHASE_BONUS",
                                                       "WORD_4_5TH_PURCHASE_BONUS",
                                                       "WORD_ALL_IN_BONUS",
                                                       "WORD_FAMILY_BONUS",
                                                       "WORD_VIP_BONUS",
                                                       "WORD_SPECIAL_BONUS"};
    constexpr int kLineHeight = 60;
    constexpr int kFrame = 90;
    constexpr int kTimeUnits = 2;
    if (!view_.has("LB_BonusRates_0")) return;
    ShopInfoManager& shop = ShopInfoManager::Instance();
    const auto rates = view_.findAll<ui::Label>("LB_BonusRates_");
    const auto times = view_.findAll<ui::Label>("LB_RemainTimes_");
    const int64_t now = shop_look::countedSecond();
    bool expired = false;
    size_t shown = 0;
    for (size_t slot = 0; slot < shop.List_StoreBonusRate().size() && slot < rates.size(); ++slot) {
        const CStoreBonusRate rate = shop.List_StoreBonusRate()[slot];
        int64_t seconds = -1;
        if (rate.Rate != 0 && rate.EndDate != 0) {
            if (rate.EndDate <= now) {
                shop.RunningBonusRate(static_cast<STORE_BONUS_TYPE>(slot));
                expired = true;
                continue;
            }
            seconds = rate.EndDate - now;
        }
        if (rate.Rate <= 0 || seconds == 0) continue;
        const std::string name = slot < kNames.size() ? tr(kNames[slot]) : (slot == 8 ? "기타1" : "기타2");
        times[shown]->node().setActive(true);
        times[shown]->setText(seconds == -1 ? std::string()
                                            : ui::format("({0})", ui::trimmed(ConstFunctions::GetStringTime_Second(
                                                                      seconds, kTimeUnits))));
        rates[shown]->node().setActive(true);
        rates[shown]->setText(ui::format("{0} : {1:N0}%", name, rate.Rate));
        ++shown;
    }
    for (size_t line = shown; line < rates.size(); ++line) {
        rates[line]->node().setActive(false);
        if (line < times.size()) times[line]->node().setActive(false);
    }
    view_.find<ui::Sprite>("Bg_BonusInfo_Detail")->setHeight(static_cast<float>(kLineHeight * shown + kFrame));
    if (expired) Refresh_BonusInfo();
    view_.find<ui::Label>("LB_About_ZelkPoint")->setKey("WORD_ABOUT_ZELKPOINT");
}

void KR_Shop_ZelkPoint::Refresh_First() {
    if (node().activeInHierarchy() && view_.has("Panel_First_")) view_.hide("Panel_First_");
}

void KR_Shop_ZelkPoint::Refresh_BonusInfo() {
    if (!view_.has("Panel_BonusInfo")) return;
    const int32_t total = ShopInfoManager::Instance().GetRunningBonusRate();
    view_.show("Panel_BonusInfo", total >= 1);
    if (total < 1) return;
    view_.setText("LB_TotalBonusRate", ui::format("[FDD76D]{0:N0}% {1}", total, tr("WORD_BONUS_ZELKPOINT")));
}

// ---- what ZelkPoint buys

void KR_Shop_CardSkin::redraw(ShopCell& cell) {
    if (auto* item = dynamic_cast<KR_ShopItem_ETC*>(&cell)) item->RefreshData();
    if (auto* ladder = dynamic_cast<KR_ShopItem_Ladder*>(&cell)) ladder->RefreshData();
}

void KR_Shop_CardSkin::addCells() {
    const bool chanceItems = ChanceItemManager_ETC::Instance().IsUse();
    for (const auto& category : ShopInfoManager::Instance().Shop_Item_List().categories()) {
        for (const STORE_ITEM_SHOP& item : category.items) {
            int group = 0;
            switch (static_cast<STORE_CATEGORY>(category.id)) {
                case STORE_CATEGORY::PACKAGE: group = 400; break;
                case STORE_CATEGORY::ETC: group = toolOnSale(item.Category_Index_) ? 300 : 0; break;
                case STORE_CATEGORY::CHANCE_ITEM: group = chanceItems ? 200 : 0; break;
                case STORE_CATEGORY::CHANGE_NICK: group = 100; break;
                default: break;
            }
            if (group == 0) continue;
            addCell<KR_ShopItem_ETC>(keyOf(item.Category_Index_ + group)).SetData(item.ItemIndex_, category.id);
        }
    }
    // The ladder game's row stands last while the game is on.
    if (LadderManager::Instance().IsUse()) {
        addCell<KR_ShopItem_Ladder>(keyOf(0), KR_ShopItem_Ladder::kTemplate).SetData([] {
            // The ladder belongs to the scene, under the shop's sheet: the shop makes way for it.
            sharedWindow<Panel_Shop_Korean>().Hide();
            sharedWindow<Panel_Ladder>().Show();
        });
    }
}

// ---- the memberships

void KR_Shop_Month::redraw(ShopCell& cell) {
    static_cast<KR_ShopItem_Month&>(cell).RefreshData();
}

void KR_Shop_Month::addCells() {
    // Named by what the price lacks of a hundred million, so that the cheapest stands first.
    constexpr int64_t kNameBase = 100'000'000;
    for (const auto& category : ShopInfoManager::Instance().Shop_Item_List().categories()) {
        if (category.id != toInt(STORE_CATEGORY::MONTH)) continue;
        for (const STORE_ITEM_SHOP& item : category.items) {
            addCell<KR_ShopItem_Month>(std::to_string(kNameBase - item.ItemCost_Value_), KR_ShopItem_Month::kTemplate)
                .SetData(item.ItemIndex_, true);
        }
    }
}

// ---- what the bank sells

bool KR_Shop_Bank_Special::tintsBarAcrossOnly() const {
    return true;
}

void KR_Shop_Bank_Special::redraw(ShopCell& cell) {
    static_cast<KR_ShopItem_Bank_Special&>(cell).RefreshData();
}

void KR_Shop_Bank_Special::addCells() {
    for (const auto& category : StoreInfoManager::Instance().NewSecond_Item_List().categories()) {
        if (category.id != toInt(STORE_CATEGORY::ACCESORY)) continue;
        for (const STORE_ITEM_DATA_NEW_SECOND& item : category.items) {
            auto& cell = addCell<KR_ShopItem_Bank_Special>(std::to_string(item.Category_Index_));
            cell.node().setScale(kBankCellScale);
            cell.SetData(item.Seq_);
        }
    }
}

}  // namespace zelk
