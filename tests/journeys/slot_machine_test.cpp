/*
 * Plays a slot machine from the lobby to its end states through a simulated game: a Journey taps
 * named widgets while the tests compare the ReelManager singleton, the practice server's account
 * and web requests, and the texts and boxes on screen. Outcomes are queued in the SlotService
 * before the tap that spins, since the service settles a spin when its request arrives. Waits
 * follow the machine's state numbers: 0 is idle, 1 to 7 are the turning reels, 30 is a win on
 * show, 33 a special win and 40 a jackpot. Queued amounts hold for one bet unit of 100 chips, and
 * ten chips at that bet show as one point. The Shots tests at the end walk the same paths mainly
 * to take pictures.
 */
#include "harness/slot_machine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/clock.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/particles.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "platform/preferences.h"
#include "practice_server/core/server.h"
#include "practice_server/core/session.h"
#include "practice_server/core/web_message.h"
#include "practice_server/slots/slot_service.h"
#include "slots/model/play_state.h"
#include "slots/protocol/slot_records.h"
#include "slots/reel_manager.h"
#include "slots/view/bonus_moving_wild.h"
#include "slots/view/each_reel.h"
#include "slots/view/jackpot_ctrl.h"
#include "slots/view/sp_win_manager.h"
#include "slots/view/ui_menu.h"
#include "ui/button.h"
#include "ui/inspect.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/widget.h"

namespace zelk::test {
namespace {

using practice::SlotService;
using slots::N_SPIN_BONUS_RESULT_TYPE;

// Dereferences the singleton unchecked, so it may be called only once the machine has been
// entered. A test that waits for the machine to appear has to test GetInst() for null first, as
// the update test does.
ReelManager& machine() {
    return *ReelManager::GetInst();
}

// Joins the digits of a label and drops everything else, so "3,000" gives 3000. Signs are lost and
// separate numbers run together, so it suits only labels that hold one number without a sign.
int64_t shownNumber(const std::string& text) {
    std::string digits;
    for (const char letter : text) {
        if (letter >= '0' && letter <= '9') digits += letter;
    }
    // A text without a digit gives -1, which no shown balance can equal, so an empty or still
    // loading label fails a comparison instead of passing for 0.
    return digits.empty() ? -1 : std::stoll(digits);
}

// The service answers one of its calls as usual, after the test has seen each request.
void watchCall(Journey& game, std::string_view call, std::function<void(const practice::WebRequest&)> seen) {
    // The service belongs to the game's server, so the handler may keep a reference to it after
    // this function returns.
    SlotService& service = game.server().domain<SlotService>();
    // The choice between the two calls is made here, once, and stored as a bool, so the handler
    // does not hold on to the string_view. Any name other than slot_spin_finish is answered as a
    // spin, so pass only slot_spin or slot_spin_finish.
    game.server().web().on(std::string(SlotService::kPath) + "/sp_api/" + std::string(call),
                           [&service, finish = call == "slot_spin_finish", seen](const practice::WebRequest& request) {
                               // The observer runs before the service answers, so it counts
                               // refused requests too. What it captures by reference must live as
                               // long as requests can still arrive.
                               seen(request);
                               return finish ? service.finish(request) : service.spin(request);
                           });
}

// The free spins' panel, at their start or their end, waits for the player's OK.
void closeBonusPanel(Journey& game, std::string_view picture = {}) {
    // The start and the end panel share this wait and the same OK button. A caller that closes
    // both calls it twice, in order, and the picture has to be taken before the tap that puts the
    // panel away.
    game.waitUntil([] { return machine().bonusPanelWaiting(); }, "the free spins' panel", 60);
    if (!picture.empty()) game.shot(picture, 0);
    game.tap("mUIButt_Ok");
}

// Expects no win count to be running: a tap during one only ends the count, and no spin would
// follow.
void spinToRest(Journey& game) {
    game.tap("mUIB_SpinButton");
    // The reels must first be seen beyond states 0 and 1. Without this wait the next one would be
    // satisfied at once by the idle state before the spin, and the caller would read the previous
    // result.
    game.waitUntil([] { return machine().state() != 0 && machine().state() != 1; }, "the reels");
    game.waitUntil(
        [] {
            // A spin without a win comes back to 0, while a win stays in 30 as its lines are
            // shown. In 30 the money count must be over as well, or the caller's next tap would be
            // spent on ending it.
            const uint8_t state = machine().state();
            return state == 0 || (state == 30 && machine().menu().WinDisplay_CheckDoneUpdateMoney());
        },
        "the reels to stop");
}

// Spins for that outcome; a first tap that only ends the last win's count is followed by the spin's own.
void spinFor(Journey& game, N_SPIN_BONUS_RESULT_TYPE type, int64_t amount) {
    // The tap that only ends a count sends no request, so the queued outcome is still there for
    // the second tap.
    game.server().domain<SlotService>().queue({type, amount});
    game.tap("mUIB_SpinButton");
    // A press that starts a spin leaves state 30 at once, so finding 30 right after the tap means
    // that the press was used up by the count.
    if (machine().state() == 30) game.tap("mUIB_SpinButton");
}

// The stop order's time, and the times at which the reels come to rest after it.
std::array<double, 5> stopTimes(Journey& game, double& orderedAt) {
    // State 7 is passed on the way to rest, so this must be called soon after the tap. The
    // caller's orderedAt is overwritten by each call.
    game.waitUntil([] { return machine().state() == 7; }, "the stop order");
    orderedAt = gameClock().now();
    // Zero stands for a reel not yet seen at rest. The game clock is well past zero by the time a
    // machine has been entered, so a real stop time cannot be mistaken for it.
    std::array<double, 5> stopped{};
    game.waitUntil(
        [&] {
            for (int reel = 0; reel < 5; ++reel) {
                // Only the first sighting of a stopped reel is kept. The times are therefore as
                // fine as the polling of waitUntil, and later polls do not move them.
                if (stopped[reel] == 0 && machine().reel(reel).GetSpinState(slots::EachReel::Stopped))
                    stopped[reel] = gameClock().now();
            }
            return std::ranges::all_of(stopped, [](double at) { return at > 0; });
        },
        "the reels to stop");
    return stopped;
}

// The same for a spin without a win whose grid does not tease: a teased fifth reel turns on for seconds.
std::array<double, 5> unteasedStopTimes(Journey& game, bool tapped, double& orderedAt) {
    // Plays up to ten spins, attempts 0 to 9, and gives the times of the first without a tease.
    // The tenth is returned whatever its grid holds, so the loop cannot run forever.
    for (int attempt = 0;; ++attempt) {
        game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
        game.tap("mUIB_SpinButton");
        // The tap on the reels has to come while they turn, before the stop order is waited for;
        // it asks for an early stop.
        if (tapped) game.tap("StopArea");
        const auto stopped = stopTimes(game, orderedAt);
        // Idle is needed before the loop spins again, because a tap on turning reels would not
        // start the next spin. The grid read below is then still the one of the spin just
        // measured.
        game.waitUntil([] { return machine().state() == 0; }, "idle");
        const slots::SlotGrid& grid = machine().layout().grid();
        // A tease needs the bonus symbol on both reel 0 and reel 2, so a grid that lacks it on
        // either one is fit for timing.
        if (!grid.reelHas(0, slots::Constants::Symbol_Bonus) || !grid.reelHas(2, slots::Constants::Symbol_Bonus) ||
            attempt == 9)
            return stopped;
    }
}

// Measures three ways of stopping with the same helper: the natural order, a tap that cuts it
// short, and quick spin. The natural times are kept as the yardstick for the tapped ones.
TEST(SlotMachine, TheReelsStopLeftToRightAThirdOfASecondApartOrAtOnceWhenTapped) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    double orderedAt = 0;
    const auto natural = unteasedStopTimes(game, false, orderedAt);
    // Each reel's stop is its delay, then the wait for the next wrap (at most a row at full speed) and the 13 steps of
    // the bounce. The order goes out before the machine has the result, which comes from the web by the wall clock, so
    // the stops are measured against the first.
    for (int reel = 0; reel < 5; ++reel) {
        // The delay before reel n is at least 0.3 n seconds after the order, so the fifth reel,
        // number 4, may not rest before 1.2 seconds have passed.
        EXPECT_GE(natural[reel] - orderedAt, 0.3 * reel) << reel;
        // Against the first reel the allowance is 0.8 seconds either way. The fifth reel's 1.2
        // seconds may thus measure anything from 0.4 to 2.0, and the strict order of the stops is
        // checked separately.
        EXPECT_LE(natural[reel] - natural[0], 0.3 * reel + 0.8) << reel;
        EXPECT_GE(natural[reel] - natural[0], 0.3 * reel - 0.8) << reel;
        if (reel > 0) EXPECT_GT(natural[reel], natural[reel - 1]) << reel;
    }

    const auto tapped = unteasedStopTimes(game, true, orderedAt);
    // After a tap the reels are only 0.015 seconds apart by delay, so the fifth has 0.06 + 0.8 =
    // 0.86 seconds at most. The comparison after the loop shows that the tap really shortened the
    // spread.
    for (int reel = 0; reel < 5; ++reel) EXPECT_LE(tapped[reel] - tapped[0], 0.015 * reel + 0.8) << reel;
    EXPECT_LT(tapped[4] - tapped[0], natural[4] - natural[0]);

