/*
 * Fills the slot selection window with one row per slot and opens the chosen slot. The panel
 * builds its rows once, a frame after the first refresh, and afterwards only updates them. Rows 1
 * to 5 show a bet and a jackpot that counts up from an old value; rows from 6 show either the
 * player's free spins or a store price. A tap on a row goes to the lobby, or to a purchase popup
 * when a fruit row has no free spins.
 */
#include "slots/panel_slot_selection.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "shop/store_info_manager.h"
#include "slots/dedarid.h"
#include "slots/manager_slot.h"
#include "slots/model/mini_slot_grid.h"
#include "slots/panel_won_player_new.h"
#include "slots/slot_manager.h"
#include "slots/view/money_icons.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

// In seconds of real time: the shortest gap between two steps of a rolling jackpot.
constexpr double kStepEvery = 0.1;
constexpr uint8_t kFirstFruitRow = 6;
constexpr float kWideCell = 500;
constexpr float kNarrowCell = 450;
// Indexed by SlotIndex_ - 1, like the colours below, so both tables need an entry for each slot
// that the 1 to 5 checks let through.
constexpr std::array<const char*, 5> kNames{"threeseven-1", "threeseven-2", "fruitmania-1", "fruitmania-2",
                                            "fruitmania-3"};
constexpr std::array kJackpotColours{Color::bytes(240, 0, 255), Color::bytes(0, 255, 252), Color::bytes(54, 255, 0),
                                     Color::bytes(255, 204, 0), Color::bytes(255, 204, 0)};

// The price of a store item after the discount of its sale, and that discount's text.
const char* discountOf(uint8_t EventStatus) {
    // Statuses 4 to 8 run from 10% to 50% in tens. Any other gives null, and the caller then sets
    // no text.
    switch (EventStatus) {
        case 4: return "10%";
        case 5: return "20%";
        case 6: return "30%";
        case 7: return "40%";
        case 8: return "50%";
        default: return nullptr;
    }
}

// Takes the first item of the first SLOT category that has items, passing over empty ones. The
// result points into the category's own items, so the row keeps only its Seq_ and looks the item
// up again when buying.
const STORE_ITEM_DATA_NEW_SECOND* firstSlotItem() {
    const auto& list = StoreInfoManager::Instance().NewSecond_Item_List();
    for (const auto& category : list.categories()) {
        if (category.id == toInt(STORE_CATEGORY::SLOT) && !category.items.empty()) return &category.items.front();
    }
    return nullptr;
}

}  // namespace

void SlotTypeListItem::bind(const ui::Layout& row) {
    Sprite_BG_ = row.find<ui::Sprite>("Sprite_BG_");
    Sprite_Name_ = row.find<ui::Sprite>("Sprite_Name_");
    Sprite_BetType_ = row.find<ui::Sprite>("Sprite_BetType_");
    Label_BetValue_ = row.find<ui::Label>("Label_BetValue_");
    Label_Jackpot_ = row.find<ui::Label>("Label_Jackpot_");
    Label_Jackpot_Explain_ = row.find<ui::Label>("Label_Jackpot_Explain_");
    row.onClick("BTN_SlotSelect", this, [this] { OnBTN_SlotSelect(); });
}

void SlotTypeListItem::SetData(uint8_t SlotIndex) {
    SlotIndex_ = SlotIndex;
    RefreshData();
}

std::string SlotTypeListItem::jackpotText(int64_t amount) const {
    const std::string text = ConstFunctions::GetStringWith3Dot(amount);
    return ConstValues::IsKoreanEdition() ? text : "$ " + text;
}

