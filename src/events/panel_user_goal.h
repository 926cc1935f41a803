#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/window.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Panel_Daily;
class Panel_DailyQuest;
class Panel_WeeklyQuest;
class Panel_LobbyCollectionMission;
class Panel_Coupon;
class Panel_SpecialMission;

// The lobby's goals window: a tab each for attendance, the day's and the week's quests, the collection missions and
// the period event. It forwards the managers' refreshes to the tab that shows their data.
class Panel_UserGoal : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_UserGoal_", WindowKind::FullScreen, WindowHome::Scene};
    static constexpr int kTabs = 6;

    Panel_UserGoal() : Window("events/panel_user_goal") {}

    void Show();
    void OnBTN_Exit();

    void OnBTN_Daily();
    void OnBTN_Quest();
    void OnBTN_Weekly();
    void OnBTN_Coupon();
    void OnBTN_CollectionMission();
    void OnBTN_SpecialMission();

    void ShowDaily();
    void ShowDailyQuest();
    void ShowWeeklyQuest();
    void Show_Coupon();
    void Show_CollectionMission();
    void OnOff_Tap(int index);
    void Refresh_Text();

    // Each only while the window is open.
    void Refresh_Qusest_List();
    void Refresh_WeeklyQusest_List();
    void Refesh_Daily_Event_List();
    void Refesh_CollectionMission_List();
    // The coupon tab's, whatever the window's state.
    void Add_CouponNumberListItem();
    void Rebuild_CouponNumberListItem();
    void Refresh_CouponText();
    // The big lotto's, likewise.
    void Add_BigLottoListItem();
    void Rebuild_BigLottoListItem();
    void BigLotto_Pad_Hide();
    // The special missions' tab, which shows while the player has missions.
    void Rebuild_SpecialMission_List();
    void Remove_SpecialMission_List(int64_t Seq);

    // Whether the attendance tab is the one shown.
    bool isDailyShown() const;
    int shownTab() const { return shownTab_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh_Text(); }
    void onDestroy() override;
    void showTab(int index);
    bool tabShown(int index) const;
    void clickAndShow(int index);

    Ref<Node> Button_Copon_, Button_SpecialMission_;
    std::vector<Ref<ui::Label>> Label_TAP_;
    std::vector<Ref<ui::Sprite>> Button_TAP_;
    std::array<Ref<Node>, kTabs> tabNodes_;
    Ref<Panel_Daily> Panel_Daily_;
    Ref<Panel_DailyQuest> Panel_DailyQuest_;
    Ref<Panel_WeeklyQuest> Panel_WeeklyQuest_;
    Ref<Panel_LobbyCollectionMission> Panel_LobbyCollectionMission_;
    Ref<Panel_Coupon> Panel_Coupon_;
    Ref<Panel_SpecialMission> Panel_SpecialMission_;
    int shownTab_ = -1;
};

}  // namespace zelk
