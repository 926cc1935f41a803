/*
 * Deals, plays and pays one round on its boxes, without knowing about seats, timers or balances.
 * Stakes lie on hand 0 of a box before the deal; then come the insurance offers, one play for each
 * turn found, and finish, which draws for the dealer and writes the wins into the hands. The turn
 * is not stored but read from the hand states, so setting a state is what moves it on. Costs and
 * wins are only reported here, and the caller moves the money.
 */
#include "practice_server/tables/blackjack/blackjack_round.h"

#include "foundation/enums/card_shape.h"
#include "foundation/enums/enum_numbers.h"

namespace zelk::practice {
namespace {

using enum BET_AREA_BJ;

constexpr int kBoxCount = DEFINE_VAL::SEAT_COUNT_BJ;
constexpr int kBest = BJ_Hand::kBestTotal;
constexpr int kFirstDealCards = 2;
constexpr int kDealerStandsOn = 17;
constexpr int kTen = 10;
constexpr int64_t kSmallestChip = 10;
constexpr int64_t kInsuranceOdds = 2;
constexpr size_t kLongHand = 7;

// The odds leave out the stake, which settle adds: 10 on a perfect pair returns 10 * 26 = 260.
struct PairBet {
    PairType type;
    BET_AREA_BJ area;
    int64_t odds;
};
constexpr std::array kPairBets{PairBet{PairType::Perfect, PAIR_PP, 25}, PairBet{PairType::Colour, PAIR_COLOR, 12},
                               PairBet{PairType::RedBlack, PAIR_BAR, 6}};

bool isRed(PlayingCard card) {
    return card.Shape_ == toInt(CARD_SHAPE::DIAMOND) || card.Shape_ == toInt(CARD_SHAPE::HEART);
}

// Compares the card number, not its worth, so a queen and a king are no pair although both count
// ten.
PairType pairOf(PlayingCard one, PlayingCard other) {
    if (one.Number_ != other.Number_) return PairType::None;
    if (one.Shape_ == other.Shape_) return PairType::Perfect;
    return isRed(one) == isRed(other) ? PairType::Colour : PairType::RedBlack;
}

// Notes `position` when the cut card comes out first.
PlayingCard drawTo(BJ_Hand& hand, Shoe& shoe, uint8_t& redCardPos, int position) {
    // The cut has to be looked for before the draw, since drawing moves the shoe on.
    if (shoe.isAtCut()) redCardPos = static_cast<uint8_t>(position);
    hand.AddCard(shoe.draw());
    return hand.GameCards_.back();
}

// A hand on 21 stays by itself, so its owner is not asked again. A doubled hand gets one card and
// passes false for mayGoOn, which ends it at any total.
HAND_STATE_BJ stateAfterCard(const BJ_Hand& hand, bool mayGoOn) {
    if (hand.CalNumber() > kBest) return HAND_STATE_BJ::BUST;
    return mayGoOn && hand.CalNumber() < kBest ? HAND_STATE_BJ::ACTION : HAND_STATE_BJ::STAY;
}

// Called after each card of a hit or double. The length must be exactly seven, so an eighth card
// does not earn the same mission again.
BJ_MISSION_TYPE missionOf(const BJ_Hand& hand) {
    const auto isSeven = [](PlayingCard card) { return card.Number_ == 7; };
    if (hand.CalNumber() == kBest && std::ranges::all_of(hand.GameCards_, isSeven)) return BJ_MISSION_TYPE::M_777;
    if (hand.GameCards_.size() == kLongHand && hand.CalNumber() <= kBest) return BJ_MISSION_TYPE::OVER_7;
    return BJ_MISSION_TYPE::NONE;
}

// Counts each ace as 1 and compares with the real total. Ace and six give 7 against 17, so the
// hand is soft; ten, six and ace give 17 both ways and are hard.
bool isSoft(const BJ_Hand& hand) {
    int hard = 0;
    for (const PlayingCard card : hand.GameCards_) hard += std::min<int>(card.Number_, kTen);
    return hard != hand.CalNumber();
}

}  // namespace

blackjack::FirstCards BlackjackRound::dealFirstCards(Shoe& shoe) {
    blackjack::FirstCards dealt;
    int position = 0;
    for (int card = 0; card < kFirstDealCards; ++card) {
        for (int index = 0; index < kBoxCount; ++index) {
            // Empty boxes use up a position as well, so the numbers are fixed: with three boxes, 1
            // to 3 and 5 to 7 are theirs, 4 and 8 the dealer's.
            ++position;
            if (!hasMainBet(index)) continue;
            // First cards fill places 0 to 2 and second cards 3 to 5, by box.
            dealt.Cards_[card * kBoxCount + index] = drawTo(first(index), shoe, dealt.RedCardPos_, position);
        }
        // The second of the dealer's is the open one.
        dealt.Cards_.back() = drawTo(dealer_, shoe, dealt.RedCardPos_, ++position);
    }
    for (int index = 0; index < kBoxCount; ++index) {
        if (!hasMainBet(index)) continue;
        dealt.IsPlay_[index] = 1;
        first(index).SetHandState(first(index).IsBlackJack() ? HAND_STATE_BJ::BLACKJACK : HAND_STATE_BJ::ACTION);
        // Kept for settle, because a split later takes the two cards apart. The client is told of
        // the pair only if the matching side bet was made.
        pairs_[index] = pairOf(dealt.firstCard(index), dealt.secondCard(index));
        for (const PairBet& bet : kPairBets) {
            if (bet.type == pairs_[index] && stakes(index)[toInt(bet.area)] > 0)
                dealt.PlayerPairType_[index] = bet.type;
        }
    }
    return dealt;
}

// Needs the first cards on the table, as at(1) throws without the dealer's open card.
InsuranceChoice BlackjackRound::offerTo(int index) const {
    if (!hasMainBet(index) || dealer_.GameCards_.at(1).Number_ != PlayingCard::kAce) return InsuranceChoice::None;
    return box(index).GetHand(0).IsBlackJack() ? InsuranceChoice::EvenMoney : InsuranceChoice::Insurance;
}

// Half the main bet, rounded down to a whole smallest chip: a bet of 250 gives 125 and then 120. A
// bet below 20 gives 0.
int64_t BlackjackRound::insuranceCost(int index) const {
    if (offerTo(index) != InsuranceChoice::Insurance) return 0;
    return stakes(index)[toInt(BET)] / 2 / kSmallestChip * kSmallestChip;
}

// Takes no money. The caller has to collect insuranceCost first.
void BlackjackRound::acceptOffer(int index) {
    if (offerTo(index) == InsuranceChoice::EvenMoney) first(index).EvenMoney();
    first(index).Set_BetChip(INSURANCE, insuranceCost(index));
}

// Goes through the boxes in order, and through a box's first hand before its split one. A dealer's
// blackjack ends all turns before the first action.
std::optional<BlackjackRound::HandId> BlackjackRound::turn() const {
    if (dealer_.IsBlackJack()) return std::nullopt;
    for (int index = 0; index < kBoxCount; ++index) {
        for (int hand = 0; hand < DEFINE_VAL::HAND_COUNT_BJ; ++hand) {
            if (box(index).GetHand(hand).IsPossble_Hit()) return HandId{index, hand};
        }
    }
    return std::nullopt;
}

const BJ_Hand& BlackjackRound::acting() const {
    const HandId id = turn().value();
    return box(id.box).GetHand(id.hand);
}

bool BlackjackRound::allows(ACTION_BJ action, int64_t chipsLeft) const {
    const HandId id = turn().value();
    return box(id.box).offers(action, id.hand, chipsLeft);
}

// Doubling and splitting both cost the hand's present main bet once more; the other actions are
// free.
int64_t BlackjackRound::costOf(ACTION_BJ action) const {
    return action == ACTION_BJ::DOUBLEDOWN || action == ACTION_BJ::SPLIT ? acting().Get_BetChip(BET) : 0;
}

// Needs a turn, or value() throws. The hand is fixed at the start, since a new state can already
// point turn() at another one. The cost is also noted before the bet grows.
blackjack::ActionReply BlackjackRound::play(ACTION_BJ action, Shoe& shoe) {
    const HandId id = turn().value();
    GameInfo_BJ& play = boxes_[id.box];
    BJ_Hand& hand = play.GetHand(id.hand);
    blackjack::ActionReply reply{.SeatIndex_ = static_cast<uint8_t>(id.box),
                                 .Selection_ = action,
                                 .HandSeq_ = static_cast<uint8_t>(id.hand),
                                 .AddChips_ = costOf(action)};
    switch (action) {
        case ACTION_BJ::HIT:
        case ACTION_BJ::DOUBLEDOWN:
            // Adds 0 for a hit, so both actions can share this path.
            hand.Add_BetChip(BET, reply.AddChips_);
            reply.Cards_[0] = drawTo(hand, shoe, reply.IsRedCard_, 1);
            hand.SetHandState(stateAfterCard(hand, action == ACTION_BJ::HIT));
            reply.MissionType_ = missionOf(hand);
            break;
        case ACTION_BJ::SPLIT:
            // The new hand must exist before it gets its own stake. Each half then draws one card,
            // and a half that reaches 21 stays at once.
            play.Split(0);
            play.GetHand(1).Set_BetChip(BET, reply.AddChips_);
            for (int index = 0; BJ_Hand & half : play.Hands_) {
                reply.Cards_[index] = drawTo(half, shoe, reply.IsRedCard_, index + 1);
                half.SetHandState(stateAfterCard(half, true));
                ++index;
            }
            break;
        case ACTION_BJ::SURRENDER:
            // The state has to be set first, because mainWin recognises a surrender by it.
            // AddChips_ then holds the half that comes back instead of a cost.
            hand.SetHandState(HAND_STATE_BJ::SURRENDER);
            reply.AddChips_ = mainWin(hand);
            break;
        default: hand.SetHandState(HAND_STATE_BJ::STAY);
    }
    reply.HandState_ = hand.HAND_STATE_BJ_;
    return reply;
}

// Splits and doubles are suggested only if the rules and the chips allow them. Otherwise hard 13
// stays against a 6 but hits against a 9, and soft 17 hits because soft hands go on until 18.
ACTION_BJ BlackjackRound::advice(int64_t chipsLeft) const {
    const BJ_Hand& hand = acting();
    const auto can = [&](ACTION_BJ action) { return allows(action, chipsLeft); };
    const int total = hand.CalNumber();
    const int shown = dealer_.GameCards_.at(1).Number_;
    const bool dealerIsWeak = shown >= 2 && shown <= 6;
    const bool dealerIsStrong = shown == PlayingCard::kAce || shown >= kTen;

    const int pair = hand.GameCards_.front().Number_;
    if (can(ACTION_BJ::SPLIT) && (pair == PlayingCard::kAce || pair == 8)) return ACTION_BJ::SPLIT;
    if (can(ACTION_BJ::DOUBLEDOWN) && (total == 11 || (total == kTen && !dealerIsStrong))) return ACTION_BJ::DOUBLEDOWN;
    const int standsOn = isSoft(hand) ? 18 : (dealerIsWeak ? 12 : kDealerStandsOn);
    return total >= standsOn ? ACTION_BJ::STAY : ACTION_BJ::HIT;
}

// Whether any hand's fate hangs on the dealer's total.
bool BlackjackRound::awaitsDealer() const {
    // If every hand in play is bust, surrendered or a blackjack, the dealer draws nothing more.
    for (const GameInfo_BJ& play : boxes_) {
        for (const BJ_Hand& hand : play.Hands_) {
            if (hand.HAND_STATE_BJ_ == HAND_STATE_BJ::STAY || hand.HAND_STATE_BJ_ == HAND_STATE_BJ::ACTION) return true;
        }
    }
    return false;
}

// The order of the tests decides. For a stake of 100, a surrender returns 50, even money 200
// whatever the dealer holds, and a blackjack 250, or 100 against another blackjack. A bust hand is
// tested before the dealer's total and so loses even when the dealer busts too.
int64_t BlackjackRound::mainWin(const BJ_Hand& hand) const {
    const int64_t stake = hand.Get_BetChip(BET);
    if (hand.HAND_STATE_BJ_ == HAND_STATE_BJ::SURRENDER) return stake / 2;
    if (hand.isEvenMoney_) return stake * 2;
    if (hand.IsBlackJack()) return dealer_.IsBlackJack() ? stake : stake + stake * 3 / 2;
    if (hand.CalNumber() > kBest || dealer_.IsBlackJack()) return 0;
    if (dealer_.CalNumber() > kBest || hand.CalNumber() > dealer_.CalNumber()) return stake * 2;
    return hand.CalNumber() == dealer_.CalNumber() ? stake : 0;
}

// Side bets and insurance lie on the first hand, so only the main bet is worked out for both. With
// a dealer's blackjack, 60 on insurance returns 180. Areas without a stake come out as 0.
void BlackjackRound::settle(int index) {
    for (BJ_Hand& hand : boxes_[index].Hands_) hand.Set_GetChip(BET, mainWin(hand));
    BJ_Hand& hand = first(index);
    if (dealer_.IsBlackJack()) hand.Set_GetChip(INSURANCE, hand.Get_BetChip(INSURANCE) * (kInsuranceOdds + 1));
    for (const PairBet& bet : kPairBets) {
        if (bet.type == pairs_[index]) hand.Set_GetChip(bet.area, hand.Get_BetChip(bet.area) * (bet.odds + 1));
    }
}

blackjack::RoundResult BlackjackRound::finish(Shoe& shoe) {
    blackjack::RoundResult result;
    while (awaitsDealer() && dealer_.CalNumber() < kDealerStandsOn) {
        // The count is taken before the draw, so the dealer's third card has position 2.
        drawTo(dealer_, shoe, result.RedCardPos_, dealer_.CardCount());
    }
    // A blackjack is told apart first, as stateAfterCard would call it a stay.
    dealer_.SetHandState(dealer_.IsBlackJack() ? HAND_STATE_BJ::BLACKJACK : stateAfterCard(dealer_, false));
    std::ranges::copy(dealer_.GameCards_, result.DealerCards_.begin());

    for (int index = 0; index < kBoxCount; ++index) {
        settle(index);
        const auto& [kept, splitOff] = boxes_[index].Hands_;
        result.ResultChip_[index] = {.BetChip_H1_ = kept.BetChips_,
                                     .GetChip_H1_ = kept.GetChips_,
                                     .BetChip_H2_ = splitOff.BetChips_,
                                     .GetChip_H2_ = splitOff.GetChips_};
    }
    return result;
}

GAME_INFO_BJ BlackjackRound::describe(int index) const {
    const GameInfo_BJ& play = box(index);
    // A box without cards still has the hand that holds its stakes.
    GAME_INFO_BJ info{.IsInsurance_ = stakes(index)[toInt(INSURANCE)] > 0,
                      .IsEvenMoney_ = play.GetHand(0).isEvenMoney_,
                      .HandCount_ = static_cast<uint8_t>(std::max(1, play.GetHandCount()))};
    for (int hand = 0; const BJ_Hand& held : play.Hands_) {
        GAMEHAND_INFO_BJ& record = info.Hands_[hand++];
        // Assigns the whole record, so the cards have to be copied in afterwards.
        record = {.BetChip_ = held.BetChips_, .GetChip_ = held.GetChips_, .HandState_ = held.HAND_STATE_BJ_};
        std::ranges::copy(held.GameCards_, record.Cards_.begin());
    }
    return info;
}

}  // namespace zelk::practice
