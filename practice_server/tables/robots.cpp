/*
 * Makes up robot players from a fixed list of characters. The number picks the name, nation and
 * photo, while money, level and record are drawn at random around them. Looking a robot up by
 * nickname finds its place in the list and builds it the same way, so the identity matches but the
 * purse and record are drawn afresh.
 */
#include "practice_server/tables/robots.h"

#include <algorithm>
#include <array>

#include "foundation/portraits.h"

namespace zelk::practice {
namespace {

struct Character {
    const char* name;
    int nation;
};

constexpr int kKorea = 119;
constexpr int kJapan = 111;
constexpr int kUnitedStates = 225;
constexpr int kFrance = 74;

constexpr auto kCharacters = std::to_array<Character>({
    {"달빛의여왕", kKorea}, {"AceHunter", kUnitedStates}, {"서울의타짜", kKorea},   {"Mina77", kKorea},
    {"행운의별빛", kKorea}, {"LuckyLeo", kFrance},        {"부산갈매기", kKorea},   {"Sakura9", kJapan},
    {"한방의인생", kKorea}, {"RiverRose", kUnitedStates}, {"제주의바람", kKorea},   {"Monsieur8", kFrance},
    {"황금의손길", kKorea}, {"NightOwl", kUnitedStates},  {"커피한잔해요", kKorea}, {"Kenji", kJapan},
    {"느긋한고수", kKorea}, {"VegasVic", kUnitedStates},  {"달콤한별사탕", kKorea},
});

constexpr int kLowestLevel = 3;
constexpr int kHighestLevel = 90;
constexpr int kGamesPerLevel = 40;
constexpr int64_t kMoneyUnit = 1'000;

}  // namespace

Robot makeRobot(engine::Random& random, int number, int64_t money) {
    // There are 19 characters, so number 20 gives the same one as number 1.
    const size_t index = static_cast<size_t>(number) % kCharacters.size();
    // Between 60 and 139 percent of the money, in whole thousands and never less than one: 50,000
    // gives 30,000 to 69,000.
    const int64_t purse = std::max<int64_t>(1, money / kMoneyUnit * random.range(60, 140) / 100) * kMoneyUnit;
    const int level = random.range(kLowestLevel, kHighestLevel + 1);
    const int games = level * kGamesPerLevel;
    // At level 10 there are 400 games, of which 44 to 53 percent are won: 176 to 212.
    const int wins = games * random.range(44, 54) / 100;
    return {.account = {.id = "robot" + std::to_string(index),
                        .nickname = kCharacters[index].name,
                        .chips = purse,
                        .tokens = purse},
            .profile = {.nation = kCharacters[index].nation,
                        .level = level,
                        .photo = static_cast<uint8_t>(portraits::kFirstAvatar + index % portraits::kAvatarCount),
                        .wins = wins,
                        .losses = games - wins}};
}

std::optional<Robot> robotNamed(engine::Random& random, std::string_view nickname, int64_t money) {
    const auto* found = std::ranges::find(kCharacters, nickname, &Character::name);
    if (found == kCharacters.end()) return std::nullopt;
    // The position is below the list's size, so makeRobot picks this same character again.
    return makeRobot(random, static_cast<int>(found - kCharacters.begin()), money);
}

}  // namespace zelk::practice
