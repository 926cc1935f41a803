// The period event against the practice server: a conversion refused for want of gems, one paid, and one cut short;
// the evening draw, its winning number in the coupon tab and its prize in the mailbox.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "events/coupon_manager_etc.h"
#include "events/panel_coupon.h"
#include "events/panel_user_goal.h"
#include "events/protocol/period_event_records.h"
#include "events/sp_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/shots.h"
#include "net/web/qv_download_texture.h"
#include "practice_server/events/period_event.h"
#include "social/invite_manager.h"
#include "social/mail_info_manager.h"
#include "social/panel_mail_v2.h"
#include "social/protocol/invite_records.h"
#include "support/table_peer.h"

namespace zelk::test {
namespace {

// Gives a reference into the practice server's own event state, so a test can read and drive the
// server's side directly and hold the client's CouponManager_ETC and labels against it.
practice::PeriodEvent& coupons(Journey& game) {
    return game.server().domain<practice::PeriodEvent>();
}

// Must start from the lobby, where BTN_Goal is. It returns only once the wait circle is down, so
// that callers read the counts and the issued list after the answer has come, not the state before
// it.
void openCouponTab(Journey& game) {
    game.tap("BTN_Goal");
    game.expect("Label_CouponCount_");
    game.waitUntil([] { return !PopupManager::GetInst()->IsShowWaitCircle(); }, "the issued list");
}

// Tries the price from both sides: 499 gems is one short and refused, 500 is just enough and
// leaves 0. The coupons then go from 3 to 2 and the issued numbers from 0 to 1, so the label turns
// from "3 (0)" into "2 (1)".
TEST_P(Shots, CouponEventConversion) {
    Journey game(inLanguage());
    game.reachLobby();
    // Being a reference, it shows the server's live balance later in the test. The balance has to
    // be set on both sides together: the client refuses by its own Gem_, while the server charges
    // the account.
    practice::Account& account = game.server().session().account();
    // As the balance stood when the client last heard it.
    account.gems = UserInfoManager::Instance().Gem_ = 499;
    openCouponTab(game);
    // Coupons held come first, the numbers issued stand in brackets. The substring match leaves
    // room for whatever words surround the figures.
    EXPECT_THAT(game.text("Label_CouponCount_"), testing::HasSubstr("3 (0)"));
    // The empty list says so rather than standing as a bare well.
    game.expect(tr("PERIOD_EVENT_NO_ENTRIES"));
    game.shot("coupon_tab");

    game.tap("Button_ChangeCoupon_");
    game.expect(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, 500));
    EXPECT_TRUE(game.sent<CS_REQ_CHANGE_COUPON_TO_ISSUED>().empty()) << "refused before asking";
    game.shot("coupon_no_gems");
    game.tap("BTN_OK");

    account.gems = UserInfoManager::Instance().Gem_ = 500;
    game.tap("Button_ChangeCoupon_");
    // This watches the server's list, which can be ahead of the screen; the label therefore gets a
    // wait of its own further down.
    game.waitUntil([&] { return coupons(game).of(account).issued.size() == 1; }, "the number");
    game.expect("004211");
    EXPECT_FALSE(game.sees(tr("PERIOD_EVENT_NO_ENTRIES")));
    // The request has to name the event that the client was told about, so its sequence is
    // compared with the one the manager holds.
    EXPECT_EQ(game.sent<CS_REQ_CHANGE_COUPON_TO_ISSUED>().back().EventSeq_, CouponManager_ETC::Instance().EventSeq());
    EXPECT_EQ(account.gems, 0);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, account.gems);
    game.waitUntil([&] { return game.text("Label_CouponCount_").find("2 (1)") != std::string::npos; }, "the counts");
    EXPECT_EQ(coupons(game).of(account).coupons, 2);
    game.shot("coupon_issued");
}

