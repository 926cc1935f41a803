#pragma once

#include "foundation/window.h"
#include "minigames/protocol/game_center_records.h"

namespace zelk {

class Panel_Dart;
class Panel_Girl;
class Panel_DayNight;

// The game centre: a choice of the games that are on, and the dart and day-night views. The lobby's mascot button
// opens and closes it.
class Panel_GameCenter : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_GameCenter_", WindowKind::SubPanel, WindowHome::Scene};

    Panel_GameCenter() : Window("minigames/panel_game_center", {.animated = false}) {}

    void Show();
    void Hide() override { OnBTN_Exit(); }
    void Refresh_GameCenter();
    void OnBTN_DayNight();
    void OnBTN_Dart();
    void OnBTN_NextGame();
    void OnBTN_Exit();
    void Show_Game(GC_GAME_TYPE type);

    Ref<Panel_DayNight> Panel_DayNight_;
    Ref<Panel_Dart> Panel_Dart_;
    Ref<Panel_Girl> Panel_Girl_;
    Ref<Node> CenterLobby_;
    Ref<Node> BackGround_;
    Ref<Node> CloseButton_;

private:
    void bind(const ui::Layout& view) override;
    void onBackKey() override { OnBTN_Exit(); }
    void openGame(GC_GAME_TYPE type);
    void setTitle(GC_GAME_TYPE type);
};

}  // namespace zelk
