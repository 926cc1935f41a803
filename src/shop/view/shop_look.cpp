#include "shop/view/shop_look.h"

#include <array>

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/enums/language_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "lobby/top_bar/user_info.h"
#include "ui/label.h"

namespace zelk::shop_look {
namespace {

constexpr std::array kStripColors{
    ConstFunctions::GetColorFromRGB(195, 58, 57), ConstFunctions::GetColorFromRGB(113, 104, 104),
    ConstFunctions::GetColorFromRGB(195, 110, 2), ConstFunctions::GetColorFromRGB(70, 91, 96),
    ConstFunctions::GetColorFromRGB(16, 153, 45), ConstFunctions::GetColorFromRGB(195, 58, 180),
    ConstFunctions::GetColorFromRGB(0, 154, 167), ConstFunctions::GetColorFromRGB(0, 154, 167),
    ConstFunctions::GetColorFromRGB(0, 154, 167), ConstFunctions::GetColorFromRGB(0, 154, 167),
};

constexpr int32_t kSecondBand = 30'000;
constexpr int32_t kThirdBand = 100'000;
constexpr uint32_t kDay = 24 * 60 * 60;

// Pictures that no reward shares; the ZelkPoint packs and the memberships go by a prefix and a suffix.
constexpr std::array<std::string_view, 13> kShopPictures{"Icon_100k",
                                                         "Icon_800k",
                                                         "Icon_2M",
                                                         "Icon_5M",
                                                         "Icon_10M",
                                                         "Icon_20M",
                                                         "Icon_50M",
                                                         "Icon_Furtune_Lottery",
                                                         "Icon_nick_recircle",
                                                         "Icon_GoStop",
                                                         "Icon_Imoticon",
                                                         "shop_card_backs",
                                                         "ribbon"};

void paint(ui::Label& label, Color top, Color bottom) {
    label.editEffects().gradientTop = top;
    label.editEffects().gradientBottom = bottom;
}

}  // namespace

Color stripColor(int position) {
    return kStripColors[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(kStripColors.size()) - 1))];
}

void paintPrice(ui::Label& label, int32_t won) {
    using ConstFunctions::GetColorFromRGB;
    if (won < kSecondBand) {
        paint(label, GetColorFromRGB(88, 88, 88), GetColorFromRGB(255, 255, 255));
    } else if (won < kThirdBand) {
        paint(label, GetColorFromRGB(0, 255, 23), GetColorFromRGB(255, 206, 0));
    } else {
        paint(label, GetColorFromRGB(255, 58, 0), GetColorFromRGB(255, 206, 0));
    }
}

void paintZelkPoint(ui::Label& label) {
    paint(label, UserInfo::COLOR_ZELKPOINT, UserInfo::COLOR_ZELKPOINT_B);
}

void paintGem(ui::Label& label) {
    paint(label, UserInfo::COLOR_GEM, UserInfo::COLOR_GEM_B);
}

std::string sprite(std::string_view name) {
    if (name.starts_with("card_Back")) return "cards/" + std::string(name);
    const bool own = std::ranges::find(kShopPictures, name) != kShopPictures.end() ||
                     name.starts_with("150_Zelkpoint_") || name.ends_with("Class");
    if (own) return "shop/" + std::string(name);
    // A prize of real goods wears the badge that the tables' missions give it.
    if (name == "Untitled-4") return "blackjack/Untitled-4";
    return "rewards/" + std::string(name);
}

bool koreanLanguage() {
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
}

std::string amountText(int64_t value) {
    return koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(value)
                            : ConstFunctions::GetChipsShortStringForMark_M(value);
}

std::string countText(int64_t value) {
    return koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(value) : ConstFunctions::GetStringWith3Dot(value);
}

std::string plainText(int64_t value) {
    return ConstFunctions::GetStringWith3Dot(value);
}

std::string dollars(int32_t won) {
    return ui::format("$ {0:N2}", static_cast<float>(int64_t{won} - 10) / 1000.0f);
}

std::string storePrice(int32_t won) {
    if (koreanLanguage()) return ConstFunctions::GetChipsString(won) + tr("WORD_MONEY");
    return dollars(won);
}

bool runs(uint32_t start, uint32_t end, uint32_t now) {
    return start < now && now < end;
}

std::string countdown(uint32_t secondsLeft) {
    if (secondsLeft >= kDay) return ui::format("{0} DAY", secondsLeft / kDay);
    return ui::format("{0:D2}:{1:D2}:{2:D2}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
}

uint32_t countedSecond() {
    return static_cast<uint32_t>(gameClock().ambientUnixNow(engine::kAmbientHertz));
}

}  // namespace zelk::shop_look
