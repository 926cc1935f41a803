/*
 * Drives the family window: a strip of eight tabs over one body, in which choosing a tab shows its
 * panel and hides the others. Opening subscribes to the family manager's events, decides which tab
 * buttons exist for the player's rank, and then picks a starting tab. Tab changes pass through
 * OnOff_Tap, which also remembers the last tab other than the city war. The buddy tab differs from
 * its neighbours because its content is a separate shared window that has to be opened, placed and
 * closed alongside this one. Closing undoes the subscriptions and hides the panels in onClosed.
 */
#include "family/panel_family_new.h"

#include "family/family_manager.h"
#include "family/view/family_view_support.h"
#include "family/view/panel_family_chat.h"
#include "family/view/panel_family_info.h"
#include "family/view/panel_family_management.h"
#include "family/view/panel_family_map.h"
#include "family/view/panel_family_search.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shadow_back.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/lobby_event_receiver.h"
#include "net/web/web_view_manager.h"
#include "platform/preferences.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "social/panel_buddy.h"
#include "territory/view/panel_city_war.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

using namespace family_view;
using Tab = Panel_Family_NEW::BUTTON_TAP_TYPE;

// Only the presence of this key is tested, so the value stored under it carries no meaning.
constexpr std::string_view kHelpDoneKey = "FamilyHelpDone";
// Indexed by the numeric value of the tab type through toIndex, so the order must match that enum
// and the captions in Refresh. Moving one entry alone would light, label or hide the wrong button.
constexpr std::array<std::string_view, Panel_Family_NEW::kTabCount> kTabButtons{
    "BTN_Tap_Buddy",      "BTN_Tap_Chat", "BTN_Tap_Info",    "BTN_Tap_Search",
    "BTN_Tap_Management", "BTN_Tap_Map",  "BTN_Tap_CityWar", "BTN_Tap_Explain"};
constexpr Color kTabOff = ConstFunctions::GetColorFromRGB(58, 58, 58);
// Where the buddy tab's content sits: in the window's body, just under the tab strip.
constexpr Vec3 kBuddyPlace{0, -18, 0};
constexpr float kBuddyScale = 0.9f;

int toIndex(Tab tab) {
    return static_cast<int>(tab);
}

}  // namespace

// Must run before anything else here, since the other methods use these nodes and panels without a
// null check. The panels are attached to nodes already present in the layout, and the names must
// match it.
void Panel_Family_NEW::bind(const ui::Layout& view) {
    Panel_Family_Chat_ = view.node("Panel_Family_Chat_").add<Panel_Family_Chat>();
    Panel_Family_Info_ = view.node("Panel_Family_Info_").add<Panel_Family_Info>();
    Panel_Family_Search_ = view.node("Panel_Family_Search_").add<Panel_Family_Search>();
    Panel_Family_Management_ = view.node("Panel_Family_Management_").add<Panel_Family_Management>();
    Panel_Family_Map_ = view.node("Panel_Family_Map_").add<Panel_Family_Map>();
    for (int i = 0; i < kTabCount; ++i) Button_TAP_[i] = view.node(kTabButtons[i]);
    Sprite_ChatCount_ = view.node("Sprite_ChatCount_");
    Sprite_ApplicantCount_ = view.node("Sprite_ApplicantCount_");
    Sprite_BuddyCount_ = view.node("Sprite_BuddyCount_");
    New_Buddy_ = view.node("New_Buddy_");
    New_Scout_ = view.node("New_Scout_");
    Button_Explain2 = view.node("Button_Explain2");
    Grid_TapButton = view.node("Grid_TapButton");
    TR_SelectedMark = view.node("TR_SelectedMark");
    view.onClick("BTN_Tap_Buddy", this, &Panel_Family_NEW::OnBTN_Buddy);
    view.onClick("BTN_Tap_Chat", this, &Panel_Family_NEW::OnBTN_Chat);
    view.onClick("BTN_Tap_Info", this, &Panel_Family_NEW::OnBTN_Info);
    view.onClick("BTN_Tap_Search", this, &Panel_Family_NEW::OnBTN_Search);
    view.onClick("BTN_Tap_Management", this, &Panel_Family_NEW::OnBTN_Management);
    view.onClick("BTN_Tap_Map", this, &Panel_Family_NEW::OnBTN_Map);
    view.onClick("BTN_Tap_CityWar", this, &Panel_Family_NEW::OnBTN_CityWar);
    view.onClick("Button_Explain2", this, &Panel_Family_NEW::OnBTN_Explain);
    sharedWindow<Panel_MoneyAnim>().registerStandIn(view.find<ui::Widget>("Counter_"));
}

