#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "platform/http.h"
#include "slots/model/play_state.h"

// The DedaRid machine's own web service: the balance when the machine opens, every paid spin, and the report of what
// the reels showed. Start the routines on an object of the machine's scene, so that a reply that comes after it closed
// is dropped with it.
namespace zelk::slots {

class WebRequest_Test {
public:
    explicit WebRequest_Test(singletonUser& user = singletonUser::GetInstance()) : singleton(user) {}

    // The service's base address, without a trailing "/"; kept for the run. Only http and https are taken.
    static bool SetProcUrl(std::string_view url);
    static const std::string& ProcUrl() { return URL_Proc_; }

    Routine WebRequest_UserInfoRequest_POST();
    Routine WebRequest_SpinRequest_POST(int64_t BetAmount);
    Routine WebRequestScreenDataReQuest_POST(int64_t BetAmount, int64_t GameSeq_, int64_t PaidAmount,
                                             int64_t UnpaidAmount, std::string tmpScreen);

    // The forms, fields in the order they are sent.
    http::Form userInfoForm() const;
    http::Form spinForm(int64_t betAmount) const;
    http::Form finishForm(int64_t paid, int64_t gameSeq, int64_t left, std::string_view screen) const;

    // Shown when a request failed.
    bool diagnosticVisible() const { return mUIL_Test; }

private:
    // A transfer that failed, or a reply that cannot be read: the machine stops waiting and may be left.
    void fail(std::string_view request, const http::Response& response);

    static std::string URL_Proc_;
    singletonUser& singleton;
    bool mUIL_Test = false;
};

}  // namespace zelk::slots
