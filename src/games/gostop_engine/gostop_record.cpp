/*
 * Keeps one seat's cards and figures through a game and picks the junk it gives up. Calc_Score
 * recounts the captured pile from scratch, and the score getters and IsCanGoStop read what it
 * stored, so they lag behind AddCard_Got and DelCard_Got until it runs again. Get_Steal_Card only
 * chooses cards; DelCard_Got is what takes them off the pile.
 */
#include "games/gostop_engine/gostop_record.h"

#include <algorithm>

#include "games/gostop_engine/card_lists.h"

namespace zelk {
namespace {

using enum GOSTOP_SCORE_TYPE;

// A pile's junk by what each card is worth, in pile order.
struct Junk {
    FlowerCards singles;
    FlowerCards doubles;
    FlowerCards triples;
};

Junk sortJunk(const FlowerCards& pile) {
    Junk junk;
    for (const FLOWER_CARD& card : pile) {
        // Only junk can be given up, and a junk card worth something other than 1 to 3 lands in no
        // list.
        if (!card.has(FLOWER_CARD_ATTRI::PEE)) continue;
        if (card.Score_ == 1) junk.singles.push_back(card);
        if (card.Score_ == 2) junk.doubles.push_back(card);
        if (card.Score_ == 3) junk.triples.push_back(card);
    }
    return junk;
}

// The order of the lists is the order of preference.
FlowerCards firstOfAny(std::initializer_list<std::span<const FLOWER_CARD>> lists) {
    for (const auto& list : lists) {
        if (!list.empty()) return {list.front()};
    }
    return {};
}

FlowerCards payTwo(const Junk& junk) {
    // A double pays two with one card, and two singles do when there is no double. Failing both, a
    // triple overpays by one, or a lone single pays what it can.
    if (junk.doubles.empty() && junk.singles.size() >= 2) return {junk.singles[0], junk.singles[1]};
    return firstOfAny({junk.doubles, junk.triples, junk.singles});
}

void takeUntilPaid(FlowerCards& chosen, const FlowerCards& from, int owed) {
    for (const FLOWER_CARD& card : from) {
        // The total is checked before each card, so the last one may overshoot.
        if (junkValue(chosen) < owed) chosen.push_back(card);
    }
}

// Takes back the first chosen card of this value and gives singles worth one less.
void exchangeForSingles(FlowerCards& chosen, int value, const FlowerCards& singles) {
    const auto first = std::ranges::find(chosen, value, &FLOWER_CARD::Score_);
    if (first != chosen.end()) chosen.erase(first);
    // The caller must have checked that there are at least value - 1 singles.
    card_lists::append(chosen, std::span(singles).first(value - 1));
}

FlowerCards payThreeOrMore(const Junk& junk, int owed) {
    FlowerCards chosen;
    takeUntilPaid(chosen, junk.triples, owed);
    takeUntilPaid(chosen, junk.doubles, owed);
    // Owing 4 with a triple and a double chosen makes 5, an excess of 1. The double then goes back
    // for one single, and 3 + 1 pays exactly.
    const int excess = junkValue(chosen) - owed;
    if (excess > 0 && std::ssize(junk.singles) >= excess) {
        exchangeForSingles(chosen, excess + 1, junk.singles);
    } else {
        // Fills what is still missing and adds nothing when the debt is already covered. A pile
        // too small pays less than owed.
        takeUntilPaid(chosen, junk.singles, owed);
    }
    return chosen;
}

}  // namespace

int junkValue(std::span<const FLOWER_CARD> cards) {
    int value = 0;
    for (const FLOWER_CARD& card : cards) value += card.Score_;
    return value;
}

void GoStop_Record::InitForGame() {
    // Assigns only the base part, so each game field returns to its default, while the player,
    // status and balance stay.
    static_cast<GoStop_GameRecord&>(*this) = {.StartChip_ = Balance_};
}

void GoStop_Record::Take(const SEAT_INFO_GOSTOP& seatInfo) {
    Init();
    UserID_ = seatInfo.UserID_;
    UserName_ = seatInfo.UserName_;
    Level_ = seatInfo.Level_;
    Balance_ = seatInfo.CurChip_;
}

int GoStop_Record::Calc_Score() {
    PileCount pile = countPile(Cards_Got_, Kukssang_Select_);
    Count_List_ = pile.counts;
    Score_List_ = scorePile(pile);
    // Set after the list is assigned, which would overwrite it.
    Score_List_[GO] = GoCount_;

    // While the choice is open, one animal is recounted as junk for a second score. Count_List_
    // was copied before this and keeps the real counts.
    if (Kukssang_Select_ == KUKSSANG_TYPE::NO_SELECT) {
        pile.counts[GURIM] = std::max(pile.counts[GURIM] - 1, 0);
        pile.counts[PEE] += kukssangCard(KUKSSANG_TYPE::SELECT_PEE).Score_;
    }
    TotalScore_Kuk_Pee_ = scorePile(pile)[TOTAL];
    return Score_List_[TOTAL];
}

int GoStop_Record::Get_Total_Score() const {
    return Score_List_[TOTAL] + Score_List_[GO];
}

bool GoStop_Record::IsCanGoStop() const {
    // After a go at 9 points, another 9 does not qualify but 10 does, given that the stop score is
    // reached.
    return Score_List_[TOTAL] >= DEFINE_VAL::GOSTOP_STOP_SCORE && Score_List_[TOTAL] > GoScore_;
}

FLOWER_CARD_NUMBER GoStop_Record::IsChongTong() const {
    for (int number = 1; number <= DEFINE_VAL::GOSTOP_SLOT_COUNT; ++number) {
        const auto month = static_cast<FLOWER_CARD_NUMBER>(number);
        if (Cards_Hand_.GetSameNumber_Count_InHand(month) == DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT) return month;
    }
    return FLOWER_CARD_NUMBER::NONE;
}

void GoStop_Record::play(const FLOWER_CARD& card) {
    Cards_Hand_.DelCard_Hand(card.Identifier_);
    AddCard_Draw(card);
}

bool GoStop_Record::AddCard_Draw(const FLOWER_CARD& card) {
    return card_lists::addOnce(Cards_Draw_, card);
}

bool GoStop_Record::AddCard_Got(const FLOWER_CARD& card) {
    // Capturing this card opens the choice that countKukssangAs later closes.
    if (card.has(FLOWER_CARD_ATTRI::KUKSSANG)) Kukssang_Select_ = KUKSSANG_TYPE::NO_SELECT;
    return card_lists::addOnce(Cards_Got_, card);
}

bool GoStop_Record::DelCard_Got(const FLOWER_CARD& card) {
    const auto held = card_lists::find(Cards_Got_, card.Identifier_);
    if (!held) return false;
    // Keeps the pile's own copy, since countKukssangAs may have changed it from the one passed in.
    Cards_Steal_.push_back(*held);
    return card_lists::remove(Cards_Got_, held->Identifier_);
}

bool GoStop_Record::holdsKukssang() const {
    return card_lists::find(Cards_Got_, kKukssangIdentifier).has_value();
}

void GoStop_Record::countKukssangAs(KUKSSANG_TYPE choice) {
    Kukssang_Select_ = choice == KUKSSANG_TYPE::SELECT_GURIM ? choice : KUKSSANG_TYPE::SELECT_PEE;
    const auto card = std::ranges::find(Cards_Got_, kKukssangIdentifier, &FLOWER_CARD::Identifier_);
    // Overwritten in place, so capture order is kept.
    if (card != Cards_Got_.end()) *card = kukssangCard(choice);
    Calc_Score();
}

FlowerCards GoStop_Record::Get_Steal_Card(int stealScore) const {
    if (stealScore < 1) return {};
    const Junk junk = sortJunk(Cards_Got_);
    // The smallest junk goes first, even if a double or triple has to overpay.
    if (stealScore == 1) return firstOfAny({junk.singles, junk.doubles, junk.triples});
    return stealScore == 2 ? payTwo(junk) : payThreeOrMore(junk, stealScore);
}

}  // namespace zelk
