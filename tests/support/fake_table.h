/*
 * Stands in for a live table, so that code written against ActiveTable can run without a game.
 * Questions are answered from fields that the test sets: playing refuses leaving, changing table,
 * chance items and bets alike, while levels and muted are looked up by seat. Commands mostly
 * append a short text to calls in the order they arrive, so a test can compare the whole sequence;
 * ClearInGame leaves no trace.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "net/active_table.h"
#include "widgets/table/seat_records.h"

namespace zelk::test {

// A table that answers what a test sets, and notes what it is told.
struct FakeTable : ActiveTable {
    static constexpr int kOwnSeat = 2;
    static inline int leaveRequestsSent = 0;

    // The counter is static and so outlives a table; each new table starts it from zero again.
    FakeTable() { leaveRequestsSent = 0; }

    void ClearInGame() override {}
    void onBackKey() override { calls.emplace_back("back"); }
    void closeSyncGate() override { calls.emplace_back("gate"); }
    void ClearInGameForWaitSync() override { calls.emplace_back("clear"); }
    void sendSyncRequest() override { calls.emplace_back("sync"); }

    bool mayLeaveNow() const override { return !playing; }
    void beginLeaving() override { calls.emplace_back("leave"); }
    LeaveRequest leaveRequest() const override {
        // Captures nothing, so the request may still run after this table is gone.
        return [] { ++leaveRequestsSent; };
    }

    int ownSeatIndex() const override { return kOwnSeat; }
    // Seats run from 0 to 9; at() throws std::out_of_range for others.
    int seatLevel(int seat) const override { return levels.at(seat); }
    bool isChatOn(int seat) const override { return !muted.at(seat); }
    void setChatOn(int seat, bool on) override { muted.at(seat) = !on; }
    void ShowUserInfo(int seat) override { note("info", seat); }
    void Make(const SC_USER_MARK_INGAME& record) override { note("marks", record.SeatIndex_); }
    void putControlsAway(float) override { calls.emplace_back("controls away"); }
    bool takesChanceItemNow() const override { return !playing; }

    int64_t entryAmount() const override { return 1000; }
    bool mayChangeTable() const override { return !playing; }
    void changeTable() override { calls.emplace_back("change"); }

    bool isTakingBets() const override { return !playing; }
    void selectWalletChip(int index) override { note("chip", index); }

    // Seat 3 noted under "info" becomes "info 3".
    void note(const std::string& call, int value) { calls.push_back(call + " " + std::to_string(value)); }

    bool playing = false;
    std::array<int, 10> levels{};
    std::array<bool, 10> muted{};
    std::vector<std::string> calls;
};

// The fields of a game's seat record that a seat shows.
struct SeatRecord {
    uint8_t SeatIndex_ = 0;
    std::string UserName_ = "Mina77";
    int64_t CurChip_ = 1000;
    uint8_t UploadPic_ = 0;
    uint8_t NationCode_ = 0;
    int32_t FolderName_ = 0;
    std::string UserID_;
};

}  // namespace zelk::test
