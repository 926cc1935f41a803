/*
 * Runs WebKit without a window and turns the pictures it draws into textures for the game. start()
 * builds the engine, and from then on pump() drives it: it asks for the next picture, runs GLib's
 * main loop and then delivers what happened. The callbacks in Native run inside that loop and only
 * queue their reports, so the owner is called once the loop has stopped. Size, touches and the
 * wheel go the other way, straight to the backend. After an engine is destroyed, windDown() keeps
 * the same loop turning for a short while.
 */
#include "platform/browser/web_engine.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <chrono>
#include <cstring>
#include <optional>

#include "engine/core/late_library.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/url.h"

namespace zelk::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Opened with the first page, so that a game that shows none loads nothing of the engine.
constexpr engine::LateLibrary kWebKit("libWPEWebKit-1.1.so.0");
constexpr engine::LateLibrary kWpe("libwpe-1.0.so.1");
constexpr engine::LateLibrary kBackend("libWPEBackend-fdo-1.0.so.1");
constexpr engine::LateLibrary kWayland("libwayland-server.so.0");

#define WEBKIT(function) ZELK_LATE(kWebKit, function)

// A page that has loaded and shows nothing for this long has an engine that cannot draw here.
constexpr auto kPicturePatience = std::chrono::seconds(10);
// For which the engine's main loop runs on once it has ended, so that its processes hear of it and end.
constexpr auto kWindingDown = std::chrono::seconds(3);
// Shared by all engines: set when one is destroyed, cleared by the next pump() or once the time is
// over. Empty means that there is nothing to wind down.
std::optional<SteadyClock::time_point> windingDownUntil;

// Of the engine's main loop in one frame of the game, so that a busy page cannot hold the game up.
constexpr int kMostIterations = 64;
constexpr float kWheelCssPixels = 48;

// The cast keeps the low 32 bits, so the count starts again from zero after about 49 days.
uint32_t milliseconds() {
    const auto since = SteadyClock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// The pages draw with the graphics driver in their own process; without a driver that runs without a window, they would
// load, run their scripts and show nothing.
std::optional<std::string> driverMissing() {
    // Asked without a display, EGL lists the extensions of the client library itself, or returns
    // null where it does not know this query.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        return "the graphics driver cannot draw without a window";
    }
    // The same arguments give the same display each time, and initialising one that is already up
    // changes nothing and succeeds.
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Left open: the game's own pictures may be drawn on this very display.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return "the graphics driver did not start";
    return std::nullopt;
}

// The engine's frames come as shared memory, which the game copies into its texture: it then needs no share of the
// game's graphics context, which may be on another display or none.
std::optional<std::string> initialiseOnce() {
    // Runs once in the life of the program, and a failure is kept as the answer for later calls.
    // If a missing library throws out of it, the static stays unset and the next call tries again.
    static const std::optional<std::string> failure = []() -> std::optional<std::string> {
        if (auto missing = driverMissing()) return missing;
        // The backend is named before the first view backend is made, as libwpe would otherwise
        // look for its default one.
        if (!ZELK_LATE(kWpe, wpe_loader_init)("libWPEBackend-fdo-1.0.so.1")) return "its backend did not load";
        if (!ZELK_LATE(kBackend, wpe_fdo_initialize_shm)()) return "its backend did not start";
        return std::nullopt;
    }();
    return failure;
}

