/*
 * Turns the seconds of a WarClockMoment into the lines the war clocks show. While a war runs, it
 * counts down to the next turn and to the war's end, and returns early. Otherwise it counts down
 * to the next war, and the status text takes over once that moment has come. Span does the
 * splitting, and its parts pick the layout.
 */
#include "territory/model/war_clock.h"

#include "foundation/strings/string_manager.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// The parts of a span as a clock shows them: each truncated toward zero, so that a span in the past has negative
// parts and their sum is below 1.
struct Span {
    int64_t days, hours, minutes, seconds;

    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds; -90 gives -1 minute and -30
    // seconds.
    explicit Span(int64_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}
};

}  // namespace

WarClockTexts warClockTexts(const WarClockMoment& moment) {
    WarClockTexts texts;
    if (moment.status == CITYWAR_STATUS::CWS_RUNNING) {
        const int64_t left = moment.nextTurn - moment.now;
        const Span r(left);
        texts.remainTurn = left;
        const std::string turn = tr("CITYWAR_TURN");
        // Tested before the action limit, so that a turn that has run out shows white zeros and
        // not a red or negative clock.
        if (r.days + r.hours + r.minutes + r.seconds < 1) {
            texts.turnInfo = ui::format("[FF0000]{0}{1} [FFFFFF]00:00:00", moment.turn, turn);
        } else if (left < moment.actionLimitSec) {
            // No switch to white here: the digits stay red like the turn once fewer than
            // actionLimitSec seconds are left.
            texts.turnInfo =
                ui::format("[FF0000]{0}{1} {2:D2}:{3:D2}:{4:D2}", moment.turn, turn, r.hours, r.minutes, r.seconds);
        } else {
            texts.turnInfo = ui::format("[FF0000]{0}{1} [FFFFFF]{2:D2}:{3:D2}:{4:D2}", moment.turn, turn, r.hours,
                                        r.minutes, r.seconds);
        }
        const Span e(moment.warEnd - moment.now);
        // Seconds are left out of this sum: 59 seconds left, or a war already past its end, both
        // read as less than a minute.
        if (e.days + e.hours + e.minutes < 1) {
            texts.leftTime = tr("WORD_LESS_THAN_MINUTE", 1);
        } else if (e.days >= 1) {
            // From a day up the seconds are dropped: 93784 shows as 1Day 02:03.
            texts.leftTime = ui::format("{0}Day {1:D2}:{2:D2}", e.days, e.hours, e.minutes);
        } else if (e.hours > 0) {
            texts.leftTime = ui::format("{0:D2}:{1:D2}:{2:D2}", e.hours, e.minutes, e.seconds);
        } else {
            texts.leftTime = ui::format("{0:D2}:{1:D2}", e.minutes, e.seconds);
        }
        return texts;
    }
    texts.turnInfo = "-";
    texts.leftTime = "-";
    // Without a war number both dashes stand, whatever the status and nextWar say.
    if (moment.warSeq == 0) return texts;
    const Span w(moment.nextWar - moment.now);
    // The countdown goes before the status; a status with no branch below keeps the dash.
    if (w.days + w.hours + w.minutes + w.seconds >= 1) {
        std::string left;
        if (w.days >= 1) {
            left = ui::format("{0}Day {1:D2}:{2:D2}", w.days, w.hours, w.minutes);
        } else if (w.hours >= 1) {
            left = ui::format("{0:D2}:{1:D2}:{2:D2}", w.hours, w.minutes, w.seconds);
        } else if (w.minutes >= 1) {
            left = ui::format("{0:D2}:{1:D2}", w.minutes, w.seconds);
        } else {
            left = ui::format("00:{0:D2}", w.seconds);
        }
        texts.leftTime = left + tr("CITYWAR_AFTER_START");
    } else if (moment.status == CITYWAR_STATUS::CWS_WAIT) {
        texts.leftTime = tr("CITYWAR_WAIT");
    } else if (moment.status == CITYWAR_STATUS::CWS_PROCCESS) {
        texts.leftTime = tr("CITYWAR_TURN_RESULT_PROCESSING");
    }
    return texts;
}

}  // namespace zelk
