#pragma once

#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of Hold'em. Its table's controller owns it as a member, and copies the lobby's TableEntry into it as
// the scene starts; what must last from one visit to the next goes back to the lobby's TableKeepsake.
class PlayManager_HD : public EnteredTable {};

}  // namespace zelk
