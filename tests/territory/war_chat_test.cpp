#include "territory/model/war_chat.h"

#include <gmock/gmock.h>

#include "foundation/base_singleton.h"
#include "foundation/enums/language_type.h"
#include "foundation/strings/string_manager.h"

namespace zelk::test {
namespace {

using Group = CITYWAR_CHAT_GROUP;
using testing::HasSubstr;

class WarChat : public testing::Test {
protected:
    WarChat() { StringManager::Instance().setLanguage(LANGUAGE_TYPE::KOREAN); }
    ~WarChat() override { destroySingletons(); }

    static CITYWAR_CHAT_DATA_RECEIVE line(int32_t seq, Group group) {
        return {.Seq_ = seq, .Group_ = static_cast<uint8_t>(group)};
    }
};

TEST_F(WarChat, ABattleLineNamesTheWinnerAndItsLoss) {
    struct Case {
        std::string_view message;
        std::string_view winner;
        std::string_view loss;
    };
    const std::string area = StringManager::Instance().GetStringCWData(37);
    for (const Case& each : {Case{"A(120):B(80):37:5", "[FFFF00]A [FF0000]승", "(-36)"},
                             Case{"A(80):B(120):37:5", "[FFFF00]B [FF0000]승", "(-60)"},
                             Case{"A(100):B(100):37:5", "[FFFF00]A [FF0000]승", "(-30)"}}) {
        const std::string text = parseEtcChatMessage(5, each.message);
        EXPECT_THAT(text, testing::StartsWith("[FF0000]5턴  [FFB8F8]" + area)) << each.message;
        EXPECT_THAT(text, HasSubstr(each.winner)) << text;
        EXPECT_THAT(text, testing::EndsWith("[FFFFFF]" + std::string(each.loss))) << text;
    }
    EXPECT_THAT(parseEtcChatMessage(5, "A(120):B(80):37:5"),
                HasSubstr("[FFFF00]A [FFFFFF]120 [FF0000]vs [FFFF00]B [FFFFFF]80"));
}

TEST_F(WarChat, ASupportLineReadsAsASentenceWithTheCountGrouped) {
    EXPECT_EQ(parseEtcChatMessage(6, " A : B : 1500 : 3 "),
              "[FF0000]3턴  [FFFF00]A[FFFFFF]이(가) [FFFF00]B[FFFFFF]에게 [6FFF00]1,500[FFFFFF]명을 지원했습니다.");
    // The giver's particle follows the last syllable of its name.
    EXPECT_THAT(parseEtcChatMessage(6, "달빛:B:5:3"), HasSubstr("[FFFF00]달빛[FFFFFF]이 [FFFF00]B"));
    EXPECT_THAT(parseEtcChatMessage(6, "노을바다:B:5:3"), HasSubstr("[FFFF00]노을바다[FFFFFF]가 [FFFF00]B"));
    StringManager::Instance().setLanguage(LANGUAGE_TYPE::ENGLISH);
    EXPECT_THAT(parseEtcChatMessage(6, "달빛:B:5:3"), HasSubstr("[FFFF00]달빛[FFFFFF] sent [FFFF00]B"));
}

TEST_F(WarChat, LinesThatDoNotParseAreShownAsTheyCame) {
    for (std::string_view broken : {"A:B:37:5", "A(x):B(80):37:5", "A(1):B(2)", "A(1):B(2):999:5", ""}) {
        EXPECT_EQ(parseEtcChatMessage(5, broken), broken);
    }
    EXPECT_EQ(parseEtcChatMessage(6, "A:B:many:3"), "A:B:many:3");
    EXPECT_EQ(parseEtcChatMessage(0, "A(120):B(80):37:5"), "A(120):B(80):37:5") << "only system lines are read";
}

TEST_F(WarChat, ARowReadsByItsGroupAndStandsOnTheSendersSide) {
    struct Case {
        Group group;
        std::string_view user;
        int32_t index;
        std::string_view text;
        bool right;
    };
    for (const Case& each :
         {Case{Group::CWCC_ALL, "Nova", 7, "[FFFF00][달빛] [39E3FF]Nova [FFFFFF]: hi", false},
          Case{Group::CWCC_ALL, "Me", 7, "[FFFF00][달빛] [39E3FF]Me [FFFFFF]: hi", true},
          Case{Group::CWCC_TO_FAMILY, "Nova", 7, "[39E3FF]Nova [FFFFFF]: hi", false},
          Case{Group::CWCC_TO_PERSON, "Me", 7, "[FFFF00][달빛] [39E3FF]Me[FFFFFF] : hi", false},
          Case{Group::CWCC_TO_PERSON, "Nova", 0, "[FFFF00][달빛] [39E3FF]Nova[FFFFFF]님 에게 : hi", true}}) {
        const WarChatRow row = warChatRow(static_cast<uint8_t>(each.group), "달빛", each.user, each.index, "hi", "Me");
        EXPECT_EQ(row.text, each.text);
        EXPECT_EQ(row.right, each.right) << each.text;
    }
    EXPECT_THAT(warChatRow(0, "달빛", "Nova", 7, "[FF0000]red", "Me").text, testing::Not(HasSubstr("][FF0000]red")))
        << "a player's words are never read as colours";
}

TEST_F(WarChat, ALogPageGoesInFrontOfItsTabsAndStopsAtItsEmptyLine) {
    WarChatLists lists;
    lists[0] = {line(120, Group::CWCC_ALL)};
    SC_CW_RST_CHAT_LOG page;
    page.ChatList_[0] = line(119, Group::CWCC_ALL);
    page.ChatList_[1] = line(118, Group::CWCC_WARINFO);
    page.ChatList_[2] = line(117, Group::CWCC_SUPPORT_INFO);
    page.ChatList_[3] = line(130, Group::CWCC_ALL);
    page.ChatList_[4] = line(116, Group::CWCC_TO_FAMILYZELK);
    EXPECT_TRUE(mergeWarChatLog(lists, page, 120)) << "the page ends at its sixth, empty line";
    EXPECT_THAT(lists[0], testing::ElementsAre(testing::Field(&CITYWAR_CHAT_DATA_RECEIVE::Seq_, 118),
                                               testing::Field(&CITYWAR_CHAT_DATA_RECEIVE::Seq_, 119),
                                               testing::Field(&CITYWAR_CHAT_DATA_RECEIVE::Seq_, 120)))
        << "the line not older than the oldest held is skipped";
    EXPECT_THAT(lists[2], testing::SizeIs(1));
    EXPECT_THAT(lists[3], testing::IsEmpty());

    WarChatLists empty;
    SC_CW_RST_CHAT_LOG newest;
    for (int i = 0; i < 15; ++i) newest.ChatList_[i] = line(10'020 - i, Group::CWCC_ALL);
    EXPECT_FALSE(mergeWarChatLog(empty, newest, 0));
    EXPECT_THAT(empty[0], testing::SizeIs(15)) << "an empty tab takes lines numbered past 9999 too";

    EXPECT_EQ(warChatLogSeq(0), 0);
    EXPECT_EQ(warChatLogSeq(1), 0);
    EXPECT_EQ(warChatLogSeq(120), 119);
}

}  // namespace
}  // namespace zelk::test