// The restart follows the tap at once, so the request may or may not have been served, and both
// outcomes pass. What must hold is that gems, coupons and numbers agree: with one number issued,
// 500 gems and one coupon are gone; with none, nothing has changed.
TEST(CouponJourney, AConversionCutMidwayIsPaidOnceAndListedAfterTheNewLogin) {
    Journey game;
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    // Copied by value, as the balance before the conversion is what the new login is measured
    // against.
    const int64_t gems = account.gems;
    openCouponTab(game);
    game.tap("Button_ChangeCoupon_");
    game.restart();
    game.reachLobby();
    practice::Account& again = game.server().session().account();
    const auto& kept = coupons(game).of(again);
    ASSERT_LE(kept.issued.size(), 1u);
    // size() is unsigned; the cast keeps the subtraction signed.
    EXPECT_EQ(again.gems, gems - 500 * static_cast<int64_t>(kept.issued.size()));
    EXPECT_EQ(kept.coupons, 3 - static_cast<int32_t>(kept.issued.size()));
    openCouponTab(game);
    EXPECT_THAT(game.text("Label_CouponCount_"),
                testing::HasSubstr(std::to_string(kept.coupons) + " (" + std::to_string(kept.issued.size()) + ")"));
    if (!kept.issued.empty()) game.expect(issuedNumberText(kept.issued.front()));
}

// The player starts with 3 coupons, so a grant of 2 makes 5. The manager's count and the top bar
// are waited for separately, because the label may follow later than the value.
TEST(CouponJourney, CouponsGrantedByTheServerFlyInAndTheTopBarShowsTheNewCount) {
    Journey game;
    game.reachLobby();
    const practice::Account& account = game.server().session().account();
    coupons(game).grant(account, 2);
    game.waitUntil([] { return CouponManager_ETC::Instance().CouponCount() == 5; }, "the grant");
    game.waitUntil([&] { return game.text("Label_Token_Coupon") == std::to_string(coupons(game).of(account).coupons); },
                   "the top bar's count");
}

// Looks in the client's list, not the server's, and knows the prize by its kind and amount alone.
// It serves as a wait condition twice over: for the mail's arrival, and negated for its
// collection.
bool prizeMailed() {
    return std::ranges::any_of(MailInfoManager::Instance().MailList_ETC, [](const MAIL_DATA& mail) {
        return mail.RewardInfo_.RewardType_ == REWARD_TYPE::CHIP && mail.RewardInfo_.RewardValue_ == 10'000'000;
    });
}

// Meant for an account with no number issued yet: the wait is for a list of exactly one, which a
// second call would find fulfilled before its own conversion had landed. It leaves the tab open,
// and callers then look for the number on screen themselves.
void convertOnce(Journey& game) {
    practice::Account& account = game.server().session().account();
    account.gems = UserInfoManager::Instance().Gem_ = 500;
    openCouponTab(game);
    game.tap("Button_ChangeCoupon_");
    game.waitUntil([&] { return coupons(game).of(account).issued.size() == 1; }, "the number");
}

// The draw is at ten in the evening, Korean time; the journey's day starts at nine.
TEST_P(Shots, CouponEventDrawPaysTheWinningNumberToTheMailbox) {
    Journey game(inLanguage());
    game.reachLobby();
    convertOnce(game);
    game.expect("004211");
    EXPECT_FALSE(game.sees(tr("PERIOD_EVENT_NO_ENTRIES")));
    EXPECT_FALSE(game.sees("Label_WinNumber_")) << "nothing drawn yet";
    // The account is looked up anew after the restart; the id kept here proves that the same
    // player came back, and so that the number drawn is his.
    const std::string id = game.server().session().account().id;

    // The new login has to fall after the evening's draw, since the winning number expected below
    // is not on show before it.
    game.restart(1.5);
    game.reachLobby();
    practice::Account& account = game.server().session().account();
    ASSERT_EQ(account.id, id);
    openCouponTab(game);
    EXPECT_EQ(game.text("Label_WinNumber_"), "004211");
    EXPECT_EQ(game.text("Label_RewardValue_"),
              ConstFunctions::GetStringWith3Dot(CouponManager_ETC::Instance().RewardValue()));
    // The label above was compared with the manager's own value, which would also match if both
    // were wrong; this pins the amount itself, the same one that prizeMailed looks for.
    EXPECT_EQ(CouponManager_ETC::Instance().RewardValue(), 10'000'000);
    game.shot("coupon_drawn");
    game.back();

    // The prize waits in the mailbox; collected, the top bar reads what the server holds.
    const int64_t before = account.chips;
    // Set before the mailbox opens, so that it comes up on the tab whose list prizeMailed reads.
    Panel_Mail_V2::TapMail = Panel_Mail_V2::TAP_MAIL_ETC;
    game.tap("BTN_Mail");
    game.expect("MailListView_");
    game.waitUntil(prizeMailed, "the prize's mail");
    game.shot("coupon_prize_mail");
    // Whatever its name says, this button collects: the mail leaves the list and its chips are
    // added to the account.
    game.tap("BTN_AllDeleteMail");
    game.waitUntil([] { return !prizeMailed(); }, "the collection");
    // At least, not exactly, so that chips from other mail taken with the same tap do not fail the
    // test.
    EXPECT_GE(account.chips, before + 10'000'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, account.chips);
    game.waitUntil([&] { return game.text("Plate_Chip/Label_Money") == ConstFunctions::GetChipsString(account.chips); },
                   "the top bar", 10);
}

