/*
 * Exercises the hold'em table model with no server or screen: server packets are built by hand as
 * plain structs, handed to PlayManager_HD, and the seats, chips and cards are read back through
 * its queries. The HoldemModel tests start with an empty manager, while the player's id sits in
 * the UserInfoManager singleton, and a seat taken under that id becomes the own seat. The pot,
 * flight and slider arithmetic needs no manager, so plain tables of cases check it.
 */
#include "games/holdem/model/play_manager_hd.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "foundation/user_info_manager.h"
#include "support/expected_errors.h"
#include "support/playing_cards.h"

namespace zelk::test {
namespace {

// The 5,000 chips are the starting stack that the bet tests compare with. The id is taken by value
// and moved in, so a literal or a string can be passed.
HD_SEAT_INFO seatOf(uint8_t seat, std::string id, HD_SEAT_STATE state = HD_SEAT_STATE::JOINED_TABLE) {
    HD_SEAT_INFO info;
    info.SeatIndex_ = seat;
    info.UserID_ = std::move(id);
    info.SeatState_ = state;
    info.CurChip_ = 5'000;
    return info;
}

// GoogleTest builds a new fixture for each test, so nobody is seated when a test body starts.
class HoldemModel : public testing::Test {
protected:
    // The id has to be there before a seat is taken. It is "Me" while the tests seat "me", so the
    // own seat is found only if case is ignored.
    HoldemModel() { UserInfoManager::Instance().UserID_ = "Me"; }
    // The singleton outlives the fixture, and without this the id would still be set for tests
    // that run later in the same process.
    ~HoldemModel() override { UserInfoManager::Instance().UserID_.clear(); }

    // A failed ASSERT_TRUE returns from this helper only; the test that called it goes on. Without
    // an address the seat belongs to no address group.
    void seat(uint8_t index, const std::string& id, std::string_view ip = {}) {
        ASSERT_TRUE(play.TakeSeat(seatOf(index, id), {}, ip));
    }

