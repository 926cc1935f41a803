/*
 * Keeps the shared table pictures in maps from a number to a Texture, filled in one pass on first
 * use. The getters over these maps turn their arguments into a key and go through lookUp, which
 * loads if needed and answers an unknown key with an empty Texture. Cards are keyed by shape and
 * rank together, chips by their value, the rest by position. ChipColour and GetParticleTexture_PK
 * work without the maps.
 */
#include "foundation/resource_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/game_type.h"
#include "foundation/user_info_manager.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr int kRanks = 13;
constexpr int kNoCard = -1;
constexpr int kCardBacks = 15;
constexpr int kDigits = 10;
constexpr std::string_view kNumerals = "0123456789KMB";
// The position is the key that GetPotNumberTexture_PK is given, so the order matters: "K" is 11
// here, after the comma, but 10 in kNumerals.
constexpr std::string_view kPotNumerals[] = {"00", "01", "02",    "03", "04", "05", "06",    "07",
                                             "08", "09", "comma", "K",  "M",  "B",  "dollar"};

// A shape owns a run of 13 keys: shape 2 with number 5 gives 2 * 13 + 5 - 1 = 30. A number outside
// 1 to 13 would fall into another shape's run, so it becomes kNoCard, a key that Load never
// stores.
int64_t cardKey(int64_t shape, int number) {
    return number >= 1 && number <= kRanks ? shape * kRanks + number - 1 : kNoCard;
}

}  // namespace

void ResourceManager::Load() {
    // The flag is set before the work, so later calls stop here even if some picture came back
    // empty.
    if (std::exchange(loaded_, true)) return;
    // Each key comes from what the picture shows, so a missing one shifts no other.
    for (int shape = 0; shape < toInt(CARD_SHAPE::COUNT); ++shape) {
        for (int number = 1; number <= kRanks; ++number) {
            const std::string card = fmt::format("{}_{:02}", ConstValues::CARD_SHAPE_NAME_ARRAY[shape], number);
            faces_[cardKey(shape, number)] = Texture::sprite("cards/" + card);
            pokerFaces_[cardKey(shape, number)] = Texture::sprite("cards/Poker_" + card);
        }
    }
    for (int index = 0; index < kCardBacks; ++index) {
        backs_[index] = Texture::sprite(fmt::format("cards/card_Back{:02}", index));
    }
    for (const int64_t value : ConstValues::ChipValues_) {
        const std::string mark = ConstFunctions::GetChipsShortStringForMark(value);
        chips_[value] = Texture::sprite("chips/Chip_" + mark);
        tokens_[value] = Texture::sprite("chips/Token_" + mark);
    }
    for (int index = 0; index < std::ssize(kPotNumerals); ++index) {
        potNumerals_[index] = Texture::sprite(fmt::format("digits/poker_{}", kPotNumerals[index]));
    }
    for (int index = 0; index < std::ssize(kNumerals); ++index) {
        numerals_[index] = Texture::sprite(fmt::format("digits/{}", kNumerals[index]));
    }
}

Texture ResourceManager::GetCardTexture(int shape, int number) {
    return lookUp(faces_, cardKey(shape, number));
}

Texture ResourceManager::GetCardTexture_PK(int shape, int number) {
    return lookUp(pokerFaces_, cardKey(shape, number));
}

Texture ResourceManager::GetCardBackTexture(int index) {
    return lookUp(backs_, index);
}

Texture ResourceManager::GetChipTexture(GAME_TYPE game, int64_t ChipValue) {
    // Only a value listed in ChipValues_ has an entry; an amount between two chips is not rounded
    // down as in ChipColour.
    return lookUp(UserInfoManager::Instance().playsForTokens(game) ? tokens_ : chips_, ChipValue);
}

Color ResourceManager::ChipColour(int64_t amount) {
    // The values run from the largest down.
    const auto chip =
        std::ranges::find_if(ConstValues::ChipValues_, [amount](int64_t value) { return value <= amount; });
    // An amount below the smallest chip finds nothing and takes the last value. With chips of
    // 1000, 500 and 100, say, 700 gives 500 and 50 gives 100.
    const int64_t value = chip == ConstValues::ChipValues_.end() ? ConstValues::ChipValues_.back() : *chip;
    return ui::color("chip-" + ConstFunctions::GetChipsShortStringForMark(value));
}

Texture ResourceManager::GetTableNumberTexture(int digit) {
    // The same map holds "K", "M" and "B" at 10 to 12, and the bound keeps them out. A negative
    // digit has no entry.
    return digit < kDigits ? lookUp(numerals_, digit) : Texture();
}

Texture ResourceManager::Get_MinMax_Texture(int index) {
    return lookUp(numerals_, index);
}

Texture ResourceManager::GetPotNumberTexture_PK(int number) {
    return lookUp(potNumerals_, number);
}

Texture ResourceManager::GetChipMaterial_PK(int64_t ChipValue) {
    return GetChipTexture(GAME_TYPE::POKER, ChipValue);
}

Texture ResourceManager::GetParticleTexture_PK(int num) {
    constexpr int kFirst = 3;
    constexpr int kLast = 9;
    if (num < kFirst || num > kLast) return {};
    return Texture::sprite(fmt::format("poker/pedigree_{:02}", num));
}

Texture ResourceManager::lookUp(const Textures& textures, int64_t key) {
    // This may fill the very map that textures refers to, so it has to come before the search.
    Load();
    const auto found = textures.find(key);
    return found == textures.end() ? Texture() : found->second;
}

}  // namespace zelk
