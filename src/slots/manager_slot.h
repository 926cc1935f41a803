#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/base_singleton.h"
#include "slots/protocol/in_game_slot_records.h"
#include "slots/protocol/slot_records.h"

namespace zelk {

struct SC_RST_SLOT_SPIN;
struct SC_SLOT_JACKPOT;
struct SC_RST_SLOT_ENTER;

// One winner as the lists keep it.
struct WonPlayer_New {
    std::string UserNick_;
    std::string RegDate_;
    uint8_t Multiplication_ = 0;
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_ = 0;
};

// The recent winners of one prize rank, the newest first.
class WonPlayerList_New {
public:
    static constexpr int kMost = 10;

    void Init() { List_.clear(); }
    void AddList(WonPlayer_New winner);
    void InsertList(WonPlayer_New winner);

    std::deque<WonPlayer_New> List_;

private:
    void makeRoom();
};

// A slot's winners, list i for prize rank i + 1.
struct WonUser {
    std::array<WonPlayerList_New, slots::PRIZE_RANKS> List_;
};

// The lobby's mini slots: each slot's bet, jackpots and payout range, its winners, and the slot beside the tables.
class Manager_Slot : public BaseSingleton<Manager_Slot> {
public:
    struct SlotInfo {
        int64_t Jackpot_Old_ = 0;  // where the next count-up starts
        SLOT_INFO_DATA SlotInfoData_{};
        SLOT_JACKPOT_INFO JackpotInfo_{};
    };

    void Receive_SlotInfo(const SC_RST_SLOT_INFO& record);
    void Receive_SlotJackpot(const SC_SLOT_JACKPOT& record);
    void Receive_Slot_Enter(const SC_RST_SLOT_ENTER& record);
    // The balances of a spin reply, whatever its result, and the messages of a refusal.
    void Receive_SlotSpin(const SC_RST_SLOT_SPIN& record);
    // Takes one of the free-spin slot's spins for a spin sent. A refusal gives it back, even when the panel that sent
    // it has been closed in the meantime, since the reply names no slot.
    void TakeFreeSpin();

    // Each is 0, or none, for a slot that is not listed.
    const SLOT_INFO_DATA* GetItemData(uint8_t SlotIndex) const;
    const SLOT_JACKPOT_INFO* GetJackpotInfo(uint8_t SlotIndex) const;
    REWARD_TYPE GetBetType(uint8_t SlotIndex) const;
    int64_t GetBetValue(uint8_t SlotIndex) const;
    REWARD_TYPE GetPrizeType(uint8_t SlotIndex, int Rank) const;
    int64_t GetPrizeValues(uint8_t SlotIndex, int Rank) const;
    int64_t GetJackpot(uint8_t SlotIndex) const;
    void SetJackpot(uint8_t SlotIndex, int64_t Jackpot);
    int64_t GetJackpot_Old(uint8_t SlotIndex) const;
    // The growth since the last call; each amount of growth is handed out once.
    int64_t GetAddJackpot(uint8_t SlotIndex);
    void SetJackpot_Old();
    void SetJackpot_Old(uint8_t SlotIndex);

    void Receive_InGameSlotInfo(const SC_RST_INGAMESLOT_INFO& record) { SC_RST_INGAMESLOT_INFO_ = record; }
    bool IsUseInGameSlot() const { return SC_RST_INGAMESLOT_INFO_ && SC_RST_INGAMESLOT_INFO_->SlotInfo_.OnOff_ != 0; }
    const SC_RST_INGAMESLOT_INFO* Get_InGameSlotInfo() const {
        return SC_RST_INGAMESLOT_INFO_ ? &*SC_RST_INGAMESLOT_INFO_ : nullptr;
    }

    void Setting_New(const SC_RST_SLOT_WON_USER_LIST& record);
    void SetWinner_New(uint8_t SlotIndex, int Rank, WonPlayer_New winner);
    const WonPlayerList_New* GetWinnerList_New(uint8_t SlotIndex, int Rank) const;
    // The live winner: the lobby's jackpot, the lists, and a notice in every scene.
    void Receive_SlotWinner(const SC_RST_SLOT_WON_USER& record);
    // The line that announces a live winner.
    static std::string winnerNotice(const SC_RST_SLOT_WON_USER& record);

    // Forgets the account, as a log-out does.
    void Clear();

    std::function<void(int32_t)> onSlotEnter;
    std::map<uint8_t, SlotInfo> SlotInfoList_;  // by slot index, from 1
    std::map<uint8_t, WonUser> WonUserList_;

private:
    const SlotInfo* find(uint8_t SlotIndex) const;

    std::optional<SC_RST_INGAMESLOT_INFO> SC_RST_INGAMESLOT_INFO_;
    bool FreeSpinOut_ = false;
};

}  // namespace zelk
