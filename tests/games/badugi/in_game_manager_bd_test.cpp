#include "games/badugi/in_game_manager_bd.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/routes.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/gfx/camera.h"
#include "foundation/foundation_fixture.h"
#include "foundation/node_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "games/badugi/view/another_bd.h"
#include "games/badugi/view/bet_manager_bd.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/badugi/view/in_game_controls_bd.h"
#include "games/badugi/view/in_game_ui_bd.h"
#include "games/badugi/view/player_bd.h"
#include "games/badugi/view/round_effects_bd.h"
#include "games/common/view/pot_chips.h"
#include "games/common/view/table_widgets_pk.h"
#include "lobby/model/room_info_manager.h"
#include "net/wire/codec.h"
#include "profile/history/history_info_manager.h"
#include "social/invite_manager.h"
#include "support/client_routes.h"
#include "support/five_seat_sync.h"
#include "support/five_seat_turns.h"
#include "support/playing_cards.h"
#include "ui/inspect.h"
#include "ui/label.h"
#include "ui/text/format.h"

namespace zelk::test {
namespace {

using enum BD_TABLE_STATE;
using Chips = std::vector<std::pair<int64_t, int64_t>>;

// The Badugi controller as the client's routes reach it: each record is written, read back by its route and run.
class BadugiController : public WithFoundation {
protected:
    static constexpr uint8_t kMe = 2;
    static constexpr uint8_t kOther = 4;

    template <class Record>
    void receive(const Record& record) {
        ASSERT_TRUE(runOnTheClient(record));
    }

    SC_BD_SYNC_DATA syncOf(BD_TABLE_STATE state) const {
        auto sync = twoSeatSync<SC_BD_SYNC_DATA>(state, READY_TIME, BD_SEAT_STATE::WAIT, kMe, kOther);
        sync.SeatInfos_[kMe].UserName_ = "me";
        sync.SeatInfos_[kOther].UserName_ = "other";
        return sync;
    }

    // The own 7s 4s 2d Ah, the other's four unseen; the other seat leads.
    void dealFirstCards() {
        SC_BD_FIRST_CARD first{.ZelkIndex_ = kOther, .GameSeq_ = 6};
        std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), first.MyCard_.begin());
        first.Bet_Chip_[kMe] = first.Bet_Chip_[kOther] = 100;
        first.User_Chip_[kMe] = first.User_Chip_[kOther] = 9'900;
        receive(first);
        world.run(kDealt);
    }

    SC_BD_GAME_RESULT resultOf(std::initializer_list<std::pair<uint8_t, uint8_t>> ranks) const {
        SC_BD_GAME_RESULT result;
        for (const uint8_t seat : {kMe, kOther}) {
            result.UserNick_[seat].UserName_ = seat == kMe ? "me" : "other";
            result.BetChip_[seat] = 100;
            result.CurChip_[seat] = 9'900;
        }
        for (const auto& [seat, rank] : ranks) {
            result.Rank_[seat] = rank;
            if (rank == 1) result.GetChip_[seat] = result.CurChip_[seat] = 200;
        }
        std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), result.UserCard_[kMe].Cards_.begin());
        std::ranges::copy(cardsOf<BD_GAMECARD>("Kh Kd Qs Jc"), result.UserCard_[kOther].Cards_.begin());
        return result;
    }

    // The sounds played from now on.
    std::vector<SOUND_NUMBER>& listen() {
        SoundManager::Instance().played.connect(&table.node(), [this](SOUND_NUMBER id) { heard_.push_back(id); });
        return heard_;
    }
    // The newest hand of the player's Badugi play history.
    static const HistoryData_BD* lastPlayed() {
        const auto& ring = HistoryInfoManager::Instance().ring_BD();
        constexpr int kSlots = HistoryRing<HistoryData_BD>::kSlots;
        return ring.at((ring.nextSlot() + kSlots - 1) % kSlots);
    }
    static SC_BD_CHOOSE_BET turnOf(BD_TABLE_STATE state, uint8_t seat) {
        SC_BD_CHOOSE_BET turn{{.TableState_ = state, .SecBet_ = 10, .SeatIndex_ = seat}};
        turn.Bet_Amount_.fill(-1);
        turn.Bet_Amount_[static_cast<int>(BD_ACTION::CHECK)] = 0;
        turn.Bet_Amount_[static_cast<int>(BD_ACTION::DIE)] = 0;
        return turn;
    }

    Player_BD& hand() const { return *table.Player_BD_; }
    Another_BD& other() const { return *table.Another_BD_.at(kOther); }

    static constexpr double kDealt = 4;

    std::vector<SOUND_NUMBER> heard_;
    bool roomListed_ = [] {
        RoomInfoManager::Instance().AddRoomInfo_BD(BD_TABLE_INFO{.Type_ = 0, .Ante_ = 100});
        addBadugiCardRecipes();
        addPokerChipRecipes();
        return true;
    }();
    InGameManager_BD& table = scenes().root().createChild().add<InGameManager_BD>();
    PlayManager_BD& play = table.play();
    bool started_ = [this] {
        world.run(0.05);
        return true;
    }();
};

