#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scenes.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/mesh.h"
#include "foundation/const_functions.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_layer.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/chip_flight.h"
#include "games/common/view/pot_chips.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/in_game_manager_pk.h"
#include "games/poker/model/poker_hand_pk.h"
#include "games/poker/protocol/poker_records.h"
#include "games/poker/view/another_pk.h"
#include "games/poker/view/bet_manager_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/player_pk.h"
#include "games/poker/view/seat_info_pk.h"
#include "harness/journey.h"
#include "harness/sent_requests.h"
#include "journeys/five_seat_result.h"
#include "journeys/poker_pools.h"
#include "journeys/screen_boxes.h"
#include "journeys/shots.h"
#include "lobby/protocol/enter_table.h"
#include "practice_server/lobby/lobby.h"
#include "practice_server/profile/profiles.h"
#include "practice_server/tables/poker/seven_card_table.h"
#include "practice_server/tables/tables.h"
#include "shop/chance_item_manager_etc.h"
#include "stress/stress.h"
#include "support/playing_cards.h"
#include "ui/inspect.h"
#include "ui/sprite.h"

namespace zelk::test {
namespace {

using enum PK_TABLE_STATE;

// A journey at a seven-card table of the first room, beside robots.
// The shapes that the table's layout is held to: the wide screens' and 4:3.
constexpr std::array<engine::Screen, 2> kBothShapes{{{1280, 720}, {1024, 768}}};

class SevenCardGame : public Journey {
public:
    // `beforeEntering` may change the practice lobby once the player has reached it.
    explicit SevenCardGame(JourneyOptions options = {},
                           const std::function<void(practice::Server&)>& beforeEntering = {})
        : Journey(std::move(options)) {
        reachLobby();
        if (beforeEntering) beforeEntering(server());
        enterTable(GAME_TYPE::POKER);
        waitUntil([] { return openTable<InGameManager_PK>() && play().InGameFinishedSync_; }, "the table");
    }

    static PlayManager_PK& play() { return openTable<InGameManager_PK>()->play(); }
    static int own() { return play().MySeatIndex_; }

    // The own four cards have risen into the hand, and the prompt asks for the card to throw away.
    void reachChoice() {
        waitUntil([] { return play().state() == WAIT_CHOOSE_CARD && play().isGamePlay(own()); }, "the own cards", 60);
        expect("Hand_2/Card_3");
        expect("Card_ThrowOpen_");
    }
    // Both choices, by taps on the own hand: the first card goes, the second of the rest is shown.
    void choose() {
        tap("Hand_2/Card_0");
        tap("Hand_2/Card_1");
    }
    // From the deal to the first round of bets.
    void reachBets() {
        reachChoice();
        choose();
    }
    // Answers each own turn with what costs least, until the hand ends.
    void playToTheEnd(const std::function<void(PK_TABLE_STATE)>& atEachRound = {}) {
        PK_TABLE_STATE seen = WAIT_CHOOSE_CARD;
        waitUntil(
            [&] {
                const PK_TABLE_STATE state = play().state();
                if (state != seen && atEachRound) atEachRound(state);
                seen = state;
                return state == RESULT || isOwnTurn();
            },
            "the own turn or the result", 90);
    }
    // A betting round is on, and the own seat is to act in it.
    static bool isOwnTurn() {
        const PK_TABLE_STATE state = play().state();
        const bool betting = state == BETTING_4 || state == BETTING_5 || state == BETTING_6 || state == BETTING_7;
        return betting && play().Cur_Act_Index_ == own();
    }
    bool answerTurn() {
        answeredIn_ = play().state();
        for (const char* action : {"2_Button_Check", "4_Button_Call", "3_Button_Call", "1_Button_Die"}) {
            if (tapIfFree(action)) return true;
        }
        return false;
    }
    // The answered turn has gone to the next seat, or its round has ended: a seat that acts last in one round may act
    // first in the next.
    void awaitTurnPassed() {
        waitUntil([this] { return play().Cur_Act_Index_ != own() || play().state() != answeredIn_; },
                  "the turn to pass", 20);
    }
    // From the choice made to the result: each own turn is answered with what costs least, `atTurn` first.
    void playHand(const std::function<void()>& atTurn = {}) {
        for (playToTheEnd(); play().state() != RESULT; playToTheEnd()) {
            wait(0.8);
            if (atTurn) atTurn();
            if (!answerTurn()) throw std::runtime_error("no action on offer");
            awaitTurnPassed();
        }
    }

