#include "games/poker/model/play_manager_pk.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/table_widgets_pk.h"
#include "support/expected_errors.h"
#include "support/playing_cards.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;
using test::cardsOf;

// Takes the first card of the parsed text, so the text must name at least one; front() of an empty
// list is undefined.
PK_GAMECARD cardOf(const char* text) {
    return cardsOf(text).front();
}

// A card that exists but whose face is not known. It is not the same as PK_GAMECARD{}, which marks
// a slot with no card in it.
constexpr PK_GAMECARD kHidden{.Shape_ = PlayingCard::kHidden, .Number_ = PlayingCard::kHidden};

TEST(PK_UserInfo, CardsGoIntoTheirSlotsOnly) {
    PK_UserInfo hand;
    // A slot can be filled once through AddCard: the king sent to slot 0 is dropped and the ace
    // stays.
    hand.AddCard(0, cardOf("As"));
    hand.AddCard(0, cardOf("Kd"));  // slot 0 is dealt already
    hand.AddCard(1, cardOf("7h"));
    EXPECT_EQ(test::textOf(hand.GetCardList()), "As 7h");
    // With two cards in hand, index 2 is the next free slot, so the change acts as a deal; index 1
    // overwrites, and index 5 would leave a gap and is ignored.
    hand.ChangeCardValue(2, cardOf("2c"));  // the next slot: dealt
    hand.ChangeCardValue(1, cardOf("Qs"));  // a dealt slot: turned over
    hand.ChangeCardValue(5, cardOf("3c"));  // beyond: nothing
    EXPECT_EQ(test::textOf(hand.GetCardList()), "As Qs 2c");
    EXPECT_EQ(hand.GetCard(-1), nullptr);
    // The hand holds three cards, indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(hand.GetCard(3), nullptr);
    // Removal works by value or by index, and later cards move up: As Qs 2c becomes As 2c, then
    // index 0 takes the ace and leaves 2c.
    hand.RemoveCard(cardOf("Qs"));
    hand.RemoveCard(0);
    EXPECT_EQ(test::textOf(hand.GetCardList()), "2c");
}

TEST(PK_UserInfo, NamesAHandOfFourCardsOrMoreOnceEachTime) {
    PK_UserInfo hand;
    // Three cards are one short of a hand that can be named, even though they already hold a pair
    // of kings.
    for (const PK_GAMECARD& card : cardsOf("Ks Kh 7s")) hand.AddCard(card);
    EXPECT_FALSE(hand.isPedigree());
    EXPECT_TRUE(hand.pedigree().empty());
    EXPECT_FALSE(hand.isPedigreeChange());

    hand.AddCard(cardOf("7h"));
    EXPECT_TRUE(hand.isPedigree());
    EXPECT_EQ(hand.GetPedigree(), PK_RANK::TWO_PAIR);
    // Two pair has a name but no effect, hence -1, while the full house below returns its rank as
    // the effect number.
    EXPECT_EQ(hand.GetPedigreeEffect(), -1);
    EXPECT_TRUE(hand.isPedigreeChange());
    // Asked again with the same four cards, the hand keeps its name but no longer counts as
    // changed, so it would not be announced twice.
    EXPECT_TRUE(hand.isPedigree());
    EXPECT_FALSE(hand.isPedigreeChange());

    // The third king turns kings and sevens into a full house, a new rank, so the change is
    // reported again.
    hand.AddCard(cardOf("Kd"));
    EXPECT_TRUE(hand.isPedigree());
    EXPECT_EQ(hand.GetPedigreeEffect(), static_cast<int>(PK_RANK::FULL_HOUSE));
    EXPECT_TRUE(hand.isPedigreeChange());

    hand.Set_BetChip(500);
    hand.Add_CurBetChip(-20);
    // The change just reported was true, so Clear has to drop that flag along with the cards and
    // the stake.
    hand.Clear();
    EXPECT_EQ(hand.CardCount(), 0);
    EXPECT_EQ(hand.Get_BetChip(), 0);
    EXPECT_FALSE(hand.isPedigreeChange());
}

