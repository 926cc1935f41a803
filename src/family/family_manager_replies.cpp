// What each family reply and notice does to the state, the popups and the open windows.

#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "foundation/app_signals.h"
#include "foundation/enums/enum_numbers.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "net/web/web_view_manager.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/profile_requests.h"
#include "profile/protocol/user_info_records.h"
#include "shop/protocol/catalogue_records.h"
#include "widgets/effects/panel_new_mesage.h"

namespace zelk {
namespace {

// Gates most of the events raised below. The replies store their state whatever the scene is, so a
// player outside the lobby still finds current data on returning to it.
bool inLobby() {
    return UserInfoManager::Instance().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

void hideWaitCircle() {
    PopupManager::GetInst()->OnOffWaitCircle(false);
}

void popup(std::string text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, std::move(text));
}

void popup(STRING_NUMBER id) {
    popup(tr(id));
}

// Outside the lobby screen there may be no receiver to ask, so a null instance makes this a no-op
// instead of a crash.
void refreshBadge() {
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->FamilyCount_OnOff();
}

void slideIn(std::string text) {
    sharedWindow<Panel_New_Mesage>().Add(std::move(text));
}

// Raises the event in the lobby, or refreshes the lobby's badge when nobody listens.
template <class Event>
void raiseOrRefreshBadge(const Event& event) {
    // Callers may use this in any scene, because outside the lobby it does nothing.
    if (!inLobby()) return;
    // The two outcomes exclude each other: when somebody listens, the badge is not refreshed from
    // here.
    if (event.empty()) {
        refreshBadge();
    } else {
        event.emit();
    }
}

}  // namespace

// Availability and own information.

void FamilyManager::Receive_Use(const SC_FM_RST_IS_USE& record) {
    SC_FM_RST_IS_USE_ = record;
    WebViewManager::Instance().Receive_FamilyWebViewUse(record.IsUseExplain_, record.ExplainURL_);
    // Starts the loading chain. The reply to this request arrives in Receive_MyInfo, which in turn
    // asks for the member list, the CW information and the bonus information. Any other result
    // leaves the chain unstarted.
    if (record.Result_ == FAMILY_USE_STATUS::USING) SendFunctions::FM_Send_Family_MyInfo();
    if (!inLobby()) return;
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Refresh_FamilyButton();
}

// Second step of the chain begun by Receive_Use, also run again when the player has just been
// admitted to a family. The own record is stored before anything is requested, since the status
// test below reads it.
void FamilyManager::Receive_MyInfo(const SC_FM_RST_MYINFO& record) {
    MyInfo_ = record;
    Add_FamilyData(MyInfo_.Info_[0]);
    // With zero here the loop in Receive_Family_RankEnd makes no pass, so the count of held ranks
    // starts afresh from this point.
    Rank_ = 0;
    // Relies on the numeric order of FAMILY_MEMBER_STATUS: a player whose status is REQ_JOIN or
    // lower has no member list to fetch. Adding a status to the enum must keep full members above
    // REQ_JOIN.
    if (MyInfo_.MemberStatus_ > static_cast<int32_t>(FAMILY_MEMBER_STATUS::REQ_JOIN)) {
        SendFunctions::FM_Send_Family_MemberList();
    }
    SendFunctions::FM_Send_CW_Info();
    SendFunctions::SHOP_Req_BonusInfo();
}

// Drops the whole family state, whatever the scene, and then touches the screen in the lobby
// alone. The state goes first, so the button refreshed at the end sees the emptied records.
void FamilyManager::Receive_Family_Stopped() {
    hideWaitCircle();
    FamilyDataList_.clear();
    MemberList_.clear();
    ChatList_.clear();
    ApplicantDataList_.clear();
    Init();
    // Both records are replaced by value-initialised ones after Init, so no status or result from
    // before the stop survives in them.
    MyInfo_ = SC_FM_RST_MYINFO{};
    SC_FM_RST_IS_USE_ = SC_FM_RST_IS_USE{};
    if (!inLobby()) return;
    // The player is told about the stop only with the family window open; otherwise just the lobby
    // button changes.
    if (const auto window = ifOpen<Panel_Family_NEW>()) {
        popup(STRING_NUMBER::WORD_FAMILY_SERVICE_STOPED);
        window->Hide();
    }
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Refresh_FamilyButton();
}

// Lists: each is filled from its front and ends at its first empty element.

void FamilyManager::Receive_UserList(const SC_FM_RST_MEMBER_LIST& record) {
    // Adds to what is held and does not clear MemberList_ first, so a list may arrive in several
    // records. With the slots 3, 7, 0, 9 in the array, members 3 and 7 are added and 9 is not
    // reached.
    for (const FAMILY_MEMBER_DATA& member : record.MemberList_) {
        if (member.MemberIndex_ == 0) break;
        Add_MemberData(member);
    }
    if (inLobby()) onMeberListEvent_.emit();
}

void FamilyManager::Receive_Zelk_ApplicantList(const SC_FM_RST_ZELK_APPLICANT_LIST& record) {
    for (const FAMILY_APPLICANT_DATA& applicant : record.ApplicantList_) {
        if (applicant.ApplicantIndex_ == 0) break;
        Add_ApplicantData(applicant);
    }
    // The event goes out after the entries are stored, so a listener can redraw from
    // ApplicantDataList_ itself; it carries no data.
    if (inLobby()) onApplicantListEvent_.emit();
    hideWaitCircle();
}

void FamilyManager::Receive_Chat_List(const SC_FM_RST_CHAT_LIST& record) {
    for (const FAMILY_CHAT_DATA& line : record.Chat_) {
        if (line.ChatIndex_ == 0) break;
        Add_ChatData(line);
    }
    if (inLobby()) onChatListEvent_.emit();
    hideWaitCircle();
}

void FamilyManager::Receive_Family_Rank(const SC_FM_RST_RANK& record) {
    // The search tab, when open, takes the page itself, in any scene.
    if (!onRankListEvent_.empty()) {
        // The listener gets the address of the caller's record, so it must copy whatever it needs
        // after the call returns. In this branch nothing is added to FamilyDataList_ here.
        onRankListEvent_.emit(&record);
    } else {
        for (const FAMILY_DATA& family : record.RankList_) {
            // A negative ID ends the page as well as zero.
            if (family.FamilyID_ < 1) break;
            Add_FamilyData(family);
        }
    }
    hideWaitCircle();
}

void FamilyManager::Receive_Family_RankEnd() {
    // Only the run of consecutive ranks from the first counts as held.
    for (int32_t rank = 1; rank < Rank_; ++rank) {
        // Each pass looks through the whole list for one rank, as the list is not searched by
        // rank. With Rank_ at 5 and ranks 1, 2 and 4 held, the pass for 3 finds nothing.
        const bool held =
            std::ranges::any_of(FamilyDataList_, [rank](const auto& each) { return each.second.Rank_ == rank; });
        if (!held) {
            // The last rank before the gap becomes the new value: a gap at 3 gives 2, and a
            // missing first rank gives 0. When the loop meets no gap, Rank_ keeps its value.
            Rank_ = rank - 1;
            break;
        }
    }
    // A null pointer marks the end of the list, where Receive_Family_Rank sends the address of a
    // page. A listener must test for it before reading.
    if (inLobby()) onRankListEvent_.emit(nullptr);
    hideWaitCircle();
}

void FamilyManager::Receive_Zelk_ApplicantNone() {
    hideWaitCircle();
}

void FamilyManager::Receive_Chat_List_End() {
    hideWaitCircle();
}

// Search, information, creation, joining.

void FamilyManager::Receive_Family_Search(const SC_FM_RST_SEARCH& record) {
    // Stored before the event, which carries just the ID; a listener can then look the family up
    // in the list.
    Add_FamilyData(record.Data_[0]);
    if (inLobby()) onSearchEvent_.emit(record.Data_[0].FamilyID_);
    hideWaitCircle();
}

void FamilyManager::Receive_Info(const SC_FM_RST_INFO& record) {
    if (record.Result_ == FAMILY_INFO_RESULT::SUCCEED) Add_FamilyData(record.Info_[0]);
    // Raised for a failed result too, although the list is then left as it was.
    if (inLobby()) onFamilyDataEvent_.emit(record.Info_[0]);
}

void FamilyManager::Receive_Create(const SC_FM_RST_CREATE& record) {
    if (record.Result_ == FAMILY_CREATE_RESULT::SUCCEED) Add_FamilyData(record.Info_[0]);
    // The whole record is handed over, result included, so the listener can tell a refusal from a
    // success. The own status in MyInfo_ is not changed here.
    if (inLobby()) onFamilyCreateEvent_.emit(record);
    hideWaitCircle();
}

void FamilyManager::Receive_Join(const SC_FM_RST_JOIN& record) {
    if (record.Result_ == FAMILY_JOIN_RESULT::SUCCEED) {
        // A successful reply means that the application was accepted for consideration, not that
        // the player is a member. Membership is settled later by Receive_Zelk_Join_Allow_Deny.
        MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::REQ_JOIN);
    }
    if (inLobby()) onJoinEvent_.emit(record);
    hideWaitCircle();
}

