/*
 * Draws the list of ways to free chips and passes a tap on to the feature behind the row. The
 * panel makes one row per kind a single time, then redraws by running Set on each, which also
 * hides the rows whose feature is off. A row keeps its done state in the view itself: the check
 * mark decides whether a tap counts. Between redraws the video and push rows refresh their own
 * countdowns. While shown, the panel listens to two managers through callbacks that capture it, so
 * they must be cleared when it goes away.
 */
#include "purchase/panel_free_chip.h"

#include "engine/core/clock.h"
#include "events/panel_quests.h"
#include "events/push_event_manager.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/services/ad_networks.h"
#include "foundation/services/advertisement_records.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "purchase/refill/refill_offers.h"
#include "purchase/shop_free_chip.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

using Kind = FreeChipListItem::FREE_CHIP_TYPE;

// Display only: the install row prints it as its "Max" amount, and nothing here credits it.
constexpr int64_t kInstallMaximum = 100'000'000;
constexpr float kDoneAlpha = 0.4f;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kMinutesShownFrom = 120;

// The table of these is indexed by kind, so its order must follow FREE_CHIP_TYPE.
struct Look {
    Color top;
    Color bottom;
    const char* icon;
};

constexpr Color rgb(int r, int g, int b) {
    return ConstFunctions::GetColorFromRGB(r, g, b);
}

// By kind; the two offer walls show their logos instead of an icon.
const std::array<Look, FreeChipListItem::kKinds> kLooks{{
    {rgb(178, 255, 0), rgb(204, 190, 0), "lobby/icon_invite"},
    {rgb(78, 188, 15), rgb(82, 176, 18), "lobby/icon_free"},
    {rgb(82, 180, 176), rgb(49, 216, 216), "lobby/icon_video"},
    {rgb(0, 166, 234), rgb(0, 132, 197), "lobby/icon_free"},
    {rgb(0, 166, 234), rgb(0, 132, 197), "lobby/icon_free"},
    {rgb(172, 125, 221), rgb(122, 190, 116), ""},
    {rgb(0, 166, 234), rgb(0, 132, 197), ""},
}};

// Kinds 0 to 4, outside and inside the Korean editions.
constexpr std::array<const char*, 5> Reward_{"Chips - {0}", "Chips - {0}", "Chips - {0}", "Max - {0}", ""};
constexpr std::array<const char*, 5> Reward_KR_{"Chips, Tokens - {0}", "Chips, Tokens - {0}", "Chips, Tokens - {0}",
                                                "Max - {0}", ""};

// Kinds 5 and 6 have no format, and at() would throw for them; their rows set a fixed text
// instead. Slot 4 is empty because the push row builds its text from the event's reward.
std::string rewardText(int kind, int64_t amount) {
    const auto& formats = ConstValues::IsKoreanEdition() ? Reward_KR_ : Reward_;
    return ui::format(formats.at(static_cast<size_t>(kind)), ConstFunctions::GetChipsString(amount));
}

ADVERTISEMENT_TYPE useOf(ADVERTISEMENT_CHANNEL channel) {
    return Manager_ETC::Instance().SC_RST_ADVERTISEMENT_USE_.use(channel);
}

// One channel set to OFFERWAL or BOTH is enough to keep the install row in the list.
bool anyOfferWall() {
    for (const ADVERTISEMENT_TYPE use : Manager_ETC::Instance().SC_RST_ADVERTISEMENT_USE_.Use_) {
        if (use == ADVERTISEMENT_TYPE::OFFERWAL || use == ADVERTISEMENT_TYPE::BOTH) return true;
    }
    return false;
}

// Rows are named by kind; the two offer walls sort first.
std::string rowName(int kind) {
    // Names are compared as text, and a prefix sorts before the longer string: "00", then "000",
    // then "0000" to "0004" for the other kinds.
    if (kind == static_cast<int>(Kind::TAPJOY)) return "00";
    if (kind == static_cast<int>(Kind::TNK)) return "000";
    return ui::format("{0:D4}", kind);
}

