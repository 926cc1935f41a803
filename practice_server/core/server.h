#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/random.h"
#include "net/traffic.h"
#include "practice_server/core/accounts.h"
#include "practice_server/core/controls.h"
#include "practice_server/core/session.h"
#include "practice_server/core/store.h"
#include "practice_server/core/timers.h"
#include "practice_server/core/web_server.h"

namespace zelk::practice {

// Stands in for the game and web servers, on loopback. Every handler and timer runs inside `poll`, on the caller's
// thread, so a domain needs no locks. See docs/network.md.
class Server : public engine::Object {
public:
    struct Options {
        // Of the web server and of the game server; 0 lets the system choose.
        uint16_t port = 0;
        uint16_t gamePort = 0;
        // Without one, nothing outlasts the run.
        std::filesystem::path dataDir;
        uint64_t seed = 1;
        // The calendar time at which the clock reads 0; by default, the present.
        std::optional<double> unixAtStart;
        // Opens the `Args` field; by default, the key of the game's settings file.
        std::string argsKey;
        std::string argsIv;
        // Remember what clients send, for a test to read.
        bool keepRequests = false;
        // Whether it brings up anything unasked: notices, the first-run tutorial, the daily reckoning.
        bool announces = true;
        // The daily ranking live from the web, round the player's own rank, in place of the pages of each day.
        bool liveDailyRanking = false;
    };

    // Listens at once, with every domain in place. Throws when the port is taken.
    explicit Server(Options options);
    ~Server() override;

    // Moves the clock to `now`, in seconds since the start, and does whatever is due or has arrived. Sleeps up to
    // `patience` when nothing has.
    void poll(double now, std::chrono::milliseconds patience = {});
    // The clock's share of that, which costs no system call while nothing is due.
    void advance(double now);
    // Whether nothing is in flight between the server and a client that reports this traffic and this many web
    // requests waiting for their answers. Until then, poll.
    bool isSettledWith(const Traffic& client, int webRequestsInFlight) const;

    // Sets the handler of a request, in place of any earlier one: void(Session&, const Record&), or void(Session&).
    template <wire::Message Record, class Handler>
    void on(Handler handler) {
        on<Record>(Record::kId, std::move(handler));
    }

    template <wire::Message Record, class Owner, class Method>
    void on(Owner* owner, Method Owner::* method) {
        on<Record>(Record::kId, std::bind_front(method, owner));
    }

    template <wire::Packet Record, class Handler>
    void on(MessageId id, Handler handler) {
        handlers_[id.key()] = [handler = std::move(handler)](Session& session, FrameView frame) {
            const auto record = PacketUtil::Deserialize<Record>(frame);
            if (!wire::isValid(record)) throw wire::Error("a request that is out of range");
            if constexpr (std::is_invocable_v<const Handler&, Session&, const Record&>) {
                handler(session, record);
            } else {
                handler(session);
            }
        };
    }

    // A domain that keeps state: made with `T(Server&)` on first use, and kept to the end.
    template <class T>
    T& domain() {
        return domains_.get<T>(*this);
    }

    // Oldest first, logged in or not.
    std::vector<Ref<Session>> sessions() const;
    // The newest session; throws when there is none. For tests, which have one client.
    Session& session() const;
    // Empty while that player is away.
    Ref<Session> sessionOf(const Account& account) const;

    template <wire::Message Record>
    void broadcast(const Record& record) {
        for (const auto& session : sessions()) {
            if (session->loggedIn()) session->send(record);
        }
    }

    // Seconds since 1970 UTC.
    int64_t unixSeconds() const;
    uint16_t gamePort() const;

    const Options& options() const { return options_; }
    Timers& timers() { return timers_; }
    engine::Random& random() { return random_; }
    Store& store() { return store_; }
    Accounts& accounts() { return accounts_; }
    WebServer& web() { return *web_; }

    // For tests. These two concern the game port alone.
    void refuseConnections(bool refuse);
    void dropConnections();
    Controls& controls() { return controls_; }

    Signal<Session&> sessionEnded;

private:
    friend class GameHost;

    void dispatch(Session& session, MessageId id, FrameView frame);
    void saveRegularly();

    Options options_;
    Timers timers_;
    engine::Random random_;
    Store store_;
    Accounts accounts_;
    Controls controls_;
    std::unordered_map<uint16_t, std::function<void(Session&, FrameView)>> handlers_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<WebServer> web_;
    TypeMap domains_;
};

// Puts every domain in place: see practice_server/domains.cpp.
void installDomains(Server& server);

}  // namespace zelk::practice
