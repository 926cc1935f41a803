/*
 * Keeps a strip of cards endless by moving a slot whole strip lengths when it falls too far from
 * the scroll offset. awake builds the slots and connects the strip's signals, so it must run
 * before Init, which picks the cards on show, lays them out and starts the turn to the stored
 * game. Scrolling goes through RepositionChild, which places the cards, and SetCenterChild, which
 * selects the middle one. Taps go through tapOpens and select. Both ways meet in REM_GameType, the
 * selected tab, and in Refresh_GameItems, which sets the cards' looks from it.
 */
#include "lobby/carousel/panel_game_select_new.h"

#include <algorithm>

#include "events/panel_event_viewer.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/carousel/item_game_select_new.h"
#include "lobby/carousel/panel_new_game.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/table_list_chain.h"
#include "lobby/tables/panel_lobby_table_list.h"
#include "minigames/panel_girl.h"
#include "ui/layout.h"

namespace zelk {
namespace {

using Carousel = Panel_GameSelect_NEW;

// `tab` indexes Item_GameSelect_New_ and names the layout node, "Tap_8" for tab 8; the place in
// kCards alone decides where the card stands.
struct Card {
    int tab;
    std::string_view button;
    void (Carousel::*onTap)();
};

// From left to right.
constexpr Card kCards[] = {
    {toInt(GAME_TYPE::GOSTOP), "BTN_GoStop", &Carousel::OnBTN_GoStop},
    {toInt(GAME_TYPE::POKER), "BTN_7Poker", &Carousel::OnBTN_7Poker},
    {toInt(GAME_TYPE::HOLDEM), "BTN_Holdem", &Carousel::OnBTN_Holdem},
    {toInt(GAME_TYPE::BADUGI), "BTN_Badugi", &Carousel::OnBTN_Badugi},
    {toInt(GAME_TYPE::BLACKJACK), "BTN_Blackjack", &Carousel::OnBTN_Blackjack},
    {toInt(GAME_TYPE::BACCARAT), "BTN_Baccarat", &Carousel::OnBTN_Baccarat},
    {toInt(GAME_TYPE::SLOT), "BTN_Slot", &Carousel::OnBTN_Slot},
    {Carousel::IMSI_GAMETYPE_NEWGAME, "BTN_NewGame", &Carousel::OnBTN_NewGame},
    {Carousel::IMSI_GAMETYPE_EVENT, "BTN_EventCard", &Carousel::OnBTN_Event},
};

// More of the strip lies right of the middle than left of it, where the ranking stands.
constexpr float kStripShift = 170;
constexpr double kStartDelay = 0.3;
constexpr double kTurnStepSeconds = 0.1;
constexpr float kTurnStrength = 16;

// Both blackjack games share one card, so BLACKJACK_SOLO maps to the BLACKJACK tab.
int tabOf(GAME_TYPE game) {
    return toInt(game == GAME_TYPE::BLACKJACK_SOLO ? GAME_TYPE::BLACKJACK : game);
}

bool hasEventPages() {
    return Manager_ETC::Instance().SC_RST_EVENT_PAGE_.Count_ != 0;
}

bool knowsGoStopTables() {
    const auto& players = Manager_ETC::Instance().SC_GOSTOP_TABLE_USER_COUNT_.UserCount_;
    return UserInfoManager::Instance().GAME_TYPE_() == GAME_TYPE::GOSTOP &&
           std::ranges::any_of(players, [](int64_t count) { return count > 0; });
}

// The wallet's shortcuts tap the cards too, and the wallet can be opened over a table list.
void uncoverCards() {
    const auto lobby = LobbyEventReceiver::GetInst();
    if (const auto mascot = ifOpen<Panel_Girl>()) mascot->HIde();
    lobby->hideTableLists();
}

}  // namespace

void Panel_GameSelect_NEW::awake() {
    const ui::Layout view = ui::Layout::load(node(), "lobby/carousel");
    strip_ = view.find<ui::ScrollView>("Strip");
    grid_ = view.find<ui::Grid>("Cards");
    centring_ = view.find<ui::CenterOnChild>("Cards");
    TapSelect_Texture_ = view.find("TapSelect_Texture_");
    glow_ = view.find("TapSelect_Glow");

    int place = 0;
    for (const Card& card : kCards) {
        Node& slot = view.node(fmt::format("Tap_{}", card.tab));
        // The grid sorts by name.
        slot.setName(fmt::format("{:02}_{}", ++place, card.tab));
        // Stored by tab, not by place. A tab without a card stays null, which isOnStrip checks
        // before it calls slot.
        Item_GameSelect_New_[card.tab] = slot.add<Item_GameSelect_New>();
        view.onClick(card.button, this, card.onTap);
    }

    // The event card holds the rolling banners of the event pages.
    Panel_EventViewer& banners = view.node("EventViewer").add<Panel_EventViewer>();
    banners.setCarousel(centring_, &slot(IMSI_GAMETYPE_EVENT), whileAlive(*this, [this] { OnBTN_Event(); }));
    adoptWindow(banners);

    strip_->moved.connect(this, &Carousel::RepositionChild);
    // A drag takes over from the automatic turn, which would otherwise go on pulling the strip
    // towards the stored game.
    strip_->dragStarted.connect(this, [this] { turningToStoredGame_.stop(); });
    strip_->dragged.connect(this, [this](Vec2) { SetCenterChild(); });
    strip_->momentumMoved.connect(this, &Carousel::SetCenterChild);
    // The wheel ends in a spring, not in momentum.
    centring_->centeredChanged.connect(this, [this](Node& card) {
        // Cards passed during the automatic turn must not become the selection or make a sound.
        if (!turningToStoredGame_.running() && &card == &slot(middleTab())) SetCenterChild();
    });
    centring_->finished.connect(this, &Carousel::Refresh_GameItems);
}

void Panel_GameSelect_NEW::Init() {
    auto& user = UserInfoManager::Instance();
    const bool offersGoStop = ConstValues::IsGoStopEdition();
    if (!offersGoStop && user.GAME_TYPE_() == GAME_TYPE::GOSTOP) user.Set_GAME_TYPE(GAME_TYPE::BACCARAT);

    // These flags must be set before layOutCards, because isOnStrip reads them to tell which cards
    // can be centred.
    slot(toInt(GAME_TYPE::GOSTOP)).setActive(offersGoStop);
    slot(IMSI_GAMETYPE_NEWGAME).setActive(Manager_ETC::Instance().SC_RST_RECOMMEND_GAME_.Count_ != 0);
    slot(IMSI_GAMETYPE_EVENT).setActive(hasEventPages());
    layOutCards();
    turningToStoredGame_ = startRoutine(EM_CenterStoredGame());
}

void Panel_GameSelect_NEW::update() {
    Node& eventCard = slot(IMSI_GAMETYPE_EVENT);
    // List_Child is empty until Init has laid the cards out. During a drag the change waits for a
    // later frame, since layOutCards sets the offset and would move the strip under the finger.
    if (List_Child.empty() || strip_->isDragging() || eventCard.activeSelf() == hasEventPages()) return;
    eventCard.setActive(hasEventPages());
    layOutCards();
}

// The selected card stays in the middle; if it has gone, a neighbour takes its place.
void Panel_GameSelect_NEW::layOutCards() {
    grid_->reposition();
    List_Child = grid_->items();
    const int centred = isOnStrip(REM_GameType) ? REM_GameType : middleTab();
    // Before a first selection REM_GameType stays kNoTab; the nearest card then only supplies the
    // offset.
    if (REM_GameType != kNoTab) REM_GameType = centred;
    strip_->setOffset({slot(centred).position().x, 0});
    RepositionChild();
    Refresh_GameItems();
}

Routine Panel_GameSelect_NEW::EM_CenterStoredGame() {
    co_await nextFrame();
    co_await seconds(kStartDelay);
    const int stored = tabOf(UserInfoManager::Instance().GAME_TYPE_());
    const int target = isOnStrip(stored) ? stored : middleTab();
    // Goes one card at a time, and works out the direction anew because slots may wrap meanwhile.
    // With cells of 200, the middle card at 0 and the target at 400, the first spring aims at 200.
    // The step limit ends the loop even if the target is never reached; centerOn then covers the
    // rest.
    for (int step = 0; step < kTabCount && middleTab() != target; ++step) {
        const float way = std::copysign(grid_->cell.x, slot(target).position().x - strip_->offset().x);
        strip_->springTo({slot(middleTab()).position().x + way, 0}, kTurnStrength);
        co_await seconds(kTurnStepSeconds);
    }
    REM_GameType = target;
    centring_->centerOn(slot(target));
    Refresh_GameItems();
}

// A card that leaves one end of the strip comes in at the other.
void Panel_GameSelect_NEW::RepositionChild() {
    const float length = grid_->cell.x * static_cast<float>(List_Child.size());
    const float middle = strip_->offset().x;
    for (const Ref<Node>& card : List_Child) {
        const float laps = std::round((card->position().x - middle - kStripShift) / length);
        card->setX(card->position().x - laps * length);
        const float fromMiddle = card->position().x - middle;
        const float fromEnd = length / 2 - std::abs(fromMiddle - kStripShift);
        card->get<Item_GameSelect_New>()->standAt(fromMiddle / grid_->cell.x, fromEnd / grid_->cell.x);
    }
    if (List_Child.empty()) return;
    const Node& centre = slot(middleTab());
    // This takes a second pass, since the nearest card is known only after all slots have moved.
    for (const Ref<Node>& card : List_Child) card->get<Item_GameSelect_New>()->stackAround(centre);
}

void Panel_GameSelect_NEW::SetCenterChild() {
    const int tab = middleTab();
    // Runs on every drag movement, so an unchanged middle card must end here, or the sound would
    // repeat.
    if (std::exchange(REM_GameType, tab) == tab) return;
    Refresh_GameItems();
    playSound(SOUND_NUMBER::CARD_SLIDE2);
}

void Panel_GameSelect_NEW::Refresh_GameItems() {
    // With nothing selected, the nearest card still serves as the centre for stacking, but every
    // card gets the side look and the frame stays where it is.
    const Node& centre = slot(isOnStrip(REM_GameType) ? REM_GameType : middleTab());
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (isOnStrip(tab)) Item_GameSelect_New_[tab]->Set(tab == REM_GameType, centre);
    }
    if (isOnStrip(REM_GameType)) Item_GameSelect_New_[REM_GameType]->wear(*TapSelect_Texture_);
}

