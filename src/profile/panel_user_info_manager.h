#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/enums/game_type.h"
#include "foundation/window.h"
#include "profile/protocol/rank_records.h"
#include "profile/protocol/user_info_records.h"

namespace zelk {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class BuddyAddDelete;
class Icon_Over100Level;
class QvDownLoadTexture;

// A player's profile: who the player is, what the player has, the win rates of the own, and what one can do for
// another. Every opening begins with a lookup, and its answer opens the window. From a buddy's row, say:
//
//     PopupManager::GetInst()->OnOffWaitCircle(true);
//     Manager_ETC::Instance().onUserDataDetail_NEW = whileAlive(*this, [this](const SC_RST_USER_INFO& record) {
//         sharedWindow<Panel_UserInfoManager>().Show_BuddyDataDetail(record, detail, family);
//     });
//     SendFunctions::ETC_Send_User_Data_Detail_NEW(buddyId);
//
// Manager_ETC ends the wait circle after the callback. The window tells by itself whether it shows the player.
class Panel_CardCollection;

class Panel_UserInfoManager : public Window {
public:
    static constexpr WindowTraits kWindow{"Panel_UserInfoManager_", WindowKind::SubPanel};

    // What the info page's rows can show, in the order in which the shown ones take the slots.
    enum class InfoRow {
        Family,
        Chip,
        Gem,
        Token,
        Bank,
        ZelkPoint,
        PIG,
        Coupon,
        ProfitLoss,
        Ladder,
        LuckyTicket,
        Key,
        CardCollection
    };

    Panel_UserInfoManager();

    // The lobby's top bar: always the player.
    void Show_Lobby(const SC_RST_USER_INFO& record);
    // A row of the rank board; the arrows step to its neighbours.
    void Show_Lobby_Rank_Detail_NEW(const SC_RST_USER_INFO& record, const RANK_DATA& entry);
    // The buddy window's detail. Neither detail record is read: the reply says it all.
    template <class BuddyDetail, class Family>
    void Show_BuddyDataDetail(const SC_RST_USER_INFO& record, const BuddyDetail& /*detail*/, const Family& /*tag*/) {
        showFromLobby(record, "유저정보_친구");
    }
    // A member of a family, whose nickname the family window knows.
    template <class MemberDetail>
    void Show_FamilyMemberDataDetail(const SC_RST_USER_INFO& record, const std::string& UserName,
                                     const MemberDetail& detail) {
        showFamilyMember(record, UserName, detail.UserID_);
    }
    template <class ApplicantDetail>
    void Show_FamilyApplicantDataDetail(const SC_RST_USER_INFO& record, const ApplicantDetail& /*detail*/) {
        showFromLobby(record, "유저정보_패밀리지원자");
    }

    // A seat at a table: the seat's record gives only its user id. bMy, that it is the player's own seat.
    template <class Seat>
    void Show_BC(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, bool bMy) {
        showAtSeat(GAME_TYPE::BACCARAT, record, seat.UserID_, bMy);
    }
    // Both Blackjack tables.
    template <class Seat>
    void Show_BJ(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, bool bMy) {
        showAtSeat(GAME_TYPE::BLACKJACK, record, seat.UserID_, bMy);
    }
    template <class Seat>
    void Show_PK(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, bool bMy) {
        showAtSeat(GAME_TYPE::POKER, record, seat.UserID_, bMy);
    }
    template <class Seat>
    void Show_HD(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, bool bMy) {
        showAtSeat(GAME_TYPE::HOLDEM, record, seat.UserID_, bMy);
    }
    template <class Seat>
    void Show_BD(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, bool bMy) {
        showAtSeat(GAME_TYPE::BADUGI, record, seat.UserID_, bMy);
    }
    template <class Seat, class SeatAdd>
    void Show_GS(const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&, const SeatAdd&, bool bMy) {
        showAtSeat(GAME_TYPE::GOSTOP, record, seat.UserID_, bMy);
    }
    // Any of the above, by the table's game.
    template <class Seat>
    void showAtTable(GAME_TYPE game, const SC_RST_USER_INFO& record, const Seat& seat, const FAMILY_REGI_INFO&,
                     bool bMy) {
        showAtSeat(game, record, seat.UserID_, bMy);
    }

