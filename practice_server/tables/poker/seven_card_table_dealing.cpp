/*
 * Deals the cards of a hand and runs the choice between the first four cards and the fourth
 * street. Each live seat discards one card and shows another, by request, by robot timer or by
 * timeout, and endChoiceWhenAllHaveChosen then moves on to dealCard, which adds one card to every
 * live hand and leads into betting. A card's slot in the hand decides who may see it, so the order
 * of a hand matters. Messages with hidden cards are built separately for each viewer.
 */
#include <algorithm>

#include "foundation/enums/reward_type.h"
#include "games/poker/model/poker_hand_pk.h"
#include "practice_server/tables/poker/seven_card_table.h"

namespace zelk::practice {
namespace {

using enum PK_TABLE_STATE;

constexpr int kFirstCards = 4;
// The discard leaves three cards: slots 0 and 1 stay hidden, and slot 2 holds the card that is
// shown.
constexpr size_t kShownSlot = 2;
// The fourth to sixth cards are dealt face up; the seventh face down.
constexpr size_t kLastFaceUp = 5;
constexpr double kAfterChoices = 1;
// Betting starts after this long even if some client never reports that its animation has ended.
constexpr double kDealTimeout = 12;
// The first cards fly in and rise before the choice starts.
constexpr double kRobotChoosesFrom = 4;
constexpr double kRobotChoosesUntil = 9;

constexpr PlayingCard kFaceDown{.Shape_ = PlayingCard::kHidden, .Number_ = PlayingCard::kHidden};

// The same record goes out under a different id for each card; the seventh takes the default.
MessageId cardAddId(PK_TABLE_STATE state) {
    switch (state) {
        case DRAW_CARD_4: return SC_PK_CARD_4::kId;
        case DRAW_CARD_5: return SC_PK_CARD_5::kId;
        case DRAW_CARD_6: return SC_PK_CARD_6::kId;
        default: return SC_PK_CARD_HIDDEN::kId;
    }
}

// The state that deals the next card, from the number of cards in a hand.
PK_TABLE_STATE dealingState(size_t cards) {
    constexpr std::array states{DRAW_CARD_4, DRAW_CARD_5, DRAW_CARD_6, DRAW_CARD_7};
    // The discard leaves 3 cards, which gives index 0 and DRAW_CARD_4; 6 cards give index 3 and
    // DRAW_CARD_7. Any other count is out of range, and at() throws.
    return states.at(cards - (kFirstCards - 1));
}

}  // namespace

void SevenCardTable::dealFirstCards() {
    // Nothing has been dealt or changed yet, so the count can simply be called off.
    if (!takeAntes()) return callOffCount();
    state_ = WAIT_CHOOSE_CARD;
    // Puts all 52 cards back. Five seats with four first cards and four later ones use at most 40,
    // so the shoe doesn't run out during a hand.
    shoe_.shuffle();
    for (Hand& hand : hands_) {
        if (hand.playing) hand.play = PK_PLAY_STATE::CHOOSE_CARD_DRAW;
    }
    // Round by round, as the client shows it.
    for (int round = 0; round < kFirstCards; ++round) {
        for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
            if (inHand(seat)) hands_[seat].cards.push_back(shoe_.draw());
        }
    }

    SC_PK_FIRST_CARD first{.ChooseTime_ = kChooseSeconds};
    describeAntes(first);
    for (int viewer = 0; viewer < five_seat::kSeatCount; ++viewer) {
        // A fresh copy for each viewer, so that nobody is sent another seat's cards.
        SC_PK_FIRST_CARD seen = first;
        if (inHand(viewer)) std::ranges::copy(hands_[viewer].cards, seen.MyCard_.begin());
        send(viewer, seen);
    }

    phase(kChooseSeconds, [this] {
        for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
            // Seats that have already chosen are not changed, as chooseFor skips the steps that
            // are done.
            if (isLive(seat)) chooseFor(seat);
        }
        endChoiceWhenAllHaveChosen();
    });
    // Set up after the phase above, which drops earlier timers. Robots choose after 4 to 9
    // seconds, well within the 20 allowed.
    for (const int seat : takenSeats()) {
        if (!isRobot(seat) || !inHand(seat)) continue;
        const double after =
            random().range(static_cast<float>(kRobotChoosesFrom), static_cast<float>(kRobotChoosesUntil));
        later(after, [this, seat] {
            chooseFor(seat);
            endChoiceWhenAllHaveChosen();
        });
    }
}

