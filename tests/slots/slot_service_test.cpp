/*
 * Plays the slot client against a practice server in the same process, over real HTTP requests and
 * game packets. Server, HTTP client and world are turned by hand on one thread, and a request
 * moves only while the test keeps polling them. A spin goes from the request through totals and
 * layout to a finish report, after which the client's balance must equal the server's account. The
 * tests also cover refusals, a machine closed while its reply is under way, failed transfers,
 * entering and leaving, and the bundles and records around the game.
 */
#include "practice_server/slots/slot_service.h"

#include <gmock/gmock.h>

#include "foundation/enums/reward_type.h"
#include "foundation/services/asset_bundle.h"
#include "practice_server/core/server.h"
#include "slots/model/result_layout.h"
#include "slots/protocol/slot_records.h"
#include "slots/protocol/slot_service_client.h"
#include "support/table_peer.h"
#include "support/test_platform.h"

namespace zelk::test {
namespace {

using namespace slots;
using practice::SlotService;

// Holds both ends of the service: the account that the server settles and the user, totals and
// layout that the client plays with. Comparing the two sides is how the tests find a difference.
class SlotServiceRoundTrip : public testing::Test, public TestPlatform {
protected:
    SlotServiceRoundTrip() {
        tables.ReQuestMakeStmbolData();
        layout.seed(17);
        tables.seed(23);
        // Entering on the account yields the index and password that the client must send with its
        // requests. The user keeps them as text.
        const auto credentials = service.enter(account);
        user.SetUserInfomation(std::to_string(credentials.userIndex), std::to_string(credentials.password), "Tester");
        // The address is set through a static call and so outlasts one client. It ends in a slash
        // because the request paths are appended to it.
        EXPECT_TRUE(WebRequest_Test::SetProcUrl(server.web().address() + std::string(SlotService::kPath) + "/"));
    }

    // Runs the request to its end, the server answering on this thread.
    void run(Routine routine) {
        const RoutineHandle handle = startRoutine(owner, std::move(routine));
        // All three must turn in each pass: the server answers, the HTTP client collects the
        // answer, and the world step lets the waiting routine go on. Leaving one out would keep
        // the loop running forever.
        while (handle.running()) {
            server.poll(0, std::chrono::milliseconds(1));
            http::client().poll(std::chrono::milliseconds(1));
            world.step();
        }
    }

    // One paid spin the way the reel controller runs it; false when the service refused it.
    bool spin(int64_t bet) {
        user.Update_BetTimes(bet);
        // Marks the client as waiting before the request starts.
        user.Set_RequestState(true, false);
        run(client.WebRequest_SpinRequest_POST(bet));
        // On a refusal the method ends here, so nothing is laid out and no finish is sent; finish
        // still holds the value of an earlier spin.
        if (!totals.UpdateSpinRequest()) return false;
        layout.ControlSharePoint(totals);
        finish = layout.Confirm_ControlSharePoint(totals);
        // The first attempt can fail when a bonus plan exceeds the win. The totals have then
        // turned the spin normal, so a second pass lays out the same win as an ordinary one.
        if (!layout.Confirmed()) {
            layout.ControlSharePoint(totals);
            finish = layout.Confirm_ControlSharePoint(totals);
        }
        user.Set_RequestState(false, false);
        if (finish)
            run(client.WebRequestScreenDataReQuest_POST(bet, finish->gameSeq, finish->paid, finish->unpaid,
                                                        finish->screenData));
        return true;
    }

