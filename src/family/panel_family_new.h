#pragma once

#include <array>
#include <cstdint>

#include "engine/core/routine.h"
#include "foundation/window.h"

namespace zelk {

class Panel_Family_Chat;
class Panel_Family_Info;
class Panel_Family_Search;
class Panel_Family_Management;
class Panel_Family_Map;
struct FAMILY_CHAT_DATA;

// The family window: a strip of tabs over the buddy window, the family's chat, information, search and ranking,
// management and territory map, and the territory war. Which tabs show follows the player's place in a family and
// the features the server has switched on; four badges follow unread chat, applicants, buddy news and new offers.
class Panel_Family_NEW : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_Family_", WindowKind::FullScreen, WindowHome::Scene};

    enum class BUTTON_TAP_TYPE : uint8_t { BUDDY, CHAT, INFO, SEARCH, MANAGEMENT, MAP, CITIWAR, EXPLAIN };
    static constexpr int kTabCount = 8;

    Panel_Family_NEW() : Window("family/panel_family") {}

    // Opens on the tab that suits the player's place; the first opening on a device opens the search and the help.
    void Show();
    void Show_Buddy();
    void Show_Buddy_Invite();
    void Buddy_Invite();
    void Hide() override;
    void Refresh();
    void Set_Button_TAP();
    void OnOff_Tap(int index);
    void Refresh_ApplicantCount();
    void BuddyCountOnOff(bool bOnOff);
    void SetNewScoutMark(bool bActive);

    void OnBTN_Buddy();
    void OnBTN_Chat();
    void OnBTN_Info();
    void OnBTN_Search();
    void OnBTN_Management();
    void OnBTN_Map();
    void OnBTN_CityWar();
    void OnBTN_ReturnToFamilyFromCityWar();
    void OnBTN_Close() { Hide(); }
    void OnBTN_Explain();

    // The buddy window closed by itself: the family window goes with it while it shows the buddy tab.
    void OnBuddyClosed();

    int selectedTab() const { return Rem_FamilyTabIndex; }
    bool tabButtonShown(BUTTON_TAP_TYPE tab) const;
    Panel_Family_Search& search() const { return *Panel_Family_Search_; }
    Panel_Family_Chat& chat() const { return *Panel_Family_Chat_; }

    int32_t Rem_FamilyTabIndex = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override { Refresh(); }
    void onClosed() override;
    void opening();
    void subscribe();
    void unsubscribe();
    void OnChatEvent(const FAMILY_CHAT_DATA& line);
    void OnApplicantListEvent() { Refresh_ApplicantCount(); }
    void OnJoin_AllowDenyEvent() { Refresh_ApplicantCount(); }
    void OnJoin_CancelEvent() { Refresh_ApplicantCount(); }
    void OnPromoteDemoteEvent(bool bMy);
    void OnZelkEntrustEvent(bool bMy);
    // Shows the badge, with the notify sound when it was hidden.
    void raiseBadge(Node& badge);
    void placeBuddyWindow();
    Routine EM_RefreshTabBTN();
    Routine Delay_GoTo_Invite();

    Ref<Panel_Family_Chat> Panel_Family_Chat_;
    Ref<Panel_Family_Info> Panel_Family_Info_;
    Ref<Panel_Family_Search> Panel_Family_Search_;
    Ref<Panel_Family_Management> Panel_Family_Management_;
    Ref<Panel_Family_Map> Panel_Family_Map_;
    std::array<Ref<Node>, kTabCount> Button_TAP_;
    Ref<Node> Sprite_ChatCount_;
    Ref<Node> Sprite_ApplicantCount_;
    Ref<Node> Sprite_BuddyCount_;
    Ref<Node> New_Buddy_;
    Ref<Node> New_Scout_;
    Ref<Node> Button_Explain2;
    Ref<Node> Grid_TapButton;
    Ref<Node> TR_SelectedMark;
    bool subscribed_ = false;
    bool closingBuddy_ = false;
};

}  // namespace zelk
