/*
 * Covers the buddy window from its sort rule and row texts up to the live panels. The first tests
 * call OnCustomSort and lookOfBuddy directly on hand-made entries; the later ones give records to
 * BuddyManager and read what the shared windows then show. Changes reach the screen when the world
 * runs, so the helpers and tests advance it by 0.1 before they look at rows. A single change
 * touches one row, whereas a presence list sorts them all, and much of what is checked here rests
 * on that difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/enums/scene_index.h"
#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "social/panel_buddy.h"
#include "social/send_gap.h"
#include "ui/input.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// The index goes into both the entry and its presence detail, which must agree. The default game 8
// is shown as the lobby, and game 0 is Baccarat.
BuddyInfo buddy(uint8_t index, BUDDY_STATUS status, uint8_t online, uint8_t game = 8, uint16_t table = 0) {
    BuddyInfo info;
    info.BuddyData_.BuddyIndex_ = index;
    info.BuddyData_.Status_ = status;
    info.BuddyDetailData_ = {.BuddyIndex_ = index, .LoginStatus_ = online, .GameType_ = game, .TableIndex_ = table};
    return info;
}

TEST(BuddyList, OnlineFirstThenFriendsBeforeRequestsThenTheHigherIndexAndUnreadableLast) {
    using enum BUDDY_STATUS;
    const std::vector<BuddyInfo> held{buddy(1, FRIENDED, 0), buddy(2, WAIT_ALLOW_OTHER, 1), buddy(3, FRIENDED, 1),
                                      buddy(4, WAIT_ALLOW_ME, 1), buddy(5, FRIENDED, 1)};
    // One null goes in front and one at the back, so the sort has to move the first past every
    // readable row.
    std::vector<const BuddyInfo*> rows{nullptr};
    for (const BuddyInfo& info : held) rows.push_back(&info);
    rows.push_back(nullptr);
    // OnCustomSort gives a three-way result, negative when the first row belongs higher. Comparing
    // it with 0 turns it into the strict "less than" that the standard sort requires.
    std::ranges::stable_sort(rows, [](const BuddyInfo* a, const BuddyInfo* b) { return OnCustomSort(a, b) < 0; });
    std::vector<int> order;
    for (const BuddyInfo* row : rows) order.push_back(row ? row->BuddyData_.BuddyIndex_ : -1);
    // Buddies 5 and 3 are online friends, 4 and 2 online requests, each pair with the higher index
    // first. Buddy 1 is a friend but offline, so he falls behind even the requests.
    EXPECT_EQ(order, (std::vector<int>{5, 3, 4, 2, 1, -1, -1}));
    EXPECT_EQ(OnCustomSort(nullptr, nullptr), 0);
    EXPECT_EQ(OnCustomSort(&held[0], nullptr), -1);
    EXPECT_EQ(OnCustomSort(nullptr, &held[0]), 1);
}

class BuddyRows : public test::WithFoundation {};

TEST_F(BuddyRows, ARowSaysWhereItsBuddyIsOrWhatItWaitsFor) {
    using enum BUDDY_STATUS;
    struct Case {
        BuddyInfo info;
        std::string status, game, table;
    };
    // A row shows a place or a status, not both. A pending request outranks presence: the third
    // case is online at table 12 and still shows only the request, and the fourth is offline but
    // shows its request instead of the offline text. Table 12 of the last case stays hidden
    // because that friend is offline. In the lobby the table text is a single space, not an empty
    // string.
    const Case cases[] = {
        {buddy(1, FRIENDED, 1), "", "LOBBY", " "},
        {buddy(1, FRIENDED, 1, 0, 12), "", "BACCARAT", "NO.12"},
        {buddy(1, WAIT_ALLOW_ME, 1, 0, 12), tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE_MY), "", ""},
        {buddy(1, WAIT_ALLOW_OTHER, 0), tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE), "", ""},
        {buddy(1, FRIENDED, 0, 0, 12), tr(STRING_NUMBER::WORD_OFFLINE), "", ""},
    };
    for (const Case& c : cases) {
        const BuddyRowLook look = lookOfBuddy(c.info);
        EXPECT_EQ(look.status, c.status);
        EXPECT_EQ(look.gameType, c.game);
        EXPECT_EQ(look.tableNumber, c.table);
    }
}

BUDDY_DATA entry(std::string id, uint8_t index, BUDDY_STATUS status = BUDDY_STATUS::FRIENDED) {
    return {.UserID_ = id, .UserName_ = "Nick" + id, .Status_ = status, .BuddyIndex_ = index};
}

// The buddy window open in the lobby over a list that the server sent.
class BuddyWindow : public test::WithFoundation {
protected:
    BuddyWindow() {
        UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::LOBBY;
        manager.IsUse_ = 1;
        // The window asks where the buddies are only when a test says so.
        SendGaps::Instance().buddy_list_detail_check_realtime_ = 1e9;
    }
    ~BuddyWindow() override { destroySingletons(); }

    // Each call is a finished list of its own, with the count taken from the entries. Entries
    // merge by id, so a second call with new ids adds to the first.
    void load(std::vector<BUDDY_DATA> entries) {
        SC_RST_BUDDY_LIST record{.IsFinish_ = 1, .Count_ = static_cast<uint8_t>(entries.size())};
        std::ranges::copy(entries, record.BuddyList_.begin());
        manager.Receive_BuddyList(record);
    }
    Panel_Buddy& open() {
        Panel_Buddy& window = sharedWindow<Panel_Buddy>();
        window.Show();
        world.run(0.1);
        return window;
    }
    void presence(std::vector<BUDDY_DETAIL_DATA> where) {
        SC_RST_BUDDY_LIST_DETAIL record;
        std::ranges::copy(where, record.BuddyDetailList_.begin());
        manager.Receive_BuddyListDetail(record);
        world.run(0.1);
    }
    // The rows from the top down, as "index:status" or "index:game".
    std::vector<std::string> shown() {
        std::vector<Ref<BuddyInfoItem>> rows = sharedWindow<Panel_Buddy>().friendList().rows();
        // The order of rows() is not taken as the order on screen. Sorting by falling y gives it,
        // as a greater y lies higher up.
        std::ranges::sort(rows,
                          [](const auto& a, const auto& b) { return a->node().position().y > b->node().position().y; });
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            const auto label = [&](std::string_view name) {
                const Ref<Node> found = row->node().find(name);
                // A hidden label counts as empty, because its text may be left from an earlier
                // state and the player cannot see it.
                return found->activeSelf() ? found->get<ui::Label>()->text() : std::string();
            };
            // Status and game are joined without a separator, so a row that wrongly showed both
            // would not match the expected text.
            lines.push_back(ui::format("{0}:{1}{2}", row->BuddyInfo_->BuddyData_.BuddyIndex_, label("Label_Status_"),
                                       label("Label_GameType_")));
        }
        return lines;
    }

    static std::string caption() { return ui::findVisible("Const_Label_Tap_Buddy_")->get<ui::Label>()->text(); }

    // Members are initialized before the constructor body, which already uses this reference. It
    // must not be used once destroySingletons() has run.
    BuddyManager& manager = BuddyManager::Instance();
};

TEST_F(BuddyWindow, ASingleChangeRedrawsItsRowOfflineInPlaceUntilTheNextPresenceList) {
    using enum BUDDY_STATUS;
    const std::string offline = tr(STRING_NUMBER::WORD_OFFLINE);
    const std::string waiting = tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE);
    load({entry("anna_k", 5), entry("bora_k", 3), entry("cho_kim", 9, WAIT_ALLOW_OTHER)});
    const Panel_Buddy& window = open();
    // Nobody is online yet, so friends come before the request and 5 comes before 3, although 9 is
    // the highest index.
    EXPECT_EQ(window.friendList().rows().front()->node().name(), "99995") << "rows are named after their index";
    presence({{.BuddyIndex_ = 5, .LoginStatus_ = 1, .GameType_ = 0, .TableIndex_ = 12}});
    EXPECT_EQ(shown(), (std::vector<std::string>{"5:BACCARAT", "3:" + offline, "9:" + waiting}));

    // The other side accepts: that row alone is redrawn, without presence, and stays where it was.
    manager.Receive_BuddyAllowDenyFrom({.Result_ = BUDDY_ALLOW_RESULT::ALLOW, .BuddyData_ = entry("cho_kim", 9)});
    world.run(0.1);
    // By the sort rule 9 would now stand above 3, both being offline friends. It stays last
    // because a changed entry does not sort the list.
    EXPECT_EQ(shown(), (std::vector<std::string>{"5:BACCARAT", "3:" + offline, "9:" + offline}));

    // The next presence list puts it in its order.
    presence({{.BuddyIndex_ = 5, .LoginStatus_ = 1, .GameType_ = 0, .TableIndex_ = 12},
              {.BuddyIndex_ = 9, .LoginStatus_ = 1, .GameType_ = 8}});
    // Both 9 and 5 are online friends now, so the higher index leads.
    EXPECT_EQ(shown(), (std::vector<std::string>{"9:LOBBY", "5:BACCARAT", "3:" + offline}));

    // A new request adds a row; a withdrawn one takes its row away; the count follows.
    manager.Receive_BuddyAddFrom({.BuddyData_ = entry("dan_lee", 12, WAIT_ALLOW_ME)});
    world.run(0.1);
    // The new row arrives without presence and is a request, so it ranks below the offline friend.
    EXPECT_EQ(shown().back(), "12:" + tr(STRING_NUMBER::BUDDY_WAIT_FOR_ACCEPTANCE_MY));
    EXPECT_NE(caption().find("(4/30)"), std::string::npos);
    manager.Receive_BuddyCancelFrom({.BuddyIndex_ = 5});
    world.run(0.1);
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown().front(), "9:LOBBY");
    EXPECT_NE(caption().find("(3/30)"), std::string::npos);
}

// The presence list comes every 30 s: it puts the rows in their order and shows the list from its top again, as a row
// that comes or goes does.
TEST_F(BuddyWindow, APresenceListSortsTheRowsAndShowsTheListFromItsTop) {
    // Two pages of the list, ten buddies each.
    for (uint8_t first : {1, 11}) {
        std::vector<BUDDY_DATA> page;
        for (uint8_t index = first; index < first + 10; ++index)
            page.push_back(entry("buddy" + std::to_string(index), index));
        load(page);
    }
    ASSERT_EQ(manager.BuddyInfoListCount(), 20);
    open();
    ui::ScrollView& list = *sharedWindow<Panel_Buddy>().friendList().layout_.find<ui::ScrollView>("UIScrollView_");
    list.scrollToEnd();
    // The amount is 0 at the top and grows towards the end. The check that follows makes sure the
    // list can scroll at all, or the zero expected later would prove nothing.
    const Vec2 place = list.amount();
    ASSERT_GT(place.y, 0.5f) << "twenty rows are more than the list shows";

    presence({{.BuddyIndex_ = 2, .LoginStatus_ = 1, .GameType_ = 8}});
    // Buddy 2 is the only one online and so passes all the higher indexes.
    EXPECT_EQ(shown().front(), "2:LOBBY");
    EXPECT_EQ(list.amount().y, 0.0f);

    list.scrollToEnd();
    ASSERT_EQ(list.amount(), place);
    manager.Receive_BuddyCancelFrom({.BuddyIndex_ = 7});
    world.run(0.1);
    EXPECT_EQ(list.amount().y, 0.0f);
}

TEST_F(BuddyWindow, AnOpenConversationShowsItsBuddysLineAndLeavesAnothersUnread) {
    load({entry("anna_k", 5), entry("bora_k", 3)});
    open();
    sharedWindow<Panel_BuddyChat>().Show(5);
    const auto arrives = [&](uint8_t from, std::string text) {
        SC_RST_BUDDY_CHAT record;
        record.Message_ = {.FromBuddyIndex_ = from, .Message_ = std::move(text)};
        manager.Receive_BuddyChat(record);
    };
    // Buddy 5's conversation is open, so a line from 3 must stay off the screen and leave its
    // unread mark set. The line from 5 is read as it arrives, so its mark stays clear.
    arrives(3, "bora says hi");
    EXPECT_FALSE(sees("bora says hi"));
    EXPECT_TRUE(manager.Get_BuddyChat(3)->bCount_);
    arrives(5, "anna says hi");
    EXPECT_TRUE(sees("anna says hi"));
    EXPECT_FALSE(manager.Get_BuddyChat(5)->bCount_);
    EXPECT_TRUE(manager.isBuddyChat()) << "the other conversation waits";

    // Closing lets the rows take their badges from the logs.
    sharedWindow<Panel_BuddyChat>().Hide();
    world.run(0.1);
    for (const auto& row : sharedWindow<Panel_Buddy>().friendList().rows()) {
        EXPECT_EQ(row->node().find("BuddyCount_")->activeSelf(), row->BuddyInfo_->BuddyData_.BuddyIndex_ == 3);
    }
}

TEST_F(BuddyWindow, AnIdIsCutAtItsFieldAndAReusedBubbleShrinksToItsMessage) {
    load({entry("anna_k", 5), entry("bora_k", 3)});
    open();
    const Ref<ui::Input> id = ui::findVisible("Input_UserID_")->get<ui::Input>();
    // The field itself cuts the text as it is set: of 70 characters, kLongestId remain.
    id->setText(std::string(70, 'k'));
    EXPECT_EQ(id->text(), std::string(Panel_Buddy::kLongestId, 'k'));

    auto& chat = sharedWindow<Panel_BuddyChat>();
    // The bubble is looked up anew at each call, so the second measurement takes whichever one now
    // shows the first message of the other conversation.
    const auto firstBubble = [] {
        return ui::findVisible("TableListView_BuddyChat_")->child(0).find("Mine_/Sprite_BG_")->get<ui::Sprite>();
    };
    chat.Show(5);
    chat.MyAddChatList("one\ntwo\nthree\nfour");
    world.run(0.1);
    const float tall = firstBubble()->size().y;
    chat.Hide();
    chat.Show(3);
    chat.MyAddChatList("hi");
    world.run(0.1);
    // A reused bubble that kept its old height would give a difference of 0. The margin of 60 also
    // rules out a shrink of only a few units.
    EXPECT_LT(firstBubble()->size().y, tall - 60) << "one line against four";
}

}  // namespace
}  // namespace zelk
