/*
 * Draws the shop's cells and the reward lines of the buy dialogs, and turns a tap on a cell into
 * the dialog that sells its item. A cell is bound to its view first, since drawing writes to the
 * labels found there; SetData then stores the item number and RefreshData looks the item up,
 * paints it and sets IsFinishInit_ at the end. Cells keep the number rather than the item, so a
 * tap looks it up again and answers with the CANT_BUY popup when nothing is found. The countdown
 * cells also rewrite their time left from update. Cells of in-app items share openInAppDetails,
 * and the two membership cells share one draw.
 */
#include "shop/view/shop_cells.h"

#include <algorithm>
#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <utility>

#include "events/protocol/campaign_records.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "purchase/bank/bank_manager.h"
#include "shop/shop_info_manager.h"
#include "shop/store_info_manager.h"
#include "shop/view/shop_look.h"
#include "slots/protocol/slot_records.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/untouchable.h"

namespace zelk {
namespace {

using shop_look::amountText;
using shop_look::countText;
using shop_look::plainText;

// The pictures and names of the packages, by position in their category; past the end, the last.
struct Package {
    // A short picture name, which setPicture turns into the full one through shop_look::sprite.
    const char* icon;
    // A string key for setKey, not the text itself.
    const char* name;
};
// The declared size must match the rows: a missing row would compile as null pointers, and the
// clamp in ShopItem_Chip::RefreshData goes by size().
constexpr std::array<Package, 9> kPackages{{
    {"Icon_100k", "WORD_STORE_ITEM1"},
    {"Icon_800k", "WORD_STORE_ITEM2"},
    {"Icon_2M", "WORD_STORE_ITEM3"},
    {"Icon_5M", "WORD_STORE_ITEM4"},
    {"Icon_10M", "WORD_STORE_ITEM5"},
    {"Icon_20M", "WORD_STORE_ITEM6"},
    {"Icon_50M", "WORD_STORE_ITEM7"},
    {"card_Back08", "WORD_STORE_ITEM21"},
    {"card_Back09", "WORD_STORE_ITEM22"},
}};

// Read with a position from 0 by the gem store and with SubInfo_ - 1 by the reward lines. Both
// test against size() first, so a new class needs only a further entry here to get its picture,
// but its name key must follow the same order.
constexpr std::array<const char*, 4> kMemberships{"EconomyClass", "BusinessClass", "FirstClass", "WelcomeClass"};
// The highest number that cardBackName puts into a WORD_ITEM_CD_ key.
constexpr int kLastCardName = 11;
// Discount rates are counted in hundredths of a percent: 550 divided by this is 5.5.
constexpr int kDiscountSteps = 100;

// The one refusal shared by the cells, for a tap before the cell is drawn and for an item that can
// no longer be found.
void cantBuy() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CANT_BUY"));
}

// The first reward of that kind, or else the first of all.
int64_t baseAmount(const STORE_ITEM_INAPP& item, REWARD_TYPE preferred) {
    // The list is searched in order, so when two rewards have the preferred type the earlier one
    // gives the amount.
    for (const STORE_REWARD_INFO& reward : item.Reward_Info_) {
        if (reward.RewardType_ == toInt(preferred)) return reward.RewardValue_;
    }
    // The fallback reads element 0 without a test, so an item must have at least one reward.
    return item.Reward_Info_[0].RewardValue_;
}

// Needed beside baseAmount, which does not tell whether its amount came from the wanted type or
// from the fallback.
bool hasReward(const STORE_ITEM_INAPP& item, REWARD_TYPE type) {
    return std::ranges::any_of(item.Reward_Info_,
                               [type](const STORE_REWARD_INFO& reward) { return reward.RewardType_ == toInt(type); });
}

// Both conditions must hold for won: a Korean edition set to another language shows dollars, and
// so does another edition set to Korean.
std::string priceOf(int32_t won) {
    return ConstValues::IsKoreanEdition() && shop_look::koreanLanguage() ? plainText(won) : shop_look::dollars(won);
}

// The Korean number of a card back for sale: the standard back is 1.
std::string cardBackName(int number) {
    // A number outside the range takes the nearest name: 0 reads WORD_ITEM_CD_1 and 15 reads
    // WORD_ITEM_CD_11.
    return tr(ui::format("WORD_ITEM_CD_{0}", std::clamp(number, 1, kLastCardName)));
}

// "Chips( {1}{2} )" reads "Chips ({1} {2})" in English.
std::string englishShape(std::string_view pattern) {
    std::string shaped;
    // One pass over the pattern, before the values are filled in, so brackets inside a translated
    // word or an amount are not touched. Colour tags such as [ffa800] pass through unchanged,
    // because only round brackets next to a space are matched.
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("( ")) {
            shaped += " (";
            // The match is two characters long; this skips the second and the loop's own step
            // skips the first.
            ++at;
        } else if (rest.starts_with(" )")) {
            shaped += ')';
            ++at;
        } else {
            shaped += pattern[at];
            // The closing brace is already copied, so the space lands between the two
            // placeholders: {1}{2} becomes {1} {2}.
            if (rest.starts_with("}{")) shaped += ' ';
        }
    }
    return shaped;
}

// Compares the raw byte from the item record with the enumerator's number, so an unknown category
// simply matches nothing.
bool isCategory(uint8_t category, STORE_CATEGORY which) {
    return category == toInt(which);
}

}  // namespace

// ---- every cell

void ShopCell::bind(ui::Layout view) {
    // The view is stored first because the lookups below and the later show, hide and setText
    // calls go through it. A subclass with more parts calls this first and then finds its own.
    view_ = std::move(view);
    Sprite_label_ = view_.find<ui::Sprite>("Sprite_label_");
    Sprite_Item_ = view_.find<ui::Sprite>("Sprite_Item_");
    Label_ItemName_ = view_.find<ui::Label>("Label_ItemName_");
    Label_RewardValue_ = view_.find<ui::Label>("Label_RewardValue_");
    Label_Cost_ = view_.find<ui::Label>("Label_Cost_");
    Label_Event_ = view_.find<ui::Label>("Label_Event_");
    Label_Event_Info_ = view_.find<ui::Label>("Label_Event_Info_");
    Label_EevntRewardValue_ = view_.find<ui::Label>("Label_EevntRewardValue_");
    Label_Time_ = view_.find<ui::Label>("Label_Time_");
    Event_ = view_.find("Event_");
    view_.onClick("BTN_Buy", this, [this] { OnBTN_Buy(); });
    // Only some layouts have the detail label, hence the test before wiring it. A tap on it does
    // the same as the buy button.
    if (view_.has("Label_ShowDetail_")) view_.onClick("Label_ShowDetail_", this, [this] { OnBTN_Buy(); });
}

// For a cell that is only shown, such as one inside another window: taps are turned off at the
// cell's root node.
void ShopCell::makeUntouchable() {
    ui::setTouchable(node(), false);
}

// Called first in the tap handlers, which return at once on true, so a refused tap shows the popup
// without the click sound. The flag is set at the end of a drawing, so it also stays false when
// the item was not found.
bool ShopCell::refusesBeforeDrawn() const {
    if (IsFinishInit_) return false;
    cantBuy();
    return true;
}