// Shared memory in the engine's order, premultiplied, into the game's.
engine::Image copyPixels(wl_shm_buffer* buffer) {
    const int width = ZELK_LATE(kWayland, wl_shm_buffer_get_width)(buffer);
    const int height = ZELK_LATE(kWayland, wl_shm_buffer_get_height)(buffer);
    const int stride = ZELK_LATE(kWayland, wl_shm_buffer_get_stride)(buffer);
    // The fourth byte of XRGB8888 is padding without meaning, so such a picture is taken as fully
    // opaque instead of reading it.
    const bool opaque = ZELK_LATE(kWayland, wl_shm_buffer_get_format)(buffer) == WL_SHM_FORMAT_XRGB8888;
    engine::Image image(width, height);
    // libwayland guards the reads between begin and end against a client that shrinks its memory
    // meanwhile, so the whole copy stays inside the pair.
    ZELK_LATE(kWayland, wl_shm_buffer_begin_access)(buffer);
    const auto* data = static_cast<const uint8_t*>(ZELK_LATE(kWayland, wl_shm_buffer_get_data)(buffer));
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may be larger than width * 4.
        const uint8_t* from = data + static_cast<ptrdiff_t>(y) * stride;
        uint8_t* to = image.pixel(0, y);
        for (int x = 0; x < width; ++x, from += 4, to += 4) {
            const int alpha = opaque ? 255 : from[3];
            // Undoes the premultiplying: at alpha 128 a stored 64 becomes 64 * 255 / 128 = 127.
            // The limit catches a colour above its alpha, such as 130, which would give 258, and
            // alpha 0 gives 0 instead of a division by zero.
            const auto straight = [alpha](int value) { return alpha ? std::min(255, value * 255 / alpha) : 0; };
            // The bytes lie as blue, green, red, alpha, so the first and the third change places.
            // Opaque pixels skip the division.
            to[0] = static_cast<uint8_t>(alpha == 255 ? from[2] : straight(from[2]));
            to[1] = static_cast<uint8_t>(alpha == 255 ? from[1] : straight(from[1]));
            to[2] = static_cast<uint8_t>(alpha == 255 ? from[0] : straight(from[0]));
            to[3] = static_cast<uint8_t>(alpha);
        }
    }
    ZELK_LATE(kWayland, wl_shm_buffer_end_access)(buffer);
    return image;
}

// What the engine may load itself; onPolicy() stops any other address and decides who gets it.
bool opensInPlace(std::string_view url) {
    return isWebUrl(url) || url.starts_with("about:") || url.starts_with("data:") || url.starts_with("blob:");
}

}  // namespace

// The engine's side of a WebEngine. The callbacks are static, as the C libraries call them, and
// get this object back as their user data; its address must therefore stay the same for as long as
// they are connected.
struct WebEngine::Native {
    explicit Native(WebEngine& owner) : owner(owner) {}

    // What the engine reported while its loop ran; the owner hears of it once the loop has stopped, so that it may end
    // the engine in its reply.
    void report(std::function<void()> call) { due.push_back(std::move(call)); }

    // Called from the main loop with each picture drawn. The pixels are copied at once, so that
    // the buffer can go back to the engine before this returns.
    static void onShm(void* data, wpe_fdo_shm_exported_buffer* buffer) {
        auto& self = *static_cast<Native*>(data);
        wl_shm_buffer* pixels = ZELK_LATE(kBackend, wpe_fdo_shm_exported_buffer_get_shm_buffer)(buffer);
        // A page's pixel stands for a fraction of one of the game's, which the engine rounds its own way. A picture
        // of another size was drawn before the page took its place.
        const glm::ivec2 size(ZELK_LATE(kWayland, wl_shm_buffer_get_width)(pixels),
                              ZELK_LATE(kWayland, wl_shm_buffer_get_height)(pixels));
        const glm::ivec2 off = glm::abs(size - self.pixels);
        std::optional<engine::Image> image;
        if (off.x <= 2 && off.y <= 2) image = copyPixels(pixels);
        // This and frameDone come before the early return on purpose: a picture that is not used
        // must be given back and answered too, or the engine would wait and draw no further one.
        ZELK_LATE(kBackend, wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer)(self.exportable,
                                                                                                  buffer);
        // The next picture is asked for in the game's next frame, and not faster.
        self.frameDone = true;
        if (!image) return;
        // Each picture is a texture of its own, as the game draws only what it has not drawn before; the one before
        // is kept, so that the new one cannot be taken for it.
        self.owner.previousPicture_ = std::exchange(self.owner.picture_, Texture::fromImage(std::move(*image)));
        // True only for the first picture after a page has been committed: it ends the wait and
        // reports the change. Later pictures just replace the texture.
        if (std::exchange(self.awaitingPicture, false)) {
            self.showsPage = true;
            self.pictureDeadline.reset();
            self.report([&self] { self.owner.events_.changed(); });
        }
    }
    // The engine draws into shared memory only; these are never called but must be there.
    static void onBufferResource(void*, wl_resource*) {}
    static void onDmabufResource(void*, wpe_view_backend_exportable_fdo_dmabuf_resource*) {}

