#pragma once

#include <cstdint>

#include "foundation/base_singleton.h"
#include "foundation/enums/declarations.h"
#include "foundation/unbuilt.h"

namespace zelk {

// Rewards for games played.
class GameCountEventManager : public BaseSingleton<GameCountEventManager> {
public:
    // Counted at the start of every game, whatever set it off: never a word to the player.
    void AddGameCount(GAME_TYPE /*game*/) { Unbuilt("game-count events", Toast::Never); }
    bool isSucceed() const { return false; }

    struct {
        uint8_t IsUse_ = 0;
    } SC_RST_GAMECOUNT_EVENT_INFO_;
};

}  // namespace zelk
