#pragma once

#include <deque>
#include <functional>

#include "games/gostop_engine/gostop_listener.h"

namespace zelk {

// Holds the engine's reports until its step is complete, so that a listener which answers from inside one never
// meets a half-changed table, and is never itself entered twice.
class GoStopReportQueue {
public:
    explicit GoStopReportQueue(GoStopListener& listener) : listener_(listener) {}

    template <class Record>
    void post(void (GoStopListener::*receive)(const Record&), const std::type_identity_t<Record>& record) {
        waiting_.emplace_back([receive, record](GoStopListener& listener) { (listener.*receive)(record); });
    }
    void post(void (GoStopListener::*receive)()) { waiting_.emplace_back(receive); }

    // Inside a report this does nothing: the outer call goes on to whatever was posted meanwhile.
    void deliver();
    void clear() { waiting_.clear(); }

private:
    GoStopListener& listener_;
    std::deque<std::function<void(GoStopListener&)>> waiting_;
    bool delivering_ = false;
};

}  // namespace zelk
