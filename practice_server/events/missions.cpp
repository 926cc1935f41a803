// The collection missions and the win streaks of the Baccarat and Blackjack tables. docs/events.md gives their fees,
// prizes and times.

#include "practice_server/events/missions.h"

#include <algorithm>

#include "events/protocol/streak_mission_records.h"
#include "foundation/enums/card_shape.h"
#include "foundation/enums/reward_type.h"
#include "games/common/protocol/table_reward_records.h"
#include "practice_server/events/special_missions.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/lobby/rooms.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

// Runs two reward systems on the hands played at the tables. A collection mission is started for a
// fee, gathers the ranks of one suit against a clock, and ends by reward, cancellation or lapse; a
// streak counts wins in a row and pays gems at fixed steps. Requests and timers move a mission
// between its states, and missionsSawHand feeds each hand to both systems. The state is kept per
// account in domain objects, not per session, so timers go on without a session. Remaining times
// are worked out in CollectionMissions::find, so a mission is fetched through it before it is
// sent.
constexpr uint8_t kFirstLevel = 2;
constexpr uint8_t kLastLevel = kRoomCount;
constexpr int kSuits = 4;
constexpr int32_t kMissionSeconds = 15 * 60;
constexpr int32_t kExtendSeconds = 5 * 60;
constexpr int32_t kExtendWithinSeconds = 10 * 60;
// One fee for each extension, indexed by the number already bought: 5 gems, then 10, then 20.
constexpr std::array<int64_t, DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX> kExtendGems{5, 10, 20};
constexpr uint8_t kNoTable = 8;
constexpr std::array<int32_t, 4> kStreaks{5, 10, 15, 20};
constexpr std::array<int64_t, 4> kStreakGems{5, 15, 30, 60};

// Numbers the missions from 1 without gaps, four to a level: level 2 with shape 0 is 1, level 3
// with shape 2 is (3 - 2) * 4 + 2 + 1 = 7. The start handler relies on suits of a level being
// neighbours.
int typeOf(uint8_t level, int shape) {
    return (level - kFirstLevel) * kSuits + shape + 1;
}

// The lowest minimum bet of the Baccarat room sets the scale for fees, prizes and the smallest
// stake that counts, for Blackjack hands too.
int64_t stakeOf(uint8_t level) {
    return bankedRoom(GAME_TYPE::BACCARAT, level).MinBets_.front();
}

// A suit's mission of a level, before it has been started.
COLLECTION_MISSION_DATA freshMission(uint8_t level, int shape) {
    // Fee and chip prizes scale with the stake: at a stake of 1,000 the start costs 20,000 and the
    // chip prizes are 200,000, 300,000 and 400,000. The remaining suit pays gems by level instead,
    // 20 at level 2 and 40 at level 3.
    const int64_t stake = stakeOf(level);
    COLLECTION_MISSION_DATA mission{.MissionSeq_ = typeOf(level, shape),
                                    .MissionType_ = static_cast<uint8_t>(typeOf(level, shape)),
                                    .Shape_ = static_cast<uint8_t>(shape),
                                    .Level_ = level,
                                    .StartFee_Type_ = REWARD_TYPE::CHIP,
                                    .StartFee_Value_ = stake * 20,
                                    .StartGameType_ = kNoTable,
                                    .Extend_Sec_ = kExtendSeconds};
    mission.ExtendFee_Type_.fill(REWARD_TYPE::GEM);
    mission.ExtendFee_Value_ = kExtendGems;
    switch (static_cast<CARD_SHAPE>(shape)) {
        case CARD_SHAPE::CLOVER: mission.Reward_Type_ = REWARD_TYPE::CHIP, mission.Reward_Value_ = stake * 200; break;
        case CARD_SHAPE::HEART: mission.Reward_Type_ = REWARD_TYPE::CHIP, mission.Reward_Value_ = stake * 300; break;
        case CARD_SHAPE::DIAMOND: mission.Reward_Type_ = REWARD_TYPE::CHIP, mission.Reward_Value_ = stake * 400; break;
        default: mission.Reward_Type_ = REWARD_TYPE::GEM, mission.Reward_Value_ = 20 * (level - 1); break;
    }
    return mission;
}

uint8_t gameNumber(GAME_TYPE game) {
    return static_cast<uint8_t>(game);
}

