#include "platform/curl_library.h"

#include <curl/curl.h>

#include <string>

#include "engine/core/log.h"

namespace zelk::platform {

void startCurl() {
    // Empty when it started.
    static const std::string failure = []() -> std::string {
        try {
            ZELK_LATE(kCurl, curl_global_init)(CURL_GLOBAL_DEFAULT);
            return {};
        } catch (const engine::LateLibrary::Missing& missing) {
            log::error("Without the web: {}", missing.what());
            return missing.what();
        }
    }();
    if (!failure.empty()) throw engine::LateLibrary::Missing(failure);
}

}  // namespace zelk::platform