// A robot, or a player whose time is up: the lowest card goes, and the highest of the rest is shown.
void SevenCardTable::chooseFor(int seat) {
    Hand& hand = hands_[seat];
    const auto byValue = [](const PlayingCard& card) { return card.Number_ == PlayingCard::kAce ? 14 : card.Number_; };
    if (!hand.discarded) {
        const auto lowest = std::ranges::min_element(hand.cards, {}, byValue);
        // Copied first, because erasing makes the iterator invalid.
        const PlayingCard card = *lowest;
        hand.cards.erase(lowest);
        hand.discarded = true;
        tellDiscard(seat, card);
    }
    if (!hand.shown) {
        const auto highest = std::ranges::max_element(hand.cards, {}, byValue);
        std::iter_swap(highest, hand.cards.begin() + kShownSlot);
        hand.shown = true;
        tellShown(seat);
    }
}

// A request at the wrong time, a second discard or a card that is not in the hand is ignored. The
// choice can't end here, since the seat still has to show a card.
void SevenCardTable::discard(int seat, const CS_PK_CHOOSE_CARD_DRAW& request) {
    Hand& hand = hands_[seat];
    if (state_ != WAIT_CHOOSE_CARD || !isLive(seat) || hand.discarded) return;
    const auto found = std::ranges::find(hand.cards, request.DrawCard_[0]);
    if (found == hand.cards.end()) return;
    hand.cards.erase(found);
    hand.discarded = true;
    tellDiscard(seat, request.DrawCard_[0]);
}

void SevenCardTable::show(int seat, const CS_PK_CHOOSE_CARD_OPEN& request) {
    Hand& hand = hands_[seat];
    // The discard must come first: erasing a card later could remove the shown one or move it out
    // of its slot.
    if (state_ != WAIT_CHOOSE_CARD || !isLive(seat) || !hand.discarded || hand.shown) return;
    const auto found = std::ranges::find(hand.cards, request.OpenCard_[0]);
    if (found == hand.cards.end()) return;
    std::iter_swap(found, hand.cards.begin() + kShownSlot);
    hand.shown = true;
    tellShown(seat);
    endChoiceWhenAllHaveChosen();
}

// The discarded card is its owner's secret.
void SevenCardTable::tellDiscard(int seat, PlayingCard card) {
    hands_[seat].play = PK_PLAY_STATE::CHOOSE_CARD_OPEN;
    for (int viewer = 0; viewer < five_seat::kSeatCount; ++viewer) {
        send(viewer, SC_PK_RST_CHOOSE_CARD_DRAW{.SeatIndex_ = static_cast<uint8_t>(seat),
                                                .DrwaCard_ = {viewer == seat ? card : kFaceDown}});
    }
}

void SevenCardTable::tellShown(int seat) {
    hands_[seat].play = PK_PLAY_STATE::CHOOSE_DONE;
    broadcast(SC_PK_RST_CHOOSE_CARD_OPEN{.SeatIndex_ = static_cast<uint8_t>(seat),
                                         .OpenCard_ = {hands_[seat].cards.at(kShownSlot)}});
}

void SevenCardTable::endChoiceWhenAllHaveChosen() {
    // Also reached when a seat leaves in some other state, where there is no choice to end.
    if (state_ != WAIT_CHOOSE_CARD) return;
    const auto hasChosen = [this](int seat) { return !isLive(seat) || hands_[seat].shown; };
    for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
        if (!hasChosen(seat)) return;
    }
    // Nobody else is left to play against.
    if (betting_.live().size() <= 1) return finishHand();
    // The state stays WAIT_CHOOSE_CARD during this pause. If a seat leaves meanwhile, the pause
    // starts again in place of the old one, so the cards are still dealt only once.
    phase(kAfterChoices, [this] { dealCard(); });
}

