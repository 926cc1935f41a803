#include "practice_server/profile/profiles.h"
#include "profile/protocol/user_info_records.h"

// What a player may learn of any other: the profile, by socket or on the web, and the results.
namespace zelk::practice {
namespace {

// An id without an account, such as a robot's, gets a blank profile: the client waits for an answer.
SC_RST_USER_INFO publicProfile(Server& server, const std::string& id) {
    const Account* account = server.accounts().find(id);
    if (!account) return {.UserID_ = id};
    const Profile& profile = profileOf(server, *account);
    return {.UserID_ = id,
            .UserName_ = account->nickname,
            .UploadPic_ = profile.photo,
            .Nation_ = static_cast<uint8_t>(profile.nation),
            .Level_ = static_cast<uint8_t>(profile.level),
            .IsNeedToShow_ = 1,
            .Chip_ = account->chips,
            .Token_ = account->tokens,
            .Gem_ = account->gems};
}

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

}  // namespace

void installLookups(Server& server) {
    server.on<CS_REQ_USER_INFO>([&server](Session& session, const CS_REQ_USER_INFO& request) {
        session.send(publicProfile(server, request.ReqValueString_));
    });
    server.web().on("/sp_api/userinfo", [&server](const WebRequest& request) {
        return WebReply::json(webForm(publicProfile(server, request.field("UserID"))));
    });
    // Results are not kept by game, so the rates are switched off.
    server.on<CS_REQ_USER_DATA_DETAIL>(
        [](Session& session) { session.send(SC_RST_USER_DATA_DETAIL{.IsUse_ = 0, .UserID_ = session.account().id}); });
}

}  // namespace zelk::practice
