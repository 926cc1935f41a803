#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Rewards for games played.
class GameCountEventManager : public BaseSingleton<GameCountEventManager> {
public:
    void AddGameCount(GAME_TYPE /*game*/) { Unbuilt("game-count events"); }
    bool isSucceed() const { return false; }

    struct {
        uint8_t IsUse_ = 0;
    } SC_RST_GAMECOUNT_EVENT_INFO_;
};

}  // namespace zelk
