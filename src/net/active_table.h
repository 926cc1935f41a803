#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace zelk {

struct SC_RECEIVE_BONUS;
struct SC_USER_MARK_INGAME;

// What the shared layers ask of whichever card table is open. A table's controller derives from this; that alone
// makes it the open table, which openTable reaches.
class ActiveTable : public Component {
public:
    ActiveTable(const ActiveTable&) = delete;
    ActiveTable& operator=(const ActiveTable&) = delete;

    // After a gap in what was heard: drops what is shown and asks the server for the whole table, under the wait
    // circle.
    void resynchronise();

    // Empties the table, for good.
    virtual void ClearInGame() = 0;
    // The back key, when no open panel took it.
    virtual void onBackKey() = 0;

    // Money that came from outside the game. The player's own balance has been set already.
    virtual void takeBonus(const SC_RECEIVE_BONUS& /*record*/) {}
    // Chips bought in the shop while at the table. The player's own balance has been set already.
    virtual void takeBoughtChips(int64_t /*bought*/) {}

    // For the table menu.
    // False while a bet of the player's is in play.
    virtual bool mayLeaveNow() const { return true; }
    // The player is on the way out: a table that does not wait for the reply clears itself and drops the curtain.
    virtual void beginLeaving() {}
    // The game's GoToLobby. A plain function, because the table may be gone by the time it is sent.
    using LeaveRequest = void (*)();
    virtual LeaveRequest leaveRequest() const = 0;

    // For the seats. A seat index is the server's; -1 is no seat.
    virtual int ownSeatIndex() const = 0;
    virtual int seatLevel(int /*seat*/) const { return 0; }
    virtual bool isChatOn(int /*seat*/) const { return true; }
    virtual void setChatOn(int /*seat*/, bool /*on*/) {}
    virtual void ShowUserInfo(int /*seat*/) {}
    // Passes the marks to that seat's SetFire_Mark.
    virtual void Make(const SC_USER_MARK_INGAME& record) = 0;
    // The own seat's timer has run out: slides the betting controls away over that time.
    virtual void putControlsAway(float /*seconds*/) {}
    virtual bool takesChanceItemNow() const { return true; }

    // For the seat's change-table button.
    virtual int64_t entryAmount() const { return 0; }
    // The player has no part in the running game, or no opponent.
    virtual bool mayChangeTable() const { return false; }
    // Reserves the change and asks to leave.
    virtual void changeTable() {}

    // For a chip that is dragged from the wallet.
    virtual bool isTakingBets() const { return false; }
    virtual void selectWalletChip(int /*index*/) {}

protected:
    ActiveTable();
    virtual ~ActiveTable();

    // Clears the play model's `InGameFinishedSync_`, so that records are ignored until the next sync.
    virtual void closeSyncGate() = 0;
    virtual void ClearInGameForWaitSync() = 0;
    virtual void sendSyncRequest() = 0;
};

namespace detail {
Ref<ActiveTable> newestTable();
}

// The one way to the open table: as a T, which may be the controller or an interface it implements. Empty outside a
// table's scene, when the open table is no T, and once the table is gone. Keeping it is safe.
template <class T = ActiveTable>
Ref<T> openTable() {
    return detail::newestTable().template as<T>();
}

}  // namespace zelk
