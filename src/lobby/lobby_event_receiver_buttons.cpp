// What the lobby's buttons do.

#include "engine/core/clock.h"
#include "events/panel_coupon_event_detail.h"
#include "events/panel_event_page.h"
#include "events/panel_game_count_event.h"
#include "events/panel_sp_event.h"
#include "events/panel_treasure_chest.h"
#include "events/panel_user_goal.h"
#include "events/protocol/campaign_records.h"
#include "events/reward_point_webview.h"
#include "events/sp_event_manager.h"
#include "events/time_bonus_manager.h"
#include "family/family_manager.h"
#include "family/panel_family_new.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/tell.h"
#include "foundation/setting/panel_setting.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/menu/panel_loss_limit.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/menu/panel_user_memo.h"
#include "lobby/tables/panel_baccarat_start_new.h"
#include "lobby/tables/panel_black_jack_start.h"
#include "lobby/tutorial/panel_tutorial_lobby.h"
#include "lobby/tutorial/panel_tutorial_new.h"
#include "minigames/btn_pig.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/panel_game_center.h"
#include "minigames/panel_girl.h"
#include "minigames/panel_jackpot_land.h"
#include "minigames/panel_ladder.h"
#include "minigames/panel_lottery_ticket.h"
#include "minigames/panel_lucky_ticket.h"
#include "minigames/pig_event_manager.h"
#include "net/web/in_app_browser_bridge.h"
#include "net/web/web_view_manager.h"
#include "platform/url.h"
#include "profile/panel_history.h"
#include "profile/panel_rank.h"
#include "profile/panel_search.h"
#include "purchase/bank/bank_manager.h"
#include "purchase/bank/panel_bank.h"
#include "purchase/coupons/panel_thanks_coupon_book.h"
#include "purchase/panel_free_chip.h"
#include "purchase/shop_free_chip.h"
#include "shop/panel_bag.h"
#include "shop/panel_shop_korean.h"
#include "shop/panel_time_event_poup.h"
#include "slots/panel_mini_slot_new.h"
#include "slots/panel_slot_selection.h"
#include "social/buddy_manager.h"
#include "social/invite_manager.h"
#include "social/panel_buddy.h"
#include "social/panel_facebook.h"
#include "social/panel_mail_v2.h"
#include "social/panel_present.h"
#include "social/panel_shout.h"
#include "social/protocol/lobby_chat_records.h"

