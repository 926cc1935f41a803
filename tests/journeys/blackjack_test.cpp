/*
 * Plays whole rounds at both kinds of Blackjack table and holds the client's figures against the
 * practice server's. Tests on the EitherBlackjack fixture run once at the shared table and once at
 * the solo one; the others need something that only one of them has. A round is bet, dealt from
 * chosen cards and played, and expectNet then checks the balance on both sides. Replies that
 * normal play does not bring are sent by hand or rewritten on the server. The last tests take
 * pictures of the stages of a round.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "foundation/app_signals.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/blackjack/model/score_info_manager_bj.h"
#include "games/blackjack/protocol/blackjack_records.h"
#include "games/blackjack/view/bet_area_bj.h"
#include "games/blackjack/view/card_base_bj.h"
#include "games/blackjack_solo/protocol/blackjack_solo_records.h"
#include "journeys/blackjack_game.h"
#include "journeys/shots.h"
#include "profile/history/history_info_manager.h"
#include "ui/button.h"

namespace zelk::test {
namespace {

using enum TABLE_STATE_BJ;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr GAME_TYPE kSharedTable = GAME_TYPE::BLACKJACK;
constexpr GAME_TYPE kSoloTable = GAME_TYPE::BLACKJACK_SOLO;
constexpr int64_t kPurse = BlackjackGame::kPurse;

// Every sound from now on.
class Listener : public engine::Object {
public:
    // Sounds before the connection are not kept, so a listener has to be created ahead of the step
    // whose sound it is to hear.
    Listener() {
        SoundManager::Instance().played.connect(this, [this](SOUND_NUMBER id) { heard.push_back(id); });
    }

    std::vector<SOUND_NUMBER> heard;
};

size_t cardsOnTheFelt() {
    return BlackjackGame::table().node().allInChildren<CardBase_BJ>().size();
}

// As a refill would.
void setBalance(BlackjackGame& game, int64_t chips) {
    // Changes the server's figure and then tells the client, in the message of its own table. The
    // shared one names a seat, as others sit there too; the solo one needs none.
    game.serverChips() = chips;
    if (game.table().isSolo()) {
        game.server().session().send(SC_BJ_SOLO_CHANGE_USER_CHIP{.CurChip_ = chips});
    } else {
        const auto seat = static_cast<uint8_t>(game.play().MySeatIndex_);
        game.server().session().send(SC_BJ_CHANGE_USER_CHIP{.SeatIndex_ = seat, .CurChip_ = chips});
    }
    game.wait(1);
}

// Counts from the starting purse and not from the round before, so after several rounds net is the
// sum of them all. A net of 2,000 expects 1,002,000 on the server and on the seat, and "2,000" as
// revenue.
void expectNet(BlackjackGame& game, int64_t net) {
    game.finishRound();
    EXPECT_EQ(game.serverChips(), kPurse + net);
    EXPECT_EQ(game.shownChips(), ConstFunctions::GetChipsString(kPurse + net));
    EXPECT_EQ(game.revenue(), ConstFunctions::GetStringWith3Dot(net));
}

void askToLeave(BlackjackGame& game) {
    game.tap("BTN_Exit");
    game.tap("BTN_Lobby");
}

// The game is a member, so the player already sits at the table with betting open when the test
// body starts.
class EitherBlackjack : public testing::TestWithParam<GAME_TYPE> {
protected:
    BlackjackGame game{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Table, EitherBlackjack, testing::Values(kSharedTable, kSoloTable),
                         [](const auto& table) { return table.param == kSoloTable ? "Solo" : "Shared"; });

TEST_P(EitherBlackjack, AWinIsPaidNotedAndCountedOnceAlsoAfterAResume) {
    game.bet(2);
    // 16 and the four make 20; the dealer turns over 16, draws the king and goes over with 26,
    // which is the figure looked up on the scoreboard below.
    game.deal("Ts 6d", "9h 7c", "4s Kd");
    EXPECT_EQ(game.shownChips(), "998,000");
    game.act("BTN_Hit");
    game.act("BTN_Stand");
    expectNet(game, 2'000);

    // The list is ordered by key, so its last entry is the latest round.
    const ScoreInfo_BJ scored = game.table().scores().GetList().rbegin()->second;
    EXPECT_EQ(scored.Dealer_, 26);
    EXPECT_THAT(HistoryInfoManager::Instance().GetList_BJ(), SizeIs(1));
    EXPECT_EQ(cardsOnTheFelt(), 0);

    // New stakes are down when the app is paused. The resume must neither pay the old win again
    // nor lose them: 1,002,000 less 3,000 is 999,000.
    game.bet(3);
    game.pause(2);
    game.wait(1);
    EXPECT_EQ(game.revenue(), "2,000");
    EXPECT_EQ(game.shownChips(), "999,000");
    EXPECT_EQ(game.play().ownTotalBet(), 3'000);
}

TEST_P(EitherBlackjack, AllOf1234StandsAs1230) {
    // The stake is cut down to whole tens, so 1,230 goes on the felt and 4 stays behind, on the
    // seat as on the server.
    setBalance(game, 1'234);
    game.tap("BTN_MaxBet");
    game.wait(1);
    EXPECT_EQ(game.play().ownTotalBet(), 1'230);
    EXPECT_EQ(game.shownChips(), "4");
    EXPECT_EQ(game.serverChips(), 4);
    EXPECT_TRUE(game.sees("1,230"));
}

TEST_P(EitherBlackjack, SplitEightsReadElevenAndNineteenAndEachHandIsPlayed) {
    game.bet();
    // The split gives 8 + 3 = 11 and 8 + ace = 19. The doubled 11 draws the king to 21, and both
    // beat the dealer's 18: 2,000 and 1,000 make 3,000.
    game.deal("8s 8d", "Th 8c", "3s Ad Kh");
    game.act("BTN_Split");
    game.reachOwnTurn();
    EXPECT_EQ(game.text("HandStateTimer_2/Label_Text_"), "11");
    EXPECT_EQ(game.text("HandStateTimer_3/Label_Text_"), "19");
    game.act("BTN_DoubleDown");
    game.reachOwnTurn();
    // The double closes the first hand by itself, so the turn has moved to the second without a
    // stand.
    EXPECT_EQ(game.play().ActionHand_, 1);
    game.act("BTN_Stand");
    expectNet(game, 3'000);
}

TEST_P(EitherBlackjack, AnUnansweredInsuranceIsDeclinedAndAnUnplayedHandStands) {
    game.bet();
    game.deal("Ts 9d", "7h Ac");
    game.expect(tr(STRING_NUMBER::WORD_INSURANCE));
    game.reachOwnTurn();
    // Each table has its own request, and one of the two lists stays empty; the sum lets one line
    // serve both. A silent player must still send one answer.
    EXPECT_EQ(game.sent<CS_BJ_INSURANCE>().size() + game.sent<CS_BJ_SOLO_INSURANCE_EVEN>().size(), 1);
    // Insurance would have cost another 500, so 999,000 shows that none was taken. Then 19 stands
    // unplayed and beats 18.
    EXPECT_EQ(game.shownChips(), "999,000");
    expectNet(game, 1'000);
}

TEST_P(EitherBlackjack, InsuranceThatTakesTheLastChipsLeavesNoDoubleOrSplit) {
    // 2,000 less the stake of 1,000 and the insurance of 500 leaves 500, too little for the
    // further 1,000 that a double or a split takes. Both buttons must be absent although the hand
    // is a pair.
    setBalance(game, 2'000);
    game.bet();
    game.deal("8s 8d", "7h Ac");
    game.tap("BTN_UseInsOrEven");
    game.reachOwnTurn();
    game.wait(1);
    EXPECT_EQ(game.shownChips(), "500");
    EXPECT_FALSE(game.sees("BTN_DoubleDown"));
    EXPECT_FALSE(game.sees("BTN_Split"));
    game.act("BTN_Surrender");
    game.finishRound();
    // The dealer has 18, so the insurance is lost. The surrender returns half the stake, and 500 +
    // 500 is 1,000.
    EXPECT_EQ(game.shownChips(), "1,000");
}

TEST_P(EitherBlackjack, EvenMoneyPaysThoughTheDealerHasABlackjackToo) {
    Listener listener;
    game.bet();
    // Two blackjacks would be a push, but even money pays the stake once over, hence 1,000.
    game.deal("As Kd", "Kh Ac");
    game.expect(tr(STRING_NUMBER::WORD_EVENMONEY));
    game.tap("BTN_UseInsOrEven");
    expectNet(game, 1'000);
    EXPECT_THAT(listener.heard, Contains(SOUND_NUMBER::BLACKJACK_SHIELD));
}

TEST_P(EitherBlackjack, TheRedCardEndsTheShoe) {
    Listener listener;
    game.bet();
    game.deal("Ts 2d", "Th 8c", "7s");
    game.reachOwnTurn();
    while (!game.house().shoe().isAtCut()) game.house().shoe().burn();
    // Reaching the cut is not announced by itself; the sound belongs to the next card that is
    // drawn.
    EXPECT_THAT(listener.heard, Not(Contains(SOUND_NUMBER::LAST_GAME)));
    game.act("BTN_Hit");
    game.wait(2);
    EXPECT_THAT(listener.heard, Contains(SOUND_NUMBER::LAST_GAME));
    // Two seconds after the hit the hand still reads 12, because the red card comes out before the
    // seven does.
    EXPECT_EQ(game.text("HandStateTimer_2/Label_Text_"), "12");
    game.act("BTN_Stand");
    // 10 + 2 + 7 = 19 beats 18, so the round is finished as usual, and only then are the
    // scoreboard and the card count set back.
    expectNet(game, 1'000);
    EXPECT_THAT(game.table().scores().GetList(), IsEmpty());
    EXPECT_EQ(game.text("Label_CardCount_"), "0 / 312 ");
}

TEST_P(EitherBlackjack, AResumeOnTheOwnTurnBringsBackCardsAndButtons) {
    game.bet();
    // The split makes 10 and 18, and the third card is kept for the hit after the resume, which
    // brings the first hand to 19. Both beat 17, for 2,000.
    game.deal("8s 8d", "Th 7c", "2s Td 9h");
    game.act("BTN_Split");
    game.reachOwnTurn();
    const size_t cards = cardsOnTheFelt();
    game.pause(3);
    game.reachOwnTurn();
    game.wait(0.5);
    // One pause may cause one sync request; the two lists are added up because each table sends
    // its own kind.
    EXPECT_EQ(game.sent<CS_BJ_REQ_SYNC>().size() + game.sent<CS_BJ_SOLO_REQ_SYNC>().size(), 1);
    EXPECT_EQ(cardsOnTheFelt(), cards);
    EXPECT_EQ(game.text("HandStateTimer_3/Label_Text_"), "18");
    EXPECT_EQ(game.shownChips(), "998,000");
    game.act("BTN_Hit");
    game.act("BTN_Stand");
    game.act("BTN_Stand");
    expectNet(game, 2'000);
}

TEST_P(EitherBlackjack, AResumeAtAnyMomentOfTheResultCountsTheRoundOnce) {
    int64_t net = 0;
    // The pauses fall at different points of the result's sequence, from its start to near its
    // end. The net grows by 1,000 a round, so a win counted twice or dropped shows at once.
    for (const double moment : {0.5, 5.5, 7.5}) {
        game.bet();
        game.deal("Ts Td", "Th 8c");
        game.act("BTN_Stand");
        game.reach(RESULT);
        game.wait(moment);
        game.pause(1);
        // finishRound will not do here: the result may be over when the app comes back, and
        // waiting for it would take in another round.
        game.reach(BETTING);
        game.wait(1);
        net += 1'000;
        EXPECT_EQ(game.revenue(), ConstFunctions::GetStringWith3Dot(net)) << moment;
        EXPECT_EQ(game.shownChips(), ConstFunctions::GetChipsString(kPurse + net)) << moment;
    }
}

TEST_P(EitherBlackjack, LeavingInTheResultKeepsTheWinAndTheNextVisitStartsClean) {
    game.bet();
    game.deal("Ts Td", "Th 8c");
    game.act("BTN_Stand");
    game.reach(RESULT);
    // The menu is opened directly on the table, so the leave request falls into the result without
    // waiting for a button.
    game.table().ShowHideMenu(true);
    game.tap("BTN_Lobby");
    game.reachLobby();
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kPurse + 1'000);
    // The solo table, too, leaves the lobby on the plain Blackjack game.
    EXPECT_EQ(UserInfoManager::Instance().GAME_TYPE_(), GAME_TYPE::BLACKJACK);

    game.sitDown(GetParam());
    EXPECT_EQ(cardsOnTheFelt(), 0);
    EXPECT_EQ(game.play().GetBeforeTotalBet(), 1'000) << "the last visit's bet is there to repeat";
    // Repeats the last bet: 1,001,000 less 1,000 is the starting purse again. The stake is never
    // dealt, so leaving must bring it back.
    game.tap("Sprite_ClearSame_");
    game.wait(0.5);
    EXPECT_EQ(game.serverChips(), kPurse);
    askToLeave(game);
    game.reachLobby();
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kPurse + 1'000);
}

// What a table leaves for the next visit is the account's, and goes when it logs out.
TEST_P(EitherBlackjack, TheLastBetIsNotOfferedAfterLoggingOut) {
    game.bet();
    game.deal("Ts Td", "Th 8c");
    game.act("BTN_Stand");
    game.finishRound();
    askToLeave(game);
    game.reachLobby();

    // The signal stands in for the button that would ask for it. A new login as a guest follows,
    // and the table is entered afresh.
    appSignals().logOutRequested.emit();
    game.expect("BTN_Guest_", 1);
    game.reachLobby();
    game.sitDown(GetParam());
    EXPECT_EQ(game.play().GetBeforeTotalBet(), 0);
    EXPECT_FALSE(game.expect("Sprite_ClearSame_").get<ui::Button>()->enabled());
}

TEST_P(EitherBlackjack, AShuffleOfTheWholeShoeClearsTheScoreboard) {
    game.bet();
    // A blackjack needs no action and pays three to two, 1,500 on 1,000. The round puts an entry
    // on the scoreboard for the shuffle to clear.
    game.deal("As Kd", "9h 7c");
    expectNet(game, 1'500);
    game.tap("Button_Shuffle");
    game.tap("Button_Shuffle_All");
    game.expect(tr(STRING_NUMBER::SHUFFLE_ALL_SUCCESS));
    EXPECT_THAT(game.table().scores().GetList(), IsEmpty());
}

TEST_P(EitherBlackjack, ARefusedShuffleSaysWhy) {
    // Both tables share the layout of this reply and differ in its id, so one record serves both
    // when the id is given along.
    const MessageId id = GetParam() == kSoloTable ? SC_BJ_SOLO_RESULT_SHUFFLE::kId : SC_BJ_RESULT_SHUFFLE::kId;
    const std::pair<int, STRING_NUMBER> cases[] = {{1, STRING_NUMBER::SHUFFLE_PERIOD_PASSED},
                                                   {2, STRING_NUMBER::SHUFFLE_NO_PERMISSION},
                                                   {3, STRING_NUMBER::SHUFFLE_CANT_NOW},
                                                   {9, STRING_NUMBER::SHUFFLE_CANT}};
    // The code 9 is none of the three with a reason of their own and gets the general text. Each
    // notice must be gone before the next reply is sent, so that they are not mixed up.
    for (const auto& [result, text] : cases) {
        game.server().session().send(blackjack::ShuffleReply{.Result_ = static_cast<RESULT_SHUFFLE_TYPE>(result)}, id);
        game.expect(tr(text));
        game.expectGone(tr(text));
    }
}

TEST_P(EitherBlackjack, TheDailyLossLimitIsExplainedAndItsReplyStillShown) {
    // The reply is turned into a refusal but keeps its stakes. LeftChip_ gets a figure that no bet
    // could lead to, so it can only have come from the reply.
    const auto refuse = [](auto& reply) {
        reply.Result_ = BET_RESULT::OVER_LOSE;
        reply.LeftChip_ = 777'000;
    };
    game.server().controls().rewrite<SC_BJ_SOLO_RST_BETTING>(refuse);
    // Robots' bets are answered with the same message, so it is changed for the player's seat
    // alone. The solo table needs no such test.
    game.server().controls().rewrite<SC_BJ_RST_BETTING>([this, refuse](auto& reply) {
        if (reply.SeatIndex_ == game.play().MySeatIndex_) refuse(reply);
    });
    game.bet();
    game.expect(tr(STRING_NUMBER::OVER_ONE_DAY_LOSE));
    game.back();
    game.expectGone(tr(STRING_NUMBER::OVER_ONE_DAY_LOSE));
    EXPECT_EQ(game.shownChips(), "777,000");
    EXPECT_EQ(game.text("Marks_1/BetAmountMark_BJ_0/Label_BetAmount_"), "1,000");
}

// The bets and choices are made through the controller, because a tap waits for its button to come to rest.
TEST_P(EitherBlackjack, TheBalanceOnScreenIsTheServersAfterEachOf200Rounds) {
    // The server waits for the client's sequences, however fast they run.
    gameClock().setScale(10);
    // A fixed seed, so a failing round comes up again with the same rolls on the test's side.
    engine::Random dice(7);
    const auto isOver = [&] { return game.play().TABLE_STATE_BJ_ == BETTING; };
    for (int round = 0; round < 200; ++round) {
        for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
            // The player's own box is staked in every round, as a deal needs a main bet; the other
            // boxes join in at random.
            if (box == game.play().MySeatIndex_ || dice.range(0, 3) == 0) {
                game.play().Bet_MultiHand(box, dice.range(1'000, 3'000), BET_AREA_BJ::BET);
            }
            if (dice.range(0, 4) == 0) game.play().Bet_MultiHand(box, 1'000, kBetAreasBJ[dice.range(3, 6)]);
        }
        game.table().SendBet(true, BET_TYPE::DEAL);
        game.reach(CARD_DRAW_FIRST);
        // Each pass looks at the state once and then advances the journey by a step. Without that
        // step neither side would move, and the loop would not end.
        while (!isOver()) {
            if (game.isOwnTurn()) {
                // The action is drawn without regard to what the hand allows. Splits are favoured
                // because a plain draw would seldom meet a pair.
                const auto action = static_cast<ACTION_BJ>(dice.range(0, toInt(ACTION_BJ::COUNT)));
                game.table().sendAction(game.hand().IsPossible_Split() && dice.range(0, 2) ? ACTION_BJ::SPLIT : action);
            } else if (game.play().TABLE_STATE_BJ_ == CHOOSE_SURRENDER && game.sees("BTN_UseInsOrEven")) {
                game.tap(dice.range(0, 2) == 0 ? "BTN_UseInsOrEven" : "BTN_NotUseInsOrEven");
            }
            game.step();
        }
        // A win is counted up frame by frame.
        const std::string balance = ConstFunctions::GetChipsString(game.serverChips());
        // The server's figure is final by now, so the label is given a short time to catch up with
        // it.
        game.waitUntil([&] { return game.shownChips() == balance; }, fmt::format("{} after round {}", balance, round),
                       1);
        // ASSERT stops at the first round that differs; later rounds would merely carry the same
        // difference on.
        ASSERT_EQ(UserInfoManager::Instance().Chip_, game.serverChips()) << "round " << round;
        // The scoreboard must hold as many rounds as the server has counted, also after a shuffle
        // has started both anew.
        ASSERT_EQ(std::ssize(game.table().scores().GetList()), game.house().history().CurGameIndex_);
    }
    EXPECT_EQ(UserInfoManager::Instance().Level_,
              practice::profileOf(game.server(), game.server().session().account()).level);
}

TEST(SharedBlackjack, RobotsPlayOnWhileThePlayerPassesAndChatIsHeard) {
    BlackjackGame game(kSharedTable);
    game.bet();
    game.tap("BTN_Advice");
    game.tap("BTN_Advice_Stay");
    game.expect("Seat_1/QvSpeechBubble_");
    // The stake is down when the player passes. It comes back, no cards are dealt to the box, and
    // the round leaves no history row.
    game.tap("BTN_Pass");
    game.reach(CARD_DRAW_FIRST);
    EXPECT_EQ(game.hand().CardCount(), 0);
    expectNet(game, 0);
    EXPECT_THAT(HistoryInfoManager::Instance().GetList_BJ(), IsEmpty());
}

TEST(SharedBlackjack, ASplitBySomebodyWhoLeavesStillReportsItsEnd) {
    BlackjackGame game(kSharedTable);
    game.bet();
    game.deal("Ts 9d", "Th 7c");
    game.reachOwnTurn();
    // Either neighbour may be without a hand, so the one that holds cards is picked.
    const int place = game.hand(0).CardCount() > 0 ? 0 : 2;
    const auto other = static_cast<uint8_t>(game.table().seatAt(place));
    // Badges are numbered through all hands, two to a place, so place 2 has its first one at 4.
    const std::string badge = fmt::format("HandStateTimer_{}", place * DEFINE_VAL::HAND_COUNT_BJ);
    game.expect(badge);
    EXPECT_EQ(game.hand(place).BetChips_, game.house().round().stakes(other)) << "a double would add to nothing";
    // Earlier sequences of the round have been reported already, so the check below is on the
    // increase.
    const size_t reports = game.sent<CS_BJ_FINISH_ANI>().size();

    const auto cards = cardsOf("2s 3d");
    game.server().session().send(
        blackjack::ActionReply{.SeatIndex_ = other, .Selection_ = ACTION_BJ::SPLIT, .Cards_ = {cards[0], cards[1]}},
        SC_BJ_RST_ACTION::kId);
    // Sent right behind the split, before its clip can have played. The end must still be reported
    // once, and the seat and its badge cleared away.
    game.server().session().send(banked::SeatLeft{.SeatIndex_ = other}, SC_BJ_LEAVE_PLAYER::kId);
    game.wait(5);
    EXPECT_EQ(game.sent<CS_BJ_FINISH_ANI>().size(), reports + 1);
    EXPECT_FALSE(game.sees(fmt::format("Seat_{}", place)));
    EXPECT_FALSE(game.sees(badge));
}

TEST(SharedBlackjack, RepliesAboutThreeBoxesAreShownThoughNeverAskedFor) {
    BlackjackGame game(kSharedTable);
    game.wait(6);  // for the robots' own stakes
    const auto own = static_cast<uint8_t>(game.play().MySeatIndex_);
    // Reads the main spot as drawn on the felt. It takes a seat and turns it into a place, because
    // the spots are named by place.
    const auto stackOn = [&](int box) {
        return game.expect(fmt::format("Player_BJ_{}/BetArea_BJ_0", game.table().placeOf(box)))
            .get<BetArea_BJ>()
            ->BetChips_;
    };
    practice::Session& session = game.server().session();

    // A reply of the solo kind sent to the shared table. The loss limit is not explained in this
    // form, but its stake of 4,000 and the 900 left are shown.
    session.send(
        blackjack::BetReply{.Result_ = BET_RESULT::OVER_LOSE, .SeatIndex_ = own, .BetChip_ = {4'000}, .LeftChip_ = 900},
        SC_BJ_RST_BETTING_SOLO::kId);
    game.wait(1);
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::OVER_ONE_DAY_LOSE)));
    EXPECT_EQ(stackOn(own), 4'000);

    // A refusal for the bet limits. Its LeftChip_ of 500 must not be taken over, so the seat goes
    // on showing 900.
    SC_BJ_RST_DEAL_SOLO dealt{.Result_ = BET_RESULT::FAILED_MIN_MAX,
                              .SeatIndex_ = own,
                              .BetChip0_ = {1'000},
                              .BetChip1_ = {2'000},
                              .BetChip2_ = {3'000},
                              .LeftChip_ = 500};
    session.send(dealt);
    game.wait(1);
    EXPECT_EQ(game.shownChips(), "900");

    dealt.Result_ = BET_RESULT::SUCCEED;
    session.send(dealt);
    game.wait(1);
    // The stakes are handed out from the player's own seat onward and wrap round: with the player
    // at seat 1, seat 1 gets 1,000, seat 2 gets 2,000 and seat 0 gets 3,000.
    EXPECT_THAT((std::array{stackOn(0), stackOn(1), stackOn(2)}), ElementsAre(3'000, 1'000, 2'000));
    EXPECT_EQ(game.play().GetSeatState(own), SEAT_STATE::DEAL);
    EXPECT_EQ(game.shownChips(), "500");
}

TEST(SharedBlackjack, AResultThatTheNextRoundCutsShortIsBookedAndSparesTheNewStakes) {
    BlackjackGame game(kSharedTable);
    game.bet();
    game.deal("Ts Td", "Th 8c");
    game.act("BTN_Stand");
    game.reach(RESULT);
    // Tells the server in the client's name that the result has been shown, while the client is
    // still showing it. The next round therefore opens early.
    const CS_FINISH_ANI impatient{.State_ = toInt(RESULT)};
    game.house().animationFinished(game.play().MySeatIndex_, impatient);
    expectNet(game, 1'000);
    EXPECT_EQ(UserInfoManager::Instance().Chip_, kPurse + 1'000);
    game.bet();
    // Long enough for anything left of the old result to run out; the clearing of its stakes must
    // not take the new 1,000 along.
    game.wait(10);
    EXPECT_EQ(game.play().ownTotalBet(), 1'000);
}

TEST(SharedBlackjack, ThreeSevensEarnTheMissionsWholeReward) {
    // Cut to 32 bits this would read 705,032,781, so the full figure on the screen shows that
    // nothing was lost on the way.
    constexpr int64_t kBeyond32Bits = 5'000'000'077;
    BlackjackGame game(kSharedTable);
    // Changes the figure in the reply to the action and nothing else. The gems are checked against
    // a gain of 77.
    game.server().controls().rewrite<SC_BJ_RST_ACTION>([](auto& reply) {
        if (reply.MissionType_ == BJ_MISSION_TYPE::M_777) reply.RewardValue_ = kBeyond32Bits;
    });
    const int64_t gems = UserInfoManager::Instance().Gem_;
    game.bet();
    // Three sevens make 21 and beat 18, so the round pays its usual 1,000 beside the mission.
    game.deal("7s 7d", "Th 8c", "7h");
    game.act("BTN_Hit");
    game.expect(ConstFunctions::GetStringWith3Dot(kBeyond32Bits));
    expectNet(game, 1'000);
    EXPECT_EQ(UserInfoManager::Instance().Gem_, gems + 77);
}

TEST(SharedBlackjack, AnUnknownRoomLeadsBackToTheLobby) {
    // A plain journey, because BlackjackGame would wait in its constructor for a betting time that
    // does not come in this case.
    Journey game;
    game.reachLobby();
    game.server().controls().rewrite<SC_RST_ENTER_TABLE>([](auto& reply) { reply.MinMaxType_ = 99; });
    SendFunctions::Enter_Table_New(kSharedTable, true, 1, 1, 6, 0);
    // The client must ask to leave by itself, and the server's seat must be free at the end, not
    // just the lobby on the screen.
    game.waitUntil([&] { return !game.server().controls().received<CS_BJ_GOTO_LOBBY>().empty(); }, "the leave request");
    game.reachLobby();
    EXPECT_FALSE(game.server().session().state<practice::Seating>().table);
}

TEST(SoloBlackjack, TwoBoxesAreAskedApartAndAnswerInOneRequest) {
    BlackjackGame game(kSoloTable);
    game.bet(1, 0);
    game.bet(2, 2);
    game.deal({{0, "As Kd"}, {2, "Ts 9d"}}, "7h Ac");
    game.tap("AskInsEvenMoney_0/BTN_NotUseInsOrEven");
    game.wait(0.5);
    // One question is still open, so the first answer is held back until both can go out together.
    EXPECT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>(), IsEmpty());
    game.tap("AskInsEvenMoney_2/BTN_UseInsOrEven");
    game.reachOwnTurn();
    ASSERT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>(), SizeIs(1));
    using enum InsuranceChoice;
    // One entry for each box: the even money was declined and the middle box is empty, so both
    // read None.
    EXPECT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>()[0].Selection_, ElementsAre(None, None, Insurance));

    // Only a side box is staked, and that holds the player too.
    game.table().ShowHideMenu(true);
    game.tap("BTN_Lobby");
    game.expect(tr(STRING_NUMBER::CANT_LEAVE_TABLE_NOW));
    game.back();

    game.act("BTN_Stand");
    EXPECT_EQ(game.sent<CS_BJ_SOLO_ACTION>().at(0).SeatIndex_, 2);
    // The blackjack pays 1,500, 19 beats 18 for 2,000, and the insurance on place 2 costs 1,000:
    // 2,500 in all.
    expectNet(game, 1'500 + 2'000 - 1'000);
    // Two rows for one round, as each staked box is listed by itself.
    EXPECT_THAT(HistoryInfoManager::Instance().GetList_BJ(), SizeIs(2));

    // Doubles the last bets box by box, 1,000 to 2,000 and 2,000 to 4,000. The insurance is not
    // part of what is repeated.
    game.tap("Sprite_ClearDouble_");
    game.wait(0.5);
    EXPECT_EQ(game.hand(0).GetTotalBetChip(), 2'000);
    EXPECT_EQ(game.hand(2).GetTotalBetChip(), 4'000);
}

TEST(SoloBlackjack, AResumeBringsBackBothQuestionsAndStillAnswersOnce) {
    BlackjackGame game(kSoloTable);
    game.bet(1, 0);
    game.bet(1, 2);
    game.deal({{0, "As Kd"}, {2, "Ts 9d"}}, "7h Ac");
    // This answer was not sent yet when the app pauses. It is forgotten with the resume, both
    // questions return, and the later, opposite answers are the ones that count.
    game.tap("AskInsEvenMoney_2/BTN_UseInsOrEven");
    game.pause(2);
    game.tap("AskInsEvenMoney_2/BTN_NotUseInsOrEven");
    game.tap("AskInsEvenMoney_0/BTN_UseInsOrEven");
    game.reachOwnTurn();
    ASSERT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>(), SizeIs(1));
    using enum InsuranceChoice;
    EXPECT_THAT(game.sent<CS_BJ_SOLO_INSURANCE_EVEN>()[0].Selection_, ElementsAre(EvenMoney, None, None));
}

TEST(SoloBlackjack, TheRedCardComesOutInTheFirstDealOnlyBeforeACardThatIsDealt) {
    BlackjackGame game(kSoloTable);
    // Its position, and the cards that lie on the felt when it is called. The middle box is empty.
    const std::pair<uint8_t, std::vector<size_t>> cases[] = {{1, {0}}, {2, {}}, {4, {2}}, {7, {4}}, {8, {5}}};
    // Positions count the empty box too: box 0, 1, 2 and the dealer are 1 to 4, the second cards 5
    // to 8. So 2 falls on the empty box and calls nothing, while 7 is the second card of box 2,
    // with four cards lying already.
    for (const auto& [position, expected] : cases) {
        std::vector<size_t> called;
        // Each case has its own listener and list. The listener is declared after the list it
        // writes to, so it is destroyed first.
        engine::Object listener;
        SoundManager::Instance().played.connect(&listener, [&called](SOUND_NUMBER id) {
            if (id == SOUND_NUMBER::LAST_GAME) called.push_back(cardsOnTheFelt());
        });
        game.server().controls().rewrite<SC_BJ_SOLO_FIRST_CARD_INFO>(
            [position](auto& cards) { cards.RedCardPos_ = position; });
        game.bet(1, 0);
        game.bet(1, 2);
        // Both hands are blackjacks and the dealer shows no ace, so the round runs to its end
        // without a question or a turn.
        game.deal({{0, "As Kd"}, {2, "Ad Qs"}}, "9h 7c");
        game.finishRound();
        EXPECT_EQ(called, expected) << int{position};
    }
}

TEST(SoloBlackjack, ClearWorksWithAStakeOnASideBoxAndTooLittleToRepeat) {
    BlackjackGame game(kSoloTable);
    game.bet(5, 0);
    game.deal({{0, "As Kd"}}, "9h 7c");
    game.finishRound();
    // The last bet was 5,000, so with 3,000 left it cannot be repeated, and the button answers
    // with a notice.
    setBalance(game, 3'000);
    game.tap("Sprite_ClearSame_");
    game.expect(tr(STRING_NUMBER::CANT_SAMEBAET));
    game.back();

    game.bet(1, 2);
    // With a stake on the felt the same button clears instead of repeating. The stake is on box 2,
    // so the own box alone must not decide which of the two it does.
    game.tap("Sprite_ClearSame_");
    game.wait(1);
    EXPECT_EQ(game.play().ownTotalBet(), 0);
    EXPECT_EQ(game.shownChips(), "3,000");
}

// Takes pictures of one round from the betting to the result. The hands must hold a pair of eights
// as the first to act, since the split and the double are fixed.
void showRound(BlackjackGame& game, const std::string& name, const std::map<int, std::string>& hands) {
    game.bet(1, BlackjackGame::kMiddle, BET_AREA_BJ::PAIR_BAR);
    // Stakes differ by place, 2,000, 3,000 and 4,000, so the amounts in the pictures can be told
    // apart.
    for (const auto& [place, cards] : hands) game.bet(2 + place, place);
    game.wait(4);
    game.shot(name + "_betting");
    // The split makes 11 and 19, and the double brings the first hand to 21. The dealer has 17.
    game.deal(hands, "6h Ac", "3s Ad Kh");
    game.reach(CHOOSE_SURRENDER);
    game.shot(name + "_insurance");
    while (game.sees("BTN_UseInsOrEven")) game.tap("BTN_UseInsOrEven");
    game.act("BTN_Split");
    game.reachOwnTurn();
    game.shot(name + "_split", 1);
    game.act("BTN_DoubleDown");
    // Stands on whatever is left to play, one hand at the shared table or more at the solo one,
    // until the result begins.
    while (game.play().TABLE_STATE_BJ_ != RESULT) {
        if (game.isOwnTurn()) game.act("BTN_Stand");
        game.step();
    }
    game.shot(name + "_dealer", 2);
    game.waitUntil([&] { return game.revenue() != "0"; }, "the result");
    game.shot(name + "_result");
}

// The seats' net amounts as they float up, on either screen shape: the player beside two robots, with a side bet.
TEST_P(Shots, BlackjackAmountsOverTheSeats) {
    // Each shape gets a game of its own, because the amounts float up just once in a round.
    for (const engine::Screen screen : {engine::Screen{1280, 720}, engine::Screen{1024, 768}}) {
        BlackjackGame game(kSharedTable, inLanguage());
        game.resize(screen);
        game.bet(1, BlackjackGame::kMiddle, BET_AREA_BJ::PAIR_BAR);
        game.bet(3);
        // 19 stands and the dealer's 16 goes over with the king, so the main bet wins while the
        // side bet, without a pair, is lost.
        game.deal("Ts 9d", "6h Tc", "Kh");
        game.act("BTN_Stand");
        game.waitUntil([&] { return game.sees("FloatingText"); }, "the amounts over the seats", 60);
        const std::string shape = screen.width == 1280 ? "" : "_4x3";
        // Two pictures of one movement: just after the amounts appear, and again once they have
        // risen.
        game.shot("blackjack_amounts" + shape, 0.1);
        game.shot("blackjack_amounts_risen" + shape, 1.5);
    }
}

TEST_P(Shots, BlackjackWithOthers) {
    BlackjackGame game(kSharedTable, inLanguage());
    // Only the player's hand is named; robots that have staked get the default king and queen and
    // stay out of the way.
    showRound(game, "blackjack", {{1, "8s 8d"}});
}

TEST_P(Shots, BlackjackWithOthersOnA4x3Screen) {
    BlackjackGame game(kSharedTable, inLanguage());
    game.resize({1024, 768});
    // The same round as above, so the two sets of pictures differ in the screen's shape alone.
    showRound(game, "blackjack_4x3", {{1, "8s 8d"}});
}

TEST_P(Shots, BlackjackAloneOnA4KScreen) {
    BlackjackGame game(kSoloTable, inLanguage());
    game.resize({3840, 2160});
    // The blackjack at place 0 is not played, so the split goes to the eights at place 1 as
    // showRound expects.
    showRound(game, "blackjack_solo_4k", {{0, "As Kd"}, {1, "8s 8d"}, {2, "Ts 5d"}});
}

TEST_P(Shots, BlackjackAlone) {
    BlackjackGame game(kSoloTable, inLanguage());
    showRound(game, "blackjack_solo", {{0, "As Kd"}, {1, "8s 8d"}, {2, "Ts 5d"}});
}

}  // namespace
}  // namespace zelk::test