bool Panel_GameSelect_NEW::GameSelectNew(GAME_TYPE game_type) {
    return select(tabOf(game_type));
}

bool Panel_GameSelect_NEW::select(int tab) {
    if (!isOnStrip(tab)) return false;
    // Without this the automatic turn would later overwrite the new selection with the stored
    // game.
    turningToStoredGame_.stop();
    const bool changed = std::exchange(REM_GameType, tab) != tab;
    centring_->centerOn(slot(tab));
    Refresh_GameItems();
    return changed;
}

bool Panel_GameSelect_NEW::tapOpens(int tab) {
    uncoverCards();
    if (!isOnStrip(tab)) return false;
    // select both tests and changes the selection, so it is called once. With poker selected, a
    // first tap on hold'em selects it and returns false here; a second tap finds it selected and
    // returns true.
    const bool opens = !select(tab);
    playSound(opens ? SOUND_NUMBER::CLICK : SOUND_NUMBER::CARD_SLIDE2);
    return opens;
}

void Panel_GameSelect_NEW::tapTableGame(GAME_TYPE game) {
    if (!tapOpens(tabOf(game))) return;
    // Table counts already at hand let the list open at once; otherwise the wait circle goes up
    // before the tables are requested.
    if (game == GAME_TYPE::GOSTOP && knowsGoStopTables()) {
        sharedWindow<Panel_LobbyTableList>().Show();
        return;
    }
    PopupManager::GetInst()->OnOffWaitCircle(true);
    requestTables(game);
}

