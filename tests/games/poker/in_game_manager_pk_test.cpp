#include "games/poker/in_game_manager_pk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/routes.h"
#include "engine/core/scenes.h"
#include "engine/gfx/camera.h"
#include "foundation/const_functions.h"
#include "foundation/foundation_fixture.h"
#include "foundation/node_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/common/view/pot_chips.h"
#include "games/common/view/table_widgets_pk.h"
#include "games/poker/view/another_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "games/poker/view/in_game_controls_pk.h"
#include "games/poker/view/in_game_ui_pk.h"
#include "games/poker/view/player_pk.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/tables/tried_tables.h"
#include "net/wire/codec.h"
#include "support/client_routes.h"
#include "support/expected_errors.h"
#include "support/five_seat_sync.h"
#include "support/five_seat_turns.h"
#include "support/playing_cards.h"
#include "ui/grid.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::test {
namespace {

using enum PK_TABLE_STATE;

PK_GAMECARD cardOf(const char* text) {
    return cardsOf(text).front();
}

// The seven-card controller as the client's routes reach it: each record is written, read back by its route and run.
class SevenCardController : public WithFoundation {
protected:
    static constexpr uint8_t kMe = 2;
    static constexpr uint8_t kOther = 4;

    template <class Record>
    void receive(const Record& record) {
        ASSERT_TRUE(runOnTheClient(record));
    }

    SC_PK_SYNC_DATA syncOf(PK_TABLE_STATE state) const {
        auto sync = twoSeatSync<SC_PK_SYNC_DATA>(state, READY_TIME, PK_SEAT_STATE::WAIT, kMe, kOther);
        return sync;
    }

    SC_PK_FIRST_CARD firstCards() const {
        SC_PK_FIRST_CARD first{.ChooseTime_ = 20, .GameSeq_ = 6};
        std::ranges::copy(cardsOf("As Kd 7h 2c"), first.MyCard_.begin());
        first.Bet_Chip_[kMe] = first.Bet_Chip_[kOther] = 100;
        first.User_Chip_[kMe] = first.User_Chip_[kOther] = 9'900;
        return first;
    }

    // The first cards go round the table one at a time.
    void dealFirstCards() {
        constexpr double kDealt = 1;
        receive(firstCards());
        world.run(kDealt);
    }

    std::vector<SOUND_NUMBER>& listen() {
        SoundManager::Instance().played.connect(&table.node(), [this](SOUND_NUMBER id) { heard_.push_back(id); });
        return heard_;
    }
    // A turn at which only check and die are on offer, or also a call at that price.
    static SC_PK_CHOOSE_BET turnOf(PK_TABLE_STATE state, uint8_t seat, int64_t call = -1) {
        SC_PK_CHOOSE_BET turn{{.TableState_ = state, .SeatIndex_ = seat}};
        turn.Bet_Amount_.fill(-1);
        turn.Bet_Amount_[static_cast<int>(PK_ACTION::CHECK)] = call < 0 ? 0 : -1;
        turn.Bet_Amount_[static_cast<int>(PK_ACTION::CALL)] = call;
        turn.Bet_Amount_[static_cast<int>(PK_ACTION::DIE)] = 0;
        return turn;
    }

    std::vector<SOUND_NUMBER> heard_;
    // The table of the lobby's first room, whose ante the table shows; and the cards that the pools make.
    bool roomListed_ = [] {
        RoomInfoManager::Instance().AddRoomInfo_PK(PK_TABLE_INFO{.Type_ = 0, .Ante_ = 100});
        addSevenCardRecipes();
        addPokerChipRecipes();
        return true;
    }();
    InGameManager_PK& table = scenes().root().createChild().add<InGameManager_PK>();
    PlayManager_PK& play = table.play();
    // The scene has started, and set the table up.
    bool started_ = [this] {
        world.run(0.05);
        return true;
    }();
};

TEST_F(SevenCardController, TakesNothingButTheSyncUntilItHasHadOne) {
    receive(firstCards());
    EXPECT_EQ(play.Chip_Pot_, 0);
    receive(syncOf(READY_TIME));
    EXPECT_TRUE(table.isSynced());
    EXPECT_TRUE(play.GetSeatTaken(kOther));
    dealFirstCards();
    EXPECT_EQ(play.Chip_Pot_, 200);
    EXPECT_EQ(play.GetUserInfo(kMe).CardCount(), 4);
    EXPECT_EQ(play.GetUserInfo(kOther).CardCount(), 4);
}

TEST_F(SevenCardController, ACardBeforeTheOwnChoicesPutsTheTableOutOfStep) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_PK_CARD_4{{.TableState_ = DRAW_CARD_4, .ZelkIndex_ = kOther}});
    EXPECT_FALSE(table.isSynced());
}

