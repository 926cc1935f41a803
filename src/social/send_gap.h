#pragma once

#include "engine/core/clock.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The moments before which the next of each kind of line waits, on the game's real clock. They are kept for the run,
// through every window and scene, as the process keeps them; a client started again in the same process, as in tests
// that play one journey after another, begins with none.
struct SendGaps : BaseSingleton<SendGaps> {
    double lobby_chat_check_realtime_ = 0;
    double emoticon_check_realtime_ = 0;
    // The buddies' whereabouts, asked for as the list is shown.
    double buddy_list_detail_check_realtime_ = 0;
    double buddy_chat_check_realtime_ = 0;
};

// Whether the next may go now; if so, the one after it waits `seconds` more.
inline bool passesSendGap(double SendGaps::* kind, double seconds) {
    double& until = SendGaps::Instance().*kind;
    const double now = engine::gameClock().realNow();
    if (now < until) return false;
    until = now + seconds;
    return true;
}

}  // namespace zelk
