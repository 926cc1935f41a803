/*
 * Plays the coupon book as a player would, from the lobby through adding, using and deleting
 * coupons to a purchase that brings one. A Journey taps and reads the screen, while the checks
 * compare three views of the same event: the labels, the list in Thanks_CouponManager_ETC, and the
 * requests or account on the practice server. Replies arrive some frames after a tap, so the tests
 * wait for the list to reach a count before they go on. The book has to be open before its buttons
 * are tapped, and the add window before a paste.
 */
#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "platform/device.h"
#include "practice_server/core/server.h"
#include "purchase/coupons/panel_thanks_coupon_book.h"
#include "purchase/coupons/thanks_coupon_manager_etc.h"
#include "purchase/protocol/in_app_exchange_records.h"
#include "purchase/protocol/thanks_coupon_records.h"
#include "purchase/store/qv_druvon_manager.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk::test {
namespace {

// The menu button is tapped only when the menu is not already in sight, so this works from the
// bare lobby and from an open menu. The closing expect means callers can tap the book's buttons
// straight away.
void openBook(Journey& game) {
    if (!game.sees("Panel_Menu_")) game.tap("BTN_Menu");
    game.tap("Button_CouponBook_");
    game.expect("Panel_ThanksCouponBook_");
}

// The clipboard has to be filled before the tap, since the tap is what makes the window take the
// text. The add window must be open.
void paste(Journey& game, std::string_view text) {
    platform::device().setClipboard(text);
    game.tap("BTN_Paste");
}

TEST_P(Shots, CouponsPastedAtOnceAreCheckedKeptAndUsed) {
    Journey game(inLanguage());
    game.reachLobby();
    openBook(game);
    game.shot("coupon_book_empty");

    game.tap("BTN_Coupon_Add");
    game.expect("Panel_Thanks_Coupon_Add_");
    // Forty characters, with a break and spaces: two numbers, and the last eight are dropped.
    paste(game, "abcd1234efgh5678 ijkl\r\n9012mnop3456  qrstuvwx");
    game.shot("coupon_add");
    // Spaces and breaks go first, then the text is cut into sixteens and raised to capitals: 40
    // characters hold two whole numbers, 32 characters, and the remaining 8 make none. The second
    // number runs across the line break and still comes out whole.
    EXPECT_EQ(sharedWindow<Panel_Thanks_Coupon_Add>().NumberString_, "ABCD1234EFGH5678IJKL9012MNOP3456");
    game.tap("BTN_Ok");
    game.expectGone("Panel_Thanks_Coupon_Add_");
    game.waitUntil([] { return Thanks_CouponManager_ETC::Instance().ListCount() == 2; }, "both coupons");
    const auto checks = game.sent<CS_REQ_THANKS_COUPON_CHECK>();
    // One request goes out for each number. The assert stops the test here on a wrong count,
    // because the next line indexes the second request.
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].Coupon_.CouponNumber_, "IJKL9012MNOP3456");
    game.shot("coupon_book");

    // A new run must bring both coupons back. The count is asserted because the rest of the test
    // uses one of them.
    game.restart();
    game.reachLobby();
    ASSERT_EQ(Thanks_CouponManager_ETC::Instance().ListCount(), 2);
    openBook(game);
    // Only the last character is compared, which leaves the translated words out of it. That works
    // while the count has a single digit.
    EXPECT_EQ(game.text("Label_UsableCount_").back(), '3');
    // Both balances are copied as plain numbers before the use, so that the account read
    // afterwards has something to be compared with.
    const int64_t tokens = game.server().session().account().tokens;
    const int64_t points = game.server().session().account().zelkPoints;
    game.tap("BTN_Use");
    game.expect("Panel_Popup_/BTN_Delete");
    game.shot("coupon_use_or_delete");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return Thanks_CouponManager_ETC::Instance().ListCount() == 1; }, "the coupon used");
    // One use costs one coupon and one of the uses: the list goes from 2 to 1 and the count from 3
    // to 2, in the manager and on the label alike.
    EXPECT_EQ(Thanks_CouponManager_ETC::Instance().Usable_Count(), 2);
    EXPECT_EQ(game.text("Label_UsableCount_").back(), '2');
    const practice::Account& account = game.server().session().account();
    // The coupon may pay in tokens or in points, so a rise in either one is enough.
    EXPECT_TRUE(account.tokens > tokens || account.zelkPoints > points);
    game.shot("coupon_used", 0.6);
}

// The frame of the window that the named node lies in directly.
ScreenBox frameOf(std::string_view child) {
    const Ref<Node> node = ui::findVisible(child);
    // Throwing names the node that was not found, where going on would dereference an empty Ref.
    if (!node) throw std::runtime_error("nothing visible is called " + std::string(child));
    // Just one step up is taken, so callers must name a node that sits directly in the window's
    // frame, such as its close button.
    const Node& frame = *node->parent();
    return onScreen(frame, frame.get<ui::Widget>()->rect());
}