void ShopCell::openInAppDetails() {
    if (refusesBeforeDrawn()) return;
    playSound(SOUND_NUMBER::CLICK);
    // The item is looked up again at the tap because the list may have changed since the cell was
    // drawn. The dialog gets the number and the name as the cell shows it, so the name label must
    // be filled before a tap is let through.
    if (ShopInfoManager::Instance().GetItemData_InApp(static_cast<uint8_t>(ItemIndex_))) {
        PopupManager::GetInst()->Show_ShopItemBuy(ItemIndex_, Label_ItemName_->shownText());
    } else {
        cantBuy();
    }
}

void ShopCell::setPicture(const std::string& name) {
    // Takes a short name; a full path such as those in kClasses goes straight to setSprite
    // instead.
    Sprite_Item_->setSprite(shop_look::sprite(name));
}

void ShopCell::setStrip(int position) {
    // The position counts from 0. Callers skip the call when the item has no position, which
    // leaves the layout's colour.
    Sprite_label_->setColor(shop_look::stripColor(position));
}

void CountdownCell::update() {
    TimeUpdate();
}

// Hides the countdown once its end has passed and otherwise writes the seconds left. It does
// nothing while the holder is off, so a caller that starts a countdown must switch the holder on
// and set EventUnixTime_End_ before calling it.
void CountdownCell::TimeUpdate() {
    Node& holder = countdownHolder();
    if (!holder.activeSelf()) return;
    const uint32_t now = shop_look::countedSecond();
    // This test must come before the subtraction below, which is unsigned and would wrap to a huge
    // number after the end. With an end of 1000, second 997 shows 3 left, second 1000 shows 0, and
    // second 1001 hides the holder.
    if (EventUnixTime_End_ < now) {
        holder.setActive(false);
        return;
    }
    // The exchange stores the current second and compares it with the last one shown, so the label
    // is rewritten once a second and not on each update.
    if (std::exchange(ShownSecond_, now) != now) Label_Time_->setText(shop_look::countdown(EventUnixTime_End_ - now));
}

// ---- the world shop's packages

void ShopItem_Chip::SetData(int ItemIndex) {
    // The number must be stored before the refresh, which takes no argument and reads the member.
    ItemIndex_ = ItemIndex;
    RefreshData();
}

void ShopItem_Chip::RefreshData() {
    const STORE_ITEM_INAPP* item = ShopInfoManager::Instance().GetItemData_InApp(static_cast<uint8_t>(ItemIndex_));
    // The lookup takes a byte, so 257 would find item 1. Testing the full number here turns such a
    // value away, and the cell stays as it was.
    if (!item || ItemIndex_ < 1 || ItemIndex_ > 20) return;
    // Only these two categories are drawn. An item of another one leaves the cell untouched and
    // does not set IsFinishInit_.
    if (isCategory(item->Category_, STORE_CATEGORY::ETC)) {
        RefreshData_ETC(*item);
    } else if (isCategory(item->Category_, STORE_CATEGORY::PACKAGE)) {
        RefreshData(*item);
    }
}

void ShopItem_Chip::RefreshData(const STORE_ITEM_INAPP& item) {
    // A position that the table does not have keeps the cell's own look.
    if (item.Category_Index_ >= 1) {
        // Category_Index_ counts from 1 and the table from 0: index 1 takes Icon_100k, while index
        // 9 and anything above it take card_Back09.
        const int position = std::min<int>(item.Category_Index_ - 1, kPackages.size() - 1);
        setPicture(kPackages[position].icon);
        Label_ItemName_->setKey(kPackages[position].name);
        setStrip(position);
    }
    drawSaleAndPrice(item);
}

void ShopItem_Chip::RefreshData_ETC(const STORE_ITEM_INAPP& item) {
    // Only two tools have a picture and name here; a further index keeps the cell's own but still
    // gets its amount and price.
    if (item.Category_Index_ == 1) {
        Label_ItemName_->setKey("WORD_GOLDEN_HAMMER");
        setPicture("Icon_hamer_shop");
    } else if (item.Category_Index_ == 2) {
        Label_ItemName_->setKey("WORD_LOTTERY");
        setPicture("Icon_Furtune_Lottery");
    }
    // Unlike the packages, a position past the tenth is not brought back into range; the strip
    // keeps its colour.
    if (item.Category_Index_ >= 1 && item.Category_Index_ <= 10) setStrip(item.Category_Index_ - 1);
    drawSaleAndPrice(item);
}

// The common end of both refreshes: amount, sale sign, countdown and price. It sets IsFinishInit_,
// so a tap is accepted only after one of them has got this far.
void ShopItem_Chip::drawSaleAndPrice(const STORE_ITEM_INAPP& item) {
    const int64_t base = baseAmount(item, REWARD_TYPE::CHIP);
    // The chip beside the amount only where the amount is of chips.
    view_.show("Sprite_Currency_", hasReward(item, REWARD_TYPE::CHIP));
    // Stored ahead of the TimeUpdate call below, which reads the end from this member.
    EventUnixTime_End_ = item.EventUnixTime_End;
    Label_Event_->setKey("WORD_EVENT");
    // A sale needs both a rate and an open time window; with a rate of 0 the window alone shows
    // nothing.
    const bool sale = item.TimeSale_BonusRate_ != 0 &&
                      shop_look::runs(item.EventUnixTime_Start, item.EventUnixTime_End, ConstFunctions::UnixTimeNow());
    Event_->setActive(sale);
    view_.show("Struck_", sale);
    if (sale) {
        Label_Event_Info_->node().setActive(true);
        Label_Event_Info_->setText(ui::format("+ {0}%", plainText(item.TimeSale_BonusRate_)));
        // Forgets the second last shown, so TimeUpdate writes the label at once. Without this, a
        // cell given a new item within the same second would keep the old item's time.
        ShownSecond_ = 0;
        TimeUpdate();
        // The bonus and the sum below stop at the limits of the number instead of overflowing. The
        // struck label gets the plain amount and the main label the amount with the bonus.
        const int64_t bonus = saturatingPercent(base, item.TimeSale_BonusRate_);
        Label_EevntRewardValue_->setText(amountText(base));
        Label_RewardValue_->setText(amountText(saturatingAdd(base, bonus)));
    } else {
        Label_RewardValue_->setText(amountText(base));
    }
    Label_Cost_->setText(priceOf(item.ItemCost_));
    shop_look::paintPrice(*Label_Cost_, item.ItemCost_);
    IsFinishInit_ = true;
}

void ShopItem_Chip::OnBTN_Buy() {
    openInAppDetails();
}

// ---- the gem store

void CategoryCell::bind(ui::Layout view) {
    ShopCell::bind(std::move(view));
    // Found after the base class has stored the view, which this lookup needs.
    SP_PriceType = view_.find<ui::Sprite>("Sprite_PriceType_");
}

void CategoryCell::SetData(int ItemIndex, uint8_t Category) {
    // Both values are set before the refresh, which picks the item by its number but chooses the
    // name and picture by the category given here, not by the item's own.
    ItemIndex_ = ItemIndex;
    Category_ = Category;
    RefreshData();
}

// For items paid in money of the game: the price gets its own icon, and the icon beside the amount
// goes, since the amount here is a count of items.
void CategoryCell::showPriceIcon(std::string_view sprite) {
    SP_PriceType->node().setActive(true);
    SP_PriceType->setSprite(sprite);
    view_.hide("Sprite_Currency_");
}

void ShopItem_Gem::bind(ui::Layout view) {
    CategoryCell::bind(std::move(view));
    LB_RemainBuyNum = view_.find<ui::Label>("Label_RemainBuyNum_");
}

