/*
 * Routes the message about a player's changed marks to the open ActiveTable's Make; with no table
 * open, it is dropped.
 */
#include "widgets/table/seat_records.h"

#include "net/active_table.h"
#include "net/command.h"

namespace zelk {
namespace {

void passMarksToTable(const SC_USER_MARK_INGAME& record) {
    if (const Ref<ActiveTable> table = openTable()) table->Make(record);
}

using Execute_SC_USER_MARK_INGAME = Command<SC_USER_MARK_INGAME, &passMarksToTable>;

}  // namespace

RouteTable seatRoutes() {
    return routesOf<Execute_SC_USER_MARK_INGAME>();
}

}  // namespace zelk