TEST_F(BadugiController, TheDealSortsTheOwnHandAndRaisesWhatTheEvaluationLeavesOut) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    EXPECT_EQ(play.Chip_Pot_, 200);
    EXPECT_EQ(textOf(hand().shownCards()), "Ah 2d 4s 7s");
    EXPECT_EQ(other().GetCardCount(), 4);
    for (int index = 0; index < 3; ++index) EXPECT_FALSE(hand().isUpDown(index)) << index;
    EXPECT_TRUE(hand().isUpDown(3));
    EXPECT_FALSE(hand().isUpDown(4));
}

// A player who leaves in mid-hand takes his cards with him.
TEST_F(BadugiController, APlayerWhoLeavesTakesHisCards) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    ASSERT_EQ(other().GetCardCount(), 4);
    receive(SC_BD_LEAVE_PLAYER{{.SeatIndex_ = kOther}});
    world.run(0.1);
    EXPECT_EQ(other().GetCardCount(), 0);
    EXPECT_EQ(hand().GetCardCount(), 4);
}

// A player who leaves while the cards go round, or in the middle of his change, gets none of those still to come.
TEST_F(BadugiController, APlayerWhoLeavesDuringADealOrAChangeGetsNoMoreCards) {
    receive(syncOf(READY_TIME));
    SC_BD_FIRST_CARD first{.ZelkIndex_ = kOther, .GameSeq_ = 6};
    first.Bet_Chip_[kMe] = first.Bet_Chip_[kOther] = 100;
    receive(first);
    for (int step = 0; step < 100 && other().GetCardCount() == 0; ++step) world.run(0.05);
    ASSERT_EQ(other().GetCardCount(), 1);
    receive(SC_BD_LEAVE_PLAYER{{.SeatIndex_ = kOther}});
    world.run(kDealt);
    EXPECT_EQ(other().GetCardCount(), 0);

    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_BD_CHOOSE_CHANGE_CARD{.TableStatus_ = CHANGE_MORNING, .SecBet_ = 10, .SeatIndex_ = kOther});
    world.run(2.5);
    receive(SC_BD_RST_CHOOSE_CARD_CHANGE{.SeatIndex_ = kOther, .ChangeCount_ = 2});
    world.run(0.2);
    receive(SC_BD_LEAVE_PLAYER{{.SeatIndex_ = kOther}});
    world.run(2);
    EXPECT_EQ(other().GetCardCount(), 0);
}

// The change result throws out the seven alone and deals the three; the other seat's two cards go and come back.
TEST_F(BadugiController, AChangeResultReplacesTheCardsGivenUp) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_BD_CHOOSE_CHANGE_CARD{.TableStatus_ = CHANGE_MORNING, .SecBet_ = 10, .SeatIndex_ = kOther});
    world.run(2.5);
    EXPECT_TRUE(table.DayInfo_->isShown(DayInfo::MORNING));
    SC_BD_RST_CHOOSE_CARD_CHANGE theirs{.SeatIndex_ = kOther, .ChangeCount_ = 2};
    receive(theirs);
    world.run(0.2);
    EXPECT_LT(other().GetCardCount(), 4);
    world.run(2);
    EXPECT_EQ(other().GetCardCount(), 4);

    SC_BD_RST_CHOOSE_CARD_CHANGE mine{.SeatIndex_ = kMe, .ChangeCount_ = 1};
    std::ranges::copy(cardsOf<BD_GAMECARD>("Ah 2d 4s 3c"), mine.NewCard_.begin());
    receive(mine);
    world.run(kDealt);
    EXPECT_EQ(textOf(hand().shownCards()), "Ah 2d 3c 4s");
    EXPECT_EQ(play.GetPedigreeNumber(kMe), BadugiPedigree::Golf);
    for (int index = 0; index < 4; ++index) EXPECT_FALSE(hand().isUpDown(index)) << index;
}

// A sync raises the cards that the evaluation leaves out even with auto-select off.
TEST_F(BadugiController, ASyncRaisesTheCardsLeftOutWhateverAutoSelectSays) {
    table.InGameControls_BD_->AutoSelect = false;
    SC_BD_SYNC_DATA sync = syncOf(BETTING_EARLY);
    for (const uint8_t seat : {kMe, kOther}) {
        sync.SeatInfos_[seat].SeatState_ = BD_SEAT_STATE::GAMING;
        sync.SeatInfos_[seat].PlayState_ = BD_PLAY_STATE::BET_WAIT;
    }
    std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), sync.UserCardInfo_[kMe].Cards_.begin());
    receive(sync);
    world.run(2);
    EXPECT_EQ(textOf(hand().shownCards()), "Ah 2d 4s 7s");
    EXPECT_TRUE(hand().isUpDown(3));
}