TEST_F(SevenCardController, TheChoicesAndTheFourthCardMakeAHandOfFourCards) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_PK_RST_CHOOSE_CARD_DRAW{.SeatIndex_ = kMe, .DrwaCard_ = {cardOf("2c")}});
    receive(SC_PK_RST_CHOOSE_CARD_OPEN{.SeatIndex_ = kMe, .OpenCard_ = {cardOf("As")}});
    receive(SC_PK_RST_CHOOSE_CARD_DRAW{.SeatIndex_ = kOther, .DrwaCard_ = {}});
    receive(SC_PK_RST_CHOOSE_CARD_OPEN{.SeatIndex_ = kOther, .OpenCard_ = {cardOf("Qh")}});
    EXPECT_EQ(test::textOf(play.GetUserInfo(kMe).GetCardList()), "As Kd 7h");
    EXPECT_EQ(test::textOf(play.GetUserInfo(kOther).GetCardList()), "As As Qh");
    EXPECT_EQ(play.GetPlayState(kOther), PK_PLAY_STATE::CHOOSE_DONE);

    SC_PK_CARD_4 fourth{{.TableState_ = DRAW_CARD_4, .ZelkIndex_ = kMe}};
    fourth.AddCard_[kMe] = cardOf("Ah");
    fourth.AddCard_[kOther] = cardOf("3d");
    std::vector<SOUND_NUMBER> heard;
    SoundManager::Instance().played.connect(&table.node(), [&heard](SOUND_NUMBER id) { heard.push_back(id); });
    receive(fourth);
    EXPECT_TRUE(table.isSynced());
    EXPECT_EQ(play.ZelkIndex_, kMe);
    EXPECT_EQ(test::textOf(play.GetUserInfo(kMe).GetCardList()), "As Kd 7h Ah");
    EXPECT_EQ(play.GetUserInfo(kOther).CardCount(), 4);

    // Once the card has landed the hand's class is spoken: a pair of aces.
    world.run(2);
    EXPECT_THAT(heard, testing::Contains(SOUND_NUMBER::PK_HAND_ONE_PAIR));
}

// The hand's number shows from its first cards until the next count.
TEST_F(SevenCardController, TheHandsNumberShowsForItsHand) {
    const auto number = [this] { return table.node().find("Label_Sequence_Text_")->get<ui::Label>()->text(); };
    receive(syncOf(READY_TIME));
    dealFirstCards();
    EXPECT_EQ(number(), "[FFFF00]Seq : 6");
    receive(SC_PK_START_COUNT{{.LeftCount_ = 5}});
    world.step();
    EXPECT_EQ(number(), "[FFFF00]Seq : 0");
}

// The lead marker comes with the fourth card, glides to each new lead seat with its sound, stands there at once after a
// sync, and goes with the next hand's count.
TEST_F(SevenCardController, TheLeadMarkerFollowsTheLeadSeat) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    for (const uint8_t seat : {kMe, kOther}) {
        receive(SC_PK_RST_CHOOSE_CARD_DRAW{.SeatIndex_ = seat, .DrwaCard_ = {cardOf(seat == kMe ? "2c" : "3c")}});
        receive(SC_PK_RST_CHOOSE_CARD_OPEN{.SeatIndex_ = seat, .OpenCard_ = {cardOf(seat == kMe ? "As" : "Qh")}});
    }
    const std::vector<SOUND_NUMBER>& heard = listen();
    const Node& marker = *table.node().find("Zelk_");
    const Camera& camera = *table.node().find("TableCamera")->get<Camera>();
    const auto pointOf = [&](uint8_t seat) {
        const int place = ConstFunctions::screenPlace(seat, 2, PlayManager_PK::kSeatCount, kMe);
        return ConstFunctions::OverlayPosition(marker, InGameUI_PK::PK_ZELK_ROOT_.at(place), camera);
    };
    EXPECT_FALSE(marker.activeSelf());
    SC_PK_CARD_4 fourth{{.TableState_ = DRAW_CARD_4, .ZelkIndex_ = kMe}};
    fourth.AddCard_[kMe] = cardOf("Ah");
    fourth.AddCard_[kOther] = cardOf("3d");
    receive(fourth);
    world.run(1);
    ASSERT_TRUE(marker.activeSelf());
    EXPECT_LT(glm::distance(marker.position(), pointOf(kMe)), 1);

    SC_PK_CARD_5 fifth{{.TableState_ = DRAW_CARD_5, .ZelkIndex_ = kOther}};
    fifth.AddCard_[kMe] = cardOf("Kh");
    fifth.AddCard_[kOther] = cardOf("4d");
    heard_.clear();
    receive(fifth);
    // The lead changes once the card has gone round.
    world.run(1.5);
    EXPECT_LT(glm::distance(marker.position(), pointOf(kOther)), 1);
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::DRIVER_MOVE), 1);

    SC_PK_SYNC_DATA sync = syncOf(BETTING_5);
    sync.ZelkIndex_ = kMe;
    receive(sync);
    world.step();
    EXPECT_LT(glm::distance(marker.position(), pointOf(kMe)), 1) << "put there at once";

    receive(SC_PK_START_COUNT{{.LeftCount_ = 5}});
    world.step();
    EXPECT_FALSE(marker.activeSelf());
}

