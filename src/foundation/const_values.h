#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace zelk {
struct AppSettings;

// Declared only: what names their enumerators includes them.
enum class CLIENT_TYPE : uint8_t;
enum class OPEN_MARKET_TYPE : uint8_t;
enum class RuntimePlatform : uint8_t;
}  // namespace zelk

// The client's configuration. Init sets every variable here, so a restarted client inherits nothing.
namespace zelk::ConstValues {

void Init(const AppSettings& settings);
const AppSettings& Settings();

// A link, address or key from the "values" of the settings file, for the running edition.
std::string Setting(std::string_view name);

// Builds BundleVersion_ from the edition, platform and market as they stand now.
void MakeBundleVersion();

// Switches to the edition that a server names. False, and no change, for a number that is no edition.
bool SetClientType(int64_t number);

// These show amounts without a currency sign.
bool IsKoreanEdition();
bool IsGoStopEdition();

// The three-letter code of a nation number, which is also the name of its flag; "AAA" for an unknown one.
std::string_view GeoIP_country_code3(int nationCode);

extern CLIENT_TYPE CLIENT_TYPE_;
extern RuntimePlatform Platform_;
extern OPEN_MARKET_TYPE MarketType_;
extern std::string BundleVersion_;
extern bool IsUseLog_;

// Base addresses, to which an endpoint's path is appended. All but the first are filled by the start-up web check.
extern std::string InitWebServerIP_;
extern std::string WebServerIP_;
extern std::string NodeServerIP;
extern std::string GameServerIP_;
extern int32_t GameServerPort_;

extern std::string AppURL_;
extern std::string AppURL2_;
inline constexpr std::string_view kNoSecondLink = "not";

inline constexpr std::string_view kAppVersion = "4.02";

// Where pooled cards and chips wait out of sight.
inline constexpr glm::vec3 CARD_HIDE_POS_{100, 100, 100};

inline constexpr std::array<std::string_view, 4> CARD_SHAPE_ARRAY{"♠", "◆", "♥", "♣"};
inline constexpr std::array<std::string_view, 4> CARD_SHAPE_NAME_ARRAY{"Spade", "Dia", "Heart", "Clover"};

inline constexpr std::array<int64_t, 19> ChipValues_{
    10'000'000'000, 5'000'000'000, 1'000'000'000, 500'000'000, 100'000'000, 50'000'000, 10'000'000,
    5'000'000,      1'000'000,     500'000,       100'000,     50'000,      10'000,     5'000,
    1'000,          500,           100,           50,          10};

}  // namespace zelk::ConstValues