    // With quick spin all five start together and stop together, each at its next wrap.
    game.tap("m_SetSystem_Butt");
    game.tap("Toggle_Quick_Sys");
    game.tap("mUIP_OKButton");
    // The timings below mean nothing unless the switch took effect, so the test ends here if it
    // did not.
    ASSERT_TRUE(machine().menu().IsQuickSpinOn());
    for (int spin = 0; spin < 3; ++spin) {
        const auto quick = unteasedStopTimes(game, false, orderedAt);
        // All the reels share one delay and may rest in any order, so the spread between the
        // earliest and the latest is measured, not the gap from reel to reel.
        EXPECT_LT(*std::ranges::max_element(quick) - *std::ranges::min_element(quick), 0.2) << spin;
    }
}

// Spins without a win until the grid teases: a bonus symbol on the first and the third reel.
TEST(SlotMachine, ATeaserKeepsTheFifthReelTurningAfterTheFourthAndSlowsItDown) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    bool teased = false;
    // Outcomes fix only the win, not the grid, so the test spins until a tease turns up, 100 times
    // at most. The spins before it are checked too: they must not slow the fifth reel.
    for (int spin = 0; spin < 100 && !teased; ++spin) {
        game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
        game.tap("mUIB_SpinButton");
        // By the stop order the grid has been laid out, which tells whether a tease is due before
        // any of it can be seen on the reels.
        game.waitUntil([] { return machine().state() == 7; }, "the stop order");
        const slots::SlotGrid& grid = machine().layout().grid();
        teased = grid.reelHas(0, slots::Constants::Symbol_Bonus) && grid.reelHas(2, slots::Constants::Symbol_Bonus);
        bool slowed = false;
        bool thirdFirst = false;
        bool fourthFirst = false;
        // Watches each frame, since the tease is a passing state that a check after the stop would
        // miss. The callback refers to locals of this loop pass, so it is cleared before they go
        // out of scope.
        game.afterEachFrame = [&] {
            const slots::EachReel& fifth = machine().reel(4);
            slowed |= fifth.spinState() == slots::EachReel::Tease;
            // Records a frame in which the fifth reel teases while the third already rests, the
            // reel whose bonus symbol completes the condition.
            if (fifth.spinState() == slots::EachReel::Tease && machine().reel(2).GetSpinState(slots::EachReel::Stopped))
                thirdFirst = true;
            if (!fifth.GetSpinState(slots::EachReel::Stopped) &&
                machine().reel(3).GetSpinState(slots::EachReel::Stopped))
                fourthFirst = true;
        };
        game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");
        game.afterEachFrame = nullptr;
        // Holds in both directions: a grid with the two bonus symbols must slow the fifth reel,
        // and a grid without them must not.
        EXPECT_EQ(slowed, teased) << spin;
        // The reels rest on the grid that was laid out, each row's sprite in its place.
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 4; ++row) {
                const slots::ms_WinDeatil& cell = grid.at(reel, row);
                // Three things have to agree for each cell: which sprite the reel holds in the
                // row, which symbol that sprite shows, and the height at which it stands. A reel
                // could show the right symbols one row off and pass the first two.
                EXPECT_EQ(machine().reel(reel).rowSprite(row), cell.spr) << reel << " " << row;
                EXPECT_EQ(machine().reel(reel).scrollingSymbol(cell.spr), cell.symbol) << reel << " " << row;
                EXPECT_FLOAT_EQ(machine().reel(reel).spriteY(cell.spr),
                                slots::singletonUser::GetInstance().GetFixPosY(row));
            }
        }
        // The order of the stops matters only for a teased spin; on the others thirdFirst stays
        // false, because it needs the tease state.
        if (!teased) continue;
        EXPECT_TRUE(thirdFirst);
        EXPECT_TRUE(fourthFirst);
        // The sparks of the anticipation die away once the grid has been looked at.
        game.wait(1.5);
        // The effect's node is still found after the tease; what must have ended is its playing.
        EXPECT_FALSE(game.expect("ReelEffect").get<engine::Particles>()->playing());
    }
    // Fails the test if 100 spins brought no tease, as the checks above would then have proved
    // nothing about one.
    EXPECT_TRUE(teased);
}

TEST(SlotMachine, DownloadsOnceEntersOnTheSecondTapSpinsAndLeavesWithTheSettledChips) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    // The balance is taken from the server's account, not from the screen, so the label is
    // compared with an independent figure.
    const int64_t before = game.server().session().account().chips;

    enterSlotMachine(game);
    EXPECT_EQ(shownNumber(game.text("mUILb_UserChip")), before);

    // 30 points at one bet unit: 300 chips, shown as lines worth 30 points.
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 300});
    spinToRest(game);
    // One unit stakes 100 chips, so a balance of 5,000 would end at 5,200. The same figure is then
    // expected in the server's account, on the machine's bar and in the lobby.
    const int64_t after = before - 100 + 300;
    EXPECT_EQ(game.server().session().account().chips, after);
    EXPECT_EQ(machine().winMoney(), 300);
    EXPECT_EQ(machine().layout().winLines().totalpoint, 30);
    // The label counts up over time while the account has already changed, so it is polled until
    // it arrives at the total.
    game.waitUntil([&] { return shownNumber(game.text("mUILb_UserChip")) == after; }, "the chips to count up");

    game.back();
    // The back key only asks whether to leave; this answer is what sends the player to the lobby.
    game.tap("BTN_OK");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
    // The lobby takes its balance over from the machine on leaving, so a win that was not settled
    // would show up here.
    EXPECT_EQ(UserInfoManager::Instance().Chip_, after);
    game.waitUntil([&] { return shownNumber(game.text("Label_Money")) == after; }, "the lobby's chips");
}

// Once downloaded, the machine's banner shows the chip it plays for in its lower right corner, inside its gold trim and
// its rounded corner, and clear of the symbols' window.
TEST(SlotMachine, TheDownloadedMachinesChipStandsInsideItsBannersCorner) {
    Journey game;
    game.reachLobby();
    openSlotSelection(game);
    game.tap("DedaRid_/Sprite_BG_");
    game.tap("Panel_Popup_/BTN_OK");
    // The chip's sprite appears on the banner only once the download is there, so its sight serves
    // as the sign of completion.
    game.waitUntil([] { return ui::findVisible("DedaRid_/Sprite_RewardType_") != nullptr; }, "the download");
    // The banner's picture has 10 units of room round it for its shadow; its frame is 1020 by 220, its corners
    // rounded by 28 and its symbols' window 360 by 148 from 570, 44 of the picture.
    const ScreenBox art = widgetOnScreen("DedaRid_/Sprite_BG_");
    // Screen points for one unit of the picture, kept apart for x and y. The picture measures 1040
    // by 240: the frame of 1020 by 220 with 10 units of room on each side.
    const Vec2 unit = (art.max - art.min) / Vec2(1040, 240);
    // Screen points run upwards.
    const auto part = [&](float left, float top, float right, float bottom) {
        // Picture units count downwards from the top left while screen points run up, so the
        // part's bottom becomes the box's lower edge. With top 44 and bottom 192, the box reaches
        // from 192 units below the picture's top up to 44 below it.
        return ScreenBox{{art.min.x + left * unit.x, art.max.y - bottom * unit.y},
                         {art.min.x + right * unit.x, art.max.y - top * unit.y}};
    };
    // Going 14 units in from the frame also clears the rounded corners: the inset corner lies 14
    // by 14 from the centre of the 28 unit arc, a distance of about 19.8, and so within it.
    const ScreenBox inside = part(10 + 14, 10 + 14, 1030 - 14, 230 - 14);
    const ScreenBox window = part(570, 44, 930, 192);
    const ScreenBox chip = widgetOnScreen("DedaRid_/Sprite_RewardType_");
    EXPECT_TRUE(inside.holds(chip)) << describe(chip) << " off " << describe(inside);
    // The chip must keep a distance of 4 picture units from the window; merely not touching it is
    // not enough.
    EXPECT_FALSE(chip.overlaps(window, 4 * unit.x)) << describe(chip) << " by " << describe(window);
}

// Only a machine that is open, at web addresses, gets its button in the selection window.
TEST(SlotMachine, AClosedMachineOrOneAtAnAddressThatIsNoWebAddressHasNoButton) {
    // An empty address stands for the practice server's own web address, which is valid. Each row
    // of the table therefore spoils at most one thing, and only the first row spoils none.
    struct Case {
        uint8_t isUse;
        std::string downUrl;
        std::string procUrl;
        bool shown;
    };
    // The loop variable hides the machine() helper inside this loop, so the helper cannot be
    // called here.
    for (const Case& machine : std::initializer_list<Case>{{1, "", "", true},
                                                           {2, "", "", false},
                                                           {1, "file:///tmp/slots/", "", false},
                                                           {1, "", "ftp://127.0.0.1/dedarid", false}}) {
        SCOPED_TRACE(std::to_string(machine.isUse) + machine.downUrl + machine.procUrl);
        Journey game;
        practice::Server& server = game.server();
        // The answer has to be replaced before the lobby is reached and the selection is opened,
        // so that no usual slot info gets in first. It captures the case by reference, which is
        // good for this pass of the loop.
        server.on<CS_REQ_GC_SLOT_INFO>([&](practice::Session& session) {
            SC_GC_SLOT_INFO_2 info;
            GC_SLOT_INFO_DATA_2& entry = info.SlotInfo_[slots::kDedaRidEntry];
            entry.SlotIndex_ = SlotService::kSlotIndex;
            entry.IsUse_ = machine.isUse;
            entry.RewardType_ = REWARD_TYPE::CHIP;
            entry.DownUrl_ = machine.downUrl.empty() ? server.web().address() + "/slots/" : machine.downUrl;
            entry.ProcUrl_ =
                machine.procUrl.empty() ? server.web().address() + std::string(SlotService::kPath) : machine.procUrl;
            session.send(info);
        });
        game.reachLobby();
        openSlotSelection(game);
        // There is no event to wait for when a button must stay away, so the window gets time in
        // which a wrongly offered one would appear.
        game.wait(1);
        EXPECT_EQ(game.sees("DedaRid_/Sprite_BG_"), machine.shown);
    }
}

TEST(SlotMachine, AnOlderDownloadIsUpdatedOnTheFirstTapAndEnteredOnTheNext) {
    Journey game;
    game.reachLobby();
    // Pretends that the bundle before the current one was downloaded. The number is written before
    // the selection opens, as the version shown there decides between update and entry.
    platform::preferences().setInt("version.txt", SlotService::kBundleVersion - 1);
    openSlotSelection(game);
    game.waitUntil([&] { return game.sees("DedaRid_/Sprite_RewardType_"); }, "the version");
    bool updating = false;
    // The download row with its update text is on screen only while the update runs, so it is
    // looked for in each frame. The row is tested first, so its label is read only when it is
    // there.
    game.afterEachFrame = [&] {
        updating |= game.sees("DownloadRow") && game.text("Label_DownLoad_") == tr(STRING_NUMBER::WORD_UPDATE_NOW);
    };
    game.tap("DedaRid_/Sprite_BG_");
    // A first download asks through a popup; an update starts from the tap itself without a
    // question.
    EXPECT_FALSE(game.sees("Panel_Popup_/BTN_OK"));
    game.waitUntil([] { return platform::preferences().getInt("version.txt") == SlotService::kBundleVersion; },
                   "the update");
    // Leaves time for an entry that might wrongly follow the update, before the checks that none
    // was sent and that the player is still in the lobby.
    game.wait(1);
    game.afterEachFrame = {};
    EXPECT_TRUE(updating);
    EXPECT_TRUE(game.sees("DedaRid_/Sprite_RewardType_"));
    EXPECT_TRUE(game.sent<CS_REQ_GC_SLOT_ENTER>().empty());
    EXPECT_EQ(UserInfoManager::Instance().SCENE_INDEX_, SCENE_INDEX::LOBBY);

    game.tap("DedaRid_/Sprite_BG_");
    // The instance may not exist yet while the scene changes, so it is tested for null before its
    // state is read.
    game.waitUntil([] { return ReelManager::GetInst() && ReelManager::GetInst()->state() == 0; }, "the machine");
    EXPECT_EQ(game.sent<CS_REQ_GC_SLOT_ENTER>().size(), 1u);
}

