// The war's chat: lines to everyone, the family, the union, one person or a family's leader, and the server's battle
// and support notices; pages of the log, newest first. Robots answer whispers and now and then the lines to everyone.

#include <algorithm>

#include "family/protocol/city_war_requests.h"
#include "practice_server/territory/war.h"
#include "ui/text/utf16.h"

namespace zelk::practice {
namespace {

using Group = CITYWAR_CHAT_GROUP;
using Result = CITYWAR_ACTION_RESULT;

// The limit is on all groups together, so a busy group pushes out older lines of the others and a
// page of the log can reach back no further than this.
constexpr size_t kLinesKept = 500;
constexpr double kRobotAnswerSeconds = 2;
// Both lists of answers are picked from by a line number modulo the list's length, so entries can
// be added or removed freely as long as one remains.
constexpr std::string_view kWhisperAnswers[] = {"좋아요, 같이 싸워요!", "Let's talk after this turn.",
                                                "우리 동맹 어때요?", "Watch the castle."};
constexpr std::string_view kAllAnswers[] = {"성은 우리가 가져간다!", "Good luck out there.", "이번 턴 조심하세요~"};

bool isGroup(uint8_t group, Group which) {
    return group == static_cast<uint8_t>(which);
}

// The groups a page of the log holds.
bool onTab(uint8_t line, Group tab) {
    // Battle notices share the page of the lines to everyone and support notices that of the
    // union. This sorts by group alone; whether the player may see a line is left to canRead, and
    // the log asks both.
    switch (tab) {
        case Group::CWCC_ALL: return isGroup(line, Group::CWCC_ALL) || isGroup(line, Group::CWCC_WARINFO);
        case Group::CWCC_TO_UNION:
            return isGroup(line, Group::CWCC_TO_UNION) || isGroup(line, Group::CWCC_SUPPORT_INFO);
        case Group::CWCC_TO_PERSON:
        case Group::CWCC_TO_FAMILYZELK:
            return isGroup(line, Group::CWCC_TO_PERSON) || isGroup(line, Group::CWCC_TO_FAMILYZELK);
        default: return line == static_cast<uint8_t>(tab);
    }
}

// A player whose id happens to begin with "fam" has an account and so is not taken for a robot.
bool isRobot(Server& server, const std::string& id) {
    return !id.empty() && !server.accounts().find(id) && id.starts_with("fam");
}

}  // namespace

bool TerritoryWar::canRead(const WarChatLine& line, const std::string& accountId) {
    PracticeFamily* own = familyOf(server_, accountId);
    // A reader without a family gets -1 and not 0, because 0 is what a line holds when it names no
    // family, and the comparisons below would then match.
    const int32_t familyId = own ? own->id : -1;
    switch (static_cast<Group>(line.group)) {
        case Group::CWCC_ALL:
        case Group::CWCC_WARINFO: return true;
        case Group::CWCC_TO_FAMILY: return line.family == familyId;
        case Group::CWCC_TO_UNION:
        case Group::CWCC_SUPPORT_INFO: return line.family == familyId || line.toFamily == familyId;
        case Group::CWCC_TO_PERSON: return line.from == accountId || line.to == accountId;
        // The right to read goes by who leads the family at this moment, not by `to`: a new leader
        // sees earlier whispers to the leader in the log, and the former one no longer does,
        // except those they sent.
        case Group::CWCC_TO_FAMILYZELK: {
            if (line.from == accountId) return true;
            const FamilyMember* member = own ? own->member(accountId) : nullptr;
            return line.toFamily == familyId && member && member->status == FAMILY_MEMBER_STATUS::ZELK;
        }
        default: return false;
    }
}

// A line as its reader gets it. The server's own notices carry no sender. Whispers, to a person or to a family's
// leader, all travel as whispers to a person; the sender's own copy names the one it went to and no index, so that it
// reads as said to them and opens no whisper to oneself.
CITYWAR_CHAT_DATA_RECEIVE TerritoryWar::chatRecord(const WarChatLine& line, const std::string& reader) {
    const bool person = !line.from.empty();
    const bool whisper = isGroup(line.group, Group::CWCC_TO_PERSON) || isGroup(line.group, Group::CWCC_TO_FAMILYZELK);
    CITYWAR_CHAT_DATA_RECEIVE record{.Seq_ = line.seq,
                                     .Group_ = whisper ? static_cast<uint8_t>(Group::CWCC_TO_PERSON) : line.group,
                                     .UserIndex_ = person ? userIndexOf(line.from) : 0,
                                     .FamilyID_ = line.family,
                                     .UserName_ = person ? nicknameOf(server_, line.from) : std::string(),
                                     .FamilyName_ = person ? familyNameOf(server_, line.family) : std::string(),
                                     .ChatData_ = line.text};
    if (whisper && person && reader == line.from) {
        const PracticeFamily* theirs = familyOf(server_, line.to);
        record.UserIndex_ = 0;
        // The recipient's present family comes first; the family noted when the line was sent
        // serves only if they have none now.
        record.FamilyID_ = theirs ? theirs->id : line.toFamily;
        record.UserName_ = nicknameOf(server_, line.to);
        record.FamilyName_ = familyNameOf(server_, record.FamilyID_);
    }
    return record;
}

// The line is taken by value, so the number and the shortened text go into the kept copy and not
// into the caller's. Numbers are given just before the line is appended, which keeps `chat` in
// rising order, as the log's backward walk needs.
void TerritoryWar::say(WarChatLine line) {
    line.seq = ++book_.lastSeq;
    // Cut before it is kept, so that the log later shows the same text that was sent out at once.
    line.text = ui::utf16Prefix(line.text, DEFINE_VAL::CITYWAR_MAX_CHAT_LEN - 1);
    chat.push_back(line);
    if (chat.size() > kLinesKept) chat.erase(chat.begin());
    // A set, so that a sender who also has the map open gets the line once.
    std::set<std::string> readers;
    for (const std::string& id : watching) {
        if (canRead(line, id)) readers.insert(id);
    }
    // Senders with an account get their own line back even without the map open. Notices have no
    // sender and robots no account, so both are passed over here.
    if (!line.from.empty() && server_.accounts().find(line.from)) readers.insert(line.from);
    for (const std::string& id : readers) {
        SC_CW_CHAT_SEND told;
        told.ChatData_[0] = chatRecord(line, id);
        if (const Ref<Session> session = sessionOf(id)) session->send(told);
    }
}

void installWarChat(Server& server) {
    server.on<CS_CW_CHAT_SEND>([&server](Session& session, const CS_CW_CHAT_SEND& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        const CITYWAR_CHAT_DATA_SEND& sent = request.ChatData_[0];
        const std::string me = session.account().id;
        const PracticeFamily* own = familyOf(server, me);
        WarChatLine line{.group = static_cast<uint8_t>(sent.Group_),
                         .from = me,
                         .family = own ? own->id : 0,
                         .text = sent.ChatData_};
        // Besides judging the request, this fills in `to` and `toFamily` through the captured
        // line, so it has to run before the line is said. The family check comes first: a player
        // without one cannot even write to everyone.
        const auto result = [&]() -> Result {
            if (!own) return Result::CWAR_FAILED_CHAT_NOFAMILY;
            if (line.text.empty()) return Result::CWAR_FAILED_UNKNOWN;
            switch (sent.Group_) {
                case Group::CWCC_ALL:
                case Group::CWCC_TO_FAMILY: return Result::CWAR_SUCCEED;
                case Group::CWCC_TO_UNION: {
                    const WarFamily* fighting = war.family(own->id);
                    if (!fighting || fighting->partner == 0) return Result::CWAR_FAILED_UNION_NO;
                    line.toFamily = fighting->partner;
                    return Result::CWAR_SUCCEED;
                }
                case Group::CWCC_TO_PERSON: {
                    line.to = war.personAt(sent.ReceiveUserIndex_);
                    // The nickname is tried only when the index leads to nobody. That search
                    // covers accounts alone, so a robot can be reached only by its index.
                    if (line.to.empty()) {
                        if (const Account* named = server.accounts().findByNickname(sent.UserName_))
                            line.to = named->id;
                    }
                    // This does not decide who reads a whisper to a person; chatRecord uses it
                    // when the recipient has no family.
                    line.toFamily = sent.ReceiveFamilyID_;
                    return line.to.empty() || line.to == me ? Result::CWAR_FAILED_UNKNOWN : Result::CWAR_SUCCEED;
                }
                case Group::CWCC_TO_FAMILYZELK: {
                    const PracticeFamily* asked = familyById(server, sent.ReceiveFamilyID_);
                    if (!asked || asked->closed || !asked->leader()) return Result::CWAR_FAILED_NOFAMILY;
                    line.toFamily = asked->id;
                    // Reading goes by `toFamily`; the leader's id is kept to name the recipient in
                    // the sender's copy and to let a robot leader answer.
                    line.to = asked->leader()->id;
                    return Result::CWAR_SUCCEED;
                }
                // The notice groups end here too, so a player cannot send a line as a battle or
                // support notice.
                default: return Result::CWAR_FAILED_AUTH;
            }
        }();
        // A refusal goes to the sender alone, and the line is neither numbered nor kept.
        if (result != Result::CWAR_SUCCEED) {
            session.send(SC_CW_CHAT_SEND{.Result_ = static_cast<uint8_t>(result)});
            return;
        }
        war.say(line);

        // A robot answers a whisper, and sometimes a line to everyone.
        std::string robot;
        if (line.group == static_cast<uint8_t>(Group::CWCC_ALL)) {
            if (war.random().range(0, 2) != 0) return;
            // The first open robot family with a leader speaks; if there is none, `robot` stays
            // empty and nobody answers.
            for (const PracticeFamily& each : familyBook(server).families) {
                if (each.robots && !each.closed && each.leader()) {
                    robot = each.leader()->id;
                    break;
                }
            }
        } else if (!line.to.empty() && isRobot(server, line.to)) {
            robot = line.to;
        }
        if (robot.empty()) return;
        // Any whisper is answered as one to a person, so that the player can read it by their id.
        // The line just said gave lastSeq its value: at 10, a line to everyone gets entry 10 % 3 =
        // 1, and a whisper entry 10 % 4 = 2.
        const WarChatLine answer{
            .group = static_cast<uint8_t>(line.group == static_cast<uint8_t>(Group::CWCC_ALL) ? Group::CWCC_ALL
                                                                                              : Group::CWCC_TO_PERSON),
            .from = robot,
            .family = familyOf(server, robot) ? familyOf(server, robot)->id : 0,
            .to = me,
            .toFamily = line.family,
            .text = std::string(line.group == static_cast<uint8_t>(Group::CWCC_ALL)
                                    ? kAllAnswers[war.book().lastSeq % std::size(kAllAnswers)]
                                    : kWhisperAnswers[war.book().lastSeq % std::size(kWhisperAnswers)])};
        // The answer is captured by value because the request is long over when the timer fires.
        // It goes straight to `say`, past the handler above, so robots never set off further
        // answers.
        server.timers().after(server, kRobotAnswerSeconds,
                              [&server, answer] { server.domain<TerritoryWar>().say(answer); });
    });

    // The lines the player may read on that tab, from `Seq_` down (0: the newest), newest first.
    server.on<CS_CW_REQ_CHAT_LOG>([&server](Session& session, const CS_CW_REQ_CHAT_LOG& request) {
        TerritoryWar& war = server.domain<TerritoryWar>();
        SC_CW_RST_CHAT_LOG page;
        // The count asked for is cut to what the record holds, which keeps the writes below inside
        // the list.
        const size_t wanted = std::min<size_t>(request.Count_, page.ChatList_.size());
        size_t filled = 0;
        const std::string me = session.account().id;
        const auto& chat = war.chat;
        for (auto line = chat.rbegin(); line != chat.rend() && filled < wanted; ++line) {
            // The line numbered `Seq_` is itself included: asking from 120 gives 120 if it is
            // readable, then lower numbers.
            if (request.Seq_ > 0 && line->seq > request.Seq_) continue;
            if (!onTab(line->group, request.ChatGroup_) || !war.canRead(*line, me)) continue;
            // Only lines that pass both filters count towards the page, so hidden ones leave no
            // gaps; entries beyond the last match keep their defaults.
            page.ChatList_[filled++] = war.chatRecord(*line, me);
        }
        session.send(page);
    });
}

}  // namespace zelk::practice
