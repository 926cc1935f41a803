#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "family/family_manager.h"

namespace zelk {

namespace ui {
class Layout;
}  // namespace ui

// What the family windows share: the player's place, the families and members held, and the few rules that every
// tab applies to typed text and to addresses from the server.
namespace family_view {

inline FamilyManager& family() {
    return FamilyManager::Instance();
}

inline FAMILY_MEMBER_STATUS ownStatus() {
    return family().MemberStatus();
}

// The leader, the vice leader and the No. 2.
inline bool isOfficer(FAMILY_MEMBER_STATUS status) {
    return status == FAMILY_MEMBER_STATUS::ZELK || status == FAMILY_MEMBER_STATUS::VICEZELK ||
           status == FAMILY_MEMBER_STATUS::NO_2;
}
inline bool isMember(FAMILY_MEMBER_STATUS status) {
    return status > FAMILY_MEMBER_STATUS::REQ_JOIN;
}
inline bool ownIsOfficer() {
    return isOfficer(ownStatus());
}
inline bool ownIsMember() {
    return isMember(ownStatus());
}

// The own family's record; an empty one without a family.
inline const FAMILY_DATA& ownFamily() {
    return family().ownFamily();
}

// A family held in the table, by id or by name; null when it is not held.
inline const FAMILY_DATA* heldFamily(int32_t familyId) {
    return family().Get_FamilyData(familyId);
}
inline const FAMILY_DATA* heldFamily(std::string_view name) {
    return family().Get_FamilyData(name);
}
inline const FAMILY_MEMBER_DATA* heldMember(uint8_t memberIndex) {
    return family().Get_MemberData(memberIndex);
}
// Shows the family's uploaded mark in the picture, or the drawn stand-in beside it.
void drawMark(Node& picture, Node* standIn, int64_t familyId, bool uploaded);

// Typed text with a character of four bytes is refused without a word.
bool hasFourByteCharacter(std::string_view text);
// The first `count` characters.
std::string firstCharacters(std::string_view text, int count);
int characterCount(std::string_view text);

// The wait circle of a family request.
void waitForReply();

// Places of the member list: place 1 gives the largest name, so that rows sorted by name descend by place.
std::string rowName(int place);

// The position's text and the colour of its title.
struct PositionLook {
    std::string text;
    uint32_t rgb = 0;
    bool shown = false;
};
PositionLook positionLook(FAMILY_MEMBER_STATUS status);
// Draws a row's position title, "Sprite_JopTitle_" tinted under "Label_JopTitle_", and says what it drew.
PositionLook showPosition(ui::Layout& row, FAMILY_MEMBER_STATUS status);

// "2h 5m" under a day, "1d 2h" after that.
std::string sinceLastLogin(int64_t lastLoginUnixSeconds);

// A moment of the territory battle, given in Korean standard time, in seconds as the clocks count them.
int64_t secondsOf(const DateTime& moment);
// Korean standard time now, in the same seconds.
int64_t koreanNow();
// The Korean second as the lobby's ambient effects see it: what counts down with it turns on their frames, at most a
// tenth of a second late, and not on a frame of its own.
int64_t koreanCountedNow();
// How long until the moment: "1d 2h 3m", "2h 5m", "4m 10s", or less than a minute.
std::string battleCountdown(const DateTime& target);
std::string battleCountdown(const DateTime& target, int64_t koreanSecond);

// Opens a page of the help in the system's browser, or the in-app browser on a phone.
void openHelpPage(int page);

}  // namespace family_view
}  // namespace zelk