class PokerModel : public testing::Test {
protected:
    // The own seat differs from 0 so that mixing up seat numbers and screen places has a chance to
    // show.
    static constexpr int kMe = 3;

    PokerModel() {
        // Starting from 0 proves that a later value was written by the model and not left over.
        UserInfoManager::Instance().PHBG_Chip_() = 0;
        sync.TableState_ = BETTING_5;
        sync.GameSeq_ = 77;
        sync.MyIndex_ = kMe;
        for (uint8_t seat : {0, 2, kMe}) {
            PK_SEAT_INFO& info = sync.SeatInfos_[seat];
            info.SeatIndex_ = seat;
            info.SeatState_ = PK_SEAT_STATE::GAMING;
            info.PlayState_ = PK_PLAY_STATE::BET_WAIT;
            // Gives each seat a different amount, 1,000 for seat 0, 3,000 for seat 2 and 4,000 for
            // the own seat, so a value taken from the wrong seat is noticed.
            info.CurChip_ = 1'000 * (seat + 1);
        }
        // Mixes the kinds of slot a sync can carry: known, hidden, empty, and known again after
        // the gap.
        sync.UserCardInfo_[0].Cards_ = {cardOf("3d"), kHidden, PK_GAMECARD{}, cardOf("9s")};
        model.MySeatIndex_ = kMe;
    }
    // Singletons outlive a test, so they are destroyed here to keep one test's chips and strings
    // out of the next.
    ~PokerModel() override { destroySingletons(); }

    // Builds the message for one newcomer, who waits for the next hand; the other entries keep
    // their defaults.
    SC_PK_JOIN_PLAYER joinOf(uint8_t seat, const char* address) const {
        SC_PK_JOIN_PLAYER joined;
        joined.UserInfo_[0].SeatIndex_ = seat;
        joined.UserInfo_[0].SeatState_ = PK_SEAT_STATE::WAIT;
        joined.IP_Address_ = address;
        return joined;
    }

    PlayManager_PK model;
    SC_PK_SYNC_DATA sync;
};

TEST_F(PokerModel, ASyncOfAHandWithoutANumberChangesNothing) {
    ASSERT_TRUE(model.Sync(sync));
    SC_PK_SYNC_DATA broken = sync;
    // In a betting round the hand must have a number. The message is refused before anything is
    // written, so the pot of 12,345 does not reach the model.
    broken.GameSeq_ = 0;
    broken.Chip_Pot_ = 12'345;
    EXPECT_FALSE(model.Sync(broken));
    EXPECT_EQ(model.PK_TABLE_STATE_, BETTING_5);
    EXPECT_EQ(model.Chip_Pot_, 0);

    // Between hands there is no hand to number, so the same zero is accepted.
    for (const PK_TABLE_STATE state : {WAIT, RESULT}) {
        broken.TableState_ = state;
        EXPECT_TRUE(model.Sync(broken));
    }
}

TEST_F(PokerModel, ASyncSeatsThePlayersAndDealsTheirCards) {
    // A known card, a hidden one that becomes the face-down placeholder, an empty slot skipped.
    sync.SeatInfos_[2].SeatState_ = PK_SEAT_STATE::WAIT;
    // Seat 2 only waits, so this ace must not be dealt even though the message carries it.
    sync.UserCardInfo_[2].Cards_[0] = cardOf("Ah");
    ASSERT_TRUE(model.Sync(sync));
    // The middle ace is the face-down placeholder for the hidden card, not a card the server
    // named; the empty slot leaves no gap before the nine.
    EXPECT_EQ(test::textOf(model.GetUserInfo(0).GetCardList()), "3d As 9s");
    EXPECT_EQ(model.GetUserInfo(2).CardCount(), 0);  // not in this hand
    EXPECT_TRUE(model.GetSeatTaken(2));
    // The own seat's 4,000 chips are copied to the user's account as part of the sync.
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 4'000);
    EXPECT_FALSE(model.GetSeatTaken(5));
    EXPECT_TRUE(model.isGamePlay(0));
    EXPECT_FALSE(model.isGamePlay(2));

    // The server says seat 2 has gone: it is empty, and the next player may take it.
    sync.SeatInfos_[2].SeatState_ = PK_SEAT_STATE::LOG_OUT;
    ASSERT_TRUE(model.Sync(sync));
    EXPECT_FALSE(model.GetSeatTaken(2));
    EXPECT_EQ(model.GetPersonCount(), 2);
    EXPECT_TRUE(model.JoinUser(joinOf(2, "10.0.0.2")));
    // A second join to the taken seat is refused quietly: it is no fault of the client's.
    EXPECT_FALSE(model.JoinUser(joinOf(2, "10.0.0.3")));
    EXPECT_EQ(test::takeLoggedErrors(), std::vector<std::string>{});
    // The refused join has not overwritten the address of the player already seated.
    EXPECT_EQ(model.IP_Address_[2], "10.0.0.2");
}

