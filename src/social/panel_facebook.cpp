/*
 * Lists the player's Facebook friends in two tabs and invites those who do not have the game yet.
 * Panel_FaceBook::Show goes straight to the first tab when signed in; otherwise it starts the
 * login and waits for one of two callbacks. A tab picks its friend table through the virtual
 * friends() and install(), and its list view keeps the ids and looks each friend up when a row is
 * drawn. Rows are reused, so Set has to restate everything that differs between a player and an
 * invitee.
 */
#include "social/panel_facebook.h"

#include <algorithm>
#include <array>

#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "net/web/qv_download_texture.h"
#include "social/invite_manager.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr Color kPlaysColor = ConstFunctions::GetColorFromRGB(244, 153, 38);
constexpr Color kInviteColor = ConstFunctions::GetColorFromRGB(0, 160, 255);
constexpr Vec3 kNameOfPlayer{67, 0, 0};
constexpr Vec3 kNameOfInvitee{67, 50, 0};
constexpr int kTabs = 2;

FaceBookManager& facebook() {
    return *FaceBookManager::GetInst();
}

}  // namespace

void FacebookFriend_ListItem::awake() {
    const ui::Layout row(node());
    QvDownLoadTexture_ = row.node("QvDownLoadTexture_").add<QvDownLoadTexture>();
    row.onClick("BTN_Click", this, &FacebookFriend_ListItem::OnBTN_Click);
}

// Names come from Facebook and are shown as they are: the label reads no markup.
void FacebookFriend_ListItem::Set(const FaceBookFriends& pFaceBookFriends, bool bInstall) {
    // Kept as a copy because OnBTN_Click needs the id later, after the reference passed in may be
    // gone.
    FaceBookFriends_ = pFaceBookFriends;
    bInstall_ = bInstall;
    const ui::Layout row(node());
    row.setText("Label_Name_", pFaceBookFriends.Name_);
    QvDownLoadTexture_->node().setActive(true);
    // The address is set before DrawPhoto so that the call works on this friend's picture and not
    // on that of the row's previous friend.
    QvDownLoadTexture_->url = pFaceBookFriends.URL_;
    QvDownLoadTexture_->DrawPhoto(false);
    const auto sprite = row.find<ui::Sprite>("Sprite_Explain_");
    sprite->setColor(bInstall ? kPlaysColor : kInviteColor);
    sprite->node().setActive(!bInstall);
    row.setText("Label_Explain_", tr(bInstall ? STRING_NUMBER::WORD_ONLINE : STRING_NUMBER::WORD_INVITE));
    row.node("Label_Name_").setPosition(bInstall ? kNameOfPlayer : kNameOfInvitee);
}

void FacebookFriend_ListItem::OnBTN_Click() {
    // Someone who already plays cannot be invited, so his row ignores the tap without a sound.
    if (bInstall_) return;
    playSound(SOUND_NUMBER::CLICK);
    facebook().Invite_AppNonUsers(FaceBookFriends_.ID_);
}

// Only the address of the friend table is kept, so the table must outlive the list's use of it.
// The callbacks hold this, so the view must not be moved or copied once built.
void FaceBookFriendListView::_BuildList(const FaceBookManager::FriendList& FriendList, bool bInstall) {
    FriendList_ = &FriendList;
    bInstall_ = bInstall;
    ItemList_.clear();
    for (const FaceBookFriends& person : FriendList) ItemList_.push_back(person.ID_);
    CUIListView_.OnUpdateItem = [this](int index, Node& go) { OnUpdateItem(index, go); };
    CUIListView_.OnGetItemCount = [this] { return OnGetItemCount(); };
    CUIListView_.Init(true, false, false);
}

void FaceBookFriendListView::OnUpdateItem(int index, Node& go) {
    if (!FriendList_ || index < 0 || index >= OnGetItemCount()) return;
    // The row's index leads to an id and the id to the friend, so a table reordered since the
    // build still gives each row the right person. An id no longer in the table leaves the row as
    // it was. The search is linear for each row drawn.
    const auto found = std::ranges::find(*FriendList_, ItemList_[static_cast<size_t>(index)], &FaceBookFriends::ID_);
    const auto row = go.get<FacebookFriend_ListItem>();
    if (found != FriendList_->end() && row) row->Set(*found, bInstall_);
}

void Panel_All_Friend::awake() {
    const ui::Layout tab(node());
    CUIListView& list = FaceBookFriendListView_.CUIListView_;
    list.m_ItemList = tab.find<ui::ScrollView>("FriendList_");
    list.m_Item = tab.find("FacebookFriend_ListItem");
    list.m_ItemPadding = {0, 10};
    // OnUpdateItem looks for this component on the row and fills nothing without it, so it is
    // attached as the row is created.
    list.onCreateItem = [](Node& row) { row.add<FacebookFriend_ListItem>(); };
}

