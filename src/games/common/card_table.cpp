// Arriving at a table, its seats and windows, and leaving it.

#include "games/common/card_table.h"

#include "events/panel_collection_mission.h"
#include "family/panel_scout_allow_deny.h"
#include "foundation/app_signals.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/resource_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/model/table_money.h"
#include "games/common/view/key_gauge.h"
#include "lobby/navi_manager_manager.h"
#include "platform/picture_cache.h"
#include "shop/shop_info_manager.h"
#include "social/panel_buddy_allow_deny.h"
#include "social/panel_chat.h"
#include "social/table_chat.h"
#include "ui/layout.h"
#include "widgets/table/panel_in_game_menu.h"
#include "widgets/table/seat_services.h"

namespace zelk {

// Wires the layout's nodes and the shared windows to this controller. The gate is shut first, so
// that no gated record reaches a table that is half built. Call it once: seats are appended to
// SeatInfo_, and a second call would add them again.
void CardTable::bindTable(const ui::Layout& view) {
    closeSyncGate();
    for (const Ref<Node>& seat : view.findAll("Seat_")) {
        // The index in SeatInfo_ is the screen place that seatWidget and ownWidget look up, so
        // findAll has to give the seats in the order of their places.
        SeatInfo_.emplace_back(seat->getOrAdd<SeatInfo>());
        SeatInfo_.back()->emoticonButtonClicked.connect(this, &CardTable::OnBTN_Emot);
        SeatInfo_.back()->buddyBadgeClicked.connect(this, &CardTable::OnBTN_BudyAllowDeny);
        SeatInfo_.back()->scoutBadgeClicked.connect(this, &CardTable::OnBTN_ScoutCount);
    }
    // This node and the next two are optional. Without a gauge Key_ stays empty, which
    // Refresh_KeyInfo allows for.
    if (view.has("Key_")) Key_ = view.node("Key_").add<KeyGauge>();
    if (view.has("NoticesAt")) PopupManager::GetInst()->placeNoticesAt(view.node("NoticesAt"));
    if (view.has("ToastsAt")) PopupManager::GetInst()->placeToastsAt(view.node("ToastsAt"));

    const ui::Layout windows = ui::Layout::load(node().createChild("TableWindows"), "tables/windows");
    BlockMask_CollectionMission_ = windows.find("BlockMask_CollectionMission_");
    Panel_CollectionMission_ = windows.node("Panel_CollectionMission_").add<Panel_CollectionMission>();
    // The chat panel in the result can be empty, so it is tested before its node is used.
    const TableChatWindows chat = addTableChat(windows.node("TableChat_"), traits_.hasChat);
    // A table whose seats line both sides holds its chat over the middle of the felt, where it hides no seat, and at
    // the height that its place gives.
    const Ref<Node> back = chat.chat ? chat.chat->node().find("Back_") : Ref<Node>{};
    if (back && view.has("ChatAt")) {
        Node& at = windows.node("TableChat_");
        const Vec3 from = back->worldPosition();
        const Vec3 to = view.node("ChatAt").worldPosition();
        // The whole TableChat_ node is moved, not Back_ alone, and its depth stays. With Back_ at
        // (100, 50) and ChatAt at (0, 80) the shift is (-100, 30).
        at.setPosition(at.position() + Vec3(to.x - from.x, to.y - from.y, 0));
    }
    Panel_Chat_ = chat.chat;
    Panel_Emoticon_ = chat.emoticons;
    Panel_BuddyAllowDeny_ = windows.node("Panel_BuddyAllowDeny_").add<Panel_BuddyAllowDeny>();
    Panel_ScoutAllowDeny_ = windows.node("Panel_ScoutAllowDeny_").add<Panel_ScoutAllowDeny>();
    Panel_InGameMenu_ = windows.node("Panel_InGameMenu_").add<Panel_InGameMenu>();
    adoptWindow(*Panel_InGameMenu_);
    appSignals().tableBlockRequested.connect(this, &CardTable::OnOffBlockMask_CollectionMission);
}

// Brings the table up in a fixed order: the scene is noted in the user's data, the play model is
// filled, and only then is the table set up from it.
void CardTable::start() {
    auto& user = UserInfoManager::Instance();
    platform::pictureCache().clear();
    ResourceManager::Instance().Load();
    user.SCENE_INDEX_ = traits_.scene;
    const auto navigation = NaviManagerManager::GetInst();
    navigation->Hide();

    // The keepsake is looked up by game, the same way as in settleUp, so a visit gets back what
    // the last one at this game left. This must come before setUpTable, which reads the model.
    enter(navigation->tableEntry(), navigation->keepsake(game()));
    setUpTable();
    // Set only after the model and the seats are ready, so that code which tests it does not work
    // on a table without them.
    bInit_ = true;

    ShopInfoManager::Instance().Set_GamePlay();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent(std::string(traits_.analyticsEvent), "user", user.UserNick_);
    Refresh_KeyInfo();
}

void CardTable::PlayBMG() {
    playMusic(SOUND_NUMBER::BGM_2);
}

// The result depends on the own seat. When ownSeatIndex changes, the same seat number can give
// another place, and widgets drawn before that no longer match.
int CardTable::placeOf(int seat) const {
    return ConstFunctions::screenPlace(seat, ownSeatIndex(), seatCount(), traits_.ownPlace);
}

// Null means that the seat is empty or that the table has no such seat, so callers need only one
// test. The range check comes first because playerAt expects a seat that exists.
const SeatOccupant* CardTable::occupant(int seat) const {
    return hasSeat(seat) ? playerAt(seat) : nullptr;
}

int CardTable::seatLevel(int seat) const {
    const SeatOccupant* player = occupant(seat);
    return player ? player->Level_ : 0;
}

// The widget is looked up before the occupant, so the number must be a seat of this table.
// occupant would accept any number, but SeatInfo_.at throws for a place that does not exist.
void CardTable::showSeat(int seat) {
    SeatInfo& widget = seatWidget(seat);
    const SeatOccupant* player = occupant(seat);
    if (!player) {
        widget.LeaveSeat();
        return;
    }
    widget.TakeSeat(*player);
    // The marks come from the player's own user data, so they belong on no other seat.
    if (isOwnSeat(seat)) widget.SetFire_Mark(UserInfoManager::Instance().Marks_);
}

void CardTable::stopSeatTimers() {
    for (const Ref<SeatInfo>& widget : SeatInfo_) widget->StopTimer();
}

void CardTable::ShowHideMenu(bool bShow) {
    if (bShow) {
        Panel_InGameMenu_->Show();
    } else {
        Panel_InGameMenu_->Hide();
    }
}

void CardTable::OnBTN_Exit() {
    playSound(SOUND_NUMBER::CLICK);
    seat_services::hideInGameSlot();
    ShowHideMenu(true);
}

bool CardTable::IsSubPanelShowing() const {
    return anyWindowOpen();
}

void CardTable::OnOffBlockMask_CollectionMission(bool on) {
    BlockMask_CollectionMission_->setActive(on);
}

void CardTable::Refresh_KeyInfo() {
    if (Key_) Key_->refresh();
}

REWARD_TYPE CardTable::money() const {
    return moneyOf(game());
}

// Returns a reference into the user's data, so assigning to it changes the stored balance,
// although the method is const. Whatever money is not CHIP_2 goes to Chip_.
int64_t& CardTable::wallet() const {
    auto& user = UserInfoManager::Instance();
    return money() == REWARD_TYPE::CHIP_2 ? user.Chip2_ : user.Chip_;
}

// The reply's values replace the stored ones and are not added to them, so the result does not
// depend on how far the local balance had drifted during play.
void CardTable::settleUp(const LeaveTableReply& reply) {
    auto& user = UserInfoManager::Instance();
    wallet() = reply.Chip_;
    user.Exp_ = reply.Exp_;
    user.MaxExp_ = reply.MaxExp_;
    user.Level_ = reply.Level_;
    SoundManager::Instance().StopBGM();
    hideUserInfo();
    // Fills the keepsake that start passes to enter on the next visit. keep does nothing unless a
    // table overrides it, and the step is skipped when there is no navigation.
    if (const auto navigation = NaviManagerManager::GetInst()) keep(navigation->keepsake(game()));
}

}  // namespace zelk
