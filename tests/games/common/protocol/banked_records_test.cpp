/*
 * Pins down the wire format of the baccarat and blackjack replies: the number of each message, the
 * byte offsets of its fields and the values refused before they can be used as an index. The tests
 * poke single bytes into a record by offset and then either read the decoded fields or ask whether
 * the record is accepted. Checks depend on context, so a table state is often poked along with the
 * field under test. One more test sends replies through the routes with no table open, where they
 * must be dropped with a log line.
 */
#include <gtest/gtest.h>

#include "app/routes.h"
#include "engine/core/log.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/baccarat/protocol/baccarat_records.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/blackjack_solo/protocol/blackjack_solo_records.h"
#include "support/poked_records.h"

namespace zelk {
namespace {

using namespace test;

// The last byte of a little-endian number: set, it makes the number enormous or negative.
constexpr size_t kTopOfInt32 = 3;
// 0x7f at this byte gives a huge amount and 0x80 alone the smallest int64_t, whose negation
// overflows.
constexpr size_t kTopOfInt64 = 7;

// The practice server shares the records, so no journey would notice a wrong number. Their sizes are the build's to
// check.
template <class Record>
void expectHeardAs(Domain domain, int number) {
    // The expected number is written out in the test, so a changed kId fails here even if sender
    // and receiver still agree with each other.
    const MessageId id(domain, number);
    EXPECT_EQ(toString(Record::kId), toString(id));
    // Exactly one route must exist: with none the reply would go unheard, and with two it would be
    // ambiguous which one handles it.
    EXPECT_EQ(std::ranges::count(allRoutes(), id, &Route::id), 1) << toString(id);
}

TEST(BaccaratRecords, EveryReplyHasItsNumberAndCommand) {
    expectHeardAs<SC_BURNNING_INFO>(Domain::Baccarat, 0);
    expectHeardAs<SC_RST_GAME>(Domain::Baccarat, 1);
    expectHeardAs<SC_RST_LEAVE_TABLE>(Domain::Baccarat, 2);
    expectHeardAs<SC_JOIN_PLAYER>(Domain::Baccarat, 3);
    expectHeardAs<SC_LEAVE_PLAYER>(Domain::Baccarat, 4);
    expectHeardAs<SC_DRIVER_CHANGE>(Domain::Baccarat, 5);
    expectHeardAs<SC_RST_BETTING>(Domain::Baccarat, 6);
    expectHeardAs<SC_RST_DEAL>(Domain::Baccarat, 7);
    expectHeardAs<SC_RST_CARD_OPEN>(Domain::Baccarat, 8);
    expectHeardAs<SC_TABLE_STATE>(Domain::Baccarat, 9);
    expectHeardAs<SC_TABLE_SYNC_DATA>(Domain::Baccarat, 10);
    expectHeardAs<SC_BC_RST_CHAT>(Domain::Baccarat, 11);
    expectHeardAs<SC_BC_RST_EMOTICON>(Domain::Baccarat, 12);
    expectHeardAs<SC_RST_SYNC_FAILED>(Domain::Baccarat, 13);
    expectHeardAs<SC_RST_CHANGE_OPEN_TYPE>(Domain::Baccarat, 14);
    expectHeardAs<SC_CHANGE_USER_CHIP>(Domain::Baccarat, 15);
    expectHeardAs<SC_START_BET>(Domain::Baccarat, 16);
    expectHeardAs<SC_BC_RESULT_SHUFFLE>(Domain::Baccarat, 17);
    expectHeardAs<SC_BC_POSSIBLE_SHUFFLE>(Domain::Baccarat, 18);

    // The lobby's numbers are shared between games, so these are scattered and do not run on from
    // the table's own.
    expectHeardAs<SC_RST_TABLE_INFO>(Domain::Lobby, 12);
    expectHeardAs<SC_RST_TABLE_INFO_FINISH>(Domain::Lobby, 29);
    expectHeardAs<SC_RST_CUR_TABLE_LIST>(Domain::Lobby, 30);
    expectHeardAs<SC_RST_CUR_TABLE_LIST_FINISH>(Domain::Lobby, 31);
    expectHeardAs<SC_RST_SCOREBOARD>(Domain::Lobby, 65);
}

TEST(BaccaratRecords, FieldsLieWhereTheServerPutsThem) {
    // Seats start at byte 28 and take 345 bytes each, so seat 1 starts at 373. Inside a seat the
    // state is at 30, the chips at 37 and the stakes from 53 on, 8 bytes per area, which puts the
    // banker's at 53 + 8.
    constexpr size_t kSeat1 = 28 + 345;
    // Each poke sets the low byte of its field, so the small number written is the number read
    // back. Neighbouring fields get different values, so that a shift by one field cannot pass
    // unnoticed.
    const auto sync = received<SC_TABLE_SYNC_DATA>(
        {{15, 2}, {kSeat1 + 30, 5}, {kSeat1 + 37, 9}, {kSeat1 + 53 + 8, 7}, {1959, 3}, {1960 + 4, 13}, {1978, 4}});
    EXPECT_EQ(sync.MyIndex_, 2);
    EXPECT_EQ(sync.SeatInfos_[1].SeatState_, SEAT_STATE::DEAL);
    EXPECT_EQ(sync.SeatInfos_[1].CurChip_, 9);
    EXPECT_EQ(sync.SeatInfos_[1].BetChip_[toInt(BET_AREA::BA_BANKER)], 7);
    EXPECT_EQ(sync.ScoreBoard_.entries().size(), 3U);
    EXPECT_EQ(sync.GameCard_[1].Number_, 13);
    EXPECT_EQ(sync.RedCardPos_, 4);
}

TEST(BaccaratRecords, WhatWouldIndexOutOfRangeIsRefused) {
    // The second argument is the highest value that passes: 4 for one of five seats, 13 for a card
    // number. The seat lies at 10 or 11, depending on the record.
    EXPECT_TRUE(limitedTo<SC_JOIN_PLAYER>(10, 4));
    EXPECT_TRUE(limitedTo<SC_LEAVE_PLAYER>(10, 4));
    EXPECT_TRUE(limitedTo<SC_RST_BETTING>(11, 4));
    EXPECT_TRUE(limitedTo<SC_RST_DEAL>(11, 4));
    EXPECT_TRUE(limitedTo<SC_CHANGE_USER_CHIP>(10, 4));
    EXPECT_TRUE(limitedTo<SC_DRIVER_CHANGE>(10, 4));
    EXPECT_TRUE(limitedTo<SC_DRIVER_CHANGE>(14, 1));
    EXPECT_TRUE(limitedTo<SC_RST_CARD_OPEN>(11, 5));
    EXPECT_TRUE(limitedTo<SC_RST_CARD_OPEN>(11, 8));
    EXPECT_TRUE(limitedTo<SC_BURNNING_INFO>(11, 13));
    EXPECT_TRUE(limitedTo<SC_RST_GAME>(590, 13));
    EXPECT_TRUE(limitedTo<SC_RST_SCOREBOARD>(212, 100));
    EXPECT_TRUE(limitedTo<SC_TABLE_STATE>(10, 15));
    // The seat at 11 matters only in a state such as 5, where somebody squeezes, so that state has
    // to be poked as well. In state 4 the same byte may hold anything.
    EXPECT_TRUE(limitedTo<SC_TABLE_STATE>(11, 4, {10, 5}));
    // The bound is not only for indexes: an amount near the top of int64_t is refused too.
    EXPECT_FALSE(accepts<SC_RST_BETTING>({{12 + kTopOfInt64, 0x7f}}));

    // Byte 10 is the table's state, and 3 is betting.
    constexpr Poke betting{10, 3};
    EXPECT_TRUE(limitedTo<SC_TABLE_SYNC_DATA>(15, 4, betting));
    EXPECT_TRUE(limitedTo<SC_TABLE_SYNC_DATA>(20, 4, betting));
    EXPECT_TRUE(limitedTo<SC_TABLE_SYNC_DATA>(28, 4, betting));
    // The scoreboard's count precedes its entries, so one above 100 would read past them.
    EXPECT_TRUE(limitedTo<SC_TABLE_SYNC_DATA>(1959, 100, betting));
}

TEST(BaccaratRecords, FieldsThatMeanNothingMayHoldAnything) {
    // 0xff in the top byte makes the driver's seat negative, which stands for nobody and must not
    // be refused as out of range.
    EXPECT_TRUE(accepts<SC_DRIVER_CHANGE>({{10 + kTopOfInt32, 0xff}})) << "no driver";
    EXPECT_TRUE(accepts<SC_TABLE_STATE>({{10, 4}, {11, 99}})) << "nobody squeezes";
    // Byte 28 + 30 is the state of seat 0, and 1 marks it empty, so its index of 99 is never used.
    EXPECT_TRUE(accepts<SC_TABLE_SYNC_DATA>({{10, 3}, {28, 99}, {28 + 30, 1}})) << "an empty seat";
}

// These records list fields of a shared base between their own.
TEST(BlackjackRecords, EveryReplyHasItsNumberAndCommand) {
    expectHeardAs<SC_BJ_BURNING>(Domain::Blackjack, 0);
    expectHeardAs<SC_BJ_START_BETTING>(Domain::Blackjack, 1);
    expectHeardAs<SC_BJ_RST_BETTING>(Domain::Blackjack, 2);
    expectHeardAs<SC_BJ_RST_DEAL>(Domain::Blackjack, 3);
    expectHeardAs<SC_BJ_RST_ACTION>(Domain::Blackjack, 4);
    expectHeardAs<SC_BJ_RST_INSURANCE>(Domain::Blackjack, 5);
    expectHeardAs<SC_BJ_RST_EVENMONEY>(Domain::Blackjack, 6);
    expectHeardAs<SC_BJ_FIRST_CARD_INFO>(Domain::Blackjack, 7);
    expectHeardAs<SC_BJ_ASK_INSURANCE>(Domain::Blackjack, 8);
    expectHeardAs<SC_BJ_DO_ACTION>(Domain::Blackjack, 9);
    expectHeardAs<SC_BJ_TABLE_SYNC_DATA>(Domain::Blackjack, 10);
    expectHeardAs<SC_BJ_JOIN_PLAYER>(Domain::Blackjack, 11);
    expectHeardAs<SC_BJ_LEAVE_PLAYER>(Domain::Blackjack, 12);
    expectHeardAs<SC_BJ_GAME_RESULT>(Domain::Blackjack, 13);
    expectHeardAs<SC_BJ_RST_LEAVE_TABLE>(Domain::Blackjack, 14);
    expectHeardAs<SC_BJ_RST_CHAT>(Domain::Blackjack, 15);
    expectHeardAs<SC_BJ_RST_EMOTICON>(Domain::Blackjack, 16);
    expectHeardAs<SC_BJ_CHANGE_USER_CHIP>(Domain::Blackjack, 17);
    expectHeardAs<SC_BJ_GAME_HISTORY>(Domain::Blackjack, 18);
    expectHeardAs<SC_BJ_CUT_THE_DECK>(Domain::Blackjack, 19);
    expectHeardAs<SC_BJ_RST_BETTING_SOLO>(Domain::Blackjack, 20);
    expectHeardAs<SC_BJ_RST_DEAL_SOLO>(Domain::Blackjack, 21);
    expectHeardAs<SC_BJ_SHOE_STATUS>(Domain::Blackjack, 22);
    expectHeardAs<SC_BJ_MISSION_DATA>(Domain::Blackjack, 23);
    expectHeardAs<SC_BJ_RESULT_SHUFFLE>(Domain::Blackjack, 24);
    expectHeardAs<SC_BJ_POSSIBLE_SHUFFLE>(Domain::Blackjack, 25);

    // The solo game has its own domain and counts from 0 again, so a number alone does not
    // identify a message; the domain belongs to it.
    expectHeardAs<SC_BJ_SOLO_BURNING>(Domain::BlackjackSolo, 0);
    expectHeardAs<SC_BJ_SOLO_START_BETTING>(Domain::BlackjackSolo, 1);
    expectHeardAs<SC_BJ_SOLO_RST_BETTING>(Domain::BlackjackSolo, 2);
    expectHeardAs<SC_BJ_SOLO_RST_DEAL>(Domain::BlackjackSolo, 3);
    expectHeardAs<SC_BJ_SOLO_RST_ACTION>(Domain::BlackjackSolo, 4);
    expectHeardAs<SC_BJ_SOLO_RST_INSURANCE_EVEN>(Domain::BlackjackSolo, 5);
    expectHeardAs<SC_BJ_SOLO_FIRST_CARD_INFO>(Domain::BlackjackSolo, 6);
    expectHeardAs<SC_BJ_SOLO_ASK_INSURANCE_EVEN>(Domain::BlackjackSolo, 7);
    expectHeardAs<SC_BJ_SOLO_DO_ACTION>(Domain::BlackjackSolo, 8);
    expectHeardAs<SC_BJ_SOLO_TABLE_SYNC_DATA>(Domain::BlackjackSolo, 9);
    expectHeardAs<SC_BJ_SOLO_GAME_RESULT>(Domain::BlackjackSolo, 10);
    expectHeardAs<SC_BJ_SOLO_RST_LEAVE_TABLE>(Domain::BlackjackSolo, 11);
    expectHeardAs<SC_BJ_SOLO_CHANGE_USER_CHIP>(Domain::BlackjackSolo, 12);
    expectHeardAs<SC_BJ_SOLO_GAME_HISTORY>(Domain::BlackjackSolo, 13);
    expectHeardAs<SC_BJ_SOLO_CUT_THE_DECK>(Domain::BlackjackSolo, 14);
    expectHeardAs<SC_BJ_SOLO_SHOE_STATUS>(Domain::BlackjackSolo, 15);
    expectHeardAs<SC_BJ_SOLO_MISSION_DATA>(Domain::BlackjackSolo, 16);
    expectHeardAs<SC_BJ_SOLO_RESULT_SHUFFLE>(Domain::BlackjackSolo, 17);
    expectHeardAs<SC_BJ_SOLO_POSSIBLE_SHUFFLE>(Domain::BlackjackSolo, 18);

    expectHeardAs<SC_BJ_RST_TABLE_INFO>(Domain::Lobby, 33);
    expectHeardAs<SC_BJ_RST_TABLE_INFO_FINISH>(Domain::Lobby, 34);
    expectHeardAs<SC_BJ_RST_CUR_TABLE_LIST>(Domain::Lobby, 35);
    expectHeardAs<SC_BJ_RST_CUR_TABLE_LIST_FINISH>(Domain::Lobby, 36);
    expectHeardAs<SC_RST_SCOREBOARD_BJ>(Domain::Lobby, 85);
}

TEST(BlackjackRecords, OneThatComesWhenTheTableIsGoneIsDroppedAndLogged) {
    std::vector<std::string> lines;
    // The listener collects the log lines while it lives. It captures the vector by reference, so
    // the vector is declared first and is destroyed last.
    const log::Listener listener([&lines](log::Level, std::string_view line) { lines.emplace_back(line); });
    // Behind the sync gate, and before it.
    for (const MessageId id : {SC_BJ_START_BETTING::kId, SC_BJ_SOLO_SHOE_STATUS::kId}) {
        // The iterator that find returns points into the table, so the table is held in a local
        // until the command has run.
        const RouteTable routes = allRoutes();
        std::ranges::find(routes, id, &Route::id)->decode(Frame(64))->execute();
        // This stops the test, as back() on an empty vector is undefined. In the second round the
        // first round's lines are still there, so it is the search for the id in the last line
        // that proves the drop was logged.
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(toString(id)), std::string::npos) << lines.back();
    }
}

TEST(BlackjackRecords, FieldsLieWhereTheServerPutsThem) {
    // Seats start at 18 with the chips at 37, as in baccarat. The hands start at 808, where the
    // first stake of the first hand lies 42 bytes in.
    const auto sync = received<SC_BJ_TABLE_SYNC_DATA>({{18 + 37, 1}, {766, 2}, {808 + 42, 3}, {1659, 4}, {1784, 5}});
    EXPECT_EQ(sync.SeatInfos_[0].CurChip_, 1);
    EXPECT_EQ(sync.DealerHand_[0].Number_, 2);
    EXPECT_EQ(sync.GameInfos_[0].Hands_[0].BetChip_[0], 3);
    EXPECT_EQ(sync.SelectingInsEven_[1], 4);
    EXPECT_EQ(sync.UseCardIndex_[0], 5);

    const auto result = received<SC_BJ_GAME_RESULT>({{610, 1}, {676, 2}, {689, 3}, {730, 4}, {731, 5}, {755, 6}});
    EXPECT_EQ(result.ResultGem_[0], 1);
    EXPECT_EQ(result.MaxExp_[0], 2);
    EXPECT_EQ(result.DealerCards_[0].Number_, 3);
    EXPECT_EQ(result.RedCardPos_, 4);
    EXPECT_EQ(result.WinChip_Daily_[0], 5);
    EXPECT_EQ(result.GameSeq_, 6);

    // Seat and dealer cards are read here through secondCard and dealerCard rather than from a
    // field, so this also checks that they pick the right card.
    const auto first = received<SC_BJ_FIRST_CARD_INFO>({{22, 7}, {26, 1}, {36, 9}, {53, 2}});
    EXPECT_EQ(first.secondCard(1).Number_, 7);
    EXPECT_EQ(first.dealerCard().Number_, 1);
    EXPECT_EQ(first.CurChip_[1], 9);
    EXPECT_EQ(first.PlayerPairType_[1], PairType::Colour);

    // A box takes 282 bytes from 310 on, with its hand count at 280, so that of box 0 is at 590.
    const auto soloSync = received<SC_BJ_SOLO_TABLE_SYNC_DATA>({{268, 1}, {310 + 280, 2}, {1160, 3}});
    EXPECT_EQ(soloSync.DealerHand_[0].Number_, 1);
    EXPECT_EQ(soloSync.GameInfos_[0].HandCount_, 2);
    EXPECT_EQ(soloSync.SelectingInsEven_[0], 3);

    const auto soloResult = received<SC_BJ_SOLO_GAME_RESULT>({{627, 1}, {637, 2}, {679, 3}, {687, 4}});
    EXPECT_EQ(soloResult.ResultLevel_, 1);
    EXPECT_EQ(soloResult.DealerCards_[0].Number_, 2);
    EXPECT_EQ(soloResult.WinChip_Daily_, 3);
    EXPECT_EQ(soloResult.GameSeq_, 4);
}

TEST(BlackjackRecords, WhatWouldIndexOutOfRangeIsRefused) {
    EXPECT_TRUE(limitedTo<SC_BJ_JOIN_PLAYER>(10, 2));
    EXPECT_TRUE(limitedTo<SC_BJ_LEAVE_PLAYER>(10, 2));
    EXPECT_TRUE(limitedTo<SC_BJ_RST_BETTING>(11, 2));
    EXPECT_TRUE(limitedTo<SC_BJ_RST_DEAL_SOLO>(11, 2));
    EXPECT_TRUE(limitedTo<SC_BJ_RST_INSURANCE>(10, 2));
    // The shared game is checked for its seat, 0 to 2, and the solo game at byte 11 for a value of
    // 0 or 1.
    EXPECT_TRUE(limitedTo<SC_BJ_DO_ACTION>(10, 2));
    EXPECT_TRUE(limitedTo<SC_BJ_SOLO_DO_ACTION>(11, 1));
    // At the result the dealer's cards have to be real ones, so the placeholder 100, which a sync
    // may hold during play, is not let through here.
    EXPECT_TRUE(limitedTo<SC_BJ_GAME_RESULT>(689, 13));
    // Here a count that is too high does not cost the whole record: 11 announced entries are read
    // as 10.
    EXPECT_EQ(received<SC_BJ_RST_TABLE_INFO>({{10, 11}}).entries().size(), 10);

    // States 3 and 6 decide which fields are checked. The seat to act is bound to 0 to 2 while a
    // player chooses, but may be 255 during betting.
    constexpr Poke betting{10, 3};
    constexpr Poke choosing{10, 6};
    EXPECT_TRUE(limitedTo<SC_BJ_TABLE_SYNC_DATA>(15, 2, betting));
    // Byte 280 of a seat's hands is their count, at most 2.
    EXPECT_TRUE(limitedTo<SC_BJ_TABLE_SYNC_DATA>(808 + 280, 2, betting));
    EXPECT_TRUE(limitedTo<SC_BJ_TABLE_SYNC_DATA>(16, 2, choosing));
    EXPECT_TRUE(limitedTo<SC_BJ_SOLO_TABLE_SYNC_DATA>(17, 1, choosing));
    // The last box is poked, 310 + 2 * 282 + 280 = 1,154, so the check is shown to reach beyond
    // the first.
    EXPECT_TRUE(limitedTo<SC_BJ_SOLO_TABLE_SYNC_DATA>(310 + 2 * 282 + 280, 2, betting));
    EXPECT_TRUE(accepts<SC_BJ_TABLE_SYNC_DATA>({betting, {16, 255}})) << "nobody's turn";
    EXPECT_TRUE(accepts<SC_BJ_TABLE_SYNC_DATA>({choosing, {766, 100}, {768, 1}})) << "the hole card's placeholder";

    // A seat has either no cards or two; only the dealer's card at 26 is needed in a round that
    // everybody sits out.
    EXPECT_TRUE(accepts<SC_BJ_FIRST_CARD_INFO>({{26, 1}})) << "everybody sits out";
    EXPECT_FALSE(accepts<SC_BJ_FIRST_CARD_INFO>({{26, 1}, {10, 1}, {14, 5}})) << "a player with one card";
}

TEST(BlackjackRecords, AnActionBringsTheCardsThatItNeeds) {
    // Byte 12 is the action, 0 for a hit and 4 for a split, and the card numbers are at 16 and 18.
    // A hit needs the first card, while a split needs both, one for each new hand.
    constexpr Poke split{12, 4};
    constexpr Poke firstCard{16, 3};
    constexpr Poke secondCard{18, 1};
    EXPECT_FALSE(accepts<SC_BJ_RST_ACTION>({})) << "a hit without a card";
    EXPECT_TRUE(accepts<SC_BJ_RST_ACTION>({firstCard}));
    EXPECT_FALSE(accepts<SC_BJ_RST_ACTION>({split, firstCard}));
    EXPECT_TRUE(accepts<SC_BJ_RST_ACTION>({split, firstCard, secondCard}));
    // Byte 13 is the hand acted on. Splitting hand 1 would need a place for a third, and a box
    // holds two.
    EXPECT_FALSE(accepts<SC_BJ_RST_ACTION>({split, firstCard, secondCard, {13, 1}})) << "a third hand";
    // The amount at 19 may not be the smallest int64_t, since taking its absolute value would
    // overflow.
    EXPECT_FALSE(accepts<SC_BJ_RST_ACTION>({firstCard, {19 + kTopOfInt64, 0x80}})) << "has no absolute value";
    // A nonzero byte 11 says that the server refused the action, so the seat of 99 and the missing
    // card do not matter.
    EXPECT_TRUE(accepts<SC_BJ_RST_ACTION>({{10, 99}, {11, 1}})) << "a refusal";
}

}  // namespace
}  // namespace zelk