namespace zelk {
namespace {

// Passed to Panel_Shop_Korean's Show by the direct-video handler, so the shop opens at this index.
constexpr uint8_t kFreeChipTab = 4;

void click() {
    playSound(SOUND_NUMBER::CLICK);
}

// Show is called whether or not the window is already up, so a second tap calls it again. Handlers
// that need a condition test it before coming here, which keeps a refused tap silent.
template <class Panel>
void clickAndShow() {
    click();
    sharedWindow<Panel>().Show();
}

// The same button opens and closes the window: isWindowOpen picks the branch at each tap, and the
// sound plays for both.
template <class Panel>
void clickAndToggle() {
    click();
    isWindowOpen<Panel>() ? sharedWindow<Panel>().Hide() : sharedWindow<Panel>().Show();
}

// Supplies the last character of the board page's address. A language outside the three listed
// falls back to 'e', so there is a letter for each value of the enum.
char boardLetter(LANGUAGE_TYPE language) {
    switch (language) {
        case LANGUAGE_TYPE::KOREAN: return 'k';
        case LANGUAGE_TYPE::CHINESE: return 'c';
        case LANGUAGE_TYPE::JAPANESE: return 'j';
        default: return 'e';
    }
}

}  // namespace

// One table feeds both bindButtons and hallButtonNames, so a new row is named and bound together.
// The pig button has no row because its tap goes to BTN_PIG_ and not to a method of this class;
// both callers add it by hand.
std::span<const LobbyEventReceiver::HallButton> LobbyEventReceiver::hallButtons() {
    using Lobby = LobbyEventReceiver;
    // Static storage is what lets the returned span outlive the call. With an ordinary local array
    // the span would dangle as soon as the function returned.
    static constexpr HallButton kButtons[] = {
        {"BTN_Menu", &Lobby::OnBTN_Menu},
        {"BTN_Setting", &Lobby::OnBTN_Setting},
        {"BTN_Rank", &Lobby::OnBTN_Rank},
        {"BTN_Goal", &Lobby::OnBTN_Goal},
        {"BTN_Mail", &Lobby::OnBTN_Mail},
        {"FamilyButton_", &Lobby::OnBTN_Family},
        {"BTN_EventWebView", &Lobby::OnBTN_EventWebView},
        {"BTN_Store", &Lobby::OnBTN_Store},
        {"BTN_TreasureChest_", &Lobby::OnBTN_TimeBonus_Use},
        {"BTN_LuckyTicket_", &Lobby::OnBTN_LuckyTicket},
        {"BTN_FreeChip", &Lobby::OnBTN_FreeChip},
        {"BTN_RandomBox_", &Lobby::OnBTN_StoreRandomBox},
        {"BTN_SubButton", &Lobby::OnBTN_SubButton},
        {"BTN_Girl_", &Lobby::OnBTN_Girl},
        {"BTN_Event_Ladder_", &Lobby::OnBTN_Event_Ladder},
        {"BTN_Lottery_", &Lobby::OnBTN_Lottery},
        {"BTN_FaceBook_", &Lobby::OnBTN_FaceBook},
        {"BTN_Invite", &Lobby::Family_Buddy_Invite},
        {"BTN_LobbyChat", &Lobby::OnBTN_LobbyChat},
        {"BTN_Shout", &Lobby::OnBTN_Shout},
        {"BTN_WriteBoard", &Lobby::OnBTN_WriteBoard},
        {"BTN_Search", &Lobby::OnBTN_Search},
        {"BTN_ShowTutorial", &Lobby::OnBTN_ShowTutorial},
        {"BTN_LossLimit", &Lobby::OnBTN_LossLimit},
        {"BTN_CS", &Lobby::OnBTN_CS},
        {"BTN_FirstPurchase_", &Lobby::OnBTN_FirstPurchase},
        {"BTN_JackpotWorld_", &Lobby::OnBTN_JackpotWorld},
        {"BTN_GameCountEvent_", &Lobby::OnBTN_GameCountEvent},
        {"BTN_DirectVideo_", &Lobby::OnBTN_DirectVideo_Lobby},
        {"BTN_RewardPoint", &Lobby::OnBTN_RewardPoint},
        {"QvDownLoadTexture_Event_Photo_", &Lobby::Show_CouponEventDetail},
        {"QvDownLoadTexture_BTN_SP_Event_", &Lobby::OnBTN_SP_Event},
        {"QvDownLoadTexture_EventApply", &Lobby::OnBTN_EventApply},
    };
    return kButtons;
}

std::vector<std::string_view> LobbyEventReceiver::hallButtonNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, handler] : hallButtons()) names.push_back(name);
    // Keep this in step with bindButtons, which also binds the pig button outside the table.
    names.push_back(kPigButton);
    return names;
}

void LobbyEventReceiver::bindButtons() {
    for (const auto& [name, handler] : hallButtons()) view_.onClick(name, this, handler);
    // BTN_PIG_ is read when the tap comes, not when the button is bound, so it has to be set by
    // the first tap rather than by this call.
    view_.onClick(kPigButton, this, [this] { BTN_PIG_->OnBTN_Click(); });
}

void LobbyEventReceiver::OnBTN_Menu() {
    clickAndShow<Panel_Menu>();
}

void LobbyEventReceiver::OnBTN_Rank() {
    clickAndShow<Panel_Rank>();
}

void LobbyEventReceiver::OnBTN_Goal() {
    clickAndShow<Panel_UserGoal>();
}

void LobbyEventReceiver::OnBTN_Mail() {
    clickAndShow<Panel_Mail_V2>();
}

void LobbyEventReceiver::OnBTN_History() {
    clickAndShow<Panel_History>();
}

void LobbyEventReceiver::OnBTN_FreeChip() {
    clickAndShow<Panel_FreeChip>();
}

void LobbyEventReceiver::OnBTN_ShowMemo() {
    clickAndShow<Panel_UserMemo>();
}

