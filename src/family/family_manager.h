#pragma once

#include "foundation/base_singleton.h"

namespace zelk {

// The player's family.
class FamilyManager : public BaseSingleton<FamilyManager> {
public:
    bool IsUse() const { return false; }
    bool isApplicant() const { return false; }

    bool bChatOK_ = false;  // a line came while the family window was closed
};

}  // namespace zelk
