#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "practice_server/core/timers.h"
#include "practice_server/core/web_message.h"

namespace zelk::practice {

// The HTTP side. Its own threads read the requests; the handlers run in `poll`, like all others.
class WebServer : public engine::Object {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    struct Options {
        uint16_t port = 0;
        std::string argsKey;
        std::string argsIv;
        bool keepRequests = false;
        // Called from another thread when there is something to poll.
        std::function<void()> wake;
    };

    WebServer(Options options, Timers& timers);
    ~WebServer() override;

    // "http://127.0.0.1:<port>"
    const std::string& address() const { return address_; }
    uint16_t port() const;

    // For GET and POST alike, in place of any earlier handler. A path that ends in "/" takes everything below it that
    // has no closer one.
    void on(std::string path, Handler handler);

    void poll();

    // For tests: answers that path, or all below it, with this reply until it is restored; "/" brings the server down.
    void override(std::string path, WebReply reply);
    void restore(const std::string& path) { overrides_.erase(path); }
    // Every reply leaves this many seconds late.
    void setDelay(double seconds) { delay_ = seconds; }
    // To that path, or all below it; oldest first. Needs keepRequests.
    std::vector<WebRequest> received(std::string_view path) const;
    // The replies that wait for the clock.
    int delayedReplies() const { return static_cast<int>(delayed_.size()); }
    // Sends them now. One whose client has given up would otherwise pass for the answer to a later request.
    void releaseDelayedReplies();
    // The language number that the device last gave with a web request; 0 when it gave none.
    int64_t languageOf(std::string_view device) const;

    // Sees every reply on its way out, with the path that was asked for, and may change it.
    std::function<void(const std::string&, WebReply&)> tamper;

private:
    using Handlers = std::map<std::string, Handler, std::less<>>;
    class Listener;

    WebReply answer(WebRequest request);
    void rememberLanguage(const WebRequest& request);

    Options options_;
    Timers& timers_;
    Handlers handlers_;
    Handlers overrides_;
    std::vector<WebRequest> received_;
    std::map<std::string, int64_t, std::less<>> deviceLanguages_;
    double delay_ = 0;
    std::map<int, std::function<void()>> delayed_;
    int lastDelayed_ = 0;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

}  // namespace zelk::practice