// The same reply reaches both sides of an application. The leader drops the applicant from the
// list, while the applicant goes back to having no family. A failed result changes nothing and
// only ends the wait.
void FamilyManager::Receive_Join_Cancel(const SC_FM_RST_JOIN_CANCEL& record) {
    if (record.Result_ == FAMILY_JOIN_CANCEL_RESULT::SUCCEED) {
        if (isLeader()) {
            Delete_ApplicantData(record.ApplicantIndex_);
        } else {
            MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NONE);
        }
        raiseOrRefreshBadge(onJoin_CancelEvent_);
    }
    hideWaitCircle();
}

// Membership changes.

void FamilyManager::Receive_Zelk_Join(const SC_FM_ZELK_RST_JOIN& record) {
    Add_ApplicantData(record.ApplicantList_[0]);
    // The applicant is stored first, so both a listening panel and the badge work from a list that
    // already holds the newcomer.
    raiseOrRefreshBadge(onApplicantListEvent_);
}

// Handles the decision on an application from three viewpoints: the leader, who loses an
// applicant; the applicant, whose own status changes; and, on acceptance, the family's member list
// and count. An unknown result only ends the wait.
void FamilyManager::Receive_Zelk_Join_Allow_Deny(const SC_FM_RST_ZELK_JOIN_ALLOW_DENY& record) {
    const FAMILY_MEMBER_DATA& member = record.MemberInfo_[0];
    // Read once, before any case changes the state, so the whole reply is handled from one
    // viewpoint.
    const bool leader = isLeader();
    switch (record.Result_) {
        case FAMILY_APPLICANT_ALLOW_RESULT::AllOW_SUCCEED: {
            FAMILY_DATA& own = ownFamily();
            // The count stops at 255 rather than passing the limit of an eight-bit number and
            // starting again from 0.
            if (own.MemberCount_ < UINT8_MAX) ++own.MemberCount_;
            Add_MemberData(member);
            if (leader) {
                Delete_ApplicantData(record.ApplicantIndex_);
                // The helper on the next line checks the scene itself; this test is needed for the
                // member list event beside it.
                if (inLobby()) {
                    raiseOrRefreshBadge(onJoin_AllowDenyEvent_);
                    onMeberListEvent_.emit();
                }
            } else {
                // Must be read before the own status is overwritten further down. A player still
                // at REQ_JOIN or NONE is taken to be the one just admitted, and gets the welcome
                // popup.
                const FAMILY_MEMBER_STATUS status = MemberStatus();
                if (status == FAMILY_MEMBER_STATUS::REQ_JOIN || status == FAMILY_MEMBER_STATUS::NONE) {
                    // Restarts the chain of Receive_MyInfo, whose reply brings the family's data
                    // and, for a full member, the member list.
                    SendFunctions::FM_Send_Family_MyInfo();
                    popup(fmt::format("{} {} {}", static_cast<const std::string&>(ownFamily().FamliyName_),
                                      tr(STRING_NUMBER::WORD_FAMILY), tr(STRING_NUMBER::WORD_FAMILY_SIGNED_UP)));
                }
                if (inLobby()) {
                    onJoin_AllowDenyEvent_.emit();
                    onMeberListEvent_.emit();
                }
                MyInfo_.MemberStatus_ = static_cast<int32_t>(member.Status_);
            }
            break;
        }
        case FAMILY_APPLICANT_ALLOW_RESULT::DENY_SUCCEED:
            if (leader) {
                // The leader's own status is left alone; only the application disappears from the
                // list.
                Delete_ApplicantData(record.ApplicantIndex_);
            } else {
                MyInfo_.MemberStatus_ = static_cast<int32_t>(member.Status_);
            }
            if (inLobby()) onJoin_AllowDenyEvent_.emit();
            break;
        // Treated like a refusal, except that the applicant's status is set to NONE directly
        // instead of being taken from the record.
        case FAMILY_APPLICANT_ALLOW_RESULT::OVER_LIMIT:
            if (leader) {
                Delete_ApplicantData(record.ApplicantIndex_);
            } else {
                MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NONE);
            }
            if (inLobby()) onJoin_AllowDenyEvent_.emit();
            break;
        default: break;
    }
    hideWaitCircle();
}

