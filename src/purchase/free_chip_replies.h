#pragma once

#include "purchase/protocol/free_chip_records.h"

namespace zelk::FreeChipReplies {

// Hides the wait circle; what the wall gave is credited and shown.
void Receive_AdPopcorn(const SC_RST_ADPOPCORN& record);

}  // namespace zelk::FreeChipReplies
