/*
 * Runs a practice server and the client's own sockets and web requests in one process, on a
 * virtual clock that only run() and direct calls to advance() move. Each step of run() moves both
 * ends and then waits until they agree on what was sent and received, so results do not depend on
 * the speed of the machine. Answers to packets gather in a singleton listener, web answers in the
 * fixture's optional. Starting the server again over the same data folder plays a restart. The
 * last test takes the timers alone.
 */
#include "practice_server/core/server.h"

#include <gmock/gmock.h>

#include <thread>

#include "foundation/app_settings.h"
#include "foundation/enums/reward_type.h"
#include "net/async_socket.h"
#include "net/command.h"
#include "net/send_functions.h"
#include "net/wire/connection_records.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "practice_server/shop/catalogue.h"
#include "practice_server/web/painter.h"
#include "support/test_platform.h"

namespace zelk::practice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One layout serves the lobby and the table alike; the aliases below turn it into separate
// commands, so that a test can tell which path was taken.
struct CS_NUMBER : UserOnData {
    int32_t Value_{};
};
ZELK_RECORD(CS_NUMBER, 16, Value_);

struct SC_NUMBER : PacketBase2_S {
    int32_t Value_{};
};
ZELK_RECORD(SC_NUMBER, 14, Value_);

using CS_ASK = As<CS_NUMBER, Domain::Lobby, 250>;
using SC_ANSWER = As<SC_NUMBER, Domain::Lobby, 250>;
using CS_TABLE_ASK = As<CS_NUMBER, Domain::Poker, 250>;
using SC_TABLE_ANSWER = As<SC_NUMBER, Domain::Poker, 250>;

// Lobby and table answers go into one list, so their order relative to each other shows. The lists
// last until the fixture destroys the singletons, so each test begins with empty ones.
struct Heard : BaseSingleton<Heard> {
    void number(const SC_NUMBER& record) { numbers.push_back(record.Value_); }
    void version(const SC_RST_VERSION_CHECK& record) { versions.push_back(record.Result_); }

    std::vector<int> numbers;
    std::vector<VersionResult> versions;
};

// The task is held by value in the coroutine while it waits; the optional must outlive it.
Routine keep(Task<http::Response> request, std::optional<http::Response>* response) {
    *response = co_await request;
}

// The server against the client's own sockets and web requests, with no screen.
class PracticeServer : public testing::Test {
protected:
    PracticeServer() {
        start();
        sockets.setRoutes(routesOf<Command<SC_ANSWER, &Heard::number>, Command<SC_TABLE_ANSWER, &Heard::number>,
                                   Command<SC_RST_VERSION_CHECK, &Heard::version>>());
    }

    // The singletons would otherwise carry their routes and lists into the next test. The
    // references sockets and heard are dead from here on.
    ~PracticeServer() override { destroySingletons(); }

    void start() {
        // The old server must end before the next one opens the same folder. Handlers belong to
        // the server object, so the one for CS_ASK is registered again here, while those added by
        // a test are gone after a restart.
        server.reset();
        server.emplace(Server::Options{.dataDir = machine.folder.path() / "server", .keepRequests = true});
        server->on<CS_ASK>(
            [](Session& session, const CS_ASK& ask) { session.send(SC_ANSWER{{.Value_ = ask.Value_}}); });
    }

    // Never waits for an effect, only for the two ends to agree: that is what a journey relies on.
    void run(double seconds = 0.1) {
        // Time goes on from where the last run stopped. What arrives during a step is handed to
        // its handlers in the next one, so a question and its answer take several steps.
        for (const double end = now + seconds; now < end; now += 0.02) {
            server->advance(now);
            sockets.runSelfQueue();
            sockets.flushSendQueues();
            sockets.runReceiveQueue();
            machine.world.step();
            // Bytes need real time to pass through the system while the virtual clock stands
            // still. Both ends are polled until the server's count of traffic matches the
            // client's, and only then does the clock move.
            while (!server->isSettledWith(sockets.traffic(), http::client().inFlight())) {
                server->poll(now);
                http::client().poll();
                std::this_thread::yield();
            }
        }
    }

    void connect() {
        sockets.Connect("127.0.0.1", server->gamePort());
        run();
    }

    void logIn() {
        connect();
        // Skips the login packets and gives the session its account directly; there must be a
        // connection by now, or there is no session to use.
        server->session().logIn(server->accounts().create("ann", "Ann"));
    }

    void ask(int value) {
        SendFunctions::SendPacket(CS_ASK{{.Value_ = value}});
        run();
    }

    http::Response post(const std::string& path, http::Form form = {}) {
        engine::startRoutine(owner, keep(http::post(server->web().address() + path, std::move(form)), &response));
        run();
        // Takes the answer out, so that the next call starts empty. If none has come, the routine
        // stays alive and may fill response during a later run.
        return std::exchange(response, {}).value_or(http::Response{.error = "still waiting"});
    }