// Tells the own departure from another member's by comparing slots. The own one resets the family
// state, and another's goes through forgetMember. Both raise the same event, after the state has
// changed.
void FamilyManager::Receive_Out(const SC_FM_RST_OUT& record) {
    if (record.Result_ == FAMILY_OUT_RESULT::SUCCEED) {
        if (record.MemberIndex_ == MyInfo_.MemberIndex_) {
            // Comes before the badge refresh so that the badge is worked out from the state
            // without a family.
            resetOwnFamily();
            if (inLobby()) refreshBadge();
            popup(STRING_NUMBER::WORD_YOU_LEFT_THE_FAMILY);
        } else {
            forgetMember(record.MemberIndex_);
        }
        if (inLobby()) onOutEvent_.emit();
    }
    hideWaitCircle();
}

void FamilyManager::Receive_Zelk_Out(const SC_FM_RST_ZELK_OUT& record) {
    if (record.Result_ == FAMILY_OUT_RESULT::SUCCEED) {
        // Passed to the listener as 1 when this player was expelled and 0 when it was somebody
        // else. It has to be noted here, because resetOwnFamily has run by the time the event is
        // raised.
        uint8_t expelledMe = 0;
        if (record.MemberIndex_ == MyInfo_.MemberIndex_) {
            resetOwnFamily();
            if (inLobby()) refreshBadge();
            popup(STRING_NUMBER::FAMILY_EXPEL__EXPLAIN);
            expelledMe = 1;
        } else {
            // As for a member who leaves: the count drops, and the lines stay without a writer, so that the slot's
            // next holder does not inherit them.
            forgetMember(record.MemberIndex_);
        }
        if (inLobby()) onZelk_OutEvent_.emit(expelledMe);
    }
    hideWaitCircle();
}