void Panel_Family_NEW::subscribe() {
    // Dropping earlier connections first means that opening the window twice in a row leaves one
    // connection per event, so a chat line is not handled twice.
    unsubscribe();
    auto& manager = family();
    manager.onChatEvent_.connect(this, &Panel_Family_NEW::OnChatEvent);
    manager.onApplicantListEvent_.connect(this, &Panel_Family_NEW::OnApplicantListEvent);
    manager.onJoin_AllowDenyEvent_.connect(this, &Panel_Family_NEW::OnJoin_AllowDenyEvent);
    manager.onJoin_CancelEvent_.connect(this, &Panel_Family_NEW::OnJoin_CancelEvent);
    manager.onPromoteDemoteEvent_.connect(this, &Panel_Family_NEW::OnPromoteDemoteEvent);
    manager.onZelkEntrustEvent_.connect(this, &Panel_Family_NEW::OnZelkEntrustEvent);
    subscribed_ = true;
}

void Panel_Family_NEW::unsubscribe() {
    auto& manager = family();
    manager.onChatEvent_.disconnect(*this);
    manager.onApplicantListEvent_.disconnect(*this);
    manager.onJoin_AllowDenyEvent_.disconnect(*this);
    manager.onJoin_CancelEvent_.disconnect(*this);
    manager.onPromoteDemoteEvent_.disconnect(*this);
    manager.onZelkEntrustEvent_.disconnect(*this);
    subscribed_ = false;
}

// The steps that Show and Show_Buddy share, up to the choice of the tab.
void Panel_Family_NEW::opening() {
    family().EventClear();
    subscribe();
    open();
    Sprite_ChatCount_->setActive(false);
    // This may ring the notification sound if applicants are waiting and the badge is still off.
    // Show and Show_Buddy later set the same badge again from isApplicant(), without sound, and
    // that value is the one that stays.
    Refresh_ApplicantCount();
    Panel_Family_Chat_->Hide();
    Panel_Family_Info_->Hide();
    Panel_Family_Search_->Hide();
    Panel_Family_Management_->Hide();
    Panel_Family_Map_->Hide();
    // The ranking is requested only when no family data is held yet; otherwise the window opens on
    // what is already there.
    if (family().FamilyDataList_.empty()) {
        waitForReply();
        SendFunctions::FM_Send_Family_Rank(0, 10);
    }
    // Has to precede the choice of a tab: OnOff_Tap reads the button's active flag and position to
    // place the selection mark.
    Set_Button_TAP();
}

// The first opening on a device leads to the search tab with the help shown, and the key is then
// stored. Later openings go by rank: officers to management, those below NORMAL to search, other
// members to info. Show_Buddy does not touch the key, so opening by that way leaves the first help
// still to come.
void Panel_Family_NEW::Show() {
    opening();
    auto& prefs = platform::preferences();
    if (prefs.has(kHelpDoneKey)) {
        const FAMILY_MEMBER_STATUS status = ownStatus();
        OnOff_Tap(toIndex(isOfficer(status)                       ? Tab::MANAGEMENT
                          : status < FAMILY_MEMBER_STATUS::NORMAL ? Tab::SEARCH
                                                                  : Tab::INFO));
    } else {
        OnOff_Tap(toIndex(Tab::SEARCH));
        Panel_Family_Search_->OnBTN_Family_Help();
        prefs.setInt(kHelpDoneKey, 0);
    }
    Sprite_ChatCount_->setActive(family().bChatOK_);
    Sprite_ApplicantCount_->setActive(family().isApplicant());
    const auto& buddies = BuddyManager::Instance();
    BuddyCountOnOff(buddies.isBuddyWaitAllowMe() || buddies.isBuddyChat());
}

void Panel_Family_NEW::Show_Buddy() {
    opening();
    OnOff_Tap(toIndex(Tab::BUDDY));
    Sprite_ChatCount_->setActive(family().bChatOK_);
    Sprite_ApplicantCount_->setActive(family().isApplicant());
    const auto& buddies = BuddyManager::Instance();
    BuddyCountOnOff(buddies.isBuddyWaitAllowMe() || buddies.isBuddyChat());
}

