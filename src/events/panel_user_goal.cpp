/*
 * Runs a window of six tabs, each with its own page component. bind() looks up the nodes, attaches
 * the pages and wires the clicks, so it must run before anything that touches a page. Clicks and
 * the public Show methods meet in showTab(), which recolours the tab strip, hides the other pages,
 * records the index and shows the chosen page last; the attendance click alone opens another
 * window instead. The remaining methods pass refreshes on to a page, some of them only while the
 * window is open.
 */
#include "events/panel_user_goal.h"

#include "events/coupon_manager_etc.h"
#include "events/panel_attendance_week.h"
#include "events/panel_coupon.h"
#include "events/panel_daily.h"
#include "events/panel_lobby_collection_mission.h"
#include "events/panel_quests.h"
#include "events/protocol/period_event_records.h"
#include "events/special_mission_manager.h"
#include "events/special_mission_rows.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// An unchosen tab's face, dimmed as the other windows' tabs are.
constexpr Color kTabOff = Color::bytes(58, 58, 58);
constexpr Color kTabLit = Color::bytes(96, 96, 96);

// The values index kTabCaptions, kTabNodes, tabNodes_, Label_TAP_ and Button_TAP_ alike, so a new
// or moved tab must change in all of them and in kTabs.
enum Tab { kDaily, kDailyQuest, kWeeklyQuest, kCollectionMission, kCoupon, kSpecialMission };

// The length is deduced from the list, while Refresh_Text() reads kTabs entries, so each tab needs
// its caption here.
constexpr std::array kTabCaptions{STRING_NUMBER::DAILY_ATTEND_EVENT, STRING_NUMBER::DAILY_QUEST_TAP,
                                  STRING_NUMBER::WEEKLY_QUEST_TAP,   STRING_NUMBER::CM_TITLE2,
                                  STRING_NUMBER::PERIOD_EVENT_TITLE, STRING_NUMBER::WORD_SPECIAL_MISSION};
constexpr std::array<std::string_view, Panel_UserGoal::kTabs> kTabNodes{
    "Panel_Daily_",  "Panel_DailyQuest_",    "Panel_WeeklyQuest_", "Panel_LobbyCollectionMission_",
    "Panel_Coupon_", "Panel_SpecialMission_"};

bool periodEventExists() {
    return CouponManager_ETC::Instance().Result() != PERIOD_EVENT_STATE::NONE;
}

}  // namespace

void Panel_UserGoal::bind(const ui::Layout& view) {
    // Both lists are used by tab index, so the layout must yield kTabs of each, in the order of
    // Tab.
    Label_TAP_ = view.findAll<ui::Label>("Label_TAP_");
    Button_TAP_ = view.findAll<ui::Sprite>("Button_TAP_");
    Button_Copon_ = view.find("Button_Copon_");
    for (int i = 0; i < kTabs; ++i) tabNodes_[i] = view.find(kTabNodes[i]);
    Panel_Daily_ = tabNodes_[kDaily]->add<Panel_Daily>();
    Panel_DailyQuest_ = tabNodes_[kDailyQuest]->add<Panel_DailyQuest>();
    Panel_WeeklyQuest_ = tabNodes_[kWeeklyQuest]->add<Panel_WeeklyQuest>();
    Panel_LobbyCollectionMission_ = tabNodes_[kCollectionMission]->add<Panel_LobbyCollectionMission>();
    Panel_Coupon_ = tabNodes_[kCoupon]->add<Panel_Coupon>();
    Panel_SpecialMission_ = tabNodes_[kSpecialMission]->add<Panel_SpecialMission>();
    Button_SpecialMission_ = view.find("Button_SpecialMission_");
    // With every node off, no tab counts as shown yet. A node left on would make clickAndShow()
    // ignore the first click on its tab.
    for (Ref<Node>& tab : tabNodes_) tab->setActive(false);
    view.onClick("Tab_0", this, &Panel_UserGoal::OnBTN_Daily);
    view.onClick("Tab_1", this, &Panel_UserGoal::OnBTN_Quest);
    view.onClick("Tab_2", this, &Panel_UserGoal::OnBTN_Weekly);
    view.onClick("Tab_3", this, &Panel_UserGoal::OnBTN_CollectionMission);
    view.onClick("Button_Copon_", this, &Panel_UserGoal::OnBTN_Coupon);
    view.onClick("Button_SpecialMission_", this, &Panel_UserGoal::OnBTN_SpecialMission);
}

