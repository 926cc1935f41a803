#include <set>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "platform/device.h"
#include "platform/practice/practice_services.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::platform {
namespace {

constexpr size_t kEventsKept = 256;
constexpr double kNotificationSeconds = 4;
// Above the system's dialogs too.
constexpr int kNotificationDepth = 2'000'000;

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

// A banner at the top of the screen. The game stays in use below it.
class Notification : public Component {
public:
    explicit Notification(PushTopic topic) : topic_(topic) {}

    void dismiss() { node().destroy(); }

private:
    void awake() override {
        ui::setDepth(node(), kNotificationDepth);
        const auto view = ui::Layout::load(node(), "platform/notification");
        view.find<ui::Label>("Label_Title")
            ->setKey(topic_ == PushTopic::Night ? "SYSTEM_PUSH_NIGHT" : "SYSTEM_PUSH_GENERAL");
        view.onClick("BTN_Notification", this, &Notification::dismiss);
        after(kNotificationSeconds, [this] { dismiss(); });
    }

    PushTopic topic_;
};

// Hands out a token that no server knows, and delivers a sample when the player switches a kind on.
class PracticePush : public PushService {
public:
    void registerDevice(std::function<void(const std::string&)> onToken) override {
        onToken("practice-" + device().uniqueId());
    }

    void setSubscribed(PushTopic topic, bool subscribed) override {
        if (!subscribed) {
            refused_.insert(topic);
        } else if (refused_.erase(topic) > 0) {
            if (shown_) shown_->dismiss();
            shown_ = scenes().persistentRoot().createChild("PracticePush").add<Notification>(topic);
        }
    }

private:
    std::set<PushTopic> refused_;
    Ref<Notification> shown_;
};

}  // namespace

std::unique_ptr<AnalyticsService> makePracticeAnalytics() {
    return std::make_unique<PracticeAnalytics>();
}

std::unique_ptr<PushService> makePracticePush() {
    return std::make_unique<PracticePush>();
}

}  // namespace zelk::platform
