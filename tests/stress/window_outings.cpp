// Errands in the lobby's windows that move money: a purchase in the shop, a reward, a spin at a mini game and a turn
// of the war, each played by the player's own taps.

#include "events/panel_attendance_week.h"
#include "events/protocol/attendance_records.h"
#include "events/user_daily_event_manager.h"
#include "family/family_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "harness/slot_machine.h"
#include "journeys/war_leader.h"
#include "platform/preferences.h"
#include "practice_server/core/session.h"
#include "practice_server/events/quests.h"
#include "practice_server/territory/war.h"
#include "purchase/store/qv_druvon_manager.h"
#include "shop/shop_info_manager.h"
#include "slots/panel_mini_slot_new.h"
#include "stress/outings.h"
#include "territory/view/panel_city_war.h"
#include "territory/view/panel_city_war_result.h"

namespace zelk::test {
namespace {

void openShop(Journey& game) {
    game.reachLobby();
    game.waitUntil([] { return ShopInfoManager::Instance().bInAppSpecialFinish_Init_; }, "the catalogue");
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    game.tap("BTN_Store");
    game.expect("Panel_Shop_Korean_");
    game.tap("Panel_Shop_Event_/BTN_Cancel");
}

// Fifty gems' worth of the gem page's first item, paid for with gems.
void buyForGems(Journey& game) {
    game.tap("Button_TAP_5");
    game.tap("Page_Shop_5/303/BTN_Buy");
    game.tap("ShopItemGemBuy_/BTN_Buy");
    game.tap("Panel_Buy_/BTN_Buy");
    game.expect(tr("FINISH_BUY_NORMAL"));
    game.tap("BTN_OK");
}

// The chip pack of the first page, paid for at the store: its goods, then the end of the purchase.
void buyAtTheStore(Journey& game) {
    game.tap("Page_Shop_0/2/BTN_Buy");
    game.tap("ShopItemBuy_/BTN_Buy");
    // With a stamp card the question offers its coupon too, beside a buy button of its own.
    game.expect("Panel_Buy_");
    if (!game.tapIfFree("Panel_Buy_/BTN_Buy2")) game.tap("Panel_Buy_/BTN_Buy");
    // A newcomer holds bonus coupons: the first goes with the purchase.
    game.wait(0.5);
    if (game.sees("Panel_InAppBonusCoupon_")) {
        game.tap("Item_InAppBonusCoupon_0/Row_");
        game.tap("Panel_InAppBonusCoupon_/BTN_BonusCoupon_Adjust");
    }
    game.tap("BTN_Card_0");
    game.expect("Panel_Popup_/BTN_OK");
    game.tap("Panel_Popup_/BTN_OK");
    game.expect("Panel_Popup_/BTN_OK");
    game.tap("Panel_Popup_/BTN_OK");
}

// Back on the third day of the week's calendar, the first two checked, so that the weekly window opens by itself.
void returnForAttendance(Journey& game) {
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    game.restart(0, [&] {
        practice::KeptAttendance& kept = game.server().domain<practice::Quests>().attendance(account);
        kept.todayOffset = 2;
        kept.states[0] = kept.states[1] = toInt(DAILY_EVENT_STATE::REWARDED);
    });
    game.waitUntil([] { return isWindowOpen<Panel_AttendanceWeek>(); }, "the weekly window", 60);
}

void checkIn(Journey& game) {
    game.tap("UISprite_Button_DailyCheck_");
    game.waitUntil([] { return !UserDailyEventManager::Instance().isDailyEventCheck(); }, "the check-in");
    game.wait(3);
}

// The first mini game of the selection, one line group bet, spun to rest.
void spinAMiniGame(Journey& game) {
    openSlotSelection(game);
    game.tap("Grid_List_/1/BTN_SlotSelect");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the mini game's entry");
    game.wait(0.5);
    game.tap("BTN_Bet_Up");
    game.tap("BTN_Spin");
    game.waitUntil([] { return sharedWindow<Panel_MiniSlot_New>(1).spinning(); }, "the spin");
    game.waitUntil([] { return !sharedWindow<Panel_MiniSlot_New>(1).spinning(); }, "the reels to stop", 15);
}

// A leader of a family of his own founding, on the war's map.
void openWar(Journey& game) {
    foundWarFamily(game);
    platform::preferences().setInt("FamilyHelpDone", 0);
    platform::preferences().setInt("CityWarTutorialDone", 0);
    game.waitUntil([] { return FamilyManager::Instance().SC_CW_RST_INFO_.OnOff_ == 1; }, "the war's switch");
    game.tap("FamilyButton_");
    game.expect("Panel_Family_");
    game.tap("BTN_Tap_CityWar");
    game.waitUntil([] { return isWindowOpen<Panel_CityWar>(); }, "the war's map");
    game.waitUntil([] { return FamilyManager::Instance().SC_CW_CURRENT_INFO_.WarSeq_ != 0; }, "the war's state");
    game.wait(1.5);
}

// Soldiers hired with the family's gold, and then the turn ends.
void playAWarTurn(Journey& game) {
    game.tap("BT_BuySoldier_");
    game.type("Input_BuySoldier", "3");
    game.tap("BTN_Buy");
    game.expect(tr("CITYWAR_SOME_SOLDIER_HIRED", 3));
    game.tapIfFree("Panel_Popup_/BTN_OK");
    const uint16_t turn = FamilyManager::Instance().SC_CW_CURRENT_INFO_.CurTurn_;
    game.server().domain<practice::TerritoryWar>().endTurn();
    game.waitUntil([&] { return FamilyManager::Instance().SC_CW_CURRENT_INFO_.CurTurn_ != turn; }, "the next turn");
    game.waitUntil([] { return !isWindowOpen<Panel_CityWarResult>(); }, "the result's end", 120);
}

}  // namespace

std::vector<Outing> windowOutings() {
    return {{.name = "GemShop", .prepare = openShop, .play = buyForGems},
            {.name = "StorePurchase", .prepare = openShop, .play = buyAtTheStore},
            {.name = "Attendance", .prepare = returnForAttendance, .play = checkIn},
            {.name = "MiniGame", .prepare = &Journey::reachLobby, .play = spinAMiniGame},
            {.name = "WarTurn", .prepare = openWar, .play = playAWarTurn}};
}

}  // namespace zelk::test
