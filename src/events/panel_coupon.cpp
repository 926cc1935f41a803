/*
 * Shows the player's coupons, gems and issued numbers for the period event, and turns a coupon
 * into a number on request. The texts are read from CouponManager_ETC at each refresh, while the
 * list works on its own copy of the numbers. Show activates the node, copies the numbers, resets
 * the list and writes the texts; a rebuild repeats the last three steps while the tab is active.
 * The exchange button checks the event's state, the coupons and the gems before it sends, and the
 * list changes only at the next build.
 */
#include "events/panel_coupon.h"

#include "events/coupon_manager_etc.h"
#include "events/panel_lotto.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "net/send_functions.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/text/format.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

CouponManager_ETC& event() {
    return CouponManager_ETC::Instance();
}

void message(const std::string& text) {
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, text);
}

}  // namespace

// The list rows and the winning number both go through here, so the player can compare them digit
// by digit.
std::string issuedNumberText(int32_t number) {
    return ui::format("{0:D6}", number);
}

void CouponNumberListItem::awake() {
    Label_Number_ = ui::Layout(node()).find<ui::Label>("Label_Number_");
}

void CouponNumberListItem::Set(int32_t number) {
    event_number_ = number;
    Label_Number_->setText(issuedNumberText(number));
}

CouponNumberListView::CouponNumberListView() : CUIListView_(std::make_unique<CUIListView>()) {}
// Defined here, where CUIListView is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
CouponNumberListView::~CouponNumberListView() = default;

void CouponNumberListView::bind(Ref<ui::ScrollView> view, Ref<Node> item) {
    // Copied before the move below; after it, view no longer holds the scroll view.
    UIScrollView_ = view;
    CUIListView& list = *CUIListView_;
    list.m_ItemList = std::move(view);
    list.m_Item = std::move(item);
    list.m_ItemPadding = {0, 6};
    list.onCreateItem = [](Node& row) { row.add<CouponNumberListItem>(); };
}

// Takes a fresh copy of the issued numbers, so the row count and the row contents come from the
// same snapshot even if the manager's numbers change later. Such changes appear only after another
// call.
void CouponNumberListView::_BuildList() {
    const auto& numbers = event().IssuedNumbers();
    ItemList_.assign(numbers.begin(), numbers.end());
    CUIListView& list = *CUIListView_;
    // Both callbacks capture this, so the view must stay at its address for as long as the list
    // can call them.
    list.OnUpdateItem = [this](int index, Node& row) {
        if (const auto item = row.get<CouponNumberListItem>()) item->Set(ItemList_[index]);
    };
    list.OnGetItemCount = [this] { return OnGetItemCount(); };
    list.Init(true, false, false);
}

void CouponNumberListView::Refresh() {
    CUIListView_->Refresh();
}

void CouponNumberListView::Reset() {
    CUIListView_->Reset();
}

void Panel_Coupon::awake() {
    const ui::Layout view = ui::Layout::load(node(), "events/panel_coupon");
    Label_Detail_ = view.find<ui::Label>("Label_Detail_");
    Label_GemCount_ = view.find<ui::Label>("Label_GemCount_");
    Label_CouponCount_ = view.find<ui::Label>("Label_CouponCount_");
    Label_ChangeCoupon_ = view.find<ui::Label>("Label_ChangeCoupon_");
    Label_ChangeCoupon_->setMarkup(true);
    Label_IssuedGemCount_ = view.find<ui::Label>("Label_IssuedGemCount_");
    Label_RewardValue_ = view.find<ui::Label>("Label_RewardValue_");
    Label_WinNumber_ = view.find<ui::Label>("Label_WinNumber_");
    Empty_ = view.node("Empty_");
    CouponNumberListView_.bind(view.find<ui::ScrollView>("UIScrollView_"), view.find("CouponNumberListItem"));
    view.onClick("Button_Detail_", this, &Panel_Coupon::OnBTN_Detail);
    view.onClick("Button_ChangeCoupon_", this, &Panel_Coupon::OnBTN_ChangeCoupon);
    view.onClick("Button_BigLotto_", this, &Panel_Coupon::OnBTN_BigLotto);
}

void Panel_Coupon::OnBTN_BigLotto() {
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_Lotto>().Show();
}

