/*
 * Checks how asset bundles are fetched, unpacked and remembered, against a scripted web server.
 * `publish` sets what the server answers, and `load` runs one start of the game with a manager of
 * its own. What carries over from one load to the next is therefore the files on disk, the stored
 * version and the shared `block` node. The version is asked for first, and it decides whether the
 * bundles are downloaded at all.
 */
#include "foundation/services/asset_bundle_manager.h"

#include <gmock/gmock.h>

#include "foundation/app_settings.h"
#include "foundation/const_values.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/scripted_web_server.h"
#include "support/test_platform.h"

namespace zelk {
namespace {

using enum AssetBundleManager::LoadResult;

class AssetBundles : public testing::Test, public test::TestPlatform {
protected:
    AssetBundles() { ConstValues::Init(AppSettings::loadBuiltIn()); }

    // The version ends in a carriage return and a line feed, so reading it has to cope with both.
    // The scene bundle is empty but must be there to be fetched. Publishing again replaces the
    // earlier answers.
    void publish(int version, const AssetBundle& data) {
        server.answer("/version.txt", {fmt::format("{}\r\n", version)});
        server.answer("/dedarid_scene", {AssetBundle{}.encode()});
        server.answer("/dedarid_data", {data.encode()});
    }

    // The manager and the result are passed as pointers because the routine goes on after the call
    // that started it. The result is written last, so an empty one means that the routine never
    // finished.
    Routine checkAndLoad(AssetBundleManager* manager, std::optional<AssetBundleManager::LoadResult>* result) {
        co_await manager->EM_CheckAssetBundleVersion();
        *result = co_await manager->LoadAssetBundle_DedaRid_WebRequest({}, block);
    }

    // As a newly started game would.
    AssetBundleManager::LoadResult load() {
        AssetBundleManager manager;
        manager.URL_Bundle_DovoVor = server.url("/");
        std::optional<AssetBundleManager::LoadResult> result;
        engine::startRoutine(manager, checkAndLoad(&manager, &result));
        // The routine must be done before this function returns, since it uses the local manager
        // and result. If it were not, `value()` would throw instead of returning a made-up result.
        settleWeb();
        return result.value();
    }

    test::ScriptedWebServer server;
    // Starts inactive and is shared by all loads of a test, so its state after one load is where
    // the next begins.
    Node& block = world.scenes().root().createChild("Block", false);
};

TEST_F(AssetBundles, AreDownloadedOnceForEachVersion) {
    // The length is given because a plain literal would end at its first zero byte. The last entry
    // bears the name of the file the preferences are kept in.
    publish(3, {{{"symbol_j.bytes", std::string("\0\1", 2)}, {"symbol_tiger.bytes", "t"}, {"preferences.json", "x"}}});
    EXPECT_EQ(load(), Downloaded);
    EXPECT_FALSE(block.activeSelf());
    EXPECT_EQ(platform::readFile(AssetBundleManager::assetPath("Symbol_J.bytes")), std::string("\0\1", 2));
    EXPECT_EQ(platform::readFile(AssetBundleManager::assetPath("Symbol_tiger.bytes")), "t");
    // The entry must neither overwrite the preferences nor be kept as an asset.
    EXPECT_NE(platform::readFile(folder.path() / "preferences.json"), "x");
    EXPECT_FALSE(std::filesystem::exists(AssetBundleManager::assetPath("preferences.json")));

    // Version 3 is already stored, so the data is not fetched again and its count of calls stays
    // at one.
    EXPECT_EQ(load(), WasCurrent);
    EXPECT_TRUE(block.activeSelf());
    EXPECT_EQ(server.calls("/dedarid_data").size(), 1u);

    publish(4, {{{"symbol_j.bytes", "new"}}});
    EXPECT_EQ(load(), Downloaded);
    EXPECT_EQ(platform::readFile(AssetBundleManager::assetPath("Symbol_J.bytes")), "new");
    EXPECT_EQ(platform::preferences().getInt("version.txt"), 4);
}

TEST_F(AssetBundles, GarbageOrANameThatIsAPathFailsTheLoad) {
    publish(1, {});
    server.answer("/dedarid_data", {"<html>"});
    EXPECT_EQ(load(), Failed);

    int version = 1;
    // One name climbs out of the folder, the other is an absolute path. Each comes under a new
    // version, 2 and then 3, so that no load can be skipped as current.
    for (const std::string& name : {std::string("../escaped"), (folder.path() / "escaped").string()}) {
        publish(++version, {{{name, "x"}}});
        EXPECT_EQ(load(), Failed) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped"));
    EXPECT_FALSE(block.activeSelf());
    // A failed load stores no version, so the next start tries again.
    EXPECT_FALSE(platform::preferences().has("version.txt"));
}

TEST_F(AssetBundles, WithoutTheServersVersionNothingIsStoredAndTheVersionIsAskedForAgain) {
    publish(5, {{{"symbol_j.bytes", "j"}}});
    server.answer("/version.txt", {"", 404});
    EXPECT_EQ(load(), Failed);
    EXPECT_FALSE(block.activeSelf());
    EXPECT_FALSE(platform::preferences().has("version.txt"));
    EXPECT_TRUE(server.calls("/dedarid_scene").empty());
    // One request comes from the check and one from the load, which asks again because it still
    // has no version.
    EXPECT_EQ(server.calls("/version.txt").size(), 2u);

    // Once the file can be read again, the load asks for it and keeps the bundle under its version.
    server.answer("/version.txt", {"5"});
    AssetBundleManager manager;
    manager.URL_Bundle_DovoVor = server.url("/");
    std::optional<AssetBundleManager::LoadResult> result;
    // The lambda captures nothing and takes pointers. The closure is a temporary that is gone once
    // this statement ends, while the routine still runs, so a captured variable would be read
    // after its end.
    engine::startRoutine(
        manager,
        [](AssetBundleManager* bundles, Node* layer, std::optional<AssetBundleManager::LoadResult>* out) -> Routine {
            *out = co_await bundles->LoadAssetBundle_DedaRid_WebRequest({}, *layer);
        }(&manager, &block, &result));
    settleWeb();
    EXPECT_EQ(result, Downloaded);
    EXPECT_EQ(platform::preferences().getInt("version.txt"), 5);
    EXPECT_TRUE(manager.IsCashed_DovoVor());
}

}  // namespace
}  // namespace zelk
