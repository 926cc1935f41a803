/*
 * Drives the Badugi table model without a view, from single hands up to whole server records. The
 * fixture prepares one sync record with three playing seats; most tests alter it if needed, pass
 * it to Sync, and then apply a later record or ask for effects. Hands have to be estimated before
 * their pedigree, effect or sound is read. Effects are caught by a recording object that the model
 * reaches through a pointer, and losses are checked at the edge of the 64-bit range.
 */
#include "games/badugi/model/play_manager_bd.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum BD_TABLE_STATE;
using test::cardsOf;

// Takes the first card of the parsed text, so the text must name at least one: front() on an empty
// container is undefined.
BD_GAMECARD cardOf(const char* text) {
    return cardsOf<BD_GAMECARD>(text).front();
}

TEST(BD_UserInfo, EvaluatesFourCardsAndSortsTheMadeHandFirst) {
    BD_UserInfo hand;
    for (const BD_GAMECARD& card : cardsOf<BD_GAMECARD>("7s 4s 2d")) hand.AddCard(card);
    EXPECT_FALSE(hand.EstimateInBaduckyRule());
    // The index names the slot to deal into. A second card for slot 3 is ignored and does not
    // become the last card either.
    hand.AddCard(3, cardOf("Ah"));
    EXPECT_EQ(hand.Last_Card(), cardOf("Ah"));
    hand.AddCard(3, cardOf("Kc"));  // slot 3 is dealt already
    EXPECT_EQ(hand.Last_Card(), cardOf("Ah"));
    ASSERT_TRUE(hand.EstimateInBaduckyRule());
    // 7s and 4s share a suit, so the lower one stays in the made part. That part runs from high to
    // low (4, 2, ace), and the 7 left out goes behind it.
    EXPECT_EQ(test::textOf(hand.GetCardList()), "4s 2d Ah 7s*");
    // Only three cards count here, so the hand has no pedigree number, yet its pedigree text is
    // filled.
    EXPECT_EQ(hand.GetPedigreeNumber(), BadugiPedigree::None);
    EXPECT_FALSE(hand.pedigree().empty());
    // Asking uses the change up: the second call in a row answers false.
    EXPECT_TRUE(hand.isPedigreeChange());
    EXPECT_FALSE(hand.isPedigreeChange());

    EXPECT_TRUE(hand.isCard(cardOf("2d")));
    EXPECT_FALSE(hand.isCard(cardOf("2s")));
    const auto kept = cardsOf<BD_GAMECARD>("Ah 4s");
    // The argument lists the cards to keep, not those to remove. The hand's own order survives,
    // hence 4s before Ah although the list has them the other way round.
    hand.RemoveCard(kept);
    EXPECT_EQ(test::textOf(hand.GetCardList()), "4s Ah");
    // An empty list keeps nothing, so it empties the hand.
    hand.RemoveCard(std::span<const BD_GAMECARD>{});
    EXPECT_EQ(hand.CardCount(), 0);
    hand.Clear();
    EXPECT_FALSE(hand.Last_Card());
    EXPECT_TRUE(hand.pedigree().empty());
}

// GoogleTest builds a new fixture for each test, so changes to sync do not leak into the next.
// Seats 0, 1 and 4 play and seats 2 and 3 stay at their defaults; the own seat is 1, the only one
// with four known cards.
class BadugiModel : public testing::Test {
protected:
    static constexpr int kMe = 1;

    BadugiModel() {
        sync.TableState_ = CHANGE_AFTERNOON;
        sync.GameSeq_ = 12;
        sync.MyIndex_ = kMe;
        for (uint8_t seat : {0, kMe, 4}) {
            sync.SeatInfos_[seat].SeatIndex_ = seat;
            sync.SeatInfos_[seat].SeatState_ = BD_SEAT_STATE::GAMING;
            sync.SeatInfos_[seat].PlayState_ = BD_PLAY_STATE::BET_WAIT;
        }
        BD_GAMECARD hidden;
        // A card counts as hidden here with both shape and number set to kHidden, unlike the
        // default BD_GAMECARD{}, which stands for an empty slot.
        hidden.Shape_ = hidden.Number_ = PlayingCard::kHidden;
        sync.UserCardInfo_[0].Cards_ = {cardOf("3d"), hidden, BD_GAMECARD{}, BD_GAMECARD{}};
        sync.UserCardInfo_[4].Cards_ = {hidden, hidden, hidden, hidden};
        const auto own = cardsOf<BD_GAMECARD>("7s 4s 2d Ah");
        std::ranges::copy(own, sync.UserCardInfo_[kMe].Cards_.begin());
        // Set directly as well, so that a test that never calls Sync still has an own seat.
        model.MySeatIndex_ = kMe;
    }
    ~BadugiModel() override { destroySingletons(); }

