/*
 * Plays Baccarat rounds by tapping and dragging on the real screen against a practice server whose
 * table the tests can reach directly. A round is compared from several sides: the labels on
 * screen, the client's managers and the server's own chips, shoe and scoreboard. A typical test
 * builds a BaccaratGame, sets the purse, bets, then either deals with chosen cards or stacks them
 * and lets the clock deal, and finishes the round before it reads the settled money. Cards are
 * listed in the order Player, Banker, Player, Banker, then any draw. Other tests send records
 * straight through the server's session, or replace its handlers, to bring about refusals, late
 * records and other players' moves.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/view/bend_card.h"
#include "journeys/baccarat_game.h"
#include "journeys/screen_boxes.h"
#include "profile/history/history_info_manager.h"
#include "widgets/pools/instance_manager.h"

namespace zelk::test {
namespace {

using enum BET_AREA;
using enum TABLE_STATE;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kSlide = CARD_OPEN_TYPE::SLIDE;
constexpr auto kSqueezeOpen = CARD_OPEN_TYPE::SQUEEZE;

// Small enough for the seat to show every digit.
constexpr int64_t kBaccaratPurse = 1'000'000;

// Works only where the server grants the leave, because it ends by waiting for the lobby. Tests of
// a refused or blocked leave tap the two buttons themselves.
void leave(BaccaratGame& game) {
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.reachLobby();
}

// Searches the bend cards under the CardMaker's node by position. It throws when none matches, so
// a caller gets a usable card or the journey ends there, and no caller has to test for null.
BendCard& raised(CARD_POSITION position) {
    for (const Ref<BendCard>& card : CardMaker::GetInst()->node().allInChildren<BendCard>()) {
        if (card->Card_Pos_ == position) return *card;
    }
    throw JourneyFailure("that card is not raised");
}

// The stake is 1,000, and a Banker win pays it back with 950 on top, the even money less five
// percent. The purse therefore goes 1,000,000, then 999,000 while the bet is out, then 1,000,950.
// The total says 1,950 because it includes the stake, while the revenue and the daily winnings
// count the 950 alone.
TEST(Baccarat, ABankerWinIsPaidOnceAndJoinsHistoryAndRoads) {
    BaccaratGame game({});
    game.startWith(kBaccaratPurse);
    game.bet("Banker");
    game.deal(kBankerSevenToSix);
    EXPECT_EQ(game.shownChips(), "999,000");

    game.expect(tr(STRING_NUMBER::BANKER_WIN));
    game.waitUntil([&] { return game.text("Label_Total_Get_") == "1,950"; }, "the total");
    // The two labels are joined as text, Banker first, so 7 and 6 read "76" and one comparison
    // covers both.
    EXPECT_EQ(game.text("Label_Banker_Number_") + game.text("Label_Player_Number_"), "76");
    EXPECT_EQ(game.text("Label_Banker_Get_"), "1,950");

    // The client reports the end of its result animation here. Its money must already be right at
    // this point, before the round is finished and the seat's label is read.
    game.waitUntil([&] { return !game.sent<CS_BC_FINISH_ANI>().empty(); }, "the end of the result");
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kBaccaratPurse + 950);
    game.finishRound();
    EXPECT_EQ(game.shownChips(), "1,000,950");
    EXPECT_EQ(game.serverChips(), kBaccaratPurse + 950);
    EXPECT_EQ(game.text("Label_Rvenue_Text_"), "950");
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 950);

    const auto& history = HistoryInfoManager::Instance();
    // The size is asserted, not just expected, because the lines below read entry 0. The same
    // holds for the scoreboard and its front entry.
    ASSERT_THAT(history.GetList_BC(), SizeIs(1));
    EXPECT_EQ(history.GetHistoryData_BC(0)->GetMoney_, 1'950);
    EXPECT_EQ(history.GetHistoryData_BC(0)->BankerCards_, "010300040000");
    ASSERT_THAT(game.play().ScoreBoard_.entries(), SizeIs(1));
    EXPECT_TRUE(game.play().ScoreBoard_.entries().front().has(WININFO::BANKER));
    EXPECT_TRUE(game.sees("100.0%"));
}

TEST(Baccarat, BetsCanBeSwappedClearedRepeatedAndDoubled) {
    BaccaratGame game({});
    game.startWith(10'000);
    // Bets reach the server a moment after the tap, so the short wait comes first. The call needs
    // at least one bet sent before it, since it takes the last of the list.
    const auto lastBet = [&] {
        game.wait(0.3);
        return game.sent<CS_BETTING>().back().Betting_;
    };

    // With nothing staked the button must answer with the minimum bet and send no deal at all.
    game.tap("BTN_Deal");
    game.expect(tr(STRING_NUMBER::YOU_SHOULD_BET, "1,000"));
    EXPECT_THAT(game.sent<CS_DEAL>(), IsEmpty());

    game.bet("Player", 3);
    game.bet("Tie");
    // The swap moves the 3,000 from Player to Banker, slot 1 of the record, and leaves the 1,000
    // on Tie, slot 2. Player then wins 9 to 4, so both stakes are lost and 10,000 becomes 6,000.
    game.tap("Button_Swap_");
    EXPECT_THAT(lastBet(), ElementsAre(0, 3'000, 1'000, 0, 0, 0));
    game.deal({9, 2, 10, 2});
    game.finishRound();

    // 6,000 are left: enough to repeat, not to double.
    game.tap("Sprite_ClearDouble_");
    // Doubling the last bets of 4,000 would take 8,000, more than the 6,000 at hand. Repeating
    // them takes 4,000 and leaves 2,000.
    game.expect(tr(STRING_NUMBER::CANT_DOUBLE_BET));
    game.back();
    game.tap("Sprite_ClearSame_");
    EXPECT_THAT(lastBet(), ElementsAre(0, 3'000, 1'000, 0, 0, 0));
    EXPECT_EQ(game.shownChips(), "2,000");

    // Tapping the mark on Tie takes back that one bet of 1,000, so the seat holds 3,000 with 3,000
    // still on Banker. The Banker win then returns 5,850, which makes 8,850.
    game.tap("BetAmountMark_2");
    EXPECT_THAT(lastBet(), ElementsAre(0, 3'000, 0, 0, 0, 0));
    game.deal(kBankerSevenToSix);
    game.finishRound();

    game.tap("Sprite_ClearDouble_");
    EXPECT_THAT(lastBet(), ElementsAre(0, 6'000, 0, 0, 0, 0));
    // The same button repeats the last bets while the areas are empty and clears them once
    // something is staked. Here it gives back the doubled 6,000, and the 2,850 left beside it grow
    // to 8,850 again.
    game.tap("Sprite_ClearSame_");
    EXPECT_THAT(lastBet(), ElementsAre(0, 0, 0, 0, 0, 0));
    game.wait(1);
    EXPECT_EQ(game.shownChips(), "8,850");
}

// No deal is asked for: the cards are only stacked, and the table's clock has to start the round.
TEST(Baccarat, ChipsCanBeHeldAndDraggedAndTheClockDealsThem) {
    BaccaratGame game({});
    game.startWith(kBaccaratPurse);
    const Vec2 area = game.pointOf("Root_BetArea_/Place_2/Area_Player");
    game.press(game.pointOf("BTN_Chip_1"));
    game.moveTo(area, 0.4);
    game.release();
    game.wait(0.3);
    EXPECT_EQ(game.ownBet(BA_PLAYER), 5'000);

    // Holding the stack keeps adding chips. How many fit into the hold depends on timing, so the
    // test asks only for more than 10,000, that is at least two more chips of 5,000, and uses the
    // measured stake for the rest.
    game.longPress("Root_BetArea_/Place_2/Area_Player/Stack", 1.6);
    game.wait(0.3);
    const int64_t staked = game.ownBet(BA_PLAYER);
    EXPECT_GT(staked, 10'000);

    game.stack({9, 2, 10, 2});
    game.finishRound();
    // Player wins 9 to 4 at even money, so the purse gains exactly what was staked.
    EXPECT_EQ(game.serverChips(), kBaccaratPurse + staked);
}

TEST(Baccarat, ARefusalPutsTheBetsBackAsTheServerHoldsThem) {
    BaccaratGame game({});
    game.startWith(kBaccaratPurse);
    game.bet("Player");
    // The money is changed on the server only, so the client still believes it can pay for a
    // second bet of 1,000. The refusal must bring back the first bet and the server's 500, without
    // a popup.
    game.serverChips() = 500;
    game.bet("Player");
    EXPECT_EQ(game.ownBet(BA_PLAYER), 1'000);
    EXPECT_EQ(game.shownChips(), "500");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowPopup());

    SC_RST_DEAL refusal;
    refusal.Result_ = BET_RESULT::UNDER_MAINTENACE;
    // The 500 left and the returned stake of 1,000 make 1,500, so the area has to be empty
    // afterwards.
    refusal.LeftChip_ = 1'500;
    game.server().session().send(refusal);
    game.expect(tr(STRING_NUMBER::MAINTANENCE_WITHIN, 60));
    EXPECT_EQ(game.ownBet(BA_PLAYER), 0);
}

// The first leave comes while bets are still open, so the whole 2,000 returns. The second is tried
// once the cards are being drawn, when the stake must stay on the table.
TEST(Baccarat, LeavingRefundsABetUntilItIsInPlay) {
    BaccaratGame game({.shared = true});
    game.startWith(kBaccaratPurse);
    game.bet("Banker", 2);
    leave(game);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kBaccaratPurse);

    // At the next table the menu stays open until the clock has dealt.
    game.sitDown({.openType = kSlide});
    game.bet("Banker");
    // The cards are stacked rather than dealt by button, because the open menu has to be on screen
    // when the clock deals.
    game.stack(kBankerSevenToSix);
    game.tap("BTN_Exit");
    game.reach(TS_CARD_DRAW_1);
    game.tap("BTN_Lobby");
    game.expect(tr(STRING_NUMBER::CANT_LEAVE_TABLE_NOW));
    // The one request counted is that of the first table. The blocked tap must be answered by the
    // client itself and send nothing.
    EXPECT_THAT(game.sent<CS_BC_GOTO_LOBBY>(), SizeIs(1));
    game.back();

    // Nobody touches the cards, so the server opens them.
    game.finishRound();
    leave(game);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kBaccaratPurse + 950);
}

TEST(Baccarat, ARefusedLeaveBringsTheTableBack) {
    BaccaratGame game({.shared = true});
    // Replaces the server's answer to a leave with a refusal. The bet and the deal further down
    // are the check: they fail the journey if the table did not come back usable.
    game.server().on<CS_BC_GOTO_LOBBY>(
        [](practice::Session& session) { session.send(SC_RST_LEAVE_TABLE{{.Result_ = 1}}); });
    game.reach(TS_BETTING);
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
    game.wait(3);
    game.bet("Player");
    game.deal(kBankerSevenToSix);
}

TEST(Baccarat, RecordsAreDroppedUntilEachTablesOwnSync) {
    BaccaratGame game({.shared = true});
    game.reach(TS_BETTING);
    leave(game);
    // This record arrives in the lobby, where no table may take it. Its money fields are left
    // unset, so applying them would show as a purse that is no longer above zero.
    game.server().session().send(SC_START_BET{});
    game.wait(0.2);
    EXPECT_GT(UserInfoManager::Instance().Chip_, 0);

    const int64_t chips = UserInfoManager::Instance().Chip_;
    // The second table's ready request is answered with a bare table state instead of the usual
    // sync. The client has to ignore that state and stay in TS_WAIT.
    game.server().on<CS_BC_READY_GAME>(
        [](practice::Session& session) { session.send(SC_TABLE_STATE{.TableState_ = TS_RESULT}); });
    // Enters by the request itself, since this table never gets its usual sync to wait for.
    SendFunctions::Enter_Table_New(GAME_TYPE::BACCARAT, 0, 1, 1);
    // The sent requests are counted over the whole journey, and the first table made one already,
    // so the second table's request brings the count to 2.
    game.waitUntil([&] { return game.sent<CS_BC_READY_GAME>().size() == 2; }, "the second table");
    game.wait(0.2);
    EXPECT_EQ(game.play().TABLE_STATE_, TS_WAIT);

    // This one passes the gate, but the money at the last table's seat is somebody else's.
    game.server().session().send(SC_START_BET{.CurChip_ = {1, 2, 3, 4, 5}});
    game.reach(TS_BETTING);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, chips);
}

// It leaves as it came, whole: to the right, past the screen's edge, at every shape of screen.
TEST(Baccarat, TheBannerLeavesToTheRightOffTheScreen) {
    BaccaratGame game({.shared = true});
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1560, 720}}) {
        game.resize(screen);
        game.reach(TS_BETTING);
        const Ref<Node> banner = openTable<InGameManager>()->node().find("Banner");
        ASSERT_TRUE(banner);
        game.waitUntil([&] { return banner->activeInHierarchy(); }, "the banner");
        // Boxes of the banner in the first and the last look that found it active. The last one
        // shows where it was just before it was hidden.
        std::optional<ScreenBox> first, last;
        game.waitUntil(
            [&] {
                if (!banner->activeInHierarchy()) return true;
                // This runs inside a lambda that returns bool, where only the EXPECT forms
                // compile, because the ASSERT forms return without a value. Full alpha at each
                // look shows that the banner slides out rather than fades.
                EXPECT_EQ(banner->alpha(), 1);
                last = widgetOnScreen("Banner");
                if (!first) first = last;
                return false;
            },
            "the banner to leave");
        ASSERT_TRUE(last);
        // The left edge must have passed the screen's width, so no part of the banner is still in
        // sight. The centre's height may differ by one unit, which rules out a slanting path.
        EXPECT_GT(last->min.x, float(screen.width)) << describe(*last);
        EXPECT_NEAR(last->centre().y, first->centre().y, 1) << describe(*first) << " " << describe(*last);
        // Moves past the betting, so that the next screen shape waits for a new betting phase and
        // a new banner instead of the one just seen.
        game.reach(TS_RESULT);
    }
}

// The banner grows while its wait in place runs, so that it leaves two seconds after it came and is gone half a
// second later, when the betting's banner ends.
TEST(Baccarat, TheBannerLeavesAsItsWaitInPlaceEnds) {
    BaccaratGame game({.shared = true});
    game.reach(TS_BETTING);
    const Ref<Node> banner = openTable<InGameManager>()->node().find("Banner");
    ASSERT_TRUE(banner);
    game.waitUntil([&] { return banner->activeInHierarchy(); }, "the banner");
    const Vec3 place = banner->position();
    // Both start at -1 for "not seen yet", so only the first moment of each is kept. The
    // assertions below catch a moment that never came before it enters the arithmetic.
    double grown = -1, leaving = -1;
    game.waitUntil(
        [&] {
            if (grown < 0 && banner->scale().x >= 0.999f) grown = gameClock().now();
            if (leaving < 0 && banner->position().x > place.x + 1) leaving = gameClock().now();
            return !banner->activeInHierarchy();
        },
        "the banner to leave");
    const double gone = gameClock().now();
    ASSERT_GE(grown, 0);
    ASSERT_GE(leaving, 0);
    // The wait of two seconds includes the growing, which takes about half a second, so 1.5 remain
    // between full size and leaving. A wait that began only after the growing would give about 2.
    EXPECT_NEAR(leaving - grown, 1.5, 0.1);
    EXPECT_NEAR(gone - leaving, 0.5, 0.1);
}

// The banner naming another opener waits its three seconds in place although the cards are open sooner, and is gone
// half a second later.
TEST(Baccarat, TheOtherOpenersBannerOutlastsAQuickOpening) {
    BaccaratGame game({.openType = CARD_OPEN_TYPE::SLIDE, .shared = true});
    // A stake on Tie alone leaves the Player's cards to another seat. The hands come to 8 each, 4
    // and 4 against 5 and 3, so neither side draws.
    game.bet("Tie");
    game.deal({4, 5, 4, 3});
    const Ref<Node> banner = openTable<InGameManager>()->node().find("Banner");
    ASSERT_TRUE(banner);
    game.expect(tr(STRING_NUMBER::OTHER_PLAYER_OPEN));
    const double shown = gameClock().now();
    const Vec3 place = banner->position();
    // The test plays the other seat's part and reports both cards open at once, far sooner than
    // the banner's three seconds.
    for (const CARD_POSITION card : {CARD_POSITION::PLAYER_1, CARD_POSITION::PLAYER_2}) {
        game.server().session().send(SC_RST_CARD_OPEN{.OpenState_ = CARD_STATE::OPEN, .CardIndex_ = card});
    }
    game.waitUntil(
        [] {
            const GAMECARD* card = BaccaratGame::play().GetCard(CARD_POSITION::PLAYER_2);
            return card && card->Status_ == CARD_STATE::OPEN;
        },
        "the Player's cards open");
    // Guards the measurement: unless the cards are open within the first second, the banner would
    // not be shown to outlast them.
    ASSERT_LT(gameClock().now() - shown, 1);
    double leaving = -1;
    game.waitUntil(
        [&] {
            if (leaving < 0 && banner->position().x > place.x + 1) leaving = gameClock().now();
            return !banner->activeInHierarchy();
        },
        "the banner to leave");
    ASSERT_GE(leaving, 0);
    EXPECT_NEAR(leaving - shown, 3, 0.1);
    EXPECT_NEAR(gameClock().now() - leaving, 0.5, 0.1);
}

TEST(Baccarat, ABurnWithoutACardStillBeginsTheShoe) {
    BaccaratGame game({.shared = true});
    game.reach(TS_BETTING);
    // The record names no card. The table must still go on to cutting the deck, with an empty
    // board and nothing lying on the main layer.
    game.server().session().send(SC_BURNNING_INFO{});
    game.wait(5);
    EXPECT_EQ(game.play().TABLE_STATE_, TS_CUTTHEDECK);
    EXPECT_THAT(game.play().ScoreBoard_.entries(), IsEmpty());
    EXPECT_THAT(game.cardsOn(GAME_LAYER::GAME_MAIN), IsEmpty());
}

TEST(Baccarat, ADraggedCardCurlsOpensAndIsFollowedByAWatcher) {
    BaccaratGame game({.openType = kSqueezeOpen, .shared = true});
    game.bet("Player");
    game.deal({9, 2, 10, 2});
    game.expect("Button_Open_2_");

    const Ref<BendCard> card = raised(CARD_POSITION::PLAYER_2);
    const Vec2 grip = game.pointOf("Card_Bend/Card");
    game.press(grip);
    // Under the flap lies the card's own face, with its index.
    EXPECT_TRUE(card->node().find("Number_")->activeInHierarchy());
    float lastCentre = 0;
    // Drags the card up 5 units at a time until the client marks it open. The limit of 600 ends
    // the loop with a failure if it never opens.
    for (float rise = 10; game.play().GetCard(CARD_POSITION::PLAYER_2)->Status_ != CARD_STATE::OPEN; rise += 5) {
        ASSERT_LT(rise, 600);
        // Read before the next move, so after the loop this holds the fold's centre from just
        // before the card opened, expected near -0.2.
        lastCentre = card->centre();
        if (lastCentre < BendCard::kFlatCentre) EXPECT_EQ(card->angle(), 150);
        game.moveTo(grip + Vec2(0, rise), 0.03);
    }
    game.release();
    EXPECT_NEAR(lastCentre, -0.2, 0.02);
    game.tap("Button_Open_1_");
    game.reach(TS_OPEN_PLAYER);
    // The 10 counts as nothing, so 9 and 10 make 9.
    EXPECT_EQ(game.play().Player_Number_, 9);

    // The same reports, heard while somebody else has the cards.
    auto reports = game.sent<CS_CARD_OPEN>();
    std::erase_if(reports, [](const CS_CARD_OPEN& report) { return report.OpenState_ != CARD_STATE::UP; });
    ASSERT_GE(reports.size(), 4);
    game.finishRound();
    // Names the next seat as the opener in each table state from now on, wrapping at five: own
    // seat 4 gives 0. The client then takes the watcher's side.
    game.server().controls().rewrite<SC_TABLE_STATE>(
        [&](SC_TABLE_STATE& record) { record.SeatIndex_ = (game.play().SeatIndex_ + 1) % 5; });
    game.bet("Player");
    game.deal({9, 2, 10, 2});
    game.expect(tr(STRING_NUMBER::OTHER_PLAYER_OPEN));
    EXPECT_FALSE(game.sees("Button_Open_1_"));
    for (const CS_CARD_OPEN& report : reports) {
        game.server().session().send(SC_RST_CARD_OPEN{
            .OpenState_ = CARD_STATE::UP, .CardIndex_ = report.CardIndex_, .Position_ = report.Position_});
        game.wait(0.4);
        // Reports carry hundredths: 15,000 stands for an angle of 150, and -20 for a centre of
        // -0.2. The wait lets the watched card catch up, and the tolerances allow for what
        // remains.
        EXPECT_NEAR(raised(report.CardIndex_).angle(), report.Position_[0] / 100.0, 10);
        EXPECT_NEAR(raised(report.CardIndex_).centre(), report.Position_[1] / 100.0, 0.03);
    }
}

TEST(Baccarat, TheDealerCallsTheHandsAndTheDragonSalutesAMaximumBet) {
    using enum SOUND_NUMBER;
    // One row is one round. The last call must be the verdict, because the win mark is chosen from
    // it. In the second row Player has 5 against 7 and draws a 4 to reach 9, and in the last 3 and
    // 3 meet 8 and 8, which is 6 each and a tie.
    const struct {
        std::string_view button;
        Numbers cards;
        std::vector<SOUND_NUMBER> calls;
        bool dragon;
    } games[] = {
        {"BTN_MaxBet_Banker", {5, 4, 3, 5}, {PLAYER_NATURAL_8, BANKER_NATURAL_9, BANKER_WIN}, true},
        {"BTN_MaxBet_Player", {2, 3, 3, 4, 4}, {ONE_CARD_PLAYER, PLAYER_NO_0 + 9, BANKER_NO_0 + 7, PLAYER_WIN}, true},
        {"BTN_MaxBet_Player", {5, 3, 4, 4}, {PLAYER_NATURAL_9, BANKER_NO_0 + 7, PLAYER_WIN}, false},
        {"BTN_MaxBet_Player", {3, 8, 3, 8}, {PLAYER_PAIR, PLAYER_NO_0 + 6, BANKER_NO_0 + 6, TIE}, false},
    };
    BaccaratGame game({});
    std::vector<SOUND_NUMBER> heard;
    SoundManager::Instance().played.connect(openTable<InGameManager>().get(),
                                            [&](SOUND_NUMBER sound) { heard.push_back(sound); });
    for (const auto& [button, cards, calls, dragon] : games) {
        SCOPED_TRACE(testing::PrintToString(cards));
        game.reach(TS_BETTING);
        // Sounds pile up from round to round, so they are dropped once betting opens and before
        // this round's bet.
        heard.clear();
        game.tap(button);
        game.deal(cards);
        game.expect(calls.back() == TIE ? "WinMark_2" : calls.back() == PLAYER_WIN ? "WinMark_0" : "WinMark_1");
        // Neither the order nor other sounds matter here, only that each expected call was heard.
        EXPECT_THAT(heard, testing::IsSupersetOf(calls));
        // The card that completes a tie shows no pair.
        EXPECT_THAT(heard, testing::Not(testing::Contains(BANKER_PAIR)));
        EXPECT_EQ(game.sees("Dragon_Effect_"), dragon);
    }
}

TEST(Baccarat, APlayerAloneMayShuffleAndChooseHowCardsOpen) {
    BaccaratGame game({.openType = kSqueezeOpen});
    game.reach(TS_BETTING);
    game.tap("Button_ChangeOpen_");
    game.tap("BTN_Auto");
    game.waitUntil([&] { return game.play().CARD_OPEN_TYPE_ == CARD_OPEN_TYPE::AUTO; }, "the new open type");
    game.back();
    game.wait(0.6);
    game.bet("Banker");
    game.deal(kBankerSevenToSix);
    // Nobody touches a card, so they can open in time only if the new type replaced the squeeze
    // that the table began with.
    game.waitUntil([&] { return game.play().IsAllCardOpen(); }, "open cards", 10);
    game.finishRound();

    game.tap("Button_Shuffle");
    game.tap("Button_Shuffle_All");
    game.expect(tr(STRING_NUMBER::SHUFFLE_ALL_SUCCESS));
    EXPECT_THAT(game.play().ScoreBoard_.entries(), IsEmpty());
    // The server's shoe has to be back at its first card, so the shuffle was real and not just a
    // cleared board.
    EXPECT_EQ(game.table().shoe().position(), 0);
}

TEST(Baccarat, TheOtherServicesReachTheSeats) {
    BaccaratGame game({.shared = true});
    game.startWith(kBaccaratPurse);
    // Takes the first occupied seat if a robot sits there, and otherwise the second, as the first
    // is then the player's own.
    const int other = game.table().takenSeats()[game.table().isRobot(game.table().takenSeats()[0]) ? 0 : 1];
    // Seat widgets are numbered by place on the screen, relative to the own seat, so the server's
    // seat number has to be converted.
    const std::string widget = fmt::format("Seat_{}", ConstFunctions::GetScreenPos(other, game.play().SeatIndex_));
    const auto say = [&](std::string message) {
        SC_BC_RST_CHAT chat;
        chat.SeatIndex_ = static_cast<uint8_t>(other);
        chat.Message_ = std::move(message);
        game.server().session().send(chat);
        game.wait(0.3);
    };
    say("[FF0000]hello");
    EXPECT_EQ(game.text(widget + "/Label_Label_"), "[FF0000]hello");
    game.tap(widget + "/Sprite_Chat_");
    say("unheard");
    EXPECT_FALSE(game.sees("unheard"));

    const auto table = openTable<CardTable>();
    table->Bonus({REWARD_TYPE::CHIP_2, 5, 77});
    // The amount is the new balance and not a gain: the purse of 1,000,000 becomes 500.
    table->Bonus({REWARD_TYPE::CHIP, 5, 500});
    game.wait(0.2);
    EXPECT_EQ(game.shownChips(), "500");

    const auto own = static_cast<uint8_t>(game.play().SeatIndex_);
    // The second slot is Banker, so the seat's money and its bet of 2,000 are both replaced by one
    // record.
    game.server().session().send(SC_CHANGE_USER_CHIP{.SeatIndex_ = own, .CurChip_ = 700, .Chiinfo_ = {{0, 2'000}}});
    game.waitUntil([&] { return game.shownChips() == "700"; }, "the changed money", 2);
    EXPECT_EQ(game.ownBet(BA_BANKER), 2'000);
    table->Refresh_CollectionMission_User_Chip(900, 4);
    game.waitUntil([&] { return game.shownChips() == "900"; }, "the mission's money", 2);
    table->Chance_Item_Game_Result({.Reward_ = {.RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 3}});
    game.expect(tr(STRING_NUMBER::WORD_CHANCE_ITEM_REWARD));

    // Seat 200 lies outside the five seats. The record must be passed over without harm, so that
    // the valid one after it still brings its message.
    game.server().session().send(SC_MISSION_REWARD{.SeatIndex_ = 200, .AddGem_ = 3});
    game.server().session().send(SC_MISSION_REWARD{.SeatIndex_ = static_cast<uint8_t>(other), .AddGem_ = 3});
    game.expect(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION));
}

// Two bets of 1,000 in each of 200 rounds stake 400,000 at most, so the purse of 1,000,000 cannot
// run dry before the end.
TEST(Baccarat, MoneyAndPoolsHoldOverTwoHundredRounds) {
    BaccaratGame game({.shared = true, .super6 = true});
    game.startWith(kBaccaratPurse);
    // Cards are counted under the persistent root as well as the scene, so one that merely moves
    // between the two does not change the sum.
    const auto cardCount = [] {
        return scenes().persistentRoot().allInChildren<CardAnimation>().size() +
               scenes().root().allInChildren<CardAnimation>().size();
    };
    const auto nodeCount = [] { return scenes().root().allInChildren<Component>().size(); };
    constexpr std::array kAreas{"Player", "Banker", "Tie", "Super6", "PP", "BP"};
    // The fixed seed gives the same choices on each run, so a failing round can be repeated.
    engine::Random choice(7);
    std::map<SOUND_NUMBER, int> heard;
    SoundManager::Instance().played.connect(openTable<InGameManager>().get(),
                                            [&](SOUND_NUMBER sound) { ++heard[sound]; });

    size_t cardsAfterAShoe = 0;
    size_t nodesAfterAShoe = 0;
    for (int round = 1; round <= 200; ++round) {
        // The first bet is on Player or Banker and the second on one of the four other areas. The
        // upper bound has to stay exclusive, since index 6 is past the array's end.
        game.bet(kAreas[choice.range(0, 2)]);
        game.bet(kAreas[choice.range(2, 6)]);
        game.tap("BTN_Deal");
        game.finishRound();
        // Client and server are compared after each round and the test stops at the first
        // difference, so the round printed is the one where they parted.
        ASSERT_EQ(game.shownChips(), ConstFunctions::GetChipsString(game.serverChips())) << "round " << round;
        ASSERT_EQ(UserInfoManager::Instance().Chip_, game.serverChips());
        ASSERT_EQ(game.play().ScoreBoard_.Count_, game.table().scoreboard().Count_);
        ASSERT_EQ(game.play().Dis_CurCardPos_, game.table().shoe().position());
        // The counts are taken midway, when the pools have had time to fill. A hundred more rounds
        // may then add no card at all.
        if (round == 100) {
            cardsAfterAShoe = cardCount();
            nodesAfterAShoe = nodeCount();
        }
    }
    EXPECT_EQ(cardCount(), cardsAfterAShoe);
    // The robots' chips and the roads come and go.
    EXPECT_LT(nodeCount(), nodesAfterAShoe * 5 / 4);
    EXPECT_GE(heard[SOUND_NUMBER::BURN_CARD], 2);
    // Each new shoe is matched by one last-game call, and at least two shoes must have begun for
    // the comparison to mean anything.
    EXPECT_EQ(heard[SOUND_NUMBER::LAST_GAME], heard[SOUND_NUMBER::BURN_CARD]);
    EXPECT_EQ(UserInfoManager::Instance().Level_,
              practice::profileOf(game.server(), game.server().session().account()).level);
}

}  // namespace
}  // namespace zelk::test