    // Comes before the service and the account, which are references into it. Requests are kept so
    // that tests can read the fields that were sent.
    practice::Server server{{.seed = 9, .keepRequests = true}};
    SlotService& service = server.domain<SlotService>();
    practice::Account& account = server.accounts().create("slot-player", "Tester");
    Node& owner = world.scenes().root().createChild("MyGame");
    singletonUser user;
    singleton_PointManager tables;
    MainSlotCtrl totals{user};
    ResultLayout layout{user, tables};
    WebRequest_Test client{user};
    std::optional<SpinFinish> finish;
};

TEST_F(SlotServiceRoundTrip, ABalanceAndASpinTravelAsTheServiceSpeaksThem) {
    run(client.WebRequest_UserInfoRequest_POST());
    ASSERT_TRUE(user.IsServerAccess());
    EXPECT_EQ(user.Get_CurChip(), account.chips);

    const int64_t before = account.chips;
    // Sets the outcome of the next spin, which would otherwise be drawn by the service.
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 300});
    ASSERT_TRUE(spin(5));
    EXPECT_EQ(layout.winLines().totalpoint, 30);
    EXPECT_EQ(layout.winMoney(), 1500);
    // A bet of 5 costs 500 chips, and the win of 300 pays 300 * 5 = 1500.
    EXPECT_EQ(account.chips, before - 500 + 1500);
    EXPECT_EQ(user.Get_CurChip(), account.chips);

    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    ASSERT_TRUE(spin(25));
    const auto spins = server.web().received(std::string(SlotService::kPath) + "/sp_api/slot_spin");
    ASSERT_EQ(spins.size(), 2u);
    // The bet travels in units, 25, and not as the 2500 chips it costs.
    EXPECT_EQ(spins.back().field("BetAmount"), "25");
    EXPECT_EQ(spins.back().field("SlotKind"), "1");
    const auto finishes = server.web().received(std::string(SlotService::kPath) + "/sp_api/slot_spin_finish");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes.back().field("PaidAmount"), "0");
    EXPECT_EQ(finishes.back().field("LeftAmount"), "0");
    EXPECT_THAT(finishes.back().field("ScreenData"), testing::MatchesRegex("N[a-k]{20}"));

    // Not enough chips: refused, nothing taken, no finish.
    account.chips = 2999;
    // A bet of 30 costs 3000, one chip more than the account has. The helper does not check the
    // balance itself, so the refusal comes from the service.
    EXPECT_FALSE(spin(30));
    EXPECT_EQ(user.LastSpinResult(), N_SLOT_REQ_RESULT::SSR_FAILED_MONEY_UNDER);
    EXPECT_EQ(account.chips, 2999);
    // Still the two finishes from before, so the refused spin reported nothing.
    EXPECT_EQ(server.web().received(std::string(SlotService::kPath) + "/sp_api/slot_spin_finish").size(), 2u);
}

TEST_F(SlotServiceRoundTrip, TheShownBalanceAndLinesFollowTheServerOverManySpins) {
    run(client.WebRequest_UserInfoRequest_POST());
    account.chips = 50'000'000;
    // The account was changed directly on the server, so the client is given the same figure by
    // hand; otherwise the comparison would start out unequal.
    user.Update_CurChip(account.chips);
    std::map<MYSLOT_RESULTTYPE, int> kinds;
    const std::array<int64_t, 6> bets{1, 2, 3, 5, 10, 20};
    for (int game = 0; game < 1000; ++game) {
        ASSERT_TRUE(spin(bets[game % bets.size()])) << game;
        ++kinds[totals.Get_SlotResultType()];
        if (totals.Get_SlotResultType() == MYSLOT_RESULTTYPE::BONUSCONFIRM) {
            ASSERT_TRUE(finish);
            ASSERT_THAT(finish->screenData, testing::StartsWith("B"));
            // The free spins send nothing and show lines worth what each carries; with the three bonus symbols'
            // 40 points they make what the finish reported paid.
            BonusControl& bonus = layout.bonus();
            bonus.startCounter();
            // Switches the layout from the trigger grid to the planned free spins, which it now
            // shows one per call.
            totals.Set_SlotResultType(MYSLOT_RESULTTYPE::BONUS);
            int64_t shown = 40;
            for (int freeSpin = 0; !bonus.Endgame(); ++freeSpin) {
                // Read before the layout call, so that it belongs to the spin about to be shown.
                // The loop has no step of its own; the calls in it move the bonus forward.
                const int64_t points = bonus.GetCurruntOrder_Point();
                layout.ControlSharePoint(totals);
                // A spin that carries one point or less plays as a loss and must show no line, and
                // its point is left out of the sum.
                if (points > 1)
                    ASSERT_EQ(layout.winLines().totalpoint, points) << game << " " << freeSpin;
                else
                    ASSERT_EQ(layout.winLines().count, 0);
                shown += points > 1 ? points : 0;
            }
            EXPECT_EQ(shown * 10, finish->paid) << game;
            int added = 0;
            for (int spin = 0; spin < bonus.GetGOrderTotal(); ++spin) {
                const STR_BonusGame& game = bonus.order(spin);
                // An extra bonus symbol has the code 13 or 110 in a winning box and 10 in a losing
                // one.
                added += static_cast<int>(std::ranges::count_if(game.Box.bfill, [&](uint8_t code) {
                    return game.state == 1 ? code == 13 || code == 110 : code == 10;
                }));
            }
            // The counter counts down from 8 and up by each extra bonus symbol shown.
            EXPECT_EQ(bonus.remaining(), 8 + added - bonus.GetGOrderTotal()) << game;
            // Ends the bonus by hand, as the finish for the whole round was already sent with the
            // trigger spin.
            totals.Set_SlotResultType(MYSLOT_RESULTTYPE::NORMAL);
        } else if (totals.Get_SlotResultType() == MYSLOT_RESULTTYPE::NORMAL) {
            ASSERT_TRUE(finish);
            ASSERT_EQ(layout.winLines().totalpoint * 10, finish->paid) << game;
            // A win of 19 or less is reported as nothing paid and nothing unpaid, while from 20 on
            // the two must add up to the full win.
            ASSERT_EQ(finish->paid + finish->unpaid,
                      totals.Get_WinTotal100_Origin() > 19 ? totals.Get_WinTotal100_Origin() : 0);
        }
        ASSERT_EQ(user.Get_CurChip(), account.chips) << game;
        ASSERT_FALSE(user.IsServiceFailed());
    }
    // Shows that the run met both kinds of game, so that neither branch above went untested.
    EXPECT_GT(kinds[MYSLOT_RESULTTYPE::NORMAL], 900);
    EXPECT_GT(kinds[MYSLOT_RESULTTYPE::BONUSCONFIRM], 0);
}

