#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/routes.h"
#include "family/protocol/city_war_requests.h"
#include "family/protocol/family_replies.h"
#include "family/protocol/family_requests.h"
#include "family/protocol/scout_records.h"
#include "net/dispatcher.h"
#include "net/wire/codec.h"
#include "net/wire/shape.h"
#include "profile/protocol/user_info_records.h"

namespace zelk::test {
namespace {

uint16_t word(const Frame& frame, size_t at) {
    return static_cast<uint16_t>(frame[at] | frame[at + 1] << 8);
}

template <class T>
T read(const Frame& frame, size_t at) {
    T value{};
    std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(at), sizeof(T), reinterpret_cast<uint8_t*>(&value));
    return value;
}

// The name block of a family always takes 2 + 34 bytes, the length first and zeros after the text.
TEST(FamilyRecords, ANameIsItsLengthItsUnitsAndZerosToTheEndOfItsBlock) {
    SC_FM_RST_SEARCH found;
    found.Data_[0] = {.FamilyID_ = 7, .Rank_ = 3, .FamliyName_ = "가족", .UploadMark_ = 1, .ZelkName_ = "Leo"};
    const Frame frame = PacketUtil::Serialize(found);
    ASSERT_EQ(frame.size(), 290u);
    constexpr size_t kName = 10 + 4 + 1 + 1 + 8 + 4 + 8;
    EXPECT_EQ(word(frame, kName), 2);
    EXPECT_EQ(word(frame, kName + 2), u'가');
    EXPECT_EQ(word(frame, kName + 4), u'족');
    EXPECT_TRUE(std::all_of(frame.begin() + kName + 6, frame.begin() + kName + 36, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(frame[kName + 37], 1) << "the mark flag follows the icon byte";

    const auto back = PacketUtil::Deserialize<SC_FM_RST_SEARCH>(frame);
    EXPECT_EQ(back.Data_[0].FamliyName_, "가족");
    EXPECT_EQ(back.Data_[0].ZelkName_, "Leo");
}

// A text longer than its field is cut to the field, so that every later field stays in its place.
TEST(FamilyRecords, AnOverlongTextIsCutToItsFieldAndTheNextFieldKeepsItsPlace) {
    const std::string twenty(20, 'N');
    const std::string greeting(80, 'g');
    const Frame frame = PacketUtil::Serialize(
        CS_FM_REQ_CREATE{.RewardType_ = REWARD_TYPE{1}, .FamliyName_ = twenty, .Hello_Message_ = greeting});
    ASSERT_EQ(frame.size(), 192u);
    EXPECT_EQ(word(frame, 14), 17);
    EXPECT_EQ(word(frame, 14 + 36), 70) << "the greeting's count stands right after the 17 units of the name";
    const auto back = PacketUtil::Deserialize<CS_FM_REQ_CREATE>(frame);
    EXPECT_EQ(back.FamliyName_, twenty.substr(0, 17));
    EXPECT_EQ(back.Hello_Message_, greeting.substr(0, 70));

    // A chat line of 60 goes as 50 at most; the window cuts it to 49 before.
    const Frame chat = PacketUtil::Serialize([] {
        CS_FM_REQ_CHAT request;
        request.Chat_[0] = {.MemberIndex_ = 4, .ChatData_ = std::string(60, 'c')};
        return request;
    }());
    ASSERT_EQ(chat.size(), 123u);
    EXPECT_EQ(word(chat, 12 + 1 + 8), 50);
}

// A family name may fill its 17 units; a count of 18 makes the frame unreadable, which ends the connection, in the
// family's own replies and wherever a player's family tag travels. The war's records read such a text on.
TEST(FamilyRecords, ATextCountAboveItsFieldEndsTheConnectionOutsideTheWar) {
    const Dispatcher dispatcher(allRoutes());
    // The frame with the count of its first 17-unit text set.
    const auto withNameCount = []<class Record>(const Record& record, uint16_t count) {
        Frame frame = PacketUtil::Serialize(record);
        const auto fields = wire::shapeOf<Record>().fields;
        const auto name = std::ranges::find_if(
            fields, [](const wire::Field& field) { return field.kind == wire::Field::Kind::Text && field.size == 36; });
        EXPECT_NE(name, fields.end());
        frame[name->offset] = static_cast<uint8_t>(count);
        frame[wire::kNumOffset] = wire::kServerNum;
        return frame;
    };
    const auto decode = [&](const Frame& frame) { return dispatcher.decode(*wire::messageIdOf(frame), frame); };

    SC_FM_RST_SEARCH found;
    found.Data_[0] = {.FamilyID_ = 3, .Rank_ = 1, .FamliyName_ = std::string(17, 'x'), .ZelkName_ = "Leo"};
    EXPECT_TRUE(decode(withNameCount(found, 17)));
    EXPECT_EQ(PacketUtil::Deserialize<SC_FM_RST_SEARCH>(withNameCount(found, 17)).Data_[0].FamliyName_,
              std::string(17, 'x'));
    EXPECT_THROW(decode(withNameCount(found, 18)), wire::Error);

    SC_RST_USER_INFO profile{.UserID_ = "someone"};
    profile.Family_Regi_Info_ = {.FamliyName_ = std::string(17, 'y'), .FamilyID_ = 3};
    EXPECT_THROW(decode(withNameCount(profile, 18)), wire::Error) << "a player's tag";

    SC_CW_CHAT_SEND said;
    said.ChatData_[0] = {.FamilyName_ = std::string(17, 'z'), .ChatData_ = "hi"};
    const auto war = PacketUtil::Deserialize<SC_CW_CHAT_SEND>(withNameCount(said, 18));
    EXPECT_EQ(war.ChatData_[0].FamilyName_, std::string(17, 'z'));
    EXPECT_EQ(war.ChatData_[0].ChatData_, "hi");
}

// Three chosen members fill the first three slots; everyone is a count of 0 and thirty zeros.
TEST(FamilyRecords, ASalaryNamesItsMembersInTheFirstSlotsAndNoMoreThanThirty) {
    const auto slots = [](const CS_FM_ZELK_GIVE_SALARY_NEW& request) {
        const Frame frame = PacketUtil::Serialize(request);
        EXPECT_EQ(frame.size(), 310u);
        return std::pair{frame[12 + 1 + 8 + 258], std::vector<uint8_t>(frame.end() - 30, frame.end())};
    };
    CS_FM_ZELK_GIVE_SALARY_NEW three{.SalaryValue_ = 166, .MemberCount_ = 3, .MemberIndex_ = {2, 5, 9}};
    const auto [count, chosen] = slots(three);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(chosen[0], 2);
    EXPECT_EQ(chosen[2], 9);
    EXPECT_TRUE(std::all_of(chosen.begin() + 3, chosen.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(read<int64_t>(PacketUtil::Serialize(three), 13), 166);

    const auto [none, all] = slots(CS_FM_ZELK_GIVE_SALARY_NEW{});
    EXPECT_EQ(none, 0);
    EXPECT_TRUE(std::ranges::all_of(all, [](uint8_t b) { return b == 0; }));
}

TEST(FamilyRecords, TheOwnStatusIsFourBytesWide) {
    Frame frame = PacketUtil::Serialize(SC_FM_RST_MYINFO{});
    ASSERT_EQ(frame.size(), 296u);
    frame[11] = 3;
    const auto info = PacketUtil::Deserialize<SC_FM_RST_MYINFO>(frame);
    EXPECT_EQ(info.MemberStatus_, 3);
    EXPECT_EQ(info.TodayBonus_, 0) << "the bonus byte follows the four of the status";
}

// Those numbers have no route and so are dropped unread; those without a record are routed with none.
TEST(FamilyRecords, TheDroppedNumbersHaveNoRouteAndTheBareOnesOneEach) {
    const RouteTable routes = allRoutes();
    const auto routed = [&](int number) {
        return std::ranges::count_if(
            routes, [number](const Route& route) { return route.id.key() == MessageId{Domain::Family, number}.key(); });
    };
    for (const int dropped : {13, 45, 49, 65, 70}) EXPECT_EQ(routed(dropped), 0) << dropped;
    for (const int bare : {10, 15, 17, 28, 39}) EXPECT_EQ(routed(bare), 1) << bare;
    for (int number = 0; number <= 41; ++number) {
        if (number != 13) EXPECT_EQ(routed(number), 1) << number;
    }
    for (int number = 42; number <= 64; ++number) {
        if (number != 45 && number != 49) EXPECT_EQ(routed(number), 1) << number;
    }
}

// A lending goes as type 6 with its soldiers under number 45.
TEST(FamilyRecords, AWarLendingAndALuckyEventStandWhereTheProtocolPutsThem) {
    CS_CW_REQ_MOVE_TO_UNION request{.ReqType_ = CITYWAR_ACTION_TYPE::CWAT_SOLDIER_MOVE_TO_UNION};
    request.MoveData_[0] = {.FromFamilyID_ = 4, .ToFamilyID_ = 9, .SoldierCount_ = 30};
    const Frame lend = PacketUtil::Serialize(request);
    ASSERT_EQ(lend.size(), 29u);
    EXPECT_EQ(lend[9], 45);
    EXPECT_EQ(lend[12], 6);
    EXPECT_EQ(read<int32_t>(lend, 13 + 12), 30);

    // The luck of an area names its family in one byte, so the war's number starts at 12.
    Frame lucky = PacketUtil::Serialize(SC_CW_RANDOM_LUCKY{.WarSeq_ = 0x01020304, .AfterValue_ = -1});
    ASSERT_EQ(lucky.size(), 25u);
    EXPECT_EQ(read<int32_t>(lucky, 12), 0x01020304);
    EXPECT_EQ(read<int32_t>(lucky, 21), -1);
}

}  // namespace
}  // namespace zelk::test