void SlotTypeListItem::RefreshData() {
    const Manager_Slot& slots = Manager_Slot::Instance();
    const SLOT_INFO_DATA* data = slots.GetItemData(SlotIndex_);
    const SLOT_JACKPOT_INFO* range = slots.GetJackpotInfo(SlotIndex_);
    // Leaves the row as it was when the index or its data is missing. The range check also guards
    // the table lookups below.
    if (SlotIndex_ < 1 || SlotIndex_ > 5 || !data || !range) return;
    // Slot 1 uses the name without a number, 2 to 4 add their own, and 5 shares the picture of 3.
    Sprite_BG_->setSprite(SlotIndex_ == 1
                              ? std::string("mini_slots/slot02_selection_picture")
                              : ui::format("mini_slots/slot02_selection_picture{0}", SlotIndex_ == 5 ? 3 : SlotIndex_));
    Sprite_Name_->setSprite(std::string("mini_slots/") + kNames[SlotIndex_ - 1]);
    if (const char* icon = slots::moneyIcon(data->BetType_)) {
        Sprite_BetType_->node().setActive(true);
        Sprite_BetType_->setSprite(icon);
        Label_BetValue_->setColor(data->BetType_ == REWARD_TYPE::GEM ? Color::bytes(255, 0, 248)
                                                                     : Color::bytes(255, 227, 0));
    } else {
        Sprite_BetType_->node().setActive(false);
    }
    const std::string bet = ConstFunctions::GetStringWith3Dot(data->BetValue_);
    // Only chip bets outside the Korean edition get the dollar sign, whereas jackpotText adds it
    // whatever the bet type.
    Label_BetValue_->setText(!ConstValues::IsKoreanEdition() && data->BetType_ == REWARD_TYPE::CHIP ? "$ " + bet : bet);
    Label_Jackpot_->setText(jackpotText(data->Jackpot_));
    Label_Jackpot_->setColor(kJackpotColours[SlotIndex_ - 1]);
    Label_Jackpot_Explain_->setText(ui::format("{0}~\n{1}", ConstFunctions::GetStringWith3Dot(range->GoalMin_),
                                               ConstFunctions::GetStringWith3Dot(range->GoalMax_)));
}

// Starts a roll from the old jackpot: add_jackpot_ is what is still to be added, Jackpot_ what has
// been added so far. ShowJackpot does the counting. An inactive row is skipped, so its roll
// doesn't start.
void SlotTypeListItem::SetJackpot() {
    if (SlotIndex_ < 1 || SlotIndex_ > 5 || !node().activeInHierarchy()) return;
    Manager_Slot& slots = Manager_Slot::Instance();
    JackpotBaseValue_ = slots.GetJackpot_Old(SlotIndex_);
    add_jackpot_ = slots.GetAddJackpot(SlotIndex_);
    Jackpot_ = 0;
    // With no rise to show, the label goes straight to the current jackpot, and the zero in
    // add_jackpot_ keeps ShowJackpot from changing it.
    if (add_jackpot_ <= 0) {
        JackpotBaseValue_ = slots.GetJackpot_Old(SlotIndex_);
        add_jackpot_ = 0;
        Label_Jackpot_->setText(jackpotText(slots.GetJackpot(SlotIndex_)));
        return;
    }
    add_gap_ = mini_slot::rollStep(add_jackpot_);
    Label_Jackpot_->setText(jackpotText(JackpotBaseValue_));
}

// Moves one step of the roll per call, at most once every 0.1 seconds, so it has to be called
// repeatedly for the jackpot to climb.
void SlotTypeListItem::ShowJackpot() {
    if (SlotIndex_ < 1 || SlotIndex_ > 5) return;
    const double now = gameClock().realNow();
    if (now - fCheck_LeapGap_ShowJackpot_ < kStepEvery) return;
    fCheck_LeapGap_ShowJackpot_ = now;
    if (add_jackpot_ <= 0) return;
    // The last step is cut to what remains, so the roll ends exactly on base plus rise. With 250
    // to add and a step of 100, the label shows base + 100, + 200, then + 250.
    const int64_t moved = std::min(add_jackpot_, add_gap_);
    add_jackpot_ -= moved;
    Jackpot_ += moved;
    Label_Jackpot_->setText(jackpotText(JackpotBaseValue_ + Jackpot_));
}

void SlotTypeListItem::OnBTN_SlotSelect() {
    playSound(SOUND_NUMBER::CLICK);
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Show_Slot(SlotIndex_);
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("슬롯머신_슬롯선택");
}

// The jackpot labels of SlotTypeListItem are not bound here. Its SetJackpot and ShowJackpot return
// for an index above 5 before they touch them.
void SlotTypeListItem_Fruit::bind(const ui::Layout& row) {
    Sprite_BG_ = row.find<ui::Sprite>("Sprite_BG_");
    Label_ItemName_ = row.find<ui::Label>("Label_ItemName_");
    Label_Cost_ = row.find<ui::Label>("Label_Cost_");
    Label_Discount_Cost_ = row.find<ui::Label>("Label_Discount_Cost_");
    Label_Discount_ = row.find<ui::Label>("Label_Discount_");
    Label_Buy_ = row.find<ui::Label>("Label_Buy_");
    Label_FreeSpin_ = row.find<ui::Label>("Label_FreeSpin_");
    Lock_ = row.node("Lock_");
    Event_ = row.node("Event_");
    Price_ = row.node("Price");
    FreeSpins_ = row.node("FreeSpins");
    row.onClick("BTN_SlotSelect", this, [this] { OnBTN_SlotSelect(); });
}