int64_t nowSecond() {
    return SettingInfoManager::NowTick();
}

}  // namespace

std::string FreeChipListItem::waitText(int64_t seconds) {
    // 3725 seconds give "1h 2m", the odd seconds dropped. Hours are not turned into days: 90000
    // seconds give "25h 0m".
    if (seconds >= kSecondsPerHour) return ui::format("{0}h {1}m", seconds / kSecondsPerHour, (seconds / 60) % 60);
    if (seconds >= kMinutesShownFrom) return ui::format("{0}m {1}s", seconds / 60, seconds % 60);
    return tr(STRING_NUMBER::WORD_LESS_THAN_MINUTE, 1);
}

// Must run before Set or a tap, since both use row_ without a check; only update tests it.
void FreeChipListItem::bind(Panel_FreeChip& list, const ui::Layout& view) {
    list_ = &list;
    row_ = view.root();
    view.onClick("BTN_Open", this, [this] { OnBTN_Open(); });
}

// The check mark is the only record of being done, and isDone reads it back. Showing or hiding it
// therefore also blocks or allows taps, not just the look.
void FreeChipListItem::markDone(bool done) {
    const ui::Layout view(*row_);
    view.show("Check_", done);
    view.node("Sprite_BG_").setAlpha(done ? kDoneAlpha : 1.0f);
}

bool FreeChipListItem::isDone() const {
    return ui::Layout(*row_).node("Check_").activeSelf();
}

