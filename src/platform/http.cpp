/*
 * Runs web requests as coroutines over one curl multi handle. send builds a Transfer, which sets
 * up its own curl handle and joins the pool's list of running transfers, then waits frame by frame
 * until it has left that list. Client::update moves the data through poll, gives each completed
 * transfer its result and ends those that have stalled. Without regular calls to update or poll, a
 * running request does not finish.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

#include "engine/core/late_work.h"
#include "platform/curl_library.h"
#include "platform/url.h"

namespace zelk::platform::http {
namespace {

constexpr long kMaxRedirections = 5;
constexpr int kFirstErrorStatus = 400;

bool isReady(const std::shared_future<void>& future) {
    // Waiting for zero seconds asks for the state without blocking.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Form& Form::add(std::string name, std::string_view value) {
    fields_.push_back({std::move(name), std::string(value)});
    return *this;
}

Form& Form::add(std::string name, int64_t value) {
    return add(std::move(name), std::to_string(value));
}

Form& Form::addFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    // The content type is what marks a field as a file for hasFiles and attachMultipart. With an
    // empty one the bytes are sent as an ordinary field, without the file name.
    fields_.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    return *this;
}

Form& Form::append(const Form& other) {
    fields_.insert(fields_.end(), other.fields_.begin(), other.fields_.end());
    return *this;
}

bool Form::hasFiles() const {
    return std::ranges::any_of(fields_, [](const Field& field) { return !field.contentType.empty(); });
}

std::string Form::urlEncoded() const {
    std::string text;
    for (const Field& field : fields_) {
        // Fields a = 1 and b = 2 give "a=1&b=2". Each field adds at least its "=", so empty text
        // means that this is the first one.
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", percentEncode(field.name), percentEncode(field.value));
    }
    return text;
}

Json Response::json() const {
    // A failed request and a body that is not JSON both give an empty value, so a caller that must
    // tell them apart has to look at the response itself.
    return ok() ? Json::parse(body).value_or(Json{}) : Json{};
}

// Shared by the client and its transfers, so the multi handle lives until the last transfer has
// let go of it, even if the client goes first.
struct Client::Pool {
    // curl and the many libraries that it pulls in take long to open, so that is done on a thread of its own once the
    // first picture is shown. The first transfer waits for it.
    std::shared_future<void> opened = engine::afterFirstPicture(startCurl).share();
    std::unique_ptr<CURLM, ZELK_LATE_DELETER(kCurl, curl_multi_cleanup)> multi;
    std::vector<Transfer*> running;

    bool isOpen() const { return isReady(opened); }

    CURL* newTransfer() {
        // Blocks until curl has been opened, and throws again whatever exception the opening
        // stored.
        opened.get();
        // Made with the first transfer and then kept for later ones.
        if (!multi) multi.reset(ZELK_LATE(kCurl, curl_multi_init)());
        return ZELK_LATE(kCurl, curl_easy_init)();
    }
};

// One request, from its start to its answer or its abandonment.
class Client::Transfer {
public:
    // When the address is refused or the library is missing, the transfer never joins the pool.
    // running_ stays false and the response already holds the error, so send returns it after one
    // frame.
    Transfer(std::shared_ptr<Pool> pool, const Request& request) : pool_(std::move(pool)), request_(request) {
        if (!isWebUrl(request.url)) {
            response_.error = "not a web address";
            return;
        }
        try {
            easy_.reset(pool_->newTransfer());
            configure();
            if (request.method == Method::Post) attachBody();
            // Added only once it is fully set up, body included.
            ZELK_LATE(kCurl, curl_multi_add_handle)(pool_->multi.get(), handle());
        } catch (const engine::LateLibrary::Missing& missing) {
            // As for a server that cannot be reached, so that the caller's way of telling the player applies.
            response_.error = missing.what();
            return;
        }
        pool_->running.push_back(this);
        running_ = true;
    }

    // A request abandoned halfway must leave the multi handle before its own curl handle is
    // cleaned up. curl also holds a pointer to this object for its callback, which is why it
    // cannot be copied.
    ~Transfer() { leavePool(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy_.get(); }
    bool running() const { return running_; }
    Response takeResponse() { return std::move(response_); }

    float progress() const {
        if (!easy_) return 0;
        const auto length = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        const auto arrived = info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        // The length is not positive while it is unknown, and progress then stays 0. With 50 of
        // 200 bytes it is 0.25.
        return length > 0 ? std::min(1.f, static_cast<float>(arrived) / static_cast<float>(length)) : 0;
    }

    void age(double seconds) {
        const auto moved = info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        // The timeout limits silence, not the whole duration. exchange stores the new byte count
        // and yields the old one: if they are equal, the idle time grows, and if a single byte has
        // moved, it starts again from 0. With a timeout of 10 seconds, a download of an hour
        // passes as long as no gap reaches 10.
        idleSeconds_ = moved == std::exchange(bytesMoved_, moved) ? idleSeconds_ + seconds : 0;
        if (idleSeconds_ >= request_.timeout) finish(CURLE_OPERATION_TIMEDOUT);
    }

    void finish(CURLcode result) {
        // Leaving the pool makes running() false, which ends the loop in send. The curl handle
        // itself still exists, so its details can be read below.
        leavePool();
        if (result != CURLE_OK) {
            // Replaces the whole response, so a partly received body is dropped. The write error
            // is the one that receive causes when the limit is passed.
            response_ = {.error = result == CURLE_WRITE_ERROR ? "the answer is too large"
                                                              : ZELK_LATE(kCurl, curl_easy_strerror)(result)};
            return;
        }
        response_.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        response_.url = textInfo(CURLINFO_EFFECTIVE_URL);
        response_.contentType = textInfo(CURLINFO_CONTENT_TYPE);
        // An error status keeps the body as well, so the caller can read what the server said.
        if (response_.status >= kFirstErrorStatus) response_.error = fmt::format("HTTP status {}", response_.status);
    }

private:
    template <class T>
    T info(CURLINFO what) const {
        // T must be the very type that curl writes for this item, such as long or curl_off_t,
        // because curl stores through the pointer without checking. The zero remains if it stores
        // nothing.
        T value{};
        ZELK_LATE(kCurl, curl_easy_getinfo)(handle(), what, &value);
        return value;
    }

    std::string textInfo(CURLINFO what) const {
        // curl owns this text and gives null when there is none, for example when the server named
        // no content type. The copy outlives the handle.
        const char* text = info<const char*>(what);
        return text ? text : "";
    }

    void configure() {
        // curl copies the address, so the temporary string may go at the end of the line.
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_URL, escapeUrl(request_.url).c_str());
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https may not be redirected to plain http.
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_REDIR_PROTOCOLS_STR,
                                           urlScheme(request_.url) == "https" ? "https" : "http,https");
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_FOLLOWLOCATION, 1L);
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_MAXREDIRS, kMaxRedirections);
        // Keeps curl from using signals, which would affect the whole process and do not mix with
        // threads.
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_NOSIGNAL, 1L);
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_ACCEPT_ENCODING, "");
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_WRITEDATA, this);
        // No proxy can reach a server on this machine.
        const std::string host = urlHost(request_.url);
        // Cuts off the port: "localhost:8080" becomes "localhost". Without a colon the whole host
        // remains.
        const std::string name = host.substr(0, host.rfind(':'));
        if (name == "127.0.0.1" || name == "localhost") ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_PROXY, "");

        addHeader("Expect:");  // spares an upload the wait for "100 Continue"
        for (const std::string& header : request_.headers) addHeader(header);
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_HTTPHEADER, headers_.get());
    }

    void addHeader(const std::string& line) {
        // Appending to a null list starts one, and the call returns the head to keep. curl does
        // not copy the list, so it has to last as long as the transfer.
        headers_.reset(ZELK_LATE(kCurl, curl_slist_append)(headers_.release(), line.c_str()));
    }

    void attachBody() {
        // A raw body takes precedence over the form. Only without one do the fields count, as
        // multipart if there is a file among them and as URL-encoded text otherwise.
        if (request_.body.empty() && request_.form.hasFiles()) {
            attachMultipart();
            return;
        }
        const std::string body = request_.body.empty() ? request_.form.urlEncoded() : request_.body;
        // The size must be set before the copy is made, or curl would measure the body up to its
        // first zero byte.
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void attachMultipart() {
        multipart_.reset(ZELK_LATE(kCurl, curl_mime_init)(handle()));
        for (const Form::Field& field : request_.form.fields()) {
            curl_mimepart* entry = ZELK_LATE(kCurl, curl_mime_addpart)(multipart_.get());
            ZELK_LATE(kCurl, curl_mime_name)(entry, field.name.c_str());
            // curl copies the bytes here, and the explicit size lets a file contain zeros.
            ZELK_LATE(kCurl, curl_mime_data)(entry, field.value.data(), field.value.size());
            if (field.contentType.empty()) continue;
            ZELK_LATE(kCurl, curl_mime_filename)(entry, field.fileName.c_str());
            ZELK_LATE(kCurl, curl_mime_type)(entry, field.contentType.c_str());
        }
        ZELK_LATE(kCurl, curl_easy_setopt)(handle(), CURLOPT_MIMEPOST, multipart_.get());
    }

    static size_t receive(const char* bytes, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort the transfer. With a limit of 100 and
        // 90 bytes stored, a piece of 20 is turned away, while one of 10 still fits.
        if (transfer.response_.body.size() + size * count > transfer.request_.maxBytes) return 0;
        transfer.response_.body.append(bytes, size * count);
        return size * count;
    }

    void leavePool() {
        // Both finish and the destructor come here; the flag lets only the first call do the work.
        if (!std::exchange(running_, false)) return;
        ZELK_LATE(kCurl, curl_multi_remove_handle)(pool_->multi.get(), handle());
        std::erase(pool_->running, this);
    }

    std::shared_ptr<Pool> pool_;
    // Refers to the request in the frame of send, which is declared before the transfer and so
    // outlives it.
    const Request& request_;
    // Members are destroyed in reverse order, so the curl handle goes first, while the headers and
    // the multipart body that it points to still exist. The pool, declared first, goes last.
    std::unique_ptr<curl_slist, ZELK_LATE_DELETER(kCurl, curl_slist_free_all)> headers_;
    std::unique_ptr<curl_mime, ZELK_LATE_DELETER(kCurl, curl_mime_free)> multipart_;
    std::unique_ptr<CURL, ZELK_LATE_DELETER(kCurl, curl_easy_cleanup)> easy_;
    Response response_;
    curl_off_t bytesMoved_ = 0;
    double idleSeconds_ = 0;
    bool running_ = false;
};

Client::Client() : pool_(std::make_shared<Pool>()) {}

Client::~Client() = default;

void Client::update(double elapsedSeconds) {
    poll();
    // Polling comes first, so that bytes that arrived in this frame count as movement. The loop
    // runs over a copy because age may finish a transfer and erase it from the list.
    for (Transfer* transfer : std::vector(pool_->running)) transfer->age(elapsedSeconds);
}

void Client::poll(std::chrono::milliseconds patience) {
    // Also covers the time before the first transfer, when there is no multi handle yet.
    if (pool_->running.empty()) return;
    CURLM* multi = pool_->multi.get();
    // With no patience this step is skipped and the call does not wait; otherwise it sleeps until
    // there is activity or the time is up.
    if (patience.count() > 0)
        ZELK_LATE(kCurl, curl_multi_poll)(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int remaining = 0;
    ZELK_LATE(kCurl, curl_multi_perform)(multi, &remaining);
    while (const CURLMsg* message = ZELK_LATE(kCurl, curl_multi_info_read)(multi, &remaining)) {
        const auto found = std::ranges::find(pool_->running, message->easy_handle, &Transfer::handle);
        // The result is passed by value. finish removes the handle from the multi handle, after
        // which the message may no longer be read.
        if (message->msg == CURLMSG_DONE && found != pool_->running.end()) (*found)->finish(message->data.result);
    }
}

int Client::inFlight() const {
    return static_cast<int>(pool_->running.size());
}

Task<Response> send(Request request) {
    // One asked for before the window's first picture waits for the network to open, frame by frame, so that the game
    // does not.
    if (!isReady(engine::LateWork::released())) {
        while (!client().pool_->isOpen()) co_await nextFrame();
    }
    Client::Transfer transfer(client().pool_, request);
    // At least one frame passes, so that a caller that retries cannot spin.
    do {
        co_await nextFrame();
        // Called once more after the transfer has ended, since running() is tested only
        // afterwards.
        if (request.onProgress) request.onProgress(transfer.progress());
    } while (transfer.running());
    co_return transfer.takeResponse();
}

Task<Response> get(std::string url) {
    return send({.url = std::move(url)});
}

Task<Response> post(std::string url, Form form) {
    return send({.url = std::move(url), .method = Method::Post, .form = std::move(form)});
}

}  // namespace zelk::platform::http
