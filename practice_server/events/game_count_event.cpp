// The game-count event. Each slot counts the games its kinds take from the player's first visit; once its goal is
// reached its ticket may be opened once, and the prize goes to the mailbox. No slot is ever left OPEN.

#include "practice_server/events/game_count_event.h"

#include <fmt/format.h>

#include <array>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/language_type.h"
#include "foundation/enums/reward_type.h"
#include "practice_server/core/web_server.h"
#include "practice_server/social/social.h"
#include "practice_server/web/painter.h"
#include "social/protocol/mail_requests.h"

namespace zelk::practice {
namespace {

using GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::BLACKJACK_SOLO, GAME_TYPE::POKER, GAME_TYPE::BADUGI,
    GAME_TYPE::HOLDEM, GAME_TYPE::GOSTOP;
using REWARD_TYPE::CHIP, REWARD_TYPE::GEM;

// Keeps, for each account, a game count and a status per slot, and turns a reached goal into one
// mailed prize. Finished games come in through countGameForEvent, which raises the counts; info
// reports them beside the goals of kEvent, and open checks the goal, draws the prize, marks the
// slot as rewarded and sends the mail. All three reach the kept state through GameCountEvent::of,
// which first gives it the right size. The slot's position in kEvent is its identity in the store
// and in the messages, so reordering the table would hand kept counts to other slots.
constexpr int kSlots = DEFINE_VAL::GAMECOUNT_EVENT_SLOT_COUNT;
constexpr int32_t kPicture = 1;

// The three rates of a slot add up to 100, as the draw in open expects.
struct Prize {
    int32_t rate;  // in a hundred
    int64_t value;
};

struct Slot {
    int32_t goal;
    std::vector<GAME_TYPE> games;
    REWARD_TYPE kind;
    std::array<Prize, 3> prizes;  // the last is the best
};

// Solo Blackjack counts wherever Blackjack does.
const std::array<Slot, kSlots> kEvent{{
    {3, {BACCARAT, BLACKJACK, POKER, BADUGI, HOLDEM, GOSTOP}, GEM, {{{70, 50}, {25, 100}, {5, 300}}}},
    {10, {BACCARAT, BLACKJACK, POKER, BADUGI, HOLDEM, GOSTOP}, CHIP, {{{60, 100'000}, {30, 300'000}, {10, 1'000'000}}}},
    {30, {BACCARAT, BLACKJACK}, CHIP, {{{60, 300'000}, {30, 1'000'000}, {10, 3'000'000}}}},
    {100,
     {BACCARAT, BLACKJACK, POKER, BADUGI, HOLDEM, GOSTOP},
     CHIP,
     {{{60, 1'000'000}, {30, 3'000'000}, {10, 10'000'000}}}},
}};

// The game is a copy, so treating solo Blackjack as Blackjack here does not change what the caller
// holds.
bool takes(const Slot& slot, GAME_TYPE game) {
    if (game == BLACKJACK_SOLO) game = BLACKJACK;
    return std::ranges::find(slot.games, game) != slot.games.end();
}

// The event's picture, in the language that its name ends with.
std::string paintEventPicture(const std::string& path) {
    const size_t dot = path.rfind(".png");
    // The search runs backwards from the extension, so in a name such as "1_2.png" the piece
    // between the last underscore and the dot, "2", is compared with the number of Korean. Without
    // an underscore the picture is English.
    const size_t underscore = path.rfind('_', dot);
    const bool korean = underscore != std::string::npos && path.substr(underscore + 1, dot - underscore - 1) ==
                                                               std::to_string(toInt(LANGUAGE_TYPE::KOREAN));
    OfferPicture picture{.gems = true};
    picture.title = korean ? "게임하고 복권 긁자!" : "Play and scratch!";
    picture.lines = {korean ? "목표 판수를 채우고 복권을 긁으세요" : "Reach a target, scratch a ticket"};
    return paintOffer(path, picture);
}

}  // namespace

KeptGameCount& GameCountEvent::of(const Account& account) {
    // The first access creates the account's entry, and the resizes fill it with zeros or fit an
    // entry of another length to the table. Index a slot only after coming through here.
    KeptGameCount& kept = server_.store().section<std::map<std::string, KeptGameCount>>("gameCountEvent")[account.id];
    kept.counts.resize(kSlots);
    kept.status.resize(kSlots);
    return kept;
}

SC_RST_GAMECOUNT_EVENT_INFO GameCountEvent::info(const Account& account) {
    const KeptGameCount& kept = of(account);
    SC_RST_GAMECOUNT_EVENT_INFO reply{.IsUse_ = 1};
    for (size_t i = 0; i < kEvent.size(); ++i) {
        const Slot& slot = kEvent[i];
        GAMECOUNT_EVENT_DATA& data = reply.GameCountData_[i];
        data.Status_ = static_cast<GAMECOUNT_EVENT_STATUS>(kept.status[i]);
        // The client's array has one flag per game number, so the enum value itself is the index.
        for (const GAME_TYPE game : slot.games) data.ApplyGameType_[static_cast<size_t>(toInt(game))] = 1;
        data.GoalCount_ = slot.goal;
        // The count is not capped at the goal: with a goal of 3, a player who has played 5 games
        // and not opened the ticket is shown 5.
        data.GameCount_ = kept.counts[i];
        data.BestRewardType_ = slot.kind;
        data.BestRewardValue_ = slot.prizes.back().value;
        data.FolderName_ = std::string(kFolder);
        data.ImgSeq_ = kPicture;
    }
    return reply;
}

SC_RST_GAMECOUNT_EVENT_OPEN GameCountEvent::open(const Account& account, uint8_t index) {
    SC_RST_GAMECOUNT_EVENT_OPEN reply{.SlotIndex_ = index};
    // The index comes from the client and is checked before it reaches the arrays; the reply then
    // keeps its default result.
    if (index >= kSlots) return reply;
    KeptGameCount& kept = of(account);
    const Slot& slot = kEvent[index];
    // Has to come before the count check: the count stays at or above the goal after the prize, so
    // that check alone would let a ticket pay again.
    if (kept.status[index] == toInt(GAMECOUNT_EVENT_STATUS::REWARDED)) {
        reply.Result_ = toInt(GAMECOUNT_EVENT_RESULT::FAILED_REWARDED);
        return reply;
    }
    if (kept.counts[index] < slot.goal) {
        reply.Result_ = toInt(GAMECOUNT_EVENT_RESULT::FAILED_CLOSED);
        return reply;
    }
    REWARD_INFO prize{.RewardType_ = slot.kind};
    if (stackedPrize) {
        // The prize set beforehand replaces kind and value, and is cleared as it is taken, so it
        // serves one opening by whichever player comes next. A refused opening does not use it up.
        prize = *std::exchange(stackedPrize, std::nullopt);
    } else {
        // Each rate is taken off the roll until it drops below zero. In the first slot a roll of
        // 80 gives 10 after the 70, then -15 after the 25, so the prize is 100 gems. If no step
        // goes below zero, the last prize stands.
        int roll = server_.random().range(0, 100);
        for (const Prize& candidate : slot.prizes) {
            prize.RewardValue_ = candidate.value;
            if ((roll -= candidate.rate) < 0) break;
        }
    }
    kept.status[index] = toInt(GAMECOUNT_EVENT_STATUS::REWARDED);
    sendMail(server_, account.id,
             {.type = MAIL_TYPE::PRESENT_SYSTEM,
              .rewardType = prize.RewardType_,
              .value = prize.RewardValue_,
              .title = "Zelk Casino",
              .message = "판수 이벤트 당첨 상품입니다.",
              .english = "Your play event prize."});
    reply.Result_ = toInt(GAMECOUNT_EVENT_RESULT::SUCCEED);
    reply.RewardType_ = prize.RewardType_;
    reply.RewardValue_ = prize.RewardValue_;
    return reply;
}

// One game can raise several slots: Baccarat counts in all four, Poker in three, since the slot
// with goal 30 does not take it.
void countGameForEvent(Server& server, const Account& account, GAME_TYPE game) {
    KeptGameCount& kept = server.domain<GameCountEvent>().of(account);
    for (size_t i = 0; i < kEvent.size(); ++i) {
        // A slot stops counting once its prize is paid, not when its goal is reached.
        if (kept.status[i] != toInt(GAMECOUNT_EVENT_STATUS::CLOSE) || !takes(kEvent[i], game)) continue;
        ++kept.counts[i];
    }
}

void installGameCountEvent(Server& server) {
    // Looked up once; the handlers keep this reference, so the domain object has to live as long
    // as they do.
    GameCountEvent& event = server.domain<GameCountEvent>();
    server.on<CS_REQ_GAMECOUNT_EVENT_INFO>([&event](Session& session) { session.send(event.info(session.account())); });
    server.on<CS_REQ_GAMECOUNT_EVENT_OPEN>([&event](Session& session, const CS_REQ_GAMECOUNT_EVENT_OPEN& request) {
        session.send(event.open(session.account(), request.SlotIndex_));
    });
    server.web().on(fmt::format("/{}/", GameCountEvent::kFolder),
                    [](const WebRequest& request) { return WebReply::png(paintEventPicture(request.path)); });
}

}  // namespace zelk::practice
