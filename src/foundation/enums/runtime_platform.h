#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace zelk {

// The kind of device that the client presents itself as.
BOOST_DEFINE_FIXED_ENUM_CLASS(RuntimePlatform, uint8_t, Android, IPhone, WebPlayer, Desktop)

}  // namespace zelk
