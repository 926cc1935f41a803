#include <array>
#include <cstdlib>

#include "engine/core/log.h"
#include "net/web/browser_message.h"
#include "platform/browser/web_page.h"
#include "platform/json.h"

// What a web server answers: JSON that every accessor questions, a page for the browser view, a page's message to
// the game. The first byte chooses the page's content type.
namespace zelk {
namespace {

using platform::Json;

constexpr auto kContentTypes = std::to_array<std::string_view>(
    {"", "text/html", "text/html; charset=euc-kr", "text/html; charset=utf-16", "text/plain; charset=nonsense"});

// Every answer is asked for, at every depth.
void question(const Json& json) {
    (void)json.asInt64();
    (void)json.asInt();
    (void)json.asDouble();
    (void)json.asText();
    (void)json.toBool();
    (void)json["Result"].toInt();
    (void)json[0].toText();
    for (const Json& item : json.items()) question(item);
    for (const auto& member : json.members()) question(member.value);
}

void readJson(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json) return;
    question(*json);
    // What the game writes must read back.
    if (!Json::parse(json->dump()) || !Json::parse(json->dump(true))) std::abort();
}

}  // namespace
}  // namespace zelk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelk;
    log::setConsoleLevel(log::Level::Error);
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    readJson(text);
    const auto page = platform::WebPage::parse(text, "http://127.0.0.1:7000/a/page.html",
                                               kContentTypes[data[0] % kContentTypes.size()]);
    for (const auto& block : page.blocks) {
        if (!block.link.empty()) BrowserMessage message(block.link);
    }
    BrowserMessage message{std::string(text)};
    return 0;
}