// A failed mission still blocks others because it may yet be extended. A completed one that waits
// for its reward does not, so another suit can be started meanwhile.
bool holdsTheTable(const COLLECTION_MISSION_DATA& mission) {
    return mission.Status_ == COLLECTION_MISSION_STATUS::RUNNING ||
           mission.Status_ == COLLECTION_MISSION_STATUS::FAILED;
}

}  // namespace

// Each mission with the moments that its record counts from.
struct CollectionMissions::Kept {
    // The times are kept here as absolute moments, and the seconds in data are derived from them.
    // succeededDay is the game day of the last completion, -1 before the first, and tells whether
    // the count of today is out of date. The one timer handle serves first the deadline and then
    // the lapse, which never run together.
    struct Mission {
        COLLECTION_MISSION_DATA data;
        double deadline = 0;     // server seconds
        double extendUntil = 0;  // server seconds
        int64_t succeededDay = -1;
        Timers::Handle timeOut;
    };
    std::map<int, Mission> missions;
};

namespace {

// Defined after Kept, because the map needs the complete type. The timers are registered on this
// object.
struct AllKept : engine::Object {
    explicit AllKept(Server&) {}
    std::map<std::string, CollectionMissions::Kept> byAccount;
};

}  // namespace

CollectionMissions::CollectionMissions(Server& server) : server_(server) {}

CollectionMissions::Kept& CollectionMissions::keptOf(const Account& account) {
    Kept& kept = server_.domain<AllKept>().byAccount[account.id];
    // The missions are made on the account's first access and are not removed afterwards. As map
    // nodes stay in place, the pointers that find returns remain valid while other missions
    // change.
    if (kept.missions.empty()) {
        for (uint8_t level = kFirstLevel; level <= kLastLevel; ++level) {
            for (int shape = 0; shape < kSuits; ++shape)
                kept.missions[typeOf(level, shape)].data = freshMission(level, shape);
        }
    }
    return kept;
}

// Returns the kept mission itself, not a copy, after bringing its derived fields up to date; null
// for an unknown type. The times are correct for the moment of the call only, so callers that
// change a status or a deadline call find again before replying.
COLLECTION_MISSION_DATA* CollectionMissions::find(const Account& account, int type) {
    Kept& kept = keptOf(account);
    const auto found = kept.missions.find(type);
    if (found == kept.missions.end()) return nullptr;
    Kept::Mission& mission = found->second;
    const double now = server_.timers().now();
    const int64_t today = gameDay(server_.unixSeconds());
    // A completion on an earlier day no longer counts, which also locks the later suits again when
    // the game day changes.
    if (mission.succeededDay != today) mission.data.TodaySuccedCount_ = 0;
    // The cast drops fractions, so 59.9 seconds left are shown as 59, and a deadline that has just
    // passed gives 0, not a negative number.
    mission.data.LeftTime_ = mission.data.Status_ == COLLECTION_MISSION_STATUS::RUNNING
                                 ? std::max(0, static_cast<int32_t>(mission.deadline - now))
                                 : 0;
    mission.data.Extend_Limit_Sec_ = mission.data.Status_ == COLLECTION_MISSION_STATUS::FAILED
                                         ? std::max(0, static_cast<int32_t>(mission.extendUntil - now))
                                         : 0;
    return &mission.data;
}

std::vector<COLLECTION_MISSION_DATA> CollectionMissions::missionsOf(const Account& account) {
    std::vector<COLLECTION_MISSION_DATA> all;
    // The loop takes only the type and goes through find for the refreshed fields. The results are
    // copies in order of type; changing them does not touch the kept missions.
    for (const auto& [type, mission] : keptOf(account).missions) all.push_back(*find(account, type));
    return all;
}

void CollectionMissions::tellUpdate(Session& session, const COLLECTION_MISSION_DATA& mission) {
    session.send(SC_RST_COLLECTION_MISSION_UPDATE{.Mission_ = mission});
}

void CollectionMissions::schedule(const Account& account, const COLLECTION_MISSION_DATA& mission) {
    Kept::Mission& kept = keptOf(account).missions.at(mission.MissionType_);
    // Without this, the lapse timer of an earlier failure could end a later one. Extended one
    // minute after failing, a mission fails again at minute 6 and may wait until minute 16, but
    // the old timer would end it at minute 10.
    kept.timeOut.cancel();
    const double seconds = std::max(0.0, kept.deadline - server_.timers().now());
    kept.timeOut =
        server_.timers().after(server_.domain<AllKept>(), seconds,
                               [this, id = account.id, type = int{mission.MissionType_}] { timeOut(id, type); });
}

