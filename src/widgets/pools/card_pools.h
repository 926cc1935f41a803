#pragma once

#include <initializer_list>

#include "widgets/pools/object_pool.h"

namespace zelk {

// The card pools of one game, which are filled together and change their backs together.
class CardPools {
public:
    CardPools(std::initializer_list<ObjectPool*> pools) : pools_(pools) {}

    void fill();
    // Does nothing for the index that was asked for last, or one that has no picture.
    void changeBack(int backindex);

private:
    std::vector<ObjectPool*> pools_;
    std::optional<int> CurCardBack_;
};

}  // namespace zelk