// The lead seat is marked from the first cards on, through the result, and not after the next countdown.
TEST_F(BadugiController, TheLeadSeatIsMarkedFromTheFirstCardsToTheShowdown) {
    receive(syncOf(READY_TIME));
    SC_BD_FIRST_CARD first{.ZelkIndex_ = kOther, .GameSeq_ = 6};
    std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), first.MyCard_.begin());
    first.Bet_Chip_[kMe] = first.Bet_Chip_[kOther] = 100;
    receive(first);
    world.run(0.3);
    EXPECT_EQ(table.InGameUI_BD_->zelkPlace(), 4) << "the lead is marked while the cards are dealt";
    // At the Badugi seat's own point on the table, not the seven-card one.
    const Ref<Node> marker = ui::findVisible("Zelk_");
    ASSERT_TRUE(marker);
    const Camera& camera = *table.node().find("Stage3D")->getInChildren<Camera>();
    const auto distanceTo = [&](Vec3 anchor) {
        return glm::distance(marker->position(), ConstFunctions::OverlayPosition(*marker, anchor, camera));
    };
    EXPECT_NEAR(distanceTo(InGameUI_BD::BD_GetZelk_Pos(4, 0, 1)), 0, 0.01f);
    EXPECT_GT(distanceTo(InGameUI_PK::PK_GetZelk_Pos(4, 0, 1)), 10);
    world.run(kDealt);
    receive(resultOf({{kMe, 2}, {kOther, 1}}));
    world.run(0.8);
    EXPECT_EQ(table.InGameUI_BD_->zelkPlace(), 4) << "the lead stays marked as the result comes";
    world.run(0.4);
    EXPECT_EQ(table.InGameUI_BD_->zelkPlace(), -1) << "the showdown takes the marker away";
    world.run(20);
    receive(SC_BD_START_COUNT{{.LeftCount_ = 5}});
    world.run(0.3);
    EXPECT_EQ(table.InGameUI_BD_->zelkPlace(), -1);
}

// A sync in the afternoon's change shows what each seat has changed so far, and the bar of the seat that chooses.
TEST_F(BadugiController, ASyncInAChangeShowsTheCountsSoFarAndTheChoosersBar) {
    struct Case {
        BD_PLAY_STATE mine;
        BD_PLAY_STATE theirs;
        uint8_t acting;
        const char* ownAfternoon;
        const char* theirAfternoon;
    };
    const std::vector<Case> cases{
        {BD_PLAY_STATE::CHOOSE_DONE, BD_PLAY_STATE::CHOOSE_CARD_CHANGE, kOther, "1", nullptr},
        {BD_PLAY_STATE::CHOOSE_CARD_CHANGE, BD_PLAY_STATE::CHOOSE_DONE, kMe, nullptr, "3"},
    };
    for (const Case& at : cases) {
        SC_BD_SYNC_DATA sync = syncOf(CHANGE_AFTERNOON);
        sync.Cur_Act_Index_ = at.acting;
        sync.BetLeftTime_ = 8;
        for (const uint8_t seat : {kMe, kOther}) {
            BD_SEAT_INFO& info = sync.SeatInfos_[seat];
            info.SeatState_ = BD_SEAT_STATE::GAMING;
            info.PlayState_ = seat == kMe ? at.mine : at.theirs;
            info.ChangeCount_Morning_ = seat == kMe ? 2 : 0;
            info.ChangeCount_Afternoon_ = seat == kMe ? 1 : 3;
            info.ChangeCount_Evening_ = 4;
        }
        std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), sync.UserCardInfo_[kMe].Cards_.begin());
        receive(sync);
        world.run(1);
        const auto shown = [](const std::string& mark) -> std::optional<std::string> {
            const Ref<Node> count = ui::findVisible(mark + "/Count");
            if (!count) return std::nullopt;
            return count->get<ui::Label>()->text();
        };
        const auto expected = [](const char* count) {
            return count ? std::optional<std::string>(count) : std::nullopt;
        };
        EXPECT_EQ(shown("Count_2/Morning"), "2");
        EXPECT_EQ(shown("Count_4/Morning"), "0");
        EXPECT_EQ(shown("Count_2/Afternoon"), expected(at.ownAfternoon));
        EXPECT_EQ(shown("Count_4/Afternoon"), expected(at.theirAfternoon));
        EXPECT_FALSE(shown("Count_2/Evening") || shown("Count_4/Evening"));

        const bool mine = at.acting == kMe;
        EXPECT_EQ(table.InGameControls_BD_->isCardButtonsShown(), mine);
        EXPECT_EQ(table.InGameUI_BD_->isSelectChangeCardShown(), mine);
        EXPECT_EQ(static_cast<bool>(ui::findVisible("ChooseTimer")), mine);
        EXPECT_EQ(static_cast<bool>(ui::findVisible("TimeBar_4")), !mine);
    }
}

