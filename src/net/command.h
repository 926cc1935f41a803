#pragma once

// What a feature needs to write its dispatcher table; see docs/network.md.

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "net/active_table.h"
#include "net/execute.h"
#include "net/route.h"
#include "net/wire/codec.h"
#include "net/wire/shape.h"

namespace zelk {
namespace detail {

template <class Owner, class Method>
Owner* ownerOf(Method Owner::*);

// A handler may leave out the record when it has no use for it.
template <class Record, class Handler, class... Target>
void callHandler(Record& record, Handler handler, Target&... target) {
    if constexpr (std::is_invocable_v<Handler, Target&..., Record&>) {
        std::invoke(handler, target..., record);
    } else {
        std::invoke(handler, target...);
    }
}

// The open table, when the owner is a table's controller; otherwise the owner's own GetInst.
template <class Owner>
auto findOwner() {
    if constexpr (std::derived_from<Owner, ActiveTable>) {
        return openTable<Owner>();
    } else {
        return Owner::GetInst();
    }
}

inline void logLateRecord(MessageId id) {
    log::info("Message {} came outside its scene and was dropped", toString(id));
}

// Go-Stop takes only frames that hold their whole record; its records in other domains say so themselves.
template <class Record>
constexpr bool kMustBeWhole = Record::kId.domain == Domain::GoStop || requires { requires Record::kMustBeWhole; };

// False for a frame that is to be dropped. Any other record reads a short frame as zeros.
template <class Record>
bool readRecord(Record& record, FrameView frame) {
    if (kMustBeWhole<Record> && frame.size() < wire::sizeOf<Record>()) return false;
    PacketUtil::Deserialize(record, frame);
    return wire::isValid(record);
}

}  // namespace detail

// The base of a command that is written by hand: it holds the record.
template <class Record>
class CommandFor : public Execute {
public:
    Record packet_;
};

// A command that only forwards its record: to a function, to a method of a singleton (`Instance()`), to a method
// of the open table's controller (`openTable()`) or of another scene's controller (`GetInst()`). Outside that scene
// the record is dropped.
// `Target` is needed only when the method is inherited from a class that has no such accessor.
template <class Record, auto Handler, class Target = void>
class Command final : public CommandFor<Record> {
public:
    void execute() override {
        if constexpr (!std::is_member_function_pointer_v<decltype(Handler)>) {
            detail::callHandler(this->packet_, Handler);
        } else if constexpr (std::is_void_v<Target>) {
            callOn<std::remove_pointer_t<decltype(detail::ownerOf(Handler))>>();
        } else {
            callOn<Target>();
        }
    }

private:
    template <class Owner>
    void callOn() {
        if constexpr (requires { Owner::Instance(); }) {
            detail::callHandler(this->packet_, Handler, Owner::Instance());
        } else if (auto owner = detail::findOwner<Owner>()) {
            detail::callHandler(this->packet_, Handler, *owner);
        } else {
            detail::logLateRecord(Record::kId);
        }
    }
};

// Reads a frame into a new command; nothing when the record is malformed or fails its range check.
template <class CommandType>
std::unique_ptr<Execute> decodeCommand(FrameView frame) {
    auto command = std::make_unique<CommandType>();
    if (!detail::readRecord(command->packet_, frame)) return nullptr;
    return command;
}

// A dispatcher table: each command is routed by its record's domain and number.
template <class... Commands>
RouteTable routesOf() {
    return {Route{decltype(Commands::packet_)::kId, &decodeCommand<Commands>,
                  &wire::shapeOf<decltype(Commands::packet_)>}...};
}

}  // namespace zelk
