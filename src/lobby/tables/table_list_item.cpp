/*
 * Draws the rows of the classic table list and handles their start and info buttons. addTo gives a
 * node the row class of its game, SetIndex assigns a table to it, and Refresh looks that table up
 * and draws it, leaving the game's own part to showDetails. A row keeps only indexes and no
 * summary, so each drawing and each press looks the table up anew. The start button and the
 * scoreboards share one start function, so the same checks apply to both.
 */
#include "lobby/tables/table_list_item.h"

#include <fmt/format.h>

#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "games/blackjack/protocol/blackjack_lobby_records.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/protocol/lobby_records.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_entry.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int kCardsInDeck = 52;

// Rooms up to 2 share the first felt, 3 and 4 the second, and 5 upwards the third.
std::string_view feltOf(int roomType) {
    if (roomType <= 2) return "Icon_table_v1";
    return roomType <= 4 ? "Icon_table_v2" : "Icon_table_v3";
}

// In the Korean editions only an administrator may pick a poker table that plays for chips.
bool mayPickTable(GAME_TYPE game) {
    return permittedLimits(game) == LimitKind::Any || UserInfoManager::Instance().AdminLevel_ != 0;
}

void OnStartGame(GAME_TYPE game, const TableSummary& table) {
    const int multiType = game == GAME_TYPE::HOLDEM ? table.seats : EnterRequest::kShared;
    // The two options keep their defaults, because the player picked a table and not its rules.
    enterBehindDoor({game, multiType, table.RoomType_, table.TableIndex_});
}

// Checks permission first, then money, then the table itself. It works from indexes alone, so it
// does not depend on a row that may by now show another table.
void OnBTN_StartGame(GAME_TYPE game, int roomType, int tableIndex) {
    const auto popups = PopupManager::GetInst();
    if (!mayPickTable(game)) return tell(STRING_NUMBER::WORD_PLAYNOW_EXPLAIN);
    if (!checkMoney(game, roomType, isBankedGame(game) || game == GAME_TYPE::HOLDEM)) return;

    const std::optional<TableSummary> table = findTable(game, tableIndex);
    // The table may have left the list since the row was drawn; then the press does nothing.
    if (!table) return;
    // A full table of six is left for the server to refuse.
    if (table->PlayerCount_ >= (game == GAME_TYPE::HOLDEM ? kHoldemFullTable : table->seats)) return showRoomIsFull();
    // Banked games go straight in, while the others ask for confirmation first. The popup's
    // callback holds its own copy of the summary, as this function has returned by the time OK is
    // pressed.
    if (isBankedGame(game)) return OnStartGame(game, *table);
    popups->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WANT_JOIN_TABLE),
                         [game, table] { OnStartGame(game, *table); });
}

// Baccarat's row.
class TableListItem : public TableListRow {
    using TableListRow::TableListRow;

    void showDetails(const TableSummary& table) override {
        using enum STRING_NUMBER;
        // The automatic texts stand for every open type other than the two below.
        std::pair texts{OPEN_TYPE_AUTO, AUTO_OPEN_EXPLAIN};
        if (table.OpenType_ == CARD_OPEN_TYPE::SQUEEZE) texts = {WORD_SQUEEZE, SQUEEZE_EXPLAIN};
        if (table.OpenType_ == CARD_OPEN_TYPE::SLIDE) texts = {WORD_SLIDE, SLIDE_EXPLAIN};
        view_.setText("Label_OpenType_", tr(texts.first));
        view_.setText("Label_Explain", tr(texts.second));
        view_.show("Label_Super6_", table.Super6_);
    }

    void OnBTN_ReqInfo() override {
        // The scoreboard receives the start action, so the player can join from there under the
        // same checks as from the row.
        LobbyEventReceiver::GetInst()->ShowBaccaratScoreBoard(startAction());
        SendFunctions::Send_Table_Scoreboard_Data(GetTableIndex());
    }
};

class TableListItem_BJ : public TableListRow {
    using TableListRow::TableListRow;

    void showDetails(const TableSummary& table) override {
        view_.setText("Label_Deck_", tr(STRING_NUMBER::WORD_DECK));
        view_.setText("Label_DeckNumber_", fmt::format("{}", table.decks));
        view_.find<ui::Label>("Label_DeckNumber_")
            ->setColor(ui::color(table.decks == kLargeShoe ? "large-shoe" : "small-shoe"));
        // The explanation gives the number of cards: 8 decks make 8 * 52 = 416.
        view_.setText("Label_Explain", tr(STRING_NUMBER::CARD_DECK_EXPLAIN, table.decks * kCardsInDeck));
    }