// A card that makes a mission hand brings its prize 1.5 s after the own hand has been shown; a card without one, none.
TEST_F(SevenCardController, AMissionWonWithACardShowsItsPrizeAMomentLater) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_PK_RST_CHOOSE_CARD_DRAW{.SeatIndex_ = kMe, .DrwaCard_ = {cardOf("2c")}});
    receive(SC_PK_RST_CHOOSE_CARD_OPEN{.SeatIndex_ = kMe, .OpenCard_ = {cardOf("As")}});
    SC_PK_CARD_4 fourth{{.TableState_ = DRAW_CARD_4, .ZelkIndex_ = kMe}};
    fourth.AddCard_[kMe] = cardOf("Ah");
    receive(fourth);
    world.run(3);
    EXPECT_FALSE(sees(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION)));

    SC_PK_CARD_5 fifth{
        {.TableState_ = DRAW_CARD_5, .ZelkIndex_ = kMe, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 5'000}};
    fifth.AddCard_[kMe] = cardOf("Ad");
    receive(fifth);
    constexpr double kDealt = 0.5;
    world.run(kDealt + 1.4);
    EXPECT_FALSE(ui::findText(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION)));
    world.run(0.2);
    EXPECT_TRUE(ui::findText(tr(STRING_NUMBER::BONUS_GET_GAME_MISSION)));
}

// Every turn is announced; only the last round's own turn running out takes the buttons away and says the fold.
TEST_F(SevenCardController, OnlyTheLastRoundsOwnTurnRunningOutSaysTheFold) {
    const std::vector<SOUND_NUMBER>& heard = listen();
    for (const PK_TABLE_STATE round : {BETTING_4, BETTING_7}) {
        receive(syncOf(round));
        heard_.clear();
        receive(turnOf(round, kOther));
        receive(turnOf(round, kMe));
        world.run(0.1);
        EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::TURN_CHANGE), 2);
        ASSERT_TRUE(table.InGameControls_PK_->isActionShown());
        world.run(10.5);
        expectTheOwnTimeOut(*table.InGameControls_PK_, round == BETTING_7, static_cast<int>(round));
    }
}

// A call chosen ahead and taken back during the pause before it goes leaves the turn to the buttons.
TEST_F(SevenCardController, ACallTakenBackBeforeItGoesOpensTheButtons) {
    receive(syncOf(BETTING_4));
    BetReserve& reserve = table.reserve();
    reserve.Refresh(100);
    reserve.ToggleCall();
    receive(turnOf(BETTING_4, kMe, 100));
    EXPECT_FALSE(table.InGameControls_PK_->isActionShown());
    reserve.ToggleCall();
    world.run(0.6);
    EXPECT_TRUE(table.InGameControls_PK_->isActionShown());
}

// A call chosen ahead goes after the turn's pause, and only then does the own ring start and the turn sound.
TEST_F(SevenCardController, TheOwnRingStartsAfterThePauseOfACallChosenAhead) {
    const std::vector<SOUND_NUMBER>& heard = listen();
    receive(syncOf(BETTING_4));
    BetReserve& reserve = table.reserve();
    reserve.Refresh(100);
    reserve.ToggleCall();
    const BettingState_PK& ring = *table.node().find("Seat_2")->get<BettingState_PK>();
    receive(turnOf(BETTING_4, kMe, 100));
    world.run(0.4);
    EXPECT_FALSE(ring.isTiming());
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::TURN_CHANGE), 0);
    world.run(0.2);
    EXPECT_TRUE(ring.isTiming());
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::TURN_CHANGE), 1);
    EXPECT_FALSE(table.InGameControls_PK_->isActionShown());
}

// Once the pot has gone, another seat's new level rises over it and the seats take their levels; the own hand that
// lost more than it got back groans. The pot's amount stays while the result shows, and reads 0 once the table clears.
TEST_F(SevenCardController, TheResultBringsLevelsAfterThePotAndTheOwnLossGroans) {
    const std::vector<SOUND_NUMBER>& heard = listen();
    receive(syncOf(READY_TIME));
    dealFirstCards();
    const uint8_t before = play.GetLevel(kOther);
    SC_PK_GAME_RESULT result;
    for (const uint8_t seat : {kMe, kOther}) {
        result.UserNick_[seat].UserName_ = seat == kMe ? "me" : "other";
        result.BetChip_[seat] = 100;
        result.CurChip_[seat] = 9'900;
        result.ResultLevel_[seat] = play.GetLevel(seat);
    }
    result.Rank_[kMe] = 2;
    result.Rank_[kOther] = 1;
    result.GetChip_[kOther] = 200;
    result.ResultLevel_[kOther] = static_cast<uint8_t>(before + 1);
    const auto potShown = [this] { return table.node().find("PotNumber")->get<Number_PK>()->number(); };
    receive(result);
    world.run(2);
    EXPECT_EQ(play.GetLevel(kOther), before);
    EXPECT_EQ(potShown(), 200);
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::MAN_ANGRY1), 0);
    for (int step = 0; step < 100 && play.GetLevel(kOther) == before; ++step) world.run(0.1);
    EXPECT_EQ(play.GetLevel(kOther), before + 1);
    world.run(0.1);
    EXPECT_EQ(potShown(), 200);
    EXPECT_TRUE(play.isGamePlay(kMe));
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::MAN_ANGRY1), 1);
    const auto floats = popupLayer(PopupLayer::Effects).allInChildren<ui::Label>();
    EXPECT_TRUE(std::ranges::any_of(floats, [](const Ref<ui::Label>& label) { return label->text() == "Level UP!!"; }));
    // The table is cleared 2 s later, and the pot with it.
    world.run(2.1);
    EXPECT_EQ(potShown(), 0);
}

