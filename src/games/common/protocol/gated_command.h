#pragma once

#include "net/command.h"

namespace zelk {

// A Command behind a table's sync gate: until the table has been synchronised its record is dropped, because the
// sync will tell everything anyway.
template <class Record, auto Handler, class Controller = std::remove_pointer_t<decltype(detail::ownerOf(Handler))>>
class GatedCommand final : public CommandFor<Record> {
public:
    void execute() override {
        const auto table = detail::findOwner<Controller>();
        if (!table) {
            detail::logLateRecord(Record::kId);
        } else if (table->isSynced()) {
            detail::callHandler(this->packet_, Handler, *table);
        }
    }
};

}  // namespace zelk
