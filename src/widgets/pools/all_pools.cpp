/*
 * Queues the making of the shared cards as a boot step and passes a new card back on to four card
 * managers.
 */
#include "widgets/pools/all_pools.h"

#include "foundation/boot/boot_plan.h"
#include "widgets/pools/instance_manager.h"
#include "widgets/pools/poker_pools.h"

namespace zelk {

void fillPoolsAtBoot() {
    auto& steps = BootPlan::Instance().steps;
    steps.emplace_back([] {
        // MakeCard leaves the bend cards in use and BendCardPush parks them, so they run in this
        // order.
        InstanceManager::GetInst()->MakeCard();
        InstanceManager::GetInst()->BendCardPush();
    });
}

void changeAllCardBacks(int backindex) {
    InstanceManager::GetInst()->ChangeCardBack(backindex);
    InstanceManager_HD::GetInst()->ChangeCardBack(backindex);
    InstanceManager_PK::GetInst()->ChangeCardBack(backindex);
    InstanceManager_BD::GetInst()->ChangeCardBack(backindex);
}

}  // namespace zelk
