#include "practice_server/tables/poker/seven_card_table.h"

#include <gtest/gtest.h>

#include "foundation/enums/game_type.h"
#include "games/poker/protocol/poker_lobby_records.h"
#include "support/client_routes.h"
#include "support/table_peer.h"

namespace zelk::practice {
namespace {

using enum PK_TABLE_STATE;
using enum PK_ACTION;
using test::TablePeer;

constexpr PlayingCard card(uint8_t shape, uint8_t number) {
    return {.Shape_ = shape, .Number_ = number};
}
constexpr uint8_t S = 0, D = 1, H = 2, C = 3;

// Two people at a table of the first room, without robots. The lower seat, `first`, is dealt aces and kings and
// shows an ace; `second` is dealt nothing and shows a deuce, so `first` leads every round.
class SevenCardHand : public testing::Test {
protected:
    static constexpr int64_t kPurse = 1'000'000;

    SevenCardHand() {
        Entry entry{GAME_TYPE::POKER, listing};
        entry.table.players = 0;
        for (TablePeer* person : {&ann, &bob}) {
            person->account().chips = kPurse;
            person->sit(tables, entry);
        }
        table = tables.listed(GAME_TYPE::POKER, listing.index);
        first = ann.seat() < bob.seat() ? &ann : &bob;
        second = first == &ann ? &bob : &ann;
        // Four rounds of the first cards, seat by seat; then each later card to the lead first.
        table->shoe().stack(std::vector{card(S, 1), card(S, 2), card(S, 13), card(D, 5), card(H, 13), card(C, 9),
                                        card(C, 2), card(D, 11), card(H, 1), card(H, 4), card(S, 7), card(C, 8),
                                        card(H, 7), card(S, 10), card(D, 3), card(C, 12)});
        for (TablePeer* person : {&ann, &bob}) person->send(CS_PK_READY_GAME{});
        ante = anteRoom(listing.roomType).Ante_;
    }

    void secondsUntil(PK_TABLE_STATE state, double most = 60) {
        const double start = server.timers().now();
        while (table->state() != state && server.timers().now() < start + most)
            server.advance(server.timers().now() + 0.1);
        ASSERT_EQ(table->state(), state);
    }

    // Both choose, as the first of them should: the lowest card goes and the card to show is named.
    void choose(TablePeer& person, PlayingCard discarded, PlayingCard shown) {
        person.send(CS_PK_CHOOSE_CARD_DRAW{.DrawCard_ = {discarded}});
        person.send(CS_PK_CHOOSE_CARD_OPEN{.OpenCard_ = {shown}});
    }

    // The card is dealt, both have seen it fly in, and the round begins.
    SC_PK_CARD_ADD dealt(PK_TABLE_STATE state) {
        secondsUntil(state);
        SC_PK_CARD_ADD added;
        switch (state) {
            case DRAW_CARD_4: added = first->next<SC_PK_CARD_4>(); break;
            case DRAW_CARD_5: added = first->next<SC_PK_CARD_5>(); break;
            case DRAW_CARD_6: added = first->next<SC_PK_CARD_6>(); break;
            default: added = first->next<SC_PK_CARD_HIDDEN>(); break;
        }
        for (TablePeer* person : {&ann, &bob}) person->send(CS_PK_FINISH_ANI{{.State_ = static_cast<uint8_t>(state)}});
        return added;
    }

    // The records of the other seats come first.
    template <class Record>
    static Record nextOwn(TablePeer& person) {
        for (;;) {
            if (const auto record = person.next<Record>(); record.SeatIndex_ == person.seat()) return record;
        }
    }

    SC_PK_CHOOSE_BET turnOf(TablePeer& person) {
        const double start = server.timers().now();
        while (table->actor() != person.seat() && server.timers().now() < start + 30)
            server.advance(server.timers().now() + 0.1);
        return nextOwn<SC_PK_CHOOSE_BET>(person);
    }

    static SC_PK_RST_BET act(TablePeer& person, PK_ACTION action) {
        person.send(CS_PK_BET{{.Act_Index_ = action}});
        return nextOwn<SC_PK_RST_BET>(person);
    }