void CollectionMissions::timeOut(const std::string& accountId, int type) {
    Kept::Mission& kept = server_.domain<AllKept>().byAccount[accountId].missions.at(type);
    // A cancelled mission leaves its timer pending, so the timer can fire on a mission that no
    // longer runs and must then do nothing.
    if (kept.data.Status_ != COLLECTION_MISSION_STATUS::RUNNING) return;
    kept.data.Status_ = COLLECTION_MISSION_STATUS::FAILED;
    // Once its extensions are spent, there is nothing to wait for.
    const double window = kept.data.ExtendCount_ < DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX ? kExtendWithinSeconds : 0;
    // Set before the owner is told, because find derives the seconds left for extending from it.
    kept.extendUntil = server_.timers().now() + window;
    tellOwner(accountId, type);
    // A mission not extended in time ends, and its suit may be started again.
    kept.timeOut =
        server_.timers().after(server_.domain<AllKept>(), window, [this, accountId, type] { lapse(accountId, type); });
}

void CollectionMissions::lapse(const std::string& accountId, int type) {
    // Goes straight to the map because a timer has only the id; the entry exists, since the timer
    // was set from it.
    COLLECTION_MISSION_DATA& mission = server_.domain<AllKept>().byAccount[accountId].missions.at(type).data;
    // The mission may have been cancelled during the wait.
    if (mission.Status_ != COLLECTION_MISSION_STATUS::FAILED) return;
    mission.Status_ = COLLECTION_MISSION_STATUS::NONE;
    // The collected ranks are lost here, whereas a failure alone keeps them for an extension. The
    // count of today's completions stays.
    mission.ArrayStatus_.fill(0);
    mission.ExtendCount_ = 0;
    mission.StartGameType_ = kNoTable;
    tellOwner(accountId, type);
}

void CollectionMissions::tellOwner(const std::string& accountId, int type) {
    // A timer has no session at hand, so the owner is looked for among those logged in. If he is
    // away nothing is sent, and the mission list gives him the state later.
    for (const Ref<Session>& session : server_.sessions()) {
        if (session->loggedIn() && session->account().id == accountId)
            tellUpdate(*session, *find(session->account(), type));
    }
}

void CollectionMissions::setDeadline(const Account& account, int type, int seconds) {
    Kept::Mission& kept = keptOf(account).missions.at(type);
    // Counts from now and replaces the old deadline instead of adding to it. The type must exist,
    // as at() throws for an unknown one.
    kept.deadline = server_.timers().now() + seconds;
    schedule(account, kept.data);
}

void CollectionMissions::setSecondsLeft(Session& session, int type, int seconds) {
    // Moves the deadline first, so that the update carries the new time. The status is left as it
    // is.
    setDeadline(session.account(), type, seconds);
    tellUpdate(session, *find(session.account(), type));
}

void CollectionMissions::sawHand(Session& session, const PlayedHand& hand) {
    const Account& account = session.account();
    for (auto& [type, kept] : keptOf(account).missions) {
        COLLECTION_MISSION_DATA& mission = kept.data;
        // A hand counts at the level and the kind of table where the mission was started, and from
        // the stake of that level up. Solo Blackjack has its own number here, so its hands do not
        // serve a mission started at a Blackjack table.
        if (mission.Status_ != COLLECTION_MISSION_STATUS::RUNNING || mission.Level_ != hand.level ||
            mission.StartGameType_ != gameNumber(hand.game) || hand.staked < stakeOf(hand.level))
            continue;
        bool collected = false;
        for (const PlayingCard& card : hand.cards) {
            if (!card.isKnown() || card.Shape_ != mission.Shape_) continue;
            uint8_t& rank = mission.ArrayStatus_[card.Number_ - PlayingCard::kAce];
            // Looks at the rank before marking it, so a rank already held does not count as new. A
            // hand that brings nothing new sends no update.
            collected |= rank == 0;
            rank = 1;
        }
        if (!collected) continue;
        if (std::ranges::all_of(mission.ArrayStatus_, [](uint8_t rank) { return rank != 0; })) {
            mission.Status_ = COLLECTION_MISSION_STATUS::SUCCEED;
            const int64_t today = gameDay(server_.unixSeconds());
            // An old count is cleared before succeededDay moves to today, since find would
            // afterwards take it for current. With two completions yesterday, the first of today
            // gives 1 and not 3.
            if (kept.succeededDay != today) mission.TodaySuccedCount_ = 0;
            kept.succeededDay = today;
            ++mission.TodaySuccedCount_;
            // The deadline no longer matters: a completed mission waits for its reward without a
            // limit.
            kept.timeOut.cancel();
        }
        tellUpdate(session, *find(account, type));
    }
}

