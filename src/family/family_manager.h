#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "net/wire/shared_records.h"

namespace zelk {

// The player's family.
class FamilyManager : public BaseSingleton<FamilyManager> {
public:
    void Clear() { Unbuilt("families", Toast::Never); }
    bool IsUse() const { return false; }
    bool isApplicant() const { return false; }
    // What the player wears at a table; empty without a family.
    FAMILY_REGI_INFO ownTag() const { return {}; }
    // FAMILY_MEMBER_STATUS: above 2 for the leader's three roles.
    int32_t MemberStatus() const { return 0; }
    // Where the families' marks lie, followed by a family's id and ".png".
    std::string IConURL() const { return {}; }

    bool bChatOK_ = false;  // a line came while the family window was closed
};

}  // namespace zelk