// The bar of the own choice runs the time the server gives less the deal's six seconds; five seconds give none.
TEST_F(SevenCardController, TheChoiceBarRunsTheGivenTimeLessTheDeal) {
    for (const uint8_t given : {uint8_t{20}, uint8_t{5}}) {
        receive(syncOf(READY_TIME));
        SC_PK_FIRST_CARD first = firstCards();
        first.ChooseTime_ = given;
        receive(first);
        // Four rounds of two cards 0.1 s apart, 1.5 s before the rise and 1.5 s before the prompt.
        world.run(3.9);
        const Ref<Node> bar = ui::findVisible("ChooseTimer");
        EXPECT_EQ(static_cast<bool>(bar), given == 20) << int{given};
        if (given != 20) continue;
        world.run(13.8);
        EXPECT_TRUE(ui::findVisible("ChooseTimer"));
        world.run(0.4);
        EXPECT_FALSE(ui::findVisible("ChooseTimer"));
    }
}

TEST_F(SevenCardController, APlayerWhoLeavesTakesHisCards) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    const Another_PK& other = *table.Another_PK_.at(kOther);
    ASSERT_EQ(other.GetCardCount(), 4);
    receive(SC_PK_LEAVE_PLAYER{{.SeatIndex_ = kOther}});
    world.run(0.1);
    EXPECT_EQ(other.GetCardCount(), 0);
    EXPECT_EQ(table.Player_PK_->GetCardCount(), 4);
}

// A player who leaves while the first cards go round gets none of those still to come.
TEST_F(SevenCardController, APlayerWhoLeavesDuringTheDealGetsNoMoreCards) {
    const Another_PK& other = *table.Another_PK_.at(kOther);
    receive(syncOf(READY_TIME));
    receive(firstCards());
    world.run(0.15);
    ASSERT_EQ(other.GetCardCount(), 1);
    receive(SC_PK_LEAVE_PLAYER{{.SeatIndex_ = kOther}});
    world.run(1);
    EXPECT_EQ(other.GetCardCount(), 0);
}

// A sync during the choice keeps what the own seat has chosen: after the discard, the next press is the card to show.
TEST_F(SevenCardController, ASyncDuringTheChoiceKeepsTheChoicesMade) {
    struct Case {
        PK_PLAY_STATE playing;
        const char* cards;
        bool discarded;
        bool shown;
    };
    for (const Case& made : {Case{PK_PLAY_STATE::CHOOSE_CARD_DRAW, "As Kd 7h 2c", false, false},
                             Case{PK_PLAY_STATE::CHOOSE_CARD_OPEN, "As Kd 7h", true, false},
                             Case{PK_PLAY_STATE::CHOOSE_DONE, "As Kd 7h", true, true}}) {
        SC_PK_SYNC_DATA sync = syncOf(WAIT_CHOOSE_CARD);
        for (const uint8_t seat : {kMe, kOther}) {
            sync.SeatInfos_[seat].SeatState_ = PK_SEAT_STATE::GAMING;
            sync.SeatInfos_[seat].PlayState_ = made.playing;
        }
        std::ranges::copy(cardsOf(made.cards), sync.UserCardInfo_[kMe].Cards_.begin());
        // The other seat is as far on: four cards face down before the discard, three after it, and the third shown
        // once it is chosen.
        constexpr PK_GAMECARD kHidden{.Shape_ = PlayingCard::kHidden, .Number_ = PlayingCard::kHidden};
        const int theirs = made.discarded ? 3 : 4;
        for (int slot = 0; slot < theirs; ++slot) sync.UserCardInfo_[kOther].Cards_.at(slot) = kHidden;
        if (made.shown) sync.UserCardInfo_[kOther].Cards_[2] = cardOf("Qh");
        receive(sync);
        world.run(0.5);
        const Another_PK& other = *table.Another_PK_.at(kOther);
        ASSERT_EQ(other.GetCardCount(), theirs);
        for (int slot = 0; slot < theirs; ++slot) {
            EXPECT_EQ(other.GetCard(slot)->get<CardAnimator_PK>()->currentState(),
                      made.shown && slot == 2 ? "PK_Another_Deal" : "PK_Another_Deal_Back")
                << made.cards << " slot " << slot;
        }
        Player_PK& hand = *table.Player_PK_;
        SCOPED_TRACE(made.cards);
        ASSERT_EQ(hand.GetCardCount(), static_cast<int>(std::string_view(made.cards).size() + 1) / 3);
        EXPECT_EQ(hand.DrawCard_Index_ >= 0, made.discarded);
        EXPECT_EQ(hand.ShowCard_Index_ >= 0, made.shown);
        hand.onPress(*hand.GetCard(0));
        EXPECT_GE(hand.DrawCard_Index_, 0);
        EXPECT_EQ(hand.isOpenDrawCard(), made.discarded) << "the press was the next choice, and only that";
    }
}

