/*
 * Holds what the tables have in common: seats, robots, timers and the record of games. Players
 * enter through sit or seatRobot, and the first sync starts play; when the last person leaves, the
 * timers are dropped and the table stops. A game moves forward in phases, each of which cancels
 * the timers of the one before, so an old step can't fire into a new one. awaitAnimations builds
 * on this by ending its phase early once the watching clients have reported. Derived games step in
 * through hooks such as onSat, onLeaving and onLeft.
 */
#include "practice_server/tables/table.h"

#include <algorithm>
#include <cmath>

#include "foundation/enums/reward_type.h"
#include "games/common/protocol/table_chat_records.h"
#include "practice_server/events/game_count_event.h"
#include "practice_server/family/family.h"
#include "practice_server/shop/chance_items.h"

namespace zelk::practice {
namespace {

// Lets the door open on the table.
constexpr double kOpeningPause = 1;

constexpr int32_t kExpPerGame = 10;
constexpr int32_t kHighestTableLevel = 200;
constexpr int64_t kPrizePerLevel = 10'000;

// In multiples of the least that the room admits.
constexpr int64_t kRobotPurse = 200;
// Spreads the robots' names over neighbouring tables.
constexpr int kRobotsPerTable = 5;
constexpr float kRobotStirChance = 0.15f;
constexpr int kFewestRobots = 2;

constexpr float kRobotCheerChance = 0.12f;
constexpr double kRobotCheersAfter = 5;
constexpr uint8_t kPictureEmoticons = 1;
constexpr uint8_t kCheer = 7;
constexpr uint8_t kTears = 1;

// A robot answers a few seconds after a line, and then keeps quiet for a while.
constexpr double kRobotAnswersAfter = 3;
constexpr double kRobotsQuietFor = 20;
constexpr std::string_view kRobotLines[] = {
    "안녕하세요~ 반가워요", "좋은 게임 되세요!", "ㅋㅋ 오늘 운이 좋네요", "Good luck!", "gg", "ㅎㅎ 한 판 더 가요",
};

// What each account has won since the server started.
struct DailyWins {
    explicit DailyWins(Server&) {}

    // Sums of net results: losses count against wins, and a total may be negative.
    std::map<std::string, int64_t> byAccount;
};

}  // namespace

// Table 2 starts its robots at number 10, table 3 at 15.
Table::Table(Server& server, const Entry& entry)
    : server_(server), entry_(entry), players_(entry.table.seats), nextRobot_(entry.table.index * kRobotsPerTable) {}

std::vector<int> Table::takenSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (isTaken(seat)) seats.push_back(seat);
    }
    return seats;
}

int Table::peopleCount() const {
    return static_cast<int>(std::ranges::count_if(takenSeats(), [this](int seat) { return isPerson(seat); }));
}

// Picks at random among the free seats, and gives nothing when the table is full.
std::optional<int> Table::freeSeat() const {
    std::vector<int> free;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!isTaken(seat)) free.push_back(seat);
    }
    if (free.empty()) return std::nullopt;
    return free[random().range(0, static_cast<int>(free.size()))];
}

void Table::seatRobots() {
    for (int robot = 0; robot < entry_.table.players; ++robot) seatRobot();
}

void Table::seatRobot() {
    const auto seat = freeSeat();
    if (!seat) return;

    const int64_t purse = leastMoney(entry_.game, entry_.table.roomType) * kRobotPurse;
    auto robot = std::make_unique<Robot>();
    const auto isNamesake = [&](int other) { return accountAt(other).id == robot->account.id; };
    // Robot ids repeat as numbers go round the list of characters, so numbers are used up until
    // the id is new at this table.
    do {
        *robot = makeRobot(random(), nextRobot_++, purse);
    } while (std::ranges::any_of(takenSeats(), isNamesake));
    server_.domain<Strangers>().met(robot->account, robot->profile);
    // The pointers are read before the robot is moved. They stay valid because only the unique_ptr
    // moves, not the object it owns.
    take(*seat, {.account = &robot->account, .profile = &robot->profile, .robot = std::move(robot)});
}

std::optional<int> Table::sit(Session& session) {
    const auto seat = freeSeat();
    Account& account = session.account();
    if (seat) take(*seat, {.account = &account, .profile = &profileOf(server_, account), .session = session});
    return seat;
}

void Table::take(int seat, Player player) {
    players_[seat] = std::move(player);
    // The seat is filled first, so onSat and the lobby count already include the player.
    onSat(seat);
    tellLobby();
}

