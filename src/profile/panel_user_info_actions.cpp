// What the profile lets one do: buddies, scouting, presents, messages, the bank, the picture, the rank neighbours,
// and the own win rates.

#include "events/card_collection_manager.h"
#include "events/panel_card_collection.h"
#include "family/family_manager.h"
#include "family/scout_manager.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "profile/panel_change_avatar.h"
#include "profile/panel_history.h"
#include "profile/panel_rank_new.h"
#include "profile/panel_user_info_manager.h"
#include "profile/protocol/photo_records.h"
#include "profile/protocol/profile_requests.h"
#include "social/buddy_add_delete.h"
#include "social/buddy_manager.h"
#include "social/panel_mail_to_user.h"
#include "social/panel_present.h"
#include "ui/layout.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

// Written for both the rate and the count when the profile is not the own one.
constexpr std::string_view kNoRate = "-";

// The rows of the page and the games that they show: solo Blackjack has none.
constexpr std::array kRateGames{GAME_TYPE::BACCARAT, GAME_TYPE::BLACKJACK, GAME_TYPE::POKER,
                                GAME_TYPE::BADUGI,   GAME_TYPE::HOLDEM,    GAME_TYPE::GOSTOP};

UserInfoManager& user() {
    return UserInfoManager::Instance();
}

bool inLobby() {
    return user().SCENE_INDEX_ == SCENE_INDEX::LOBBY;
}

// Works byte by byte on its own copy. The unsigned char parameter matters: std::tolower is
// undefined for negative values, which bytes of non-ASCII text can be where char is signed.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Buddies.

void Panel_UserInfoManager::SetBuddyAddButton() {
    if (!isOpen()) return;
    const ui::Layout& v = view();
    // The button and its question are hidden first and the button is shown only in the last line,
    // so each return in between leaves it hidden.
    BuddyAddDelete_->Hide();
    v.hide("ButtonBuddyAdd_");
    const auto& buddies = BuddyManager::Instance();
    // Ids are compared without regard to case, so "Anna" and "anna" are the same player and no
    // button is offered on the own profile.
    if (buddies.IsUse_ != 1 || lowered(UserID_) == lowered(user().UserID_)) return;

    std::string_view sprite;
    if (const BuddyInfo* buddy = buddies.Get_BuddyInfoData(UserID_)) {
        // A friend and a request still awaiting the other's answer both set bBuddy_, so confirming
        // sends a cancel in either case. Other states get no button.
        if (buddy->BuddyData_.Status_ == BUDDY_STATUS::FRIENDED) {
            v.find<ui::Label>("Label_BuddyAdd_")->setKey("BUDDY_DELETE");
        } else if (buddy->BuddyData_.Status_ == BUDDY_STATUS::WAIT_ALLOW_OTHER) {
            v.find<ui::Label>("Label_BuddyAdd_")->setKey("BUDDY_WAIT_FOR_ACCEPTANCE");
        } else {
            return;
        }
        bBuddy_ = true;
        sprite = "Icon_minus";
    } else {
        // With the list at its maximum nobody can be added, so the button stays hidden.
        if (buddies.BuddyInfoListCount() >= DEFINE_VAL::BUDDY_MAX) return;
        v.find<ui::Label>("Label_BuddyAdd_")->setKey("WORD_BUDDY_ADD");
        bBuddy_ = false;
        sprite = "Icon_Plus";
    }
    v.setSprite("Sprite_BuddyAdd_", sprite);
    v.show("ButtonBuddyAdd_");
}

void Panel_UserInfoManager::OnBTN_BuddyAdd() {
    playSound(SOUND_NUMBER::CLICK);
    const ui::Layout& v = view();
    BuddyAddDelete_->Show();
    v.find<ui::Label>("Label_Ok_")->setKey("WORD_CONFIRM");
    v.find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    // The wording follows bBuddy_ as SetBuddyAddButton last left it; OnBTN_Buddy_Ok branches on
    // the same flag, so question and request agree.
    v.find<ui::Label>("Label_AddDelete_")->setKey(bBuddy_ ? "WILL_YOU_DEL_BUDDY" : "WILL_YOU_ADD_BUDDY");
}

void Panel_UserInfoManager::OnBTN_Buddy_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    BuddyAddDelete_->Hide();
}

// The buddy and the scout questions, while they show, are closed first.
void Panel_UserInfoManager::onBackKey() {
    if (BuddyAddDelete_->isShown()) return BuddyAddDelete_->Hide();
    if (view().node("Popup_Scout_").activeSelf()) return OnBTN_Scout_Cancel();
    OnBTN_Close();
}

void Panel_UserInfoManager::OnBTN_Buddy_Ok() {
    playSound(SOUND_NUMBER::CLICK);
    BuddyAddDelete_->Hide();
    if (!bBuddy_) {
        SendFunctions::ETC_Send_BuddyAdd(UserID_);
        return;
    }
    // The index is looked up only now, as the list may have changed since the button was drawn. An
    // index of 0 ends this without a request.
    const int index = BuddyManager::Instance().Get_BuddyIndex(UserID_);
    if (index == 0) return;
    SendFunctions::ETC_Send_BuddyCancel(index);
    PopupManager::GetInst()->OnOffWaitCircle(true);
}