void SlotTypeListItem_Fruit::RefreshData() {
    if (SlotIndex_ < 5 || !Manager_Slot::Instance().GetItemData(SlotIndex_)) return;
    Label_ItemName_->setKey("WORD_STORE_SLOT_UNLOCK");
    Label_Buy_->setKey("WORD_BUY");
    // One free spin is enough to open the slot, so the lock and the price give way to the spin
    // count.
    const int32_t spins = UserInfoManager::Instance().Free_Spin_Count_;
    if (spins >= 1) {
        Lock_->setActive(false);
        Price_->setActive(false);
        FreeSpins_->setActive(true);
        Label_FreeSpin_->setText(ConstFunctions::GetStringWith3Dot(spins));
        return;
    }
    Lock_->setActive(true);
    FreeSpins_->setActive(false);
    // Without a slot item in the store there is nothing to price.
    const STORE_ITEM_DATA_NEW_SECOND* item = firstSlotItem();
    Price_->setActive(item != nullptr);
    if (!item) return;
    ItemIndex_ = item->Seq_;
    Event_->setActive(item->EventStatus_ != 0);
    // Label_Discount_Cost_ gets the plain PayValue_, while Label_Cost_ gets the amount to pay, the
    // same figure that Buy checks against the balance.
    Label_Discount_Cost_->setText(ConstFunctions::GetChipsString(item->PayValue_));
    Label_Cost_->setText(ConstFunctions::GetChipsString(StoreInfoManager::amountToPay(*item)));
    if (const char* discount = discountOf(item->EventStatus_)) Label_Discount_->setText(discount);
}

void SlotTypeListItem_Fruit::OnBTN_SlotSelect() {
    playSound(SOUND_NUMBER::CLICK);
    // The count is read again at the tap, not taken from what the row last drew.
    if (UserInfoManager::Instance().Free_Spin_Count_ >= 1) {
        if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->Show_Slot(SlotIndex_);
        return;
    }
    // The popup calls back later, when the row may be gone, so the callback is tied to the row's
    // life.
    PopupManager::GetInst()->Panel_Buy_Show(whileAlive(*this, [this] { Buy(); }), Label_ItemName_->text());
}

// Looks the item up by the ItemIndex_ that RefreshData stored, then refuses in turn a missing
// item, a second membership and too small a balance. A balance equal to the price is enough.
// Nothing is deducted here; the request is only sent.
void SlotTypeListItem_Fruit::Buy() {
    const auto popups = PopupManager::GetInst();
    const STORE_ITEM_DATA_NEW_SECOND* item =
        StoreInfoManager::Instance().New_Second_GetItemData(static_cast<uint8_t>(ItemIndex_));
    const auto& user = UserInfoManager::Instance();
    if (!item) return popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("CANT_BUY"));
    if (item->Category_ == toInt(STORE_CATEGORY::MONTH) && user.MemberShip_ != MEMBERSHIP_TYPE{})
        return popups->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("MEMBERSHIP_ALREADY_HAVE"));
    const int64_t price = StoreInfoManager::amountToPay(*item);
    if (user.ZelkPoint_ >= price) {
        popups->OnOffWaitCircle(true, 60);
        SendFunctions::ETC_Send_BuyItem(item->Seq_);
        return;
    }
    popups->AddPopupVOID(BUTTON_TYPE::NORMAL,
                         ui::format("{0} \n({1} : {2} / {3} : {4} )", tr("NOT_ENOUGH_ZELKPOINT"), tr("WORD_NEED"),
                                    ConstFunctions::GetStringWith3Dot(price), tr("WORD_HAVE"),
                                    ConstFunctions::GetStringWith3Dot(user.ZelkPoint_)));
}

