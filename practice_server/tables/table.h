#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/enums/reward_type.h"
#include "games/common/protocol/poker_family_records.h"
#include "net/wire/shared_records.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/tables/robots.h"

namespace zelk::practice {

// The base of every game's table: who sits where, who hears what, and the clock that moves the game on. A table plays
// only while a person is seated. See docs/tables.md.
class Table : public engine::Object {
public:
    Table(Server& server, const Entry& entry);

    // For Tables, which owns it.
    void seatRobots();
    // Empty when the table is full.
    std::optional<int> sit(Session& session);
    // The client is ready, or has resumed: it is sent the whole table, and from then on all that happens.
    void sync(int seat);
    // By its own wish, or because the connection has ended.
    void leave(int seat);
    void animationFinished(int seat, const CS_FINISH_ANI& request);
    // What the player takes back to the lobby.
    LeaveTableReply farewell(const Account& account) const;
    // A robot at the table answers a person's chat line, unless the robots have spoken lately. `chat` is the game's
    // notice of a line.
    void letRobotAnswer(int speaker, MessageId chat);

    const Entry& entry() const { return entry_; }
    int seatCount() const { return static_cast<int>(players_.size()); }
    bool isTaken(int seat) const { return players_.at(seat).account != nullptr; }
    bool isRobot(int seat) const { return players_.at(seat).robot != nullptr; }
    bool isPerson(int seat) const { return isTaken(seat) && !isRobot(seat); }
    std::vector<int> takenSeats() const;
    int peopleCount() const;

    // Robots hear nothing, and nor does a client before its sync. A record that several games have needs its `id`.
    template <class Record>
    void send(int seat, const Record& record, MessageId id = Record::kId) const {
        if (const Player& player = players_.at(seat); player.watching) player.session->send(record, id);
    }

    template <class Record>
    void broadcast(const Record& record, MessageId id = Record::kId) const {
        for (int seat = 0; seat < seatCount(); ++seat) send(seat, record, id);
    }

protected:
    struct LevelPrize {
        REWARD_TYPE type = REWARD_TYPE::NONE;
        int64_t amount = 0;
    };

    // The seat has been taken: set it up and tell the others.
    virtual void onSat(int seat) = 0;
    // The player is still seated, but hears no more: refund or settle the stakes, and tell the others.
    virtual void onLeaving(int seat) = 0;
    // The seat is empty now, and somebody is still there: go on if the game was waiting for it.
    virtual void onLeft(int /*seat*/) {}
    virtual void sendSync(int seat) = 0;
    // The first person is watching: begin a round.
    virtual void start() = 0;
    // The last person has gone, and every timer has been dropped: return to the waiting state.
    virtual void stop() = 0;

    // Ends the present phase, with all its timers, and begins one that lasts this long.
    void phase(double seconds, std::function<void()> atEnd);
    // Within the present phase: a robot's move.
    void later(double seconds, std::function<void()> action);
    int secondsLeft() const;
    // A phase that ends when every client that is watching now has reported that state, or has left or resumed.
    void awaitAnimations(uint8_t state, double timeout, std::function<void()> then);

    Account& accountAt(int seat) const { return *players_.at(seat).account; }
    // Null for a robot.
    Session* sessionAt(int seat) const { return players_.at(seat).session.get(); }
    Profile& profileAt(int seat) const { return *players_.at(seat).profile; }
    // Of the money that this table is played for.
    int64_t& balanceAt(int seat) const { return *accountAt(seat).balance(entry_.table.money); }
    void describe(int seat, SeatOccupant& into) const;
    // The family that the seat's player wears, robot or person; empty for an empty seat or one without a family.
    FAMILY_REGI_INFO familyTagAt(int seat) const;
    // A sync record's tags, one for each of its seats.
    template <class Tags>
    void describeFamilies(Tags& into) const {
        for (size_t seat = 0; seat < into.size(); ++seat) into[seat] = familyTagAt(static_cast<int>(seat));
    }
    // Counts a game and its experience. The game pays the prize, when it pays the winnings.
    LevelPrize recordGame(int seat, int64_t net);
    int64_t dailyWinAt(int seat) const;
    // Between rounds: a robot that is out of money goes, and now and then one comes or goes anyway.
    void stirRobots();
    // Now and then a robot that has won or lost shows it, once the result has been seen. `emoticon` is the game's
    // notice.
    void letRobotReact(int seat, int64_t net, MessageId emoticon);
    // Clients tell games apart by this number, also across restarts.
    int64_t nextGameNumber(const std::string& game) const;

    Server& server() const { return server_; }
    engine::Random& random() const { return server_.random(); }

private:
    struct Player {
        Account* account = nullptr;
        Profile* profile = nullptr;
        Ref<Session> session;
        std::unique_ptr<Robot> robot;
        bool watching = false;
    };

    std::optional<int> freeSeat() const;
    void seatRobot();
    void take(int seat, Player player);
    void tellLobby() const;
    void dropTimers();
    void stopAwaiting(int seat);

    Server& server_;
    Entry entry_;
    std::vector<Player> players_;
    int nextRobot_ = 0;
    bool playing_ = false;

    std::vector<Timers::Handle> timers_;
    double phaseEnd_ = 0;
    uint8_t awaitedState_ = 0;
    std::set<int> awaitedSeats_;
    std::function<void()> afterAnimations_;
    double robotsQuietUntil_ = 0;
};

}  // namespace zelk::practice
