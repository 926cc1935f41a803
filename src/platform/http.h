#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "platform/json.h"

// Web requests for routines: `const auto reply = co_await http::post(url, form);`. A request ends with the routine that
// waits for it. Only http and https are spoken, and certificates are checked.
namespace zelk::platform::http {

// Fields in the order they are sent: URL-encoded, or multipart once the form holds a file.
class Form {
public:
    struct Field {
        std::string name;
        std::string value;
        std::string fileName;
        std::string contentType;
    };

    Form& add(std::string name, std::string_view value);
    Form& add(std::string name, int64_t value);
    Form& addFile(std::string name, std::string bytes, std::string fileName, std::string contentType);
    Form& append(const Form& other);

    const std::vector<Field>& fields() const { return fields_; }
    bool hasFiles() const;
    std::string urlEncoded() const;

private:
    std::vector<Field> fields_;
};

enum class Method { Get, Post };

struct Request {
    std::string url;
    Method method = Method::Get;
    Form form;
    // Posted in place of the form when it is not empty.
    std::string body;
    // Each as "Name: value".
    std::vector<std::string> headers;
    // Seconds of the game's clock in which nothing moved.
    double timeout = 8;
    size_t maxBytes = 8 << 20;
    // Told how much has arrived, from 0 to 1, once a frame.
    std::function<void(float)> onProgress;
};

struct Response {
    // 0 when no answer came.
    int status = 0;
    // Empty when no whole answer came.
    std::string body;
    // Why it failed, also for a status of 400 or more. It never holds the address or the form.
    std::string error;
    std::string contentType;
    // Where the answer came from, after redirections.
    std::string url;

    bool ok() const { return error.empty(); }
    // Null when the request failed or the body is not JSON.
    Json json() const;
    // For the log, when the caller could not use the answer.
    std::string whyUnreadable() const { return ok() ? "the reply cannot be read" : error; }
};

Task<Response> send(Request request);
Task<Response> get(std::string url);
Task<Response> post(std::string url, Form form);

// Moves all requests on, on the main thread.
class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Once a frame: moves the bytes and ends the requests whose time is up.
    void update(double elapsedSeconds);
    // Moves the bytes without letting the game's time pass, sleeping up to `patience` until there are some.
    void poll(std::chrono::milliseconds patience = {});
    // The requests that wait for an answer.
    int inFlight() const;

private:
    friend Task<Response> send(Request request);
    class Transfer;
    struct Pool;

    // Shared with the transfers, whose routines may be destroyed after the client.
    std::shared_ptr<Pool> pool_;
};

Client& client();

}  // namespace zelk::platform::http

namespace zelk {
namespace http = platform::http;
}