// Shared by Receive_Out and Receive_Zelk_Out for a member other than this player. If slot 7 leaves
// a family of 12, the lines written by 7 get the writer 0, the count becomes 11 and the member's
// entry goes.
void FamilyManager::forgetMember(uint8_t MemberIndex) {
    for (auto& [index, line] : ChatList_) {
        // Zero is free to mean "no writer", since Receive_UserList treats a slot of 0 as an empty
        // element and never adds it. The line itself stays in the chat.
        if (line.MemberIndex_ == MemberIndex) line.MemberIndex_ = 0;
    }
    FAMILY_DATA& own = ownFamily();
    // Guards against going below zero, for instance when the count has not been received yet.
    if (own.MemberCount_ > 0) --own.MemberCount_;
    Delete_MemberData(MemberIndex);
}

void FamilyManager::Receive_Promote_Demote(const SC_FM_ZELK_RST_PROMOTE_DEMOTE& record) {
    if (record.Result_ == FAMILY_PROMOTE_DEMOTE_RESULT::SUCCEED) {
        // A slot that is not in the list is skipped. The own status below is updated
        // independently, so it is right even before the member list has arrived.
        if (const auto member = MemberList_.find(record.MemberIndex_); member != MemberList_.end()) {
            member->second.Status_ = record.MemberPosition_;
        }
        const bool me = record.MemberIndex_ == MyInfo_.MemberIndex_;
        if (me) MyInfo_.MemberStatus_ = static_cast<int32_t>(record.MemberPosition_);
        // Raised in any scene, unlike most events here, so a listener must not assume the lobby.
        // The new status is already stored when it runs, and the flag says whether it is this
        // player's own.
        onPromoteDemoteEvent_.emit(me);
        // Other members' changes are shown through the event alone; the popup is for the player
        // whose position changed.
        if (me) {
            switch (record.MemberPosition_) {
                case FAMILY_MEMBER_STATUS::NORMAL: popup(STRING_NUMBER::FAMILY_MEMBER_CHANGE_JOB); break;
                case FAMILY_MEMBER_STATUS::NO_2: popup(STRING_NUMBER::FAMILY_NO_2_CHANGE_JOB); break;
                case FAMILY_MEMBER_STATUS::VICEZELK: popup(STRING_NUMBER::FAMILY_VICEZELK_CHANGE_JOB); break;
                default: popup(std::string{}); break;
            }
        }
    }
    hideWaitCircle();
}

