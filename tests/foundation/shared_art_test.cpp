#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/paths.h"
#include "engine/gfx/texture.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/resource_manager.h"
#include "ui/layout.h"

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

// The tables' art that carries words is drawn in Korean too, so that a Korean table shows no English word.
TEST(SharedArtTest, TableArtWithWordsHasAKoreanForm) {
    for (const std::string name :
         {"baccarat/felt_Normal", "baccarat/felt_Super6", "baccarat/score_PLAYER", "baccarat/score_BANKER",
          "blackjack/felt_shared", "blackjack/felt_solo", "blackjack/Icon_Win", "blackjack/Icon_Push",
          "blackjack/Icon_Sur02", "blackjack/shield"}) {
        EXPECT_TRUE(Texture::sprite(name)) << name;
        EXPECT_TRUE(Texture::sprite(name + "@ko")) << name;
    }
}

// Each picture of a value lists its body colour; the named colour is what the rest of the game tints with.
TEST(SharedArtTest, EveryPictureOfAValueWearsItsOneColour) {
    const std::regex picture(R"re(data-name="(\w+)\{0\}(\w*)"[^>]*data-each="([^"]*)")re");
    int checked = 0;
    for (const std::string file : {"chips.svg", "tokens.svg", "plaques.svg"}) {
        std::ifstream in(engine::contentPath("art/chips/" + file));
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator each(text.begin(), text.end(), picture), end; each != end; ++each) {
            // A row is "value,body,...".
            std::istringstream rows((*each)[3]);
            for (std::string entry; rows >> entry; ++checked) {
                const std::string value = entry.substr(0, entry.find(','));
                const std::string body = entry.substr(value.size() + 1, 7);
                EXPECT_EQ(Color::parse(body), ui::color("chip-" + value)) << (*each)[1] << value << " in " << file;
            }
        }
    }
    EXPECT_GE(checked, 4 * 20 + 2 * 6);
}

// The kit's chips, and stakes between them taking the chip they are paid with.
TEST(SharedArtTest, AStakeWearsTheColourOfItsChip) {
    const std::pair<int64_t, uint32_t> cases[] = {
        {100, 0x64739A},        {500, 0x0E9AA8},    {1'000, 0x2A72E5},   {5'000, 0xD22C42},
        {10'000, 0x12935F},     {50'000, 0xE07A1A}, {100'000, 0x20243A}, {1'000'000, 0xD6408F},
        {50'000'000, 0x8443D6}, {20'000, 0x12935F}, {1, 0x9A8468},
    };
    for (const auto& [stake, body] : cases) EXPECT_EQ(ResourceManager::ChipColour(stake), Color::rgb(body)) << stake;
    EXPECT_NE(ResourceManager::ChipColour(100'000), ResourceManager::ChipColour(500'000));
}

}  // namespace
}  // namespace zelk