// Draws the row afresh for a kind and may be called again at will. The row is switched on first,
// so one that an earlier call hid can come back; the first switch picks the title, the second
// fills in the reward and progress or hides the row again.
void FreeChipListItem::Set(int kind) {
    const ui::Layout view(*row_);
    const UserInfoManager& user = UserInfoManager::Instance();
    const Manager_ETC& etc = Manager_ETC::Instance();
    row_->setActive(true);
    // Stored because update and OnBTN_Open choose their branch by it.
    Type_ = kind;
    const Look& look = kLooks.at(static_cast<size_t>(kind));
    view.find<ui::Sprite>("Sprite_Gradient_Top_")->setColor(look.top);
    view.find<ui::Sprite>("Sprite_Gradient_Bottom_")->setColor(look.bottom);
    const auto type = static_cast<Kind>(kind);
    view.show("Sprite_Icon_Tapjoy", type == Kind::TAPJOY);
    view.show("Sprite_Icon_TNK", type == Kind::TNK);
    const bool logo = type == Kind::TAPJOY || type == Kind::TNK;
    view.show("Sprite_Icon_", !logo);
    if (!logo) view.setSprite("Sprite_Icon_", look.icon);

    switch (type) {
        case Kind::INVITE_FRIEND: view.setText("Label_Title_", tr(STRING_NUMBER::INVITE_FRIEND)); break;
        case Kind::REFILL:
            view.setText("Label_Title_", tr(STRING_NUMBER::WORD_FREE_CHIP_REFILL_EXPLAIN, user.Level_));
            break;
        case Kind::VIDEO: view.setText("Label_Title_", tr(STRING_NUMBER::WORD_FREE_CHIP_VIDEO_EXPLAIN)); break;
        case Kind::INSTALL: view.setText("Label_Title_", tr(STRING_NUMBER::WORD_FREE_CHIP_INSTALL_EXPLAIN)); break;
        case Kind::PUSHALARM:
            view.setText("Label_Title_", tr(STRING_NUMBER::WORD_FREE_CHIP_PUSHALARM_EXPLAIN,
                                            PushEventManager::Instance().SC_PUSH_EVENT_INFO_.Days_));
            break;
        case Kind::TAPJOY: view.setText("Label_Title_", tr(STRING_NUMBER::FREE_REFILL) + "1"); break;
        case Kind::TNK: view.setText("Label_Title_", tr(STRING_NUMBER::FREE_REFILL) + "2"); break;
    }
    // Rows are reused from one redraw to the next, so the last mark, count and time are cleared
    // before the kind sets its own.
    markDone(false);
    view.hide("Label_Count_");
    view.hide("Label_Time_");

    switch (type) {
        case Kind::INVITE_FRIEND:
            // Needs both the invite event and the buddy feature to be on.
            if (!InviteManager::Instance().IsUse() || BuddyManager::Instance().IsUse_ != 1)
                return row_->setActive(false);
            view.setText("Label_Reward_", rewardText(kind, InviteManager::Instance().RewardValue()));
            return;
        case Kind::REFILL: {
            view.setText("Label_Reward_", rewardText(kind, user.RefillAmount_));
            view.show("Label_Count_");
            // The label shows refills used, not left: a total of 5 with 2 left reads "3/5", and
            // with tokens in use and 1 of 2 left it reads "3/5(1/2)".
            const int32_t chipsUsed = user.TotalRefillCount_ - user.LeftRefillCount_;
            const int32_t tokensUsed = user.TotalRefillCount_Token_ - user.LeftRefillCount_Token_;
            const bool tokens = user.isUseChip2();
            view.setText("Label_Count_", tokens ? ui::format("{0}/{1}({2}/{3})", chipsUsed, user.TotalRefillCount_,
                                                             tokensUsed, user.TotalRefillCount_Token_)
                                                : ui::format("{0}/{1}", chipsUsed, user.TotalRefillCount_));
            // With tokens in use the row stays open until both kinds of refill are spent: 0 chip
            // refills and 1 token refill left is not done.
            markDone(user.LeftRefillCount_ == 0 && (!tokens || user.LeftRefillCount_Token_ == 0));
            return;
        }
        case Kind::VIDEO:
            if (!etc.IsADVERTISEMENT_USE()) return row_->setActive(false);
            view.show("Label_Count_");
            view.setText("Label_Count_",
                         ui::format("{0}/{1}", etc.ADVERTISEMENT_CurCnt(), Manager_ETC::ADVERTISEMENT_MaxCnt));
            // Either a spent count or a running wait closes the row. update applies the same two
            // tests, so it can reopen the row without another Set.
            markDone(!etc.IsADVERTISEMENT_TOTAL_COUNT() || !refill::videoWaitPassed());
            view.setText("Label_Reward_", rewardText(kind, user.DirectVideoReward_));
            // No real second equals -1, so the next update draws the time label, hidden above,
            // without waiting for the second to change.
            second_ = -1;
            return;
        case Kind::INSTALL:
            if (!anyOfferWall()) return row_->setActive(false);
            view.setText("Label_Reward_", rewardText(kind, kInstallMaximum));
            return;
        case Kind::PUSHALARM: {
            const SC_PUSH_EVENT_INFO& event = PushEventManager::Instance().SC_PUSH_EVENT_INFO_;
            if (!PushEventManager::Instance().IsUse()) return row_->setActive(false);
            // From here to the end of the case, kind is the reward's type and hides the row's own
            // kind of the same name.
            const auto kind = static_cast<REWARD_TYPE>(event.RewardType_);
            view.setText("Label_Reward_", kind == REWARD_TYPE::NONE
                                              ? std::string{}
                                              : ui::format("{0} - {1}", rewardWord(kind),
                                                           ConstFunctions::GetChipsString(event.RewardValue_)));
            second_ = -1;
            return;
        }
        case Kind::TAPJOY:
        case Kind::TNK:
            if (useOf(type == Kind::TAPJOY ? ADVERTISEMENT_CHANNEL::TAPJOY : ADVERTISEMENT_CHANNEL::TNK) ==
                ADVERTISEMENT_TYPE::NONE) {
                return row_->setActive(false);
            }
            view.setText("Label_Reward_", tr(STRING_NUMBER::WORD_MAXIMUM_AMOUNT));
            return;
    }
}