    // The choices made, the own hand folds at its first turn.
    void foldAtTheFirstTurn() {
        reachChoice();
        choose();
        playToTheEnd();
        if (play().state() == RESULT) throw std::runtime_error("the hand ended before the own turn");
        wait(0.8);
        tap("1_Button_Die");
    }

private:
    PK_TABLE_STATE answeredIn_ = WAIT;
};

TEST(SevenCardJourney, AHandIsPlayedByTapsFromTheDealToTheResult) {
    SevenCardGame game;
    EXPECT_TRUE(game.sees("Seat_2"));
    game.reachBets();
    const auto discards = game.sent<CS_PK_CHOOSE_CARD_DRAW>();
    const auto opens = game.sent<CS_PK_CHOOSE_CARD_OPEN>();
    ASSERT_EQ(discards.size(), 1U);
    ASSERT_EQ(opens.size(), 1U);
    EXPECT_NE(discards.front().DrawCard_[0], opens.front().OpenCard_[0]);

    int turns = 0;
    for (;;) {
        game.playToTheEnd();
        if (SevenCardGame::play().state() == RESULT) break;
        game.expect("Action_");
        game.wait(0.8);
        ASSERT_TRUE(game.answerTurn()) << "no action on offer";
        ++turns;
        game.awaitTurnPassed();
    }
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(game.sent<CS_PK_BET>().empty());

    // The result writes the hand into the table's history, from its number to its end, and the overlay shows the
    // hand's number and what the player has won or lost at the table.
    const Ref<InGameManager_PK> table = openTable<InGameManager_PK>();
    game.waitUntil([&] { return !table->History_.GetList().empty(); }, "the history", 30);
    const std::vector<std::string>& lines = table->History_.GetList();
    EXPECT_EQ(lines.front(), fmt::format("[FFFFFD]-- No. {}[-]", table->GameSeq_));
    EXPECT_EQ(lines.back(), "[FFFFFD]-- End --[-]");
    EXPECT_EQ(game.text("Label_Sequence_Text_"), "Seq : " + ConstFunctions::GetStringWith3Dot(table->GameSeq_));
    EXPECT_EQ(game.text("Label_Rvenue_Text_"), ConstFunctions::GetStringWith3Dot(table->Rvenue_));
}

// The own seat sits at the bottom and the others turn round it, each at (seat - own + 2) mod 5; the table's number
// is the one the lobby entered.
TEST(SevenCardJourney, TheSeatsTurnRoundTheOwnAtTheBottom) {
    // The room's tables are numbered from 105 on, so that the number has three digits.
    SevenCardGame game({}, [](practice::Server& server) {
        for (practice::LobbyTable& table : server.domain<practice::Lobby>().tables(GAME_TYPE::POKER))
            table.index += 104;
    });
    const PlayManager_PK& play = SevenCardGame::play();
    int others = 0;
    for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
        if (!play.GetSeatTaken(seat)) continue;
        const int place = (seat - SevenCardGame::own() + 2 + PlayManager_PK::kSeatCount) % PlayManager_PK::kSeatCount;
        EXPECT_EQ(game.text(fmt::format("Seat_{}/Label_UserName_", place)),
                  std::string(play.GetUserInfo(seat).SeatInfo_.UserName_))
            << "seat " << seat;
        others += seat != SevenCardGame::own() ? 1 : 0;
    }
    EXPECT_GT(others, 0);
    EXPECT_EQ(game.text("Seat_2/Label_UserName_"), UserInfoManager::Instance().UserNick_);
    ASSERT_GE(play.TableIndex_, 105);
    EXPECT_EQ(game.text("Label_TableNumber"), fmt::format("No. {}", play.TableIndex_));
}

// Coming back to the table in the last betting round: the opponents still in the hand show their third to sixth cards
// and keep the first two and the last face down, the own seven lie face up, and the pot and the turn are the server's.
TEST(SevenCardJourney, AResumeInTheLastRoundRestoresTheTable) {
    SevenCardGame game;
    const auto opponentInTheHand = [] {
        const PlayManager_PK& play = SevenCardGame::play();
        for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
            if (seat != SevenCardGame::own() && play.isGamePlay(seat) && !play.isDie(seat)) return seat;
        }
        return -1;
    };
    bool reached = false;
    for (int hand = 0; hand < 6 && !reached; ++hand) {
        game.reachBets();
        for (;;) {
            game.waitUntil(
                [] {
                    const PlayManager_PK& play = SevenCardGame::play();
                    return play.state() == RESULT || play.state() == BETTING_7 || SevenCardGame::isOwnTurn();
                },
                "the own turn, the last round or the result", 90);
            const PK_TABLE_STATE state = SevenCardGame::play().state();
            if (state == BETTING_7 && opponentInTheHand() >= 0 &&
                SevenCardGame::play().isGamePlay(SevenCardGame::own())) {
                reached = true;
                break;
            }
            if (state == RESULT || state == BETTING_7) break;
            game.wait(0.8);
            ASSERT_TRUE(game.answerTurn());
            game.awaitTurnPassed();
        }
        if (!reached)
            game.waitUntil([] { return SevenCardGame::play().state() == WAIT_CHOOSE_CARD; }, "the next hand", 90);
    }
    ASSERT_TRUE(reached) << "no hand reached its last round";

    game.pause(0.05);
    game.waitUntil([] { return openTable<InGameManager_PK>() && SevenCardGame::play().InGameFinishedSync_; },
                   "the table read again");
    EXPECT_FALSE(PopupManager::GetInst()->IsShowWaitCircle());
    const PlayManager_PK& synced = SevenCardGame::play();
    const int acting = synced.Cur_Act_Index_;
    if (synced.GetSeatTaken(acting) && synced.GetPlayState(acting) == PK_PLAY_STATE::BET) {
        const int place = (acting - SevenCardGame::own() + 7) % 5;
        EXPECT_TRUE(game.expect(fmt::format("Seat_{}", place)).get<BettingState_PK>()->isTiming());
    }
    game.wait(0.5);
    const Ref<InGameManager_PK> table = openTable<InGameManager_PK>();
    const PlayManager_PK& play = SevenCardGame::play();
    ASSERT_EQ(play.state(), BETTING_7);
    const int opponent = opponentInTheHand();
    ASSERT_GE(opponent, 0);
    const Another_PK& cards = *table->Another_PK_.at(opponent);
    ASSERT_EQ(cards.GetCardCount(), 7);
    for (int slot = 0; slot < 7; ++slot) {
        const bool up = slot >= 2 && slot <= 5;
        EXPECT_EQ(cards.GetCard(slot)->get<CardAnimator_PK>()->currentState(),
                  up ? "PK_Another_Deal" : "PK_Another_Deal_Back")
            << "slot " << slot;
    }
    EXPECT_EQ(table->Player_PK_->GetCardCount(), 7);
    EXPECT_GT(play.Chip_Pot_, 0);
    EXPECT_FALSE(table->BetManager_PK_->ChipList_.empty());
}

// A chance item used early in the hand lights its mark; once the table is read again the mark is gone, as at every
// new hand.
TEST(SevenCardJourney, AChanceItemsMarkGoesWhenTheTableIsReadAgain) {
    SevenCardGame game;
    game.waitUntil([] { return ChanceItemManager_ETC::Instance().IsUse(); }, "the chance items");
    game.reachChoice();
    game.tap("Seat_2/ChanceItem_");
    game.expect("Seat_2/Label_ChanceItem_State_");
    game.pause(0.05);
    game.waitUntil([] { return openTable<InGameManager_PK>() && SevenCardGame::play().InGameFinishedSync_; },
                   "the table read again");
    game.wait(0.3);
    EXPECT_FALSE(game.sees("Seat_2/Label_ChanceItem_State_"));
}

// A bonus won in the middle of a hand waits for the hand's result to end before its popup shows; the balance takes it
// at once.
TEST(SevenCardJourney, ABonusWonInAHandShowsOnlyAfterTheResult) {
    SevenCardGame game;
    game.reachChoice();
    const std::string title = tr(STRING_NUMBER::BONUS_REASON_1);
    game.server().session().send(SC_RECEIVE_BONUS{.Reason_ = 1, .Data_ = {REWARD_TYPE::GEM, 5, 105}});
    game.waitUntil([] { return UserInfoManager::Instance().Gem_ == 105; }, "the bonus taken", 5);
    game.choose();
    for (;;) {
        EXPECT_FALSE(game.sees(title)) << "state " << static_cast<int>(SevenCardGame::play().state());
        game.playToTheEnd();
        if (SevenCardGame::play().state() == RESULT) break;
        game.expect("Action_");
        game.wait(0.8);
        ASSERT_TRUE(game.answerTurn()) << "no action on offer";
        game.awaitTurnPassed();
    }
    EXPECT_FALSE(game.sees(title));
    game.waitUntil([] { return !openTable<InGameManager_PK>()->History_.GetList().empty(); }, "the result's amounts",
                   30);
    EXPECT_FALSE(game.sees(title));
    game.expect(title, 30);
}

