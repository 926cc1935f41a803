#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enums/client_type.h"
#include "foundation/enums/open_market_type.h"
#include "foundation/enums/runtime_platform.h"

namespace zelk {

// What a release is configured with: the contents of content/settings.json.
struct AppSettings {
    // Throws std::runtime_error, naming the fault, when the file is missing or a value is not one of ours.
    static AppSettings load(const std::filesystem::path& file);
    static AppSettings loadBuiltIn();

    // An entry of "values": links, addresses and keys of single features. An entry named "<name>.<edition>" holds over
    // the plain one in that edition. Empty when there is neither.
    std::string value(std::string_view name, CLIENT_TYPE forEdition) const;

    std::string webServer;
    std::vector<std::string> developmentServers;  // these skip the edition check
    std::string storePage;
    std::string argsKey;
    // The initialisation vector of the Args field, as bytes; "argsIv" holds it in hexadecimal.
    std::string argsIv;
    CLIENT_TYPE edition = CLIENT_TYPE::Pastrel;
    RuntimePlatform platform = RuntimePlatform::Android;
    OPEN_MARKET_TYPE market = OPEN_MARKET_TYPE::M_ANDROID;
    bool debugLog = false;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace zelk
