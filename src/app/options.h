#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/app_settings.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/language_type.h"

namespace zelk {

// What the command line may change. Anything left out comes from the settings file or the stored preferences.
struct AppOptions {
    // Ends the program after --help. A bad option throws std::runtime_error with one line.
    static AppOptions parse(int argc, char** argv, const std::string& description);

    // The settings file with these options applied.
    AppSettings settings() const;

    std::string webServer;
    std::optional<CLIENT_TYPE> edition;
    std::optional<OPEN_MARKET_TYPE> market;
    std::optional<LANGUAGE_TYPE> language;
    std::filesystem::path dataFolder;
};

}  // namespace zelk
