#pragma once

#include "engine/core/routine.h"
#include "foundation/window.h"
#include "social/protocol/mail_requests.h"

namespace zelk {

// One mail or message opened from the mailbox, with its action: collect or delete it, hand a ticket to its window,
// or answer or delete a player's message.
class Panel_MailDetail : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_MailDetail_", WindowKind::SubPanel, WindowHome::Scene};
    static constexpr double kPressGuardSeconds = 1;

    Panel_MailDetail() : Window("social/panel_mail_detail") {}

    void Show(const MAIL_DATA& mail);
    void Refresh();
    void OnBTN_Exit();
    void OnClickMe();
    void OnBTN_UserMail_Reply();
    void OnBTN_UserMail_Delete();
    void OnBTN_UserMail_Delete_Confrim();
    void OnBTN_UserMail_Receive();
    bool isCollecting() const { return collect_.running(); }

    MAIL_DATA MAIL_DATA_;
    // Real time of the last action.
    double fSentTime_ = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    Routine ShowRewardBoxEffectAndReq(bool tIsNeedMoneyAnim);

    RoutineHandle collect_;
};

}  // namespace zelk
