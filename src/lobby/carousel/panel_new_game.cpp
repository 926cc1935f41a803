/*
 * Fills the window from the recommended games that Manager_ETC holds: Show builds one row per
 * entry, and Set gives the row its picture, name and both ways out. A tap then works from the
 * row's own copies, so a later reply cannot change where an open row leads.
 */
#include "lobby/carousel/panel_new_game.h"

#include "foundation/services/analytics.h"
#include "lobby/etc/manager_etc.h"
#include "net/web/qv_download_texture.h"
#include "platform/device.h"
#include "ui/scroll_view.h"

namespace zelk {
namespace {

// One recommended game. A tap starts it, or else opens the page where it is to be had.
class NewGame_ListItem : public Component {
public:
    void Set(const RECOMMEND_GAME_DATA& game) {
        Get_Url_ = game.Get_Url_;
        BundleID_ = game.BundleID_;

        const ui::Layout view(node());
        view.setText("Label_Name_", game.GameName_);
        auto& picture = view.node("Picture").getOrAdd<QvDownLoadTexture>();
        picture.url = game.Image_Url_;
        picture.DrawPhoto(false);
    }

private:
    void awake() override { node().get<ui::Touchable>()->clicked.connect(this, &NewGame_ListItem::OnBTN_Click); }

    void OnBTN_Click() {
        if (BundleID_.empty()) {
            platform::device().openUrl(Get_Url_);
            return;
        }
        LanuchApp(BundleID_);
        FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("추천게임_링크클릭");
    }

    void LanuchApp(std::string_view bundleId) const {
        // The address is the fallback when the launch fails, so an entry with a BundleID_ still
        // needs a Get_Url_.
        if (!platform::device().launchApp(bundleId)) platform::device().openUrl(Get_Url_);
    }

    std::string Get_Url_;
    std::string BundleID_;
};

}  // namespace

void Panel_NewGame::Show() {
    const auto games = Manager_ETC::Instance().SC_RST_RECOMMEND_GAME_.entries();
    if (games.empty()) return Hide();
    open();

    Node& list = view().node("Grid_List_");
    // The rows of an earlier Show go first, or each reopening would add the same games again.
    list.destroyChildren();
    for (const RECOMMEND_GAME_DATA& game : games) {
        view().instantiate("Pref_List_", list).root().add<NewGame_ListItem>().Set(game);
    }
    view().find<ui::ScrollView>("List")->resetPosition();
}

}  // namespace zelk
