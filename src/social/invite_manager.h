#pragma once

#include <string>

#include "foundation/base_singleton.h"
#include "foundation/unbuilt.h"

namespace zelk {

// The player's invitation code, and what it has earned.
class InviteManager : public BaseSingleton<InviteManager> {
public:
    void Clear() { Unbuilt("invites", Toast::Never); }
    bool IsUse() const { return false; }
    void Add_GamePlayCount() { Unbuilt("invites"); }
    bool isShow_Invite() const { return false; }
    bool isMyCode() const { return !myCode_.empty(); }
    const std::string& myCode() const { return myCode_; }

private:
    std::string myCode_;
};

}  // namespace zelk