// The hidden last card rises to be squeezed: dragged and let go, it turns up at once, and the hand goes on only then.
TEST(SevenCardJourney, TheLastCardIsPeeledByAFinger) {
    SevenCardGame game;
    game.reachBets();
    const auto squeezing = [] {
        const Ref<InGameManager_PK> table = openTable<InGameManager_PK>();
        const Ref<Node> last = table->Player_PK_->GetCard(6);
        return last && last->layer() == toInt(GAME_LAYER::SQUEEZECARD) && last->get<CardAnimator_PK>()->isDragEnabled();
    };
    for (;;) {
        game.waitUntil(
            [&] { return squeezing() || SevenCardGame::isOwnTurn() || SevenCardGame::play().state() == RESULT; },
            "the last card to squeeze", 120);
        if (!SevenCardGame::isOwnTurn()) break;
        game.expect("Action_");
        game.wait(0.8);
        ASSERT_TRUE(game.answerTurn());
        game.awaitTurnPassed();
    }
    if (SevenCardGame::play().state() == RESULT) GTEST_SKIP() << "the hand ended before the last card";
    EXPECT_FALSE(openTable<InGameManager_PK>()->Player_PK_->isLastCardOpen());
    game.drag("Hand_2/Card_6", Vec2(0, 160), 0.4);
    game.waitUntil([] { return openTable<InGameManager_PK>()->Player_PK_->isLastCardOpen(); }, "the card to open", 1);
    game.wait(1.2);
    const Ref<Node> last = openTable<InGameManager_PK>()->Player_PK_->GetCard(6);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->layer(), toInt(GAME_LAYER::GAME_MAIN));
    EXPECT_FALSE(last->get<CardAnimator_PK>()->isColliderEnabled());
}

// Only a dealt card's animation is reported as ended: a card record that names another state gets no answer.
TEST(SevenCardJourney, OnlyADealtCardsEndIsReported) {
    SevenCardGame game;
    game.server().controls().rewrite<SC_PK_CARD_4>([](SC_PK_CARD_ADD& added) { added.TableState_ = BETTING_4; });
    game.reachBets();
    game.waitUntil([] { return SevenCardGame::play().GetUserInfo(SevenCardGame::own()).CardCount() == 4; },
                   "the fourth card", 30);
    game.wait(3);
    game.server().controls().restore<SC_PK_CARD_4>();
    for (const CS_FINISH_ANI& finished : game.sent<CS_PK_FINISH_ANI>()) EXPECT_NE(finished.State_, toInt(BETTING_4));
}

// Hand after hand the cards, chips and flights go back to their pools, and the own money is the server's: two dozen
// hands, and two hundred under ZELK_STRESS=full.
TEST(SevenCardJourney, PoolsAndMoneyHoldOverManyHands) {
    const int hands = Stress::amount(24, 200);
    SevenCardGame game;
    size_t afterTheFirst = 0;
    for (int hand = 1; hand <= hands; ++hand) {
        game.reachBets();
        for (;;) {
            game.playToTheEnd();
            if (SevenCardGame::play().state() == RESULT) break;
            game.expect("Action_");
            game.wait(0.8);
            ASSERT_TRUE(game.answerTurn()) << "hand " << hand;
            game.awaitTurnPassed();
        }
        game.waitUntil([] { return SevenCardGame::play().state() != RESULT; }, "the next hand", 30);
        const int64_t chips = UserInfoManager::Instance().PHBG_Chip_();
        ASSERT_EQ(chips, game.server().session().account().chips) << "hand " << hand;
        ASSERT_EQ(game.text("Seat_2/Label_Chip_"), ConstFunctions::GetChipsString(chips)) << "hand " << hand;
        if (hand == 1) afterTheFirst = pokerPiecesAround();
    }
    EXPECT_EQ(pokerPiecesAround(), afterTheFirst);
}

// The way out during the own hand reserves leaving, which the exit button then shows; a second tap cancels it.
TEST(SevenCardJourney, LeavingInMidHandIsReservedAndCancelled) {
    SevenCardGame game;
    game.reachChoice();
    // The exit puts the slot beside the table away.
    game.tap("BTN_InGameSlot_");
    game.expect("Panel_InGameSlot_");
    game.tap("BTN_Exit");
    game.expectGone("Panel_InGameSlot_");
    game.waitUntil([] { return SevenCardGame::play().Reserved_ == 1; }, "the reservation");
    game.expect("UILabel_Reserved");
    EXPECT_EQ(game.text("UILabel_Reserved"), tr(STRING_NUMBER::OUT_RESERVED));
    game.tap("BTN_Exit");
    game.waitUntil([] { return SevenCardGame::play().Reserved_ == 0; }, "the reservation to go");
    game.expectGone("UILabel_Reserved");
}

// A press ends the own turn: the own ring stops at once, and a second press while the row slides away sends nothing.
TEST(SevenCardJourney, APressEndsTheOwnTurn) {
    SevenCardGame game;
    game.reachBets();
    game.playToTheEnd();
    ASSERT_NE(SevenCardGame::play().state(), RESULT) << "the hand ended before the own turn";
    game.wait(0.8);
    const size_t before = game.sent<CS_PK_BET>().size();
    ASSERT_TRUE(game.answerTurn());
    const auto& ring = *openTable<InGameManager_PK>()->node().find("Seat_2")->get<BettingState_PK>();
    EXPECT_FALSE(ring.isTiming());
    for (const char* action : {"2_Button_Check", "4_Button_Call", "3_Button_Call", "1_Button_Die"})
        game.tapIfFree(action);
    game.wait(1);
    EXPECT_EQ(game.sent<CS_PK_BET>().size(), before + 1);
}

// The menu opened between hands leaves through the server once the own hand has begun: the server refuses, and the
// refusal reserves the leave, as the exit button does.
TEST(SevenCardJourney, TheMenusLeaveDuringTheOwnHandIsReserved) {
    SevenCardGame game;
    game.waitUntil([] { return !SevenCardGame::play().isGamePlay(SevenCardGame::own()); }, "a moment out of a hand",
                   60);
    game.tap("BTN_Exit");
    game.expect("BTN_Lobby");
    game.waitUntil([] { return SevenCardGame::play().isGamePlay(SevenCardGame::own()); }, "the own hand", 60);
    game.tap("BTN_Lobby");
    game.waitUntil([] { return SevenCardGame::play().Reserved_ == 1; }, "the reservation");
    EXPECT_EQ(game.text("UILabel_Reserved"), tr(STRING_NUMBER::OUT_RESERVED));
    EXPECT_FALSE(game.sees(tr(STRING_NUMBER::CANT_LEAVE_TABLE_NOW)));
}