TEST_F(PokerModel, SeatsThatShareAnAddressAreMarkedTogether) {
    sync.TableState_ = WAIT;
    // Empties the fixture's seats, so the joins below are the only players and the only addresses.
    for (PK_SEAT_INFO& info : sync.SeatInfos_) info.SeatState_ = PK_SEAT_STATE::NONE;
    ASSERT_TRUE(model.Sync(sync));
    model.JoinUser(joinOf(0, "10.0.0.1"));
    model.JoinUser(joinOf(3, "10.0.0.1"));
    model.JoinUser(joinOf(2, ""));
    model.JoinUser(joinOf(4, ""));
    const auto groups = [&] {
        std::vector<int> all;
        for (int seat = 0; seat < 5; ++seat) all.push_back(model.Get_IP_Type(seat));
        return all;
    };
    // Seats 0 and 3 share an address and get the same group number, 1; a seat with no partner gets
    // 0.
    EXPECT_EQ(groups(), (std::vector{1, 0, 0, 1, 0}));
    // A group needs two seats: when seat 3 leaves, the mark on seat 0 goes too.
    model.LeaveUser(3);
    EXPECT_EQ(groups(), (std::vector{0, 0, 0, 0, 0}));
    EXPECT_EQ(model.GetPersonCount(), 3);
}

TEST_F(PokerModel, TheStrongestOpenCardLeadsTheFirstRound) {
    struct Case {
        const char* cards;
        int lead;
    };
    // The ace beats the king whatever the suit. For equal numbers the suit decides: the spade
    // beats the heart, and the diamond beats the club.
    for (const auto& [cards, lead] : {Case{"7s Ah Ks", 1}, Case{"Kh Ks", 1}, Case{"Qc Qd 2s", 1}}) {
        const auto open = cardsOf(cards);
        for (uint8_t seat = 0; seat < open.size(); ++seat) model.AddZelkCard(seat, open[seat]);
        EXPECT_TRUE(model.TakeFirstLead()) << cards;
        EXPECT_EQ(model.ZelkIndex_, lead) << cards;
        // Naming a lead uses up the collected cards, so the next case starts from an empty list.
        EXPECT_TRUE(model.zelkCards().empty());
    }
    // One card alone names nobody.
    model.ZelkIndex_ = 4;
    model.AddZelkCard(0, cardOf("As"));
    EXPECT_FALSE(model.TakeFirstLead());
    EXPECT_EQ(model.ZelkIndex_, 4);
}

