/*
 * Shows the stored hands of one card game as rows, newest first, with a tab for each of five
 * games. Show and the tab buttons both go through _BuildList, which empties the grid, reads the
 * game's ring from HistoryInfoManager and makes rows from that game's template. addRow writes the
 * bets, result and time that all the games share; showSide, showHand or the Blackjack labels then
 * add the cards. Rows are not updated in place, so a change of tab always means a new list.
 */
#include "profile/panel_history.h"

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_types.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_menu_tab.h"
#include "profile/history/history_info_manager.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// Select_Tab uses a game's number as the index here, so the order has to follow the values of
// GAME_TYPE.
constexpr std::array kTabs{"Tap_BC", "Tap_BJ", "Tap_PK", "Tap_BD", "Tap_HD"};
// The suit sprites, by a card's shape.
constexpr std::array CardShape_{"profile/Icon_Spade01", "profile/Icon_Dia01", "profile/Icon_Heart01",
                                "profile/Icon_Clover01"};
// The card slots of the rows of seven-card poker, Badugi and Hold'em.
constexpr int kPokerSlots = 7;
constexpr int kBadugiSlots = 4;
constexpr int kBaccaratSlots = 3;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

constexpr Color kTieColour = ConstFunctions::GetColorFromRGB(24, 201, 0);
constexpr Color kWinColour = ConstFunctions::GetColorFromRGB(255, 164, 0);
constexpr Color kLoseColour = ConstFunctions::GetColorFromRGB(112, 112, 112);
constexpr Color kBlackSuit = ConstFunctions::GetColorFromRGB(27, 32, 51);
constexpr Color kRedSuit = ConstFunctions::GetColorFromRGB(216, 40, 58);

// Number 1 is the ace and 11 to 13 the court cards; others are written as they are, 10 as "10".
std::string GetNumberString(int number) {
    switch (number) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(number);
    }
}

// A card slot of a row shows the card, or nothing where there is none or it cannot be read.
void showCard(const ui::Layout& row, const std::string& slot, std::string_view shape, std::string_view number,
              const std::optional<PlayingCard>& card) {
    // An empty slot is switched off and left at that; its sprite and label need no values.
    row.show("Card_" + slot, card.has_value());
    if (!card) return;
    // Shapes 1 and 2 are the diamond and the heart in CardShape_, so this test and the order of
    // that array must change together. Shape_ is used as the index unchecked and must be 0 to 3.
    const bool red = card->Shape_ == 1 || card->Shape_ == 2;
    row.setSprite(shape, CardShape_[card->Shape_]);
    const Ref<ui::Label> label = row.find<ui::Label>(number);
    label->setText(GetNumberString(card->Number_));
    label->setColor(red ? kRedSuit : kBlackSuit);
}

// A side of a Baccarat game: the player's or the banker's three cards.
void showSide(const ui::Layout& row, const HistoryData& entry, BET_AREA area, std::string_view side) {
    // For side "Player" and card 0 the parts are Card_Player_0, Sprite_PlayerShape_0 and
    // Label_PlayerNumber_0. A side that drew two cards gives no third one, and that slot is
    // hidden.
    for (int card = 0; card < kBaccaratSlots; ++card) {
        showCard(row, fmt::format("{}_{}", side, card), fmt::format("Sprite_{}Shape_{}", side, card),
                 fmt::format("Label_{}Number_{}", side, card), entry.GetCard(area, card));
    }
}

// The cards of a poker-family hand, into as many slots as the row has.
void showHand(const ui::Layout& row, const HistoryData_PK& entry, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        // GetCard is asked just for cards the hand has; the slots from CardCnt_ on are hidden. A
        // hand of 5 in a row of 7 slots hides slots 5 and 6.
        showCard(row, std::to_string(slot), fmt::format("Sprite_CardShape_{}", slot),
                 fmt::format("Label_CardNumber_{}", slot), slot < entry.CardCnt_ ? entry.GetCard(slot) : std::nullopt);
    }
}

