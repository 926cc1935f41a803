#pragma once

#include "stress/outings.h"

namespace zelk::test {

// Taps every button of the lobby, and every new one that this brings up, a few windows deep. Reports each web path
// that the client asks for on the way, with an outing that repeats those taps.
void walkThroughLobby(const std::function<void(const std::string& path, const Outing&)>& onRequest);
// The same from what that button of the lobby opens, its buttons that many deep.
void walkFromLobby(std::string_view button, size_t depth,
                   const std::function<void(const std::string& path, const Outing&)>& onRequest);

}  // namespace zelk::test
