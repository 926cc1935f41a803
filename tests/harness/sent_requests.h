#pragma once

// Journey::sent, apart from journey.h so that only the tests that ask see the whole server.

#include <vector>

#include "harness/journey.h"
#include "practice_server/core/server.h"

namespace zelk::test {

template <class Request>
std::vector<Request> Journey::sent() {
    return server().controls().received<Request>();
}

}  // namespace zelk::test
