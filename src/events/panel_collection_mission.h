#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The collection missions of a Baccarat or Blackjack table.
class Panel_CollectionMission : public Component {
public:
    void SetData_Collection(int /*roomType*/, int64_t /*minimumBet*/) { Unbuilt("collection missions"); }
    void Refresh_Collection() { Unbuilt("collection missions"); }
};

}  // namespace zelk
