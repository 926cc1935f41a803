#include "games/holdem/in_game_manager_hd.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/gfx/text_layout.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/particle_pk.h"
#include "games/common/view/pot_chips.h"
#include "games/holdem/model/odds_calc.h"
#include "games/holdem/model/raise_picker.h"
#include "games/holdem/view/bet_managers_hd.h"
#include "games/holdem/view/betting_state_hd.h"
#include "games/holdem/view/community_card_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/in_game_controls_hd.h"
#include "games/holdem/view/player_hd.h"
#include "games/holdem/view/seat_info_hd.h"
#include "lobby/model/table_list_manager.h"
#include "lobby/tables/tried_tables.h"
#include "profile/history/history_info_manager.h"
#include "social/invite_manager.h"
#include "support/client_routes.h"
#include "support/expected_errors.h"
#include "support/playing_cards.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "ui/text_list.h"
#include "ui/toggle.h"
#include "widgets/table/seat_records.h"

namespace zelk::test {
namespace {

using enum HD_TABLE_STATE;

// The Hold'em controller as the client's routes reach it: each record is written, read back by its route and run.
class HoldemController : public WithFoundation {
protected:
    static constexpr uint8_t kMe = 2;
    static constexpr uint8_t kOther = 6;

    // The scene sets itself up on its first frame.
    HoldemController() {
        UserInfoManager::Instance().UserID_ = "me";
        world.run(engine::kFrameSeconds);
    }
    ~HoldemController() override { UserInfoManager::Instance().UserID_.clear(); }

    template <class Record>
    void receive(const Record& record) {
        ASSERT_TRUE(runOnTheClient(record));
    }

    // A hand whose one pot goes whole to one seat.
    static SC_HD_GAME_RESULT wonWhole(uint8_t winner, int64_t pot) {
        SC_HD_GAME_RESULT result;
        result.PotInfo_[0] = {.PotChip_ = pot};
        result.PotInfo_[0].Title_[winner] = 1;
        result.Rank_[winner] = 1;
        result.GetChip_[winner] = pot;
        return result;
    }

    static SC_HD_SYNC_DATA syncOf(HD_TABLE_STATE state) {
        SC_HD_SYNC_DATA sync;
        sync.TableState_ = state;
        for (const uint8_t seat : {kMe, kOther}) {
            HD_SEAT_INFO& info = sync.SeatInfos_[seat];
            info.SeatIndex_ = seat;
            info.SeatState_ = HD_SEAT_STATE::JOINED_TABLE;
            info.CurChip_ = 5'000;
            info.UserID_ = seat == kMe ? "ME" : "robot";
        }
        return sync;
    }

    // The own turn before the flop, with nothing to call, as the blind's seat.
    static SC_HD_CHOOSE_BET ownTurnOf(uint8_t seconds) {
        return {.TableState_ = PRE_FLOP,
                .SecBet_ = seconds,
                .SeatIndex_ = kMe,
                .Min_Raise_ = 200,
                .TotalPot_ = 200,
                .CurChip_ = 4'900,
                .Max_Raise_ = 4'900};
    }

    // The newest hand of the player's Hold'em play history.
    static const HistoryData_HD* lastPlayed() {
        const auto& ring = HistoryInfoManager::Instance().ring_HD();
        constexpr int kSlots = HistoryRing<HistoryData_HD>::kSlots;
        return ring.at((ring.nextSlot() + kSlots - 1) % kSlots);
    }

    void startHand() {
        receive(syncOf(WAIT_START));
        receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 11});
        receive(SC_HD_RST_BLIND{.SeatIndex_ = kOther,
                                .BlindType_ = HD_BETTYPE::BLIND_SB,
                                .BlindChip_ = 50,
                                .LeftChip_ = 4'950,
                                .TotalPot_ = 50});
        receive(SC_HD_RST_BLIND{.SeatIndex_ = kMe,
                                .BlindType_ = HD_BETTYPE::BLIND_BB,
                                .BlindChip_ = 100,
                                .LeftChip_ = 4'900,
                                .TotalPot_ = 150});
        SC_HD_POCKETCARD dealt;
        dealt.PlayUser_[kMe] = dealt.PlayUser_[kOther] = 1;
        std::ranges::copy(cardsOf("As Kd"), dealt.PocketCards_[0].Cards_.begin());
        receive(dealt);
    }

    // The widget at the seat's place, the money it shows and the word over it.
    Node& seatNode(int seat) { return *table.node().find(fmt::format("Seat_{}", play.GetScreenSeatIndex(seat))); }
    std::string shownWord(int seat) {
        for (const Ref<ui::Label>& label : seatNode(seat).allInChildren<ui::Label>()) {
            if (label->node().name() == "Word" && label->node().activeInHierarchy()) return label->text();
        }
        return {};
    }
    std::string shownMoney(int seat) { return seatNode(seat).find("Label_Chip_")->get<ui::Label>()->text(); }

