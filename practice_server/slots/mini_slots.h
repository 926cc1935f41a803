#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/mini_slot_records.h"
#include "slots/protocol/slot_records.h"

// The lobby's three-reel mini slots and the slot beside the tables. The odds are in docs/slots.md.
namespace zelk::practice {

class MiniSlots {
public:
    // One slot of the lobby. Prize r pays PrizeValues_[r] bet units, times the multiplier; prize 1 is the jackpot.
    struct Slot {
        uint8_t index = 0;
        REWARD_TYPE betType = REWARD_TYPE::CHIP;
        int64_t betValue = 0;
        int64_t jackpotBase = 0;
        int64_t jackpot = 0;
        int64_t goalMin = 0;
        int64_t goalMax = 0;
        bool freeSpin = false;
        std::set<std::string> players;
        // The winners of each prize rank, the newest first.
        std::array<std::deque<EVENT_WON_USER>, slots::PRIZE_RANKS> winners;
    };
    // What a spin's reels show: 0 no win, 1 to 10 the symbol that lands three times.
    struct Outcome {
        uint8_t winIndex = 0;
    };

    static constexpr int64_t kInGameMinBet = 1;
    static constexpr int64_t kInGameMaxBet = 100;

    explicit MiniSlots(Server& server);

    Slot* slot(uint8_t index);
    // The next spins of the lobby's slots land on these, in turn, before the odds draw again.
    void queue(Outcome outcome) { queued_.push_back(outcome); }
    // The same for the slot beside the tables.
    void queueInGame(Outcome outcome) { queuedInGame_.push_back(outcome); }

    SC_RST_SLOT_INFO information() const;
    static SC_MINISLOT_PRIZE_INFO prizes();
    SC_RST_SLOT_WON_USER_LIST winnersOf(uint8_t index) const;
    void enter(Session& session, uint8_t index);
    void leave(Session& session, uint8_t index);
    SC_RST_SLOT_SPIN spin(Session& session, const CS_REQ_SLOT_SPIN& request);
    SC_RST_INGAMESLOT_SPIN spinInGame(Session& session, const CS_REQ_INGAMESLOT_SPIN& request);

    // What prize rank a symbol pays, and in what multiple of the stake's bet unit.
    static int rankOf(uint8_t winIndex);
    static int64_t payOf(uint8_t winIndex);
    static int64_t inGamePayOf(uint8_t winIndex);

private:
    Outcome draw(std::deque<Outcome>& queued);
    void announce(Slot& slot, const std::string& nickname, uint8_t winIndex, uint8_t multiplier, int64_t reward);

    Server& server_;
    std::map<uint8_t, Slot> slots_;
    std::deque<Outcome> queued_;
    std::deque<Outcome> queuedInGame_;
};

}  // namespace zelk::practice
