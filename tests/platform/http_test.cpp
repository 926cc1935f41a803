/*
 * Drives the HTTP client from the frames of a test world, mostly against a scripted server on this
 * machine. A request is a coroutine started in that world, and its answer lands in an optional
 * that stays empty until the request ends. Tests either let the web settle or step the frames
 * themselves to look at a request under way. The picture cache is tested on top of the same
 * client, and the last test starts a second process in which the client's library is unusable.
 */
#include "platform/http.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <zstd.h>

#include <asio.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/late_work.h"
#include "platform/picture_cache.h"
#include "platform/url.h"
#include "support/scripted_web_server.h"
#include "support/test_platform.h"

namespace zelk::platform {
namespace {

class Http : public testing::Test, public test::TestPlatform {
public:
    // Public and static because the test outside the fixture starts it too. The request is taken
    // by value so that it lives in the coroutine across the wait; the optional must outlive the
    // routine.
    static Routine store(http::Request request, std::optional<http::Response>* into) {
        *into = co_await http::send(std::move(request));
    }

protected:
    RoutineHandle start(http::Request request) {
        // Cleared first, so that an earlier answer cannot pass for the new one.
        response.reset();
        return engine::startRoutine(world.root(), store(std::move(request), &response));
    }

    http::Response fetch(http::Request request) {
        start(std::move(request));
        settleWeb();
        return response.value();
    }