    // Members end in reverse order: owner first, with the routines and connections bound to it,
    // while the response they write to still exists, and the machine with its folder last.
    test::TestPlatform machine;
    std::optional<Server> server;
    double now = 0;
    AsyncSocket& sockets = AsyncSocket::Instance();
    Heard& heard = Heard::Instance();
    std::optional<http::Response> response;
    engine::Object owner;
};

TEST_F(PracticeServer, ShakesHandsAndServesOnlyAfterTheLogin) {
    connect();
    EXPECT_THAT(heard.versions, ElementsAre(VersionResult::Accepted));

    // This question reaches the server but gets no answer, as nobody is logged in: two are
    // received below and only the second is answered.
    ask(1);
    server->session().logIn(server->accounts().create("ann", "Ann"));
    ask(2);

    EXPECT_THAT(heard.numbers, ElementsAre(2));
    EXPECT_THAT(server->controls().received<CS_ASK>(), SizeIs(2));
}

TEST_F(PracticeServer, GameConnectionCarriesTheTableToItsLastWord) {
    logIn();
    Session& session = server->session();
    server->on<CS_TABLE_ASK>([](Session& asker) {
        // The answer is sent just before its connection is closed and must still arrive. The
        // second time the connection is gone, so the question comes by the remaining one and gets
        // 3.
        asker.send(SC_TABLE_ANSWER{{.Value_ = asker.hasGameConnection() ? 2 : 3}});
        asker.closeGameConnection();
    });

    session.openGameConnection([&] { session.send(SC_ANSWER{{.Value_ = 1}}); });
    run();
    // One connection for the lobby and one for the game; after the first round only the lobby's is
    // left.
    EXPECT_THAT(sockets.traffic(), SizeIs(2));
    for (int round = 0; round < 2; ++round) {
        SendFunctions::SendPacket(CS_TABLE_ASK{});
        run();
        EXPECT_THAT(sockets.traffic(), SizeIs(1));
    }

    EXPECT_THAT(heard.numbers, ElementsAre(1, 2, 3));
}

TEST_F(PracticeServer, StrangersGameIdIsHungUpOn) {
    logIn();
    CS_SERVER_CONNECTION_DATA forged{.Address_ = 0x0100007F, .Port_ = server->gamePort(), .Data_ = 99};
    forged.SubNum_ = 1;

    // The server sends this to the client, which then opens a game connection with the false id,
    // and that is the one hung up on.
    server->session().sendFrame(PacketUtil::Serialize(forged));
    run();

    EXPECT_FALSE(server->session().hasGameConnection());
    EXPECT_THAT(sockets.traffic(), SizeIs(1));
}

TEST_F(PracticeServer, DelaysSplitsRewritesAndWithholdsOnRequest) {
    logIn();
    Controls& controls = server->controls();
    controls.delay = 5;
    ask(1);
    controls.delay = 0;
    controls.splitInto = 1;
    controls.rewrite<SC_ANSWER>([](SC_ANSWER& answer) { answer.Value_ *= 10; });
    // This answer has no delay of its own but must not overtake the first, so both are still
    // missing after 4.5 seconds. The first was sent before the rewriting began and stays 1; the
    // second becomes 20, and arrives whole though sent byte by byte.
    ask(2);
    run(4.5);
    EXPECT_THAT(heard.numbers, IsEmpty());
    run(0.5);

    controls.withhold<SC_ANSWER>();
    ask(3);
    // Restoring does not bring back the withheld 3. It also ends the rewriting, so the next answer
    // is 4 and not 40.
    controls.restore<SC_ANSWER>();
    ask(4);

    EXPECT_THAT(heard.numbers, ElementsAre(1, 20, 4));
}

TEST_F(PracticeServer, DropsRefusesAndComesBack) {
    int ended = 0;
    int refused = 0;
    logIn();
    server->session().ended.connect(owner, [&] { ++ended; });
    sockets.connectFailed.connect(owner, [&] { ++refused; });

    // Refusing begins before the drop, so that no client can slip back in between.
    server->refuseConnections(true);
    server->dropConnections();
    run();
    connect();
    EXPECT_THAT(server->sessions(), IsEmpty());

    server->refuseConnections(false);
    connect();
    EXPECT_THAT(server->sessions(), SizeIs(1));
    EXPECT_EQ(ended, 1);
    // Only the attempt made while refusing counts; losing an established connection is no failed
    // connect.
    EXPECT_EQ(refused, 1);
}

