/*
 * Pins down the shared helpers that word amounts and times, check typed text, turn seats, build
 * addresses and range-check numbers from a server. Most are plain functions of their arguments and
 * are tested as such; those that read the settings, the user's data or the clock use the
 * foundation fixture and set these values before the call.
 */
#include "foundation/const_functions.h"

#include <gmock/gmock.h>

#include <limits>

#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/input_string_checker.h"
#include "foundation/setting_info_manager.h"
#include "foundation/user_info_manager.h"
#include "foundation_fixture.h"

namespace zelk {
namespace {

using namespace ConstFunctions;
using Helpers = test::WithFoundation;

// Each writer has its own thresholds and cuts toward zero, so 1,999,999 becomes 1M and
// -999,999,999 becomes -999,999K. The smallest int64_t is included because it has no positive
// counterpart, so simply turning the sign round would overflow. In the Korean form the thousands
// are named separately within each group of four digits.
TEST(Amounts, ChangeUnitAtTheirThresholds) {
    const struct {
        std::string (*write)(int64_t);
        int64_t amount;
        const char* text;
    } cases[] = {
        {GetChipsString, 9'999'999, "9,999,999"},
        {GetChipsString, 10'000'000, "10,000K"},
        {GetChipsString, -999'999'999, "-999,999K"},
        {GetChipsString, 1'000'000'000, "1,000M"},
        {GetChipsString, std::numeric_limits<int64_t>::min(), "-9,223,372,036,854M"},
        {GetChipsString_K, 99'999, "99,999"},
        {GetChipsString_K, -100'000, "-100K"},
        {GetChipsShortStringForMark, -1, ""},
        {GetChipsShortStringForMark, 999, "999"},
        {GetChipsShortStringForMark, 999'999, "999K"},
        {GetChipsShortStringForMark, 1'999'999, "1M"},
        {GetChipsShortStringForMark, 1'500'000'000'000, "1,500B"},
        {GetChipsShortStringForMark_M, 2'000'000'000, "2,000M"},
        {GetStringWith3DotSigned, 0, "0"},
        {GetStringWith3DotSigned, 1'000, "+1,000"},
        {GetChips_Shop_KR, 0, "0"},
        {GetChips_Shop_KR, 123'456'789, "1억2천만345만6천789"},
        {GetChips_Shop_KR, 1'200'000'000'000'000, "1,200조"},
        {GetChips_Shop_KR, -50'001, "-5만1"},
    };
    for (const auto& [write, amount, text] : cases) EXPECT_EQ(write(amount), text) << amount;
    // The colour code goes between number and unit, so it colours the unit alone; an amount too
    // small for a unit gets no code.
    EXPECT_EQ(GetChipsString_BBCode(25'000'000, "[FF0000]"), "25,000[FF0000] K");
    EXPECT_EQ(GetChipsString_BBCode(25'000, "[FF0000]"), "25,000");
}

TEST(Times, AreWrittenInTheirLargestUnits) {
    // The second argument limits how many units are written: 3,700 seconds are 1h 1m 40s, and the
    // 40s fall away. Zero units after the first are kept, those before it are left out.
    EXPECT_EQ(GetStringTime_Second(3'700, 2), "1h 1m ");
    EXPECT_EQ(GetStringTime_Second(86'401, 4), "1day 0h 0m 1s ");
    EXPECT_EQ(GetStringTime_Second(59, 2), "59s ");
    EXPECT_EQ(GetStringTime_Second_DD(86'399), "23:59:59");
    // From one day on only whole days are told, and the five seconds are lost.
    EXPECT_EQ(GetStringTime_Second_DD(2 * 86'400 + 5), "2day ");
    EXPECT_EQ(GetLeftTimeString(59), "");
    EXPECT_EQ(GetLeftTimeString(90'060), "1day 1h 1m");
    EXPECT_EQ(GetDateStringFromUnixTime(1'610'496'000), "2021/1/13");
    // A number far beyond the calendar is held at its last year instead of overflowing in the
    // conversion.
    EXPECT_EQ(UnixTime(1e300).Year, 9999);
}

TEST(TypedText, IsChecked) {
    for (const char* good : {"a@b.co", "first.last-1@mail.example.info", "me@[10.0.0.1]"})
        EXPECT_TRUE(CheckEmail(good)) << good;
    for (const char* bad : {"", "a@b", "a b@c.de", "a@b.museum", "a@b.co\n"}) EXPECT_FALSE(CheckEmail(bad)) << bad;
    // The length itself is the test: the check has to get through 200,000 characters and still
    // answer.
    EXPECT_FALSE(CheckEmail(std::string(200'000, 'a') + "@b.co"));

    // Five characters are the fewest and twelve the most; the refused ones include lengths of 4
    // and 13.
    for (const char* good : {"abc12", "ABCdef123456"}) EXPECT_TRUE(CheckPassword(good)) << good;
    for (const char* bad : {"abc1", "ABCdef1234567", "abc 12", "비밀번호12"}) EXPECT_FALSE(CheckPassword(bad)) << bad;

    EXPECT_FALSE(CheckNickName("별"));
    EXPECT_TRUE(CheckNickName("별빛"));
    EXPECT_TRUE(IsUTF3Byte("별빛"));
    // Hangul syllables take three bytes each in UTF-8, the emoji four.
    EXPECT_FALSE(IsUTF3Byte("별😀"));
    EXPECT_FALSE(IsValidStr("it's"));
    // The emoji, the carriage return, the stray byte and the two-byte letter are dropped; ASCII,
    // the line feed and three-byte characters stay.
    EXPECT_EQ(InputStringChecker::SpecialStringDel("a😀\r한ㅋ♥\xFFéあ\n"), "a한ㅋ♥あ\n");
}

TEST(Seats, TurnSoThatTheOwnSeatIsInFront) {
    // These three results fit seat minus own seat plus 2, taken round five: 0 - 4 + 2 is -2, which
    // wraps to 3.
    EXPECT_EQ(GetScreenPos(4, 4), 2);
    EXPECT_EQ(GetScreenPos(0, 4), 3);
    EXPECT_EQ(GetScreenPos(4, 0), 1);
    EXPECT_EQ(GetScreenPos_BJ(0, 2), 2);
    EXPECT_EQ(GetScreenPos_HD(0, 8), 5);
    for (int own = 0; own < 5; ++own) {
        for (int seat = 0; seat < 5; ++seat) {
            // Turning a seat to the screen and back must give the same seat for all 25 pairs.
            EXPECT_EQ(GetAnotherIndex_BD(GetScreenPos_BD(seat, own), own), seat) << seat << " " << own;
            EXPECT_EQ(GetAnotherIndex_PK(GetScreenPos_PK(seat, own), own), seat) << seat << " " << own;
        }
    }
}

TEST_F(Helpers, AddressesEscapeWhatPlayersChose) {
    ConstValues::WebServerIP_ = "http://web";
    SettingInfoManager::Instance().SetLanguage(LANGUAGE_TYPE::KOREAN);
    // The slash is escaped so that the name stays one part of the path, and the question mark so
    // that it starts no query.
    EXPECT_EQ(GetUserPicURL("../a@b?x", 7), "http://web/UploadUserPhotos/7/..%2Fa%40b%3Fx.png");
    EXPECT_EQ(GetEventViewPicURL("Xmas", 2, true), "http://web/Xmas/2_L_1.png");

    // Left as it is, the ampersand in this nickname would end the mail's text and add a field of
    // its own.
    UserInfoManager::Instance().UserNick_ = "x&cc=y";
    UserInfoManager::Instance().UserPW_ = "hunter22";
    const std::string mail = GetMailString();
    EXPECT_THAT(mail, testing::StartsWith("mailto:support@zelk.example?subject=From%20"));
    EXPECT_THAT(mail, testing::HasSubstr("UserName%20%3A%20x%26cc%3Dy%0D%0A"));
    EXPECT_THAT(mail, testing::Not(testing::HasSubstr("hunter22")));
    // Only the last at sign stays one; what stands before it is escaped, so the question mark
    // opens no header fields.
    EXPECT_THAT(GetMailString("help@zelk.example?bcc=spy@x.example"),
                testing::StartsWith("mailto:help%40zelk.example%3Fbcc%3Dspy@x.example?subject="));
}

TEST_F(Helpers, AVerificationLastsItsDays) {
    gameClock().setUnixNow(1'000'000);
    // The clock stands less than twelve days after 1970, so a missing verification must be told
    // apart from one made at second 0, which 365 days would still cover.
    EXPECT_FALSE(IsAuthOK(365));
    UserInfoManager::Instance().AuthUnixTime_ = 1'000'000 - 86'400;
    // Exactly 86,400 seconds still count as one day; one second more ends it.
    EXPECT_TRUE(IsAuthOK(1));
    gameClock().setUnixNow(1'000'001);
    EXPECT_FALSE(IsAuthOK(1));
}

TEST_F(Helpers, NumbersFromAServerAreRangeChecked) {
    // 257 would turn into 1 if it were narrowed to eight bits before the check, so the range has
    // to be tested on the full number.
    for (const int64_t number : {0, 10, 257, -1}) EXPECT_FALSE(ConstValues::SetClientType(number)) << number;
    EXPECT_EQ(ConstValues::BundleVersion_, "4.02_Pastrel_Android_1_249");
    EXPECT_EQ(ConstValues::GeoIP_country_code3(119), "KOR");
    EXPECT_EQ(ConstValues::GeoIP_country_code3(-1), "AAA");
    EXPECT_EQ(ConstValues::GeoIP_country_code3(999), "AAA");
    EXPECT_EQ(GetRewardTypeString(REWARD_TYPE::VAULT_GEM), "VAULT_GEM");
    EXPECT_EQ(GetRewardTypeString(REWARD_TYPE{24}), "USER_BOUGHT_CASH");
    // A value without a name yields its number as the sprite's name.
    EXPECT_EQ(GetRewardTypeSpriteName(REWARD_TYPE{200}), "200");
}

}  // namespace
}  // namespace zelk
