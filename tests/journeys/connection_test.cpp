/*
 * Drives the client from its web checks through the handshake with the game server to the login
 * and what follows it, against a practice server that the test steers from the same process. The
 * fixture stops the client after its version request, and a test then sets the logged-in state on
 * both ends by hand. After that the tests cut connections, let game time pass, send frames or
 * press buttons, and compare what the client shows with what the server has received. The server's
 * record of received frames is shared by the helpers and the tests: awaitHandshake empties it, so
 * later counts start from zero.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "foundation/app_signals.h"
#include "foundation/enums/login_state.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "journeys/shots.h"
#include "net/function_method.h"
#include "net/login_request_list.h"
#include "net/packet_manager.h"
#include "net/review_bonus_request.h"
#include "net/send_functions.h"
#include "net/send_functions_login.h"
#include "net/wire/codec.h"
#include "net/wire/connection_records.h"
#include "platform/device.h"
#include "practice_server/core/server.h"
#include "profile/protocol/profile_requests.h"
#include "shop/chance_item_manager_etc.h"
#include "shop/protocol/bonus_coupon_records.h"
#include "shop/protocol/catalogue_records.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/slot_records.h"
#include "support/fake_table.h"
#include "ui/layout.h"
#include "widgets/table/seat_info.h"

namespace zelk::test {
namespace {

using practice::Controls;
using practice::WebReply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kStartUpPath = "/CheckFunc/IsUpdateNow.php";
constexpr const char* kVersionPath = "/CheckFunc/Select_Version.php";
// Let pass before a test touches the connection, in the fixture and in the screenshot test, which
// builds a Journey of its own.
constexpr double kBootSeconds = 12;

// The connection on its own: the version reply is withheld, so that no login follows, and a test plays that part.
class Connection : public testing::Test {
protected:
    Connection() {
        // Withheld before any game time is asked for, so that a version request sent during the
        // wait goes unanswered too.
        server().controls().withhold<SC_RST_VERSION_CHECK>();
        game.wait(kBootSeconds);
    }

    practice::Server& server() { return game.server(); }
    static PacketManager& pump() { return *PacketManager::GetInst(); }
    static UserInfoManager& user() { return UserInfoManager::Instance(); }

    // The wait looks for exactly two frames, so the record is emptied first: a leftover frame
    // would count as one of the pair. Call it before letting more game time pass, since the
    // emptying would also throw away handshake frames that had already arrived.
    void awaitHandshake() {
        server().controls().forgetReceived();
        game.waitUntil([this] { return server().controls().receivedFrames().size() == 2; }, "the version request");
        EXPECT_THAT(server().controls().receivedFrames(), ElementsAre(SizeIs(27), SizeIs(267)));
        server().controls().forgetReceived();
        // The reply that would carry the login on is withheld, so the circle is taken down by
        // hand. answerBox expects it to be gone.
        PopupManager::GetInst()->OnOffWaitCircle(false);
    }

    // Needs the session that the handshake has opened, hence its place after awaitHandshake. It
    // sends nothing over the connection, so the frame record stays as it was, and the client
    // notices the new fields when game time next moves.
    void finishLogin() {
        server().session().logIn(server().accounts().create("ann", "Ann"));
        user().LoginSucceed_ = true;
        user().LoginState_ = LOGINSTATE::LS_AUTOLOGIN;
    }

    void logIn() {
        pump().CheckIsPossibleLogin();
        awaitHandshake();
        finishLogin();
    }

    // The text is read before the tap, because the tap may close the box or lead to the next one.
    // A wrong text is reported without ending the test, and the button is pressed all the same.
    void answerBox(const std::string& message, std::string_view button = "BTN_OK") {
        EXPECT_EQ(game.text("Label_Message_"), message);
        EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
        game.tap(button);
    }

    Journey game;
    // Declared after the game and therefore destroyed before it, which ends the resume test's
    // signal owner while the game still exists.
    engine::Object owner;
};

TEST_F(Connection, TroubleOnTheWebEndsInItsBoxAndOkTriesAgain) {
    // The text for a start-up check that brings no message of its own, whether the body is
    // unreadable, the status is 500 or the answer is late. A broken version reply gets the
    // internet text instead.
    const std::string maintenance = tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60);
    const std::tuple<const char*, WebReply, std::string> troubles[] = {
        {kStartUpPath, {.body = R"({"result": "0", "message": "Back at noon"})"}, "Back at noon"},
        {kStartUpPath, {.body = "<html>Bad gateway\xFF"}, maintenance},
        {kStartUpPath, WebReply::failure(500), maintenance},
        {kStartUpPath, {.body = "{}", .delay = 30}, maintenance},
        {kVersionPath, {.body = "[1, 2"}, tr(STRING_NUMBER::PLEASE_CHECK_INTERNET)},
    };
    for (const auto& [path, reply, message] : troubles) {
        SCOPED_TRACE(reply.body);
        server().web().override(path, reply);
        pump().CheckIsPossibleLogin();
        game.expect("Label_Message_");
        // Gives the slow reply its 30 seconds while the box is already up: the late body must
        // neither connect the client nor change the text that answerBox checks next.
        game.wait(reply.delay);
        EXPECT_FALSE(pump().IsConnected());

        // The page has to work again before OK is pressed, since the press starts the new attempt
        // at once.
        server().web().restore(path);
        answerBox(message);
        awaitHandshake();
        // The next case expects IsConnected to be false, so the connection just made has to go
        // first.
        pump().DisConnect();
        game.expectGone("Label_Message_");
    }
}

TEST_F(Connection, RequiredUpdateLeadsOnlyToTheStore) {
    const std::string store = "https://store.example/a";
    const std::string mirror = "https://mirror.example/b";
    // Result 9 stands here twice because url2 decides its outcome: with "not", OK opens url; with
    // an address, the text is the manual one and BTN_Cancel opens that address.
    const std::tuple<int, std::string, STRING_NUMBER, const char*, std::string> verdicts[] = {
        {2, "not", STRING_NUMBER::WORD_UT_MUST, "BTN_OK", store},
        {3, "not", STRING_NUMBER::WORD_UT_NEED_REMOVE, "BTN_OK", store},
        {9, "not", STRING_NUMBER::NEED_UPDATE_APP, "BTN_OK", store},
        {9, mirror, STRING_NUMBER::NEED_UPDATE_APP_MANUAL, "BTN_Cancel", mirror},
    };
    for (const auto& [result, url2, message, button, opened] : verdicts) {
        server().web().override(kVersionPath,
                                WebReply::json(Json::object({{"result", result}, {"url", store}, {"url2", url2}})));
        // The list of opened addresses grows from case to case, so each case counts from where it
        // began.
        const size_t openedBefore = platform::device().openedUrls().size();

        pump().CheckIsPossibleLogin();
        answerBox(tr(message), button);
        // Time in which a client that went on regardless would open a session, which the last
        // check of the case would find.
        game.wait(1);

        ASSERT_THAT(platform::device().openedUrls(), SizeIs(openedBefore + 1));
        EXPECT_EQ(platform::device().openedUrls().back(), opened);
        EXPECT_THAT(server().sessions(), IsEmpty());
    }
}

TEST_F(Connection, OfferedUpdateCanBeDeclined) {
    // The reply carries no address at all; declining has to reach the handshake without one.
    server().web().override(kVersionPath, {.body = R"({"result": 1})"});

    pump().CheckIsPossibleLogin();
    answerBox(tr(STRING_NUMBER::WORD_UT_SELECT), "BTN_Cancel");

    awaitHandshake();
}

TEST_F(Connection, GameServerThatIsDownCanBeTriedUntilItIsUp) {
    server().refuseConnections(true);
    pump().CheckIsPossibleLogin();
    // The first attempt and these four retries all fail, each ending in the same box. Before a
    // login there is no limit of three failures, unlike after one, where the third failure ends
    // the game.
    for (int attempt = 0; attempt < 4; ++attempt) answerBox(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY));

    // Lets the fourth retry be refused before the server opens, so that the connection comes from
    // the press that follows.
    game.wait(1);
    server().refuseConnections(false);
    answerBox(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY));

    awaitHandshake();
}

TEST_F(Connection, LoginRefusesWhatItWouldHaveToCutAndRetriesAfterTwoSeconds) {
    // A handler that does nothing leaves the login unanswered, so no reply moves the client on
    // before the record is read.
    server().on<CS_REQ_LOGIN>([](practice::Session&) {});
    pump().CheckIsPossibleLogin();
    awaitHandshake();
    // The longest values that still pass are 64 characters for the ID and 32 for the password. One
    // more in either, 65 or 33, makes Login return false.
    const std::string longestId(64, 'i');
    const std::string longestPassword(32, 'p');

    EXPECT_FALSE(SendFunctions::Login(longestId + "i", "p"));
    EXPECT_FALSE(SendFunctions::Login("i", longestPassword + "p"));
    SendFunctions::LoginDelay(longestId, longestPassword);
    // The two waits bracket the delay: nothing has arrived after 1.9 seconds, one login after 2.2.
    // The empty record also shows that the two refused calls sent nothing.
    game.wait(1.9);
    EXPECT_THAT(server().controls().received<CS_REQ_LOGIN>(), IsEmpty());
    game.wait(0.3);

    const auto logins = server().controls().received<CS_REQ_LOGIN>();
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0].UserID_, longestId);
    EXPECT_EQ(logins[0].Password_, longestPassword);
}

TEST_F(Connection, HeartbeatFollowsTenSilentSecondsAfterTheLogin) {
    // Held by reference, so it shows the frames that arrive later as well.
    const auto& frames = server().controls().receivedFrames();
    pump().CheckIsPossibleLogin();
    awaitHandshake();
    // Longer than the ten seconds of the heartbeat, yet nothing is sent, because the login is not
    // finished.
    game.wait(12);
    EXPECT_THAT(frames, IsEmpty());

    finishLogin();
    SendFunctions::ETC2_Send_FunctionMethod();
    // Silence counts from the request just sent: at 9.8 seconds it is still alone in the record,
    // at 10.2 the heartbeat has joined it.
    game.wait(9.8);
    EXPECT_THAT(frames, SizeIs(1));
    game.wait(0.4);

    EXPECT_THAT(frames, ElementsAre(SizeIs(12), Frame{9, 0, 0, 0, 0, 0, 0, 5, 0}));
}

TEST_F(Connection, LostConnectionIsOfferedAgainAndTheTableCatchesUp) {
    logIn();
    const auto& table = scenes().root().createChild().add<FakeTable>();
    server().dropConnections();
    // The loss is not announced at once: after 14.5 seconds there is still no box, and the test
    // looks for it after that.
    game.wait(14.5);
    EXPECT_FALSE(game.sees("Label_Message_"));

    answerBox(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY));
    awaitHandshake();
    // The lost connection has taken the state back from the LS_AUTOLOGIN that finishLogin set. The
    // table is left alone until the login is complete again, since a new handshake is not enough
    // for it to catch up.
    EXPECT_EQ(user().LoginState_, LOGINSTATE::LS_LOGIN);
    EXPECT_THAT(table.calls, IsEmpty());
    finishLogin();
    game.step();

    EXPECT_THAT(table.calls, ElementsAre("gate", "clear", "sync"));
}

TEST_F(Connection, SeatMarksReachOnlyAnOpenTable) {
    logIn();
    server().session().send(SC_USER_MARK_INGAME{.SeatIndex_ = 1});
    // The first mark has to arrive while no table exists. Without this wait it could still reach
    // the table added next, and the test would not show that such a mark is dropped and not kept
    // for later.
    game.wait(0.1);
    const auto& table = scenes().root().createChild().add<FakeTable>();
    server().session().send(SC_USER_MARK_INGAME{.SeatIndex_ = 3});
    game.wait(0.1);
    EXPECT_THAT(table.calls, ElementsAre("marks 3"));
}

TEST_F(Connection, AChanceItemIsRequestedOnlyWhenItCanBeUsed) {
    logIn();
    auto& table = scenes().root().createChild().add<FakeTable>();
    // The seat hangs below the table's node and is marked as the player's own.
    const auto view = ui::Layout::parse(table.node(), R"(<layout><table-seat name="Own" own="true"/></layout>)");
    auto& seat = view.node("Own").add<SeatInfo>();
    const struct {
        uint8_t switchedOn;
        int32_t count;
        bool inUse;
        bool playing;
        // The total expected so far, not the number for this row: the record is not emptied
        // between rows, so the one row that sends has to stay last. Each earlier row differs from
        // it in a single value, which shows that this value alone holds the request back.
        size_t requests;
    } cases[] = {{0, 3, false, false, 0},
                 {1, 0, false, false, 0},
                 {1, 3, true, false, 0},
                 {1, 3, false, true, 0},
                 {1, 3, false, false, 1}};
    for (const auto& [switchedOn, count, inUse, playing, requests] : cases) {
        // Handed straight to the manager, so the row's switch and count are in force without a
        // server reply.
        ChanceItemManager_ETC::Instance().Receive_Chance_Item_Info({.IsUse_ = switchedOn, .CurValue_ = count});
        table.playing = playing;
        seat.Chance_Item_Use(inUse);
        seat.OnBTN_Chance_Item_Use();
        game.wait(0.1);
        EXPECT_THAT(server().controls().received<CS_REQ_CHANCE_ITEM_USE>(), SizeIs(requests));
    }
}

TEST_F(Connection, ThreeFailedReconnectsEndTheGame) {
    logIn();
    // Refused before the drop, so that no reconnect can slip through between the two.
    server().refuseConnections(true);
    server().dropConnections();

    // Three presses make three failed attempts: the loss brings the first box, the first two
    // failures bring the same box again, and the third brings the internet box below.
    for (int attempt = 0; attempt < 3; ++attempt) {
        answerBox(tr(STRING_NUMBER::CUT_CONNECTION_WILLL_TRY));
        game.wait(1);
    }
    // The third failure does not quit by itself; the game ends with the OK on the last box.
    EXPECT_FALSE(game.hasQuit());
    answerBox(tr(STRING_NUMBER::PLEASE_CHECK_INTERNET));

    EXPECT_TRUE(game.hasQuit());
}

TEST_F(Connection, ResumeClaimsTheReviewBonusAndSynchronisesOrReportsTheLoss) {
    int losses = 0;
    logIn();
    // Takes off the listeners already connected, so the loss runs the counter below and nothing
    // else.
    appSignals().connectionLost.clear();
    appSignals().connectionLost.connect(owner, [&] { ++losses; });
    const auto& table = scenes().root().createChild().add<FakeTable>();
    user().IsClickReviewButton_ = true;

    game.pause(30);
    game.wait(0.2);
    EXPECT_THAT(table.calls, ElementsAre("gate", "clear", "sync"));
    EXPECT_TRUE(PopupManager::GetInst()->IsShowWaitCircle());
    game.pause(1);
    game.wait(0.2);
    // Two resumes have passed but one claim was sent, so the click on the review button counts
    // once.
    EXPECT_THAT(server().controls().received<CS_REQ_REVIEW_BONUS>(), SizeIs(1));
    EXPECT_EQ(losses, 0);

    server().dropConnections();
    // There is no wait after this pause: the resume itself has to report the loss, long before the
    // 14.5 seconds that pass without a box when the game stays in front.
    game.pause(1);
    EXPECT_EQ(losses, 1);
}

TEST_F(Connection, TheReviewBonusIsPaidOnceAndARefusalLeavesTheChipsAlone) {
    logIn();
    // Taken from the server's account before the claim, and used for both ends afterwards: the
    // client's chips and the account must show the same sum.
    const int64_t rewarded = server().session().account().chips + 1'000'000;
    SendFunctions::Req_Review_BONUS();
    answerBox(tr(STRING_NUMBER::GOT_REVIEW_BONUS, "1,000,000"));
    EXPECT_EQ(user().Chip_, rewarded);
    EXPECT_EQ(user().GetRivewBonus_, 1);

    // Clears the client's mark while the server's account stays as it is. The refusal then has to
    // set the mark to 1 again, show no box and move neither balance.
    user().GetRivewBonus_ = 0;
    SendFunctions::Req_Review_BONUS();
    game.wait(1);
    EXPECT_FALSE(game.sees("Label_Message_"));
    EXPECT_EQ(user().GetRivewBonus_, 1);
    EXPECT_EQ(user().Chip_, rewarded);
    EXPECT_EQ(server().session().account().chips, rewarded);
}

TEST_F(Connection, LoginRequestsGoOneAtATimeAndHoldThePopups) {
    using Unanswered = Request<Domain::GameCenter, 250>;
    logIn();
    Controls& controls = server().controls();
    // Changes the reply on its way out, so that a 1 in this place proves that the client has read
    // it and not merely moved on.
    controls.rewrite<SC_FUNCTION_METHOD>([](SC_FUNCTION_METHOD& switches) { switches.Method_[99] = 1; });
    LoginRequestList& list = LoginRequestList::Instance();
    // First in the list because it is answered: its reply lets the first unanswered request go,
    // and silence has to release the second.
    list.add(SendFunctions::ETC2_Send_FunctionMethod);
    for (int request = 0; request < 5; ++request) list.add([] { SendFunctions::SendPacket(Unanswered{}); });
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, "Welcome");

    SendFunctions::SendList();
    game.wait(1.5);
    EXPECT_EQ(user().FunctionMethod_[99], 1);
    EXPECT_THAT(controls.received<Unanswered>(), SizeIs(1)) << "released by the reply";
    game.wait(1);
    EXPECT_THAT(controls.received<Unanswered>(), SizeIs(2)) << "released by silence";
    // Two frames arrive but one request goes out. If the Baccarat frame released one as well, the
    // count would be four.
    server().session().send(Reply<Domain::Baccarat, 250>{});
    server().session().send(Reply<Domain::GameCenter, 250>{});
    game.wait(0.2);
    EXPECT_THAT(controls.received<Unanswered>(), SizeIs(3)) << "released by any frame but a table's";
    EXPECT_FALSE(game.sees("Welcome"));

    // Three of the five have gone, so the list still holds two when the connection ends, and the
    // popup must come up all the same.
    pump().DisConnect();
    game.expect("Welcome", 1);
}

// The own info, the in-app items, the slot machines' and the table slot's information and the gem items go out one
// after another, and the bonus coupons just before the game centre's slots, which end the list.
TEST_F(Connection, LoginRequestsAskTheShopAndTheSlotsInTheirPlaces) {
    logIn();
    Controls& controls = server().controls();
    // The message each of them sends, found by sending it alone.
    const auto idOf = [&](void (*request)()) {
        controls.forgetReceived();
        request();
        game.waitUntil([&] { return !controls.receivedFrames().empty(); }, "the request");
        return wire::messageIdOf(controls.receivedFrames().front()).value();
    };
    // Braced initialisers run from left to right, so each request is sent and read before the next
    // call empties the record.
    const std::vector<MessageId> expected{
        idOf(SendFunctions::ETC_Send_Req_MyInfo),      idOf(SendFunctions::SHOP_Req_ItemInAppList),
        idOf(SendFunctions::ETC_Send_SlotInfo),        idOf(SendFunctions::ETC_Send_InGameSlotInfo),
        idOf(SendFunctions::SHOP_Req_GemItemShopList), idOf(SendFunctions::SHOP_Req_BonusCouponList),
        idOf(SendFunctions::GC_Req_Slot_Info),
    };
    game.wait(1);
    controls.forgetReceived();
    SendFunctions::Init_SendList();
    SendFunctions::SendList();
    game.waitUntil([] { return LoginRequestList::Instance().empty(); }, "the login requests", 120);
    // An empty list means that the last request was taken off it, not that the server has received
    // it.
    game.wait(1);
    // The first time each of them is heard, in the order heard.
    std::vector<MessageId> heard;
    // Frames outside the expected set and repeats are passed over: A, X, B, A is heard as A, B.
    for (const Frame& frame : controls.receivedFrames()) {
        const std::optional<MessageId> id = wire::messageIdOf(frame);
        if (id && std::ranges::find(expected, *id) != expected.end() && std::ranges::find(heard, *id) == heard.end())
            heard.push_back(*id);
    }
    EXPECT_EQ(heard, expected);
}

// The game server follows each frame of the second miscellaneous domain with a lobby frame of a number that no message
// has: the login requests go on, and the client drops the frame without a word.
TEST_F(Connection, ALobbyFrameFollowsEachSecondMiscellaneousReplyAndTheClientDropsIt) {
    logIn();
    std::vector<MessageId> sent;
    // Leaves the frame untouched and notes its number, which gives the order in which the server
    // sends.
    server().controls().tamper = [&](MessageId id, Frame&) { sent.push_back(id); };
    std::vector<std::string> complaints;
    const log::Listener listener([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Warning) complaints.emplace_back(line);
    });
    const int64_t chips = user().Chip_;
    SendFunctions::Init_SendList();
    SendFunctions::SendList();
    game.waitUntil([] { return LoginRequestList::Instance().empty(); }, "the login requests", 120);
    game.wait(1);

    const MessageId filler(Domain::Lobby, 0);
    int replies = 0;
    for (size_t at = 0; at < sent.size(); ++at) {
        if (sent[at].domain != Domain::Etc2) continue;
        ++replies;
        // Guards the look at the following frame; a reply that ended the record would have no
        // filler after it.
        ASSERT_LT(at + 1, sent.size());
        EXPECT_EQ(sent[at + 1], filler) << "after " << toString(sent[at]);
    }
    // The lucky tickets, the keys, the card book and the keys' random box.
    EXPECT_GE(replies, 4);
    // Together with the check of each pair, equal counts leave no filler that follows anything
    // else.
    EXPECT_EQ(std::ranges::count(sent, filler), replies);
    EXPECT_THAT(complaints, IsEmpty());
    EXPECT_EQ(user().Chip_, chips);
}

// An unanswered one would hold every login up for two seconds.
TEST_F(Connection, PracticeServerAnswersEveryLoginRequest) {
    logIn();
    SendFunctions::Init_SendList();
    SendFunctions::SendList();

    const auto& frames = server().controls().receivedFrames();
    // A request without an answer holds the next one back for longer than half a second, so a step
    // in which the record does not grow means silence. The last frame received is then the one
    // left unanswered, and the message names it.
    while (!LoginRequestList::Instance().empty()) {
        const size_t before = frames.size();
        game.wait(0.5);
        ASSERT_GT(frames.size(), before) << "no answer to " << toString(wire::messageIdOf(frames.back()).value());
    }
}

TEST_F(Connection, BackKeyGoesToClaimsThenPanelsThenTheTableAndQuitsOnlyOnASecondPress) {
    HideGameObjectManager::Instance().Clear();
    auto& table = scenes().root().createChild().add<FakeTable>();
    // Makes a handler that takes the key once: it notes its name and returns true, and after that
    // returns false, which passes the press on. The name is copied into the handler because the
    // parameter ends with the call.
    const auto once = [&table](std::string name) {
        return [&table, name] {
            if (std::ranges::count(table.calls, name) > 0) return false;
            table.calls.push_back(name);
            return true;
        };
    };
    pump().claimBackKey(BackKeyClaim::WebView, table, once("web view"));
    pump().claimBackKey(BackKeyClaim::Tutorial, table, once("tutorial"));
    HideGameObjectManager::Instance().Add_HideGameObject(table.node(), once("panel"));

    // The first press goes to the tutorial and the second, which the tutorial declines, to the web
    // view. The third passes both and closes the panel, and the fourth finds all three spent and
    // reaches the table.
    for (int press = 0; press < 4; ++press) game.back();
    EXPECT_THAT(table.calls, ElementsAre("tutorial", "web view", "panel", "back"));

    table.node().destroy();
    game.back();
    game.expect(tr("PRESS_BACK_AGAIN_TO_QUIT"), 1);
    // After 2.1 seconds the prompt has lapsed, so the next press counts as a first one again. The
    // press straight after it quits.
    game.wait(2.1);
    game.back();
    EXPECT_FALSE(game.hasQuit());
    game.back();
    EXPECT_TRUE(game.hasQuit());
}

TEST_P(Shots, ConnectionLost) {
    Journey game(inLanguage());
    // Set before the boot time passes, so that no connection can be made ahead of the attempt
    // below.
    game.server().refuseConnections(true);
    game.wait(kBootSeconds);

    PacketManager::GetInst()->CheckIsPossibleLogin();
    game.expect("Label_Message_");
    game.shot("connection_lost");
}

}  // namespace
}  // namespace zelk::test