// With leaving reserved, the own fold leaves the table 0.7 s after the server has taken it.
TEST(SevenCardJourney, AFoldWithLeavingReservedLeavesAMomentLater) {
    SevenCardGame game;
    game.reachBets();
    game.tap("BTN_Exit");
    game.waitUntil([] { return SevenCardGame::play().Reserved_ == 1; }, "the reservation");
    game.playToTheEnd();
    ASSERT_NE(SevenCardGame::play().state(), RESULT) << "the hand ended before the own turn";
    game.wait(0.8);
    game.tap("1_Button_Die");
    game.waitUntil([] { return SevenCardGame::play().isDie(SevenCardGame::own()); }, "the fold");
    game.wait(0.6);
    EXPECT_TRUE(game.sent<CS_PK_GOTO_LOBBY>().empty());
    game.wait(0.2);
    EXPECT_EQ(game.sent<CS_PK_GOTO_LOBBY>().size(), 1u);
}

// Each answer chosen ahead reads from its tick: the caption starts just past the tick and stays in its well, and a
// caption with no line below, the fold's or a call's without a price, stands level with its tick.
TEST(SevenCardJourney, TheAnswersChosenAheadReadFromTheirTicks) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        SevenCardGame game({.language = language});
        game.reachBets();
        game.waitUntil([&] { return game.sees("Reserve_Fold") && widgetOnScreen("Reserve_Fold").min.y > 0; },
                       "the row of answers", 90);
        game.wait(1);
        int answers = 0;
        for (const std::string answer : {"Reserve_Fold", "Reserve_Call", "Reserve_AnyCall"}) {
            if (!game.sees(answer)) continue;
            ++answers;
            const ScreenBox tick = widgetOnScreen(answer + (game.sees(answer + "/Bar_Off") ? "/Bar_Off" : "/Bar_On"));
            const ScreenBox caption = textOnScreen(answer + "/Caption");
            const ScreenBox well = widgetOnScreen(answer);
            EXPECT_GT(caption.min.x, tick.max.x) << answer << describe(caption);
            EXPECT_LT(caption.min.x - tick.max.x, tick.max.x - tick.min.x) << answer << describe(caption);
            EXPECT_TRUE(well.holds(caption)) << answer << describe(caption);
        }
        EXPECT_GE(answers, 2);
        const float fold = textOnScreen("Reserve_Fold/Caption").centre().y;
        EXPECT_NEAR(fold, widgetOnScreen("Reserve_Fold/Bar_Off").centre().y, 4);
        const bool priced = !game.text("Reserve_Call/Price").empty() && game.text("Reserve_Call/Price") != " ";
        const float call = textOnScreen("Reserve_Call/Caption").centre().y;
        if (!priced) EXPECT_NEAR(call, widgetOnScreen("Reserve_Call/Bar_Off").centre().y, 4);
        if (priced) EXPECT_GT(call, widgetOnScreen("Reserve_Call/Bar_Off").centre().y + 4);
    }
}

// A call chosen ahead answers the own turn half a second into it, but only at the price it was chosen at; at another
// price the actions open instead.
TEST(SevenCardJourney, ACallChosenAheadAnswersOnlyAtItsPrice) {
    SevenCardGame game;
    game.reachBets();
    for (int hands = 0; hands < 3; ++hands) {
        game.waitUntil(
            [&] {
                const PlayManager_PK& play = SevenCardGame::play();
                return (play.state() >= BETTING_4 && play.state() <= BETTING_7 &&
                        play.Cur_Act_Index_ != SevenCardGame::own() && game.sees("Reserve_Call")) ||
                       play.state() == RESULT;
            },
            "another seat's turn with the row of answers", 90);
        if (SevenCardGame::play().state() == RESULT) continue;
        game.tap("Reserve_Call");
        const int64_t chosenAt = openTable<InGameManager_PK>()->reserve().Reserve_Chip_Call_;
        ASSERT_TRUE(openTable<InGameManager_PK>()->reserve().bCall_Reserve_);
        const size_t before = game.sent<CS_PK_BET>().size();
        game.waitUntil(
            [] {
                return SevenCardGame::play().Cur_Act_Index_ == SevenCardGame::own() ||
                       SevenCardGame::play().state() == RESULT;
            },
            "the own turn", 30);
        if (SevenCardGame::play().state() == RESULT) continue;
        const int64_t price = SevenCardGame::play().Chip_Call_;
        game.wait(0.3);
        EXPECT_EQ(game.sent<CS_PK_BET>().size(), before) << "sent before the pause";
        game.wait(0.4);
        if (price == chosenAt) {
            ASSERT_EQ(game.sent<CS_PK_BET>().size(), before + 1);
            EXPECT_EQ(game.sent<CS_PK_BET>().back().Act_Index_, PK_ACTION::CALL);
        } else {
            EXPECT_EQ(game.sent<CS_PK_BET>().size(), before);
            EXPECT_TRUE(game.answerTurn());
        }
        return;
    }
    FAIL() << "no hand offered the row of answers";
}

TEST(TableToasts, PassClearOfThePlayersSeatAtSevenCard) {
    SevenCardGame game;
    expectToastClearOfTheSeat(game, "Seat_2");
}

// Where across the screen the own cards opened at the showdown stand, in the middle of them; empty before they stand.
std::optional<float> openedCardsMiddle() {
    const Ref<Node> anchor = ui::findVisible("Player_PK/Transform_Open_");
    if (!anchor) return std::nullopt;
    float sum = 0;
    int count = 0;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        for (const auto& child : node.children()) {
            if (!child->activeInHierarchy()) continue;
            if (child->name() == "Card" && node.name().starts_with("Slot_")) {
                sum += engine::screenPointOf(*child).x;
                ++count;
            } else {
                visit(*child);
            }
        }
    };
    visit(*anchor);
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

// Once the own hand has folded, the own seat offers another table, beside its plate and clear of the chance item on
// either screen shape; a tap goes to another table of the room.
TEST(SevenCardJourney, AFoldedPlayerChangesTableByTheSeatsButton) {
    for (const engine::Screen screen : {engine::Screen{1024, 768}, engine::Screen{1280, 720}}) {
        SevenCardGame game({.screen = screen});
        game.foldAtTheFirstTurn();
        game.expect("Button_ChangeTable_", 5);
        EXPECT_EQ(game.expect("Button_ChangeTable_").worldAlpha(), 1) << "the offer sits back with the seat";
        EXPECT_LT(game.expect("Seat_2/AvataBox_").worldAlpha(), 1) << "the folded seat does not sit back";
        const ScreenBox button = widgetOnScreen("Button_ChangeTable_");
        for (const char* other : {"Seat_2/Label_Chip_", "Seat_2/ChanceItem_", "Seat_2/AvataBox_"}) {
            EXPECT_FALSE(button.overlaps(widgetOnScreen(other), 4))
                << describe(button) << " over " << other << " at " << screen.width << " x " << screen.height;
        }
        const int first = SevenCardGame::play().TableIndex_;
        game.tap("Button_ChangeTable_");
        game.waitUntil(
            [first] {
                return openTable<InGameManager_PK>() && SevenCardGame::play().InGameFinishedSync_ &&
                       SevenCardGame::play().TableIndex_ != first;
            },
            "another table");
        EXPECT_EQ(game.sent<CS_REQ_ENTER_TABLE_NEW>().back().TableIndex_, SevenCardGame::play().TableIndex_);
    }
}