TEST(SlotMachine, AnEntryRefusedForWantOfChipsSaysSoAndLeavesTheLobbyUsable) {
    Journey game;
    game.reachLobby();
    openSlotSelection(game);
    game.waitUntil([&] { return game.sees("DownloadRow"); }, "the version");
    // The card is grey until its game is there.
    const auto card = [&] { return game.expect("DedaRid_/Sprite_BG_").get<ui::Sprite>()->color(); };
    // A red part below 1 shows that the card is tinted; after the download its colour must be
    // plain white, which leaves the picture as it is drawn.
    EXPECT_LT(card().r, 1);
    game.tap("DedaRid_/Sprite_BG_");
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([&] { return !game.sees("DownloadRow"); }, "the download");
    EXPECT_EQ(card(), Color::white());
    EXPECT_TRUE(game.sees("DedaRid_/Sprite_RewardType_"));

    // Only the server's account is lowered, while the client's own copy of the balance is left
    // alone, so the refusal has to come back from the server.
    game.server().session().account().chips = 50;
    game.tap("DedaRid_/Sprite_BG_");
    game.waitUntil(
        [&] {
            // The message is compared as well as the button, because the download's question used
            // the same popup and the same OK.
            return game.sees("Panel_Popup_/BTN_OK") &&
                   game.text("Panel_Popup_/Label_Message_") == tr(STRING_NUMBER::NEED_CHIP);
        },
        "the refusal");
    // A touch block left over from the entry would swallow every tap in the lobby. Opening the
    // winners' panel afterwards shows that taps get through again.
    EXPECT_FALSE(game.sees("Panel_TouchBlock"));
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("BTN_ShowWon");
    game.expect("Panel_WonPlayer_New_");
}

TEST(SlotMachine, ARefusedLeaveSaysWhyAndKeepsThePlayerInTheMachine) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    game.server().on<CS_REQ_GC_SLOT_LEAVE>([](practice::Session& session) {
        // The refusal carries a balance of 1, which differs from the player's, so taking over the
        // chips of a refused answer would be noticed below.
        session.send(SC_GC_SLOT_LEAVE{.Result_ = 3, .RewardType_ = REWARD_TYPE::CHIP, .CurChips_ = 1});
    });
    const int64_t chips = UserInfoManager::Instance().Chip_;
    game.back();
    game.tap("BTN_OK");
    const std::string why = tr(STRING_NUMBER::ERROR_OCCURRED) + "3";
    game.waitUntil([&] { return game.sees("Panel_Popup_/BTN_OK") && game.text("Panel_Popup_/Label_Message_") == why; },
                   "the refusal");
    game.tap("Panel_Popup_/BTN_OK");
    // Gives a late change of scene time to happen before the scene, the chips and the idle state
    // are checked.
    game.wait(2);
    EXPECT_EQ(UserInfoManager::Instance().SCENE_INDEX_, SCENE_INDEX::INGAME_DOVOVOR);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chips);
    EXPECT_EQ(machine().state(), 0);
}

// Runs the three classes of special win in one visit. From the second on, the spin starts out of
// the last win's state 30, which spinFor copes with.
TEST(SlotMachine, EachBigWinPlaysItsOwnEffectAndATapSkipsToTheEnd) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    // 200, 500 and 1,000 shown points: the first title of each class, with its statues.
    for (const auto [win, kind, title, rays] : {std::tuple{2000, 10, 0, Vec2{1000, 800}},
                                                {5000, 20, 1, Vec2{1200, 1000}},
                                                {10000, 30, 2, Vec2{1300, 1100}}}) {
        spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, win);
        game.waitUntil([] { return machine().state() == 33; }, "the special win");
        EXPECT_EQ(machine().winKind(), kind);
        EXPECT_EQ(machine().specialWin().winKind(), kind);
        game.waitUntil([] { return machine().specialWin().step() >= 2; }, "the effect");
        // Only the title and the statues of this class may be on screen, so the other two are
        // checked for absence as well as this one for presence.
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(game.sees(fmt::format("Title_{}", other)), other == title) << kind;
            EXPECT_EQ(game.sees(fmt::format("Statue1_{}", other)), other == title) << kind;
        }
        EXPECT_EQ(game.expect("StatueRays").get<ui::Sprite>()->size(), rays) << kind;
        // Before the beams are lit a tap does nothing.
        EXPECT_LT(machine().specialWin().step(), 4);
        // A stop is refused before the effect reaches step 4, and refused again after it has been
        // used, when the step is 5. Only the time between accepts a tap.
        EXPECT_FALSE(machine().specialWin().Check_ForceStopProcess());
        game.waitUntil([] { return machine().specialWin().CheckOnly_ForceStop(); }, "the count");
        game.tap("Backdrop");
        // Read straight after the tap with no wait: the counter must jump to the whole win and not
        // run on towards it.
        EXPECT_EQ(machine().specialWin().counter().GetCurrentCountMoney(), win) << kind;
        EXPECT_EQ(machine().specialWin().step(), 5);
        EXPECT_FALSE(machine().specialWin().Check_ForceStopProcess());
        game.waitUntil([] { return machine().state() == 30; }, "the end of the effect");
        EXPECT_FALSE(game.sees("SpWin_BG"));
    }
}

TEST(SlotMachine, AutoPlaySpinsByItselfAndTheBackKeyOnlyEndsIt) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    const int64_t before = game.server().session().account().chips;
    game.tap("mGOj_AutoSpin");
    EXPECT_TRUE(machine().menu().mb_autospinOn());
    // Each automatic spin stakes 100 chips, so the account falls by 300 over three spins that win
    // nothing.
    game.waitUntil([&] { return game.server().session().account().chips <= before - 300; }, "three spins");
    game.back();
    EXPECT_FALSE(machine().menu().mb_autospinOn());
    // The press was spent on ending auto play; the question about leaving would come only from a
    // further press.
    EXPECT_FALSE(game.sees("GOTO_LOBBY_QUESTION"));
}

// The back key is used and does nothing while the reels turn, a win counts or a big win plays: the top bar's back
// button then stands greyed, and is lit again wherever a press would act.
TEST(SlotMachine, TheBackButtonStandsGreyedWhileAPressWouldDoNothing) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    const auto live = [&] { return game.expect("BTN_GoTo_Lobby_").get<ui::Button>()->enabled(); };
    EXPECT_TRUE(live());
    // 2,500 chips are 250 points, enough for a special win, so this one spin passes through the
    // turning reels, the effect and the count, and the button is looked at in each.
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 2500});
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return machine().state() >= 1 && machine().state() <= 7; }, "the reels");
    EXPECT_FALSE(live());
    game.waitUntil([] { return machine().specialWin().step() == 4; }, "the special win");
    EXPECT_FALSE(live());
    game.tap("Backdrop");
    // State 30 alone is not enough, since the count may still be running in it and the button is
    // grey until that is done.
    game.waitUntil([] { return machine().state() == 30 && machine().menu().WinDisplay_CheckDoneUpdateMoney(); },
                   "the count's end");
    EXPECT_TRUE(live());
    game.tap("BTN_GoTo_Lobby_");
    game.expect(tr(STRING_NUMBER::GOTO_LOBBY_QUESTION));
    // Cancelling leaves the player in the machine, ready for the second half of the test.
    game.tap("BTN_Cancel");

    // With auto play on, a press ends it, even while the reels turn.
    game.tap("mGOj_AutoSpin");
    game.waitUntil([] { return machine().state() >= 1 && machine().state() <= 7; }, "the reels");
    EXPECT_TRUE(live());
    game.tap("BTN_GoTo_Lobby_");
    EXPECT_FALSE(machine().menu().mb_autospinOn());
    // With auto play ended the reels still turn, so a further press would do nothing and the
    // button goes grey at once.
    EXPECT_FALSE(live());
}

TEST(SlotMachine, AutoPlayEndsByItselfWhenTheBalanceNoLongerCoversTheBet) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    int spins = 0;
    watchCall(game, "slot_spin", [&](const practice::WebRequest&) { ++spins; });
    // The server's account and the client's copy are set together before the entry, so the two
    // agree and the end comes from the balance, not from a refusal.
    game.server().session().account().chips = 250;
    UserInfoManager::Instance().Chip_ = 250;
    enterSlotMachine(game);
    // A third outcome is queued although only two spins are expected: 250 falls to 150 and then to
    // 50, which no longer covers the stake of 100. A wrong third spin would win nothing and show
    // in the count.
    for (int spin = 0; spin < 3; ++spin) service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    game.tap("mGOj_AutoSpin");
    EXPECT_TRUE(machine().menu().mb_autospinOn());
    game.waitUntil([] { return !machine().menu().mb_autospinOn(); }, "auto play to end");
    game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");
    game.wait(2);
    EXPECT_EQ(spins, 2);
    EXPECT_EQ(game.server().session().account().chips, 50);
    EXPECT_EQ(shownNumber(game.text("mUILb_UserChip")), 50);
    // Auto play ends silently for want of chips; the message about them belongs to a player's own
    // press on the spin button.
    EXPECT_FALSE(game.sees("CheckChipMsg"));
}

// The lines of a win take their turns, then all its symbols light together, and the round begins again; in auto play
// with turbo the symbols light together at once and the next spin follows.
TEST(SlotMachine, TheLinesOfAWinTakeTurnsUntilTheNextSpinAndAutoPlayShowsThemAllAtOnce) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    SlotService& service = game.server().domain<SlotService>();
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 600});
    std::vector<int> shown;
    // Notes the line on show only when it changes, so a line that stays for many frames is one
    // entry and the list reads as the sequence seen.
    game.afterEachFrame = [&] {
        const int line = machine().lineOnShow();
        if (shown.empty() || shown.back() != line) shown.push_back(line);
    };
    spinToRest(game);
    // A reference into the machine's layout, not a copy: after each later spin it describes that
    // spin's lines, and the search for a single line below relies on it.
    const slots::STR_WinDisply& lines = machine().layout().winLines();
    ASSERT_GT(lines.count, 1) << "a win of several lines";
    // Seeing the first line a second time means that one whole round has passed and the next has
    // begun.
    game.waitUntil([&] { return std::ranges::count(shown, lines.M[0].line) >= 2; }, "the second round", 30);
    game.afterEachFrame = nullptr;
    std::vector<int> round;
    // Builds the expected round, closed by -1 for the time when no single line is on show and the
    // symbols light together. Lines a, b and c give a, b, c, -1.
    for (int i = 0; i < lines.count; ++i) round.push_back(lines.M[i].line);
    round.push_back(-1);
    // From the first line shown: each in turn, all together, and again.
    const auto first = std::ranges::find(shown, round.front());
    // What was noted before the first line, such as the -1 of the turning reels, is skipped by the
    // search; if the line was never noted there is nothing to compare.
    ASSERT_NE(first, shown.end());
    const std::vector<int> seen(first, shown.end());
    // Stops at the shorter list, so a missing entry cannot be read out of range; the size is
    // checked on its own. Three lines make a round of four, and the start of the second round
    // makes five seen.
    for (size_t i = 0; i < round.size() && i < seen.size(); ++i) EXPECT_EQ(seen[i], round[i]) << i;
    EXPECT_EQ(seen.size(), round.size() + 1);
    EXPECT_EQ(machine().state(), 30);

    // A single line stays drawn while its symbols blink.
    bool single = false;
    // Which amounts come out as one line is not known beforehand, so several small wins are tried
    // until one does, and the test fails if none does.
    for (const int win : {20, 30, 40, 50, 80, 100, 150, 200, 250}) {
        service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, win});
        spinToRest(game);
        if (lines.count != 1) continue;
        single = true;
        game.waitUntil([&] { return machine().lineOnShow() == lines.M[0].line; }, "the line", 3);
        // Waits through some blinking of the symbols, after which the same line must still be the
        // one on show.
        game.wait(1.2);
        EXPECT_EQ(machine().lineOnShow(), lines.M[0].line);
        break;
    }
    EXPECT_TRUE(single);

    // A spin without a win takes the machine out of state 30, so auto play starts from idle and
    // not from the last win.
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    spinToRest(game);
    game.tap("m_SetAutoPlay_Butt");
    game.tap("BTN_AutoStart");
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 600});
    int linesAlone = 0;
    // Adds one for each frame in which a single line is on show, so a total of 0 proves that no
    // line took a turn of its own.
    game.afterEachFrame = [&] { linesAlone += machine().lineOnShow() >= 0; };
    game.waitUntil([] { return machine().state() == 30; }, "the automatic win");
    // State 1 is the start of the following spin, which has to come by itself within the limit.
    game.waitUntil([] { return machine().state() == 1; }, "the next automatic spin", 10);
    game.afterEachFrame = nullptr;
    EXPECT_EQ(linesAlone, 0);
    game.back();
}

