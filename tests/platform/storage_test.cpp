/*
 * Checks what the platform keeps on disk and which addresses and file names it accepts. The
 * storage tests write through one object and read through a second one over the same temporary
 * folder, so that a value held only in memory cannot pass. Damage is made by editing the files
 * between the two. The tests of addresses and the gallery use a running test platform, which
 * records opened addresses instead of needing a browser.
 */
#include <gmock/gmock.h>

#include "engine/gfx/image.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/preferences.h"
#include "support/test_platform.h"

namespace zelk::platform {
namespace {

namespace fs = std::filesystem;

TEST(Platform, KeepsPreferencesCredentialsAndIdAcrossARestart) {
    const test::TemporaryFolder folder;
    const Platform::Options options{.dataFolder = folder.path() / "not" / "made" / "yet"};
    std::string id;
    {
        // No save is called in this block: leaving it must write everything. The world is declared
        // first so that it outlives the platform.
        engine::World world;
        const Platform platform(options);
        // This is 2^53 + 1, which a double cannot hold; passing through one would lose the last 1.
        preferences().setInt("chips", 9'007'199'254'740'993);
        preferences().setString("nick", "행운의별");
        preferences().setInt("gone", 1);
        preferences().remove("gone");
        credentials().set("password", "hunter-22");
        credentials().set("old", "x");
        credentials().remove("old");
        id = device().uniqueId();
    }
    engine::World world;
    const Platform platform(options);
    EXPECT_EQ(preferences().getInt64("chips"), 9'007'199'254'740'993);
    EXPECT_EQ(preferences().getInt("chips", -1), -1) << "does not fit";
    EXPECT_EQ(preferences().getString("nick"), "행운의별");
    EXPECT_FALSE(preferences().has("gone"));
    EXPECT_EQ(credentials().get("password"), "hunter-22");
    EXPECT_EQ(credentials().get("old"), "");
    EXPECT_EQ(device().uniqueId(), id);

    // Looks through each file in the folder, not just the credentials, for a part of the password,
    // and checks that only the owner has any rights.
    for (const auto& file : fs::directory_iterator(dataFolder())) {
        EXPECT_THAT(*readFile(file), testing::Not(testing::HasSubstr("hunter"))) << file;
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << file;
    }
}

TEST(Platform, DamagedFilesAreKeptAsideAndDefaultsUsed) {
    const test::TemporaryFolder folder;
    // The closing brace is missing, so the whole file is unreadable and even the volume 3 in it is
    // not used.
    writeFile(folder.path() / "preferences.json", R"({"volume": 3)");
    Preferences damaged(folder.path() / "preferences.json");
    EXPECT_EQ(damaged.getInt("volume", 7), 7);
    EXPECT_EQ(readFile(folder.path() / "preferences.json.damaged"), R"({"volume": 3)");

    // The temporary object ends with this statement, and by then the file must be written, as the
    // next line reads it.
    Credentials(folder.path(), false).set("password", "secret");
    std::string sealed = *readFile(folder.path() / "credentials.bin");
    // One flipped bit must be enough for the whole file to be rejected instead of yielding an
    // altered password.
    sealed[sealed.size() - 4] ^= 1;
    writeFile(folder.path() / "credentials.bin", sealed);
    EXPECT_EQ(Credentials(folder.path(), false).get("password"), "");
    EXPECT_EQ(readFile(folder.path() / "credentials.bin.damaged"), sealed);
}

TEST(Platform, AFailedSaveIsReportedAndTriedAgain) {
    const test::TemporaryFolder folder;
    // A plain file stands where the folder is needed, so the folder cannot be made.
    writeFile(folder.path() / "blocked", "a file where the folder should be");
    Preferences stored(folder.path() / "blocked" / "preferences.json");
    stored.setInt("level", 4);
    EXPECT_FALSE(stored.save());
    fs::remove(folder.path() / "blocked");
    // No value was set since the failure: the failed save must have left the change marked as
    // unsaved.
    EXPECT_TRUE(stored.save());
    EXPECT_EQ(Preferences(folder.path() / "blocked" / "preferences.json").getInt("level"), 4);
}

TEST(Platform, OnlyWebStoreAndMailAddressesOpen) {
    const test::TestPlatform running;
    // The blank before https is not trimmed away, so that address is refused too.
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "/bin/sh", "--help", "", " https://a.example", "smb://a"}) {
        EXPECT_FALSE(device().openUrl(url)) << url;
    }
    for (const char* url : {"HTTPS://a.example/a b", "market://details?id=a", "mailto:a@b.example"})
        device().openUrl(url);
    // An exact list, so it also proves that none of the refused addresses was opened. Schemes
    // match in any case, and the blank inside is escaped.
    EXPECT_THAT(device().openedUrls(),
                testing::ElementsAre("HTTPS://a.example/a%20b", "market://details?id=a", "mailto:a@b.example"));
}

TEST(Platform, TheGalleryNeitherOverwritesNorLeavesItsFolder) {
    const test::TestPlatform running;
    const engine::Image image(2, 2);
    EXPECT_EQ(gallery().save("shot.png", image), gallery().folder() / "shot.png");
    // A taken name gets a number, starting at 2, and the first picture stays as it was.
    EXPECT_EQ(gallery().save("shot.png", image), gallery().folder() / "shot (2).png");
    EXPECT_FALSE(gallery().save("../shot.png", image));
    EXPECT_EQ(gallery().pictures().size(), 2u);
}

}  // namespace
}  // namespace zelk::platform
