/*
 * Gives an entering session a seat at a table and frees it again. Entering drops the old seat
 * first, then looks for a table: listed ones are kept by game and index, while unlisted shared
 * ones are held weakly, so this map does not keep them alive. If the table found is full, the
 * session ends up seated nowhere.
 */
#include "practice_server/tables/tables.h"

#include "games/baccarat/protocol/baccarat_records.h"

namespace zelk::practice {

TablesBase::TablesBase(Server& server) : server_(server) {
    server.sessionEnded.connect(this, [](Session& session) { unseat(session); });
}

std::shared_ptr<Table> TablesBase::tableFor(const Entry& entry) {
    const std::pair key(entry.game, int{entry.table.index});
    if (const auto found = listed_.find(key); found != listed_.end()) return found->second;

    // An unlisted table of more than one seat is shared by whoever comes to its room next, while it has room.
    const bool shared = !entry.listed() && entry.table.seats > 1;
    std::weak_ptr<Table>& open = open_[{entry.game, int{entry.table.roomType}}];
    if (const auto table = open.lock();
        shared && table && !table->takenSeats().empty() && std::ssize(table->takenSeats()) < table->seatCount())
        return table;

    const std::shared_ptr<Table> table = make(entry);
    if (entry.listed()) listed_[key] = table;
    if (shared) open = table;
    table->seatRobots();
    return table;
}

EnterResult TablesBase::seat(Session& session, const Entry& entry) {
    unseat(session);
    const std::shared_ptr<Table> table = tableFor(entry);
    const auto seat = table->sit(session);
    if (!seat) return EnterResult::RoomFull;
    session.state<Seating>() = {table, *seat};
    return EnterResult::Entered;
}

void TablesBase::unseat(Session& session) {
    // The seating is cleared before the table hears of it, so a second call does nothing. The
    // local copy keeps the table alive until leave returns.
    const Seating seating = std::exchange(session.state<Seating>(), {});
    if (seating.table) seating.table->leave(seating.seat);
}

void TablesBase::tellNotSeated(Session& session) {
    session.send(SC_RST_SYNC_FAILED{});
}

}  // namespace zelk::practice
