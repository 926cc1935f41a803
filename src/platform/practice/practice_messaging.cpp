#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/practice/practice_services.h"

namespace zelk::platform {
namespace {

constexpr size_t kEventsKept = 256;

// Keeps the events in memory; none leaves the machine.
class PracticeAnalytics : public AnalyticsService {
public:
    void record(Event event) override {
        log::debug("Analytics event: {}", event.name);
        if (events_.size() == kEventsKept) events_.erase(events_.begin());
        events_.push_back(std::move(event));
    }

    const std::vector<Event>& recent() const override { return events_; }

private:
    std::vector<Event> events_;
};

// Hands out a token to which nothing is ever sent.
class PracticePush : public PushService {
public:
    void registerDevice(std::function<void(const std::string&)> onToken) override {
        onToken("practice-" + device().uniqueId());
    }
};

}  // namespace

std::unique_ptr<AnalyticsService> makePracticeAnalytics() {
    return std::make_unique<PracticeAnalytics>();
}

std::unique_ptr<PushService> makePracticePush() {
    return std::make_unique<PracticePush>();
}

}  // namespace zelk::platform
