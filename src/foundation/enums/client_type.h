#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace zelk {

// The edition of the app.
BOOST_DEFINE_FIXED_ENUM_CLASS(CLIENT_TYPE, uint8_t, UNKNOWN, KOREAN, ASIA, Selvar, Drellon, Pastrel, Vorrik, ZIDADO,
                              DEZEDI, Quindle)

}  // namespace zelk
