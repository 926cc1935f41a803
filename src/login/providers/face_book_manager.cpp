#include "login/providers/face_book_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "foundation/app_signals.h"
#include "foundation/enums/login_type.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "login/login_flow.h"
#include "platform/http.h"
#include "platform/outside_services.h"
#include "social/invite_manager.h"
#include "social/protocol/facebook_requests.h"

namespace zelk {
namespace {

using platform::signIn;

constexpr auto kProvider = platform::SignInProvider::Facebook;
constexpr const char* kProfileQuery = "/me?fields=id,first_name,name,email,picture.width(128).height(128)";
constexpr const char* kInvitableQuery =
    "/me/invitable_friends?fields=id,first_name,name,picture.width(128).height(128)&limit=150";
constexpr const char* kFriendsQuery = "/me/friends?fields=id,first_name,name,picture.width(128).height(128)&limit=100";
constexpr const char* kPictureQuery = "/me/picture?g&width=128&height=128";

bool failed(const Json& reply) {
    if (!reply.has("error")) return false;
    log::warning("Facebook: {:.200}", reply["error"].dump());
    return true;
}

std::string stringOf(const Json& value) {
    return value.isString() ? value.toText() : std::string();
}

std::string pictureOf(const Json& person) {
    return stringOf(person["picture"]["data"]["url"]);
}

void addFriends(FaceBookManager::FriendList& friends, const Json& reply) {
    if (failed(reply)) return;
    for (const Json& entry : reply["data"].items()) {
        const std::string id = stringOf(entry["id"]);
        if (id.empty() || std::ranges::find(friends, id, &FaceBookFriends::ID_) != friends.end()) continue;
        friends.push_back({.FirstName_ = stringOf(entry["first_name"]),
                           .Name_ = stringOf(entry["name"]),
                           .ID_ = id,
                           .URL_ = pictureOf(entry)});
    }
}

}  // namespace

void FaceBookManager::awake() {
    appSignals().loggedOut.connect(this, [this] {
        LogOut();
        Clear();
    });
}

void FaceBookManager::Init() {
    AllFriends_.clear();
    Friends_.clear();
    bInit_ = true;
    login::showWaitCircle(true);
    startRoutine(activateAndLogIn());
}

void FaceBookManager::onPause(bool paused) {
    if (paused || !bInit_) return;
    if (signIn().isInitialized(kProvider)) {
        signIn().reportActivation(kProvider);
    } else {
        stopAllRoutines();
        startRoutine(activateAndLogIn());
    }
}

Routine FaceBookManager::activateAndLogIn() {
    const bool ready = signIn().isInitialized(kProvider) || co_await signIn().initialize(kProvider);
    if (!ready) {
        login::showWaitCircle(false);
        log::warning("Facebook: the client could not be initialised");
        co_return;
    }
    signIn().reportActivation(kProvider);
    Login();
}

void FaceBookManager::Login() {
    signIn().setReadPermissions({"public_profile", "email"});
    signIn().signIn(kProvider, whileAlive(*this, [this](const auto& account) { onLoginResult(account.has_value()); }));
}

bool FaceBookManager::IsLoggedIn() const {
    return signIn().account(kProvider).has_value();
}

void FaceBookManager::LogOut() {
    if (IsLoggedIn()) signIn().signOut(kProvider);
}

void FaceBookManager::Clear() {
    if (!std::exchange(bInit_, false)) return;
    stopAllRoutines();
    AllFriends_.clear();
    Friends_.clear();
    PictureTexture_ = {};
    FriendsListCallback_ = {};
    LogInErrorCallback_ = {};
    FB_ID_.clear();
}

void FaceBookManager::onLoginResult(bool signedIn) {
    login::showWaitCircle(false);
    if (!signedIn) {
        log::info("Not Logged In");
        if (const auto callback = LogInErrorCallback_) callback();
        return;
    }
    startRoutine(queryProfile());
    startRoutine(queryInvitableFriends());
    startRoutine(queryFriends());
}

Routine FaceBookManager::queryProfile() {
    const Json profile = co_await signIn().graph(kProfileQuery);
    if (failed(profile)) co_return;
    FB_ID_ = profile["id"].toText();

    auto& user = UserInfoManager::Instance();
    if (user.LoginSucceed_ || user.LoginType_ == LOGIN_TYPE::FACEBOOK) co_return;
    user.C_Nick_ = profile["name"].toText();
    user.C_Email_ = profile["email"].toText("-");
    user.C_PW_ = FB_ID_;
    if (const std::string url = pictureOf(profile); !url.empty()) startRoutine(downloadPicture(url));
    login::beginHandshake(LOGINSTATE::LS_CREATE_FACEBOOK_USER);
}

Routine FaceBookManager::queryInvitableFriends() {
    const Json reply = co_await signIn().graph(kInvitableQuery);
    addFriends(AllFriends_, reply);
    if (const auto callback = FriendsListCallback_) callback();
}

Routine FaceBookManager::queryFriends() {
    const Json reply = co_await signIn().graph(kFriendsQuery);
    addFriends(Friends_, reply);
}

Routine FaceBookManager::downloadPicture(std::string url) {
    const auto response = co_await http::get(std::move(url));
    if (!response.ok() || !takePicture(response.body)) log::warning("Facebook picture: {}", response.whyUnreadable());
}

void FaceBookManager::GetPlayerPicture() {
    startRoutine(queryPicture());
}

Routine FaceBookManager::queryPicture() {
    const std::string file = co_await signIn().graphPicture(kPictureQuery);
    if (!takePicture(file)) log::warning("PlayerPictureCallback: No Texture returned");
}

bool FaceBookManager::takePicture(std::string_view file) {
    auto image = engine::decodeImage(file);
    if (image) PictureTexture_ = Texture::fromImage(std::move(*image));
    return image.has_value();
}

void FaceBookManager::Invite_AppNonUsers(const std::string& ID) {
    invite(ID, [this](const Json& reply) {
        if (const auto to = reply["to"].asText()) SendFunctions::ETC_Send_Facebook_Invite_Finish(FB_ID_, *to);
    });
}

void FaceBookManager::Invite_AppUsers(const std::string& ID) {
    invite(ID, [](const Json&) { log::info("Facebook: the invitation was sent"); });
}

void FaceBookManager::invite(const std::string& ID, std::function<void(const Json&)> onSent) {
    if (!IsLoggedIn()) return;
    const auto& invitations = InviteManager::Instance();
    const std::string code = invitations.isMyCode() ? invitations.myCode() : std::string();
    signIn().appRequest(tr(STRING_NUMBER::WORD_FRIENDS_INVITE_REWARD, code), {ID}, tr(STRING_NUMBER::INVITE_FRIEND),
                        whileAlive(*this, [onSent = std::move(onSent)](const Json& reply) {
                            if (reply.isNull()) {
                                log::info("result null");
                            } else if (!failed(reply)) {
                                onSent(reply);
                            }
                        }));
}

}  // namespace zelk
