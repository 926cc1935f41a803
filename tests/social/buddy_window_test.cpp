#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/foundation_fixture.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "social/panel_buddy.h"

namespace zelk {
namespace {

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
    std::vector<const BuddyInfo*> rows{nullptr};
    for (const BuddyInfo& info : held) rows.push_back(&info);
    rows.push_back(nullptr);
    std::ranges::stable_sort(rows, [](const BuddyInfo* a, const BuddyInfo* b) { return OnCustomSort(a, b) < 0; });
    std::vector<int> order;
    for (const BuddyInfo* row : rows) order.push_back(row ? row->BuddyData_.BuddyIndex_ : -1);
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

}  // namespace
}  // namespace zelk