// The video row counts down to the next video, and the push row to its next reward, once a second.
void FreeChipListItem::update() {
    const auto type = static_cast<Kind>(Type_);
    // The other kinds show nothing that changes with time, and row_ is null until bind has run.
    if ((type != Kind::VIDEO && type != Kind::PUSHALARM) || !row_ || !row_->activeInHierarchy()) return;
    const int64_t now = nowSecond();
    // Limits the drawing below to once per second, however often update runs.
    if (now == second_) return;
    second_ = now;
    const ui::Layout view(*row_);
    if (type == Kind::PUSHALARM) {
        // The row takes taps while it waits: a tap also switches the alerts on.
        const PushEventManager& push = PushEventManager::Instance();
        const int64_t left = secondsUntilPushReward();
        // A time is shown only when no reward is ready, a next reward time is set and that time is
        // still ahead.
        const bool waiting = !push.IsReward() && push.SC_PUSH_EVENT_INFO_.NextRewardTime_ > 0 && left > 0;
        view.show("Label_Time_", waiting);
        if (waiting) view.setText("Label_Time_", waitText(left));
        return;
    }
    const bool waited = refill::videoWaitPassed();
    // Once the wait is over and views remain, the mark is cleared here, which makes the row take
    // taps again.
    if (waited && Manager_ETC::Instance().IsADVERTISEMENT_TOTAL_COUNT()) {
        view.node("Sprite_BG_").setAlpha(1.0f);
        view.hide("Check_");
        view.hide("Label_Time_");
        return;
    }
    // Reached while the wait runs or when the count is spent. In the second case with the wait
    // over, the mark shows without a time.
    view.show("Check_");
    view.show("Label_Time_", !waited);
    if (!waited) view.setText("Label_Time_", waitText(refill::secondsUntilNextVideo()));
}

void FreeChipListItem::OnBTN_Open() {
    if (isDone()) return;
    const auto type = static_cast<Kind>(Type_);
    if (type != Kind::INVITE_FRIEND && type != Kind::INSTALL) playSound(SOUND_NUMBER::CLICK);
    // Refill, video and push leave the list open behind them; the other kinds close it.
    switch (type) {
        case Kind::INVITE_FRIEND:
            list_->Hide();
            if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Family_Buddy_Invite();
            return;
        case Kind::REFILL: return PopupManager::GetInst()->ShowHideRefill();
        case Kind::VIDEO: return DirectVideo();
        case Kind::INSTALL: PopupManager::GetInst()->Show_FreeChip(); return list_->Hide();
        case Kind::PUSHALARM: return PushAlarm();
        case Kind::TAPJOY:
            // The list closes whether the wall opened or only the message was shown.
            if (QvTapjoyManager::GetInst()->bLoaded()) {
                QvTapjoyManager::GetInst()->ShowOfferWall();
            } else {
                tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
            }
            return list_->Hide();
        case Kind::TNK:
            if (TNKManager::GetInst()->IsReadyOfferwal()) {
                TNKManager::GetInst()->ShowOfferWall2();
            } else {
                tell(STRING_NUMBER::NOT_AVAILABLE_TEMP);
            }
            return list_->Hide();
    }
}

// The alerts are switched on even when the event has no reward. The return comes before the wait
// circle because no request is sent then, so there is no reply to wait for.
void FreeChipListItem::PushAlarm() {
    SettingInfoManager& settings = SettingInfoManager::Instance();
    settings.SetPushAlertEnable(SettingInfoManager::PushAlert::General, true);
    settings.SetPushAlertEnable(SettingInfoManager::PushAlert::Night, true);
    if (PushEventManager::Instance().SC_PUSH_EVENT_INFO_.RewardType_ == 0) return;
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::Send_PushEvent_Check();
}

