// Letting a player in at a table.

#include "foundation/enums/card_open_type.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/game_type.h"
#include "practice_server/lobby/lobby.h"

namespace zelk::practice {
namespace {

constexpr uint8_t kSmallShoe = 3;
constexpr uint8_t kLargeShoe = 6;

// Empty for a game that is played only at listed tables.
std::optional<LobbyTable> unlistedTable(const CS_REQ_ENTER_TABLE_NEW& request) {
    // Index and players stay 0, so listed() is false and admit finds a free seat: 0 of 1 taken, or
    // 0 of 2 for Go-Stop.
    LobbyTable table{.roomType = request.MinMaxType_, .seats = 1};
    switch (request.GameType_) {
        case GAME_TYPE::BACCARAT:
            // A number that enumBetween turns down becomes SQUEEZE; it does not fail the entry.
            table.openType = enumBetween(request.Options_[0], CARD_OPEN_TYPE::AUTO, CARD_OPEN_TYPE::SQUEEZE)
                                 .value_or(CARD_OPEN_TYPE::SQUEEZE);
            table.super6 = request.Options_[1] != 0;
            return table;
        case GAME_TYPE::BLACKJACK:
        case GAME_TYPE::BLACKJACK_SOLO:
            // Only 3 gives the small shoe. 0, 6 or a stray number gives six decks.
            table.decks = request.Options_[0] == kSmallShoe ? kSmallShoe : kLargeShoe;
            return table;
        case GAME_TYPE::GOSTOP: table.seats = 2; return table;
        default: return std::nullopt;
    }
}

// The first check that fails names the result. In Baccarat room 2 the stake is 5,000, so a player
// with less than 50,000 gets NotEnoughMoney even if the table is also full.
EnterResult admit(Account& account, const std::optional<Entry>& entry) {
    if (!entry) return EnterResult::TableNotAvailable;
    const LobbyTable& table = entry->table;
    if (*account.balance(table.money) < leastMoney(entry->game, table.roomType)) return EnterResult::NotEnoughMoney;
    return table.players < table.seats ? EnterResult::Entered : EnterResult::RoomFull;
}

// Not an echo: for Baccarat alone, the index carries the card-open type.
SC_RST_ENTER_TABLE replyTo(const CS_REQ_ENTER_TABLE_NEW& request, const std::optional<Entry>& entry) {
    SC_RST_ENTER_TABLE reply{.GameType_ = request.GameType_,
                             .MuiltiType_ = request.MultiTable_ != 0,
                             .MinMaxType_ = request.MinMaxType_,
                             .TableIndex_ = request.TableIndex_,
                             .Options_ = request.Options_};
    if (!entry) return reply;
    reply.MinMaxType_ = entry->table.roomType;
    if (entry->game == GAME_TYPE::BACCARAT) {
        reply.Options_[1] = entry->table.super6 ? 1 : 0;
        if (!entry->listed()) reply.TableIndex_ = toInt(entry->table.openType);
    }
    return reply;
}

}  // namespace

std::optional<Entry> Lobby::findEntry(const CS_REQ_ENTER_TABLE_NEW& request) {
    const GAME_TYPE game = request.GameType_;
    // A wrong index at a game with listed tables is refused, with no fallback to a table alone. A
    // game that lists none ignores the flag and goes on below.
    if (request.MultiTable_ != 0 && !tables(game).empty()) {
        const LobbyTable* table = findTable(game, request.TableIndex_);
        return table ? std::optional(Entry{game, *table}) : std::nullopt;
    }
    const auto table = unlistedTable(request);
    // leastMoney looks the room up with at(type - 1), which throws for 0 or 7, so the range has to
    // be checked before admit runs.
    if (!table || table->roomType < 1 || table->roomType > kRoomCount) return std::nullopt;
    return Entry{game, *table};
}

void Lobby::enter(Session& session, const CS_REQ_ENTER_TABLE_NEW& request) {
    const auto entry = findEntry(request);
    SC_RST_ENTER_TABLE reply = replyTo(request, entry);
    reply.Result_ = admit(session.account(), entry);
    // Handlers see only entries that passed admit, and may overwrite the result, which is why it
    // is tested again below.
    if (reply.Result_ == EnterResult::Entered) checkingEntry.emit(session, reply);

    const auto service = services_.find(request.GameType_);
    // Without a service the reply goes out still saying Entered, and nobody is seated.
    if (reply.Result_ != EnterResult::Entered || service == services_.end()) {
        session.send(reply);
        return;
    }
    // Entry and reply are copied because the connection may open after this call has returned. It
    // is mutable so that the service's answer can replace the result in its own copy.
    auto seat = [&session, &tables = *service->second, entry = *entry, reply]() mutable {
        reply.Result_ = tables.seat(session, entry);
        session.send(reply);
    };
    if (session.hasGameConnection()) {
        seat();
    } else {
        session.openGameConnection(seat);
    }
}

}  // namespace zelk::practice