void ShopItem_Gem::RefreshData() {
    const GEMSTORE_ITEM* item = ShopInfoManager::Instance().GetItemData_GEMSTORE(static_cast<uint8_t>(ItemIndex_));
    if (!item) return;
    // A position from 0 to 8. Index 0 is treated like index 1, so both give 0; index 5 gives 4,
    // and 9 and above give 8.
    const int j = item->Category_Index_ == 0 ? 0 : std::min(item->Category_Index_ - 1, 8);
    switch (static_cast<STORE_CATEGORY>(Category_)) {
        // Names run two ahead of the position because WORD_ITEM_CD_1 is the standard back, which
        // is not sold here: position 0 is WORD_ITEM_CD_2 with picture 0.
        case STORE_CATEGORY::PACKAGE:
            Label_ItemName_->setKey(ui::format("WORD_ITEM_CD_{0}", j + 2));
            setPicture(ConstFunctions::GetCardBackName(j));
            break;
        // Index 2 gives position 1, so WORD_STORE_ITEM17 with the BusinessClass picture. Positions
        // from 4 up share WORD_STORE_ITEM20.
        case STORE_CATEGORY::MONTH:
            // Past the four classes, the cell keeps its own picture.
            Label_ItemName_->setKey(ui::format("WORD_STORE_ITEM{0}", 16 + std::min(j, 4)));
            if (j < static_cast<int>(kMemberships.size())) setPicture(kMemberships[j]);
            break;
        case STORE_CATEGORY::ETC: {
            // Name key and picture by position, so the order of the rows is the order of
            // Category_Index_: index 3 gives position 2, the Icon_pocket row.
            static constexpr std::array<std::pair<const char*, const char*>, 6> kTools{{
                {"WORD_GOLDEN_HAMMER", "Icon_hamer_shop"},
                {"WORD_LOTTERY", "Icon_Furtune_Lottery"},
                {"ITEM_ETC_LUCKYBAG", "Icon_pocket"},
                {"ITEM_ETC_CHANCEUTIL", "Icon_chance"},
                {"ITEM_ETC_BANKUTIL", "Icon_bank"},
                {"ITEM_ETC_SADARI", "Icon_Ladder_Circle"},
            }};
            // Positions 6 to 8 have no row; the cell keeps its name and picture.
            if (j < static_cast<int>(kTools.size())) {
                Label_ItemName_->setKey(kTools[j].first);
                setPicture(kTools[j].second);
            }
            break;
        }
        case STORE_CATEGORY::CHANCE_ITEM:
            Label_ItemName_->setKey("WORD_CHANCE_ITEM");
            setPicture("Icon_chance");
            break;
        case STORE_CATEGORY::CHANGE_NICK:
            Label_ItemName_->setKey("CHANGE_NICKNAME");
            setPicture("Icon_nick_recircle");
            break;
        // An unexpected category is shown as its enumerator name, or ? when the number has none,
        // with the item number, so it can be told apart on the screen.
        default:
            Label_ItemName_->setText(fmt::format(
                "C:{},I:{}", boost::describe::enum_to_string(static_cast<STORE_CATEGORY>(Category_), "?"), ItemIndex_));
            setPicture("Icon_GoStop");
            break;
    }
    Label_RewardValue_->setText("+" + countText(item->Reward_Info_[0].RewardValue_));
    Label_Event_->setKey("WORD_EVENT");
    Event_->setActive(false);
    view_.show("Remain_");
    // What is left is the allowed count less the bought one. Both are widened to int first, so the
    // subtraction is signed.
    LB_RemainBuyNum->setText(
        ui::format("{0} : {1}", tr("WORD_ATTEMPTS_LEFT"), int{item->CanBuyCount_} - int{item->BoughtCount_}));
    showPriceIcon("rewards/Icon_Dia");
    Label_Cost_->setText(plainText(item->ItemCost_Value_));
    shop_look::paintGem(*Label_Cost_);
    setStrip(j);
    IsFinishInit_ = true;
}

void ShopItem_Gem::OnBTN_Buy() {
    if (refusesBeforeDrawn()) return;
    playSound(SOUND_NUMBER::CLICK);
    ShopInfoManager& shop = ShopInfoManager::Instance();
    const GEMSTORE_ITEM* item = shop.GetItemData_GEMSTORE(static_cast<uint8_t>(ItemIndex_));
    // The manager is told the choice before the dialog opens. The call comes before the null test,
    // so a lookup that found nothing is passed on as well.
    shop.SelectGemItem(item);
    if (item) {
        PopupManager::GetInst()->Show_ShopItemGemBuy_(ItemIndex_, Label_ItemName_->shownText());
    } else {
        cantBuy();
    }
}

// ---- the Korean shop's ZelkPoint packs

void KR_ShopItem_ZelkPoint_NEW::bind(ui::Layout view) {
    CountdownCell::bind(std::move(view));
    Label_unit_ = view_.find<ui::Label>("Label_unit_");
    Parent_Time_ = view_.find("Parent_Time_");
}

void KR_ShopItem_ZelkPoint_NEW::SetData(int ItemIndex) {
    ItemIndex_ = ItemIndex;
    RefreshData();
}

// The item's own sale rate, but only while its time window is open; outside it the rate counts as
// 0, even if the record still carries one.
int32_t KR_ShopItem_ZelkPoint_NEW::GetBonus_TimeEvent(const STORE_ITEM_INAPP& item) {
    return shop_look::runs(item.EventUnixTime_Start, item.EventUnixTime_End, ConstFunctions::UnixTimeNow())
               ? item.TimeSale_BonusRate_
               : 0;
}

// The bonus that runs for the shop as a whole and not for one item. It comes without an end time,
// which is why it gets no countdown.
int32_t KR_ShopItem_ZelkPoint_NEW::GetBonus_ETC() {
    return ShopInfoManager::Instance().GetRunningBonusRate();
}

