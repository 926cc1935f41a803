#pragma once

#include "family/family_manager.h"
#include "family/protocol/family_requests.h"
#include "foundation/enums/reward_type.h"
#include "harness/journey.h"
#include "practice_server/family/family.h"
#include "practice_server/territory/war.h"

namespace zelk::test {

// From the start to the lobby as the leader of a family of its own founding, "Moonlight", in a war without luck.
// Returns the family's id.
inline int32_t foundWarFamily(Journey& game) {
    FamilyManager& families = FamilyManager::Instance();
    game.server().domain<practice::FamilyService>().open = true;
    game.server().domain<practice::TerritoryWar>().luckyEvents = false;
    game.reachLobby();
    game.waitUntil([&] { return families.IsUse(); }, "the family settings");
    SendFunctions::FM_Send_Family_Create(REWARD_TYPE::CHIP, "Moonlight", "Hello");
    SendFunctions::FM_Send_Family_MyInfo();
    game.waitUntil([&] { return families.MemberStatus() == FAMILY_MEMBER_STATUS::ZELK; }, "the founding");
    return families.ownFamily().FamilyID_;
}

}  // namespace zelk::test