TEST_F(SlotServiceRoundTrip, AFinishThatComesAfterTheMachineClosedIsNotApplied) {
    run(client.WebRequest_UserInfoRequest_POST());
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 300});
    user.Update_BetTimes(5);
    user.Set_RequestState(true, false);
    run(client.WebRequest_SpinRequest_POST(5));
    ASSERT_TRUE(totals.UpdateSpinRequest());
    layout.ControlSharePoint(totals);
    finish = layout.Confirm_ControlSharePoint(totals);
    ASSERT_TRUE(finish);
    user.Set_RequestState(false, false);
    // The balance after the bet was taken and before the win is settled, which the client must
    // still show at the end.
    const int64_t shown = user.Get_CurChip();

    // The finish runs on a scene of its own, so that destroying it ends that routine and leaves
    // the fixture's owner alone.
    Node& scene = world.scenes().root().createChild("Closing");
    const RoutineHandle handle = startRoutine(
        scene,
        client.WebRequestScreenDataReQuest_POST(5, finish->gameSeq, finish->paid, finish->unpaid, finish->screenData));
    const auto finishes = [&] {
        return server.web().received(std::string(SlotService::kPath) + "/sp_api/slot_spin_finish").size();
    };
    // The service has the report, and the client not yet its reply, when the machine closes.
    while (true) {
        server.poll(0, std::chrono::milliseconds(1));
        // The check has to stand between the two polls. One line later the client could already
        // have read the reply, and the case under test would be gone.
        if (finishes() > 0) break;
        http::client().poll(std::chrono::milliseconds(1));
        world.step();
    }
    scene.destroy();
    // Gives the reply ample time to arrive, so that the unchanged balance below does not merely
    // mean that it was still on its way.
    for (int step = 0; step < 200; ++step) {
        server.poll(0, std::chrono::milliseconds(1));
        http::client().poll(std::chrono::milliseconds(1));
        world.step();
    }
    EXPECT_FALSE(handle.running());
    // The service settled the game; the closed machine took nothing of its reply.
    EXPECT_EQ(account.chips, shown + 1500);
    EXPECT_EQ(user.Get_CurChip(), shown);
    EXPECT_FALSE(user.ReceivedRequest());
}

TEST_F(SlotServiceRoundTrip, AFailedTransferStopsTheMachineAndWrongCredentialsAreRefused) {
    // Addresses with other schemes are turned down, and the one set by the fixture stays in force.
    EXPECT_FALSE(WebRequest_Test::SetProcUrl("file:///etc"));
    EXPECT_FALSE(WebRequest_Test::SetProcUrl("javascript:alert(1)"));
    EXPECT_THAT(WebRequest_Test::ProcUrl(), testing::StartsWith("http://127.0.0.1:"));

    // Keeps the right user and changes the password alone, so the refusal must come from the
    // password.
    user.SetUserInfomation(user.GetUserID(), "1", "Tester");
    run(client.WebRequest_UserInfoRequest_POST());
    EXPECT_FALSE(user.IsServerAccess());

    // From here on the server answers with an error status. That is a failed transfer and not a
    // refusal by the game.
    server.web().override("/", practice::WebReply::failure(500));
    user.Set_RequestState(true, false);
    run(client.WebRequest_SpinRequest_POST(1));
    EXPECT_TRUE(user.IsServiceFailed());
    // The wait must end with the failure, or the machine would hang instead of showing its
    // diagnostic.
    EXPECT_FALSE(user.waitingRequest());
    EXPECT_TRUE(client.diagnosticVisible());
}