void KR_ShopItem_ZelkPoint_NEW::RefreshData() {
    const STORE_ITEM_INAPP* item = ShopInfoManager::Instance().GetItemData_InApp(static_cast<uint8_t>(ItemIndex_));
    if (!item) return;
    // The picture number is 1 to 9 as given; index 0 and anything from 10 up use picture 10.
    const int pack = item->Category_Index_ >= 1 && item->Category_Index_ <= 9 ? item->Category_Index_ : 10;
    // Two digits, so pack 3 asks for 150_Zelkpoint_03.
    setPicture(ui::format("150_Zelkpoint_{0:D2}", pack));
    // The picture is already set at this point, but a number outside 1 to 20 gets no amount or
    // price and this call does not make the cell buyable.
    if (ItemIndex_ < 1 || ItemIndex_ > 20) return;

    const int64_t base = baseAmount(*item, REWARD_TYPE::ZELKPOINT);
    Bonus_TimeEvent = GetBonus_TimeEvent(*item);
    Bonus_ETC = GetBonus_ETC();
    // Added in 64 bits and then clamped, because the sum of two 32-bit rates may not fit in 32
    // bits. A sale of 20 and a shop bonus of 10 give 30, shown as + 30% and applied once to the
    // base, not one rate on top of the other.
    Bonus_Total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Bonus_TimeEvent} + Bonus_ETC, INT32_MIN, INT32_MAX));
    int64_t received = base;
    // A total of 0 or less is drawn as no event at all, so a negative rate never lowers the amount
    // shown.
    if (Bonus_Total < 1) {
        Event_->setActive(false);
        view_.show("Struck_", false);
    } else {
        Event_->setActive(true);
        Label_Event_->setKey("WORD_EVENT");
        Label_Event_Info_->node().setActive(true);
        Label_Event_Info_->setText(ui::format("+ {0}%", plainText(Bonus_Total)));
        view_.show("Struck_", true);
        Label_EevntRewardValue_->setText(plainText(base));
        received = saturatingAdd(base, saturatingPercent(base, Bonus_Total));
        // Only the item's own sale has an end to count down to. When just the shop's bonus runs,
        // the event sign shows without a time.
        Parent_Time_->setActive(Bonus_TimeEvent >= 1);
        if (Bonus_TimeEvent >= 1) {
            EventUnixTime_End_ = item->EventUnixTime_End;
            // Cleared so that the first TimeUpdate writes the label even within the second already
            // shown. The holder and the end time are set before it for the same reason as in the
            // other cells.
            ShownSecond_ = 0;
            TimeUpdate();
        }
    }
    Label_RewardValue_->setText(plainText(received));
    view_.setSprite("Sprite_Currency_", "rewards/zelk_point");
    // The name carries the amount with the bonus in it, and the buy dialog later takes its title
    // from this label.
    Label_ItemName_->setText(ui::format("{0} ({1})", tr("WORD_ZELKPOINT"), plainText(received)));
    shop_look::paintZelkPoint(*Label_RewardValue_);
    shop_look::paintZelkPoint(*Label_EevntRewardValue_);
    // Won only where the store takes won: outside the Korean editions a pack costs dollars in either language, as its
    // cell in the world shop says, and its buy window shows this card.
    if (ConstValues::IsKoreanEdition() && shop_look::koreanLanguage()) {
        Label_Cost_->setText(ConstFunctions::GetChipsString(item->ItemCost_));
        Label_unit_->node().setActive(true);
        Label_unit_->setKey("WORD_MONEY");
    } else {
        Label_Cost_->setText(shop_look::dollars(item->ItemCost_));
        // Switched off as well as on, since the language can differ from the last time this cell
        // was drawn.
        Label_unit_->node().setActive(false);
    }
    if (item->Category_Index_ >= 1 && item->Category_Index_ <= 10) setStrip(item->Category_Index_ - 1);
    shop_look::paintPrice(*Label_Cost_, item->ItemCost_);
    IsFinishInit_ = true;
}

void KR_ShopItem_ZelkPoint_NEW::OnBTN_Buy() {
    openInAppDetails();
}

// ---- the Korean shop's items for game money

void KR_ShopItem_ETC::RefreshData() {
    const STORE_ITEM_SHOP* item = ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex_));
    // The full number is tested after the lookup because the lookup sees only its lowest byte.
    if (!item || ItemIndex_ < 1 || ItemIndex_ > 20) return;
    // Index 3 gives position 2, so WORD_ITEM_CD_4 with picture 2. Index 9 and anything above share
    // position 8, and index 0 gives -1, which is tested for below.
    const int p = item->Category_Index_ < 10 ? item->Category_Index_ - 1 : 8;
    switch (static_cast<STORE_CATEGORY>(Category_)) {
        case STORE_CATEGORY::PACKAGE:
            // Position -1, of a card back numbered 0, keeps the cell's own look.
            if (p >= 0) {
                Label_ItemName_->setKey(ui::format("WORD_ITEM_CD_{0}", p + 2));
                setPicture(ConstFunctions::GetCardBackName(p));
            }
            break;
        case STORE_CATEGORY::ETC:
            // Here the tools are picked by Category_Index_ directly; one other than 1 and 2 keeps
            // the cell's own name and picture.
            if (item->Category_Index_ == 2) {
                Label_ItemName_->setKey("WORD_LOTTERY");
                setPicture("Icon_Furtune_Lottery");
            } else if (item->Category_Index_ == 1) {
                Label_ItemName_->setKey("WORD_GOLDEN_HAMMER");
                setPicture("Icon_hamer_shop");
            }
            break;
        case STORE_CATEGORY::CHANCE_ITEM:
            Label_ItemName_->setKey("WORD_CHANCE_ITEM");
            setPicture("Icon_chance");
            break;
        case STORE_CATEGORY::CHANGE_NICK:
            Label_ItemName_->setKey("CHANGE_NICKNAME");
            setPicture("Icon_nick_recircle");
            break;
        default: break;
    }
    Label_RewardValue_->setText("+" + countText(item->Reward_Info_[0].RewardValue_));
    Label_Event_->setKey("WORD_EVENT");
    Event_->setActive(false);
    // The price's own money: ZelkPoint, or chips for some.
    const bool forChips = item->ItemCost_RewardType_ == toInt(REWARD_TYPE::CHIP);
    // Which icon to show follows the item's cost type; the number beside it is painted in the same
    // style either way.
    showPriceIcon(forChips ? "rewards/Icon_Money" : "rewards/zelk_point");
    Label_Cost_->setText(plainText(item->ItemCost_Value_));
    shop_look::paintZelkPoint(*Label_Cost_);
    // The test keeps position -1 away from the strip colours.
    if (p >= 0) setStrip(p);
    IsFinishInit_ = true;
}

void KR_ShopItem_ETC::OnBTN_Buy() {
    if (refusesBeforeDrawn()) return;
    playSound(SOUND_NUMBER::CLICK);
    if (ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex_))) {
        PopupManager::GetInst()->Show_ShopItemZelkPointBuy_(ItemIndex_, Label_ItemName_->shownText());
    } else {
        cantBuy();
    }
}

// ---- what the bank sells

namespace {

// "-20%" for a discount status, nothing for another.
std::string discountText(uint8_t status) {
    // The arithmetic relies on the discount statuses being consecutive numbers, one for each ten
    // percent. The status two above DISCOUNT_10 gives (2 + 1) * 10, so -30%.
    const int first = toInt(STORE_EVENT_STATUS::DISCOUNT_10);
    if (status < first || status > toInt(STORE_EVENT_STATUS::DISCOUNT_50)) return {};
    return ui::format("-{0}%", (status - first + 1) * 10);
}

}  // namespace

void KR_ShopItem_Bank_Special::SetData(int ItemIndex) {
    ItemIndex_ = ItemIndex;
    RefreshData();
}

void KR_ShopItem_Bank_Special::RefreshData() {
    const STORE_ITEM_DATA_NEW_SECOND* item =
        StoreInfoManager::Instance().New_Second_GetItemData(static_cast<uint8_t>(ItemIndex_));
    if (!item || ItemIndex_ < 1 || ItemIndex_ > 20) return;
    // A status other than 0 shows the event sign even when it is not a discount; its info text is
    // then empty.
    Event_->setActive(item->EventStatus_ != 0);
    view_.hide("Parent_Time_");
    Label_Event_->setKey("WORD_EVENT");
    Label_Event_Info_->setText(discountText(item->EventStatus_));
    // Two numbers are in play: ItemIndex_ finds the record, while the record's Seq_ names the item
    // here and is what BuyPass sends.
    Label_ItemName_->setKey(ui::format("WORD_STORE_ITEM{0}", item->Seq_));
    Label_Cost_->setText(ConstFunctions::GetStringWith3Dot(item->PayValue_));
    shop_look::paintZelkPoint(*Label_Cost_);
    const auto reward = static_cast<REWARD_TYPE>(item->Reward_List_[0].RewardType_);
    setPicture(ConstFunctions::GetRewardTypeSpriteName(reward));
    Label_RewardValue_->setKey("SHOPITEM_MONTH_BANK_USE_COUPON", item->Reward_List_[0].RewardValue_);
    view_.hide("Sprite_Currency_");
    view_.setSprite("Sprite_PriceType_", "rewards/zelk_point");
    view_.show("Sprite_PriceType_");
    // A position of none keeps the cell's own colour.
    if (item->Category_Index_ >= 1) setStrip(item->Category_Index_ - 1);
    IsFinishInit_ = true;
}

