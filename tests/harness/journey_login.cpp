/*
 * Logs in as a guest by taps alone, passing the film and the terms only where they show.
 */
#include "harness/journey.h"
#include "net/login_request_list.h"

namespace zelk::test {

void Journey::logInAsGuest() {
    waitUntil([this] { return sees("BTN_Skip") || sees("BTN_Guest_"); }, "the opening film or the login panel");
    if (sees("BTN_Skip")) tap("BTN_Skip");
    tap("BTN_Guest_");
    if (sees("Panel_Terms_Service_")) {
        tap("Check_0");
        tap("BTN_Agree");
    }
    const auto& requests = LoginRequestList::Instance();
    // The list is empty before the login too, so it must first be seen filled.
    waitUntil([&] { return !requests.empty(); }, "the login");
    waitUntil([&] { return requests.empty(); }, "the requests after the login");
}

}  // namespace zelk::test
