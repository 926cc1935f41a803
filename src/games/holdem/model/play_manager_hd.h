#pragma once

#include "foundation/base_singleton.h"
#include "games/common/model/entered_table.h"

namespace zelk {

// The play model of Hold'em, which outlives its scene.
class PlayManager_HD : public BaseSingleton<PlayManager_HD>, public EnteredTable {};

}  // namespace zelk
