/*
 * Checks the Go-Stop records at the level of bytes and validation, without a table. One test
 * compares a diverted play with its exact frame; others call valid() directly or decode whole, cut
 * and overlong frames. The last one sends records through the real routes while no controller
 * exists and looks for their names in the log.
 */
#include <gtest/gtest.h>

#include "app/routes.h"
#include "engine/core/log.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/gostop/model/flower_cards.h"
#include "games/gostop/protocol/room_records.h"
#include "games/gostop/protocol/send_functions_gs.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"
#include "net/command.h"

namespace zelk {
namespace {

TEST(GoStopProtocol, ADivertedPlayIsTheFrameThatTheServerWouldGet) {
    Frame sent;
    {
        // The diversion takes requests only while it lives. The inner block ends it, so the
        // offer() at the end of the test finds no taker.
        const GoStopDiversion diversion([&](FrameView request) {
            sent.assign(request.begin(), request.end());
            return true;
        });
        SendFunctions::GS_Send_DrawCard(GOSTOP_DRAW_TYPE::BOMB,
                                        FlowerCards{flowerCard(33), flowerCard(34), flowerCard(35), flowerCard(36)});
    }
    // Thirteen bytes of header and kind plus three cards of nine bytes make 40, which is also the
    // value of the first byte.
    const Frame expected{40, 0, 0, 0, 0, 0, 0, 2, 11, 5, 0, 0, 1,  // header and kind of play
                         33, 9, 0, 1, 0, 4, 1, 0, 0,               // three cards; the fourth does not fit
                         34, 9, 1, 1, 0, 2, 2, 0, 0,               //
                         35, 9, 2, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(GoStopDiversion::offer(sent));
}

TEST(GoStopProtocol, RefusesSeatsCountsAndCardsThatWouldIndexOutside) {
    EXPECT_FALSE(SC_GOSTOP_ASK_DRAW_CARD{.SeatIndex_ = 2}.valid());
    EXPECT_FALSE(SC_GOSTOP_JOIN_PLAYER{.SeatInfos_ = {.SeatIndex_ = 2}}.valid());
    EXPECT_FALSE(SC_GOSTOP_SYNC{.MyIndex_ = 2}.valid());
    // A hand has ten cards, so 11 is the first draw count refused; {10, 10} is accepted in a later
    // test.
    EXPECT_FALSE((SC_GOSTOP_SYNC_GAME{.DrawCount_ = {0, 11}}.valid()));
    EXPECT_FALSE(SC_GOSTOP_SYNC_GAME{.ActionUserIndex_ = 2}.valid());
    EXPECT_FALSE(SC_GOSTOP_START_GAME{.CardCount_ = 27}.valid());
    EXPECT_FALSE(SC_GOSTOP_GAME_RESULT{.WinnerIndex_ = 255}.valid());
    SC_GOSTOP_RST_TABLE_INFO overlong{.Count_ = 11};
    // Filled throughout with a valid room type, so the excessive count is the only thing odd about
    // this record.
    overlong.TableInfoArray_.fill({.Type_ = 1});
    EXPECT_TRUE(overlong.valid()) << "the count is clamped";
    EXPECT_FALSE(SC_GOSTOP_RST_TABLE_INFO{.Count_ = 1}.valid()) << "room type 0";

    for (const FLOWER_CARD card : {FLOWER_CARD{.Identifier_ = 53}, {.Number_ = FLOWER_CARD_NUMBER::COUNT}}) {
        SC_GOSTOP_RST_DRAW_CARD turn;
        // The bad card goes into the last slot, so a check that stopped before the end of the
        // array would miss it.
        turn.StealCard_.back() = card;
        EXPECT_FALSE(turn.valid());
    }
}

// Stands in as the handler, so decoding can be tested without a controller to act on the record.
void ignore() {}

template <class Record>
bool isTaken(FrameView frame) {
    return decodeCommand<Command<Record, &ignore>>(frame) != nullptr;
}

template <class Record>
bool isTakenOnlyWhole() {
    const Frame frame = PacketUtil::Serialize(Record{});
    // Both halves are needed: the full frame has to decode, and the same frame one byte shorter
    // has to be refused.
    return isTaken<Record>(frame) && !isTaken<Record>(FrameView(frame).first(frame.size() - 1));
}

// Read as zeros, the rest of a cut reply would be a success that leaves the player no chips.
TEST(GoStopProtocol, DropsAShortFrameButReadsAnOverlongTextToItsBlock) {
    EXPECT_TRUE(isTakenOnlyWhole<SC_GOSTOP_RST_LEAVE_TABLE>());
    EXPECT_TRUE(isTakenOnlyWhole<SC_GOSTOP_RST_TABLE_INFO>());
    EXPECT_TRUE(isTakenOnlyWhole<SC_GOSTOP_TABLE_USER_COUNT>());

    constexpr size_t kNameLengthOffset = 26;
    Frame join = PacketUtil::Serialize(SC_GOSTOP_JOIN_PLAYER{});
    join[kNameLengthOffset] = 32;
    EXPECT_TRUE(isTaken<SC_GOSTOP_JOIN_PLAYER>(join));
    // One more than the 32 accepted above: a length beyond the text's block is still read, and the
    // frame is not dropped for it.
    join[kNameLengthOffset] = 33;
    EXPECT_TRUE(isTaken<SC_GOSTOP_JOIN_PLAYER>(join));
}

TEST(GoStopProtocol, AcceptsNoSeatWhereThereNeedBeNone) {
    EXPECT_TRUE((SC_GOSTOP_SYNC_GAME{.FirstUserIndex_ = 255, .DrawCount_ = {10, 10}}.valid()));
    EXPECT_TRUE((SC_GOSTOP_GAME_RESULT{.WinnerIndex_ = 255, .GameResult_ = GOSTOP_GAME_RESULT::NAGARI}.valid()));

    SC_GOSTOP_SYNC sync;
    sync.SeatInfo_[0].SeatIndex_ = 255;
    EXPECT_TRUE(sync.valid());
    // Seat index 255 passes while the entry is otherwise empty; once a state says that somebody
    // sits there, the index must name a real seat.
    sync.SeatInfo_[0].SeatState_ = GOSTOP_SEAT_STATUS::WAIT;
    EXPECT_FALSE(sync.valid());
}

// Outside the table's scene there is no controller for a record to reach, and none is made for it.
TEST(GoStopProtocol, ARecordThatComesWithoutTheTableIsDroppedAndLogged) {
    std::vector<std::string> lines;
    const log::Listener listener([&lines](log::Level, std::string_view line) { lines.emplace_back(line); });
    const RouteTable routes = allRoutes();
    const auto deliver = [&]<class Record>(const Record& record) {
        const auto route = std::ranges::find(routes, Record::kId, &Route::id);
        // An ASSERT in a lambda leaves only the lambda, so the remaining deliveries still run
        // after a failure.
        ASSERT_NE(route, routes.end());
        const auto command = route->decode(PacketUtil::Serialize(record));
        ASSERT_TRUE(command);
        command->execute();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(toString(Record::kId)), std::string::npos) << lines.back();
    };
    deliver(SC_GOSTOP_SYNC{.MyIndex_ = 1});
    deliver(SC_GOSTOP_RST_LEAVE_TABLE{});
    deliver(SC_GOSTOP_JOIN_PLAYER{});
    // Looks the controller up without creating one, which shows that none of the three deliveries
    // made a table.
    EXPECT_FALSE(openTable<InGameManager_GS>());
}

}  // namespace
}  // namespace zelk