TEST(ThanksCouponJourney, TheBookHidesTheMenuItOpensOverAndTheAddWindowLeavesTheBooksTitleInSight) {
    Journey game;
    game.reachLobby();
    openBook(game);
    game.wait(0.5);
    // The menu stays open beneath, whole under the book.
    const ScreenBox book = frameOf("Panel_ThanksCouponBook_/BTN_Close");
    // holds asks for the menu's whole frame to lie inside the book's. An overlap would not do,
    // since an edge of the menu could still show.
    EXPECT_TRUE(book.holds(frameOf("Panel_Menu_/BTN_Close"))) << describe(book);

    game.tap("BTN_Coupon_Add");
    game.expect("Panel_Thanks_Coupon_Add_");
    game.wait(0.5);
    const ScreenBox add = frameOf("Panel_Thanks_Coupon_Add_/BTN_Paste");
    const ScreenBox title = textOnScreen("Const_Label_ThanksCouponBook_");
    EXPECT_FALSE(add.overlaps(title)) << describe(add) << " over the book's title at " << describe(title);
    EXPECT_TRUE(book.holds(add)) << describe(add);
}

TEST(ThanksCouponJourney, APasteThatFailsTheRulesOrANumberInTheBookSendsNothingForIt) {
    Journey game;
    game.reachLobby();
    openBook(game);
    // An empty book has nothing to delete: the button is greyed and asks nothing.
    game.expect("Empty_");
    EXPECT_FALSE(game.expect("BTN_Coupon_DeleteAll").get<ui::Button>()->enabled());
    game.tap("BTN_Coupon_DeleteAll");
    // The pause gives a popup time to appear, so that its absence afterwards means something.
    game.wait(0.3);
    EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());
    game.tap("BTN_Coupon_Add");
    // Fifteen characters do nothing at all.
    paste(game, "ABCDEFGHIJKLMNO");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());
    // Sixteen or more that keep fewer after the spaces go are no number.
    paste(game, "ABCD EFGH IJKL MNO");
    // The first length check counts the spaces: this text has 18 characters and passes it, but
    // only 15 are left without its 3 spaces. That is why it gets a message where the fifteen
    // characters before it got silence.
    game.expect("There is no such coupon.");
    game.tap("BTN_OK");
    // The refused text leaves nothing behind, and the add window is still open for the next paste.
    EXPECT_TRUE(sharedWindow<Panel_Thanks_Coupon_Add>().NumberString_.empty());

    paste(game, "AAAABBBBCCCCDDDD");
    game.tap("BTN_Ok");
    game.waitUntil([] { return Thanks_CouponManager_ETC::Instance().ListCount() == 1; }, "the coupon");
    game.tap("BTN_Coupon_Add");
    // The first half is the number already in the book, in small letters, so it is recognised only
    // once the text has been raised to capitals. The second half is new and must still go through.
    paste(game, "aaaabbbbccccddddEEEEFFFFGGGGHHHH");
    game.tap("BTN_Ok");
    game.expect("AAAABBBBCCCCDDDD\nis already in your book.");
    game.tap("BTN_OK");
    game.waitUntil([] { return Thanks_CouponManager_ETC::Instance().ListCount() == 2; }, "the second coupon");
    // Three numbers were confirmed in two rounds, but only the two new ones were sent. The
    // duplicate was stopped on the client.
    EXPECT_EQ(game.sent<CS_REQ_THANKS_COUPON_CHECK>().size(), 2u);

    // Deleting asks first, and cancel keeps the book.
    EXPECT_TRUE(game.expect("BTN_Coupon_DeleteAll").get<ui::Button>()->enabled());
    game.tap("BTN_Coupon_DeleteAll");
    game.tap("Panel_Popup_/BTN_Cancel");
    EXPECT_EQ(Thanks_CouponManager_ETC::Instance().ListCount(), 2);
    game.tap("BTN_Coupon_DeleteAll");
    game.tap("Panel_Popup_/BTN_OK");
    game.expect("Empty_");
    EXPECT_EQ(Thanks_CouponManager_ETC::Instance().ListCount(), 0);
    EXPECT_FALSE(game.expect("BTN_Coupon_DeleteAll").get<ui::Button>()->enabled());
}

