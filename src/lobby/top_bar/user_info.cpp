/*
 * Draws the lobby's top bar from UserInfoManager and decides how a change of money appears. Each
 * flying currency has a balance and a shown amount: when they differ, RefreshInfo either starts
 * EM_MoneyAnim or copies the balances over at once, and showMoney writes the labels. IsMoneyAnim
 * keeps a second flight from starting, and the routine compares once more at its end. awake has to
 * run before the refreshes, because they use the layout and the photo that it loads.
 */
#include "lobby/top_bar/user_info.h"

#include <algorithm>

#include "events/panel_treasure_chest.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/portraits.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/tables/panel_lobby_table_list_new.h"
#include "lobby/top_bar/bank_line.h"
#include "lobby/top_bar/panel_item_navigation.h"
#include "net/web/qv_download_texture.h"
#include "platform/preferences.h"
#include "profile/image_selected_manager.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "purchase/bank/panel_bank.h"
#include "social/invite_manager.h"
#include "territory/view/panel_city_war_result.h"
#include "ui/picture.h"
#include "ui/slider.h"
#include "widgets/money/currencies.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

// A count of coupons is a few digits, where tokens run to millions: the coupon plate is as short as its count needs,
// and the chip plate beside it takes up the room, so that the bar keeps its gaps.
void fitTokenPlate(const ui::Layout& view, bool tokens) {
    constexpr float kCouponShorterBy = 90;
    const Ref<ui::Widget> plate = view.find<ui::Widget>("Plate_Token");
    const Ref<ui::Widget> chips = view.find<ui::Widget>("Plate_Chip");
    // As the layout draws it, for tokens; read before the first change.
    static const float tokenWidth = plate->width();
    const float width = tokens ? tokenWidth : tokenWidth - kCouponShorterBy;
    // With the same width nothing would move, so the repeated calls from showMoney stop here
    // without touching the layout.
    if (plate->width() == width) return;
    const float moved = plate->width() - width;
    // The plate keeps its right edge. If the token width is 300 and x is 500, the edge is at 650;
    // the coupon plate becomes 210 wide with its centre at 545, and the chip plate moves right by
    // 90. On the way back to tokens `moved` is -90, which undoes both.
    const float right = plate->node().position().x + plate->width() / 2;
    plate->setWidth(width);
    plate->node().setPosition({right - width / 2, plate->node().position().y, 0});
    chips->node().setPosition(chips->node().position() + Vec3(moved, 0, 0));
}

constexpr std::string_view kFirstTouchKey = "FirstTouch_UserInfo";

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

// True only if every flying currency matches; a loss breaks the match just as a gain does.
bool showsTheBalances() {
    return std::ranges::all_of(
        kFlyingCurrencies, [](const FlyingCurrency& money) { return user().*money.shown == user().*money.balance; });
}

// Catches up without a flight: showsTheBalances holds afterwards, until a balance changes again.
void takeTheBalances() {
    for (const FlyingCurrency& money : kFlyingCurrencies) user().*money.shown = user().*money.balance;
}

bool isGainShownElsewhere() {
    const auto lobby = LobbyEventReceiver::GetInst();
    return lobby->IsPanel_MiniSlot_NewShowing() || isWindowOpen<Panel_TreasureChest>() || isWindowOpen<Panel_Bank>() ||
           isWindowOpen<Panel_CityWarResult>();
}

void showItemNavigation() {
    sharedWindow<Panel_ItemNavigation>().Show();
}

}  // namespace

