#include "shop/view/bonus_info_zelkpoint.h"

#include <algorithm>
#include <array>

#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "shop/shop_info_manager.h"
#include "shop/view/shop_look.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr uint32_t kDay = 24 * 60 * 60;

struct Slot {
    const char* name;
    const char* badge;
};
// By bonus slot; the last two have names of their own and no text.
constexpr std::array<Slot, 10> kSlots{{
    {"BONUS_PLATINUM_CHANCE", "store_platinum"},
    {"BONUS_DIA_CHANCE", "store_diamond"},
    {"BONUS_GOLD_CHANCE", "store_gold"},
    {"BONUS_SILVER_CHANCE", "store_siver"},
    {"WORD_ALL_IN_BONUS", ""},
    {"WORD_FAMILY_BONUS", ""},
    {"WORD_VIP_BONUS", ""},
    {"WORD_SPECIAL_BONUS", ""},
    {"", ""},
    {"", ""},
}};

std::string slotName(size_t slot) {
    if (slot == 8) return "기타1";
    if (slot == 9) return "기타2";
    return tr(kSlots[slot].name);
}

// The pack with the greatest sale among those that have begun and not yet ended, -1 for none: a sale announced for
// later is no bonus yet.
int greatestSaleBegun(const ShopInfoManager& shop, uint32_t now) {
    int best = 0;
    int index = -1;
    shop.InApp_Item_List().forEach([&](const STORE_ITEM_INAPP& item) {
        const bool begun = item.EventUnixTime_Start < now && now <= item.EventUnixTime_End;
        if (begun && item.TimeSale_BonusRate_ > best) {
            best = item.TimeSale_BonusRate_;
            index = item.ItemIndex_;
        }
    });
    return index;
}

}  // namespace

void BonusInfo_ZelkPoint::bind(ui::Layout view) {
    view_ = std::move(view);
    Sprite_Bonus = view_.find<ui::Sprite>("Sprite_Bonus");
    Label_Bonus = view_.find<ui::Label>("Label_Bonus");
    if (view_.has("Label_Bonus_Right_")) Label_Bonus_Right_ = view_.find<ui::Label>("Label_Bonus_Right_");
    Parent_Time = view_.find("Parent_Time");
}

void BonusInfo_ZelkPoint::onEnable() {
    SendFunctions::SHOP_Req_BonusInfo();
}

void BonusInfo_ZelkPoint::Show() {
    node().setActive(true);
    Refresh();
}

BonusInfo_ZelkPoint::Read BonusInfo_ZelkPoint::readNow() {
    Read read;
    readInto(read);
    return read;
}

void BonusInfo_ZelkPoint::readInto(Read& read) {
    const ShopInfoManager& shop = ShopInfoManager::Instance();
    read.rates.clear();
    read.sales.clear();
    read.second = shop_look::countedSecond();
    read.language = static_cast<int>(StringManager::Instance().language());
    for (const CStoreBonusRate& rate : shop.List_StoreBonusRate())
        read.rates.insert(read.rates.end(), {rate.Rate, rate.EndDate, rate.IsTimeLimit});
    shop.InApp_Item_List().forEach([&read](const STORE_ITEM_INAPP& item) {
        read.sales.insert(read.sales.end(), {item.ItemIndex_, item.TimeSale_BonusRate_, item.EventUnixTime_Start,
                                             item.EventUnixTime_End});
    });
}

// Written anew on every frame, the box took a tenth of the game's thread at rest in the shop.
void BonusInfo_ZelkPoint::keepCurrent() {
    readInto(reading_);
    if (reading_ != read_) Refresh();
}

void BonusInfo_ZelkPoint::Refresh() {
    read_ = readNow();
    if (!Label_Bonus) return;
    ShopInfoManager& shop = ShopInfoManager::Instance();
    // Redrawn every frame, so the badge is shown or hidden once, at the end.
    std::string badge;
    const int best = greatestSaleBegun(shop, shop_look::countedSecond());
    if (best == -1 && shop.List_StoreBonusRate().empty()) {
        Sprite_Bonus->node().setActive(false);
        Label_Bonus->setKey("BONUS_NO_CHANCE");
        if (Label_Bonus_Right_) Label_Bonus_Right_->setText("");
        Parent_Time->setActive(false);
        return;
    }
    // Each bonus with its time left under it.
    std::vector<std::string> entries;
    int running = 0;
    const int64_t now = shop_look::countedSecond();
    for (size_t slot = 0; slot < shop.List_StoreBonusRate().size() && slot < kSlots.size(); ++slot) {
        const CStoreBonusRate rate = shop.List_StoreBonusRate()[slot];
        if (rate.Rate == 0) continue;
        const int64_t remaining = rate.EndDate - now;
        // One that has run out is cleared for every reader.
        if (rate.IsTimeLimit && remaining <= 0) {
            shop.RunningBonusRate(static_cast<STORE_BONUS_TYPE>(slot));
            continue;
        }
        if (slot <= 3) badge = std::string("shop/") + kSlots[slot].badge;
        ++running;
        const int64_t seconds = rate.IsTimeLimit ? remaining : -1;
        if (rate.Rate < 1 || seconds == 0) continue;
        std::string& text = entries.emplace_back(ui::format("[FFD26E]{0} : {1:N0}%", slotName(slot), rate.Rate));
        if (seconds != -1) text += "\n(" + ConstFunctions::GetStringTime_Second_DD(seconds) + ")";
    }
    if (best != -1) {
        const STORE_ITEM_INAPP* item = shop.GetItemData_InApp(static_cast<uint8_t>(best));
        const uint32_t unixNow = shop_look::countedSecond();
        if (item && item->EventUnixTime_End >= unixNow) {
            std::string& text = entries.emplace_back(
                ui::format("[FFD26E]{0} : {1} {2:N0}%", tr("TIME_BONUS"), tr("WORD_MAX"), item->TimeSale_BonusRate_));
            const uint32_t left = item->EventUnixTime_End - unixNow;
            text += left < kDay ? ui::format("\n ({0:D2}:{1:D2}:{2:D2})", left / 3600, left / 60 % 60, left % 60)
                                : ui::format("\n ({0} DAY)", left / kDay);
            ++running;
        }
    }
    write(entries);
    if (!badge.empty()) Sprite_Bonus->setSprite(badge);
    Sprite_Bonus->node().setActive(!badge.empty());
    if (running == 0) node().setActive(false);
}

// One bonus under another; with a second column, the bonuses are parted between the two where the taller column is
// the shortest, the first taking the more, so that a bonus never parts from its time.
void BonusInfo_ZelkPoint::write(const std::vector<std::string>& entries) {
    const auto linesOf = [](const std::string& entry) { return 1 + std::ranges::count(entry, '\n'); };
    int64_t total = 0;
    for (const std::string& entry : entries) total += linesOf(entry);
    size_t split = entries.size();
    if (Label_Bonus_Right_) {
        int64_t left = 0;
        int64_t tallest = total;
        for (size_t first = 0; first < entries.size(); ++first) {
            left += linesOf(entries[first]);
            if (const int64_t taller = std::max(left, total - left); taller < tallest) {
                tallest = taller;
                split = first + 1;
            }
        }
    }
    const auto joined = [&](size_t from, size_t to) {
        std::string text;
        for (size_t entry = from; entry < to; ++entry) text += (text.empty() ? "" : "\n") + entries[entry];
        return text;
    };
    Label_Bonus->setText(joined(0, split));
    if (Label_Bonus_Right_) Label_Bonus_Right_->setText(joined(split, entries.size()));
}

}  // namespace zelk