void Panel_Family_NEW::Show_Buddy_Invite() {
    // The tab switch inside Show_Buddy is what opens Panel_Buddy, so the routine's ifOpen can find
    // it.
    Show_Buddy();
    startRoutine(Delay_GoTo_Invite());
}

Routine Panel_Family_NEW::Delay_GoTo_Invite() {
    if (const auto buddy = ifOpen<Panel_Buddy>()) buddy->BTN_Invite();
    co_await nextFrame();
}

// Unlike Show_Buddy_Invite, this does not call opening(), so it expects the window to be up
// already. It does nothing unless both buddies and invitations are switched on.
void Panel_Family_NEW::Buddy_Invite() {
    if (BuddyManager::Instance().IsUse_ != 1 || !InviteManager::Instance().IsUse()) return;
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::BUDDY));
    if (const auto buddy = ifOpen<Panel_Buddy>()) buddy->BTN_Invite();
}

void Panel_Family_NEW::Refresh() {
    static constexpr std::array<STRING_NUMBER, kTabCount> kCaptions{
        STRING_NUMBER::WORD_BUDDY,         STRING_NUMBER::WORD_FAMILY_CHAT,       STRING_NUMBER::WORD_FAMILY_INFO,
        STRING_NUMBER::WORD_FAMILY_SEARCH, STRING_NUMBER::WORD_FAMILY_MANAGEMENT, STRING_NUMBER::WORD_FAMILY_MAP,
        STRING_NUMBER::CITYWAR_WAR,        STRING_NUMBER::WORD_FAMILY_HELP};
    const ui::Layout& layout = view();
    for (int i = 0; i < kTabCount; ++i) layout.setText(std::string(kTabButtons[i]) + "/Label", tr(kCaptions[i]));
    layout.setText("Lable_Explain2", tr(STRING_NUMBER::WORD_FAMILY_HELP));
}

// Reads the button's own flag, so the answer reflects the rules of Set_Button_TAP even while the
// window around it is hidden.
bool Panel_Family_NEW::tabButtonShown(BUTTON_TAP_TYPE tab) const {
    return Button_TAP_[toIndex(tab)]->activeSelf();
}

// Works in two passes: rank gives a base set, then the feature switches override it, so the second
// pass must stay last. For an ordinary member the loop turns on 0 to 6 and management goes off
// again; with territories off and the city war on, the strip ends as buddy (if in use), chat,
// info, search and city war.
void Panel_Family_NEW::Set_Button_TAP() {
    const FAMILY_MEMBER_STATUS status = ownStatus();
    const auto show = [this](Tab tab, bool shown) { Button_TAP_[toIndex(tab)]->setActive(shown); };
    if (isOfficer(status)) {
        for (const auto& button : Button_TAP_) button->setActive(true);
    } else if (isMember(status)) {
        for (int i = 0; i <= toIndex(Tab::CITIWAR); ++i) Button_TAP_[i]->setActive(true);
        show(Tab::MANAGEMENT, false);
    } else {
        for (const auto& button : Button_TAP_) button->setActive(false);
        show(Tab::BUDDY, true);
        show(Tab::SEARCH, true);
        show(Tab::MAP, true);
    }
    show(Tab::BUDDY, BuddyManager::Instance().IsUse_ == 1);
    // The map is only ever taken away here, whereas the buddy and city war lines set their buttons
    // outright, whatever the rank pass chose.
    if (!family().IsTerritoryUse()) show(Tab::MAP, false);
    show(Tab::CITIWAR, family().SC_CW_RST_INFO_.OnOff_ == 1);
    show(Tab::EXPLAIN, false);
    // Help is offered by this separate button, and only to a player whose family id is 0; the help
    // tab in the strip stays hidden for everyone.
    Button_Explain2->setActive(WebViewManager::Instance().IsUse_Family_ == 1 && ownFamily().FamilyID_ == 0);
    Grid_TapButton->getInChildren<ui::Grid>()->reposition();
    if (node().activeInHierarchy()) startRoutine(EM_RefreshTabBTN());
}

Routine Panel_Family_NEW::EM_RefreshTabBTN() {
    for (const auto& button : Button_TAP_) {
        // Hidden tabs must be skipped, because the off and on toggle below would otherwise make
        // them visible.
        if (!button->activeInHierarchy()) continue;
        button->setActive(false);
        button->setActive(true);
    }
    Grid_TapButton->getInChildren<ui::Grid>()->reposition();
    co_await nextFrame();
}