// Scouting.

void Panel_UserInfoManager::SetFamilyScoutBTN(const SC_RST_USER_INFO& record) {
    if (!isOpen()) return;
    view().hide("BTN_OpenScoutPopup");
    const auto& family = FamilyManager::Instance();
    if (!family.IsUse() || ScoutManager::Instance().IsUse_ != 1) return;
    view().find<ui::Label>("Label_FamilyAdd_")->setKey("WORD_SCOUT");
    const int32_t ownFamily = family.ownTag().FamilyID_;
    // The other player must not be in the own family, and the own player must have one and rank
    // above NORMAL in it. With own family 7, a record of family 7 fails, while one of family 3 or
    // 0 passes.
    const bool qualifies = record.UserID_ != user().UserID_ && record.Family_Regi_Info_.FamilyID_ != ownFamily &&
                           ownFamily > 0 && family.MemberStatus() > FAMILY_MEMBER_STATUS::NORMAL;
    if (!qualifies) return;
    // Kept for OnBTN_Scout_Ok, which has no record at hand; it is set only when the button is
    // offered.
    ScoutUserID = record.UserID_;
    view().show("BTN_OpenScoutPopup");
}

void Panel_UserInfoManager::OnBTN_OpenScoutPopup() {
    const ui::Layout& v = view();
    v.show("Popup_Scout_");
    v.find<ui::Label>("Label_Send_Scout_Request_Confirm_")->setKey("DO_YOU_WANT_TO_REQUEST_FAMILY_MEMBERSHIP");
    v.find<ui::Label>("Label_Send_Scout_Ok_")->setKey("GS_WORD_YES");
    v.find<ui::Label>("Label_Send_Scout_Cancel_")->setKey("GS_WORD_NO");
}

void Panel_UserInfoManager::OnBTN_Scout_Ok() {
    SendFunctions::FM_Send_Scout(ScoutUserID);
    view().hide("Popup_Scout_");
}

void Panel_UserInfoManager::OnBTN_Scout_Cancel() {
    view().hide("Popup_Scout_");
}

void Panel_UserInfoManager::tellScoutResult(int result) {
    tell(ScoutManager::Instance().GetScoutErrorMessage(result));
}

// Hand-overs to the lobby's windows.

void Panel_UserInfoManager::OnBTN_Present() {
    playSound(SOUND_NUMBER::CLICK);
    // Copied before the profile is handed over. It is the name, not the id, that goes to
    // SetUserID.
    const std::string receiver = UserName_;
    handOver();
    const auto lobby = LobbyEventReceiver::GetInst();
    if (!lobby) return;
    lobby->OnBTN_Gift();
    sharedWindow<Panel_Present>().SetUserID(receiver);
}

void Panel_UserInfoManager::OnBTN_Bank() {
    const auto lobby = LobbyEventReceiver::GetInst();
    // Checked before handOver, so that without a lobby, or on another's profile, the window stays
    // open.
    if (!lobby || !bMy_) return;
    handOver();
    lobby->OnBTN_Bank();
}

void Panel_UserInfoManager::OnBTN_MailToUser() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_MailToUser>().Show(0, UserID_, UserName_, false);
}

// The picture.

void Panel_UserInfoManager::OnClick_Picture() {
    if (!inLobby() || !bMy_) return;
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_ChangeAvatar>().Show();
}

void Panel_UserInfoManager::OnClick_Picture_Delete() {
    if (!inLobby() || !bMy_) return;
    playSound(SOUND_NUMBER::CLICK);
    // Below 1 there is no picture to remove, so the question is not asked.
    if (user().PhotoUpload_ < 1) return;
    // Nothing is sent from here: the popup is given Picture_Delete to call, and that sends the
    // removal.
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL, tr(STRING_NUMBER::WORD_DELETE_PICTURE),
                                          &Panel_UserInfoManager::Picture_Delete);
}

void Panel_UserInfoManager::Picture_Delete() {
    PopupManager::GetInst()->OnOffWaitCircle(true);
    SendFunctions::Req_Upload_Photo(toInt(UPLOAD_PROFILE_RESULT_TYPE::UPRT_REMOVE));
}

// The card collection.

void Panel_UserInfoManager::OnBTN_Panel_Collection_OnOff() {
    playSound(SOUND_NUMBER::CLICK);
    auto& cards = CardCollectionManager::Instance();
    if (Panel_CardCollection_->isShown()) {
        // This runs before the refresh at the end, which reads NewCardNum_ again for the row's
        // new-card mark.
        cards.InitNewCardCheck();
        Panel_CardCollection_->Hide();
    } else {
        Panel_CardCollection_->Show(bMy_ ? cards.SC_RST_CARD_COLLECTION_INFO_
                                         : cards.SC_RST_CARD_COLLECTION_INFO_USER_);
    }
    Refresh_CardCollection_Info();
}

// The rank neighbours.

