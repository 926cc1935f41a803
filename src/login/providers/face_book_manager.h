#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"
#include "foundation/persistent_singleton.h"
#include "platform/json.h"

namespace zelk {

struct FaceBookFriends {
    std::string FirstName_;
    std::string Name_;
    std::string ID_;
    // Of the friend's picture; empty for none.
    std::string URL_;
    // For the friend lists to fill.
    Texture Images_;
};

// Facebook sign-in, and with it the player's friends and invitations.
class FaceBookManager : public PersistentSingleton<FaceBookManager> {
public:
    static constexpr std::string_view kNodeName = "FaceBookManager";
    // In the order Facebook gave them, each id once.
    using FriendList = std::vector<FaceBookFriends>;

    // Signs in and fetches the profile and both friend lists. A player who is not in the game yet goes on to log in.
    void Init();
    bool IsLoggedIn() const;
    void LogOut();
    void Clear();
    // Fetches PictureTexture_.
    void GetPlayerPicture();

    // Tells the game server, which rewards an invitation that is taken up.
    void Invite_AppNonUsers(const std::string& ID);
    void Invite_AppUsers(const std::string& ID);

    // Those who can be invited, and those who play already.
    FriendList AllFriends_;
    FriendList Friends_;
    Texture PictureTexture_;
    std::function<void()> FriendsListCallback_;
    std::function<void()> LogInErrorCallback_;
    std::string FB_ID_;

private:
    void awake() override;
    void onPause(bool paused) override;

    Routine activateAndLogIn();
    void Login();
    void onLoginResult(bool signedIn);
    Routine queryProfile();
    Routine queryInvitableFriends();
    Routine queryFriends();
    Routine queryPicture();
    Routine downloadPicture(std::string url);
    // False when the file is no picture.
    bool takePicture(std::string_view file);
    void invite(const std::string& ID, std::function<void(const Json&)> onSent);

    bool bInit_ = false;
};

}  // namespace zelk
