/*
 * Lists Go-Stop's rooms and enters the one picked. Show collects the room types, and the list view
 * fills a row for each. A picked row writes its type to the shared user info and calls back;
 * OnStartGame reads it from there, checks the game, the room and the player's chips, and sends the
 * request behind the door.
 */
#include "lobby/tables/panel_table_list_gs.h"

#include <array>

#include "foundation/const_functions.h"
#include "foundation/enums/game_type.h"
#include "foundation/setting_info_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/model/room_info_manager.h"
#include "lobby/tables/room_catalog.h"
#include "lobby/tables/table_entry.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using ConstFunctions::GetChips_Shop_KR;
using ConstFunctions::GetStringWith3Dot;

// Sent in place of a table index, since the player picks only a room.
constexpr int kAnyTable = 0;

struct RoomLook {
    std::string_view spr_name_;
    STRING_NUMBER room_name_;
    std::string_view color_;
};

// Ordered by room type, which counts from 1, so type 1 is entry 0. Type 1 uses the text
// GOSTOP_ROOM_TYPE_0, and types 2 to 9 the one with their own number.
constexpr std::array<RoomLook, 9> kRoomLooks{{
    {"Icon_january", STRING_NUMBER::GOSTOP_ROOM_TYPE_0, "room-yellow"},
    {"Icon_Feb", STRING_NUMBER::GOSTOP_ROOM_TYPE_2, "room-yellow"},
    {"Icon_Apr", STRING_NUMBER::GOSTOP_ROOM_TYPE_3, "room-green"},
    {"Icon_Jul", STRING_NUMBER::GOSTOP_ROOM_TYPE_4, "room-red"},
    {"Icon_Aug", STRING_NUMBER::GOSTOP_ROOM_TYPE_5, "room-teal"},
    {"Icon_Oct", STRING_NUMBER::GOSTOP_ROOM_TYPE_6, "room-pink"},
    {"Icon_Nov", STRING_NUMBER::GOSTOP_ROOM_TYPE_7, "room-pink"},
    {"Icon_Dec", STRING_NUMBER::GOSTOP_ROOM_TYPE_8, "room-pink"},
    {"Icon_january", STRING_NUMBER::GOSTOP_ROOM_TYPE_9, "room-pink"},
}};

LANGUAGE_TYPE language() {
    return SettingInfoManager::Instance().GetLanguage();
}

// Korean has its own number form and Chinese shares the common one, both followed by the word for
// chips. The other languages get the number alone.
std::string minimumText(int64_t minimum) {
    const std::string chips = " " + tr(STRING_NUMBER::WORD_CHIP_2);
    if (language() == LANGUAGE_TYPE::KOREAN) return GetChips_Shop_KR(minimum) + chips;
    return GetStringWith3Dot(minimum) + (language() == LANGUAGE_TYPE::CHINESE ? chips : "");
}

// One room.
class TableListItem_KR : public Component {
public:
    explicit TableListItem_KR(std::function<void()> onSelect) : onSelect_(std::move(onSelect)) {}

    void SetData(int TableType) {
        const std::optional<RoomSummary> room = findRoom(GAME_TYPE::GOSTOP, TableType);
        // If the catalog doesn't have the room, the row keeps what it showed before.
        if (!room) return;
        // Show lets only types above 0 into the list and the cap holds the upper end, so the index
        // below stays within 0 to 8.
        TableType_ = std::min<int>(TableType, kRoomLooks.size());

        const RoomLook& look = kRoomLooks.at(TableType_ - 1);
        view_.setSprite("Sprite_Icon_", look.spr_name_);
        view_.setText("Label_Title_", tr(look.room_name_));
        view_.find<ui::Label>("Label_Title_")->setColor(ui::color(look.color_));
        // This only marks the room. The row can still be picked, and OnStartGame then refuses and
        // names the amount needed.
        view_.show("Sprite_X_", UserInfoManager::Instance().Chip_ < room->minimum);
        showAmounts(*room);
        showExperience();
        UserCount();
    }

private:
    void awake() override {
        view_ = ui::Layout(node());
        node().get<ui::Touchable>()->clicked.connect(this, &TableListItem_KR::OnBTN_Select);
    }

