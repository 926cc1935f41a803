/*
 * Shows the collection missions of one table level at a time, in four rows, one a card suit. Show
 * fills the panel at once if a baccarat or blackjack table is known; otherwise it asks for the
 * tables, puts up the wait circle and fills the panel after a short delay. Init_Show labels the
 * tabs with minimum bets and picks the first. A tab press goes through pickTab, which restyles the
 * tabs and hands the level to the rows; tab index and level differ by kFirstLevel.
 */
#include "events/panel_lobby_collection_mission.h"

#include "events/collection_mission_rows.h"
#include "foundation/const_functions.h"
#include "foundation/enums/card_shape.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/protocol/baccarat_lobby_records.h"
#include "lobby/model/room_info_manager.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// A fixed delay, not a reply, starts Init_Show after the tables have been asked for.
constexpr double kTablesArriveSeconds = 0.8;
// Compared with "more than": five tables in a list leave the fifth tab hidden, six show it.
constexpr size_t kTablesForFifthTab = 5;
constexpr std::array kRowShapes{CARD_SHAPE::CLOVER, CARD_SHAPE::HEART, CARD_SHAPE::DIAMOND, CARD_SHAPE::SPADE};

}  // namespace

void Panel_LobbyCollectionMission::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_lobby_collection_mission");
    Root_ = view.find("Root_");
    Warning_ = view.find("Warning_");
    Sprite_Button_ = view.findAll<ui::Sprite>("Sprite_Button_");
    Label_Level_ = view.findAll<ui::Label>("Label_Level_");
    Label_Warning_ = view.find<ui::Label>("Label_Warning_");
    Label_Explanation_ = view.find<ui::Label>("Label_Explanation_");
    Label_CollectionMission_bg_ = view.find<ui::Label>("Label_CollectionMission_bg_");
    Label_CollectionMission_Explanation1_ = view.find<ui::Label>("Label_CollectionMission_Explanation1_");
    Label_CollectionMission_Explanation2_ = view.find<ui::Label>("Label_CollectionMission_Explanation2_");
    for (size_t i = 0; i < kRowShapes.size(); ++i) {
        const ui::Layout row = view.instantiate("Row", view.node("Rows"));
        row.root().setName("Row_" + std::to_string(i));
        auto& data = row.root().add<CollectionMissionItemData_Lobby>();
        // The suit is given once, when the row is made; picking a tab later changes just the
        // level.
        data.Shape_ = toInt(kRowShapes[i]);
        CollectionMissionItemData_.emplace_back(data);
    }
    using Self = Panel_LobbyCollectionMission;
    view.onClick("Button_Tab_0", this, &Self::OnBTN_5K);
    view.onClick("Button_Tab_1", this, &Self::OnBTN_100K);
    view.onClick("Button_Tab_2", this, &Self::OnBTN_500K);
    view.onClick("Button_Tab_3", this, &Self::OnBTN_5M);
    view.onClick("Button_Tab_4", this, &Self::OnBTN_500M);
    view.onClick("BTN_Warning", this, &Self::OnBTN_Warning);
}

void Panel_LobbyCollectionMission::Show() {
    node().setActive(true);
    // Stays hidden until Init_Show, so that the tabs are not seen before their labels are filled.
    Root_->setActive(false);
    Warning_->setActive(false);
    Label_Warning_->setText("주의");
    Label_Explanation_->setText(tr(STRING_NUMBER::CM_WARNING));
    Label_CollectionMission_bg_->setText(tr(STRING_NUMBER::CM_TITLE2));
    Label_CollectionMission_Explanation1_->setText(tr(STRING_NUMBER::CM_EXPLAIN_LOBBYE_1));
    Label_CollectionMission_Explanation2_->setText(tr(STRING_NUMBER::CM_EXPLAIN_LOBBYE_2));
    const RoomInfoManager& rooms = RoomInfoManager::Instance();
    if (!rooms.GetTableList_BC().empty() || !rooms.GetTableList_BJ().empty()) {
        Init_Show();
    } else {
        SendFunctions::Req_TableInfo();
        PopupManager::GetInst()->OnOffWaitCircle(true, 60);
        after(kTablesArriveSeconds, [this] { Init_Show(); });
    }
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("퀘스트_컬렉션미션", "user",
                                                          UserInfoManager::Instance().UserNick_);
}

void Panel_LobbyCollectionMission::Hide() {
    node().setActive(false);
}

void Panel_LobbyCollectionMission::Init_Show() {
    Root_->setActive(true);
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    const RoomInfoManager& rooms = RoomInfoManager::Instance();
    const bool fifth =
        rooms.GetTableList_BC().size() > kTablesForFifthTab || rooms.GetTableList_BJ().size() > kTablesForFifthTab;
    // The switch is on the sprite's parent, so whatever else hangs under that node appears and
    // disappears with it.
    Sprite_Button_[kTabs - 1]->node().parent()->setActive(fifth);
    for (int tab = 0; tab < kTabs; ++tab) {
        // Tab 0 asks for level 2 and tab 4 for level 6. The bets are read from baccarat whenever
        // it has a table; blackjack is asked when the baccarat list is empty, not when a single
        // level is missing there.
        const int level = tab + kFirstLevel;
        const banked::Room* room =
            !rooms.GetTableList_BC().empty() ? rooms.GetTableInfo_BC(level) : rooms.GetTableInfo_BJ(level);
        // A level without a room leaves its label as it was.
        if (room) Label_Level_[tab]->setText(ConstFunctions::GetChipsShortStringForMark(room->MinBets_.front()));
    }
    OnOff_Tap(0);
    SetData_Collection(kFirstLevel);
}

// Gives the picked tab orders 170 and 169, above the rest. The others step down by two: tab 0 has
// 110 for its label and 109 for its sprite, tab 1 has 108 and 107, tab 4 has 102 and 101. A label
// thus ranks one above its own sprite, and no two tabs share an order.
void Panel_LobbyCollectionMission::OnOff_Tap(int index) {
    for (int tab = 0; tab < kTabs; ++tab) {
        const bool picked = tab == index;
        ui::setOrder(Label_Level_[tab]->node(), picked ? 170 : 110 - 2 * tab);
        ui::setOrder(Sprite_Button_[tab]->node(), picked ? 169 : 109 - 2 * tab);
        // House tabs: the chosen level gold, the others dimmed in the well.
        Label_Level_[tab]->setColor(ui::color(picked ? "on-gold" : "mist"));
        Sprite_Button_[tab]->setColor(picked ? Color::white() : Color::bytes(58, 58, 58));
    }
}

void Panel_LobbyCollectionMission::pickTab(int index) {
    OnOff_Tap(index);
    SetData_Collection(static_cast<uint8_t>(index + kFirstLevel));
}

void Panel_LobbyCollectionMission::OnBTN_Warning() {
    Warning_->setActive(!Warning_->activeSelf());
}

void Panel_LobbyCollectionMission::SetData_Collection(uint8_t Level) {
    for (const auto& row : CollectionMissionItemData_) row->SetDataLevel(Level);
}

// Passes no level, unlike SetData_Collection, so the picked tab and its level are not changed by a
// refresh.
void Panel_LobbyCollectionMission::Refresh_Collection() {
    for (const auto& row : CollectionMissionItemData_) row->RefreshData();
}

}  // namespace zelk
