#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/badugi/in_game_manager_bd.h"
#include "harness/sent_requests.h"
#include "harness/slot_machine.h"
#include "lobby/protocol/enter_table.h"
#include "net/active_table.h"
#include "practice_server/core/session.h"
#include "practice_server/slots/slot_service.h"
#include "slots/reel_manager.h"
#include "slots/view/jackpot_ctrl.h"
#include "slots/view/sp_win_manager.h"
#include "stress/lobby_walks.h"
#include "stress/monkey.h"
#include "stress/stress.h"
#include "stress/table_changes.h"
#include "stress/way_home.h"
#include "support/expected_errors.h"

namespace zelk::test {
namespace {

constexpr int kGesturesPerEpisode = 500;

TEST_P(Stress, RandomGesturesLeaveAWayBackToTheLobby) {
    const int total = amount(150, 20'000);
    int done = 0;
    int inPlace = 0;
    int changesWithNowhereToGo = 0;

    const auto play = [&](Journey& game) {
        Monkey monkey(game, random_);
        const auto story = [&] { return monkey.story(); };
        // A poker table's change of table may find every table of the room tried already.
        TableChanges changes(game);
        const auto nowhereToGo = [&](const std::string& error) { return changes.endedWithNowhereToGo(error); };
        const int end = std::min(total, done + kGesturesPerEpisode);
        for (; done < end && !game.hasQuit(); ++done) {
            inPlace += isInPlace(game);
            monkey.act();
            if (reportErrors(story, nowhereToGo)) return;
        }
        SCOPED_TRACE(story());
        ASSERT_NO_THROW(returnToLobby(game));
        // Nothing unseen swallows touches.
        ASSERT_NO_THROW(game.openGame(GAME_TYPE::BACCARAT));
        reportErrors(story, nowhereToGo);
        changesWithNowhereToGo += changes.nowhereToGo();
    };
    playEpisodes(total, [&] { return done; }, [](Journey&) {}, play);
    fmt::print("{} gestures, {} of them in the place itself; {} changes of table found nowhere to go\n", done, inPlace,
               changesWithNowhereToGo);
}

// The family's windows and the dialogs within them, reached by their own buttons, each leave a way back.
TEST(FamilyWindowsStress, EveryButtonLeavesAWayBackToTheLobby) {
    EXPECT_NO_THROW(walkFromLobby("FamilyButton_", Stress::amount(1, 3), [](const std::string&, const Outing&) {}));
    Stress::reportErrors([] { return "the family's windows"; });
}

// A grand jackpot at two bet units, its pick brought to its pots or to its prize, and the way back from there.
void leaveAJackpotsPick(bool fromThePrize) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    game.tap("mUIB_UIBetUP");
    const practice::Account& account = game.server().session().account();
    const int64_t before = account.chips;
    game.server().domain<practice::SlotService>().queue({slots::N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND, 250000});
    game.tap("mUIB_SpinButton");
    const auto pick = [] { return ReelManager::GetInst()->jackpot().state(); };
    const auto pots = []() -> const slots::JackpotPick& { return ReelManager::GetInst()->layout().jackpot(); };
    game.waitUntil([&] { return pick() == 9; }, "the pots");
    if (fromThePrize) {
        for (int pot = 0; pot < slots::JackpotPick::kPots && !pots().allOpened(); ++pot) {
            if (!pots().opened(pot)) game.tap(fmt::format("mUIB_MeatPot_{}", pot));
        }
        game.waitUntil([] { return ReelManager::GetInst()->specialWin().CheckOnly_ForceStop(); }, "the count", 60);
        game.tap("Backdrop");
        game.waitUntil([&] { return pick() == 15; }, "the prize", 60);
    }
    ASSERT_NO_THROW(returnToLobby(game));
    // The spin's finish paid the prize before the pick began; the lobby shows it.
    EXPECT_EQ(account.chips, before - 200 + 500000);
    EXPECT_EQ(game.text("Plate_Chip/Label_Money"), ConstFunctions::GetStringWith3Dot(account.chips));
}

// The reel machine holds its player through a jackpot's pick, whatever the back key says: the way back opens its shut
// pots, lets the count run out, takes the prize's OK and leaves.
TEST(WayBackStress, PlaysAJackpotsPickOutAndLeavesTheMachine) {
    for (const bool fromThePrize : {false, true}) {
        SCOPED_TRACE(fromThePrize ? "from the prize" : "from the pots");
        leaveAJackpotsPick(fromThePrize);
    }
}

// Out of the hand, folding at the own turn if need be, the seat's button asks for another table of the room.
void changeTableAtBadugi(Journey& game) {
    const auto table = [] { return openTable<InGameManager_BD>(); };
    game.waitUntil([&] { return table()->mayChangeTable() || game.tapIfFree("1_Button_Die"); }, "a fold", 120);
    game.waitUntil([&] { return table()->mayChangeTable(); }, "the fold", 20);
    game.tap("Button_ChangeTable_");
}

// A Badugi room of the practice server has two tables that this edition plays at. From the second of them a change
// finds nothing left untried, asks for no table and, after its wait, says in the lobby that the room is full: an
// end that the walks above may meet, and pass over. The same wait after an entry that the server never answered
// stays a fault.
TEST(TableChangeStress, OnlyAChangeThatAskedForNoTableMayEndInItsWait) {
    constexpr std::string_view kLine = "방 입장 실패. 로비로 보냄";
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "nowhere left to go" : "the entry's answer lost");
        Journey game;
        game.reachLobby();
        game.enterTable(GAME_TYPE::BADUGI, Company::Others, 1);
        const auto seated = [](int leftBehind) {
            const auto table = openTable<InGameManager_BD>();
            return table && table->isSynced() && table->play().TableIndex_ != leftBehind;
        };
        game.waitUntil([&] { return seated(0); }, "the table");
        TableChanges changes(game);
        if (answered) {
            const int first = openTable<InGameManager_BD>()->play().TableIndex_;
            changeTableAtBadugi(game);
            game.waitUntil([&] { return seated(first); }, "the other table");
        } else {
            game.server().controls().withhold<SC_RST_ENTER_TABLE>();
        }
        const size_t asked = game.sent<CS_REQ_ENTER_TABLE_NEW>().size();
        changeTableAtBadugi(game);
        game.wait(5.5);
        EXPECT_TRUE(takeLoggedErrors().empty()) << "the wait is six seconds";
        game.waitUntil([] { return scenes().current() == "Lobby"; }, "the lobby", 3);
        const std::vector<std::string> errors = takeLoggedErrors();
        ASSERT_EQ(errors, std::vector<std::string>{std::string(kLine)});
        EXPECT_EQ(game.sent<CS_REQ_ENTER_TABLE_NEW>().size(), answered ? asked : asked + 1);
        EXPECT_EQ(changes.endedWithNowhereToGo(errors.front()), answered);
        EXPECT_FALSE(changes.endedWithNowhereToGo("another error"));
        game.expect(tr(STRING_NUMBER::ROOM_IS_FULL), 5);
    }
}

}  // namespace
}  // namespace zelk::test