    void showAmounts(const RoomSummary& room) const {
        if (language() == LANGUAGE_TYPE::KOREAN) {
            view_.setText("Label_Bet_", tr(STRING_NUMBER::GS_WORD_SCORE) + GetChips_Shop_KR(room.stake));
            view_.setText("Label_MinEnter_", tr(STRING_NUMBER::WORD_ENTRANCE_AMOUNT, GetChips_Shop_KR(room.minimum)));
        } else {
            view_.setText("Label_Bet_", GetStringWith3Dot(room.stake));
            view_.setText("Label_MinEnter_", GetStringWith3Dot(room.minimum));
        }
    }

    void showExperience() const {
        const int multiplier = RoomInfoManager::Instance().SC_GOSTOP_RST_TABLE_INFO_.GoStop_Exp_.at(TableType_ - 1);
        // A multiplier of 1 changes nothing, so the sprite appears from 2 on.
        view_.show("Sprite_Exp_", multiplier > 1);
        view_.setText("Label_Exp_", ui::format("{0} {1}{2}", tr(STRING_NUMBER::WORD_EXP), multiplier,
                                               tr(STRING_NUMBER::GS_WORD_MULTIPLY)));
    }

    void UserCount() const {
        const int64_t count = Manager_ETC::Instance().SC_GOSTOP_TABLE_USER_COUNT_.UserCount_.at(TableType_);
        view_.show("Label_UserCount_", count > 0);
        view_.setText("Label_UserCount_", tr(STRING_NUMBER::N_PERSON_CNT, count));
    }

    void OnBTN_Select() {
        // While the door shows, a pick is dropped before it can change SelectTableType_, which the
        // request reads when it is sent.
        if (isDoorShowing()) return;
        // Has to be stored before the callback, which takes no argument and reads the room from
        // here.
        UserInfoManager::Instance().SelectTableType_ = TableType_;
        onSelect_();
    }

    ui::Layout view_;
    std::function<void()> onSelect_;
    int TableType_ = 1;
};

}  // namespace

void Panel_TableList_GS::awake() {
    const ui::Layout view(node());
    CUIListView_.m_ItemList = view.find<ui::ScrollView>("TableListView_GS_");
    CUIListView_.m_Item = view.find("Row");
    CUIListView_.onCreateItem = [this](Node& row) {
        // A row gets its callback once, when it is created, and its room later, through SetData.
        row.add<TableListItem_KR>(whileAlive(*this, [this] { OnStartGame(); }));
    };
    CUIListView_.OnGetItemCount = [this] { return static_cast<int>(ItemList_.size()); };
    CUIListView_.OnUpdateItem = [this](int index, Node& row) {
        row.get<TableListItem_KR>()->SetData(ItemList_.at(index));
    };
}

void Panel_TableList_GS::Show() {
    node().setActive(true);
    ItemList_.clear();
    for (const auto& [type, room] : RoomInfoManager::Instance().GetTableList_GS()) {
        // Types count from 1 in the looks, so 0 and below are left out.
        if (type > 0) ItemList_.push_back(type);
    }
    CUIListView_.Init(true);
}

void Panel_TableList_GS::Refresh() {
    // A hidden list needs no redraw, since Show builds it again from the current rooms.
    if (node().activeInHierarchy()) CUIListView_.redraw();
}

void Panel_TableList_GS::OnStartGame() {
    const auto& user = UserInfoManager::Instance();
    const std::optional<RoomSummary> room = findRoom(GAME_TYPE::GOSTOP, user.SelectTableType_);
    // A game that was switched in the meantime and a room that has left the catalog both end in
    // the notice for a full room.
    if (user.GAME_TYPE_() != GAME_TYPE::GOSTOP || !room) return showRoomIsFull();
    // A balance equal to the minimum is enough: with a minimum of 500, 500 chips enter and 499
    // don't.
    if (user.Chip_ < room->minimum) return showNeedMore(minimumText(room->minimum));
    // The lambda captures nothing, so it doesn't depend on this component and takes the room from
    // the user info when it runs.
    enterBehindDoor([] {
        EnterRequest{GAME_TYPE::GOSTOP, EnterRequest::kShared, UserInfoManager::Instance().SelectTableType_, kAnyTable}
            .send();
    });
}

}  // namespace zelk
