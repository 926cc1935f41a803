/*
 * Turns the server's table and game records into the state that the Go-Stop table shows. Seat data
 * and game data have separate lifetimes: Init empties both, while ClearGame empties the game and
 * leaves the seats alone. Sync, JoinUser and LeaveUser change the seats, with SeatTaken_ telling
 * which of them hold a player. The Take methods change the game, and the two that load a whole
 * game call ClearGame first so that nothing of the previous one shows through.
 */
#include "games/gostop/model/play_manager_gs.h"

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"

namespace zelk {

void PlayManager_GS::Init() {
    InGameFinishedSync_ = false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatInfo_[seat] = {};
        Family_Regi_Info_[seat] = {};
        SeatInfo_Add_[seat] = {};
        SeatTaken_[seat] = false;
        Out_Reserved_[seat] = GOSTOP_OUT_RESERVE_TYPE::NONE;
        Emoticon_[seat].reset();
    }
    ClearGame();
}

bool PlayManager_GS::Sync(const SC_GOSTOP_SYNC& sync) {
    GOSTOP_TABLE_STATUS_ = sync.TableStatus_;
    MySeatIndex_ = sync.MyIndex_;
    // Entries are read by position but stored by the SeatIndex_ they carry, so entry 0 naming seat
    // 1 fills seat 1 in every array. A seat that no entry names keeps what it held, as emptying is
    // left to Init.
    for (int entry = 0; entry < kSeatCount; ++entry) {
        const SEAT_INFO_GOSTOP& info = sync.SeatInfo_[entry];
        if (info.SeatState_ == GOSTOP_SEAT_STATUS::NONE) continue;
        const int seat = info.SeatIndex_;
        if (!isGoStopSeat(seat)) {
            log::warning("A table sync names seat {}, which the table does not have", seat);
            continue;
        }
        SeatTaken_[seat] = true;
        SeatInfo_[seat] = info;
        Family_Regi_Info_[seat] = sync.Family_Regi_Info_[entry];
        SeatInfo_Add_[seat] = sync.SeatInfo_Add_[entry];
        Out_Reserved_[seat] = info.Out_Reserved_;
    }
    return true;
}

bool PlayManager_GS::JoinUser(const SC_GOSTOP_JOIN_PLAYER& join) {
    const int seat = join.SeatInfos_.SeatIndex_;
    if (!isGoStopSeat(seat) || SeatTaken_[seat]) {
        log::warning("JoinUser {}", seat);
        return false;
    }
    SeatTaken_[seat] = true;
    SeatInfo_[seat] = join.SeatInfos_;
    Family_Regi_Info_[seat] = join.Family_Regi_Info_;
    SeatInfo_Add_[seat] = join.SeatInfo_Add_;
    // A newcomer starts without a reserve mark, whereas Sync takes the mark from the seat record.
    Out_Reserved_[seat] = GOSTOP_OUT_RESERVE_TYPE::NONE;
    return true;
}

// A seat that is free or out of range is ignored. Family_Regi_Info_ and SeatInfo_Add_ keep their
// old values until JoinUser or Sync overwrites them, so check SeatTaken_ before reading them.
void PlayManager_GS::LeaveUser(int SeatIndex) {
    if (!isSeatTaken(SeatIndex)) return;
    SeatTaken_[SeatIndex] = false;
    SeatInfo_[SeatIndex] = {};
    Out_Reserved_[SeatIndex] = GOSTOP_OUT_RESERVE_TYPE::NONE;
}

std::string PlayManager_GS::photoUrl(int SeatIndex) const {
    constexpr uint8_t kUploadedPhoto = 1;
    // isSeatTaken has to come first, since it also checks the range before SeatInfo_ is indexed.
    if (!isSeatTaken(SeatIndex) || SeatInfo_[SeatIndex].UploadPic_ != kUploadedPhoto) return {};
    const SEAT_INFO_GOSTOP& info = SeatInfo_[SeatIndex];
    return ConstFunctions::GetUserPicURL(info.UserID_, info.FolderName_);
}

// GameSeq_ and NagariCount_ are kept; TakeStart and TakeSyncGame set both right after calling
// this.
void PlayManager_GS::ClearGame() {
    FirstActionIndex_ = ActionIndex_ = kNoSeat;
    CardCount_ = 0;
    Game_ = {};
    MyHandCard_ = {};
    Mission_ = {};
    Result_.reset();
}

void PlayManager_GS::TakeStart(const SC_GOSTOP_START_GAME& start) {
    // Has to precede the assignments, as it would wipe the card count, hand and action seats they
    // set.
    ClearGame();
    GameSeq_ = start.GameSeq_;
    NagariCount_ = start.NagariCount_;
    CardCount_ = start.CardCount_;
    MyHandCard_ = start.MyHandCard_;
    FirstActionIndex_ = ActionIndex_ = start.FirstActionIndex_;
}

void PlayManager_GS::TakeSyncGame(const SC_GOSTOP_SYNC_GAME& game) {
    ClearGame();
    GameSeq_ = game.GameSEq_;
    NagariCount_ = game.NagariCount_;
    MyHandCard_ = game.MyHandCard_;
    // The record may say that no seat leads or acts, with a value of 5 or more. Such a value is
    // stored as kNoSeat (-1), so later code has one value to test for.
    FirstActionIndex_ = isGoStopSeat(game.FirstUserIndex_) ? game.FirstUserIndex_ : kNoSeat;
    ActionIndex_ = isGoStopSeat(game.ActionUserIndex_) ? game.ActionUserIndex_ : kNoSeat;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatGame& each = Game_[seat];
        each.GoCount_ = game.GoCount_[seat];
        each.ShakeCount_ = game.ShakeCount_[seat];
        each.FuckCount_ = game.FuckCount_[seat];
        each.Score_ = game.Score_[seat];
        // Both 1 and 2 mean that the seat plays automatically; other values turn it off.
        each.AutoPlay_ = game.IsAuto_[seat] == 1 || game.IsAuto_[seat] == 2;
        each.DrawCount_ = game.DrawCount_[seat];
    }
}

void PlayManager_GS::TakeScores(const PerGoStopSeat<int32_t>& scores) {
    for (int seat = 0; seat < kSeatCount; ++seat) Game_[seat].Score_ = scores[seat];
}

void PlayManager_GS::TakeMissionStart(const SC_GOSTOP_MISSION_START& start) {
    // Also drops the reward of an earlier mission, which TakeMissionUpdate would leave in place.
    Mission_ = {};
    Mission_.Data_ = start.Mission_;
    Mission_.Status_ = start.Mission_.Status_;
    for (int seat = 0; seat < kSeatCount; ++seat) Mission_.Succeed_[seat] = static_cast<uint8_t>(start.Succeed_[seat]);
    Mission_.HaveCards_ = {start.HaveCards_0_, start.HaveCards_1_};
}

void PlayManager_GS::TakeMissionUpdate(const SC_GOSTOP_MISSION_UPDATE& update) {
    // Needs a seat of the table, which the record's valid() demands, because the arrays below are
    // indexed with it directly.
    const int seat = update.SeatIndex_;
    Mission_.Succeed_[seat] = update.Succeed_Count_;
    Mission_.HaveCards_[seat] = update.HaveCards_;
    Mission_.Status_ = update.MissionStatus_;
    if (update.MissionStatus_ == GOSTOP_MISSION_STATUS::SUCCEED && update.Reward_Type_ != REWARD_TYPE::NONE)
        Mission_.Reward_ = update;
}

}  // namespace zelk
