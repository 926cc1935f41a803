#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "practice_server/tables/poker/poker_betting.h"
#include "practice_server/tables/table.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {

// The rounds of a five-seat poker game, which seven-card poker and Badugi share: the count, the antes, the betting
// rounds with robots, leaving and reserving to leave, and the result that divides the pot. Chips leave the account as
// they are bet; the winnings and a level's prize reach it with the result. The game deals, changes or shows cards,
// and says which hand beats which.
//
// `G` names the game's records (Card, Seat, Sync, Join, Leave, StartCount, CancelStart, ChooseBet, BetMade, Result,
// ReservedOut, Missions, LeaveReply, Emoticon), its TableState and PlayState, and `kGame`, the name of its hand
// numbers.
template <class G>
class FiveSeatGame : public Table {
public:
    using TableState = typename G::TableState;
    using PlayState = typename G::PlayState;
    using Card = typename G::Card;
    using Action = five_seat::Action;

    FiveSeatGame(Server& server, const Entry& entry)
        : Table(server, entry), betting_(rulesOf(entry)), ante_(rulesOf(entry).ante) {}

    void bet(int seat, const five_seat::BetRequest& request) {
        // Out of turn, or not on offer: ignored, as the client expects.
        if (seat == actor_ && isBetting(state_)) take(seat, request.Act_Index_);
    }
    void reserveLeaving(int seat, const five_seat::ReserveExitRequest& request) {
        if (request.Reserved_ > 1) return;
        reserved_[seat] = request.Reserved_ == 1;
        typename G::ReservedOut notice;
        notice.Reserved_ = request.Reserved_;
        send(seat, notice);
    }
    // A player in a hand that is still being played may not go; the client then reserves leaving.
    bool mayLeave(int seat) const { return !handIsOn() || !isLive(seat); }

    TableState state() const { return state_; }
    // Whose turn it is; -1 for nobody's.
    int actor() const { return actor_; }
    const PokerBetting& betting() const { return betting_; }

protected:
    static constexpr int kNobody = -1;
    static constexpr int kSeats = five_seat::kSeatCount;

    // A seat's cards and step in the hand.
    struct Hand {
        std::vector<Card> cards;
        PlayState play = PlayState::NONE;
        // Was dealt into the present hand, and is still seated.
        bool playing = false;
        bool missionWon = false;
        // Seven-card poker: the opening choice. Badugi: the change of this round.
        bool discarded = false;
        bool shown = false;
        std::array<uint8_t, 3> changes{};
    };

    // What the game adds
    virtual void dealFirstCards() = 0;
    // The seat's card in that slot as the viewer sees it.
    virtual Card seenCard(int seat, size_t slot, int viewer) const = 0;
    // Whether the seat's hand beats the other's; both are live.
    virtual bool beats(int seat, int other) const = 0;
    // After a betting round that has ended.
    virtual void afterRound() = 0;
    virtual double turnSeconds() const = 0;
    // 0 for nothing, up to 3 for a hand that a robot raises with.
    virtual int robotStrength(int seat) const = 0;
    // A seat has left during the deal, the choice or a change.
    virtual void leftBetweenBets(int /*seat*/) {}
    virtual void fillSeat(int /*seat*/, typename G::Seat& /*info*/) const {}

    bool handIsOn() const { return state_ >= G::kFirstHandPhase && state_ < TableState::RESULT; }
    static bool isBetting(TableState state) {
        return std::ranges::find(G::kBettingStates, state) != G::kBettingStates.end();
    }
    bool inHand(int seat) const { return hands_[seat].playing; }
    bool isLive(int seat) const { return inHand(seat) && !betting_.stake(seat).folded; }

    typename G::Seat seatInfo(int seat) const {
        typename G::Seat info;
        info.SeatIndex_ = static_cast<uint8_t>(seat);
        if (!isTaken(seat)) return info;
        describe(seat, info);
        info.SeatState_ = handIsOn() && inHand(seat) ? five_seat::SeatState::GAMING : five_seat::SeatState::WAIT;
        info.PlayState_ = hands_[seat].play;
        fillSeat(seat, info);
        return info;
    }

