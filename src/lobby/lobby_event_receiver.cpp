// The lobby's start, and the work of each frame.

#include "lobby/lobby_event_receiver.h"

#include "engine/core/clock.h"
#include "events/panel_attendance_week.h"
#include "events/protocol/campaign_records.h"
#include "events/user_daily_event_manager.h"
#include "family/btn_family.h"
#include "family/scout_manager.h"
#include "foundation/app_signals.h"
#include "foundation/const_values.h"
#include "foundation/enums/scene_index.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/carousel/panel_game_select_new.h"
#include "lobby/dock_row.h"
#include "lobby/lobby_label_changer.h"
#include "lobby/menu/panel_review.h"
#include "lobby/navi_manager_manager.h"
#include "lobby/panel_for_hard_obj_deactive.h"
#include "lobby/protocol/lobby_records.h"
#include "lobby/top_bar/user_info.h"
#include "lobby/tutorial/panel_tutorial_new.h"
#include "login/app_move/app_move_manager.h"
#include "minigames/btn_pig.h"
#include "net/login_request_list.h"
#include "net/web/www_manager.h"
#include "platform/device.h"
#include "platform/system_dialog.h"
#include "profile/have_item_manager.h"
#include "profile/history/history_info_manager.h"
#include "profile/panel_rank_new.h"
#include "shop/panel_time_event_poup.h"
#include "shop/shop_info_manager.h"
#include "slots/manager_slot.h"
#include "slots/panel_in_game_slot.h"
#include "slots/panel_mini_slot_new.h"
#include "social/invite_manager.h"
#include "social/mail_info_manager.h"
#include "social/panel_invite.h"
#include "social/protocol/lobby_chat_records.h"
#include "social/protocol/user_message_records.h"
#include "ui/label.h"
#include "widgets/pools/all_pools.h"