TEST(SlotMachine, EveryBetStepIsSentInBetUnits) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    const std::array<int64_t, 18> units{1,   2,   3,   5,    10,   20,   30,   50,    100,
                                        200, 300, 500, 1000, 2000, 3000, 5000, 10000, 20000};
    for (size_t step = 0; step < units.size(); ++step) {
        EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), units[step] * 100);
        // Only bets up to 3,000 chips are played. Those seven stakes add up to 71 units, 7,100
        // chips, and the dearer steps are checked by their label alone.
        if (units[step] * 100 <= 3000) {
            const int64_t before = game.server().session().account().chips;
            game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
            spinToRest(game);
            EXPECT_EQ(game.server().session().account().chips, before - units[step] * 100);
        }
        if (step + 1 < units.size()) game.tap("mUIB_UIBetUP");
    }
    // One press beyond the last step must change nothing: it stays at 20,000 units, 2,000,000
    // chips.
    game.tap("mUIB_UIBetUP");
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 2'000'000);
}

TEST(SlotMachine, TheFirstBetOrSpinPressAfterAWinOnlyEndsItsCountAndTheSecondActs) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    // Leaves the machine in the middle of a count. 1,500 chips are 150 points, below the 200 where
    // the special wins begin, so no effect has to be tapped away first.
    const auto countAWin = [&] {
        game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 1500});
        game.tap("mUIB_SpinButton");
        game.waitUntil([] { return machine().state() == 30 && !machine().menu().WinDisplay_CheckDoneUpdateMoney(); },
                       "the win to count");
    };
    countAWin();
    game.tap("mUIB_SpinButton");
    EXPECT_TRUE(machine().menu().WinDisplay_CheckDoneUpdateMoney());
    // The press finished the count but left the win on show; only the next press may leave state
    // 30.
    EXPECT_EQ(machine().state(), 30);
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    game.tap("mUIB_SpinButton");
    // Checked without a wait, because a press that spins changes the state at once. spinFor
    // depends on the same behaviour.
    EXPECT_NE(machine().state(), 30);
    game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");

    countAWin();
    game.tap("mUIB_UIBetUP");
    EXPECT_TRUE(machine().menu().WinDisplay_CheckDoneUpdateMoney());
    // The bet is still 100 after the first press, which only ended the count, and 200 after the
    // second.
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 100);
    game.tap("mUIB_UIBetUP");
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 200);
    EXPECT_FALSE(game.sees("mUIL_NewShowMoney"));
}

TEST(SlotMachine, AtFiveUnitsAWinOf300ShowsThirtyPointsAsFifteenHundredChipsAndReportsTheGrid) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    std::string screen;
    watchCall(game, "slot_spin_finish",
              [&](const practice::WebRequest& request) { screen = request.field("ScreenData"); });
    enterSlotMachine(game);
    // Three presses lead from one unit over two and three to five, the fourth step, and so to a
    // bet of 500.
    for (int step = 1; step < 4; ++step) game.tap("mUIB_UIBetUP");
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 500);
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 300});
    spinToRest(game);
    // The queued 300 is for one unit and is paid five times over, 1,500 chips. The points do not
    // grow with the bet: 300 gives 30 at one unit and at five.
    EXPECT_EQ(machine().winMoney(), 1500);
    EXPECT_EQ(machine().layout().winLines().totalpoint, 30);
    // The win display names a line and its pay in the player's language.
    game.waitUntil([&] { return game.sees("mUIL_LineInfo") && !game.text("mUIL_LineInfo").empty(); }, "a line's pay");
    const std::string lineText = game.text("mUIL_LineInfo");
    EXPECT_EQ(lineText.rfind("Line ", 0), 0u) << lineText;
    EXPECT_NE(lineText.find(" pays "), std::string::npos) << lineText;
    // One letter for the kind of spin and one for each of the 20 cells, five reels of four rows.
    // The size is asserted first because the checks after it take the string apart.
    ASSERT_EQ(screen.size(), 21u);
    EXPECT_EQ(screen.front(), 'N');
    EXPECT_TRUE(std::ranges::all_of(screen.substr(1), [](char letter) { return letter >= 'a' && letter <= 'k'; }));
}

TEST(SlotMachine, ARefusedSpinKeepsTheBalancePaysNothingSendsNoFinishAndEndsAutoPlay) {
    Journey game;
    game.reachLobby();
    int finishes = 0;
    // Counts the closing calls, which a refused spin must not make, as there is no result to
    // settle.
    watchCall(game, "slot_spin_finish", [&](const practice::WebRequest&) { ++finishes; });
    enterSlotMachine(game);
    // The machine's own balance before the bet. The server's account is set apart from it below,
    // so the two have to be compared separately at the end.
    const int64_t shown = slots::singletonUser::GetInstance().Get_CurChip();
    // The service knows of fewer chips than the machine shows: it refuses the bet.
    game.server().session().account().chips = 50;
    game.tap("mGOj_AutoSpin");
    game.waitUntil([] { return !machine().menu().mb_autospinOn(); }, "auto play to end");
    game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");
    EXPECT_EQ(slots::singletonUser::GetInstance().Get_CurChip(), shown);
    EXPECT_EQ(machine().winKind(), 0);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(game.server().session().account().chips, 50);
}

// A refusal says why over the reels, in the player's language: too few chips with the machine's own message.
TEST(SlotMachine, ARefusedSpinSaysWhy) {
    // The field why only names the case in a failure; closed chooses how the refusal is brought
    // about.
    struct Case {
        const char* why;
        bool closed;
        const char* en;
        const char* ko;
    };
    for (const Case& c : {Case{"money under", false, "You don't have enough chips.", "칩이 부족합니다."},
                          Case{"not active", true, "This slot machine is not open right now. Please try again later.",
                               "이 슬롯은 지금 운영하지 않습니다. 잠시 후 다시 시도해 주세요."}}) {
        for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::ENGLISH, LANGUAGE_TYPE::KOREAN}) {
            const bool english = language == LANGUAGE_TYPE::ENGLISH;
            SCOPED_TRACE(std::string(c.why) + (english ? " en" : " ko"));
            Journey game({.language = language});
            game.reachLobby();
            enterSlotMachine(game);
            // The cause is set up after the entry, so that the refusal meets the spin and not the
            // way into the machine. 50 chips do not cover the lowest stake of 100.
            if (c.closed) {
                game.server().domain<SlotService>().setActive(false);
            } else {
                game.server().session().account().chips = 50;
            }
            game.tap("mUIB_SpinButton");
            game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");
            EXPECT_EQ(game.text("mUILb_CheckChipMsg"), english ? c.en : c.ko);
        }
    }
}

TEST(SlotMachine, AFailedTransferStopsTheReelsShowsAnErrorAndTheMachineMayBeLeft) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    // The service is replaced after the entry by a page that holds none of the fields of a spin's
    // answer, so only the spin itself fails.
    game.server().web().on(std::string(SlotService::kPath) + "/sp_api/slot_spin",
                           [](const practice::WebRequest&) { return practice::WebReply{"<html>busy</html>"}; });
    game.tap("mUIB_SpinButton");
    game.expect("Panel_Popup_");
    game.tap("Panel_Popup_/BTN_OK");
    // The reels have no result to stop on, yet they must come to rest, or the player could not
    // leave.
    game.waitUntil([] { return machine().state() == 0; }, "the reels to stop");
    game.back();
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
}

TEST(SlotMachine, WithoutItsBalanceTheMachineSaysSoSpinsNothingAndMayBeLeft) {
    Journey game;
    game.reachLobby();
    int spins = 0;
    // Fails the balance request before the entry, so the machine never learns whose chips it plays
    // for.
    game.server().web().on(std::string(SlotService::kPath) + "/sp_api/userinfo",
                           [](const practice::WebRequest&) { return practice::WebReply::failure(503); });
    // Spins would fail here as well, but they are counted first; the expected count of 0 shows
    // that the machine did not even ask.
    game.server().web().on(std::string(SlotService::kPath) + "/sp_api/slot_spin", [&](const practice::WebRequest&) {
        ++spins;
        return practice::WebReply::failure(503);
    });
    enterSlotMachine(game, false);
    game.expect("Panel_Popup_");
    EXPECT_EQ(game.text("mUILb_UserNickName"), "Loading...");
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("mUIB_SpinButton");
    game.wait(1);
    EXPECT_EQ(machine().state(), 0);
    EXPECT_EQ(spins, 0);
    // The tap on the spin button must not bring up a second error.
    EXPECT_FALSE(game.sees("Panel_Popup_"));
    game.back();
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
}

// A second entry in the same run waits for the service's answer to its own entry, as the first did: while the service
// has not answered, the nickname reads as loading and a tap on the spin button sends nothing.
TEST(SlotMachine, ASecondEntryWaitsForTheServicesAnswerToIt) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    EXPECT_EQ(game.text("mUILb_UserNickName"), "Guest1001");
    game.back();
    game.tap("BTN_OK");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
    game.wait(1);

    int spins = 0;
    // Installed only after the first visit has been completed, so that visit's answer was good and
    // just the second entry goes without one.
    game.server().web().on(std::string(SlotService::kPath) + "/sp_api/userinfo",
                           [](const practice::WebRequest&) { return practice::WebReply::failure(503); });
    watchCall(game, "slot_spin", [&](const practice::WebRequest&) { ++spins; });
    enterSlotMachine(game, false);
    game.expect("Panel_Popup_");
    EXPECT_EQ(game.text("mUILb_UserNickName"), "Loading...");
    // The user object is a singleton that outlives the visit. If its access flag from the first
    // entry stayed set, the machine would spin on an old balance.
    EXPECT_FALSE(slots::singletonUser::GetInstance().IsServerAccess());
    game.tap("Panel_Popup_/BTN_OK");
    game.tap("mUIB_SpinButton");
    game.wait(1);
    EXPECT_EQ(spins, 0);
    EXPECT_EQ(game.text("mUILb_UserNickName"), "Loading...");
}