void Panel_Coupon::Show() {
    // Must come first: Refresh_Text returns at once while the node is inactive.
    node().setActive(true);
    CouponNumberListView_._BuildList();
    CouponNumberListView_.Reset();
    Refresh_Text();
    // A free event has no price to show.
    if (event().NeedGemCount() < 1) {
        Label_GemCount_->node().setActive(false);
        Label_IssuedGemCount_->node().setActive(false);
    }
}

void Panel_Coupon::Hide() {
    stopAllRoutines();
    node().setActive(false);
}

void Panel_Coupon::Refresh_Text() {
    if (!node().activeSelf()) return;
    const auto& manager = event();
    Label_Detail_->setText(tr(STRING_NUMBER::SHOW_DETAIL));
    // Only the button's caption changes when the event stops running; the press itself is judged
    // by Result() in OnBTN_ChangeCoupon.
    const STRING_NUMBER caption = manager.IsRunning() ? STRING_NUMBER::PERIOD_EVENT_COUPON_TO_ISSUED
                                                      : STRING_NUMBER::PERIOD_EVENT_STATE_FINISH_ISSUED_2;
    Label_ChangeCoupon_->setText(ui::format("[858585]{0}", tr(caption)));
    Label_IssuedGemCount_->setText(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, manager.NeedGemCount()));
    Label_GemCount_->setText(
        ui::format("[b0b0b0]{0} [e21eff]{1}", tr(STRING_NUMBER::WORD_GEM), UserInfoManager::Instance().Gem_));
    Label_CouponCount_->setText(ui::format("[b0b0b0]{0}  [00e4ff]{1} ({2})",
                                           tr(STRING_NUMBER::PERIOD_EVENT_COUPON_COUNT), manager.CouponCount(),
                                           manager.IssuedNumberCount()));
    Label_RewardValue_->setText(ui::format("{0}", ConstFunctions::GetStringWith3Dot(manager.RewardValue())));
    Empty_->setActive(manager.IssuedNumberCount() == 0);
    // A winning number below 1 counts as none and hides the label; 4211 shows it as 004211.
    Label_WinNumber_->node().setActive(manager.WinNumber() >= 1);
    if (manager.WinNumber() >= 1) Label_WinNumber_->setText(issuedNumberText(manager.WinNumber()));
}

// Skipped while the tab is hidden; nothing is lost, because Show builds the list again from the
// manager.
void Panel_Coupon::Rebuild_CouponNumberListItem() {
    if (!node().activeSelf()) return;
    CouponNumberListView_._BuildList();
    CouponNumberListView_.Reset();
    Refresh_Text();
}

// One more number still needs the full rebuild, since the list reads its own copy and not the
// manager's numbers.
void Panel_Coupon::Add_CouponNumberListItem() {
    Rebuild_CouponNumberListItem();
}

void Panel_Coupon::OnBTN_Detail() {
    playSound(SOUND_NUMBER::CLICK);
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Show_CouponEventDetail();
}

// The checks run in order and the first that fails ends the press, so the player sees one message
// at most. With no event the press only clicks.
void Panel_Coupon::OnBTN_ChangeCoupon() {
    playSound(SOUND_NUMBER::CLICK);
    const auto& manager = event();
    switch (manager.Result()) {
        case PERIOD_EVENT_STATE::NONE: return;
        case PERIOD_EVENT_STATE::FINISH_ISSUED: return message(tr(STRING_NUMBER::PERIOD_EVENT_STATE_FINISH_ISSUED));
        case PERIOD_EVENT_STATE::FINISH: return message(tr(STRING_NUMBER::PERIOD_EVENT_NO_RUNNING));
        default: break;
    }
    if (manager.CouponCount() < 1) return message(tr(STRING_NUMBER::PERIOD_EVENT_NO_COUPON));
    // Compared in 64 bits, the width the price is cast to. With a price of 30, 29 gems are refused
    // and 30 pass; the gem count is not changed here.
    if (UserInfoManager::Instance().Gem_ < static_cast<int64_t>(manager.NeedGemCount()))
        return message(tr(STRING_NUMBER::PERIOD_EVENT_NO_GEM, manager.NeedGemCount()));
    // Raised only after every check has passed, so a refused press does not bring up the wait
    // circle.
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    SendFunctions::ETC_Send_ChangeCouponToIssued(manager.EventSeq());
}

}  // namespace zelk