    // The seat's cards as the viewer sees them.
    template <class Row>
    Row cardsSeenBy(int seat, int viewer) const {
        Row seen{};
        for (size_t slot = 0; slot < hands_[seat].cards.size() && slot < seen.Cards_.size(); ++slot)
            seen.Cards_[slot] = seenCard(seat, slot, viewer);
        return seen;
    }

    void onSat(int seat) override {
        hands_[seat] = {};
        reserved_[seat] = false;
        typename G::Join joined;
        joined.UserInfo_[0] = seatInfo(seat);
        joined.Family_Regi_Info_[0] = familyTagAt(seat);
        broadcast(joined);
    }

    // What a leaver has bet stays in the pot: the seat folds, and the hand counts as lost.
    void onLeaving(int seat) override {
        if (handIsOn() && isLive(seat)) {
            betting_.fold(seat);
            countFold(seat);
        }
        hands_[seat].playing = false;
        reserved_[seat] = false;
        typename G::Leave left;
        left.SeatIndex_ = static_cast<uint8_t>(seat);
        broadcast(left);
    }

    void onLeft(int seat) override {
        hands_[seat] = {};
        if (state_ == TableState::READY_TIME && payingSeats() < 2) return callOffCount();
        if (!handIsOn()) return;
        if (betting_.live().size() <= 1) {
            finishHand();
        } else if (actor_ == seat) {
            afterBet(seat);
        } else if (!isBetting(state_)) {
            leftBetweenBets(seat);
        }
    }

    void sendSync(int seat) override {
        typename G::Sync sync;
        sync.TableState_ = state_;
        sync.MyIndex_ = static_cast<uint8_t>(seat);
        sync.BetLeftTime_ = static_cast<uint8_t>(secondsLeft());
        sync.Cur_Act_Index_ = actor_ == kNobody ? kNobodyActs : static_cast<uint8_t>(actor_);
        sync.ZelkIndex_ = static_cast<uint8_t>(lead_);
        sync.Bet_Amount_.fill(-1);
        if (handIsOn()) {
            sync.Chip_Pot_ = betting_.pot();
            sync.GameSeq_ = gameSeq_;
            if (actor_ != kNobody) {
                sync.Bet_Amount_ = betting_.prices(actor_);
                sync.Chip_Call_ = std::max<int64_t>(five_seat::priceOf(sync.Bet_Amount_, Action::CALL), 0);
            }
        }
        using Row = typename decltype(sync.UserCardInfo_)::value_type;
        for (int other = 0; other < kSeats; ++other) {
            sync.SeatInfos_[other] = seatInfo(other);
            if (handIsOn() && isTaken(other) && inHand(other))
                sync.UserCardInfo_[other] = cardsSeenBy<Row>(other, seat);
        }
        describeFamilies(sync.Family_Regi_Info_);
        send(seat, sync);
        send(seat, missions_);
    }

    void start() override {
        clearHand();
        if (payingSeats() < 2) {
            phase(kLonelySeconds, [this] { start(); });
            return;
        }
        state_ = TableState::READY_TIME;
        typename G::StartCount count;
        count.LeftCount_ = kCountSeconds;
        broadcast(count);
        phase(kCountSeconds, [this] { dealFirstCards(); });
    }

    void stop() override { clearHand(); }

    // The seats that can pay the ante.
    int payingSeats() const {
        return static_cast<int>(
            std::ranges::count_if(takenSeats(), [this](int seat) { return balanceAt(seat) >= ante_; }));
    }
    // Too few are left to play: the count stops, and the table waits for company.
    void callOffCount() {
        broadcast(typename G::CancelStart{});
        start();
    }

    void clearHand() {
        state_ = TableState::WAIT;
        actor_ = kNobody;
        lead_ = 0;
        betting_.beginHand({}, {});
        hands_ = {};
    }