// The pass is a second-list item, bought by its sequence number as the slot list buys its items: handing that number to
// the ZelkPoint dialog would buy the ZelkPoint item of that number instead.
void KR_ShopItem_Bank_Special::OnBTN_Buy() {
    if (refusesBeforeDrawn()) return;
    playSound(SOUND_NUMBER::CLICK);
    if (!StoreInfoManager::Instance().New_Second_GetItemData(static_cast<uint8_t>(ItemIndex_))) return cantBuy();
    // Nothing is bought yet: the dialog receives BuyPass as its callback, and the balance is
    // checked only there.
    PopupManager::GetInst()->Panel_Buy_Show(whileAlive(*this, [this] { BuyPass(); }), Label_ItemName_->shownText());
}

// Runs from the dialog, some time after the tap, so it looks the item up afresh instead of relying
// on the check made at the tap.
void KR_ShopItem_Bank_Special::BuyPass() {
    const STORE_ITEM_DATA_NEW_SECOND* item =
        StoreInfoManager::Instance().New_Second_GetItemData(static_cast<uint8_t>(ItemIndex_));
    if (!item) return cantBuy();
    // The same figure serves for the comparison and for the text about what is missing, so the two
    // cannot disagree.
    const int64_t price = StoreInfoManager::amountToPay(*item);
    const int64_t held = UserInfoManager::Instance().ZelkPoint_;
    const auto popups = PopupManager::GetInst();
    // A balance equal to the price is enough. The message gives the needed and the held amount,
    // and returning here keeps the request from being sent.
    if (held < price) {
        return popups->AddPopupVOID(
            BUTTON_TYPE::NORMAL, ui::format("{0} \n({1} : {2} / {3} : {4} )", tr("NOT_ENOUGH_ZELKPOINT"),
                                            tr("WORD_NEED"), ConstFunctions::GetStringWith3Dot(price), tr("WORD_HAVE"),
                                            ConstFunctions::GetStringWith3Dot(held)));
    }
    // The wait circle goes up before the request, so it already covers the screen while the reply
    // is on its way.
    popups->OnOffWaitCircle(true, 60);
    SendFunctions::ETC_Send_BuyItem(item->Seq_);
}

// ---- the ladder game's row

void KR_ShopItem_Ladder::bind(ui::Layout view) {
    // Wires only the view and two buttons and does not call ShopCell::bind, so code in this row
    // must not count on the sprites and labels found there. The title label is looked up at each
    // refresh instead.
    view_ = std::move(view);
    view_.onClick("BTN_Buy", this, [this] { OnBTN_Buy(); });
    view_.onClick("BTN_RewardInfo", this, &KR_ShopItem_Ladder::OnBTN_RewardInfo);
}

void KR_ShopItem_Ladder::SetData(std::function<void()> callback) {
    // The row has no item number. What its buy button does is decided by whoever fills it, through
    // this function.
    callback_ = std::move(callback);
    RefreshData();
}

void KR_ShopItem_Ladder::RefreshData() {
    view_.find<ui::Label>("Label_Title_")->setKey("WORD_LADDER");
    view_.hide("Reward_Info_");
    IsFinishInit_ = true;
}

void KR_ShopItem_Ladder::OnBTN_Buy() {
    playSound(SOUND_NUMBER::CLICK);
    // An empty function would throw when called, so without a callback the tap only makes its
    // sound.
    if (callback_) callback_();
}

void KR_ShopItem_Ladder::OnBTN_RewardInfo() {
    playSound(SOUND_NUMBER::CLICK);
}

// ---- a membership

namespace {

// The look of one membership class: its picture, the colour of its strip and the two ends of the
// price's gradient.
struct MembershipClass {
    // A full sprite path, set directly and not through setPicture.
    const char* sprite;
    Color tag;
    // The store's price, as the cells of the other shop windows paint it.
    Color priceTop;
    // The price colours are read by ShopItem_Month alone; the ZelkPoint cell paints its price
    // through shop_look::paintZelkPoint.
    Color priceBottom;
};
using ConstFunctions::GetColorFromRGB;
// By Category_Index_ 1 to 4; the text is WORD_STORE_ITEM16 to 19.
constexpr std::array<MembershipClass, 4> kClasses{{
    {"shop/EconomyClass", GetColorFromRGB(4, 146, 193), GetColorFromRGB(88, 88, 88), GetColorFromRGB(255, 255, 255)},
    {"shop/BusinessClass", GetColorFromRGB(136, 193, 4), GetColorFromRGB(0, 255, 23), GetColorFromRGB(255, 206, 0)},
    {"shop/FirstClass", GetColorFromRGB(193, 149, 4), GetColorFromRGB(255, 58, 0), GetColorFromRGB(255, 206, 0)},
    {"shop/WelcomeClass", GetColorFromRGB(193, 149, 4), GetColorFromRGB(255, 58, 0), GetColorFromRGB(255, 206, 0)},
}};

// Looks at the language only, not at the edition. Whether a price is in won needs the edition too
// and is tested where the price is drawn.
bool koreanLanguage() {
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
}

// Korean gets the short form of the shop, another language the full number with separators.
std::string monthAmount(int64_t amount) {
    return koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(amount) : ConstFunctions::GetStringWith3Dot(amount);
}

}  // namespace

// Turns a rate in hundredths of a percent into text with no more decimals than it needs: 500 gives
// 5, 550 gives 5.5 and 525 gives 5.25. The percent sign is left to the caller.
std::string KR_ShopItem_Month::discountText(int32_t rate) {
    const double percent = rate / static_cast<double>(kDiscountSteps);
    // The whole percents must be tested first, since a multiple of 100 is also a multiple of 10
    // and would otherwise read 5.0.
    if (rate % 100 == 0) return ui::format("{0:N0}", percent);
    if (rate % 10 == 0) return ui::format("{0:N1}", percent);
    return ui::format("{0:N2}", percent);
}

void KR_ShopItem_Month::SetData(int ItemIndex, bool bShowDetail) {
    ItemIndex_ = ItemIndex;
    RefreshData();
    // Set after the refresh and whether or not the item was found, so the detail link always
    // follows the argument.
    view_.show("ShowDetail_", bShowDetail);
}

void KR_ShopItem_Month::RefreshData() {
    const STORE_ITEM_SHOP* item = ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex_));
    if (!item || ItemIndex_ < 1 || ItemIndex_ > 20) return;
    Label_Cost_->setText(ConstFunctions::GetChipsString(item->ItemCost_Value_));
    shop_look::paintZelkPoint(*Label_Cost_);
    // Only the price is drawn here. The rest is handed to draw in a form common to both item
    // lists; true marks the cell of the Korean shop, not the language.
    draw({item->Reward_Info_, item->Category_Index_, item->EventUnixTime_Start, item->EventUnixTime_End,
          item->TimeSale_BonusRate_},
         true);
}

