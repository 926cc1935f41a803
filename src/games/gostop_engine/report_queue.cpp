#include "games/gostop_engine/report_queue.h"

namespace zelk {

void GoStopReportQueue::deliver() {
    if (delivering_) return;
    delivering_ = true;

    // A listener that throws loses that one report; the rest go out with the next delivery.
    struct Done {
        bool& delivering;
        ~Done() { delivering = false; }
    } done{delivering_};

    while (!waiting_.empty()) {
        const auto report = std::move(waiting_.front());
        waiting_.pop_front();
        report(listener_);
    }
}

}  // namespace zelk