    // The seats with the ante pay it and are dealt in. False when fewer than two can.
    bool takeAntes() {
        five_seat::PerSeat<bool> playing{};
        five_seat::PerSeat<int64_t> chips{};
        for (const int seat : takenSeats()) {
            playing[seat] = balanceAt(seat) >= ante_;
            chips[seat] = balanceAt(seat);
        }
        if (std::ranges::count(playing, true) < 2) return false;
        betting_.beginHand(playing, chips);
        gameSeq_ = nextGameNumber(G::kGame);
        for (int seat = 0; seat < kSeats; ++seat) {
            hands_[seat] = {.playing = playing[seat]};
            if (playing[seat]) balanceAt(seat) -= ante_;
        }
        return true;
    }

    // The antes, the chips after them and the number of the hand, into the first cards' record.
    template <class First>
    void describeAntes(First& first) const {
        first.GameSeq_ = gameSeq_;
        for (int seat = 0; seat < kSeats; ++seat) {
            first.Bet_Chip_[seat] = inHand(seat) ? ante_ : 0;
            first.User_Chip_[seat] = isTaken(seat) ? balanceAt(seat) : 0;
        }
    }

    // The betting round that follows `state`.
    void startRound(TableState state) {
        state_ = state;
        betting_.beginRound();
        const std::optional<int> first = betting_.firstToAct(lead_);
        if (!first) {
            // Everybody is all in, or only one can still bet: the hand goes on all the same.
            actor_ = kNobody;
            return afterRound();
        }
        askTurn(*first);
    }

    void askTurn(int seat) {
        actor_ = seat;
        hands_[seat].play = PlayState::BET;
        typename G::ChooseBet turn;
        turn.TableState_ = state_;
        turn.SecBet_ = static_cast<uint8_t>(turnSeconds());
        turn.SeatIndex_ = static_cast<uint8_t>(seat);
        turn.Bet_Amount_ = betting_.prices(seat);
        broadcast(turn);
        phase(turnSeconds() + kTurnGrace, [this, seat] {
            take(seat, offered(betting_.prices(seat), Action::CHECK) ? Action::CHECK : Action::DIE);
        });
        if (isRobot(seat)) {
            later(random().range(kRobotThinksFrom, kRobotThinksUntil), [this, seat] {
                if (actor_ == seat) take(seat, robotChoice(seat));
            });
        }
    }

    void take(int seat, Action action) {
        const std::optional<int64_t> paid = betting_.act(seat, action);
        if (!paid) return;
        balanceAt(seat) -= *paid;
        const PokerBetting::Stake& stake = betting_.stake(seat);
        hands_[seat].play = action == Action::DIE ? PlayState::DIE : PlayState::BET_DONE;
        if (action == Action::DIE) countFold(seat);
        typename G::BetMade made;
        made.Result_ = five_seat::BetResult::SUCCEED;
        made.SeatIndex_ = static_cast<uint8_t>(seat);
        made.Act_Index_ = action;
        made.Bet_Chip_ = *paid;
        made.Left_Chip_ = stake.chips;
        made.Pot_Chip_ = betting_.pot();
        broadcast(made);
        afterBet(seat);
    }

    void afterBet(int seat) {
        actor_ = kNobody;
        if (betting_.live().size() <= 1) return phase(kBetweenTurns, [this] { finishHand(); });
        if (const std::optional<int> next = betting_.nextToAct(seat)) {
            phase(kBetweenTurns, [this, next] { askTurn(*next); });
        } else {
            phase(kBetweenTurns, [this] { afterRound(); });
        }
    }

    // The game is lost; a level it reaches pays its prize at once.
    void countFold(int seat) {
        const LevelPrize prize = recordGame(seat, -betting_.stake(seat).total);
        accountAt(seat).earn(entry().table.money, prize.amount);
    }

    // Raises now and then with a good hand, folds now and then a weak one against a dear call, else calls or checks.
    Action robotChoice(int seat) {
        const five_seat::ActionPrices prices = betting_.prices(seat);
        const int strength = robotStrength(seat);
        if (strength >= 2 && random().unit() < kRobotRaiseChance) {
            for (const Action raise : {Action::HALF, Action::DDADANG, Action::BBING}) {
                if (offered(prices, raise)) return raise;
            }
        }
        if (offered(prices, Action::CHECK)) return Action::CHECK;
        const bool dear = five_seat::priceOf(prices, Action::CALL) > betting_.pot() / 2;
        if (strength == 0 && dear && random().unit() < kRobotFoldChance) return Action::DIE;
        return Action::CALL;
    }

