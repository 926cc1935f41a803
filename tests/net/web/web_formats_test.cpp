/*
 * Checks the text formats exchanged with web pages and the web server: encrypted arguments,
 * browser messages and JSON lists, plus the switch that decides whether a web view shows again.
 * The first three compare results with fixed expected values. The last feeds records straight into
 * the manager and needs no server.
 */
#include <gmock/gmock.h>

#include "net/web/browser_message.h"
#include "net/web/json_helper.h"
#include "net/web/web_view_manager.h"
#include "net/web/www_manager.h"

namespace zelk {
namespace {

// Each from: printf %s TEXT | openssl enc -aes-256-cbc -K <the key in hex> -iv 00000000000000000000000000000000 -base64
TEST(EncryptedArgs, MatchTheOpensslCommand) {
    constexpr std::string_view kKey = "quartzmelonpavilionjugglerfrosty";
    EXPECT_EQ(WWWManager::AESEncrypt256("", kKey), "+yDL2rH4HIgJqEvKC+LjjQ==");
    // Sixteen bytes fill an AES block exactly, and the padding still adds a whole one, so 32 bytes
    // come out as 44 base64 characters.
    EXPECT_EQ(WWWManager::AESEncrypt256("0123456789abcdef", kKey), "WCWpsKNuAD1rbFIQx3nIvjkv8GaiZsU7U37h2jXA+YQ=");
    EXPECT_EQ(WWWManager::AESEncrypt256(R"({"Name":"김민지"})", kKey), "fwVAwfPRwp4F0Ljn1RpLTN5VWb2TkDCShE57N1Gx5aM=");
    // The key must be 32 bytes long for AES-256; another length throws instead of being padded or
    // cut.
    EXPECT_THROW(WWWManager::AESEncrypt256("text", "short"), std::invalid_argument);
}

TEST(BrowserMessage, SplitsIntoSchemePathAndArguments) {
    const struct {
        const char* message;
        const char* scheme;
        const char* path;
        decltype(BrowserMessage::args) args;
    } cases[] = {
        {"app://move?panel=3&sub=1", "app", "move", {{"panel", "3"}, {"sub", "1"}}},
        {"app://move//?panel=3&panel=4?sub=1", "app", "move", {{"panel", "4"}}},
        {"app://x?a=b=c&d&%41=%EB%B3%84+1", "app", "x", {{"a", "b"}, {"%41", "별 1"}}},
        {"app://go?to=http://a", "app", "go", {{"to", "httpa"}}},
        {"app://", "app", "", {}},
        {"close", "", "", {}},
    };
    for (const auto& expected : cases) {
        const BrowserMessage message(expected.message);
        EXPECT_EQ(std::tie(message.scheme, message.path, message.args),
                  std::tie(expected.scheme, expected.path, expected.args))
            << expected.message;
    }
}

TEST(JsonHelper, ListsComeBareOrWrapped) {
    const std::vector<int> numbers{1, 2};
    EXPECT_EQ(JsonHelper::ToJson(numbers), R"({"Items":[1,2]})");
    for (const std::string& text : {std::string("[1,2]"), JsonHelper::ToJson(numbers, /*prettyPrint=*/true)}) {
        EXPECT_EQ(JsonHelper::FromJsonList<int>(text), numbers) << text;
    }
    // Broken JSON gives a result that tests false, not an exception.
    EXPECT_FALSE(JsonHelper::FromJsonList<int>("[1,"));
}

TEST(WebViewManager, TheEventViewShowsAgainOnlyWhileItIsSwitchedOn) {
    WebViewManager views;
    SC_RST_WEB_VIEW_EVENT event;
    for (const uint8_t use : {0, 1}) {
        event.IsUse_ = use;
        views.IsFirstShow_ = 1;
        views.Receive_EventWebViewUse(event);
        // From 1, the flag stays 1 when use is 0 and drops to 0 when use is 1. The second message
        // below carries no switch of its own, so its outcome shows that the last one was
        // remembered.
        EXPECT_EQ(views.IsFirstShow_, 1 - use);
        views.IsFirstShow_ = 1;
        views.Receive_WebViewUse({});
        EXPECT_EQ(views.IsFirstShow_, 1 - use);
    }
}

}  // namespace
}  // namespace zelk
