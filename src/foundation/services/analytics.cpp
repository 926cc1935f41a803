/*
 * Hands a named event with one name and value pair to the platform's analytics, moving the strings
 * along.
 */
#include "foundation/services/analytics.h"

#include "platform/outside_services.h"

namespace zelk {

void FirebaseAnalyticsManager::FirebaseLogEvent(std::string pEvent, std::string pName, std::string pValue) {
    platform::analytics().record({std::move(pEvent), std::move(pName), std::move(pValue)});
}

}  // namespace zelk
