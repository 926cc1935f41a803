#pragma once

#include "foundation/enums/declarations.h"
#include "lobby/tables/table_chooser.h"
#include "ui/layout.h"

namespace zelk {

class Panel_Baccarat_RoomOption;
class Panel_BlackJack_RoomOption;
class Panel_Holdem_RoomOption;
class RoomTabs;
struct EnterRequest;
struct SC_RST_ENTER_TABLE;

// What both forms of the table list share: every way from a start button, through a game's options, to a table.
class TableListBody : public Component {
public:
    virtual void RebuildList(GAME_TYPE gametype, int affordableRooms);
    virtual void Select_Tab(int TableType);
    // After a change of player counts, of the money or of the language.
    virtual void RefreshTable() = 0;
    void hideOptions();

    void OnBTN_StartGame();
    void OnBTN_StartGame_Solo();
    void OnBTN_Baccarat_StartGame();
    void OnBTN_Holdem_StartGame();
    void OnBTN_FastJoin_HD();
    void OnBTN_FastJoin_HD_Set();

    Signal<> roomSelected;

protected:
    void awake() override;

    // Where the forms differ. The wish for Hold'em comes with the options that the player chose.
    virtual std::optional<TableSummary> chooseHoldem(TableWish wish) const = 0;
    virtual LimitKind retryLimits(GAME_TYPE game) const = 0;
    virtual bool fastJoin(GAME_TYPE game) = 0;

    // Selects the wish's room and enters a table of it, if the chips reach and there is one. It shows no message.
    bool Fast_StartGame_OR_Result(GAME_TYPE game, const TableWish& wish);

    ui::Layout view_;
    Ref<RoomTabs> BTN_Tap_Manager_;

private:
    void Set_GameIcon(GAME_TYPE gametype) const;
    void showBaccaratOptions(bool shared);
    void showBlackjackOptions(bool alone);
    void showHoldemOptions();
    void startPoker(GAME_TYPE game);
    void startBlackjack(int decks, bool alone);
    void enterTable(GAME_TYPE game, const TableSummary& table);
    void Late_EnterGame(const EnterRequest& request);
    void OnEnterTable_YOU_PLAYING(const SC_RST_ENTER_TABLE& reply);

    Ref<Panel_Baccarat_RoomOption> Panel_Baccarat_RoomOption_;
    Ref<Panel_BlackJack_RoomOption> Panel_BlackJack_RoomOption_;
    Ref<Panel_Holdem_RoomOption> Panel_Holdem_RoomOption_;
    int YOU_PLAYING_Count_ = 0;
};

}  // namespace zelk
