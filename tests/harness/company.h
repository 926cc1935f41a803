#pragma once

namespace zelk::test {

// Whether a player sits down among others or at a table of his own.
enum class Company { Others, Alone };

}  // namespace zelk::test
