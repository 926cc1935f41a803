/*
 * Ties four buttons to fixed chat words, which all pass through one shared time limit.
 */
#include "games/blackjack/view/panel_advice.h"

#include "engine/core/clock.h"
#include "games/blackjack/protocol/blackjack_requests.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kLeastSecondsApart = 1;

}  // namespace

void Panel_Advice::awake() {
    const ui::Layout view(node());
    view.onClick("BTN_Advice_Hit", this, &Panel_Advice::OnBTN_Hit);
    view.onClick("BTN_Advice_Stay", this, &Panel_Advice::OnBTN_Stay);
    view.onClick("BTN_Advice_Split", this, &Panel_Advice::OnBTN_Split);
    view.onClick("BTN_Advice_Double", this, &Panel_Advice::OnBTN_Double);
}

void Panel_Advice::Send_Message(std::string_view message) {
    const double now = gameClock().realNow();
    // A dropped press leaves the stored time alone, so steady tapping does not lengthen the wait:
    // after a send at 10.0, 10.9 is dropped and 11.1 goes out.
    if (now - fLastSendTime_ <= kLeastSecondsApart) return;
    fLastSendTime_ = now;
    SendFunctions::BJ_Send_Chat(message);
}

}  // namespace zelk
