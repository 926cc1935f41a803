/*
 * Feeds BuddyManager the records that a server would send and reads back its list, its
 * conversations and the log it keeps in the preferences. Buddies are matched by id, while chat,
 * presence and cancel records name them by index, so a test loads entries before it uses an index.
 * The order of calls matters: lines that arrive before the final page wait in memory and are
 * joined to the stored log once the list completes. The manager is a singleton, so the fixture
 * destroys it after a test to keep one list from leaking into the next.
 */
#include "social/buddy_manager.h"

#include <gmock/gmock.h>

#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/foundation_fixture.h"
#include "platform/crypto.h"
#include "platform/preferences.h"

namespace zelk::test {
namespace {

BUDDY_DATA buddy(std::string id, uint8_t index, BUDDY_STATUS status = BUDDY_STATUS::FRIENDED) {
    return {.UserID_ = id, .UserName_ = "Nick" + id, .Status_ = status, .BuddyIndex_ = index};
}

BUDDY_CHAT_DATA line(uint8_t from, std::string text) {
    return {.FromBuddyIndex_ = from, .Message_ = std::move(text)};
}

class Buddies : public WithFoundation {
protected:
    Buddies() { buddies().IsUse_ = 1; }
    ~Buddies() override { destroySingletons(); }

    static BuddyManager& buddies() { return BuddyManager::Instance(); }

