#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"

namespace zelk {

// Rewards for games played.
class GameCountEventManager : public BaseSingleton<GameCountEventManager> {
public:
    bool isSucceed() const { return false; }

    struct {
        uint8_t IsUse_ = 0;
    } SC_RST_GAMECOUNT_EVENT_INFO_;
};

}  // namespace zelk
