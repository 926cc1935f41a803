#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/routine.h"
#include "foundation/popup/popup_data.h"

namespace zelk {

// Who the player says they are, on the Korean form. None of it may reach a log.
struct VerifyUser_data {
    std::string udid;
    std::string name;
    std::string birthday;  // 19900131
    std::string gender;    // "1" male, "0" female
    std::string nation;    // "1" Korean, "0" foreign
    std::string tel_com_cd;
    std::string mbphn_no;
    std::string rqst_caus_cd = "01";
    std::string sms_re_snd_yn = "N";
    // Of the earlier message, when the code is asked for again.
    std::string svc_tx_seqno;
};
BOOST_DESCRIBE_STRUCT(VerifyUser_data, (),
                      (udid, name, birthday, gender, nation, tel_com_cd, mbphn_no, rqst_caus_cd, sms_re_snd_yn,
                       svc_tx_seqno))

// The web requests of the SMS verification. Each ends the wait circle, and tells the player of a refusal.
namespace login {

inline constexpr int kShortestPhoneNumber = 10;

// Shows the wait circle and runs one of the requests below, to its end even if the window closes.
void startVerificationRequest(Routine request);

// These have a code sent, and lead to the keypad.
Routine Check_Adult(VerifyUser_data identity);
Routine Check_Adult_World(std::string CountryCode, std::string PhoneNumber);

// These check the code, and end the verification.
Routine Enter_AuthCode(std::string svc_tx_seqno, std::string mbphn_no, std::string sms_cert_no, PopupCallBack callback);
Routine Enter_AuthCode_World(std::string Seq, std::string PhoneNumber, std::string AuthCode, PopupCallBack callback);

}  // namespace login
}  // namespace zelk
