#pragma once

#include "foundation/base_singleton.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of Badugi, which outlives its scene.
class PlayManager_BD : public BaseSingleton<PlayManager_BD>, public EnteredTable {};

}  // namespace zelk