    // The cards and chips that the pools make.
    bool recipes_ = [] {
        addHoldemRecipes();
        addPokerChipRecipes();
        return true;
    }();
    InGameManager_HD& table = scenes().root().createChild().add<InGameManager_HD>();
    PlayManager_HD& play = table.play();
};

TEST_F(HoldemController, OnlyTheSyncsThePotsAndTheMissionsComeBeforeTheSync) {
    receive(SC_HD_RST_BET{.SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 100, .Pot_Chip_ = 100});
    EXPECT_EQ(play.Chip_Pot_, 0);
    receive(SC_HD_POT_INFO{.PotCount_ = 1, .PotInfos_ = {HD_POT_INFO{.PotChip_ = 700}}, .TotalPot_ = 700});
    EXPECT_EQ(play.Chip_Pot_, 700);
    // Before the sync the pot shows at once, its label, its amount and its heap, and a second notice draws it anew.
    EXPECT_EQ(table.node().find("LB_POT_Money")->get<ui::Label>()->text(), "700");
    EXPECT_TRUE(table.node().find("Pot_0")->activeInHierarchy());
    world.run(engine::kFrameSeconds);
    const size_t heap = table.potChips().ChipList_.size();
    EXPECT_GT(heap, 0u);
    receive(SC_HD_POT_INFO{.PotCount_ = 1, .PotInfos_ = {HD_POT_INFO{.PotChip_ = 700}}, .TotalPot_ = 700});
    world.run(engine::kFrameSeconds);
    EXPECT_EQ(table.potChips().ChipList_.size(), heap);
    SC_HD_MISSION_DATA missions;
    missions.MissionData_[0].RewardValue_ = 3'000;
    receive(missions);
    EXPECT_EQ(table.Missions_[0].RewardValue_, 3'000);

    // From the deal on, only the hand's sync completes the table.
    receive(syncOf(FLOP));
    EXPECT_FALSE(table.isSynced());
    EXPECT_EQ(play.MySeatIndex_, kMe);
    receive(SC_HD_SYNC_DATA_GAME{});
    EXPECT_TRUE(table.isSynced());
    receive(syncOf(BLIND));
    EXPECT_TRUE(table.isSynced());
}

// A pot label shortens a great amount as chips are written elsewhere, and hides when its pot is empty.
TEST_F(HoldemController, APotLabelWritesItsAmountInChips) {
    receive(SC_HD_POT_INFO{.PotCount_ = 2,
                           .PotInfos_ = {HD_POT_INFO{.PotChip_ = 25'000'000}, HD_POT_INFO{.Priority_ = 1}},
                           .TotalPot_ = 25'000'000});
    Node& main = *table.node().find("Pot_0");
    ASSERT_TRUE(main.activeInHierarchy());
    EXPECT_EQ(main.find("Amount")->get<ui::Label>()->text(), ConstFunctions::GetChipsString(25'000'000));
    EXPECT_NE(ConstFunctions::GetChipsString(25'000'000), ConstFunctions::GetStringWith3Dot(25'000'000));
    EXPECT_FALSE(table.node().find("Pot_1")->activeInHierarchy());
}

TEST_F(HoldemController, AHandIsDealtBetAndGatheredIntoThePot) {
    startHand();
    EXPECT_EQ(play.HD_TABLE_STATE_, PRE_FLOP);
    EXPECT_EQ(play.Get_BetChip(kMe), 100);
    EXPECT_EQ(textOf(play.GetUserInfo(kMe)->GameCards_), "As Kd");
    EXPECT_EQ(play.DealerIndex_, kMe);

    receive(ownTurnOf(15));
    ASSERT_TRUE(table.OwnTurn_);
    EXPECT_EQ(play.Chip_Raise_, 200);
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::RAISE, .Bet_Chip_ = 200, .Left_Chip_ = 4'700, .Pot_Chip_ = 400});
    EXPECT_FALSE(table.OwnTurn_);
    EXPECT_EQ(play.Get_BetChip(kMe), 300);
    EXPECT_EQ(play.Get_Total_BetChip(kMe), 300);
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 250, .Left_Chip_ = 4'700, .Pot_Chip_ = 600});
    receive(SC_HD_POT_INFO{.PotCount_ = 1, .PotInfos_ = {HD_POT_INFO{.PotChip_ = 600}}, .TotalPot_ = 600});
    EXPECT_EQ(play.Get_BetChip(kMe), 0);
    EXPECT_EQ(play.Get_Total_BetChip(kMe), 300);
    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    EXPECT_EQ(play.HD_TABLE_STATE_, FLOP);
    EXPECT_EQ(textOf(play.CommunityCard_), "Ah 7c 2d");
}

// The words over the seats, as a robot plays: each in its own colour, gone 2.4 s after it came; a fold stays.
TEST_F(HoldemController, ASeatsWordShowsInItsColourAndAFoldStays) {
    startHand();
    // The robot's seat only: the own big blind's word stays over the own seat until the player acts.
    const auto shownWords = [this] {
        const std::string seat = fmt::format("Seat_{}", play.GetScreenSeatIndex(kOther));
        std::vector<Ref<ui::Label>> shown;
        for (const Ref<ui::Label>& label : table.node().allInChildren<ui::Label>()) {
            Node* above = &label->node();
            while (above && above->name() != seat) above = above->parent();
            if (above && label->node().name() == "Word" && label->node().activeInHierarchy()) shown.push_back(label);
        }
        return shown;
    };
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 50, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    ASSERT_EQ(shownWords().size(), 1u);
    EXPECT_EQ(shownWords().front()->text(), tr(STRING_NUMBER::WORD_CALL));
    EXPECT_EQ(shownWords().front()->color(), Color::bytes(255, 206, 0));
    world.run(2.3);
    EXPECT_EQ(shownWords().size(), 1u);
    world.run(0.15);
    EXPECT_TRUE(shownWords().empty());

    receive(SC_HD_RST_BET{.SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    world.run(3);
    ASSERT_EQ(shownWords().size(), 1u);
    EXPECT_EQ(shownWords().front()->color(), Color::bytes(255, 0, 0));
}

// A player who sits out stays greyed with his word while the next hand is counted in, and through that hand.
TEST_F(HoldemController, ASeatSittingOutStaysGreyedThroughTheCount) {
    receive(syncOf(WAIT_START));
    receive(SC_HD_RST_SIT_OUT{.SeatIndex_ = kOther});
    const auto word = [this] {
        const Node& pill = *seatNode(kOther).find("BettingState_");
        return pill.activeInHierarchy() ? pill.find("Word")->get<ui::Label>()->text() : std::string();
    };
    ASSERT_EQ(word(), tr(STRING_NUMBER::WORD_SITOUT));
    receive(SC_HD_GAME_START_WILL{.LeftCount_ = 3});
    world.run(1);
    EXPECT_EQ(word(), tr(STRING_NUMBER::WORD_SITOUT));
    receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 12});
    world.run(1);
    EXPECT_EQ(word(), tr(STRING_NUMBER::WORD_SITOUT));
}

// The own fold greys the own seat, but not its table change, which may be pressed just then.
TEST_F(HoldemController, TheOwnFoldGreysTheSeatButNotItsTableChange) {
    startHand();
    receive(SC_HD_RST_BET{.SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'900, .Pot_Chip_ = 150});
    world.run(0.1);
    EXPECT_FLOAT_EQ(seatNode(kMe).find("AvataBox_")->worldAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(seatNode(kMe).find("Button_ChangeTable_")->worldAlpha(), 1);
}

// Asked whether to show, the player is done squeezing: the overlay goes, whether or not the bar opens.
TEST_F(HoldemController, TheShowCardAskEndsTheSqueeze) {
    startHand();
    world.run(5);
    const Node& overlay = table.hand().overlay().node();
    ASSERT_TRUE(overlay.activeSelf());
    receive(SC_HD_CHOOSE_SHOW_CARD{.SeatIndex_ = kMe});
    EXPECT_FALSE(overlay.activeSelf());
}

// A second result while the first waits replaces it: one pay-out, at the time the first set, with the newest figures.
TEST_F(HoldemController, ASecondResultReplacesTheWaitingOne) {
    startHand();
    SC_HD_GAME_RESULT result = wonWhole(kMe, 300);
    result.CurChip_[kMe] = 5'200;
    result.CurChip_[kOther] = 4'950;
    receive(result);
    world.run(1);
    result.CurChip_[kMe] = 5'210;
    receive(result);
    world.run(2.4);
    EXPECT_TRUE(table.pSC_HD_GAME_RESULT_);
    world.run(0.2);
    EXPECT_FALSE(table.pSC_HD_GAME_RESULT_);
    EXPECT_EQ(play.GetCurChip(kMe), 5'210);
}

// Levels gained in a hand: the player hears it and keeps the new level; another's floats over his seat.
TEST_F(HoldemController, ALevelGainedInTheHandIsCelebrated) {
    UserInfoManager::Instance().Level_ = 5;
    startHand();
    int fanfares = 0;
    SoundManager::Instance().played.connect(&table.node(), [&fanfares](SOUND_NUMBER id) {
        if (id == SOUND_NUMBER::LEVEL_UP) ++fanfares;
    });
    SC_HD_GAME_RESULT result = wonWhole(kMe, 300);
    result.CurChip_[kMe] = 5'200;
    result.CurChip_[kOther] = 4'950;
    result.ResultLevel_[kMe] = 6;
    result.ResultExp_[kMe] = 40;
    result.MaxExp_[kMe] = 900;
    result.ResultLevel_[kOther] = 1;
    receive(result);
    world.run(4);
    EXPECT_EQ(fanfares, 1);
    EXPECT_EQ(UserInfoManager::Instance().Level_, 6);
    EXPECT_EQ(UserInfoManager::Instance().MaxExp_, 900);
    EXPECT_EQ(play.GetUserInfo(kOther)->SeatInfo_.Level_, 1);
    const auto floats = popupLayer(PopupLayer::Effects).allInChildren<ui::Label>();
    EXPECT_TRUE(std::ranges::any_of(floats, [](const Ref<ui::Label>& label) { return label->text() == "Level UP!!"; }));
    UserInfoManager::Instance().Level_ = 0;
}

// The own turn found by a sync in mid-hand is the player's to answer until its time runs out; without time left there
// is none.
TEST_F(HoldemController, AnOwnTurnFoundBySyncRunsOut) {
    for (const uint8_t seconds : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(seconds);
        receive(syncOf(TURN));
        SC_HD_SYNC_DATA_GAME game;
        game.PlayState_[kMe] = HD_PLAY_STATE::BET;
        game.PlayState_[kOther] = HD_PLAY_STATE::BET_DONE;
        game.ActionUser_ = kMe;
        game.LeftSec_ = seconds;
        game.MinRaise_ = 200;
        game.MaxRaise_ = 5'000;
        receive(game);
        EXPECT_EQ(table.OwnTurn_.has_value(), seconds > 0);
        world.run(seconds + 0.5);
        EXPECT_FALSE(table.OwnTurn_);
    }
}

// A hand's start counts the player's game, keeps those who sit out greyed, and a dealer beyond the seats puts no
// marker on the table.
TEST_F(HoldemController, AHandsStartCountsTheGameAndPlacesTheDealer) {
    SC_HD_SYNC_DATA sync = syncOf(WAIT_START);
    HD_SEAT_INFO& away = sync.SeatInfos_[0];
    away.SeatIndex_ = 0;
    away.SeatState_ = HD_SEAT_STATE::SIT_OUT;
    away.CurChip_ = 900;
    away.UserID_ = "away";
    receive(sync);
    const Node& marker = *table.node().find("Zelk_");
    const int before = InviteManager::Instance().GamePlayCount_;
    receive(SC_HD_GAME_START{.DealerIndex_ = kOther, .GameSeq_ = 11});
    EXPECT_EQ(InviteManager::Instance().GamePlayCount_, before + 1);
    EXPECT_TRUE(marker.activeSelf());
    std::vector<std::string> words;
    for (const Ref<ui::Label>& label : table.node().allInChildren<ui::Label>()) {
        if (label->node().name() == "Word" && label->node().activeInHierarchy()) words.push_back(label->text());
    }
    EXPECT_EQ(words, std::vector{tr(STRING_NUMBER::WORD_SITOUT)});

    receive(SC_HD_GAME_START{.DealerIndex_ = 9, .GameSeq_ = 12});
    EXPECT_EQ(play.DealerIndex_, 0);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(InviteManager::Instance().GamePlayCount_, before + 2);
}

// The words of the hand's end: a hand kept hidden says so, and the own time running out on the river gives the hand
// up; on the flop it only takes the actions away.
TEST_F(HoldemController, HiddenCardsAndARiverTimeOutNameThemselves) {
    startHand();
    const auto wordAt = [this](int seat) {
        const std::string place = fmt::format("Seat_{}", play.GetScreenSeatIndex(seat));
        for (const Ref<ui::Label>& label : table.node().allInChildren<ui::Label>()) {
            Node* above = &label->node();
            while (above && above->name() != place) above = above->parent();
            if (above && label->node().name() == "Word" && label->node().activeInHierarchy()) return label->text();
        }
        return std::string{};
    };
    receive(SC_HD_RST_SHOW_CARD{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::MUCK});
    EXPECT_EQ(wordAt(kOther), tr(STRING_NUMBER::WORD_MUCK));
    receive(SC_HD_RST_SHOW_CARD{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::DONT_SHOW});
    EXPECT_EQ(wordAt(kOther), tr(STRING_NUMBER::DONT_SHOW));

    for (const HD_TABLE_STATE street : {FLOP, RIVER}) {
        SC_HD_CHOOSE_BET turn = ownTurnOf(2);
        turn.TableState_ = street;
        receive(turn);
        world.run(2.5);
        EXPECT_FALSE(table.OwnTurn_);
        EXPECT_EQ(wordAt(kMe) == tr(STRING_NUMBER::WORD_FOLD), street == RIVER);
    }
}

// A hand kept from sight at the showdown still plays for the pot: one that wins is opened with the result and no
// longer says it was mucked, while a losing one does.
TEST_F(HoldemController, AWinningHandIsNoLongerCalledMucked) {
    for (const uint8_t winner : {kMe, kOther}) {
        SCOPED_TRACE(winner);
        startHand();
        for (const uint8_t seat : {kMe, kOther})
            receive(SC_HD_RST_SHOW_CARD{.SeatIndex_ = seat, .ShowOption_ = HD_SHOW_CARD_OPTION::MUCK});
        ASSERT_EQ(shownWord(winner), tr(STRING_NUMBER::WORD_MUCK));
        receive(wonWhole(winner, 300));
        world.run(3.7);
        const uint8_t loser = winner == kMe ? kOther : kMe;
        EXPECT_EQ(shownWord(winner), "");
        EXPECT_EQ(shownWord(loser), tr(STRING_NUMBER::WORD_MUCK));
        world.run(1);
    }
}

// Chips given back from a bet nobody could match: all of it clears the seat's stack, a part leaves it standing.
TEST_F(HoldemController, AnOverBetReturnedWholeTakesTheChipsAway) {
    startHand();
    world.run(1);
    const int place = play.GetScreenSeatIndex(kOther);
    ASSERT_GT(table.betChips().chipsAt(place), 0);
    receive(SC_HD_RETURN_OVERBET_CHIP{.SeatIndex_ = kOther, .ReturnChip_ = 20, .ResultChip_ = 4'970});
    EXPECT_EQ(play.Get_BetChip(kOther), 30);
    EXPECT_GT(table.betChips().chipsAt(place), 0);
    receive(SC_HD_RETURN_OVERBET_CHIP{.SeatIndex_ = kOther, .ReturnChip_ = 30, .ResultChip_ = 5'000});
    EXPECT_EQ(play.Get_BetChip(kOther), 0);
    EXPECT_EQ(play.GetCurChip(kOther), 5'000);
    EXPECT_EQ(table.betChips().chipsAt(place), 0);
}

// A posted blind names itself over its seat with one of the poker chips' clicks; an ante moves chips silently.
TEST_F(HoldemController, APostedBlindShowsItsWordAndClicks) {
    struct Case {
        HD_BETTYPE type;
        std::optional<STRING_NUMBER> word;
    };
    const std::array cases{Case{HD_BETTYPE::BLIND_SB, STRING_NUMBER::WORD_SMALL_BLIND},
                           Case{HD_BETTYPE::BLIND_BB, STRING_NUMBER::WORD_BIG_BLIND},
                           Case{HD_BETTYPE::BLIND_LSBB, STRING_NUMBER::WORD_MISSED_BLIND},
                           Case{HD_BETTYPE::ANTE, std::nullopt}};
    std::vector<SOUND_NUMBER> sounds;
    SoundManager::Instance().played.connect(&table.node(), [&sounds](SOUND_NUMBER id) { sounds.push_back(id); });
    for (const Case& posted : cases) {
        SCOPED_TRACE(static_cast<int>(posted.type));
        receive(syncOf(WAIT_START));
        receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 11});
        play.ChangeSeatState(kOther, HD_SEAT_STATE::SIT_OUT);
        sounds.clear();
        receive(SC_HD_RST_BLIND{
            .SeatIndex_ = kOther, .BlindType_ = posted.type, .BlindChip_ = 50, .LeftChip_ = 4'950, .TotalPot_ = 50});
        std::vector<std::string> words;
        for (const Ref<ui::Label>& label : table.node().allInChildren<ui::Label>()) {
            if (label->node().name() == "Word" && label->node().activeInHierarchy()) words.push_back(label->text());
        }
        const bool clicked = std::ranges::any_of(
            sounds, [](SOUND_NUMBER id) { return id >= SOUND_NUMBER::PK_CHIP_2 && id <= SOUND_NUMBER::PK_CHIP_5; });
        EXPECT_EQ(clicked, posted.word.has_value());
        EXPECT_EQ(words, posted.word ? std::vector{tr(*posted.word)} : std::vector<std::string>{});
        EXPECT_GT(table.betChips().chipsAt(play.GetScreenSeatIndex(kOther)), 0);
        EXPECT_EQ(play.GetUserInfo(kOther)->SeatInfo_.SeatState_, HD_SEAT_STATE::JOINED_TABLE);
    }
}

// The chips go at once; the labels follow as they land: a blind's bet and money after 0.5 s, another's bet and the
// pot after 0.7 s, the own bet and the pot after 0.3 s; a check changes no label and waits for nothing.
// An all-in that ends the hand: the result keeps the stacks until it pays out, but the all-in's label follows its
// chips as they land, not the bet before it.
TEST_F(HoldemController, AnAllInLabelLandsWhenTheResultFollowsAtOnce) {
    startHand();
    world.run(1);
    SeatInfo_HD& other = *seatNode(kOther).get<SeatInfo_HD>();
    ASSERT_EQ(other.GetBet(), 50);
    receive(SC_HD_RST_BET{.SeatIndex_ = kOther,
                          .Act_Index_ = HD_BETTYPE::RAISE,
                          .Bet_Chip_ = 4'950,
                          .Left_Chip_ = 0,
                          .Pot_Chip_ = 5'100});
    world.run(0.2);
    receive(wonWhole(kOther, 5'100));
    world.run(0.4);
    EXPECT_EQ(other.GetBet(), 50) << "the chips still fly";
    world.run(0.2);
    EXPECT_EQ(other.GetBet(), 5'000);
}

TEST_F(HoldemController, TheLabelsFollowTheChipsAsTheyLand) {
    receive(syncOf(WAIT_START));
    receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 11});
    const auto widget = [this](uint8_t seat) -> SeatInfo_HD& { return *seatNode(seat).get<SeatInfo_HD>(); };
    const auto pot = [this] { return table.node().find("LB_POT_Money")->get<ui::Label>()->text(); };
    world.run(0.1);
    const std::string before = shownMoney(kOther);
    receive(SC_HD_RST_BLIND{.SeatIndex_ = kOther,
                            .BlindType_ = HD_BETTYPE::BLIND_SB,
                            .BlindChip_ = 50,
                            .LeftChip_ = 4'950,
                            .TotalPot_ = 50});
    world.run(0.45);
    EXPECT_EQ(widget(kOther).GetBet(), 0);
    EXPECT_EQ(shownMoney(kOther), before);
    EXPECT_EQ(pot(), "50") << "the pot shows the blind at once";
    world.run(0.1);
    EXPECT_EQ(widget(kOther).GetBet(), 50);
    EXPECT_NE(shownMoney(kOther), before);

    receive(SC_HD_RST_BET{.SeatIndex_ = kOther,
                          .Act_Index_ = HD_BETTYPE::RAISE,
                          .Bet_Chip_ = 150,
                          .Left_Chip_ = 4'800,
                          .Pot_Chip_ = 200});
    const std::string potBefore = pot();
    world.run(0.65);
    EXPECT_EQ(widget(kOther).GetBet(), 50);
    EXPECT_EQ(pot(), potBefore);
    world.run(0.1);
    EXPECT_EQ(widget(kOther).GetBet(), 200);
    EXPECT_NE(pot(), potBefore);

    receive(ownTurnOf(15));
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 200, .Left_Chip_ = 4'800, .Pot_Chip_ = 400});
    world.run(0.25);
    EXPECT_EQ(widget(kMe).GetBet(), 0);
    world.run(0.1);
    EXPECT_EQ(widget(kMe).GetBet(), 200);

    receive(
        SC_HD_RST_BET{.SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CHECK, .Left_Chip_ = 4'800, .Pot_Chip_ = 400});
    world.run(engine::kFrameSeconds);
    EXPECT_EQ(widget(kOther).GetBet(), 200);
}

// A turn's ring runs without the seat's last word: the own big blind's, or another seat's call a moment ago.
TEST_F(HoldemController, ATurnClearsTheSeatsWord) {
    startHand();
    const auto word = [this](int seat) {
        for (const Ref<ui::Label>& label : seatNode(seat).allInChildren<ui::Label>()) {
            if (label->node().name() == "Word" && label->node().activeInHierarchy()) return label->text();
        }
        return std::string();
    };
    world.run(1);
    EXPECT_EQ(word(kMe), tr(STRING_NUMBER::WORD_BIG_BLIND));
    receive(ownTurnOf(15));
    world.run(engine::kFrameSeconds);
    EXPECT_EQ(word(kMe), "");
    ASSERT_TRUE(table.InGameControls_HD_->isActionShown());
    // A check the server makes for the player takes the actions away too.
    receive(SC_HD_RST_BET{.SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::CHECK, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    world.run(0.5);
    EXPECT_FALSE(table.InGameControls_HD_->isActionShown());
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 50, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    world.run(1);
    EXPECT_EQ(word(kOther), tr(STRING_NUMBER::WORD_CALL));
    receive(SC_HD_CHOOSE_BET{.TableState_ = FLOP, .SecBet_ = 15, .SeatIndex_ = kOther});
    world.run(engine::kFrameSeconds);
    EXPECT_EQ(word(kOther), "");
    EXPECT_FALSE(seatNode(kOther).find("BettingState_")->activeInHierarchy()) << "no empty pill";
    EXPECT_TRUE(seatNode(kOther).find("Sprite_Timer2_")->activeInHierarchy()) << "the ring still runs";
}

// The own turn of 10 s sounds its alert from 5.5 s, every 0.6 s, until the time is up; another's turn is silent.
TEST_F(HoldemController, TheOwnTurnAlertsThroughItsLastPart) {
    int alerts = 0;
    SoundManager::Instance().played.connect(&table.node(), [&alerts](SOUND_NUMBER id) {
        if (id == SOUND_NUMBER::TIME_ALERT_HARDER) ++alerts;
    });
    startHand();
    receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP, .SecBet_ = 10, .SeatIndex_ = kOther, .Call_Amount_ = 50});
    world.run(10.5);
    EXPECT_EQ(alerts, 0);
    receive(ownTurnOf(10));
    world.run(5.4);
    EXPECT_EQ(alerts, 0);
    world.run(4.8);
    EXPECT_EQ(alerts, 8);
    world.run(2);
    EXPECT_EQ(alerts, 8);
}

// A pot divided between two: each gets its share and a tie line; the server hears of the end 4 s after the result.
TEST_F(HoldemController, TheResultPaysOutAndEndsFourSecondsLater) {
    startHand();
    SC_HD_GAME_RESULT result;
    result.PotInfo_[0] = {.PotChip_ = 1'000, .Rake_ = 50};
    result.PotInfo_[0].Title_[kMe] = result.PotInfo_[0].Title_[kOther] = 1;
    result.Rank_[kMe] = result.Rank_[kOther] = 1;
    result.GetChip_[kMe] = result.GetChip_[kOther] = 475;
    result.CurChip_[kMe] = 5'375;
    result.CurChip_[kOther] = 5'425;
    std::ranges::copy(cardsOf("Qh Qs"), result.UserCard_[kOther].Cards_.begin());
    // Both play the royal flush on the board.
    play.CommunityCard_ = cardsOf("Tc Jc Qc Kc Ac");
    result.WinChip_Daily_[kMe] = 12'000;
    receive(SC_HD_POT_INFO{.PotCount_ = 1, .PotInfos_ = {HD_POT_INFO{.PotChip_ = 1'000}}, .TotalPot_ = 1'000});
    world.run(3);
    receive(result);
    EXPECT_EQ(play.HD_TABLE_STATE_, RESULT);
    EXPECT_EQ(textOf(play.GetUserInfo(kOther)->GameCards_), "Qh Qs");
    EXPECT_EQ(potShares(result.PotInfo_[0])[kMe], 475);
    // Nothing is paid out, floated or named before the result sequence, 3.5 s after the record.
    const auto bursting = [this] {
        return std::ranges::count_if(table.node().allInChildren<Particle_HD>(),
                                     [](const Ref<Particle_HD>& burst) { return burst->isPlaying(); });
    };
    const auto floated = [this](int seat) {
        const Node& label = *seatNode(seat).get<SeatInfo_HD>()->resultLabel();
        return label.activeInHierarchy() ? label.get<ui::Label>()->text() : std::string();
    };
    const std::string before = shownMoney(kOther);
    world.run(3.55);
    EXPECT_TRUE(table.History_.GetList().empty());
    EXPECT_EQ(floated(kOther), "");
    EXPECT_EQ(shownMoney(kOther), before);
    EXPECT_TRUE(table.node().find("Pot_0")->activeInHierarchy());
    // At 3.7 s the pot flies to both and its label goes to 0; at 3.9 s money, amounts and history follow.
    world.run(0.2);
    EXPECT_FALSE(table.node().find("Pot_0")->activeInHierarchy());
    world.run(0.1);
    EXPECT_TRUE(table.History_.GetList().empty());
    world.run(0.1);
    EXPECT_EQ(floated(kOther), "+ " + ConstFunctions::GetChipsString(475));
    EXPECT_EQ(play.HD_TABLE_STATE_, RESULT);
    // Two tie lines with the hand and its five cards, and the line that ends the hand.
    const auto& lines = table.History_.GetList();
    ASSERT_EQ(lines.size(), 3u);
    const std::string pot =
        fmt::format("[FFCC00]{}[-] [00FF0C]{}[-]", tr(STRING_NUMBER::WORD_POT), tr(STRING_NUMBER::WORD_WIN_TIE));
    EXPECT_NE(lines[0].find(pot), std::string::npos);
    EXPECT_NE(lines[1].find("475"), std::string::npos);
    EXPECT_NE(lines[1].find("([5e5e5e]♣[-][a9a9a9]A[-][5e5e5e]♣[-][a9a9a9]K[-]"), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("[5A5A5A]---"));
    // The own hand is in the play history, with what it put in and won.
    const HistoryData_HD* played = lastPlayed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Seq_, 11);
    EXPECT_EQ(played->BetMoney_, 100);
    EXPECT_EQ(played->GetMoney_, 475);
    EXPECT_EQ(played->CardCnt_, 7);
    world.run(0.1);
    EXPECT_NE(shownMoney(kOther), before) << "the stack counts up to what the hand left";
    EXPECT_EQ(play.HD_TABLE_STATE_, WAIT_START);
    EXPECT_EQ(play.GetCurChip(kOther), 5'425);
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 12'000);
    // Each winner's burst plays a second after his frame, and is cleared two seconds later.
    world.run(0.6);
    EXPECT_EQ(bursting(), 2);
    world.run(2);
    EXPECT_EQ(bursting(), 0);
}

// Pot by pot from the last entry, a tenth of a second apart; a pot names a winner whose winnings are used up: no
// chips fly to him.
TEST_F(HoldemController, ThePotsArePaidFromTheLastATenthApart) {
    startHand();
    SC_HD_POT_INFO pots{.PotCount_ = 2,
                        .PotInfos_ = {HD_POT_INFO{.PotChip_ = 1'000}, HD_POT_INFO{.Priority_ = 1, .PotChip_ = 400}},
                        .TotalPot_ = 1'400};
    receive(pots);
    world.run(3);
    SC_HD_GAME_RESULT result;
    result.PotInfo_[0] = pots.PotInfos_[0];
    result.PotInfo_[1] = pots.PotInfos_[1];
    result.PotInfo_[0].Title_[kMe] = 1;
    result.PotInfo_[1].Title_[kOther] = 1;
    result.Rank_[kMe] = 1;
    result.Rank_[kOther] = 2;
    result.GetChip_[kMe] = 1'000;
    receive(result);
    const auto shown = [this](int pot) { return table.node().find(fmt::format("Pot_{}", pot))->activeInHierarchy(); };
    const auto heap = [this] { return table.potChips().ChipList_.size(); };
    world.run(3.65);
    ASSERT_TRUE(shown(0) && shown(1));
    const size_t before = heap();
    ASSERT_GT(before, 0u);
    world.run(0.1);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(heap(), before) << "no winnings left for the side pot's winner";
    world.run(0.1);
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(heap(), 0u);
}

// A watcher's result leaves the day's winnings as they were and forgets a sit-out asked for, and it still ends.
TEST_F(HoldemController, AWatchersResultTouchesNoOwnFigures) {
    startHand();
    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kMe});
    ASSERT_EQ(table.ownSeatIndex(), -1);
    table.Panel_SitOutOption_HD_->bHand_SitOut_ = true;
    UserInfoManager::Instance().WinChip_Daily_ = 700;
    SC_HD_GAME_RESULT result = wonWhole(kOther, 150);
    result.CurChip_[kOther] = 5'100;
    result.WinChip_Daily_[kMe] = 12'000;
    receive(result);
    world.run(4.1);
    EXPECT_EQ(play.HD_TABLE_STATE_, WAIT_START);
    EXPECT_EQ(UserInfoManager::Instance().WinChip_Daily_, 700);
    EXPECT_FALSE(table.Panel_SitOutOption_HD_->bHand_SitOut_);
}

// A hand that starts before the result is over cancels its pay-out and history.
TEST_F(HoldemController, AnEarlyStartCancelsThePayOut) {
    startHand();
    SC_HD_GAME_RESULT result;
    result.Rank_[kMe] = 1;
    result.GetChip_[kMe] = 300;
    receive(result);
    world.run(1);
    receive(SC_HD_GAME_START{.DealerIndex_ = kOther, .GameSeq_ = 12});
    world.run(5);
    EXPECT_TRUE(table.History_.GetList().empty());
    EXPECT_EQ(play.HD_TABLE_STATE_, BLIND);
}

// What each action says over its seat and how it sounds, by the money the seat has left and the chips it added.
TEST(HoldemAnnouncement, FollowsTheActionAndWhatIsLeft) {
    using enum HD_BETTYPE;
    using W = STRING_NUMBER;
    using S = SOUND_NUMBER;
    struct Case {
        HD_BETTYPE action;
        int64_t left;
        int64_t added;
        std::optional<W> word;
        std::optional<S> sound;
        bool chips;
    };
    for (const Case& c :
         {Case{FOLD, 0, 0, W::WORD_FOLD, S::BET_DIE, false}, Case{CHECK, 500, 0, W::WORD_CHECK, S::BET_CHECK, false},
          Case{ANTE, 500, 10, std::nullopt, std::nullopt, false},
          Case{BLIND_SB, 500, 50, W::WORD_SMALL_BLIND, std::nullopt, true},
          Case{BLIND_BB, 500, 100, W::WORD_BIG_BLIND, std::nullopt, true},
          Case{BLIND_LBB, 500, 100, W::WORD_MISSED_BLIND, std::nullopt, true},
          Case{CALL, 500, 100, W::WORD_CALL, S::BET_CALL, false}, Case{BET, 500, 100, W::WORD_BET, std::nullopt, true},
          Case{RAISE, 500, 300, W::WORD_RAISE, std::nullopt, true},
          Case{CALL, 0, 400, W::WORD_ALLIN, S::BET_ALLIN, true}, Case{CALL, 0, 0, W::WORD_CALL, S::BET_CALL, false},
          Case{CHECK, 0, 0, W::WORD_CHECK, S::BET_CHECK, false}}) {
        const InGameManager_HD::Announcement said = InGameManager_HD::announce(c.action, c.left, c.added);
        EXPECT_EQ(said.word, c.word) << static_cast<int>(c.action) << " " << c.left;
        EXPECT_EQ(said.sound, c.sound) << static_cast<int>(c.action) << " " << c.left;
        EXPECT_EQ(said.chips, c.chips) << static_cast<int>(c.action) << " " << c.left;
        EXPECT_EQ(said.allIn, c.left <= 0 && c.added > 0 && c.action != FOLD);
    }
}

TEST(HoldemCardNames, AreWhatTheWinRatesRead) {
    EXPECT_EQ(InGameManager_HD::Get_CardNameForWinRate(cardsOf("Kc")[0]), "kc");
    EXPECT_EQ(InGameManager_HD::Get_CardNameForWinRate(cardsOf("2d")[0]), "2d");
    EXPECT_EQ(InGameManager_HD::Get_CardNameForWinRate(cardsOf("Th")[0]), "10h");
    const std::vector<HD_GAMECARD> hand = cardsOf("As Th");
    EXPECT_EQ(InGameManager_HD::Get_CardNameForWinRate(hand[0]) + InGameManager_HD::Get_CardNameForWinRate(hand[1]),
              "as10h");
}

// Both all in before the flop: half a second after the cards are shown each hand has its rate, from the hole cards
// alone; a folded hand is a dead card and shows none.
TEST_F(HoldemController, AnAllInShowsTheRatesOfTheLiveHands) {
    startHand();
    for (const uint8_t seat : {kOther, kMe}) {
        receive(SC_HD_RST_BET{.SeatIndex_ = seat,
                              .Act_Index_ = HD_BETTYPE::RAISE,
                              .Bet_Chip_ = 4'900,
                              .Left_Chip_ = 0,
                              .Pot_Chip_ = 9'800});
    }
    SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::ALLIN_SHOW};
    std::ranges::copy(cardsOf("Qh Qs"), shown.PocketCards_[0].Cards_.begin());
    receive(shown);
    receive(SC_HD_RST_SHOW_CARD{.SeatIndex_ = kMe, .ShowOption_ = HD_SHOW_CARD_OPTION::ALLIN_SHOW});
    EXPECT_FALSE(table.IsWinRateAll_Showed);
    world.run(0.6);
    ASSERT_TRUE(table.IsWinRateAll_Showed);
    ASSERT_TRUE(table.WinRates_[kMe] && table.WinRates_[kOther]);
    // Ace-king against queens is close to a coin toss, the queens ahead.
    EXPECT_GT(*table.WinRates_[kOther], *table.WinRates_[kMe]);
    EXPECT_GT(*table.WinRates_[kMe], 40);
    EXPECT_NEAR(*table.WinRates_[kMe] + *table.WinRates_[kOther], 100, 1);
    // Before the flop, too, the own figure is against the one other hand.
    EXPECT_EQ(table.node().find("Seat_4")->find("OnlyMy_Label_Against")->get<ui::Label>()->text(),
              tr("HOLDEM_RATE_AGAINST", 1));

    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    // Over the flop once the dealer has laid it.
    world.run(5.3);
    EXPECT_GT(*table.WinRates_[kMe], 80);
}

// The own chances: 2.6 s after the last card from the hand's place among the starting hands; on a street once the
// dealer has knocked, laid it and it lies, against any one other hand; none once the hand is folded.
// A hand looked at while the deal still runs is named once the deal is done, beside its rate; the next hand's rate
// shows before that hand is looked at, without the last hand's name or picture.
TEST_F(HoldemController, TheOwnBadgeNamesOnlyTheHandLookedAt) {
    Node& own = *table.node().find("Seat_4");
    const auto name = [&own] { return own.find("OnlyMy_Label_Name")->get<ui::Label>()->text(); };
    const auto picture = [&own] { return own.find("OnlyMy_Sprite_Pedigree_")->activeInHierarchy(); };
    const auto rate = [&own] { return own.find("OnlyMy_Label_Pedigree")->activeInHierarchy(); };
    startHand();
    world.run(2);
    ASSERT_EQ(table.hand().GetCardCount(), 2);
    table.hand().OnDragEnd();
    world.run(2);
    ASSERT_TRUE(rate());
    EXPECT_FALSE(name().empty());
    EXPECT_TRUE(picture());

    startHand();
    world.run(4);
    ASSERT_TRUE(rate());
    EXPECT_EQ(name(), "");
    EXPECT_FALSE(picture());
}

// The winner's frame empties the own badge as it goes: the next hand's bar runs up from nothing, not down from the
// rate of the hand just won. A hand lost leaves the bar where it stood, to run from there.
TEST_F(HoldemController, TheWinnersFrameEmptiesTheOwnBadge) {
    Node& own = *table.node().find("Seat_4");
    const auto figure = [&own] { return own.find("OnlyMy_Label_Pedigree")->get<ui::Label>()->text(); };
    const auto bar = [&own] { return own.find("OnlyMy_Progress_Pedigree")->get<ui::ProgressBar>()->value(); };
    startHand();
    world.run(4.5);
    ASSERT_EQ(figure(), fmt::format("{:.1f}%", OddsCalc::GetScore_PocketHand169TYpe("askd")));
    for (const uint8_t winner : {kOther, kMe}) {
        SCOPED_TRACE(winner);
        receive(wonWhole(winner, 300));
        // The result's sequence starts 3.5 s after the record and marks the winners 0.1 s in; the frame lasts 3 s.
        world.run(3.5 + 0.1 + 3.1);
        EXPECT_EQ(figure() == "0.0%", winner == kMe);
        EXPECT_EQ(bar() == 0, winner == kMe);
    }
}

TEST_F(HoldemController, TheOwnChancesFollowTheDealAndEachStreet) {
    std::vector<SOUND_NUMBER> heard;
    SoundManager::Instance().played.connect(&table.node(), [&heard](SOUND_NUMBER id) { heard.push_back(id); });
    startHand();
    Node& own = *table.node().find("Seat_4");
    // The own rate fills the bar beside the hand's name.
    const auto shown = [&own] { return own.find("OnlyMy_Label_Pedigree")->activeInHierarchy(); };
    const auto rate = [&own] { return std::stof(own.find("OnlyMy_Label_Pedigree")->get<ui::Label>()->text()); };
    world.run(3.3);
    EXPECT_FALSE(shown());
    world.run(0.7);
    ASSERT_TRUE(shown());
    const float preflop = rate();
    EXPECT_NEAR(preflop, OddsCalc::GetScore_PocketHand169TYpe("askd"), 0.06);

    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    EXPECT_EQ(table.board().GetCardCount(), 0);
    world.run(2.1);
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::HOLDEM_KNOCK), 0);
    world.run(0.2);
    EXPECT_EQ(std::ranges::count(heard, SOUND_NUMBER::HOLDEM_KNOCK), 1);
    EXPECT_EQ(table.board().GetCardCount(), 0);
    world.run(1);
    EXPECT_EQ(table.board().GetCardCount(), 3);
    EXPECT_FLOAT_EQ(rate(), preflop);
    world.run(2.6);
    EXPECT_NEAR(rate(), OddsCalc::GetWinRate_Without_Player("askd", "ah7c2d"), 0.06);

    // The turn enters the model only as it is laid.
    SC_HD_TURNCARD turn;
    turn.TurnCards_[0] = cardsOf("9s")[0];
    receive(turn);
    EXPECT_EQ(play.HD_TABLE_STATE_, TURN);
    EXPECT_EQ(play.CommunityCard_.size(), 3u);
    world.run(3.3);
    EXPECT_EQ(textOf(play.CommunityCard_), "Ah 7c 2d 9s");
    receive(SC_HD_RST_BET{.SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    world.run(1);
    EXPECT_FALSE(shown());
    // The folded hand is in the play history at once, with nothing won.
    const HistoryData_HD* played = lastPlayed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Seq_, 11);
    EXPECT_EQ(played->BetMoney_, 100);
    EXPECT_EQ(played->GetMoney_, 0);
    EXPECT_EQ(played->CardCnt_, 6);
}

// Past the deal the own chance is against every player still in the hand, as the badge says; a fold leaves one hand
// fewer to beat.
TEST_F(HoldemController, TheOwnChanceCountsThePlayersStillIn) {
    constexpr uint8_t kThird = 0;
    SC_HD_SYNC_DATA sync = syncOf(WAIT_START);
    HD_SEAT_INFO& third = sync.SeatInfos_[kThird];
    third = sync.SeatInfos_[kOther];
    third.SeatIndex_ = kThird;
    third.UserID_ = "robot2";
    receive(sync);
    receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 11});
    SC_HD_POCKETCARD dealt;
    dealt.PlayUser_[kMe] = dealt.PlayUser_[kOther] = dealt.PlayUser_[kThird] = 1;
    std::ranges::copy(cardsOf("As Kd"), dealt.PocketCards_[0].Cards_.begin());
    receive(dealt);
    world.run(4.5);
    Node& own = *table.node().find("Seat_4");
    const auto against = [&own] { return own.find("OnlyMy_Label_Against")->get<ui::Label>()->text(); };
    const auto rate = [&own] { return std::stof(own.find("OnlyMy_Label_Pedigree")->get<ui::Label>()->text()); };
    ASSERT_TRUE(own.find("OnlyMy_Label_Against")->activeInHierarchy());
    EXPECT_EQ(against(), tr("HOLDEM_RATE_STARTING"));

    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    world.run(6);
    EXPECT_EQ(against(), tr("HOLDEM_RATE_AGAINST", 2));
    EXPECT_NEAR(rate(), OddsCalc::GetWinRate_Against_Players("askd", "ah7c2d", 2), 0.06);
    EXPECT_LT(rate(), OddsCalc::GetWinRate_Without_Player("askd", "ah7c2d") - 5);

    receive(SC_HD_RST_BET{.SeatIndex_ = kThird, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 5'000, .Pot_Chip_ = 0});
    world.run(1);
    EXPECT_EQ(against(), tr("HOLDEM_RATE_AGAINST", 1));
    EXPECT_NEAR(rate(), OddsCalc::GetWinRate_Without_Player("askd", "ah7c2d"), 0.06);
}

// The opponent's seat widget and its two small cards.
class HoldemSeatCards : public HoldemController {
protected:
    SeatInfo_HD& other() {
        for (const Ref<SeatInfo_HD>& seat : table.node().allInChildren<SeatInfo_HD>()) {
            if (seat->userID() == "robot") return *seat;
        }
        throw std::runtime_error("no seat for the robot");
    }
    ui::Sprite& card(int index) {
        return *other().node().find(fmt::format("Cards_/Pivot_{0}/Card_{0}", index))->get<ui::Sprite>();
    }
    Node& flying() { return *other().node().find("Cards_/Deal_Card_"); }
    static constexpr std::string_view kBack = "holdem/card_back";
};

// Each card leaves the dealer's hands small and lands on the pair; a fold sends both back to the hands, shrinking,
// and the hands play their gesture backwards.
TEST_F(HoldemSeatCards, FlyFromTheDealerAndBackOnAFold) {
    startHand();
    world.run(0.05);
    EXPECT_TRUE(flying().activeSelf());
    EXPECT_LT(flying().scale().x, 0.6f);
    world.run(2);
    EXPECT_FALSE(flying().activeSelf());
    EXPECT_TRUE(card(0).node().activeSelf() && card(1).node().activeSelf());
    EXPECT_EQ(card(1).sprite(), kBack);
    EXPECT_EQ(other().GameCardCount(), 2);

    receive(SC_HD_RST_BET{.SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'950, .Pot_Chip_ = 150});
    world.run(0.2);
    ASSERT_TRUE(card(1).node().activeSelf());
    const Vec3 dealer = table.node().find("Ondra_Hands_")->worldPosition();
    const float before = glm::distance(card(1).node().worldPosition(), dealer);
    world.run(0.2);
    EXPECT_LT(glm::distance(card(1).node().worldPosition(), dealer), before);
    EXPECT_LT(card(1).node().scale().x, 0.7f);
    world.run(0.2);
    EXPECT_FALSE(card(0).node().activeSelf());
    EXPECT_FALSE(card(1).node().activeSelf());
    EXPECT_EQ(other().GameCardCount(), 0);
}

// A winner's seat plays its winner frame 3.6 s after the result, when the result sequence names the winners, and the
// frame is gone three seconds later; a seat placed below the first plays none, though it won a side pot.
TEST_F(HoldemSeatCards, AWinnersSeatPlaysItsFrame) {
    startHand();
    SC_HD_GAME_RESULT result;
    result.Rank_[kOther] = 1;
    result.Rank_[kMe] = 2;
    result.GetChip_[kOther] = 300;
    result.GetChip_[kMe] = 200;
    result.CurChip_[kOther] = 5'250;
    receive(result);
    Node& frame = *other().node().find("Winner_Animator_");
    Node& mine = *table.node().find("Seat_4")->find("Winner_Animator_");
    world.run(3.55);
    EXPECT_FALSE(frame.activeSelf());
    world.run(0.1);
    ASSERT_TRUE(frame.activeSelf());
    EXPECT_EQ(frame.get<engine::Animator>()->clipName(), "Winner_user");
    EXPECT_FALSE(mine.activeSelf());
    world.run(3);
    EXPECT_FALSE(frame.activeSelf());
}

// A seat's amount won rises over the top bar in a holder of its own, and greys with the seat: a winner who goes to
// sit out as the table clears, and a folded seat, show it dimmed like the rest of the seat.
TEST_F(HoldemSeatCards, TheAmountWonGreysWithItsSeat) {
    startHand();
    SC_HD_GAME_RESULT result = wonWhole(kOther, 300);
    result.CurChip_[kOther] = 5'250;
    receive(result);
    world.run(3.95);
    const Node& amount = *table.node().find("ResultsOver_")->find(other().node().name())->find("Label_ResultChip_");
    ASSERT_TRUE(amount.activeInHierarchy());
    EXPECT_FLOAT_EQ(amount.worldAlpha(), 1);
    receive(SC_HD_RST_SIT_OUT{.SeatIndex_ = kOther});
    EXPECT_FLOAT_EQ(amount.worldAlpha(), 0.5f);
    other().SetStatus(static_cast<int>(STRING_NUMBER::WORD_CALL));
    EXPECT_FLOAT_EQ(amount.worldAlpha(), 1);
    other().SetStatus(static_cast<int>(STRING_NUMBER::WORD_FOLD));
    other().SetResultChipText(0, 120);
    EXPECT_FLOAT_EQ(amount.worldAlpha(), 0.5f);
}

// A hand shown whole on the flop names itself half a second after the show; one card shown names nothing.
TEST_F(HoldemSeatCards, AShownHandNamesItselfHalfASecondLater) {
    startHand();
    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    world.run(6);
    const auto named = [this] {
        const Node& name = *other().node().find("Pedigree_");
        return name.activeInHierarchy() ? name.find("Label_Pedigree_")->get<ui::Label>()->text() : std::string();
    };
    SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_FIRST};
    shown.PocketCards_[0].Cards_[0] = cardsOf("Ad").front();
    receive(shown);
    world.run(1);
    EXPECT_EQ(named(), "");
    shown.ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_BOTH;
    shown.PocketCards_[0].Cards_[1] = cardsOf("As").front();
    receive(shown);
    world.run(0.45);
    EXPECT_EQ(named(), "");
    world.run(0.1);
    EXPECT_NE(named().find(tr(STRING_NUMBER::WORD_THREE_OF_A_KIND)), std::string::npos) << named();
}

// The showdown turns the pair up by its clip: the first face at 0.55 s, the second 0.06 s later; an all-in's pair in
// one motion, both at 0.31 s; a single card shown at 0.08 s, the other staying down.
TEST_F(HoldemSeatCards, TurnUpAsTheirClipStandsThemEdgeOn) {
    struct Case {
        HD_SHOW_CARD_OPTION option;
        double first;
        double second;
    };
    using enum HD_SHOW_CARD_OPTION;
    startHand();
    world.run(2);
    for (const Case& c : {Case{SHOW_BOTH, 0.55, 0.61}, Case{ALLIN_SHOW, 0.31, 0.31}, Case{SHOW_FIRST, 0.08, -1},
                          Case{SHOW_SECOND, -1, 0.08}}) {
        other().PutCard(cardsOf("Qh Qs"), MUCK, 6);
        SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = kOther, .ShowOption_ = c.option};
        std::ranges::copy(cardsOf("Qh Qs"), shown.PocketCards_[0].Cards_.begin());
        receive(shown);
        double t = 0;
        for (int frame = 0; frame < 48; ++frame) {
            const double step = engine::kFrameSeconds;
            world.run(step);
            t += step;
            for (const int index : {0, 1}) {
                const double at = index == 0 ? c.first : c.second;
                const bool faceUp = card(index).sprite() != kBack;
                if (at < 0 || t < at - 0.015) {
                    EXPECT_FALSE(faceUp) << static_cast<int>(c.option) << " card " << index << " at " << t;
                } else if (t > at + 0.025) {
                    EXPECT_TRUE(faceUp) << static_cast<int>(c.option) << " card " << index << " at " << t;
                }
            }
        }
    }
}

// The own badge shows the class of the hand as its picture, 72 high in its own proportions, beside the name.
TEST_F(HoldemController, TheOwnBadgePicturesTheCardsThatMakeTheHand) {
    startHand();
    world.run(3);
    receive(ownTurnOf(15));
    world.run(1);
    ui::Sprite& picture = *table.node().find("Seat_4/HandBadge/OnlyMy_Sprite_Pedigree_")->get<ui::Sprite>();
    const ui::Label& name = *table.node().find("Seat_4/HandBadge")->find("OnlyMy_Label_Name")->get<ui::Label>();
    // The faces fanned in the picture, in no particular order; the class's sample picture is not drawn.
    const auto fanned = [&picture] {
        std::multiset<std::string> faces;
        for (const Ref<ui::Sprite>& card : picture.node().allInChildren<ui::Sprite>()) {
            if (card.get() != &picture && card->node().activeInHierarchy()) faces.insert(card->sprite());
        }
        return faces;
    };
    const auto facesOf = [](std::string_view cards) {
        std::multiset<std::string> faces;
        for (const HD_GAMECARD& card : cardsOf(std::string(cards))) faces.insert(SeatInfo_HD::faceOf(card));
        return faces;
    };
    EXPECT_EQ(fanned(), facesOf("As"));
    EXPECT_EQ(picture.sprite(), "");
    // Each street's name once the dealer has laid its cards, beside the cards that make it.
    const auto expectBadge = [&](double laid, std::string_view cards, STRING_NUMBER word, const std::string& prefix) {
        world.run(laid);
        EXPECT_TRUE(picture.node().activeInHierarchy());
        EXPECT_EQ(fanned(), facesOf(cards));
        EXPECT_FLOAT_EQ(picture.height(), 72);
        EXPECT_EQ(name.text(), prefix + tr(word));
    };
    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    expectBadge(5.3, "As Ah", STRING_NUMBER::WORD_ONE_PAIR, "A ");
    receive(SC_HD_TURNCARD{.TurnCards_ = {cardsOf("Ad")[0]}});
    expectBadge(4.3, "As Ah Ad", STRING_NUMBER::WORD_THREE_OF_A_KIND, "A ");
    receive(SC_HD_RIVERCARD{.RiverCards_ = {cardsOf("7d")[0]}});
    expectBadge(5.3, "As Ah Ad 7c 7d", STRING_NUMBER::WORD_FULL_HOUSE, "A,7 ");
}

// The flop is known some seconds before the dealer lays it: a seat that changes meanwhile redraws the table, but the
// own badge and the strong-hand shield wait for the cards on the felt.
TEST_F(HoldemController, TheOwnBadgeWaitsForTheFlopToBeLaid) {
    startHand();
    world.run(3);
    receive(ownTurnOf(15));
    world.run(1);
    const ui::Label& name = *table.node().find("Seat_4/HandBadge")->find("OnlyMy_Label_Name")->get<ui::Label>();
    const Node& shield = *table.node().find("Shield");
    const std::string before = name.text();
    ASSERT_FALSE(before.empty());
    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah Ac 2d"), flop.FlopCards_.begin());
    receive(flop);
    world.run(0.5);
    SC_HD_RST_OPEN_SEAT opened{.Result_ = HD_SEAT_OPEN_RESULT::SUCCEED};
    HD_SEAT_INFO& late = opened.UserInfo_[0];
    late.SeatIndex_ = 3;
    late.SeatState_ = HD_SEAT_STATE::JOINED_TABLE;
    late.CurChip_ = 5'000;
    late.UserID_ = "late";
    receive(opened);
    world.run(2);
    EXPECT_EQ(table.board().GetCardCount(), 0);
    EXPECT_EQ(name.text(), before);
    EXPECT_FALSE(shield.activeSelf());
    world.run(4);
    EXPECT_EQ(name.text(), "A " + tr(STRING_NUMBER::WORD_THREE_OF_A_KIND));
    EXPECT_TRUE(shield.activeSelf());
}

// A seat's hand name: dark on a white shadow up to two pairs, then outlined in dark green, the straight flushes with
// an orange-to-gold gradient too.
TEST(HoldemHandName, IsPaintedByItsClass) {
    struct Case {
        HandClass rank;
        bool shadow;
        bool outline;
        bool gradient;
    };
    for (const Case& c :
         {Case{HandClass::HIGH_CARD, true, false, false}, Case{HandClass::TWO_PAIR, true, false, false},
          Case{HandClass::THREE_OF_A_KIND, false, true, false}, Case{HandClass::FOUR_OF_A_KIND, false, true, false},
          Case{HandClass::STRAIGHT_FLUSH, false, true, true},
          Case{HandClass::ROYAL_STRAIGHT_FLUSH, false, true, true}}) {
        engine::TextPaint paint;
        paint.outlineWidth = 3;
        SeatInfo_HD::paintPedigree(paint, c.rank);
        const auto rank = static_cast<int>(c.rank);
        EXPECT_EQ(paint.shadowColor == Color::bytes(255, 255, 255), c.shadow) << rank;
        EXPECT_EQ(paint.outlineWidth > 0 && paint.outlineColor == Color::bytes(2, 73, 15), c.outline) << rank;
        EXPECT_EQ(paint.gradientTop == Color::bytes(255, 102, 0) && paint.gradientBottom == Color::bytes(251, 207, 0),
                  c.gradient)
            << rank;
    }
}

// A free seat is asked for with the money of the table's kind at least the least buy-in, exactly that sufficing.
TEST_F(HoldemController, AFreeSeatIsAskedForWithTheLeastBuyIn) {
    receive(syncOf(WAIT));
    play.MinBuyIn_ = 2'000;
    constexpr int kFree = 4;
    UserInfoManager::Instance().PHBG_Chip_() = 1'999;
    EXPECT_FALSE(table.RequestSeat(kFree));
    UserInfoManager::Instance().PHBG_Chip_() = 2'000;
    EXPECT_TRUE(table.RequestSeat(kFree));
    EXPECT_FALSE(table.RequestSeat(kOther));
}

TEST_F(HoldemController, OnlyTheOwnBuyInAnswersAFailedReturn) {
    receive(syncOf(WAIT_START));
    receive(SC_HD_RST_SIT_OUT{.SeatIndex_ = kMe});
    EXPECT_TRUE(table.ImBackShown_);
    receive(SC_HD_RST_IM_BACK{.SeatIndex_ = kMe, .Result_ = HD_IMBACK_RESULT::NO_CHIP});
    ASSERT_TRUE(table.BuyInOffer_);
    EXPECT_EQ(table.BuyInOffer_->seconds, 10);
    EXPECT_TRUE(table.bNoChip_ImBack_AutoBuyin_);
    receive(SC_HD_RST_BUYIN{.SeatIndex_ = kOther, .ResultTableChip_ = 8'000});
    EXPECT_TRUE(table.bNoChip_ImBack_AutoBuyin_);
    EXPECT_EQ(play.GetCurChip(kOther), 8'000);
    receive(SC_HD_RST_BUYIN{.SeatIndex_ = kMe, .ResultTableChip_ = 6'000, .ResultGameMoney_ = 1'000});
    EXPECT_FALSE(table.bNoChip_ImBack_AutoBuyin_);
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 1'000);
}

TEST_F(HoldemController, TheBuyInDialogGetsOneSecondLessThanTheServerGives) {
    receive(syncOf(WAIT_START));
    for (const auto [given, shown] : {std::pair{20, 19}, {0, 255}}) {
        receive(SC_HD_RST_BUYIN_INFO{
            .DecideSec_ = static_cast<uint8_t>(given), .BuyInChip_Min_ = 2'000, .BuyInChip_Max_ = 9'000});
        ASSERT_TRUE(table.BuyInOffer_);
        EXPECT_EQ(table.BuyInOffer_->seconds, shown);
    }
    EXPECT_EQ(play.MaxBuyIn_, 9'000);
}

TEST_F(HoldemController, LeavingTheOwnSeatMakesThePlayerAWatcher) {
    receive(syncOf(WAIT_START));
    receive(SC_HD_RST_SIT_OUT_RESERVE{.Option_ = 1});
    EXPECT_EQ(play.Reserved_, 1);
    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kMe});
    EXPECT_EQ(table.ownSeatIndex(), -1);
    EXPECT_EQ(play.Reserved_, 0);
    EXPECT_EQ(play.GetScreenSeatIndex(kOther), kOther);
    SC_HD_RST_OPEN_SEAT opened;
    opened.UserInfo_[0].SeatIndex_ = kMe;
    opened.UserInfo_[0].SeatState_ = HD_SEAT_STATE::NOT_BUYIN;
    opened.UserInfo_[0].UserID_ = "ann";
    receive(opened);
    EXPECT_EQ(table.ownSeatIndex(), -1);
}

// A player who leaves in mid-hand takes his money display with his seat: a fold told for the seat afterwards shows
// nothing there again, and the next player at the seat shows only his own money.
TEST_F(HoldemController, AFoldForASeatLeftShowsNoMoneyThere) {
    startHand();
    Node& seat = seatNode(kOther);
    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kOther});
    EXPECT_FALSE(seat.activeSelf());
    receive(SC_HD_RST_BET{.SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'950, .Pot_Chip_ = 150});
    world.run(3);
    EXPECT_FALSE(seat.activeSelf());
    EXPECT_FALSE(play.GetSeatTaken(kOther));
    EXPECT_EQ(play.Get_BetChip(kOther), 0);
    SC_HD_RST_OPEN_SEAT opened;
    opened.UserInfo_[0].SeatIndex_ = kOther;
    opened.UserInfo_[0].SeatState_ = HD_SEAT_STATE::NOT_BUYIN;
    opened.UserInfo_[0].UserID_ = "ann";
    receive(opened);
    ASSERT_TRUE(seat.activeSelf());
    EXPECT_EQ(shownMoney(kOther), "0");
}

// Taking or leaving the own seat turns every place: the round bets follow their seats to the new places.
TEST_F(HoldemController, TheRoundBetsFollowTheirSeatsWhenTheOwnSeatChanges) {
    startHand();
    world.run(1);
    const int otherBefore = play.GetScreenSeatIndex(kOther);
    ASSERT_GT(table.betChips().chipsAt(otherBefore), 0);
    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kMe});
    EXPECT_EQ(table.betChips().chipsAt(otherBefore), 0);
    EXPECT_GT(table.betChips().chipsAt(kOther), 0);
    EXPECT_EQ(table.betChips().chipsAt(PlayManager_HD::kOwnPlace), 0);

    SC_HD_RST_OPEN_SEAT opened;
    opened.UserInfo_[0].SeatIndex_ = 0;
    opened.UserInfo_[0].SeatState_ = HD_SEAT_STATE::NOT_BUYIN;
    opened.UserInfo_[0].UserID_ = "me";
    receive(opened);
    ASSERT_EQ(table.ownSeatIndex(), 0);
    EXPECT_EQ(table.betChips().chipsAt(kOther), 0);
    EXPECT_GT(table.betChips().chipsAt(play.GetScreenSeatIndex(kOther)), 0);

    // Another player's leaving takes his chips away with him.
    const int otherNow = play.GetScreenSeatIndex(kOther);
    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kOther});
    EXPECT_EQ(table.betChips().chipsAt(otherNow), 0);
}

// A player's marks stay with him: when the places turn, his seat shows them at its new place.
TEST_F(HoldemController, AMarkFollowsItsPlayerToANewPlace) {
    receive(syncOf(WAIT_START));
    SC_USER_MARK_INGAME marked{.SeatIndex_ = kOther};
    marked.Marks_[static_cast<int>(USER_MARK_TYPE::FIRE)] = 1;
    table.Make(marked);
    const auto fireAt = [this](int place) {
        return table.node().find(fmt::format("Seat_{}", place))->find("Sprite_Fire_")->activeInHierarchy();
    };
    EXPECT_TRUE(fireAt(play.GetScreenSeatIndex(kOther)));
    EXPECT_EQ(play.GetUserInfo(kOther)->Marks_, marked.Marks_);
    // A mark for a seat nobody holds is no one's.
    table.Make(SC_USER_MARK_INGAME{.SeatIndex_ = 0, .Marks_ = marked.Marks_});
    EXPECT_EQ(play.GetUserInfo(0), nullptr);

    receive(SC_HD_RST_LEAVE_SEAT{.SeatIndex_ = kMe});
    ASSERT_EQ(play.GetScreenSeatIndex(kOther), kOther);
    EXPECT_TRUE(fireAt(kOther));
}

// The chat log takes a line for every seat that is heard, an empty one for a seat that nobody holds; a seat switched
// off adds nothing.
TEST_F(HoldemController, ChatFromAnEmptySeatLeavesAnEmptyLine) {
    receive(syncOf(WAIT_START));
    const ui::TextList& log = *table.node().find("UITextList_")->get<ui::TextList>();
    const size_t before = log.paragraphs().size();
    const auto say = [this](uint8_t seat, std::string text) {
        SC_HD_RST_CHAT chat;
        chat.SeatIndex_ = seat;
        chat.Message_ = std::move(text);
        receive(chat);
    };
    say(kOther, "hi");
    say(0, "nobody");
    ASSERT_EQ(log.paragraphs().size(), before + 2);
    EXPECT_TRUE(log.paragraphs()[before].starts_with("[FF67A3]")) << log.paragraphs()[before];
    EXPECT_TRUE(log.paragraphs()[before].ends_with(" [A0A0A0]hi")) << log.paragraphs()[before];
    EXPECT_EQ(log.paragraphs()[before + 1], "");
    play.ChatOnOff_[0] = false;
    say(0, "unheard");
    EXPECT_EQ(log.paragraphs().size(), before + 2);
}

// Among the room's other tables, of 3, 8 and 0 players, a change enters the 8; without an answer the player goes to
// the lobby, told that the room is full.
TEST_F(HoldemController, ATableChangeEntersTheFullestTableWithRoom) {
    UserInfoManager& user = UserInfoManager::Instance();
    user.SelectTableType_ = 1;
    user.REWARD_TYPE_PHBG_ = REWARD_TYPE::CHIP;
    auto& lists = TableListManager::Instance().TableList_HD_;
    lists.clear();
    for (const auto [index, players] : {std::pair{1, 5}, {2, 3}, {3, 8}, {4, 0}}) {
        TableDataInfo_HD listed;
        listed.TableIndex_ = index;
        listed.RoomType_ = 1;
        listed.PlayerCount_ = players;
        listed.BetLimit_ = 1;
        lists[index] = listed;
    }
    play.TableIndex_ = 1;
    receive(syncOf(WAIT_START));
    ASSERT_TRUE(table.mayChangeTable());
    table.changeTable();
    receive(SC_HD_RST_LEAVE_TABLE{{.Result_ = 0, .Chip_ = 12'345}});
    world.run(1.1);
    ASSERT_FALSE(TriedTables::Instance().indexes(GAME_TYPE::HOLDEM).empty());
    EXPECT_EQ(TriedTables::Instance().indexes(GAME_TYPE::HOLDEM).back(), 3);
    world.run(6.5);
    EXPECT_EQ(takeLoggedErrors(),
              (std::vector<std::string>{"방 입장 실패. 로비로 보냄", "routine: no scene named Lobby"}));
    lists.clear();
}

TEST_F(HoldemController, AnAcceptedLeaveForgetsTheTable) {
    receive(syncOf(WAIT_START));
    receive(SC_HD_RST_LEAVE_TABLE{{.Result_ = 0, .Chip_ = 12'345}});
    EXPECT_FALSE(table.isSynced());
    EXPECT_FALSE(play.GetSeatTaken(kOther));
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 12'345);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// The own turn as the action bar offers it.
class HoldemActionBar : public HoldemController {
protected:
    void ownTurn(int64_t call, int64_t minRaise, int64_t maxRaise) {
        startHand();
        play.BB_ = 50;
        receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP,
                                 .SecBet_ = 15,
                                 .SeatIndex_ = kMe,
                                 .Call_Amount_ = call,
                                 .Min_Raise_ = minRaise,
                                 .TotalPot_ = 150,
                                 .CurChip_ = play.Get_MyCurChip(),
                                 .Max_Raise_ = maxRaise});
        world.run(0.1);
    }
    // The action buttons shown, by index: fold, check, call, bet, raise.
    std::string offered() const {
        std::string shown;
        for (int index = 0; index < 5; ++index) {
            shown += table.InGameControls_HD_->node().find(fmt::format("Button_{}", index))->activeSelf() ? '1' : '0';
        }
        return shown;
    }
    bool pickerShown() const { return table.InGameControls_HD_->node().find("Side_Buttons_Root_")->activeSelf(); }
};

TEST_F(HoldemActionBar, OffersWhatTheStackReaches) {
    ownTurn(100, 200, 4'900);
    EXPECT_EQ(offered(), "10101");
    EXPECT_TRUE(pickerShown());
    // The slider at 37 % of 200 to 1,200 in blinds of 50 raises 550.
    play.Chip_Max_Raise_ = 1'200;
    table.InGameControls_HD_->setSlider(0.37f);
    table.InGameControls_HD_->SetCurrentRaise();
    EXPECT_EQ(play.Chip_Raise_, 550);
}

TEST_F(HoldemActionBar, ACallOfTheWholeStackOffersOnlyFoldAndCall) {
    ownTurn(9'000, 9'100, 9'100);
    EXPECT_EQ(offered(), "10100");
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(play.Chip_Call_, play.Get_MyCurChip());
}

// A minimum above the stack raises what the player has, with the slider at its end, and never more.
TEST_F(HoldemActionBar, AMinimumAboveTheStackRaisesTheStack) {
    ownTurn(100, 6'000, 8'000);
    EXPECT_EQ(play.Chip_Raise_, play.Get_MyCurChip());
    EXPECT_FLOAT_EQ(table.InGameControls_HD_->sliderValue(), 1);
}

// Holding plus steps a blind at the press, again after half a second, then every 0.3 s for the first second and every
// 0.1 s after it, up to the top; minus from the top goes back to the last amount below it.
TEST_F(HoldemActionBar, HoldingPlusStepsFasterAfterASecondUpToTheTop) {
    ownTurn(0, 200, 500);
    InGameControls_HD& controls = *table.InGameControls_HD_;
    int clicks = 0;
    SoundManager::Instance().played.connect(&table.node(), [&clicks](SOUND_NUMBER id) {
        if (id == SOUND_NUMBER::CLICK) ++clicks;
    });
    controls.OnBTN_Raise_Add_Press();
    double at = 0;
    for (const auto [when, amount] : {std::pair{0.45, 250},
                                      {0.55, 300},
                                      {0.75, 300},
                                      {0.85, 350},
                                      {1.05, 350},
                                      {1.15, 400},
                                      {1.25, 450},
                                      {1.35, 500},
                                      {2.0, 500}}) {
        world.run(when - at);
        at = when;
        EXPECT_EQ(play.Chip_Raise_, amount) << "at " << when << " s";
    }
    EXPECT_EQ(clicks, 7) << "a click for each step and one at the top";
    controls.OnBTN_Raise_Add_Release();
    controls.OnBTN_Raise_Sub_Press();
    controls.OnBTN_Raise_Sub_Release();
    EXPECT_EQ(play.Chip_Raise_, 450);
}

// The mission help lists the prize of each great hand in its row; other hands are not listed.
TEST_F(HoldemController, TheMissionHelpListsThePrizes) {
    SC_HD_MISSION_DATA missions;
    missions.MissionData_[0] = {
        .Hand_ = HandClass::STRAIGHT_FLUSH, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 3'000};
    missions.MissionData_[1] = {.Hand_ = HandClass::FLUSH, .RewardType_ = REWARD_TYPE::CHIP, .RewardValue_ = 9'000};
    receive(missions);
    const ui::Layout help(*table.InGameControls_HD_->node().find("Root_MissionHelp_"));
    EXPECT_EQ(help.find<ui::Label>("Label_Card_Reward_Value_1")->text(), "3,000");
    EXPECT_EQ(help.find<ui::Label>("Label_Card_Reward_Type_1")->text(), tr(STRING_NUMBER::WORD_STRAIGHT_FLUSH));
    EXPECT_EQ(help.find<ui::Label>("Label_Card_Reward_Value_0")->text(), "");

    // Every kind of prize pictures itself with art that exists.
    for (const REWARD_TYPE type : {REWARD_TYPE::CHIP, REWARD_TYPE::GEM, REWARD_TYPE::REAL}) {
        missions.MissionData_[0] = {.Hand_ = HandClass::FOUR_OF_A_KIND, .RewardType_ = type, .RewardValue_ = 1};
        receive(missions);
        const std::string& icon = help.find<ui::Sprite>("Sprite_Reward_Type_0")->sprite();
        EXPECT_TRUE(ui::Sprite::exists(icon)) << icon;
    }
}

// With all the money on the table the dialog's range ends at nothing, and its sliders stay in their track.
TEST_F(HoldemController, TheBuyInDialogOpensWithNoMoneyLeft) {
    receive(syncOf(WAIT));
    UserInfoManager::Instance().PHBG_Chip_() = 0;
    table.ShowBuyIn(10, 1'000, 5'000);
    world.run(0.5);
    const Panel_BuyInfo_HD& dialog = *table.Panel_BuyInfo_HD_;
    EXPECT_EQ(dialog.Max_, 0);
    EXPECT_GE(dialog.UIProgressBar_AutoRebuy_->value(), 0);
    EXPECT_LE(dialog.UIProgressBar_AutoRebuy_->value(), 1);
}

// The server sits the player out when his blind time runs out: the dialog closes and its countdown stops with it, so
// that it sends no late answer while it fades.
TEST_F(HoldemController, ABlindDialogClosedByTheTableStopsItsCountdown) {
    receive(syncOf(WAIT_START));
    table.Panel_SitOutOption_HD_->bBlind_Auto_ = false;
    receive(SC_HD_CHOOSE_BLIND{.SeatIndex_ = kMe, .BlindType_ = HD_BETTYPE::BLIND_BB, .SecBet_ = 1, .BlindChip_ = 100});
    world.run(0.5);
    const Node& countdown = *table.Panel_Blind_HD_->node().find("Sprite_Timer_")->parent();
    ASSERT_TRUE(countdown.activeSelf());
    receive(SC_HD_RST_SIT_OUT{.SeatIndex_ = kMe});
    EXPECT_FALSE(table.Panel_Blind_HD_->isOpen());
    EXPECT_FALSE(countdown.activeSelf());
}

// Sitting out and posting blinds by themselves exclude each other; a switch the code turns plays no click.
TEST_F(HoldemController, SittingOutAndAutomaticBlindsExcludeEachOther) {
    receive(syncOf(WAIT_START));
    Panel_SitOutOption_HD& options = *table.Panel_SitOutOption_HD_;
    int clicks = 0;
    SoundManager::Instance().played.connect(&table.node(), [&clicks](SOUND_NUMBER id) {
        if (id == SOUND_NUMBER::CLICK) ++clicks;
    });
    const auto toggle = [&](std::string_view name) { return options.node().find(name)->get<ui::Toggle>(); };
    // The server's reservation comes in while the blinds post themselves: opening the dialog clears it here.
    options.SitOutReserve(1);
    options.Show();
    world.run(0.5);
    EXPECT_FALSE(options.bHand_SitOut_);
    EXPECT_FALSE(toggle("UIToggle_HandSitOut_")->isOn());
    EXPECT_TRUE(toggle("UIToggle_Blind_Auto_")->isOn());
    EXPECT_EQ(clicks, 0);

    toggle("UIToggle_HandSitOut_")->setOn(true, ui::Notify::Yes);
    EXPECT_TRUE(options.bHand_SitOut_);
    EXPECT_FALSE(options.bBlind_Auto_);
    EXPECT_FALSE(toggle("UIToggle_Blind_Auto_")->isOn());
    EXPECT_EQ(clicks, 1);

    toggle("UIToggle_Blind_Auto_")->setOn(true, ui::Notify::Yes);
    EXPECT_TRUE(options.bBlind_Auto_);
    EXPECT_FALSE(options.bHand_SitOut_);
    EXPECT_FALSE(toggle("UIToggle_HandSitOut_")->isOn());
    EXPECT_EQ(clicks, 2);
}

// Another seat's raise offers fold, call and, outside the Korean editions, call any; a check is gone.
TEST_F(HoldemController, ARaiseOffersTheCallsAheadThatTheEditionAllows) {
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    for (const auto [client, callAny] : {std::pair{CLIENT_TYPE::Selvar, true}, {CLIENT_TYPE::KOREAN, false}}) {
        ConstValues::CLIENT_TYPE_ = client;
        startHand();
        receive(SC_HD_RST_BET{.SeatIndex_ = kOther,
                              .Act_Index_ = HD_BETTYPE::RAISE,
                              .Bet_Chip_ = 250,
                              .Left_Chip_ = 4'700,
                              .Pot_Chip_ = 400});
        receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP, .SecBet_ = 15, .SeatIndex_ = kOther, .CurChip_ = 4'700});
        world.run(1);
        const auto shown = [&](std::string_view name) {
            return table.InGameControls_HD_->node().find(name)->activeSelf();
        };
        ASSERT_TRUE(table.InGameControls_HD_->isReserveShown());
        EXPECT_TRUE(shown("Reserve_Fold"));
        EXPECT_FALSE(shown("Reserve_Check"));
        EXPECT_TRUE(shown("Reserve_Call"));
        EXPECT_EQ(shown("Reserve_AnyCall"), callAny);
    }
    ConstValues::CLIENT_TYPE_ = edition;
}

// Another seat's raise offers the choices ahead again only when it leaves that seat chips.
TEST_F(HoldemController, ARaiseAllInOffersNoChoicesAhead) {
    for (const auto [left, offered] : {std::pair{int64_t{0}, false}, {int64_t{4'700}, true}}) {
        SCOPED_TRACE(left);
        startHand();
        table.InGameControls_HD_->reserve().bBet_Reserve_ = false;
        receive(SC_HD_RST_BET{.SeatIndex_ = kOther,
                              .Act_Index_ = HD_BETTYPE::RAISE,
                              .Bet_Chip_ = 250,
                              .Left_Chip_ = left,
                              .Pot_Chip_ = 400});
        receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP, .SecBet_ = 15, .SeatIndex_ = kOther, .CurChip_ = left});
        world.run(1);
        EXPECT_EQ(table.InGameControls_HD_->isReserveShown(), offered);
    }
}

// Every other player all in: the turn asks no more than the call, so the bar offers fold and call and nothing to
// raise; the stack the turn names is the one the limits follow.
TEST_F(HoldemActionBar, AgainstPlayersAllInOnlyTheCallIsOffered) {
    startHand();
    receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP, .SecBet_ = 15, .SeatIndex_ = kOther, .CurChip_ = 2'500});
    world.run(3);
    EXPECT_NE(shownMoney(kOther).find("2,500"), std::string::npos) << shownMoney(kOther);
    receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP,
                             .SecBet_ = 15,
                             .SeatIndex_ = kMe,
                             .Call_Amount_ = 300,
                             .Min_Raise_ = 300,
                             .TotalPot_ = 600,
                             .CurChip_ = 3'000,
                             .Max_Raise_ = 300});
    world.run(0.5);
    EXPECT_EQ(play.Get_MyCurChip(), 3'000);
    EXPECT_EQ(offered(), "10100");
    EXPECT_FALSE(pickerShown());
    // A stack smaller than the room's maximum bounds the raise, as the server counts it.
    receive(SC_HD_CHOOSE_BET{.TableState_ = FLOP,
                             .SecBet_ = 15,
                             .SeatIndex_ = kMe,
                             .Min_Raise_ = 100,
                             .TotalPot_ = 600,
                             .CurChip_ = 2'000,
                             .Max_Raise_ = 4'900});
    world.run(0.5);
    EXPECT_EQ(offered(), "11010");
    EXPECT_EQ(play.Chip_Max_Raise_, 2'000);
}

// A bet the server refuses while the turn still runs opens the bar again; once the turn has passed it stays down.
TEST_F(HoldemActionBar, ARefusedBetOpensTheBarAgain) {
    ownTurn(300, 600, 4'900);
    table.InGameControls_HD_->OnBTN_Raise();
    world.run(0.5);
    ASSERT_FALSE(table.InGameControls_HD_->isActionShown());
    receive(SC_HD_RST_BET{.Result_ = HD_BET_RESULT::FAILED_CHIP, .SeatIndex_ = kMe});
    world.run(0.5);
    EXPECT_TRUE(table.InGameControls_HD_->isActionShown());
    EXPECT_EQ(offered(), "10101");
    table.InGameControls_HD_->OnBTN_Call();
    receive(SC_HD_CHOOSE_BET{.TableState_ = PRE_FLOP, .SecBet_ = 15, .SeatIndex_ = kOther, .CurChip_ = 4'900});
    receive(SC_HD_RST_BET{.Result_ = HD_BET_RESULT::FAILED_WRONG_TURN, .SeatIndex_ = kMe});
    world.run(0.5);
    EXPECT_FALSE(table.InGameControls_HD_->isActionShown());
}

// Away while another took the seat: the stranger on it is not the player. He has no own widget, no turn, no money of
// the player's, the free seats are offered again, and his level stays his.
TEST_F(HoldemController, AfterAResumeAStrangerOnTheOwnSeatIsNotThePlayer) {
    receive(syncOf(WAIT_START));
    ASSERT_EQ(table.ownSeatIndex(), kMe);
    UserInfoManager::Instance().Level_ = 7;
    table.resynchronise();
    SC_HD_SYNC_DATA sync = syncOf(FLOP);
    sync.SeatInfos_[kMe].UserID_ = "stranger";
    sync.SeatInfos_[kMe].CurChip_ = 8'000;
    receive(sync);
    SC_HD_SYNC_DATA_GAME game;
    game.PlayState_[kMe] = HD_PLAY_STATE::BET;
    game.PlayState_[kOther] = HD_PLAY_STATE::BET_DONE;
    game.ActionUser_ = kMe;
    game.LeftSec_ = 10;
    game.MaxRaise_ = 8'000;
    receive(game);
    EXPECT_EQ(table.ownSeatIndex(), -1);
    EXPECT_FALSE(play.isMy(kMe));
    EXPECT_EQ(play.GetScreenSeatIndex(kMe), kMe);
    EXPECT_EQ(play.Get_MyCurChip(), 0);
    EXPECT_FALSE(table.OwnTurn_);
    EXPECT_FALSE(table.InGameControls_HD_->isActionShown());
    EXPECT_EQ(seatNode(kMe).get<SeatInfo_HD>()->userID(), "stranger");
    EXPECT_TRUE(table.node().find("SeatButton_0")->activeInHierarchy());
    receive(SC_HD_CHOOSE_BET{.TableState_ = FLOP, .SecBet_ = 15, .SeatIndex_ = kMe, .CurChip_ = 8'000});
    EXPECT_FALSE(table.OwnTurn_);
    SC_HD_GAME_RESULT result = wonWhole(kMe, 400);
    result.ResultLevel_[kMe] = 30;
    receive(result);
    world.run(5);
    EXPECT_EQ(UserInfoManager::Instance().Level_, 7);
}

// A resume while the blinds are asked: the seats in the hand are in it, so the own exit reserves leaving instead of
// leaving at once. An over-bet returned after a resume never takes the stake below nothing.
TEST_F(HoldemController, AHandResumedKeepsItsSeatsInPlayAndItsStakeAboveNothing) {
    receive(syncOf(BLIND));
    SC_HD_SYNC_DATA_GAME blinds;
    blinds.PlayState_[kMe] = HD_PLAY_STATE::BLIND_DONE;
    blinds.PlayState_[kOther] = HD_PLAY_STATE::BLIND;
    blinds.RoundBet_[kMe] = 100;
    receive(blinds);
    EXPECT_FALSE(play.isDie(kMe));
    EXPECT_FALSE(table.mayLeaveNow());

    receive(syncOf(TURN));
    SC_HD_SYNC_DATA_GAME turn;
    turn.PlayState_[kMe] = HD_PLAY_STATE::BET_DONE;
    turn.PlayState_[kOther] = HD_PLAY_STATE::BET;
    turn.RoundBet_[kMe] = 300;
    std::ranges::copy(cardsOf("As Kd"), turn.PocketCard_[kMe].Cards_.begin());
    receive(turn);
    EXPECT_EQ(play.Get_Total_BetChip(kMe), 300);
    receive(SC_HD_RETURN_OVERBET_CHIP{.SeatIndex_ = kMe, .ReturnChip_ = 900, .ResultChip_ = 5'600});
    EXPECT_EQ(play.Get_BetChip(kMe), 0);
    EXPECT_EQ(play.Get_Total_BetChip(kMe), 0);
    EXPECT_EQ(play.Get_MyCurChip(), 5'600);
}

// A resume during the result lays the hands as they were shown down, face up, and offers no turn.
TEST_F(HoldemSeatCards, AResumeDuringTheResultShowsTheHandsFaceUp) {
    receive(syncOf(RESULT));
    SC_HD_SYNC_DATA_GAME game;
    game.PlayState_[kMe] = game.PlayState_[kOther] = HD_PLAY_STATE::RESULT;
    std::ranges::copy(cardsOf("As Kd"), game.PocketCard_[kMe].Cards_.begin());
    std::ranges::copy(cardsOf("Qh Qs"), game.PocketCard_[kOther].Cards_.begin());
    std::ranges::copy(cardsOf("Ah 7c 2d 9s 3h"), game.CommunityCard_.begin());
    game.ActionUser_ = kOther;
    game.LeftSec_ = 5;
    receive(game);
    world.run(0.5);
    ASSERT_TRUE(card(0).node().activeInHierarchy());
    EXPECT_NE(card(0).sprite(), kBack);
    EXPECT_NE(card(1).sprite(), kBack);
    for (const Ref<BettingState_HD>& state : other().node().allInChildren<BettingState_HD>())
        EXPECT_FALSE(state->isTiming());
}

// The all-in rates that are due half a second after the show come, though the result arrives before them.
TEST_F(HoldemController, AResultDoesNotDropTheAllInRatesDue) {
    startHand();
    for (const uint8_t seat : {kOther, kMe}) {
        receive(SC_HD_RST_BET{.SeatIndex_ = seat,
                              .Act_Index_ = HD_BETTYPE::RAISE,
                              .Bet_Chip_ = 4'900,
                              .Left_Chip_ = 0,
                              .Pot_Chip_ = 9'800});
    }
    SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::ALLIN_SHOW};
    std::ranges::copy(cardsOf("Qh Qs"), shown.PocketCards_[0].Cards_.begin());
    receive(shown);
    receive(SC_HD_RST_SHOW_CARD{.SeatIndex_ = kMe, .ShowOption_ = HD_SHOW_CARD_OPTION::ALLIN_SHOW});
    world.run(0.2);
    receive(wonWhole(kOther, 9'800));
    world.run(0.4);
    EXPECT_TRUE(table.IsWinRateAll_Showed);
    EXPECT_TRUE(table.WinRates_[kOther]);
}

// The auto-rebuy amount saved opens where it was saved, each time, and OK keeps it.
TEST_F(HoldemController, TheSavedRebuyReopensAtItsAmount) {
    receive(syncOf(WAIT_START));
    play.BB_ = 100;
    UserInfoManager::Instance().PHBG_Chip_() = 50'000;
    Panel_BuyInfo_HD& dialog = *table.Panel_BuyInfo_HD_;
    dialog.AutoBuyInAmount_ = dialog.AutoBuyInAmount_Old_ = 5'400;
    dialog.IsFirstBuyinSetting = false;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        dialog.Show(10, 2'000, 9'000);
        world.run(0.5);
        EXPECT_EQ(dialog.AutoBuyInAmount_, 5'400);
        EXPECT_EQ(holdem::buyInAt(2'000, 9'000, 50'000, 100, dialog.UIProgressBar_AutoRebuy_->value()), 5'400);
        EXPECT_EQ(dialog.node().find("Label_AutoRebuyAmount_")->get<ui::Label>()->text(), "5,400");
        dialog.OnBTN_Ok();
        world.run(0.5);
        EXPECT_EQ(dialog.AutoBuyInAmount_Old_, 5'400);
    }
}

// A fold that comes while the own cards are still dealt is kept: the hand lies down, no further card joins it
// standing, and the squeeze never opens over it.
TEST_F(HoldemController, AFoldDuringTheDealLaysTheHandDown) {
    for (const int dealtBefore : {1, 2}) {
        SCOPED_TRACE(dealtBefore);
        startHand();
        for (int frame = 0; frame < 600 && table.hand().GetCardCount() < dealtBefore; ++frame)
            world.run(engine::kFrameSeconds);
        ASSERT_EQ(table.hand().GetCardCount(), dealtBefore);
        receive(
            SC_HD_RST_BET{.SeatIndex_ = kMe, .Act_Index_ = HD_BETTYPE::FOLD, .Left_Chip_ = 4'900, .Pot_Chip_ = 150});
        world.run(5);
        EXPECT_FALSE(table.hand().overlay().node().activeInHierarchy());
        EXPECT_LE(table.hand().GetCardCount(), 1);
    }
}

// A seat's word goes 2.4 s after it came though the next seat's turn begins meanwhile: no word of a street stays on
// a seat that has not acted since.
TEST_F(HoldemController, AWordGoesAtItsTimeThroughTheNextTurn) {
    startHand();
    const auto word = [this] {
        const Node& pill = *seatNode(kOther).find("BettingState_");
        return pill.activeInHierarchy() ? pill.find("Word")->get<ui::Label>()->text() : std::string();
    };
    receive(SC_HD_RST_BET{
        .SeatIndex_ = kOther, .Act_Index_ = HD_BETTYPE::CALL, .Bet_Chip_ = 50, .Left_Chip_ = 4'900, .Pot_Chip_ = 200});
    world.run(0.6);
    receive(ownTurnOf(15));
    world.run(1);
    EXPECT_EQ(word(), tr(STRING_NUMBER::WORD_CALL));
    world.run(1);
    EXPECT_EQ(word(), "");
}

// The hand number stays the last hand's after its result, through the next hand's count, until that hand names its
// own.
TEST_F(HoldemController, TheHandNumberStaysUntilTheNextHand) {
    const auto number = [this] { return table.node().find("Label_Sequence_Text_")->get<ui::Label>()->text(); };
    startHand();
    receive(wonWhole(kOther, 150));
    world.run(5);
    EXPECT_NE(number().find("Seq : 11"), std::string::npos) << number();
    receive(SC_HD_GAME_START_WILL{.LeftCount_ = 3});
    world.run(1);
    EXPECT_NE(number().find("Seq : 11"), std::string::npos) << number();
    receive(SC_HD_GAME_START{.DealerIndex_ = kOther, .GameSeq_ = 12});
    EXPECT_NE(number().find("Seq : 12"), std::string::npos) << number();
}

// The showdown says who won with what: the winner's frame, his cards, his hand's name and the amount won are on the
// table at once, and they stay into the next hand's count until the hand starts or their time is up.
TEST_F(HoldemSeatCards, TheWinnersHandNameAndAmountShowTogether) {
    startHand();
    SC_HD_FLOPCARD flop;
    std::ranges::copy(cardsOf("Ah 7c 2d"), flop.FlopCards_.begin());
    receive(flop);
    world.run(6);
    SC_HD_RST_SHOW_CARD shown{.SeatIndex_ = kOther, .ShowOption_ = HD_SHOW_CARD_OPTION::SHOW_BOTH};
    std::ranges::copy(cardsOf("Qh Qs"), shown.PocketCards_[0].Cards_.begin());
    receive(shown);
    world.run(1);
    SC_HD_GAME_RESULT result = wonWhole(kOther, 300);
    result.CurChip_[kOther] = 5'250;
    std::ranges::copy(cardsOf("Qh Qs"), result.UserCard_[kOther].Cards_.begin());
    receive(result);
    const auto together = [this] {
        const Node& name = *other().node().find("Pedigree_");
        const Node& amount = *table.node().find("ResultsOver_")->find(other().node().name())->find("Label_ResultChip_");
        return card(0).node().activeInHierarchy() && card(0).sprite() != kBack && name.activeInHierarchy() &&
               !name.find("Label_Pedigree_")->get<ui::Label>()->text().empty() && amount.activeInHierarchy() &&
               other().node().find("Winner_Animator_")->activeInHierarchy();
    };
    world.run(4.5);
    EXPECT_TRUE(together());
    receive(SC_HD_GAME_START_WILL{.LeftCount_ = 3});
    world.run(0.5);
    EXPECT_TRUE(card(0).node().activeInHierarchy());
    receive(SC_HD_GAME_START{.DealerIndex_ = kMe, .GameSeq_ = 12});
    world.run(engine::kFrameSeconds);
    EXPECT_FALSE(card(0).node().activeInHierarchy());
    EXPECT_FALSE(other().node().find("Pedigree_")->activeInHierarchy());
}

}  // namespace
}  // namespace zelk::test
