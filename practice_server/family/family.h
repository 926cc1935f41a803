#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "family/protocol/family_records.h"
#include "practice_server/core/accounts.h"
#include "practice_server/core/server.h"
#include "practice_server/profile/profiles.h"

// Families as the practice server keeps them. Robot families stand in the ranking from the first run: their leaders
// take applications, their members answer the chat, apply to a player's family and scout players at the tables.
namespace zelk::practice {

// What the settings tell the client, and the rules hold to.
inline constexpr int64_t kSalaryMinimum = 100;
inline constexpr int32_t kMinimumMembersToReserve = 3;
inline constexpr int64_t kReservationCancelChips = 10'000;
// Robots that apply to each family a player founds.
inline constexpr int kRobotApplicants = 2;

struct FamilyMember {
    uint8_t slot = 0;
    std::string id;
    FAMILY_MEMBER_STATUS status = FAMILY_MEMBER_STATUS::NORMAL;
    int64_t donated = 0;
    int64_t lastLoginUnix = 0;
};
BOOST_DESCRIBE_STRUCT(FamilyMember, (), (slot, id, status, donated, lastLoginUnix))

struct FamilyApplicant {
    uint8_t slot = 0;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(FamilyApplicant, (), (slot, id))

struct FamilyChatLine {
    int64_t index = 0;
    uint8_t slot = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(FamilyChatLine, (), (index, slot, text))

struct PracticeFamily {
    int32_t id = 0;
    std::string name;
    std::string hello;
    int64_t budget = 0;
    int64_t donated = 0;
    int64_t madeUnix = 0;
    uint8_t mark = 0;
    bool closed = false;
    bool robots = false;
    std::vector<FamilyMember> members;
    std::vector<FamilyApplicant> applicants;
    std::vector<FamilyChatLine> chat;
    int64_t lastChat = 0;
    std::vector<uint8_t> reserved;

    FamilyMember* member(const std::string& accountId);
    FamilyMember* member(uint8_t slot);
    FamilyApplicant* applicant(const std::string& accountId);
    FamilyApplicant* applicant(uint8_t slot);
    const FamilyMember* leader() const;
};
BOOST_DESCRIBE_STRUCT(PracticeFamily, (),
                      (id, name, hello, budget, donated, madeUnix, mark, closed, robots, members, applicants, chat,
                       lastChat, reserved))

// Every family, open or closed, with the day each player last took the family bonus.
struct FamilyBook {
    int32_t nextId = 1;
    std::vector<PracticeFamily> families;
    std::map<std::string, int64_t> bonusDay;
    // The territories that battles here gave, by territory type.
    std::map<std::string, int32_t> owners;
};
BOOST_DESCRIBE_STRUCT(FamilyBook, (), (nextId, families, bonusDay, owners))

// Whether the server offers families: `server.domain<FamilyService>().open`. It starts closed, and the server that
// the game is played against and the journeys that play families open it; elsewhere the family button opens the
// buddy window.
struct FamilyService {
    explicit FamilyService(Server&) {}

    bool open = false;
};

inline bool isOfficer(FAMILY_MEMBER_STATUS status) {
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK ||
           status == FAMILY_MEMBER_STATUS::NO_2;
}

// The book, with the robot families in it. Their members are players the server made up, whose profiles can be
// looked up as those met at the tables can.
FamilyBook& familyBook(Server& server);
// A player of this server or one it made up, with his profile; none for an id that is nobody's.
std::optional<std::pair<Account, Profile>> personOf(Server& server, const std::string& id);
std::string nicknameOf(Server& server, const std::string& id);
FAMILY_MEMBER_DATA_DETAIL detailOf(const Account& account, const Profile& profile);
// The n-th robot that applies to a player's family.
Account robotApplicant(int32_t familyId, int n);
// The open family the player belongs to, or applied to.
PracticeFamily* familyOf(Server& server, const std::string& accountId);
PracticeFamily* applicationOf(Server& server, const std::string& accountId);
PracticeFamily* familyById(Server& server, int32_t id);
// Its place in the ranking by donations, from 1; 0 for a closed family.
int32_t rankOf(Server& server, const PracticeFamily& family);
FAMILY_DATA familyData(Server& server, const PracticeFamily& family);
FAMILY_MEMBER_DATA memberData(Server& server, const PracticeFamily& family, const FamilyMember& member);
// What the player wears at the tables and in profiles.
FAMILY_REGI_INFO familyTagOf(Server& server, const std::string& accountId);
// To every member who is here.
template <class Record>
void tellMembers(Server& server, const PracticeFamily& family, const Record& record) {
    for (const FamilyMember& member : family.members) {
        const Account* account = server.accounts().find(member.id);
        if (!account) continue;
        if (const Ref<Session> session = server.sessionOf(*account)) session->send(record);
    }
}
template <class Record>
void tellAccount(Server& server, const std::string& accountId, const Record& record) {
    const Account* account = server.accounts().find(accountId);
    if (!account) return;
    if (const Ref<Session> session = server.sessionOf(*account)) session->send(record);
}
// The player's own place, as the family answers it and pushes it after a change.
void sendMyInfo(Server& server, Session& session);
// Joins the player to the family as a plain member and tells everyone concerned.
void admit(Server& server, PracticeFamily& family, const std::string& accountId, uint8_t applicantSlot);
// A member who left or was expelled: his slot is free, and his lines keep no writer for its next holder to inherit.
void removeMember(PracticeFamily& family, uint8_t slot);

// An offer from an officer of the family, kept for the player and told to him if he is here.
void scoutPlayer(Server& server, const std::string& to, int32_t familyId, const std::string& from);

void installFamilies(Server& server);
void installFamilyOfficers(Server& server);
void installFamilyChat(Server& server);
void installTerritories(Server& server);
void installScouting(Server& server);

}  // namespace zelk::practice
