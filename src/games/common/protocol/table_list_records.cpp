/*
 * Settles the currency of a listed table, turning NONE into CHIP.
 */
#include "games/common/protocol/table_list_records.h"

#include "foundation/enums/reward_type.h"

namespace zelk {

REWARD_TYPE tableCurrency(REWARD_TYPE listed) {
    return listed == REWARD_TYPE::NONE ? REWARD_TYPE::CHIP : listed;
}

}  // namespace zelk
