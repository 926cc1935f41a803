/*
 * Checks how the random box manager stores server records and passes replies on, how a winner's
 * name survives the wire format, and how the key manager works out its gauges. Replies go directly
 * into the Receive methods; the outcome is then read from the kept records, the callbacks or the
 * message on screen. The managers are singletons, so records and callbacks last until the
 * singletons are destroyed.
 */
#include <gtest/gtest.h>

#include "foundation/enums/language_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/setting_info_manager.h"
#include "minigames/key_manager.h"
#include "minigames/random_box_manager.h"
#include "net/wire/codec.h"

namespace zelk::test {
namespace {

class RandomBoxManagerTest : public WithFoundation {
protected:
    RandomBoxManager& manager = RandomBoxManager::Instance();
};

TEST_F(RandomBoxManagerTest, BeforeAnyInfoEveryBoxIsOffAndAStockNoticeOutOfRangeChangesNothing) {
    EXPECT_FALSE(manager.IsUse());
    EXPECT_FALSE(manager.IsUse_Limit());
    for (const auto& box : manager.Random_Box_Info_()) EXPECT_EQ(box.IsUse_, 0);

    SC_RST_LIMIT_RANDOM_BOX_INFO info{.IsUse_ = 1};
    info.Random_Box_Info_[1] = {.IsUse_ = 1, .TotalCount_ = 100, .CurLeftCount_ = 40};
    int infos = 0;
    std::vector<int> changes;
    manager.onLimitRandomBox_Info = [&infos] { ++infos; };
    manager.onLimit_Change_Event = [&changes](const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change) {
        changes.push_back(change.BoxIndex_);
    };
    manager.Receive_LimitRandomBox_Info(info);
    EXPECT_EQ(infos, 1);
    EXPECT_TRUE(manager.IsUse_Limit());

    // Index 3 lies past the last box, so the notice is dropped before the callback and only the
    // next one, for box 1, is recorded.
    manager.Receive_LimitRandomBox_Change({.BoxIndex_ = 3, .CurLeft_ = 1, .TotalCount_ = 1});
    manager.Receive_LimitRandomBox_Change({.BoxIndex_ = 1, .CurLeft_ = 50, .TotalCount_ = 50});
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(manager.LimitRandom_Box_Info_()[1].CurLeftCount_, 50);
    EXPECT_EQ(manager.LimitRandom_Box_Info_()[1].TotalCount_, 50);
    // The neighbours of box 1 must stay untouched, which shows that the notice was stored by its
    // own index.
    for (const size_t other : {0u, 2u}) EXPECT_EQ(manager.LimitRandom_Box_Info_()[other].TotalCount_, 0);
}

TEST_F(RandomBoxManagerTest, ARefusedUseSaysWhyAndCallsNoCell) {
    struct Case {
        RANDOM_BOX_RESULT result;
        uint8_t useType;
        const char* english;
    };
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH);
    // For NOT_ENOUGH the use type picks the currency named in the message: 12, 1 and 6 each give
    // their own. Result 7 gives the general message, whatever could have been paid with.
    for (const Case& c : {Case{RANDOM_BOX_RESULT::NOT_ENOUGH, 12, "Not enough Tokens."},
                          Case{RANDOM_BOX_RESULT::NOT_ENOUGH, 1, "Not enough Chips."},
                          Case{RANDOM_BOX_RESULT::NOT_ENOUGH, 6, "Not enough Zelk Points."},
                          Case{RANDOM_BOX_RESULT{7}, 1, "This is unavailable right now."}}) {
        int calls = 0;
        // Both callbacks raise one counter, so a single zero check covers the normal and the
        // limited reply.
        manager.onCallBack_ = [&calls](const SC_RST_RANDOM_BOX_USE&) { ++calls; };
        manager.onCallBack_Limit_ = [&calls](const SC_RST_LIMIT_RANDOM_BOX_USE&) { ++calls; };
        manager.Receive_RandomBox_Use({.Result_ = c.result, .UseType_ = c.useType});
        EXPECT_TRUE(sees(c.english)) << c.english;
        // The first message has to be closed, or the check after the limited reply could find the
        // old text still on screen.
        tap("BTN_OK");
        manager.Receive_LimitRandomBox_Use({.Result_ = c.result, .UseType_ = c.useType});
        EXPECT_TRUE(sees(c.english)) << c.english;
        tap("BTN_OK");
        EXPECT_EQ(calls, 0);
    }
    // A success reaches the cell, and without one nothing happens.
    int64_t prize = 0;
    manager.onCallBack_ = [&prize](const SC_RST_RANDOM_BOX_USE& reply) { prize = reply.BonusArray_[0].RewardValue_; };
    SC_RST_RANDOM_BOX_USE won{};
    won.BonusArray_[0].RewardValue_ = 5'000;
    manager.Receive_RandomBox_Use(won);
    EXPECT_EQ(prize, 5'000);
    // With the callback cleared, the same success must pass quietly: a reply may arrive when no
    // cell is there to take it.
    manager.onCallBack_ = {};
    manager.Receive_RandomBox_Use(won);
}

TEST_F(RandomBoxManagerTest, AWinnersNameIsReadToItsCountAndAnEmptyOneIsAnEmptyPlace) {
    SC_RST_RANDOM_BOX_INFO info{.IsUse_ = 1};
    info.High_Score_Info_[2].BoxIndex_ = 2;
    info.High_Score_Info_[2].Data_[0] = {.UserName_ = "행운의별", .WinCount_ = 4};
    SC_RST_RANDOM_BOX_INFO read{};
    // The record goes through bytes and back, so the name must come out with exactly its four
    // characters and without the padding of its field.
    PacketUtil::Deserialize(read, PacketUtil::Serialize(info));
    const auto& winners = read.High_Score_Info_[2];
    EXPECT_EQ(winners.BoxIndex_, 2);
    EXPECT_EQ(winners.Data_[0].UserName_, "행운의별");
    EXPECT_EQ(winners.Data_[0].WinCount_, 4);
    // A place that was never filled reads back as empty, which is how a list can skip it.
    EXPECT_TRUE(winners.Data_[1].empty());
}

TEST(KeyGauge, TheFillIsCurrentOverFullUnclampedAndZeroWithoutAFullGauge) {
    struct Case {
        int32_t current;
        int32_t full;
        float fill;
    };
    KeyManager& keys = KeyManager::Instance();
    // The fill is current divided by full, so 25 of 100 gives 0.25, 150 of 100 gives 1.5 and -10
    // of 100 gives -0.1. A full gauge of 0 or -3 gives 0 instead of a division.
    for (const Case& c : {Case{50, 0, 0}, Case{50, -3, 0}, Case{25, 100, 0.25F}, Case{150, 100, 1.5F},
                          Case{-10, 100, -0.1F}, Case{1, 1, 1}}) {
        keys.Receive_Key_Info({.IsUse_ = 1, .KeyCount_ = 2, .CurGuage_ = c.current, .MaxGuage_ = c.full});
        EXPECT_FLOAT_EQ(keys.GetGageValue(), c.fill) << c.current << "/" << c.full;
    }
    // Another player's gauge is measured against the own full gauge.
    keys.Receive_Key_Info({.IsUse_ = 1, .KeyCount_ = 2, .CurGuage_ = 0, .MaxGuage_ = 80});
    // Only a key count and a current value are given for the shown player; 20 over the own full
    // gauge of 80 gives 0.25.
    keys.setShownUser(9, 20);
    EXPECT_EQ(keys.keyCount_User(), 9);
    EXPECT_FLOAT_EQ(keys.GetGageValue_User(), 0.25F);
    keys.Receive_Key_Info({});
    EXPECT_FALSE(keys.isUse());
    // This test has no fixture to clean up after it, so it destroys the singletons itself and
    // leaves no key record for the next test.
    destroySingletons();
}

}  // namespace
}  // namespace zelk::test