void ShopItem_Month::RefreshData() {
    const STORE_ITEM_INAPP* item = ShopInfoManager::Instance().GetItemData_InApp(static_cast<uint8_t>(ItemIndex_));
    if (!item || ItemIndex_ < 1 || ItemIndex_ > 20) return;
    // Won needs both the edition and the language. The unit label goes with it, because the dollar
    // text has no separate unit.
    const bool won = ConstValues::IsKoreanEdition() && koreanLanguage();
    Label_Cost_->setText(won ? ConstFunctions::GetChipsString(item->ItemCost_) : shop_look::dollars(item->ItemCost_));
    view_.show("Label_unit_", won);
    if (won) view_.find<ui::Label>("Label_unit_")->setKey("WORD_MONEY");
    view_.hide("Sprite_PriceType_");
    // Category_Index_ counts from 1, so it is tested at both ends before 1 is taken off. An index
    // of 0 or above 4 keeps the price colours of the layout.
    if (item->Category_Index_ >= 1 && item->Category_Index_ <= static_cast<int>(kClasses.size())) {
        Label_Cost_->editEffects().gradientTop = kClasses[item->Category_Index_ - 1].priceTop;
        Label_Cost_->editEffects().gradientBottom = kClasses[item->Category_Index_ - 1].priceBottom;
    }
    draw({item->Reward_Info_, item->Category_Index_, item->EventUnixTime_Start, item->EventUnixTime_End,
          item->TimeSale_BonusRate_},
         false);
}

// Overrides the purchase of the ZelkPoint membership: this one is an in-app item and goes to the
// in-app dialog.
void ShopItem_Month::OnBTN_Buy() {
    openInAppDetails();
}

// Paints everything but the price, for both membership cells. The korean flag decides whether the
// commission discount is shown and which number format a language other than Korean gets; the
// labels of the rewards are filled in the loop as each type turns up.
void KR_ShopItem_Month::draw(const Month& item, bool korean) {
    // The chip amount starts as the first reward's and is replaced by the first chip reward, if
    // there is one. It is settled before the sale, whose bonus is counted from it.
    int64_t chips = item.rewards[0].RewardValue_;
    for (const STORE_REWARD_INFO& reward : item.rewards) {
        if (reward.RewardType_ == toInt(REWARD_TYPE::CHIP)) {
            chips = reward.RewardValue_;
            break;
        }
    }
    // A class past the four keeps the cell's own look.
    if (item.Category_Index_ >= 1 && item.Category_Index_ <= static_cast<int>(kClasses.size())) {
        const MembershipClass& membership = kClasses[item.Category_Index_ - 1];
        Label_ItemName_->setKey(ui::format("WORD_STORE_ITEM{0}", item.Category_Index_ + 15));
        Sprite_Item_->setSprite(membership.sprite);
        Sprite_label_->setColor(membership.tag);
    }
    Label_Event_->setKey("WORD_EVENT");
    EventUnixTime_End_ = item.EventUnixTime_End;
    const uint32_t now = ConstFunctions::UnixTimeNow();
    // Both ends are exclusive, so at the exact start or end second the event is not shown. A rate
    // of 0 is no sale even inside the window.
    const bool onSale = item.EventUnixTime_Start < now && now < item.EventUnixTime_End && item.TimeSale_BonusRate_ != 0;
    Event_->setActive(onSale);
    if (onSale) {
        const int64_t bonus = saturatingPercent(chips, item.TimeSale_BonusRate_);
        // This sign tells the extra chips as an amount and not as a percentage, unlike the other
        // cells.
        Label_Event_Info_->setText("+" + (koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(bonus)
                                                           : ConstFunctions::GetChipsShortStringForMark_M(bonus)));
    }
    // Hidden first and shown again only if the loop meets a usable discount, so a cell drawn for
    // another item does not keep the old line.
    view_.hide("Label_CommDISC_Text_");
    // Filled by whichever daily reward comes last in the list; with none it stays 0 and the day
    // label is hidden below.
    int days = 0;
    for (const STORE_REWARD_INFO& reward : item.rewards) {
        switch (static_cast<REWARD_TYPE>(reward.RewardType_)) {
            case REWARD_TYPE::CHIP:
                view_.setText("Label_Chip_Text_", ui::format("[bdbdbd]{0}-", tr("WORD_CHIP_2")));
                // Three formats are possible: the short Korean one in Korean, the full number for
                // the Korean shop's cell in another language, and the short M form otherwise. The
                // condition groups as (korean || koreanLanguage()), since || binds tighter than
                // the question mark.
                view_.find<ui::Label>("Label_Chip_")
                    ->setKey("SHOPITEM_MONTH_CHIP_EXPLAIN",
                             korean || koreanLanguage() ? monthAmount(chips)
                                                        : ConstFunctions::GetChipsShortStringForMark_M(chips) + " ");
                break;
            case REWARD_TYPE::VAULT_PERIOD:
                view_.setText("Label_SafeBox_Text_", ui::format("[bdbdbd]{0}", tr("WORD_BANK")));
                view_.find<ui::Label>("Label_SafeBox_")->setKey("SHOPITEM_MONTH_BANK_USE_COUPON", reward.RewardValue_);
                break;
            case REWARD_TYPE::SPECIAL_MISSION_DAILY:
            case REWARD_TYPE::CHIP2_DAILY:
            // For the daily rewards SubInfo_ is the number of days. These three add no line of
            // their own and only feed the day label.
            case REWARD_TYPE::GEM_DAILY: days = reward.SubInfo_; break;
            case REWARD_TYPE::CHIP_DAILY:
                days = reward.SubInfo_;
                view_.setText("Label_Everyday_Text_", ui::format("[bdbdbd]{0}-", tr("WORD_EVERYDAY")));
                view_.find<ui::Label>("Label_Everyday_")
                    ->setKey("SHOPITEM_MONTH_CHIP_DAY_EXPLAIN",
                             korean || koreanLanguage()
                                 ? monthAmount(reward.RewardValue_)
                                 : ConstFunctions::GetChipsShortStringForMark_M(reward.RewardValue_),
                             days);
                break;
            case REWARD_TYPE::COMMISSION_DISCOUNT: {
                // The in-app membership leaves this line hidden, whatever its rewards say.
                if (!korean) break;
                // Without the discount's figures, or past its five rates, the line stays hidden.
                const auto& discount = UserInfoManager::Instance().SC_RST_COMMISSION_DISCOUNT_INFO_;
                if (!discount || discount->IsUse_ != 1 || reward.SubInfo_ >= discount->Discount_Rate_.size()) break;
                view_.show("Label_CommDISC_Text_");
                view_.setText("Label_CommDISC_Text_", ui::format("[bdbdbd]{0}", tr("COMMISION_DISCOUNT")));
                // Inside this class the name means the static member, which takes a rate, and not
                // the function above that turns a bank event status into text. A rate of 550 reads
                // 5.5%.
                view_.setText("Label_CommDISC_",
                              "[70D7FF]" + discountText(discount->Discount_Rate_[reward.SubInfo_]) + "%");
                break;
            }
            default: break;
        }
    }
    view_.show("Label_Day_", days > 0);
    if (days > 0) view_.setText("Label_Day_", ui::format("[12ff00]({0} {1})", days, tr("WORD_DAY")));
    view_.find<ui::Label>("Label_ShowDetail_")->setKey("SHOW_DETAIL");
    IsFinishInit_ = true;
}