// Leadership moves between two slots in one reply: the old leader becomes NORMAL and the new one
// ZELK. Either may be absent from the member list and is then skipped, without stopping the other
// from being updated.
void FamilyManager::Receive_Zelk_Entrust(const SC_FM_RST_ZELK_ENTRUST& record) {
    if (record.Result_ == FAMILY_ZELK_ENTRUST_RESULT::SUCCEED) {
        if (const auto from = MemberList_.find(record.FromMemberIndex_); from != MemberList_.end()) {
            from->second.Status_ = FAMILY_MEMBER_STATUS::NORMAL;
        }
        if (const auto to = MemberList_.find(record.ToMemberIndex_); to != MemberList_.end()) {
            to->second.Status_ = FAMILY_MEMBER_STATUS::ZELK;
        }
        // Both roles are worked out from the record and the own slot rather than from the own
        // status, which the next lines overwrite.
        const bool wasLeader = record.FromMemberIndex_ == MyInfo_.MemberIndex_;
        const bool isNewLeader = record.ToMemberIndex_ == MyInfo_.MemberIndex_;
        if (wasLeader) MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::NORMAL);
        if (isNewLeader) MyInfo_.MemberStatus_ = static_cast<int32_t>(FAMILY_MEMBER_STATUS::ZELK);
        // True when this player is either of the two, which means the own rights have changed.
        // Like the promotion event, it is raised in any scene.
        onZelkEntrustEvent_.emit(wasLeader || isNewLeader);
        // Members who are neither the old nor the new leader get no popup.
        if (wasLeader) {
            popup(STRING_NUMBER::FAMILY_MEMBER_CHANGE_JOB);
        } else if (isNewLeader) {
            popup(STRING_NUMBER::FAMILY_ZELK_CHANGE_JOB);
        }
    }
    hideWaitCircle();
}

void FamilyManager::Receive_Family_Delete(const SC_FM_ZELK_RST_DELETE& record) {
    switch (record.Result_) {
        case FAMILY_DELETE_RESULT::SUCCEED:
            // The list's copy is marked closed while the own family's data is still in place;
            // resetOwnFamily follows. The entry may be missing from the list, hence the null test.
            if (FAMILY_DATA* entry = ownListEntry()) entry->Status_ = FAMILY_STATUS::CLOSE;
            resetOwnFamily();
            if (inLobby()) onFamilyDeleteEvent_.emit();
            popup(STRING_NUMBER::WORD_FAMILY_HAS_BEEN_DELETED);
            break;
        // A refusal explains itself in a popup and leaves the family as it was, with no event.
        case FAMILY_DELETE_RESULT::NOT_ZELK: popup(STRING_NUMBER::FAMILY_DELETE_NOT_ZELK); break;
        case FAMILY_DELETE_RESULT::NOT_USER_EXIST: popup(STRING_NUMBER::FAMILY_DELETE_NOT_USER_EXIST); break;
        default: break;
    }
    hideWaitCircle();
}

// Family data updates.