// The one place where the visible content changes. An index outside the tabs is tolerated: no
// button lights up, the mark disappears and every panel is hidden.
void Panel_Family_NEW::OnOff_Tap(int index) {
    const ui::Layout& layout = view();
    for (int i = 0; i < kTabCount; ++i) {
        const bool chosen = i == index;
        const std::string button(kTabButtons[i]);
        layout.find<ui::Sprite>(button + "/Face")->setColor(chosen ? Color::white() : kTabOff);
        layout.find<ui::Label>(button + "/Label")->setColor(chosen ? ui::color("on-gold") : ui::color("mist"));
        layout.find<ui::Label>(button + "/Icon")->setColor(chosen ? ui::color("on-gold") : ui::color("mist"));
    }
    // The mark under the chosen tab, a little below its centre.
    if (index >= 0 && index < kTabCount && Button_TAP_[index]->activeSelf()) {
        TR_SelectedMark->setWorldPosition(Button_TAP_[index]->worldPosition());
        TR_SelectedMark->setPosition(TR_SelectedMark->position() + Vec3{1.4f, -4, 0});
        TR_SelectedMark->setActive(true);
    } else {
        TR_SelectedMark->setActive(false);
    }
    if (index == toIndex(Tab::BUDDY)) {
        sharedWindow<Panel_Buddy>().Show();
        placeBuddyWindow();
    } else if (const auto buddy = ifOpen<Panel_Buddy>()) {
        // Rem_FamilyTabIndex still holds the buddy tab at this point, as it is updated only at the
        // end. Without the flag, OnBuddyClosed would take this hide for the player closing the
        // buddy window and close the whole family window.
        closingBuddy_ = true;
        buddy->Hide();
        closingBuddy_ = false;
    }
    // The chat read is the chat seen, by whichever way its tab was reached.
    if (index == toIndex(Tab::CHAT)) Sprite_ChatCount_->setActive(false);
    index == toIndex(Tab::CHAT) ? Panel_Family_Chat_->Show() : Panel_Family_Chat_->Hide();
    index == toIndex(Tab::INFO) ? Panel_Family_Info_->Show() : Panel_Family_Info_->Hide();
    index == toIndex(Tab::SEARCH) ? Panel_Family_Search_->Show() : Panel_Family_Search_->Hide();
    index == toIndex(Tab::MANAGEMENT) ? Panel_Family_Management_->Show() : Panel_Family_Management_->Hide();
    // The territory switch is checked again here, so the map panel stays hidden even if its tab is
    // asked for while territories are off.
    if (family().IsTerritoryUse() && index == toIndex(Tab::MAP)) {
        Panel_Family_Map_->Show();
    } else {
        Panel_Family_Map_->Hide();
    }
    // The war's tab leaves the family tabs hidden and the remembered tab as it was; its map is a screen of its own.
    if (index == toIndex(Tab::CITIWAR)) {
        if (family().SC_CW_RST_INFO_.OnOff_ == 1) showCityWar();
        return;
    }
    hideCityWar();
    // Reached by every tab but the city war. Going from info (2) to the city war (6) leaves 2
    // here, and the return button passes that 2 back to OnOff_Tap.
    Rem_FamilyTabIndex = index;
}

// The buddy window is this one's first tab: it lies bare in the body, under the tab strip, which stays in reach.
void Panel_Family_NEW::placeBuddyWindow() {
    const auto buddy = ifOpen<Panel_Buddy>();
    if (!buddy) return;
    buddy->setFramed(false);
    buddy->node().setPosition(kBuddyPlace);
    buddy->node().setScale(Vec3{kBuddyScale});
    // This window's shade lies behind both; the strip above the buddy window stays in reach.
    PopupManager::GetInst()->Shadow_Back_->uncover(buddy->node());
}

// When the buddy window is closed on its own while its tab is the current one, the family window
// would be left with an empty body, so it closes too. Hides made by this class set closingBuddy_
// and are ignored.
void Panel_Family_NEW::OnBuddyClosed() {
    if (closingBuddy_ || !isOpen() || Rem_FamilyTabIndex != toIndex(Tab::BUDDY)) return;
    Hide();
}