// The bet of a spin is the one it was sent with, until its win has been paid.
TEST(SlotMachine, WhileTheReelsTurnTheBetWindowStaysShut) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    SlotService& service = game.server().domain<SlotService>();
    const int64_t before = game.server().session().account().chips;
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 300});
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return machine().state() >= 1 && machine().state() <= 7; }, "the reels");
    game.tap("m_SetBet_Butt");
    // The board must stay shut while the reels turn. Should it open all the same, the next tap
    // tries to raise the bet, so that the checks of step, chips and win below would show the harm.
    EXPECT_FALSE(game.sees("Board"));
    if (game.sees("m_Bet_ButtonObj_0")) game.tap("m_Bet_ButtonObj_0");
    game.waitUntil(
        [] {
            const uint8_t state = machine().state();
            return state == 0 || (state == 30 && machine().menu().WinDisplay_CheckDoneUpdateMoney());
        },
        "the reels to stop");
    // Steps are counted from 1, so this is the first step, the one the spin was sent with.
    EXPECT_EQ(machine().menu().betStep(), 1);
    EXPECT_EQ(game.server().session().account().chips, before - 100 + 300);
    EXPECT_EQ(machine().winMoney(), 300);
    game.tap("m_SetBet_Butt");
    EXPECT_TRUE(game.sees("Board"));
}

// The pay table shows every row at once; its OK stands within its frame, clear of the rows and of the note, and shuts
// it.
TEST(SlotMachine, ThePayTablesOkStandsInItsFrameClearOfTheRowsAndShutsIt) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    game.tap("m_SetGameRule_Butt");
    // Within the frame's trim and rounded corners, 16 units in from its edges.
    const Node& board = game.expect("mUISpr_SetBoard");
    const engine::Rect edges = board.get<ui::Widget>()->rect();
    // Inside this box a button stays clear of the frame's trim and corners. The inset is in the
    // board's own units and is turned into screen points with the rest of the rectangle.
    const ScreenBox frame = onScreen(board, {edges.min + Vec2(16), edges.max - Vec2(16)});
    const ScreenBox ok = widgetOnScreen("mUIP_OKButton");
    EXPECT_TRUE(frame.holds(ok)) << describe(ok) << " outside " << describe(frame);
    const ScreenBox note = textOnScreen("PayNote");
    EXPECT_FALSE(ok.overlaps(note)) << describe(note);
    for (int row = 0; row < 9; ++row) {
        // The symbol is a child of its row's cell, so the parent's rectangle is measured, which
        // covers the whole cell and not the picture alone.
        const ScreenBox cell =
            onScreen(*game.expect(fmt::format("PaySymbol_{}", row)).parent(),
                     game.expect(fmt::format("PaySymbol_{}", row)).parent()->get<ui::Widget>()->rect());
        EXPECT_FALSE(ok.overlaps(cell)) << row << " " << describe(cell);
    }
    game.tap("mUIP_OKButton");
    game.expectGone("mUISpr_SetBoard");
}

// A jackpot plaque: its picture and the label of its prize, and where the art draws its dark well, as parts of the
// picture from its top left.
struct Plaque {
    // The corners of the well are fractions of the picture, counted down from its top, so they
    // hold at whatever size the plaque is drawn.
    std::string name;
    std::string prize;
    Vec2 wellMin;
    Vec2 wellMax;
};

// Numbers the three plaques 0 to 2 after the given name stems. The two small ones share a picture
// of 360 by 150, and the last has its own of 492 by 182, so the well's left edge is 91.4 / 360,
// about 0.25, on a small plaque and 104 / 492, about 0.21, on the last.
std::array<Plaque, 3> plaques(const std::string& picture, const std::string& prize) {
    const Vec2 smallMin{91.4f / 360, 68.0f / 150};
    const Vec2 smallMax{312.4f / 360, 107.0f / 150};
    return {{{picture + "0", prize + "0", smallMin, smallMax},
             {picture + "1", prize + "1", smallMin, smallMax},
             {picture + "2", prize + "2", {104.0f / 492, 82.0f / 182}, {444.0f / 492, 132.0f / 182}}}};
}

// The plaque writes its prize in the middle of its well and its name above the well, clear of it.
void expectWrittenInItsWell(Journey& game, const Plaque& plaque) {
    SCOPED_TRACE(plaque.name);
    const ScreenBox art = widgetOnScreen(plaque.name);
    const Vec2 span = art.max - art.min;
    // Screen points run upwards.
    const ScreenBox well{{art.min.x + plaque.wellMin.x * span.x, art.max.y - plaque.wellMax.y * span.y},
                         {art.min.x + plaque.wellMax.x * span.x, art.max.y - plaque.wellMin.y * span.y}};
    const ScreenBox prize = textOnScreen(plaque.prize);
    // Upright the prize must sit on the well's middle within 1.5 points; sideways it only has to
    // stay between the edges, as its width changes with the amount.
    EXPECT_NEAR(prize.centre().y, well.centre().y, 1.5) << describe(prize) << " in " << describe(well);
    EXPECT_GT(prize.min.x, well.min.x) << describe(prize) << " in " << describe(well);
    EXPECT_LT(prize.max.x, well.max.x) << describe(prize) << " in " << describe(well);
    // The name's capitals, some half the height of its line, stand a little above the well's top.
    const Node& name = *game.expect(plaque.name).children().front();
    const Ref<ui::Label> label = name.get<ui::Label>();
    // The origin is the text's top left in units that run upwards, so the line's lower edge is the
    // origin less the text's height.
    const Vec2 origin = label->textOrigin();
    const ScreenBox line =
        onScreen(name, {{origin.x, origin.y - label->textSize().y}, {origin.x + label->textSize().x, origin.y}});
    const float capitals = 0.5f * (line.max.y - line.min.y);
    EXPECT_GT(line.centre().y - capitals / 2 - 2, well.max.y) << describe(line) << " over " << describe(well);
}

// Each jackpot plaque writes its prize in the middle of the dark well that its art draws, and its name above the well,
// clear of it, at 16:9 and at 4:3, and so do the plaques over the pot pick.
TEST(SlotMachine, EachJackpotPlaqueWritesItsPrizeInItsWellAndItsNameAboveIt) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.pixels().x);
        Journey game({.screen = shape});
        game.reachLobby();
        enterSlotMachine(game);
        std::array<Plaque, 3> above = plaques("Plaque_", "Label_Plaque_");
        // The plaques over the reels have names in place of numbers, while their prize labels are
        // numbered, so only the names are replaced.
        above[0].name = "Plaque_Minor";
        above[1].name = "Plaque_Major";
        above[2].name = "Plaque_Grand";
        for (const Plaque& plaque : above) expectWrittenInItsWell(game, plaque);
        // The wide screen alone goes on to the pot pick; the narrow one ends with the plaques over
        // the reels.
        if (shape.pixels().x != 1280) continue;
        spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR, 15000);
        game.waitUntil([] { return machine().jackpot().state() == 9; }, "the pots", 60);
        for (const Plaque& plaque : plaques("mUISpr_PointBaseNTitles_", "mUILb_Point_"))
            expectWrittenInItsWell(game, plaque);
        // What to do stands on a plate of its own between the plaques and the pots.
        const ScreenBox plate = widgetOnScreen("PickPlate");
        EXPECT_TRUE(plate.holds(textOnScreen("Label_Pick"))) << describe(plate);
        for (int pot = 0; pot < 3; ++pot) {
            // A plaque's body ends 114 of its picture's 150 from the top, the grand one's 142 of 182; screen points
            // run upwards.
            const ScreenBox art = widgetOnScreen(fmt::format("mUISpr_PointBaseNTitles_{}", pot));
            const float bodyEnd = pot == 2 ? 142.0f / 182 : 114.0f / 150;
            // The plaque's body ends above its picture's lower edge. On a small plaque drawn 150
            // points high that is 114 below the top, so the plate may reach up into the lowest 36.
            EXPECT_LT(plate.max.y, art.max.y - bodyEnd * (art.max.y - art.min.y)) << pot << " " << describe(plate);
            EXPECT_FALSE(plate.overlaps(widgetOnScreen(fmt::format("mUIB_MeatPot_{}", pot)))) << pot;
        }
    }
}

// Each of the board's windows stands over the machine dimmed with ink, as every window of the game does; a tap on the
// dimmed machine shuts the window.
TEST(SlotMachine, EachWindowOfTheBoardDimsTheWholeScreenBehindItAndATapThereShutsIt) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    const ScreenBox screenBox{{0, 0}, screen().pixels()};
    for (const char* button : {"m_SetGameRule_Butt", "m_SetBet_Butt", "m_SetSystem_Butt", "m_SetAutoPlay_Butt"}) {
        SCOPED_TRACE(button);
        game.tap(button);
        const Node& shade = game.expect("SettingsBoard/Board/Blocker");
        const Ref<ui::Sprite> ink = shade.get<ui::Sprite>();
        ASSERT_TRUE(ink);
        // The colour is compared without its alpha, because what the player sees is the sprite's
        // alpha times that of its node; the product is checked next.
        EXPECT_EQ(ink->color().withAlpha(1), ui::color("ink"));
        EXPECT_NEAR(ink->color().a * shade.alpha(), 0.7, 0.01);
        EXPECT_TRUE(onScreen(shade, ink->rect()).holds(screenBox)) << describe(onScreen(shade, ink->rect()));
        // A corner of the screen, far from every window.
        game.press(Vec2(24));
        // Pressed and released at a point on the screen instead of by a widget's name, so that
        // whatever lies there gets the touch, as it would from a finger.
        game.release();
        game.wait(0.2);
        // A state of 0 means that no window of the board is open.
        EXPECT_EQ(machine().menu().mb_state, 0);
        game.expectGone("SettingsBoard/Board");
    }
}