// The own change turn asks for the cards to change; the own change fades the prompt, and the next turn shows it whole.
TEST_F(BadugiController, TheOwnChangeTurnPromptsAndTheChangeFadesIt) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    const auto prompt = [] { return ui::findVisible("SelectChangeCard_"); };
    for (const BD_TABLE_STATE phase : {CHANGE_MORNING, CHANGE_AFTERNOON}) {
        receive(SC_BD_CHOOSE_CHANGE_CARD{.TableStatus_ = phase, .SecBet_ = 10, .SeatIndex_ = kMe});
        world.run(2.5);
        ASSERT_TRUE(prompt()) << static_cast<int>(phase);
        EXPECT_EQ(prompt()->alpha(), 1);
        EXPECT_EQ(prompt()->find("Label_SelectChangeCard_")->get<ui::Label>()->text(),
                  ui::format("[474747]{0}", tr(STRING_NUMBER::SELECT_CHANGE_CARDS)));
        receive(SC_BD_RST_CHOOSE_CARD_CHANGE{.SeatIndex_ = kMe, .ChangeCount_ = 0});
        world.run(0.25);
        ASSERT_TRUE(prompt()) << "fading";
        EXPECT_LT(prompt()->alpha(), 1);
        world.run(1);
        EXPECT_FALSE(prompt());
    }
}

// A sync at the result lays every hand face up but a folded one, which lies folded.
TEST_F(BadugiController, ASyncAtTheResultShowsTheHandsFaceUpButTheFolded) {
    SC_BD_SYNC_DATA sync = syncOf(RESULT);
    constexpr uint8_t kThird = 1;
    sync.SeatInfos_[kThird] = sync.SeatInfos_[kOther];
    sync.SeatInfos_[kThird].SeatIndex_ = kThird;
    BD_GAMECARD hidden;
    hidden.Shape_ = hidden.Number_ = PlayingCard::kHidden;
    for (const uint8_t seat : {kMe, kOther, kThird}) {
        sync.SeatInfos_[seat].SeatState_ = BD_SEAT_STATE::GAMING;
        sync.SeatInfos_[seat].PlayState_ = seat == kOther ? BD_PLAY_STATE::DIE : BD_PLAY_STATE::BET_DONE;
    }
    std::ranges::copy(cardsOf<BD_GAMECARD>("7s 4s 2d Ah"), sync.UserCardInfo_[kMe].Cards_.begin());
    std::ranges::copy(cardsOf<BD_GAMECARD>("Kh Qd Js Tc"), sync.UserCardInfo_[kThird].Cards_.begin());
    sync.UserCardInfo_[kOther].Cards_.fill(hidden);
    receive(sync);
    world.run(1);
    ASSERT_TRUE(other().pieceInUse());
    EXPECT_EQ(other().pieceInUse()->get<CardAnimatorFold_BD>()->animator().clipName(), "BD_Another_Fold");
    const Another_BD& third = *table.Another_BD_.at(kThird);
    ASSERT_EQ(third.GetCardCount(), 4);
    for (const Ref<Node>& card : third.cards()) {
        EXPECT_NE(card->get<CardAnimator_BD>()->currentState(), "BD_Another_Deal_Back") << "face down";
    }
    EXPECT_EQ(hand().GetCardCount(), 4);
}

// Only a hand of four folds or opens: one caught in a change stays as it is.
TEST_F(BadugiController, AHandOfThreeNeitherFoldsNorOpens) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    other().DeleteCard();
    ASSERT_EQ(other().GetCardCount(), 3);
    other().Card_Fold(0, 4, true);
    other().Card_Open(0, 4, true);
    EXPECT_FALSE(other().pieceInUse());
    EXPECT_EQ(other().GetCardCount(), 3);
}