TEST_F(PracticeServer, AccountsOutlastARestartWithoutTheirPasswords) {
    Account& ann = server->accounts().create("ann", "앤");
    ann.setPassword("open sesame");
    ann.chips = 100;
    EXPECT_FALSE(ann.pay(REWARD_TYPE::CHIP, 101));
    // Paying a negative amount would add chips, and earning INT64_MAX on top of 100 would
    // overflow. Refused calls change nothing, so paying 30 leaves 70.
    EXPECT_FALSE(ann.pay(REWARD_TYPE::CHIP, -1));
    EXPECT_FALSE(ann.earn(REWARD_TYPE::CHIP, INT64_MAX));
    EXPECT_TRUE(ann.pay(REWARD_TYPE::CHIP, 30));
    server->store().section<std::vector<int>>("unused next time") = {7};

    start();
    // Makes the second server save although it has not touched the section above, which must be
    // carried over unread. The reference ann died with the first server, so the account is looked
    // up again below.
    server->accounts().create("bob", "Bob");
    start();

    const Account* again = server->accounts().findByNickname("앤");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chips, 70);
    EXPECT_TRUE(again->hasPassword("open sesame"));
    EXPECT_FALSE(again->hasPassword(""));
    EXPECT_THAT(server->store().section<std::vector<int>>("unused next time"), ElementsAre(7));
    const auto file = platform::readFile(server->options().dataDir / "practice_server.json");
    EXPECT_THAT(file.value(), testing::Not(testing::HasSubstr("sesame")));
}

