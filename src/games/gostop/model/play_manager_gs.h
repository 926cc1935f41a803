#pragma once

#include "foundation/base_singleton.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of Go-Stop, which outlives its scene.
class PlayManager_GS : public BaseSingleton<PlayManager_GS>, public EnteredTable {};

}  // namespace zelk
