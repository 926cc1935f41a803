#pragma once

#include <string>
#include <vector>

#include "foundation/window.h"
#include "login/providers/face_book_manager.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {

class QvDownLoadTexture;

// One friend: the picture, the name, and either that he plays or the invitation to send him.
class FacebookFriend_ListItem : public Component {
public:
    void Set(const FaceBookFriends& pFaceBookFriends, bool bInstall);
    void OnBTN_Click();

    bool bInstall_ = false;
    FaceBookFriends FaceBookFriends_;

private:
    void awake() override;

    Ref<QvDownLoadTexture> QvDownLoadTexture_;
};

// A recycled list of one of the two friend tables, in the order the friends came.
struct FaceBookFriendListView {
    void _BuildList(const FaceBookManager::FriendList& FriendList, bool bInstall);
    int OnGetItemCount() const { return static_cast<int>(ItemList_.size()); }
    void OnUpdateItem(int index, Node& go);
    void Reset() { CUIListView_.Reset(); }

    CUIListView CUIListView_;
    std::vector<std::string> ItemList_;
    const FaceBookManager::FriendList* FriendList_ = nullptr;
    bool bInstall_ = false;
};

// A tab of the window: the friends who can be invited, or those who play. Empty, it stays hidden.
class Panel_All_Friend : public Component {
public:
    void Show();
    void Hide() { node().setActive(false); }

    FaceBookFriendListView FaceBookFriendListView_;

protected:
    virtual const FaceBookManager::FriendList& friends() const;
    virtual bool install() const { return false; }

private:
    void awake() override;
};

class Panel_Install_Friend : public Panel_All_Friend {
protected:
    const FaceBookManager::FriendList& friends() const override;
    bool install() const override { return true; }
};

// The player's Facebook friends in two tabs. It signs in first when the player has not.
class Panel_FaceBook : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_FaceBook_", WindowKind::FullScreen, WindowHome::Scene};

    Panel_FaceBook() : Window("social/panel_facebook") {}

    void Show();
    void Refresh_Text();
    void OnOff_Tap(int index);
    void OnBTN_Close();
    void OnBTN_All_Friend();
    void OnBTN_Install_Friend();
    void OnFriendsListCallback();
    void OnLogInErrorCallback();

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { OnBTN_Close(); }

    Ref<Panel_All_Friend> Panel_All_Friend_;
    Ref<Panel_Install_Friend> Panel_Install_Friend_;
};

}  // namespace zelk
