#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"
#include "net/wire/shared_records.h"

namespace zelk {

// A member's place in the family; the last three are the leader's roles.
enum class FAMILY_MEMBER_STATUS : uint8_t { NONE, REQ_JOIN, NORMAL, ZELK, NO_2, VICEZELK };

// The player's family.
class FamilyManager : public BaseSingleton<FamilyManager> {
public:
    void Clear() { Unbuilt("families", Toast::Never); }
    bool IsUse() const { return false; }
    bool isApplicant() const { return false; }
    // What the player wears at a table; empty without a family.
    FAMILY_REGI_INFO ownTag() const { return {}; }
    FAMILY_MEMBER_STATUS MemberStatus() const { return FAMILY_MEMBER_STATUS::NONE; }
    // Where the families' marks lie, followed by a family's id and ".png".
    std::string IConURL() const { return {}; }

    bool bChatOK_ = false;  // a line came while the family window was closed
};

}  // namespace zelk
