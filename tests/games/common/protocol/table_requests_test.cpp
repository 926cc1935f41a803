/*
 * Sends requests through the real client socket to a local peer and compares the bytes that arrive
 * with hand-written frames. The fixture connects and discards the first frame; after that each
 * test gives a game's number and a list of cases to expectSent, which sends one request, flushes
 * it and reads one frame. Sending and reading stay in step only while a case puts exactly one
 * frame on the wire. The last test also covers requests that are taken by a callback before they
 * reach the socket.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/badugi/protocol/badugi_lobby_records.h"
#include "games/badugi/protocol/badugi_requests.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "games/blackjack/protocol/blackjack_requests.h"
#include "games/blackjack_solo/protocol/blackjack_solo_requests.h"
#include "games/gostop/protocol/room_records.h"
#include "games/gostop/protocol/send_functions_gs.h"
#include "games/holdem/protocol/holdem_lobby_records.h"
#include "games/holdem/protocol/holdem_requests.h"
#include "games/poker/protocol/poker_lobby_records.h"
#include "games/poker/protocol/poker_requests.h"
#include "net/async_socket.h"
#include "net/raw_peer.h"

namespace zelk::test {
namespace {

using namespace SendFunctions;

constexpr uint8_t kLobby = 2;
// Each of the low five bytes is different, so a wrong byte order or a cut amount shows.
// Little-endian, it arrives as 5, 4, 3, 2, 1 and three zeros.
constexpr int64_t kAmount = 0x01'0203'0405;

struct Case {
    std::function<void()> send;
    uint8_t number;
    uint8_t size;
    Frame body;  // the rest is zeros
    // As a default member initializer this takes the place where the case is initialized, so a
    // failure names the case's line and not the loop in expectSent.
    std::source_location where = std::source_location::current();
};

// What the builders put on the wire, as a server reads it.
class TableRequests : public testing::Test {
protected:
    // The destructor's body runs before the members are destroyed, so the client socket goes while
    // the peer and its connection still exist.
    ~TableRequests() override { destroySingletons(); }

    void SetUp() override {
        sockets_.Connect("127.0.0.1", peer_.port());
        server_.emplace(peer_.accept());
        ASSERT_TRUE(eventually([this] {
            sockets_.runSelfQueue();
            return sockets_.flushSendQueues();
        }));
        // Reading this frame away keeps the count right: left unread, it would be compared with
        // the first request, and each later request with the one before it.
        nextFrame();  // the authentication
    }

    // The expected frame is a 12-byte head with the size, the game's number and the request's
    // number, then the body, filled up with zeros to the full size. A chat of 142 bytes can thus
    // be written as three. The size sits in one byte, so these cases can't describe a frame longer
    // than 255 bytes.
    void expectSent(uint8_t domain, const std::vector<Case>& cases) {
        for (const Case& request : cases) {
            SCOPED_TRACE(testing::Message() << "line " << request.where.line());
            request.send();
            ASSERT_TRUE(sockets_.flushSendQueues());
            Frame expected = joined({{request.size, 0, 0, 0, 0, 0, 0, 2, domain, request.number, 0, 0}, request.body});
            expected.resize(request.size);
            EXPECT_EQ(nextFrame(), expected);
        }
    }

private:
    // The length at the front is little-endian and counts its own two bytes, so they are taken off
    // before the rest is read: for 20 and 0, another 18 bytes follow.
    Frame nextFrame() {
        const Frame length = server_->read(2);
        return joined({length, server_->read((length.at(0) | length.at(1) << 8) - length.size())});
    }

    RawPeer peer_;
    AsyncSocket& sockets_ = AsyncSocket::Instance();
    std::optional<RawConnection> server_;
};

TEST_F(TableRequests, OfTheLobby) {
    const std::vector<Case> cases{
        {PK_Req_TableInfo, 45, 12}, {[] { PK_Req_CurTableList(3); }, 58, 13, {3}},
        {BD_Req_TableInfo, 51, 12}, {[] { BD_Req_CurTableList(3); }, 52, 13, {3}},
        {HD_Req_TableInfo, 56, 12}, {[] { HD_Req_CurTableList(3); }, 57, 13, {3}},
        {GS_Req_TableInfo, 64, 12}, {GS_Req_CurTableList, 72, 12},
    };
    expectSent(kLobby, cases);
}

TEST_F(TableRequests, OfBaccarat) {
    const std::vector<Case> ofTheLobby{
        {Req_TableInfo, 12, 12},
        {[] { Req_CurTableList(3); }, 30, 13, {3}},
        {[] { Send_Table_Scoreboard_Data(0x102); }, 49, 14, {2, 1}},
    };
    expectSent(kLobby, ofTheLobby);

    const auto squeeze = [] { Send_CardOpen(CARD_STATE::UP, CARD_POSITION::BANKER_2, {0x102, -1, 0}, {9, 0, 0}); };
    // The squeeze body is two single bytes and then six 32-bit numbers, 26 bytes behind the head
    // of 12. 0x102 arrives as 2, 1, 0, 0 and -1 as four 0xFF. For the shuffle, true is sent as 0
    // and false as 1, the reverse of the insurance flag in blackjack.
    const std::vector<Case> cases{
        {Send_Ready, 1, 13},
        {[] { Send_Bet({kAmount, 7}); }, 2, 60, {5, 4, 3, 2, 1, 0, 0, 0, 7}},
        {[] { DealGame(BET_TYPE::DEAL, {kAmount}); }, 3, 61, {0, 5, 4, 3, 2, 1}},
        {[] { DealGame(BET_TYPE::PASS, {}); }, 3, 61, {1}},
        {[] { Send_FinishAni(TABLE_STATE::TS_RESULT); }, 4, 13, {15}},
        {squeeze, 5, 38, {2, 3, 2, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 9}},
        {GotoLobby, 6, 12},
        {[] { Send_Chat("a"); }, 7, 142, {1, 0, 'a'}},
        {[] { Send_Emoticon(1, 7); }, 8, 14, {1, 7}},
        {Send_Req_Sync, 9, 12},
        {[] { Send_Change_OpenType(CARD_OPEN_TYPE::SQUEEZE); }, 10, 13, {3}},
        {[] { BC_Send_Shuffle(true); }, 11, 21, {0}},
        {[] { BC_Send_Shuffle(false); }, 11, 21, {1}},
    };
    expectSent(3, cases);
}

TEST_F(TableRequests, OfBlackjack) {
    const std::vector<Case> ofTheLobby{
        {BJ_Req_TableInfo, 32, 12},
        {[] { BJ_Req_CurTableList(3); }, 33, 13, {3}},
        {[] { Send_Table_Scoreboard_Data_BJ(0x102); }, 61, 14, {2, 1}},
    };
    expectSent(kLobby, ofTheLobby);

    const std::vector<Case> cases{
        {BJ_Send_Ready, 1, 13},
        {[] { BJ_Send_Bet({kAmount, 7}); }, 2, 60, {5, 4, 3, 2, 1, 0, 0, 0, 7}},
        {[] { BJ_Send_Deal({kAmount}, BET_TYPE::DEAL); }, 3, 61, {0, 5, 4, 3, 2, 1}},
        {[] { BJ_Send_Deal({}, BET_TYPE::PASS); }, 3, 61, {1}},
        {[] { BJ_Send_FinishAni(TABLE_STATE_BJ::USER_ACTION_ANI); }, 4, 13, {7}},
        {BJ_GoToLobby, 5, 12},
        {[] { BJ_Send_Chat("a"); }, 6, 142, {1, 0, 'a'}},
        {[] { BJ_Send_Emoticon(1, 7); }, 7, 14, {1, 7}},
        {BJ_Send_Req_Sync, 8, 12},
        {[] { BJ_Send_Action(ACTION_BJ::SURRENDER); }, 9, 13, {3}},
        {[] { BJ_Send_Insurance(true); }, 10, 13, {1}},
        {[] { BJ_Send_EvenMoney(true); }, 11, 13, {1}},
        {[] { BJ_Send_Shuffle(false); }, 16, 21, {1}},
    };
    expectSent(4, cases);
}

TEST_F(TableRequests, OfSoloBlackjack) {
    using enum InsuranceChoice;
    BoxStakes stakes{};
    stakes[1].Chips_[0] = 7;
    // The parentheses matter: they make 48 zero bytes, where braces would make a single byte of
    // value 48. A box is six 64-bit amounts, so the stake on box 1 starts 48 bytes into the bet,
    // and one byte later in a deal, which puts the type first.
    const Frame emptyBox(48);
    const std::vector<Case> cases{
        {BJ_SOLO_Send_Ready, 1, 13},
        {[&] { BJ_SOLO_Send_Bet(stakes); }, 2, 156, joined({emptyBox, {7}})},
        {[&] { BJ_SOLO_Send_Deal(stakes, BET_TYPE::PASS); }, 3, 157, joined({{1}, emptyBox, {7}})},
        {[] { BJ_SOLO_Send_FinishAni(TABLE_STATE_BJ::RESULT); }, 4, 13, {8}},
        {BJ_SOLO_GoToLobby, 5, 12},
        {BJ_SOLO_Send_Req_Sync, 6, 12},
        {[] { BJ_SOLO_Send_Action(2, ACTION_BJ::SPLIT); }, 7, 14, {2, 4}},
        {[] { BJ_SOLO_Send_Insurance_EvenMoney({EvenMoney, None, Insurance}); }, 8, 15, {2, 0, 1}},
        {[] { BJ_Send_Shuffle_Solo(true); }, 9, 21, {0}},
    };
    expectSent(9, cases);
}

TEST_F(TableRequests, OfSevenCardPoker) {
    // The card requests send their second argument first: a call with 13 and 2 arrives as 2, 13.
    // In a chat the leading count is in UTF-16 units and not bytes, so the two characters here
    // give 2, and the Korean one, U+CF5C, follows as 0x5C, 0xCF.
    const std::vector<Case> cases{
        {PK_Send_Ready, 1, 13},
        {[] { PK_Send_ChooseCardDraw(13, 2); }, 2, 14, {2, 13}},
        {[] { PK_Send_ChooseCardOpen(12, 3); }, 3, 14, {3, 12}},
        {[] { PK_Send_Bet(PK_ACTION::DIE); }, 4, 13, {6}},
        {[] { PK_Send_FinishAni(PK_TABLE_STATE::RESULT); }, 5, 13, {12}},
        {PK_GoToLobby, 6, 12},
        {[] { PK_Send_Reserved_Out(1); }, 7, 13, {1}},
        {[] { PK_Send_Chat("a콜"); }, 8, 142, {2, 0, 'a', 0, 0x5C, 0xCF}},
        {[] { PK_Send_Emoticon(1, 7); }, 9, 14, {1, 7}},
        {PK_Send_Req_Sync, 10, 12},
    };
    expectSent(5, cases);
}

TEST_F(TableRequests, OfBadugi) {
    // Only two of the four cards are set. The request still carries all four, three bytes each
    // behind the count, which gives 12 + 1 + 12 = 25.
    const BadugiCards givenUp{BD_GAMECARD{{3, 13}}, BD_GAMECARD{{1, 9}}};
    const std::vector<Case> cases{
        {BD_Send_Ready, 1, 13},
        {[&] { BD_Send_ChangeCard(2, givenUp); }, 2, 25, {2, 3, 13, 0, 1, 9}},
        {[] { BD_Send_Bet(BD_ACTION::HALF); }, 3, 13, {5}},
        {[] { BD_Send_FinishAni(BD_TABLE_STATE::RESULT); }, 4, 13, {11}},
        {BD_GoToLobby, 5, 12},
        {[] { BD_Send_Reserved_Out(1); }, 6, 13, {1}},
        {[] { BD_Send_Chat("a"); }, 7, 142, {1, 0, 'a'}},
        {[] { BD_Send_Emoticon(1, 7); }, 8, 14, {1, 7}},
        {BD_Send_Req_Sync, 9, 12},
    };
    expectSent(6, cases);
}

TEST_F(TableRequests, OfHoldem) {
    const std::vector<Case> cases{
        {[] { HD_Send_SeatOpen(8); }, 1, 13, {8}},
        {HD_Send_BuyinInfo, 2, 12},
        {[] { HD_Send_Buyin(kAmount); }, 3, 20, {5, 4, 3, 2, 1}},
        {[] { HD_Send_Bet(HD_BETTYPE::RAISE, kAmount); }, 4, 21, {10, 5, 4, 3, 2, 1}},
        {[] { HD_Send_FinishAni(HD_TABLE_STATE::RESULT); }, 5, 13, {9}},
        {[] { HD_Send_Blind(BlindChoice::Decline, HD_BETTYPE::BLIND_BB); }, 6, 14, {1, 4}},
        {[] { HD_Send_ShowCard(HD_SHOW_CARD_OPTION::DONT_SHOW); }, 7, 13, {4}},
        {[] { HD_Send_Chat("a"); }, 8, 142, {1, 0, 'a'}},
        {[] { HD_Send_Emoticon(1, 7); }, 9, 14, {1, 7}},
        {HD_Send_Req_Sync, 10, 12},
        {HD_GoToLobby, 11, 12},
        {HD_Send_SeatLeave, 12, 12},
        {HD_Send_Req_SitOut, 13, 12},
        {HD_Send_Req_ImBack, 14, 12},
        {HD_Send_Req_AddChip, 15, 12},
        {[] { HD_Send_Req_AutoRebuy(kAmount); }, 17, 20, {5, 4, 3, 2, 1}},
        {[] { HD_Send_Req_SitOutReserve(1); }, 18, 13, {1}},
    };
    expectSent(8, cases);
}

TEST_F(TableRequests, OfGoStopGoToTheServerButForThoseThatARobotGameTakes) {
    const std::vector<Case> ofTheTable{
        {GS_Send_GameReady, 1, 20},
        {GS_Send_GameStart, 2, 20},
        {GS_Send_ChooseCardForFirst, 3, 12},
        {GS_GoToLobby, 8, 12},
        {GS_Send_Req_Sync, 9, 12},
        {[] { GS_Send_Emoticon(1, 7); }, 14, 14, {1, 7}},
        {[] { GS_Send_Reserved_Out(GOSTOP_OUT_RESERVE_TYPE::RESERVE); }, 15, 13, {1}},
    };
    const FLOWER_CARD card{.Identifier_ = 6, .Number_ = FLOWER_CARD_NUMBER::MEJO};
    // A flower card takes nine bytes on the wire. With the card in the second slot, its 6 and 2
    // come after the type and nine zeros of the empty first slot.
    const FlowerCardArray<2> forTheTurnedCard{FLOWER_CARD{}, card};
    const std::vector<Case> ofTheGame{
        {[] { GS_Send_FinishAni(GOSTOP_TABLE_STATUS::RESULT); }, 4, 13, {10}},
        {[&] { GS_Send_DrawCard(GOSTOP_DRAW_TYPE::NORMAL, std::array{card}); }, 5, 40, {0, 6, 2}},
        {[] { GS_Send_DrawCard(GOSTOP_DRAW_TYPE::EMPTY, {}); }, 5, 40, {2}},
        {[] { GS_Send_Choose_GoStop(GOSTOP_RESULT::GO); }, 6, 13, {1}},
        {[&] { GS_Send_Choose_Card_Two(GOSTOP_SELECT_TWO_TYPE::TURN, forTheTurnedCard); },
         7,
         31,
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2}},
        {[&] { GS_Send_Shake(std::array{card}); }, 10, 56, {6, 2}},
        {[] { GS_Send_Choose_Kukssang(KUKSSANG_TYPE::SELECT_PEE); }, 11, 21, {3}},
        {[] { GS_Send_Choose_AutoPlay(1); }, 12, 13, {1}},
        {[] { GS_Send_Chontong_Choose(GOSTOP_CHONGTONG_CHOOSE::GO); }, 13, 13, {2}},
    };
    expectSent(11, ofTheGame);

    size_t taken = 0;
    // While this object lives, the game's requests go to the callback, whose true means that the
    // frame is taken. One that slipped through to the socket would be the next frame read and fail
    // the first comparison below. The exact count in turn shows that the table's requests did not
    // come through the callback.
    const GoStopDiversion robotGame([&](FrameView) {
        ++taken;
        return true;
    });
    for (const Case& request : ofTheGame) request.send();
    expectSent(11, ofTheTable);
    EXPECT_EQ(taken, ofTheGame.size());
}

}  // namespace
}  // namespace zelk::test
