/*
 * Keeps the room's chat lines in one list in memory and answers requests to enter, leave, write
 * and page back. A new line passes through write, which numbers and stores it, and then tell,
 * which sends it to the sessions inside. A flag on each session, set by enter and cleared on
 * leaving, decides both who hears a line and who may write one. A player's line also starts a
 * timer that adds a regular's answer by the same two calls.
 */
#include <algorithm>
#include <vector>

#include "practice_server/core/server.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/social/social.h"
#include "social/protocol/lobby_chat_records.h"

// The lobby's chat room: free to enter, with a history of lines that its regulars wrote, some lines of the last hour
// for whoever comes in, and now and then an answer to a newcomer's line.
namespace zelk::practice {
namespace {

constexpr int64_t kFirstSeq = 1'000;
constexpr size_t kLinesOnEntry = 5;
constexpr double kAnswerSeconds = 2;
// Korea and the United States in the server's list of nations; the last is a number that the list does not hold.
constexpr uint16_t kKorea = 119;
constexpr uint16_t kUnitedStates = 225;
constexpr uint16_t kUnknownNation = 300;

struct Regular {
    const char* nickname;
    uint16_t nation;
};
constexpr Regular kRegulars[] = {
    {"달빛의여왕", kKorea}, {"AceHunter", kUnitedStates}, {"서울의타짜", kKorea}, {"Mina77", kUnknownNation}};
constexpr const char* kHistory[] = {
    "안녕하세요~",
    "Good evening all",
    "바카라 3번 테이블 뱅커 줄 탔어요",
    "nice!",
    "오늘 잭팟 누가 가져감?",
    "not me lol",
    "홀덤 한 판 하실 분",
    "count me in",
    "ㅋㅋㅋ",
    "Badugi is my game",
    "타이 나왔다!!",
    "gg",
    "다들 행운을 빌어요",
    "see you at the tables",
    "슬롯 보너스 터졌어요",
    "congrats",
    "고스톱 3점 났다",
    "how do I get more chips?",
    "무료 칩 탭에서 받으세요",
    "thanks!",
    "새벽에도 사람 많네요",
    "always",
    "오늘 출석 보상 받으셨나요",
    "yes, day 7",
    "뱅커 6연승",
    "wow",
    "플레이어 가자",
    "banker again",
    "좋은 밤 되세요",
    "good night",
};
constexpr const char* kAnswers[] = {"반가워요!", "Welcome to the room!", "같이 한 판 해요~"};

// Kept on each session, so the room needs no list of members; a session starts outside.
struct ChatRoomSeat {
    bool inside = false;
};

class ChatRoom {
public:
    // The 30 texts are dealt to the four regulars in turn, so the first and the fifth share a
    // writer. They take the numbers 1001 to 1030.
    explicit ChatRoom(Server& server) : server_(server) {
        int n = 0;
        for (const char* text : kHistory) {
            const Regular& writer = kRegulars[n++ % std::size(kRegulars)];
            write(writer.nickname, writer.nation, text);
        }
    }

    // The size already counts the new line, so the first gets 1000 + 1 = 1001. Lines are only
    // appended, and before() relies on the rising numbers. The returned reference points into the
    // vector: use it before the next write, which may move the lines.
    CHATROOM_CHATDATA& write(const std::string& nickname, uint16_t nation, const std::string& text) {
        CHATROOM_CHATDATA& line = lines_.emplace_back();
        line.Seq_ = kFirstSeq + static_cast<int64_t>(lines_.size());
        line.Country_ = nation;
        line.UserName_ = nickname;
        line.Chat_ = text;
        return line;
    }

    // To everyone inside but the writer, who shows his own copy.
    void tell(const CHATROOM_CHATDATA& line, const Session* writer) {
        for (const Ref<Session>& session : server_.sessions()) {
            if (session.get() == writer || !session->state<ChatRoomSeat>().inside) continue;
            session->send(SC_RST_CHATROOM_CHAT{.Result_ = line});
        }
    }

