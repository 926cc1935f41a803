/*
 * Filters log lines by LogLevel and starts a web request for each that passes. Warnings and errors
 * that pass also go to the local log.
 */
#include "foundation/services/qv_log_manager.h"

#include "engine/core/log.h"
#include "foundation/const_values.h"
#include "net/web/www_manager.h"

namespace zelk {

void QvLogManager::Web_Log(std::string msg) {
    if (LogLevel <= kPlainLines) send(std::move(msg));
}

void QvLogManager::Web_LogWarning(const std::string& text) {
    // The initial kSilent, 4, is above every kind, so nothing passes until LogLevel is lowered.
    if (LogLevel > kWarnings) return;
    log::info("{}", text);
    send(" Warning : " + text);
}

void QvLogManager::Web_LogError(const std::string& text) {
    if (LogLevel > kErrors) return;
    log::warning("{}", text);
    send(" Error : " + text);
}

void QvLogManager::ShowLog(std::string_view text) {
    if (ConstValues::IsUseLog_) log::info("{}", text);
}

void QvLogManager::send(std::string line) {
    startRoutine(WWWManager::Instance().web_log(std::move(line)));
}

}  // namespace zelk
