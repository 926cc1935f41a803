/*
 * Lists the board page by page and takes in new posts. Both handlers reach the posts through
 * postsOf, which first fills an empty store with sample entries. The store keeps the posts in
 * rising order of their numbers: posting appends at the end and counts on from the last number,
 * while listing sorts a copy.
 */
#include <algorithm>
#include <boost/describe/class.hpp>
#include <ctime>
#include <vector>

#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "practice_server/social/social.h"
#include "social/protocol/board_records.h"

// The write board: notices of the operators and the players' posts, newest first, twelve a page. A post costs a fee.
namespace zelk::practice {
namespace {

constexpr int64_t kFee = 100'000;
constexpr int64_t kDayOne = 1'766'880'000;

struct StoredPost {
    int64_t seq = 0;
    std::string title;
    std::string writer;
    std::string text;
    int64_t unix = 0;
    bool notice = false;
};
// Makes the members visible to code that walks them by name. A field added to StoredPost has to be
// added here too, or such code passes over it.
BOOST_DESCRIBE_STRUCT(StoredPost, (), (seq, title, writer, text, unix, notice))

struct Seed {
    const char* title;
    const char* writer;
    const char* text;
};
constexpr Seed kNotices[] = {
    {"[공지] 연말 출석 이벤트", "Zelk Casino",
     "12월 한 달 동안 매일 출석하면 보상이 두 배! Log in every day in December for double rewards."},
    {"Maintenance on Thursday", "Zelk Casino",
     "The servers rest from 06:00 to 07:00 (KST). 목요일 06시부터 07시까지 점검합니다."},
};
constexpr Seed kPosts[] = {
    {"뱅커 6연승 봤어요", "달빛의여왕", "바카라 3번 테이블에서 뱅커가 여섯 번 연속으로 나왔어요."},
    {"Best Hold'em room?", "AceHunter", "Which room has the friendliest blinds for beginners?"},
    {"고스톱 초보 질문", "서울의타짜", "쓰리고는 언제 하는 게 좋을까요?"},
    {"Jackpot!", "Mina77", "Hit the jackpot on the slots last night. Good luck everyone!"},
    {"친구 구해요", "행운의별빛", "매일 저녁 9시에 같이 하실 분 친구 추가해 주세요."},
    {"Badugi tips", "LuckyLeo", "Keep your low cards and draw patiently."},
};

// Returns the stored list itself, so what a caller appends stays. It is never empty, which the
// posting handler relies on when it reads posts.back().
std::vector<StoredPost>& postsOf(Server& server) {
    auto& posts = server.store().section<std::vector<StoredPost>>("board");
    if (!posts.empty()) return posts;
    int64_t seq = 0;
    for (const Seed& seed : kNotices) {
        posts.push_back({++seq, seed.title, seed.writer, seed.text, kDayOne + seq * 3'600, true});
    }
    // Five rounds of the players' posts make thirty in all, so that the board has three pages.
    for (int round = 0; round < 5; ++round) {
        for (const Seed& seed : kPosts) {
            ++seq;
            posts.push_back({seq, seed.title, seed.writer, seed.text, kDayOne + seq * 3'600, false});
        }
    }
    // Two notices and five rounds of six come to 32 entries; the cut drops numbers 31 and 32. The
    // thirty left fill pages of 12, 12 and 6.
    posts.resize(30);
    return posts;
}

std::string dateOf(int64_t unix) {
    const std::time_t time = unix;
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

WRITE_DATA_INFO recordOf(const StoredPost& post) {
    return {.Seq_ = post.seq,
            .Title_ = post.title,
            .UserID_ = post.writer,
            .Message_ = post.text,
            .RegDate_ = dateOf(post.unix),
            .IsAdminWrite_ = post.notice ? uint8_t{1} : uint8_t{0}};
}

}  // namespace

void installBoard(Server& server) {
    server.on<CS_REQ_WRITE_BOARD>([&server](Session& session, const CS_REQ_WRITE_BOARD& request) {
        // The notices lead, then the newest posts.
        std::vector<StoredPost> newest = postsOf(server);
        // Only the copy may be reordered. With the stored list sorted this way the last entry
        // would no longer have the highest number, and the next post would get one already in use.
        std::ranges::sort(newest, [](const StoredPost& a, const StoredPost& b) {
            return a.notice != b.notice ? a.notice : a.seq > b.seq;
        });
        SC_RST_WRITE_BOARD_LIST reply{.NeedChipForWrite_ = kFee,
                                      .TotalCount_ = static_cast<int32_t>(newest.size()),
                                      .PageSeq_ = std::max(request.PageSeq_, 0)};
        // Pages count from 0: of thirty posts, page 2 shows entries 24 to 29. A page past the end
        // comes back without posts but still with the total.
        const size_t first = static_cast<size_t>(reply.PageSeq_) * DEFINE_VAL::MAX_COUNT_WRITE_BOARD;
        for (size_t n = 0; n < reply.Write_Data_Info_.size() && first + n < newest.size(); ++n)
            reply.Write_Data_Info_[n] = recordOf(newest[first + n]);
        session.send(reply);
    });
    server.on<CS_WRITE_BOARD>([&server](Session& session, const CS_WRITE_BOARD& request) {
        Account& writer = session.account();
        auto& posts = postsOf(server);
        // The order matters: pay runs only when title and text are both filled, so an empty post
        // costs nothing. A payment that fails ends in the same refusal.
        if (std::string(request.Title_).empty() || std::string(request.Message_).empty() ||
            !writer.pay(REWARD_TYPE::CHIP, kFee)) {
            return session.send(SC_RST_WRITE_BOARD{.Result_ = 1, .LeftChips_ = writer.chips});
        }
        posts.push_back({.seq = posts.back().seq + 1,
                         .title = request.Title_,
                         .writer = writer.nickname,
                         .text = request.Message_,
                         .unix = server.unixSeconds()});
        session.send(SC_RST_WRITE_BOARD{.Result_ = 0, .LeftChips_ = writer.chips});
    });
}

}  // namespace zelk::practice
