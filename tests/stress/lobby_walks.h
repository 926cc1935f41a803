#pragma once

#include "stress/outings.h"

namespace zelk::test {

// Taps every button of the lobby, and every new one that this brings up, a few windows deep. Reports each web path
// that the client asks for on the way, with an outing that repeats those taps.
void walkThroughLobby(const std::function<void(const std::string& path, const Outing&)>& onRequest);

}  // namespace zelk::test