// A day passed over at once, as between a player's evening and the next, leaves the file as the day ended, while the
// server still runs.
TEST_F(PracticeServer, ADayLeaptOverIsSavedAsItEnds) {
    Account& ann = server->accounts().create("ann", "Ann");
    // Falls one second before the end of the leap, so the single call below has to run the timer
    // and then save what it changed.
    server->timers().at(owner, 86'399, [&] { ann.chips = 4'242'424; });
    server->advance(86'400);
    const auto file = platform::readFile(server->options().dataDir / "practice_server.json");
    EXPECT_THAT(file.value(), testing::HasSubstr("4242424"));
}

TEST_F(PracticeServer, WebHandlersGetFieldsAndOpenedArgs) {
    // The path is a prefix: it serves /echo/deep/x.php as well as /echo/x.php. Fields come from
    // the query and the form alike, and a missing one is empty.
    server->web().on("/echo/", [](const WebRequest& request) {
        return WebReply{.body = request.field("q") + request.field("Nick") + request.args["name"].toText("none")};
    });
    const auto formWith = [](std::string_view args) { return http::Form().add("Nick", "a&b").add("Args", args); };
    const std::string sealed =
        platform::base64Encode(platform::aesCbcEncrypt(R"({"name":"김"})", AppSettings::loadBuiltIn().argsKey));

    EXPECT_EQ(post("/echo/deep/x.php?q=1", formWith(sealed)).body, "1a&b김");
    // AAAA is valid base64 but only three bytes, less than one cipher block, so the args cannot be
    // opened and the name falls back to "none".
    EXPECT_EQ(post("/echo/x.php", formWith("AAAA")).body, "a&bnone");
    EXPECT_EQ(post("/nothing.php").status, 404);
}

TEST_F(PracticeServer, WebRepliesCanBeOverriddenAndHeldOnTheVirtualClock) {
    const std::string path = "/CheckFunc/IsUpdateNow.php";
    // As a prefix, "/" covers all paths, even those that have a handler.
    server->web().override("/", WebReply::failure(503));
    EXPECT_EQ(post(path).status, 503);
    server->web().restore("/");

    server->web().setDelay(2);
    // The call runs a tenth of a second, so the reply is still held. Its routine goes on waiting
    // and puts the answer in response during the next run.
    EXPECT_EQ(post(path).error, "still waiting");
    run(2);
    EXPECT_EQ(response.value().json()["result"].toInt(), server->gamePort());

    // The server must be able to end while it holds a reply.
    post(path);
}

TEST_F(PracticeServer, UploadsComeBackAfterARestartAndOtherPicturesArePainted) {
    const std::string painted = post("/UploadUserPhotos/3/robot.png").body;
    const auto upload = [&](std::string name, std::string bytes) {
        auto form =
            http::Form().add("filename", name).add("foldername", 3).addFile("fileUpload", bytes, name, "image/png");
        return post("/UploadFunction/upload_profile.php", form).status;
    };

    EXPECT_EQ(upload("ann", "not a picture"), 400);
    // The added bytes do not stop the file from counting as a picture, and they tell the upload
    // apart from a painted one.
    EXPECT_EQ(upload("ann", painted + "mine"), 200);
    // The name is accepted, but the file must stay in the pictures folder, where two files are
    // counted at the end.
    EXPECT_EQ(upload("../../../escape", painted), 200);
    start();

    EXPECT_EQ(post("/UploadUserPhotos/3/ann.png").body, painted + "mine");
    // Nothing was uploaded for this name, so it is painted anew after the restart, with the same
    // bytes as before.
    EXPECT_EQ(post("/UploadUserPhotos/3/robot.png").body, painted);
    const std::filesystem::directory_iterator pictures(server->options().dataDir / "pictures");
    EXPECT_EQ(std::ranges::distance(pictures), 2);
}

TEST_F(PracticeServer, EachOffersPictureIsPaintedFromTheOfferInThePlayersLanguage) {
    constexpr std::string_view kPng = "\x89PNG";
    const auto picture = [&](std::string_view name) { return post(fmt::format("/Shop/Offer/{}", name)); };
    const std::string firstKorean = picture("first_purchase_1.png").body;
    const std::string firstEnglish = picture("first_purchase_2.png").body;
    const std::string special = picture("special_2.png").body;
    const std::string sale = picture("time_sale_2.png").body;
    for (const std::string* png : {&firstKorean, &firstEnglish, &special, &sale}) EXPECT_TRUE(png->starts_with(kPng));
    EXPECT_NE(firstKorean, firstEnglish);
    EXPECT_NE(firstEnglish, special);
    // Equal requests must give equal bytes; otherwise the differences above would prove nothing
    // about language or offer.
    EXPECT_EQ(picture("first_purchase_2.png").body, firstEnglish);
    EXPECT_EQ(picture("jackpot_2.png").status, 404);
    // Without a language number there is nothing to paint.
    EXPECT_EQ(picture("special.png").status, 404);

    // What the offer holds is in its picture; an offer that is gone has none.
    practice::ShopCatalogue shop = practice::practiceCatalogue(server->unixSeconds(), server->web().address());
    const std::string painted = practice::paintOfferPicture(shop, server->unixSeconds(), "special_2.png");
    EXPECT_EQ(painted, special);
    // Entry 1 is the special offer; changing one reward in it must change the picture, which shows
    // that the amounts are drawn from the catalogue.
    shop.offers[1].Reward_Info_[0].RewardValue_ = 1;
    EXPECT_NE(practice::paintOfferPicture(shop, server->unixSeconds(), "special_2.png"), painted);
    shop.offers.clear();
    EXPECT_EQ(practice::paintOfferPicture(shop, server->unixSeconds(), "special_2.png"), "");
}

TEST_F(PracticeServer, TheEventShopsPictureTellsWhatItsItemHoldsAndCostsInThePlayersLanguage) {
    const auto picture = [&](std::string_view name) { return post(fmt::format("/Shop/Event/{}", name)); };
    // Here the language is the folder of the path, not the end of the name as with the offers.
    const std::string korean = picture("1/event_item.png").body;
    const std::string english = picture("2/event_item.png").body;
    EXPECT_TRUE(korean.starts_with("\x89PNG"));
    EXPECT_NE(korean, english);
    EXPECT_EQ(picture("event_item.png").status, 404);
    EXPECT_EQ(picture("2/other.png").status, 404);

    SC_RST_STORE_LIST_NEW store = practiceEventStore();
    EXPECT_EQ(paintEventPicture(store, kEventItemIndex, "2/event_item.png"), english);
    // The pixels are not read: painting the expected words and comparing the bytes proves that the
    // served picture tells the same.
    OfferPicture told{.title = "Event special", .lines = {"3,000,000 chips", "$ 5.49"}};
    EXPECT_EQ(english, paintOffer("2/event_item.png", told)) << "the chips and the price that the shop shows";
    told = {.title = "이벤트 특가", .lines = {"칩 3,000,000", "5,500 원"}};
    EXPECT_EQ(korean, paintOffer("1/event_item.png", told));

    // Another item's index is none of the shop's.
    store.StoreItemList_[0].Category_Index_ = kEventItemIndex + 1;
    EXPECT_EQ(paintEventPicture(store, kEventItemIndex, "2/event_item.png"), "");
}

TEST(ServerTimers, RunInOrderOnTheirOwnTimeUnlessCancelledOrOrphaned) {
    Timers timers;
    const engine::Object owner;
    std::vector<double> times;
    const auto note = [&] { times.push_back(timers.now()); };
    timers.after(owner, 3, note);
    // Falls due at 1 and sets a timer for one second later, so it notes 2, ahead of the 3
    // registered before it.
    timers.after(owner, 1, [&] { timers.after(owner, 1, note); });
    timers.after(owner, 4, note).cancel();
    // The owner is a temporary that ends with this statement, and its timer must not run.
    timers.after(engine::Object(), 5, note);
    const auto late = timers.after(owner, 11, note);

    // One leap of ten seconds, yet in each callback now() is the moment it was due, so 2 and 3 are
    // noted and not 10. The timer set for 11 stays pending.
    timers.advance(10);

    EXPECT_THAT(times, ElementsAre(2, 3));
    EXPECT_TRUE(late.pending());
}

}  // namespace
}  // namespace zelk::practice
