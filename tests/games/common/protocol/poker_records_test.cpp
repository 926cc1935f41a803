/*
 * Checks where the fields of the seven-card, badugi and hold'em messages lie, and which received
 * values are accepted or refused. The helpers build a message from pairs of byte offset and value;
 * a test then reads named fields back or asks whether the message passes. Offsets count from the
 * start of the whole message, so a reply's own fields begin at 10, behind the head. The tests
 * share no state, but a field that changes its width moves the offsets behind it.
 */
#include "games/poker/protocol/poker_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/enums/reward_type.h"
#include "games/badugi/protocol/badugi_lobby_records.h"
#include "games/badugi/protocol/badugi_records.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "games/holdem/protocol/holdem_records.h"
#include "games/poker/protocol/poker_lobby_records.h"
#include "support/poked_records.h"

namespace zelk {
namespace {

using namespace test;

TEST(PokerRecords, FieldsLieWhereTheServerPutsThem) {
    // Each poked byte has its own value, so a field read from a neighbour's place can't match by
    // chance. Seats start at 31 and take 250 bytes each, which puts seat 1 at 281 and the cards at
    // 1281, behind five seats.
    const auto poker = received<SC_PK_SYNC_DATA>(
        {{30, 1}, {281 + 31, 4}, {281 + 38, 2}, {1281 + 14, 3}, {1379 + 24, 5}, {1435, 6}, {1649, 7}});
    EXPECT_EQ(poker.ZelkIndex_, 1);
    EXPECT_EQ(poker.SeatInfos_[1].PlayState_, PK_PLAY_STATE::BET);
    EXPECT_EQ(poker.SeatInfos_[1].CurChip_, 2);
    EXPECT_EQ(poker.UserCardInfo_[1].Cards_[0].Shape_, 3);
    EXPECT_EQ(priceOf(poker.Bet_Amount_, PK_ACTION::CALL), 5);
    EXPECT_EQ(poker.GameSeq_, 6);
    EXPECT_EQ(poker.UseCardIndex_[1], 7);

    // A badugi hand is 12 bytes, four cards of three bytes. Card 1 of hand 1 starts at 10 + 12 +
    // 3, and its number is one byte further on.
    const auto badugi =
        received<SC_BD_GAME_RESULT>({{10 + 12 + 4, 1}, {110, 2}, {150, 3}, {240, 4}, {305, 5}, {655, 6}});
    EXPECT_EQ(badugi.UserCard_[1].Cards_[1].Number_, 1);
    EXPECT_EQ(badugi.GetChip_[0], 2);
    EXPECT_EQ(badugi.CurChip_[0], 3);
    EXPECT_EQ(badugi.ResultGem_[0], 4);
    EXPECT_EQ(badugi.MaxExp_[0], 5);
    EXPECT_EQ(badugi.WinChip_Daily_[0], 6);

    const auto holdem = received<SC_HD_SYNC_DATA>({{19 + 31, 1}, {19 + 37, 2}, {2260, 3}});
    EXPECT_EQ(holdem.SeatInfos_[0].UploadPic_, 1);
    EXPECT_EQ(holdem.SeatInfos_[0].CurChip_, 2);
    EXPECT_EQ(holdem.DealerIndex_, 3);

    const auto flop = received<SC_HD_FLOPCARD>({{15, 13}, {17, 2}, {18, 9}});
    EXPECT_EQ(flop.FlopCards_[2].Number_, 13);
    EXPECT_EQ(flop.RewardType_, REWARD_TYPE::GEM);
    EXPECT_EQ(flop.RewardValue_, 9);
}

TEST(PokerRecords, ASharedLayoutTravelsUnderItsGamesNumber) {
    SC_HD_RST_EMOTICON emoticon;
    emoticon.SeatIndex_ = 8;
    emoticon.Index_ = 5;
    // Bytes 8 and 9 carry the game's number and the message's: 8 and 20 for hold'em, 6 and 3 for
    // badugi. The length in front, 13, includes the head. A request's head is two bytes longer
    // than a reply's, so the badugi action lies at 12.
    EXPECT_THAT(PacketUtil::Serialize(emoticon), testing::ElementsAre(13, 0, 0, 0, 0, 0, 0, 2, 8, 20, 8, 0, 5));
    EXPECT_THAT(PacketUtil::Serialize(CS_BD_BET{{.Act_Index_ = BD_ACTION::HALF}}),
                testing::ElementsAre(13, 0, 0, 0, 0, 0, 0, 2, 6, 3, 0, 0, 5));
}

TEST(PokerRecords, FiveSeatTablesRefuseWhatWouldIndexPastAnArray) {
    // Byte 30 of a seat marks it as taken. The limit on the seat's index is tried with it set,
    // because an empty seat may carry 255 as its index.
    constexpr Poke kSecondSeatTaken{31 + 250 + 30, 3};
    EXPECT_TRUE(limitedTo<SC_PK_JOIN_PLAYER>(10, 4));
    EXPECT_TRUE(limitedTo<SC_PK_SYNC_DATA>(26, 12));
    EXPECT_TRUE(limitedTo<SC_PK_SYNC_DATA>(27, 4));
    EXPECT_TRUE(limitedTo<SC_PK_SYNC_DATA>(31 + 250, 4, kSecondSeatTaken));
    EXPECT_TRUE(limitedTo<SC_PK_FIRST_CARD>(12, 13));
    EXPECT_TRUE(limitedTo<SC_PK_RST_CHOOSE_CARD_DRAW>(10, 4));
    EXPECT_TRUE(limitedTo<SC_PK_RST_CHOOSE_CARD_OPEN>(11, 3, {12, 5}));
    EXPECT_TRUE(limitedTo<SC_PK_CHOOSE_BET>(12, 4));
    EXPECT_TRUE(limitedTo<SC_PK_RST_BET>(11, 4));
    EXPECT_TRUE(limitedTo<SC_PK_RST_BET>(12, 6));
    EXPECT_TRUE(limitedTo<SC_PK_GAME_RESULT>(204, 5));
    EXPECT_TRUE(limitedTo<SC_PK_LEAVE_PLAYER>(10, 4));
    EXPECT_TRUE(limitedTo<SC_PK_RST_CHAT>(10, 4));
    EXPECT_TRUE(limitedTo<SC_BD_JOIN_PLAYER>(10 + 252, 4));
    EXPECT_TRUE(limitedTo<SC_BD_FIRST_CARD>(13, 13));
    EXPECT_TRUE(limitedTo<SC_BD_CHOOSE_CHANGE_CARD>(12, 4));
    EXPECT_TRUE(limitedTo<SC_BD_RST_CHOOSE_CARD_CHANGE>(10, 4));
    EXPECT_TRUE(limitedTo<SC_BD_RST_CHOOSE_CARD_CHANGE>(11, 4));
    // The ante is a little-endian 64-bit number at 19, so this pokes its top byte.
    // 0x7F00000000000000 is still positive, but two such antes already exceed INT64_MAX.
    EXPECT_FALSE(accepts<SC_PK_FIRST_CARD>({{19 + 7, 0x7f}}));  // the antes would overflow the pot
}

TEST(PokerRecords, HoldemRefusesWhatWouldIndexPastAnArray) {
    constexpr Poke kFirstSeatTaken{19 + 30, 5};
    constexpr Poke kFirstPotUsed{10 + 1, 1};
    EXPECT_TRUE(limitedTo<SC_HD_RST_OPEN_SEAT>(11, 8));
    EXPECT_TRUE(limitedTo<SC_HD_SYNC_DATA>(19, 8, kFirstSeatTaken));
    EXPECT_TRUE(limitedTo<SC_HD_SYNC_DATA_GAME>(128, 13));
    EXPECT_TRUE(limitedTo<SC_HD_RST_BUYIN>(11, 8));
    EXPECT_TRUE(limitedTo<SC_HD_RST_LEAVE_SEAT>(11, 8));
    EXPECT_TRUE(limitedTo<SC_HD_RST_SIT_OUT>(10, 8));
    EXPECT_TRUE(limitedTo<SC_HD_RST_IM_BACK>(10, 8));
    EXPECT_TRUE(limitedTo<SC_HD_CHOOSE_BLIND>(10, 8));
    EXPECT_TRUE(limitedTo<SC_HD_RST_BLIND>(11, 8));
    EXPECT_TRUE(limitedTo<SC_HD_TURNCARD>(11, 13));
    EXPECT_TRUE(limitedTo<SC_HD_CHOOSE_BET>(12, 8));
    EXPECT_TRUE(limitedTo<SC_HD_RST_BET>(11, 8, {10, 1}));
    EXPECT_TRUE(limitedTo<SC_HD_RETURN_OVERBET_CHIP>(10, 8));
    // A count may equal the array's length, while an index may not: the count at 10 goes up to 9,
    // the index in the first entry at 11 only to 8. That entry is tried with a count of 1, since
    // entries beyond the count go unread.
    EXPECT_TRUE(limitedTo<SC_HD_POT_INFO>(10, 9));
    EXPECT_TRUE(limitedTo<SC_HD_POT_INFO>(11, 8, {10, 1}));
    EXPECT_TRUE(limitedTo<SC_HD_RST_SHOW_CARD>(11, 5));
    EXPECT_TRUE(limitedTo<SC_HD_GAME_RESULT>(10, 8, kFirstPotUsed));
    EXPECT_TRUE(limitedTo<SC_HD_RST_CHAT>(10, 8));
    EXPECT_FALSE(accepts<SC_HD_GAME_RESULT>({kFirstPotUsed, {10 + 16, 0x80}}));  // a negative rake
}

TEST(PokerRecords, NoneHiddenAndUnreadValuesStayLegal) {
    EXPECT_TRUE(accepts<SC_PK_SYNC_DATA>({{29, 255}, {30, 255}, {31, 255}}));  // no turn, no lead, an empty seat
    EXPECT_TRUE(accepts<SC_PK_CARD_HIDDEN>({{11, 255}, {21, 100}, {22, 100}, {24, 77}}));
    EXPECT_TRUE(accepts<SC_PK_RST_CHOOSE_CARD_DRAW>({{11, 100}, {12, 100}}));
    EXPECT_TRUE(accepts<SC_BD_FIRST_CARD>({{11, 255}}));
    EXPECT_TRUE(accepts<SC_HD_SYNC_DATA>({{19, 255}, {2260, 255}}));
    EXPECT_TRUE(accepts<SC_HD_SYNC_DATA_GAME>({{145, 255}}));
    EXPECT_TRUE(accepts<SC_HD_RST_OPEN_SEAT>({{10, 3}, {11, 255}}));  // a refusal must still end the wait
    // The count of 1 leaves out the second entry, 26 bytes after the first, so its 255 must not
    // cause a refusal.
    EXPECT_TRUE(accepts<SC_HD_POT_INFO>({{10, 1}, {11 + 26, 255}}));
}

TEST(PokerRecords, ListsGiveOnlyTheEntriesInUse) {
    EXPECT_EQ(received<SC_PK_RST_TABLE_INFO>({{10, 11}}).entries().size(), 10);
    // The count is little-endian: 301 is poked as 45 and 1, since 45 + 256 = 301, and is cut to
    // the 300 entries there is room for.
    EXPECT_EQ(received<SC_BD_RST_CUR_TABLE_LIST>({{10, 301 - 256}, {11, 1}}).entries().size(), 300);
    // 0x80 in the top byte of the four-byte count at 10 makes it negative, which must give an
    // empty list and not a huge one.
    const auto negative = received<SC_PK_RST_CUR_TABLE_LIST>({{13, 0x80}});
    EXPECT_TRUE(negative.entries().empty());

    // Entries are 22 bytes long and start at 14, so the second is at 36. Byte 13 of an entry gives
    // its places, where 10 reads back as 9, and byte 14 its currency, where the unpoked one reads
    // as CHIP.
    const auto list = received<SC_HD_RST_CUR_TABLE_LIST_NEW>({{10, 2}, {14 + 13, 6}, {36 + 13, 10}, {36 + 14, 12}});
    ASSERT_EQ(list.entries().size(), 2);
    EXPECT_EQ(list.entries()[0].places(), 6);
    EXPECT_EQ(list.entries()[0].currency(), REWARD_TYPE::CHIP);
    EXPECT_EQ(list.entries()[1].places(), 9);
    EXPECT_EQ(list.entries()[1].currency(), REWARD_TYPE::CHIP_2);
}

// Each Hold'em reply and notice is as long as the server writes it: a record that is a byte off reads every later
// field from the wrong place.
TEST(PokerRecords, HoldemMessagesAreAsLongAsTheServerWritesThem) {
    const std::vector<std::pair<size_t, size_t>> sizes{
        {SizeHelper::SizeOf<SC_HD_RST_OPEN_SEAT>(), 336},
        {SizeHelper::SizeOf<SC_HD_SYNC_DATA>(), 2945},
        {SizeHelper::SizeOf<SC_HD_RST_BUYIN_INFO>(), 28},
        {SizeHelper::SizeOf<SC_HD_RST_BUYIN>(), 36},
        {SizeHelper::SizeOf<SC_HD_GAME_START_WILL>(), 27},
        {SizeHelper::SizeOf<SC_HD_GAME_START>(), 44},
        {SizeHelper::SizeOf<SC_HD_CHOOSE_BLIND>(), 21},
        {SizeHelper::SizeOf<SC_HD_RST_BLIND>(), 37},
        {SizeHelper::SizeOf<SC_HD_CHOOSE_BET>(), 53},
        {SizeHelper::SizeOf<SC_HD_RST_BET>(), 37},
        {SizeHelper::SizeOf<SC_HD_GAME_RESULT>(), 586},
        {SizeHelper::SizeOf<SC_HD_POCKETCARD>(), 23},
        {SizeHelper::SizeOf<SC_HD_FLOPCARD>(), 26},
        {SizeHelper::SizeOf<SC_HD_TURNCARD>(), 22},
        {SizeHelper::SizeOf<SC_HD_RIVERCARD>(), 22},
        {SizeHelper::SizeOf<SC_HD_CHOOSE_SHOW_CARD>(), 12},
        {SizeHelper::SizeOf<SC_HD_RST_SHOW_CARD>(), 16},
        {SizeHelper::SizeOf<SC_HD_POT_INFO>(), 253},
        {SizeHelper::SizeOf<SC_HD_RST_LEAVE_SEAT>(), 12},
        {SizeHelper::SizeOf<SC_HD_RST_CHAT>(), 141},
        {SizeHelper::SizeOf<SC_HD_RST_EMOTICON>(), 13},
        {SizeHelper::SizeOf<SC_HD_RST_LEAVE_TABLE>(), 28},
        {SizeHelper::SizeOf<SC_HD_CANCEL_START>(), 10},
        {SizeHelper::SizeOf<SC_HD_SYNC_DATA_GAME>(), 172},
        {SizeHelper::SizeOf<SC_HD_MISSION_DATA>(), 100},
        {SizeHelper::SizeOf<SC_HD_RST_SIT_OUT>(), 11},
        {SizeHelper::SizeOf<SC_HD_RST_IM_BACK>(), 12},
        {SizeHelper::SizeOf<SC_HD_BET_ANTE>(), 27},
        {SizeHelper::SizeOf<SC_HD_RETURN_OVERBET_CHIP>(), 27},
        {SizeHelper::SizeOf<SC_HD_RST_SET_AUTOREBUY>(), 18},
        {SizeHelper::SizeOf<SC_HD_RST_SIT_OUT_RESERVE>(), 11},
    };
    // EXPECT lets the loop go on, so one run reports each wrong row. Rows count from zero: row 4
    // is SC_HD_GAME_START_WILL.
    for (size_t number = 0; number < sizes.size(); ++number) {
        EXPECT_EQ(sizes[number].first, sizes[number].second) << "the message in row " << number;
    }
}

}  // namespace
}  // namespace zelk
