#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "platform/json.h"

// The services of other companies, as the game needs them. platform/practice/ holds the local stand-ins that run here.
// Wrap a callback that uses a scene's object in whileAlive.
namespace zelk::platform {

enum class SignInProvider { Facebook, Google, Apple, Zidado };

// None of this may reach a log.
struct SignInAccount {
    std::string id;
    std::string displayName;
    std::string email;
    // Apple only: a web token whose "email" claim holds the address; see verifyWebToken.
    std::string identityToken;
};

class SignInService {
public:
    virtual ~SignInService() = default;

    // Starts the provider's client, which Facebook and Google need before anything else. False when it fails.
    virtual Task<bool> initialize(SignInProvider provider) = 0;
    virtual bool isInitialized(SignInProvider provider) const = 0;
    // Tells the provider that the game is in use.
    virtual void reportActivation(SignInProvider provider) = 0;
    // What the next Facebook sign-in asks the player to share.
    virtual void setReadPermissions(std::vector<std::string> permissions) = 0;

    // The callback gets none when the player cancels.
    virtual void signIn(SignInProvider provider, std::function<void(std::optional<SignInAccount>)> onResult) = 0;
    virtual void signOut(SignInProvider provider) = 0;
    // Who is signed in there.
    virtual std::optional<SignInAccount> account(SignInProvider provider) const = 0;
    // The keys, in PEM form, under which identity tokens are signed.
    virtual std::vector<std::string> publishedKeys() = 0;

    // A Facebook Graph query such as "/me?fields=id". A failed one has the member "error".
    virtual Task<Json> graph(std::string path) = 0;
    // A Graph query that answers with a picture file; empty when it fails.
    virtual Task<std::string> graphPicture(std::string path) = 0;
    // A Facebook app request. The reply has "to" once it is sent, "error" when it failed, and is null when cancelled.
    virtual void appRequest(std::string message, std::vector<std::string> recipients, std::string title,
                            std::function<void(const Json&)> onReply) = 0;
};

enum class AdNetwork { Tapjoy, AdPopcorn, Tnk, Engine };
enum class AdResult { Finished, Skipped, Failed };

class AdService {
public:
    virtual ~AdService() = default;

    // Nothing of a network shows before it is connected.
    virtual void connect(AdNetwork network, std::string_view key, std::string_view userName) = 0;
    virtual bool isConnected(AdNetwork network) const = 0;
    virtual void loadVideo(AdNetwork network) = 0;
    virtual bool isVideoReady(AdNetwork network) const = 0;
    // Uses up the loaded video.
    virtual void showVideo(AdNetwork network, std::function<void(AdResult)> onEnd) = 0;
    virtual void showOfferWall(AdNetwork network, std::string title, std::function<void()> onClosed) = 0;
};

class AnalyticsService {
public:
    struct Event {
        std::string name;
        std::string parameter;
        std::string value;
    };

    virtual ~AnalyticsService() = default;

    virtual void record(Event event) = 0;
    // The latest events, oldest first.
    virtual const std::vector<Event>& recent() const = 0;
};

enum class PushTopic { General, Night };

class PushService {
public:
    virtual ~PushService() = default;

    // Reports the token under which this device receives notifications.
    virtual void registerDevice(std::function<void(const std::string& token)> onToken) = 0;
    // Whether the player wants that kind. Told at each start, and whenever it changes.
    virtual void setSubscribed(PushTopic topic, bool subscribed) = 0;
};

SignInService& signIn();
AdService& ads();
AnalyticsService& analytics();
PushService& push();

}  // namespace zelk::platform