void LobbyEventReceiver::OnBTN_Gift() {
    clickAndShow<Panel_Present>();
}

void LobbyEventReceiver::OnBTN_Search() {
    clickAndShow<Panel_Search>();
}

void LobbyEventReceiver::OnBTN_LuckyTicket() {
    clickAndShow<Panel_LuckyTicket>();
}

void LobbyEventReceiver::OnBTN_GameCountEvent() {
    clickAndShow<Panel_GameCountEvent>();
}

void LobbyEventReceiver::OnBTN_Bag() {
    clickAndToggle<Panel_Bag>();
}

void LobbyEventReceiver::OnBTN_Shout() {
    clickAndToggle<Panel_Shout>();
}

void LobbyEventReceiver::OnBTN_EventWebView() {
    clickAndShow<Panel_EventPage>();
}

void LobbyEventReceiver::OnBTN_SP_Event() {
    // With status NOT the tap is ignored altogether, without even the click sound.
    if (SP_EventManager::Instance().Result_() != SP_EVENT_STATUS::NOT) clickAndShow<Panel_SP_Event>();
}

void LobbyEventReceiver::OnBTN_Family() {
    // The family window holds the buddy list; without families the buddy list opens alone.
    if (FamilyManager::Instance().IsUse()) return clickAndShow<Panel_Family_NEW>();
    // Either feature is enough to open the buddy window, since invitations live there too. With
    // both off the tap does nothing. Family_Buddy_Invite repeats this test, so the two conditions
    // should change together.
    if (BuddyManager::Instance().IsUse_ == 1 || InviteManager::Instance().IsUse()) clickAndShow<Panel_Buddy>();
}

void LobbyEventReceiver::OnBTN_Event_Ladder() {
    // The check comes before clickAndShow, so a switched-off ladder gives neither sound nor
    // window.
    if (LadderManager::Instance().IsUse()) clickAndShow<Panel_Ladder>();
}

void LobbyEventReceiver::OnBTN_FaceBook() {
    if (Manager_ETC::Instance().SC_RST_FACEBOOK_FRIENDS_.IsUse_ == 1) clickAndShow<Panel_FaceBook>();
}

void LobbyEventReceiver::OnBTN_Lottery() {
    if (LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.IsUse_ == 1) clickAndShow<Panel_Lottery_Ticket>();
}

// This toggle is written out instead of using clickAndToggle because an open game center is closed
// through its own OnBTN_Exit, not through Hide.
void LobbyEventReceiver::OnBTN_Girl() {
    click();
    isWindowOpen<Panel_GameCenter>() ? sharedWindow<Panel_GameCenter>().OnBTN_Exit()
                                     : sharedWindow<Panel_GameCenter>().Show();
}

void LobbyEventReceiver::OnBTN_Store() {
    click();
    PopupManager::GetInst()->ShowStore(true);
}

void LobbyEventReceiver::OnBTN_StoreRandomBox() {
    click();
    PopupManager::GetInst()->Show_RandomBox_Store();
}

void LobbyEventReceiver::OnBTN_Setting() {
    click();
    PopupManager::GetInst()->OnOffSetting(true);
}

void LobbyEventReceiver::OnBTN_WriteBoard() {
    click();
    auto& board = WebViewManager::Instance();
    // The click has already sounded here, so a board that is not in use still answers the tap
    // audibly but opens nothing.
    if (board.IsUse_ != 1) return;
    const LANGUAGE_TYPE language = SettingInfoManager::Instance().GetLanguage();
    // The language is recorded on the shared manager as a number, while the address below carries
    // it as a letter.
    board.Language_ = toInt(language);
    // The edition and the language are independent parts of the address: the Korean edition set to
    // Japanese appends "k-j", another edition set to Chinese appends "e-c". Url_ must therefore
    // end where this suffix can follow directly.
    const std::string page = board.Url_ + (ConstValues::IsKoreanEdition() ? "k-" : "e-") + boardLetter(language);
    InAppBrowserBridge::GetInst()->OpenBrowser(page, "");
}

void LobbyEventReceiver::OnBTN_BlackJack() {
    tell(tr("LOBBY_BLACKJACK_NEXT_MONTH"));
}

