/*
 * Three coroutines post a form to the slot service and pass the decoded reply to the shared
 * singletonUser, where the machine picks it up by polling. Each one builds on userInfoForm(), and
 * each sends a reply that is not a JSON object to fail(), which leaves the balance and spin data
 * untouched. Nothing is returned to the caller.
 */
#include "slots/protocol/slot_service_client.h"

#include "engine/core/log.h"
#include "platform/json_record.h"
#include "platform/url.h"

namespace zelk::slots {
namespace {

constexpr int64_t kSlotKind = static_cast<int64_t>(N_SLOT_KIND::SK_WILD_CAT);

}  // namespace

std::string WebRequest_Test::URL_Proc_ = "http://127.0.0.1:23503";

bool WebRequest_Test::SetProcUrl(std::string_view url) {
    if (!platform::isWebUrl(url)) {
        log::warning("The slot service's address is not a web address; the last one stays");
        return false;
    }
    while (url.ends_with('/')) url.remove_suffix(1);
    // The trailing slashes are gone by now, because the routines append paths that begin with one.
    URL_Proc_ = std::string(url);
    return true;
}

http::Form WebRequest_Test::userInfoForm() const {
    return http::Form().add("UserIndex", singleton.GetUserID()).add("PW", singleton.GetUserPW());
}

http::Form WebRequest_Test::spinForm(int64_t betAmount) const {
    return userInfoForm().add("BetAmount", betAmount).add("SlotKind", kSlotKind);
}

http::Form WebRequest_Test::finishForm(int64_t paid, int64_t gameSeq, int64_t left, std::string_view screen) const {
    return userInfoForm()
        .add("PaidAmount", paid)
        .add("SlotKind", kSlotKind)
        .add("GameSeq", gameSeq)
        .add("LeftAmount", left)
        .add("ScreenData", screen);
}

void WebRequest_Test::fail(std::string_view request, const http::Response& response) {
    mUIL_Test = true;
    log::warning("The slot service's {} failed: {}", request, response.whyUnreadable());
    // Neither waiting nor received: the failure flag set next is what tells the machine to stop.
    singleton.Set_RequestState(false, false);
    singleton.Set_ServiceFailed(true);
}

Routine WebRequest_Test::WebRequest_UserInfoRequest_POST() {
    const auto response = co_await http::post(URL_Proc_ + "/sp_api/userinfo", userInfoForm());
    const Json reply = response.json();
    if (!reply.isObject()) {
        fail("user info", response);
        co_return;
    }
    // CurChip_ starts at 0 in the record, which is also a possible balance, so the presence of
    // Data_ is passed on separately.
    singleton.UpdateUserInfoAll(platform::fromJson<MyJSon_UserInfoRequest>(reply), false, reply.has("Data_"));
}

Routine WebRequest_Test::WebRequest_SpinRequest_POST(int64_t BetAmount) {
    const auto response = co_await http::post(URL_Proc_ + "/sp_api/slot_spin", spinForm(BetAmount));
    const Json reply = response.json();
    if (!reply.isObject()) {
        fail("spin", response);
        co_return;
    }
    singleton.UpdateSpinRQAll(platform::fromJson<MyJSon_SpinRequest>(reply));
}

Routine WebRequest_Test::WebRequestScreenDataReQuest_POST(int64_t /*BetAmount*/, int64_t GameSeq_, int64_t PaidAmount,
                                                          int64_t UnpaidAmount, std::string tmpScreen) {
    // finishForm() takes paid, sequence, left, while this routine takes sequence, paid, unpaid.
    // All are int64_t, so a swap would compile unnoticed.
    const auto response = co_await http::post(URL_Proc_ + "/sp_api/slot_spin_finish",
                                              finishForm(PaidAmount, GameSeq_, UnpaidAmount, tmpScreen));
    const Json reply = response.json();
    if (!reply.isObject()) {
        fail("spin finish", response);
        co_return;
    }
    singleton.UpdateUserInfoAll(platform::fromJson<MyJSon_UserInfoRequest>(reply), true, reply.has("Data_"));
}

}  // namespace zelk::slots