// Shows the two largest units, or days alone: 3725 gives "1h 2m ago" and 90061 gives "1day ago".
// The limits themselves belong to the smaller unit, so 60 reads "60s ago" and 86400 reads "24h 0m
// ago".
std::string elapsedText(int64_t seconds) {
    if (seconds > kDay) return ui::format("{0}day ago", seconds / kDay);
    if (seconds > kHour) return ui::format("{0}h {1}m ago", seconds / kHour, seconds % kHour / kMinute);
    if (seconds > kMinute) return ui::format("{0}m {1}s ago", seconds / kMinute, seconds % kMinute);
    return ui::format("{0}s ago", seconds);
}

// Newest first: from the slot before the next one down to 0, then from the last slot down to the next one.
template <class Entry>
std::vector<const Entry*> newestFirst(const HistoryRing<Entry>& ring) {
    std::vector<const Entry*> entries;
    const int32_t next = ring.nextSlot();
    for (int32_t step = 1; step <= HistoryRing<Entry>::kSlots; ++step) {
        // Adding kSlots keeps the left side of % from going negative: with next at 0, step 1 gives
        // the last slot. The last step comes to the next slot itself, which holds the oldest entry
        // once the ring is full.
        const int32_t slot = (next - step + HistoryRing<Entry>::kSlots) % HistoryRing<Entry>::kSlots;
        // Slots not yet written give null and are skipped. The list holds the ring's pointers, not
        // copies, so it is meant for use at once.
        if (const Entry* entry = ring.at(slot)) entries.push_back(entry);
    }
    return entries;
}

// Games without a tab of their own borrow another's. A second pass changes nothing, so _BuildList
// can apply it to a game that Show has already converted.
GAME_TYPE shownAs(GAME_TYPE game) {
    if (game == GAME_TYPE::BLACKJACK_SOLO) return GAME_TYPE::BLACKJACK;
    if (game == GAME_TYPE::GOSTOP) return GAME_TYPE::BACCARAT;
    return game;
}

}  // namespace

void Panel_History::bind(const ui::Layout& view) {
    view.node("Panel_Menu_Tab_").add<Panel_Menu_Tab>(Panel_Menu_Tab::Tab::History);
    view.onClick("Tap_BC", this, &Panel_History::OnBTN_BC);
    view.onClick("Tap_BJ", this, &Panel_History::OnBTN_BJ);
    view.onClick("Tap_PK", this, &Panel_History::OnBTN_PK);
    view.onClick("Tap_BD", this, &Panel_History::OnBTN_BD);
    view.onClick("Tap_HD", this, &Panel_History::OnBTN_HD);
}

// The tabs to the menu's other windows show while the menu stands beneath.
void Panel_History::refresh() {
    Panel_Menu_Tab::showIn(view(), isWindowOpen<Panel_Menu>());
}

void Panel_History::Show() {
    open();
    // Converted here as well as in _BuildList, because Select_Tab takes the game as it is given.
    const GAME_TYPE game = shownAs(UserInfoManager::Instance().GAME_TYPE_());
    _BuildList(game);
    Select_Tab(game);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("메뉴_게임기록");
}

// A press on the tab already shown builds the list again too, which brings the elapsed times up to
// date, since they are written once when a row is made.
void Panel_History::chooseTab(GAME_TYPE game) {
    playSound(SOUND_NUMBER::CLICK);
    _BuildList(game);
    Select_Tab(game);
}

void Panel_History::Select_Tab(GAME_TYPE game) {
    const int tab = toInt(game);
    // A game whose number is outside the tabs leaves them as they are.
    if (tab < 0 || tab >= std::ssize(kTabs)) return;
    view().find<ui::Toggle>(kTabs[tab])->setOn(true);
}

