#include "practice_server/tables/poker/seven_card_table.h"

#include "games/poker/model/poker_hand_pk.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

using enum PK_TABLE_STATE;

constexpr uint8_t kCountSeconds = 3;
// Waits this long for company before it counts again.
constexpr double kLonelySeconds = 3;
constexpr double kResultTimeout = 20;
constexpr double kBetweenHands = 1;
constexpr uint8_t kNobodyActs = 0xFF;

PokerBetting::Rules rulesOf(const Entry& entry) {
    return {.ante = anteRoom(entry.table.roomType).Ante_, .betLimit = entry.table.betLimit};
}

}  // namespace

SevenCardTable::SevenCardTable(Server& server, const Entry& entry)
    : Table(server, entry), shoe_(server.random(), 1), betting_(rulesOf(entry)) {
    const int64_t ante = rulesOf(entry).ante;
    missions_ = {{{.Hand_ = PK_RANK::FOUR_OF_A_KIND, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = ante * 50},
                  {.Hand_ = PK_RANK::STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = ante * 200},
                  {.Hand_ = PK_RANK::ROYAL_STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 100}}};
}

PK_SEAT_INFO SevenCardTable::seatInfo(int seat) const {
    PK_SEAT_INFO info;
    info.SeatIndex_ = static_cast<uint8_t>(seat);
    if (!isTaken(seat)) return info;
    describe(seat, info);
    info.SeatState_ = handIsOn() && inHand(seat) ? PK_SEAT_STATE::GAMING : PK_SEAT_STATE::WAIT;
    info.PlayState_ = hands_[seat].play;
    return info;
}

void SevenCardTable::onSat(int seat) {
    hands_[seat] = {};
    reserved_[seat] = false;
    broadcast(SC_PK_JOIN_PLAYER{{.UserInfo_ = {seatInfo(seat)}}});
}

// What a leaver has bet stays in the pot: the seat folds, and the hand counts as lost.
void SevenCardTable::onLeaving(int seat) {
    if (handIsOn() && isLive(seat)) {
        betting_.fold(seat);
        hands_[seat].play = PK_PLAY_STATE::DIE;
        recordGame(seat, -betting_.stake(seat).total);
    }
    hands_[seat].playing = false;
    reserved_[seat] = false;
    broadcast(SC_PK_LEAVE_PLAYER{{.SeatIndex_ = static_cast<uint8_t>(seat)}});
}

void SevenCardTable::onLeft(int seat) {
    hands_[seat] = {};
    if (!handIsOn()) return;
    if (betting_.live().size() <= 1) {
        finishHand();
    } else if (actor_ == seat) {
        afterBet(seat);
    } else if (state_ == WAIT_CHOOSE_CARD) {
        endChoiceWhenAllHaveChosen();
    }
}

void SevenCardTable::sendSync(int seat) {
    SC_PK_SYNC_DATA sync{{.TableState_ = state_,
                          .MyIndex_ = static_cast<uint8_t>(seat),
                          .BetLeftTime_ = static_cast<uint8_t>(secondsLeft()),
                          .Cur_Act_Index_ = actor_ == kNobody ? kNobodyActs : static_cast<uint8_t>(actor_),
                          .ZelkIndex_ = static_cast<uint8_t>(lead_)}};
    sync.Bet_Amount_.fill(-1);
    if (handIsOn()) {
        sync.Chip_Pot_ = betting_.pot();
        sync.GameSeq_ = gameSeq_;
        if (actor_ != kNobody) {
            sync.Bet_Amount_ = betting_.prices(actor_);
            sync.Chip_Call_ = std::max<int64_t>(five_seat::priceOf(sync.Bet_Amount_, PK_ACTION::CALL), 0);
        }
    }
    for (int other = 0; other < five_seat::kSeatCount; ++other) {
        sync.SeatInfos_[other] = seatInfo(other);
        if (handIsOn() && isTaken(other) && inHand(other)) sync.UserCardInfo_[other] = cardsSeenBy(other, seat);
    }
    send(seat, sync);
    send(seat, SC_PK_MISSION_DATA{.MissionData_ = missions_});
}

