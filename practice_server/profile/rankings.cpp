/*
 * Builds ranking lists on request by joining the real accounts with 120 robots, sorting them and
 * cutting out a page. Robots are not stored: their ids, names and amounts are computed from their
 * number, so separate requests and profile lookups agree. The one thing remembered is what the
 * accounts held when a day's ranking first looked at them, and today's winnings are measured from
 * that. Days are counted by the server's local calendar, and their text keys go to the client and
 * come back in its requests. The same lists serve the socket and the web.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "foundation/enums/enum_numbers.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/profile/profiles.h"
#include "profile/protocol/hall_of_fame_records.h"
#include "profile/protocol/rank_records.h"

// The rankings: the richest players, each day's winners and the bonus rate of the daily prizes. Robots fill them
// beside the accounts.
namespace zelk::practice {
namespace {

constexpr int kRobots = 120;
// Used both for the list of days offered and for checking a requested day, so the two always
// agree.
constexpr int kDaysKept = 7;
constexpr int32_t kBonusRate = 150;
constexpr std::array kRobotNames{"Lucky", "Ace", "Tiger", "Maple", "River", "Comet", "Jade", "Nova", "Orion", "Pearl"};
// The prize of rank 1 comes first; the table's length decides how many ranks have a prize, here
// ten.
constexpr std::array kPrizes{1'000'000, 500'000, 300'000, 100'000, 100'000,
                             100'000,   100'000, 100'000, 100'000, 100'000};

struct Ranked {
    std::string id;
    std::string name;
    int64_t amount = 0;
    uint8_t picture = 0;
    uint16_t nation = 0;
};

// A made-up figure that stays the same for the same robot and day.
int64_t figure(uint64_t robot, uint64_t day, int64_t scale) {
    // Depends on nothing but its arguments, and unsigned overflow wraps by definition, so the
    // result is repeatable. The offsets keep robot 0 and day 0 from multiplying to zero. The
    // second argument need not be a day: rankedRobot passes small numbers there to get unrelated
    // figures for one robot.
    uint64_t mixed = (robot + 1) * 0x9E3779B97F4A7C15ull ^ (day + 7) * 0xC2B2AE3D27D4EB4Full;
    mixed ^= mixed >> 31;
    // Gives 0 to scale - 1, so the scale must be positive.
    return static_cast<int64_t>(mixed % static_cast<uint64_t>(scale));
}

// Robot 7 is "robot007". Ranking rows and rankedRobot both rely on this form, so a change here
// changes which ids can be looked up.
std::string robotId(int robot) {
    return fmt::format("robot{:03}", robot);
}

// The ten names repeat, and the number makes them distinct: robot 12 takes name 2 and becomes
// "Tiger13".
std::string robotName(int robot) {
    return fmt::format("{}{}", kRobotNames[static_cast<size_t>(robot) % kRobotNames.size()], robot + 1);
}

// Stays within 21 to 42; robot 25 gets 21 + 3 = 24.
uint8_t robotPicture(int robot) {
    return static_cast<uint8_t>(21 + robot % 22);
}

// Takes the local calendar date and counts its days, so a day changes at local midnight. Dividing
// the seconds by 86,400 would change it at midnight UTC: at UTC+9, second 54,000 is already 2
// January 1970, day 1, while the division gives 0.
int64_t daysSinceEpoch(int64_t unixSeconds) {
    const time_t moment = unixSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

// Turns a day count back into its date, with no time zone involved: 0 is "1970-01-01" and 31 is
// "1970-02-01". The zero padding matters, because keptDay compares these keys as text.
std::string dayKey(int64_t days) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return fmt::format("{0}-{1:02}-{2:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// Highest first; a tie goes by id, so that a page never moves between two requests.
void order(std::vector<Ranked>& players) {
    // The sort is not stable, so without the id equal amounts could come out in a different order.
    std::ranges::sort(players, [](const Ranked& a, const Ranked& b) {
        return a.amount != b.amount ? a.amount > b.amount : a.id < b.id;
    });
}

// Collects and sorts the players afresh at every call, so a change in chips shows at once. The
// list has no gaps, and a player's rank is the index plus one.
std::vector<Ranked> richest(Server& server) {
    std::vector<Ranked> players;
    for (auto& [id, account] : server.accounts().all()) {
        const Profile& profile = profileOf(server, account);
        players.push_back({id, account.nickname, account.chips, profile.photo, static_cast<uint16_t>(profile.nation)});
    }
    for (int robot = 0; robot < kRobots; ++robot) {
        // Named by a player once, it is counted with the accounts.
        if (server.accounts().find(robotId(robot))) continue;
        // The amount, picture and nation follow the same formulas as in rankedRobot. Change them
        // together, or a robot's profile will not match its row.
        players.push_back({robotId(robot), robotName(robot), 5'000'000 + figure(robot, 0, 2'000'000'000),
                           robotPicture(robot), static_cast<uint16_t>(robot % 3)});
    }
    order(players);
    return players;
}

// The accounts won what they hold above their chips when the day's ranking first looked at them.
struct DayStarts {
    explicit DayStarts(Server&) {}
    // By day key, then by account id. It belongs to the domain object and not to the store's
    // sections.
    std::map<std::string, std::map<std::string, int64_t>> chipsByDay;
};

// Accounts appear only in today's list; a past day is made of robots alone, whose amounts follow
// from the day number and so do not change.
std::vector<Ranked> winnersOf(Server& server, int64_t day, bool today) {
    std::vector<Ranked> players;
    if (today) {
        auto& starts = server.domain<DayStarts>().chipsByDay[dayKey(day)];
        for (auto& [id, account] : server.accounts().all()) {
            // try_emplace keeps an existing entry, so the first look of the day fixes the start.
            // An account first seen with 1,000,000 chips is not listed then; at 1,300,000 it is
            // listed with 300,000, and at 900,000 it is left out.
            const int64_t start = starts.try_emplace(id, account.chips).first->second;
            if (account.chips <= start) continue;
            const Profile& profile = profileOf(server, account);
            players.push_back(
                {id, account.nickname, account.chips - start, profile.photo, static_cast<uint16_t>(profile.nation)});
        }
    }
    for (int robot = 0; robot < kRobots; ++robot) {
        // Named by a player once, it is counted with the accounts.
        if (server.accounts().find(robotId(robot))) continue;
        // The day is part of the figure, so the order of the robots differs from day to day, with
        // winnings from 10,000 to 80,009,999.
        players.push_back({robotId(robot), robotName(robot),
                           10'000 + figure(robot, static_cast<uint64_t>(day), 80'000'000), robotPicture(robot),
                           static_cast<uint16_t>(robot % 3)});
    }
    order(players);
    return players;
}

RANK_DATA entryOf(const Ranked& player, int rank, bool withPrize) {
    RANK_DATA entry{.Rank_ = static_cast<uint16_t>(rank),
                    .Chip_ = player.amount,
                    .UserID_ = player.id,
                    .UserName_ = player.name,
                    .PicUpload_ = player.picture,
                    .NationCode_ = player.nation};
    // Ranks count from 1, so rank 3 takes entry 2, which is 300,000. Beyond the table the prize
    // keeps its default.
    if (withPrize && rank <= std::ssize(kPrizes)) entry.Prize_ = kPrizes[static_cast<size_t>(rank - 1)];
    return entry;
}

// Ten rows from that rank; past the last player the rows are empty.
RankPage pageOf(const std::vector<Ranked>& players, int32_t from, bool withPrizes) {
    RankPage page{};
    // A start of 0 or less is read as rank 1, which keeps the index below from going negative.
    const int first = std::max(from, 1);
    for (int row = 0; row < RANK_SEND_COUNT; ++row) {
        const int rank = first + row;
        if (rank > std::ssize(players)) break;
        page[static_cast<size_t>(row)] = entryOf(players[static_cast<size_t>(rank - 1)], rank, withPrizes);
    }
    return page;
}

// The day named by its key among the days kept; empty for any other.
std::optional<int64_t> keptDay(int64_t today, const std::string& key) {
    for (int64_t back = 0; back < kDaysKept; ++back) {
        // Compares the client's text with keys built here, so it never needs parsing and a
        // malformed key simply matches no day.
        if (dayKey(today - back) == key) return today - back;
    }
    return std::nullopt;
}

// The web form carries the position twice: UserIndex_ counts from 1 and Rank_ from 0, so the
// leader has 1 and 0.
Json webEntry(const Ranked& player, int rank, bool withPrize) {
    const RANK_DATA entry = entryOf(player, rank, withPrize);
    return Json::object({{"UserIndex_", rank},
                         {"WinMoney_", entry.Chip_},
                         {"Rank_", rank - 1},
                         {"Prize_", entry.Prize_},
                         {"UserID_", player.id},
                         {"UserName_", player.name},
                         {"Profile_", player.picture},
                         {"NationCode_", player.nation},
                         {"FolderName_", 0}});
}

// The live daily ranking: the page around the player, or the ten above or below the rank asked (counted from 0).
Json liveRanking(Server& server, const WebRequest& request) {
    const auto players = winnersOf(server, daysSinceEpoch(server.unixSeconds()), true);
    const std::string id = request.field("UserID");
    const auto own = std::ranges::find(players, id, &Ranked::id);
    // An index from 0, or -1 for a player who is not in the list, such as an account that has won
    // nothing today.
    const int ownIndex = own == players.end() ? -1 : static_cast<int>(own - players.begin());
    // A missing or non-numeric field is read as 0 by atoi.
    const int method = std::atoi(request.field("Method").c_str());
    const int asked = std::atoi(request.field("ReqRank").c_str());
    int first = 0;
    // With ten rows and rank 25 asked, up gives indexes 15 to 24 and down gives 25 to 34. Near the
    // top the start stops at 0, so up from 4 still gives a full page, 0 to 9. Otherwise a player
    // at index 30 sees 25 to 34, and one without a rank sees the top.
    if (method == toInt(NODE_E_REQ_METHOD::ERM_BY_RANK_UP)) {
        first = std::max(0, asked - RANK_SEND_COUNT);
    } else if (method == toInt(NODE_E_REQ_METHOD::ERM_BY_RANK_DOWN)) {
        first = std::max(0, asked);
    } else if (ownIndex >= 0) {
        first = std::max(0, ownIndex - RANK_SEND_COUNT / 2);
    }
    Json list = Json::array();
    // Stops at the end of the list, so a start beyond the last player gives an empty array.
    for (int index = first; index < std::min<int>(first + RANK_SEND_COUNT, std::ssize(players)); ++index) {
        list.push(webEntry(players[static_cast<size_t>(index)], index + 1, true));
    }
    Json reply =
        Json::object({{"Result_", "0"}, {"TotalRankCount_", std::ssize(players)}, {"RankList_", std::move(list)}});
    // Sent only for a player who is ranked, and without the prize, which is shown in the list's
    // rows.
    if (ownIndex >= 0) reply.set("MyRankStruct_", webEntry(*own, ownIndex + 1, false));
    return reply;
}

constexpr int kPeriods = 12;

// A week a period, the latest ending yesterday. Seven titles go to robots; the other slots won nothing.
SC_RST_HOF_WINNER periodOf(Server& server, int where) {
    const int64_t today = daysSinceEpoch(server.unixSeconds());
    // Period 12 ends yesterday, and each lower number ends seven days earlier. If today is day
    // 20,000, period 12 covers 19,993 to 19,999 and period 11 ends on 19,992, so the weeks neither
    // overlap nor leave gaps.
    const int64_t last = today - 1 - 7 * static_cast<int64_t>(kPeriods - where);
    SC_RST_HOF_WINNER period{.Where_ = where};
    period.Date_List_ = fmt::format("{} ~ {}", dayKey(last - 6), dayKey(last));
    for (int title = 0; title < HOF_WINNER_COUNT; ++title) {
        // The winner follows from the title and the period's number, not from its dates, and one
        // robot may hold several titles.
        const int robot = static_cast<int>(figure(static_cast<uint64_t>(title), static_cast<uint64_t>(where), kRobots));
        HOF_WINNER_DATA& winner = period.Winner_List_[static_cast<size_t>(title)];
        // Slots past the last title repeat its type, so the value stays within the enum. They
        // still name a robot but skip the prizes below.
        winner.WinnerType_ = static_cast<uint8_t>(std::min(title, toInt(HOF_WINNER_TYPE::COUNT) - 1));
        winner.UserNick_ = robotName(robot);
        winner.UserID_ = robotId(robot);
        winner.IsPhotoUpload_ = robotPicture(robot);
        if (title >= toInt(HOF_WINNER_TYPE::COUNT)) continue;
        // Chips grow with the title's number, so title 2 wins 30,000,000; even titles add 50 gems.
        winner.Prize_Chip_ = title == toInt(HOF_WINNER_TYPE::DEVOTION) ? 0 : 10'000'000 * (title + 1);
        winner.Prize_Gem_ = title % 2 == 0 ? 50 : 0;
        winner.Prize_Token_ = title == toInt(HOF_WINNER_TYPE::SUPER_JACKPOT) ? 1'000 : 0;
    }
    return period;
}

}  // namespace

// Finds the robot by building the ids one by one, then derives its account and profile. The
// figures use the second arguments 0 to 4, one for each value, so that chips, gems, experience,
// wins and losses do not follow one another.
std::optional<std::pair<Account, Profile>> rankedRobot(const std::string& id) {
    for (int robot = 0; robot < kRobots; ++robot) {
        if (robotId(robot) != id) continue;
        Account account{.id = id, .nickname = robotName(robot)};
        account.chips = 5'000'000 + figure(static_cast<uint64_t>(robot), 0, 2'000'000'000);
        account.gems = figure(static_cast<uint64_t>(robot), 1, 5'000);
        Profile profile{.nation = robot % 3, .level = 1 + robot % 100, .photo = robotPicture(robot)};
        profile.exp = static_cast<int32_t>(figure(static_cast<uint64_t>(robot), 2, 20'000));
        profile.wins = 5 + figure(static_cast<uint64_t>(robot), 3, 500);
        profile.losses = 3 + figure(static_cast<uint64_t>(robot), 4, 500);
        return std::pair{account, profile};
    }
    return std::nullopt;
}

std::optional<std::pair<Account, Profile>> rankedRobotNamed(std::string_view nickname) {
    for (int robot = 0; robot < kRobots; ++robot) {
        // Goes through the id so that both lookups return the same account and profile.
        if (robotName(robot) == nickname) return rankedRobot(robotId(robot));
    }
    return std::nullopt;
}

void installRankings(Server& server) {
    // Period 0 is the latest; a period that is not kept comes back as 0.
    server.on<CS_REQ_HOF_WINNER>([&server](Session& session, const CS_REQ_HOF_WINNER& request) {
        // The request's 0 stands for the latest period, number 12. A number outside 1 to 12 is
        // answered with an empty record, so the client still gets a reply.
        const int where = request.Where_ == 0 ? kPeriods : request.Where_;
        session.send(where >= 1 && where <= kPeriods ? periodOf(server, where) : SC_RST_HOF_WINNER{});
    });
    server.on<CS_RANK_GOLD>([&server](Session& session, const CS_RANK_GOLD& request) {
        session.send(SC_RST_RANK_GOLD{.From_ = request.FromRank_,
                                      .RankData_ = pageOf(richest(server), request.FromRank_, false)});
    });
    server.on<CS_REQ_RANK_DAILY_LIST>([&server](Session& session) {
        const int64_t today = daysSinceEpoch(server.unixSeconds());
        SC_RST_RANK_DAY_LIST days{.Count_ = kDaysKept};
        // Today comes first, then the days before it, down to six days ago.
        for (int back = 0; back < kDaysKept; ++back)
            days.DayList_[static_cast<size_t>(back)].Day_ = dayKey(today - back);
        session.send(days);
    });
    // A request for no day is one for today.
    server.on<CS_RANK_DAILY>([&server](Session& session, const CS_RANK_DAILY& request) {
        const int64_t today = daysSinceEpoch(server.unixSeconds());
        const std::string key = request.Day_.empty() ? dayKey(today) : std::string(request.Day_);
        SC_RST_RANK_DAILY page{.From_ = request.FromRank_};
        page.Date_ = key;
        // A day that is not kept still gets an answer: the page carries the date asked and empty
        // rows. Only today's list includes the accounts' winnings.
        if (const auto day = keptDay(today, key)) {
            page.RankData_ = pageOf(winnersOf(server, *day, *day == today), request.FromRank_, true);
        }
        session.send(page);
    });
    // Shows the same list of the richest as CS_RANK_GOLD, with FromSeq_ as the first rank.
    server.on<CS_RANK_HOF>([&server](Session& session, const CS_RANK_HOF& request) {
        session.send(SC_RST_RANK_HOF{.FromSeq_ = request.FromSeq_,
                                     .RankData_ = pageOf(richest(server), request.FromSeq_, false)});
    });
    server.on<CS_REQ_RANK_BONUS_RATE>(
        [](Session& session) { session.send(SC_RST_RANK_BONUS_RATE{.IsUse_ = 1, .Rate_ = kBonusRate}); });
    server.web().on("/sp_api/getrank",
                    [&server](const WebRequest& request) { return WebReply::json(liveRanking(server, request)); });
}

}  // namespace zelk::practice
