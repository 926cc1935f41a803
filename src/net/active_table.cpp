#include "net/active_table.h"

#include "foundation/popup/popup_manager.h"

namespace zelk {
namespace {

// The table made last; it empties by itself when that table goes.
Ref<ActiveTable>& newest() {
    static Ref<ActiveTable> table;
    return table;
}

}  // namespace

ActiveTable::ActiveTable() {
    newest() = *this;
}

ActiveTable::~ActiveTable() = default;

Ref<ActiveTable> detail::newestTable() {
    return newest();
}

void ActiveTable::resynchronise() {
    closeSyncGate();
    ClearInGameForWaitSync();
    PopupManager::GetInst()->OnOffWaitCircle(true);
    sendSyncRequest();
}

}  // namespace zelk