void Table::sync(int seat) {
    players_.at(seat).watching = true;
    sendSync(seat);
    // A sync has ended whatever that client was showing.
    stopAwaiting(seat);
    // Only the first sync starts the game; later ones find playing_ already set. It is cleared
    // when the last person leaves, so the next to sync starts the table again.
    if (!std::exchange(playing_, true)) phase(kOpeningPause, [this] { start(); });
}

void Table::leave(int seat) {
    // Cleared before the hook, so that a wait for animations begun there does not include this
    // seat.
    players_.at(seat).watching = false;
    // Runs while the player is still in the seat; onLeft runs once it is empty.
    onLeaving(seat);
    players_[seat] = {};
    tellLobby();

    // Robots don't keep a table going on their own. onLeft is skipped here, since the game stops
    // altogether.
    if (peopleCount() == 0) {
        playing_ = false;
        dropTimers();
        stop();
        return;
    }
    onLeft(seat);
    // The others may have been waiting only for this client's animation.
    stopAwaiting(seat);
}

void Table::tellLobby() const {
    if (!entry_.listed()) return;
    server_.domain<Lobby>().setPlayers(entry_.game, entry_.table.index, static_cast<int>(takenSeats().size()));
}

// Robots that can no longer afford the room leave every time. Beyond that, there is a 15 percent
// chance that one joins or leaves. Unlisted tables are left alone.
void Table::stirRobots() {
    if (!entry_.listed()) return;
    std::vector<int> robots;
    // takenSeats returns its own list, so seats can be emptied during the loop.
    for (const int seat : takenSeats()) {
        if (!isRobot(seat)) continue;
        if (balanceAt(seat) < leastMoney(entry_.game, entry_.table.roomType)) {
            leave(seat);
        } else {
            robots.push_back(seat);
        }
    }
    if (random().unit() >= kRobotStirChance) return;

    // A robot never takes the last seat.
    const int freeSeats = seatCount() - static_cast<int>(takenSeats().size());
    if (freeSeats > 1) {
        seatRobot();
    } else if (!robots.empty()) {
        leave(robots[random().range(0, static_cast<int>(robots.size()))]);
        // At a small table it makes way for another.
        if (std::ssize(robots) <= kFewestRobots) seatRobot();
    }
}

void Table::letRobotReact(int seat, int64_t net, MessageId emoticon) {
    if (!isRobot(seat) || net == 0 || random().unit() >= kRobotCheerChance) return;
    const SC_RST_EMOTICON notice{
        .SeatIndex_ = static_cast<uint8_t>(seat), .Type_ = kPictureEmoticons, .Index_ = net > 0 ? kCheer : kTears};
    // Belongs to the current phase: if the next one starts within these five seconds, the emoticon
    // is dropped.
    later(kRobotCheersAfter, [this, notice, emoticon] { broadcast(notice, emoticon); });
}

void Table::letRobotAnswer(int speaker, MessageId chat) {
    const double now = server_.timers().now();
    // Robots answer people only, never each other.
    if (!isPerson(speaker) || now < robotsQuietUntil_) return;
    std::vector<int> robots;
    for (const int seat : takenSeats()) {
        if (isRobot(seat)) robots.push_back(seat);
    }
    if (robots.empty()) return;
    robotsQuietUntil_ = now + kRobotsQuietFor;
    const int robot = robots[random().range(0, static_cast<int>(robots.size()))];
    SC_RST_CHAT notice{.SeatIndex_ = static_cast<uint8_t>(robot)};
    notice.Message_ = std::string(kRobotLines[random().range(0, static_cast<int>(std::size(kRobotLines)))]);
    // Kept to recognise the robot later, as another may be in the same seat by then.
    const Account* speakerAccount = &accountAt(robot);
    // Set directly on the server's timers and not through later, so that a change of phase doesn't
    // cancel the answer.
    server_.timers().after(*this, kRobotAnswersAfter, [this, robot, notice, chat, speakerAccount] {
        // The robot may have gone meanwhile.
        if (isRobot(robot) && &accountAt(robot) == speakerAccount) broadcast(notice, chat);
    });
}

int64_t Table::nextGameNumber(const std::string& game) const {
    // A game without an entry starts from zero, so its first number is 1.
    return ++server_.store().section<std::map<std::string, int64_t>>("game numbers")[game];
}

void Table::dropTimers() {
    // The list is emptied before the handles are cancelled.
    for (const Timers::Handle& timer : std::exchange(timers_, {})) timer.cancel();
    // With its timers gone, a wait for animations is over too; a late report then finds no seat to
    // remove.
    awaitedSeats_.clear();
}

