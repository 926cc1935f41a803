#pragma once

#include <memory>

#include "games/gostop/protocol/request_records.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop_engine/gostop_table.h"
#include "practice_server/tables/table.h"

namespace zelk::practice {

// One Go-Stop table, for two people: a player alone plays the client's own robot, so the server deals only once a
// second person has sat down. The offline engine of the client judges the game here too; the table draws the lead,
// hands each seat its own cards, paces the turns, settles the chips and runs the mission of each game.
class GoStopTable final : public Table {
public:
    static constexpr uint8_t kChooseSeconds = 10;
    // The client shows one turn at a time, and queues none.
    static constexpr double kTurnPause = 2.5;
    // The longest that a result is shown before the next deal.
    static constexpr double kResultSeconds = 8;
    // Play begins once both tables have shown the deal, or after this long.
    static constexpr double kDealSeconds = 10;

    GoStopTable(Server& server, const Entry& entry);
    ~GoStopTable() override;

    // The table for a second person, while it has a free seat.
    bool waitsForCompany() const { return peopleCount() == 1; }

    void chooseFirst(int seat);
    void finishAnimation(int seat, const CS_GOSTOP_FINISH_ANI& request);
    void play(int seat, const CS_GOSTOP_DRAW_CARD& request);
    void goOrStop(int seat, const CS_GOSTOP_CHOOSE_GOSTOP& request);
    void chooseOfTwo(int seat, const CS_GOSTOP_CHOOSE_CARD_TWO& request);
    void shake(int seat, const CS_GOSTOP_SHAKE& request);
    void kukssang(int seat, const CS_GOSTOP_CHOOSE_KUKSSANG& request);
    void autoPlay(int seat, const CS_GOSTOP_CHOOSE_AUTO_PLAY& request);
    void chongtong(int seat, const CS_GOSTOP_CHOOSE_CHONGTONG& request);
    void reserveLeaving(int seat, const CS_GOSTOP_OUT_RESERVE& request);
    // At once while no game runs.
    bool mayLeave(int seat) const;

    GoStop_Table& engine() { return *engine_; }
    bool isPlaying() const;

private:
    class Relay;

    void onSat(int seat) override;
    void onLeaving(int seat) override;
    void sendSync(int seat) override;
    void start() override;
    void stop() override;

    SEAT_INFO_GOSTOP seatInfo(int seat) const;
    uint8_t secondsToAnswer() const;
    void askForTheLead();
    void leadChosen();
    void tick();
    void settle(SC_GOSTOP_GAME_RESULT& result);
    void startMission();
    void updateMission(int seat);
    void afterEngine();
    void dealShown(int seat);
    void dismissReserved();
    template <class Request>
    void forward(void (GoStop_Table::*entry)(int, const Request&), int seat, const Request& request);

    std::unique_ptr<Relay> relay_;
    std::unique_ptr<GoStop_Table> engine_;
    Timers::Handle ticker_;
    double lastTurnAt_ = -kTurnPause;
    double resultAt_ = 0;
    PerGoStopSeat<GOSTOP_OUT_RESERVE_TYPE> reserved_{};
    // The draw for the lead: each seat's month, 0 until drawn.
    PerGoStopSeat<int> leadMonth_{};
    bool choosingLead_ = false;
    bool inResult_ = false;
    // Each seat's table has shown this game's deal.
    PerGoStopSeat<bool> dealShown_{};
    // The mission of the game: the cards to collect, and how many each seat has.
    GOSTOP_MISSION_DATA mission_{};
    PerGoStopSeat<FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT>> missionHave_{};
    PerGoStopSeat<uint8_t> missionCount_{};
    bool missionDone_ = false;
};

}  // namespace zelk::practice
