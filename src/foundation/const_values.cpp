#include "foundation/const_values.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include "foundation/app_settings.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/enums/runtime_platform.h"
#include "net/wire/define_val.h"

namespace zelk::ConstValues {
namespace {

AppSettings currentSettings;

}  // namespace

CLIENT_TYPE CLIENT_TYPE_ = CLIENT_TYPE::Pastrel;
RuntimePlatform Platform_ = RuntimePlatform::Android;
OPEN_MARKET_TYPE MarketType_ = OPEN_MARKET_TYPE::M_ANDROID;
std::string BundleVersion_;
bool IsUseLog_ = false;
std::string InitWebServerIP_;
std::string WebServerIP_;
std::string NodeServerIP;
std::string GameServerIP_;
int32_t GameServerPort_ = 0;
std::string AppURL_;
std::string AppURL2_{kNoSecondLink};

void Init(const AppSettings& settings) {
    currentSettings = settings;
    CLIENT_TYPE_ = settings.edition;
    Platform_ = settings.platform;
    MarketType_ = settings.market;
    IsUseLog_ = settings.debugLog;
    InitWebServerIP_ = settings.webServer;
    WebServerIP_.clear();
    NodeServerIP.clear();
    GameServerIP_.clear();
    GameServerPort_ = 0;
    AppURL_ = settings.storePage;
    AppURL2_ = kNoSecondLink;
    MakeBundleVersion();
}

const AppSettings& Settings() {
    return currentSettings;
}

std::string Setting(std::string_view name) {
    return currentSettings.value(name, CLIENT_TYPE_);
}

void MakeBundleVersion() {
    using boost::describe::enum_to_string;
    BundleVersion_ = fmt::format("{}_{}_{}_{}_{}", kAppVersion, enum_to_string(CLIENT_TYPE_, ""),
                                 enum_to_string(Platform_, ""), toInt(MarketType_), DEFINE_VAL::VERSION_CODE);
}

bool SetClientType(int64_t number) {
    const auto edition = enumBetween(number, CLIENT_TYPE::KOREAN, CLIENT_TYPE::Quindle);
    if (edition) CLIENT_TYPE_ = *edition;
    return edition.has_value();
}

bool IsKoreanEdition() {
    using enum CLIENT_TYPE;
    return CLIENT_TYPE_ == KOREAN || CLIENT_TYPE_ == Pastrel || CLIENT_TYPE_ == Vorrik;
}

bool IsGoStopEdition() {
    return CLIENT_TYPE_ == CLIENT_TYPE::Drellon || CLIENT_TYPE_ == CLIENT_TYPE::Pastrel;
}

}  // namespace zelk::ConstValues
