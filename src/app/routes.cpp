#include "app/routes.h"

#include "net/function_method.h"
#include "net/web/web_view_manager.h"

namespace zelk {

RouteTable allRoutes() {
    // A line a feature.
    const RouteTable tables[] = {
        functionMethodRoutes(),
        webViewRoutes(),
    };

    RouteTable all;
    for (const RouteTable& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

}  // namespace zelk