void SevenCardTable::start() {
    clearHand();
    const auto canPay = [this](int seat) { return balanceAt(seat) >= rulesOf(entry()).ante; };
    if (std::ranges::count_if(takenSeats(), canPay) < 2) {
        phase(kLonelySeconds, [this] { start(); });
        return;
    }
    state_ = READY_TIME;
    for (const int seat : takenSeats()) hands_[seat].play = PK_PLAY_STATE::NONE;
    broadcast(SC_PK_START_COUNT{{.LeftCount_ = kCountSeconds}});
    phase(kCountSeconds, [this] { dealFirstCards(); });
}

void SevenCardTable::stop() {
    clearHand();
}

void SevenCardTable::clearHand() {
    state_ = WAIT;
    actor_ = kNobody;
    lead_ = 0;
    betting_.beginHand({}, {});
    hands_ = {};
}

void SevenCardTable::finishHand() {
    state_ = RESULT;
    actor_ = kNobody;
    const std::vector<int> live = betting_.live();

    five_seat::PerSeat<std::optional<PokerHandRank>> ranks{};
    five_seat::PerSeat<int64_t> invested{};
    for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
        invested[seat] = betting_.stake(seat).total;
        if (!isLive(seat)) continue;
        PokerHand_PK evaluator;
        for (const PlayingCard& card : hands_[seat].cards) evaluator.PutCard(card);
        ranks[seat] = evaluator.Estimate() ? evaluator.m_high_rank : PokerHandRank{};
    }
    const Division division = dividePot(invested, ranks, lead_);

    SC_PK_GAME_RESULT result;
    for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
        if (!isTaken(seat)) continue;
        result.UserNick_[seat].UserName_ = accountAt(seat).nickname;
        if (!inHand(seat)) continue;
        const int64_t won = division.won[seat];
        const int64_t net = won - invested[seat];
        const LevelPrize prize = recordGame(seat, net);
        accountAt(seat).earn(entry().table.money, won + prize.amount);
        const Profile& profile = profileAt(seat);
        result.BetChip_[seat] = invested[seat];
        result.GetChip_[seat] = won;
        result.CurChip_[seat] = balanceAt(seat);
        result.Rank_[seat] = division.place[seat];
        result.RewardType_[seat] = prize.type;
        result.LevelUpReward_[seat] = prize.amount;
        result.ResultGem_[seat] = accountAt(seat).gems;
        result.ResultLevel_[seat] = static_cast<uint8_t>(profile.level);
        result.ResultExp_[seat] = profile.exp;
        result.MaxExp_[seat] = profile.expForNextLevel();
        result.WinChip_Daily_[seat] = dailyWinAt(seat);
        letRobotReact(seat, net, SC_PK_RST_EMOTICON::kId);
    }
    // A hand that nobody contested shows no cards.
    const bool showdown = live.size() > 1;
    for (int viewer = 0; viewer < five_seat::kSeatCount; ++viewer) {
        SC_PK_GAME_RESULT seen = result;
        for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
            if (!isTaken(seat) || !inHand(seat)) continue;
            const bool open = seat == viewer || (showdown && division.place[seat] != 0);
            seen.UserCard_[seat] = open ? cardsSeenBy(seat, seat) : cardsSeenBy(seat, viewer);
        }
        send(viewer, seen);
    }
    for (Hand& hand : hands_) hand.play = PK_PLAY_STATE::NONE;
    awaitAnimations(static_cast<uint8_t>(RESULT), kResultTimeout,
                    [this] { phase(kBetweenHands, [this] { betweenHands(); }); });
}

// Who reserved leaving goes now, unasked.
void SevenCardTable::betweenHands() {
    for (const int seat : takenSeats()) {
        if (!std::exchange(reserved_[seat], false)) continue;
        if (Session* session = sessionAt(seat)) Tables<SevenCardTable>::dismiss<SC_PK_RST_LEAVE_TABLE>(*session);
    }
    if (peopleCount() == 0) return;
    stirRobots();
    start();
}

bool SevenCardTable::mayLeave(int seat) const {
    return !handIsOn() || !isLive(seat);
}

void SevenCardTable::reserveLeaving(int seat, const CS_PK_RESERVED_OUT& request) {
    if (request.Reserved_ > 1) return;
    reserved_[seat] = request.Reserved_ == 1;
    send(seat, SC_PK_RESERVED_OUT{{.Reserved_ = request.Reserved_}});
}

}  // namespace zelk::practice
