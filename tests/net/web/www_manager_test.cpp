/*
 * Runs the web client's routines against a scripted server and checks both what they send and what
 * they store. The fixture points the web addresses at that server and sets a known version and
 * user, so that request bodies can be compared word for word. Most tests script a reply, call
 * run() to start a routine and let the web settle, and then read ConstValues, the user's data or
 * the server's recorded calls. Where something has to change during a request, the routine is
 * started by hand and settled later.
 */
#include "net/web/www_manager.h"

#include <gmock/gmock.h>

#include <asio/ip/tcp.hpp>

#include "foundation/const_values.h"
#include "foundation/foundation_fixture.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/qv_log_manager.h"
#include "foundation/user_info_manager.h"
#include "net/packet_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/scripted_web_server.h"

namespace zelk::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* kStartUp = "/CheckFunc/IsUpdateNow.php";
constexpr const char* kCountry = "/sp_api/check_country";
constexpr const char* kVersion = "/CheckFunc/Select_Version.php";

// The boxes that the chain's failures end in are played in tests/journeys/connection_test.cpp.
class WebClient : public WithFoundation {
protected:
    WebClient() {
        PacketManager::create({});
        // The chain begins at the first address and moves to those that the start-up reply names,
        // so both have to lead to the scripted server.
        ConstValues::InitWebServerIP_ = ConstValues::WebServerIP_ = server.url();
        ConstValues::BundleVersion_ = "4.02_x";
        // The "@" and the space show the escaping: they arrive as a%40b and Min%20Ji.
        UserInfoManager::Instance().UserID_ = "a@b";
        UserInfoManager::Instance().UserNick_ = "Min Ji";
    }

    // When this returns, the routine's web exchanges have been played out, so results can be
    // checked directly.
    void run(Routine routine) {
        engine::startRoutine(www, std::move(routine));
        platform.settleWeb();
    }

    // The path includes any prefix from the server address, such as /web. At least one call must
    // have reached it, since back() on an empty list is undefined.
    std::string lastBody(const std::string& path) { return server.calls(path).back().body; }

    ScriptedWebServer server;
    WWWManager& www = WWWManager::Instance();
};

TEST_F(WebClient, StartUpChainSendsItsFieldsInOrderAndStoresTheAddresses) {
    ConstValues::Platform_ = RuntimePlatform::Desktop;
    // The web and node addresses get different prefixes, so the paths recorded below tell which
    // address each request used. The port comes as a string and is still read as a number, while
    // "loud" is no number and leaves the log level at 0.
    server.answer(kStartUp, {fmt::format(R"({{"result": "7000", "gameserverip": "127.0.0.1", "webserverip": "{0}/web",
                                             "nodeserverip": "{0}/node", "logok": "loud"}})",
                                         server.url())});
    run(www.check_Possible());
    run(www.Check_IsADDMMIN());

    EXPECT_EQ(ConstValues::GameServerPort_, 7000);
    EXPECT_EQ(QvLogManager::GetInst()->LogLevel, 0);
    const std::string head = "DeviceID=" + platform::device().uniqueId() + "&VersionString=2021.01.13_0000001";
    const std::string build = "&ClientType=5&ClientVersion=4.02_x&ClientVersionCode=249&Language=2";
    EXPECT_EQ(lastBody(kStartUp), head + build + "&OSType=0&OSType2=3&UserID=a%40b&UserNick=Min%20Ji");
    EXPECT_EQ(lastBody("/node/sp_api/check_country"),
              head + build + "&OSType=1&OSType2=3&UserID=a%40b&UserNick=Min%20Ji");
    EXPECT_EQ(lastBody("/web/CheckFunc/Select_Version.php"), head + build + "&OPEN_MARKET_TYPE=1&OSType=0&OSType2=0");
    // This request is made after the new web address is known, yet it goes without the /web
    // prefix. Its user also comes before the build fields, not after them.
    EXPECT_EQ(lastBody("/070_AdminFunc/IsAAADmin.php"),
              head + "&UserID=a%40b" + build + "&OSType=0&OSType2=0&LanType=2");
}

TEST_F(WebClient, EditionFollowsOnlyAValidOrder) {
    using enum CLIENT_TYPE;
    // An order counts only with Result_ 0, NeedUse_ 1 and a known type. 257 would become 1, the
    // Korean edition, if it were cut to a byte before the check. The last two rows differ only in
    // platform: ASIA ignores the order on Android and follows it on an iPhone.
    const struct {
        CLIENT_TYPE before;
        RuntimePlatform platform;
        const char* reply;
        CLIENT_TYPE after;
    } cases[] = {
        {Pastrel, RuntimePlatform::Android, R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 1})", KOREAN},
        {Pastrel, RuntimePlatform::Android, R"({"Result_": 0, "NeedUse_": 0, "ClientType_": 1})", Pastrel},
        {Pastrel, RuntimePlatform::Android, R"({"Result_": 1, "NeedUse_": 1, "ClientType_": 1})", Pastrel},
        {Pastrel, RuntimePlatform::Android, R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 257})", Pastrel},
        {Pastrel, RuntimePlatform::Android, "<html>\xFF\xE3", Pastrel},
        {ASIA, RuntimePlatform::Android, R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 1})", ASIA},
        {ASIA, RuntimePlatform::IPhone, R"({"Result_": 0, "NeedUse_": 1, "ClientType_": 1})", KOREAN},
    };
    server.answer(kStartUp, {fmt::format(R"({{"result": 1, "nodeserverip": "{}"}})", server.url())});
    for (const auto& row : cases) {
        ConstValues::CLIENT_TYPE_ = row.before;
        ConstValues::Platform_ = row.platform;
        server.answer(kCountry, {row.reply});
        run(www.EM_CheckClinetTypeByIP());
        EXPECT_EQ(ConstValues::CLIENT_TYPE_, row.after) << row.reply;
    }
    // Seven runs make a single start-up request: once the node address is known, it is used again.
    EXPECT_EQ(server.calls(kStartUp).size(), 1u);
}

