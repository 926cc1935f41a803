#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "events/protocol/game_count_event_records.h"
#include "foundation/base_singleton.h"

namespace zelk {

// The game-count event as the server last told it, with the games the tables have counted since. The scratch
// tickets read and mark the slots held here.
class GameCountEventManager : public BaseSingleton<GameCountEventManager> {
public:
    void Receive_GameCountEvent_Info(const SC_RST_GAMECOUNT_EVENT_INFO& record);
    void Receive_GameCountEvent_Open(const SC_RST_GAMECOUNT_EVENT_OPEN& record);

    // Null for a slot past the last.
    GAMECOUNT_EVENT_DATA* GetGameCountData(int SlotIndex);
    // One finished game at a table, for every slot still counting that takes games of its kind.
    void AddGameCount(GAME_TYPE GameType);
    bool isSucceed() const;
    bool isSucceed(int SlotIndex) const;
    GAMECOUNT_EVENT_STATUS isStatus(int SlotIndex) const;

    SC_RST_GAMECOUNT_EVENT_INFO SC_RST_GAMECOUNT_EVENT_INFO_{};
    // Set by the ticket that asked last; called before its slot is marked.
    std::function<void(const SC_RST_GAMECOUNT_EVENT_OPEN&)> onOpenResult_;

private:
    void refreshLobby() const;
};

// Games played of each kind, kept in the stored preferences for the boot.
class GameCountManager {
public:
    static constexpr int kTypes = DEFINE_VAL::GAMECOUNT_EVENT_GAME_TYPES;

    static void LoadFromPlayerPref();
    static void SaveToPlayerPref();
    // The new count; 0, and nothing kept, for a type past the slots.
    static int32_t Add_GameCount(int type);
    static int32_t Get_GameCount(int type);
    static void Init();

private:
    static inline std::array<int32_t, kTypes> GameCount_{};
};

}  // namespace zelk
