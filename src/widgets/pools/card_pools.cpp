/*
 * Fills or redresses one game's pools as a group.
 */
#include "widgets/pools/card_pools.h"

#include "foundation/resource_manager.h"

namespace zelk {

void CardPools::fill() {
    for (ObjectPool* pool : pools_) pool->fill();
}

void CardPools::changeBack(int backindex) {
    // The index is stored even as it is compared; CurCardBack_ starts empty, so the first call
    // gets through.
    if (std::exchange(CurCardBack_, backindex) == backindex) return;
    const Texture back = ResourceManager::Instance().GetCardBackTexture(backindex);
    for (ObjectPool* pool : pools_) pool->changeBack(back);
}

}  // namespace zelk
