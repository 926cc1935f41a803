#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "app/routes.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "foundation/popup/popup_manager.h"
#include "net/dispatcher.h"
#include "net/wire/stream.h"
#include "practice_server/core/server.h"
#include "stress/monkey.h"
#include "stress/record_forge.h"
#include "stress/stress.h"

namespace zelk::test {
namespace {

constexpr int kRecordsPerEpisode = 2'000;
constexpr int kVolleysPerEpisode = 2;
constexpr int kRarityPerDeparture = 10;
constexpr size_t kBytesReported = 160;
constexpr int kTriesUntilAccepted = 40;

// A server that has lost its mind: it sends every kind of record at any time, and garbles its real answers.
class Barrage {
public:
    explicit Barrage(engine::Random& random) : random_(random) {
        for (const Route& route : allRoutes())
            kinds_.emplace(route.id.key(), Kind{route.id, RecordForge(route, random)});
    }

    // The way to the place stays sound, and only shows what real records look like.
    void listenTo(practice::Server& server) {
        garbling_ = false;
        server.controls().tamper = [this](MessageId id, Frame& frame) {
            const auto kind = kinds_.find(id.key());
            if (kind == kinds_.end()) return;
            kind->second.forge.learnGenuine(frame);
            if (garbling_ && random_.range(0, 4) == 0) kind->second.forge.mutate(frame);
        };
    }

    // A record that is likely to leave the client where it is.
    void deliverOne() { deliver(nextKind()); }

    // One of every kind, as the pump would run them within one frame.
    void deliverVolley() {
        std::vector<Kind*> all;
        for (auto& [key, kind] : kinds_) all.push_back(&kind);
        std::ranges::shuffle(all, random_);
        for (Kind* kind : all) deliver(*kind);
    }

    // A kind that sends the client elsewhere comes ever more seldom, or the others would never get far.
    void blameLatest() { ++latest_->departures; }

    int delivered() const { return delivered_; }

    std::string describeLatest() const {
        const FrameView shown = FrameView(frame_).first(std::min(frame_.size(), kBytesReported));
        return fmt::format("message {}: {:02x}", toString(latest_->id), fmt::join(shown, " "));
    }

    std::vector<std::string> neverExecuted() const {
        std::vector<std::string> names;
        for (const auto& [key, kind] : kinds_) {
            if (kind.executed == 0) names.push_back(toString(kind.id));
        }
        return names;
    }

    void printTally() const {
        int executed = 0;
        int fewest = INT_MAX;
        for (const auto& [key, kind] : kinds_) {
            executed += kind.executed;
            fewest = std::min(fewest, kind.executed);
        }
        fmt::print("{} records of {} kinds; {} accepted, at least {} of each\n", delivered_, kinds_.size(), executed,
                   fewest);
    }

private:
    struct Kind {
        MessageId id;
        RecordForge forge;
        int executed = 0;
        int departures = 0;
    };

    // Past the socket, so that it also reaches a client that has no connection.
    void deliver(Kind& kind) {
        garbling_ = true;
        latest_ = &kind;
        frame_ = kind.forge.make();
        // Until one of a kind has passed its range check there is nothing to mutate, and a narrow check (a deal that
        // needs enough cards, among twenty cards that must each be sound) may reject every forgery that it is sent.
        for (int tries = 1; kind.executed == 0 && tries < kTriesUntilAccepted && !decode(); ++tries)
            frame_ = kind.forge.make();
        ++delivered_;
        const std::string description = describeLatest();
        log::debug("Forged {}", description);
        const auto command = decode();
        if (!command) return;
        ++kind.executed;
        kind.forge.learnAccepted(frame_);
        engine::guarded(description, [&] { command->execute(); });
    }

    // Round after round, each in a new order. The login's records are left to the volleys: they end the scene only
    // after an exchange with the server, too late to be blamed.
    Kind& nextKind() {
        while (round_.empty()) {
            for (auto& [key, kind] : kinds_) {
                const int rarity = 1 + kRarityPerDeparture * kind.departures * kind.departures;
                if (kind.id.domain != Domain::Login && random_.range(0, rarity) == 0) round_.push_back(&kind);
            }
            std::ranges::shuffle(round_, random_);
        }
        Kind& kind = *round_.back();
        round_.pop_back();
        return kind;
    }

    // Any bytes are read; an exception fails the test, but for the one that ends the connection.
    std::unique_ptr<Execute> decode() const {
        try {
            return dispatcher_.decode(latest_->id, frame_);
        } catch (const wire::Error&) {
            return nullptr;
        }
    }

    engine::Random& random_;
    const Dispatcher dispatcher_{allRoutes()};
    std::map<uint16_t, Kind> kinds_;
    std::vector<Kind*> round_;
    Kind* latest_ = nullptr;
    Frame frame_;
    int delivered_ = 0;
    bool garbling_ = false;
};

// Lets what the records began run on, and opens the windows that show what they left behind.
void breathe(Journey& game, Monkey& monkey, engine::Random& random) {
    if (random.range(0, 6) == 0) game.step();
    if (random.range(0, 40) == 0) monkey.act();
    if (random.range(0, 400) == 0) game.wait(random.range(0.f, 3.f));
    // Message boxes queue up faster than anyone could answer them.
    if (random.range(0, 100) == 0) PopupManager::GetInst()->ClearAllPopup();
}

TEST_P(Stress, ForgedRecordsDoNoHarm) {
    const int total = amount(1'000, 100'000);
    Barrage barrage(random_);

    const auto play = [&](Journey& game) {
        Monkey monkey(game, random_);
        const auto circumstances = [&] { return barrage.describeLatest() + monkey.story(); };
        const std::string scene = scenes().current();
        const int end = std::min(total, barrage.delivered() + kRecordsPerEpisode);
        while (barrage.delivered() < end && isInPlace(game)) {
            barrage.deliverOne();
            if (isInPlace(game)) {
                breathe(game, monkey, random_);
            } else {
                barrage.blameLatest();
            }
            if (reportErrors(circumstances)) return;
        }
        // A scene changes only at the end of a frame, so these still reach the one that a record has just ended.
        for (int volley = 0; volley < kVolleysPerEpisode && scenes().current() == scene; ++volley)
            barrage.deliverVolley();
        game.wait(2);
        reportErrors(circumstances);
    };
    playEpisodes(
        total, [&] { return barrage.delivered(); }, [&](Journey& game) { barrage.listenTo(game.server()); }, play);

    barrage.printTally();
    if (total > kRecordsPerEpisode && !HasFailure()) {
        EXPECT_EQ(barrage.neverExecuted(), std::vector<std::string>()) << "no forged record passed their range checks";
    }
}

}  // namespace
}  // namespace zelk::test