    PlayManager_BD model;
    SC_BD_SYNC_DATA sync;
};

TEST_F(BadugiModel, ASyncOfAHandWithoutANumberIsRefused) {
    SC_BD_SYNC_DATA broken = sync;
    // Sequence number 0 is refused while a hand is in play, here in CHANGE_AFTERNOON, but accepted
    // once the table state is RESULT.
    broken.GameSeq_ = 0;
    EXPECT_FALSE(model.Sync(broken));
    broken.TableState_ = RESULT;
    EXPECT_TRUE(model.Sync(broken));
    ASSERT_TRUE(model.Sync(sync));
    // A known card, a hidden one kept face down, and two empty slots.
    EXPECT_EQ(test::textOf(model.GetUserInfo(0).GetCardList()), "3d As");
    // The face-down card is written as As in these texts, so the As above is the hidden card.
    // Being the second of two dealt, it is also the last card.
    EXPECT_EQ(model.GetUserInfo(0).Last_Card(), PlayManager_BD::faceDown());
    // Seats run from 0 to 4; an index on either side of them answers false.
    EXPECT_FALSE(model.GetSeatTaken(5));
    EXPECT_FALSE(model.GetSeatTaken(-1));
}

TEST_F(BadugiModel, AChangeReplacesTheCardsGivenUp) {
    ASSERT_TRUE(model.Sync(sync));
    // Another seat: its first two go, two face-down ones come, whatever the record's cards say.
    SC_BD_RST_CHOOSE_CARD_CHANGE theirs{.SeatIndex_ = 4, .ChangeCount_ = 2};
    std::ranges::copy(cardsOf<BD_GAMECARD>("Kc Qd Jh Ts"), theirs.NewCard_.begin());
    EXPECT_EQ(model.TakeCardChange(theirs), 2);
    EXPECT_EQ(test::textOf(model.GetUserInfo(4).GetCardList()), "As As As As");
    // The own seat: the hand becomes the record's, the new cards behind the kept ones.
    SC_BD_RST_CHOOSE_CARD_CHANGE own{.SeatIndex_ = kMe, .ChangeCount_ = 2};
    std::ranges::copy(cardsOf<BD_GAMECARD>("3c 4s Ah 9d"), own.NewCard_.begin());
    EXPECT_EQ(model.TakeCardChange(own), 2);
    // The own hand was 7s 4s 2d Ah. The record lacks 7s and 2d, so 4s and Ah stay in hand order,
    // and 3c and 9d follow in record order.
    EXPECT_EQ(test::textOf(model.GetUserInfo(kMe).GetCardList()), "4s Ah 3c 9d");
    ASSERT_TRUE(model.EstimateInBaduckyRule(kMe));
    // Four suits and four numbers make a hand, but ace, 3, 4, 9 has no name of its own, so it is
    // plain Made.
    EXPECT_EQ(model.GetPedigreeNumber(kMe), BadugiPedigree::Made);
}

// Records the calls in order instead of showing anything, with effects over a seat kept apart from
// those over an own card.
struct EffectsSeen : PedigreeEffects_BD {
    void playSound(SOUND_NUMBER sound) override { sounds.push_back(sound); }
    void particle(BadugiPedigree number, int place) override { particles.emplace_back(number, place); }
    void particleMy(BadugiPedigree number, const BD_GAMECARD& card) override { mine.emplace_back(number, card); }

    std::vector<SOUND_NUMBER> sounds;
    std::vector<std::pair<BadugiPedigree, int>> particles;
    std::vector<std::pair<BadugiPedigree, BD_GAMECARD>> mine;
};