namespace {

// The table where the session's player sits, and its game and level; none in the lobby.
struct Place {
    GAME_TYPE game{};
    uint8_t level = 0;
};

std::optional<Place> placeOf(Session& session) {
    const Seating& seating = session.state<Seating>();
    if (!seating.table) return std::nullopt;
    const Entry& entry = seating.table->entry();
    return Place{entry.game, entry.table.roomType};
}

template <class Reply>
void answer(Session& session, COLLECTION_MISSION_REQ_RESULT result, const COLLECTION_MISSION_DATA* mission) {
    // The balances are read here, so a handler pays first and answers afterwards. Without a
    // mission, the reply's Mission_ stays at its default.
    const Account& account = session.account();
    Reply reply{{.Result_ = result, .CurChips_ = account.chips, .CurGem_ = account.gems}};
    if (mission) reply.Mission_ = *mission;
    session.send(reply);
}

bool pay(Account& account, REWARD_TYPE kind, int64_t amount) {
    return account.pay(kind, amount);
}

COLLECTION_MISSION_REQ_RESULT cannotPay(REWARD_TYPE kind) {
    return kind == REWARD_TYPE::GEM ? COLLECTION_MISSION_REQ_RESULT::FAILED_GEM
                                    : COLLECTION_MISSION_REQ_RESULT::FAILED_CHIP;
}

// The streaks of each person, by game.
struct Streaks : engine::Object {
    explicit Streaks(Server&) {}
    std::map<std::pair<std::string, GAME_TYPE>, int32_t> wins;
};

SC_CUR_MISSION_DATA streakRecord(GAME_TYPE game, int32_t streak, int64_t minBet) {
    SC_CUR_MISSION_DATA record;
    // Relies on the four mission types of each game following one another in the enum, from 5 wins
    // up to 20.
    const int first =
        game == GAME_TYPE::BACCARAT ? toInt(MISSION_TYPE::BC_STRAIGHT_WIN_5) : toInt(MISSION_TYPE::BJ_STRAIGHT_WIN_5);
    for (size_t i = 0; i < kStreaks.size(); ++i) {
        record.Data_[i] = {.MissionType_ = static_cast<MISSION_TYPE>(first + static_cast<int>(i)),
                           .MissionState_ = streak >= kStreaks[i] ? MISSION_STATE::GOT : MISSION_STATE::GOING,
                           .Mission_Cur_ = std::min(streak, kStreaks[i]),
                           .Mission_Dest_ = kStreaks[i],
                           .RewardType_ = REWARD_TYPE::GEM,
                           .RewardCount_ = kStreakGems[i],
                           .MinBet_ = minBet};
    }
    return record;
}

}  // namespace

void missionsSawHand(Server& server, const Table& table, int seat, Session& session, const PlayedHand& hand) {
    server.domain<CollectionMissions>().sawHand(session, hand);
    server.domain<SpecialMissions>().sawHand(session, hand);

    // Blackjack played alone keeps the Blackjack streak.
    const GAME_TYPE game = hand.game == GAME_TYPE::BACCARAT ? GAME_TYPE::BACCARAT : GAME_TYPE::BLACKJACK;
    Account& account = session.account();
    int32_t& streak = server.domain<Streaks>().wins[{account.id, game}];
    // A hand that neither wins nor loses leaves the streak as it is.
    if (hand.net > 0) ++streak;
    if (hand.net < 0) streak = 0;
    const int64_t minBet = stakeOf(std::max(hand.level, uint8_t{1}));
    // Sent before the streak is cleared below, so that at the twentieth win the player still sees
    // all four steps reached.
    session.send(streakRecord(game, streak, minBet));
    for (size_t i = 0; i < kStreaks.size(); ++i) {
        // The test for a win keeps a drawn hand from paying again: at a streak of 5 it leaves the
        // 5 standing, which would match the step once more. earn comes last because it changes the
        // balance and must run only when the step is due.
        if (hand.net <= 0 || streak != kStreaks[i] || !account.earn(REWARD_TYPE::GEM, kStreakGems[i])) continue;
        table.broadcast(SC_MISSION_REWARD{
            .SeatIndex_ = static_cast<uint8_t>(seat), .CurGem_ = account.gems, .AddGem_ = kStreakGems[i]});
    }
    // The next win starts a new round at 1, so all the steps can be earned again; a full round
    // pays 5 + 15 + 30 + 60 = 110 gems.
    if (streak >= kStreaks.back()) streak = 0;
}