void UserInfo::awake() {
    view_ = ui::Layout::load(node(), "lobby/top_bar");
    photo_ = view_.node("Photo").add<QvDownLoadTexture>();
    // OnClick_UserInfo_Detail stores 1 under this key, which keeps the hint away the next time the
    // bar is loaded.
    view_.show("FirstTouchHint", platform::preferences().getInt(kFirstTouchKey) == 0);
    view_.onClick("BTN_UserInfo_Detail", this, &UserInfo::OnClick_UserInfo_Detail);
    view_.onClick("BTN_Picture", this, [] { ImageSelectedManager::Instance().OpenAlbum(PHOTO_UPLOAD_TYPE::USER); });
    for (const std::string_view plate : {"Plate_Chip", "Plate_Gem", "Plate_ZelkPoint", "Plate_Bank"}) {
        view_.onClick(plate, this, [] { showItemNavigation(); });
    }
    view_.onClick("Plate_Token", this, &UserInfo::OnBTN_ShowItemNavigation_Token);
    bindMoney();
}

// Tells the flight window which plate belongs to each currency. The widget's name is built from
// the table, so a currency named "Gem" needs a "Plate_Gem" in the layout.
void UserInfo::bindMoney() {
    Panel_MoneyAnim& flight = sharedWindow<Panel_MoneyAnim>();
    for (const FlyingCurrency& money : kFlyingCurrencies) {
        flight.registerCounter(money.type, view_.find<ui::Widget>(fmt::format("Plate_{}", money.name)));
    }
    flight.shownAmountChanged.connect(this, &UserInfo::showMoney);
    // Without a lobby receiver the answer is false.
    flight.IsPanel_MiniSlot_NewShowing = [] {
        const auto lobby = LobbyEventReceiver::GetInst();
        return lobby && lobby->IsPanel_MiniSlot_NewShowing();
    };
    // The count in the signal is ignored, because showMoney reads the coupons from UserInfoManager
    // itself.
    appSignals().couponCountChanged.connect(this, [this](int32_t) { showMoney(); });
}

void UserInfo::RefreshAll() {
    RefreshInfo();
    showPlayer();
    RefreshPhoto();
    if (const auto profile = ifOpen<Panel_UserInfoManager>()) profile->RefreshInfo();
}

void UserInfo::RefreshInfo() {
    // Nothing is lost by leaving here: the running EM_MoneyAnim compares the amounts again when it
    // ends.
    if (IsMoneyAnim) return;
    // An account whose chips were never shown takes its balances at once; otherwise all that it
    // owns would be treated as a fresh change.
    const bool firstTime = user().REM_Chip_ == AccountState::kNeverShown;
    if (!firstTime && !showsTheBalances() && !isGainShownElsewhere()) {
        // Leaves the shown amounts behind the balances on purpose, so that a later call, once the
        // flag is clear, can still fly in the whole difference.
        if (user().IsRewardReceiveAll) return;
        // An inactive bar starts no flight, and falls through to take the balances at once.
        if (node().activeInHierarchy()) {
            showMoney();
            startRoutine(EM_MoneyAnim());
            return;
        }
    }
    takeTheBalances();
    showMoney();
}

// Holds IsMoneyAnim for the length of the flight. onDisable clears the flag as well, so that a
// flight cut short does not block every later RefreshInfo.
Routine UserInfo::EM_MoneyAnim() {
    IsMoneyAnim = true;
    // A gain that flies behind the door of a change of scene would be counted where nobody sees it.
    co_await until([] { return !NaviManagerManager::GetInst()->isDoorShowing(); });
    co_await sharedWindow<Panel_MoneyAnim>().StartAnim();
    // Must be cleared before the check at the end, since RefreshInfo returns at once while it is
    // set.
    IsMoneyAnim = false;
    showMoney();
    // The player's money may now allow a room that was covered before, or the reverse.
    if (const auto tables = ifOpen<Panel_LobbyTableList_NEW>()) tables->Set_Panel_LimitBlock();

    // What changed in the meantime was not allowed to interrupt.
    co_await nextFrame();
    if (!showsTheBalances()) RefreshInfo();
}

