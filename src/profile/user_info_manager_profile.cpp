// The profile as the node server gives it: the members of SC_RST_USER_INFO in JSON, and a few more.

#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "events/card_collection_manager.h"
#include "foundation/const_values.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "minigames/key_manager.h"
#include "net/web/www_manager.h"
#include "profile/protocol/user_info_records.h"

namespace zelk {
namespace {

// Handed to toInt as the fallback for the reply's Rank_.
constexpr int32_t kNoRank = -1;

// Logs only the member's name, because the reply holds the player's id.
bool unreadable(std::string_view member) {
    // Returns false so that a failed read can log and report in one statement.
    log::warning("유저인포 파싱에러:{}", member);
    return false;
}

// The field is written only when the member is text; otherwise it keeps its value.
bool read(const Json& object, std::string_view member, std::string& field) {
    const auto text = object[member].asText();
    if (!text) return unreadable(member);
    field = *text;
    return true;
}

template <std::integral Number>
bool read(const Json& object, std::string_view member, Number& field) {
    const auto number = object[member].asInt64();
    // The range is tested before the cast, so a number too large for its field counts as
    // unreadable and is not cut down: for an unsigned 8-bit field 300 is refused, where a bare
    // cast would store 44.
    if (!number || !std::in_range<Number>(*number)) return unreadable(member);
    field = static_cast<Number>(*number);
    return true;
}

bool readFamily(const Json& json, FAMILY_REGI_INFO& family) {
    if (!read(json, "FamilyID_", family.FamilyID_)) return false;
    // With an id of 0 the name and the mark are not asked for, so their absence does not fail the
    // profile.
    if (family.FamilyID_ == 0) return true;
    return read(json, "FamliyName_", family.FamliyName_) && read(json, "UploadMark_", family.UploadMark_);
}

// Stops at the first member that cannot be read.
bool readProfile(const Json& json, SC_RST_USER_INFO& record) {
    // The order matters on failure: members before the unreadable one are already filled in, and
    // those after it are left alone.
    return readFamily(json["Family_Regi_Info_"], record.Family_Regi_Info_) &&
           read(json, "UserIndex_", record.UserIndex_) && read(json, "UserID_", record.UserID_) &&
           read(json, "Nation_", record.Nation_) && read(json, "Level_", record.Level_) &&
           read(json, "UserName_", record.UserName_) && read(json, "UploadPic_", record.UploadPic_) &&
           read(json, "FolderName_", record.FolderName_) && read(json, "Chip_", record.Chip_) &&
           read(json, "Token_", record.Token_) && read(json, "Gem_", record.Gem_) &&
           read(json, "IsNeedToShow_", record.IsNeedToShow_);
}

// The numbers in "3; 17;;52".
std::vector<int32_t> cardsIn(const std::string& list) {
    std::vector<int32_t> cards;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ';');) {
        // Extraction skips leading blanks and fails on an empty piece, so the example gives 3, 17
        // and 52. Duplicates are kept, in the order of the list.
        if (int32_t card = 0; std::istringstream(entry) >> card) cards.push_back(card);
    }
    return cards;
}

// Each part of the reply is passed on only while its feature is in use.
void readCollections(const Json& json) {
    if (auto& keys = KeyManager::Instance(); keys.isUse()) {
        keys.setShownUser(json["KeyCount_"].toInt(), json["KeyGuage_"].toInt());
    }
    if (auto& collection = CardCollectionManager::Instance(); collection.isUse()) {
        collection.setShownUser(cardsIn(json["CardCount_"].toText()));
    }
}

}  // namespace

// The id is taken by value, so the routine owns its copy while it is suspended.
Routine UserInfoManager::Request_UserInfo(std::string pUserID) {
    const auto response =
        co_await http::post(ConstValues::NodeServerIP + "/sp_api/userinfo", WWWManager::nodeServerForm(pUserID));
    const Json reply = response.json();
    // A reply that is not an object ends here, with the stored rank unchanged and no record passed
    // on.
    if (!reply.isObject()) {
        log::warning("Error 유저인포:  {}", response.whyUnreadable());
        co_return;
    }
    SC_RST_USER_INFO record;
    // An unreadable member skips the collections, but the rank and the record are still passed on.
    if (readProfile(reply, record)) readCollections(reply);
    // Set before the record is handed over, so whatever runs from there already finds the new
    // rank.
    Rank_FromNode_ = reply["Rank_"].toInt(kNoRank);
    Manager_ETC::Instance().Receive_User_Data_Detail_NEW(std::move(record));
}

}  // namespace zelk