    void finishHand() {
        state_ = TableState::RESULT;
        actor_ = kNobody;
        const std::vector<int> live = betting_.live();
        five_seat::PerSeat<int64_t> invested{};
        five_seat::PerSeat<bool> contending{};
        for (int seat = 0; seat < kSeats; ++seat) {
            invested[seat] = betting_.stake(seat).total;
            contending[seat] = isLive(seat);
        }
        const Division division =
            dividePot(invested, contending, lead_, [this](int seat, int other) { return beats(seat, other); });

        typename G::Result result;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (!isTaken(seat)) continue;
            result.UserNick_[seat].UserName_ = accountAt(seat).nickname;
            if (!inHand(seat)) continue;
            const int64_t won = division.won[seat];
            const int64_t net = won - invested[seat];
            // A seat that folded has counted its game already.
            const LevelPrize prize = isLive(seat) ? recordGame(seat, net) : LevelPrize{};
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
            letRobotReact(seat, net, G::Emoticon::kId);
        }
        // A hand that nobody contested shows no cards.
        const bool showdown = live.size() > 1;
        using Row = typename decltype(result.UserCard_)::value_type;
        for (int viewer = 0; viewer < kSeats; ++viewer) {
            typename G::Result seen = result;
            for (int seat = 0; seat < kSeats; ++seat) {
                if (!isTaken(seat) || !inHand(seat)) continue;
                const bool open = showdown && division.place[seat] != 0;
                seen.UserCard_[seat] = cardsSeenBy<Row>(seat, open ? seat : viewer);
            }
            send(viewer, seen);
        }
        for (Hand& hand : hands_) hand.play = PlayState::NONE;
        awaitAnimations(static_cast<uint8_t>(TableState::RESULT), kResultTimeout,
                        [this] { phase(kBetweenHands, [this] { betweenHands(); }); });
    }

    // Who reserved leaving goes now, unasked.
    void betweenHands() {
        for (const int seat : takenSeats()) {
            if (!std::exchange(reserved_[seat], false)) continue;
            if (Session* session = sessionAt(seat))
                Tables<typename G::Table>::template dismiss<typename G::LeaveReply>(*session);
        }
        if (peopleCount() == 0) return;
        stirRobots();
        start();
    }

    PokerBetting betting_;
    const int64_t ante_;
    TableState state_ = TableState::WAIT;
    five_seat::PerSeat<Hand> hands_{};
    five_seat::PerSeat<bool> reserved_{};
    int64_t gameSeq_ = 0;
    int lead_ = 0;
    int actor_ = kNobody;
    typename G::Missions missions_{};

private:
    static constexpr uint8_t kCountSeconds = 3;
    // Waits this long for company before it counts again.
    static constexpr double kLonelySeconds = 3;
    // A Badugi showdown of five made hands takes about 22 s to show.
    static constexpr double kResultTimeout = 30;
    static constexpr double kBetweenHands = 1;
    static constexpr uint8_t kNobodyActs = 0xFF;
    static constexpr double kTurnGrace = 1;
    static constexpr double kBetweenTurns = 0.6;
    static constexpr float kRobotThinksFrom = 1;
    static constexpr float kRobotThinksUntil = 2.5f;
    static constexpr float kRobotRaiseChance = 0.35f;
    static constexpr float kRobotFoldChance = 0.3f;

    static PokerBetting::Rules rulesOf(const Entry& entry) {
        return {.ante = anteRoom(entry.table.roomType).Ante_, .betLimit = entry.table.betLimit};
    }
    static bool offered(const five_seat::ActionPrices& prices, Action action) {
        return five_seat::priceOf(prices, action) >= 0;
    }
};

}  // namespace zelk::practice
