/*
 * Serves profile lookups over the socket and the web, along with gem-priced record searches, a
 * player's own results by game and changes of photo. Lookups of others go through one resolver,
 * which tries real accounts, then robots met at tables, then robots of the rankings. It hands back
 * copies, so nothing done to a result reaches the stored account. The socket and web profiles are
 * built by the same function and differ only in their final form.
 */
#include "practice_server/family/family.h"
#include "practice_server/profile/profiles.h"
#include "profile/protocol/photo_records.h"
#include "profile/protocol/user_info_records.h"
#include "profile/protocol/user_search_records.h"
#include "profile/user_search.h"

// What a player may learn of any other: the profile, by socket or on the web, and the results.
namespace zelk::practice {
namespace {

// Covers only what the account and profile hold; the family tag is added by the overload that
// takes the server. Nation and level are one byte each in this record, so only 0 to 255 arrive
// unchanged.
SC_RST_USER_INFO publicProfile(const std::string& id, const Account& account, const Profile& profile) {
    return {.UserID_ = id,
            .UserName_ = account.nickname,
            .UploadPic_ = profile.photo,
            .Nation_ = static_cast<uint8_t>(profile.nation),
            .Level_ = static_cast<uint8_t>(profile.level),
            .IsNeedToShow_ = 1,
            .Chip_ = account.chips,
            .Token_ = account.tokens,
            .Gem_ = account.gems};
}

// An account, a robot met at a table or one of the rankings.
std::optional<std::pair<Account, Profile>> anyone(Server& server, const std::string& id) {
    // The first match wins, so an id that exists both as an account and as a robot shows the
    // account. profileOf makes a default profile if the account has none yet.
    if (const Account* account = server.accounts().find(id)) return std::pair{*account, profileOf(server, *account)};
    const auto& strangers = server.domain<Strangers>().byId;
    if (const auto robot = strangers.find(id); robot != strangers.end()) return robot->second;
    // Robots of the rankings are not stored anywhere; this rebuilds one from its id, or returns
    // empty for an id that is not theirs.
    return rankedRobot(id);
}

// An id that is nobody's gets a blank profile: the client waits for an answer.
SC_RST_USER_INFO publicProfile(Server& server, const std::string& id) {
    SC_RST_USER_INFO record{.UserID_ = id};
    // A match replaces the whole record, so the family tag has to be set after this line or it
    // would be lost.
    if (const auto found = anyone(server, id)) record = publicProfile(id, found->first, found->second);
    record.Family_Regi_Info_ = familyTagOf(server, id);
    return record;
}

// The keys repeat the record's member names letter for letter, FamliyName_ included, with the
// family as a nested object.
Json webForm(const SC_RST_USER_INFO& record) {
    const FAMILY_REGI_INFO& family = record.Family_Regi_Info_;
    return Json::object({{"UserIndex_", record.UserIndex_},
                         {"UserID_", record.UserID_},
                         {"Nation_", record.Nation_},
                         {"Level_", record.Level_},
                         {"UserName_", record.UserName_},
                         {"UploadPic_", record.UploadPic_},
                         {"FolderName_", record.FolderName_},
                         {"Chip_", record.Chip_},
                         {"Token_", record.Token_},
                         {"Gem_", record.Gem_},
                         {"IsNeedToShow_", record.IsNeedToShow_},
                         {"Family_Regi_Info_", Json::object({{"FamilyID_", family.FamilyID_},
                                                             {"FamliyName_", family.FamliyName_},
                                                             {"UploadMark_", family.UploadMark_}})}});
}

// A record search costs the searcher its gems, and only once the player is found.
SC_RST_USER_RECORD searchFor(Server& server, Session& session, const std::string& id) {
    Account& searcher = session.account();
    // This record is the refusal: result 1 and the searcher's gems untouched. It answers alike for
    // an unknown player, too few gems and too low a level.
    SC_RST_USER_RECORD record{.Result_ = 1, .MyCurGem_ = searcher.gems};
    const auto found = anyone(server, id);
    if (!found || searcher.gems < USE_GEM_FOR_SEARCH || profileOf(server, searcher).level < SEARCH_LEVEL) {
        return record;
    }
    // Charged only when the three checks have passed. The searcher is a reference to the live
    // account, so MyCurGem_ below shows the balance after the charge.
    searcher.gems -= USE_GEM_FOR_SEARCH;
    const auto& [account, profile] = *found;
    return {.Result_ = 0,
            .UserID_ = id,
            .Name_ = account.nickname,
            .NationCode_ = profile.nation,
            .Level_ = profile.level,
            .Exp_ = profile.exp,
            .Gem_ = account.gems,
            .Chip_ = account.chips,
            .WinCount_ = profile.wins,
            .LoseCount_ = profile.losses,
            .PhotoUpload_ = profile.photo,
            .MyCurGem_ = searcher.gems};
}

}  // namespace

void installLookups(Server& server) {
    server.on<CS_REQ_USER_RECORD>([&server](Session& session, const CS_REQ_USER_RECORD& request) {
        session.send(searchFor(server, session, request.UserID_));
    });
    server.on<CS_REQ_USER_INFO>([&server](Session& session, const CS_REQ_USER_INFO& request) {
        session.send(publicProfile(server, request.ReqValueString_));
    });
    // The web route takes the id from the UserID field and, like the socket, answers an unknown
    // one with a blank profile.
    server.web().on("/sp_api/userinfo", [&server](const WebRequest& request) {
        return WebReply::json(webForm(publicProfile(server, request.field("UserID"))));
    });
    server.on<CS_REQ_USER_DATA_DETAIL>([&server](Session& session) {
        const Profile& profile = profileOf(server, session.account());
        SC_RST_USER_DATA_DETAIL results{.IsUse_ = 1, .UserID_ = session.account().id};
        // The reply's length sets the loop, and both arrays are read by the same game number, so
        // Profile::byGame needs at least as many entries as WinningAveerage_.
        for (size_t game = 0; game < results.WinningAveerage_.size(); ++game) {
            results.WinningAveerage_[game] = {profile.byGame[game].wins, profile.byGame[game].losses};
        }
        session.send(results);
    });
    // The picture that the player chose, or the photo just uploaded, which the web server holds.
    server.on<CS_REQ_UPLOAD_PHOTO>([&server](Session& session, const CS_REQ_UPLOAD_PHOTO& request) {
        // The stored number is what later lookups show as the picture, and it is echoed to the
        // client as the result.
        profileOf(server, session.account()).photo = request.Upload_;
        session.send(SC_RST_PHOTO_UPLOAD{.Result_ = request.Upload_});
    });
}

}  // namespace zelk::practice
