/*
 * Asks the platform for a permission and calls one of two callbacks with the outcome; the public
 * functions differ only in the permission they name.
 */
#include "foundation/services/android_permissions_manager.h"

#include "platform/question_dialog.h"

namespace zelk::AndroidPermissionsManager {
namespace {

void request(platform::Permission permission, std::function<void()> granted, std::function<void()> denied) {
    platform::requestPermission(permission, [granted = std::move(granted), denied = std::move(denied)](bool allowed) {
        // Either callback may be left empty: calling an empty std::function would throw, so it is
        // tested first.
        if (const auto& answer = allowed ? granted : denied) answer();
    });
}

}  // namespace

void RequestPermission_READ_EXTERNAL_STORAGE(std::function<void()> granted, std::function<void()> denied) {
    request(platform::Permission::ReadStorage, std::move(granted), std::move(denied));
}

void RequestPermission_GET_ACCOUNTS(std::function<void()> granted, std::function<void()> denied) {
    request(platform::Permission::Accounts, std::move(granted), std::move(denied));
}

}  // namespace zelk::AndroidPermissionsManager
