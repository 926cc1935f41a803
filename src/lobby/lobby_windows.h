/*
 * Gathers the lobby's windows as fields of one base class, so that code holding the lobby can
 * reach a window by name without knowing how or when it is built. A class that derives from it
 * supplies the two layer nodes, and the two standing panels are plain references that have to be
 * set from outside as well. The other windows are held in SharedWindow, which is given a window
 * type, a name and the layer to stand in. The layers are declared first, so they are destroyed
 * after the windows that point to them.
 */
#pragma once

#include <vector>

#include "foundation/popup/shared_window.h"

namespace zelk {

// Declared by name alone, which is enough for a template argument and keeps this header from
// pulling in several dozen others. A source file that calls a window's methods must include that
// window's own header; otherwise the type is incomplete there and the call does not compile.
class Panel_AttendanceWeek;
class Panel_Baccarat_Start_NEW;
class Panel_Bag;
class Panel_Bank;
class Panel_BlackJack_Start;
class Panel_CouponEvent_Detail;
class Panel_EventViewer;
class Panel_FaceBook;
class Panel_Family_NEW;
class Panel_FastJoin_HD_Set;
class Panel_FreeChip;
class Panel_GameCenter;
class Panel_GameCountEvent;
class Panel_GameSelect_NEW;
class Panel_Girl;
class Panel_HallOfFrame_NEW;
class Panel_History;
class Panel_Invite;
class Panel_ItemNavigation;
class Panel_JackpotLand;
class Panel_Ladder;
class Panel_LobbyTableList;
class Panel_LobbyTableList_NEW;
class Panel_LossLimit;
class Panel_Lottery_Ticket;
class Panel_LuckyTicket;
class Panel_Mail_V2;
class Panel_Menu;
class Panel_MiniSlot_New;
class Panel_NewGame;
class Panel_Present;
class Panel_Rank;
class Panel_Rank_NEW;
class Panel_Rank_NEW_Top;
class Panel_SP_Event;
class Panel_Search;
class Panel_Search_Userinfo;
class Panel_Shout;
class Panel_Slot_Selection;
class Panel_ThanksCouponBook;
class Panel_Time_Event_PoUp;
class Panel_TreasureChest;
class Panel_Tutorial_Lobby;
class Panel_Tutorial_NEW;
class Panel_UserGoal;
class Panel_UserMemo;
class RewardPointWebview;
class UserInfo;

// Every window of the lobby. Each is made the first time it is used: `Panel_Bank_->Show()`; `isOpen` and `ifOpen` make
// none.
class LobbyWindows {
protected:
    // Behind the bars, and above them.
    Ref<Node> hallLayer_;
    // The windows below are given the address of this field, not its value, because the layer is
    // not yet assigned while the fields are being constructed. It therefore has to be set before
    // the first window that stands in it is used.
    Ref<Node> windowLayer_;

public:
    // These two are always there.
    Ref<UserInfo> UserInfo_;
    // The type is the NEW class though the field's name does not say so; Panel_Family_ below is
    // the same case.
    Ref<Panel_GameSelect_NEW> Panel_GameSelect_;

    // These two stand in the hall layer, so the bars are drawn over them; the windows that follow
    // go to windowLayer_ and lie above the bars.
    SharedWindow<Panel_Rank_NEW> Panel_Rank_NEW_{"Panel_Rank_NEW_", &hallLayer_};
    SharedWindow<Panel_EventViewer> Panel_EventViewer_{"Panel_EventViewer_", &hallLayer_};

