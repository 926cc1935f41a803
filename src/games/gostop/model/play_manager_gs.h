#pragma once

#include <optional>
#include <string>

#include "games/common/model/entered_table.h"
#include "games/gostop/protocol/table_records.h"
#include "games/gostop/protocol/turn_records.h"

namespace zelk {

// The play model of Go-Stop: the seats, the state of the game as the records tell it, and the question that is open.
// Its table's controller owns it as a member, and copies the lobby's TableEntry into it as the scene starts. Seat
// arrays are by the server's seat index; a record that names any other index never reaches them.
class PlayManager_GS : public EnteredTable {
public:
    static constexpr int kSeatCount = DEFINE_VAL::GOSTOP_SEAT_COUNT;
    static constexpr int kNoSeat = -1;

    // A seat's counters, as the last record of the game set them.
    struct SeatGame {
        uint8_t GoCount_ = 0;
        uint8_t ShakeCount_ = 0;
        uint8_t FuckCount_ = 0;
        int32_t Score_ = 0;
        bool AutoPlay_ = false;
        uint8_t DrawCount_ = 0;  // cards played from the hand
    };

    // The mission of the game.
    struct Mission {
        GOSTOP_MISSION_DATA Data_{};
        GOSTOP_MISSION_STATUS Status_ = GOSTOP_MISSION_STATUS::NONE;
        PerGoStopSeat<uint8_t> Succeed_{};
        PerGoStopSeat<FlowerCardArray<DEFINE_VAL::GOSTOP_MISSION_CARD_COUNT>> HaveCards_{};
        // The last reward won, for its message.
        std::optional<SC_GOSTOP_MISSION_UPDATE> Reward_;
    };

    PlayManager_GS() { Init(); }

    // Empties the seats and closes the sync gate; the chat switches, the own seat and the status stay.
    void Init();
    // Always succeeds. An entry whose SeatIndex_ names no seat is left out.
    bool Sync(const SC_GOSTOP_SYNC& sync);
    // False, with a log line, when the seat is taken or is no seat.
    bool JoinUser(const SC_GOSTOP_JOIN_PLAYER& join);
    void LeaveUser(int SeatIndex);
    bool isSeatTaken(int SeatIndex) const { return isGoStopSeat(SeatIndex) && SeatTaken_[SeatIndex]; }
    bool isOwnSeat(int SeatIndex) const { return isGoStopSeat(SeatIndex) && SeatIndex == MySeatIndex_; }
    // The seat that is not the given one.
    static int otherSeat(int SeatIndex) { return SeatIndex == 0 ? 1 : 0; }
    // The address of a seat's uploaded photo, with the user id as one segment; empty without one.
    std::string photoUrl(int SeatIndex) const;

    // The game. Each seat-addressed call ignores a seat that the table does not have.
    void ClearGame();
    SeatGame* seatGame(int SeatIndex) { return isGoStopSeat(SeatIndex) ? &Game_[SeatIndex] : nullptr; }
    const SeatGame* seatGame(int SeatIndex) const { return isGoStopSeat(SeatIndex) ? &Game_[SeatIndex] : nullptr; }
    void TakeStart(const SC_GOSTOP_START_GAME& start);
    void TakeSyncGame(const SC_GOSTOP_SYNC_GAME& game);
    void TakeScores(const PerGoStopSeat<int32_t>& scores);
    void TakeMissionStart(const SC_GOSTOP_MISSION_START& start);
    void TakeMissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update);

    // Seats
    bool InGameFinishedSync_ = false;
    GOSTOP_TABLE_STATUS GOSTOP_TABLE_STATUS_ = GOSTOP_TABLE_STATUS::WAIT;
    PerGoStopSeat<SEAT_INFO_GOSTOP> SeatInfo_{};
    PerGoStopSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerGoStopSeat<SEAT_INFO_GOSTOP_ADD> SeatInfo_Add_{};
    PerGoStopSeat<bool> ChatOnOff_{true, true};
    PerGoStopSeat<bool> SeatTaken_{};
    int MySeatIndex_ = kNoSeat;
    // Each seat's out-reserve mark, as the seat widget shows it.
    PerGoStopSeat<GOSTOP_OUT_RESERVE_TYPE> Out_Reserved_{};
    // The last emoticon of each seat, for its widget.
    PerGoStopSeat<std::optional<SC_RST_EMOTICON>> Emoticon_{};

    // The game
    int64_t GameSeq_ = 0;
    int FirstActionIndex_ = kNoSeat;  // the leader, who holds the lead-seat marker
    int ActionIndex_ = kNoSeat;       // the seat whose turn it is
    uint8_t NagariCount_ = 0;
    uint8_t CardCount_ = 0;
    PerGoStopSeat<SeatGame> Game_{};
    FlowerCardArray<DEFINE_VAL::GOSTOP_HAND_CARD_COUNT> MyHandCard_{};
    Mission Mission_;
    std::optional<SC_GOSTOP_GAME_RESULT> Result_;
};

}  // namespace zelk