void Panel_GameSelect_NEW::OnBTN_Slot() {
    uncoverCards();
    // The game type is stored on the first tap already, even when that tap only selects the card.
    UserInfoManager::Instance().Set_GAME_TYPE(GAME_TYPE::SLOT);
    if (GameSelectNew(GAME_TYPE::SLOT)) {
        playSound(SOUND_NUMBER::CARD_SLIDE2);
    } else {
        LobbyEventReceiver::GetInst()->OnBTN_Spin();
    }
}

void Panel_GameSelect_NEW::OnBTN_NewGame() {
    if (tapOpens(IMSI_GAMETYPE_NEWGAME)) sharedWindow<Panel_NewGame>().Show();
}

void Panel_GameSelect_NEW::OnBTN_Event() {
    tapOpens(IMSI_GAMETYPE_EVENT);
}

bool Panel_GameSelect_NEW::isOnStrip(int tab) const {
    return tab >= 0 && tab < kTabCount && Item_GameSelect_New_[tab] && slot(tab).activeSelf();
}

// Hidden cards count as infinitely far. On a tie, or when no card is on the strip, the first entry
// of kCards wins, so the result is a valid tab but not necessarily one on show.
int Panel_GameSelect_NEW::middleTab() const {
    const auto distance = [this](const Card& card) {
        return isOnStrip(card.tab) ? std::abs(slot(card.tab).position().x - strip_->offset().x)
                                   : std::numeric_limits<float>::max();
    };
    return std::ranges::min(kCards, {}, distance).tab;
}

// The tab must have a card: `at` rejects an index outside the array, but not an empty entry.
Node& Panel_GameSelect_NEW::slot(int tab) const {
    return Item_GameSelect_New_.at(tab)->node();
}

}  // namespace zelk
