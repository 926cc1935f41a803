#pragma once

// The big lotto: lines of numbers that the players register with a coupon and gems. docs/events.md gives the price.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "practice_server/core/server.h"

namespace zelk::practice {

struct KeptLottoLines {
    std::vector<int32_t> numbers;  // seven a line, in the order they were registered
};
BOOST_DESCRIBE_STRUCT(KeptLottoLines, (), (numbers))

// The players' lines: `server.domain<BigLotto>()`.
class BigLotto {
public:
    explicit BigLotto(Server& server) : server_(server) {}

    KeptLottoLines& of(const Account& account);
    size_t lineCount(const Account& account) { return of(account).numbers.size() / kNumbersALine; }

    static constexpr size_t kNumbersALine = 7;

private:
    Server& server_;
};

}  // namespace zelk::practice
