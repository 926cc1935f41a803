#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "lobby/etc/manager_etc.h"
#include "practice_server/core/server.h"
#include "purchase/panel_free_chip.h"
#include "purchase/shop_free_chip.h"

namespace zelk::test {
namespace {

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

void openList(Journey& game) {
    game.reachLobby();
    game.tap("BTN_FreeChip");
    game.expect("Panel_FreeChip_");
}

class FreeChipCountdown : public WithFoundation {
protected:
    FreeChipCountdown() { SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::ENGLISH); }
};

TEST_F(FreeChipCountdown, ReadsHoursMinutesOrLessThanAMinute) {
    struct Case {
        int64_t seconds;
        std::string shown;
    };
    for (const Case& c :
         {Case{3600, "1h 0m"}, {3599, "59m 59s"}, {7322, "2h 2m"}, {120, "2m 0s"}, {119, "Less than 1 min"}}) {
        EXPECT_EQ(FreeChipListItem::waitText(c.seconds), c.shown) << c.seconds;
    }
}

TEST_P(Shots, AWatchedVideoPaysCountsAndStartsTheWaitForTheNext) {
    Journey game(inLanguage());
    openList(game);
    game.shot("free_chip_list");
    EXPECT_EQ(game.text("0002/Label_Count_"), "0/30");
    // An hour between two videos.
    user().Direct_Term_Min_ = 60;
    const int64_t before = user().Chip_;

    game.tap("0002/BTN_Open");
    game.expect("PracticeAd");
    // The wait circle's clock stands while the video plays.
    PopupManager::GetInst()->OnOffWaitCircle(true);
    game.wait(12);
    game.expectGone("PracticeAd");
    PopupManager::GetInst()->OnOffWaitCircle(false);
    game.waitUntil([&] { return user().Chip_ == before + user().DirectVideoReward_; }, "the reward");
    game.wait(1.5);
    EXPECT_EQ(game.text("0002/Label_Count_"), "1/30");
    EXPECT_TRUE(game.sees("0002/Check_"));
    EXPECT_EQ(game.text("0002/Label_Time_").substr(0, 4), "59m ");
    game.shot("free_chip_list_waiting");

    // A row that is done takes no tap.
    game.tap("0002/BTN_Open");
    game.wait(0.5);
    EXPECT_FALSE(game.sees("PracticeAd"));
    EXPECT_EQ(game.sent<CS_REQ_ADVERTISEMENT_REWARD>().size(), 1u);
}

TEST(FreeChipList, TheRefillRowOpensTheRefillWindowOverTheListAndCountsWhatIsUsed) {
    Journey game;
    openList(game);
    EXPECT_EQ(game.text("0001/Label_Count_"), "0/5");
    game.tap("0001/BTN_Open");
    game.expect("Panel_Refill_");
    EXPECT_TRUE(isWindowOpen<Panel_FreeChip>());
}

TEST(FreeChipList, TheTapjoyRowOpensItsWallAndClosingItAsksForTheReward) {
    Journey game;
    openList(game);
    game.tap("00/BTN_Open");
    game.expect("PracticeOffers");
    EXPECT_FALSE(isWindowOpen<Panel_FreeChip>());
    game.tap("Offer_0/BTN_Try");
    game.wait(12);
    game.tap("BTN_CloseOffers");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the wall's reward");
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 1u);
}

TEST_P(Shots, TheShopTabOpensTheWallsAndAsksForMissingRewardsOnceInThreeSeconds) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("BTN_Store");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
    game.expectGone("Panel_Shop_Event_");
    game.tap("Button_TAP_4");
    game.expect("Page_Shop_4/AD_0");
    EXPECT_FALSE(game.sees("Page_Shop_4/AD_1")) << "no AdPopcorn wall is offered";
    game.expect("Button_DirectVideo_", 4);
    game.shot("shop_free_chip");

    // The day's first visit is paid.
    const int64_t before = user().Chip_;
    game.tap("BTN_NotGetReward_0");
    game.waitUntil([&] { return user().Chip_ > before; }, "the wall's reward");
    game.tap("BTN_OK");
    game.tap("BTN_NotGetReward_0");
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 1u);
    game.wait(3.1);
    game.tap("BTN_NotGetReward_0");
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_REQ_TAPJOY_USE_POINT>().size(), 2u);
}

TEST(ShopFreeChip, NoVideoIsOfferedWithoutAReward) {
    Journey game;
    game.reachLobby();
    game.wait(1);
    EXPECT_TRUE(Shop_FreeChip::IsPossibaleDirectPlay());
    user().DirectVideoReward_ = 0;
    EXPECT_FALSE(Shop_FreeChip::IsPossibaleDirectPlay());
}

}  // namespace
}  // namespace zelk::test
