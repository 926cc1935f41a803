#include "net/active_table.h"

#include "foundation/popup/popup_manager.h"

namespace zelk {
namespace {

// Set and cleared by the table's own lifetime.
ActiveTable* newestTable = nullptr;

}  // namespace

ActiveTable::ActiveTable() {
    newestTable = this;
}

ActiveTable::~ActiveTable() {
    if (newestTable == this) newestTable = nullptr;
}

// A destroyed component's memory lasts to the end of the frame.
ActiveTable* ActiveTable::current() {
    const auto* component = dynamic_cast<const engine::Object*>(newestTable);
    return component && component->alive() ? newestTable : nullptr;
}

void ActiveTable::resynchronise() {
    closeSyncGate();
    ClearInGameForWaitSync();
    PopupManager::GetInst()->OnOffWaitCircle(true);
    sendSyncRequest();
}

}  // namespace zelk
