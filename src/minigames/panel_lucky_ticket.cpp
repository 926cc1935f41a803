/*
 * Uses lucky tickets and credits their prizes after a short effect. OnBTN_Use starts EM_Use, which
 * sends the request and locks the button through IsAnim for a fixed time. Each reply enters
 * pending_ in Receive_LuckyTicketUse, and one EM_Reward routine takes them out in order, a second
 * apart. Hide credits whatever still waits, so a prize leaves pending_ by one of these two ways
 * and is credited once.
 */
#include "minigames/panel_lucky_ticket.h"

#include "engine/gfx/particles.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/minigame_money.h"
#include "ui/layout.h"

namespace zelk {
namespace {

constexpr double kUseSeconds = 1.5;
constexpr double kEffectSeconds = 1;

LuckyTicketManager& luckyTickets() {
    return LuckyTicketManager::Instance();
}

}  // namespace

void Panel_LuckyTicket::bind(const ui::Layout& view) {
    view.onClick("BTN_Use", this, &Panel_LuckyTicket::OnBTN_Use);
}

void Panel_LuckyTicket::Show() {
    stopEffect();
    open();
    luckyTickets().IsNeedNewMark = false;
    // Draws the counts already held before the manager's own Refresh is called.
    Refresh();
    luckyTickets().Refresh();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("럭키 티켓");
}

void Panel_LuckyTicket::Refresh() {
    if (!isOpen()) return;
    const auto& info = luckyTickets().SC_RST_LUCKY_TICKET_INFO_;
    const ui::Layout& layout = view();
    layout.setText("Label_Lottery_Ticket_Count_", ConstFunctions::GetStringWith3Dot(info.TicketCount_));
    layout.setText("Label_MaxReward_",
                   tr(STRING_NUMBER::WORD_MAX) + " " + ConstFunctions::GetStringWith3Dot(info.MaxRewardValue_));
    layout.setText("Const_Label_Lucky_Ticket_", tr(STRING_NUMBER::WORD_LUCKY_TICKET));
    layout.setText("Const_Label_Count_", tr(STRING_NUMBER::N_COUNT, ""));
    layout.setText("Const_Label_Use_", tr(STRING_NUMBER::WORD_TO_USING));
}

void Panel_LuckyTicket::OnBTN_Use() {
    // Tested before the sound, so a press without tickets or during the lock is silent.
    if (luckyTickets().SC_RST_LUCKY_TICKET_INFO_.TicketCount_ <= 0 || IsAnim) return;
    playSound(SOUND_NUMBER::CLICK);
    startRoutine(EM_Use());
}

Routine Panel_LuckyTicket::EM_Use() {
    IsAnim = true;
    SendFunctions::ETC2_Send_Req_LuckyTicket_Use();
    // The lock ends by time, not by the reply: a slow answer does not hold the button, and several
    // replies can gather in pending_.
    co_await seconds(kUseSeconds);
    IsAnim = false;
}

void Panel_LuckyTicket::Receive_LuckyTicketUse(const SC_RST_LUCKY_TICKET_USE& reply) {
    pending_.push_back(reply);
    const ui::Layout& layout = view();
    layout.show("Effect_");
    if (const auto effect = layout.find<engine::Particles>("Effect_")) effect->play();
    playSound(SOUND_NUMBER::Snd_LuckyTicketReward);
    // A running routine finds the new entry by itself, since it loops until pending_ is empty; a
    // second one would credit prizes too early.
    if (!rewarding_.running()) rewarding_ = startRoutine(EM_Reward());
}

Routine Panel_LuckyTicket::EM_Reward() {
    while (!pending_.empty()) {
        // The wait comes before each prize: replies at 0 and 0.4 seconds are credited at about 1
        // and 2 seconds.
        co_await seconds(kEffectSeconds);
        // Copied, because the erase destroys the front entry, and removed before it is credited,
        // so creditPending cannot find it again.
        const SC_RST_LUCKY_TICKET_USE reply = pending_.front();
        pending_.erase(pending_.begin());
        SetUserInfo(reply);
    }
}

void Panel_LuckyTicket::creditPending() {
    rewarding_.stop();
    // The list is emptied before the first prize is credited, and the routine is already stopped,
    // so neither can pay an entry twice.
    const std::vector<SC_RST_LUCKY_TICKET_USE> due = std::exchange(pending_, {});
    for (const SC_RST_LUCKY_TICKET_USE& reply : due) SetUserInfo(reply);
}

void Panel_LuckyTicket::SetUserInfo(const SC_RST_LUCKY_TICKET_USE& reply) {
    const REWARD_INFO& prize = reply.RewardInfo_;
    if (minigames::addToBalance(prize.RewardType_, prize.RewardValue_)) return;
    PopupManager::GetInst()->ShowReward("", prize.RewardType_, prize.RewardValue_, {}, 2, 300);
}

void Panel_LuckyTicket::stopEffect() {
    if (!view().has("Effect_")) return;
    if (const auto effect = view().find<engine::Particles>("Effect_")) effect->stop();
    view().hide("Effect_");
}

void Panel_LuckyTicket::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_LuckyTicket::Hide() {
    // A prize on show is the player's: closing must not lose it.
    creditPending();
    stopEffect();
    // Closing within the 1.5 seconds must not leave the button locked for the next showing.
    IsAnim = false;
    close();
}

}  // namespace zelk
