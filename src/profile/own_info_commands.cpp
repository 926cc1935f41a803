/*
 * Copies the server's messages about the player's own account into UserInfoManager, one handler
 * for each message type. Handlers for the profile, the other money, the membership and a granted
 * review bonus emit userInfoChanged once their values are stored, so that listeners read the new
 * ones. Marks, bet types, reward offers and table rules are stored without a signal. The profile
 * also moves the login on, as it sets LoginSucceed_ and sends further requests.
 */
#include <algorithm>

#include "foundation/app_signals.h"
#include "foundation/const_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "net/command.h"
#include "profile/profile_routes.h"
#include "profile/protocol/own_info_records.h"
#include "profile/protocol/profile_requests.h"
#include "purchase/refill/panel_refill.h"
#include "social/protocol/facebook_requests.h"

namespace zelk {
namespace {

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// Some fields change their name on the way: Gold_ becomes Gem_, Rank_YesterDay_ becomes
// CouponCount_ and UserType_ becomes LoginType_. Match them by these lines and not by name.
void storeProfile(const SC_RST_MYINFO& info, AccountState& account) {
    account.UserNick_ = info.Name_;
    account.NationCode_ = info.NationCode_;
    account.Level_ = info.Level_;
    account.Exp_ = info.Exp_;
    account.MaxExp_ = info.MaxExp_;
    account.Gem_ = info.Gold_;
    account.Chip_ = info.Chip_;
    account.WinCount_ = info.WinCount_;
    account.LoseCount_ = info.LoseCount_;
    // The picture code that Panel_ChangeAvatar opens on and compares the player's choice with.
    account.PhotoUpload_ = info.PhotoUpload_;
    account.CouponCount_ = info.Rank_YesterDay_;
    account.Free_Spin_Count_ = info.Free_Spin_Count_;
    account.RankPoint_Season_ = info.RankPoint_Season_;
    account.FolderName_ = info.FolderName_;
    account.DailyBonus_ = info.DailyBonus_;
    account.GetRivewBonus_ = info.ReviewBonus_;
    account.LevelUPBonus_ = info.LevelUpBonus_;
    account.LoginType_ = info.UserType_;
    account.BuyCount_ = info.BuyCount_;
    account.AuthUnixTime_ = info.AuthUnixTime_;
    account.WinChip_Daily_ = info.WinChip_Daily_;
    account.MaxLoseChip_Daily_ = info.MaxLoseChip_Daily_;
}

void onProfile(const SC_RST_MYINFO& info) {
    storeProfile(info, user());
    // Set before the signal and the requests, so that whatever they run already sees the login as
    // done.
    user().LoginSucceed_ = true;
    SendFunctions::ETC_Send_Facebook_Friends();
    appSignals().userInfoChanged.emit();
    SendFunctions::Send_Req_InfoStep1();
}

void onOtherMoney(const SC_RST_MYINFO_2& info) {
    user().ZelkPoint_ = info.ZelkPoint_;
    user().Chip2_ = info.Chip2_;
    appSignals().userInfoChanged.emit();
}

void onMembership(const SC_RST_MY_INFO_ETC& info) {
    user().MemberShip_ = info.MemberShip_;
    // Seconds as counted when the server sent them; nothing here notes when they arrived.
    user().MemberShip_Left_Sec_ = info.MemberShip_Left_Sec_;
    appSignals().userInfoChanged.emit();
}

void onMarks(const SC_MY_MARK& marks) {
    user().Marks_ = marks.Marks_;
}

void onBetTypes(const SC_BET_TYPE_FOR_GAME& types) {
    user().BetTypes_ = types.BetTypes_;
}

void onRewardOffers(const SC_RST_REVIEW_AD_INFO& offers) {
    user().ReviewOn_ = offers.ReviewOn_;
    user().ReviewBonusAmount_ = offers.ReviewReward_;
    user().DirectVideoReward_ = offers.DirectReward_;
    user().Direct_Term_Min_ = offers.Direct_Term_Min_;
}

void onReviewBonus(const SC_RST_REVIEW_BONUS& bonus) {
    // Also after a refusal, so that it is not asked for again.
    user().GetRivewBonus_ = 1;
    // Comes after the flag and before the result is looked at, so an open refill window is updated
    // for a refusal too.
    if (const auto refill = ifOpen<Panel_Refill>()) refill->SettingAdSprite();
    if (bonus.Result_ != 0) return;
    // ResultChip_ replaces the chips as a new total, while BonusChip_ serves only the message. A
    // bonus of 0 therefore still updates the total, but tells the player nothing.
    user().Chip_ = bonus.ResultChip_;
    appSignals().userInfoChanged.emit();
    if (bonus.BonusChip_ <= 0) return;
    tell(tr(STRING_NUMBER::GOT_REVIEW_BONUS, ConstFunctions::GetStringWith3Dot(bonus.BonusChip_)));
}

void onTableChangeRules(const SC_RST_CHANGE_TABLE_INSIDE_INFO& rules) {
    // Only 1 means able; 0, 2 or any other byte gives false. The target is written from its start
    // without a length check, so it must hold at least as many entries as IsAble_.
    std::ranges::transform(rules.IsAble_, user().IsAble_TableChange.begin(), [](uint8_t able) { return able == 1; });
}

using Execute_SC_RST_MYINFO = Command<SC_RST_MYINFO, &onProfile>;
using Execute_SC_RST_MYINFO_2 = Command<SC_RST_MYINFO_2, &onOtherMoney>;
using Execute_SC_RST_MY_INFO_ETC = Command<SC_RST_MY_INFO_ETC, &onMembership>;
using Execute_SC_MY_MARK = Command<SC_MY_MARK, &onMarks>;
using Execute_SC_BET_TYPE_FOR_GAME = Command<SC_BET_TYPE_FOR_GAME, &onBetTypes>;
using Execute_SC_RST_REVIEW_AD_INFO = Command<SC_RST_REVIEW_AD_INFO, &onRewardOffers>;
using Execute_SC_RST_REVIEW_BONUS = Command<SC_RST_REVIEW_BONUS, &onReviewBonus>;
using Execute_SC_RST_CHANGE_TABLE_INSIDE_INFO = Command<SC_RST_CHANGE_TABLE_INSIDE_INFO, &onTableChangeRules>;

}  // namespace

// A handler gets its messages only through this list: a new one needs a Command alias above and a
// place here.
RouteTable ownInfoRoutes() {
    return routesOf<Execute_SC_RST_MYINFO, Execute_SC_RST_MYINFO_2, Execute_SC_RST_MY_INFO_ETC, Execute_SC_MY_MARK,
                    Execute_SC_BET_TYPE_FOR_GAME, Execute_SC_RST_REVIEW_AD_INFO, Execute_SC_RST_REVIEW_BONUS,
                    Execute_SC_RST_CHANGE_TABLE_INSIDE_INFO>();
}

}  // namespace zelk