    Server server{{.keepRequests = true}};
    Tables<SevenCardTable>& tables = server.domain<Tables<SevenCardTable>>();
    LobbyTable& listing = server.domain<Lobby>().tables(GAME_TYPE::POKER).front();
    TablePeer ann{server, "ann"};
    TablePeer bob{server, "bob"};
    TablePeer* first = nullptr;
    TablePeer* second = nullptr;
    SevenCardTable* table = nullptr;
    int64_t ante = 0;
};

TEST_F(SevenCardHand, AWholeHandFromTheAntesToTheShowdown) {
    const auto sync = ann.next<SC_PK_SYNC_DATA>();
    EXPECT_EQ(sync.MyIndex_, ann.seat());
    EXPECT_TRUE(sync.SeatInfos_[bob.seat()].isTaken());
    ann.next<SC_PK_MISSION_DATA>();
    secondsUntil(READY_TIME);
    EXPECT_EQ(ann.next<SC_PK_START_COUNT>().LeftCount_, 3);

    secondsUntil(WAIT_CHOOSE_CARD);
    const auto cards = first->next<SC_PK_FIRST_CARD>();
    EXPECT_EQ(cards.MyCard_, (std::array{card(S, 1), card(S, 13), card(H, 13), card(C, 2)}));
    EXPECT_EQ(cards.Bet_Chip_[first->seat()], ante);
    EXPECT_EQ(cards.User_Chip_[second->seat()], kPurse - ante);
    EXPECT_NE(cards.GameSeq_, 0);
    EXPECT_EQ(second->next<SC_PK_FIRST_CARD>().MyCard_[0], card(S, 2));

    choose(*first, card(C, 2), card(S, 1));
    // The discard is its owner's to see; the card shown is everybody's.
    EXPECT_EQ(first->next<SC_PK_RST_CHOOSE_CARD_DRAW>().DrwaCard_[0], card(C, 2));
    EXPECT_TRUE(second->next<SC_PK_RST_CHOOSE_CARD_DRAW>().DrwaCard_[0].isHidden());
    EXPECT_EQ(second->next<SC_PK_RST_CHOOSE_CARD_OPEN>().OpenCard_[0], card(S, 1));
    choose(*second, card(D, 11), card(S, 2));

    auto added = dealt(DRAW_CARD_4);
    EXPECT_EQ(added.ZelkIndex_, first->seat());
    EXPECT_EQ(added.AddCard_[first->seat()], card(H, 1));
    EXPECT_EQ(added.AddCard_[second->seat()], card(H, 4));

    // The lead opens: check, bbing at the ante, half or die; nothing is owed, so no call.
    auto turn = turnOf(*first);
    EXPECT_EQ(turn.TableState_, BETTING_4);
    // Half is half of the pot of two antes.
    const five_seat::ActionPrices opening{-1, 0, ante, -1, -1, ante, 0};
    EXPECT_EQ(turn.Bet_Amount_, opening);
    EXPECT_EQ(act(*first, BBING).Pot_Chip_, 3 * ante);
    EXPECT_EQ(five_seat::priceOf(turnOf(*second).Bet_Amount_, CALL), ante);
    const auto called = act(*second, CALL);
    EXPECT_EQ(called.Bet_Chip_, ante);
    EXPECT_EQ(called.Left_Chip_, kPurse - 2 * ante);

    dealt(DRAW_CARD_5);
    turnOf(*first);
    act(*first, CHECK);
    turnOf(*second);
    act(*second, CHECK);

    dealt(DRAW_CARD_6);
    turnOf(*first);
    // Half: nothing owed and half of a pot of four antes.
    EXPECT_EQ(act(*first, HALF).Bet_Chip_, 2 * ante);
    turnOf(*second);
    act(*second, CALL);

    // The seventh card is its owner's alone.
    added = dealt(DRAW_CARD_7);
    EXPECT_EQ(added.AddCard_[first->seat()], card(D, 3));
    EXPECT_TRUE(added.AddCard_[second->seat()].isHidden());
    turnOf(*first);
    act(*first, CHECK);
    turnOf(*second);
    act(*second, CHECK);

    secondsUntil(RESULT);
    const auto result = second->next<SC_PK_GAME_RESULT>();
    EXPECT_EQ(result.Rank_[first->seat()], 1);
    EXPECT_EQ(result.Rank_[second->seat()], 2);
    EXPECT_EQ(result.GetChip_[first->seat()], 8 * ante);
    EXPECT_EQ(result.BetChip_[second->seat()], 4 * ante);
    EXPECT_EQ(result.UserCard_[first->seat()].Cards_[6], card(D, 3));
    EXPECT_EQ(result.CurChip_[second->seat()], kPurse - 4 * ante);
    EXPECT_EQ(second->account().chips, kPurse - 4 * ante);
    EXPECT_EQ(first->account().chips, result.CurChip_[first->seat()]);
    EXPECT_GE(first->account().chips, kPurse + 4 * ante);

    for (TablePeer* person : {&ann, &bob}) person->send(CS_PK_FINISH_ANI{{.State_ = static_cast<uint8_t>(RESULT)}});
    secondsUntil(READY_TIME, 5);
}

TEST_F(SevenCardHand, APlayerInTheHandMayOnlyReserveLeavingAndGoesAfterTheResult) {
    secondsUntil(WAIT_CHOOSE_CARD);
    first->send(CS_PK_GOTO_LOBBY{});
    EXPECT_EQ(first->next<SC_PK_RST_LEAVE_TABLE>().Result_, 1);
    first->send(CS_PK_RESERVED_OUT{{.Reserved_ = 1}});
    EXPECT_EQ(first->next<SC_PK_RESERVED_OUT>().Reserved_, 1);

    // Nobody chooses: the time runs out and both choices are made for each.
    server.advance(server.timers().now() + SevenCardTable::kChooseSeconds);
    for (TablePeer* person : {first, second}) {
        const auto discarded = second->next<SC_PK_RST_CHOOSE_CARD_DRAW>();
        EXPECT_EQ(discarded.SeatIndex_, person->seat());
        EXPECT_EQ(discarded.DrwaCard_[0].isKnown(), person == second);
        EXPECT_TRUE(second->next<SC_PK_RST_CHOOSE_CARD_OPEN>().OpenCard_[0].isKnown());
    }
    dealt(DRAW_CARD_4);

    // Out of turn, or not on offer: nothing happens. A call of nothing is taken.
    turnOf(*first);
    second->send(CS_PK_BET{{.Act_Index_ = CHECK}});
    first->send(CS_PK_BET{{.Act_Index_ = DDADANG}});
    EXPECT_EQ(table->actor(), first->seat());
    const auto called = act(*first, CALL);
    EXPECT_EQ(called.Act_Index_, CALL);
    EXPECT_EQ(called.Bet_Chip_, 0);
    turnOf(*second);
    act(*second, DIE);

    // Nobody is left to play against: the hand ends and no cards are shown.
    secondsUntil(RESULT, 2);
    const auto result = first->next<SC_PK_GAME_RESULT>();
    EXPECT_EQ(result.Rank_[first->seat()], 1);
    EXPECT_EQ(result.Rank_[second->seat()], 0);
    EXPECT_EQ(result.GetChip_[first->seat()], 2 * ante);
    EXPECT_TRUE(result.UserCard_[second->seat()].Cards_[0].isHidden());
    for (TablePeer* person : {&ann, &bob}) person->send(CS_PK_FINISH_ANI{{.State_ = static_cast<uint8_t>(RESULT)}});
    server.advance(server.timers().now() + 2);
    EXPECT_EQ(first->next<SC_PK_RST_LEAVE_TABLE>().Result_, 0);
    EXPECT_EQ(first->account().chips, result.CurChip_[first->seat()]);
    EXPECT_EQ(second->next<SC_PK_LEAVE_PLAYER>().SeatIndex_, first->seat());
}

TEST_F(SevenCardHand, AllSevenCardsAreDealtWhenNobodyCanBetAnyMore) {
    for (TablePeer* person : {first, second}) person->account().chips = 2 * ante;
    secondsUntil(WAIT_CHOOSE_CARD);
    choose(*first, card(C, 2), card(S, 1));
    choose(*second, card(D, 11), card(S, 2));
    dealt(DRAW_CARD_4);
    turnOf(*first);
    EXPECT_TRUE(act(*first, BBING).Left_Chip_ <= 0);
    turnOf(*second);
    EXPECT_TRUE(act(*second, CALL).Left_Chip_ <= 0);

    // No more turns: the cards come without waiting for anybody's bet.
    for (const PK_TABLE_STATE state : {DRAW_CARD_5, DRAW_CARD_6, DRAW_CARD_7}) dealt(state);
    secondsUntil(RESULT, 5);
    const auto result = first->next<SC_PK_GAME_RESULT>();
    EXPECT_EQ(result.GetChip_[first->seat()], 4 * ante);
    EXPECT_EQ(result.CurChip_[second->seat()], 0);
    EXPECT_TRUE(result.UserCard_[second->seat()].Cards_[6].isKnown());
}

TEST_F(SevenCardHand, APlayerWhoDropsOutFoldsAndTheOtherWins) {
    secondsUntil(WAIT_CHOOSE_CARD);
    choose(*first, card(C, 2), card(S, 1));
    choose(*second, card(D, 11), card(S, 2));
    dealt(DRAW_CARD_4);
    turnOf(*first);
    first->dropOut();
    secondsUntil(RESULT, 2);
    const auto result = second->next<SC_PK_GAME_RESULT>();
    EXPECT_EQ(result.GetChip_[second->seat()], 2 * ante);
    EXPECT_EQ(second->account().chips, result.CurChip_[second->seat()]);
}

// One of two goes during the count: it stops, and no hand is dealt to the one left alone.
TEST_F(SevenCardHand, TheCountStopsWhenTooFewAreLeftToPlay) {
    secondsUntil(READY_TIME, 5);
    second->dropOut();
    first->next<SC_PK_CANCEL_START>();
    server.advance(server.timers().now() + 10);
    EXPECT_EQ(table->state(), WAIT);
    EXPECT_TRUE(first->received<SC_PK_FIRST_CARD>().empty());
}

// A person who calls whatever comes, among robots, for many hands: the client reads every record it is sent, each
// pot is divided to the chip, and the money that the person is told is the money the account holds.
TEST(SevenCardRobots, HandAfterHandThePotIsDividedToTheChip) {
    Server server{{.keepRequests = true}};
    auto& tables = server.domain<Tables<SevenCardTable>>();
    Entry entry{GAME_TYPE::POKER, server.domain<Lobby>().tables(GAME_TYPE::POKER).front()};
    entry.table.players = 4;
    TablePeer ann{server, "ann"};
    ann.account().chips = 10'000'000;
    ann.sit(tables, entry);
    ann.send(CS_PK_READY_GAME{});
    SevenCardTable* table = tables.listed(GAME_TYPE::POKER, entry.table.index);

    constexpr int kHands = 40;
    int hands = 0;
    int showdowns = 0;
    for (double end = server.timers().now() + kHands * 200; hands < kHands && server.timers().now() < end;) {
        server.advance(server.timers().now() + 0.25);
        if (table->actor() == ann.seat()) ann.send(CS_PK_BET{{.Act_Index_ = CALL}});
        const std::vector<Frame> frames = ann.receivedFrames();
        EXPECT_EQ(test::refusedByTheClient(frames), std::vector<std::string>{});
        for (const Frame& frame : frames) {
            if (wire::messageIdOf(frame) != SC_PK_GAME_RESULT::kId) continue;
            const auto result = PacketUtil::Deserialize<SC_PK_GAME_RESULT>(frame);
            ++hands;
            int64_t bet = 0, won = 0;
            for (int seat = 0; seat < 5; ++seat) {
                bet += result.BetChip_[seat];
                won += result.GetChip_[seat];
                EXPECT_GE(result.CurChip_[seat], 0);
            }
            EXPECT_EQ(won, bet) << "hand " << hands;
            EXPECT_EQ(result.CurChip_[ann.seat()], ann.account().chips) << "hand " << hands;
            showdowns += std::ranges::count(result.Rank_, 2) > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(hands, kHands) << "still in state " << static_cast<int>(table->state());
    EXPECT_GT(showdowns, 0);
}

}  // namespace
}  // namespace zelk::practice
