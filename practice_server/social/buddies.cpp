/*
 * Answers the buddy requests: asking, accepting, refusing, ending, chatting, the daily bonus and a
 * buddy's details. The relations live in the server's store, one list per account id, and the
 * handlers reach them through the Buddies helper. A request writes an entry on both sides, and an
 * answer turns both to friended or removes both. An index in a packet belongs to the list of the
 * player at that end of the connection. Changes are pushed to the other side only if connected,
 * while chat lines wait in the store. For scripted players and robots a timer gives the answer.
 */
#include <algorithm>
#include <boost/describe/class.hpp>
#include <vector>

#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/social/social.h"
#include "practice_server/tables/robots.h"
#include "practice_server/tables/tables.h"
#include "social/protocol/buddy_records.h"
#include "ui/text/utf16.h"

// Buddies as the practice server keeps them: a relation is held on both sides, each under a number of its own side.
// A few scripted players, and the robots that a player meets at the tables or in the rankings, take every request and
// answer every line.
namespace zelk::practice {
namespace {

constexpr int64_t kHelpBonusPerBuddy = 1'000;
constexpr double kScriptedAnswerSeconds = 2;

// The views point at string literals, and a chat timer holds on to answer as a view, so text built
// at run time must not be put here.
struct ScriptedBuddy {
    std::string_view id;
    std::string_view nickname;
    std::string_view answer;
};
constexpr ScriptedBuddy kScriptedBuddies[] = {
    {"lucky_leo", "LuckyLeo", "Hi! See you at the Baccarat table 🙂"},
    {"moon_queen", "달빛의여왕", "안녕하세요! 같이 한 판 해요~"},
    // Longer than a line may be: it arrives cut, as every line does.
    {"busan_gull", "부산갈매기",
     "ㅎㅎ 반가워요! 저는 지금 바카라 테이블에서 한 판 하고 있어요. 오늘은 뱅커가 잘 나오네요. 같이 하실래요?"},
};

// What a robot says to a buddy's line, in the language of its name.
constexpr std::string_view kRobotAnswer = "Hi! Good luck at the tables, see you there 🙂";
constexpr std::string_view kRobotAnswerKorean = "반가워요! 테이블에서 또 만나요 🙂";
// About what a robot named before it sat down anywhere has.
constexpr int64_t kRobotPurse = 5'000'000;

using Relations = std::map<std::string, std::vector<BuddyRelation>>;
// The accounts of robots, by id.
using MadeUpPlayers = std::vector<std::string>;

// -1 marks a player who has not collected yet; a map lookup creates the entry in that state.
struct HelpDay {
    int64_t lastDay = -1;
};
BOOST_DESCRIBE_STRUCT(HelpDay, (), (lastDay))

const ScriptedBuddy* scripted(std::string_view id) {
    const auto* found = std::ranges::find(kScriptedBuddies, id, &ScriptedBuddy::id);
    return found == std::end(kScriptedBuddies) ? nullptr : found;
}

const ScriptedBuddy* scriptedNamed(std::string_view nickname) {
    const auto* found = std::ranges::find(kScriptedBuddies, nickname, &ScriptedBuddy::nickname);
    return found == std::end(kScriptedBuddies) ? nullptr : found;
}

// playerNamed adds an id here when it gives a robot an account, and isRobot tells robots from
// other accounts by this list alone.
MadeUpPlayers& madeUp(Server& server) {
    return server.store().section<MadeUpPlayers>("made-up players");
}

bool isRobot(Server& server, std::string_view id) {
    return std::ranges::find(madeUp(server), id) != madeUp(server).end();
}

// The robot of that id or name, as a player last saw it: at a table, in the rankings, or by its name alone.
std::optional<std::pair<Account, Profile>> robotFor(Server& server, const std::string& typed) {
    // A robot met at a table comes first, with the chips and profile seen there, then the rankings
    // by id and by name, and last one made from the name alone. The result is a copy; this step
    // creates no account.
    for (const auto& [id, robot] : server.domain<Strangers>().byId) {
        if (id == typed || robot.first.nickname == typed) return robot;
    }
    if (auto ranked = rankedRobot(typed)) return ranked;
    if (auto ranked = rankedRobotNamed(typed)) return ranked;
    if (auto robot = robotNamed(server.random(), typed, kRobotPurse)) return std::pair{robot->account, robot->profile};
    return std::nullopt;
}

// What a player who answers for himself says to a line.
std::optional<std::string_view> answerOf(Server& server, const std::string& id) {
    // No value means someone who has to answer in person; the handlers then start no timer.
    if (const ScriptedBuddy* buddy = scripted(id)) return buddy->answer;
    const Account* account = server.accounts().find(id);
    if (!account || !isRobot(server, id)) return std::nullopt;
    // In UTF-8 every byte of a Hangul letter has the high bit set and no ASCII byte has, so one
    // such byte in the nickname picks the Korean answer.
    const bool korean = std::ranges::any_of(account->nickname, [](char letter) { return letter & 0x80; });
    return korean ? kRobotAnswerKorean : kRobotAnswer;
}

// A layer over the store with no data of its own. find and findOther return pointers into a
// vector, and an insertion or removal in that list can leave them dangling, so copy the id and
// index you need before changing it. The lists of other ids are not disturbed, since std::map does
// not move its elements.
class Buddies {
public:
    explicit Buddies(Server& server) : server_(server) {}