// Opens on the coupon tab while a period event exists, otherwise on the daily quests. The
// visibility of the two optional buttons is worked out again at each call.
void Panel_UserGoal::Show() {
    open();
    Refresh_Text();
    const SpecialMissionManager& special = SpecialMissionManager::Instance();
    Button_SpecialMission_->setActive(special.bSpecialMissionEnable_ && !special.missions().empty());
    if (periodEventExists()) {
        Button_Copon_->setActive(true);
        Show_Coupon();
        // Numbers already held are listed at once. A count of 0 sends a request behind the wait
        // circle, and does so at every Show() for a player who has none.
        if (CouponManager_ETC::Instance().IssuedNumberCount() != 0) {
            Panel_Coupon_->Rebuild_CouponNumberListItem();
        } else {
            PopupManager::GetInst()->OnOffWaitCircle(true, 60);
            SendFunctions::ETC_Send_MyIssuedList();
        }
    } else {
        Button_Copon_->setActive(false);
        ShowDailyQuest();
    }
    Adbrix_Manager::Adbrix_Retention_OpenQuest();
}

void Panel_UserGoal::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// Looks at the tab's node alone, not at the window, which is why isDailyShown() asks isOpen() as
// well. A missing node counts as not shown.
bool Panel_UserGoal::tabShown(int index) const {
    return tabNodes_[index] && tabNodes_[index]->activeSelf();
}

bool Panel_UserGoal::isDailyShown() const {
    return isOpen() && tabShown(kDaily);
}

// A click on the tab already shown does nothing, not even the sound. The public Show methods skip
// this test and show their page again.
void Panel_UserGoal::clickAndShow(int index) {
    if (tabShown(index)) return;
    playSound(SOUND_NUMBER::CLICK);
    showTab(index);
}

void Panel_UserGoal::OnBTN_Daily() {
    // The attendance tab opens the weekly popup over this window, which keeps its tab.
    if (tabShown(kDaily)) return;
    playSound(SOUND_NUMBER::CLICK);
    // showTab() is not called, so shownTab_ and the tab colours stay as they were. Within this
    // class only ShowDaily() brings up the attendance page itself.
    sharedWindow<Panel_AttendanceWeek>().Show();
}

void Panel_UserGoal::OnBTN_Quest() {
    clickAndShow(kDailyQuest);
}

void Panel_UserGoal::OnBTN_Weekly() {
    clickAndShow(kWeeklyQuest);
}

void Panel_UserGoal::OnBTN_CollectionMission() {
    clickAndShow(kCollectionMission);
}

void Panel_UserGoal::OnBTN_Coupon() {
    // The state is read again at the click, since the event may have ended after Show() turned the
    // button on. There is no tabShown() test here, so a click on the open coupon tab shows it
    // afresh.
    if (!periodEventExists()) return;
    playSound(SOUND_NUMBER::CLICK);
    Show_Coupon();
}

void Panel_UserGoal::OnBTN_SpecialMission() {
    clickAndShow(kSpecialMission);
}

void Panel_UserGoal::Add_BigLottoListItem() {
    Panel_Coupon_->Add_BigLottoListItem();
}

void Panel_UserGoal::Rebuild_BigLottoListItem() {
    Panel_Coupon_->Rebuild_BigLottoListItem();
}

void Panel_UserGoal::BigLotto_Pad_Hide() {
    Panel_Coupon_->Panel_Lotto_Hide();
}

void Panel_UserGoal::Rebuild_SpecialMission_List() {
    Panel_SpecialMission_->Rebuild_SpecialMission_List();
}

void Panel_UserGoal::Remove_SpecialMission_List(int64_t Seq) {
    // While the window is closed the removal is dropped, not kept for later, whereas a rebuild
    // reaches the page in either state.
    if (isOpen()) Panel_SpecialMission_->Remove_SpecialMission_List(Seq);
}

void Panel_UserGoal::Add_CouponNumberListItem() {
    Panel_Coupon_->Add_CouponNumberListItem();
}

void Panel_UserGoal::Rebuild_CouponNumberListItem() {
    Panel_Coupon_->Rebuild_CouponNumberListItem();
}

void Panel_UserGoal::Refresh_CouponText() {
    Panel_Coupon_->Refresh_Text();
}

void Panel_UserGoal::ShowDaily() {
    showTab(kDaily);
}

