// The pictures of the offers, which say what each holds in the player's language.

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

#include "foundation/enums/reward_type.h"
#include "practice_server/shop/catalogue.h"
#include "practice_server/web/painter.h"

namespace zelk::practice {
namespace {

// The language's number that the client puts after the picture's name.
constexpr char kKorean = '1';

// Puts a comma before every third digit from the right, for amounts of zero or more; a minus sign
// would be counted as a digit.
std::string grouped(int64_t amount) {
    std::string digits = std::to_string(amount);
    // Going from the right keeps the positions still to come valid: 1234567 becomes 1234,567 at 4
    // and 1,234,567 at 1. The index is signed because it has to fall to 0 or below to end the
    // loop.
    for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// Gives an empty string for any other kind of reward, and callers then leave the line out of the
// picture.
std::string rewardLine(REWARD_TYPE type, int64_t value, bool korean) {
    const std::string amount = grouped(value);
    switch (type) {
        case REWARD_TYPE::CHIP: return korean ? fmt::format("칩 {}", amount) : fmt::format("{} chips", amount);
        case REWARD_TYPE::GEM: return korean ? fmt::format("젬 {}개", amount) : fmt::format("{} gems", amount);
        case REWARD_TYPE::ZELKPOINT:
            return korean ? fmt::format("젤크포인트 {}", amount) : fmt::format("{} Zelk Points", amount);
        default: return {};
    }
}

// Rows that hold no good have IsShow_ unset, so what stands in their type cannot count as gems.
bool holdsGems(const StoreRewards& rewards) {
    return std::ranges::any_of(rewards, [](const STORE_REWARD_INFO& reward) {
        return reward.IsShow_ != 0 && static_cast<REWARD_TYPE>(reward.RewardType_) == REWARD_TYPE::GEM;
    });
}

OfferPicture ofOffer(const STORE_ITEM_SPECIAL& offer, std::string title, bool korean) {
    OfferPicture picture{.title = std::move(title), .gems = holdsGems(offer.Reward_Info_)};
    for (int row = 0; row < offer.RewardCount_; ++row) {
        // at() throws should RewardCount_ ever exceed the array, instead of reading past it.
        const STORE_REWARD_INFO& reward = offer.Reward_Info_.at(static_cast<size_t>(row));
        std::string line = rewardLine(static_cast<REWARD_TYPE>(reward.RewardType_), reward.RewardValue_, korean);
        if (!line.empty()) picture.lines.push_back(std::move(line));
    }
    // Both tests together keep the divisor above zero, and leave an offer that is free or not
    // reduced without a ribbon.
    if (offer.ItemCost_Ori_ > offer.ItemCost_ && offer.ItemCost_ > 0) {
        // Widened before the multiplication so that large prices do not overflow. 33,000 of 55,000
        // is 60, hence 40% off. The division rounds down, so an uneven discount shows rounded up.
        const int64_t off = 100 - int64_t{offer.ItemCost_} * 100 / offer.ItemCost_Ori_;
        picture.ribbon = korean ? fmt::format("{}% 할인", off) : fmt::format("{}% OFF", off);
    }
    return picture;
}

// Gives the first match in list order, or null. The pointer leads into shop.offers, so the
// catalogue must outlive it.
const STORE_ITEM_SPECIAL* offerOf(const ShopCatalogue& shop, bool firstPurchase) {
    const auto found = std::ranges::find_if(shop.offers, [&](const STORE_ITEM_SPECIAL& offer) {
        // Identifiers 1 to 99 are first-purchase offers, other numbers special ones; 0 belongs to
        // neither, whichever is asked for.
        return (offer.Identifier_ >= 1 && offer.Identifier_ < 100) == firstPurchase && offer.Identifier_ != 0;
    });
    return found == shop.offers.end() ? nullptr : &*found;
}

// The time sale's bonus and how many packs it runs on, at the latest end among the sales that run now.
std::optional<OfferPicture> timeSale(const ShopCatalogue& shop, int64_t now, bool korean) {
    int packs = 0;
    uint16_t rate = 0;
    for (const STORE_ITEM_INAPP& item : shop.inApp) {
        // The end is exclusive: a sale whose end equals now is over. In the practice catalogue
        // packs 4 and 5 pass, while pack 6 is skipped because it has not started.
        if (item.TimeSale_BonusRate_ == 0 || item.EventUnixTime_Start > now || item.EventUnixTime_End <= now) continue;
        ++packs;
        rate = std::max(rate, item.TimeSale_BonusRate_);
    }
    // Without a running sale there is no picture, and the web handler answers 404.
    if (packs == 0) return std::nullopt;
    // The popup tells the rate under the picture, so it wears no ribbon.
    if (korean) {
        return OfferPicture{.title = "타임 세일",
                            .lines = {fmt::format("젤크포인트 +{}%", rate), fmt::format("칩 패키지 {}종", packs)}};
    }
    return OfferPicture{.title = "Time sale",
                        .lines = {fmt::format("+{}% Zelk Points", rate), fmt::format("on {} chip packs", packs)}};
}

// A price in won as the shop shows it: in won in Korean, else in dollars, as the stores price the same product.
std::string priceLine(int64_t won, bool korean) {
    if (korean) return grouped(won) + " 원";
    // Works in whole cents: 5,500 won gives 549, shown as $ 5.49. The padding to two digits below
    // matters for 1,100 won, whose 109 cents must read 1.09.
    const int64_t cents = (won - 10) / 10;
    return fmt::format("$ {}.{:02}", cents / 100, cents % 100);
}

}  // namespace

std::string paintEventPicture(const SC_RST_STORE_LIST_NEW& store, uint8_t categoryIndex, std::string_view file) {
    // "2/event_item.png": the language's folder, then the picture.
    const auto cut = file.find('/');
    if (cut == std::string_view::npos || file.substr(cut + 1) != "event_item.png") return {};
    // Every folder but Korean's gets the English picture.
    const bool korean = file.substr(0, cut) == std::string_view(&kKorean, 1);
    // Count_ comes with the list, so it is capped at the array's size before the span is cut.
    const auto items =
        std::span(store.StoreItemList_).first(std::min<size_t>(store.Count_, store.StoreItemList_.size()));
    const auto item = std::ranges::find_if(items, [&](const STORE_ITEM_DATA_NEW& candidate) {
        return candidate.Category_ == toInt(STORE_CATEGORY::EVENT) && candidate.Category_Index_ == categoryIndex;
    });
    if (item == items.end()) return {};

    OfferPicture picture{.title = korean ? "이벤트 특가" : "Event special"};
    for (const REWARD_INFO& reward : item->Reward_List_) {
        std::string line = rewardLine(reward.RewardType_, reward.RewardValue_, korean);
        if (!line.empty()) picture.lines.push_back(std::move(line));
        picture.gems = picture.gems || reward.RewardType_ == REWARD_TYPE::GEM;
    }
    // The price goes in after the goods, so it stands as the last line.
    picture.lines.push_back(priceLine(item->PayValue_, korean));
    return paintOffer(file, picture);
}

std::string paintOfferPicture(const ShopCatalogue& shop, int64_t now, std::string_view file) {
    // "special_2.png": the offer, then the language.
    constexpr std::string_view kExtension = ".png";
    if (!file.ends_with(kExtension)) return {};
    file.remove_suffix(kExtension.size());
    // Searched from the end because offer names hold underscores themselves: "first_purchase_2"
    // must split into "first_purchase" and "2".
    const auto cut = file.rfind('_');
    if (cut == std::string_view::npos) return {};
    const bool korean = file.substr(cut + 1) == std::string_view(&kKorean, 1);
    const std::string_view offer = file.substr(0, cut);

    // Stays empty for an unknown name, for an offer missing from the catalogue and for a time sale
    // that does not run; all three end in the empty result.
    std::optional<OfferPicture> picture;
    if (offer == "first_purchase") {
        if (const STORE_ITEM_SPECIAL* first = offerOf(shop, true)) {
            picture = ofOffer(*first, korean ? "첫 구매 특별 혜택" : "First buy special", korean);
        }
    } else if (offer == "special") {
        if (const STORE_ITEM_SPECIAL* special = offerOf(shop, false)) {
            picture = ofOffer(*special, korean ? "스페셜 패키지" : "Special pack", korean);
        }
    } else if (offer == "time_sale") {
        picture = timeSale(shop, now, korean);
    }
    // The extension has been cut off by now, so paintOffer is given "special_1", not
    // "special_1.png".
    return picture ? paintOffer(file, *picture) : std::string{};
}

}  // namespace zelk::practice