    // The count is passed apart from the entries, so a page can announce more than it carries: one
    // entry with a count of 2 and finished at 0 leaves the list open for another page. The entries
    // must fit the record's list, because the copy checks no bounds.
    static void page(std::vector<BUDDY_DATA> entries, int count, uint8_t finished = 1) {
        SC_RST_BUDDY_LIST record{.IsFinish_ = finished, .Count_ = static_cast<uint8_t>(count)};
        std::ranges::copy(entries, record.BuddyList_.begin());
        buddies().Receive_BuddyList(record);
    }
    // The buddy at this index must already have a conversation, since the result is dereferenced
    // at once. Lines come back oldest first.
    static std::vector<std::string> texts(uint8_t index) {
        std::vector<std::string> shown;
        for (const auto& each : buddies().Get_BuddyChat(index)->ChatDataList_) shown.push_back(each.ChatData_.Message_);
        return shown;
    }
    static std::string stored() { return platform::preferences().getString(BuddyManager::kChatListKey); }
};

TEST_F(Buddies, EntriesAreMergedByTheirIdInAnyCaseAndAStatusOfNoneTakesThemOut) {
    page({buddy("Alice01", 1), buddy("bob0002", 2, BUDDY_STATUS::WAIT_ALLOW_ME)}, 2);
    EXPECT_EQ(buddies().BuddyInfoListCount(), 2);
    EXPECT_TRUE(buddies().isBuddy("ALICE01"));
    EXPECT_EQ(buddies().Get_BuddyIndex("alice01"), 1);
    // The typed literal selects the lookup by index; passing text selects the one by id.
    EXPECT_EQ(buddies().Get_BuddyInfoData(uint8_t{2})->BuddyData_.UserID_, "bob0002");
    EXPECT_TRUE(buddies().isBuddyWaitAllowMe());

    // Received again, an entry is replaced, and shows offline until the next presence list.
    buddies().Receive_BuddyListDetail({.BuddyDetailList_ = {{{.BuddyIndex_ = 1, .LoginStatus_ = 1}}}});
    EXPECT_EQ(buddies().Get_BuddyInfoData("alice01")->BuddyDetailData_.LoginStatus_, 1);
    buddies().Receive_BuddyAllowDenyFrom({.BuddyData_ = buddy("ALICE01", 1)});
    EXPECT_EQ(buddies().Get_BuddyInfoData("alice01")->BuddyDetailData_.LoginStatus_, 0);

    // Both answers carry the same entry, so the result alone decides: FAILED leaves bob in the
    // list and DENY takes him out.
    buddies().Receive_BuddyAllowDeny({.Result_ = BUDDY_ALLOW_RESULT::FAILED, .BuddyData_ = buddy("bob0002", 2, {})});
    EXPECT_TRUE(buddies().isBuddy("bob0002")) << "a failed answer changes nothing";
    buddies().Receive_BuddyAllowDeny({.Result_ = BUDDY_ALLOW_RESULT::DENY, .BuddyData_ = buddy("bob0002", 2, {})});
    EXPECT_FALSE(buddies().isBuddy("bob0002"));
    // Only Alice is left here. An entry of status NONE for an id that is not held, and a cancel
    // for an index nobody has, must leave the count at 1.
    buddies().Receive_BuddyAddFrom({.BuddyData_ = buddy("nobody9", 9, BUDDY_STATUS::NONE)});
    buddies().Receive_BuddyCancelFrom({.BuddyIndex_ = 7});
    EXPECT_EQ(buddies().BuddyInfoListCount(), 1) << "blanks and unknown numbers change nothing";
    buddies().Receive_BuddyCancel({.BuddyIndex_ = 1});
    EXPECT_EQ(buddies().BuddyInfoListCount(), 0);
}

TEST_F(Buddies, AConversationKeepsFiftyLinesUnderTheLowerCasedIdAndItsUnreadMark) {
    page({buddy("Carol03", 3)}, 1);
    // The log holds 50 lines, so the 51st pushes out "1" and "2" becomes the front. Own lines
    // count too: "mine" then pushes out "2".
    for (int n = 1; n <= 51; ++n) buddies().Add_BuddyChatList(std::vector{line(3, std::to_string(n))});
    ASSERT_EQ(texts(3).size(), 50u);
    EXPECT_EQ(texts(3).front(), "2");
    EXPECT_TRUE(buddies().isBuddyChat());
    EXPECT_TRUE(buddies().chats().contains("carol03"));

    buddies().Add_My_BuddyChatList(3, line(3, "mine"));
    EXPECT_EQ(texts(3).front(), "3");
    EXPECT_FALSE(buddies().isBuddyChat()) << "an own line reads the conversation";

    // Index 0 and index 8 belong to no buddy, so these lines neither open a conversation nor slip
    // into Carol's.
    buddies().Add_BuddyChatList(std::vector{line(0, "blank"), line(8, "stranger")});
    EXPECT_EQ(texts(3).back(), "mine");
    EXPECT_EQ(buddies().chats().size(), 1u);

    buddies().Add_My_BuddyChatList(4, line(4, "to nobody"));
    EXPECT_EQ(buddies().chats().size(), 1u);
}

TEST_F(Buddies, TheStoredLogIsNeverOverwrittenBeforeItsLoadAndEarlyLinesFollowIt) {
    // What an earlier run left: a conversation with Dave, unread, and one with somebody no longer a buddy.
    std::map<std::string, BuddyChatData> earlier;
    earlier["dave004"].bCount_ = true;
    earlier["dave004"].ChatDataList_.push_back({.ChatData_ = line(4, "from before")});
    earlier["gone005"].ChatDataList_.push_back({.ChatData_ = line(5, "old")});
    // The log is stored as Base64 over the serialized map. The eight zero bytes after the map
    // check that reading stops where the map ends.
    platform::preferences().setString(BuddyManager::kChatListKey,
                                      platform::base64Encode(BuddyManager::serialize(earlier) + std::string(8, '\0')));

    // A line that comes before the list is complete.
    page({buddy("DAVE004", 4)}, 2, 0);
    buddies().Receive_BuddyChat({.Message_ = line(4, "early")});
    // Saving has to wait for the final page. Written now, the log would hold "early" alone and
    // Dave's older line would be lost.
    EXPECT_EQ(BuddyManager::deserialize(*platform::base64Decode(stored())), earlier) << "not written over";

    // This page completes the list, which triggers the join: stored lines first, then those
    // received meanwhile. Dave's log is found under "dave004" although his entry came as
    // "DAVE004".
    page({buddy("eve0006", 6)}, 2, 1);
    EXPECT_THAT(texts(4), testing::ElementsAre("from before", "early"));
    EXPECT_FALSE(buddies().chats().contains("gone005")) << "a buddy who left is dropped";
    EXPECT_TRUE(buddies().Get_BuddyChat(4)->bCount_);
    const auto saved = BuddyManager::deserialize(*platform::base64Decode(stored()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("dave004").ChatDataList_.size(), 2u);
}

TEST_F(Buddies, AnUnreadableStoredLogIsDroppedAndTheHeldOneStays) {
    // The first value fails at the Base64 step; the second decodes, but its two bytes do not form
    // a log.
    for (const std::string& value : {std::string("not base64 !!"), platform::base64Encode("\x01\x05")}) {
        destroySingletons();
        // The constructor set this on the manager that was just destroyed, so the new one needs it
        // again.
        buddies().IsUse_ = 1;
        platform::preferences().setString(BuddyManager::kChatListKey, value);
        page({buddy("fred007", 7)}, 1, 0);
        buddies().Add_BuddyChatList(std::vector{line(7, "kept")});
        // An empty final page completes the list, and only then is the stored value read. It fails
        // to load, so the line held in memory stays and is saved over it.
        page({}, 1, 1);
        EXPECT_THAT(texts(7), testing::ElementsAre("kept"));
        EXPECT_NE(stored(), value);
    }
}

TEST_F(Buddies, LoggingOutForgetsTheListAndTheLogAndTheNextLoginFetchesWaitingLinesAgain) {
    page({buddy("gina008", 8)}, 1);
    buddies().Add_BuddyChatList(std::vector{line(8, "hello")});
    EXPECT_EQ(buddies().IsBuddyChat_, 1);
    buddies().Goto_GameType_ = 0;
    buddies().Goto_TableIndex_ = 12;

    buddies().Clear();
    EXPECT_EQ(buddies().BuddyInfoListCount(), 0);
    EXPECT_TRUE(buddies().chats().empty());
    EXPECT_FALSE(platform::preferences().has(BuddyManager::kChatListKey));
    // 8 is also the value that a used-up follow leaves behind, so no target survives the logout.
    EXPECT_EQ(buddies().Goto_GameType_, 8);
    EXPECT_EQ(buddies().IsBuddyChat_, 0);

    // No buddy and no line arrives here, which shows that completing the list is what sets
    // IsBuddyChat_ again.
    page({}, 0);
    EXPECT_EQ(buddies().IsBuddyChat_, 1) << "an empty list completes at once";
}

TEST_F(Buddies, FollowingABuddyIsUsedUpByTheFirstGameItCanJoin) {
    buddies().Goto_GameType_ = toInt(GAME_TYPE::HOLDEM);
    buddies().Goto_TableIndex_ = 3;
    buddies().GoTo_GameRoom();
    EXPECT_EQ(buddies().Goto_GameType_, 4) << "Hold'em is left as it is";
    // Baccarat is followed at once, and the target is cleared even though table 3 is not found, so
    // a later call does not follow it again.
    buddies().Goto_GameType_ = toInt(GAME_TYPE::BACCARAT);
    buddies().GoTo_GameRoom();
    EXPECT_EQ(buddies().Goto_GameType_, 8) << "a table not in the list still uses it up";
}

TEST_F(Buddies, TheStoredFormKeepsEverythingAndIgnoresWhatFollowsIt) {
    std::map<std::string, BuddyChatData> chats;
    // A key in multibyte characters, a 50-character message, markup in the text and a conversation
    // without lines must all survive the round trip.
    chats["한글아이디"].bCount_ = true;
    chats["한글아이디"].ChatDataList_ = {{.bMy_ = true, .ChatData_ = line(2, std::string(50, 'x'))},
                                         {.ChatData_ = line(2, "[ff0000]둘")}};
    chats["other"] = {};
    EXPECT_EQ(BuddyManager::deserialize(BuddyManager::serialize(chats) + std::string(16, '\0')), chats);
    // Twelve bytes end inside the data, and the result is then no value at all, not a partial map.
    EXPECT_FALSE(BuddyManager::deserialize(BuddyManager::serialize(chats).substr(0, 12)));
}

}  // namespace
}  // namespace zelk::test