// The wait is not asked again: the row is done, and takes no tap, while it runs.
void FreeChipListItem::DirectVideo() {
    const Manager_ETC& etc = Manager_ETC::Instance();
    if (!etc.IsADVERTISEMENT_USE() || !etc.IsADVERTISEMENT_TOTAL_COUNT()) return;
    // The chosen channel is tried first and the other stands in when it is not ready. With neither
    // ready, a UNITY_ADS choice ends in a Tapjoy preload, while a TAPJOY choice ends with nothing
    // shown.
    switch (static_cast<ADVERTISEMENT_CHANNEL>(etc.Get_ADVERTISEMENT_CHANNEL())) {
        case ADVERTISEMENT_CHANNEL::TAPJOY:
            return QvTapjoyManager::GetInst()->IsReadyVideo() ? TAPJOY_VideoShow() : UNITY_ADS_VideoShow();
        case ADVERTISEMENT_CHANNEL::UNITY_ADS:
            return UNITADManager::GetInst()->IsReady() ? UNITY_ADS_VideoShow() : TAPJOY_VideoShow();
        default: return;
    }
}

// The view time is stored only past the ready check, so a tap that finds no ad leaves it
// unchanged.
void FreeChipListItem::UNITY_ADS_VideoShow() {
    if (!UNITADManager::GetInst()->IsReady()) return;
    UNITADManager::GetInst()->ShowAd();
    SettingInfoManager::Instance().SetLastDirectView();
}

void FreeChipListItem::TAPJOY_VideoShow() {
    const Ref<QvTapjoyManager> tapjoy = QvTapjoyManager::GetInst();
    // A tap that finds no video asks for a preload instead and does not touch the view time.
    if (!tapjoy->IsReadyVideo()) return tapjoy->PreLoad_DirectVideo();
    SettingInfoManager::Instance().SetLastDirectView();
    tapjoy->ShowDirectPlay();
}

void Panel_FreeChip::bind(const ui::Layout& view) {
    view.onClick("BTN_Exit", this, &Panel_FreeChip::OnBTN_Exit);
}

// The window is opened first because Refesh returns at once on a closed one, which would leave
// newly built rows unset.
void Panel_FreeChip::Show() {
    open();
    Build_List();
    Manager_ETC::Instance().onAdvertisementCount_ = [this] { Refesh(); };
    PushEventManager::Instance().onPushEventStatus_ = [this] { Refesh(); };
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("무료칩");
}

void Panel_FreeChip::Build_List() {
    // Rows are kept for the panel's life; without this check a second Show would add another set
    // to the table.
    if (!FreeChipItem_List_.empty()) return;
    const ui::Layout& layout = view();
    Node& table = layout.node("UITable_List_");
    for (int kind = 0; kind < FreeChipListItem::kKinds; ++kind) {
        const ui::Layout row = layout.instantiate("FreeChipListItem", table);
        // The name must be set before the grid is laid out, since it is the sort key.
        row.root().setName(rowName(kind));
        FreeChipListItem& item = row.root().add<FreeChipListItem>();
        item.bind(*this, row);
        FreeChipItem_List_[kind] = item;
    }
    if (const auto grid = layout.find<ui::Grid>("UITable_List_")) {
        grid->order = [](const Node& a, const Node& b) { return a.name() < b.name(); };
    }
    Refesh();
}

// The grid is laid out after all the rows are set, because Set decides which are active. The
// scroll view is reset each time too, so a counted video or a push status change also loses the
// player's place in the list.
void Panel_FreeChip::Refesh() {
    if (!isOpen()) return;
    for (auto& [kind, item] : FreeChipItem_List_) item->Set(kind);
    const ui::Layout& layout = view();
    if (const auto grid = layout.find<ui::Grid>("UITable_List_")) grid->reposition();
    if (const auto scroll = layout.find<ui::ScrollView>("UIScrollView_")) scroll->resetPosition();
}

// The callbacks are dropped before the window hides, so neither manager calls into a panel that is
// no longer shown.
void Panel_FreeChip::Hide() {
    Manager_ETC::Instance().onAdvertisementCount_ = nullptr;
    PushEventManager::Instance().onPushEventStatus_ = nullptr;
    Window::Hide();
}

// Clears the same two callbacks as Hide; clearing them twice does no harm.
void Panel_FreeChip::onClosed() {
    Manager_ETC::Instance().onAdvertisementCount_ = nullptr;
    PushEventManager::Instance().onPushEventStatus_ = nullptr;
}

void Panel_FreeChip::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