PlayingCard SevenCardTable::seenCard(int seat, size_t slot, int viewer) const {
    const Hand& hand = hands_[seat];
    // Slots 0 and 1 are never face up, slot 2 is once it has been shown, slots 3 to 5 always are,
    // and slot 6 is not. The owner sees every slot.
    const bool faceUp = slot > kShownSlot ? slot <= kLastFaceUp : (slot == kShownSlot && hand.shown);
    return seat == viewer || faceUp ? hand.cards.at(slot) : kFaceDown;
}

// The best hand of the cards face up leads.
int SevenCardTable::leadSeat() const {
    int lead = 0;
    std::optional<PokerHandRank> best;
    for (const int seat : betting_.live()) {
        PokerHand_PK evaluator;
        const auto& cards = hands_[seat].cards;
        for (size_t slot = kShownSlot; slot < cards.size() && slot <= kLastFaceUp; ++slot)
            evaluator.PutCard(cards[slot]);
        if (!evaluator.Estimate()) continue;
        // Only a better hand takes over, so among equals the first in the order of live() leads.
        if (!best || evaluator.m_high_rank > *best) {
            best = evaluator.m_high_rank;
            lead = seat;
        }
    }
    return lead;
}

REWARD_TYPE SevenCardTable::missionFor(int seat, int64_t& prize) {
    Hand& hand = hands_[seat];
    // One mission at most in a hand: a player paid for four of a kind gets nothing more for a
    // later straight flush.
    if (hand.missionWon) return REWARD_TYPE::NONE;
    PokerHand_PK evaluator;
    for (const PlayingCard& card : hand.cards) evaluator.PutCard(card);
    if (!evaluator.Estimate()) return REWARD_TYPE::NONE;
    for (const PK_MISSION_DATA& mission : missions_.MissionData_) {
        // The class must match exactly; a better hand does not win the mission of a lesser one.
        if (mission.Hand_ != evaluator.m_high_rank.m_major_rank) continue;
        hand.missionWon = true;
        accountAt(seat).earn(mission.RewardType_, mission.RewardValue_);
        prize = mission.RewardValue_;
        return mission.RewardType_;
    }
    return REWARD_TYPE::NONE;
}

// One more card for each seat still in the hand, from the lead seat round the table. The seventh keeps the lead.
void SevenCardTable::dealCard() {
    const std::vector<int> live = betting_.live();
    // Live hands all hold the same number of cards, so the first speaks for the rest. There must
    // be at least one.
    state_ = dealingState(hands_[live.front()].cards.size());
    for (int step = 0; step < five_seat::kSeatCount; ++step) {
        // With the lead at seat 3, the order is 3, 4, 0, 1, 2.
        const int seat = (lead_ + step) % five_seat::kSeatCount;
        if (isLive(seat)) hands_[seat].cards.push_back(shoe_.draw());
    }
    // Worked out once every hand has its new card, and before the lead is put in the message.
    if (state_ != DRAW_CARD_7) lead_ = leadSeat();

    SC_PK_CARD_ADD added{.TableState_ = state_, .ZelkIndex_ = static_cast<uint8_t>(lead_)};
    for (int viewer = 0; viewer < five_seat::kSeatCount; ++viewer) {
        if (!isTaken(viewer)) continue;
        SC_PK_CARD_ADD seen = added;
        for (int seat = 0; seat < five_seat::kSeatCount; ++seat) {
            if (isLive(seat)) seen.AddCard_[seat] = seenCard(seat, hands_[seat].cards.size() - 1, viewer);
        }
        // The reward goes only into the winner's own copy of the message.
        if (isLive(viewer)) seen.RewardType_ = missionFor(viewer, seen.RewardValue_);
        send(viewer, seen, cardAddId(state_));
    }
    // Relies on each betting state coming right after its dealing state in the enum.
    const auto betting = static_cast<PK_TABLE_STATE>(static_cast<uint8_t>(state_) + 1);
    awaitAnimations(static_cast<uint8_t>(state_), kDealTimeout, [this, betting] { startRound(betting); });
}

}  // namespace zelk::practice
