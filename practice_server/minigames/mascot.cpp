/*
 * Gives each player one random gift of chips per game day and tells the client whether today's has
 * been taken. MascotBook, a section of the server's store, keeps the day of the last gift by
 * account, and both the state and the gift decide by comparing it with the current game day. The
 * chips are mailed and the account's balance is not touched here. After each request for the gift
 * the state is sent again, so that the client sees the new flag.
 */
#include <map>
#include <string>

#include "boost/describe.hpp"
#include "foundation/enums/reward_type.h"
#include "minigames/protocol/girl_records.h"
#include "practice_server/core/accounts.h"
#include "practice_server/core/server.h"
#include "practice_server/lobby/game_day.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/social/social.h"

// The mascot: on for everyone, with one bonus a day that goes to the mailbox.
namespace zelk::practice {
namespace {

constexpr int32_t kBonusMin = 100'000;
constexpr int32_t kBonusMax = 1'000'000;
// Both limits must be whole multiples of this step, because the draw counts in steps.
constexpr int32_t kBonusStep = 100'000;
// Served by the picture domain, which paints her.
constexpr std::string_view kPicturePath = "/UploadUserPhotos/ondra/mascot.png";

}  // namespace

// The game day on which each player last took the bonus.
struct MascotBook {
    // Keyed by account id. There is one entry per player, overwritten with each gift, so no
    // history builds up.
    std::map<std::string, int64_t> bonusDay;
};
BOOST_DESCRIBE_STRUCT(MascotBook, (), (bonusDay))

class Mascot {
public:
    explicit Mascot(Server& server) : server_(server), book_(server.store().section<MascotBook>("mascot")) {}

    // Result_ is the same whether or not the gift is taken; TodayBonus_ alone tells the two apart.
    SC_RST_GIRL_INFO infoOf(const Account& account) const {
        const bool taken = tookToday(account);
        return {.Result_ = GIRL_INFO_RESULT::BONUS,
                .TodayBonus_ = static_cast<uint8_t>(taken ? 1 : 0),
                .Reward_Min_ = kBonusMin,
                .Reward_Max_ = kBonusMax,
                .GirlPicUrl_ = server_.web().address() + std::string(kPicturePath)};
    }

    SC_RST_GIRL_BONUS bonus(const Account& account) {
        if (tookToday(account)) return {.Result_ = GIRL_EVENT_RESULT::ALREADY, .TodayBonus_ = 1};
        // Marks the day as taken before the mail goes out, so a second request on the same game
        // day gets ALREADY.
        book_.bonusDay[account.id] = gameDay(server_.unixSeconds());
        // Draws a whole number of steps, 1 to 10, and scales it up. A draw of 7 gives 700,000
        // chips; the added 1 lets the upper limit itself be drawn.
        const int32_t chips = server_.random().range(kBonusMin / kBonusStep, kBonusMax / kBonusStep + 1) * kBonusStep;
        sendMail(server_, account.id,
                 {.type = MAIL_TYPE::PRESENT_SYSTEM,
                  .rewardType = REWARD_TYPE::CHIP,
                  .value = chips,
                  .title = "Zelk Casino",
                  .message = "온드라의 선물",
                  .english = "Ondra's gift"});
        server_.store().save();
        // The reply repeats the mailed amount for display.
        SC_RST_GIRL_BONUS reply{.Result_ = GIRL_EVENT_RESULT::SUCCEED, .TodayBonus_ = 1};
        reply.Reward_List_[0] = {.RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = chips};
        return reply;
    }

private:
    // Uses find, so asking about a player who never took the gift adds no entry. Such a player
    // counts as not having taken it.
    bool tookToday(const Account& account) const {
        const auto day = book_.bonusDay.find(account.id);
        return day != book_.bonusDay.end() && day->second == gameDay(server_.unixSeconds());
    }

    Server& server_;
    // Refers into the store's section, so what bonus writes here is part of what save stores.
    MascotBook& book_;
};

void installMascot(Server& server) {
    Mascot& mascot = server.domain<Mascot>();
    // Her state comes unasked, with the first things a player is sent.
    server.domain<FirstBatch>().sending.connect(
        server, [&mascot](Session& session) { session.send(mascot.infoOf(session.account())); });
    server.on<CS_REQ_GIRL_INFO>([&mascot](Session& session) { session.send(mascot.infoOf(session.account())); });
    server.on<CS_REQ_GIRL_BONUS>([&mascot](Session& session) {
        session.send(mascot.bonus(session.account()));
        session.send(mascot.infoOf(session.account()));
    });
}

}  // namespace zelk::practice
