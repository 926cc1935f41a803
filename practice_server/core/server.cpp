#include "practice_server/core/server.h"

#include "engine/core/log.h"
#include "foundation/app_settings.h"
#include "practice_server/core/game_host.h"

namespace zelk::practice {
namespace {

constexpr double kSaveEverySeconds = 3;

Server::Options withDefaults(Server::Options options) {
    using namespace std::chrono;
    if (!options.unixAtStart) options.unixAtStart = duration<double>(system_clock::now().time_since_epoch()).count();
    if (options.argsKey.empty()) {
        const AppSettings settings = AppSettings::loadBuiltIn();
        options.argsKey = settings.argsKey;
        options.argsIv = settings.argsIv;
    }
    return options;
}

}  // namespace

Server::Server(Options options)
    : options_(withDefaults(std::move(options))),
      random_(options_.seed),
      store_(options_.dataDir.empty() ? std::filesystem::path() : options_.dataDir / "practice_server.json"),
      accounts_(store_),
      host_(std::make_unique<GameHost>(*this)),
      web_(std::make_unique<WebServer>(WebServer::Options{options_.port, options_.argsKey, options_.argsIv,
                                                          options_.keepRequests, [this] { host_->wake(); }},
                                       timers_)) {
    installDomains(*this);
    if (!options_.dataDir.empty()) saveRegularly();
}

// Sessions end as if their clients had left, so that a table gives back what is on it before the last save.
Server::~Server() {
    for (const auto& session : sessions()) host_->end(*session);
}

void Server::poll(double now, std::chrono::milliseconds patience) {
    advance(now);
    host_->poll(patience);
    web_->poll();
}

void Server::advance(double now) {
    timers_.advance(now);
}

bool Server::isSettledWith(const Traffic& client, int webRequestsInFlight) const {
    const auto isChanging = [](const ConnectionTraffic& traffic) { return traffic.clientPort == 0; };
    return webRequestsInFlight <= web_->delayedReplies() && std::ranges::none_of(client, isChanging) &&
           client == host_->traffic();
}

void Server::dispatch(Session& session, MessageId id, FrameView frame) {
    const auto found = handlers_.find(id.key());
    if (found == handlers_.end()) {
        log::debug("Practice server: request {} has no handler", toString(id));
        return;
    }
    if (id.domain != Domain::Login && !session.loggedIn()) {
        log::warning("Practice server: request {} came before the login", toString(id));
        return;
    }
    // A copy, because a handler may replace itself.
    const auto handler = found->second;
    try {
        handler(session, frame);
    } catch (const wire::Error& failure) {
        log::warning("Practice server: dropped {} ({})", failure.what(), toString(id));
    } catch (...) {
        engine::logCurrentException(fmt::format("request {}", toString(id)));
    }
}

void Server::saveRegularly() {
    timers_.after(*this, kSaveEverySeconds, [this] {
        // Where the clock leaps over hours at once, as when the game is started again a day later, the saves due on
        // the way would each write what the next overwrites before anyone reads it: only the leap's last is made.
        if (timers_.now() + kSaveEverySeconds > timers_.advancingTo()) store_.save();
        saveRegularly();
    });
}

std::vector<Ref<Session>> Server::sessions() const {
    return host_->sessions();
}

Session& Server::session() const {
    const auto all = sessions();
    if (all.empty()) throw std::logic_error("no client is connected");
    return *all.back();
}

Ref<Session> Server::sessionOf(const Account& account) const {
    Ref<Session> newest;
    for (const auto& session : sessions()) {
        if (session->loggedIn() && &session->account() == &account) newest = session;
    }
    return newest;
}

int64_t Server::unixSeconds() const {
    return static_cast<int64_t>(*options_.unixAtStart + timers_.now());
}

uint16_t Server::gamePort() const {
    return host_->port();
}

void Server::refuseConnections(bool refuse) {
    host_->setListening(!refuse);
}

void Server::dropConnections() {
    host_->closeAll();
}

}  // namespace zelk::practice