void FamilyManager::Receive_Zelk_Give_Salary(const SC_FM_ZELK_RST_GIVE_SALARY& record) {
    // The budget is held twice, in the own family's record and in its entry in the family list, so
    // both must be written together. The record carries what is left, not the amount spent, so it
    // is assigned and not subtracted.
    const auto takeBudget = [&] {
        ownFamily().Budget_ = record.LeftValue_;
        if (FAMILY_DATA* entry = ownListEntry()) entry->Budget_ = record.LeftValue_;
    };
    switch (record.Result_) {
        case FAMILY_GIVE_SALARY_RESULT::SUCCEED:
            // Both successful results update the budget, but this one also shows the salary that
            // was received, while REQ_SUCCEED shows nothing.
            takeBudget();
            PopupManager::GetInst()->ShowReward_Mail(tr(STRING_NUMBER::WORD_SALARY), record.SalaryType_,
                                                     record.SalaryValue_, Vec3{}, 2, 400);
            break;
        case FAMILY_GIVE_SALARY_RESULT::REQ_SUCCEED: takeBudget(); break;
        case FAMILY_GIVE_SALARY_RESULT::NOT_ENOUGH_GOODS: popup(STRING_NUMBER::WORD_BUDGET_LOW); break;
        case FAMILY_GIVE_SALARY_RESULT::NOT_AUTHORITY: popup(STRING_NUMBER::WORD_NOT_HAVE_PERMISSION); break;
        case FAMILY_GIVE_SALARY_RESULT::LIMIT_MEMBER: popup(STRING_NUMBER::FAMILY_LIMIT_MEMBER); break;
        default: break;
    }
    // Goes out for refusals too, so a listener must look at the result before treating the salary
    // as paid.
    if (inLobby()) onSalaryEvent_.emit(record);
    hideWaitCircle();
}

void FamilyManager::Receive_Upload_Mark(const SC_FM_ZELK_RST_UPLOAD_MARK& record) {
    if (record.Result_ == FAMILY_MARK_UPLOAD_RESULT::UPLOADED) {
        ownFamily().UploadMark_ = 1;
        if (inLobby()) onUploadFamilyMarkEvent_.emit();
    }
    hideWaitCircle();
}

void FamilyManager::Receive_Changed_Donated(const SC_FM_RST_CHANGED_DONATED& record) {
    // The values are new totals and replace the old ones; applying the same notice twice therefore
    // does no harm. As with the salary, the list's copy follows if there is one.
    ownFamily().Budget_ = record.Budget_;
    ownFamily().Donated_ = record.Donated_;
    if (FAMILY_DATA* entry = ownListEntry()) {
        entry->Budget_ = record.Budget_;
        entry->Donated_ = record.Donated_;
    }
    // The array is indexed by the member's slot.
    for (size_t slot = 0; slot < record.Member_Donated_.size(); ++slot) {
        // Element 7 belongs to the member keyed 7, and elements without a member are passed over.
        // The cast assumes an array of at most 256 elements, because slot 256 would turn into 0.
        const auto member = MemberList_.find(static_cast<uint8_t>(slot));
        if (member != MemberList_.end()) member->second.Donated_ = record.Member_Donated_[slot];
    }
    if (inLobby()) onChanged_DonatedEvent_.emit();
}

void FamilyManager::Receive_Change_HelloMessage(const SC_FM_ZELK_RST_CHANGE_HELLO_MESSAGE& record) {
    if (record.Result_ == FAMILY_CHANGE_HELLO_MESSAGE_RESULT::SUCCEED) {
        ownFamily().HelloMessage_ = record.Hello_Message_;
        // The greeting has the same two copies as the budget, so a panel reading either sees the
        // new text.
        if (FAMILY_DATA* entry = ownListEntry()) entry->HelloMessage_ = record.Hello_Message_;
        if (inLobby()) onChangeHelloMessageEvent_.emit();
    }
    hideWaitCircle();
}

void FamilyManager::Receive_On_Off_Line(const SC_FM_RST_ON_OFF_LINE& record) {
    if (const auto member = MemberList_.find(record.MemberIndex_); member != MemberList_.end()) {
        member->second.IsOnLine_ = record.IsOnLine_;
    }
    // Raised even when the slot was not found, unlike in Receive_Change_Name, where an unknown
    // slot ends the method early.
    if (inLobby()) onMemberOnOffLineEvent_.emit();
}