// The result brings each seat's new chips, but the seats in the hand go on showing what they had while the cards are
// opened and the winners named, and show the new chips only once the pot has gone to the winners.
TEST(SevenCardJourney, TheChipsWonShowOnlyOnceThePotHasGone) {
    SevenCardGame game;
    game.reachBets();
    game.playHand();
    expectChipsShownOnceThePotHasGone(game, SevenCardGame::play(), [] {
        return !openTable<InGameManager_PK>()->BetManager_PK_->ChipAni2D_MoveList_.empty();
    });
}

// The own all-in's glow rings the own portrait from behind the seat, on either screen shape: where it meets the
// seat's plate, the plate and the name and chips on it are drawn over it, and no line of the glow runs through them.
TEST(SevenCardJourney, TheOwnAllInsGlowStandsBehindTheOwnPlate) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        openTable<InGameManager_PK>()->InGameControls_PK_->AllInEffect_Show();
        const Ref<Node> glow = ui::findVisible("All_In_Effect_");
        ASSERT_TRUE(glow);
        const ScreenBox ring = widgetOnScreen("All_In_Effect_");
        const std::vector<engine::PlacedNode> order = engine::drawOrder();
        const auto drawnAt = [&](const Node& node) {
            const auto found = std::ranges::find(order, &node, &engine::PlacedNode::node);
            return std::distance(order.begin(), found);
        };
        for (const char* part : {"Seat_2/Label_UserName_", "Seat_2/Label_Chip_"}) {
            const ScreenBox text = textOnScreen(part);
            if (!ring.overlaps(text)) continue;
            EXPECT_LT(drawnAt(*glow), drawnAt(ui::findVisible(part)->getInChildren<ui::Label>()->node()))
                << screen.width << " x " << screen.height << ": the glow " << describe(ring) << " over " << part << " "
                << describe(text);
        }
    }
}

// The glow of the own turn spreads from behind the own seat, so that the seat's portrait and the hand's name on its
// plate are drawn over it, where the glow tinted the name as it passed.
TEST(SevenCardJourney, TheOwnTurnsGlowStandsBehindTheOwnSeat) {
    SevenCardGame game;
    game.reachBets();
    game.playToTheEnd();
    if (SevenCardGame::play().state() == RESULT) GTEST_SKIP() << "the hand ended before the own turn";
    game.wait(0.8);
    const Ref<Node> glow = ui::findVisible("Ring_2");
    ASSERT_TRUE(glow && glow->activeInHierarchy()) << "the own turn shows no glow";
    const std::vector<engine::PlacedNode> order = engine::drawOrder();
    const auto drawnAt = [&](const Node& node) {
        for (size_t at = 0; at < order.size(); ++at) {
            for (const Node* up = order[at].node; up; up = up->parent()) {
                if (up == &node) return static_cast<std::ptrdiff_t>(at);
            }
        }
        return static_cast<std::ptrdiff_t>(-1);
    };
    const std::ptrdiff_t glowAt = drawnAt(*glow);
    ASSERT_GE(glowAt, 0);
    for (const char* part : {"Seat_2/AvataBox_", "Seat_2/Label_Pedigree_"}) {
        const Ref<Node> over = ui::findVisible(part);
        ASSERT_TRUE(over) << part;
        EXPECT_LT(glowAt, drawnAt(*over)) << part << " lies under the glow";
    }
}

// The longest hands' names over the upper seats keep the screen's margin, in either language and on either screen
// shape.
TEST(SevenCardJourney, TheUpperSeatsLongestHandNamesKeepTheMargin) {
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH}) {
        for (const engine::Screen screen : kBothShapes) {
            SevenCardGame game({.language = language, .screen = screen});
            for (const int place : {0, 4}) {
                const std::string seat = "Seat_" + std::to_string(place);
                game.expect(seat).setActive(true);
                game.expect(seat + "/Root_Pedigree_ResultChip_").setActive(true);
                for (const auto& [rank, first] :
                     {std::pair{HandClass::ROYAL_STRAIGHT_FLUSH, 14}, std::pair{HandClass::STRAIGHT_FLUSH, 14}}) {
                    PokerHand_PK hand;
                    hand.m_high_rank.m_major_rank = rank;
                    hand.m_high_rank.m_minor_rank1 = static_cast<uint8_t>(first);
                    hand.m_high_rank.m_minor_rank2 = 5;
                    game.expect(seat).get<SeatInfo_PK>()->SetPedigreeText_PK(hand);
                    game.step();
                    const ScreenBox name = widgetOnScreen<ui::Sprite>(seat + "/Pedigree_");
                    // The margin is 48 of the canvas's 1,920 units across.
                    const float kEdge = 48.0f * static_cast<float>(screen.width) / 1920;
                    EXPECT_TRUE(name.min.x >= kEdge && name.max.x <= static_cast<float>(screen.width) - kEdge)
                        << describe(name) << ", place " << place << ", " << screen.width << " x " << screen.height;
                }
            }
        }
    }
}

// The table's slot stands clear of every seat's portrait, flag, level, name and chips, of the seats' answers and of
// the answers chosen ahead, on either screen shape.
TEST(SevenCardJourney, TheSlotButtonStandsClearOfTheSeats) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        game.reachBets();
        game.playToTheEnd();
        const ScreenBox slot = widgetOnScreen("BTN_InGameSlot_");
        std::vector<std::string> others = {"Reserve_Fold", "Reserve_Call", "Reserve_AnyCall"};
        for (int place = 0; place < 5; ++place) {
            for (const char* part : {"AvataBox_", "Sprite_Nation_", "Level_Bg_", "Label_UserName_", "Label_Chip_"})
                others.push_back(fmt::format("Seat_{}/{}", place, part));
            others.push_back(fmt::format("Status_{}", place));
        }
        for (const std::string& other : others) {
            if (!game.sees(other)) continue;
            EXPECT_FALSE(slot.overlaps(widgetOnScreen(other), 4))
                << describe(slot) << " over " << other << " at " << screen.width << " x " << screen.height;
        }
    }
}