    // Handed to the view's backend in start(), which calls it when it is freed itself; the
    // destructor of WebEngine therefore leaves the exportable alone.
    static void destroyExportable(void* exportable) {
        ZELK_LATE(kBackend,
                  wpe_view_backend_exportable_fdo_destroy)(static_cast<wpe_view_backend_exportable_fdo*>(exportable));
    }

    static gboolean onPolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                             Native* self) {
        // The decision about a response is an object of another type, which the cast below would
        // misread.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* navigation = reinterpret_cast<WebKitNavigationPolicyDecision*>(decision);
        WebKitNavigationAction* action = WEBKIT(webkit_navigation_policy_decision_get_navigation_action)(navigation);
        const std::string url =
            WEBKIT(webkit_uri_request_get_uri)(WEBKIT(webkit_navigation_action_get_request)(action));
        if (opensInPlace(url)) {
            // An ordinary navigation goes on by itself. What remains is a request for a new
            // window, which is refused below and loaded here instead.
            if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
            // A new window opens in this one: the game shows one page at a time.
            self->report([self, url] { self->owner.load(url); });
        } else if (url.starts_with("message:")) {
            self->report([self, text = percentDecode(url.substr(std::strlen("message:")))] {
                self->owner.events_.message(text);
            });
        } else if (Device::canOpen(url)) {
            self->report([self, url] { self->owner.events_.handOver(url); });
        } else if (url.find("://") != std::string::npos) {
            self->report([self, url] { self->owner.events_.message(url); });
        }
        WEBKIT(webkit_policy_decision_ignore)(decision);
        return TRUE;
    }

    // A load goes from started over committed to finished, and finished comes after a failure as
    // well; loadFailed keeps such a load from being reported a second time, as a success.
    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, Native* self) {
        if (event == WEBKIT_LOAD_STARTED) self->loadFailed = false;
        if (event == WEBKIT_LOAD_COMMITTED) {
            // From here on the texture still shows the page before, so showsPage stays false until
            // onShm() brings a picture of this one.
            self->awaitingPicture = true;
            self->showsPage = false;
            self->report([self] { self->owner.events_.changed(); });
        }
        if (event != WEBKIT_LOAD_FINISHED) return;
        const char* uri = WEBKIT(webkit_web_view_get_uri)(view);
        const std::string url = uri ? uri : "";
        if (self->loadFailed) return;
        // The patience counts from the end of loading, so that a slow network is not taken for an
        // engine that cannot draw. If a picture has already come, no deadline is set.
        if (self->awaitingPicture) self->pictureDeadline = SteadyClock::now() + kPicturePatience;
        WebKitWebResource* resource = WEBKIT(webkit_web_view_get_main_resource)(view);
        WebKitURIResponse* response = resource ? WEBKIT(webkit_web_resource_get_response)(resource) : nullptr;
        // Stays 0 where there is no response or no HTTP status, as for "about:" pages, and then
        // counts as success.
        const unsigned status = response ? WEBKIT(webkit_uri_response_get_status_code)(response) : 0;
        // For the engine a server's error page is a page like any other and does not raise
        // "load-failed", so a 404 has to be found by its status.
        if (status >= 400) {
            self->report(
                [self, url, status] { self->owner.events_.failed(url, fmt::format("HTTP status {}", status)); });
        } else {
            self->report([self, url] { self->owner.events_.finished(url); });
        }
    }

    // TRUE keeps the engine from putting its own error page in place of the old page.
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* uri, GError* error, Native* self) {
        // Stopped by a newer load, or by the game taking the link itself.
        if (error->domain == WEBKIT(webkit_network_error_quark)() && error->code == WEBKIT_NETWORK_ERROR_CANCELLED) {
            return TRUE;
        }
        if (error->domain == WEBKIT(webkit_policy_error_quark)()) return TRUE;
        self->loadFailed = true;
        self->awaitingPicture = false;
        self->pictureDeadline.reset();
        // The address and the error belong to the engine and may be gone when the report runs, so
        // both are copied.
        self->report([self, url = std::string(uri ? uri : ""), message = std::string(error->message)] {
            self->owner.events_.failed(url, message);
        });
        return TRUE;
    }

    // Serves the title and the address alike. No value goes along: the owner reads title() and
    // address() when it hears of the change.
    static void onChanged(WebKitWebView*, GParamSpec*, Native* self) {
        self->report([self] { self->owner.events_.changed(); });
    }

    // The report may keep the bare pointer, as both texts are literals.
    static void onTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, Native* self) {
        const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "the page's process ran out of memory"
                                                                             : "the page's process ended";
        self->report([self, why] { self->owner.events_.broke(why); });
    }

    static void onScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, Native* self) {
        JSCValue* value = WEBKIT(webkit_javascript_result_get_js_value)(result);
        char* text = WEBKIT(jsc_value_to_string)(value);
        // The text is copied into the report before it is freed; the value belongs to the result
        // and is not released here.
        self->report([self, message = std::string(text ? text : "")] { self->owner.events_.message(message); });
        g_free(text);
    }

    // The plus turns a handler into a plain function pointer. The cast then hides its type from
    // the compiler, so its parameters must match the signal's by hand, with Native* last, where
    // GLib passes the user data.
    void connect(gpointer instance, const char* signal, auto handler) {
        g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(+handler), this, nullptr, GConnectFlags{});
    }

    WebEngine& owner;
    // Belongs to the view's backend once start() has made that; the pointer below is obtained from
    // it and lives no longer.
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    wpe_view_backend* backend = nullptr;
    // For this and the next three a reference is held, which the destructor gives back.
    WebKitWebsiteDataManager* data = nullptr;
    WebKitWebContext* context = nullptr;
    WebKitUserContentManager* content = nullptr;
    WebKitWebView* view = nullptr;
    // Reports in the order in which they came, until pump() delivers them.
    std::vector<std::function<void()>> due;
    // Shared with a running pump(), which can so still read it after a report has destroyed this
    // object.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Zero until the first resize(), which allows no size below 1 and therefore always gets
    // through.
    glm::ivec2 pixels{0};
    float scale = 0;
    bool frameDone = false;
    bool awaitingPicture = false;
    bool showsPage = false;
    bool loadFailed = false;
    // Set only between the end of loading and the first picture.
    std::optional<SteadyClock::time_point> pictureDeadline;
    bool fingerDown = false;
    // The last known place of the finger, where cancelTouch() lifts it.
    Vec2 finger{0};
};

