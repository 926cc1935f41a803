/*
 * Takes a guest through the checks that can stand before a login: a code sent by SMS, a web page
 * that reports back, and an identity form. The practice server is told to demand verification
 * before the guest button is tapped. The ASIA edition then asks for a phone number, the default
 * edition opens the page, and the form is opened directly. Wrong input comes first, each with its
 * own message or none, and the right input last, so the tests also show that a refusal leaves the
 * step open for another try.
 */
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_number.h"
#include "journeys/login_fixture.h"
#include "journeys/shots.h"
#include "login/auth/auth_manager.h"
#include "login/auth/panel_auth.h"
#include "login/protocol/login_records.h"
#include "net/web/in_app_browser_bridge.h"
#include "practice_server/login/account_policy.h"
#include "ui/picker.h"

namespace zelk::test {
namespace {

using enum STRING_NUMBER;

// Ten digits, which the phone step accepts; the same number without its last digit is refused.
constexpr const char* kPhone = "0101234567";

void tapGuestWhoMustVerify(LoginJourney& game) {
    game.server().domain<practice::AccountPolicy>().verifiedRoutes = {LOGIN_TYPE::GUEST};
    game.tap("BTN_Guest_");
}

TEST_P(Shots, SmsVerification) {
    LoginJourney game(inLanguage({.edition = CLIENT_TYPE::ASIA}));
    tapGuestWhoMustVerify(game);
    game.type("Input_PhoneNumber_", "010123456");
    game.shot("verification_phone");
    game.tap("BTN_SendPhone");
    game.confirm(WORD_ENTER_CELL_PHONE_NUMBER);
    game.type("Input_PhoneNumber_", kPhone);
    game.tap("BTN_SendPhone");

    game.enterCode("123");
    game.confirm(WORD_ENTER_VERIFICATION_CODE);
    // The first three digits stay after the complaint, so these eight make eleven: the keypad
    // keeps "1234567890" and drops the last 1.
    game.enterCode("45678901");
    game.confirm(WORD_FAILED_RE_ENTER_VERIFICATION_CODE);
    EXPECT_EQ(game.text("Label_Number_"), "1234567890");
    game.shot("verification_keypad");

    game.tap("BTN_Resend");
    game.confirm(WORD_RESEND_VERIFICATION_NUMBER);
    // Read after the resend, so it is the newest code. The full entry has to be empty again by
    // now, or these digits would find no room.
    const std::string code = game.lastMessage();
    game.enterCode(code);
    game.expectLobby();
    // The first request to create the guest already carries code and phone, so none went out
    // before the verification.
    const auto request = game.server().controls().received<CS_REQ_CREATE_GUEST_NEW_249>().at(0);
    EXPECT_EQ(request.AuthCode_, code);
    EXPECT_EQ(request.AuthPhone_, kPhone);
}

TEST(Verification, AnSmsThatWasNotSentLeavesTheFormOpen) {
    LoginJourney game({.edition = CLIENT_TYPE::ASIA});
    tapGuestWhoMustVerify(game);
    game.type("Input_PhoneNumber_", kPhone);
    // A Result of 0 alone and a Seq alone end in the same error, and a reply that is not JSON is
    // shown as it stands.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"Result": 1})", tr(WORD_REJECTED_VERIFICATION_PROCESS)},
        {R"({"Result": 2})", tr(WORD_DAILY_VERIFICATION_LIMITED_3TIMES)},
        {R"({"Result": 0})", tr(WORD_ERROR_VERIFICATION_CODE)},
        {R"({"Seq": 4})", tr(WORD_ERROR_VERIFICATION_CODE)},
        {"Out of order", "Out of order"},
    };
    // The number is typed once, before the loop: each new round works only if the form is still
    // open and still holds it.
    for (const auto& [reply, message] : cases) {
        game.server().web().override("/sms/send", {.body = reply});
        game.tap("BTN_SendPhone");
        game.confirm(message);
    }
}

TEST(Verification, ThePageCountsOnlyAWholeSuccess) {
    LoginJourney game;
    tapGuestWhoMustVerify(game);
    game.expect("Verify me");
    // None of these may close the page or count as verified. "closed" does nothing, while the
    // exact word "close" further down starts the route again.
    for (const char* message : {"success:1:2:3", "Success:1:2:3:010", "failed", "closed"}) {
        InAppBrowserBridge::GetInst()->OnBrowserJSCallback(message);
        EXPECT_TRUE(game.sees("Verify me")) << message;
        EXPECT_FALSE(ConstFunctions::IsAuthOK(1)) << message;
    }
    // This runs the route again, which opens the page anew.
    InAppBrowserBridge::GetInst()->OnBrowserJSCallback("close");
    game.tap("Verify me");
    EXPECT_EQ(AuthManager::Instance().AuthPhone_, "01000000000");
    // The page's success only stores the phone number; the guest has to tap the button once more
    // to log in.
    game.tap("BTN_Guest_");
    game.expectLobby();
}

TEST_P(Shots, IdentityForm) {
    LoginJourney game(inLanguage());
    tapGuestWhoMustVerify(game);
    game.tap("BTN_BrowserClose");
    bool finished = false;
    sharedWindow<Panel_Auth>().ShowIdentityForm(true, [&] { finished = true; });
    // The form names one missing thing at a time, so the calls below follow its order of checks:
    // name, gender, carrier, phone, terms, birth, age. A changed order fails here.
    const auto expectComplaint = [&](const char* key) {
        game.tap("BTN_SendIdentity");
        game.confirm(tr(key));
    };
    const int thisYear = ConstFunctions::UnixTimeStampToDateTime(ConstFunctions::UnixTimeNow()).Year;
    // Turns only the year, so the date stays 1 January, as the "0101" in the request shows. That
    // day has been reached whenever the test runs, which makes the age exactly the difference in
    // years: 17 is refused, 18 passes.
    const auto chooseBirth = [&](int age) {
        game.tap("BTN_Birth");
        game.expect("Birth_Picker_0").get<ui::Picker>()->setValue(thisYear - age, ui::Notify::Yes);
        game.shot("verification_birth");
        game.tap("BTN_BirthDone");
    };

    expectComplaint("AUTH_CHECK_NAME");
    game.type("Label_Name_", "김민지");
    expectComplaint("AUTH_CHECK_GENDER");
    game.tap("Gender_1");
    expectComplaint("AUTH_CHECK_CARRIER");
    game.tap("Sprite_CheckBox_Telecom_0");
    game.tap("PopupList_Phone_");
    game.tap(tr("AUTH_BUDGET_ON", "LG U+"));
    expectComplaint("AUTH_CHECK_PHONE");
    game.type("Label_PhoneNumber_", kPhone);
    game.tap("CheckBox_All_");
    game.tap("Sprite_CheckBox_2");
    expectComplaint("AUTH_CHECK_TERMS");
    // With one box cleared, the box for all ticks everything again and does not clear the rest.
    game.tap("CheckBox_All_");
    expectComplaint("AUTH_CHECK_BIRTH");
    chooseBirth(17);
    expectComplaint("AUTH_TOO_YOUNG");
    chooseBirth(18);
    game.shot("verification_identity");
    game.tap("BTN_SendIdentity");

    game.tap("BTN_Resend");
    game.confirm(WORD_RESEND_VERIFICATION_NUMBER);
    // Entry 0 is the form's first request and entry 1 the resend. The comparison of the dumped
    // text also holds the order of the fields.
    const Json resent = game.server().web().received("/sms/send").at(1).args;
    EXPECT_THAT(resent.dump(), testing::EndsWith(fmt::format(
                                   R"("name":"김민지","birthday":"{}0101","gender":"0","nation":"1","tel_com_cd":"06",)"
                                   R"("mbphn_no":"{}","rqst_caus_cd":"01","sms_re_snd_yn":"Y","svc_tx_seqno":"1"}})",
                                   thisYear - 18, kPhone)));
    game.enterCode(game.lastMessage());
    game.waitUntil([&] { return finished; }, "the end of the verification");
    game.expectNowhereReadable("김민지");
}

}  // namespace
}  // namespace zelk::test