// The mission's help, opened at the last round of bets, and the key gauge leave every other seat's seven cards in
// sight, on either screen shape.
TEST(SevenCardJourney, TheMissionHelpAndTheKeyGaugeLeaveEverySeatsSevenCardsInSight) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        game.reachBets();
        for (game.playToTheEnd(); SevenCardGame::play().state() != BETTING_7; game.playToTheEnd()) {
            ASSERT_NE(SevenCardGame::play().state(), RESULT);
            game.wait(0.8);
            ASSERT_TRUE(game.answerTurn());
            game.awaitTurnPassed();
        }
        game.wait(1.5);
        game.tap("BTN_MissionHelp_");
        game.wait(0.3);
        const ScreenBox help = widgetOnScreen<ui::Sprite>("Root_MissionHelp_");
        const ScreenBox gauge = widgetOnScreen<ui::Sprite>("Key_");
        // The help may touch the cards; the gauge stands 4 points clear of them.
        EXPECT_EQ(expectClearOfTheOtherHands("the help", help, 0, screen), 4u * 7u);
        EXPECT_EQ(expectClearOfTheOtherHands("the key gauge", gauge, 4, screen), 4u * 7u);
    }
}

// The own folded hand lies on the felt above the own portrait, on either screen shape.
TEST(SevenCardJourney, TheOwnFoldedHandLiesClearOfTheOwnPortrait) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        game.foldAtTheFirstTurn();
        game.wait(1.5);
        const ScreenBox portrait = widgetOnScreen("Seat_2/AvataBox_");
        const std::vector<ScreenQuad> cards = cardsOnScreen(*ui::findVisible("Player_PK"));
        ASSERT_FALSE(cards.empty());
        for (const ScreenQuad& card : cards) {
            EXPECT_FALSE(card.overlaps(portrait, 4))
                << describe(portrait) << " at " << screen.width << " x " << screen.height;
        }
    }
}

// However few cards the own hand's rank shows, they stand in the middle of the screen, under the own seat, on either
// screen shape.
TEST(SevenCardJourney, TheOwnCardsOpenedAtTheShowdownStandInTheMiddle) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game;
        game.resize(screen);
        game.reachBets();
        game.playHand();
        game.waitUntil([] { return openedCardsMiddle().has_value(); }, "the own cards opened", 10);
        game.wait(1.2);
        const float middle = *openedCardsMiddle();
        EXPECT_NEAR(middle, screen.width / 2.0f, screen.width * 0.01f) << screen.width << " x " << screen.height;
        EXPECT_NEAR(engine::screenPointOf(*ui::findVisible("Seat_2")).x, screen.width / 2.0f, 1);
    }
}

// The own result rises over the own seat, clear of its face and of its hand's name, and stays on the screen, on
// either screen shape, until the table clears. Both five-seat tables lay their seats out alike.
// Once the pot has gone each seat's net stands at its own plate, clear of every plate and hand name: a winner's take
// less his stake, a loser's stake.
TEST(SevenCardJourney, EachSeatsNetStandsAtItsOwnPlate) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        game.reachBets();
        game.playHand();
        game.waitUntil([] { return static_cast<bool>(ui::findVisible("Seat_2/Label_ResultChip_")); }, "the result", 30);
        // A hand that folded has no name to show; one that reached the showdown has.
        ui::findVisible("Seat_2")->get<SeatInfo_PK>()->SetPedigreeText("Q,5 Two Pair");
        game.wait(0.3);
        const auto plateOf = [](int place) {
            const Ref<Node> chips = ui::findVisible(fmt::format("Seat_{}/Label_Chip_", place));
            const ui::Sprite& plate = *chips->parent()->get<ui::Sprite>();
            return onScreen(plate.node(), plate.rect());
        };
        const PlayManager_PK& play = SevenCardGame::play();
        int shown = 0;
        for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
            if (!play.GetSeatTaken(seat) || !play.isGamePlay(seat)) continue;
            const int place = (seat - SevenCardGame::own() + 7) % 5;
            const std::string path = fmt::format("Seat_{}/Label_ResultChip_", place);
            const int64_t net = play.GetUserInfo(seat).Get_GetChip() - play.GetUserInfo(seat).Get_BetChip();
            if (net == 0) continue;
            ++shown;
            EXPECT_EQ(game.text(path), (net > 0 ? "+ " : "- ") + ConstFunctions::GetChipsString(std::abs(net)))
                << "seat " << seat;
            const ScreenBox amount = textOnScreen(path);
            const ScreenBox plate = plateOf(place);
            const Vec2 apart = glm::max(glm::max(plate.min - amount.max, amount.min - plate.max), Vec2(0));
            EXPECT_LT(glm::length(apart), 16) << path << " " << describe(amount) << " by " << describe(plate);
            EXPECT_TRUE((ScreenBox{{0, 0}, Vec2(screen.width, screen.height)}.holds(amount))) << describe(amount);
            for (int other = 0; other < PlayManager_PK::kSeatCount; ++other) {
                if (ui::findVisible(fmt::format("Seat_{}/Label_Chip_", other)))
                    EXPECT_FALSE(amount.overlaps(plateOf(other))) << path << " over the plate of " << other;
                const std::string name = fmt::format("Seat_{}/Pedigree_", other);
                if (ui::findVisible(name))
                    EXPECT_FALSE(amount.overlaps(widgetOnScreen<ui::Sprite>(name))) << path << " over " << name;
            }
        }
        EXPECT_GE(shown, 2);
    }
}

// However many stacks the pot holds, its chips leave the felt's lettering clear, on either screen shape. Both
// five-seat tables lie on the same felt.
TEST(SevenCardJourney, ThePotsChipsLeaveTheFeltsLetteringClear) {
    // A stack's footprint round its place on the felt, and the height of five chips.
    constexpr float kStackRadius = 0.23f;
    constexpr float kStackHeight = 0.3f;
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        const ScreenBox lettering = textOnScreen("FeltLettering");
        const Ref<Node> places = openTable<InGameManager_PK>()->node().find("PositionRoot_");
        ASSERT_TRUE(places);
        ASSERT_FALSE(places->children().empty());
        for (const auto& place : places->children()) {
            ScreenBox stack{engine::screenPointOf(*place), engine::screenPointOf(*place)};
            for (const float x : {-kStackRadius, kStackRadius}) {
                for (const float z : {-kStackRadius, kStackRadius}) {
                    for (const float y : {0.0f, kStackHeight}) {
                        const Vec2 corner = engine::screenPointOf(*place, Vec3(x, y, z));
                        stack = stack.united({corner, corner});
                    }
                }
            }
            EXPECT_FALSE(stack.overlaps(lettering))
                << screen.width << " x " << screen.height << ": " << place->name() << " " << describe(stack)
                << " over the lettering " << describe(lettering);
        }
    }
}

