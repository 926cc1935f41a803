#pragma once

// The missions that the Baccarat and Blackjack tables feed: the collection missions and the win streaks.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "events/protocol/collection_mission_records.h"
#include "foundation/enums/game_type.h"
#include "games/common/protocol/playing_card.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

class Table;

// A person's settled hand: the cards that it showed, what was staked and what it won or lost.
struct PlayedHand {
    GAME_TYPE game{};
    uint8_t level = 0;
    int64_t staked = 0;
    int64_t net = 0;
    std::vector<PlayingCard> cards;
};

// Called by the table for each person who staked in the round, once the round is settled.
void missionsSawHand(Server& server, const Table& table, int seat, Session& session, const PlayedHand& hand);

// One player's collection missions, as the server keeps them: `server.domain<CollectionMissions>()`.
class CollectionMissions {
public:
    struct Kept;

    explicit CollectionMissions(Server& server);

    // Every mission of the account, with its time left as of now.
    std::vector<COLLECTION_MISSION_DATA> missionsOf(const Account& account);
    COLLECTION_MISSION_DATA* find(const Account& account, int type);
    // Sends the mission's state as the server now sees it.
    void tellUpdate(Session& session, const COLLECTION_MISSION_DATA& mission);
    // The running mission times out that many seconds from now.
    void setDeadline(const Account& account, int type, int seconds);
    // The same, told to the player at once, for a test that would otherwise sit out a quarter of an hour.
    void setSecondsLeft(Session& session, int type, int seconds);

    void sawHand(Session& session, const PlayedHand& hand);

private:
    Kept& keptOf(const Account& account);
    void timeOut(const std::string& accountId, int type);
    // The time to extend a failed mission has run out.
    void lapse(const std::string& accountId, int type);
    void tellOwner(const std::string& accountId, int type);
    void schedule(const Account& account, const COLLECTION_MISSION_DATA& mission);

    Server& server_;
};

}  // namespace zelk::practice