void Panel_Family_NEW::Refresh_ApplicantCount() {
    if (family().ApplicantDataList_.empty()) {
        Sprite_ApplicantCount_->setActive(false);
        return;
    }
    raiseBadge(*Sprite_ApplicantCount_);
}

// Sounds only on the change from off to on: five chat lines arriving while the chat is closed ring
// once, and the next ring needs the badge to be cleared first.
void Panel_Family_NEW::raiseBadge(Node& badge) {
    if (badge.activeSelf()) return;
    playSound(SOUND_NUMBER::BUDDY_NOTIFY);
    badge.setActive(true);
}

void Panel_Family_NEW::BuddyCountOnOff(bool bOnOff) {
    Sprite_BuddyCount_->setActive(bOnOff);
    New_Buddy_->setActive(bOnOff);
}

void Panel_Family_NEW::SetNewScoutMark(bool bActive) {
    New_Scout_->setActive(bActive);
}

// A line goes to the chat panel only while that panel is shown. The player's own line never raises
// the badge, and it also clears one left by earlier lines.
void Panel_Family_NEW::OnChatEvent(const FAMILY_CHAT_DATA& line) {
    const bool chatShown = Panel_Family_Chat_->node().activeSelf();
    if (line.MemberIndex_ == family().MyInfo_.MemberIndex_ || chatShown) {
        if (chatShown) Panel_Family_Chat_->OnChatEvent(line);
        Sprite_ChatCount_->setActive(false);
        return;
    }
    raiseBadge(*Sprite_ChatCount_);
}

// Only a change to the player's own rank can alter which tabs are allowed, so changes to other
// members are ignored.
void Panel_Family_NEW::OnPromoteDemoteEvent(bool bMy) {
    if (bMy) Set_Button_TAP();
}

void Panel_Family_NEW::OnZelkEntrustEvent(bool bMy) {
    if (bMy) Set_Button_TAP();
}

void Panel_Family_NEW::OnBTN_Buddy() {
    if (BuddyManager::Instance().IsUse_ != 1) return;
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::BUDDY));
}

void Panel_Family_NEW::OnBTN_Chat() {
    if (!ownIsMember()) return;
    playSound(SOUND_NUMBER::CLICK);
    Sprite_ChatCount_->setActive(false);
    OnOff_Tap(toIndex(Tab::CHAT));
}

void Panel_Family_NEW::OnBTN_Info() {
    if (!ownIsMember()) return;
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::INFO));
}

void Panel_Family_NEW::OnBTN_Search() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::SEARCH));
}

void Panel_Family_NEW::OnBTN_Management() {
    // Rank is checked at the click as well as when the strip is built, and before the sound, so a
    // refused click is silent.
    if (!ownIsOfficer()) return;
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::MANAGEMENT));
}

// No rank check, because the map tab is also offered to players without a family.
void Panel_Family_NEW::OnBTN_Map() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::MAP));
}

void Panel_Family_NEW::OnBTN_CityWar() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(toIndex(Tab::CITIWAR));
}

void Panel_Family_NEW::OnBTN_ReturnToFamilyFromCityWar() {
    playSound(SOUND_NUMBER::CLICK);
    // Choosing the remembered tab also hides the city war map, since OnOff_Tap does that for every
    // other tab.
    OnOff_Tap(Rem_FamilyTabIndex);
}

void Panel_Family_NEW::OnBTN_Explain() {
    playSound(SOUND_NUMBER::CLICK);
    if (WebViewManager::Instance().IsUse_Family_ != 1) return;
    openHelpPage(0);
}

void Panel_Family_NEW::Hide() {
    if (!isOpen()) return;
    close();
}

// Closing by any way, the close button, the back key or a window that clears the screen, tidies the same.
void Panel_Family_NEW::onClosed() {
    if (subscribed_) unsubscribe();
    if (const auto buddy = ifOpen<Panel_Buddy>()) {
        // Same guard as in OnOff_Tap: it keeps the buddy window's closing from calling Hide on a
        // window that is already on its way out.
        closingBuddy_ = true;
        buddy->Hide();
        closingBuddy_ = false;
    }
    Panel_Family_Chat_->Hide();
    Panel_Family_Info_->Hide();
    Panel_Family_Search_->Hide();
    Panel_Family_Management_->Hide();
    Panel_Family_Map_->Hide();
    hideCityWar();
    // The lobby may not exist at this moment, hence the test; when it does, its family count mark
    // is brought up to date.
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
    family().EventClear();
}

}  // namespace zelk