void installCollectionMissions(Server& server) {
    using enum COLLECTION_MISSION_REQ_RESULT;
    server.on<CS_REQ_COLLECTION_MISSION_LIST>([&server](Session& session) {
        SC_RST_COLLECTION_MISSION_LIST reply;
        const auto missions = server.domain<CollectionMissions>().missionsOf(session.account());
        // The reply holds a fixed number of missions, so the count is cut to what fits before
        // copying.
        reply.Count_ = static_cast<int32_t>(std::min(missions.size(), reply.MissionList_.size()));
        std::copy_n(missions.begin(), reply.Count_, reply.MissionList_.begin());
        session.send(reply);
    });

    server.on<CS_REQ_COLLECTION_MISSION_START>([&server](Session& session, const CS_REQ_COLLECTION_MISSION_START& ask) {
        auto& missions = server.domain<CollectionMissions>();
        Account& account = session.account();
        COLLECTION_MISSION_DATA* mission = missions.find(account, ask.MissionType_);
        const auto place = placeOf(session);
        // Takes the mission by reference and may be called while it is null; answer then leaves
        // the mission out.
        auto refuse = [&](COLLECTION_MISSION_REQ_RESULT why) {
            answer<SC_RST_COLLECTION_MISSION_START>(session, why, mission);
        };
        if (!mission) return refuse(FAILED_UNKNOWN);
        if (!place) return refuse(FAILED_IN_LOBBY);
        if (place->level != mission->Level_ ||
            (place->game != GAME_TYPE::BACCARAT && place->game != GAME_TYPE::BLACKJACK &&
             place->game != GAME_TYPE::BLACKJACK_SOLO))
            return refuse(FAILED_DIFFERENT_GAME);
        // A completed mission is refused here too: its reward has to be collected before the same
        // suit can start again.
        if (mission->Status_ != COLLECTION_MISSION_STATUS::NONE) return refuse(FAILED_RUNNING);
        // Looks through all levels, so a player has at most one mission running or waiting for an
        // extension.
        for (const COLLECTION_MISSION_DATA& other : missions.missionsOf(account)) {
            if (holdsTheTable(other)) return refuse(FAILED_RUNNING);
        }
        // Clover first, then each suit once the one before it was completed today.
        if (mission->Shape_ != toInt(CARD_SHAPE::CLOVER)) {
            // The suits are unlocked from the higher type number to the lower, so the one before
            // has the next higher type: a mission of type 6 asks whether 7 was completed today.
            const COLLECTION_MISSION_DATA* before = missions.find(account, mission->MissionType_ + 1);
            if (!before || before->TodaySuccedCount_ == 0) return refuse(FAILED_BEFORE_NOT_FINISHED);
        }
        // Payment is the last check, so a refused start costs nothing.
        if (!pay(account, mission->StartFee_Type_, mission->StartFee_Value_))
            return refuse(cannotPay(mission->StartFee_Type_));
        mission->Status_ = COLLECTION_MISSION_STATUS::RUNNING;
        mission->ArrayStatus_.fill(0);
        mission->ExtendCount_ = 0;
        mission->StartGameType_ = static_cast<uint8_t>(place->game);
        missions.setDeadline(account, mission->MissionType_, kMissionSeconds);
        // Fetched again because LeftTime_ was worked out before the deadline was set.
        answer<SC_RST_COLLECTION_MISSION_START>(session, SUCCEED, missions.find(account, ask.MissionType_));
    });

    server.on<CS_REQ_COLLECTION_MISSION_EXTEND>(
        [&server](Session& session, const CS_REQ_COLLECTION_MISSION_EXTEND& ask) {
            auto& missions = server.domain<CollectionMissions>();
            Account& account = session.account();
            COLLECTION_MISSION_DATA* mission = missions.find(account, ask.MissionType_);
            auto refuse = [&](COLLECTION_MISSION_REQ_RESULT why) {
                answer<SC_RST_COLLECTION_MISSION_EXTEND>(session, why, mission);
            };
            if (!mission) return refuse(FAILED_UNKNOWN);
            if (mission->Status_ != COLLECTION_MISSION_STATUS::FAILED) return refuse(FAILED_NOT_START);
            // find has just refreshed the seconds left, so this sees the window as it stands now.
            // The limit on the count also keeps the index into the fees below within the array.
            if (mission->Extend_Limit_Sec_ < 1 || mission->ExtendCount_ >= DEFINE_VAL::COLLECTION_MISSION_EXTEND_MAX)
                return refuse(FAILED_UNKNOWN);
            const int step = mission->ExtendCount_;
            if (!pay(account, mission->ExtendFee_Type_[step], mission->ExtendFee_Value_[step]))
                return refuse(cannotPay(mission->ExtendFee_Type_[step]));
            ++mission->ExtendCount_;
            // The collected ranks are not cleared, so the player goes on where the time ran out.
            mission->Status_ = COLLECTION_MISSION_STATUS::RUNNING;
            missions.setDeadline(account, mission->MissionType_, mission->Extend_Sec_);
            answer<SC_RST_COLLECTION_MISSION_EXTEND>(session, SUCCEED, missions.find(account, ask.MissionType_));
        });

    server.on<CS_REQ_COLLECTION_MISSION_REWARD>(
        [&server](Session& session, const CS_REQ_COLLECTION_MISSION_REWARD& ask) {
            auto& missions = server.domain<CollectionMissions>();
            Account& account = session.account();
            COLLECTION_MISSION_DATA* mission = missions.find(account, ask.MissionType_);
            // Neither a table nor a time limit is asked for: the reward can be collected from the
            // lobby as well.
            if (!mission || mission->Status_ != COLLECTION_MISSION_STATUS::SUCCEED)
                return answer<SC_RST_COLLECTION_MISSION_REWARD>(session, FAILED_NOT_FINISHED, mission);
            account.earn(mission->Reward_Type_, mission->Reward_Value_);
            // Leaving the completed state right after paying makes a second request fail the check
            // above. The count of today stays, and with it the unlocking of the next suit.
            mission->Status_ = COLLECTION_MISSION_STATUS::NONE;
            mission->ArrayStatus_.fill(0);
            mission->StartGameType_ = kNoTable;
            // The reply names what was paid; the kept mission is ready to start again.
            COLLECTION_MISSION_DATA paid = *missions.find(account, ask.MissionType_);
            answer<SC_RST_COLLECTION_MISSION_REWARD>(session, SUCCEED, &paid);
        });

    server.on<CS_REQ_COLLECTION_MISSION_CANCEL>(
        [&server](Session& session, const CS_REQ_COLLECTION_MISSION_CANCEL& ask) {
            auto& missions = server.domain<CollectionMissions>();
            Account& account = session.account();
            COLLECTION_MISSION_DATA* mission = missions.find(account, ask.MissionType_);
            // A completed mission cannot be cancelled, so its reward is not lost this way.
            if (!mission || !holdsTheTable(*mission)) {
                return session.send(SC_RST_COLLECTION_MISSION_CANCEL{
                    .Result_ = FAILED_NOT_START, .Mission_ = mission ? *mission : COLLECTION_MISSION_DATA{}});
            }
            // The fee is not returned. The pending timer is left alone: timeOut and lapse check
            // the status, and a new start replaces the timer.
            mission->Status_ = COLLECTION_MISSION_STATUS::NONE;
            mission->ArrayStatus_.fill(0);
            mission->ExtendCount_ = 0;
            mission->StartGameType_ = kNoTable;
            session.send(SC_RST_COLLECTION_MISSION_CANCEL{.Result_ = SUCCEED,
                                                          .Mission_ = *missions.find(account, ask.MissionType_)});
        });
}

}  // namespace zelk::practice
