// Each web address that the client asks for answers in each wrong way.

#include <fmt/ranges.h>

#include <limits>
#include <map>
#include <set>

#include "engine/core/world.h"
#include "engine/gfx/image.h"
#include "engine/shell/display.h"
#include "platform/http.h"
#include "stress/lobby_walks.h"
#include "stress/stress.h"

namespace zelk::test {
namespace {

using practice::WebReply;

// Longer than a request's timeout, and than the wait circle's.
constexpr double kSecondsToGiveUp = 12;

// Walks down to the leaves and builds a new tree: keys, nesting and order stay, and only what is
// neither object nor array goes through change. With mistyped, {"a": [7, "x"]} becomes {"a":
// ["many", ["x"]]}. Empty objects and arrays come back empty.
Json withEachValue(const Json& json, Json (*change)(const Json&)) {
    if (!json.isObject() && !json.isArray()) return change(json);
    Json changed = json.isObject() ? Json::object() : Json::array();
    for (const auto& [key, value] : json.members()) changed.set(key, withEachValue(value, change));
    for (const Json& item : json.items()) changed.push(withEachValue(item, change));
    return changed;
}

// Adds whole copies until the size is reached, so the result may overshoot by up to one copy less
// a byte. The text must not be empty, or the loop would not end.
std::string repeated(std::string_view text, size_t bytes) {
    std::string all;
    while (all.size() < bytes) all += text;
    return all;
}

// Small numbers are result codes, which must stay for the rest to be read.
Json swollen(const Json& value) {
    // Negative numbers count as large too: -1 and 2 both become INT64_MAX, while 0 and 1 stay.
    if (const auto number = value.asInt64()) return *number >= 0 && *number <= 1 ? value : INT64_MAX;
    return value.toText() + repeated("가 W", 200'000);
}

Json mistyped(const Json& value) {
    // Each value gets a type that it did not have: 7 becomes "many", and "x" becomes ["x"].
    if (const auto number = value.asInt64()) return *number >= 0 && *number <= 1 ? value : "many";
    return Json::array({value});
}

// JSON stays sound but for its values; anything else is replaced.
void changeValues(WebReply& reply, Json (*change)(const Json&), std::string otherwise) {
    const auto json = Json::parse(reply.body);
    reply.body = json ? withEachValue(*json, change).dump() : std::move(otherwise);
}

// A named function, unlike most of the others, because spoil compares against its address.
void swell(WebReply& reply) {
    // The added space keeps the repeated text from being empty when the body is.
    changeValues(reply, swollen, repeated(reply.body + " ", 500'000));
}

struct Spoiling {
    const char* name;
    void (*apply)(WebReply&);

    // GoogleTest finds this by its name and signature, and PrintToStringParamName makes the test's
    // name from it, so names must be unique and hold only letters, digits and underscores.
    friend void PrintTo(const Spoiling& spoiling, std::ostream* out) { *out << spoiling.name; }
};

constexpr Spoiling kSpoilings[] = {
    {"Empty", [](WebReply& reply) { reply.body.clear(); }},
    {"Truncated", [](WebReply& reply) { reply.body.resize(reply.body.size() / 2); }},
    {"Huge", [](WebReply& reply) { reply.body.resize(20 << 20, ' '); }},
    {"HugeValues", swell},
    {"MistypedValues", [](WebReply& reply) { changeValues(reply, mistyped, "[[{}], null]"); }},
    {"ErrorPage", [](WebReply& reply) { reply = WebReply::page("Bad gateway", "<p>\xFF\xFE<b>{0} %s"); }},
    {"NotAPicture", [](WebReply& reply) { reply = WebReply::png("\x89PNG\r\n\x1A\n" + repeated("\xC3\x01", 999)); }},
    {"WidePicture", [](WebReply& reply) { reply = WebReply::png(engine::encodePng(engine::Image(30'000, 2))); }},
    {"Never", [](WebReply& reply) { reply.delay = 1e6; }},
};

// A path, and the first outing in which the client asks for it.
struct Address {
    std::string path;
    Outing outing;
};

// Pictures that differ only in a number are loaded by the same code.
std::string kindOf(std::string path) {
    // The letter is taken as unsigned char because isdigit is undefined for negative values, which
    // bytes beyond ASCII may be. "/a/12.png" and "/a/7.png" both become "/a/.png".
    std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
    return path;
}

std::vector<Address> findAddresses() {
    std::vector<Address> addresses;
    std::set<std::string> kinds;
    const auto note = [&](const std::string& path, const Outing& outing) {
        // The insertion succeeds only for a new kind, so the first path of a kind is kept, with
        // its digits and the outing that asked for it.
        if (kinds.insert(kindOf(path)).second) addresses.push_back({path, outing});
    };
    const auto watch = [&](const Outing& outing) {
        Journey game(outing.options);
        outing.prepare(game);
        // Only listens: the reply is left as it is.
        game.server().web().tamper = [&](const std::string& path, WebReply&) { note(path, outing); };
        outing.play(game);
    };

    // The brief form stops after this outing. The full form plays it again below, where kinds
    // already noted add nothing.
    watch(loginOutings().front());
    if (Stress::amount(0, 1) == 0) return addresses;
    for (const auto& outings :
         {loginOutings(), accountOutings(), tableOutings(), signUpOutings(), webErrandOutings(), windowOutings()})
        std::ranges::for_each(outings, watch);
    walkThroughLobby(note);
    return addresses;
}

void spoil(const Address& address, const Spoiling& spoiling) {
    bool spoilt = false;
    bool shown = false;
    Journey game(address.outing.options);
    address.outing.prepare(game);
    game.server().web().tamper = [&](const std::string& path, WebReply& reply) {
        // Compared by kind, since this run may ask for another number than the one noted.
        if (kindOf(path) != kindOf(address.path)) return;
        // Must be read before the spoiling is applied, which may replace the reply along with its
        // content type.
        shown = spoiling.apply == swell || reply.contentType.starts_with("image/");
        spoiling.apply(reply);
        spoilt = true;
    };
    ASSERT_TRUE(address.outing.playUntil(game, [&] { return spoilt; })) << "the client did not ask";

    game.wait(1);
    // What is shown of it must also be fit to draw.
    if (shown) engine::display().capture();
    if (game.server().web().delayedReplies() > 0) game.wait(kSecondsToGiveUp);
    // From here on replies are left whole, so that a client that asks again can recover. Until now
    // every reply of this kind was spoilt, not just the first.
    game.server().web().tamper = {};
    game.waitUntil([] { return http::client().inFlight() == 0; }, "the client to give up", kSecondsToGiveUp);
    // Held replies are let go only after the client has no request in flight.
    game.server().web().releaseDelayedReplies();
    expectBackInTheGame(game);
}

class SpoiltWebStress : public testing::TestWithParam<Spoiling> {};

TEST_P(SpoiltWebStress, ThePlayerCarriesOn) {
    // Found once in a process and shared by every spoiling, as finding them means playing the
    // outings.
    static const std::vector<Address> addresses = findAddresses();
    std::vector<std::string> tried;
    for (const size_t index : casesToTry(addresses.size(), 1)) {
        const Address& address = addresses[index];
        SCOPED_TRACE(fmt::format("{} in {}", address.path, address.outing.name));
        // An exception fails this address alone, and the loop goes on to the next.
        EXPECT_NO_THROW(spoil(address, GetParam()));
        Stress::reportErrors([] { return "the reply"; });
        tried.push_back(address.path);
    }
    fmt::print("{} addresses: {}\n", tried.size(), fmt::join(tried, " "));
}

INSTANTIATE_TEST_SUITE_P(Replies, SpoiltWebStress, testing::ValuesIn(kSpoilings), testing::PrintToStringParamName());

}  // namespace
}  // namespace zelk::test
