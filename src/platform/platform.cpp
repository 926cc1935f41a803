/*
 * Builds all platform services as one object and gives access to them through free functions. A
 * single pointer marks the running instance: the functions throw while there is none, and a second
 * Platform cannot be built beside the first. The frame and pause signals of the engine's world
 * drive the web requests and the saving.
 */
#include "platform/platform.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "platform/browser/browser.h"
#include "platform/browser/web_engine.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/gallery.h"
#include "platform/http.h"
#include "platform/picture_cache.h"
#include "platform/practice/practice_services.h"
#include "platform/preferences.h"
#include "platform/system_dialog.h"

namespace zelk::platform {

// Members are built in the order declared and destroyed in reverse. The folder comes first because
// others are built from it, and the web client outlives the picture cache and the browser.
struct Platform::Services : engine::Object {
    static constexpr double kAutosaveSeconds = 5;

    explicit Services(const Options& options)
        : folder(std::filesystem::absolute(options.dataFolder)),
          audio(options.useSpeakers ? engine::Audio::Output::Speakers : engine::Audio::Output::Silent),
          preferences(folder / "preferences.json"),
          credentials(folder, options.useDesktop),
          device(folder, options.useDesktop),
          gallery(folder, options.useDesktop),
          browser(options.useWebEngine) {
        removeUnfinishedWrites(folder);
        engine::world().frameBegan.connect(this, &Services::onFrame);
        engine::world().pauseChanged.connect(this, &Services::onPause);
    }

    void onFrame() {
        http.update(gameClock().realDelta());
        WebEngine::windDown();
        if (gameClock().realNow() < nextAutosave) return;
        // Counted from now, not from the time that was due: a save at 12 s sets the next to 17 s,
        // and a long stall leads to one save instead of several.
        nextAutosave = gameClock().realNow() + kAutosaveSeconds;
        save();
    }

    void onPause(bool paused) {
        audio.setPaused(paused);
        // Saves on resuming as well as on pausing.
        save();
    }

    void save() {
        credentials.retry();
        preferences.save();
    }

    std::filesystem::path folder;
    engine::Audio audio;
    Preferences preferences;
    Credentials credentials;
    Device device;
    Gallery gallery;
    http::Client http;
    PictureCache pictureCache;
    Browser browser;
    SystemDialogs systemDialogs;
    std::unique_ptr<SignInService> signIn = makePracticeSignIn();
    std::unique_ptr<AdService> ads = makePracticeAds();
    std::unique_ptr<AnalyticsService> analytics = makePracticeAnalytics();
    std::unique_ptr<PushService> push = makePracticePush();
    std::unique_ptr<VideoService> video = makePracticeVideo();
    std::unique_ptr<StoreService> store = makePracticeStore();
    std::unique_ptr<OneStoreService> oneStore = makePracticeOneStore();
    std::unique_ptr<ZidadoService> zidado = makePracticeZidado();
    double nextAutosave = 0;
};

namespace {

// Does not own the services. It is set only once they are all built, so a service that calls one
// of the functions below from its constructor gets the exception.
Platform::Services* running = nullptr;

Platform::Services& services() {
    if (!running) throw std::logic_error("no Platform is running");
    return *running;
}

}  // namespace

Platform::Platform(Options options) {
    if (running) throw std::logic_error("a Platform is running already");
    services_ = std::make_unique<Services>(options);
    running = services_.get();
}

Platform::~Platform() {
    // The world goes first, while its objects can still reach the services, and the save after it
    // includes what they changed on their way out. The services themselves are destroyed after
    // this body, when the functions below already throw.
    if (engine::worldExists()) engine::world().clear();
    services_->save();
    running = nullptr;
}

const std::filesystem::path& dataFolder() {
    return services().folder;
}

Preferences& preferences() {
    return services().preferences;
}

Credentials& credentials() {
    return services().credentials;
}

Device& device() {
    return services().device;
}

http::Client& http::client() {
    return services().http;
}

SystemDialogs& systemDialogs() {
    return services().systemDialogs;
}

Gallery& gallery() {
    return services().gallery;
}

PictureCache& pictureCache() {
    return services().pictureCache;
}

Browser& browser() {
    return services().browser;
}

// This and the other services behind interfaces are created with the Platform and not replaced, so
// the reference holds until the Platform is destroyed.
SignInService& signIn() {
    return *services().signIn;
}

AdService& ads() {
    return *services().ads;
}

AnalyticsService& analytics() {
    return *services().analytics;
}

PushService& push() {
    return *services().push;
}

VideoService& video() {
    return *services().video;
}

StoreService& store() {
    return *services().store;
}

OneStoreService& oneStore() {
    return *services().oneStore;
}

ZidadoService& zidado() {
    return *services().zidado;
}

}  // namespace zelk::platform
