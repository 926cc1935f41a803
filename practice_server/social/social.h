#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "foundation/enums/reward_type.h"
#include "practice_server/core/server.h"
#include "social/protocol/buddy_records.h"
#include "social/protocol/mail_requests.h"

namespace zelk::practice {

// One side of a relation between two accounts, under that side's own number.
struct BuddyRelation {
    std::string other;
    uint8_t index = 0;
    BUDDY_STATUS status = BUDDY_STATUS::NONE;
};
BOOST_DESCRIBE_STRUCT(BuddyRelation, (), (other, index, status))

// A line that waits for its reader to log in.
struct WaitingBuddyLine {
    uint8_t fromIndex = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(WaitingBuddyLine, (), (fromIndex, text))

// A mail as the server keeps it.
struct StoredMail {
    MAIL_TYPE type = MAIL_TYPE::TEXT_SYSTEM;
    int64_t seq = 0;
    REWARD_TYPE rewardType = REWARD_TYPE::NONE;
    uint8_t subInfo = 0;
    int64_t value = 0;
    std::string title;
    // In Korean; and for a reader of any other language, the English text when there is one.
    std::string message;
    std::string english;

    const std::string& messageFor(bool korean) const { return korean || english.empty() ? message : english; }
};
BOOST_DESCRIBE_STRUCT(StoredMail, (), (type, seq, rewardType, subInfo, value, title, message, english))

// Puts a mail in the account's box, and tells the player if he is here. The number is the server's.
void sendMail(Server& server, const std::string& id, StoredMail mail);

// How many new players joined with the account's invite code.
int64_t friendsInvitedBy(Server& server, const std::string& id);

void installBuddies(Server& server);
void installMail(Server& server);
void installInvites(Server& server);
void installPresents(Server& server);
void installShouts(Server& server);
void installChatRoom(Server& server);
void installBoard(Server& server);
void installFacebook(Server& server);

// The player that a name typed by another stands for: an account by its id or its nickname, or one of the players
// that the server makes up (the scripted buddies, the robots of the tables and those of the rankings), who has an
// account from the first time he is named. Null for nobody.
Account* playerNamed(Server& server, const std::string& typed);

// Makes the accounts buddies of each other, as if each had accepted the other. For tests.
void addBuddies(Server& server, const std::string& id, const std::vector<std::string>& others);

// Leaves the account a request from another to be buddies, waiting for its answer. For tests.
void askToBeBuddies(Server& server, const std::string& id, const std::string& from);

}  // namespace zelk::practice