    void enter(Session& session) {
        session.state<ChatRoomSeat>().inside = true;
        session.send(SC_RST_CHATROOM_ENTER_EXIT{.Req_ = CHATROOM_REQ_TYPE::CRT_ENTER, .Result_ = 0});
        // The min keeps the unsigned subtraction from wrapping when there are fewer than five
        // lines. With 30 lines it starts at index 25, so 1026 to 1030 go out, oldest first.
        const size_t from = lines_.size() - std::min(lines_.size(), kLinesOnEntry);
        for (size_t n = from; n < lines_.size(); ++n) session.send(SC_RST_CHATROOM_CHAT{.Result_ = lines_[n]});
    }

    // The ten before that line, the newest first.
    SC_RST_CHATROOM_CHAT_BEFORE before(int64_t seq) const {
        SC_RST_CHATROOM_CHAT_BEFORE reply;
        // A reverse iterator made from a position yields the element before it, so the walk starts
        // at the last line numbered below seq. In a fresh room 1026 gives 1025 down to 1016 with
        // IsMore_ 1, and 1001 gives nothing with IsMore_ 0.
        const auto end = std::ranges::find_if(lines_, [&](const CHATROOM_CHATDATA& line) { return line.Seq_ >= seq; });
        auto line = std::make_reverse_iterator(end);
        for (CHATROOM_CHATDATA& slot : reply.ChatData_) {
            if (line == lines_.rend()) break;
            slot = *line++;
        }
        reply.IsMore_ = line != lines_.rend() ? 1 : 0;
        return reply;
    }

private:
    Server& server_;
    std::vector<CHATROOM_CHATDATA> lines_;
};

}  // namespace

void installChatRoom(Server& server) {
    server.on<CS_REQ_CHATROOM_INFO>([](Session& session) {
        session.send(SC_RST_CHATROOM_INFO{.IsUse_ = 1, .EnterFeeRewardType_ = REWARD_TYPE::CHIP, .EnterFee_ = 0});
    });
    server.on<CS_REQ_CHATROOM_ENTER_EXIT>([&server](Session& session, const CS_REQ_CHATROOM_ENTER_EXIT& request) {
        auto& room = server.domain<ChatRoom>();
        if (request.Type_ == CHATROOM_REQ_TYPE::CRT_ENTER) return room.enter(session);
        if (request.Type_ != CHATROOM_REQ_TYPE::CRT_EXIT) return;
        session.state<ChatRoomSeat>().inside = false;
        session.send(SC_RST_CHATROOM_ENTER_EXIT{.Req_ = CHATROOM_REQ_TYPE::CRT_EXIT, .Result_ = 0});
    });
    server.on<CS_REQ_CHATROOM_CHAT>([&server](Session& session, const CS_REQ_CHATROOM_CHAT& request) {
        if (!session.state<ChatRoomSeat>().inside) {
            return session.send(SC_RST_CHATROOM_ENTER_EXIT{.Req_ = CHATROOM_REQ_TYPE::CRT_NONE, .Result_ = 7});
        }
        auto& room = server.domain<ChatRoom>();
        const Account& writer = session.account();
        const auto nation = static_cast<uint16_t>(profileOf(server, writer).nation);
        room.tell(room.write(writer.nickname, nation, request.Chat_), &session);
        const Regular& regular = kRegulars[server.random().range(0, static_cast<int>(std::size(kRegulars)))];
        const char* answer = kAnswers[server.random().range(0, static_cast<int>(std::size(kAnswers)))];
        // The answer holds copies and looks the room up again when it fires, so it does not depend
        // on the session that wrote.
        server.timers().after(server, kAnswerSeconds, [&server, regular, answer] {
            auto& room = server.domain<ChatRoom>();
            room.tell(room.write(regular.nickname, regular.nation, answer), nullptr);
        });
    });
    server.on<CS_REQ_CHATROOM_CHAT_BEFORE>([&server](Session& session, const CS_REQ_CHATROOM_CHAT_BEFORE& request) {
        session.send(server.domain<ChatRoom>().before(request.Seq_));
    });
}

}  // namespace zelk::practice
