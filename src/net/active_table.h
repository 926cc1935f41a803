#pragma once

namespace zelk {

// What the shared layers ask of whichever card table is open. A table's controller is a Component that also derives
// from this; that alone makes it the active table.
class ActiveTable {
public:
    // Null outside a table's scene. Do not keep it.
    static ActiveTable* current();

    ActiveTable(const ActiveTable&) = delete;
    ActiveTable& operator=(const ActiveTable&) = delete;

    // After a gap in what was heard: drops what is shown and asks the server for the whole table, under the wait
    // circle.
    void resynchronise();

    // Empties the table, for good.
    virtual void ClearInGame() = 0;
    // The back key, when no open panel took it.
    virtual void onBackKey() = 0;

protected:
    ActiveTable();
    virtual ~ActiveTable();

    // Clears the play model's `InGameFinishedSync_`, so that records are ignored until the next sync.
    virtual void closeSyncGate() = 0;
    virtual void ClearInGameForWaitSync() = 0;
    virtual void sendSyncRequest() = 0;
};

}  // namespace zelk