void Panel_Slot_Selection::bind(const ui::Layout& view) {
    // DedaRid_ is added to its own node but bound with the layout of the whole panel.
    DedaRid_ = view.node("DedaRid_").add<DedaRid>();
    DedaRid_->bind(view);
    Grid_List_ = view.node("Grid_List_");
    Scroll_ = view.find<ui::ScrollView>("Scroll_");
    view.onClick("BTN_Close_Selection", this, &Panel_Slot_Selection::OnBTN_Close);
    view.onClick("BTN_ShowWon", this, &Panel_Slot_Selection::OnBTN_ShowWon);
}

void Panel_Slot_Selection::Show() {
    // Opening comes first because Refresh_SlotTypeListItem_Fruit does nothing while the window is
    // closed.
    open();
    const SlotManager& slots = SlotManager::Instance();
    if (slots.IsUse_) {
        DedaRid_->Show(slots.SlotIndex_);
    } else {
        DedaRid_->Hide();
    }
    view().hide("Panel_TouchBlock");
    view().find<ui::Label>("UILabel_Title_")->setKey("WORD_SLOT");
    // The count is that of the whole list, including an entry 0 if there is one: four entries give
    // cells 500 wide, five give 450.
    Grid_List_->get<ui::Grid>()->cell.x = Manager_Slot::Instance().SlotInfoList_.size() < 5 ? kWideCell : kNarrowCell;
    Grid_List_->get<ui::Grid>()->reposition();
    Refresh();
    // Rows kept from an earlier opening need this for a changed spin count, since Refresh only
    // restarts their jackpots.
    Refresh_SlotTypeListItem_Fruit();
}

void Panel_Slot_Selection::Refresh() {
    // Comes before the rows' SetJackpot, which reads GetJackpot_Old as the start of the roll.
    Manager_Slot::Instance().SetJackpot_Old();
    if (!rows_.empty()) {
        for (const Ref<SlotTypeListItem>& row : rows_) row->SetJackpot();
        return;
    }
    // rows_ stays empty until the routine resumes on the next frame, so building_ stops a second
    // call in between from building every row twice.
    if (!building_) startRoutine(EM_BuildRows());
}

Routine Panel_Slot_Selection::EM_BuildRows() {
    building_ = true;
    co_await nextFrame();
    // Nothing is awaited inside the loop, so other code finds either no rows or the full set.
    for (const auto& [index, info] : Manager_Slot::Instance().SlotInfoList_) {
        if (index == 0) continue;
        const bool fruit = index >= kFirstFruitRow;
        const ui::Layout row = view().instantiate(fruit ? "SlotTypeListItem_Fruit" : "SlotTypeListItem", *Grid_List_);
        // Fruit rows are padded to three digits: index 6 is named "006", index 5 just "5".
        row.root().setName(fruit ? ui::format("{0:D3}", index) : std::to_string(index));
        Ref<SlotTypeListItem> item;
        if (fruit) {
            item = &row.root().add<SlotTypeListItem_Fruit>();
        } else {
            item = &row.root().add<SlotTypeListItem>();
        }
        // Must precede SetData, which draws the row at once through the labels found here.
        item->bind(row);
        item->SetData(index);
        rows_.push_back(item);
    }
    building_ = false;
    co_await seconds(0.1);
    Scroll_->resetPosition();
    Grid_List_->get<ui::Grid>()->reposition();
}

// Restarts the rolls while the window is open, without the SetJackpot_Old call that Refresh makes.
// Before the rows exist there is nothing to do, as SetData draws each new row.
void Panel_Slot_Selection::SetJackpot() {
    if (!isOpen() || rows_.empty()) return;
    for (const Ref<SlotTypeListItem>& row : rows_) row->SetJackpot();
}

// Redraws the rows that depend on the free spin count or the store price; the others show neither.
void Panel_Slot_Selection::Refresh_SlotTypeListItem_Fruit() {
    if (!isOpen()) return;
    for (const Ref<SlotTypeListItem>& row : rows_) {
        if (row->SlotIndex_ >= kFirstFruitRow) row->RefreshData();
    }
}

void Panel_Slot_Selection::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Slot_Selection::OnBTN_ShowWon() {
    if (isWindowOpen<Panel_WonPlayer_New>()) return;
    playSound(SOUND_NUMBER::CLICK);
    sharedWindow<Panel_WonPlayer_New>().Show();
}

// Needs bind to have run, since DedaRid_ is set there.
void Panel_Slot_Selection::SetNewSlotButton() {
    DedaRid_->SetNewSlotButton();
}

}  // namespace zelk