// A sync at the result shows every hand face up but a folded one, which lies folded; a sync while the player only
// watches counts the deal as done, so that the next card is drawn.
TEST_F(SevenCardController, ASyncAtTheResultOrWhileWatchingDrawsTheTableAsItStands) {
    constexpr uint8_t kFolded = 0;
    SC_PK_SYNC_DATA sync = syncOf(RESULT);
    sync.SeatInfos_[kFolded] = sync.SeatInfos_[kOther];
    sync.SeatInfos_[kFolded].SeatIndex_ = kFolded;
    for (const uint8_t seat : {kMe, kOther, kFolded}) {
        sync.SeatInfos_[seat].SeatState_ = PK_SEAT_STATE::GAMING;
        sync.SeatInfos_[seat].PlayState_ = seat == kFolded ? PK_PLAY_STATE::DIE : PK_PLAY_STATE::BET_DONE;
        std::ranges::copy(cardsOf("As Kd 7h 2c 9s 9d 3h"), sync.UserCardInfo_[seat].Cards_.begin());
    }
    receive(sync);
    world.run(0.5);
    const Another_PK& other = *table.Another_PK_.at(kOther);
    ASSERT_EQ(other.GetCardCount(), 7);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(other.GetCard(slot)->get<CardAnimator_PK>()->currentState(), "PK_Another_Deal") << slot;
    EXPECT_EQ(table.Another_PK_.at(kFolded)->GetCardCount(), 0);
    EXPECT_TRUE(table.Another_PK_.at(kFolded)->pieceInUse());
    EXPECT_EQ(table.Player_PK_->GetCardCount(), 7);

    sync = syncOf(BETTING_5);
    sync.SeatInfos_[kOther].SeatState_ = PK_SEAT_STATE::GAMING;
    sync.SeatInfos_[kOther].PlayState_ = PK_PLAY_STATE::BET_WAIT;
    receive(sync);
    EXPECT_TRUE(table.bFirstCardDraw_ && table.bChooseCardDraw_ && table.bChooseCardOpen_);
    // The player who watches is told to wait for the next hand.
    world.step();
    EXPECT_TRUE(ui::findVisible("Label_Standby"));
    SC_PK_CARD_6 sixth{{.TableState_ = DRAW_CARD_6, .ZelkIndex_ = kOther}};
    sixth.AddCard_[kOther] = cardOf("Jc");
    receive(sixth);
    EXPECT_TRUE(table.isSynced());
}