// Replaces everything that was pending. Timers meant to run within the phase must be added with
// later after this call.
void Table::phase(double seconds, std::function<void()> atEnd) {
    dropTimers();
    phaseEnd_ = server_.timers().now() + seconds;
    later(seconds, std::move(atEnd));
}

void Table::later(double seconds, std::function<void()> action) {
    timers_.push_back(server_.timers().after(*this, seconds, std::move(action)));
}

int Table::secondsLeft() const {
    // Rounded down, and 0 once the phase is over: 3.9 seconds left gives 3.
    return std::max(0, static_cast<int>(std::floor(phaseEnd_ - server_.timers().now())));
}

// Runs `then` once the watching clients have finished, or at the timeout if some have not.
void Table::awaitAnimations(uint8_t state, double timeout, std::function<void()> then) {
    // Has to come first: it clears awaitedSeats_, which is filled below, and takes a copy of
    // `then` before that is moved away.
    phase(timeout, then);
    awaitedState_ = state;
    afterAnimations_ = std::move(then);
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (players_[seat].watching) awaitedSeats_.insert(seat);
    }
    // Nobody is watching, so there is nothing to wait for.
    if (awaitedSeats_.empty()) phase(0, afterAnimations_);
}

void Table::animationFinished(int seat, const CS_FINISH_ANI& request) {
    // A late report about an earlier state doesn't count for the current one.
    if (request.State_ == awaitedState_) stopAwaiting(seat);
}

void Table::stopAwaiting(int seat) {
    // Only the removal of the last awaited seat goes on. Without the erase check, a repeated
    // report would set off the next step again whenever the set is empty. The new phase also
    // replaces the timeout, so the step runs once.
    if (awaitedSeats_.erase(seat) != 0 && awaitedSeats_.empty()) phase(0, afterAnimations_);
}

void Table::describe(int seat, SeatOccupant& into) const {
    const Account& account = accountAt(seat);
    const Profile& profile = profileAt(seat);
    into = {.SeatIndex_ = static_cast<uint8_t>(seat),
            .Level_ = static_cast<uint8_t>(profile.level),
            .WinCount_ = profile.wins,
            .LoseCount_ = profile.losses,
            .MaxEXP_ = profile.expForNextLevel(),
            .CurEXP_ = profile.exp,
            .UploadPic_ = profile.photo,
            .NationCode_ = static_cast<uint8_t>(profile.nation),
            .CurChip_ = balanceAt(seat),
            .CurGem_ = account.gems,
            .UserName_ = account.nickname,
            .UserID_ = account.id};
}

FAMILY_REGI_INFO Table::familyTagAt(int seat) const {
    // An empty seat, or one past the end of the table, gives an empty tag.
    if (seat >= seatCount() || !isTaken(seat)) return {};
    return familyTagOf(server_, accountAt(seat).id);
}

LeaveTableReply Table::farewell(const Account& account) const {
    const Profile& profile = profileOf(server_, account);
    // The balance is that of the money this table plays for.
    return {.Chip_ = entry_.table.money == REWARD_TYPE::CHIP_2 ? account.tokens : account.chips,
            .Level_ = static_cast<uint8_t>(profile.level),
            .Exp_ = profile.exp,
            .MaxExp_ = profile.expForNextLevel()};
}

Table::LevelPrize Table::recordGame(int seat, int64_t net) {
    Profile& profile = profileAt(seat);
    // Breaking even counts as a win.
    recordResult(profile, entry_.game, net >= 0);
    if (isPerson(seat)) server_.domain<DailyWins>().byAccount[accountAt(seat).id] += net;
    if (Session* session = isPerson(seat) ? sessionAt(seat) : nullptr) endChanceItemGame(server_, *session);
    if (isPerson(seat)) countGameForEvent(server_, accountAt(seat), entry_.game);
    // At the highest level no more experience is gathered, though the result above still counts.
    if (profile.level >= kHighestTableLevel) return {};

    profile.exp += kExpPerGame;
    if (profile.exp < profile.expForNextLevel()) return {};
    // Taken off before the level goes up, so that it is the same threshold as in the check above.
    // What is left over carries into the new level.
    profile.exp -= profile.expForNextLevel();
    ++profile.level;
    // Reaching level 12 gives 120,000. The prize is only returned here; paying it is up to the
    // caller.
    return {entry_.table.money, profile.level * kPrizePerLevel};
}

int64_t Table::dailyWinAt(int seat) const {
    // Robots have no daily total, so they show 0.
    return isPerson(seat) ? server_.domain<DailyWins>().byAccount[accountAt(seat).id] : 0;
}

}  // namespace zelk::practice
