#include "net/function_method.h"
#include "net/web/web_view_manager.h"
#include "practice_server/core/server.h"

namespace zelk::practice {

void installSwitches(Server& server) {
    // Every feature switch is off, so rankings and profiles come as records rather than from the web.
    server.on<CS_REQ_FUNCTION_METHOD>([](Session& session) { session.send(SC_FUNCTION_METHOD{}); });

    // Off too: there is no event page to show.
    server.on<CS_REQ_WEB_VIEW_EVENT>([](Session& session) { session.send(SC_RST_WEB_VIEW_EVENT{}); });
}

}  // namespace zelk::practice
