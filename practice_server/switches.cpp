#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/function_method_type.h"
#include "net/function_method.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

void installSwitches(Server& server) {
    // Every feature switch is off, so rankings and profiles come as records rather than from the web; the daily
    // ranking may be asked to come live.
    server.on<CS_REQ_FUNCTION_METHOD>([&server](Session& session) {
        SC_FUNCTION_METHOD switches{};
        if (server.options().liveDailyRanking) switches.Method_[toInt(FUNCTION_METHOD_TYPE::METHOD_RANK)] = 1;
        session.send(switches);
    });
}

}  // namespace zelk::practice
