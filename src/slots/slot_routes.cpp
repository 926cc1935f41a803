#include "slots/slot_routes.h"

#include "net/command.h"
#include "slots/protocol/slot_records.h"
#include "slots/slot_manager.h"

namespace zelk {
namespace {

void onSlotInfo(const SC_GC_SLOT_INFO_2& info) {
    SlotManager::Instance().Receive_NewSlot_Info(info);
}

void onSlotEnter(const SC_GC_SLOT_ENTER& reply) {
    SlotManager::Instance().Receive_NewSlot_Enter(reply);
}

void onSlotLeave(const SC_GC_SLOT_LEAVE& reply) {
    SlotManager::Instance().Receive_NewSlot_Leave(reply);
}

using Execute_SC_GC_SLOT_INFO_2 = Command<SC_GC_SLOT_INFO_2, &onSlotInfo>;
using Execute_SC_GC_SLOT_ENTER = Command<SC_GC_SLOT_ENTER, &onSlotEnter>;
using Execute_SC_GC_SLOT_LEAVE = Command<SC_GC_SLOT_LEAVE, &onSlotLeave>;

}  // namespace

RouteTable slotRoutes() {
    return routesOf<Execute_SC_GC_SLOT_INFO_2, Execute_SC_GC_SLOT_ENTER, Execute_SC_GC_SLOT_LEAVE>();
}

}  // namespace zelk
