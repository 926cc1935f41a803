// Which buttons show, and what their badges and labels say.

#include "engine/core/clock.h"
#include "events/daily_quest_manager.h"
#include "events/game_count_event_manager.h"
#include "events/time_bonus_manager.h"
#include "events/weekly_quest_manager.h"
#include "family/family_manager.h"
#include "family/scout_manager.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "lobby/amount_text.h"
#include "lobby/dock_row.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/lobby_label_changer.h"
#include "lobby/menu/contact_operators.h"
#include "lobby/menu/panel_menu.h"
#include "lobby/tables/panel_lobby_table_list.h"
#include "lobby/tables/panel_lobby_table_list_new.h"
#include "lobby/top_bar/user_info.h"
#include "minigames/btn_pig.h"
#include "minigames/girl_manager_etc.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/pig_event_manager.h"
#include "net/web/web_view_manager.h"
#include "purchase/shop_free_chip.h"
#include "shop/panel_shop_korean.h"
#include "shop/shop_info_manager.h"
#include "social/buddy_manager.h"
#include "social/mail_info_manager.h"
#include "social/shout_manager.h"
#include "ui/grid.h"

namespace zelk {

// Draws every button and badge from what the managers hold now; later changes come through the
// same methods one at a time.
void LobbyEventReceiver::setButtonStates() {
    CheckDirectVideoButton();
    Set_TimeBonusOpenCount();
    FamilyCount_OnOff();
    SetMailCount(MailInfoManager::Instance().mailCount());
    SetQuestDoneCount();
    view_.show("BTN_RandomBox_", ConstValues::IsKoreanEdition());
    Check_FirstPurchase();
    Check_JackpotWorld();
    Check_GameCountEvent();
    Check_Lottery();
    Check_FaceBook();
    CheckTreasureChest();
    CheckEventLadder();
    CheckGirl();
    Set_BTN_PIG();
    Refresh_PIG_Chip();
    Set_BTN_LuckyTicket();
    Refresh_Imminent_Lobby();
    // Comes last because it closes the group and works out the mark for news, which depends on the
    // quest and family badges set above.
    SetSubButton(false);
}

// Runs at the lobby's start and on each change of language. The captions put together in code,
// such as those of the video and the sub button, are made again by their own methods.
void LobbyEventReceiver::ReLoadText() {
    labels_->SetText();
    UserInfo_->RefreshInfo();
    if (const auto list = ifOpen<Panel_LobbyTableList>()) list->ReLoadText();
    if (const auto list = ifOpen<Panel_LobbyTableList_NEW>()) list->ReLoadText();
    Refresh_PIG_Chip();
    Refresh_SubButton();
    CheckDirectVideoButton();
}

void LobbyEventReceiver::RefreshUserInfo() {
    UserInfo_->RefreshAll();
    PokerGroupTable_Refresh();
    // The shop is refreshed only if it is already open; a change of money does not create it.
    if (const auto shop = ifOpen<Panel_Shop_Korean>()) shop->ZelkPoint_Refresh();
}

void LobbyEventReceiver::Refresh_EventButton_URL() {
    labels_->Set_EventButton_URL();
}

void LobbyEventReceiver::Refresh_SP_EventButton_URL() {
    labels_->Set_SP_EventButton_URL();
    BTN_Reposition();
}

void LobbyEventReceiver::Refresh_FamilyButton() {
    labels_->Set_FamilyButton();
    BTN_Reposition();
}

// Must follow any change to which buttons show, so the Check methods call it after view_.show().
void LobbyEventReceiver::BTN_Reposition() {
    view_.find<DockRow>("Horizontal_Grid_BTN_LEFT")->spread();
    view_.find<DockRow>("Horizontal_Grid_BTN_RIGHT")->spread();
    Refresh_SubButton();
}

void LobbyEventReceiver::showCount(std::string_view badge, int count) {
    // Zero or less hides the badge, though its text is still written: 3 shows "3", while 0 leaves
    // a hidden "0".
    view_.show(badge, count > 0);
    view_.setText(badge, std::to_string(count));
}

void LobbyEventReceiver::Set_TimeBonusOpenCount() {
    showCount("Label_TimeBonus_Open_Count_", TimeBonusManager::Instance().TodayCount_);
}

void LobbyEventReceiver::SetMailCount(int nCount) {
    showCount("Sprite_MailCount_", nCount);
}

void LobbyEventReceiver::SetQuestDoneCount() {
    showCount("Sprite_QuestDoneCount_", DailyQuestManager::Instance().DailyQuest_NeedGetReward_Count +
                                            WeeklyQuestManager::Instance().WeeklyQuest_NeedGetReward_Count);
    // Refresh_SubButton() reads whether this badge is active, so it has to run after showCount().
    Refresh_SubButton();
}

void LobbyEventReceiver::FamilyCount_OnOff() {
    const auto& family = FamilyManager::Instance();
    // One badge stands for four causes, and any one of them lights it; it goes out only when none
    // is left.
    view_.show("FamilyCount_", family.bChatOK_ || family.isApplicant() ||
                                   BuddyManager::Instance().isBuddyWaitAllowMe() ||
                                   ScoutManager::Instance().holdsOffer());
    Refresh_SubButton();
}

void LobbyEventReceiver::Check_FirstPurchase() {
    const auto& shop = ShopInfoManager::Instance();
    view_.show("BTN_FirstPurchase_", shop.TotalBuyCount_ == 0 && shop.isInApp_First_Purchase_Time());
}

void LobbyEventReceiver::Check_JackpotWorld() {
    view_.show("BTN_JackpotWorld_", JackpotWorldManager::Instance().SC_RST_JACKPOTWORLD_INFO_.IsUse_ == 1);
    Check_JackpotWorld_CurSlotCount();
}

void LobbyEventReceiver::Check_JackpotWorld_CurSlotCount() {
    const auto& info = JackpotWorldManager::Instance().SC_RST_JACKPOTWORLD_INFO_;
    // IsUse_ is tested again because this method can also be called without Check_JackpotWorld(),
    // and a count left in the record must not show while the feature is off.
    view_.show("Label_CurSlotCount_", info.IsUse_ == 1 && info.CurSlotUsableCount_ > 0);
    view_.setText("Label_CurSlotCount_", ConstFunctions::GetStringWith3Dot(info.CurSlotUsableCount_));
}

void LobbyEventReceiver::Check_GameCountEvent() {
    const auto& event = GameCountEventManager::Instance();
    const bool on = event.SC_RST_GAMECOUNT_EVENT_INFO_.IsUse_ == 1;
    view_.show("BTN_GameCountEvent_", on);
    view_.show("Effect_RingWave_Button_GameCountEvent_", on && event.isSucceed());
}

void LobbyEventReceiver::Button_EffectOff() {
    // Hides the ring alone; the button stays, and the next Check_GameCountEvent() may light the
    // ring again.
    view_.hide("Effect_RingWave_Button_GameCountEvent_");
}

void LobbyEventReceiver::Check_Lottery() {
    view_.show("BTN_Lottery_", LotteryTicketManager::Instance().SC_RST_LOTTERY_INFO_.IsUse_ == 1);
    BTN_Reposition();
}

void LobbyEventReceiver::Check_FaceBook() {
    view_.show("BTN_FaceBook_", Manager_ETC::Instance().SC_RST_FACEBOOK_FRIENDS_.IsUse_ == 1);
    BTN_Reposition();
}

void LobbyEventReceiver::CheckTreasureChest() {
    view_.show("BTN_TreasureChest_", TimeBonusManager::Instance().IsUse_ == 1);
    BTN_Reposition();
}

void LobbyEventReceiver::CheckEventLadder() {
    view_.show("BTN_Event_Ladder_", LadderManager::Instance().IsUse());
    BTN_Reposition();
}

void LobbyEventReceiver::CheckGirl() {
    view_.show("BTN_Girl_", GirlManager_ETC::Instance().isUse());
    BTN_Reposition();
}

void LobbyEventReceiver::Set_BTN_PIG() {
    if (!PigEventManager::Instance().isUse()) {
        // The click handler is left as it was, since a hidden button needs none; it is set again
        // each time the feature is found in use.
        BTN_PIG_->Hide();
        return;
    }
    BTN_PIG_->Show();
    // The lambda holds a bare pointer to the lobby, so it is wrapped in whileAlive with the lobby
    // as its guard.
    BTN_PIG_->onBTN_Click_ = whileAlive(*this, [this] { OnPIG_EVENT_Show(); });
}

void LobbyEventReceiver::Refresh_PIG_Chip() {
    if (PigEventManager::Instance().isUse()) BTN_PIG_->Refresh(false);
}

void LobbyEventReceiver::Set_BTN_LuckyTicket() {
    const auto& tickets = LuckyTicketManager::Instance();
    const int32_t count = tickets.SC_RST_LUCKY_TICKET_INFO_.TicketCount_;
    view_.show("BTN_LuckyTicket_", tickets.isUse());
    view_.show("Label_LuckyTicket_Count_", count > 0);
    view_.setText("Label_LuckyTicket_Count_", ui::format("{0:N0}", count));
}

void LobbyEventReceiver::Refresh_Imminent_Lobby() {
    view_.hide("Label_Imminent_");
}

// Besides the calls from setButtonStates() and ReLoadText(), update() repeats this every
// kDirectVideoSeconds, so a change in what Shop_FreeChip answers reaches the button without a
// signal.
void LobbyEventReceiver::CheckDirectVideoButton() {
    const bool offered = Shop_FreeChip::IsPossibaleDirectPlay();
    const int64_t most = LuckyTicketManager::Instance().SC_RST_LUCKY_TICKET_INFO_.MaxRewardValue_;
    view_.show("BTN_DirectVideo_", offered);
    // Until the lucky tickets have told their most, there is none to tell: "Max 0" would say the video pays nothing,
    // and the offer shows no caption.
    const bool told = offered && most > 0;
    view_.setText("Label_PlayVideo_",
                  told ? ui::format("{0} [ffff00]{1}", tr(STRING_NUMBER::WORD_MAX), shortAmountText(most)) : "");
    // The pill follows the same condition as the caption, so it is not drawn around an empty text.
    view_.show("BTN_DirectVideo_/Pill", told);
}

void LobbyEventReceiver::SetSubButton(bool pActive) {
    // The group is switched first, because Refresh_SubButton() learns from the node itself whether
    // it is open.
    view_.show("Parent_SubButton_", pActive);
    Refresh_SubButton();
}

void LobbyEventReceiver::Refresh_SubButton() {
    const auto group = view_.find<ui::Widget>("Parent_SubButton_");
    const bool open = group->node().activeSelf();
    view_.setText("Label_SubButton_", tr(open ? STRING_NUMBER::CITYWAR_CLOSE : STRING_NUMBER::WORD_MORE));
    view_.setSprite("Sprite_SubButton_", open ? "Button_more_Close" : "Button_more_Open");

    const auto& tickets = LuckyTicketManager::Instance();
    // The badges' own nodes serve as the state here. Family and ticket news count only while their
    // feature is in use, so a badge left active by a feature that is now off raises no mark.
    const bool news = view_.node("Sprite_QuestDoneCount_").activeSelf() ||
                      (FamilyManager::Instance().IsUse() && view_.node("FamilyCount_").activeSelf()) ||
                      (tickets.isUse() && tickets.IsNeedNewMark);
    // The mark is for the closed group only; opening it takes the mark away even if the news is
    // still there.
    view_.show("SubButton_NewMark_", news && !open);
    // A closed group is not laid out. Its buttons are brought up to date when it opens, since
    // SetSubButton() comes through here.
    if (!open) return;

    view_.show("BTN_Shout", Shout_Manager::Instance().IsUse() == 1);
    view_.show("BTN_WriteBoard", WebViewManager::Instance().IsUse_ == 1);
    view_.show("BTN_ShowTutorial", Panel_Menu::offersTutorial());
    view_.show("BTN_LossLimit", Panel_Menu::offersLossLimit());
    view_.show("BTN_CS", canContactOperators());
    const auto grid = view_.find<ui::Grid>("Horizontal_Grid_BTN_SUB_");
    // Both the layout and the width depend on which buttons were just shown. With cells 100 wide
    // and 4 active buttons, the group becomes 400 wide.
    grid->reposition();
    group->setWidth(grid->cell.x * static_cast<float>(grid->activeChildren().size()));
}

void LobbyEventReceiver::TimeBonus_Update() {
    const auto& bonus = TimeBonusManager::Instance();
    // A negative time means there is no countdown to draw, and the labels stay as they are.
    if (bonus.IsUse_ == 0 || bonus.fCheck_LeapGap_TimeBonus_ < 0) return;

    // Its seconds turn on the frames of the ambient effects, at most a tenth of a second late, and not on frames of
    // their own: at rest in the lobby a frame that draws only a label's change costs some 3 ms of the processors.
    const double left = bonus.fCheck_LeapGap_TimeBonus_ - gameClock().ambientNow(engine::kAmbientHertz);
    // The fraction is cut off and a time already past counts as 0: 59.9 gives 59, and -0.5 gives
    // 0.
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(left));
    // The text is written only when the whole second changes. old_time_ begins at -1, which no
    // value here can equal, so the first pass always writes. Minutes are not carried into hours:
    // 125 seconds read 02:05, and 3725 read 62:05.
    if (std::exchange(old_time_, seconds) != seconds)
        Label_TimeBonusLeft_->setText(ui::format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));

    // The countdown stands where the button's name does.
    const bool waiting = left > 0;
    // The two labels change places only when the state turns, not on each frame. This goes by the
    // exact time, so with 0.4 seconds left the countdown still stands, reading 00:00.
    if (Label_TimeBonusLeft_->node().activeSelf() == waiting) return;
    Label_TimeBonusLeft_->node().setActive(waiting);
    view_.show("Label_TreasureChest_", !waiting);
}

}  // namespace zelk
