#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/enums/reward_type.h"
#include "foundation/persistent_singleton.h"
#include "slots/panel_for_dovovor.h"
#include "slots/protocol/slot_records.h"

namespace zelk {

// The way into the DedaRid machine and out of it: its addresses and state from the game-centre information, the
// credentials of the current entry, and the switches between the lobby and the scene "MyGame".
class SlotManager : public PersistentSingleton<SlotManager> {
public:
    static constexpr std::string_view kNodeName = "SlotManager";
    static constexpr std::string_view kScene = "MyGame";

    static SlotManager& Instance() { return *GetInst(); }

    void Receive_NewSlot_Info(const SC_GC_SLOT_INFO_2& info);
    void Receive_NewSlot_Enter(const SC_GC_SLOT_ENTER& reply);
    void Receive_NewSlot_Leave(const SC_GC_SLOT_LEAVE& reply);

    void Req_Slot_Enter();
    void GoTo_Lobby();
    // The back key while the machine is on screen; true when it was used.
    bool OnBTN_Android_BackButton();
    // Hands the entry to the machine's play state and web client.
    void InitForDovoVorEnter();

    // Forgets the account's entry, as a log-out does.
    void Clear();

    // The holder that is up while the machine runs.
    Ref<Panel_For_DovoVor> Panel_For_DedaRid_;
    uint8_t Selected_Slot_Index_ = 0;
    uint8_t SlotIndex_ = 0;
    bool IsUse_ = false;
    std::string DownUrl_;
    std::string ProcUrl_;
    REWARD_TYPE RewardType_ = REWARD_TYPE::CHIP;
    int32_t UserIndex_ = 0;

private:
    void awake() override;
    Routine EM_GoToMachine();
    Routine EM_GoToLobby();
    Routine EM_FitCamera();

    // Never logged or stored.
    int32_t Password_ = 0;
};

}  // namespace zelk
