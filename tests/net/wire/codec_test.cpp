/*
 * Pins the wire format down to single bytes and checks that records survive a round trip. Some
 * tests compare a serialized record with a frame written out by hand, which catches a changed
 * layout that a round trip would hide. Others serialize, damage or shorten the frame, and
 * deserialize it to see what the reader makes of it. The records declared here exist for these
 * tests, and the size given to ZELK_RECORD counts the header too.
 */
#include "net/wire/codec.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "net/wire/connection_records.h"
#include "net/wire/shared_records.h"

namespace zelk {
namespace {

enum class Mood : uint8_t { Calm = 7 };

struct CS_GREETING : Request<Domain::Etc, 82> {
    Text<4> Name_{};
    int16_t Age_{};
};
// 24 bytes: a request header of 12, a 2-byte count, four 2-byte text units and a 2-byte age.
ZELK_RECORD(CS_GREETING, 24, Name_, Age_);

struct SC_MIXED : Reply<Domain::Poker, Mood::Calm> {
    Mood Mood_{};
    bool Flag_{};
    std::array<std::array<int32_t, 2>, 2> Grid_{};
    std::array<FAMILY_REGI_INFO, 2> Families_{};
    int64_t Last_{};
};
// 118 bytes: a reply header of 10, one byte each for the mood and the flag, 16 for the grid, 41
// for each of the two families and 8 for the last number.
ZELK_RECORD(SC_MIXED, 118, Mood_, Flag_, Grid_, Families_, Last_);

TEST(Codec, AuthenticationRecordIsByteExact) {
    const Frame expected{27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0};
    EXPECT_EQ(PacketUtil::Serialize(NET_AuthenticationPacket{.wParam = 0x12345678}), expected);
}

TEST(Codec, RecordWithTextIsByteExact) {
    // The count is 2 because it counts UTF-16 units: 'A' is 41 00 and 한, U+D55C, is 5C D5, low
    // byte first. The two unused units travel as zeros, and -2 ends the frame as FE FF.
    const Frame expected{24, 0, 0, 0, 0, 0, 0, 2, 7, 82, 0, 0, 2, 0, 'A', 0, 0x5C, 0xD5, 0, 0, 0, 0, 0xFE, 0xFF};
    EXPECT_EQ(PacketUtil::Serialize(CS_GREETING{.Name_ = "A한", .Age_ = -2}), expected);
    EXPECT_EQ(fmt::format("{}", PacketUtil::Deserialize<CS_GREETING>(expected).Name_), "A한");
}

TEST(Codec, SharedAndBareRecordsCarryTheAddressTheyAreGiven) {
    // Byte 8 holds the domain and byte 9 the number. Fixing the address in the type or passing it
    // to Serialize must give the same bytes. In the bare Lobby request, 12 appears twice, once as
    // the length and once as the number.
    const Frame finish{13, 0, 0, 0, 0, 0, 0, 2, 8, 5, 0, 0, 9};
    EXPECT_EQ(PacketUtil::Serialize(As<CS_FINISH_ANI, Domain::Holdem, 5>{{.State_ = 9}}), finish);
    EXPECT_EQ(PacketUtil::Serialize(CS_FINISH_ANI{.State_ = 9}, {Domain::Holdem, 5}), finish);
    EXPECT_EQ(PacketUtil::Serialize(Request<Domain::Lobby, 12>{}), (Frame{12, 0, 0, 0, 0, 0, 0, 2, 2, 12, 0, 0}));
}

TEST(Codec, NestedRecordsAndArraysComeBack) {
    SC_MIXED sent{.Mood_ = Mood::Calm, .Flag_ = true, .Grid_ = {{{1, 2}, {3, -4}}}, .Last_ = INT64_MIN};
    sent.Families_[1] = {.FamliyName_ = "가족😀", .FamilyID_ = 77};

    const auto received = PacketUtil::Deserialize<SC_MIXED>(PacketUtil::Serialize(sent));

    // The test did not set this field: the 7 is Mood::Calm from the record's own type.
    EXPECT_EQ(received.PacketEnum_, 7);
    EXPECT_TRUE(received.Flag_);
    EXPECT_EQ(received.Grid_, sent.Grid_);
    EXPECT_EQ(received.Families_[1].FamliyName_, "가족😀");
    EXPECT_EQ(received.Families_[1].FamilyID_, 77);
    EXPECT_EQ(received.Last_, INT64_MIN);
}

struct SC_GOALS : Reply<Domain::Etc, 90> {
    REWARD_INFO Empty_{};
    WINBONUS_DATA Goal_{};
    BONUS_DATA Paid_{};
};
// After the header of 10, a reward takes 11 bytes, three single ones and an 8-byte amount, and the
// paid bonus takes 17, one byte and two such amounts.
ZELK_RECORD(SC_GOALS, 10 + 11 + 115 + 17, Empty_, Goal_, Paid_);

// Every reward slot travels, filled or not, and amounts keep all 64 bits.
TEST(Codec, RewardRecordsCarryEverySlotAndWholeAmounts) {
    SC_GOALS sent{.Goal_ = {.Goal_ = -7, .RewardCount_ = 3},
                  .Paid_ = {.RewardType_ = REWARD_TYPE{2}, .RewardValue_ = INT64_MIN, .ResultValue_ = (5LL << 40) + 9}};
    // Each slot gets its own values, so a swapped or skipped slot shows. From slot 1 on the
    // amounts need more than 32 bits: slot 1 holds 2^33 + 1, which would come back as 1 if it were
    // cut.
    for (int slot = 0; slot < DEFINE_VAL::WINBONUS_REWARD_COUNT; ++slot)
        sent.Goal_.Reward_List_[slot] = {REWARD_TYPE{uint8_t(slot + 1)}, uint8_t(slot), uint8_t(2 * slot),
                                         (int64_t{slot} << 33) + slot};
    const Frame frame = PacketUtil::Serialize(sent);
    ASSERT_EQ(frame.size(), 153U);
    // Empty_ fills bytes 10 to 20, right after the header.
    EXPECT_TRUE(std::all_of(frame.begin() + 10, frame.begin() + 21, [](uint8_t byte) { return byte == 0; }));

    const auto received = PacketUtil::Deserialize<SC_GOALS>(frame);
    EXPECT_EQ(received.Empty_.RewardType_, REWARD_TYPE{0});
    EXPECT_EQ(received.Goal_.Goal_, -7);
    EXPECT_EQ(received.Goal_.RewardCount_, 3);
    for (int slot = 0; slot < DEFINE_VAL::WINBONUS_REWARD_COUNT; ++slot) {
        const REWARD_INFO& reward = received.Goal_.Reward_List_[slot];
        EXPECT_EQ(reward.RewardType_, REWARD_TYPE{uint8_t(slot + 1)}) << slot;
        EXPECT_EQ(reward.SubRewardType_, 2 * slot) << slot;
        EXPECT_EQ(reward.RewardValue_, (int64_t{slot} << 33) + slot) << slot;
    }
    EXPECT_EQ(received.Paid_.RewardValue_, INT64_MIN);
    EXPECT_EQ(received.Paid_.ResultValue_, (5LL << 40) + 9);

    // Apart from the length, the header is all zeros, and the record is still read: the last byte
    // becomes IsUse_.
    const Frame bare{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(PacketUtil::Deserialize<SC_RST_WINBONUS_INFO>(bare).IsUse_, 1);
}

TEST(Codec, OverlongOrBrokenTextIsCutBetweenCharactersAndSparesTheNextField) {
    // The text holds four UTF-16 units and 😀 takes two. "ab😀c" loses only its c, but in "abc😀" the
    // cut would fall inside the pair, so the whole character goes. Bytes that are not valid UTF-8
    // become one U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"abcd", "abcd"},     {"abcde", "abcd"},        {"ab😀c", "ab😀"},
        {"abc😀", "abc"}, {"a\xFF", "a\uFFFD"}, {"a\xED\x95", "a\uFFFD"},
    };
    for (const auto& [given, kept] : cases) {
        const auto received =
            PacketUtil::Deserialize<CS_GREETING>(PacketUtil::Serialize(CS_GREETING{.Name_ = given, .Age_ = 5}));
        EXPECT_EQ(received.Name_, kept);
        EXPECT_EQ(received.Age_, 5);
    }
}

// A count beyond the block never reads past it, and the fields after the text stay where they are.
TEST(Codec, ReceivedTextIsKeptWithinItsBlock) {
    constexpr size_t kCountOffset = 12;
    // A count of 3 splits the pair of 😀, and the lone half becomes U+FFFD. Counts above 4 are held
    // to the block, and unused zeros do not become part of the text. 0x8000 would be negative as a
    // signed number and must not slip past the limit.
    const struct {
        const char* sent;
        uint16_t count;
        const char* kept;
    } cases[] = {
        {"ab😀", 3, "ab\uFFFD"},  {"ab😀", 4, "ab😀"}, {"ab😀", 5, "ab😀"},
        {"ab😀", 0xFFFF, "ab😀"}, {"ab", 5, "ab"},     {"", 0x8000, ""},
    };
    for (const auto& [sent, count, kept] : cases) {
        Frame frame = PacketUtil::Serialize(CS_GREETING{.Name_ = sent, .Age_ = 0x0102});
        std::memcpy(&frame[kCountOffset], &count, sizeof count);
        const auto received = PacketUtil::Deserialize<CS_GREETING>(frame);
        EXPECT_EQ(received.Name_, kept) << sent << " counted " << count;
        EXPECT_EQ(received.Age_, 0x0102) << sent << " counted " << count;
    }
}

TEST(Codec, ShortFrameIsFilledWithZeros) {
    const Frame frame = PacketUtil::Serialize(CS_GREETING{.Name_ = "abcd", .Age_ = 0x0102});
    CS_GREETING record{.Age_ = -1};

    // One byte short, the age 02 01 keeps its low byte and reads 0x0002. The starting -1 shows
    // that the missing byte is overwritten with zero, not left alone.
    PacketUtil::Deserialize(record, FrameView(frame).first(23));
    EXPECT_EQ(record.Age_, 0x02);
    // Only the header is left, so the name and age from the call before must be cleared too.
    PacketUtil::Deserialize(record, FrameView(frame).first(12));
    EXPECT_EQ(record.Name_, "");
    EXPECT_EQ(record.Age_, 0);
}

}  // namespace
}  // namespace zelk