void LobbyEventReceiver::OnBTN_Spin() {
    // Returning before clickAndShow keeps a repeated tap silent and leaves the mascot alone while
    // the selection is up.
    if (isWindowOpen<Panel_Slot_Selection>()) return;
    if (const auto mascot = ifOpen<Panel_Girl>()) mascot->HIde();
    clickAndShow<Panel_Slot_Selection>();
}

void LobbyEventReceiver::Show_Slot(uint8_t SlotIndex) {
    // The selection window closes first, so it goes away even when the index is then turned down.
    sharedWindow<Panel_Slot_Selection>().Hide();
    // Slots are numbered from 1, not 0. Index 0 and anything above kSlots end here, before a
    // window is asked for under a number that has no slot.
    if (SlotIndex < 1 || SlotIndex > Panel_MiniSlot_New::kSlots) return;
    // The slots from 6 on are played with free spins.
    if (SlotIndex >= Panel_MiniSlot_New::kFirstFreeSpinSlot) {
        // The index is used twice: it selects which window of this type is meant, and it tells
        // that window which slot to show. Both must be the same number, because other methods look
        // the windows up again by slot.
        sharedWindow<Panel_MiniSlot_New_Fruit>(SlotIndex).Show(SlotIndex);
    } else {
        sharedWindow<Panel_MiniSlot_New>(SlotIndex).Show(SlotIndex);
    }
}

// Goes straight to the memo action of the settings panel. Neither the panel's Show nor the click
// sound is called from here.
void LobbyEventReceiver::OnBTN_CS() {
    sharedWindow<Panel_Setting>().OnBTN_ShowMemo();
}

void LobbyEventReceiver::OnBTN_ShowTutorial() {
    ShowTutorial();
}

void LobbyEventReceiver::ShowTutorial() {
    // The menu is closed before the tutorial opens; ifOpen makes this step do nothing when the
    // menu is not up.
    if (const auto menu = ifOpen<Panel_Menu>()) menu->Hide();
    sharedWindow<Panel_Tutorial_NEW>().Show();
}

void LobbyEventReceiver::ShowFAQ() {
    sharedWindow<Panel_Tutorial_Lobby>().ShowFAQ();
}

void LobbyEventReceiver::OnBTN_LossLimit() {
    sharedWindow<Panel_LossLimit>().Show();
}

void LobbyEventReceiver::Show_ThanksCouponBook() {
    sharedWindow<Panel_ThanksCouponBook>().Show();
}

void LobbyEventReceiver::Show_CouponEventDetail() {
    sharedWindow<Panel_CouponEvent_Detail>().Show();
}

void LobbyEventReceiver::ShowBaccaratScoreBoard(PopupCallBack callbak) {
    // A callback handed in while the window is already open is not used, since Show is skipped.
    // Callers cannot count on it being called in that case.
    if (!isWindowOpen<Panel_Baccarat_Start_NEW>()) sharedWindow<Panel_Baccarat_Start_NEW>().Show(std::move(callbak));
}

void LobbyEventReceiver::ShowBlackJackScoreBoard(PopupCallBack callbak) {
    if (!isWindowOpen<Panel_BlackJack_Start>()) sharedWindow<Panel_BlackJack_Start>().Show(std::move(callbak));
}

void LobbyEventReceiver::OnBTN_Bank() {
    click();
    const auto& bank = BankManager::Instance();
    // The explanation replaces the window only when all three conditions hold. With status NONE, a
    // chip balance of 0 and a token balance of 1, the bank still opens, so a remaining balance of
    // either kind stays reachable.
    if (bank.BankStatus_ == BANK_STATUS::NONE && bank.BankBalance_ <= 0 && bank.BankBalance_Token_ <= 0) {
        tell(STRING_NUMBER::BANK_EXPLAIN3);
        return;
    }
    sharedWindow<Panel_Bank>().Show();
}

void LobbyEventReceiver::Family_Buddy_Invite() {
    // Until the family window stands, the buddy window that the family button opens shows its invite page.
    if (!FamilyManager::Instance().IsUse()) {
        if (BuddyManager::Instance().IsUse_ == 1 || InviteManager::Instance().IsUse()) {
            sharedWindow<Panel_Buddy>().Show();
            // The invite page is a step inside the buddy window, so the window is shown first and
            // then switched to that page. The family branch below keeps the same order.
            sharedWindow<Panel_Buddy>().BTN_Invite();
        }
        return;
    }
    sharedWindow<Panel_Family_NEW>().Show();
    sharedWindow<Panel_Family_NEW>().Buddy_Invite();
}

