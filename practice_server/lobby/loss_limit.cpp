/*
 * Keeps a daily loss limit for each account: two web pages read and change it, and a handler on
 * the lobby's checkingEntry signal enforces it. They share one stored record per account, so a new
 * limit counts at the next entry. Losses are measured only when a player enters a table, as the
 * drop in chips since the day's first checked entry.
 */
#include <algorithm>

#include "practice_server/lobby/game_day.h"
#include "practice_server/lobby/lobby.h"

namespace zelk::practice {

// A player's limit, and the chips at the first entry to a table on that day, from which losses are counted.
struct LossLimit {
    static constexpr std::array<int64_t, 6> kChoices{1'000'000,  2'000'000,  5'000'000,
                                                     10'000'000, 50'000'000, 100'000'000};

    // Until the player chooses, the highest choice applies, so the array's last element is also
    // the default.
    int64_t limit = kChoices.back();
    int64_t day = 0;
    int64_t openingChips = 0;
};
// Boost.Describe shows generic code just the members named here, so a new field has to be added to
// this list too.
BOOST_DESCRIBE_STRUCT(LossLimit, (), (limit, day, openingChips))

namespace {

// The client receives these as the numbers 0, 1 and 2, so their order matters.
enum LimitResult { kDone, kUnknownPlayer, kNotOffered };

// The first lookup creates a record with the defaults, even when the limit is merely read.
LossLimit& limitOf(Server& server, const Account& account) {
    return server.store().section<std::map<std::string, LossLimit>>("lossLimits")[account.id];
}

WebReply resultReply(LimitResult result) {
    return WebReply::json(Json::object({{"Result_", static_cast<int>(result)}}));
}

WebReply readLimit(Server& server, const WebRequest& request) {
    const Account* account = server.accounts().find(request.field("UserID"));
    if (!account) return resultReply(kUnknownPlayer);
    const Json::Array choices(LossLimit::kChoices.begin(), LossLimit::kChoices.end());
    return WebReply::json(Json::object({{"Result_", static_cast<int>(kDone)},
                                        {"DayLoseLimit_", limitOf(server, *account).limit},
                                        {"LimitArray_", Json::array(choices)}}));
}

WebReply storeLimit(Server& server, const WebRequest& request) {
    const Account* account = server.accounts().find(request.field("UserID"));
    if (!account) return resultReply(kUnknownPlayer);
    const int64_t wanted = request.number("loseLimit");
    if (std::ranges::count(LossLimit::kChoices, wanted) == 0) return resultReply(kNotOffered);
    limitOf(server, *account).limit = wanted;
    return resultReply(kDone);
}

void refuseBeyondLimit(Server& server, const Account& account, SC_RST_ENTER_TABLE& reply) {
    LossLimit& losses = limitOf(server, account);
    const int64_t today = gameDay(server.unixSeconds());
    // The exchange stores today and returns the day before it, so the chips are noted once a day
    // and later entries keep that figure.
    if (std::exchange(losses.day, today) != today) losses.openingChips = account.chips;
    // With 3,000,000 at the day's start and a limit of 2,000,000, entry is refused from 1,000,000
    // chips down. After winnings the difference is negative and passes.
    if (losses.openingChips - account.chips < losses.limit) return;
    reply.Result_ = EnterResult::DailyLossLimit;
    reply.LeftTick_ = static_cast<int32_t>(secondsLeftInGameDay(server.unixSeconds()));
    reply.DailyLossLimit_ = losses.limit;
}

}  // namespace

void installLossLimit(Server& server) {
    server.web().on("/sp_api/getUserLimit",
                    [&server](const WebRequest& request) { return readLimit(server, request); });
    server.web().on("/sp_api/setUserLimit",
                    [&server](const WebRequest& request) { return storeLimit(server, request); });
    server.domain<Lobby>().checkingEntry.connect(server, [&server](Session& session, SC_RST_ENTER_TABLE& reply) {
        refuseBeyondLimit(server, session.account(), reply);
    });
}

}  // namespace zelk::practice