// This cell has no countdown; it only takes the event sign away once the end second has passed.
// The first test saves reading the clock while no event is shown.
void KR_ShopItem_Month::update() {
    if (Event_->activeSelf() && EventUnixTime_End_ < shop_look::countedSecond()) Event_->setActive(false);
}

void KR_ShopItem_Month::OnBTN_Buy() {
    if (refusesBeforeDrawn()) return;
    playSound(SOUND_NUMBER::CLICK);
    // A membership of this cell is in the SHOP list and paid in ZelkPoint, so the list and the
    // dialog go together; the number means another item in the in-app list.
    if (ShopInfoManager::Instance().GetItemData_SHOP(static_cast<uint8_t>(ItemIndex_))) {
        PopupManager::GetInst()->Show_ShopItemZelkPointBuy_(ItemIndex_, Label_ItemName_->shownText());
    } else {
        cantBuy();
    }
}

// ---- a reward of a buy dialog

ShopItem_Info& ShopItem_Info::make(Node& parent) {
    // Builds the line from its layout under the parent and puts the component on the new root. The
    // caller gets a reference to a part of that node, so it must not be kept after the node is
    // gone.
    ui::Layout view = ui::Layout().instantiate("shop-info-line", parent);
    ShopItem_Info& line = view.root().add<ShopItem_Info>();
    line.view_ = view;
    line.Label_Explanation_01_ = view.find<ui::Label>("Label_Explanation_01_");
    line.Label_Explanation_02_ = view.find<ui::Label>("Label_Explanation_02_");
    line.Label_Explanation_03_ = view.find<ui::Label>("Label_Explanation_03_");
    line.Sprite_Item_ = view.find<ui::Sprite>("Sprite_Item_");
    return line;
}