TEST_F(PokerModel, TheFirstCardsTakeTheAntesAndTheChoicesKeepUntilTheDealEnds) {
    ASSERT_TRUE(model.Sync(sync));
    SC_PK_FIRST_CARD first{.ChooseTime_ = 20, .MyCard_ = {cardOf("As"), cardOf("Kd"), cardOf("7h"), cardOf("2c")}};
    // Seats 0, 2 and 3 pay 100 each, which makes the pot of 300; seats 1 and 4 are empty and pay
    // nothing.
    first.Bet_Chip_ = {100, 0, 100, 100, 0};
    first.User_Chip_ = {900, 0, 2'900, 3'900, 0};
    model.TakeFirstCard(first);
    EXPECT_EQ(model.Chip_Pot_, 300);
    EXPECT_EQ(model.GetPlayState(2), PK_PLAY_STATE::CHOOSE_CARD_DRAW);
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), 3'900);
    // The message holds faces for the own seat only, so round 1 gives the own king, while for
    // another seat it gives the placeholder.
    EXPECT_EQ(model.FirstCardOf(first, kMe, 1), cardOf("Kd"));
    EXPECT_EQ(model.FirstCardOf(first, 0, 1), PlayManager_PK::kFaceDown);

    // Deals seat 0 four placeholders. The cards it held from the sync are gone by now, or the list
    // below would be longer.
    for (int round = 0; round < 4; ++round) model.GetUserInfo(0).AddCard(model.FirstCardOf(first, 0, round));
    // Both choices are only kept here; they take effect in ApplyKeptChoices. Of four placeholders
    // one is discarded and one turns into the jack, which leaves As As Jc.
    model.SetDrwaCard(0, kHidden);
    model.SetOpenCard(0, cardOf("Jc"));
    const auto applied = model.ApplyKeptChoices(0);
    EXPECT_TRUE(applied.discarded && applied.opened);
    EXPECT_EQ(test::textOf(model.GetUserInfo(0).GetCardList()), "As As Jc");
    // Returns the number of cards added: three are held and four wanted, so one.
    EXPECT_EQ(model.FillFaceDown(0, 4), 1);
}

// Forged antes of the most at every seat: the pot stops at it and each seat shows its stake as sent.
TEST_F(PokerModel, AntesNearTheLimitStopThePotAtIt) {
    ASSERT_TRUE(model.Sync(sync));
    SC_PK_FIRST_CARD first{.ChooseTime_ = 20, .MyCard_ = {cardOf("As"), cardOf("Kd"), cardOf("7h"), cardOf("2c")}};
    // Two such stakes already exceed the range of int64_t, and signed overflow is undefined, so
    // the sum has to be limited while it is built.
    first.Bet_Chip_.fill(INT64_MAX);
    model.TakeFirstCard(first);
    EXPECT_EQ(model.Chip_Pot_, INT64_MAX);
    EXPECT_EQ(model.Get_BetChip(2), INT64_MAX);
}

TEST_F(PokerModel, EachCardGoesToTheSeatsStillInTheHandFromTheLead) {
    ASSERT_TRUE(model.Sync(sync));
    model.ChangePlayState(2, PK_PLAY_STATE::DIE);
    model.ZelkIndex_ = 3;
    SC_PK_CARD_ADD added{.TableState_ = DRAW_CARD_6};
    // The array is indexed by seat. Seats 1 and 2 are given cards on purpose, to show that an
    // empty seat and a folded one are passed over.
    added.AddCard_ = {cardOf("5c"), cardOf("6c"), cardOf("8c"), kHidden, PK_GAMECARD{}};
    // Going round from seat 3 the order is 3, 4, 0, 1, 2; only 3 and 0 are still in the hand.
    EXPECT_EQ(model.DealOrder(added), (std::vector{3, 0}));
    model.TakeCardAdd(added);
    // Three cards from the sync and one more. The own seat had none, and its hidden card counts as
    // one.
    EXPECT_EQ(model.GetUserInfo(0).CardCount(), 4);
    EXPECT_EQ(model.GetUserInfo(kMe).CardCount(), 1);
    EXPECT_EQ(model.PK_TABLE_STATE_, DRAW_CARD_6);
    // No lead seat, or seat 0: from seat 0.
    model.ZelkIndex_ = PlayManager_PK::kNoLeadSeat;
    EXPECT_EQ(model.SeatsFromLead(), (std::array{0, 1, 2, 3, 4}));
}