void UserInfo::showMoney() {
    using namespace ConstFunctions;
    // An amount below zero is written as 0.
    const auto shown = [](int64_t amount) { return std::max<int64_t>(amount, 0); };
    const std::string chips = GetChipsString(shown(user().REM_Chip_));
    view_.setText("Label_Money", ConstValues::IsKoreanEdition() ? chips : ui::format("$ {0}", chips));
    view_.setText("Label_Gem", GetChipsString(shown(user().REM_Gem_)));
    view_.setText("Label_ZelkPoint", GetStringWith3Dot(shown(user().REM_ZelkPoint_)));

    // One plate serves both kinds: tokens for a player who uses them, coupons for the others.
    // Icon, label and width all follow this one flag and have to change together.
    const bool tokens = user().isUseChip2();
    view_.show("Icon_Token", tokens);
    view_.show("Icon_Coupon", !tokens);
    view_.setText("Label_Token_Coupon", GetChipsString(tokens ? shown(user().REM_Chip2_) : user().CouponCount_));
    fitTokenPlate(view_, tokens);
    showBankLine(view_);
}

void UserInfo::showPlayer() {
    view_.setText("Label_Name", user().UserNick_);
    view_.setText("Label_Level", std::to_string(user().Level_));

    // Multiplying before the integer division keeps the fraction: 45 of 180 gives 4500 / 180 = 25,
    // where 45 / 180 would give 0. A maximum of 0 yields 0 instead of a division by zero, and
    // surplus experience stops at 100.
    const int64_t percent =
        user().MaxExp_ > 0 ? std::clamp<int64_t>(int64_t{100} * user().Exp_ / user().MaxExp_, 0, 100) : 0;
    view_.find<ui::ProgressBar>("Bar_Exp")->setValue(static_cast<float>(percent) / 100);
    view_.setText("Label_Exp", fmt::format("{}%", percent));

    const Ref<ui::Sprite> flag = view_.find<ui::Sprite>("Sprite_Flag");
    const std::string_view nation = ConstValues::GeoIP_country_code3(user().NationCode_);
    flag->setSprite(flag->has(nation) ? nation : "AAA");
}

// The sprite is set for every code, and an uploaded photo is drawn in addition. On a change back
// to a stock portrait the earlier photo has to be removed, or it would stay.
void UserInfo::RefreshPhoto() {
    const int code = user().PhotoUpload_;
    view_.setSprite("Sprite_Avatar", portraits::spriteOf(code));

    if (code == portraits::kUploadedPhoto) {
        photo_->url = ConstFunctions::GetUserPicURL(user().UserID_, user().FolderName_);
        photo_->DrawPhoto(false);
    } else {
        photo_->RemovePhoto();
    }
    // An open profile may belong to somebody else, whose photo must not be replaced with the
    // player's.
    if (const auto profile = ifOpen<Panel_UserInfoManager>(); profile && profile->showsPlayer()) {
        profile->RefreshPhoto(code, user().UserID_, user().FolderName_);
    }
}

void UserInfo::OnClick_UserInfo_Detail() {
    if (view_.node("FirstTouchHint").activeSelf()) platform::preferences().setInt(kFirstTouchKey, 1);
    view_.hide("FirstTouchHint");

    PopupManager::GetInst()->OnOffWaitCircle(true);
    // Set before the request is sent, so that the reply finds its handler. The handler holds a Ref
    // to the bar and tests it, so a reply that comes after the bar is gone opens nothing.
    Manager_ETC::Instance().onUserDataDetail_NEW = [bar = Ref<UserInfo>(*this)](const SC_RST_USER_INFO& record) {
        if (bar) sharedWindow<Panel_UserInfoManager>().Show_Lobby(record);
    };
    SendFunctions::ETC_Send_User_Data_Detail_NEW(user().UserID_);
}

void UserInfo::OnBTN_ShowItemNavigation_Token() {
    // For a player without tokens this plate shows coupons, and it responds only while invitations
    // are in use.
    if (user().isUseChip2() || InviteManager::Instance().IsUse()) showItemNavigation();
}

}  // namespace zelk
