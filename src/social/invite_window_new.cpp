/*
 * Fills the invite tab from the settings that InviteManager holds and passes the share button on
 * to it. The tab keeps no data of its own.
 */
#include "social/invite_window_new.h"

#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "social/invite_manager.h"
#include "ui/text/format.h"

namespace zelk {

// The colour tags paint the heading yellow and set white again for the reward lines. Rewards of
// type NONE are skipped, so a list with nothing in it gives the heading alone.
std::string inviteRewardText(std::string_view heading, std::span<const REWARD_INFO> rewards) {
    std::string text = ui::format("[ffff00]{0}[ffffff]", heading);
    for (const REWARD_INFO& reward : rewards) {
        if (reward.RewardType_ == REWARD_TYPE::NONE) continue;
        text += ui::format("\n  {0} : {1}", ConstFunctions::GetRewardTypeString(reward.RewardType_),
                           ConstFunctions::GetChipsShortStringForMark(reward.RewardValue_));
    }
    return text;
}

void InviteWindow_NEW::awake() {
    view_ = ui::Layout(node());
    view_.onClick("BTN_Share", this, &InviteWindow_NEW::BTN_Share);
}

void InviteWindow_NEW::Show() {
    node().setActive(true);
    // The texts are written on each Show, not while the tab stands open, so settings that arrive
    // later appear the next time it is shown.
    const SC_RST_INVITE_URL_NEW& settings = InviteManager::Instance().settings();
    view_.setText("Label_message_", tr(STRING_NUMBER::SHARE_LINK));
    view_.setText("Label_Invite_Explain_NEW", tr(STRING_NUMBER::INVITE_EXPLAIN_NEW));
    view_.setText("Label_Reward_1",
                  inviteRewardText(tr(STRING_NUMBER::WORD_RECOMMENDER), settings.Reward_List_Recommend_));
    view_.setText("Label_Reward_2",
                  inviteRewardText(tr(STRING_NUMBER::WORD_RECOMMENDED_PERSON), settings.Reward_List_Invitee_));
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("친구_초대");
}

void InviteWindow_NEW::Hide() {
    node().setActive(false);
}

void InviteWindow_NEW::BTN_Share() {
    InviteManager::Instance().BTN_Share();
}

}  // namespace zelk