TEST(ThanksCouponJourney, WithoutUsesLeftNothingIsSentAndARowIsDeletedWithoutTheServer) {
    Journey game;
    game.reachLobby();
    openBook(game);
    game.tap("BTN_Coupon_Add");
    // A block word anywhere refuses the whole text, although each number of it would be clean.
    paste(game, "AAAABBBBCCCC운영자DDDDEEEEFFFF");
    game.expect("There is no such coupon.");
    game.tap("BTN_OK");
    // Sixty-four characters make four numbers, one more than the three uses, so a coupon is left
    // over for the refusal and the deletion below.
    paste(game, "AAAABBBBCCCCDDDDEEEEFFFFGGGGHHHHIIIIJJJJKKKKLLLLMMMMNNNNOOOOPPPP");
    game.tap("BTN_Ok");
    // This reference is read again after the restart at the end, so the test relies on the manager
    // object outliving a run.
    Thanks_CouponManager_ETC& coupons = Thanks_CouponManager_ETC::Instance();
    game.waitUntil([&] { return coupons.ListCount() == 4; }, "four coupons");

    // The three uses of a new player.
    for (int left = 3; left > 0; --left) {
        game.tap("BTN_Use");
        game.tap("Panel_Popup_/BTN_OK");
        // The list shrinks from 4 to 3, 2 and 1 as left counts down. Waiting inside the loop keeps
        // the next tap off a row that is about to go.
        game.waitUntil([&] { return coupons.ListCount() == left; }, "a coupon used");
    }
    EXPECT_EQ(coupons.Usable_Count(), 0);
    game.tap("BTN_Use");
    game.tap("Panel_Popup_/BTN_OK");
    game.expect("You have no coupon uses left.");
    game.tap("BTN_OK");
    // The fourth attempt gets as far as the popup's OK, yet the number of requests stays at three
    // and the coupon stays in the book.
    EXPECT_EQ(game.sent<CS_REQ_THANKS_COUPON_USE>().size(), 3u);
    EXPECT_EQ(coupons.ListCount(), 1);

    // New connections are refused before the present one is dropped, which leaves the client no
    // moment to reconnect in between.
    game.server().refuseConnections(true);
    game.server().dropConnections();
    game.tap("BTN_Use");
    game.tap("Panel_Popup_/BTN_Delete");
    game.expect("Empty_");
    EXPECT_EQ(coupons.ListCount(), 0);
    // Connections are allowed again before the restart, so that the next run meets a working
    // server and the deletion is seen to last.
    game.server().refuseConnections(false);
    game.restart();
    game.reachLobby();
    EXPECT_EQ(coupons.ListCount(), 0);
}

// A store purchase is thanked: a coupon arrives in the book, and one more use.
TEST_P(Shots, APurchaseIsThankedWithACouponAndAUse) {
    Journey game(inLanguage());
    game.reachLobby();
    game.waitUntil([] { return QvDruvonManager::Instance().bInAppAvailable_; }, "the store's set-up");
    Thanks_CouponManager_ETC& coupons = Thanks_CouponManager_ETC::Instance();
    // Later counts are measured against this one: one more after the purchase, and back to it once
    // the coupon is used.
    const int32_t uses = coupons.Usable_Count();
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::SHOP_Req_BuyInAppStart(2, STORE_ITEM_BUY_TYPE::SIBT_INAPP);
    game.tap("BTN_Card_0");
    // The coupon and the use are waited for separately, and both conditions stay true once met, so
    // it does not matter which arrives first.
    game.waitUntil([&] { return coupons.ListCount() == 1; }, "the coupon");
    game.waitUntil([&] { return coupons.Usable_Count() == uses + 1; }, "the use");
    const std::string number = coupons.GetData(0)->CouponNumber_;
    EXPECT_EQ(number.size(), 16u);
    EXPECT_FALSE(number.starts_with("ZZ"));

    // It is a coupon like any other: it can be used.
    const bool korean = GetParam() == LANGUAGE_TYPE::KOREAN;
    game.expect(korean ? "800,000칩을 구매했습니다." : "You bought 800,000 chips.");
    // The new use waits for the purchase's answers, which would hide it.
    const std::string added = tr(STRING_NUMBER::WORD_USABLE_COUNT_ADD, 1);
    EXPECT_FALSE(game.sees(added));
    // The two popups have to be closed in this order. The announcement of the new use may show
    // only after the second is gone.
    game.tap("BTN_OK");
    game.expect(korean ? "구매가 완료되었습니다." : "Purchase complete.");
    EXPECT_FALSE(game.sees(added));
    game.tap("BTN_OK");
    game.expect(added);
    EXPECT_EQ(game.expect("RewardEffect/Sprite_Icon_").get<ui::Sprite>()->sprite(), "rewards/Icon_Coupon_Book")
        << "a use is no money";
    game.shot("coupon_thanks_use", 0.3);
    game.expectGone("RewardEffect");
    // The points and the announcement must both have run their course before the book is opened
    // and photographed.
    game.waitUntil([] { return UserInfoManager::Instance().REM_ZelkPoint_ == UserInfoManager::Instance().ZelkPoint_; },
                   "the purchase's points counted in");
    game.waitUntil([] { return sharedWindow<Panel_MoneyAnim>().IsAnimDone; }, "the announcement's end");
    openBook(game);
    // The digit is built from the count: with 3 uses at the start, '0' + 3 + 1 is '4'. This holds
    // up to a result of 9.
    EXPECT_EQ(game.text("Label_UsableCount_").back(), static_cast<char>('0' + uses + 1));
    // The thanks as the player finds it: the coupon in the book, with the use it brought.
    game.shot("coupon_thanks", 0.5);
    game.tap("BTN_Use");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([&] { return coupons.ListCount() == 0; }, "the coupon used");
    EXPECT_EQ(coupons.Usable_Count(), uses);
}

}  // namespace
}  // namespace zelk::test