void FamilyManager::Receive_Change_Name(const SC_FM_RST_CHANGE_NAME& record) {
    // Without a family there is no member list to correct, so the notice is dropped silently.
    if (!isMember()) return;
    const auto member = MemberList_.find(record.MemberIndex_);
    if (member == MemberList_.end()) return;
    member->second.UserName_ = record.Name_;
    if (inLobby()) onChangeNameEvent_.emit();
}

void FamilyManager::Receive_Member_Detail(const SC_FM_RST_MEMBER_DATA_DETAIL& record) {
    // The detail is not stored: the listener must take it from the record during the event. A
    // failure or another scene only ends the wait.
    if (record.Result_ == FAMILY_MEMBER_DATA_DETAIL_RESULT::SUCCEED && inLobby()) onMeberDataDetailEvent_.emit(record);
    hideWaitCircle();
}

void FamilyManager::Receive_Today_Bonus(const SC_FM_RST_TODAY_BONUS& record) {
    if (record.Result_ == FAMILY_TODAY_BONUS_RESULT::ALREADY) {
        // The bonus was taken earlier, so the local status is brought into line with that and no
        // balance is touched.
        MyInfo_.TodayBonus_ = toInt(FAMILY_TODAY_BONUS_STATUS::RECEIVED);
        popup(STRING_NUMBER::FAMILY_BONUS_RECEIVED_TODAY);
    } else if (record.Result_ == FAMILY_TODAY_BONUS_RESULT::SUCCEED) {
        MyInfo_.TodayBonus_ = toInt(FAMILY_TODAY_BONUS_STATUS::RECEIVED);
        UserInfoManager& user = UserInfoManager::Instance();
        for (const FAMILY_TODAY_BONUS_DATA& bonus : record.BonusList_) {
            // CurValue_ is the balance after the bonus and RewardValue_ the amount gained. A chip
            // bonus with 5000 and 200 sets the chips to 5000 and shows 200; adding the two would
            // count the bonus twice.
            switch (bonus.RewardType_) {
                case REWARD_TYPE::CHIP: user.Chip_ = bonus.CurValue_; break;
                case REWARD_TYPE::GEM: user.Gem_ = bonus.CurValue_; break;
                case REWARD_TYPE::ZELKPOINT: user.ZelkPoint_ = bonus.CurValue_; break;
                case REWARD_TYPE::CHIP_2: user.Chip2_ = bonus.CurValue_; break;
                default: break;
            }
            // An element of type 0 shows no reward, but the loop goes on to the next one, unlike
            // the lists above, which stop at their first empty element.
            if (toInt(bonus.RewardType_) != 0) {
                PopupManager::GetInst()->ShowReward(tr(STRING_NUMBER::WORD_I_GOT_FAMILY_BONUS), bonus.RewardType_,
                                                    bonus.RewardValue_, Vec3{}, 2, 400);
            }
            // The balance is already written at this point, so the top bar and the tables redraw
            // with the new value.
            if (!inLobby()) continue;
            if (const auto lobby = LobbyEventReceiver::GetInst()) {
                if (lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
                lobby->PokerGroupTable_Refresh();
            }
        }
        // Sent once after the loop, when all balances are in place, and in any scene.
        appSignals().moneyChanged.emit();
    }
    if (inLobby()) onFamilyTodayBonusEvent_.emit();
    hideWaitCircle();
}

// Chat.

void FamilyManager::Receive_Chat(const SC_FM_RST_CHAT& record) {
    Add_ChatData(record.Chat_[0]);
    if (inLobby()) onChatEvent_.emit(record.Chat_[0]);
    // Set after the event, so a chat listener still sees the earlier value. Outside the lobby it
    // stays true.
    bChatOK_ = true;
    if (!inLobby()) return;
    // An open family window counts as having seen the line: the flag is lowered and no sound is
    // played. The flag has its final value before the badge is refreshed.
    if (isWindowOpen<Panel_Family_NEW>()) {
        bChatOK_ = false;
    } else {
        playSound(SOUND_NUMBER::BUDDY_NOTIFY);
    }
    refreshBadge();
}

// The territory battle's notices.

void FamilyManager::Receive_Battle_Info(const SC_FM_RST_BATTLE_INFO& record) {
    SC_FM_RST_BATTLE_INFO_ = record;
    // The four Unix times are converted once on arrival and kept beside the raw record.
    Ready_Time_ = koreanTime(record.Ready_UnixTime_);
    Waiting_Time_ = koreanTime(record.Waiting_UnixTime_);
    Start_Time_ = koreanTime(record.Start_UnixTime_);
    End_Time_ = koreanTime(record.End_UnixTime_);
    switch (record.BattleStatus_) {
        case FAMILY_BATTLE_STATUS::FBS_RUNNING:
            // Reservations belong to the period before the battle, so the table is emptied when it
            // starts and when it ends. The ready and waiting stages leave it alone.
            Territory_Reservation_Family_List_.clear();
            slideIn(tr(STRING_NUMBER::INSTANCE_FAMILY_RANK_START));
            break;
        case FAMILY_BATTLE_STATUS::FBS_FINISH:
            Territory_Reservation_Family_List_.clear();
            slideIn(tr(STRING_NUMBER::INSTANCE_FAMILY_RANK_END));
            break;
        case FAMILY_BATTLE_STATUS::FBS_READY: slideIn(tr(STRING_NUMBER::INSTANCE_FAMILY_RANK_READY)); break;
        case FAMILY_BATTLE_STATUS::FBS_WATING: slideIn(tr(STRING_NUMBER::WORD_STANBY_STAGE)); break;
        default: break;
    }
    // The sliding notice above appears in any scene, while the event is for the lobby.
    if (inLobby()) onBattleInfoEvent_.emit(record);
}

void FamilyManager::Receive_Rank_Change(const SC_FM_BATTLE_RANK_CHANGE& record) {
    // A smaller number is a better rank: from 3 to 5 is a fall and from 5 to 3 a rise, each naming
    // the new rank. Equal ranks show no notice, yet the event below is still raised.
    if (record.BeforeRank_ < record.CurRank_) {
        slideIn(tr(STRING_NUMBER::INSTANCE_FAMILY_RANK_DOWN, record.CurRank_));
    } else if (record.CurRank_ < record.BeforeRank_) {
        slideIn(tr(STRING_NUMBER::INSTANCE_FAMILY_RANK_UP, record.CurRank_));
    }
    if (inLobby()) onChangeRankEvent_.emit();
}

// An applicant's profile: the family's detail first, then the player's own.

void FamilyManager::Receive_Applicant_Data_Detail(const SC_FM_RST_APPLICANT_DATA_DETAIL& record) {
    hideWaitCircle();
    if (record.Result_ != FAMILY_APPLICANT_DATA_DETAIL_RESULT::SUCCEED) return;
    // Kept in a member because the profile arrives in a separate reply, where OnUserDataDetail_NEW
    // joins the two halves.
    FAMILY_APPLICANT_DATA_DETAIL_ = record.ApplicantDataDetail_[0];
    // The wait is shown again for the second request, after the first line of the method ended the
    // first one.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // Installed before the request is sent, so the reply cannot come without a handler. The
    // handler is a single slot, and this assignment replaces whatever was there.
    Manager_ETC::Instance().onUserDataDetail_NEW = [](const SC_RST_USER_INFO& info) {
        FamilyManager::Instance().OnUserDataDetail_NEW(info);
    };
    SendFunctions::ETC_Send_User_Data_Detail_NEW(FAMILY_APPLICANT_DATA_DETAIL_.UserID_);
}

void FamilyManager::OnUserDataDetail_NEW(const SC_RST_USER_INFO& record) {
    hideWaitCircle();
    // If the player has left the lobby in the meantime, the profile is dropped without a message.
    if (inLobby())
        sharedWindow<Panel_UserInfoManager>().Show_FamilyApplicantDataDetail(record, FAMILY_APPLICANT_DATA_DETAIL_);
}

}  // namespace zelk