    std::vector<BuddyRelation>& of(const std::string& id) { return relations()[id]; }
    BuddyRelation* find(const std::string& id, uint8_t index) {
        auto& list = of(id);
        const auto found = std::ranges::find(list, index, &BuddyRelation::index);
        return found == list.end() ? nullptr : &*found;
    }
    BuddyRelation* findOther(const std::string& id, const std::string& other) {
        auto& list = of(id);
        const auto found = std::ranges::find(list, other, &BuddyRelation::other);
        return found == list.end() ? nullptr : &*found;
    }
    // Gives the lowest number not in use: with 1, 2 and 4 taken it is 3, so the number of a
    // removed buddy is handed out again. 0 means that all 255 are taken. The new relation must go
    // into the list before the next call, or both get the same number.
    uint8_t freeIndex(const std::string& id) {
        const auto& list = of(id);
        for (int index = 1; index < 256; ++index) {
            if (std::ranges::find(list, index, &BuddyRelation::index) == list.end()) return static_cast<uint8_t>(index);
        }
        return 0;
    }
    void remove(const std::string& id, const std::string& other) {
        std::erase_if(of(id), [&](const BuddyRelation& relation) { return relation.other == other; });
    }

    // The status is passed apart so that a relation about to be removed can be reported as NONE.
    // If the account is not found, its id serves as the name.
    BUDDY_DATA entryOf(const BuddyRelation& relation, BUDDY_STATUS status) const {
        const Account* other = server_.accounts().find(relation.other);
        return {.UserID_ = relation.other,
                .UserName_ = other ? other->nickname : relation.other,
                .Status_ = status,
                .BuddyIndex_ = relation.index};
    }
    BUDDY_DATA entryOf(const BuddyRelation& relation) const { return entryOf(relation, relation.status); }

    // To the player, if he is here.
    template <class Record>
    void tell(const std::string& id, const Record& record) {
        // Without a session the message is dropped and not kept. The relation itself is in the
        // store, so the next list request shows the change.
        if (const Account* account = server_.accounts().find(id)) {
            if (const Ref<Session> session = server_.sessionOf(*account)) session->send(record);
        }
    }

    std::vector<WaitingBuddyLine>& waiting(const std::string& id) {
        return server_.store().section<std::map<std::string, std::vector<WaitingBuddyLine>>>("buddy lines")[id];
    }

    // A line goes to the other side only: live when he is here, else it waits for him.
    void deliver(const std::string& to, uint8_t fromIndex, std::string_view text) {
        // fromIndex is the sender's number in the receiver's list, the only one that means
        // anything to the receiver. A line to an id without an account is dropped.
        const Account* account = server_.accounts().find(to);
        if (!account) return;
        SC_RST_BUDDY_CHAT line;
        line.Message_.FromBuddyIndex_ = fromIndex;
        line.Message_.Message_ = std::string(text);
        if (const Ref<Session> session = server_.sessionOf(*account)) {
            session->send(line);
        } else {
            waiting(to).push_back({.fromIndex = fromIndex, .text = std::string(text)});
        }
    }