TEST(CouponJourney, ADrawWhileThePlayerIsHereShowsTheNumberAtOnceAndAnEveningWithoutNumbersDrawsNothing) {
    Journey game;
    game.reachLobby();
    convertOnce(game);
    game.expect("004211");
    EXPECT_FALSE(game.sees(tr("PERIOD_EVENT_NO_ENTRIES")));
    // Runs the draw now instead of waiting for the evening. The winner comes back as a plain
    // number, 4211, which the tab shows padded to six digits as 004211.
    EXPECT_EQ(coupons(game).drawNow(), 4211);
    game.waitUntil([] { return CouponManager_ETC::Instance().WinNumber() == 4211; }, "the pushed event");
    // The wait above covered only the manager's value; closing and reopening the tab shows that a
    // fresh page displays it too.
    game.back();
    openCouponTab(game);
    EXPECT_EQ(game.text("Label_WinNumber_"), "004211");
    game.waitUntil(prizeMailed, "the prize's mail");
    // Counted only after the prize has arrived, or its own late mail would look like a second
    // payment.
    const size_t mails = MailInfoManager::Instance().MailList_ETC.size();

    // Only numbers issued since the last draw take part: with none, the old winner stands and nobody is paid twice.
    EXPECT_EQ(coupons(game).drawNow(), std::nullopt);
    // Gives a mistaken second mail time to arrive; a check made straight away would pass with one
    // still on its way.
    game.wait(1);
    EXPECT_EQ(MailInfoManager::Instance().MailList_ETC.size(), mails);
    EXPECT_EQ(CouponManager_ETC::Instance().WinNumber(), 4211);
}

// The event's pictures come from the web only: a record naming files on the player's machine draws neither the
// lobby's event button nor the detail page's picture, and the page still opens.
TEST(CouponJourney, PicturesThatAreNotWebAddressesAreNotLoaded) {
    Journey game;
    game.reachLobby();
    // Everything but the two addresses is ordinary, a running event with 3 coupons at 500 gems, so
    // the empty pictures can be put down to the addresses alone.
    game.server().session().send(SC_RST_PERIOD_EVENT{.Result_ = PERIOD_EVENT_STATE::RUNNING,
                                                     .CouponCount_ = 3,
                                                     .NeedGemCount_ = 500,
                                                     .URL_Button_ = "file:///etc/event/button.png",
                                                     .URL_Detail_ = "file:///etc/event/detail.png",
                                                     .EventSeq_ = 7});
    // The manager keeps the address as it was sent. The refusal shows one step later, in the
    // picture's url, which stays empty.
    game.waitUntil([] { return CouponManager_ETC::Instance().URL_Button().starts_with("file:"); }, "the record");
    game.wait(0.5);
    const Node& button = game.expect("QvDownLoadTexture_Event_Photo_");
    // Checked before the next line dereferences it: a missing child should fail the test, not
    // crash it.
    ASSERT_NE(button.find("Picture"), nullptr);
    const auto lobbyPicture = button.find("Picture")->get<QvDownLoadTexture>();
    ASSERT_TRUE(lobbyPicture);
    EXPECT_EQ(lobbyPicture->url, "");
    openCouponTab(game);
    game.tap("Button_Detail_");
    const auto detail = game.expect("QvDownLoadTexture_DetailPhoto_").get<QvDownLoadTexture>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->url, "");
}

