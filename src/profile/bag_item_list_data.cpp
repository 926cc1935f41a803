/*
 * Fills one row of the bag and keeps its time label current. SetData copies the card back's times
 * out of HaveItemManager and then draws the row in two parts: RefreshData for picture, name and
 * button, showTimeLeft for the time. update() repeats only the second part. Whether the row is in
 * use is not stored here but compared each time with the index in UserInfoManager, so a change of
 * back shows only after RefreshData.
 */
#include "profile/bag_item_list_data.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "profile/have_item_manager.h"
#include "profile/protocol/profile_requests.h"
#include "shop/panel_bag.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "widgets/pools/all_pools.h"

namespace zelk {
namespace {

constexpr float kTimeLabelSeconds = 10;
constexpr float kNameAboveTime = 16;
// The names of the backs follow one another in the string table from the standard one; from the eleventh on they
// share one.
constexpr int kFirstName = 136;
constexpr int kSharedNameFrom = 10;
constexpr int kSharedName = 146;

constexpr Color kInUseLabel = ConstFunctions::GetColorFromRGB(0, 84, 114);
constexpr Color kInUseButton = ConstFunctions::GetColorFromRGB(0, 158, 166);
constexpr Color kUseLabel = ConstFunctions::GetColorFromRGB(3, 134, 180);
constexpr Color kUseButton = ConstFunctions::GetColorFromRGB(1, 233, 243);

}  // namespace

void BagItemListData::awake() {
    // The drawing methods use these widgets without testing them, so awake() has to run before
    // SetData.
    Label_Use_ = row_.find<ui::Label>("Label_Use_");
    Sprite_Item_ = row_.find<ui::Sprite>("Sprite_Item_");
    Label_ItemName_ = row_.find<ui::Label>("Label_ItemName_");
    Label_Time_ = row_.find<ui::Label>("Label_Time_");
    Sprite_Button_ = row_.find<ui::Sprite>("Sprite_Button_");
    row_.onClick("Sprite_Button_", this, &BagItemListData::OnBTN_Use);
}

void BagItemListData::SetData(int ItemIndex) {
    ItemIndex_ = ItemIndex;
    if (ItemIndex_ > 0) {
        // The times are copied, so the row holds no pointer into the list, which is emptied on
        // logout.
        if (const ITEM_CARD* card = HaveItemManager::Instance().GetItem(ItemIndex_)) {
            LeftSec_ = card->LeftSec_;
            fReceivedTime_ = card->fRecevedTime_;
        }
    }
    RefreshData();
    showTimeLeft();
}

void BagItemListData::RefreshData() {
    // A back that has no picture of its own shows the standard one.
    const std::string back = ConstFunctions::Get_BagItemCardBackName(ItemIndex_);
    Sprite_Item_->setSprite(back.empty() ? ConstFunctions::Get_BagItemCardBackName(0) : back);
    // Index 0 gives 136 and index 9 gives 145; from index 10 on the name is 146. A negative index
    // is raised to 0 and so gets the standard name.
    const int name = ItemIndex_ >= kSharedNameFrom ? kSharedName : kFirstName + std::max(ItemIndex_, 0);
    Label_ItemName_->setText(tr(static_cast<STRING_NUMBER>(name)));

    const bool inUse = ItemIndex_ == UserInfoManager::Instance().UsingCardBackIndex_;
    Label_Use_->setText(tr(inUse ? STRING_NUMBER::WORD_USING : STRING_NUMBER::WORD_USE));
    Label_Use_->setColor(inUse ? kInUseLabel : kUseLabel);
    Sprite_Button_->setColor(inUse ? kInUseButton : kUseButton);
}

void BagItemListData::showTimeLeft() {
    // The standard back has no time, and its name stands in the middle of the row.
    Label_Time_->node().setActive(ItemIndex_ != 0);
    const Vec3 name = Label_ItemName_->node().position();
    // Only the height changes: the name moves up by 16 to make room for the time below it, and x
    // and z stay as the layout set them.
    Label_ItemName_->node().setPosition({name.x, ItemIndex_ == 0 ? 0.f : kNameAboveTime, name.z});
    if (ItemIndex_ == 0) return;
    // Worked out afresh from the moment of receipt, so nothing adds up from call to call. With
    // 3600 seconds left at time 100, the label at time 160 is made from 3540.
    const double left = static_cast<double>(LeftSec_) - (gameClock().realNow() - fReceivedTime_);
    Label_Time_->setText(ConstFunctions::GetLeftTimeString(static_cast<int64_t>(left)));
}

void BagItemListData::update() {
    fElapTime_ += gameClock().delta();
    if (fElapTime_ < kTimeLabelSeconds) return;
    showTimeLeft();
    // Dropping the remainder above ten seconds does no harm, since this counter only decides when
    // to redraw and the time shown comes from the clock.
    fElapTime_ = 0;
}

void BagItemListData::OnBTN_Use() {
    playSound(SOUND_NUMBER::CLICK);
    auto& user = UserInfoManager::Instance();
    // Pressing the button of the back already in use changes nothing and sends nothing.
    if (ItemIndex_ != user.UsingCardBackIndex_) {
        // The new index is stored first, because the bag's rows compare themselves with it when
        // they are redrawn. The change is made here without waiting for an answer to the message,
        // which carries the index in one byte, so it must not exceed 255.
        user.SetUsingCardBackIndex(ItemIndex_);
        changeAllCardBacks(ItemIndex_);
        SendFunctions::ETC_Send_Card_Item_Use_Card_Change(static_cast<uint8_t>(ItemIndex_));
    }
    if (const auto bag = ifOpen<Panel_Bag>()) bag->Refresh();
}

}  // namespace zelk