    test::ScriptedWebServer server;
    std::optional<http::Response> response;
};

// Until the window's first picture is shown the network library does not open, and a request waits for it frame by
// frame, so that the game does not.
struct HoldingLateWork {
    HoldingLateWork() { engine::LateWork::hold(); }
    // The test releases the hold itself as well; this one covers a test that ends before it gets
    // there.
    ~HoldingLateWork() { engine::LateWork::release(); }
};

// Bases are built in the order written, so the hold is in place before the platform starts, and is
// lifted after the platform has ended.
class HttpBeforeTheFirstPicture : public HoldingLateWork, public Http {};

TEST_F(HttpBeforeTheFirstPicture, ARequestWaitsFrameByFrameAndGoesOnceTheNetworkOpens) {
    server.answer("/early", {R"({"result": "1"})"});
    start({.url = server.url("/early")});
    for (int frame = 0; frame < 10; ++frame) world.step();
    EXPECT_FALSE(response);
    EXPECT_TRUE(server.calls("/early").empty());

    engine::LateWork::release();
    const auto waited = std::chrono::steady_clock::now();
    // Stepping moves the routine on and polling moves the transfer, so both are needed. The ten
    // seconds are real time, as the world's clock says nothing about the network.
    while (!response && std::chrono::steady_clock::now() - waited < std::chrono::seconds(10)) {
        world.step();
        http::client().poll(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(response);
    EXPECT_EQ(response->json()["result"].toInt(), 1);
}

TEST_F(Http, PostsItsFieldsInOrderAndFollowsARedirection) {
    server.answer("/old", {.status = 307, .location = "/new"});
    server.answer("/new", {R"({"result": "1"})"});
    // Status 307 keeps the method and the body, so the form must reach the new address intact. The
    // fields go out as added, z before a, and not sorted.
    const auto answer = fetch({.url = server.url("/old"),
                               .method = http::Method::Post,
                               .form = http::Form().add("z", "a+b/c=별").add("a", -5)});
    EXPECT_EQ(answer.json()["result"].toInt(), 1);
    EXPECT_EQ(answer.url, server.url("/new"));
    EXPECT_EQ(server.calls("/new").at(0).body, "z=a%2Bb%2Fc%3D%EB%B3%84&a=-5");
}

TEST_F(Http, EveryKindOfFailureIsAnErrorWithoutJson) {
    // This body is valid JSON, so it is the status 500 that must make json() null.
    server.answer("/broken", {R"({"result": 1})", 500});
    server.answer("/large", {std::string(2000, '1')});
    server.answer("/to-file", {.status = 302, .location = "file:///etc/passwd"});
    server.answer("/loop", {.status = 302, .location = "/loop"});
    const std::string withoutScheme = server.url("/large").substr(std::strlen("http://"));
    // A file address is refused both when asked for directly and when a redirection leads to it.
    // Normally nothing listens on port 1, so the last connection is refused.
    for (const std::string& url :
         {server.url("/broken"), server.url("/large"), server.url("/to-file"), server.url("/loop"), withoutScheme,
          std::string("file:///etc/hostname"), std::string("http://127.0.0.1:1/")}) {
        const auto answer = fetch({.url = url, .maxBytes = 1000});
        EXPECT_FALSE(answer.ok()) << url;
        EXPECT_TRUE(answer.json().isNull()) << url;
    }
}

TEST_F(Http, ASilentServerTimesOutByTheGamesClockAndAStoppedRoutineCancels) {
    asio::io_context context;
    // The system completes connections to a listening socket even if nobody accepts them, so the
    // client connects and then waits for an answer that does not come. Port 0 lets the system
    // choose a free one.
    const asio::ip::tcp::acceptor silent(context, {asio::ip::address_v4::loopback(), 0});
    const std::string url = fmt::format("http://127.0.0.1:{}/", silent.local_endpoint().port());

    start({.url = url, .timeout = 5});
    // Game seconds: 4.9 is just short of the limit of 5, and the next 0.5 passes it.
    world.run(4.9);
    EXPECT_EQ(http::client().inFlight(), 1);
    world.run(0.5);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok());

    start({.url = url}).stop();
    world.step();
    EXPECT_EQ(http::client().inFlight(), 0);
    EXPECT_FALSE(response);

    start({.url = url});  // still in flight when the platform ends
}

TEST_F(Http, TheCacheDownloadsOnceAndForgetsWhatWasUsedLongestAgo) {
    for (const char* path : {"/a", "/b", "/c"}) server.answer(path, {engine::encodePng(engine::Image(10, 10))});
    // Ten by ten pixels at four bytes each make 400, so there is room for two pictures.
    PictureCache cache(/*maxBytes=*/800);
    std::vector<Texture> loaded;
    const auto load = [&](const char* path) {
        cache.load(server.url(path), [&](const Texture& texture) { loaded.push_back(texture); });
    };

    // The loop asks for the same picture before this download has ended; both callbacks must get
    // one texture from one download.
    load("/a");
    // When /c arrives, /b has gone unused longer than /a and is dropped, so the next /b is
    // downloaded again. A failure is not remembered, so /missing is asked for twice. With the load
    // above that makes nine callbacks, failed ones included.
    for (const char* path : {"/a", "/b", "/a", "/c", "/a", "/b", "/missing", "/missing"}) {
        load(path);
        settleWeb();
    }
    ASSERT_EQ(loaded.size(), 9u);
    EXPECT_TRUE(loaded[0] && loaded[0] == loaded[1]);
    EXPECT_FALSE(loaded.back());
    EXPECT_EQ(server.calls("/a").size(), 1u);
    EXPECT_EQ(server.calls("/b").size(), 2u);
    EXPECT_EQ(server.calls("/missing").size(), 2u);
}

// The game opens curl at its first use, so a machine without it must still start and tell the player that the web
// cannot be reached, as it would for a server that is down. A copy of this program is given, in curl's place, a
// library that opens but has none of curl's functions.
TEST(HttpWithoutCurl, EveryRequestFailsWithTheReasonAndNoAddressCanBeRead) {
    // In this style the death test runs the program anew. That matters because the loader reads
    // LD_LIBRARY_PATH when a process starts: setting it below affects the child, not this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::TemporaryFolder standIn;
    Dl_info someLibrary{};
    // Finds the file from which a function of zstd was loaded, to be copied under curl's name.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&ZSTD_versionNumber), &someLibrary), 0);
    std::filesystem::copy_file(someLibrary.dli_fname, standIn.path() / "libcurl.so.4");
    ::setenv("LD_LIBRARY_PATH", standIn.path().c_str(), 1);

    const auto fetch = [] {
        test::TestPlatform web;
        std::optional<http::Response> answer;
        engine::startRoutine(web.world.root(), Http::store({.url = "http://127.0.0.1:1/"}, &answer));
        web.settleWeb();
        return answer.value_or(http::Response{.status = -1});
    };
    // The child reports by its exit code, as its variables are lost to the parent; the pattern is
    // matched against what it wrote to stderr. Reading addresses depends on curl too, so there it
    // gives nothing.
    EXPECT_EXIT(
        {
            const http::Response answer = fetch();
            const bool told = !answer.ok() && answer.error.find("libcurl.so.4") != std::string::npos;
            const bool unread = urlHost("http://example.com:8080/a").empty() && !resolveUrl("http://example.com/", "b");
            std::exit(told && unread ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Without the web: .*libcurl.so.4");
    ::unsetenv("LD_LIBRARY_PATH");
}

}  // namespace
}  // namespace zelk::platform
