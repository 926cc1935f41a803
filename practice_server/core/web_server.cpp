/*
 * Carries each HTTP request from a library thread to the thread that calls poll, and its reply
 * back. The library thread queues an Exchange in the Listener, calls wake and sleeps. On its side,
 * poll takes the queue, lets answer pick an override or a handler, and completes the exchange at
 * once or after a delay on the server's clock. The Listener's mutex guards the queue, the closing
 * flag and the replies; handlers run outside it.
 */
#include "practice_server/core/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>

#include "engine/core/guard.h"
#include "platform/crypto.h"

namespace zelk::practice {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMostBodyBytes = 16 << 20;
// Each delayed reply parks one.
constexpr size_t kThreads = 32;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;

// A name that comes twice keeps its last value, and an uploaded file replaces a parameter of the
// same name. `args` stays null until answer opens it.
WebRequest toWebRequest(const httplib::Request& source) {
    WebRequest request{.path = source.path, .body = source.body};
    for (const auto& [name, value] : source.params) request.fields[name] = value;
    for (const auto& [name, file] : source.files) request.fields[name] = file.content;
    request.korean = source.get_header_value("Accept-Language").starts_with("ko");
    return request;
}

Json openArgs(const std::string& field, const std::string& key, const std::string& iv) {
    const auto cipher = platform::base64Decode(field);
    if (!cipher || cipher->empty()) return {};
    return Json::parse(platform::aesCbcDecrypt(*cipher, key, iv).value_or("")).value_or(Json{});
}

// The handler of the path itself, or else of the nearest folder above it.
template <class Handlers>
WebServer::Handler nearest(const Handlers& handlers, std::string_view path) {
    // "/a/b/c" tries itself, then "/a/b/", "/a/" and "/". Dropping the last character first moves
    // a path that ends in "/" up a folder; without that the loop would try the same folder again
    // and never end.
    while (!path.empty()) {
        if (const auto found = handlers.find(path); found != handlers.end()) return found->second;
        path.remove_suffix(1);
        path = path.substr(0, path.rfind('/') + 1);
    }
    return {};
}

}  // namespace

// Parks each HTTP thread until the polling thread has answered its request.
class WebServer::Listener {
public:
    struct Exchange {
        WebRequest request;
        std::optional<WebReply> reply;
    };

    Listener(uint16_t port, std::function<void()> wake) : wake_(std::move(wake)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const WebReply reply = awaitReply(toWebRequest(request));
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        };
        http_.Get(".*", serve);
        http_.Post(".*", serve);
        http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        http_.set_payload_max_length(kMostBodyBytes);
        http_.set_tcp_nodelay(true);
        // An idle connection would hold a thread, and with it the server's end.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(1);
        // Bound before the thread starts: a taken port throws here, with no thread to join, and
        // port() is known once the constructor returns.
        bind(port);
        thread_ = std::thread([this] { http_.listen_after_bind(); });
    }

    ~Listener() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock; otherwise a thread between its check of closing_ and its sleep
            // would miss the notice, and the join below would wait for it forever.
            closing_ = true;
        }
        answered_.notify_all();
        // A stop ahead of the start would be lost.
        while (!http_.is_running()) std::this_thread::yield();
        http_.stop();
        thread_.join();
    }

    int port() const { return port_; }

    std::vector<std::shared_ptr<Exchange>> takeArrived() {
        const std::lock_guard lock(mutex_);
        return std::exchange(arrived_, {});
    }

    void complete(Exchange& exchange, WebReply reply) {
        const std::lock_guard lock(mutex_);
        exchange.reply = std::move(reply);
        // Wakes all, since the parked threads share one condition variable and each must look for
        // its own reply.
        answered_.notify_all();
    }