TEST_F(WebClient, AnOfferedUpdateIsAskedAtEveryFourthCheck) {
    // The game connection is neither made nor refused while a check looks: its server's queue of connections is full,
    // so its call goes unanswered. Refused, it took the circle down on the connection's next turn whenever a slow check
    // let that turn come. Each check begins without a connection, as each start does.
    asio::io_context context;
    asio::ip::tcp::acceptor full(context, asio::ip::tcp::v4());
    full.bind({asio::ip::address_v4::loopback(), 0});
    full.listen(0);
    asio::ip::tcp::socket queued(context);
    // This connection takes the one place in the queue. It is not accepted and stays open through
    // the loop, so that the client's own call finds no room.
    queued.connect(full.local_endpoint());
    ConstValues::GameServerIP_ = "127.0.0.1";
    ConstValues::GameServerPort_ = full.local_endpoint().port();
    server.answer(kVersion, {R"({"result": 1})"});
    std::vector<int> countsLeft;
    for (int check = 0; check < 5; ++check) {
        run(www.check_Version());
        countsLeft.push_back(platform::preferences().getInt("UPDATE_COUNT"));
        // Going on to the game connection leaves the wait circle up; the question takes it down.
        EXPECT_EQ(PopupManager::GetInst()->IsShowWaitCircle(), check % 4 != 0) << check;
        PacketManager::GetInst()->DisConnect();
    }
    // Check 0 asks and leaves 3, the next three count down to 0, and check 4 finds 0, asks again
    // and leaves 3.
    EXPECT_THAT(countsLeft, ElementsAre(3, 2, 1, 0, 3));
}

TEST_F(WebClient, IdentitySwitchChoosesOneActionOrNone) {
    std::string actions;
    // Three replies give two actions: result 0 runs create, result "2" runs auth although it comes
    // as a string, and the body between them runs neither. The numeric country code is kept as
    // text.
    for (const char* reply : {R"({"result": 0})", "", R"({"result": "2", "countrycode": 82, "SMSUrl": "s"})"}) {
        server.answer("/CheckFunc/IsUseAuth.php", {reply});
        run(www.check_Need_Auth([&] { actions += "auth "; }, [&] { actions += "create "; }, 1));
    }
    EXPECT_EQ(actions, "create auth ");
    EXPECT_EQ(www.authAddresses().CountryCode_, "82");
}

TEST_F(WebClient, AdministratorLevelGoesOnlyToTheAccountThatAsked) {
    server.answer("/070_AdminFunc/IsAAADmin.php", {R"({"Level": 3})"});
    auto& user = UserInfoManager::Instance();
    // Started without run(), which would settle the web at once: the user has to change while the
    // request is still on its way.
    engine::startRoutine(www, www.Check_IsADDMMIN());
    user.UserID_ = "another";
    platform.settleWeb();
    EXPECT_EQ(user.AdminLevel_, 0);
    // Now the account that asks is also the one signed in when the answer comes, so the level is
    // stored.
    run(www.Check_IsADDMMIN());
    EXPECT_EQ(user.AdminLevel_, 3);
}

TEST_F(WebClient, WebLogSendsWhatItsLevelAllows) {
    QvLogManager& webLog = *QvLogManager::GetInst();
    size_t sent = 0;
    // Each pair is a level and the number of lines it lets through out of three. A lower level
    // lets more through, and the running total goes 0, 1, 3, 6.
    for (const auto& [level, lines] : {std::pair{4, 0}, {3, 1}, {2, 2}, {1, 3}}) {
        webLog.LogLevel = level;
        for (const auto write : {&QvLogManager::Web_LogWarning, &QvLogManager::Web_LogError}) {
            (webLog.*write)("x");
        }
        platform.settleWeb();
        // Written after the other two have settled, so that at level 1 it is the last call and the
        // one lastBody reads below.
        webLog.Web_Log("plain");
        platform.settleWeb();
        EXPECT_EQ(server.calls("/003_Log/Make_Log.php").size(), sent += lines) << level;
    }
    EXPECT_THAT(lastBody("/003_Log/Make_Log.php"), EndsWith("&MYIP=a%40b&LOG=plain"));
}

TEST_F(WebClient, UploadsTellWhetherTheySucceeded) {
    const Texture picture = Texture::fromImage(engine::Image(3, 2));
    std::vector<bool> results;
    server.answer("/UploadFunction/upload_profile.php", {});
    run(www.Upload_Photo("me", 12, picture, [&](bool succeeded) { results.push_back(succeeded); }));
    run(www.Upload_FamilyMark("5", 5, picture, [&](bool succeeded) { results.push_back(succeeded); }));
    // The profile upload's path has a scripted answer, and that is enough for success even without
    // content. The family mark's path has none, so its callback gets false.
    EXPECT_THAT(results, ElementsAre(true, false));

    const auto entries = server.calls("/UploadFunction/upload_profile.php").at(0).entries;
    // The key joins the form field, the file name and the content type. The picture is decoded
    // again to show that a real PNG was sent.
    EXPECT_EQ(engine::decodeImage(entries.at("fileUpload;me;image/png")).value().width, 3);
    EXPECT_EQ(entries.at("foldername"), "12");
    // The fields that other requests begin with are not added to an upload.
    EXPECT_FALSE(entries.contains("DeviceID"));
}

}  // namespace
}  // namespace zelk::test