const RANK_DATA* Panel_UserInfoManager::neighbour(int step) const {
    // The board must be open even when the top-ten popup is. The popup, if open, then decides the
    // neighbour, so the arrows follow the list on top. Null means there is no entry on that side.
    const auto board = ifOpen<Panel_Rank_NEW>();
    if (!board) return nullptr;
    if (const auto top = ifOpen<Panel_Rank_NEW_Top>()) return top->GetRankData_From_SelectedRankItem_Top(step);
    return board->GetRankData_From_SelectedRankItem(step);
}

void Panel_UserInfoManager::Check_Button_BeforeNextArrow() {
    view().show("BTN_Arrow_Before", neighbour(-1) != nullptr);
    view().show("BTN_Arrow_After", neighbour(+1) != nullptr);
}

void Panel_UserInfoManager::OnBTN_Arrow_Before() {
    playSound(SOUND_NUMBER::CLICK);
    const auto board = ifOpen<Panel_Rank_NEW>();
    // The neighbour is looked up again at the tap, since the ranking may have changed after the
    // arrows were drawn; if it is gone, only the click is heard. The one-argument overload keeps
    // the ranking type and day of the last chosen entry.
    if (const RANK_DATA* entry = neighbour(-1); board && entry) board->OnBTN_RankItem(*entry);
}

void Panel_UserInfoManager::OnBTN_Arrow_After() {
    playSound(SOUND_NUMBER::CLICK);
    const auto board = ifOpen<Panel_Rank_NEW>();
    if (const RANK_DATA* entry = neighbour(+1); board && entry) board->OnBTN_RankItem(*entry);
}

// The play history, which has a window of its own.

void Panel_UserInfoManager::OnBTN_Tap_History() {
    // The tab only leads to the window: the page that was shown stays marked.
    view().find<ui::Toggle>("BTN_Tap_History")->setOn(false);
    if (!bMy_) return;
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_History>().Show();
}

// The win rates.

void Panel_UserInfoManager::OnBTN_Tap_WinRate() {
    // A second tap on the page already shown sends no second request.
    if (!bMy_ || NowTap == 1) return;
    playSound(SOUND_NUMBER::CLICK);
    showPage(1);
    // The handler is in place before the request goes out, so the answer finds it. whileAlive ties
    // the callback to this window, which it captures by pointer.
    Manager_ETC::Instance().onUserDataDetail_ =
        whileAlive(*this, [this](const SC_RST_USER_DATA_DETAIL& record) { OnUserDataDetail(record); });
    SendFunctions::ETC_Send_User_Data_Detail(user().UserID_);
}

void Panel_UserInfoManager::OnUserDataDetail(const SC_RST_USER_DATA_DETAIL& record) {
    PopupManager::GetInst()->OnOffWaitCircle(false);
    UserDataDetail(record);
}

void Panel_UserInfoManager::UserDataDetail(const SC_RST_USER_DATA_DETAIL& record) {
    // A copy is stored with the user's data, and Refresh_WinRate draws from there, so it can run
    // again without a new answer.
    user().SC_RST_USER_DATA_DETAIL_ = std::make_shared<SC_RST_USER_DATA_DETAIL>(record);
    Refresh_WinRate();
}

void Panel_UserInfoManager::Refresh_WinRate() {
    const auto& stored = user().SC_RST_USER_DATA_DETAIL_;
    // Before the first answer there is nothing to draw, and the page is left as it stands.
    if (!stored) return;
    const ui::Layout& v = view();
    const bool inUse = stored->IsUse_ == 1;
    for (size_t row = 0; row < Label_Rate_.size(); ++row) {
        // A rate is hidden together with its parent node, a count by its own node. When the rates
        // are not in use, the "coming soon" label takes their place.
        Label_Rate_[row]->node().parent()->setActive(inUse);
        Label_GameCount_[row]->node().setActive(inUse);
    }
    v.show("Const_Label_Coming_Soon_", !inUse);
    if (!inUse) return;
    v.show("GameRate_GoStop_", ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Pastrel);

    // Bounded by both the labels that the layout holds and the games listed, so neither is read
    // past its end.
    for (size_t row = 0; row < Label_Rate_.size() && row < kRateGames.size(); ++row) {
        if (!bMy_) {
            Label_Rate_[row]->setText(kNoRate);
            Label_GameCount_[row]->setText(kNoRate);
            continue;
        }
        const WINNING_AVERAGE_DATA& results = stored->WinningAveerage_[toInt(kRateGames[row])];
        const int64_t wins = results.WinCount_;
        const int64_t games = wins + results.LoseCount_;
        // 3 wins and 1 loss give 3 / 4 * 100 = 75, shown as "75.0%" beside "3/4". Without a win
        // the rate is 0, which also keeps the division away from zero games.
        const float rate = wins >= 1 && games >= 1 ? static_cast<float>(wins) / static_cast<float>(games) * 100 : 0;
        // A full 100 drops its decimal and reads "100%".
        Label_Rate_[row]->setText(rate == 100 ? ui::format("{0}%", 100) : ui::format("{0:F1}%", rate));
        Label_GameCount_[row]->setText(ui::format("{0}/{1}", wins, games));
    }
}

}  // namespace zelk