void LobbyEventReceiver::OnBTN_TimeBonus_Use() {
    click();
    // The moment itself counts as ready: with a stored time of 120, a tap at 119 only clicks, and
    // a tap at 120 opens the chests.
    if (gameClock().realNow() >= TimeBonusManager::Instance().fCheck_LeapGap_TimeBonus_)
        sharedWindow<Panel_TreasureChest>().Show();
}

// The window is not opened here. The tap puts up the wait circle, stores a callback and sends the
// request; OnJackpotWorldInfo finishes the job when the callback runs.
void LobbyEventReceiver::OnBTN_JackpotWorld() {
    auto& world = JackpotWorldManager::Instance();
    if (world.SC_RST_JACKPOTWORLD_INFO_.IsUse_ != 1) return;
    click();
    PopupManager::GetInst()->OnOffWaitCircle(true);
    // Stored before the request goes out, so the callback is in place when the answer comes.
    // whileAlive ties it to this receiver, because the lambda captures a raw this pointer.
    world.onJackpotWorldInfo_ = whileAlive(*this, [this] { OnJackpotWorldInfo(); });
    SendFunctions::ETC_Send_JackpotWorld_Info();
}

void LobbyEventReceiver::OnJackpotWorldInfo() {
    // Takes down the circle that OnBTN_JackpotWorld put up; without this call it would stay over
    // the new window.
    PopupManager::GetInst()->OnOffWaitCircle(false);
    sharedWindow<Panel_JackpotLand>().Show();
    // Last, because this call runs inside it.
    JackpotWorldManager::Instance().onJackpotWorldInfo_ = nullptr;
}

void LobbyEventReceiver::OnPIG_EVENT_Show() {
    if (PigEventManager::Instance().isUse()) PopupManager::GetInst()->PIG_EVENT_Show();
}

void LobbyEventReceiver::OnBTN_FirstPurchase() {
    click();
    sharedWindow<Panel_Time_Event_PoUp>().showFirstPurchase();
}

void LobbyEventReceiver::OnBTN_DirectVideo_Lobby() {
    sharedWindow<Panel_Shop_Korean>().Show(kFreeChipTab);
    Shop_FreeChip::OnBTN_DirectVideo();
    // Runs after the video call, so the button is checked against the state that call leaves
    // behind.
    CheckDirectVideoButton();
}

// Only asks for the room's state. Receive_LobbyChat_Info handles the answer and decides between
// entering, asking about the fee and refusing.
void LobbyEventReceiver::OnBTN_LobbyChat() {
    SendFunctions::Send_LobbyChat_Info();
}

// The address comes from Receive_RewardPoint and is empty until a reply has supplied one, so
// earlier taps do nothing. CheckRewardPoint travels along as the callback, which hides the button
// and asks for its state again.
void LobbyEventReceiver::OnBTN_RewardPoint() {
    if (!RewardPointURL.empty())
        sharedWindow<RewardPointWebview>().Show(RewardPointURL, whileAlive(*this, [this] { CheckRewardPoint(); }));
}

void LobbyEventReceiver::OnBTN_EventApply() {
    // The campaign's page is opened only as a web page.
    if (const auto& event = SC_RST_EVENT_APPLY_INFO_; event && platform::isWebUrl(event->Open_Url_)) {
        // Reached only once Receive_EventApply_Info has stored a record; the pointer is tested
        // before its address is read. The sequence number goes along with the address.
        InAppBrowserBridge::GetInst()->OpenBrowser_EventApply(event->Open_Url_, event->EventSeq_);
    }
}

void LobbyEventReceiver::OnBTN_SubButton() {
    // Flips what is actually visible. activeInHierarchy also takes the parents into account, so a
    // group under a hidden parent counts as closed and the tap asks for it to open.
    SetSubButton(!view_.node("Parent_SubButton_").activeInHierarchy());
}

}  // namespace zelk
