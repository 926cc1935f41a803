#pragma once

#include "foundation/base_singleton.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of seven-card poker, which outlives its scene.
class PlayManager_PK : public BaseSingleton<PlayManager_PK>, public EnteredTable {};

}  // namespace zelk