// The pot's amount and its plate stand in front of the pot's chips however tall their stacks grow, on either screen
// shape, so that no stack hides them: the stacks here are forty chips tall on every place, a pot of some two hundred
// stacks. Both five-seat tables show their pot so.
TEST(SevenCardJourney, ThePotsAmountStandsInFrontOfItsTallestStacks) {
    constexpr float kStackRadius = 0.23f;
    constexpr float kTallest = 40 * 0.035f;
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        const Node& table = openTable<InGameManager_PK>()->node();
        const Ref<Node> camera = table.find("TableCamera");
        const Ref<Node> places = table.find("PositionRoot_");
        const Ref<Node> digits = table.find("PotNumber/NumberGrid_PK_");
        ASSERT_TRUE(camera && places && digits);
        std::vector<Ref<Node>> shown;
        for (const Ref<Node>& tile : digits->childRefs()) {
            if (tile->activeSelf()) shown.push_back(tile);
        }
        ASSERT_FALSE(shown.empty()) << "the pot shows no amount";
        if (const Ref<Node> plate = table.find("PotNumber/PotPlate_")) shown.push_back(plate);
        const Vec3 eye = camera->worldPosition();
        const auto world = [](const Node& node, Vec3 local) { return Vec3(node.worldMatrix() * glm::vec4(local, 1)); };
        for (const Ref<Node>& front : shown) {
            const Ref<Mesh> mesh = front->getInChildren<Mesh>();
            ASSERT_TRUE(mesh && mesh->geometry());
            const Node& drawn = mesh->node();
            ScreenBox box{engine::screenPointOf(drawn, mesh->geometry()->vertices.front().position)};
            box.max = box.min;
            float farthest = 0;
            for (const engine::Vertex& corner : mesh->geometry()->vertices) {
                const Vec2 at = engine::screenPointOf(drawn, corner.position);
                box = box.united({at, at});
                farthest = std::max(farthest, glm::distance(eye, world(drawn, corner.position)));
            }
            for (const auto& place : places->children()) {
                for (const float x : {-kStackRadius, 0.0f, kStackRadius}) {
                    for (const float z : {-kStackRadius, 0.0f, kStackRadius}) {
                        for (const float y : {0.0f, kTallest / 2, kTallest}) {
                            const Vec2 at = engine::screenPointOf(*place, Vec3(x, y, z));
                            if (!box.holds({at, at})) continue;
                            EXPECT_GT(glm::distance(eye, world(*place, Vec3(x, y, z))), farthest)
                                << screen.width << " x " << screen.height << ": " << place->name() << " stands before "
                                << front->name() << " " << describe(box);
                        }
                    }
                }
            }
        }
    }
}

// The own four cards risen for the choice stand under the own picture, on either screen shape.
TEST(SevenCardJourney, TheOwnFanStandsUnderTheOwnSeat) {
    for (const engine::Screen screen : kBothShapes) {
        SevenCardGame game({.screen = screen});
        game.reachChoice();
        game.wait(1);
        float sum = 0;
        for (int card = 0; card < 4; ++card) {
            const Ref<Node> face = ui::findVisible(fmt::format("Hand_2/Card_{}", card));
            ASSERT_TRUE(face) << card;
            sum += engine::screenPointOf(*face).x;
        }
        EXPECT_NEAR(sum / 4, engine::screenPointOf(*ui::findVisible("Seat_2")).x, screen.width * 0.01f)
            << screen.width << " x " << screen.height;
    }
}

// The own discarded card flies off the felt towards the top right, and has faded before it passes behind the card
// missions' plates, which let it show through.
TEST(SevenCardJourney, TheOwnDiscardFadesBeforeTheMissionPlates) {
    SevenCardGame game;
    game.reachChoice();
    game.waitUntil([] { return static_cast<bool>(ui::findVisible("Mission_2")); }, "the card missions", 10);
    game.wait(0.5);
    std::vector<ScreenBox> plates;
    for (const char* plate : {"Mission_0", "Mission_1", "Mission_2", "BTN_MissionHelp_"})
        plates.push_back(widgetOnScreen(plate));
    game.tap("Hand_2/Card_0");
    game.waitUntil([] { return static_cast<bool>(ui::findVisible("Thrown")); }, "the discard", 5);
    int behind = 0;
    for (Ref<Node> thrown = ui::findVisible("Thrown"); thrown && thrown->name() == "Thrown"; game.step()) {
        const Node& face = *thrown->find("Card_Root");
        const Vec2 centre = engine::screenPointOf(face);
        for (const ScreenBox& plate : plates) {
            if (!plate.overlaps({centre, centre})) continue;
            ++behind;
            EXPECT_LT(face.alpha(), 0.15f) << "at " << centre.x << ", " << centre.y;
        }
    }
    EXPECT_GT(behind, 0) << "the discard never passed the plates";
}

