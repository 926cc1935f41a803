#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/enums/game_type.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace zelk {

class Item_GameSelect_New;

// The lobby's endless strip of game cards. The card in the middle is the selected one: a tap on another selects that,
// and a tap on the selected one opens it.
class Panel_GameSelect_NEW : public Component {
public:
    // A card's tab is its GAME_TYPE, or one of these.
    static constexpr int IMSI_GAMETYPE_NEWGAME = 8;
    static constexpr int IMSI_GAMETYPE_EVENT = 9;
    static constexpr int kNoTab = -1;

    // Orders the cards for the edition, and turns the strip to the stored game.
    void Init();

    void OnBTN_Baccarat() { tapTableGame(GAME_TYPE::BACCARAT); }
    void OnBTN_Blackjack() { tapTableGame(GAME_TYPE::BLACKJACK); }
    void OnBTN_7Poker() { tapTableGame(GAME_TYPE::POKER); }
    void OnBTN_Badugi() { tapTableGame(GAME_TYPE::BADUGI); }
    void OnBTN_Holdem() { tapTableGame(GAME_TYPE::HOLDEM); }
    void OnBTN_GoStop() { tapTableGame(GAME_TYPE::GOSTOP); }
    void OnBTN_Slot();
    void OnBTN_NewGame();
    void OnBTN_Event();

    // Selects that game's card in silence. True when another was selected.
    bool GameSelectNew(GAME_TYPE game_type);
    int selectedTab() const { return REM_GameType; }
    // The selected card's pulsing glow and its twinkles, which the lobby counts among its heavy objects.
    const Ref<Node>& glow() const { return glow_; }

private:
    static constexpr int kTabCount = 10;

    void awake() override;
    void update() override;

    void layOutCards();
    Routine EM_CenterStoredGame();
    void RepositionChild();
    void SetCenterChild();
    void Refresh_GameItems();

    bool select(int tab);
    bool tapOpens(int tab);
    void tapTableGame(GAME_TYPE game);

    bool isOnStrip(int tab) const;
    int middleTab() const;
    Node& slot(int tab) const;

    std::array<Ref<Item_GameSelect_New>, kTabCount> Item_GameSelect_New_;
    std::vector<Ref<Node>> List_Child;
    Ref<Node> TapSelect_Texture_;
    Ref<Node> glow_;
    Ref<ui::ScrollView> strip_;
    Ref<ui::Grid> grid_;
    Ref<ui::CenterOnChild> centring_;
    engine::RoutineHandle turningToStoredGame_;
    int REM_GameType = kNoTab;
};

}  // namespace zelk