TEST_F(BadugiModel, AMadeHandShowsOverItsSeatAndANamedOwnHandOverTheOwnCards) {
    std::ranges::copy(cardsOf<BD_GAMECARD>("9s 8d 5h Kc"), sync.UserCardInfo_[0].Cards_.begin());
    std::ranges::copy(cardsOf<BD_GAMECARD>("As 2d 3h 4c"), sync.UserCardInfo_[kMe].Cards_.begin());
    ASSERT_TRUE(model.Sync(sync));
    EffectsSeen effects;
    model.setEffects(&effects);
    for (const int seat : {0, kMe, 4}) model.EstimateInBaduckyRule(seat);

    EXPECT_TRUE(model.Play_Pedigree_Effect(0));
    EXPECT_FALSE(model.Play_Pedigree_Effect(4));  // three face-down cards of one shape and number make no hand
    EXPECT_TRUE(model.Play_Pedigree_Effect(kMe));
    // Exactly one entry: the own golf went to particleMy, and seat 4 produced nothing.
    EXPECT_EQ(effects.particles, (std::vector{std::pair{BadugiPedigree::Made, model.screenPlaceOf(0)}}));
    ASSERT_EQ(effects.mine.size(), 1);
    EXPECT_EQ(effects.mine[0].first, BadugiPedigree::Golf);
    EXPECT_EQ(effects.mine[0].second.Number_, 4);  // the card dealt last

    model.PlaySound_Pedigree(0);
    model.PlaySound_Pedigree(kMe);
    model.PlaySound_Pedigree(4);
    // Sounds come in call order, seat 0 and then the own seat; seat 4 has no made hand and adds
    // none.
    EXPECT_EQ(effects.sounds, (std::vector{SOUND_NUMBER::BADUGI_MADE, SOUND_NUMBER::BADUGI_GOLF01}));

    // An own four-card hand without a name shows over the own seat, as another seat's would, but counts as shown
    // over no card.
    std::ranges::copy(cardsOf<BD_GAMECARD>("Ks 2d 3h 4c"), sync.UserCardInfo_[kMe].Cards_.begin());
    ASSERT_TRUE(model.Sync(sync));
    model.EstimateInBaduckyRule(kMe);
    // Empties the lists in place. The model's pointer still refers to this same object, so
    // setEffects need not be called again.
    effects = {};
    EXPECT_FALSE(model.Play_Pedigree_Effect(kMe));
    EXPECT_EQ(effects.particles, (std::vector{std::pair{BadugiPedigree::Made, 2}}));
    EXPECT_TRUE(effects.mine.empty());
}

TEST_F(BadugiModel, TheFirstCardsTakeTheAntesAndNameTheLead) {
    ASSERT_TRUE(model.Sync(sync));
    SC_BD_FIRST_CARD first{.ZelkIndex_ = 4};
    first.Bet_Chip_ = {100, 100, 0, 0, 100};
    model.TakeFirstCard(first);
    EXPECT_EQ(model.ZelkIndex_, 4);
    // The antes of seats 0, 1 and 4 add up: 3 × 100 = 300.
    EXPECT_EQ(model.Chip_Pot_, 300);
    EXPECT_EQ(model.BD_TABLE_STATE_, DRAW_FIRST_CARD);
    EXPECT_EQ(model.GetPlayState(kMe), BD_PLAY_STATE::CHOOSE_CARD_CHANGE);
    // The order starts at the lead and wraps after seat 4, and it includes seats 2 and 3, which
    // are not playing.
    EXPECT_EQ(model.SeatsFromLead(), (std::array{4, 0, 1, 2, 3}));

    SC_BD_CHOOSE_BET turn{{.TableState_ = BETTING_EARLY, .SecBet_ = 9, .SeatIndex_ = 0}};
    turn.Bet_Amount_.fill(-1);
    // The call returns the record's SecBet_, and seat 0 moves to BET even with every amount at -1.
    EXPECT_EQ(model.TakeChooseBet(turn), 9);
    EXPECT_EQ(model.GetPlayState(0), BD_PLAY_STATE::BET);
}

// The stakes of a forged result lie beyond what a loss can be written as: the history shows the largest loss instead,
// whether the seat folded or lost the showdown.
TEST_F(BadugiModel, AResultsLossesPastTheLimitShowTheLargestLoss) {
    SC_BD_GAME_RESULT result;
    result.UserNick_[0].UserName_ = "folded";
    result.UserNick_[kMe].UserName_ = "lost";
    // The rank sets the two seats apart: seat 0 keeps the default and counts as folded, while the
    // own seat has a rank and lost the showdown.
    result.Rank_[kMe] = 2;
    // The smallest int64_t has no positive counterpart, because the largest is one less in size.
    // Plain negation would overflow, so the expected amount is the maximum.
    for (const int seat : {0, kMe}) result.BetChip_[seat] = std::numeric_limits<int64_t>::min();
    const std::vector<ResultLine> lines = model.ResultHistory(result);
    ASSERT_EQ(lines.size(), 2U);
    for (const ResultLine& line : lines) EXPECT_EQ(line.amount, std::numeric_limits<int64_t>::max()) << line.name;
}

}  // namespace
}  // namespace zelk