// Fills the line for one reward; the switch picks text, icon and colour by its type. For chips B1
// is the bonus already contained in the reward's value and B2 one that comes on top. A type it
// does not know, or a discount without figures, hides the whole line.
void ShopItem_Info::SetData(const STORE_REWARD_INFO& reward, int64_t B1, int64_t B2) {
    // A line can be filled again for another reward, so the two optional labels start hidden and
    // the white gradient undoes the grey that a ZelkPoint reward sets.
    Label_Explanation_02_->node().setActive(false);
    Label_Explanation_03_->node().setActive(false);
    Label_Explanation_01_->editEffects().gradientTop = Color::white();
    Label_Explanation_01_->editEffects().gradientBottom = Color::white();
    const int64_t V = reward.RewardValue_;
    const auto line1 = [this](const std::string& text) { Label_Explanation_01_->setText(text); };
    // Filling the second or third label also switches it on, so a case that does not call the
    // helper leaves it hidden.
    const auto line2 = [this](const std::string& text) {
        Label_Explanation_02_->node().setActive(true);
        Label_Explanation_02_->setText(text);
    };
    const auto line3 = [this](const std::string& text) {
        Label_Explanation_03_->node().setActive(true);
        Label_Explanation_03_->setText(text);
    };
    const auto icon = [this](const std::string& name) { Sprite_Item_->setSprite(shop_look::sprite(name)); };
    // The lines are shaped for Korean, whose words need no spaces round a bracket or between a number and its unit;
    // English takes them.
    const auto shaped = [english = !shop_look::koreanLanguage()](std::string_view pattern) {
        // The pattern has to be shaped before ui::format sees it, because the rules look at the
        // placeholders and not at the values.
        return english ? englishShape(pattern) : std::string(pattern);
    };
    // The unit of a special mission's reward. The daily missions leave the unit out for types 11
    // and 12, and an unknown type has none.
    const auto unitOf = [](uint8_t type, bool daily) -> std::string {
        switch (type) {
            case 1: return tr("WORD_CHIP_2");
            case 2: return tr("WORD_GEM");
            case 4: return tr("WORD_CARD_BACK");
            case 5: return tr("WORD_COUPON");
            case 11: return daily ? std::string() : tr("WORD_ZELKPOINT");
            case 12: return daily ? std::string() : tr("WORD_TOKEN");
            case 20: return tr("WORD_CHANCE_ITEM");
            default: return {};
        }
    };
    // Switched on before the switch, because some cases turn the node, the picture or the text off
    // again and the line may still be in that state.
    node().setActive(true);
    Sprite_Item_->node().setActive(true);
    Label_Explanation_01_->node().setActive(true);

    switch (static_cast<REWARD_TYPE>(reward.RewardType_)) {
        case REWARD_TYPE::CHIP: {
            const std::string W = tr("WORD_CHIP_2");
            // The four forms leave out a bonus that is 0 or less, so no +0 appears.
            if (B1 <= 0 && B2 <= 0) {
                line1(ui::format(shaped("[ffa800]{0}( {1}{2} )"), W, amountText(V), W));
            } else if (B1 <= 0) {
                line1(ui::format(shaped("[ffa800]{0}( {1}+{2} {3} )"), W, amountText(V), amountText(B2), W));
            } else if (B2 <= 0) {
                // B1 is taken out of the value to show it apart. With a value of 120 and a B1 of
                // 20 this reads 100+20; with a B2 of 30 as well, the form below reads 100+20+30.
                line1(ui::format(shaped("[ffa800]{0}( {1}+{2} {3} )"), W, amountText(saturatingSub(V, B1)),
                                 amountText(B1), W));
            } else {
                line1(ui::format(shaped("[ffa800]{0}( {1}+{2}+{3} {4} )"), W, amountText(saturatingSub(V, B1)),
                                 amountText(B1), amountText(B2), W));
            }
            // The total adds B2 alone, as the value holds B1 already: 120 and a B2 of 30 make 150.
            line2(tr("SHOPITEM_INFO_CHIP_EXPLAIN", amountText(saturatingAdd(V, B2))));
            icon("Icon_Money");
            break;
        }
        case REWARD_TYPE::GEM:
            line1(ui::format(shaped("[fd44ff]{0}( {1} )"), tr("WORD_GEM"), amountText(V)));
            icon("Icon_Dia");
            break;
        case REWARD_TYPE::REAL:
            // This type shows only its picture.
            Label_Explanation_01_->node().setActive(false);
            icon("Untitled-4");
            break;
        case REWARD_TYPE::CARD:
            line1(ui::format(shaped("[b9b9b9]{0}( {1}{2} ) {3}"), tr("WORD_CARD_BACK"), plainText(V), tr("WORD_DAY"),
                             tr("WORD_LICENSE")));
            // The name is one ahead of SubInfo_ and the picture one behind, which gives the same
            // pairs as the gem store: SubInfo_ 3 is WORD_ITEM_CD_4 with picture 2. For 0 the
            // subtraction is skipped and picture 0 is used.
            line2(ui::format("{0} {1}", cardBackName(reward.SubInfo_ + 1),
                             tr("SHOPITEM_INFO_CARD_EXPLAIN", plainText(V))));
            icon(ConstFunctions::GetCardBackName(reward.SubInfo_ == 0 ? 0 : reward.SubInfo_ - 1));
            break;
        case REWARD_TYPE::COUPON_1:
            line1(ui::format(shaped("[b9b9b9]{0}( {1} )"), tr("WORD_COUPON"), countText(V)));
            icon("icon_coupon");
            break;
        case REWARD_TYPE::VAULT_PERIOD:
            line1(ui::format(shaped("[00a78d]{0}( {1} {2} ) {3}"), tr("WORD_BANK"), plainText(V), tr("WORD_DAY"),
                             tr("WORD_LICENSE")));
            line2(tr("EXPLAIN_VAULT", countText(BankManager::Instance().UseAmount_)));
            icon("Icon_bank");
            break;
        case REWARD_TYPE::MEMBERSHIP:
            // SubInfo_ is the class from 1 to 4. The test guards the table read below, where 0
            // would give index -1; a valid 2 gives WORD_STORE_ITEM17 and BusinessClass.
            if (reward.SubInfo_ == 0 || reward.SubInfo_ > kMemberships.size()) {
                Sprite_Item_->node().setActive(false);
                break;
            }
            line1(ui::format(shaped("[b9b9b9]{0}( {1} {2} )"),
                             tr(ui::format("WORD_STORE_ITEM{0}", 15 + reward.SubInfo_)), plainText(V), tr("WORD_DAY")));
            icon(kMemberships[reward.SubInfo_ - 1]);
            break;
        case REWARD_TYPE::EMOTICON:
            line1(ui::format(shaped("[b9b9b9]{0}( {1} {2} )"), tr("WORD_EMOTICON"), plainText(V), tr("WORD_DAY")));
            icon("Icon_Imoticon");
            break;
        case REWARD_TYPE::SPECIAL_MISSION:
            line1(ui::format(shaped("[ff7800]{0}( {1}{2} )"), tr("WORD_SPECIAL_MISSION"), amountText(V),
                             unitOf(reward.SubRewardType_, false)));
            // SubInfo_ picks the mission's text here, while SubRewardType_ gives the unit of the
            // amount.
            line2(StringManager::Instance().GetStringData_SpecialMission(reward.SubInfo_));
            icon("Icon_SPECIALmission");
            break;
        case REWARD_TYPE::SPECIAL_MISSION_DAILY:
            line1(ui::format(shaped("[ff7800]{0}( {1}{2} )"), tr("WORD_SPECIAL_MISSION_DAILY"), amountText(V),
                             unitOf(reward.SubRewardType_, true)));
            line2(tr("MEMBERSHIP_DAILY_SPECIAL_MISSION"));
            icon("Icon_SPECIALmission");
            break;
        case REWARD_TYPE::ZELKPOINT:
            // Replaces the white gradient set at the top, for this type only.
            Label_Explanation_01_->editEffects().gradientTop = ConstFunctions::GetColorFromRGB(194, 194, 194);
            Label_Explanation_01_->editEffects().gradientBottom = ConstFunctions::GetColorFromRGB(70, 70, 70);
            if (B1 <= 0) {
                line1(ui::format(shaped("[ffffff]{0}( {1} )"), tr("WORD_ZELKPOINT"), plainText(V)));
            } else {
                line1(ui::format(shaped("[ffffff]{0}( {1}+{2} )"), tr("WORD_ZELKPOINT"), plainText(V), plainText(B1)));
            }
            line3(tr("ZELKPOINT_EXPLAIN_2"));
            icon("zelk_point");
            break;
        case REWARD_TYPE::CHIP_2:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("WORD_TOKEN"), amountText(V)));
            icon("Icon_Token");
            break;
        case REWARD_TYPE::CHIP_DAILY:
            // In the daily rewards the value is the amount of one day and SubInfo_ the number of
            // days, so both are shown and not multiplied.
            line1(ui::format(shaped("[ffa800]{0} {1} {2}( {3} {4} )"), tr("WORD_DAILY_GIFT"), int{reward.SubInfo_},
                             tr("WORD_DAY"), amountText(V), tr("WORD_CHIP_2")));
            line2(tr("SHOPITEM_INFO_CHIP_DAILY_EXPLAIN", int{reward.SubInfo_}, amountText(V)));
            icon("Icon_Money");
            break;
        case REWARD_TYPE::CHIP2_DAILY:
            line1(ui::format(shaped("[ff7800]{0} {1} {2}( {3} {4} )"), tr("WORD_DAILY_GIFT"), int{reward.SubInfo_},
                             tr("WORD_DAY"), amountText(V), tr("WORD_TOKEN")));
            icon("Icon_Token");
            break;
        case REWARD_TYPE::GEM_DAILY:
            line1(ui::format(shaped("[fd44ff]{0} {1} {2}( {3} {4} )"), tr("WORD_DAILY_GIFT"), int{reward.SubInfo_},
                             tr("WORD_DAY"), amountText(V), tr("WORD_GEM")));
            icon("Icon_Dia");
            break;
        case REWARD_TYPE::NAME_CHANGE:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("CHANGE_NICKNAME"), countText(V)));
            icon("Icon_nick_recircle");
            break;
        case REWARD_TYPE::RANDOM_POCKET:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("ITEM_ETC_LUCKYBAG"), countText(V)));
            line2(tr("ITEM_ETC_INFO_LUCKYBAG"));
            icon("Icon_pocket");
            break;
        case REWARD_TYPE::CHANCE_ITEM:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("WORD_CHANCE_ITEM"), amountText(V)));
            line3(tr("CHANCE_ITEM_EXPLAIN"));
            icon("Icon_chance");
            break;
        case REWARD_TYPE::LADDER_COUNT:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("ITEM_ETC_SADARI"), countText(V)));
            line2(tr("ITEM_ETC_INFO_SADARI"));
            icon("Icon_Ladder_Circle");
            break;
        case REWARD_TYPE::THANKS_COUPON_USE_COUNT:
            line1(ui::format(shaped("[ff7800]{0}( {1} )"), tr("WORD_THANKS_COUPON_USABLE_COUNT"), countText(V)));
            icon("Icon_Coupon_Book");
            break;
        case REWARD_TYPE::GOLDHAMMER:
            line1(ui::format(shaped("[fac800]{0}[f8d9ff]( {1} )"), tr("WORD_GOLDEN_HAMMER"), countText(V)));
            line2(tr("SHOPITEM_GOLDEN_HAMMER_EXPLAIN"));
            icon("Icon_hamer_shop");
            break;
        case REWARD_TYPE::LOTTERY:
            line1(ui::format(shaped("[fac800]{0}[f8d9ff]( {1} )"), tr("WORD_LOTTERY"), countText(V)));
            line2(tr("WORD_LOTTERY"));
            icon("Icon_Furtune_Lottery");
            break;
        case REWARD_TYPE::COMMISSION_DISCOUNT: {
            // The rates are read only when they have come, and only by a step that they have.
            const auto& discount = UserInfoManager::Instance().SC_RST_COMMISSION_DISCOUNT_INFO_;
            // The order of the tests matters: the figures must be there before IsUse_ is read, and
            // the step must be below the size before it is used as an index.
            if (!discount || discount->IsUse_ != 1 || reward.SubInfo_ >= discount->Discount_Rate_.size()) {
                node().setActive(false);
                break;
            }
            // The same formatter as the membership cell's, so both show the same figure; SubInfo_
            // is a position in the list of rates, not a rate.
            const std::string text = KR_ShopItem_Month::discountText(discount->Discount_Rate_[reward.SubInfo_]);
            line1(ui::format(shaped("[70D7FF]{0}( {1}% )"), tr("COMMISION_DISCOUNT"), text));
            line3(tr("COMMISION_DISCOUNT_EXPLAIN", text));
            icon("Icon_CommitionDown");
            break;
        }
        // A reward of an unknown type takes no place in the dialog, rather than showing the last
        // text.
        default: node().setActive(false); break;
    }
}

}  // namespace zelk