// What another seat did still reads once its word has greyed: its pill wears the action's colour.
TEST_F(SevenCardController, AnActionsPillKeepsItsColour) {
    receive(syncOf(BETTING_4));
    const ui::Sprite& pill = *table.node().find("Status_4")->get<ui::Sprite>();
    for (const auto [action, word] : {std::pair{PK_ACTION::CALL, STRING_NUMBER::WORD_CALL},
                                      {PK_ACTION::CHECK, STRING_NUMBER::WORD_CHECK},
                                      {PK_ACTION::DIE, STRING_NUMBER::WORD_DIE}}) {
        receive(SC_PK_RST_BET{{.SeatIndex_ = kOther, .Act_Index_ = action, .Left_Chip_ = 9'000}});
        world.run(3);
        EXPECT_EQ(pill.color(), BettingState_PK::colourOf(static_cast<int>(word))) << static_cast<int>(word);
    }
}

// A hand won by the others' folds names no hand on the winner, whose hidden cards are not known.
TEST_F(SevenCardController, AHandWonByFoldsNamesNoHandOnTheWinner) {
    SC_PK_SYNC_DATA sync = syncOf(BETTING_7);
    constexpr PK_GAMECARD kHidden{.Shape_ = PlayingCard::kHidden, .Number_ = PlayingCard::kHidden};
    for (const uint8_t seat : {kMe, kOther}) {
        sync.SeatInfos_[seat].SeatState_ = PK_SEAT_STATE::GAMING;
        sync.SeatInfos_[seat].PlayState_ = seat == kMe ? PK_PLAY_STATE::DIE : PK_PLAY_STATE::BET_DONE;
    }
    std::ranges::copy(cardsOf("Kd 7h 2c 9s 9d 3h Qc"), sync.UserCardInfo_[kMe].Cards_.begin());
    sync.UserCardInfo_[kOther].Cards_ = {kHidden,      kHidden,      cardOf("7s"), cardOf("2d"),
                                         cardOf("Jh"), cardOf("4c"), kHidden};
    receive(sync);
    world.run(0.5);
    SC_PK_GAME_RESULT result;
    result.UserNick_[kOther].UserName_ = "other";
    result.UserNick_[kMe].UserName_ = "me";
    result.Rank_[kOther] = 1;
    result.UserCard_[kOther] = sync.UserCardInfo_[kOther];
    result.BetChip_[kMe] = result.BetChip_[kOther] = 300;
    result.GetChip_[kOther] = 600;
    result.CurChip_[kOther] = 10'300;
    result.CurChip_[kMe] = 9'700;
    receive(result);
    const ui::Label& named = *table.node().find("Seat_4/Label_Pedigree_")->get<ui::Label>();
    for (int step = 0; step < 30; ++step) {
        world.run(0.1);
        EXPECT_EQ(named.text(), "") << "after " << (step + 1) * 0.1 << " s";
    }
}

// During the choice the hand-rank window marks what the four cards in hand make.
TEST_F(SevenCardController, TheHandRanksMarkTheCardsInHandDuringTheChoice) {
    receive(syncOf(READY_TIME));
    SC_PK_FIRST_CARD first = firstCards();
    std::ranges::copy(cardsOf("Ks Kd 7h 2c"), first.MyCard_.begin());
    receive(first);
    world.run(5);
    tap("BTN_Pedigree");
    world.run(0.2);
    const Ref<Node> window = ui::findVisible("Panel_Pedigree_PK_");
    ASSERT_TRUE(window);
    // The pair's row, the twelfth, is lit and green; the row above it is neither.
    const ui::Layout rows(*window);
    EXPECT_TRUE(rows.find<ui::Label>("Rows_/Row_11/Text")->text().starts_with("[0cff00]"));
    EXPECT_TRUE(rows.node("Rows_/Row_11/Chosen").activeSelf());
    EXPECT_TRUE(rows.find<ui::Label>("Rows_/Row_10/Text")->text().starts_with("[FFFFFF]"));
    EXPECT_FALSE(rows.node("Rows_/Row_10/Chosen").activeSelf());
    EXPECT_TRUE(rows.find<ui::Label>("Rows_/Row_12/Text")->text().starts_with("[FFFFFF]13. "));
}

// The history window draws a row for each game written, as tall as its lines, and keeps its rows when it opens
// again with fewer games; before the first it says that there is none yet.
TEST_F(SevenCardController, TheHistoryWindowDrawsARowAGame) {
    receive(syncOf(READY_TIME));
    tap("BTN_History");
    world.run(0.2);
    EXPECT_TRUE(ui::findVisible("Panel_History_PK_/Empty_"));
    tap("Panel_History_PK_/BTN_Exit");
    for (const int64_t game : {7, 8}) {
        table.History_.AddStart(game);
        table.History_.Add("Mina", "K,7 Two Pair", 1'500);
        if (game == 8) table.History_.Add("Joon", "Die", -1'500);
        table.History_.AddEnd();
    }
    tap("BTN_History");
    world.run(0.2);
    const Ref<Node> window = ui::findVisible("Panel_History_PK_");
    ASSERT_TRUE(window);
    const ui::Layout view(*window);
    const std::vector<Ref<Node>> rows = view.find<ui::Table>("Blocks_")->activeChildren();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_FALSE(ui::findVisible("Panel_History_PK_/Empty_"));
    const auto textOf = [](Node& row) { return ui::Layout(row).find<ui::Label>("Text")->text(); };
    EXPECT_TRUE(textOf(*rows[0]).starts_with("[FFFFFD]-- No. 7[-]\n")) << textOf(*rows[0]);
    EXPECT_TRUE(textOf(*rows[1]).ends_with("[FFFFFD]-- End --[-]")) << textOf(*rows[1]);
    EXPECT_GT(rows[1]->get<ui::Widget>()->size().y, rows[0]->get<ui::Widget>()->size().y);
    tap("Panel_History_PK_/BTN_Exit");
    table.History_.Init();
    table.History_.AddStart(9);
    tap("BTN_History");
    world.run(0.2);
    EXPECT_EQ(view.find<ui::Table>("Blocks_")->activeChildren().size(), 1U);
}

TEST_F(SevenCardController, AnAcceptedLeaveForgetsTheTable) {
    receive(syncOf(READY_TIME));
    receive(SC_PK_RESERVED_OUT{{.Reserved_ = 1}});
    EXPECT_EQ(play.Reserved_, 1);
    receive(SC_PK_RESERVED_OUT{{.Reserved_ = 7}});
    EXPECT_EQ(play.Reserved_, 1);
    receive(SC_PK_RST_LEAVE_TABLE{{.Result_ = 0, .Chip_ = 12'345}});
    EXPECT_FALSE(table.isSynced());
    EXPECT_FALSE(play.GetSeatTaken(kOther));
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 12'345);
}

TEST_F(SevenCardController, AChangeOfTableWithNowhereToGoEndsInTheLobby) {
    receive(syncOf(READY_TIME));
    ASSERT_TRUE(table.mayChangeTable());
    table.changeTable();
    receive(SC_PK_RST_LEAVE_TABLE{{.Result_ = 0, .Chip_ = 12'345}});
    world.run(6.5);
    EXPECT_TRUE(takeLoggedErrors().empty());
    world.run(1);
    // This client has no lobby to go back to, and says so after the table's own line; the notice that the room is
    // full waits for the lobby's door.
    EXPECT_EQ(takeLoggedErrors(),
              (std::vector<std::string>{"방 입장 실패. 로비로 보냄", "routine: no scene named Lobby"}));
}

// A count that the server calls off goes from the table at once.
TEST_F(SevenCardController, ACountCalledOffLeavesTheTable) {
    receive(syncOf(READY_TIME));
    receive(SC_PK_START_COUNT{{.LeftCount_ = 5}});
    const Ref<Node> count = table.node().find("OpenTimer");
    ASSERT_TRUE(count);
    world.run(1);
    EXPECT_TRUE(count->activeSelf());
    // The notice has no body; what follows its header is not read. The table's state in a form without a layout is
    // taken and dropped.
    const auto withBytes = [](Frame frame) {
        frame.insert(frame.end(), {1, 2, 3});
        frame[0] = static_cast<uint8_t>(frame.size());
        return frame;
    };
    EXPECT_TRUE(runOnTheClient(withBytes(PacketUtil::Serialize(PokerReply<PK_INGAME_MSG_S2C::SYNC_TABLE_DATA>{}))));
    EXPECT_TRUE(count->activeSelf());
    EXPECT_TRUE(runOnTheClient(withBytes(PacketUtil::Serialize(SC_PK_CANCEL_START{}))));
    world.run(0.1);
    EXPECT_TRUE(takeLoggedErrors().empty());
    EXPECT_FALSE(count->activeSelf());
    world.run(5);
    EXPECT_FALSE(count->activeSelf());
}

// The net result at the table counts from the last sync: a hand won shows it, and a sync between hands starts it again.
TEST_F(SevenCardController, ASyncBetweenHandsStartsTheNetResultAgain) {
    const auto shown = [this] { return table.node().find("Label_Rvenue_Text_")->get<ui::Label>()->text(); };
    receive(syncOf(READY_TIME));
    dealFirstCards();
    SC_PK_GAME_RESULT result;
    result.Rank_[kMe] = 1;
    result.CurChip_[kMe] = 10'500;
    receive(result);
    world.run(10);
    EXPECT_EQ(shown(), "[00FF00]500[-]");
    receive(syncOf(WAIT));
    EXPECT_EQ(shown(), "[00FF00]0[-]");
}

// A sync that reaches a table before its scene has started is no answer to its ready request: it is dropped, and the
// table waits for its own.
TEST_F(SevenCardController, ASyncBeforeTheSceneHasStartedIsDropped) {
    InGameManager_PK& early = scenes().root().createChild().add<InGameManager_PK>();
    receive(syncOf(READY_TIME));
    EXPECT_FALSE(early.isSynced());
    receive(SC_PK_START_COUNT{{.LeftCount_ = 3}});
    EXPECT_EQ(early.play().state(), PK_TABLE_STATE::WAIT);
    world.run(0.05);
    receive(syncOf(READY_TIME));
    EXPECT_TRUE(early.isSynced());
}

// A bonus sets the own seat's money of its kind: gems, or the chips that this table is played for, on the seat and in
// the user's table money; the other chips are not this table's.
TEST_F(SevenCardController, ABonusSetsTheOwnSeatsMoneyOfItsKind) {
    receive(syncOf(READY_TIME));
    const auto shownChips = [this] { return table.node().find("Seat_2/Label_Chip_")->get<ui::Label>()->text(); };
    table.Bonus({REWARD_TYPE::GEM, 5, 500});
    EXPECT_EQ(play.GetUserInfo(kMe).SeatInfo_.CurGem_, 500);
    table.Bonus({REWARD_TYPE::CHIP_2, 5, 77});
    EXPECT_EQ(play.GetCurChip(kMe), 10'000);
    table.Bonus({REWARD_TYPE::CHIP, 5, 12'000});
    EXPECT_EQ(play.GetCurChip(kMe), 12'000);
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 12'000);
    world.run(0.1);
    EXPECT_EQ(shownChips(), ConstFunctions::GetChipsString(12'000));
}

// At a token table a chip bonus leaves the seat's tokens alone; a token bonus sets them.
TEST_F(SevenCardController, AChipBonusAtATokenTableLeavesTheTokens) {
    UserInfoManager& user = UserInfoManager::Instance();
    user.REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP_2;
    receive(syncOf(READY_TIME));
    const int64_t chips = user.Chip_;
    table.Bonus({REWARD_TYPE::CHIP, 5, 12'000});
    EXPECT_EQ(play.GetCurChip(kMe), 10'000);
    EXPECT_EQ(user.PHBG_Chip_(), 10'000);
    EXPECT_EQ(user.Chip_, chips);
    table.Bonus({REWARD_TYPE::CHIP_2, 5, 300});
    EXPECT_EQ(play.GetCurChip(kMe), 300);
    EXPECT_EQ(user.PHBG_Chip_(), 300);
}

// Badugi's records are for a Badugi table alone, and seven-card's for a seven-card table.
TEST_F(SevenCardController, ATableHearsOnlyItsOwnGame) {
    InGameManager_BD& badugi = scenes().root().createChild().add<InGameManager_BD>();
    world.run(0.05);
    receive(syncOf(READY_TIME));
    EXPECT_FALSE(badugi.isSynced());
    SC_BD_SYNC_DATA sync;
    sync.TableState_ = BD_TABLE_STATE::WAIT;
    receive(sync);
    EXPECT_TRUE(badugi.isSynced());
}

// Without its room in the lobby's list a table cannot know its ante: it sets nothing up and goes back to the lobby.
class UnlistedRoom : public WithFoundation {};

TEST_F(UnlistedRoom, NeitherTableSetsItselfUp) {
    addSevenCardRecipes();
    addBadugiCardRecipes();
    addPokerChipRecipes();
    InGameManager_PK& seven = scenes().root().createChild().add<InGameManager_PK>();
    InGameManager_BD& badugi = scenes().root().createChild().add<InGameManager_BD>();
    world.run(0.05);
    EXPECT_EQ(seven.play().Ante_, 0);
    EXPECT_EQ(badugi.play().Ante_, 0);
    EXPECT_EQ(seven.node().find("MinMax_")->get<ui::Label>()->text(), "");
    EXPECT_EQ(badugi.node().find("MinMax_")->get<ui::Label>()->text(), "");
}

// The tables tried on the way here count for a change of table, though each table's scene is new: of the room's
// tables of 3, 2 and 1 players, with the first tried before this one, a change enters the one of 2.
class TableChange : public WithFoundation {
protected:
    template <class Table, class Sync, class Leave, class Listed, class SeatState>
    int changeFrom(GAME_TYPE game, std::map<int, Listed>& listed, SeatState waiting) {
        UserInfoManager& user = UserInfoManager::Instance();
        user.SelectTableType_ = 1;
        user.REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP;
        listed.clear();
        for (const auto [index, players] : {std::pair{1, 3}, {2, 2}, {3, 1}, {4, 2}}) {
            listed[index].TableIndex_ = index;
            listed[index].RoomType_ = 1;
            listed[index].PlayerCount_ = players;
            listed[index].BetLimit_ = 1;
        }
        TriedTables& tried = TriedTables::Instance();
        for (const int index : {1, 4})
            tried.Rem_InTableIndex(game, {.TableIndex_ = index, .RoomType_ = 1, .PlayerCount_ = 2});
        Table& table = scenes().root().createChild().add<Table>();
        world.run(0.05);
        table.play().TableIndex_ = 4;
        using State = typename Table::Play::TableState;
        EXPECT_TRUE(runOnTheClient(twoSeatSync<Sync>(State::READY_TIME, State::READY_TIME, waiting, 2, 4)));
        table.changeTable();
        EXPECT_TRUE(runOnTheClient(Leave{{.Result_ = 0, .Chip_ = 12'345}}));
        world.run(1.1);
        const int entered = tried.indexes(game).back();
        table.node().destroy();
        listed.clear();
        return entered;
    }
};

TEST_F(TableChange, SkipsTheTablesTriedBefore) {
    addSevenCardRecipes();
    addBadugiCardRecipes();
    addPokerChipRecipes();
    RoomInfoManager::Instance().AddRoomInfo_PK(PK_TABLE_INFO{.Type_ = 1, .Ante_ = 100});
    TableListManager& lists = TableListManager::Instance();
    EXPECT_EQ((changeFrom<InGameManager_PK, SC_PK_SYNC_DATA, SC_PK_RST_LEAVE_TABLE>(
                  GAME_TYPE::POKER, lists.TableList_PK_, PK_SEAT_STATE::WAIT)),
              2);
    EXPECT_EQ((changeFrom<InGameManager_BD, SC_BD_SYNC_DATA, SC_BD_RST_LEAVE_TABLE>(
                  GAME_TYPE::BADUGI, lists.TableList_BD_, BD_SEAT_STATE::WAIT)),
              2);
    world.run(7);
    takeLoggedErrors();
}

}  // namespace
}  // namespace zelk::test