TEST_P(Shots, CouponEventDetail) {
    Journey game(inLanguage());
    game.reachLobby();
    openCouponTab(game);
    game.tap("Button_Detail_");
    game.expect("QvDownLoadTexture_DetailPhoto_");
    game.shot("coupon_detail", 1);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Friends who join with the player's code, each from a device of their own, count at once in the open popup: three
// invitations earn the first entry, and the next login reads the same from the server.
TEST_P(Shots, SpecialEventCountsFriendsWhoJoinWithTheCode) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("QvDownLoadTexture_BTN_SP_Event_");
    game.expect("Label_EntryCount_");
    EXPECT_EQ(game.text("Label_InviteCount_"), "0");
    // The code may be there already; if not, sharing brings it, and the wait ends once the manager
    // holds one.
    if (game.text("Label_MyInviteCode_").empty()) {
        game.tap("BTN_Share");
        game.waitUntil([] { return !InviteManager::Instance().myCode().empty(); }, "the invite code");
        game.wait(0.5);
    }
    const std::string code = InviteManager::Instance().myCode();
    const int32_t couponsBefore = CouponManager_ETC::Instance().CouponCount();
    std::vector<std::unique_ptr<TablePeer>> friends;
    // Lets the journey move the friends' traffic along with its own. The vector is captured by
    // reference, so friends added later are pumped too, but the callback must be taken away before
    // they go.
    game.otherConnections = [&friends] {
        std::vector<ConnectionTraffic> traffic;
        for (const auto& person : friends) traffic.push_back(person->pump());
        return traffic;
    };
    // Three invitations make one entry, rounded down: 1 and 2 give 0, 3 gives 1. Each friend is a
    // new peer with a name of its own, friend1 to friend3, so none counts as a repeat.
    for (const auto& [invited, entries] : {std::pair{"1", "0"}, {"2", "0"}, {"3", "1"}}) {
        friends.push_back(std::make_unique<TablePeer>(game.server(), fmt::format("friend{}", invited)));
        CS_REQ_INVITE_CODE_INPUT input{};
        input.InviteCode_ = code;
        friends.back()->send(input);
        game.waitUntil([&] { return game.text("Label_InviteCount_") == invited; }, "the count");
        EXPECT_EQ(game.text("Label_EntryCount_"), entries) << invited;
    }
    // The entry is a coupon: it flies in and the top bar counts it, as the server does.
    const int32_t held = coupons(game).of(*game.server().accounts().find(UserInfoManager::Instance().UserID_)).coupons;
    // The count before came from the client and this one from the server, so the line also shows
    // that the two agreed to begin with.
    EXPECT_EQ(held, couponsBefore + 1);
    game.waitUntil([&] { return game.text("Label_Token_Coupon") == std::to_string(held); },
                   "the coupon on the top bar");
    // A code used twice, or the player's own, counts nothing.
    CS_REQ_INVITE_CODE_INPUT again{};
    again.InviteCode_ = code;
    friends.front()->send(again);
    // The label already reads 3, so a check without this pause would pass before a wrong fourth
    // count could show.
    game.wait(0.5);
    EXPECT_EQ(game.text("Label_InviteCount_"), "3");
    game.shot("special_event_counted", 1);
    // The order matters: first the callback that reads the friends, then their connections, then
    // the peers themselves.
    game.otherConnections = {};
    for (const auto& person : friends) person->dropOut();
    friends.clear();

    game.restart();
    game.reachLobby();
    game.tap("QvDownLoadTexture_BTN_SP_Event_");
    game.waitUntil([&] { return game.text("Label_InviteCount_") == "3"; }, "the count after the new login");
    EXPECT_EQ(game.text("Label_EntryCount_"), "1");
}

TEST_P(Shots, SpecialEventPopup) {
    Journey game(inLanguage());
    game.reachLobby();
    game.tap("QvDownLoadTexture_BTN_SP_Event_");
    game.expect("Label_EntryCount_");
    EXPECT_EQ(game.text("Label_EntryCount_"), "0");
    // With a goal of 3, a value of 7 earns 7 / 3 = 2 entries; the one left over earns nothing,
    // while the invitation label still shows all 7.
    game.server().session().send(SC_RST_SP_EVENT_CHANGE{.EventType_ = 1, .GoalValue_ = 3, .CurValue_ = 7});
    game.waitUntil([&] { return game.text("Label_EntryCount_") == "2"; }, "the entries");
    EXPECT_EQ(game.text("Label_InviteCount_"), "7");
    game.shot("special_event", 1);
}

}  // namespace
}  // namespace zelk::test
