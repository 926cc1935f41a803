/*
 * Plays the cards of a Badugi hand around the betting rounds of FiveSeatGame. dealFirstCards leads
 * to the first betting round, and afterRound then starts the next change or ends the hand. A
 * change passes from seat to seat through callChanger, changeCards and nextChanger, which finally
 * starts the betting that follows. changer_ links these steps: it names the one seat that may
 * change now and is cleared as soon as that seat is done. Hands are ranked on copies, as the
 * evaluation reorders cards.
 */
#include "practice_server/tables/badugi/badugi_table.h"

#include "foundation/enums/reward_type.h"
#include "games/badugi/model/pedigree_bd.h"

namespace zelk::practice {
namespace {

using enum BD_TABLE_STATE;

constexpr int kFirstCards = 4;
// The client shows the deal, and a named hand with its effect, before the first bet.
constexpr double kAfterDeal = 6;
constexpr double kAfterNamedDeal = 11;
// The time of day is shown before the first seat of a change.
constexpr double kDayShown = 2;
constexpr double kAfterChange = 2;
// The player squeezes the last card of the evening.
constexpr double kAfterOwnEvening = 7;
constexpr float kRobotChangesFrom = 1.5f;
constexpr float kRobotChangesUntil = 3;
constexpr BadugiMissionHand kMission = BadugiMissionHand::Golf;

BD_GAMECARD hidden() {
    BD_GAMECARD card;
    card.Shape_ = card.Number_ = PlayingCard::kHidden;
    return card;
}

// The rank of four cards, worked out on a copy: the evaluation sorts them.
PokerHandRankBadugi rankOf(const std::vector<BD_GAMECARD>& cards, Pedigree_BD& evaluator) {
    std::vector<BD_GAMECARD> sorted = cards;
    evaluator.Clear();
    evaluator.EstimateInBaduckyRule(sorted);
    return evaluator.m_rank;
}

PokerHandRankBadugi rankOf(const std::vector<BD_GAMECARD>& cards) {
    Pedigree_BD evaluator;
    return rankOf(cards, evaluator);
}

}  // namespace

BadugiTable::BadugiTable(Server& server, const Entry& entry) : FiveSeatGame(server, entry), shoe_(server.random(), 1) {
    missions_.MissionData_[0] = {.Hand_ = kMission, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = ante_ * 100};
}

void BadugiTable::stackFor(int seat, std::span<const PlayingCard> cards) {
    stackedFor_.at(seat).insert(stackedFor_.at(seat).end(), cards.begin(), cards.end());
}

PlayingCard BadugiTable::drawFor(int seat) {
    std::deque<PlayingCard>& stacked = stackedFor_.at(seat);
    if (stacked.empty()) return shoe_.draw();
    const PlayingCard card = stacked.front();
    stacked.pop_front();
    return card;
}

void BadugiTable::fillSeat(int seat, BD_SEAT_INFO& info) const {
    const auto& changes = hands_[seat].changes;
    info.ChangeCount_Morning_ = changes[0];
    info.ChangeCount_Afternoon_ = changes[1];
    info.ChangeCount_Evening_ = changes[2];
}

BD_GAMECARD BadugiTable::seenCard(int seat, size_t slot, int viewer) const {
    return seat == viewer ? hands_[seat].cards.at(slot) : hidden();
}

bool BadugiTable::beats(int seat, int other) const {
    return rankOf(hands_[seat].cards).LessThan(rankOf(hands_[other].cards));
}

// Grades the hand from 0 to 3: FOUR_BASE gives 3 or 2, THREE_BASE 1 and the rest 0. A FOUR_BASE
// hand whose first minor rank is 7 gets 3, with 8 it gets 2.
int BadugiTable::robotStrength(int seat) const {
    constexpr uint8_t kLowHand = 7;
    const PokerHandRankBadugi rank = rankOf(hands_[seat].cards);
    if (rank.m_major_rank == BD_RANK::FOUR_BASE) return rank.GetMinorRank(0) <= kLowHand ? 3 : 2;
    return rank.m_major_rank == BD_RANK::THREE_BASE ? 1 : 0;
}

bool BadugiTable::isNamed(int seat) const {
    Pedigree_BD evaluator;
    rankOf(hands_[seat].cards, evaluator);
    evaluator.GetJokboString();
    return evaluator.GetPedigreeNumber() >= BadugiPedigree::Third;
}

// Not a plain query: a Golf hand is paid into the account here, at once. missionWon keeps a later
// change in the same hand from paying again, and prize is left as it was when the answer is NONE.
REWARD_TYPE BadugiTable::missionFor(int seat, int64_t& prize) {
    Hand& hand = hands_[seat];
    if (hand.missionWon) return REWARD_TYPE::NONE;
    Pedigree_BD evaluator;
    rankOf(hand.cards, evaluator);
    evaluator.GetJokboString();
    if (evaluator.GetPedigreeNumber() != BadugiPedigree::Golf) return REWARD_TYPE::NONE;
    const BD_MISSION_DATA& mission = missions_.MissionData_[0];
    hand.missionWon = true;
    accountAt(seat).earn(mission.RewardType_, mission.RewardValue_);
    prize = mission.RewardValue_;
    return mission.RewardType_;
}

// The lead moves round the table from hand to hand; the cards are dealt from it.
void BadugiTable::dealFirstCards() {
    // The lead moves and cards are dealt only once the antes are in; otherwise the count is called
    // off and the lead stays where it was.
    if (!takeAntes()) return callOffCount();
    state_ = DRAW_FIRST_CARD;
    shoe_.shuffle();
    // The search starts one past the last lead and comes back to that seat last. With five seats,
    // a last lead of 3 and only seats 1 and 3 in the hand, it tries 4, 0 and 1, and 1 leads.
    for (int step = 1; step <= kSeats; ++step) {
        const int seat = (previousLead_ + step) % kSeats;
        if (inHand(seat)) {
            lead_ = previousLead_ = seat;
            break;
        }
    }
    for (Hand& hand : hands_) {
        if (hand.playing) hand.play = BD_PLAY_STATE::CHOOSE_CARD_CHANGE;
    }
    for (int round = 0; round < kFirstCards; ++round) {
        for (int step = 0; step < kSeats; ++step) {
            const int seat = (lead_ + step) % kSeats;
            if (inHand(seat)) hands_[seat].cards.push_back(BD_GAMECARD{drawFor(seat)});
        }
    }

    SC_BD_FIRST_CARD first{.ZelkIndex_ = static_cast<uint8_t>(lead_)};
    describeAntes(first);
    bool named = false;
    for (int viewer = 0; viewer < kSeats; ++viewer) {
        if (!isTaken(viewer)) continue;
        // A copy for each viewer, so that one player's cards and reward never reach another.
        // Someone at the table who is not in the hand gets the message without cards.
        SC_BD_FIRST_CARD seen = first;
        if (inHand(viewer)) {
            std::ranges::copy(hands_[viewer].cards, seen.MyCard_.begin());
            seen.RewardType_ = missionFor(viewer, seen.RewardValue_);
            named = named || (isPerson(viewer) && isNamed(viewer));
        }
        send(viewer, seen);
    }
    phase(named ? kAfterNamedDeal : kAfterDeal, [this] { startRound(BETTING_EARLY); });
}

void BadugiTable::afterRound() {
    switch (state_) {
        case BETTING_EARLY: return beginChange(CHANGE_MORNING);
        case BETTING_MORNING: return beginChange(CHANGE_AFTERNOON);
        case BETTING_AFTERNOON: return beginChange(CHANGE_EVENING);
        default: return finishHand();
    }
}

void BadugiTable::beginChange(BD_TABLE_STATE state) {
    state_ = state;
    for (int step = 0; step < kSeats; ++step) {
        const int seat = (lead_ + step) % kSeats;
        if (isLive(seat)) return callChanger(seat, true);
    }
    finishHand();
}

void BadugiTable::callChanger(int seat, bool first) {
    changer_ = seat;
    hands_[seat].play = BD_PLAY_STATE::CHOOSE_CARD_CHANGE;
    broadcast(SC_BD_CHOOSE_CHANGE_CARD{
        .TableStatus_ = state_, .SecBet_ = kChangeSeconds, .SeatIndex_ = static_cast<uint8_t>(seat)});
    const double shown = first ? kDayShown : 0;
    // When time runs out the seat keeps all its cards. The first changer has 2 + 10 = 12 seconds,
    // since the time of day is shown first; the others have 10.
    phase(shown + kChangeSeconds, [this, seat] { changeCards(seat, {}); });
    if (isRobot(seat)) {
        later(shown + random().range(kRobotChangesFrom, kRobotChangesUntil),
              [this, seat] { changeCards(seat, robotGivesUp(seat)); });
    }
}

void BadugiTable::change(int seat, const CS_BD_CHOOSE_CARD_CHANGE& request) {
    if (seat != changer_) return;
    const auto givenUp = firstEntries(request.ChangeCount_, request.ChangeCard_);
    const auto& cards = hands_[seat].cards;
    for (const BD_GAMECARD& card : givenUp) {
        const auto held = [&](const BD_GAMECARD& mine) { return mine.isSameCard(card); };
        // Each card must be named once. If a held card were named twice, changeCards would replace
        // one card but report two. A refused request leaves the turn open.
        if (std::ranges::count_if(givenUp, [&](const BD_GAMECARD& other) { return other.isSameCard(card); }) != 1 ||
            std::ranges::none_of(cards, held))
            return;
    }
    changeCards(seat, givenUp);
}

// The cards left out of the made hand.
std::vector<BD_GAMECARD> BadugiTable::robotGivesUp(int seat) const {
    std::vector<BD_GAMECARD> sorted = hands_[seat].cards;
    Pedigree_BD evaluator;
    // The evaluation marks the left-out cards in the vector it is given, so the marks are read
    // from this copy and not from the hand.
    evaluator.EstimateInBaduckyRule(sorted);
    std::vector<BD_GAMECARD> givenUp;
    for (const BD_GAMECARD& card : sorted) {
        if (card.isLeftOut()) givenUp.push_back(card);
    }
    return givenUp;
}

void BadugiTable::changeCards(int seat, std::span<const BD_GAMECARD> givenUp) {
    if (seat != changer_) return;
    // Cleared before the cards move, so that a second request, the timeout or a robot's delayed
    // answer finds the turn over.
    changer_ = kNobody;
    Hand& hand = hands_[seat];
    for (const BD_GAMECARD& card : givenUp) {
        std::erase_if(hand.cards, [&](const BD_GAMECARD& mine) { return mine.isSameCard(card); });
    }
    while (hand.cards.size() < kBadugiHandSize) hand.cards.push_back(BD_GAMECARD{drawFor(seat)});
    const auto count = static_cast<uint8_t>(givenUp.size());
    // Relies on change and betting states alternating in BD_TABLE_STATE: CHANGE_MORNING gives 0 /
    // 2 = 0, CHANGE_AFTERNOON 2 / 2 = 1 and CHANGE_EVENING 4 / 2 = 2, the order in which fillSeat
    // reads them.
    const size_t round = (static_cast<size_t>(state_) - static_cast<size_t>(CHANGE_MORNING)) / 2;
    hand.changes.at(round) = count;
    hand.play = BD_PLAY_STATE::CHOOSE_DONE;

    for (int viewer = 0; viewer < kSeats; ++viewer) {
        if (!isTaken(viewer)) continue;
        SC_BD_RST_CHOOSE_CARD_CHANGE changed{.SeatIndex_ = static_cast<uint8_t>(seat), .ChangeCount_ = count};
        // Only the seat itself gets its cards, the whole hand and not just the new ones; the
        // others learn the count.
        if (viewer == seat) {
            std::ranges::copy(hand.cards, changed.NewCard_.begin());
            changed.RewardType_ = missionFor(seat, changed.RewardValue_);
        }
        send(viewer, changed);
    }
    const bool squeezes = state_ == CHANGE_EVENING && isPerson(seat) && count > 0;
    nextChanger(seat, squeezes ? kAfterOwnEvening : kAfterChange);
}

void BadugiTable::nextChanger(int after, double pause) {
    for (int step = 1; step < kSeats; ++step) {
        const int seat = (after + step) % kSeats;
        // The round ends when it is back at the lead.
        if (seat == lead_) break;
        if (isLive(seat)) return phase(pause, [this, seat] { callChanger(seat, false); });
    }
    // Each change state is directly followed by its betting state, so CHANGE_MORNING + 1 is
    // BETTING_MORNING.
    const auto betting = static_cast<BD_TABLE_STATE>(static_cast<uint8_t>(state_) + 1);
    phase(pause, [this, betting] { startRound(betting); });
}

void BadugiTable::leftBetweenBets(int seat) {
    // Only the seat whose turn it is holds up the change. Clearing changer_ makes its pending
    // timers do nothing, and the next seat is called without a pause.
    if (seat == changer_) {
        changer_ = kNobody;
        nextChanger(seat, 0);
    }
}

}  // namespace zelk::practice