TEST(SlotMachine, TheBetWindowCannotLowerTheFirstStepNorRaiseTheLast) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    const auto live = [&](std::string_view button) { return game.expect(button).get<ui::Button>()->enabled(); };
    game.tap("m_SetBet_Butt");
    // Button 0 raises the bet and button 1 lowers it; the step's ends are where one of them goes
    // dead.
    EXPECT_TRUE(live("m_Bet_ButtonObj_0"));
    EXPECT_FALSE(live("m_Bet_ButtonObj_1"));
    // 17 presses take the first step to the 18th, the last.
    for (int step = 1; step < 18; ++step) game.tap("m_Bet_ButtonObj_0");
    EXPECT_EQ(machine().menu().betStep(), 18);
    EXPECT_FALSE(live("m_Bet_ButtonObj_0"));
    EXPECT_TRUE(live("m_Bet_ButtonObj_1"));
    game.tap("m_Bet_ButtonObj_1");
    EXPECT_EQ(machine().menu().betStep(), 17);
    EXPECT_TRUE(live("m_Bet_ButtonObj_0"));
    game.tap("mUIP_OKButton");
}

TEST(SlotMachine, TheBetStepAndTheAutoSpinCountSurviveReentryAndTooFewChipsSendNothing) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    for (int step = 1; step < 6; ++step) game.tap("mUIB_UIBetUP");
    // The board's bet window moves the same step, and shows it.
    game.tap("m_SetBet_Butt");
    // Five presses on the bar lead to the sixth step, 20 units, and this one to the seventh, 30
    // units or 3,000 chips.
    game.tap("m_Bet_ButtonObj_0");
    EXPECT_EQ(shownNumber(game.text("m_Bet_Label_0")), 3000);
    EXPECT_NE(game.text("m_Bet_Label_1").find('7'), std::string::npos) << game.text("m_Bet_Label_1");
    game.tap("mUIP_OKButton");
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 3000);
    game.tap("m_SetAutoPlay_Butt");
    // The slider goes to 50, a number that differs from the least count, so the choice can be told
    // from a default.
    game.drag("Slider_AutoCount", {2, 0});
    EXPECT_EQ(machine().menu().chosenAutoSpins(), 50) << game.text("Label_AutoCount");
    EXPECT_NE(game.text("BTN_AutoStart").find("(50)"), std::string::npos) << game.text("BTN_AutoStart");
    game.tap("BTN_AutoStart");
    EXPECT_TRUE(machine().menu().mb_autospinOn());
    game.back();
    game.waitUntil([] { return machine().state() == 0 || machine().state() == 30; }, "the last automatic spin");
    // Leaves time for a last win to be counted, since the back key does nothing during a count.
    game.wait(8);
    game.back();
    game.tap("Panel_Popup_/BTN_OK");
    game.waitUntil([] { return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY; }, "the lobby");
    // Past the moment when the lobby offers a refill to a player who comes back from a game this short of chips.
    game.wait(1);

    // One chip less than the stake of 3,000, on the server and in the client's copy alike, so the
    // machine itself can tell that the bet is not covered.
    game.server().session().account().chips = 2999;
    UserInfoManager::Instance().Chip_ = 2999;
    int spins = 0;
    watchCall(game, "slot_spin", [&](const practice::WebRequest&) { ++spins; });
    enterSlotMachine(game);
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 3000);
    EXPECT_EQ(machine().menu().betStep(), 7);
    game.tap("mUIB_SpinButton");
    game.wait(1);
    EXPECT_EQ(machine().state(), 0);
    // The player is told on the screen and no request leaves the machine, so the account stays at
    // 2,999.
    EXPECT_TRUE(game.sees("CheckChipMsg"));
    EXPECT_EQ(game.server().session().account().chips, 2999);
    EXPECT_EQ(spins, 0);
}

// The machine may end without the back key: the app is closed, or the connection is lost.
TEST(SlotMachine, TheAutoPlayWindowCountsTwoAtLeastAndLeftByItsExitLeavesASingleSpin) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    game.tap("m_SetAutoPlay_Butt");
    // Dragged far past the slider's left end, which has to hold at its least count of 2.
    game.drag("Slider_AutoCount", {-2000, 0});
    EXPECT_EQ(machine().menu().chosenAutoSpins(), 2);
    game.back();
    EXPECT_EQ(machine().menu().mb_state, 0);
    // Leaving the window by the back key throws the choice away: the count goes from 2 to 0, and
    // auto play then makes just one spin.
    EXPECT_EQ(machine().menu().chosenAutoSpins(), 0);

    int spins = 0;
    watchCall(game, "slot_spin", [&](const practice::WebRequest&) { ++spins; });
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
    game.tap("mGOj_AutoSpin");
    game.waitUntil([&] { return spins == 1; }, "the automatic spin");
    game.waitUntil([] { return machine().state() == 0; }, "its end");
    // Long enough for a second automatic spin to start, if one were wrongly to follow.
    game.wait(3);
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(machine().menu().mb_autospinOn());
}

TEST(SlotMachine, ThePlayModeIsKeptWhenTheAppClosesInsideTheMachine) {
    Journey game;
    game.reachLobby();
    enterSlotMachine(game);
    for (int step = 1; step < 4; ++step) game.tap("mUIB_UIBetUP");
    game.tap("m_SetSystem_Butt");
    game.tap("Toggle_Quick_Sys");
    game.tap("mUIP_OKButton");
    ASSERT_TRUE(machine().menu().IsQuickSpinOn());

    // The app starts anew without the machine having been left, so the step and the switch must
    // have been stored by then and not on the way out.
    game.restart();
    game.reachLobby();
    enterSlotMachine(game, false);
    EXPECT_EQ(machine().menu().betStep(), 4);
    EXPECT_TRUE(machine().menu().IsQuickSpinOn());
    // Step 4 is five units, so the label too must show the kept bet.
    EXPECT_EQ(shownNumber(game.text("mUILb_UserBet")), 500);
}

TEST(SlotMachine, ABonusPlaysItsFreeSpinsWithoutAskingAndPaysWhatItReported) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    // Stays at -1 until the closing call has been seen, so a missing report differs from a payment
    // of 0.
    int64_t reported = -1;
    int spins = 0;
    watchCall(game, "slot_spin_finish",
              [&](const practice::WebRequest& request) { reported = request.number("PaidAmount"); });
    // Counts the requests for spins. The free spins must add none, so the whole bonus comes out of
    // the single answer to the paid spin.
    watchCall(game, "slot_spin", [&](const practice::WebRequest&) { ++spins; });
    enterSlotMachine(game);
    const int64_t before = game.server().session().account().chips;
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 900});
    game.tap("mUIB_SpinButton");
    closeBonusPanel(game);
    game.waitUntil([] { return machine().totals().Get_SlotResultType() == slots::MYSLOT_RESULTTYPE::BONUS; },
                   "the free spins");
    EXPECT_EQ(machine().layout().bonus().remaining(), 8);
    EXPECT_EQ(game.text("mUILb_FreeSpin_No"), "8");
    // No auto play is offered in the free spins: its button goes whole, not leaving its bare disc.
    EXPECT_FALSE(game.sees("mGOj_AutoSpin"));
    // Every extra bonus symbol shown adds a free spin to the counter, which pops up by one for each.
    int extraSymbols = 0;
    const slots::BonusControl& bonus = machine().layout().bonus();
    // The free spins are all known from the start, so the extra symbols can be counted here,
    // before they are shown. Which codes count depends on the spin's state: 13 and 110 in state 1,
    // and 10 otherwise.
    for (int spin = 0; spin < bonus.GetGOrderTotal(); ++spin) {
        const slots::STR_BonusGame& freeSpin = bonus.order(spin);
        extraSymbols += static_cast<int>(std::ranges::count_if(freeSpin.Box.bfill, [&](uint8_t code) {
            return freeSpin.state == 1 ? code == 13 || code == 110 : code == 10;
        }));
    }
    int64_t counter = 8;
    int pops = 0;
    int jumps = 0;
    // The marks of extra spins are gone before the next free spin turns.
    int marksWhileSpinning = 0;
    game.afterEachFrame = [&] {
        if (game.sees("mUILb_FreeSpin_No")) {
            const int64_t shown = shownNumber(game.text("mUILb_FreeSpin_No"));
            // A rise by exactly one with the label enlarged is a pop, and any other rise is a
            // jump. From 8, a step to 9 while scaled up is a pop, and 8 to 10 a jump. A fall is
            // only taken over, as a free spin played lowers the counter.
            if (shown > counter)
                ++(shown == counter + 1 && game.expect("mUILb_FreeSpin_No").scale().x > 1 ? pops : jumps);
            counter = shown;
        }
        const uint8_t state = machine().state();
        // The marks may stand between the spins, so only states 1 to 7, the turning reels, are
        // looked at.
        if (state < 1 || state > 7) return;
        for (int mark = 0; mark < 15; ++mark) marksWhileSpinning += game.sees(fmt::format("PlusSpin_{}", mark));
    };
    ASSERT_GT(reported, 0);
    const int64_t afterBet = before - 100 + reported;
    // The account already holds the whole bonus while the free spins are still being played; they
    // only show what has been settled.
    EXPECT_EQ(game.server().session().account().chips, afterBet);
    game.waitUntil([] { return machine().bonusPanelWaiting(); }, "the free spins' result", 240);
    // The result's lines stand in its frame, the amount's well as near under the title as the title under the top.
    const ScreenBox frame = widgetOnScreen("ResultFrame");
    const ScreenBox title = widgetOnScreen("ResultTitle");
    const ScreenBox well = widgetOnScreen("ResultWell");
    for (const ScreenBox& line : {title, well, textOnScreen("m_Result_Totalfreelabel"), widgetOnScreen("mUIButt_Ok")})
        EXPECT_TRUE(frame.holds(line)) << describe(line) << " outside " << describe(frame);
    const auto half = [](const ScreenBox& box) { return (box.max.y - box.min.y) / 2; };
    // The gap between two boxes is the distance of their centres less half of each height. With
    // centres 70 apart and halves of 20 and 25 the gap is 25, which would pass against 30 over the
    // title, as up to 45 is allowed.
    const float under = std::abs(title.centre().y - well.centre().y) - half(title) - half(well);
    const float over = half(frame) - std::abs(title.centre().y - frame.centre().y) - half(title);
    EXPECT_LE(under, 1.5f * over) << "title " << describe(title) << ", well " << describe(well) << ", frame "
                                  << describe(frame);
    // The bar counts the bonus's chips in while its result is on show.
    game.waitUntil([&] { return shownNumber(game.text("mUILb_UserChip")) == afterBet; }, "the bonus's chips", 5);
    game.tap("mUIButt_Ok");
    game.waitUntil([] { return machine().totals().Get_SlotResultType() == slots::MYSLOT_RESULTTYPE::NORMAL; },
                   "the end of the free spins", 240);
    EXPECT_EQ(game.server().session().account().chips, afterBet);
    // One paid spin was sent for the entire bonus.
    EXPECT_EQ(spins, 1);
    game.afterEachFrame = nullptr;
    // Looked at after the watcher is off, so the counts cover the free spins and nothing of the
    // normal play that follows.
    EXPECT_EQ(marksWhileSpinning, 0);
    EXPECT_EQ(pops, extraSymbols) << "extra " << extraSymbols;
    EXPECT_EQ(jumps, 0);
    game.waitUntil([] { return machine().state() == 0; }, "normal play");
    EXPECT_EQ(shownNumber(game.text("mUILb_UserChip")), afterBet);
    game.tap("mGOj_AutoSpin");
    EXPECT_TRUE(machine().menu().mb_autospinOn());
}