    PlayManager_HD play;
};

// The own seat shows at place 4 and the others turn round it; before the player sits, a seat shows as itself.
TEST_F(HoldemModel, SeatsTurnRoundTheOwnOne) {
    struct Case {
        int own, seat, place;
    };
    // The place is (seat - own + 4) modulo 9. With the own seat 7, seat 0 gives -3, which wraps to
    // 6; with the own seat 0, seat 8 gives 12, which wraps to 3.
    for (const Case c : {Case{7, 7, 4}, {7, 0, 6}, {7, 3, 0}, {0, 8, 3}, {2, 0, 2}, {2, 5, 7}}) {
        // A table for each case, so that the own seat of one does not carry over to the next and
        // play stays without one for the last check.
        PlayManager_HD table;
        ASSERT_TRUE(table.TakeSeat(seatOf(static_cast<uint8_t>(c.own), "me"), {}, ""));
        EXPECT_EQ(table.GetScreenSeatIndex(c.seat), c.place) << c.own << " " << c.seat;
    }
    EXPECT_EQ(play.GetScreenSeatIndex(5), 5);
}

TEST_F(HoldemModel, SeatsOutsideTheTableAreNobodys) {
    seat(3, "ann");
    // One below the first seat, one past the last of nine, and the largest value the uint8_t seat
    // number of a packet can hold.
    for (const int outside : {-1, 9, 255}) {
        EXPECT_FALSE(play.GetSeatTaken(outside));
        EXPECT_EQ(play.GetUserInfo(outside), nullptr);
        EXPECT_FALSE(play.isGamePlay(outside));
        EXPECT_FALSE(play.isDie(outside));
        EXPECT_FALSE(play.isMy(outside));
    }
    // The refusal must leave no trace: the count below is still ann alone.
    EXPECT_FALSE(play.TakeSeat(seatOf(9, "bob"), {}, ""));
    EXPECT_EQ(play.GetUserCount(), 1);
}

TEST_F(HoldemModel, ATakenSeatIsRefusedAndACaseVariantIdReusesItsPlayer) {
    seat(3, "ann");
    EXPECT_FALSE(play.TakeSeat(seatOf(3, "bob"), {}, ""));
    // A seat taken twice is the server's fault, a warning and no error of the client's.
    EXPECT_TRUE(takeLoggedErrors().empty());
    // The seat is given up first. The id then returns in capitals, and the count of one shows that
    // "ANN" is not a second player beside "ann".
    play.LeaveUser(3);
    seat(5, "ANN");
    EXPECT_EQ(play.GetUserCount(), 1);
    EXPECT_NE(play.GetUserInfo(5), nullptr);
    EXPECT_EQ(play.GetUserInfo(3), nullptr);
}

// The next one to sit where the player sat is not the player.
TEST_F(HoldemModel, LosingTheOwnSeatForgetsIt) {
    seat(2, "me");
    EXPECT_EQ(play.MySeatIndex_, 2);
    play.LeaveUser(2);
    // -1 stands for no own seat, the state before the player first sat down.
    EXPECT_EQ(play.MySeatIndex_, -1);
    seat(2, "bob");
    EXPECT_FALSE(play.isMy(2));
    // Seats show as themselves again. Had seat 2 been remembered, seat 0 would show at place 2.
    EXPECT_EQ(play.GetScreenSeatIndex(0), 0);
}

TEST_F(HoldemModel, SameAddressGroupsAreNumberedByTheirFirstSeat) {
    for (uint8_t s = 0; s < 5; ++s) seat(s, "p" + std::to_string(s), s < 3 ? "1.1.1.1" : "2.2.2.2");
    seat(6, "lone", "");
    seat(7, "other", "");
    // A group's number is its lowest seat plus one: seats 0 to 2 give 1, seats 3 and 4 give 3.
    // Zero means no group, and the empty addresses of seats 6 and 7 do not count as equal.
    const std::vector<int> expected{1, 1, 1, 3, 3, 0, 0, 0, 0};
    for (int s = 0; s < 9; ++s) EXPECT_EQ(play.Get_IP_Type(s), expected[s]) << s;
}

TEST_F(HoldemModel, ANewPlayerIsOutUntilTheDeal) {
    seat(1, "ann");
    seat(4, "me");
    play.HD_TABLE_STATE_ = HD_TABLE_STATE::BLIND;
    // Posting a blind does not bring a newcomer into the hand; only the deal below does.
    play.ChangePlayState(1, HD_PLAY_STATE::BLIND);
    EXPECT_TRUE(play.isDie(1));
    SC_HD_POCKETCARD dealt;
    // PlayUser_ goes by seat, and 1 marks a seat that is dealt in.
    dealt.PlayUser_[1] = dealt.PlayUser_[4] = 1;
    // The packet's first hand is the player's own, whatever the seat: it lands at seat 4.
    std::ranges::copy(cardsOf("As Kd"), dealt.PocketCards_[0].Cards_.begin());
    play.TakePocketCards(dealt);
    EXPECT_FALSE(play.isDie(1));
    EXPECT_TRUE(play.isGamePlay(1));
    EXPECT_EQ(textOf(play.GetUserInfo(4)->GameCards_), "As Kd");
    // The cards of the others are not in the packet, yet their number is known, so two can be
    // shown for ann.
    EXPECT_EQ(play.GetUserInfo(1)->CardCount(), 2);

    // Sitting out takes a seat out of play in the middle of a hand, though it was dealt in.
    play.ChangeSeatState(1, HD_SEAT_STATE::SIT_OUT);
    EXPECT_FALSE(play.isGamePlay(1));
    // Between hands nobody is in play, not even seat 4, which is still seated and was dealt in.
    play.HD_TABLE_STATE_ = HD_TABLE_STATE::WAIT_START;
    EXPECT_FALSE(play.isGamePlay(4));
}

// After a sync in mid-hand, whoever is in the hand and has not folded plays on.
TEST_F(HoldemModel, AHandSyncKeepsTheLivePlayersInIt) {
    SC_HD_SYNC_DATA sync;
    sync.TableState_ = HD_TABLE_STATE::TURN;
    // No such seat exists; the model falls back to seat 0 and does not keep a number that would
    // index past the table.
    sync.DealerIndex_ = 200;
    // SeatInfos_ is a list in which each entry names its own seat, so entry 1 is seat 5. The
    // arrays of the hand packet below go by seat number instead.
    sync.SeatInfos_[0] = seatOf(0, "me");
    sync.SeatInfos_[1] = seatOf(5, "ann");
    sync.SeatInfos_[2] = seatOf(7, "bob");
    // Sync comes first because it seats the players whose states and bets SyncGame then fills in
    // by seat.
    play.Sync(sync);
    EXPECT_EQ(play.DealerIndex_, 0);
    EXPECT_EQ(play.MySeatIndex_, 0);

    SC_HD_SYNC_DATA_GAME game;
    game.PlayState_[0] = HD_PLAY_STATE::BET;
    game.PlayState_[5] = HD_PLAY_STATE::FOLDED;
    game.PlayState_[7] = HD_PLAY_STATE::ALL_IN;
    game.RoundBet_[7] = 300;
    std::ranges::copy(cardsOf("Ah Kh"), game.PocketCard_[0].Cards_.begin());
    // Four cards for the turn. The fifth place stays unset and must not show up as a card in the
    // text compared below.
    std::ranges::copy(cardsOf("2c 3c 4c 5c"), game.CommunityCard_.begin());
    game.ActionUser_ = 0;
    game.CallAmount_ = 300;
    game.MinRaise_ = 600;
    game.MaxRaise_ = 4'700;
    play.SyncGame(game);
    EXPECT_FALSE(play.isDie(0));
    EXPECT_TRUE(play.isDie(5));
    // A player who is all in can act no more but is still in the hand, unlike one who folded.
    EXPECT_FALSE(play.isDie(7));
    EXPECT_EQ(play.Get_BetChip(7), 300);
    EXPECT_EQ(textOf(play.CommunityCard_), "2c 3c 4c 5c");
    EXPECT_EQ(play.Chip_Call_, 300);
    EXPECT_EQ(play.Chip_Raise_, 600);
    EXPECT_EQ(play.Chip_Max_Raise_, 4'700);
}

// A strong hand's badge for the own seat and a burst over another, at its screen place; each once for a new hand,
// and the own one again at the result. A weak hand shows nothing; a folded seat nothing at all.
TEST_F(HoldemModel, StrongHandsShowTheirBadgeOrBurst) {
    // Stands in for the real effects and writes down each call, so that the test can compare what
    // was played, where and in which order.
    struct Shown : PedigreeEffects_HD {
        void cheer() override { ++cheers; }
        void particle(int screenPlace, int number) override { bursts.emplace_back(screenPlace, number); }
        void animation(int number) override { badges.push_back(number); }
        void sound(SOUND_NUMBER id) override { named.push_back(id); }
        int cheers = 0;
        std::vector<SOUND_NUMBER> named;
        std::vector<std::pair<int, int>> bursts;
        std::vector<int> badges;
    } shown;
    // The manager gets the address, so shown has to stay alive through the effect calls below.
    play.SetEffects(&shown);
    seat(1, "ann");
    seat(4, "me");
    seat(6, "bob");
    play.HD_TABLE_STATE_ = HD_TABLE_STATE::BLIND;
    SC_HD_POCKETCARD dealt;
    // The deal brings the three seats into the hand. Their cards are written in afterwards, so
    // that each holds a known class on this board.
    dealt.PlayUser_[1] = dealt.PlayUser_[4] = dealt.PlayUser_[6] = 1;
    play.TakePocketCards(dealt);
    play.HD_TABLE_STATE_ = HD_TABLE_STATE::FLOP;
    play.CommunityCard_ = cardsOf("9h 9c 2h");
    play.GetUserInfo(4)->GameCards_ = cardsOf("9s Kd");
    play.GetUserInfo(1)->GameCards_ = cardsOf("Ah 5h");
    play.GetUserInfo(6)->GameCards_ = cardsOf("Ac Kc");

    EXPECT_TRUE(play.Play_Pedigree_Effect(true, 4, false));
    EXPECT_FALSE(play.Play_Pedigree_Effect(true, 4, false)) << "the same hand again";
    EXPECT_TRUE(play.Play_Pedigree_Effect(true, 4, true)) << "at the result";
    // Both calls that returned true showed a badge, the repeated one none. Badges count from three
    // of a kind as 0, while a burst carries the class number itself, 5 for a flush.
    EXPECT_EQ(shown.badges, (std::vector<int>{0, 0}));

    play.CommunityCard_ = cardsOf("9h 9c 2h 7h");
    EXPECT_TRUE(play.Play_Pedigree_Effect(true, 1, false));
    // With the own seat at 4 nothing is turned, so seat 1 is also place 1.
    EXPECT_EQ(shown.bursts, (std::vector<std::pair<int, int>>{{1, 5}})) << "a flush over ann's place";
    // The result is true because the hand is new for this seat, not because an effect was shown.
    EXPECT_TRUE(play.Play_Pedigree_Effect(true, 6, false)) << "a pair: nothing to show";
    EXPECT_EQ(shown.bursts.size(), 1u);
    // Two for the own three of a kind and one for the flush; the pair brings none.
    EXPECT_EQ(shown.cheers, 3);
    // Each strong hand is named after its cheer, and a weak one too when a sound is asked for.
    using enum SOUND_NUMBER;
    EXPECT_EQ(shown.named, (std::vector{PK_HAND_TRIPLE, PK_HAND_TRIPLE, PK_HAND_FLUSH, PK_HAND_ONE_PAIR}));
    play.CommunityCard_ = cardsOf("9h 9c 2h 7h Kd");
    EXPECT_TRUE(play.Play_Pedigree_Effect(false, 6, false)) << "two pair now";
    EXPECT_EQ(shown.named.size(), 4u) << "no sound asked for";

    play.ChangePlayState(1, HD_PLAY_STATE::FOLDED);
    play.CommunityCard_ = cardsOf("9h 9c 2h 7h 3h");
    EXPECT_FALSE(play.Play_Pedigree_Effect(true, 1, false));
    EXPECT_FALSE(play.Play_Pedigree_Effect(true, 5, false)) << "an empty seat";
}

// Every class of hand has its name, and nothing else has one.
TEST(HoldemHandNames, EachClassIsNamed) {
    using enum SOUND_NUMBER;
    // The classes run from 0, a high card, to 9, a royal flush. The numbers just outside give no
    // sound instead of a wrong one.
    EXPECT_EQ(PlayManager_HD::pedigreeSound(0), PK_HAND_HIGHCARD);
    EXPECT_EQ(PlayManager_HD::pedigreeSound(7), PK_HAND_FOURCARDS);
    EXPECT_EQ(PlayManager_HD::pedigreeSound(9), PK_HAND_R_STRAIGHT_FLUSH);
    EXPECT_EQ(PlayManager_HD::pedigreeSound(10), std::nullopt);
    EXPECT_EQ(PlayManager_HD::pedigreeSound(-1), std::nullopt);
}

// The hand's name needs both hole cards; an effect comes from three of a kind up, once for each new name.
TEST_F(HoldemModel, AHandIsNamedOverTheBoard) {
    HD_UserInfo user;
    const std::vector<HD_GAMECARD> board = cardsOf("9h 9c 2d");
    // A board alone makes no hand, even with a pair lying on it, and the name stays empty.
    EXPECT_FALSE(user.isPedigree(board));
    EXPECT_EQ(user.GetPedigreeStr(board), "");
    user.GameCards_ = cardsOf("9s Kd");
    // This call works out the hand and stores it; the getters below take no board and report what
    // it stored, so it must be repeated after the cards change.
    ASSERT_TRUE(user.isPedigree(board));
    EXPECT_EQ(user.GetPedigree(), HandClass::THREE_OF_A_KIND);
    EXPECT_EQ(user.GetPedigreeEffect(), 3);
    EXPECT_FALSE(user.Pedigree_.empty());
    // Asking uses the change up: the first call says true, the second false until another hand is
    // worked out.
    EXPECT_TRUE(user.isPedigreeChange());
    EXPECT_FALSE(user.isPedigreeChange());
    user.GameCards_ = cardsOf("As Kd");
    ASSERT_TRUE(user.isPedigree(board));
    // Only the board's pair of nines is left, too weak for an effect and hence -1, but the new
    // name still counts as a change.
    EXPECT_EQ(user.GetPedigreeEffect(), -1);
    EXPECT_TRUE(user.isPedigreeChange());
    user.Clear();
    EXPECT_TRUE(user.Pedigree_.empty());
}

TEST_F(HoldemModel, ARefusedBetChangesNothing) {
    seat(4, "me");
    play.Chip_Pot_ = 300;
    // The amounts are those of an accepted bet, so a refusal that let even one through would show.
    // Later only Result_ is changed and the same packet goes in again.
    SC_HD_RST_BET bet{.Result_ = HD_BET_RESULT::FAILED_CHIP,
                      .SeatIndex_ = 4,
                      .Act_Index_ = HD_BETTYPE::RAISE,
                      .Bet_Chip_ = 900,
                      .Left_Chip_ = 4'100,
                      .Pot_Chip_ = 1'200};
    EXPECT_FALSE(play.TakeBet(bet));
    EXPECT_EQ(play.Chip_Pot_, 300);
    EXPECT_EQ(play.Get_MyCurChip(), 5'000);
    EXPECT_EQ(play.Get_BetChip(4), 0);
    bet.Result_ = HD_BET_RESULT::SUCCEED;
    EXPECT_TRUE(play.TakeBet(bet));
    EXPECT_EQ(play.Chip_Pot_, 1'200);
    EXPECT_EQ(play.Get_MyCurChip(), 4'100);
    EXPECT_EQ(play.Get_BetChip(4), 900);
}

// A forged blind and bet of the largest amount each: the stakes stop at the limit, the seat keeps what was sent.
TEST_F(HoldemModel, StakesNearTheLimitStopAtIt) {
    seat(4, "me");
    EXPECT_TRUE(play.TakeBet({.Result_ = HD_BET_RESULT::SUCCEED,
                              .SeatIndex_ = 4,
                              .Act_Index_ = HD_BETTYPE::RAISE,
                              .Bet_Chip_ = INT64_MAX,
                              .Left_Chip_ = INT64_MAX,
                              .Pot_Chip_ = INT64_MAX}));
    // Adding this bet to the first would overflow a signed 64-bit number, which C++ leaves
    // undefined, so the sum has to be capped and not wrapped.
    EXPECT_TRUE(play.TakeBet({.Result_ = HD_BET_RESULT::SUCCEED,
                              .SeatIndex_ = 4,
                              .Act_Index_ = HD_BETTYPE::CALL,
                              .Bet_Chip_ = INT64_MAX,
                              .Left_Chip_ = 7,
                              .Pot_Chip_ = INT64_MAX}));
    EXPECT_EQ(play.Get_BetChip(4), INT64_MAX);
    EXPECT_EQ(play.Get_Total_BetChip(4), INT64_MAX);
    // The stack is taken from the packet and not reckoned from the bet.
    EXPECT_EQ(play.GetCurChip(4), 7);
    EXPECT_EQ(play.Chip_Pot_, INT64_MAX);

    // Taking a negative return off the bet would raise it past the limit. The bet stays as it was,
    // and the stack becomes the 9 sent.
    play.TakeOverbetReturn({.SeatIndex_ = 4, .ReturnChip_ = INT64_MIN, .ResultChip_ = 9});
    EXPECT_EQ(play.Get_BetChip(4), INT64_MAX);
    EXPECT_EQ(play.GetCurChip(4), 9);
}

// What each winner of a pot takes: the pot less the rake, evenly, odd chips to the first seats.
TEST(HoldemPotShares, ThePotLessTheRakeIsDividedAmongItsWinners) {
    struct Case {
        int64_t pot, rake;
        std::vector<int> winners;
        std::vector<int64_t> shares;
    };
    // 1,000 less 50 is 950, or 475 for each of two. 1,001 among three is 333 with two chips over,
    // which go to seats 0 and 4. A rake above the pot pays 0, and the cases with the extreme
    // values stop at the limit or at 0.
    const std::vector<Case> cases{
        {1'000, 50, {2, 6}, {475, 475}},
        {1'000, 50, {3}, {950}},
        {1'001, 0, {0, 4, 8}, {334, 334, 333}},
        {1'000, 50, {}, {}},
        {40, 60, {1}, {0}},
        {INT64_MAX, INT64_MIN, {5}, {INT64_MAX}},
        {INT64_MIN, 1, {5}, {0}},
    };
    for (const Case& c : cases) {
        HD_POT_INFO pot{.PotChip_ = c.pot, .Rake_ = c.rake};
        for (const int seat : c.winners) pot.Title_[seat] = 1;
        const PerHoldemSeat<int64_t> shares = potShares(pot);
        std::vector<int64_t> paid;
        for (const int seat : c.winners) paid.push_back(shares[seat]);
        EXPECT_EQ(paid, c.shares) << c.pot;
        // The sum over all nine seats would show chips given to a seat that did not win.
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), int64_t{0}),
                  std::accumulate(c.shares.begin(), c.shares.end(), int64_t{0}));
    }
}

// Each seat's chips fly their own amount into each pot they reach: an all-in short of the others puts its whole bet
// into the main pot and the others the rest into the side pot; a folded bet is dead money of the main pot.
TEST(HoldemGathering, EachSeatsChipsFlyTheirOwnAmount) {
    // growth holds what each pot gained, by pot index. A flight is a pot index and an amount,
    // listed from the last pot to the main one.
    struct Case {
        std::string what;
        std::vector<std::pair<int, int64_t>> bets;
        std::vector<int64_t> growth;
        std::map<int, std::vector<PotFlight>> flights;
    };
    // All in for 100 against two bets of 300: three times 100 makes the main pot's 300, and twice
    // 200 the side pot's 400. What flies follows the growth and not the bet, so 301 gained from
    // two bets of 300 splits into 151 and 150, and a pot that gained nothing gets no flight.
    const std::vector<Case> cases{
        {"two bets of 500", {{0, 500}, {3, 500}}, {1'000}, {{0, {{0, 500}}}, {3, {{0, 500}}}}},
        {"all in for 100 against two bets of 300",
         {{1, 100}, {4, 300}, {7, 300}},
         {300, 400},
         {{1, {{0, 100}}}, {4, {{1, 200}, {0, 100}}}, {7, {{1, 200}, {0, 100}}}}},
        {"a fold after 100 against two bets of 300",
         {{2, 100}, {5, 300}, {6, 300}},
         {700},
         {{2, {{0, 100}}}, {5, {{0, 300}}}, {6, {{0, 300}}}}},
        {"a main pot that grew only by its last layer",
         {{0, 200}, {1, 500}, {2, 500}},
         {0, 600, 0},
         {{0, {{1, 200}}}, {1, {{1, 200}}}, {2, {{1, 200}}}}},
        {"an odd growth shared", {{0, 300}, {1, 300}}, {301}, {{0, {{0, 151}}}, {1, {{0, 150}}}}},
        {"nothing bet", {}, {500}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PerHoldemSeat<int64_t> bets{};
        for (const auto& [seat, bet] : c.bets) bets[seat] = bet;
        const PerHoldemSeat<std::vector<PotFlight>> flights = potFlights(bets, c.growth);
        for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
            const auto expected = c.flights.find(seat);
            // A seat that is not in the map must have no flights at all.
            EXPECT_EQ(flights[seat], expected == c.flights.end() ? std::vector<PotFlight>{} : expected->second)
                << "seat " << seat;
        }
    }
}

// The slider's amount is whole big blinds within the range: 2,000 to 9,000 at 50% with big blind 200 buys 5,400;
// 200 to 1,200 at 37% with big blind 50 raises 550.
TEST(HoldemSlider, ChoosesWholeBigBlindsWithinTheRange) {
    struct Case {
        int64_t min, max, step;
        float fraction;
        int64_t amount;
    };
    // 37% of 200 to 1,200 is 570, cut to 550. 1% of 250 to 1,000 falls to 200 in whole blinds and
    // is lifted back to 250. A fraction above 1 counts as the end, and with the range reversed the
    // minimum wins.
    for (const Case c : {Case{2'000, 9'000, 200, 0.5f, 5'400},
                         {200, 1'200, 50, 0.37f, 550},
                         {200, 1'200, 50, 0, 200},
                         {200, 1'200, 50, 1, 1'200},
                         {250, 1'000, 200, 0.01f, 250},
                         {200, 1'200, 50, 1.7f, 1'200},
                         {900, 600, 50, 0.5f, 900}}) {
        EXPECT_EQ(amountAt(c.min, c.max, c.step, c.fraction), c.amount) << c.min << " " << c.fraction;
    }
}

TEST_F(HoldemModel, TriedTablesAreForgottenInAnotherRoomOrAtAnEmptyTable) {
    // The manager keeps the addresses of these tables, as the comparisons below show, so a table
    // must outlive its place in the list.
    const TableDataInfo_HD a{{{.TableIndex_ = 1, .RoomType_ = 3, .PlayerCount_ = 4}}};
    const TableDataInfo_HD b{{{.TableIndex_ = 2, .RoomType_ = 3, .PlayerCount_ = 2}}};
    const TableDataInfo_HD c{{{.TableIndex_ = 3, .RoomType_ = 4, .PlayerCount_ = 1}}};
    const TableDataInfo_HD d{{{.TableIndex_ = 4, .RoomType_ = 4, .PlayerCount_ = 0}}};
    play.Rem_InTableIndex(a);
    play.Rem_InTableIndex(b);
    EXPECT_EQ(play.triedTables(), (std::vector<const TableDataInfo_HD*>{&a, &b}));
    // A table of room type 4 after two of type 3: the old ones are dropped before it is added.
    play.Rem_InTableIndex(c);
    EXPECT_EQ(play.triedTables(), (std::vector<const TableDataInfo_HD*>{&c}));
    // Same room type as before, but nobody sits there, and that alone clears the list. The
    // repeated call still leaves the table listed once.
    play.Rem_InTableIndex(d);
    play.Rem_InTableIndex(d);
    EXPECT_EQ(play.triedTables(), (std::vector<const TableDataInfo_HD*>{&d}));
}

// Among tables of 3, 8 and 0 players the change goes to the 8; a full table is never chosen.
TEST_F(HoldemModel, ATableChangeGoesToTheFullestTableWithRoom) {
    // The table being left is in the list too, with five players, and must not be chosen.
    play.TableIndex_ = 10;
    std::map<int, TableDataInfo_HD> tables;
    const auto list = [&](int index, int players, uint8_t seats = 9) {
        TableDataInfo_HD table;
        table.TableIndex_ = index;
        table.RoomType_ = 1;
        table.PlayerCount_ = players;
        table.Player_ = seats;
        tables[index] = table;
    };
    list(10, 5);
    list(11, 3);
    list(12, 8);
    list(13, 0);
    // Six players on six seats: full, though a table of nine would still have room.
    list(14, 6, 6);
    const TableDataInfo_HD* chosen = play.ChooseChangeTable(tables, 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->TableIndex_, 12);
    play.Rem_InTableIndex(*chosen);
    // With 12 tried, 11 with its three players is next: 10 is the own table, 14 is full and 13 is
    // empty.
    EXPECT_EQ(play.ChooseChangeTable(tables, 1)->TableIndex_, 11);
    // No listed table has room type 2, and the answer is null, so a caller has to check it.
    EXPECT_EQ(play.ChooseChangeTable(tables, 2), nullptr);
}

}  // namespace
}  // namespace zelk::test
