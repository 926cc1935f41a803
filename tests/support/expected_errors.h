#pragma once

#include <string>
#include <vector>

namespace zelk::test {

// A logged error fails the running test, unless the test takes it from here before it ends.
std::vector<std::string> takeLoggedErrors();

}  // namespace zelk::test
