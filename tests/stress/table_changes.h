#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "harness/journey.h"

namespace zelk::test {

// Tells the end of a table change that had nowhere to go from one that the server or the client lost. A poker table
// that finds no table of its room left to try sends nothing, and after a while logs that it sends the player to the
// lobby, where the room is full: that is how such a change ends. The same line while an entry that the client asked
// for has not yet brought a scene is a fault.
class TableChanges {
public:
    explicit TableChanges(Journey& game);

    // True for that line when it was logged with no entry waiting, each time once; false for any other error.
    bool endedWithNowhereToGo(const std::string& error);
    // How many such ends have been passed over.
    int nowhereToGo() const { return nowhereToGo_; }

private:
    // Whether the server has had an entry request since the last scene came.
    bool entryPending() const;

    Journey& game_;
    engine::Object sceneListener_;
    size_t entriesAtLastScene_ = 0;
    int nowhereToGo_ = 0;
    std::mutex mutex_;
    // For each time the line was logged, whether an entry was waiting then, oldest first.
    std::deque<bool> pendingAtLine_;
    log::Listener logListener_;
};

}  // namespace zelk::test
