#include <gtest/gtest.h>

#include <set>

#include "engine/gfx/texture.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"

namespace zelk {
namespace {

// These are looked up by computed names and fall back to another picture, so a misspelt one would go unnoticed.
TEST(SharedArtTest, EveryKindOfRewardHasAnIcon) {
    for (int type = 1; type <= toInt(REWARD_TYPE::COMMISSION_DISCOUNT); ++type) {
        const std::string name = ConstFunctions::GetRewardTypeSpriteName(static_cast<REWARD_TYPE>(type));
        EXPECT_TRUE(Texture::sprite("rewards/" + name)) << name;
    }
}

TEST(SharedArtTest, EveryFlagIsNamedByANationCode) {
    constexpr int kNations = 253;
    std::set<std::string> codes;
    for (int nation = 0; nation < kNations; ++nation) {
        codes.insert("flags/" + std::string(ConstValues::GeoIP_country_code3(nation)));
    }
    ASSERT_TRUE(Texture::sprite("flags/AAA"));
    for (const std::string& flag : engine::spriteNames("flags/")) EXPECT_TRUE(codes.contains(flag)) << flag;
}

TEST(SharedArtTest, EveryDenominationHasAChipAndAToken) {
    for (const int64_t value : ConstValues::ChipValues_) {
        for (const std::string kind : {"Chip_", "Token_", "Chip_flat_", "Token_flat_"}) {
            EXPECT_TRUE(Texture::sprite("chips/" + kind + ConstFunctions::GetChipsShortStringForMark(value))) << value;
        }
    }
}

}  // namespace
}  // namespace zelk
