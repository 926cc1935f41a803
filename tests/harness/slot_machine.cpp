/*
 * Takes a journey from the lobby into the reel machine, waiting at each stage until the client
 * shows or reports the next.
 */
#include "harness/slot_machine.h"

#include "slots/model/play_state.h"
#include "slots/reel_manager.h"

namespace zelk::test {

void openSlotSelection(Journey& game) {
    game.tap("BTN_Slot");
    if (!game.sees("Panel_Slot_Selection_")) game.tap("BTN_Slot");
    game.expect("Panel_Slot_Selection_");
}

void enterSlotMachine(Journey& game, bool balance) {
    openSlotSelection(game);
    // Waiting for either sign matters: looking for the download row alone, too early, would skip a
    // download still to come.
    game.waitUntil([&] { return game.sees("DedaRid_/Sprite_RewardType_") || game.sees("DownloadRow"); }, "the version");
    if (game.sees("DownloadRow")) {
        game.tap("DedaRid_/Sprite_BG_");
        game.tap("Panel_Popup_/BTN_OK");
        game.waitUntil([&] { return !game.sees("DownloadRow"); }, "the download");
    }
    game.tap("DedaRid_/Sprite_BG_");
    // The wait may begin before the manager exists, hence the null test first.
    game.waitUntil([] { return ReelManager::GetInst() && ReelManager::GetInst()->state() == 0; }, "the machine");
    if (!balance) return;
    game.waitUntil([] { return slots::singletonUser::GetInstance().IsServerAccess(); }, "the machine's balance");
    game.wait(1.5);
}

}  // namespace zelk::test
