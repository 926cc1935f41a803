// Settings, the own place, the ranking and search, joining, founding and leaving.

#include <fmt/format.h>

#include <algorithm>

#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/accounts.h"
#include "practice_server/family/family.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"

namespace zelk::practice {
namespace {

constexpr double kRobotAnswerSeconds = 3;

// A row of the seed. The one donated figure also yields the family's budget, a tenth of it, and
// each member's share.
struct RobotFamily {
    std::string_view name;
    std::string_view hello;
    int64_t donated;
    int members;
};
// Enough for three pages of the ranking.
constexpr RobotFamily kRobotFamilies[] = {
    {"Royal Flush", "The top table, every night.", 98'000'000, 12},
    {"달빛패밀리", "매일 밤 함께 달려요!", 91'500'000, 9},
    {"Ace High", "Friendly players welcome.", 87'000'000, 8},
    {"부산갈매기", "부산 사람 다 모여라~", 80'200'000, 7},
    {"Lucky Sevens", "Luck is a skill.", 76'000'000, 10},
    {"한강뷰", "즐겜 패밀리입니다.", 70'300'000, 6},
    {"High Rollers", "Big bets, bigger laughs.", 66'600'000, 5},
    {"바카라킹", "바카라 좋아하는 분 환영", 61'000'000, 6},
    {"Blackjack Club", "21 or bust.", 58'500'000, 4},
    {"제주바람", "천천히 즐겨요", 52'000'000, 5},
    {"Night Owls", "We play after midnight.", 49'900'000, 6},
    {"고스톱천국", "고도리 장인 모집", 45'000'000, 7},
    {"Silver Aces", "Casual and kind.", 40'400'000, 3},
    {"별빛가족", "반가워요 :)", 36'000'000, 4},
    {"Full House", "Always room for one more.", 31'000'000, 5},
    {"서울의밤", "주말 정모 있어요", 27'700'000, 3},
    {"Chip Stackers", "Stack them high.", 22'000'000, 4},
    {"무지개", "누구나 환영합니다", 18'800'000, 3},
    {"Pocket Pairs", "Two is better than one.", 14'000'000, 3},
    {"행운의열쇠", "행운을 빌어요!", 9'500'000, 2},
    {"The Dealers", "House rules.", 6'000'000, 3},
    {"초보환영", "처음이셔도 괜찮아요", 2'500'000, 2},
};
constexpr std::string_view kRobotNicknames[] = {"Ace",  "Blaze", "Clover", "Dice", "Echo", "Flush",
                                                "Gold", "Hana",  "Iris",   "Jade", "King", "Lucky"};

// Built from family and slot alone, as in fam3_m2, so the ids kept in the store can be matched
// with the same robots again on a later run.
std::string robotId(int32_t family, int slot) {
    return fmt::format("fam{}_m{}", family, slot);
}

void seedRobots(Server& server, FamilyBook& book) {
    const int64_t now = server.unixSeconds();
    for (const RobotFamily& robot : kRobotFamilies) {
        // The fields are set in order, so nextId has already moved on when madeUnix reads it. A
        // family that takes id 1 is dated 30 + 2 = 32 days back, the next one 33.
        PracticeFamily family{.id = book.nextId++,
                              .name = std::string(robot.name),
                              .hello = std::string(robot.hello),
                              .budget = robot.donated / 10,
                              .donated = robot.donated,
                              .madeUnix = now - 86'400 * (30 + book.nextId),
                              .robots = true};
        for (int slot = 1; slot <= robot.members; ++slot) {
            // Shares shrink with the slot. In a family of 12 with 98'000'000 donated, slot 1 shows
            // 98'000'000 / 2 / 12 = 4'083'333 and slot 2 shows 2'722'222. They do not add up to
            // the family's total. Last logins lie one hour further back per slot.
            family.members.push_back(
                {.slot = static_cast<uint8_t>(slot),
                 .id = robotId(family.id, slot),
                 .status = slot == 1 ? FAMILY_MEMBER_STATUS::ZELK
                                     : (slot == 2 ? FAMILY_MEMBER_STATUS::VICEZELK : FAMILY_MEMBER_STATUS::NORMAL),
                 .donated = robot.donated / (slot + 1) / robot.members,
                 .lastLoginUnix = now - 3'600 * slot});
        }
        book.families.push_back(std::move(family));
    }
}

// Gives the lowest slot not in use, so a gap is filled first: with 1, 2 and 4 taken it gives 3.
// Slots start at 1, which leaves 0 free to mean that the list is full.
uint8_t freeSlot(const auto& list, size_t most) {
    for (size_t slot = 1; slot <= most; ++slot) {
        if (std::ranges::find(list, static_cast<uint8_t>(slot), [](const auto& each) { return each.slot; }) ==
            list.end())
            return static_cast<uint8_t>(slot);
    }
    return 0;
}

// Open families by donations, highest first; the stable sort leaves families with equal donations
// in the order of the book. The result holds pointers into the book, not copies, so use it at once
// rather than keeping it.
std::vector<const PracticeFamily*> ranking(Server& server) {
    std::vector<const PracticeFamily*> open;
    for (const PracticeFamily& family : familyBook(server).families) {
        if (!family.closed) open.push_back(&family);
    }
    std::ranges::stable_sort(open, std::ranges::greater{}, &PracticeFamily::donated);
    return open;
}

SC_FM_RST_IS_USE settings(Server& server) {
    SC_FM_RST_IS_USE use{.Result_ = FAMILY_USE_STATUS::USING,
                         .Salary_Min_ = kSalaryMinimum,
                         .IConURL_ = server.web().address() + "/UploadFamilyMarks/",
                         .IsUseExplain_ = 1,
                         .ExplainURL_ = server.web().address() + "/Family/Help.php?lang=",
                         .MinTReserveMemberCount_ = kMinimumMembersToReserve,
                         .NeedTReserveCancelChips_ = kReservationCancelChips,
                         .EnableSalaryButton_ = 1};
    // These are the prices shown to the player and also the ones charged: the founding request
    // looks up its cost in this same list.
    use.NeedGoods_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 1'000'000};
    use.NeedGoods_[1] = {.RewardType_ = REWARD_TYPE::ZELKPOINT, .RewardValue_ = 500};
    use.NeedGoods_[2] = {.RewardType_ = REWARD_TYPE::CHIP_2, .RewardValue_ = 100'000};
    return use;
}

}  // namespace

// Gives a pointer into the member list, through which callers change the kept member, or null when
// the account is not in this family. Adding or removing members can make it stale.
FamilyMember* PracticeFamily::member(const std::string& accountId) {
    const auto found = std::ranges::find(members, accountId, &FamilyMember::id);
    return found == members.end() ? nullptr : &*found;
}

// Slots are numbers within one family, so the same slot in another family is someone else.
FamilyMember* PracticeFamily::member(uint8_t slot) {
    const auto found = std::ranges::find(members, slot, &FamilyMember::slot);
    return found == members.end() ? nullptr : &*found;
}

FamilyApplicant* PracticeFamily::applicant(const std::string& accountId) {
    const auto found = std::ranges::find(applicants, accountId, &FamilyApplicant::id);
    return found == applicants.end() ? nullptr : &*found;
}

FamilyApplicant* PracticeFamily::applicant(uint8_t slot) {
    const auto found = std::ranges::find(applicants, slot, &FamilyApplicant::slot);
    return found == applicants.end() ? nullptr : &*found;
}

// The leader is whoever holds the status ZELK, whatever the slot. The result is null if nobody
// does, and callers must allow for that.
const FamilyMember* PracticeFamily::leader() const {
    const auto found = std::ranges::find(members, FAMILY_MEMBER_STATUS::ZELK, &FamilyMember::status);
    return found == members.end() ? nullptr : &*found;
}

namespace {

// Once a run, the robots of the families join the players met at the tables.
struct RobotsMet {
    // Takes the server as the other domain classes do, though it has no use for it.
    explicit RobotsMet(Server&) {}

    bool done = false;
};

// Family 3, slot 2 gives index 5 and number 32, so Flush32. Numbers can coincide once a slot
// passes 10, but the word then differs: family 1, slot 12 is Blaze22, while family 2, slot 2 is
// Echo22.
std::string robotNickname(int32_t family, int slot) {
    return fmt::format("{}{}", kRobotNicknames[(family + slot) % std::size(kRobotNicknames)], family * 10 + slot);
}

}  // namespace

// The way to the book for the code here. An empty book is seeded first, and the robots are made
// known to Strangers, so that personOf can turn the robot ids in the book into names and profiles.
FamilyBook& familyBook(Server& server) {
    FamilyBook& book = server.store().section<FamilyBook>("families");
    if (book.families.empty()) seedRobots(server, book);
    if (bool& met = server.domain<RobotsMet>().done; !met) {
        met = true;
        for (const PracticeFamily& family : book.families) {
            // Only families founded by players pass this condition. Every robot that could apply
            // to them is made known, whether or not it has applied, since the ids come from family
            // and number alone.
            for (int n = 1; !family.robots && n <= kRobotApplicants; ++n) {
                server.domain<Strangers>().met(robotApplicant(family.id, n), Profile{.level = 3});
            }
            if (!family.robots) continue;
            for (const FamilyMember& member : family.members) {
                // The id must be the one kept in the member list, because personOf searches by it.
                // The nickname is worked out again rather than stored.
                Account robot{.id = member.id, .nickname = robotNickname(family.id, member.slot), .chips = 1'000'000};
                server.domain<Strangers>().met(robot, Profile{.level = 10 + member.slot});
            }
        }
    }
    return book;
}

// Returns copies, so changing the result does not change the account. Real accounts are tried
// first, then the strangers; an id found in neither gives an empty result.
std::optional<std::pair<Account, Profile>> personOf(Server& server, const std::string& id) {
    if (const Account* account = server.accounts().find(id)) return std::pair{*account, profileOf(server, *account)};
    // Called for its effect alone: it makes sure that the robots are registered before the search
    // below.
    familyBook(server);
    const auto& strangers = server.domain<Strangers>().byId;
    if (const auto found = strangers.find(id); found != strangers.end()) return found->second;
    return std::nullopt;
}

// The same family and number always give the same id and nickname, so this can be called again for
// an applicant instead of keeping the account.
Account robotApplicant(int32_t familyId, int n) {
    return {.id = fmt::format("applicant_{}_{}", familyId, n),
            .nickname = fmt::format("Newbie{}{}", familyId, n),
            .chips = 500'000};
}

FAMILY_MEMBER_DATA_DETAIL detailOf(const Account& account, const Profile& profile) {
    return {.Level_ = static_cast<uint8_t>(profile.level),
            .CurEXP_ = profile.exp,
            .UploadPic_ = profile.photo,
            .NationCode_ = static_cast<uint8_t>(profile.nation),
            .CurChip_ = account.chips,
            .CurGem_ = account.gems,
            .CurToken_ = account.tokens,
            .ZelkPoint_ = account.zelkPoints,
            .UserID_ = account.id};
}

// An id that belongs to nobody known is shown as it is, so callers always have some text to
// display.
std::string nicknameOf(Server& server, const std::string& id) {
    const auto person = personOf(server, id);
    return person ? person->first.nickname : id;
}

// Closed families stay in the book with whatever members they list, so they are passed over here;
// otherwise someone from a disbanded family could never join or found another.
PracticeFamily* familyOf(Server& server, const std::string& accountId) {
    for (PracticeFamily& family : familyBook(server).families) {
        if (!family.closed && family.member(accountId)) return &family;
    }
    return nullptr;
}

// The counterpart of familyOf for open applications. Joining and founding ask both, which holds a
// player to one family or one pending application at a time.
PracticeFamily* applicationOf(Server& server, const std::string& accountId) {
    for (PracticeFamily& family : familyBook(server).families) {
        if (!family.closed && family.applicant(accountId)) return &family;
    }
    return nullptr;
}

// Unlike the searches by account, this also returns closed families. Callers for whom that matters
// must test closed themselves, as the join request does.
PracticeFamily* familyById(Server& server, int32_t id) {
    for (PracticeFamily& family : familyBook(server).families) {
        if (family.id == id) return &family;
    }
    return nullptr;
}

// The best family is 1, and 0 means that the family is not ranked, as when it is closed. The
// search compares addresses, so the argument must be the family in the book itself; a copy would
// also come out as 0.
int32_t rankOf(Server& server, const PracticeFamily& family) {
    const auto order = ranking(server);
    const auto found = std::ranges::find(order, &family);
    return found == order.end() ? 0 : static_cast<int32_t>(found - order.begin()) + 1;
}

// Each call builds and sorts the whole ranking to find Rank_. Because of that search, it must be
// given the family that stands in the book. Without a leader, the leader's name is left empty.
FAMILY_DATA familyData(Server& server, const PracticeFamily& family) {
    const FamilyMember* leader = family.leader();
    return {.FamilyID_ = family.id,
            .Status_ = family.closed ? FAMILY_STATUS::CLOSE : FAMILY_STATUS::NORMAL,
            .MemberCount_ = static_cast<uint8_t>(family.members.size()),
            .Budget_ = family.budget,
            .Rank_ = rankOf(server, family),
            .Donated_ = family.donated,
            .FamliyName_ = family.name,
            .UploadMark_ = family.mark,
            .ZelkName_ = leader ? nicknameOf(server, leader->id) : std::string(),
            .MadeTimeStamp_ = family.madeUnix,
            .HelloMessage_ = family.hello};
}

FAMILY_MEMBER_DATA memberData(Server& server, const PracticeFamily& family, const FamilyMember& member) {
    // Null for robots, which have no account. A real member is online when a session exists for
    // the account; for a robot, the odd slots of a robot family count as online.
    const Account* account = server.accounts().find(member.id);
    // Half of a robot family is always about.
    const bool here = account ? static_cast<bool>(server.sessionOf(*account)) : family.robots && member.slot % 2 == 1;
    // The user index joins family and slot into one number: family 3, slot 2 gives 302. It holds
    // apart members of different families as long as slots stay below 100.
    return {.Status_ = member.status,
            .MemberIndex_ = member.slot,
            .Donated_ = member.donated,
            .UserName_ = nicknameOf(server, member.id),
            .UserIndex_ = int64_t{family.id} * 100 + member.slot,
            .IsOnLine_ = static_cast<uint8_t>(here ? 1 : 0),
            .LastLoginTime_ = member.lastLoginUnix};
}

// A player without an open family gets an empty tag, and a pending application does not count.
FAMILY_REGI_INFO familyTagOf(Server& server, const std::string& accountId) {
    const PracticeFamily* family = familyOf(server, accountId);
    if (!family) return {};
    return {.FamliyName_ = family->name, .FamilyID_ = family->id, .UploadMark_ = family->mark};
}

void sendMyInfo(Server& server, Session& session) {
    const std::string& me = session.account().id;
    SC_FM_RST_MYINFO info{
        .TodayBonus_ = static_cast<uint8_t>(familyBook(server).bonusDay[me] == gameDay(server.unixSeconds()) ? 1 : 0)};
    // Membership is looked up before an application. A member gets slot, status and family; an
    // applicant gets REQ_JOIN and the family applied to; anyone else gets the reply with those
    // fields at their defaults.
    if (PracticeFamily* family = familyOf(server, me)) {
        const FamilyMember* member = family->member(me);
        info.MemberIndex_ = member->slot;
        info.MemberStatus_ = static_cast<int32_t>(member->status);
        info.Info_[0] = familyData(server, *family);
    } else if (PracticeFamily* applied = applicationOf(server, me)) {
        info.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::REQ_JOIN);
        info.Info_[0] = familyData(server, *applied);
    }
    session.send(info);
}

// Turns an applicant into a member. The caller must have checked that there is room, since a full
// family would yield slot 0. The application is erased first, so its slot comes in as a separate
// argument and accountId must not refer to the id inside that record.
void admit(Server& server, PracticeFamily& family, const std::string& accountId, uint8_t applicantSlot) {
    std::erase_if(family.applicants, [&](const FamilyApplicant& each) { return each.id == accountId; });
    FamilyMember member{.slot = freeSlot(family.members, DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT),
                        .id = accountId,
                        .status = FAMILY_MEMBER_STATUS::NORMAL,
                        .lastLoginUnix = server.unixSeconds()};
    family.members.push_back(member);
    SC_FM_RST_ZELK_JOIN_ALLOW_DENY told{.Result_ = FAMILY_APPLICANT_ALLOW_RESULT::AllOW_SUCCEED,
                                        .ApplicantIndex_ = applicantSlot};
    told.MemberInfo_[0] = memberData(server, family, member);
    // Comes after the newcomer is added, so the member list that goes out with this already
    // includes that player.
    tellMembers(server, family, told);
}

// Slots are given out again, so the leaver's chat lines are moved to slot 0, which no member is
// given. Left as they were, they would appear to come from whoever takes the slot next.
void removeMember(PracticeFamily& family, uint8_t slot) {
    std::erase_if(family.members, [slot](const FamilyMember& each) { return each.slot == slot; });
    for (FamilyChatLine& line : family.chat) {
        if (line.slot == slot) line.slot = 0;
    }
}

void installFamilies(Server& server) {
    server.on<CS_FM_IS_USE>([&server](Session& session) {
        if (!server.domain<FamilyService>().open) return session.send(SC_FM_RST_IS_USE{});
        session.send(settings(server));
    });

    server.on<CS_FM_REQ_MYINFO>([&server](Session& session) { sendMyInfo(server, session); });

    // Pages from the rank asked for (0 is the first); past the last family only the end.
    server.on<CS_FM_REQ_RANK>([&server](Session& session, const CS_FM_REQ_RANK& request) {
        const auto order = ranking(server);
        // Ranks count from 1 and positions from 0, so rank 11 starts at position 10; 0, 1 and
        // negative ranks all start at the top.
        const size_t from = request.Rank_ <= 1 ? 0 : static_cast<size_t>(request.Rank_) - 1;
        // Keeps a negative count from turning into a huge size and a large one from running past
        // the page's list.
        const size_t count = std::clamp<int32_t>(request.Count_, 0, DEFINE_VAL::MAX_FAMILY_RANK_COUNT);
        if (from < order.size()) {
            SC_FM_RST_RANK page;
            for (size_t n = 0; n < count && from + n < order.size(); ++n)
                page.RankList_[n] = familyData(server, *order[from + n]);
            session.send(page);
        }
        // The end is sent right after the page that reaches the last family, not only for a
        // request beyond it. With 22 open families, a start at position 20 and a count of 5, the
        // player gets two entries and then the end.
        if (from + count >= order.size()) session.send(SC_FM_RST_RANK_END{});
    });

    server.on<CS_FM_REQ_SEARCH>([&server](Session& session, const CS_FM_REQ_SEARCH& request) {
        SC_FM_RST_SEARCH found;
        // The whole name must match exactly. Founding refuses a name that an open family already
        // has. With no match, the reply goes out with its data untouched.
        for (const PracticeFamily& family : familyBook(server).families) {
            if (!family.closed && family.name == request.FamilyName_) found.Data_[0] = familyData(server, family);
        }
        session.send(found);
    });

    server.on<CS_FM_REQ_INFO>([&server](Session& session, const CS_FM_REQ_INFO& request) {
        const PracticeFamily* family = familyById(server, request.FamilyID_);
        // Only an unknown id is refused; a closed family is still described, with the status
        // CLOSE.
        if (!family) return session.send(SC_FM_RST_INFO{.Result_ = FAMILY_INFO_RESULT::NO_FAMILY});
        SC_FM_RST_INFO info;
        info.Info_[0] = familyData(server, *family);
        session.send(info);
    });

    // A robot family's leader takes the application after a while, if it still stands.
    server.on<CS_FM_REQ_JOIN>([&server](Session& session, const CS_FM_REQ_JOIN& request) {
        // A copy, because the timer's callback below needs the id after this request is over.
        const std::string me = session.account().id;
        PracticeFamily* family = familyById(server, request.FamilyID_);
        SC_FM_RST_JOIN reply{.FamilyID_ = request.FamilyID_};
        // No branch sets SUCCEED: it is the value the reply starts with, and it stands only if
        // none of these refusals applies.
        if (familyOf(server, me) || applicationOf(server, me)) {
            reply.Result_ = FAMILY_JOIN_RESULT::ALREADY_HAVE;
        } else if (!family || family->closed) {
            reply.Result_ = FAMILY_JOIN_RESULT::NO_FAMILY;
        } else if (family->members.size() >= DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT ||
                   family->applicants.size() >= DEFINE_VAL::MAX_FAMILY_APPLICANT_COUNT) {
            reply.Result_ = FAMILY_JOIN_RESULT::TOMANY;
        }
        session.send(reply);
        if (reply.Result_ != FAMILY_JOIN_RESULT::SUCCEED) return;

        // The check for room above guarantees a free slot here, so this is never 0.
        const FamilyApplicant applicant{.slot = freeSlot(family->applicants, DEFINE_VAL::MAX_FAMILY_APPLICANT_COUNT),
                                        .id = me};
        family->applicants.push_back(applicant);
        SC_FM_ZELK_RST_JOIN told;
        // Applicants are numbered with a factor of 1000 where members have 100: family 3, slot 2
        // is 3002 as an applicant and 302 as a member.
        told.ApplicantList_[0] = {.ApplicantIndex_ = applicant.slot,
                                  .UserIndex_ = int64_t{family->id} * 1000 + applicant.slot,
                                  .UserName_ = session.account().nickname};
        for (const FamilyMember& member : family->members) {
            // Compares the enum's numeric order, so a change to the order of FAMILY_MEMBER_STATUS
            // would change who hears of applications. The cancel request uses the same test and
            // must reach the same members.
            if (member.status >= FAMILY_MEMBER_STATUS::ZELK) tellAccount(server, member.id, told);
        }
        if (!family->robots) return;
        // The callback keeps the id rather than the pointer and looks the family up again, since
        // the book may have changed by the time it runs.
        const int32_t familyId = family->id;
        server.timers().after(server, kRobotAnswerSeconds, [&server, familyId, me] {
            PracticeFamily* waiting = familyById(server, familyId);
            const FamilyApplicant* still = waiting ? waiting->applicant(me) : nullptr;
            // Things may have moved on during the wait: the application may have been withdrawn,
            // the player may have entered a family, or the last place may have gone. In each case
            // nothing is sent.
            if (!still || familyOf(server, me) || waiting->members.size() >= DEFINE_VAL::MAX_FAMILY_MEMBER_COUNT)
                return;
            admit(server, *waiting, me, still->slot);
        });
    });

    server.on<CS_FM_REQ_JOIN_CANCEL>([&server](Session& session) {
        PracticeFamily* family = applicationOf(server, session.account().id);
        if (!family) return session.send(SC_FM_RST_JOIN_CANCEL{.Result_ = FAMILY_JOIN_CANCEL_RESULT::NO_FAMILY});
        // Copied before the erase, because the applicant it is read from is gone afterwards while
        // the reply still needs the slot.
        const uint8_t slot = family->applicant(session.account().id)->slot;
        std::erase_if(family->applicants, [&](const FamilyApplicant& each) { return each.slot == slot; });
        const SC_FM_RST_JOIN_CANCEL reply{.Result_ = FAMILY_JOIN_CANCEL_RESULT::SUCCEED, .ApplicantIndex_ = slot};
        session.send(reply);
        for (const FamilyMember& member : family->members) {
            if (member.status >= FAMILY_MEMBER_STATUS::ZELK) tellAccount(server, member.id, reply);
        }
    });

    // The founder pays with one of the offered currencies and takes slot 1.
    server.on<CS_FM_REQ_CREATE>([&server](Session& session, const CS_FM_REQ_CREATE& request) {
        Account& me = session.account();
        FamilyBook& book = familyBook(server);
        SC_FM_RST_CREATE reply{.Use_Reward_Type_ = request.RewardType_};
        // Must stay a named local: cost points into it and is still read when the reply is filled
        // in after the checks.
        const auto costs = settings(server).NeedGoods_;
        const auto* cost = std::ranges::find(costs, request.RewardType_, &MAKE_FAMILY_NEED_GOOD_DATA::RewardType_);
        const bool taken = std::ranges::any_of(book.families, [&](const PracticeFamily& family) {
            return !family.closed && family.name == request.FamliyName_;
        });
        // The order matters. pay takes the money as it tests, so it comes last, after all the
        // other reasons to refuse; ahead of them, it would charge a player who is then turned
        // away.
        if (familyOf(server, me.id) || applicationOf(server, me.id)) {
            reply.Result_ = FAMILY_CREATE_RESULT::ALREADY_HAVE;
        } else if (request.FamliyName_.empty() || taken) {
            // An empty name is refused with the same answer as one already in use.
            reply.Result_ = FAMILY_CREATE_RESULT::SAME_NAME;
        } else if (cost == costs.end() || toInt(cost->RewardType_) == 0 ||
                   !me.pay(cost->RewardType_, cost->RewardValue_)) {
            // Also the answer for a currency that is not on the price list and for type 0, which
            // is turned away even if the list holds an entry of that type.
            reply.Result_ = FAMILY_CREATE_RESULT::NOT_ENOUGH_GOODS;
        }
        // Read after the payment, so success shows what is left and a refusal shows the untouched
        // balance. A type for which the account has no balance gives null and leaves the field
        // alone.
        if (const int64_t* balance = me.balance(request.RewardType_)) reply.Cur_Reward_Value_ = *balance;
        if (reply.Result_ != FAMILY_CREATE_RESULT::SUCCEED) return session.send(reply);

        reply.Use_Reward_Value_ = cost->RewardValue_;
        PracticeFamily family{.id = book.nextId++,
                              .name = request.FamliyName_,
                              .hello = request.Hello_Message_,
                              .madeUnix = server.unixSeconds()};
        family.members.push_back(
            {.slot = 1, .id = me.id, .status = FAMILY_MEMBER_STATUS::ZELK, .lastLoginUnix = server.unixSeconds()});
        // The family goes into the book before it is described, because its rank is found by its
        // address there. The local one has been moved from, so back() is used from here on.
        book.families.push_back(std::move(family));
        reply.Info_[0] = familyData(server, book.families.back());
        session.send(reply);
    });

    // The leader hands over or disbands instead.
    server.on<CS_FM_REQ_OUT>([&server](Session& session) {
        const std::string me = session.account().id;
        PracticeFamily* family = familyOf(server, me);
        if (!family) return session.send(SC_FM_RST_OUT{.Result_ = FAMILY_OUT_RESULT::NO_FAMILY});
        const FamilyMember* member = family->member(me);
        // Refused without any change, so a family does not lose its leader by this request.
        if (member->status == FAMILY_MEMBER_STATUS::ZELK) {
            return session.send(SC_FM_RST_OUT{.Result_ = FAMILY_OUT_RESULT::IM_ZELK, .MemberIndex_ = member->slot});
        }
        // Takes a copy of the slot, because removeMember erases the entry that member points to.
        const SC_FM_RST_OUT told{.Result_ = FAMILY_OUT_RESULT::SUCCEED, .MemberIndex_ = member->slot};
        // Sent before the removal, while the leaver is still on the member list. No separate reply
        // goes to the session, so after the removal the leaver would miss the answer.
        tellMembers(server, *family, told);
        removeMember(*family, told.MemberIndex_);
    });

    server.on<CS_FM_REQ_MEMBER_DATA_DETAIL>([&server](Session& session, const CS_FM_REQ_MEMBER_DATA_DETAIL& request) {
        PracticeFamily* family = familyOf(server, session.account().id);
        // The index is looked up in the asker's own family only, so members of other families
        // cannot be queried. No family, an empty slot and an id that personOf cannot find all end
        // in UNKNOWN.
        const FamilyMember* member = family ? family->member(request.MemberIndex_) : nullptr;
        const auto person = member ? personOf(server, member->id) : std::nullopt;
        if (!person)
            return session.send(SC_FM_RST_MEMBER_DATA_DETAIL{.Result_ = FAMILY_MEMBER_DATA_DETAIL_RESULT::UNKNOWN});
        SC_FM_RST_MEMBER_DATA_DETAIL reply;
        reply.MemberDataDetail_[0] = detailOf(person->first, person->second);
        session.send(reply);
    });

    // Members who log in are told to the others.
    server.domain<FirstBatch>().sending.connect(server, [&server](Session& session) {
        const std::string me = session.account().id;
        PracticeFamily* family = familyOf(server, me);
        if (!family) return;
        FamilyMember* member = family->member(me);
        // No null check is needed: familyOf chose this family because it has this member. The time
        // is kept, and memberData later reports it as the last login.
        member->lastLoginUnix = server.unixSeconds();
        tellMembers(server, *family, SC_FM_RST_ON_OFF_LINE{.MemberIndex_ = member->slot, .IsOnLine_ = 1});
    });
}

}  // namespace zelk::practice