    // The player's own state, as the player's view, whoever is shown; only while the player is shown.
    void RefreshInfo();
    void RefreshPhoto(int UploadPic, const std::string& UserID, int FolderName);
    void Refresh_KeyInfo();
    void Refresh_CardCollection_Info();
    void SetBuddyAddButton();
    void SetFamilyScoutBTN(const SC_RST_USER_INFO& record);
    template <class ScoutReply>
    void Recv_Scout_Request(const ScoutReply& reply) {
        tellScoutResult(reply.Result_);
    }
    void Check_Button_BeforeNextArrow();

    // Pages.
    void OnBTN_Tap_UserInfo();
    void OnBTN_Tap_WinRate();
    void OnBTN_Tap_History();
    void OnUserDataDetail(const SC_RST_USER_DATA_DETAIL& record);
    void UserDataDetail(const SC_RST_USER_DATA_DETAIL& record);
    void Refresh_WinRate();

    // Actions.
    void OnBTN_BuddyAdd();
    void OnBTN_Buddy_Ok();
    void OnBTN_Buddy_Cancel();
    void OnBTN_OpenScoutPopup();
    void OnBTN_Scout_Ok();
    void OnBTN_Scout_Cancel();
    void OnBTN_Present();
    void OnBTN_MailToUser();
    void OnBTN_Bank();
    void OnClick_Picture();
    void OnClick_Picture_Delete();
    static void Picture_Delete();
    void OnBTN_Panel_Collection_OnOff();
    void OnBTN_Arrow_Before();
    void OnBTN_Arrow_After();
    void OnBTN_Close();

    const std::string& shownUserId() const { return UserID_; }
    bool showsPlayer() const { return bMy_; }
    int page() const { return NowTap; }

    // The shown user.
    std::string UserID_;
    std::string UserName_;
    bool bMy_ = false;
    bool bBuddy_ = false;
    bool IsNeedToShow_ = false;
    // Whether it is on the back key's stack.
    bool IsAddHideObject = false;
    std::string ScoutUserID;
    // 0 the info page, 1 the win rates.
    int NowTap = 0;

private:
    void bind(const ui::Layout& view) override;
    void refresh() override;
    void onClosed() override;
    void onBackKey() override;

    // The steps that every opening shares; `rankEntry` only from the rank board.
    bool beginShow(bool clicks, bool showsPicture);
    void showFromLobby(const SC_RST_USER_INFO& record, std::string_view eventName);
    void showFamilyMember(const SC_RST_USER_INFO& record, const std::string& UserName, const std::string& memberId);
    void showAtSeat(GAME_TYPE game, const SC_RST_USER_INFO& record, const std::string& seatUserId, bool bMy);
    void finishShow(std::string_view eventName);

    void RefreshInfo_NEW(const SC_RST_USER_INFO& record);
    void Refresh_Text();
    void showCurrencies(bool mine, int64_t tokens, int64_t zelkPoints);
    void showCoupon(bool mine);
    void MyCheck(bool bMy);
    void Refresh_Level(int Level, int Exp, int MaxExp);
    void Set_PIG(bool bMy);
    void Refresh_PIG_Chip();
    void showLevel(int level);
    void showNation(int nation);
    void showFamily(const FAMILY_REGI_INFO& family);
    void showMembership();
    void showPage(int page);
    void showRow(InfoRow row, bool shown);
    Routine Delay_RePostion_Grid_UserInfo();
    Routine hideAtEndOfFrame();
    void takeOffBackStack();
    // Hands over to a window of the lobby: off the back key's stack, and closed.
    void handOver();

    const RANK_DATA* neighbour(int step) const;
    static void tellScoutResult(int result);

    Ref<BuddyAddDelete> BuddyAddDelete_;
    Ref<Panel_CardCollection> Panel_CardCollection_;
    Ref<ui::Label> Label_UserName_;
    Ref<ui::Label> Label_Level_;
    Ref<Icon_Over100Level> Icon_Over100Level_;
    Ref<ui::Sprite> Sprite_Nation_;
    Ref<ui::Sprite> SP_UserProfile_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_;
    Ref<QvDownLoadTexture> QvDownLoadTexture_Family_Mark_;
    Ref<ui::Sprite> Sprite_Chip_;
    std::vector<Ref<ui::Label>> Label_Rate_;
    std::vector<Ref<ui::Label>> Label_GameCount_;
    std::vector<Ref<Node>> rows_;
    std::vector<Vec3> Pos_UserInfo;
    // The game of the table whose seat opened it, for the piggy bank.
    GAME_TYPE seatGame_ = GAME_TYPE::BACCARAT;
};

}  // namespace zelk
