/*
 * Runs an HTTP server on a thread of its own and answers GET and POST from a map keyed by path.
 * The test's thread fills that map and reads the recorded calls while the server's threads serve,
 * so one mutex guards both maps.
 */
#include "support/scripted_web_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace zelk::test {

struct ScriptedWebServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        Call call{request.target, request.body};
        for (const auto& [name, entry] : request.files) {
            // A file entry gets a key such as "photo;a.png;image/png", a plain field just its
            // name.
            call.entries[entry.filename.empty() ? name : name + ";" + entry.filename + ";" + entry.content_type] =
                entry.content;
        }
        const std::scoped_lock lock(mutex);
        // Recorded before the response goes out, so a client that has its answer also finds its
        // call.
        calls[request.path].push_back(std::move(call));
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Call>> calls;
};

ScriptedWebServer::ScriptedWebServer() : state_(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(request, response);
    };
    // One request per connection, so that no idle connection holds up the stop.
    state_->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // The port is settled before the thread starts, so url reads it without the lock.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

ScriptedWebServer::~ScriptedWebServer() {
    // Ends listen_after_bind; without it the join would wait forever.
    state_->server.stop();
    state_->thread.join();
}

std::string ScriptedWebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void ScriptedWebServer::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::vector<ScriptedWebServer::Call> ScriptedWebServer::calls(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path never asked for gives an empty list.
    return state_->calls[path];
}

}  // namespace zelk::test
