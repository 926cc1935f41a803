/*
 * Checks the last writes of the login and the settings at each update, and opens a message box
 * when one has failed. An answered box stays away until both writes succeed.
 */
#include "foundation/services/save_watch.h"

#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "platform/credentials.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using platform::WriteResult;

WriteResult worstWrite() {
    const WriteResult login = platform::credentials().lastWrite();
    return login != WriteResult::Written ? login : platform::preferences().lastWrite();
}

std::string messageFor(WriteResult failure) {
    if (failure == WriteResult::DiskFull) return tr("SAVE_FAILED_DISK_FULL");
    return tr("SAVE_FAILED_NOT_WRITABLE", platform::dataFolder().string());
}

}  // namespace

void SaveWatch::update() {
    const WriteResult result = worstWrite();
    if (result == WriteResult::Written) {
        acknowledged_ = false;
        return;
    }
    if (acknowledged_ || !box_.expired()) return;

    // Once this returns, only the callback holds the token, so box_ expires when the box lets its
    // callback go.
    const auto token = std::make_shared<bool>();
    box_ = token;
    tell(messageFor(result), whileAlive(*this, [this, token] { acknowledged_ = true; }));
}

}  // namespace zelk