ui::Layout Panel_History::addRow(const HistoryEntry& entry, std::string_view kind) {
    Node& grid = view().node("Grid_");
    ui::Layout row = view().instantiate(kind, grid);
    // The row is already in the grid, so the count less one is its own place: the first is Row_00.
    row.root().setName(fmt::format("Row_{:02}", grid.children().size() - 1));
    row.setText("Label_BetMoney_", ConstFunctions::GetStringWith3Dot(entry.BetMoney_));
    row.setText("Label_EarnMoney_", ConstFunctions::GetStringWith3Dot(entry.GetMoney_));
    row.setText("Label_Time_",
                ui::format("{0}\nSeq : {1}", elapsedText(HistoryEntry::now() - entry.GameTime_), entry.Seq_));
    const Ref<ui::Label> result = row.find<ui::Label>("Label_WinTieLose_");
    // What came back is compared with the whole bet. For a bet of 1000, getting 1000 is a TIE,
    // 2000 a WIN and 500 a LOSE, though part of the bet was returned.
    if (entry.BetMoney_ == entry.GetMoney_) {
        result->setText("TIE");
        result->setColor(kTieColour);
    } else if (entry.BetMoney_ < entry.GetMoney_) {
        result->setText("WIN");
        result->setColor(kWinColour);
    } else {
        result->setText("LOSE");
        result->setColor(kLoseColour);
    }
    // The shadow lies over lost hands alone.
    row.show("Sprite_Shadow_", entry.BetMoney_ > entry.GetMoney_);
    return row;
}

// Replaces the whole list. A game without a case below leaves the grid empty, and the empty label
// shows.
void Panel_History::_BuildList(GAME_TYPE game) {
    game = shownAs(game);
    view().node("Grid_").destroyChildren();
    GameType_ = game;
    const auto& history = HistoryInfoManager::Instance();
    // Seven-card poker, Badugi and Hold'em share one kind of entry and differ in ring, template
    // and number of slots.
    const auto hands = [this](const auto& ring, std::string_view kind, int slots) {
        for (const HistoryData_PK* entry : newestFirst(ring)) showHand(addRow(*entry, kind), *entry, slots);
    };
    switch (game) {
        case GAME_TYPE::BACCARAT:
            for (const HistoryData* entry : newestFirst(history.ring_BC())) {
                const ui::Layout row = addRow(*entry, "HistoryListItem");
                showSide(row, *entry, BET_AREA::BA_PLAYER, "Player");
                showSide(row, *entry, BET_AREA::BA_BANKER, "Banker");
            }
            break;
        case GAME_TYPE::BLACKJACK:
            for (const HistoryData_BJ* entry : newestFirst(history.ring_BJ())) {
                const ui::Layout row = addRow(*entry, "HistoryListItem_BJ");
                row.setText("Label_PlayerNumber_0", entry->PlayerHand1_);
                row.setText("Label_DealerNumber_", entry->DealerHand_);
                // The second hand's plate goes with it.
                const bool split = entry->PlayerHand2_ != "0";
                row.find("Label_PlayerNumber_1")->parent()->setActive(split);
                if (split) row.setText("Label_PlayerNumber_1", entry->PlayerHand2_);
            }
            break;
        case GAME_TYPE::POKER: hands(history.ring_PK(), "HistoryListItem_PK", kPokerSlots); break;
        case GAME_TYPE::BADUGI: hands(history.ring_BD(), "HistoryListItem_BD", kBadugiSlots); break;
        case GAME_TYPE::HOLDEM: hands(history.ring_HD(), "HistoryListItem_HD", kPokerSlots); break;
        default: break;
    }
    // Has to come after the rows are made, because it looks at what the grid now holds.
    view().show("Label_Empty_", view().node("Grid_").children().empty());
    // The grid is laid out before the scroll goes back to its start, so that the start is that of
    // the new rows.
    view().find<ui::Grid>("Grid_")->reposition();
    view().find<ui::ScrollView>("List_")->resetPosition();
}

}  // namespace zelk