namespace zelk {
namespace {

constexpr double kLateSetUpSeconds = 0.5;
constexpr double kShopOfferSeconds = 1;
constexpr double kUserMessageDelaySeconds = 0.2;
constexpr float kDirectVideoSeconds = 5;
constexpr float kRequestSeconds = 1;
constexpr float kQuietSecondsForTutorial = 3;
constexpr float kHardObjSeconds = 0.1f;

// Adds the frame's time to the counter. True, and it begins again, once it has reached the period.
bool isDue(float& counter, float period) {
    // The test comes before the addition, so the answer is true on the call after the period is
    // reached. With a period of 1 and frames of 0.4 the counter goes 0.4, 0.8, 1.2, and the fourth
    // call is due; the extra 0.2 is dropped.
    const bool due = counter >= period;
    counter = due ? 0 : counter + gameClock().delta();
    return due;
}

// An empty record marks the question as asked, until the reply replaces it.
template <class Record>
void askOnce(std::shared_ptr<Record>& held, void (*ask)()) {
    if (held) return;
    // The mark goes in before the question is sent, so it cannot overwrite a reply that is stored
    // while ask() runs.
    held = std::make_shared<Record>();
    ask();
}

// The tour points at the hall, so it must not begin over a window of any kind, nor behind the door.
bool isHallHidden() {
    return !HideGameObjectManager::Instance().entries().empty() || NaviManagerManager::GetInst()->isDoorShowing() ||
           PopupManager::GetInst()->IsShowWaitCircle() || platform::systemDialogs().anyOpen();
}

// Takes off a card back that is no longer owned, or has run out.
void CheckUsingCardBack() {
    auto& user = UserInfoManager::Instance();
    const ITEM_CARD* item = HaveItemManager::Instance().GetItem_By_Index(user.UsingCardBackIndex_);
    // Index 0 is the value this function falls back to, so there is nothing to take off. A null
    // item means the player no longer holds it, and is treated like one that has run out.
    if (user.UsingCardBackIndex_ == 0 || (item && !item->hasRunOut())) return;
    user.SetUsingCardBackIndex(0);
    changeAllCardBacks(0);
}

}  // namespace

// Makes everything that start(), update() and the signal handlers use. The layout has to be loaded
// first, since each later lookup goes through view_.
void LobbyEventReceiver::awake() {
    UserInfoManager::Instance().SCENE_INDEX_ = SCENE_INDEX::LOBBY;
    view_ = ui::Layout::load(node(), "lobby/lobby");
    placeSceneWindows(view_.node("Hall_"), view_.node("Windows_"));
    // This assigns the whole list, so the sparkle and the glow, which come from components made
    // further down, must be appended after it.
    OBJ_HardObjs = view_.findAll("OBJ_HardObj_");
    Label_TimeBonusLeft_ = view_.find<ui::Label>("Label_TimeBonusLeft_");

    labels_ = node().add<LobbyLabelChanger>(view_);
    BTN_PIG_ = view_.node("BTN_PIG_").add<BTN_PIG>();
    view_.node("FamilyButton_").add<BTN_Family>();
    Panel_For_HardObj_Deactive_ = view_.node("Panel_For_HardObj_Deactive_").add<Panel_For_HardObj_Deactive>();
    view_.node("Horizontal_Grid_BTN_LEFT").add<DockRow>();
    view_.node("Horizontal_Grid_BTN_RIGHT").add<DockRow>();
    bindButtons();

    UserInfo_ = view_.node("UserInfo_").add<UserInfo>();
    OBJ_HardObjs.push_back(UserInfo_->firstTouchSparkle());
    Panel_GameSelect_ = view_.node("Panel_GameSelect_").add<Panel_GameSelect_NEW>();
    OBJ_HardObjs.push_back(Panel_GameSelect_->glow());

    // Connected last, because the handlers use labels_, UserInfo_ and BTN_PIG_ without testing
    // them.
    StringManager::Instance().languageChanged.connect(this, &LobbyEventReceiver::ReLoadText);
    appSignals().moneyChanged.connect(this, &LobbyEventReceiver::RefreshUserInfo);
    appSignals().userInfoChanged.connect(this, &LobbyEventReceiver::RefreshUserInfo);
    appSignals().loggedOut.connect(this, &LobbyEventReceiver::Button_EffectOff);
}

// Fills what awake() made: texts and amounts first, then windows and buttons, then the requests to
// the server, whose replies update the lobby later.
void LobbyEventReceiver::start() {
    auto& user = UserInfoManager::Instance();
    const auto popups = PopupManager::GetInst();
    NaviManagerManager::GetInst()->Hide_Login();
    platform::device().keepScreenAwake(false);
    HistoryInfoManager::Instance().LoadHistory();
    ReLoadText();

    const bool vip = ConstValues::CLIENT_TYPE_ == CLIENT_TYPE::Vorrik;
    view_.show("Background_VIP", vip);
    view_.show("Background_NORMAL", !vip);
    // The amounts that the top bar last showed are kept, so that what was won at a table flies in once, from the
    // balance the player left with; an account that has never been shown has none, and is drawn at once.
    if (user.LoginSucceed_) UserInfo_->RefreshAll();
    popups->OnOffWaitCircle(false);
    PlayBMG();
    CheckUsingCardBack();

    if (InviteManager::Instance().isShow_Invite() && !isWindowOpen<Panel_Invite>()) sharedWindow<Panel_Invite>().Show();
    Panel_GameSelect_->Init();
    setButtonStates();
    if (const auto slot = ifOpen<Panel_InGameSlot>()) slot->Hide();
    sharedWindow<Panel_Rank_NEW>().Show();
    requestLobbyInformation();
    if (user.IsGameScene_) startRoutine(Panel_Review::EM_CheckReview());

    after(kLateSetUpSeconds, [this] {
        BTN_Reposition();
        Show_EventView();
    });
    after(kShopOfferSeconds, [this] { Show_ShopEventPopUp(); });
}

void LobbyEventReceiver::Show_ShopEventPopUp() {
    // A newcomer is shown round the hall first; the shop's offers come after the tour.
    IsShopEventPopUpWaiting_ = isTourToCome();
    // When the offers are held back, update() watches the flag and calls this again
    // kShopOfferSeconds after the tour is over. The question is asked afresh on each call, so a
    // tour that begins within that second holds them back once more.
    if (!IsShopEventPopUpWaiting_) sharedWindow<Panel_Time_Event_PoUp>().Show_ShopEventPopUp();
}

bool LobbyEventReceiver::isTourToCome() const {
    const auto& tutorial = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    // Until the reply about the tutorial is held, a false IsTutorialDone means nothing, so only an
    // open tour window counts. offerTutorial() sets IsTutorialDone as soon as it opens that
    // window; the second test keeps the answer true while the tour is on.
    return (tutorial && !IsTutorialDone) || isWindowOpen<Panel_Tutorial_NEW>();
}

void LobbyEventReceiver::requestLobbyInformation() {
    auto& user = UserInfoManager::Instance();
    if (user.DailyBonus_ == 0) SendFunctions::Req_Daily_Bonus();
    // The exchange sets the flag as it reads it, so a second visit to the lobby does not send the
    // message again.
    if (!std::exchange(user.bShowWelcomeMessage_, true)) SendFunctions::Send_Welcome_Message();

    auto& web = WWWManager::Instance();
    if (web.authAddresses().SMSUrl_.empty() || web.authAddresses().Check_SMS_.empty()) {
        startRoutine(web.check_Need_Auth(nullptr, nullptr, toInt(user.LoginType_)));
    }

    AppMoveManager::Instance().Req_AppMove_Ing();
    CheckRewardPoint();
    SendFunctions::Send_LobbyChat_Info();
    SendFunctions::SHOP_Req_StampInfo();
    SendFunctions::Send_EventApply_Info();
    // The reply is kept by UserInfoManager, but IsTutorialDone starts false with each new lobby
    // object. On a return to the lobby it is therefore worked out from the panel, and the server
    // is asked only when no reply is held.
    if (user.SC_RST_TUTORIAL_INFO_) {
        IsTutorialDone = Panel_Tutorial_NEW::IsTutorialDone();
    } else {
        SendFunctions::Send_Tutorial_Info();
    }
    SendFunctions::FM_Send_ScoutInfo();
}

// The jackpot, the time bonus and the attendance offer run whatever the scene index says;
// everything after the test of SCENE_INDEX_ runs only while it is LOBBY.
void LobbyEventReceiver::update() {
    ShowJackpot();
    TimeBonus_Update();
    offerAttendance();
    if (isDue(TimeCnt_Check_DirectVideoButton, kDirectVideoSeconds)) CheckDirectVideoButton();
    if (UserInfoManager::Instance().SCENE_INDEX_ != SCENE_INDEX::LOBBY) return;

    if (isDue(TimeCnt_Check_Request_After_Loading_, kRequestSeconds)) sendOncePerRunRequests();
    offerTutorial();
    if (IsShopEventPopUpWaiting_ && !isTourToCome()) {
        // Cleared before the delay is started, or each frame of that second would queue another
        // offer.
        IsShopEventPopUpWaiting_ = false;
        after(kShopOfferSeconds, [this] { Show_ShopEventPopUp(); });
    }
    // The counter begins at 5, so the first check comes about five seconds after the lobby's
    // start, and later ones follow every kHardObjSeconds. Because of the early return, code added
    // below this block would run only on the frames that check.
    if (TimeCnt_Check_HardObj > 0) {
        TimeCnt_Check_HardObj -= gameClock().delta();
        return;
    }
    TimeCnt_Check_HardObj = kHardObjSeconds;
    IsNeedToDeactiveHardObj = CheckNeedToDeactiveHardObj();
    OnOff_HardObjs(!IsNeedToDeactiveHardObj);
}

void LobbyEventReceiver::ShowJackpot() {
    if (!UserInfoManager::Instance().LoginSucceed_ || Manager_Slot::Instance().SlotInfoList_.empty()) {
        // Logged out or without slot information, the ticker starts over, so no figure is carried
        // on from before.
        ticker_ = {};
        return;
    }
    // The ticker is left as it stands here, neither advanced nor reset.
    if (IsPanel_MiniSlot_NewShowing()) return;
    if (const auto figure = ticker_.advance(gameClock().realNow())) NaviManagerManager::GetInst()->ShowJackpot(*figure);
}

void LobbyEventReceiver::offerAttendance() {
    // The flag is set only once the window has been shown, so a frame that is turned away here or
    // below tries again on the next. The flag belongs to the lobby object, not to the run.
    if (IsPanel_AttendanceWeek_Shown || !LoginRequestList::Instance().empty()) return;
    if (!UserDailyEventManager::Instance().isDailyEventCheck()) return;
    // It waits for the notices and pages that greet the player, as for any other window.
    if (anyWindowOpen()) return;
    sharedWindow<Panel_AttendanceWeek>().Show();
    IsPanel_AttendanceWeek_Shown = true;
}

// Called about once a second; the records held by the managers decide what is still to be sent.
// The first pass stores an empty message record and asks for the information, and a later pass,
// once IsUse_ is 1, asks for the list.
void LobbyEventReceiver::sendOncePerRunRequests() {
    auto& mail = MailInfoManager::Instance();
    if (!mail.SC_RST_USERMESSAGE_INFO_) {
        mail.SC_RST_USERMESSAGE_INFO_.emplace();
        SendFunctions::ETC2_Send_Req_UserMessage_Info();
    } else if (mail.SC_RST_USERMESSAGE_INFO_->IsUse_ == 1 && std::exchange(mail.IsNeedToRequest_UserMessage, false)) {
        // LastSeq_UserMessage_ is read when the delay ends, not when it is set, so the request
        // carries the newest number.
        after(kUserMessageDelaySeconds,
              [] { SendFunctions::ETC2_Send_Req_UserMessage_List(MailInfoManager::Instance().LastSeq_UserMessage_); });
    }
    auto& user = UserInfoManager::Instance();
    askOnce(user.SC_TOKEN_TABLE_INFO_, SendFunctions::Send_Token_Table_Info);
    askOnce(user.SC_RST_COMMISSION_DISCOUNT_INFO_, SendFunctions::ETC2_Send_Req_CommitionDIscount_Info);
}

// A busy lobby pauses the count of quiet seconds, but does not restart it.
void LobbyEventReceiver::offerTutorial() {
    const auto& tutorial = UserInfoManager::Instance().SC_RST_TUTORIAL_INFO_;
    if (IsTutorialDone || !tutorial || !LoginRequestList::Instance().empty()) return;
    if (IsSubPanelShowing() || AppMoveManager::Instance().isMoveOffered()) return;
    if (isHallHidden()) return;
    // This must stay the last test, since the call itself adds the frame's time to the count.
    if (!isDue(TimeCnt_Check_TutorialDone, kQuietSecondsForTutorial)) return;

    sharedWindow<Panel_Tutorial_NEW>().Show();
    IsTutorialDone = true;
    // Written into the reply that UserInfoManager holds, which the next lobby object will find.
    tutorial->NeedToShow_ = 0;
}

void LobbyEventReceiver::PlayBMG() {
    playMusic(SOUND_NUMBER::BGM_1);
}

}  // namespace zelk