// The try spans the whole body: a library missing at any step ends in null with the reason in
// whyNot, just as a failed initialiseOnce() does. By then the half-built engine has been
// destroyed.
std::unique_ptr<WebEngine> WebEngine::start(Events events, const std::string& language, std::string& whyNot) try {
    if (const auto failure = initialiseOnce()) {
        whyNot = *failure;
        return nullptr;
    }
    std::unique_ptr<WebEngine> engine(new WebEngine(std::move(events)));
    Native& native = *engine->native_;

    // Static, so that it outlives every engine that is given its address.
    static const wpe_view_backend_exportable_fdo_client kClient = {
        .export_buffer_resource = &Native::onBufferResource,
        .export_dmabuf_resource = &Native::onDmabufResource,
        .export_shm_buffer = &Native::onShm,
    };
    // Stands in until the first resize(); onShm() drops pictures of this size while no size has
    // been set.
    constexpr int kFirstSide = 64;
    native.exportable =
        ZELK_LATE(kBackend, wpe_view_backend_exportable_fdo_create)(&kClient, &native, kFirstSide, kFirstSide);
    native.backend = ZELK_LATE(kBackend, wpe_view_backend_exportable_fdo_get_view_backend)(native.exportable);
    WebKitWebViewBackend* viewBackend =
        WEBKIT(webkit_web_view_backend_new)(native.backend, &Native::destroyExportable, native.exportable);

    // Cookies and the cache stay with the game's other files.
    const std::string folder = (dataFolder() / "web").string();
    const std::string cache = (dataFolder() / "web" / "cache").string();
    native.data = WEBKIT(webkit_website_data_manager_new)("base-data-directory", folder.c_str(), "base-cache-directory",
                                                          cache.c_str(), nullptr);
    native.context = WEBKIT(webkit_web_context_new_with_website_data_manager)(native.data);
    WEBKIT(webkit_web_context_set_cache_model)(native.context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    if (!language.empty()) {
        // The list ends with a null. With an empty language the engine keeps its own choice.
        const char* languages[] = {language.c_str(), nullptr};
        WEBKIT(webkit_web_context_set_preferred_languages)(native.context, languages);
    }
    native.content = WEBKIT(webkit_user_content_manager_new)();
    // Connected before the name is registered, so that no message can come unheard. The signal's
    // detail and the registered name must be the same.
    native.connect(native.content, fmt::format("script-message-received::{}", kPageMessageHandler).c_str(),
                   &Native::onScriptMessage);
    WEBKIT(webkit_user_content_manager_register_script_message_handler)(native.content, kPageMessageHandler);

    // These three can only be given while the view is being made, hence the general constructor.
    native.view = static_cast<WebKitWebView*>(g_object_new(WEBKIT(webkit_web_view_get_type)(), "backend", viewBackend,
                                                           "web-context", native.context, "user-content-manager",
                                                           native.content, nullptr));
    native.connect(native.view, "decide-policy", &Native::onPolicy);
    native.connect(native.view, "load-changed", &Native::onLoadChanged);
    native.connect(native.view, "load-failed", &Native::onLoadFailed);
    native.connect(native.view, "notify::title", &Native::onChanged);
    native.connect(native.view, "notify::uri", &Native::onChanged);
    native.connect(native.view, "web-process-terminated", &Native::onTerminated);
    // A new view counts as hidden and without focus, and the engine does not draw a hidden page.
    ZELK_LATE(kWpe, wpe_view_backend_add_activity_state)(native.backend, wpe_view_activity_state_visible |
                                                                             wpe_view_activity_state_focused |
                                                                             wpe_view_activity_state_in_window);
    return engine;
} catch (const engine::LateLibrary::Missing& missing) {
    whyNot = missing.what();
    return nullptr;
}

WebEngine::WebEngine(Events events) : events_(std::move(events)), native_(std::make_unique<Native>(*this)) {}

WebEngine::~WebEngine() {
    // Signals are cut before each release, since a closing view may still emit some and Native is
    // about to go. The view goes before the context and the data that it uses. The null checks are
    // for a start() that broke off halfway.
    Native& native = *native_;
    *native.alive = false;
    if (native.view) {
        // Matches by user data alone, which finds everything that connect() attached to the view.
        g_signal_handlers_disconnect_matched(native.view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &native);
        g_object_unref(native.view);
    }
    if (native.content) {
        g_signal_handlers_disconnect_matched(native.content, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &native);
        WEBKIT(webkit_user_content_manager_unregister_script_message_handler)(native.content, kPageMessageHandler);
        g_object_unref(native.content);
    }
    if (native.context) g_object_unref(native.context);
    if (native.data) g_object_unref(native.data);
    windingDownUntil = SteadyClock::now() + kWindingDown;
}

void WebEngine::windDown() {
    if (!windingDownUntil) return;
    // Checked before the loop, so that one last round still runs after the time is over.
    if (SteadyClock::now() > *windingDownUntil) windingDownUntil.reset();
    // FALSE makes each step return at once when nothing is pending, so this never waits.
    for (int iteration = 0; iteration < kMostIterations && g_main_context_iteration(nullptr, FALSE); ++iteration) {
    }
}

// Only begins the load; how it went is reported in a later pump().
void WebEngine::load(const std::string& url) {
    WEBKIT(webkit_web_view_load_uri)(native_->view, url.c_str());
}

void WebEngine::reload() {
    WEBKIT(webkit_web_view_reload)(native_->view);
}

// False if there is no earlier page, in which case nothing has been done.
bool WebEngine::goBack() {
    if (!WEBKIT(webkit_web_view_can_go_back)(native_->view)) return false;
    WEBKIT(webkit_web_view_go_back)(native_->view);
    return true;
}

void WebEngine::resize(glm::ivec2 pixels, float scale) {
    Native& native = *native_;
    pixels = glm::max(pixels, glm::ivec2(1));
    // Calling this with an unchanged size and scale costs nothing, so it may be done every frame.
    if (pixels == native.pixels && scale == native.scale) return;
    native.pixels = pixels;
    native.scale = scale;
    ZELK_LATE(kWpe, wpe_view_backend_dispatch_set_device_scale_factor)(native.backend, scale);
    // The engine takes its size in CSS pixels. 1001 pixels at a scale of 3 give 333, which it
    // draws as 999: two short, and within what onShm() accepts.
    const glm::ivec2 cssPixels = glm::max(glm::ivec2(glm::vec2(pixels) / scale), glm::ivec2(1));
    ZELK_LATE(kWpe, wpe_view_backend_dispatch_set_size)(native.backend, cssPixels.x, cssPixels.y);
}

void WebEngine::setZoom(float zoom) {
    WEBKIT(webkit_web_view_set_zoom_level)(native_->view, zoom);
}

void WebEngine::pump() {
    Native& native = *native_;
    // This loop is the one that a previous engine's processes need too, so the winding down is
    // left to it.
    windingDownUntil.reset();
    // Sent before the loop runs, so that the next picture may already arrive in this round.
    if (std::exchange(native.frameDone, false)) {
        ZELK_LATE(kBackend, wpe_view_backend_exportable_fdo_dispatch_frame_complete)(native.exportable);
    }
    for (int iteration = 0; iteration < kMostIterations && g_main_context_iteration(nullptr, FALSE); ++iteration) {
    }
    // Looked at after the loop, so that a picture which came in this very round still counts.
    if (native.pictureDeadline && SteadyClock::now() > *native.pictureDeadline) {
        native.pictureDeadline.reset();
        native.report([this] { events_.broke("the page's process shows no picture"); });
    }
    // A report may destroy this engine. The copy of the pointer and the list taken out of Native
    // both outlive it, and the check stops before anything of it is touched again. Reports added
    // by these calls go into the new, empty list and wait for the next pump().
    const std::shared_ptr<bool> alive = native.alive;
    for (const auto& call : std::exchange(native.due, {})) {
        if (!*alive) return;
        call();
    }
}

void WebEngine::touch(bool down, Vec2 pixel) {
    Native& native = *native_;
    // Drops a second press or a release without a press, so that the engine sees them strictly in
    // turn.
    if (down == native.fingerDown) return;
    native.fingerDown = down;
    native.finger = pixel;
    const auto type = down ? wpe_input_touch_event_type_down : wpe_input_touch_event_type_up;
    // There is one finger, always with the number 0. The engine gets an array of points with its
    // length, here a single one, and reads it during the call.
    wpe_input_touch_event_raw point{type, milliseconds(), 0, static_cast<int32_t>(pixel.x),
                                    static_cast<int32_t>(pixel.y)};
    wpe_input_touch_event event{&point, 1, type, 0, point.time, 0};
    ZELK_LATE(kWpe, wpe_view_backend_dispatch_touch_event)(native.backend, &event);
}

void WebEngine::moveTouch(Vec2 pixel) {
    Native& native = *native_;
    // Moves without a pressed finger are not passed on, as a touch has no hovering.
    if (!native.fingerDown) return;
    native.finger = pixel;
    wpe_input_touch_event_raw point{wpe_input_touch_event_type_motion, milliseconds(), 0, static_cast<int32_t>(pixel.x),
                                    static_cast<int32_t>(pixel.y)};
    wpe_input_touch_event event{&point, 1, wpe_input_touch_event_type_motion, 0, point.time, 0};
    ZELK_LATE(kWpe, wpe_view_backend_dispatch_touch_event)(native.backend, &event);
}

void WebEngine::cancelTouch() {
    // The engine knows no cancelled touch: it ends where it was.
    touch(false, native_->finger);
}

void WebEngine::wheel(Vec2 pixel, Vec2 notches) {
    Native& native = *native_;
    wpe_input_axis_2d_event event{};
    // The 2d bit tells the receiver that the base it gets is the head of the larger struct, whose
    // axes it may then read.
    event.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                             wpe_input_axis_event_type_motion_smooth);
    event.base.time = milliseconds();
    event.base.x = static_cast<int>(pixel.x);
    event.base.y = static_cast<int>(pixel.y);
    // From CSS pixels to the game's: one notch at a scale of 2.5 is 48 * 2.5 = 120.
    event.y_axis = notches.y * kWheelCssPixels * native.scale;
    ZELK_LATE(kWpe, wpe_view_backend_dispatch_axis_event)(native.backend, &event.base);
}

// False from the moment a page is committed until its first picture has come; the texture then
// still belongs to the page before.
bool WebEngine::showsPage() const {
    return native_->showsPage;
}

std::string WebEngine::title() const {
    // Null while no page has given a title, which becomes an empty string.
    const char* title = WEBKIT(webkit_web_view_get_title)(native_->view);
    return title ? title : "";
}

std::string WebEngine::address() const {
    const char* uri = WEBKIT(webkit_web_view_get_uri)(native_->view);
    return uri ? uri : "";
}

}  // namespace zelk::platform
