// The family chat: every line goes to the members who are here, and a robot member of the family answers it.

#include <algorithm>

#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "practice_server/family/family.h"
#include "ui/text/utf16.h"

namespace zelk::practice {
namespace {

// Lines kept for a family; the oldest goes when a new one makes 201.
constexpr size_t kLinesKept = 200;
constexpr double kAnswerSeconds = 2;
constexpr std::string_view kAnswers[] = {"반가워요! 오늘도 화이팅 🙂", "Nice one! See you at the tables.",
                                         "오늘 보너스 받으셨나요?", "Good luck tonight!"};

// Numbers, stores and sends both the players' lines and the robots' answers. The number is raised
// before use, so a new family's first line is 1, and it goes on rising when old lines are dropped.
// That leaves 0 free for the list request to mean the newest page.
void say(Server& server, PracticeFamily& family, uint8_t slot, std::string_view text) {
    const FamilyChatLine line{
        .index = ++family.lastChat, .slot = slot, .text = ui::utf16Prefix(text, DEFINE_VAL::FAMILY_CHAT_LENGTH - 1)};
    family.chat.push_back(line);
    if (family.chat.size() > kLinesKept) family.chat.erase(family.chat.begin());
    SC_FM_RST_CHAT told;
    told.Chat_[0] = {.MemberIndex_ = line.slot, .ChatIndex_ = line.index, .ChatData_ = line.text};
    tellMembers(server, family, told);
}

// A member of the family that is no player of this server.
const FamilyMember* robotMember(Server& server, const PracticeFamily& family, const std::string& notThis) {
    // The first match in member order wins, so the same robot answers for as long as it stays.
    for (const FamilyMember& member : family.members) {
        if (member.id != notThis && !server.accounts().find(member.id) && member.id.starts_with("fam")) {
            return &member;
        }
    }
    return nullptr;
}

}  // namespace

void installFamilyChat(Server& server) {
    server.on<CS_FM_REQ_CHAT>([&server](Session& session, const CS_FM_REQ_CHAT& request) {
        const std::string me = session.account().id;
        PracticeFamily* family = familyOf(server, me);
        if (!family) return;
        const uint8_t slot = family->member(me)->slot;
        say(server, *family, slot, request.Chat_[0].ChatData_);
        const FamilyMember* robot = robotMember(server, *family, me);
        if (!robot) return;
        const int32_t familyId = family->id;
        const uint8_t robotSlot = robot->slot;
        // Chosen after say has raised the count: a line numbered 5 gets 5 % 4 = 1, the second
        // answer. The view points at a string literal, so it still holds when the timer fires.
        const std::string_view answer = kAnswers[family->lastChat % std::size(kAnswers)];
        // The timer takes the family's number and the robot's slot, not pointers: the book's
        // vector may move its families, and the robot may leave, before it fires.
        server.timers().after(server, kAnswerSeconds, [&server, familyId, robotSlot, answer] {
            PracticeFamily* still = familyById(server, familyId);
            if (still && !still->closed && still->member(robotSlot)) say(server, *still, robotSlot, answer);
        });
    });

    // The newest page, or the one before the index given; then the end.
    server.on<CS_FM_REQ_CHAT_LIST>([&server](Session& session, const CS_FM_REQ_CHAT_LIST& request) {
        const PracticeFamily* family = familyOf(server, session.account().id);
        if (family) {
            std::vector<const FamilyChatLine*> older;
            for (const FamilyChatLine& line : family->chat) {
                if (request.From_ == 0 || line.index < request.From_) older.push_back(&line);
            }
            // The least of what there is, what was asked for and what one record holds.
            const size_t count = std::min<size_t>({older.size(), request.Count_, DEFINE_VAL::MAX_FAMILY_CHAT_LIST});
            if (count > 0) {
                SC_FM_RST_CHAT_LIST page;
                for (size_t n = 0; n < count; ++n) {
                    // Takes the last lines, oldest first: of 50 lines and a count of 20, places 30
                    // to 49.
                    const FamilyChatLine& line = *older[older.size() - count + n];
                    page.Chat_[n] = {.MemberIndex_ = line.slot, .ChatIndex_ = line.index, .ChatData_ = line.text};
                }
                session.send(page);
            }
        }
        // Sent in every case, even to a player with no family or when no older line is left.
        session.send(SC_FM_RST_CHAT_LIST_END{});
    });
}

}  // namespace zelk::practice