// The win display and the result panel end on the same total, which is what the service paid: the three bonus
// symbols' pay with the free spins' wins.
TEST(SlotMachine, TheFreeSpinsEndWithOneTotalInTheWinDisplayAndOnThePanel) {
    Journey game;
    game.reachLobby();
    int64_t paid = -1;
    watchCall(game, "slot_spin_finish",
              [&](const practice::WebRequest& request) { paid = request.number("PaidAmount"); });
    enterSlotMachine(game);
    game.tap("mUIB_UIBetUP");
    // The second step plays two units. The service reports its payment for one, so the screen has
    // to show it multiplied: 1,040 paid would read as 2,080.
    const int64_t units = slots::singletonUser::GetInstance().Get_TotlaBetTimes();
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 1040});
    game.tap("mUIB_SpinButton");
    closeBonusPanel(game);
    // State 16 tells the closing panel from the opening one, which waits for the player in the
    // same way.
    game.waitUntil([] { return machine().state() == 16 && machine().bonusPanelWaiting(); }, "the free spins' end", 240);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(shownNumber(game.text("Result_NewShowMoney")), paid * units);
    EXPECT_EQ(shownNumber(game.text("mUIL_NewShowMoney")), paid * units);
}

// Opens the pots of the pick, left to right from the top, until the pick allows no more.
int openPots(Journey& game) {
    game.waitUntil([] { return machine().jackpot().state() == 9; }, "the pots");
    int opened = 0;
    // Stops as soon as the pick is complete, which comes before the ninth pot, so the pots further
    // down may stay shut.
    for (int pot = 0; pot < 9 && !machine().layout().jackpot().allOpened(); ++pot) {
        // Pots that the test has opened itself are passed over and not counted; a caller that
        // wants the total adds its own.
        if (machine().layout().jackpot().opened(pot)) continue;
        game.tap(fmt::format("mUIB_MeatPot_{}", pot));
        ++opened;
    }
    return opened;
}

// What the machine notes on its screen when the service's figures do not add up reads in the player's language.
// The free spins' panel carries its words in its art, which is drawn in Korean too, so that the Korean machine shows
// no English lettering there.
TEST(SlotMachine, TheFreeSpinsLetteringsAreDrawnInKoreanToo) {
    for (const std::string name : {"slots/letter_bonus_game", "slots/letter_end", "slots/okbutt_normal"}) {
        // Needs no game: it only asks whether each picture exists, plain and with the @ko ending.
        EXPECT_TRUE(ui::Sprite::exists(name)) << name;
        EXPECT_TRUE(ui::Sprite::exists(name + "@ko")) << name;
    }
}

TEST(SlotMachine, AWrongBalanceAfterTheBonusIsNotedInThePlayersLanguage) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    enterSlotMachine(game);
    // Changes the closing answer on its way back, after the service has settled the bonus rightly,
    // so only the balance that the machine reads is wrong.
    game.server().web().tamper = [](const std::string& path, practice::WebReply& reply) {
        if (path.ends_with("slot_spin_finish"))
            reply.body = std::regex_replace(reply.body, std::regex(R"("CurChip_"\s*:\s*\d+)"), R"("CurChip_":1)");
    };
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 900});
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return ui::findVisible("mUI_TestLabel_Wrongchip") != nullptr; }, "the note", 30);
    // The message ends with the false balance, the 1 put into the answer.
    EXPECT_EQ(game.text("mUI_TestLabel_Wrongchip"), "A bonus or jackpot balance came back wrong: 1");
}

// The note stands on its plate over the bottom bar's top edge, clear of the reels and of the win display, at 16:9 and
// at 4:3.
TEST(SlotMachine, TheNoteOfAWrongBalanceStandsOnTheBottomBarsEdgeClearOfTheReelsAndTheWin) {
    for (const engine::Screen shape : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        SCOPED_TRACE(shape.pixels().x);
        Journey game({.screen = shape});
        game.reachLobby();
        enterSlotMachine(game);
        game.server().web().tamper = [](const std::string& path, practice::WebReply& reply) {
            if (path.ends_with("slot_spin_finish"))
                reply.body = std::regex_replace(reply.body, std::regex(R"("CurChip_"\s*:\s*\d+)"), R"("CurChip_":1)");
        };
        game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 900});
        game.tap("mUIB_SpinButton");
        game.waitUntil([] { return ui::findVisible("mUI_TestLabel_Wrongchip") != nullptr; }, "the note", 30);
        game.shot(fmt::format("slot_note_{}", int(shape.pixels().x)), 0);
        const ScreenBox plate = widgetOnScreen("Note_");
        const ScreenBox bar = widgetOnScreen("BottomBar_");
        // StopArea covers the reels and WinWell the win display; the plate has to keep 2 points
        // away from both.
        for (const char* other : {"StopArea", "WinWell"})
            EXPECT_FALSE(plate.overlaps(widgetOnScreen(other), 2))
                << other << " " << describe(widgetOnScreen(other)) << " against " << describe(plate);
        // Screen points run upwards.
        EXPECT_LT(plate.min.y, bar.max.y) << describe(plate) << " over " << describe(bar);
        // The plate's lower edge is below the bar's top and its upper edge above it, so it sits
        // across that edge.
        EXPECT_GT(plate.max.y, bar.max.y) << describe(plate) << " over " << describe(bar);
    }
}

TEST(SlotMachine, AGrandJackpotLeadsToThePotPickWhichPaysTheTierItShows) {
    Journey game;
    game.reachLobby();
    SlotService& service = game.server().domain<SlotService>();
    std::string reported;
    watchCall(game, "slot_spin_finish",
              [&](const practice::WebRequest& request) { reported = request.field("ScreenData"); });
    enterSlotMachine(game);
    // Two units double everything: the queued 250,000 is shown and paid as 500,000, and the lowest
    // prize reads 3,000.
    game.tap("mUIB_UIBetUP");
    const int64_t before = game.server().session().account().chips;
    service.queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_GRAND, 250000});
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return machine().state() == 40; }, "the jackpot");
    game.waitUntil([] { return machine().jackpot().state() >= 4; }, "the lion");
    EXPECT_TRUE(game.sees("mUISpr_LionStatue"));
    EXPECT_EQ(game.text("mUILb_Point_0"), "3,000");
    EXPECT_EQ(game.text("mUILb_Point_2"), "500,000");
    EXPECT_EQ(machine().layout().jackpot().openedCount(), 0);
    // A pot opens as soon as the pots are shown, while they fade in.
    game.waitUntil([] { return machine().jackpot().state() == 7 || machine().jackpot().state() == 8; }, "the pots");
    // The lowest pots, and the prize names they will show, stand clear of the dimmed bar below.
    const auto span = [](std::string_view path) {
        // Gives the lower and the upper screen height of a widget. If the widget is missing the
        // check fails but the test goes on with zeros instead of reading through a null reference.
        const Ref<Node> node = ui::findVisible(path);
        EXPECT_TRUE(node) << path;
        if (!node) return std::pair{0.0f, 0.0f};
        // Inactive children are measured too, because the prize names under the pots are not on
        // show yet but will need their room.
        const std::optional<ui::Rect> box = ui::widgetBounds(*node, *node, ui::Inactive::Include);
        const float a = engine::screenPointOf(*node, Vec3(0, box->min.y, 0)).y;
        const float b = engine::screenPointOf(*node, Vec3(0, box->max.y, 0)).y;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [barLow, barHigh] = span("BottomBar_");
    // The direction of the screen's y axis is found out from two widgets whose order is known, a
    // plaque above and the bar below, so the comparison holds for either direction.
    const bool yUp = engine::screenPointOf(*ui::findVisible("mUISpr_PointBaseNTitles_2")).y >
                     engine::screenPointOf(*ui::findVisible("BottomBar_")).y;
    for (const int pot : {6, 7, 8}) {
        SCOPED_TRACE(pot);
        const auto [low, high] = span(fmt::format("Pot_{}", pot));
        EXPECT_TRUE(yUp ? low > barHigh : high < barLow) << low << " " << high << " bar " << barLow << " " << barHigh;
    }
    game.tap("mUIB_MeatPot_0");
    // Checked right after the tap: the pot opens though the pots may still be fading in, in state
    // 7 or 8.
    EXPECT_TRUE(machine().layout().jackpot().opened(0));
    // The first pot was opened by the tap above, so it is added to those that openPots counts.
    const int opened = 1 + openPots(game);
    EXPECT_GE(opened, 4);
    EXPECT_LE(opened, 6);
    const auto& pick = machine().layout().jackpot();
    // A prize's name stands clear of the prize opened in the pot below it: of its disc, 84 across the middle of a
    // picture 200 by 240.
    game.wait(1);
    int pairs = 0;
    // The pots stand in rows of three, so pot + 3 is the one below and only the upper six have
    // one. Opening from the top left with at least four open includes pots 0 and 3, which makes at
    // least one pair.
    for (int pot = 0; pot < 6; ++pot) {
        if (!pick.opened(pot) || !pick.opened(pot + 3)) continue;
        ++pairs;
        const ScreenBox name = textOnScreen(fmt::format("mUIS_Resultkind_{}", pot));
        const ScreenBox picture = widgetOnScreen<ui::Sprite>(fmt::format("mUIS_ResultSymbol_{}", pot + 3));
        // Half of the picture is 100 by 120 units, so the two factors cut it down to 84 each way,
        // which keeps the disc's box right even if the picture is drawn at another scale.
        const Vec2 reach = (picture.max - picture.min) / 2.0f * Vec2(84.0f / 100, 84.0f / 120);
        const ScreenBox disc{picture.centre() - reach, picture.centre() + reach};
        EXPECT_FALSE(name.overlaps(disc)) << pot << " " << describe(name) << " on " << describe(disc);
    }
    EXPECT_GT(pairs, 0);
    // A pot beyond those allowed stays shut.
    EXPECT_FALSE(machine().layout().jackpot().opened(8));
    EXPECT_EQ(reported, pick.GetResult_InString());
    // The pick is won by the third mark of a tier, so the grand's mark appears three times and is
    // the last one opened.
    EXPECT_EQ(std::ranges::count(reported, '2'), 3);
    EXPECT_EQ(reported.back(), '2');
    game.waitUntil([] { return machine().specialWin().CheckOnly_ForceStop(); }, "the count", 60);
    game.tap("Backdrop");
    game.waitUntil([] { return machine().jackpot().state() == 15; }, "the prize", 60);
    EXPECT_EQ(shownNumber(game.text("mUILb_FinalScenePoint")), 500000);
    // The prize, its OK and the close cross stand on one frame, the cross at its top right corner.
    const ScreenBox frame = widgetOnScreen<ui::Widget>("mUIPL_Scene3/PrizeFrame");
    const ScreenBox cross = widgetOnScreen<ui::Widget>("mUIB_Exit");
    for (const ScreenBox& inside : {cross, widgetOnScreen<ui::Widget>("mUIB_OK"), textOnScreen("mUILb_FinalScenePoint"),
                                    textOnScreen("Label_PrizeTitle")})
        EXPECT_TRUE(frame.holds(inside)) << describe(inside) << " off " << describe(frame);
    // More than a third of the width to the right of the middle puts the cross at the frame's
    // right side; together with the check that the frame holds it, it cannot hang over the edge.
    EXPECT_GT(cross.centre().x, frame.centre().x + (frame.max.x - frame.min.x) / 3) << describe(cross);
    // The word under the title stands below the title's whole line, clear of the tail of MAJOR's J.
    const ScreenBox title = textOnScreen("Label_PrizeTitle");
    const ScreenBox word = textOnScreen("Label_PrizeWord");
    EXPECT_GT(title.min.y, word.max.y) << describe(word) << " under " << describe(title);
    EXPECT_TRUE(frame.holds(word)) << describe(word) << " off " << describe(frame);
    EXPECT_FALSE(word.overlaps(textOnScreen("mUILb_FinalScenePoint"))) << describe(word);
    game.tap("mUIB_OK");
    game.waitUntil([] { return machine().state() == 0; }, "normal play", 60);
    EXPECT_FALSE(game.sees("JackPot"));
    // The stake at two units is 200, and the prize shown is exactly what the account has gained.
    EXPECT_EQ(game.server().session().account().chips, before - 200 + 500000);
}

