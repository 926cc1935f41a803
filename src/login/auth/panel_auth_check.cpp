/*
 * Runs the keypad on which the player types the code from the SMS. Show() takes in the identity,
 * the country code and the final callback and empties the typed code; the digit and erase buttons
 * then change it through setCode(), which keeps the label in step. Confirm and resend hand copies
 * of this state to a request routine, in its Korean or its world form, and the routine carries the
 * outcome from there. awake() must have found the labels before setCode() or update() runs.
 */
#include "login/auth/panel_auth_check.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "login/auth/panel_auth.h"
#include "login/login_flow.h"
#include "ui/layout.h"

namespace zelk {
namespace {

using namespace login;

constexpr double fLimitTime_ = 180;
constexpr int kSecondsPerMinute = 60;
constexpr int kDigits = 10;
constexpr size_t kShortestCode = 4;
constexpr size_t kLongestCode = 10;

}  // namespace

void Panel_Auth_Check::awake() {
    const auto view = ui::Layout::load(node(), "login/panel_auth_check");
    Label_Number_ = view.find<ui::Label>("Label_Number_");
    Label_LeftTime_ = view.find<ui::Label>("Label_LeftTime_");
    for (int digit = 0; digit < kDigits; ++digit) {
        // The digit is captured by value, since the loop variable is gone by the time a button is
        // tapped.
        view.onClick(fmt::format("BTN_Number_{}", digit), this, [this, digit] { OnBTN_Number(digit); });
    }
    view.onClick("BTN_Erase", this, &Panel_Auth_Check::OnBTN_Erase);
    view.onClick("BTN_Next", this, &Panel_Auth_Check::OnBTN_Confirm);
    view.onClick("BTN_Resend", this, &Panel_Auth_Check::OnBTN_Resend);
    view.onClick("BTN_StartOver", this, &Panel_Auth_Check::OnBTN_Back);
}

void Panel_Auth_Check::Show(VerifyUser_data identity, std::string countryCode, PopupCallBack callback) {
    identity_ = std::move(identity);
    country_code_ = std::move(countryCode);
    CallBackFinish_ = std::move(callback);
    setCode({});
}

void Panel_Auth_Check::update() {
    Elapsed_After_Show_ += gameClock().delta();
    // The cast drops the fraction and max() stops at zero: after half a second 179.5 becomes 179,
    // shown as 02:59, and past 180 seconds the label stays at 00:00.
    const int left = static_cast<int>(std::max(0.0, fLimitTime_ - Elapsed_After_Show_));
    Label_LeftTime_->setText(fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute));
}

void Panel_Auth_Check::setCode(std::string code) {
    code_ = std::move(code);
    Label_Number_->setText(code_);
}

void Panel_Auth_Check::OnBTN_Number(int digit) {
    if (code_.size() < kLongestCode) setCode(code_ + std::to_string(digit));
}

void Panel_Auth_Check::OnBTN_Erase() {
    if (!code_.empty()) setCode(code_.substr(0, code_.size() - 1));
}

void Panel_Auth_Check::OnBTN_Confirm() {
    if (!require(code_.size() >= kShortestCode, STRING_NUMBER::WORD_ENTER_VERIFICATION_CODE)) return;
    // Both functions take the same four arguments, so one pointer can stand for either.
    const auto enter = ConstValues::IsKoreanEdition() ? Enter_AuthCode : Enter_AuthCode_World;
    startVerificationRequest(enter(identity_.svc_tx_seqno, identity_.mbphn_no, code_, CallBackFinish_));
}

void Panel_Auth_Check::OnBTN_Resend() {
    // Stays set for later resends too, until Show() brings a new identity. The world request does
    // not carry it, as it takes just the country code and the phone.
    identity_.sms_re_snd_yn = "Y";
    startVerificationRequest(ConstValues::IsKoreanEdition() ? Check_Adult(identity_)
                                                            : Check_Adult_World(country_code_, identity_.mbphn_no));
    tell(STRING_NUMBER::WORD_RESEND_VERIFICATION_NUMBER);
}

void Panel_Auth_Check::OnBTN_Back() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL,
                                          tr(STRING_NUMBER::WORD_START_OVER_VERIFICATION_NUMBER),
                                          whileAlive(*this, [this] { BackToAgree(); }));
}

void Panel_Auth_Check::BackToAgree() {
    sharedWindow<Panel_Auth>().Show(true, CallBackFinish_);
}

}  // namespace zelk