private:
    void bind(uint16_t port) {
        // In place of the library's default, which would let two servers share a port.
        int listening = -1;
        http_.set_socket_options([&listening](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listening = socket;
        });
        port_ = port == 0 ? http_.bind_to_any_port(kLoopback) : http_.bind_to_port(kLoopback, port) ? port : -1;
        // The callback refers to the local `listening`, so it must not outlive this call.
        http_.set_socket_options({});
        if (port_ <= 0) throw std::runtime_error(fmt::format("port {} is not free", port));
        // The library's backlog of 5 would stall a screen full of pictures for a second.
        ::listen(listening, SOMAXCONN);
    }

    WebReply awaitReply(WebRequest request) {
        const auto exchange = std::make_shared<Exchange>(std::move(request));
        std::unique_lock lock(mutex_);
        arrived_.push_back(exchange);
        // Called with mutex_ held, so wake may signal the polling thread but must not poll by
        // itself: takeArrived would lock the same mutex again.
        wake_();
        answered_.wait(lock, [&] { return closing_ || exchange->reply; });
        return std::move(exchange->reply).value_or(WebReply::failure(kUnavailable));
    }

    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable answered_;
    std::vector<std::shared_ptr<Exchange>> arrived_;
    bool closing_ = false;
    int port_ = 0;
    httplib::Server http_;
    std::thread thread_;
};

// listener_ is declared ahead of address_, so the real port is known when the address is
// formatted, even if port 0 was asked for.
WebServer::WebServer(Options options, Timers& timers)
    : options_(std::move(options)),
      timers_(timers),
      listener_(std::make_unique<Listener>(options_.port, options_.wake)),
      address_(fmt::format("http://{}:{}", kLoopback, listener_->port())) {}

WebServer::~WebServer() = default;

uint16_t WebServer::port() const {
    return static_cast<uint16_t>(listener_->port());
}

void WebServer::on(std::string path, Handler handler) {
    handlers_[std::move(path)] = std::move(handler);
}

void WebServer::override(std::string path, WebReply reply) {
    overrides_[std::move(path)] = [reply = std::move(reply)](const WebRequest&) { return reply; };
}

void WebServer::poll() {
    for (const auto& exchange : listener_->takeArrived()) {
        WebReply reply = answer(std::move(exchange->request));
        const double delay = delay_ + reply.delay;
        if (delay <= 0) {
            listener_->complete(*exchange, std::move(reply));
            continue;
        }
        // Kept under a number, so that the timer and releaseDelayedReplies can both send it but
        // only the first does: the second finds nothing under that number.
        delayed_[++lastDelayed_] = [this, exchange, reply = std::move(reply)] {
            listener_->complete(*exchange, reply);
        };
        timers_.after(*this, delay, [this, number = lastDelayed_] {
            if (const auto held = delayed_.extract(number)) held.mapped()();
        });
    }
}

void WebServer::releaseDelayedReplies() {
    for (const auto& [number, send] : std::exchange(delayed_, {})) send();
}

WebReply WebServer::answer(WebRequest request) {
    // Goes out if guarded returns before a handler's reply has replaced it.
    WebReply reply = WebReply::failure(kServerError);
    engine::guarded("web handler", [&] {
        request.args = openArgs(request.field("Args"), options_.argsKey, options_.argsIv);
        if (options_.keepRequests) received_.push_back(request);
        // Ahead of the handler, so that languageOf already knows the language this request gives.
        rememberLanguage(request);
        // Any override beats every handler, however near: one for "/" wins over a handler for the
        // exact path.
        Handler handler = nearest(overrides_, request.path);
        if (!handler) handler = nearest(handlers_, request.path);
        reply = handler ? handler(request) : WebReply::failure(kNotFound);
        if (tamper) tamper(request.path, reply);
    });
    return reply;
}

// The client's common fields name the device and, under one of two names, its language.
void WebServer::rememberLanguage(const WebRequest& request) {
    const std::string device = request.field("DeviceID");
    if (device.empty()) return;
    for (const std::string_view name : {"Language", "LanType"}) {
        // "Language" is tried first. Zero or less counts as not given, so a language known from
        // before stays.
        if (const int64_t language = request.number(name); language > 0) {
            deviceLanguages_[device] = language;
            return;
        }
    }
}

int64_t WebServer::languageOf(std::string_view device) const {
    const auto found = deviceLanguages_.find(device);
    return found == deviceLanguages_.end() ? 0 : found->second;
}

std::vector<WebRequest> WebServer::received(std::string_view path) const {
    std::vector<WebRequest> matching;
    std::ranges::copy_if(received_, std::back_inserter(matching), [path](const WebRequest& request) {
        // "/a/" matches "/a/b" and all else below it; "/a" matches just itself.
        return path.ends_with('/') ? request.path.starts_with(path) : request.path == path;
    });
    return matching;
}

}  // namespace zelk::practice