TEST_P(Shots, SevenCard) {
    SevenCardGame game(inLanguage());
    game.waitUntil([] { return SevenCardGame::play().state() == READY_TIME; }, "the count", 30);
    game.shot("seven_card_count", 0.5);
    game.waitUntil([] { return SevenCardGame::play().state() == WAIT_CHOOSE_CARD; }, "the deal", 60);
    game.shot("seven_card_deal", 0.9);
    game.reachChoice();
    game.shot("seven_card_choice", 0.6);
    game.tap("Hand_2/Card_0");
    game.shot("seven_card_discarded", 0.3);
    game.tap("Hand_2/Card_1");
    const auto squeezing = [] {
        const Ref<Node> last = openTable<InGameManager_PK>()->Player_PK_->GetCard(6);
        return last && last->layer() == toInt(GAME_LAYER::SQUEEZECARD) && last->get<CardAnimator_PK>()->isDragEnabled();
    };
    // Each betting round with its row of answers, from the fourth card to the seventh.
    std::set<PK_TABLE_STATE> roundsShown;
    bool squeezed = false;
    bool ranksShown = false;
    for (;;) {
        game.waitUntil(
            [&] {
                return SevenCardGame::play().state() == RESULT || (!squeezed && squeezing()) ||
                       SevenCardGame::isOwnTurn();
            },
            "the own turn, the squeeze or the result", 90);
        if (SevenCardGame::play().state() == RESULT) break;
        if (!squeezed && squeezing()) {
            game.shot("seven_card_squeeze", 0);
            squeezed = true;
            continue;
        }
        game.wait(0.8);
        const PK_TABLE_STATE round = SevenCardGame::play().state();
        if (roundsShown.insert(round).second) {
            const int cards = 4 + (static_cast<int>(round) - static_cast<int>(BETTING_4)) / 2;
            game.shot(
                cards == 4 ? std::string("seven_card_action_bar") : fmt::format("seven_card_action_bar_{}", cards),
                0.2);
        }
        game.answerTurn();
        game.awaitTurnPassed();
        if (SevenCardGame::play().state() == BETTING_5 && !ranksShown) {
            game.shot("seven_card_betting", 0.5);
            // The hand-rank window marks the own hand's line while the hand is played.
            game.tap("BTN_Pedigree");
            game.shot("seven_card_hand_ranks_marked", 0.5);
            game.tap("Panel_Pedigree_PK_/BTN_Exit");
            ranksShown = true;
        }
    }
    game.shot("seven_card_showdown", 1.6);
    game.shot("seven_card_result", 2.4);
    game.waitUntil([] { return !openTable<InGameManager_PK>()->BetManager_PK_->ChipAni2D_MoveList_.empty(); },
                   "the pot to fly to the winner", 20);
    game.shot("seven_card_payout", 0.15);
    // Once the pot has gone each seat shows what the hand brought or took.
    game.shot("seven_card_result_amounts", 0.9);
    // The windows of the bar: the hand ranks, and the history of the table once the hand has been written in it.
    game.waitUntil([] { return SevenCardGame::play().state() != RESULT; }, "the hand to be cleared", 20);
    game.tap("BTN_History");
    game.shot("seven_card_history", 0.5);
    game.tap("Panel_History_PK_/BTN_Exit");
    game.tap("BTN_Pedigree");
    game.shot("seven_card_hand_ranks", 0.5);
    game.tap("Panel_Pedigree_PK_/BTN_Exit");
    game.tap("BTN_MissionHelp_");
    game.shot("seven_card_mission_help", 0.3);
}

// A strong hand: the own four kings, one thrown away, make three of a kind with the fourth card, whose shield rises
// over the table a second after the hand's class is known.
TEST_P(Shots, SevenCardStrongHand) {
    SevenCardGame game(inLanguage());
    game.waitUntil([] { return SevenCardGame::play().state() == READY_TIME; }, "the count", 30);
    // The first four cards go round by round from seat 0 to the seats in the hand: kings to the own seat, and to the
    // others low cards of other ranks.
    const std::vector<PlayingCard> kings = test::cardsOf("Ks Kd Kh Kc");
    const std::vector<PlayingCard> low = test::cardsOf("2s 3d 4h 5c 6s 7d 8h 9c 2d 3h 4c 5s 6d 7h 8c 9s");
    std::vector<PlayingCard> deal;
    size_t other = 0;
    for (size_t round = 0; round < kings.size(); ++round) {
        for (int seat = 0; seat < PlayManager_PK::kSeatCount; ++seat) {
            if (!SevenCardGame::play().GetSeatTaken(seat)) continue;
            deal.push_back(seat == SevenCardGame::own() ? kings[round] : low.at(other++));
        }
    }
    practice::Tables<practice::SevenCardTable>::of(game.server().session())->shoe().stack(deal);
    game.reachChoice();
    const PK_UserInfo& mine = SevenCardGame::play().GetUserInfo(SevenCardGame::own());
    if (test::textOf(mine.GetCardList()) != "Ks Kd Kh Kc") GTEST_SKIP() << "a seat changed before the deal";
    game.choose();
    game.expect("Sprite_Shield_", 30);
    game.shot("seven_card_strong_hand", 0.4);
}

// On a screen of 4:3: the choice, the first betting round with its bar, and the showdown with its hand names.
TEST_P(Shots, SevenCardOnANarrowScreen) {
    SevenCardGame game(inLanguage());
    game.resize({1024, 768});
    game.reachChoice();
    game.shot("seven_card_choice_4x3", 0.6);
    game.choose();
    bool betting = false;
    game.playHand([&] {
        if (!std::exchange(betting, true)) game.shot("seven_card_action_bar_4x3", 0.2);
    });
    game.shot("seven_card_showdown_4x3", 1.6);
    game.shot("seven_card_result_4x3", 2.4);
}

// The moments around a hand: a toast over the table and a level gained.
// The table's windows, opened by taps over a hand under way and closed by the back key; then the exit, which reserves
// the leave.
TEST_P(Shots, SevenCardPanels) {
    SevenCardGame game(inLanguage());
    game.reachBets();
    // The chat window is not closed by the back key.
    struct Tap {
        const char* target;
        const char* shot;
        int backs = 1;
        const char* close = nullptr;
    };
    for (const Tap& tap :
         {Tap{"BTN_Emot", "seven_card_emoticons"}, Tap{"BTN_Chat", "seven_card_chat_window", 0, "BTN_CloseChat"},
          Tap{"Button_FreeChip_", "seven_card_free_chips"}, Tap{"BTN_Store", "seven_card_shop", 2},
          Tap{"BTN_InGameSlot_", "seven_card_slot"}, Tap{"Seat_2/AvataBox_", "seven_card_own_info"},
          Tap{"Seat_3/AvataBox_", "seven_card_other_info"}, Tap{"Seat_2/Button_Emoticon_", "seven_card_own_emoticons"},
          Tap{"BTN_History", "seven_card_history_empty"}}) {
        if (!game.tapIfFree(tap.target)) {
            ADD_FAILURE() << tap.target << " cannot be tapped";
            continue;
        }
        game.shot(tap.shot, 1.0);
        if (tap.close) game.tap(tap.close);
        for (int back = 0; back < tap.backs; ++back) {
            game.back();
            game.wait(0.5);
        }
    }
    game.tap("BTN_Exit");
    game.shot("seven_card_leave_reserved", 1.0);
}

// The own hand folded at the first turn: its piece on the felt above the own seat, which sits back.
TEST_P(Shots, SevenCardFold) {
    SevenCardGame game(inLanguage());
    game.foldAtTheFirstTurn();
    game.shot("seven_card_fold", 3);
}

TEST_P(Shots, SevenCardMoments) {
    SevenCardGame game(inLanguage());
    practice::profileOf(game.server(), game.server().session().account()).exp = 95;
    game.waitUntil([] { return SevenCardGame::play().state() == READY_TIME; }, "the count", 30);
    PopupManager::GetInst()->ShowToast(tr("NOT_AVAILABLE_YET"));
    game.shot("seven_card_toast", 0.5);
    game.reachBets();
    game.playHand();
    game.waitUntil([] { return static_cast<bool>(PopupManager::GetInst()->node().find("Effect_LevelUp")); },
                   "the level", 30);
    game.shot("seven_card_level_up", 1);
}

}  // namespace
}  // namespace zelk::test