TEST_F(PokerModel, ABetShowsItsWordAndSoundAndMayOfferAReservation) {
    ASSERT_TRUE(model.Sync(sync));
    struct Case {
        const char* what;
        uint8_t seat;
        PK_ACTION action;
        int64_t chips, left;
        STRING_NUMBER word;
        SOUND_NUMBER sound, thenSound;
        bool allIn, offersReserve;
    };
    // Stands in the table for a bet that is not followed by a second sound.
    const SOUND_NUMBER none = BetShown_PK::kNoSound;
    // The word follows from the chips as well as the action: a call that leaves 0 is shown as all
    // in, while a seat that stakes 0 with 0 left merely calls or checks. A reservation is offered
    // when another seat raises or goes all in with this bet, never for the own bet. The cases
    // share one model, so seat 2 has run out of chips before its two later rows.
    const Case cases[] = {
        {"a half", 0, PK_ACTION::HALF, 300, 700, STRING_NUMBER::WORD_HALF, SOUND_NUMBER::BET_HALF, none, false, true},
        {"the own half", kMe, PK_ACTION::HALF, 300, 700, STRING_NUMBER::WORD_HALF, SOUND_NUMBER::BET_HALF, none, false,
         false},
        {"a call", 0, PK_ACTION::CALL, 300, 700, STRING_NUMBER::WORD_CALL, SOUND_NUMBER::BET_CALL, none, false, false},
        {"a call of all", 2, PK_ACTION::CALL, 300, 0, STRING_NUMBER::WORD_ALLIN, SOUND_NUMBER::ALL_IN,
         SOUND_NUMBER::BET_ALLIN, true, true},
        {"all in already, calls", 2, PK_ACTION::CALL, 0, 0, STRING_NUMBER::WORD_CALL, SOUND_NUMBER::BET_CALL, none,
         true, false},
        {"all in already, checks", 2, PK_ACTION::HALF, 0, 0, STRING_NUMBER::WORD_CHECK, SOUND_NUMBER::BET_CHECK, none,
         true, false},
        {"a fold", 0, PK_ACTION::DIE, 0, 700, STRING_NUMBER::WORD_DIE, SOUND_NUMBER::BET_DIE, none, false, false},
    };
    for (const Case& c : cases) {
        // Stakes from the previous case would otherwise still count in this one.
        model.ClearRoundBets();
        const BetShown_PK shown = model.TakeBet(SC_PK_RST_BET{{.SeatIndex_ = c.seat,
                                                               .Act_Index_ = c.action,
                                                               .Bet_Chip_ = c.chips,
                                                               .Left_Chip_ = c.left,
                                                               .Pot_Chip_ = 5'000}});
        EXPECT_EQ(shown.word, c.word) << c.what;
        EXPECT_EQ(shown.sound, c.sound) << c.what;
        EXPECT_EQ(shown.thenSound, c.thenSound) << c.what;
        EXPECT_EQ(shown.allIn, c.allIn) << c.what;
        EXPECT_EQ(shown.offersReserve, c.offersReserve) << c.what;
        EXPECT_EQ(model.GetCurChip(c.seat), c.left) << c.what;
        // The seat says the same once the table is drawn again, while another seat acts.
        model.Cur_Act_Index_ = 4;
        EXPECT_EQ(seatWord(model, c.seat, true), c.word) << c.what;
    }
    // The pot is taken from the message and not summed up: seven bets that each report 5,000 leave
    // 5,000.
    EXPECT_EQ(model.Chip_Pot_, 5'000);
    EXPECT_TRUE(model.isDie(0));

    SC_PK_CHOOSE_BET turn{{.TableState_ = BETTING_7, .SeatIndex_ = kMe}};
    // With every amount at -1 the call must come out as 0, not as a negative sum.
    turn.Bet_Amount_.fill(-1);
    EXPECT_EQ(model.TakeChooseBet(turn), 10);
    EXPECT_EQ(model.Chip_Call_, 0);
    EXPECT_EQ(model.GetPlayState(kMe), PK_PLAY_STATE::BET);
    // The same message for another round gives 7 instead of 10, so the returned value depends on
    // the table state.
    turn.TableState_ = BETTING_4;
    EXPECT_EQ(model.TakeChooseBet(turn), 7);
}

// Records what the model asks to be played, so that announcements can be counted without a scene.
// The two stop calls are not recorded.
struct EffectsSeen : PedigreeEffects_PK {
    void playHandName(PK_RANK rank) override { said.push_back(rank); }
    void cheer() override { ++cheers; }
    void particle(int place, int number) override { particles.emplace_back(place, number); }
    void animation(int number) override { animations.push_back(number); }
    void stopParticles() override {}
    void stopAnimations() override {}

    std::vector<PK_RANK> said;
    int cheers = 0;
    std::vector<std::pair<int, int>> particles;
    std::vector<int> animations;
};

TEST_F(PokerModel, HandClassesAreAnnouncedOnceUnlessTheResultAsks) {
    ASSERT_TRUE(model.Sync(sync));
    EffectsSeen effects;
    // The model is given the address, so the recorder has to live for as long as hands are
    // announced.
    model.setEffects(&effects);
    // The sync dealt the own seat nothing, so these four cards are the whole hand: three nines.
    for (const PK_GAMECARD& card : cardsOf("9h 9c 9d 4s")) model.GetUserInfo(kMe).AddCard(card);
    EXPECT_TRUE(model.Play_Pedigree_Effect(true, kMe, false));
    EXPECT_EQ(effects.animations, (std::vector{0}));
    EXPECT_EQ(effects.cheers, 0);  // the own hand cheers from a full house up
    // The hand has not changed, so nothing is played; the last argument of the next call forces
    // the repeat, which brings the names spoken to two.
    EXPECT_FALSE(model.Play_Pedigree_Effect(true, kMe, false));
    EXPECT_TRUE(model.Play_Pedigree_Effect(true, kMe, true));
    EXPECT_EQ(effects.said.size(), 2);

    // Another seat: a particle over its screen place and a cheer from three of a kind.
    for (const PK_GAMECARD& card : cardsOf("9h 9c")) model.GetUserInfo(0).AddCard(card);
    EXPECT_TRUE(model.Play_Pedigree_Effect(false, 0, false));
    EXPECT_EQ(effects.particles, (std::vector{std::pair{model.screenPlaceOf(0), 3}}));
    EXPECT_EQ(effects.cheers, 1);
}

TEST_F(PokerModel, TheResultHistoryNamesEverySeatWithANickname) {
    ASSERT_TRUE(model.Sync(sync));
    model.ChangePlayState(2, PK_PLAY_STATE::DIE);
    SC_PK_GAME_RESULT result;
    result.UserNick_[0].UserName_ = "ann";
    result.UserNick_[2].UserName_ = "bob";
    result.UserNick_[kMe].UserName_ = "me";
    result.Rank_ = {1, 0, 0, 2, 0};
    result.BetChip_ = {400, 0, 100, 400, 0};
    result.GetChip_ = {900, 0, 0, 0, 0};
    const auto cards = cardsOf("Ks Kh 7s 7h 2c 3d 9s");
    // Copies seven cards without a bounds check, so the destination must have room for that many.
    std::ranges::copy(cards, result.UserCard_[0].Cards_.begin());
    const auto lines = model.ResultHistory(result);
    // Seats 1 and 4 have no nickname and get no line; the others follow in seat order.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].name, "ann");
    EXPECT_FALSE(lines[0].hand.empty());
    // A winner's line shows the chips received, without taking off the 400 staked. The other lines
    // show the stake as a loss.
    EXPECT_EQ(lines[0].amount, 900);
    EXPECT_EQ(lines[1].hand, tr(STRING_NUMBER::WORD_DIE));
    EXPECT_EQ(lines[1].amount, -100);
    EXPECT_EQ(lines[2].amount, -400);

    // Won because everybody else folded: the hand is named a win.
    result.Rank_ = {1, 0, 0, 0, 0};
    EXPECT_EQ(model.ResultHistory(result)[0].hand, tr(STRING_NUMBER::WORD_WIN));

    result.ResultLevel_[0] = 9;
    model.GetUserInfo(0).SeatInfo_.Level_ = 8;
    // LevelledUp compares the level in the result, 9, with the 8 still at the seat, so it is asked
    // before ApplyLevels writes the new level.
    model.TakeResult(result);
    EXPECT_EQ(model.LevelledUp(), (std::vector{0}));
    model.ApplyLevels();
    EXPECT_EQ(model.GetLevel(0), 9);
    EXPECT_EQ(model.PK_TABLE_STATE_, RESULT);
}

TEST_F(PokerModel, RemembersTheTablesTriedInOneRoom) {
    TableDataInfo_PK a, b, c;
    a.RoomType_ = b.RoomType_ = 1;
    c.RoomType_ = 2;
    a.PlayerCount_ = b.PlayerCount_ = c.PlayerCount_ = 3;
    // The list keeps pointers: a is entered once although it is tried twice, while b is a separate
    // entry because it is another object. The tables must outlive the list.
    model.Rem_InTableIndex(a);
    model.Rem_InTableIndex(a);
    model.Rem_InTableIndex(b);
    EXPECT_EQ(model.triedTables(), (std::vector<const TableDataInfo_PK*>{&a, &b}));
    // A table from another room drops what was remembered and starts a new list with itself.
    model.Rem_InTableIndex(c);
    EXPECT_EQ(model.triedTables(), (std::vector<const TableDataInfo_PK*>{&c}));
    TableDataInfo_PK empty;
    // The same room as c, so it is the lack of players, not a change of room, that restarts the
    // list here.
    empty.RoomType_ = 2;
    model.Rem_InTableIndex(empty);
    EXPECT_EQ(model.triedTables(), (std::vector<const TableDataInfo_PK*>{&empty}));
}

TEST_F(PokerModel, AChangeOfTableTakesTheFullestUntriedTableWithCompany) {
    struct Row {
        int index, room, players;
        int64_t limit;
    };
    // References into a map stay valid while more rows are inserted, which matters because the
    // model remembers tables by address.
    std::map<int, TableDataInfo_PK> tables;
    for (const Row& row : {Row{1, 1, 2, 500}, Row{2, 1, 4, 500}, Row{3, 1, 5, 500}, Row{4, 2, 4, 500},
                           Row{5, 1, 0, 500}, Row{6, 1, 4, 0}, Row{7, 1, 3, 500}}) {
        TableDataInfo_PK& table = tables[row.index];
        table.TableIndex_ = row.index;
        table.RoomType_ = row.room;
        table.PlayerCount_ = row.players;
        table.BetLimit_ = row.limit;
    }
    model.TableIndex_ = 7;
    const auto chosen = [&](bool unlimited) {
        const TableDataInfo_PK* table = model.ChooseChangeTable(tables, 1, unlimited);
        // No table has index 0, so it can stand for no choice.
        return table ? table->TableIndex_ : 0;
    };
    // Full, in another room, the present one: never. Four players and the lower index first.
    EXPECT_EQ(chosen(true), 2);
    EXPECT_EQ(chosen(false), 2);
    model.Rem_InTableIndex(tables[2]);
    // Table 6 has a limit of 0, which counts as unlimited. It is next in line when such tables are
    // allowed; otherwise the choice falls to table 1 with two players.
    EXPECT_EQ(chosen(true), 6);
    EXPECT_EQ(chosen(false), 1);
    model.Rem_InTableIndex(tables[1]);
    // Only the empty table is left untried.
    EXPECT_EQ(chosen(false), 5);
    // Trying an empty table starts the list again.
    model.Rem_InTableIndex(tables[5]);
    EXPECT_EQ(chosen(false), 2);
    // No table is in room 3, so the result is null and the caller has to check for it.
    EXPECT_EQ(model.ChooseChangeTable(tables, 3, true), nullptr);
}

}  // namespace
}  // namespace zelk