    Relations& relations() { return server_.store().section<Relations>("buddies"); }

private:
    Server& server_;
};

// GAME_TYPE::COUNT stands for no table and stays unless a seat is found. Scripted players and
// robots are reported as logged in without a look at the sessions; for others the status depends
// on having one.
BUDDY_DETAIL_DATA presenceOf(Server& server, const BuddyRelation& relation) {
    BUDDY_DETAIL_DATA presence{.BuddyIndex_ = relation.index, .GameType_ = toInt(GAME_TYPE::COUNT)};
    if (scripted(relation.other) || isRobot(server, relation.other)) {
        presence.LoginStatus_ = 1;
        return presence;
    }
    const Account* account = server.accounts().find(relation.other);
    const Ref<Session> session = account ? server.sessionOf(*account) : Ref<Session>();
    if (!session) return presence;
    presence.LoginStatus_ = 1;
    if (const auto& table = session->state<Seating>().table) {
        presence.GameType_ = toInt(table->entry().game);
        presence.TableIndex_ = static_cast<uint16_t>(table->entry().table.index);
    }
    return presence;
}

}  // namespace

// The first match wins: account id, scripted id, scripted nickname, nickname of an account, robot.
// A scripted nickname therefore goes before a player's equal one. The call can create an account,
// so it is more than a lookup; null means that nobody fits.
Account* playerNamed(Server& server, const std::string& typed) {
    Accounts& accounts = server.accounts();
    if (Account* account = accounts.find(typed)) return account;
    // A scripted player has an account from the first request to him.
    const ScriptedBuddy* buddy = scripted(typed);
    if (!buddy) buddy = scriptedNamed(typed);
    if (buddy) return &accounts.create(std::string(buddy->id), std::string(buddy->nickname));
    if (Account* account = accounts.findByNickname(typed)) return account;
    const auto robot = robotFor(server, typed);
    if (!robot) return nullptr;
    const auto& [seen, profile] = *robot;
    Account& account = accounts.create(seen.id, seen.nickname);
    // The account takes over what the robot was seen with, so that the details shown later agree
    // with what the player saw.
    account.chips = seen.chips;
    account.tokens = seen.tokens;
    account.gems = seen.gems;
    profileOf(server, account) = profile;
    // Without this entry answerOf would take the account for a real player, and no timer would
    // accept the request.
    madeUp(server).push_back(account.id);
    return &account;
}

// Makes both sides friends at once, with no request and no message. A pair that already has a
// relation, even a waiting one, is left as it is.
void addBuddies(Server& server, const std::string& id, const std::vector<std::string>& others) {
    Buddies buddies(server);
    for (const std::string& other : others) {
        if (buddies.findOther(id, other)) continue;
        buddies.of(id).push_back({.other = other, .index = buddies.freeIndex(id), .status = BUDDY_STATUS::FRIENDED});
        buddies.of(other).push_back({.other = id, .index = buddies.freeIndex(other), .status = BUDDY_STATUS::FRIENDED});
    }
}

// Leaves a request as if from had sent it: id gets WAIT_ALLOW_ME and can answer, from gets
// WAIT_ALLOW_OTHER. Unlike the packet handler, it sends nothing to either.
void askToBeBuddies(Server& server, const std::string& id, const std::string& from) {
    Buddies buddies(server);
    if (buddies.findOther(id, from)) return;
    buddies.of(id).push_back({.other = from, .index = buddies.freeIndex(id), .status = BUDDY_STATUS::WAIT_ALLOW_ME});
    buddies.of(from).push_back(
        {.other = id, .index = buddies.freeIndex(from), .status = BUDDY_STATUS::WAIT_ALLOW_OTHER});
}

void installBuddies(Server& server) {
    // The handlers and timers share ownership of the helper, so it lives on after this function
    // returns.
    auto buddies = std::make_shared<Buddies>(server);

    server.on<CS_REQ_BUDDY_USE>([&server](Session& session) {
        const auto& day = server.store().section<std::map<std::string, HelpDay>>("buddy help")[session.account().id];
        session.send(
            SC_RST_BUDDY_USE{.IsUse_ = 1,
                             .TodayBuddyHelp_ = day.lastDay == gameDay(server.unixSeconds()) ? uint8_t{1} : uint8_t{0},
                             .BonusPerOne_ = kHelpBonusPerBuddy});
    });

    // Pages of ten, from the entry after those the client holds.
    server.on<CS_REQ_BUDDY_LIST>([buddies](Session& session, const CS_REQ_BUDDY_LIST& request) {
        const auto& list = buddies->of(session.account().id);
        // FromSeq_ counts from 1, and 0 means the start too. With 23 buddies, 11 starts at entry
        // 10 and 21 at entry 20, where the last three are found.
        const size_t from = request.FromSeq_ == 0 ? 0 : request.FromSeq_ - 1u;
        SC_RST_BUDDY_LIST page{.Count_ = static_cast<uint8_t>(list.size())};
        size_t at = from;
        for (auto& entry : page.BuddyList_) {
            if (at >= list.size()) break;
            entry = buddies->entryOf(list[at++]);
        }
        // Tested against the whole list, so one of exactly ten is finished with its first page and
        // no empty page follows.
        page.IsFinish_ = at >= list.size() ? 1 : 0;
        session.send(page);
    });

    server.on<CS_REQ_BUDDY_ADD>([&server, buddies](Session& session, const CS_REQ_BUDDY_ADD& request) {
        // A copy, because the timer below runs after this handler has returned.
        const std::string me = session.account().id;
        const Account* other = playerNamed(server, request.UserID_);
        SC_RST_BUDDY_ADD reply;
        if (!other || other->id == me) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_NO_ID;
        } else if (buddies->findOther(me, other->id)) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_ALREAY;
        } else if (buddies->of(me).size() >= DEFINE_VAL::BUDDY_MAX) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_MAX_BUDDY_ME;
        } else if (buddies->of(other->id).size() >= DEFINE_VAL::BUDDY_MAX) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_MAX_BUDDY;
        }
        if (reply.Result_ != BUDDY_REQ_RESULT::SUCCEED) return session.send(reply);

        const std::string them = other->id;
        BuddyRelation mine{.other = them, .index = buddies->freeIndex(me), .status = BUDDY_STATUS::WAIT_ALLOW_OTHER};
        BuddyRelation theirs{.other = me, .index = buddies->freeIndex(them), .status = BUDDY_STATUS::WAIT_ALLOW_ME};
        buddies->of(me).push_back(mine);
        buddies->of(them).push_back(theirs);
        reply.BuddyData_ = buddies->entryOf(mine);
        session.send(reply);
        buddies->tell(them, SC_RST_BUDDY_ADD_FROM{.BuddyData_ = buddies->entryOf(theirs)});

        if (!answerOf(server, them)) return;
        server.timers().after(server, kScriptedAnswerSeconds, [buddies, me, them] {
            // Looked up afresh, since within the two seconds the request may have been withdrawn
            // or the lists may have moved in memory. If it no longer waits, the timer does
            // nothing.
            BuddyRelation* asked = buddies->findOther(me, them);
            BuddyRelation* answering = buddies->findOther(them, me);
            if (!asked || !answering || asked->status != BUDDY_STATUS::WAIT_ALLOW_OTHER) return;
            asked->status = answering->status = BUDDY_STATUS::FRIENDED;
            buddies->tell(me, SC_RST_BUDDY_ALLOW_DENY_FROM{.Result_ = BUDDY_ALLOW_RESULT::ALLOW,
                                                           .BuddyData_ = buddies->entryOf(*asked)});
        });
    });

    // Allow_ 0 accepts.
    server.on<CS_REQ_BUDDY_ALLOW_DENY>([buddies](Session& session, const CS_REQ_BUDDY_ALLOW_DENY& request) {
        const std::string me = session.account().id;
        BuddyRelation* mine = buddies->find(me, request.BuddyIndex_);
        // Only the side that was asked may answer: the asker's own entry is WAIT_ALLOW_OTHER and
        // fails here, as does a second answer after an acceptance.
        if (!mine || mine->status != BUDDY_STATUS::WAIT_ALLOW_ME) {
            return session.send(SC_RST_BUDDY_ALLOW_DENY{.Result_ = BUDDY_ALLOW_RESULT::FAILED});
        }
        const std::string them = mine->other;
        BuddyRelation* theirs = buddies->findOther(them, me);
        if (request.Allow_ == BUDDY_ALLOW_RESULT::ALLOW) {
            mine->status = BUDDY_STATUS::FRIENDED;
            if (theirs) theirs->status = BUDDY_STATUS::FRIENDED;
            session.send(
                SC_RST_BUDDY_ALLOW_DENY{.Result_ = BUDDY_ALLOW_RESULT::ALLOW, .BuddyData_ = buddies->entryOf(*mine)});
            if (theirs) {
                buddies->tell(them, SC_RST_BUDDY_ALLOW_DENY_FROM{.Result_ = BUDDY_ALLOW_RESULT::ALLOW,
                                                                 .BuddyData_ = buddies->entryOf(*theirs)});
            }
            return;
        }
        // Both parting entries are built before the removal, because mine and theirs point into
        // the lists that remove changes.
        const BUDDY_DATA gone = buddies->entryOf(*mine, BUDDY_STATUS::NONE);
        const std::optional<BUDDY_DATA> theirsGone =
            theirs ? std::optional(buddies->entryOf(*theirs, BUDDY_STATUS::NONE)) : std::nullopt;
        buddies->remove(me, them);
        buddies->remove(them, me);
        session.send(SC_RST_BUDDY_ALLOW_DENY{.Result_ = BUDDY_ALLOW_RESULT::DENY, .BuddyData_ = gone});
        if (theirsGone) {
            buddies->tell(them,
                          SC_RST_BUDDY_ALLOW_DENY_FROM{.Result_ = BUDDY_ALLOW_RESULT::DENY, .BuddyData_ = *theirsGone});
        }
    });

    server.on<CS_REQ_BUDDY_CANCEL>([buddies](Session& session, const CS_REQ_BUDDY_CANCEL& request) {
        const std::string me = session.account().id;
        // The status is not tested, so the same request withdraws an open request or ends a
        // friendship.
        BuddyRelation* mine = buddies->find(me, request.BuddyIndex_);
        if (!mine) {
            return session.send(
                SC_RST_BUDDY_CANCEL{.Result_ = BUDDY_REQ_RESULT::FAILED_UNKNOWN, .BuddyIndex_ = request.BuddyIndex_});
        }
        const std::string them = mine->other;
        const BuddyRelation* theirs = buddies->findOther(them, me);
        // Saved before the removal. Numbers in use start at 1, so 0 can mean that there is nobody
        // to tell.
        const uint8_t theirIndex = theirs ? theirs->index : 0;
        buddies->remove(me, them);
        buddies->remove(them, me);
        session.send(SC_RST_BUDDY_CANCEL{.Result_ = BUDDY_REQ_RESULT::SUCCEED, .BuddyIndex_ = request.BuddyIndex_});
        if (theirIndex != 0) buddies->tell(them, SC_RST_BUDDY_CANCEL_FROM{.BuddyIndex_ = theirIndex});
    });

    server.on<CS_REQ_BUDDY_CHAT>([&server, buddies](Session& session, const CS_REQ_BUDDY_CHAT& request) {
        const std::string me = session.account().id;
        const BuddyRelation* mine = buddies->find(me, request.ToBuddyIndex_);
        if (!mine || mine->status != BUDDY_STATUS::FRIENDED) return;
        const std::string them = mine->other;
        const BuddyRelation* theirs = buddies->findOther(them, me);
        if (!theirs) return;
        buddies->deliver(them, theirs->index, request.Message_.Message_);

        const std::optional<std::string_view> answer = answerOf(server, them);
        if (!answer) return;
        const uint8_t answerFrom = mine->index;
        // Number and text view are captured by value; the view stays valid because the answers are
        // constants of the program.
        server.timers().after(server, kScriptedAnswerSeconds, [buddies, me, answerFrom, answer = *answer] {
            buddies->deliver(me, answerFrom, ui::utf16Prefix(answer, DEFINE_VAL::BUDDY_CHAT_LENGTH - 1));
        });
    });

    server.on<CS_REQ_BUDDY_CHAT_LIST>([buddies](Session& session) {
        auto& lines = buddies->waiting(session.account().id);
        SC_RST_BUDDY_CHAT_LIST page;
        size_t taken = 0;
        // Takes the lines in the order they came, as many as the page holds. They are erased
        // below, so each is handed over once, and further requests bring the rest until IsFinish_
        // is 1.
        for (auto& line : page.MessageList_) {
            if (taken >= lines.size()) break;
            line.FromBuddyIndex_ = lines[taken].fromIndex;
            line.Message_ = lines[taken].text;
            ++taken;
        }
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(taken));
        // Capped so that it does not wrap: 300 lines left are reported as 255, not as 44.
        page.LeftCount_ = static_cast<uint8_t>(std::min<size_t>(lines.size(), 255));
        page.IsFinish_ = lines.empty() ? 1 : 0;
        session.send(page);
    });

    server.on<CS_REQ_BUDDY_HELP>([&server, buddies](Session& session) {
        Account& account = session.account();
        auto& day = server.store().section<std::map<std::string, HelpDay>>("buddy help")[account.id];
        const int64_t today = gameDay(server.unixSeconds());
        // Only friended relations count: with three of them and two still waiting, the bonus is
        // 3,000 chips.
        const auto friends =
            std::ranges::count(buddies->of(account.id), BUDDY_STATUS::FRIENDED, &BuddyRelation::status);
        SC_RST_BUDDY_HELP reply;
        if (day.lastDay == today) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_ALREADY_GIVE;
        } else if (friends == 0) {
            reply.Result_ = BUDDY_REQ_RESULT::FAILED_NO_BUDDY;
        } else {
            // Marked only when the bonus is paid, so a player refused for want of friends can
            // still collect later the same day. day is a reference into the store, which is what
            // makes the mark last.
            day.lastDay = today;
            reply.HelpChip_ = kHelpBonusPerBuddy * friends;
            account.earn(REWARD_TYPE::CHIP, reply.HelpChip_);
        }
        reply.CurChip_ = account.chips;
        session.send(reply);
    });

    server.on<CS_REQ_BUDDY_LIST_DETAIL>([&server, buddies](Session& session) {
        SC_RST_BUDDY_LIST_DETAIL reply;
        size_t at = 0;
        for (const BuddyRelation& relation : buddies->of(session.account().id)) {
            // The reply has a fixed number of places; relations beyond it are left out.
            if (at >= reply.BuddyDetailList_.size()) break;
            reply.BuddyDetailList_[at++] = presenceOf(server, relation);
        }
        session.send(reply);
    });

    server.on<CS_REQ_BUDDY_DATA_DETAIL>([&server, buddies](Session& session, const CS_REQ_BUDDY_DATA_DETAIL& request) {
        const BuddyRelation* relation = buddies->find(session.account().id, request.BuddyIndex_);
        // The number is looked up in the asker's own list, so it reaches nobody outside it. An
        // unknown number and a relation whose account is not found get the same answer.
        const Account* other = relation ? server.accounts().find(relation->other) : nullptr;
        if (!other) return session.send(SC_RST_BUDDY_DATA_DETAIL{.Result_ = BUDDY_DATA_DETAIL_RESULT::UNKNOWN});
        const Profile& profile = profileOf(server, *other);
        session.send(SC_RST_BUDDY_DATA_DETAIL{.BuddyDataDetail_ = {.Level_ = static_cast<uint8_t>(profile.level),
                                                                   .CurEXP_ = profile.exp,
                                                                   .UploadPic_ = profile.photo,
                                                                   .NationCode_ = static_cast<uint8_t>(profile.nation),
                                                                   .CurChip_ = other->chips,
                                                                   .CurGem_ = other->gems,
                                                                   .CurToken_ = other->tokens,
                                                                   .ZelkPoint_ = other->zelkPoints,
                                                                   .UserID_ = other->id}});
    });
}

}  // namespace zelk::practice
