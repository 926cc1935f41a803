#pragma once

#include <string>
#include <string_view>

#include "foundation/persistent_singleton.h"

namespace zelk {

// Reports named events to the analytics service.
class FirebaseAnalyticsManager : public PersistentSingleton<FirebaseAnalyticsManager> {
public:
    static constexpr std::string_view kNodeName = "FirebaseAnalyticsManager";

    void FirebaseLogEvent(std::string pEvent, std::string pName = {}, std::string pValue = {});
};

// The moments that an attribution service would be told of. No edition of the game reports them.
namespace Adbrix_Manager {

inline void Plenq_Adbrix_FirstTimeExperience_GuestLogin() {}
inline void Plenq_Adbrix_FirstTimeExperience_EmailLogin() {}
inline void Plenq_Adbrix_FirstTimeExperience_FBLogin() {}
inline void Plenq_Adbrix_FirstTimeExperience_GoogleLogin() {}
inline void Plenq_Adbrix_FirstTimeExperience_NickName() {}
inline void Plenq_Adbrix_Retention_Daily(int /*quest*/) {}
inline void Plenq_Adbrix_Retention_Weekly(int /*quest*/) {}
inline void Adbrix_Retention_OpenQuest() {}
inline void Adbrix_Retention_OpenStore() {}
inline void Adbrix_Retention_openRank() {}
inline void Adbrix_Retention_Table_7Poker() {}
inline void Adbrix_Retention_Table_Badugi() {}
inline void Adbrix_Buy_Item(int /*item*/) {}
inline void Adbrix_Buy_Item_RB(int /*box*/) {}
inline void Adbrix_Buy_Item_LRB(int /*box*/) {}
inline void Adbrix_Buy_Shop_OneStore(int /*seq*/) {}
inline void Adbrix_Purchase(std::string_view /*orderID*/, std::string_view /*productID*/) {}

}  // namespace Adbrix_Manager
}  // namespace zelk
