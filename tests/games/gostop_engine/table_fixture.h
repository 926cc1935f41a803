/*
 * Gives the tests a table they can drive and read. Requests go to the engine through play, choose
 * and finishAnimation, and the relay hands its reports to Keep, which stores them as serialized
 * frames for last, count and order to search. A test either deals a stacked game or arranges a
 * position in the middle of one, then sends requests and lets time pass with wait. The engine and
 * the relay refer back to the Table that holds them, so a Table must not be copied.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "games/gostop_engine/gostop_table.h"
#include "net/wire/codec.h"

namespace zelk::gostop_test {

// Cards are given by identifier: month m has 4m - 3 to 4m, best card first; 49 to 51 are the bonus cards.
using Ids = std::vector<int>;

inline FlowerCards cards(const Ids& identifiers) {
    FlowerCards result;
    for (const int identifier : identifiers) result.push_back(flowerCard(identifier));
    return result;
}

inline Ids ids(std::span<const FLOWER_CARD> list) {
    Ids result;
    for (const FLOWER_CARD& card : presentCards(list)) result.push_back(card.Identifier_);
    return result;
}

// A moment in a game with seat 0 to play.
struct Position {
    Ids floor;
    Ids hand;
    Ids deck;
    // Six single junk cards, so that a steal has something to take.
    Ids otherPile = {3, 4, 7, 8, 11, 12};
    Ids pile;
    int turnsPlayed = 1;  // by each seat
};

// An engine with the player in seat 0, a clock moved by hand, and its reports kept as the frames a server would send.
class Table {
public:
    static constexpr int64_t kChips = 1'000'000;

    explicit Table(uint64_t seed = 1, int64_t stake = 100, int64_t chips = kChips) : random_(seed) {
        engine.InitTable({.Jum_ = stake});
        engine.TakeSeat({.SeatIndex_ = 0, .CurChip_ = chips});
        engine.TakeSeat({.SeatIndex_ = 1, .CurChip_ = chips});
    }

    void deal(const Ids& floor, const Ids& hand0, const Ids& hand1, const Ids& rest = {}) {
        Ids order = floor;
        // Cards go out one at a time, seat 0 first. hand1 must be at least as long as hand0, since
        // its index is not checked.
        for (std::size_t i = 0; i < hand0.size(); ++i) order.insert(order.end(), {hand0[i], hand1[i]});
        order.insert(order.end(), rest.begin(), rest.end());
        engine.Board_.Shoe_.stack(order);
        engine.DO_StartGame();
    }

    void arrange(const Position& position) {
        engine.GameEndInit();
        engine.Board_.Shoe_.stack(position.deck);
        // The shuffle keeps the stacked cards on top. Cards placed on the floor, in the hand or in
        // the piles also stay in the shoe, so a position should name each card that will be
        // turned.
        engine.Board_.Shoe_.Shuffle();
        for (const FLOWER_CARD& card : cards(position.floor)) engine.Board_.AddCard(card);
        for (const FLOWER_CARD& card : cards(position.hand)) me().Cards_Hand_.AddCard_Hand(card);
        for (const FLOWER_CARD& card : cards(position.pile)) me().AddCard_Got(card);
        for (const FLOWER_CARD& card : cards(position.otherPile)) robot().AddCard_Got(card);
        me().Card_Draw_Count_ = robot().Card_Draw_Count_ = position.turnsPlayed;
        robot().BomeTurnCount_ = 1;  // so that it has a turn to take
        engine.DrawCardCount_ = 2 * position.turnsPlayed;
        engine.FirstUserIndex_ = engine.ActionUserIndex_ = 0;
        me().Status_ = GOSTOP_SEAT_STATUS::CHOOSE_DRAW_CARD;
        engine.Change_TableStatus(GOSTOP_TABLE_STATUS::GAMING);
        // Reports made while arranging are dropped, so a test sees what its own requests cause.
        reports.clear();
    }

    // No card is an empty turn, several are a bomb.
    void play(const Ids& played, int seat = 0) {
        CS_GOSTOP_DRAW_CARD request;
        // A single card, bonus or not, leaves the type at its default.
        if (played.size() != 1) request.DrawType_ = played.empty() ? GOSTOP_DRAW_TYPE::EMPTY : GOSTOP_DRAW_TYPE::BOMB;
        fillCards(request.DrawCard_, cards(played));
        engine.DO_Draw_Card(seat, request);
    }

    void choose(int forPlayed, int forTurned, int seat = 0) {
        engine.DO_Choose_Card_Two(seat, {.Choose_Card_ = {flowerCard(forPlayed), flowerCard(forTurned)}});
    }

    void finishAnimation() { engine.DO_Finish_Ani(0, {.TableStatus_ = engine.TableStatus_}); }

    void wait(int seconds) {
        // The table is ticked once for each second, so a limit is met on its own second and steps
        // that follow one another all get their turn.
        for (int second = 0; second < seconds; ++second) {
            ++now;
            engine.OnCheckTableStatus();
        }
    }

    template <class Record>
    int count() const {
        return static_cast<int>(std::ranges::count(reports, Record::kId, wire::messageIdOf));
    }

    template <class Record>
    Record last() const {
        // The search runs from the newest frame back, as one test may cause several reports of a
        // kind.
        for (auto frame = reports.rbegin(); frame != reports.rend(); ++frame) {
            if (wire::messageIdOf(*frame) == Record::kId) return PacketUtil::Deserialize<Record>(*frame);
        }
        // The failure is recorded without stopping the test, and the default record lets the
        // caller's checks go on.
        ADD_FAILURE() << "no report of number " << int{Record::kId.number};
        return {};
    }

    std::vector<GOSTOP_MSG_S2C> order() const {
        std::vector<GOSTOP_MSG_S2C> numbers;
        for (const Frame& frame : reports) numbers.push_back(GOSTOP_MSG_S2C{wire::messageIdOf(frame)->number});
        return numbers;
    }

    GoStop_Record& me() { return engine.Record_[0]; }
    GoStop_Record& robot() { return engine.Record_[1]; }

    double now = 0;
    std::vector<Frame> reports;
    std::function<void(GOSTOP_MSG_S2C)> onReport = [](GOSTOP_MSG_S2C) {};

private:
    struct Keep {
        Table& table;

        template <class Record>
        void operator()(const Record& record) const {
            EXPECT_TRUE(wire::isValid(record));
            // Stored before the listener runs, because the listener may throw or send requests
            // whose reports must come after this one.
            table.reports.push_back(PacketUtil::Serialize(record));
            table.onReport(GOSTOP_MSG_S2C{Record::kId.number});
        }
    };

    zelk::engine::Random random_;
    GoStopRelay<Keep> relay_{Keep{*this}};

public:
    // Declared last, so the random source, the relay, the clock and the list of reports exist
    // before the engine and outlive it.
    GoStop_Table engine{relay_, [this] { return now; }, [this](int low, int high) { return random_.range(low, high); }};
};

}  // namespace zelk::gostop_test
