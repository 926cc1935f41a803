/*
 * Runs one slot machine over two channels. Packet handlers describe the machine and let an account
 * in, which yields an index and a password; the web requests then carry that pair, and
 * authenticate turns it back into a player. A spin takes the stake, draws the outcome and keeps it
 * as the player's open game; a separate finish request pays it out, so spin has to come first.
 * Refusals travel as result codes inside the JSON reply. The same web server hands out the
 * machine's content bundles.
 */
#include "practice_server/slots/slot_service.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include "foundation/enums/reward_type.h"
#include "foundation/services/asset_bundle.h"
#include "platform/json_record.h"
#include "practice_server/core/session.h"
#include "slots/model/point_manager.h"
#include "slots/protocol/slot_records.h"

namespace zelk::practice {
namespace {

using slots::N_SLOT_REQ_RESULT;
using slots::N_SLOT_REQ_TYPE;
using slots::N_SPIN_BONUS_RESULT_TYPE;

// A bet arrives as a count of units: a bet of 5 takes 500 chips. A win is counted in chips per
// unit, so a win amount of 90 on that bet pays 450, less than the stake.
constexpr int64_t kChipsPerBetUnit = 100;

// Weights out of 100,000; what is left wins nothing. Points are a tenth of the win per bet unit.
struct Odds {
    int weight;
    N_SPIN_BONUS_RESULT_TYPE kind;
    int64_t lowPoints;
    int64_t highPoints;
};
// Each band takes the next slice of the roll. The weights add up to 36,782, which leaves 63,218
// rolls in 100,000 without a win. Their sum must stay within kOddsTotal, or the last bands shrink
// or are never reached.
constexpr std::array kOdds{
    Odds{25000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 2, 9},
    Odds{9000, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 10, 29},
    Odds{1500, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 30, 99},
    Odds{400, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 100, 199},
    Odds{250, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 200, 499},
    Odds{80, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 500, 999},
    Odds{30, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 1000, 1500},
    Odds{400, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 42, 200},
    Odds{100, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MINOR, 150, 150},
    Odds{20, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR, 1500, 1500},
    Odds{2, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND, 25000, 25000},
};
constexpr int kOddsTotal = 100000;

WebReply userReply(N_SLOT_REQ_RESULT result, N_SLOT_REQ_TYPE type, int32_t index, int64_t chips) {
    return WebReply::json(platform::toJson(slots::MyJSon_UserInfoRequest{
        .Result_ = result, .Req_Type_ = type, .Data_ = {.UserIndex_ = index, .CurChip_ = chips}}));
}

// Six to nine digits and never 0, which is the password of a Player not yet filled in.
int32_t freshPassword() {
    std::random_device device;
    return std::uniform_int_distribution<int32_t>(100000, 999999999)(device);
}

}  // namespace

SlotService::SlotService(Server& server) : server_(server) {}

// try_emplace keeps the index of an account it knows, and the counter moves only when one was
// added: the first account gets 7001, the second 7002, and the first gets 7001 again when it
// returns.
SlotService::Credentials SlotService::enter(Account& account) {
    auto [known, added] = indexOf_.try_emplace(account.id, nextIndex_);
    if (added) ++nextIndex_;
    Player& player = players_[known->second];
    // The whole record is replaced, so the old password stops working and pendingSeq falls back to
    // 0: a game still open from the last visit can no longer be finished.
    player = {.accountId = account.id, .password = freshPassword(), .inside = true};
    return {known->second, player.password};
}

// The record stays so that the password and index are still on file, but authenticate refuses them
// while inside is false. An account that never entered is left alone.
void SlotService::leave(Account& account) {
    if (const auto known = indexOf_.find(account.id); known != indexOf_.end()) players_[known->second].inside = false;
}

// The tables are made on the first request only; later calls return a reference to the encoded
// bytes kept in the service.
const std::string& SlotService::dataBundle() {
    if (!dataBundle_.empty()) return dataBundle_;
    slots::singleton_PointManager tables;
    tables.ReQuestMakeStmbolData();
    AssetBundle bundle;
    for (int symbol = 0; symbol < slots::kPayingSymbols; ++symbol) {
        std::string name(slots::kSymbolFileNames[symbol]);
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        bundle.assets[name] = slots::writePointTable(tables.GetPointTableInstance()[symbol]);
    }
    dataBundle_ = bundle.encode();
    // Making the tables churns through far more memory than they keep: give it back.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return dataBundle_;
}

SlotService::Outcome SlotService::draw() {
    if (!queued_.empty()) {
        const Outcome next = queued_.front();
        queued_.pop_front();
        return next;
    }
    // A worked roll: 34,200 is past the first weight, leaving 9,200, and past the second, leaving
    // 200, which falls in the third band. That band draws 30 to 99 points, a win of 300 to 990
    // chips per unit.
    int roll = server_.random().range(0, kOddsTotal);
    for (const Odds& odds : kOdds) {
        if (roll < odds.weight) {
            // The + 1 brings highPoints itself within reach and gives a band with equal ends, such
            // as 150 to 150, a range of one value.
            const int64_t points =
                odds.lowPoints + server_.random().range(0, static_cast<int>(odds.highPoints - odds.lowPoints) + 1);
            return {odds.kind, points * 10};
        }
        roll -= odds.weight;
    }
    return {};
}

// Success also proves that the account exists, which is why the callers dereference
// accounts().find without a check. The fallback index of -1 matches no entry, as indexes start at
// 7001. refusal is written only on failure.
SlotService::Player* SlotService::authenticate(const WebRequest& request, N_SLOT_REQ_RESULT& refusal) {
    const auto found = players_.find(static_cast<int32_t>(request.number("UserIndex", -1)));
    if (found == players_.end() || !found->second.inside || !server_.accounts().find(found->second.accountId)) {
        refusal = N_SLOT_REQ_RESULT::SSR_FAILED_NO_USER;
        return nullptr;
    }
    if (request.field("PW") != std::to_string(found->second.password)) {
        refusal = N_SLOT_REQ_RESULT::SSR_FAILED_NO_PW;
        return nullptr;
    }
    return &found->second;
}

WebReply SlotService::userInfo(const WebRequest& request) {
    auto refusal = N_SLOT_REQ_RESULT::SSR_SUCCEES;
    Player* player = authenticate(request, refusal);
    if (!player) return userReply(refusal, N_SLOT_REQ_TYPE::SRT_USERINFO, 0, 0);
    const Account& account = *server_.accounts().find(player->accountId);
    return userReply(N_SLOT_REQ_RESULT::SSR_SUCCEES, N_SLOT_REQ_TYPE::SRT_USERINFO, indexOf_[account.id],
                     account.chips);
}

WebReply SlotService::spin(const WebRequest& request) {
    slots::MyJSon_SpinRequest reply{.ReqType_ = N_SLOT_REQ_TYPE::SRT_SPIN};
    reply.Data_.SlotKind_ = slots::N_SLOT_KIND::SK_WILD_CAT;
    Player* player = authenticate(request, reply.Result_);
    if (!player) return WebReply::json(platform::toJson(reply));
    Account& account = *server_.accounts().find(player->accountId);
    const int64_t bet = request.number("BetAmount");
    reply.Data_.SlotStatus_ = slots::N_SLOT_STATUS::SS_ACTIVE;
    reply.Data_.BetAmount_ = bet;
    reply.Data_.UserInfo_ = {.UserIndex_ = indexOf_[account.id], .CurChip_ = account.chips};
    // The upper limit keeps bet * kChipsPerBetUnit from overflowing, so it has to be tested before
    // the stake is worked out.
    if (request.number("SlotKind") != static_cast<int64_t>(slots::N_SLOT_KIND::SK_WILD_CAT) || bet < 1 ||
        bet > std::numeric_limits<int64_t>::max() / kChipsPerBetUnit) {
        reply.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_UNKNOWN;
        return WebReply::json(platform::toJson(reply));
    }
    // Tested before the stake is taken, so a spin on an inactive machine costs nothing.
    if (!active_) {
        reply.Data_.SlotStatus_ = slots::N_SLOT_STATUS::SS_DEPRECATED;
        reply.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_SLOT_NOT_ACTIVE;
        return WebReply::json(platform::toJson(reply));
    }
    if (!account.pay(REWARD_TYPE::CHIP, bet * kChipsPerBetUnit)) {
        reply.Result_ = N_SLOT_REQ_RESULT::SSR_FAILED_MONEY_UNDER;
        return WebReply::json(platform::toJson(reply));
    }
    const Outcome outcome = draw();
    // A player has one open game: a new spin replaces it, and finish then refuses the earlier
    // number. Numbers start at 1, so 0 can mean that no game is open.
    player->pendingSeq = nextSeq_++;
    player->bet = bet;
    player->winAmount = outcome.winAmount;
    reply.Data_.SpinBonusType_ = outcome.kind;
    reply.Data_.WinAmount_ = outcome.winAmount;
    reply.Data_.WinChip_ = outcome.winAmount * bet;
    // Read again after pay: the balance now lacks the stake and does not yet hold the win, which
    // finish adds.
    reply.Data_.UserInfo_.CurChip_ = account.chips;
    reply.Data_.GameSeq_ = player->pendingSeq;
    return WebReply::json(platform::toJson(reply));
}

WebReply SlotService::finish(const WebRequest& request) {
    auto refusal = N_SLOT_REQ_RESULT::SSR_SUCCEES;
    Player* player = authenticate(request, refusal);
    if (!player) return userReply(refusal, N_SLOT_REQ_TYPE::SRT_SPIN_SHOW, 0, 0);
    Account& account = *server_.accounts().find(player->accountId);
    const int32_t index = indexOf_[account.id];
    // Only the open game is settled, once, and never for more than the spin won.
    if (player->pendingSeq == 0 || request.number("GameSeq") != player->pendingSeq) {
        return userReply(N_SLOT_REQ_RESULT::SSR_FAILED_UNKNOWN, N_SLOT_REQ_TYPE::SRT_SPIN_SHOW, index, account.chips);
    }
    // Both amounts are per bet unit. For a win of 300 on a bet of 5, a claim of 1,000 is cut to
    // 300 and pays 1,500 chips; a negative claim pays 0.
    const int64_t paid = std::clamp<int64_t>(request.number("PaidAmount"), 0, player->winAmount);
    account.earn(REWARD_TYPE::CHIP, paid * player->bet);
    // Closing the game makes a repeated finish fail. The zero test above is needed with it, or a
    // request with GameSeq 0 would match a player who has no open game.
    player->pendingSeq = 0;
    return userReply(N_SLOT_REQ_RESULT::SSR_SUCCEES, N_SLOT_REQ_TYPE::SRT_SPIN_SHOW, index, account.chips);
}

void installSlots(Server& server) {
    SlotService& service = server.domain<SlotService>();
    WebServer& web = server.web();
    const std::string base(SlotService::kPath);
    web.on(base + "/sp_api/userinfo", [&service](const WebRequest& request) { return service.userInfo(request); });
    web.on(base + "/sp_api/slot_spin", [&service](const WebRequest& request) { return service.spin(request); });
    web.on(base + "/sp_api/slot_spin_finish",
           [&service](const WebRequest& request) { return service.finish(request); });

    const std::string bundles = "/slots/" + std::to_string(SlotService::kBundleVersion) + "/";
    web.on(bundles + "version.txt",
           [](const WebRequest&) { return WebReply{std::to_string(SlotService::kBundleVersion)}; });
    web.on(bundles + "dedarid_data",
           [&service](const WebRequest&) { return WebReply{service.dataBundle(), "application/octet-stream"}; });
    // The scene names itself; what it shows is drawn by the client.
    web.on(bundles + "dedarid_scene", [](const WebRequest&) {
        return WebReply{AssetBundle{.assets = {{"scene", "MyGame"}}}.encode(), "application/octet-stream"};
    });

    server.on<CS_REQ_GC_SLOT_INFO>([&server](Session& session) {
        SC_GC_SLOT_INFO_2 info;
        for (size_t entry = 0; entry < info.SlotInfo_.size(); ++entry)
            info.SlotInfo_[entry].SlotIndex_ = static_cast<uint8_t>(entry);
        // Filled in after the numbering loop, since this entry carries kSlotIndex and not its
        // position.
        GC_SLOT_INFO_DATA_2& dedarid = info.SlotInfo_[slots::kDedaRidEntry];
        dedarid.SlotIndex_ = SlotService::kSlotIndex;
        dedarid.IsUse_ = 1;
        dedarid.RewardType_ = REWARD_TYPE::CHIP;
        dedarid.MinBet_ = 100;
        dedarid.MaxBet_ = 600000;
        dedarid.DownUrl_ = server.web().address() + "/slots/";
        dedarid.ProcUrl_ = server.web().address() + std::string(SlotService::kPath);
        session.send(info);
    });
    server.on<CS_REQ_GC_SLOT_ENTER>([&service](Session& session, const CS_REQ_GC_SLOT_ENTER& request) {
        SC_GC_SLOT_ENTER reply{.RewardType_ = REWARD_TYPE::CHIP};
        Account& account = session.account();
        reply.Chips_ = account.chips;
        if (request.SlotIndex_ != SlotService::kSlotIndex) {
            reply.Result_ = SLOT_ENTER_RESULT::SER_FAIELD_UNKNOWN;
        } else if (account.chips < kChipsPerBetUnit) {
            reply.Result_ = SLOT_ENTER_RESULT::SER_FAIELD_CHIP;
        } else {
            // Reached only with at least one bet unit, 100 chips, in hand. The web requests have
            // to bring this pair back as UserIndex and PW.
            const auto credentials = service.enter(account);
            reply.UserIndex_ = credentials.userIndex;
            reply.Password_ = credentials.password;
            reply.SlotInfo_ = SlotService::kSlotIndex;
        }
        session.send(reply);
    });
    server.on<CS_REQ_GC_SLOT_LEAVE>([&service](Session& session, const CS_REQ_GC_SLOT_LEAVE& request) {
        Account& account = session.account();
        service.leave(account);
        session.send(SC_GC_SLOT_LEAVE{
            .SlotInfo_ = request.SlotIndex_, .RewardType_ = REWARD_TYPE::CHIP, .CurChips_ = account.chips});
    });
}

}  // namespace zelk::practice