void Panel_UserGoal::ShowDailyQuest() {
    showTab(kDailyQuest);
}

void Panel_UserGoal::ShowWeeklyQuest() {
    showTab(kWeeklyQuest);
}

void Panel_UserGoal::Show_CollectionMission() {
    showTab(kCollectionMission);
}

void Panel_UserGoal::Show_Coupon() {
    showTab(kCoupon);
}

// The index must lie in 0 to kTabs - 1, as OnOff_Tap() uses it unchecked. For index 2, pages 0, 1,
// 3, 4 and 5 are put away before page 2 is shown.
void Panel_UserGoal::showTab(int index) {
    OnOff_Tap(index);
    for (int i = 0; i < kTabs; ++i) {
        if (i == index) continue;
        // The pages with a Hide() of their own are closed through it; the attendance page just has
        // its node switched off.
        if (i == kDailyQuest)
            Panel_DailyQuest_->Hide();
        else if (i == kWeeklyQuest)
            Panel_WeeklyQuest_->Hide();
        else if (i == kCollectionMission)
            Panel_LobbyCollectionMission_->Hide();
        else if (i == kCoupon)
            Panel_Coupon_->Hide();
        else if (i == kSpecialMission)
            Panel_SpecialMission_->Hide();
        else
            tabNodes_[i]->setActive(false);
    }
    // Set before the page's Show(), so code run from there already reads the new tab from
    // shownTab().
    shownTab_ = index;
    switch (index) {
        case kDaily: return Panel_Daily_->Show();
        case kDailyQuest: return Panel_DailyQuest_->Show();
        case kWeeklyQuest: return Panel_WeeklyQuest_->Show();
        case kCollectionMission: return Panel_LobbyCollectionMission_->Show();
        case kCoupon: return Panel_Coupon_->Show();
        case kSpecialMission: return Panel_SpecialMission_->Show();
        default: tabNodes_[index]->setActive(true);
    }
}

void Panel_UserGoal::OnOff_Tap(int index) {
    // House tabs: the chosen one gold, the others dimmed in the well. The attendance tab opens its popup
    // rather than a page, so while another tab is chosen it stays a shade lighter than the rest.
    int depth = 110;
    // Each tab takes two depths, its label just above its face: tab 0 gets 110 and 109, tab 1 gets
    // 108 and 107, tab 5 gets 100 and 99. The chosen tab's 170 and 169 lie above them all.
    for (int i = 0; i < kTabs; ++i, depth -= 2) {
        ui::setOrder(Label_TAP_[i]->node(), depth);
        Label_TAP_[i]->setColor(ui::color("mist"));
        ui::setOrder(Button_TAP_[i]->node(), depth - 1);
        Button_TAP_[i]->setColor(kTabOff);
    }
    // Must come after the loop, which dims this tab too, and before the chosen tab's colours,
    // which have to win when index is 0.
    Button_TAP_[0]->setColor(kTabLit);
    Label_TAP_[0]->setColor(ui::color("ivory"));
    ui::setOrder(Label_TAP_[index]->node(), 170);
    Label_TAP_[index]->setColor(ui::color("on-gold"));
    ui::setOrder(Button_TAP_[index]->node(), 169);
    Button_TAP_[index]->setColor(Color::white());
}

void Panel_UserGoal::Refresh_Text() {
    for (int i = 0; i < kTabs; ++i) Label_TAP_[i]->setText(tr(kTabCaptions[i]));
}

void Panel_UserGoal::Refresh_Qusest_List() {
    // The test is for the window, not the tab, so the list is refreshed even while another tab is
    // in front.
    if (isOpen()) Panel_DailyQuest_->Refresh_DailyQuest_List();
}

void Panel_UserGoal::Refresh_WeeklyQusest_List() {
    if (isOpen()) Panel_WeeklyQuest_->Refresh_WeeklyQuest_List();
}

void Panel_UserGoal::Refesh_Daily_Event_List() {
    if (isOpen()) Panel_Daily_->Refesh_Daily_Event_List();
}

void Panel_UserGoal::onDestroy() {
    // The page is empty until bind() has run, so a window destroyed earlier skips the call.
    if (Panel_Daily_) Panel_Daily_->DestroyList();
}

void Panel_UserGoal::Refesh_CollectionMission_List() {
    if (isOpen()) Panel_LobbyCollectionMission_->Refresh_Collection();
}

}  // namespace zelk
