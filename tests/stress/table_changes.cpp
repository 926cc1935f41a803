#include "stress/table_changes.h"

#include "engine/core/scenes.h"
#include "harness/sent_requests.h"
#include "lobby/protocol/enter_table.h"

namespace zelk::test {
namespace {

// What a poker table logs when no table has taken the player in time after a change.
constexpr std::string_view kNoTableInTime = "방 입장 실패. 로비로 보냄";

}  // namespace

TableChanges::TableChanges(Journey& game)
    : game_(game),
      entriesAtLastScene_(game.sent<CS_REQ_ENTER_TABLE_NEW>().size()),
      // The table logs the line on the main thread, as it turns to the lobby.
      logListener_([this](log::Level level, std::string_view line) {
          if (level != log::Level::Error || line != kNoTableInTime) return;
          const bool pending = entryPending();
          const std::scoped_lock lock(mutex_);
          pendingAtLine_.push_back(pending);
      }) {
    // An entry that the server lets through loads the table, and one that it refuses from a table loads the lobby.
    scenes().loaded.connect(sceneListener_, [this](const std::string&) {
        entriesAtLastScene_ = game_.sent<CS_REQ_ENTER_TABLE_NEW>().size();
    });
}

bool TableChanges::endedWithNowhereToGo(const std::string& error) {
    if (error != kNoTableInTime) return false;
    const std::scoped_lock lock(mutex_);
    if (pendingAtLine_.empty()) return false;
    const bool pending = pendingAtLine_.front();
    pendingAtLine_.pop_front();
    if (!pending) ++nowhereToGo_;
    return !pending;
}

bool TableChanges::entryPending() const {
    return game_.sent<CS_REQ_ENTER_TABLE_NEW>().size() > entriesAtLastScene_;
}

}  // namespace zelk::test
