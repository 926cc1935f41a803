/*
 * Turns text into values and back through the platform's converters: JSON and records, base64 and
 * AES, percent escapes, signed tokens and HTML pages. Each test feeds literal or locally built
 * input and compares the outcome with values written beside it; no state passes from one test to
 * the next. The converters report unusable input by an empty result or a fallback, so most
 * expectations come in pairs: what is read, and what is refused. Inputs of extreme size check that
 * time, depth and output stay bounded.
 */
#include <gmock/gmock.h>

#include "platform/browser/web_page.h"
#include "platform/crypto.h"
#include "platform/json_record.h"
#include "platform/url.h"
#include "platform/web_token.h"

namespace zelk::platform {
namespace {

using namespace std::string_literals;

TEST(Json, NumbersMayBeTextAndAnythingElseGivesTheFallback) {
    const Json json = *Json::parse(R"({"n": 7, "text": " -12 ", "real": 2.9, "word": "7up", "wide": 4294967296,
                                       "huge": 1e300, "unsigned": 18446744073709551615, "list": [1], "none": null})");
    // Blanks around a number in text are skipped and 2.9 is cut to 2, but "7up" is refused whole
    // instead of read as 7. "wide" is 2^32: a plain cast to a 32-bit int would give 0, so the
    // range must be checked first.
    const std::pair<const char*, int> cases[] = {{"n", 7},     {"text", -12}, {"real", 2},      {"word", -1},
                                                 {"wide", -1}, {"huge", -1},  {"unsigned", -1}, {"list", -1},
                                                 {"none", -1}, {"no", -1}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(json[key].toInt(-1), expected) << key;
    // Looking inside a number gives null, and so does looking inside null, so callers can walk a
    // path without testing each step.
    EXPECT_TRUE(json["n"]["deeper"][3]["still"].isNull());
    EXPECT_TRUE(json.has("none"));
    EXPECT_FALSE(json.has("no"));
}

TEST(Json, GarbageAndBottomlessNestingDoNotParse) {
    // The brackets balance, so only their depth can be the reason for refusal; a parser that
    // recursed without a limit would exhaust the stack.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    // The byte FF does not occur in UTF-8, and 1e999 is beyond the range of a double.
    for (const std::string& text : {""s, "<html>"s, "{\"a\":"s, "\"\xFF\""s, "1e999"s, bottomless}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

// Read in time by the square of their length, these would take many minutes.
TEST(Json, LongRepliesAreReadQuicklyAndARepeatedKeyTakesItsLastValue) {
    constexpr size_t kCount = 150'000;
    std::string members = "{";
    std::string rows = "[";
    for (size_t index = 0; index < kCount; ++index) {
        members += "\"" + std::to_string(index) + "\":[],";
        rows += "{},";
    }
    // The list ends in a comma, so the repeated "0" completes it. The repetition adds no member:
    // it puts 7 in the place of the first one.
    const Json object = Json::parse(members + R"("0":7})").value();
    EXPECT_EQ(object.size(), kCount);
    EXPECT_EQ(object.members().front().value, Json(7));
    EXPECT_EQ(Json::parse(rows + "1]").value().size(), kCount + 1);
}

struct Purse {
    std::string owner;
    uint8_t level = 5;
    std::vector<int64_t> coins;
};
// Reflection sees just the fields named here; one left out would be missing from the JSON.
BOOST_DESCRIBE_STRUCT(Purse, (), (owner, level, coins))

TEST(Json, RecordsKeepTheirOrderAndIgnoreWhatDoesNotFit) {
    EXPECT_EQ(toJson(Purse{"민지", 2, {1, 2}}).dump(), R"({"owner":"민지","level":2,"coins":[1,2]})");
    // A uint8_t ends at 255, so 300 leaves the default 5 rather than wrapping to 44. The text "4"
    // counts as a number, and an object is no string, so owner stays empty.
    const auto read = fromJson<Purse>(*Json::parse(R"({"level": 300, "coins": ["4"], "owner": {}})"));
    EXPECT_EQ(toJson(read).dump(), R"({"owner":"","level":5,"coins":[4]})");
}

TEST(Codings, Base64RoundTripsAndRefusesWhatIsNotBase64) {
    // Lengths zero to four cover each kind of padding. The s suffix keeps the zero bytes, at which
    // a plain C string would end.
    for (const std::string& bytes : {""s, "a"s, "ab"s, "abc"s, "\0\xFF\xFE\0"s})
        EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes);
    // One character carries six bits, too few for a byte; padding may stand only at the end.
    for (const char* text : {"a", "a=bc", "ab!d"}) EXPECT_FALSE(base64Decode(text)) << text;
}

TEST(Codings, TheArgsCipherTakesTheVectorOfTheSettingsAndRefusesAnotherSize) {
    const std::string key(32, 'k');
    const std::string iv = *platform::hexDecode("000102030405060708090a0b0c0d0e0f");
    const std::string cipher = platform::aesCbcEncrypt("{\"seq\":7}", key, iv);
    EXPECT_EQ(platform::aesCbcDecrypt(cipher, key, iv), "{\"seq\":7}");
    // Without a vector argument the call takes another one, so equal text and key give different
    // bytes.
    EXPECT_NE(cipher, platform::aesCbcEncrypt("{\"seq\":7}", key));
    EXPECT_THROW(platform::aesCbcEncrypt("x", key, "short"), std::invalid_argument);
    EXPECT_FALSE(platform::hexDecode("0g"));
}

TEST(Codings, AnEncodedValueSurvivesTheEscapingOfItsAddress) {
    // A blank becomes %20 and a plus %2B, because the decoder below reads a bare plus as a blank.
    EXPECT_EQ(percentEncode("a&b=별 +%"), "a%26b%3D%EB%B3%84%20%2B%25");
    // The %26 made by percentEncode must not be escaped again, while the last percent sign, with
    // no hex digits after it, becomes %25.
    EXPECT_EQ(escapeUrl("http://a/별 \"?x=" + percentEncode("&") + "&y=100%"),
              "http://a/%EB%B3%84%20%22?x=%26&y=100%25");
    EXPECT_EQ(percentDecode("%EB%B3%84+%zz%4"), "별 %zz%4");
}

TEST(WebToken, OnlyAFreshUnalteredTokenOfAKnownKeyIsValid) {
    const WebTokenIssuer issuer;
    const std::vector keys{"no key"s, issuer.publicKey()};
    const Json claims = Json::object().set("email", "a@b.example").set("exp", 100);
    const std::string token = issuer.issue(claims);
    // The unusable first key is passed over and the second one tried. The end is exclusive: with
    // exp 100, second 99 is still valid and 100 is not.
    EXPECT_EQ(verifyWebToken(token, keys, 99), claims);
    EXPECT_FALSE(verifyWebToken(token, keys, 100));
    EXPECT_FALSE(verifyWebToken(token, std::span(keys).first(1), 99));

    const std::string other = issuer.issue(Json::object().set("exp", 100));
    const std::string message = token.substr(0, token.rfind('.'));
    // The first forgery carries a genuine signature by the same key, but one made for other
    // claims.
    for (const std::string& forged : {message + other.substr(other.rfind('.')), message + ".", ".."s, ""s}) {
        EXPECT_FALSE(verifyWebToken(forged, keys, 99));
    }
}

TEST(WebPage, KeepsTextPicturesAndLinks) {
    using enum WebPage::Kind;
    const auto page = WebPage::parse(R"html(<title> 공지 </title><style>p{}</style><script>alert("<p>")</script>
        <h1>Big   <b>win</b></h1><p>Chips &amp; gems<br>See <a href="../rules?a=1&amp;b=2">the rules</a>.
        <ul><li><p>One</ul><hr><a href="app://move?panel=3"><img src="/b.png" alt="Banner"></a>
        <div><a href="message:close">Close</a> <a href="javascript:x()">Script</a></div>)html",
                                     "https://a.example/news/today/index.html");
    EXPECT_EQ(page.title, "공지");
    // A link inside a paragraph leaves its words there and adds a Link block after it; the
    // javascript link leaves only its words. From /news/today/, "../rules" leads to /news/rules.
    const std::vector<WebPage::Block> expected = {{Title, "Big win"},
                                                  {Paragraph, "Chips & gems\nSee the rules."},
                                                  {Link, "the rules", "https://a.example/news/rules?a=1&b=2"},
                                                  {ListItem, "One"},
                                                  {Rule},
                                                  {Picture, "Banner", "app://move?panel=3", "https://a.example/b.png"},
                                                  {Paragraph, "Close Script"},
                                                  {Link, "Close", "message:close"}};
    EXPECT_EQ(page.blocks, expected);
    // B0 A1 is one EUC-KR character, readable only if the charset of the content type is obeyed.
    EXPECT_EQ(WebPage::parse("<p>\xB0\xA1", "http://a/", "text/html; charset=euc-kr").blocks.at(0).text, "가");
}

TEST(WebPage, AHostilePageStaysSmall) {
    std::string deep;
    std::string wide;
    for (int count = 0; count < 50'000; ++count) {
        deep += "<div>x";
        wide += "<p>x</p>";
    }
    const std::string flood(1 << 20, 'x');
    const std::string longTitle = "<title>" + flood;
    // Two pictures share one link of a megabyte, which must not be copied whole into each block.
    const std::string longLink = "<a href='" + flood + "'><img src=a><img src=b>";
    for (const std::string& html : {deep, wide, flood, longTitle, longLink, "<p>\xFF\xFE\xC3"s, ""s}) {
        const auto page = WebPage::parse(html, "http://a/");
        EXPECT_LE(page.blocks.size(), 500u);
        for (const auto& block : page.blocks) EXPECT_LE(block.text.size() + block.link.size(), 3000u);
        EXPECT_LE(page.title.size(), 200u);
    }
}

}  // namespace
}  // namespace zelk::platform