const FaceBookManager::FriendList& Panel_All_Friend::friends() const {
    return facebook().AllFriends_;
}

const FaceBookManager::FriendList& Panel_Install_Friend::friends() const {
    return facebook().Friends_;
}

// Panel_Install_Friend runs this same code; only its friends() and install() differ.
void Panel_All_Friend::Show() {
    node().setActive(true);
    if (friends().empty()) return Hide();
    FaceBookFriendListView_._BuildList(friends(), install());
    FaceBookFriendListView_.Reset();
}

void Panel_FaceBook::bind(const ui::Layout& view) {
    Panel_All_Friend_ = view.node("Panel_All_Friend_").add<Panel_All_Friend>();
    Panel_Install_Friend_ = view.node("Panel_Install_Friend_").add<Panel_Install_Friend>();
    view.onClick("Button_TAP_0", this, &Panel_FaceBook::OnBTN_All_Friend);
    view.onClick("Button_TAP_1", this, &Panel_FaceBook::OnBTN_Install_Friend);
    view.onClick("BTN_Exit", this, &Panel_FaceBook::OnBTN_Close);
}

void Panel_FaceBook::Show() {
    open();
    Refresh_Text();
    // Both tabs stay down until there is a list to show, which during a login means until
    // OnFriendsListCallback.
    Panel_All_Friend_->Hide();
    Panel_Install_Friend_->Hide();
    FaceBookManager& manager = facebook();
    if (manager.IsLoggedIn()) return OnOff_Tap(0);
    // The callbacks are in place before Init, so a result that arrives during that call is not
    // missed. whileAlive ties them to this window, which the login may outlast.
    manager.FriendsListCallback_ = whileAlive(*this, [this] { OnFriendsListCallback(); });
    manager.LogInErrorCallback_ = whileAlive(*this, [this] { OnLogInErrorCallback(); });
    manager.Init();
}

void Panel_FaceBook::Refresh_Text() {
    const ui::Layout& layout = view();
    layout.setText("Label_TAP_0", tr(STRING_NUMBER::WORD_ALL_FRIENDS));
    layout.setText("Label_TAP_1", tr(STRING_NUMBER::WORD_INSTALL_FRIENDS));
    const InviteManager& invites = InviteManager::Instance();
    layout.setText("Label_Explain_",
                   tr(STRING_NUMBER::WORD_FRIENDS_INVITE_REWARD, invites.isMyCode() ? invites.myCode() : ""));
}

// The chosen tab is drawn over the other, as the tab art overlaps.
void Panel_FaceBook::OnOff_Tap(int index) {
    const ui::Layout& layout = view();
    for (int tab = 0; tab < kTabs; ++tab) {
        const bool chosen = tab == index;
        const auto label = layout.find<ui::Label>(ui::format("Label_TAP_{0}", tab));
        const auto button = layout.find<ui::Sprite>(ui::format("Button_TAP_{0}", tab));
        label->setColor(chosen ? ConstFunctions::GetChoice_Color_Text() : ConstFunctions::GetChoice_No_Color_Text());
        button->setColor(chosen ? Color::white() : ConstFunctions::GetChoice_No_Color_Botton());
        // Each label is one step above its button, and the chosen pair is above the other. With
        // tab 0 chosen, its label and button get 170 and 169, and tab 1 gets 158 and 157; with tab
        // 1 chosen, tab 0 gets 160 and 159.
        ui::setOrder(label->node(), chosen ? 170 : 160 - 2 * tab);
        ui::setOrder(button->node(), chosen ? 169 : 159 - 2 * tab);
    }
    if (index == 0) {
        Panel_Install_Friend_->Hide();
        Panel_All_Friend_->Show();
    } else {
        Panel_All_Friend_->Hide();
        Panel_Install_Friend_->Show();
    }
}

void Panel_FaceBook::OnBTN_All_Friend() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(0);
}

void Panel_FaceBook::OnBTN_Install_Friend() {
    playSound(SOUND_NUMBER::CLICK);
    OnOff_Tap(1);
}

void Panel_FaceBook::OnFriendsListCallback() {
    // The friends can arrive after the player has closed the window; the tabs are then left alone.
    if (isOpen()) OnOff_Tap(0);
}

void Panel_FaceBook::OnLogInErrorCallback() {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::WORD_FACEBOOK_LOGIN_USER_USE));
    Hide();
}

void Panel_FaceBook::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

}  // namespace zelk
