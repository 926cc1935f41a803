#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class CollectionMissionItemData_Lobby;

// The collection missions of every table level, one tab a level, in the lobby's goals window, which makes it on its
// node, shows and hides it with its tab and refreshes it when a mission changes.
class Panel_LobbyCollectionMission : public Component {
public:
    void Show();
    void Hide();
    void Init_Show();
    void OnOff_Tap(int index);
    void SetData_Collection(uint8_t Level);
    void Refresh_Collection();
    void OnBTN_Warning();

    void OnBTN_5K() { pickTab(0); }
    void OnBTN_100K() { pickTab(1); }
    void OnBTN_500K() { pickTab(2); }
    void OnBTN_5M() { pickTab(3); }
    void OnBTN_500M() { pickTab(4); }
    void Show_5K() { pickTab(0); }
    void Show_100K() { pickTab(1); }
    void Show_500K() { pickTab(2); }
    void Show_5M() { pickTab(3); }
    void Show_500M() { pickTab(4); }

    static constexpr int kTabs = 5;
    static constexpr uint8_t kFirstLevel = 2;

private:
    void awake() override;
    void pickTab(int index);

    Ref<Node> Root_, Warning_;
    std::vector<Ref<ui::Sprite>> Sprite_Button_;
    std::vector<Ref<ui::Label>> Label_Level_;
    Ref<ui::Label> Label_Warning_, Label_Explanation_, Label_CollectionMission_bg_,
        Label_CollectionMission_Explanation1_, Label_CollectionMission_Explanation2_;
    std::vector<Ref<CollectionMissionItemData_Lobby>> CollectionMissionItemData_;
};

}  // namespace zelk
