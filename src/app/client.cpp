/*
 * Starts the game in a fixed order: language, packet routes, features, then the first scene, whose
 * name installFeatures must have registered before it is loaded.
 */
#include "app/client.h"

#include "app/features.h"
#include "app/routes.h"
#include "engine/core/allocator.h"
#include "engine/core/late_work.h"
#include "foundation/setting_info_manager.h"
#include "net/packet_manager.h"

namespace zelk {

Client::Client(const Options& options)
    : display_(options.screen), platform_(options.platform), foundation_(options.settings) {
    engine::tuneAllocator();
    largeBlocksApart_ = engine::afterFirstPicture(engine::mapLargeBlocksApart);
    // Without the option, the stored language stands.
    if (options.language) SettingInfoManager::Instance().SetLanguage(*options.language);
    PacketManager::create(allRoutes());
    installFeatures();
    scenes().load(kFirstScene);
}

}  // namespace zelk
