#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace zelk {

// The store that the client buys through.
BOOST_DEFINE_FIXED_ENUM_CLASS(OPEN_MARKET_TYPE, uint8_t, UNKNOWN, M_ANDROID, M_IOS, M_ONESTORE, M_FACEBOOK, M_ZIDADO,
                              M_DEZEDI, M_PAYAPP, M_RE2)

}  // namespace zelk
