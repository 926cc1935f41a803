#pragma once

#include <string_view>

#include "foundation/enums/game_type.h"
#include "foundation/window.h"
#include "ui/layout.h"

namespace zelk {

struct HistoryEntry;

// The player's last hands of each card game, newest first, one tab a game. The hands are kept on this device.
class Panel_History : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_History_", WindowKind::FullScreen};

    Panel_History() : Window("profile/panel_history") {}

    // Opens on the game that was played last: solo Blackjack shows Blackjack's, Go-Stop Baccarat's.
    void Show();

    void OnBTN_BC() { chooseTab(GAME_TYPE::BACCARAT); }
    void OnBTN_BJ() { chooseTab(GAME_TYPE::BLACKJACK); }
    void OnBTN_PK() { chooseTab(GAME_TYPE::POKER); }
    void OnBTN_BD() { chooseTab(GAME_TYPE::BADUGI); }
    void OnBTN_HD() { chooseTab(GAME_TYPE::HOLDEM); }
    void OnBTN_Exit() { Hide(); }

    GAME_TYPE shownGame() const { return GameType_; }

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;

    void chooseTab(GAME_TYPE game);
    void _BuildList(GAME_TYPE game);
    void Select_Tab(GAME_TYPE game);
    // A row of that kind's template, with what every game shows.
    ui::Layout addRow(const HistoryEntry& entry, std::string_view kind);

    GAME_TYPE GameType_ = GAME_TYPE::BACCARAT;
};

}  // namespace zelk