    void OnBTN_ReqInfo() override {
        LobbyEventReceiver::GetInst()->ShowBlackJackScoreBoard(startAction());
        SendFunctions::Send_Table_Scoreboard_Data_BJ(GetTableIndex());
    }
};

// Seven-card poker's row, and Badugi's.
class TableListItem_PK : public TableListRow {
protected:
    using TableListRow::TableListRow;

    void showDetails(const TableSummary& table) override {
        // A limit of 0 is how a summary says that there is none.
        if (table.BetLimit_ <= 0) return view_.setText("Label_Limit_", tr(STRING_NUMBER::WORD_NO_LIMIT));
        view_.setText("Label_Limit_", ui::format("{0}\n{1}", tr(STRING_NUMBER::WORD_LIMIT),
                                                 ConstFunctions::GetChipsString(table.BetLimit_)));
    }

    // The index is sent as 16 bits, so it has to lie between 0 and 65535.
    void OnBTN_ReqInfo() override { SendFunctions::Send_Table_Detail(static_cast<uint16_t>(GetTableIndex())); }
};

class TableListItem_HD : public TableListItem_PK {
public:
    // This row serves one game, so it takes no argument, unlike its base, which Poker and Badugi
    // share.
    TableListItem_HD() : TableListItem_PK(GAME_TYPE::HOLDEM) {}

private:
    void showDetails(const TableSummary& table) override {
        TableListItem_PK::showDetails(table);
        const auto Label_Player_Cnt_ = view_.find<ui::Label>("Label_Player_Cnt_");
        Label_Player_Cnt_->setText(std::to_string(table.seats));
        Label_Player_Cnt_->setColor(ui::color(table.seats == kHoldemShortTable ? "six-seats" : "nine-seats"));

        int seat = 0;
        // Shows one mark for each seat: with 6 seats, marks 0 to 5 are on and the rest are turned
        // off. The marks must be written both ways, since a pooled row may have shown a larger
        // table before.
        for (const Ref<Node>& mark : view_.findAll("Player_Empty_")) mark->setActive(seat++ < table.seats);
    }
};

}  // namespace

void TableListRow::addTo(Node& row, GAME_TYPE game) {
    switch (game) {
        case GAME_TYPE::BACCARAT: row.add<TableListItem>(game); break;
        case GAME_TYPE::BLACKJACK: row.add<TableListItem_BJ>(game); break;
        case GAME_TYPE::HOLDEM: row.add<TableListItem_HD>(); break;
        default: row.add<TableListItem_PK>(game); break;
    }
}

void TableListRow::awake() {
    view_ = ui::Layout(node());
    Sprite_Player_ = view_.findAll("Sprite_Player_");
    // The members are read at the moment of the press, so the button follows the row to its
    // current table without being bound again.
    view_.onClick("BTN_Start", this, [this] { OnBTN_StartGame(game_, TableType_, TableIndex_); });
    view_.onClick("BTN_ReqInfo", this, &TableListRow::OnBTN_ReqInfo);
}

// Only stores the assignment and renames the node; the old contents stay in sight until Refresh.
void TableListRow::SetIndex(int TableIndex, int TableType) {
    TableIndex_ = TableIndex;
    TableType_ = TableType;
    node().setName("Table_" + std::to_string(TableIndex));
}

void TableListRow::Refresh() {
    const std::optional<TableSummary> table = findTable(game_, TableIndex_);
    // Index 0 means that no table has been assigned yet. In both cases the row keeps what it last
    // showed.
    if (TableIndex_ == 0 || !table) return;

    view_.setText("Label_TableIndex_", std::to_string(TableIndex_));
    view_.setSprite("Sprite_BackGround_", feltOf(TableType_));
    int seat = 0;
    // With 3 players, marks 0 to 2 are on and the others off.
    for (const Ref<Node>& mark : Sprite_Player_) mark->setActive(seat++ < table->PlayerCount_);

    // This affects only the look of the button. A press makes its own test, so a full Hold'em
    // table of six looks full and can still be asked for.
    const bool full = table->PlayerCount_ >= table->seats;
    view_.setSprite("BTN_Start", full ? "button_blue" : "button_gold");
    view_.find<ui::Label>("BTN_Start")->setColor(ui::color(full ? "on-blue" : "on-gold"));
    showDetails(*table);
}

std::function<void()> TableListRow::startAction() const {
    // Copies the three values and not the row, so the action outlives the row's move to another
    // table.
    return [game = game_, type = TableType_, index = TableIndex_] { OnBTN_StartGame(game, type, index); };
}

}  // namespace zelk
