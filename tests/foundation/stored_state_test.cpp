/*
 * Checks what is kept on the device between runs: the login, the chosen game, the settings and
 * saved singletons. The fixture's `restart` makes the singletons anew while the platform and its
 * data folder stay, so a value that is still there afterwards came from storage. User data returns
 * only when its load methods are called, whereas settings and saved singletons are back at their
 * first use.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/enums/login_state.h"
#include "foundation/enums/reward_type.h"
#include "foundation/savable_singleton.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "foundation_fixture.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

using StoredState = test::WithFoundation;

// The smallest saved singleton: a key to store it under and one field to bring back.
struct Notebook : SavableSingleton<Notebook> {
    static constexpr std::string_view kSaveKey = "Notebook";
    std::vector<std::string> lines;
};
// Lists the fields for reflection. One that is left out here cannot be seen by code that walks the
// described members.
BOOST_DESCRIBE_STRUCT(Notebook, (), (lines))

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

TEST_F(StoredState, ALoginSurvivesARestartAndIsNeverInTheClear) {
    user().UserID_ = "guest-4711";
    user().UserPW_ = "s3cretpass";
    user().LoginState_ = LOGINSTATE::LS_AUTOLOGIN;
    user().SaveUserInfoToPlayerPrefs();
    user().Set_GAME_TYPE(GAME_TYPE::BLACKJACK_SOLO);

    // Searches the raw bytes of every file for the password. The count guards against an empty
    // folder, in which nothing would be searched and the test would pass all the same.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::dataFolder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        EXPECT_EQ(bytes.find("s3cretpass"), std::string::npos) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);

    restart();
    // Still empty, so what is compared below comes from the two load calls and not from memory.
    EXPECT_EQ(user().UserID_, "");
    user().LoadUserInfoFromPlayerPrefs();
    user().LoadUserGameTypePlayerPrefs();
    EXPECT_EQ(user().UserID_, "guest-4711");
    EXPECT_EQ(user().UserPW_, "s3cretpass");
    EXPECT_EQ(user().LoginState_, LOGINSTATE::LS_AUTOLOGIN);
    // BLACKJACK_SOLO was set, but the stored choice comes back as BLACKJACK.
    EXPECT_EQ(user().GAME_TYPE_(), GAME_TYPE::BLACKJACK);
}

TEST_F(StoredState, LoggingOutForgetsTheAccountButNotTheDevice) {
    ConstValues::CLIENT_TYPE_ = CLIENT_TYPE::Quindle;
    user().UserID_ = "admin";
    user().AdminLevel_ = 9;
    user().LoginState_ = LOGINSTATE::LS_AUTOLOGIN;
    user().IsAble_TableChange[0] = true;
    user().SetUsingCardBackIndex(3);
    user().Set_Terms_Service(1);
    user().SaveUserInfoToPlayerPrefs();

    // Loading straight after clearing shows that the stored login is gone as well. Had only the
    // memory been cleared, "admin" would return here.
    user().ClearUserInfo();
    user().LoadUserInfoFromPlayerPrefs();
    EXPECT_EQ(user().UserID_, "");
    EXPECT_EQ(user().AdminLevel_, 0);
    EXPECT_EQ(user().LoginState_, LOGINSTATE::LS_LOGOUT);
    EXPECT_EQ(user().UsingCardBackIndex_, 0);
    EXPECT_EQ(user().GAME_TYPE_(), GAME_TYPE::HOLDEM);
    // The accepted terms and the table change flag outlive the account, while the card back and
    // the game go back to their defaults.
    EXPECT_EQ(user().Terms_Service_, 1);
    EXPECT_TRUE(user().IsAble_TableChange[0]);
}

TEST_F(StoredState, EachGameSpendsItsOwnCurrency) {
    // Only blackjack is set to the second currency. The accessors return references, so writing 5
    // through one lands in `Chip2_`, and 7 through the baccarat one lands in `Chip_`.
    user().BetTypes_[toInt(GAME_TYPE::BLACKJACK)] = toInt(REWARD_TYPE::CHIP_2);
    user().BJ_Chip_() = 5;
    user().BC_Chip_() = 7;
    EXPECT_EQ(user().Chip2_, 5);
    EXPECT_EQ(user().Chip_, 7);
    EXPECT_TRUE(user().isUseChip2());
}

TEST_F(StoredState, SettingsSurviveARestartAndDamagedOnesFallBack) {
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    SettingInfoManager::Instance().SetBGMEnable(false);
    SettingInfoManager::Instance().SetLastDirectView();
    // Written past the setters, as damaged data would be. 77 is no way to open a card and falls
    // back to SQUEEZE, and 200 is no game and falls back to BACCARAT.
    platform::preferences().setInt("CardOpenType_", 77);
    platform::preferences().setInt("GAME_TYPE_", 200);

    restart();
    const auto& settings = SettingInfoManager::Instance();
    EXPECT_EQ(settings.GetLanguage(), LANGUAGE_TYPE::KOREAN);
    EXPECT_FALSE(settings.GetBGMEnable());
    EXPECT_TRUE(settings.GetSoundEnable());
    EXPECT_EQ(settings.GetLastDirectVideoViewTick(), SettingInfoManager::NowTick());
    EXPECT_EQ(settings.GetCardOpenType(), CARD_OPEN_TYPE::SQUEEZE);
    user().LoadUserGameTypePlayerPrefs();
    EXPECT_EQ(user().GAME_TYPE_(), GAME_TYPE::BACCARAT);
}

// Delete removes the stored copy but not the object in memory. The first restart brings both lines
// back, Delete leaves them readable, and only the second restart starts empty.
TEST_F(StoredState, ASavableSingletonComesBackUntilItIsDeleted) {
    Notebook::Instance().lines = {"one", "둘"};
    Notebook::Instance().Save();
    restart();
    Notebook::Instance().Delete();
    EXPECT_THAT(Notebook::Instance().lines, testing::ElementsAre("one", "둘"));
    restart();
    EXPECT_TRUE(Notebook::Instance().lines.empty());
}

TEST_F(StoredState, TheSettingsFileIsCheckedAndKnowsEditions) {
    AppSettings settings = AppSettings::loadBuiltIn();
    // A key with an edition after the dot wins for that edition. KOREAN has no such key and gets
    // the plain value.
    settings.values["supportMail.ASIA"] = "asia@zelk.example";
    EXPECT_EQ(settings.value("supportMail", CLIENT_TYPE::ASIA), "asia@zelk.example");
    EXPECT_EQ(settings.value("supportMail", CLIENT_TYPE::KOREAN), "support@zelk.example");

    const auto file = platform::dataFolder() / "settings.json";
    // The unnamed stream closes at the end of this statement, so the file is complete when it is
    // loaded. It is valid JSON, but a number stands where text is expected, and that must be
    // refused.
    std::ofstream(file) << R"({"webServer": 5})";
    EXPECT_THROW(AppSettings::load(file), std::runtime_error);
}

}  // namespace
}  // namespace zelk
