#pragma once

#include <string>
#include <string_view>

#include "foundation/persistent_singleton.h"

namespace zelk {

// Sends log lines to the web server, as many as it asked for. Never pass it a password, a receipt or a key.
class QvLogManager : public PersistentSingleton<QvLogManager> {
public:
    static constexpr std::string_view kNodeName = "QvLogManager";

    // A line is sent when LogLevel is at or below its kind.
    enum Level { kErrors = 1, kWarnings = 2, kPlainLines = 3, kSilent = 4 };

    void Web_Log(std::string msg);
    void Web_LogWarning(const std::string& text);
    void Web_LogError(const std::string& text);
    // To the local log, when the settings ask for a debug log.
    static void ShowLog(std::string_view text);

    // Set by the start-up check, before which there is no server to send to.
    int LogLevel = kSilent;

private:
    void send(std::string line);
};

}  // namespace zelk