// With everyone else folded no card is opened, and the history names the winner's line a win.
TEST_F(BadugiController, AHandWonByFoldsOpensNoCardsAndTheHistorySaysWin) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_BD_RST_BET{{.SeatIndex_ = kOther, .Act_Index_ = BD_ACTION::DIE, .Left_Chip_ = 9'900}});
    world.run(1);
    receive(resultOf({{kMe, 1}}));
    world.run(0.5);
    world.run(2);
    EXPECT_FALSE(hand().pieceOpened());
    ASSERT_TRUE(other().pieceInUse());
    EXPECT_EQ(other().pieceInUse()->get<CardAnimatorFold_BD>()->animator().clipName(), "BD_Another_Fold");
    world.run(8);
    const auto& lines = table.History_.GetList();
    ASSERT_GE(lines.size(), 3u);
    const std::string win = tr(STRING_NUMBER::WORD_WIN);
    const std::string die = tr(STRING_NUMBER::WORD_DIE);
    EXPECT_NE(lines.at(1).find(win), std::string::npos) << lines.at(1);
    EXPECT_NE(lines.at(2).find(die), std::string::npos) << lines.at(2);
}

// Each bet is heard as its word says; an all-in with chips says so twice, and the own one flares on the buttons.
TEST_F(BadugiController, BetsAreHeardAndTheOwnAllInFlares) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    const std::vector<SOUND_NUMBER>& heard = listen();
    struct Case {
        uint8_t seat;
        BD_ACTION action;
        int64_t bet;
        int64_t left;
        std::vector<SOUND_NUMBER> sounds;
    };
    const std::vector<Case> cases{
        {kOther, BD_ACTION::CALL, 100, 9'800, {SOUND_NUMBER::BET_CALL}},
        {kOther, BD_ACTION::HALF, 300, 9'500, {SOUND_NUMBER::BET_HALF}},
        {kOther, BD_ACTION::CHECK, 0, 0, {SOUND_NUMBER::BET_CHECK}},
        {kMe, BD_ACTION::CALL, 9'900, 0, {SOUND_NUMBER::ALL_IN, SOUND_NUMBER::BET_ALLIN}},
    };
    for (const Case& bet : cases) {
        heard_.clear();
        receive(SC_BD_RST_BET{
            {.SeatIndex_ = bet.seat, .Act_Index_ = bet.action, .Bet_Chip_ = bet.bet, .Left_Chip_ = bet.left}});
        std::vector<SOUND_NUMBER> bets;
        std::ranges::copy_if(heard, std::back_inserter(bets), [](SOUND_NUMBER id) {
            return id == SOUND_NUMBER::BET_CALL || id == SOUND_NUMBER::BET_HALF || id == SOUND_NUMBER::BET_CHECK ||
                   id == SOUND_NUMBER::ALL_IN || id == SOUND_NUMBER::BET_ALLIN;
        });
        EXPECT_EQ(bets, bet.sounds) << static_cast<int>(bet.action);
        EXPECT_EQ(static_cast<bool>(ui::findVisible("All_In_Effect_")), bet.seat == kMe)
            << static_cast<int>(bet.action);
    }
}

// The own fold goes into the player's history with what it staked; a hand played out, with what it won.
TEST_F(BadugiController, TheOwnHandGoesIntoThePlayHistoryAtItsFoldOrItsResult) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(SC_BD_RST_BET{{.SeatIndex_ = kMe, .Act_Index_ = BD_ACTION::HALF, .Bet_Chip_ = 150, .Left_Chip_ = 9'750}});
    receive(SC_BD_RST_BET{{.SeatIndex_ = kMe, .Act_Index_ = BD_ACTION::DIE, .Left_Chip_ = 9'750}});
    const HistoryData_BD* folded = lastPlayed();
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->Seq_, 6);
    EXPECT_EQ(folded->BetMoney_, 250);
    EXPECT_EQ(folded->GetMoney_, 0);
    EXPECT_EQ(folded->CardCnt_, 4);
    EXPECT_EQ(folded->Cards_, HistoryEntry::GetCardString(play.GetUserInfo(kMe).GetCardList()));
    // The folded hand is not added again by the result.
    receive(resultOf({{kOther, 1}}));
    EXPECT_EQ(lastPlayed(), folded);

    world.run(20);
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(resultOf({{kMe, 1}, {kOther, 2}}));
    const HistoryData_BD* won = lastPlayed();
    ASSERT_TRUE(won);
    EXPECT_NE(won, folded);
    EXPECT_EQ(won->BetMoney_, 100);
    EXPECT_EQ(won->GetMoney_, 200);
}

// An own change is named again only when its name changes: a change that keeps it shows no prize, even with one.
TEST_F(BadugiController, AnOwnChangeThatKeepsTheHandsNameShowsNoPrize) {
    const std::string prize = tr(STRING_NUMBER::BONUS_GET_GAME_MISSION);
    receive(syncOf(READY_TIME));
    dealFirstCards();
    struct Change {
        BD_TABLE_STATE phase;
        const char* hand;
        std::optional<bool> prized;
    };
    // The deal names the hand without taking note of the name, so the first change names it again whatever it is.
    const std::vector<Change> changes{{CHANGE_MORNING, "Ah 2d 4s 8s", std::nullopt},
                                      {CHANGE_AFTERNOON, "Ah 2d 4s 9s", false},
                                      {CHANGE_EVENING, "Ah 2d 4s 3c", true}};
    for (const Change& change : changes) {
        receive(SC_BD_CHOOSE_CHANGE_CARD{.TableStatus_ = change.phase, .SecBet_ = 10, .SeatIndex_ = kMe});
        world.run(2.5);
        SC_BD_RST_CHOOSE_CARD_CHANGE mine{
            .SeatIndex_ = kMe, .ChangeCount_ = 1, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 500};
        std::ranges::copy(cardsOf<BD_GAMECARD>(change.hand), mine.NewCard_.begin());
        receive(mine);
        bool shown = false;
        for (int step = 0; step < 30; ++step) {
            world.run(0.5);
            shown = shown || ui::findText(prize);
        }
        if (change.prized) EXPECT_EQ(shown, *change.prized) << change.hand;
    }
    EXPECT_EQ(play.GetPedigreeNumber(kMe), BadugiPedigree::Golf);
}

// Only the evening's own turn running out takes the buttons away and says the fold.
TEST_F(BadugiController, OnlyTheEveningsOwnTurnRunningOutSaysTheFold) {
    const std::vector<SOUND_NUMBER>& heard = listen();
    for (const BD_TABLE_STATE round : {BETTING_MORNING, BETTING_EVENING}) {
        receive(syncOf(READY_TIME));
        dealFirstCards();
        heard_.clear();
        receive(turnOf(round, kMe));
        world.run(0.1);
        EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::TURN_CHANGE), 1);
        ASSERT_TRUE(table.InGameControls_BD_->isActionShown());
        world.run(10.5);
        expectTheOwnTimeOut(*table.InGameControls_BD_, round == BETTING_EVENING, static_cast<int>(round));
    }
}

// The server's answer for the own turn takes the buttons away, also when the player pressed none; an evening turn
// answered just in time says no fold when its time is up.
TEST_F(BadugiController, TheOwnBetEndsTheOwnTurn) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(turnOf(BETTING_EVENING, kMe));
    world.run(0.1);
    ASSERT_TRUE(table.InGameControls_BD_->isActionShown());
    world.run(9.5);
    receive(SC_BD_RST_BET{{.SeatIndex_ = kMe, .Act_Index_ = BD_ACTION::CHECK, .Left_Chip_ = 9'900}});
    world.run(0.1);
    EXPECT_FALSE(table.InGameControls_BD_->isActionShown());
    world.run(1);
    const Ref<Node> word = ui::findVisible("Status_2/Word");
    EXPECT_FALSE(word && word->get<ui::Label>()->text() == tr(STRING_NUMBER::WORD_DIE));
}

// A game joined in its course counts at the sync, and every started game once, at its countdown.
TEST_F(BadugiController, EachGameCountsOnceTowardTheInvitation) {
    const int& played = InviteManager::Instance().GamePlayCount_;
    const int before = played;
    SC_BD_SYNC_DATA sync = syncOf(BETTING_EARLY);
    for (const uint8_t seat : {kMe, kOther}) {
        sync.SeatInfos_[seat].SeatState_ = BD_SEAT_STATE::GAMING;
        sync.SeatInfos_[seat].PlayState_ = BD_PLAY_STATE::BET_WAIT;
    }
    receive(sync);
    EXPECT_EQ(played, before + 1);
    receive(resultOf({{kMe, 1}, {kOther, 2}}));
    EXPECT_EQ(played, before + 1);
    world.run(20);

    receive(SC_BD_START_COUNT{{.LeftCount_ = 3}});
    EXPECT_EQ(played, before + 2);
    dealFirstCards();
    receive(resultOf({{kMe, 1}, {kOther, 2}}));
    EXPECT_EQ(played, before + 2);
}

// The winners' fanfare is given five seconds before the pot goes to them.
// The pot's amount stays in sight while the result shows, and reads 0 once the table is cleared.
TEST_F(BadugiController, ThePotGoesToTheWinnerFiveSecondsAfterTheFanfare) {
    const auto potShown = [this] { return table.node().find("PotNumber")->get<Number_PK>()->number(); };
    receive(syncOf(READY_TIME));
    dealFirstCards();
    double fanfare = 0;
    SoundManager::Instance().played.connect(&table.node(), [&fanfare](SOUND_NUMBER id) {
        if (id == SOUND_NUMBER::VICTORY_1) fanfare = gameClock().now();
    });
    receive(resultOf({{kMe, 1}, {kOther, 2}}));
    const auto& won = table.BetManager_BD_->ChipMoveList_.at(2);
    for (int step = 0; step < 150 && fanfare == 0; ++step) world.run(0.1);
    ASSERT_GT(fanfare, 0);
    world.run(4.8);
    EXPECT_TRUE(won.empty());
    EXPECT_EQ(potShown(), 200);
    world.run(0.4);
    EXPECT_FALSE(won.empty());
    world.run(0.5);
    EXPECT_EQ(potShown(), 200);
    // The table is cleared 2 s after the money and levels, and the pot with it.
    world.run(2.1);
    EXPECT_EQ(potShown(), 0);
}

// The first cards go round from the lead seat to the seats that paid the ante, one each 0.15 s; a player who sits out
// sees only backs dealt, and a lead above the table's seats names nobody.
TEST_F(BadugiController, TheFirstCardsGoRoundFromTheLeadToTheSeatsThatPaid) {
    for (const uint8_t lead : {uint8_t{3}, uint8_t{7}}) {
        SC_BD_SYNC_DATA sync = syncOf(READY_TIME);
        for (const uint8_t seat : {uint8_t{1}, uint8_t{3}}) {
            sync.SeatInfos_[seat] = sync.SeatInfos_[kOther];
            sync.SeatInfos_[seat].SeatIndex_ = seat;
            sync.SeatInfos_[seat].UserName_ = fmt::format("seat{}", seat);
        }
        receive(sync);
        SC_BD_FIRST_CARD first{.ZelkIndex_ = lead, .GameSeq_ = 6};
        for (const uint8_t seat : {uint8_t{1}, uint8_t{3}, kOther}) first.Bet_Chip_[seat] = 100;
        receive(first);
        const auto counts = [this] {
            return std::vector<int>{table.Another_BD_.at(1)->GetCardCount(), table.Another_BD_.at(3)->GetCardCount(),
                                    table.Another_BD_.at(kOther)->GetCardCount()};
        };
        if (lead == 3) {
            world.run(0.55);
            EXPECT_EQ(counts(), (std::vector<int>{0, 1, 0}));
            world.run(0.15);
            EXPECT_EQ(counts(), (std::vector<int>{0, 1, 1}));
            world.run(0.15);
            EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1}));
        }
        world.run(kDealt);
        EXPECT_EQ(counts(), (std::vector<int>{4, 4, 4})) << int{lead};
        EXPECT_EQ(hand().GetCardCount(), 0) << int{lead};
        EXPECT_EQ(play.GetUserInfo(kMe).CardCount(), 0) << int{lead};
        EXPECT_EQ(table.InGameUI_BD_->zelkPlace(), lead == 3 ? play.screenPlaceOf(3) : -1) << int{lead};
    }
}

// A seat's new level waits until the pot has gone to the winners.
TEST_F(BadugiController, NewLevelsShowOnceThePotHasGone) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    const uint8_t before = play.GetLevel(kOther);
    SC_BD_GAME_RESULT result = resultOf({{kMe, 2}, {kOther, 1}});
    result.ResultLevel_[kMe] = play.GetLevel(kMe);
    result.ResultLevel_[kOther] = static_cast<uint8_t>(before + 1);
    receive(result);
    world.run(3);
    EXPECT_EQ(play.GetLevel(kOther), before);
    EXPECT_TRUE(table.BetManager_BD_->ChipMoveList_.at(play.screenPlaceOf(kOther)).empty());
    world.run(10);
    EXPECT_EQ(play.GetLevel(kOther), before + 1);

    // A result cut short by the next count leaves its levels all the same.
    dealFirstCards();
    result.ResultLevel_[kOther] = static_cast<uint8_t>(before + 2);
    receive(result);
    world.run(3);
    receive(SC_BD_START_COUNT{{.LeftCount_ = 3}});
    EXPECT_EQ(play.GetLevel(kOther), before + 2);
}

// At a showdown the other hand is turned up as one piece, made or not.
TEST_F(BadugiController, AShowdownOpensTheOtherHand) {
    for (const auto& [cards, clip] :
         {std::pair{"Kh Kd Qs Jc", "BD_Another_Open"}, std::pair{"9s 2d 3h 4c", "BD_Another_Open_Made"}}) {
        receive(syncOf(READY_TIME));
        dealFirstCards();
        SC_BD_GAME_RESULT result = resultOf({{kMe, 2}, {kOther, 1}});
        std::ranges::copy(cardsOf<BD_GAMECARD>(cards), result.UserCard_[kOther].Cards_.begin());
        receive(result);
        world.run(2);
        ASSERT_TRUE(other().pieceInUse()) << cards;
        EXPECT_EQ(other().pieceInUse()->get<CardAnimatorFold_BD>()->animator().clipName(), clip) << cards;
        world.run(20);
    }
}

// A seat whose own cards are gone by the time its hand is opened, as a broken record can leave it, opens what it was
// shown and nothing else.
TEST_F(BadugiController, AHandWhoseCardsAreGoneByItsOpeningOpensWhatItWasShown) {
    receive(syncOf(READY_TIME));
    dealFirstCards();
    receive(resultOf({{kMe, 2}, {kOther, 1}}));
    world.run(0.1);
    play.GetUserInfo(kOther).RemoveAllCard();
    world.run(2);
    EXPECT_TRUE(other().pieceInUse());
    world.run(20);
}

// The own named hand's effect goes after 7 s even without a face to show.
TEST_F(BadugiController, TheOwnNamedHandsEffectGoesAfterSevenSecondsEvenWithoutACard) {
    ParticleManager_BD& effects = *table.ParticleManager_BD_;
    effects.Play_Pedigree_My(BadugiPedigree::Golf, BD_GAMECARD{});
    effects.Play_Pedigree(BadugiPedigree::Made, 0);
    EXPECT_EQ(effects.shownEffects(), 2);
    world.run(2.5);
    EXPECT_EQ(effects.shownEffects(), 1);
    world.run(5);
    EXPECT_EQ(effects.shownEffects(), 0);
}

TEST(BetManager_BD, AmountsFromTenThousandDropAsTwoHalves) {
    const std::vector<std::pair<int64_t, Chips>> cases{
        {9'999, {{5'000, 1}, {1'000, 4}, {500, 1}, {100, 4}, {50, 1}, {10, 4}}},
        {10'000, {{5'000, 2}}},
        {12'345, {{5'000, 2}, {1'000, 2}, {100, 2}, {50, 2}, {10, 4}}},
        {15'000, {{5'000, 2}, {1'000, 4}, {500, 2}}},
    };
    for (const auto& [amount, chips] : cases) EXPECT_EQ(BetManager_BD::split_BD(amount), chips) << amount;
}

TEST(Panel_Pedigree_BD, TheOwnRankMarksItsLine) {
    using Numbers = decltype(PokerHandRankBadugi{}.m_minor_rank);
    const auto made = [](Numbers numbers) {
        return PokerHandRankBadugi{.m_cardscore = 1, .m_major_rank = BD_RANK::FOUR_BASE, .m_minor_rank = numbers};
    };
    const PokerHandRankBadugi three{.m_cardscore = 1, .m_major_rank = BD_RANK::THREE_BASE, .m_minor_rank = {9, 5, 1}};
    const PokerHandRankBadugi one{.m_cardscore = 1, .m_major_rank = BD_RANK::ONE_BASE, .m_minor_rank = {1}};
    const std::vector<std::pair<PokerHandRankBadugi, int>> cases{
        {made({4, 3, 2, 1}), 1},
        {made({5, 3, 2, 1}), 2},
        {made({5, 4, 2, 1}), 3},
        {made({5, 4, 3, 1}), 4},
        {three, 5},
        {one, 7},
    };
    for (const auto& [rank, line] : cases) EXPECT_EQ(pedigreeLineOf_BD(&rank), line);
    EXPECT_EQ(pedigreeLineOf_BD(nullptr), 0);
    const PokerHandRankBadugi golf = made({4, 3, 2, 1});
    const auto lines = pedigreeLines_BD(&golf);
    EXPECT_EQ(lines.at(0), "[0cff00]1. " + tr(STRING_NUMBER::WORD_GOLF));
    EXPECT_EQ(lines.at(6), "[FFFFFF]7. " + tr(STRING_NUMBER::WORD_BASE));
    for (const std::string& line : pedigreeLines_BD(nullptr)) EXPECT_TRUE(line.starts_with("[FFFFFF]")) << line;
}

// The table's one mission, in the first of the slots, by the name of its hand.
TEST_F(BadugiController, TheMissionShowsInItsOneSlot) {
    SC_BD_MISSION_DATA missions;
    missions.MissionData_[0] = {
        .Hand_ = BadugiMissionHand::Second, .RewardType_ = REWARD_TYPE::GEM, .RewardValue_ = 70};
    receive(missions);
    const ui::Layout view(*table.InGameControls_BD_->node().find("Buttons_Upper_"));
    EXPECT_TRUE(view.node("Mission_0").activeSelf());
    EXPECT_FALSE(view.node("Mission_1").activeSelf());
    EXPECT_EQ(view.find<ui::Label>("Label_Card_Reward_Type_0")->text(), tr(STRING_NUMBER::WORD_SECOND));
    EXPECT_EQ(view.find<ui::Label>("Label_Card_Reward_Value_0")->text(), "70");
}

}  // namespace
}  // namespace zelk::test