TEST_F(SlotServiceRoundTrip, TheGameServerSaysWhereTheMachineIsAndHandsOverItsCredentials) {
    TablePeer peer(server, "slot-visitor");
    peer.send(CS_REQ_GC_SLOT_INFO{});
    const auto info = peer.next<SC_GC_SLOT_INFO_2>();
    const GC_SLOT_INFO_DATA_2& machine = info.SlotInfo_[kDedaRidEntry];
    EXPECT_EQ(machine.IsUse_, 1);
    EXPECT_EQ(machine.SlotIndex_, SlotService::kSlotIndex);
    EXPECT_EQ(machine.RewardType_, REWARD_TYPE::CHIP);
    EXPECT_EQ(machine.DownUrl_, server.web().address() + "/slots/");
    // The client uses the address from the packet here, so the requests below also prove that the
    // announced address works.
    ASSERT_TRUE(WebRequest_Test::SetProcUrl(machine.ProcUrl_));
    for (size_t entry = 0; entry < info.SlotInfo_.size(); ++entry)
        if (entry != size_t{kDedaRidEntry}) EXPECT_EQ(info.SlotInfo_[entry].IsUse_, 0);

    // Index 4 is not the machine's index, so entering fails without credentials being issued.
    peer.send(CS_REQ_GC_SLOT_ENTER{.SlotIndex_ = 4});
    EXPECT_EQ(peer.next<SC_GC_SLOT_ENTER>().Result_, SLOT_ENTER_RESULT::SER_FAIELD_UNKNOWN);
    peer.send(CS_REQ_GC_SLOT_ENTER{.SlotIndex_ = machine.SlotIndex_});
    const auto entered = peer.next<SC_GC_SLOT_ENTER>();
    ASSERT_EQ(entered.Result_, SLOT_ENTER_RESULT::SER_SUCCESS);
    user.SetUserInfomation(std::to_string(entered.UserIndex_), std::to_string(entered.Password_), "Visitor");
    run(client.WebRequest_UserInfoRequest_POST());
    ASSERT_TRUE(user.IsServerAccess());
    EXPECT_EQ(user.Get_CurChip(), peer.account().chips);

    // A spin without a win leaves just the bet of 10 * 100 = 1000 chips taken, and the leave reply
    // has to show that balance.
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    ASSERT_TRUE(spin(10));
    peer.send(CS_REQ_GC_SLOT_LEAVE{.SlotIndex_ = machine.SlotIndex_});
    const auto left = peer.next<SC_GC_SLOT_LEAVE>();
    EXPECT_EQ(left.Result_, 0);
    EXPECT_EQ(left.CurChips_, user.Get_CurChip());
    // After leaving, the credentials open nothing.
    run(client.WebRequest_UserInfoRequest_POST());
    EXPECT_TRUE(user.IsServiceFailed());
}

TEST_F(SlotServiceRoundTrip, TheBundlesCarryTheVersionAndThePointTables) {
    const std::string folder = server.web().address() + "/slots/249/";
    std::optional<http::Response> version, data;
    // The routine uses the lambda's captures after it is suspended. This holds because the lambda
    // lives until the end of the full expression, and run returns only when the routine has
    // finished. Starting it without waiting would leave the captures dangling.
    run([&]() -> Routine { version = co_await http::get(folder + "version.txt"); }());
    run([&]() -> Routine { data = co_await http::get(folder + "dedarid_data"); }());
    ASSERT_TRUE(version && data);
    EXPECT_EQ(version->body, "249");
    const auto bundle = AssetBundle::decode(data->body);
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->assets.size(), 9u);
    const auto lion = readPointTable(bundle->assets.at("symbol_lion.bytes"));
    ASSERT_TRUE(lion);
    // Counts the entries that hold at least one combination; the decoded table may also contain
    // empty ones.
    EXPECT_EQ(std::ranges::count_if(*lion, [](const auto& entry) { return !entry.com.empty(); }), 2108);
}

TEST(SlotRecords, TextsAndIndexesStayInsideTheirFields) {
    SC_GC_SLOT_INFO_2 info;
    info.SlotInfo_[1].ProcUrl_ = "http://127.0.0.1:23503";
    // A filled text must come back unchanged from the round trip, and the unset one beside it must
    // come back empty.
    const auto back = PacketUtil::Deserialize<SC_GC_SLOT_INFO_2>(PacketUtil::Serialize(info));
    EXPECT_EQ(back.SlotInfo_[1].ProcUrl_, "http://127.0.0.1:23503");
    EXPECT_EQ(back.SlotInfo_[1].DownUrl_, "");
    SC_RST_SLOT_INFO slots;
    // Slots are numbered from 1 and the array from 0, so slot 10 is entry 9. Numbers outside 1 to
    // 10 give a null pointer, which callers have to check.
    EXPECT_EQ(slots.jackpotInfoOf(1), &slots.JackpotInfo_[0]);
    EXPECT_EQ(slots.jackpotInfoOf(10), &slots.JackpotInfo_[9]);
    EXPECT_EQ(slots.jackpotInfoOf(11), nullptr);
    EXPECT_EQ(slots.jackpotInfoOf(0), nullptr);
}

}  // namespace
}  // namespace zelk::test