// The fifth reel teased, its sparks on, as it slows down.
TEST_P(Shots, SlotMachineTease) {
    Journey game(inLanguage());
    game.reachLobby();
    enterSlotMachine(game);
    for (int spin = 0; spin < 100; ++spin) {
        game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 0});
        game.tap("mUIB_SpinButton");
        // Ends either with the tease or with a spin that came to rest without one, in which case
        // the loop spins again.
        game.waitUntil([] { return machine().state() == 0 || machine().reel(4).spinState() == slots::EachReel::Tease; },
                       "the reels");
        if (machine().state() != 0) break;
    }
    // The picture is to show the reel with its plain symbols, so the shot waits until the reel's
    // style is back at 0.
    game.waitUntil([] { return machine().reel(4).style() == 0; }, "the plain symbols");
    game.wait(1);
    game.shot("slot_tease", 0);
}

// The server goes away while the reels turn: the player is told, and the machine lets go of him.
TEST_P(Shots, TheServerGoesAwayInTheMachine) {
    Journey game(inLanguage());
    game.reachLobby();
    enterSlotMachine(game);
    game.tap("mUIB_SpinButton");
    game.wait(0.3);
    // The server is stopped in the middle of a spin, so the answers still due cannot come. The
    // pictures that follow record the screen at growing distances in time; nothing is asserted
    // between them.
    game.stopServer();
    game.wait(1);
    game.shot("slot_server_gone_spinning", 0);
    game.wait(10);
    game.shot("slot_server_gone", 0);
    game.tapIfFree("mUIB_SpinButton");
    game.wait(3);
    game.shot("slot_server_gone_spin", 0);
    game.wait(20);
    game.shot("slot_server_gone_later", 0);
    game.tapIfFree("Panel_Popup_/BTN_OK");
    game.wait(1);
    game.shot("slot_server_gone_ok", 0);
    game.tapIfFree("Panel_Popup_/BTN_OK");
    game.wait(10);
    game.shot("slot_server_gone_end", 0);
}

// The top bar's message comes round to the three jackpot prizes for the bet, each under its jackpot's name.
TEST_P(Shots, TheMessageNamesEachJackpotPrize) {
    Journey game(inLanguage());
    game.reachLobby();
    enterSlotMachine(game);
    game.waitUntil([&] { return game.sees("Label_JPPoint_0"); }, "the prizes", 60);
    // The prize for one unit; the jackpot test sees twice as much, 500,000, at two units.
    EXPECT_EQ(game.text("Label_JPPoint_2"), "250,000 GRAND");
    game.shot("slot_prizes_message", 0.5);
}

TEST_P(Shots, SlotMachineNarrow) {
    Journey game(inLanguage({.screen = {1024, 768}}));
    game.reachLobby();
    enterSlotMachine(game);
    game.shot("slot_rest_4by3");
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 6000});
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return machine().specialWin().step() == 4; }, "the special win");
    game.wait(1.2);
    game.shot("slot_huge_win_4by3", 0);
    game.tap("Backdrop");
    game.waitUntil([] { return machine().state() == 30; }, "the end of the effect");
    game.tap("m_SetGameRule_Butt");
    game.shot("slot_pay_table_4by3");
    game.tap("BTN_BoardExit");
    spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 1800);
    // The first call closes the panel before the free spins, and the second waits for the one
    // after them.
    closeBonusPanel(game, "slot_free_spin_intro_4by3");
    closeBonusPanel(game, "slot_free_spin_result_4by3");
    game.waitUntil([] { return machine().totals().Get_SlotResultType() == slots::MYSLOT_RESULTTYPE::NORMAL; },
                   "the end of the free spins", 240);
    game.waitUntil([] { return machine().state() == 0 || machine().state() == 30; }, "normal play", 60);
    spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR, 15000);
    game.waitUntil([] { return machine().jackpot().state() == 9; }, "the pots", 60);
    // One pot is opened for the picture, and openPots then skips it and completes the pick.
    game.tap("mUIB_MeatPot_1");
    game.wait(1);
    game.shot("slot_jackpot_pick_4by3", 0);
    openPots(game);
    game.waitUntil([] { return machine().specialWin().CheckOnly_ForceStop(); }, "the count", 60);
    game.tap("Backdrop");
    game.waitUntil([] { return machine().jackpot().state() == 15; }, "the prize", 60);
    game.shot("slot_jackpot_prize_4by3");
}

TEST_P(Shots, SlotMachine) {
    Journey game(inLanguage());
    game.reachLobby();
    enterSlotMachine(game);
    game.shot("slot_rest");
    game.server().domain<SlotService>().queue({N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, 450});
    game.tap("mUIB_SpinButton");
    game.wait(0.6);
    game.shot("slot_spinning", 0);
    game.waitUntil([] { return machine().lineOnShow() >= 0; }, "a line");
    game.shot("slot_line_win", 0);

    game.waitUntil([] { return machine().state() == 30; }, "the presentation");
    game.wait(3);
    // The amounts fall well inside the three classes: 250, 600 and 1,200 points against the limits
    // of 200, 500 and 1,000.
    for (const auto& [amount, name] :
         {std::pair{2500, "slot_big_win"}, {6000, "slot_huge_win"}, {12000, "slot_mega_win"}}) {
        spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_NORMAL, amount);
        // Step 4 is the count, the only step that a tap can cut short, so the picture and then the
        // tap on the backdrop both belong here.
        game.waitUntil([] { return machine().specialWin().step() == 4; }, "the special win");
        game.wait(1.2);
        game.shot(name, 0);
        game.tap("Backdrop");
        game.waitUntil([] { return machine().state() == 30; }, "the end of the effect");
    }
    game.tap("m_SetGameRule_Butt");
    game.shot("slot_pay_table");
    game.tap("BTN_BoardExit");
    game.tap("m_SetBet_Butt");
    game.shot("slot_bet_window");
    game.tap("mUIP_OKButton");
    game.tap("m_SetSystem_Butt");
    game.shot("slot_system");
    game.tap("mUIP_OKButton");

    spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_BONUS, 1800);
    game.waitUntil([&] { return game.sees("m_3BonusMiniSymbol_Spr") && game.sees("mUIL_LineInfo"); },
                   "the three bonus symbols' pay", 60);
    game.wait(0.3);
    game.shot("slot_free_spin_pay", 0);
    closeBonusPanel(game, "slot_free_spin_intro");
    game.waitUntil(
        [] {
            const auto& wilds = machine().movingWilds().wilds();
            const bool spinning = machine().state() >= 1 && machine().state() <= 7;
            // Catches the wilds in the middle of their turn: at an angle between 20 and 70 the
            // movement can be seen in a still picture.
            return spinning && wilds.GetCount() > 0 && wilds.moving() && wilds.angle() > 20 && wilds.angle() < 70;
        },
        "the wilds to move", 240);
    game.shot("slot_moving_wilds", 0);
    // A bonus may bring no extra spin at all, so the result board ends the wait as well, and the
    // picture is taken only if a mark is there.
    game.waitUntil([&] { return game.sees("PlusSpin_0") || game.sees("m_Result_RedBoardSpr"); }, "an extra spin", 240);
    if (game.sees("PlusSpin_0")) game.shot("slot_free_spin_extra", 0.15);
    game.waitUntil([&] { return game.sees("Result_NewShowMoney") && game.sees("m_Result_RedBoardSpr"); },
                   "the free spins' count", 240);
    game.shot("slot_free_spin_count", 1);
    closeBonusPanel(game, "slot_free_spin_result");
    game.waitUntil([] { return machine().totals().Get_SlotResultType() == slots::MYSLOT_RESULTTYPE::NORMAL; },
                   "the end of the free spins", 240);
    game.waitUntil([] { return machine().state() == 0 || machine().state() == 30; }, "normal play", 60);

    spinFor(game, N_SPIN_BONUS_RESULT_TYPE::SSBRT_JACKPOT_MAJOR, 15000);
    game.waitUntil([] { return machine().jackpot().state() == 5; }, "the lion", 60);
    game.shot("slot_jackpot_lion", 0);
    game.waitUntil([] { return machine().jackpot().state() == 9; }, "the pots", 60);
    // Pots 1 and 4 stand one above the other, so the picture shows a prize's name over an opened
    // pot.
    game.tap("mUIB_MeatPot_1");
    game.tap("mUIB_MeatPot_4");
    game.wait(1);
    game.shot("slot_jackpot_pick", 0);
    openPots(game);
    game.waitUntil([] { return machine().specialWin().CheckOnly_ForceStop(); }, "the count", 60);
    game.tap("Backdrop");
    game.waitUntil([] { return machine().jackpot().state() == 15; }, "the prize", 60);
    game.shot("slot_jackpot_prize");
    game.tap("mUIB_OK");
    game.waitUntil([] { return machine().state() == 0; }, "normal play", 60);
    // Closes the service while the player is inside, so the next spin is refused and its message
    // can be pictured; it is opened again before the last window.
    game.server().domain<SlotService>().setActive(false);
    game.tap("mUIB_SpinButton");
    game.waitUntil([] { return machine().state() == 0; }, "the refusal", 60);
    game.shot("slot_refused", 0.3);
    game.server().domain<SlotService>().setActive(true);
    game.tap("m_SetAutoPlay_Butt");
    game.shot("slot_auto_play");
}

}  // namespace
}  // namespace zelk::test
