#pragma once

#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of Go-Stop. Its table's controller owns it as a member, and copies the lobby's TableEntry into it as
// the scene starts; what must last from one visit to the next goes back to the lobby's TableKeepsake.
class PlayManager_GS : public EnteredTable {};

}  // namespace zelk