    // The quoted name repeats the field's name, trailing underscore included, and not the type's.
    // The same text stands in a window's own WindowTraits, as with Panel_LossLimit_ and
    // Panel_Menu_, so a rename should keep them alike.
    SharedWindow<Panel_AttendanceWeek> Panel_AttendanceWeek_{"Panel_AttendanceWeek_", &windowLayer_};
    SharedWindow<Panel_Baccarat_Start_NEW> Panel_Baccarat_Start_NEW_{"Panel_Baccarat_Start_NEW_", &windowLayer_};
    SharedWindow<Panel_Bag> Panel_Bag_{"Panel_Bag_", &windowLayer_};
    SharedWindow<Panel_Bank> Panel_Bank_{"Panel_Bank_", &windowLayer_};
    SharedWindow<Panel_BlackJack_Start> Panel_BlackJack_Start_{"Panel_BlackJack_Start_", &windowLayer_};
    SharedWindow<Panel_CouponEvent_Detail> Panel_CouponEvent_Detail_{"Panel_CouponEvent_Detail_", &windowLayer_};
    SharedWindow<Panel_FaceBook> Panel_FaceBook_{"Panel_FaceBook_", &windowLayer_};
    SharedWindow<Panel_Family_NEW> Panel_Family_{"Panel_Family_", &windowLayer_};
    SharedWindow<Panel_FastJoin_HD_Set> Panel_FastJoin_HD_Set_{"Panel_FastJoin_HD_Set_", &windowLayer_};
    SharedWindow<Panel_FreeChip> Panel_FreeChip_{"Panel_FreeChip_", &windowLayer_};
    SharedWindow<Panel_GameCenter> Panel_GameCenter_{"Panel_GameCenter_", &windowLayer_};
    SharedWindow<Panel_GameCountEvent> Panel_GameCountEvent_{"Panel_GameCountEvent_", &windowLayer_};
    SharedWindow<Panel_Girl> Panel_Girl_{"Panel_Girl_", &windowLayer_};
    SharedWindow<Panel_HallOfFrame_NEW> Panel_HallOfFrame_NEW_{"Panel_HallOfFrame_NEW_", &windowLayer_};
    SharedWindow<Panel_History> Panel_History_{"Panel_History_", &windowLayer_};
    SharedWindow<Panel_Invite> Panel_Invite_{"Panel_Invite_", &windowLayer_};
    SharedWindow<Panel_ItemNavigation> Panel_ItemNavigation_{"Panel_ItemNavigation_", &windowLayer_};
    SharedWindow<Panel_JackpotLand> Panel_JackpotLand_{"Panel_JackpotLand_", &windowLayer_};
    SharedWindow<Panel_Ladder> Panel_Ladder_{"Panel_Ladder_", &windowLayer_};
    SharedWindow<Panel_LobbyTableList> Panel_LobbyTableList_{"Panel_LobbyTableList_", &windowLayer_};
    SharedWindow<Panel_LobbyTableList_NEW> Panel_LobbyTableList_NEW_{"Panel_LobbyTableList_NEW_", &windowLayer_};
    SharedWindow<Panel_LossLimit> Panel_LossLimit_{"Panel_LossLimit_", &windowLayer_};
    SharedWindow<Panel_Lottery_Ticket> Panel_Lottery_Ticket_{"Panel_Lottery_Ticket_", &windowLayer_};
    SharedWindow<Panel_LuckyTicket> Panel_LuckyTicket_{"Panel_LuckyTicket_", &windowLayer_};
    SharedWindow<Panel_Mail_V2> Panel_Mail_V2_{"Panel_Mail_V2_", &windowLayer_};
    SharedWindow<Panel_Menu> Panel_Menu_{"Panel_Menu_", &windowLayer_};
    SharedWindow<Panel_NewGame> Panel_NewGame_{"Panel_NewGame_", &windowLayer_};
    SharedWindow<Panel_Present> Panel_Present_{"Panel_Present_", &windowLayer_};
    SharedWindow<Panel_Rank> Panel_Rank_{"Panel_Rank_", &windowLayer_};
    // A separate class from Panel_Rank_NEW, placed above the bars while that one stands behind
    // them; Panel_Rank_ is a third window with its own type.
    SharedWindow<Panel_Rank_NEW_Top> Panel_Rank_NEW_Top_{"Panel_Rank_NEW_Top_", &windowLayer_};
    SharedWindow<Panel_SP_Event> Panel_SP_Event_{"Panel_SP_Event_", &windowLayer_};
    SharedWindow<Panel_Search> Panel_Search_{"Panel_Search_", &windowLayer_};
    SharedWindow<Panel_Search_Userinfo> Panel_Search_Userinfo_{"Panel_Search_Userinfo_", &windowLayer_};
    SharedWindow<Panel_Shout> Panel_Shout_{"Panel_Shout_", &windowLayer_};
    SharedWindow<Panel_Slot_Selection> Panel_Slot_Selection_{"Panel_Slot_Selection_", &windowLayer_};
    SharedWindow<Panel_ThanksCouponBook> Panel_ThanksCouponBook_{"Panel_ThanksCouponBook_", &windowLayer_};
    SharedWindow<Panel_Time_Event_PoUp> Panel_Time_Event_PoUp_{"Panel_Time_Event_PoUp_", &windowLayer_};
    SharedWindow<Panel_TreasureChest> Panel_TreasureChest_{"Panel_TreasureChest_", &windowLayer_};
    SharedWindow<Panel_Tutorial_Lobby> Panel_Tutorial_Lobby_{"Panel_Tutorial_Lobby_", &windowLayer_};
    SharedWindow<Panel_Tutorial_NEW> Panel_Tutorial_NEW_{"Panel_Tutorial_NEW_", &windowLayer_};
    SharedWindow<Panel_UserGoal> Panel_UserGoal_{"Panel_UserGoal_", &windowLayer_};
    SharedWindow<Panel_UserMemo> Panel_UserMemo_{"Panel_UserMemo_", &windowLayer_};
    SharedWindow<RewardPointWebview> RewardPointWebview_{"RewardPointWebview_", &windowLayer_};
    // One for each slot number, from 1.
    std::vector<SharedWindow<Panel_MiniSlot_New>> Panel_MiniSlot_New_{10, {"Panel_MiniSlot_New_", &windowLayer_}};
};

}  // namespace zelk
