/*
 * Fills the shop cell of a normal random box and plays a run of openings. Buy sends the first
 * request; each reply goes through OnRandomBox_Use to RandomBox_Use, which books the balances and
 * then either starts RandomBox_Use_DELAY for the next request or ends the run and shows the prize.
 * PlayBet_ holds the openings still to come, and the last result is kept in the cell between the
 * reply and its booking. Box data and winners come from the shared RandomBoxManager, to whose info
 * event the cell is connected from SetData until it is destroyed.
 */
#include "minigames/kr_shop_item_random_box.h"

#include "engine/anim/animator.h"
#include "events/coupon_manager_etc.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "minigames/random_box_manager.h"
#include "ui/label.h"
#include "ui/text_list.h"

namespace zelk {
namespace {

// Within a run, the next request leaves three seconds after a reply: two for the machine and one
// of pause.
constexpr double kBoxMachineSeconds = 2.0;
constexpr double kNextOpeningSeconds = 1.0;

RandomBoxManager& boxes() {
    return RandomBoxManager::Instance();
}

}  // namespace

// The three pairs of prize labels are found by number, so pair i always belongs to entry i of the
// prize arrays in RefreshData.
void KR_ShopItem_RandomBox::bindCell() {
    Reward_Info_ = view_.find("Reward_Info_");
    Label_Reward_Max_ = view_.find<ui::Label>("Label_Reward_Max_");
    Const_Label_Reward_Info_Title_ = view_.find<ui::Label>("Const_Label_Reward_Info_Title_");
    for (int i = 0; i < 3; ++i) {
        Label_RewardType_[i] = view_.find<ui::Label>(ui::format("Label_RewardType_{0}", i));
        Label_RewardType_MaxMin_[i] = view_.find<ui::Label>(ui::format("Label_RewardType_MaxMin_{0}", i));
    }
    view_.onClick("BTN_RewardInfo", this, &KR_ShopItem_RandomBox::OnBTN_RewardInfo);
}

// ItemIndex_ is used unchecked here; SetData keeps it within the table.
const RANDOM_BOX_REWARD_DATA_SHOW& KR_ShopItem_RandomBox::box() const {
    return boxes().Random_Box_Info_()[static_cast<size_t>(ItemIndex_)];
}

void KR_ShopItem_RandomBox::SetData(int index) {
    ItemIndex_ = std::clamp(index, 0, DEFINE_VAL::RANDOM_BOX_INFO_COUNT - 1);
    boxes().onRandomBox_Info.connect(this, &KR_ShopItem_RandomBox::OnRandomBox_Info);
    RefreshData();
}

void KR_ShopItem_RandomBox::onDestroy() {
    boxes().onRandomBox_Info.disconnect(*this);
}

// Closes the reward view, so a player who had it open must press its button again after a refill.
void KR_ShopItem_RandomBox::RefreshData() {
    Reward_Info_->setActive(false);
    // A run keeps its machine going.
    if (!running()) Animator_->play("Animation_capsule_machine_stop", 1);
    Const_Label_Use_->setText(tr("WORD_TO_USING"));
    Bet();
    const RANDOM_BOX_REWARD_DATA_SHOW& info = box();
    Label_Reward_Max_->setText(
        random_box_look::maxPrizeLine(random_box_look::amountText(info.RewardValue_Max_[0]), info.RewardType_[0]));
    Const_Label_Reward_Info_Title_->setText(tr("WORD_REWARD"));
    // Each row has three cases: type 0 hides both labels, a largest value of 0 or less leaves only
    // the name of the kind, and otherwise both show. The labels are switched on explicitly because
    // an earlier fill may have hidden them.
    for (size_t i = 0; i < Label_RewardType_.size(); ++i) {
        const auto kind = static_cast<REWARD_TYPE>(info.RewardType_[i]);
        if (info.RewardType_[i] == 0) {
            Label_RewardType_[i]->node().setActive(false);
            Label_RewardType_MaxMin_[i]->node().setActive(false);
            continue;
        }
        Label_RewardType_[i]->node().setActive(true);
        Label_RewardType_[i]->setText(ui::format("[83781f]{0}", ConstFunctions::GetRewardTypeString(kind)));
        if (info.RewardValue_Max_[i] <= 0) {
            Label_RewardType_MaxMin_[i]->node().setActive(false);
            continue;
        }
        Label_RewardType_MaxMin_[i]->node().setActive(true);
        Label_RewardType_MaxMin_[i]->setText(
            ui::format("{0} {1} ~ {2} {3}", tr("WORD_MAX"), random_box_look::amountText(info.RewardValue_Max_[i]),
                       tr("WORD_MIN"), random_box_look::amountText(info.RewardValue_Min_[i])));
    }
    drawPrice();
    restartShowList();
    IsFinishInit_ = true;
}

void KR_ShopItem_RandomBox::ShowList() {
    random_box_look::showWinners(*UITextList_, boxes().Random_Box_High_Score_Info_(), ItemIndex_);
}

// A closed reward view needs no drawing, since OnBTN_RewardInfo restarts the list whenever it
// opens the view.
void KR_ShopItem_RandomBox::OnRandomBox_Info() {
    // Only the list is drawn again: the openings of a run go on.
    if (node().activeInHierarchy() && Reward_Info_->activeInHierarchy()) restartShowList();
}

void KR_ShopItem_RandomBox::OnBTN_RewardInfo() {
    playSound(SOUND_NUMBER::CLICK);
    if (Reward_Info_->activeSelf()) {
        Reward_Info_->setActive(false);
        return;
    }
    Reward_Info_->setActive(true);
    restartShowList();
    // The cell is already connected by SetData; disconnecting first keeps it from being connected
    // twice and called twice for each info.
    boxes().onRandomBox_Info.disconnect(*this);
    boxes().onRandomBox_Info.connect(this, &KR_ShopItem_RandomBox::OnRandomBox_Info);
}

// Does nothing unless IsUse_ is exactly 1, and a press during a run is dropped without a message.
void KR_ShopItem_RandomBox::Buy() {
    const RANDOM_BOX_REWARD_DATA_SHOW& info = box();
    if (info.IsUse_ != 1 || running()) return;
    const int64_t balance = GetGoodValue();
    if (balance < info.NeedValue_) {
        PopupManager::GetInst()->AddPopupVOID(
            BUTTON_TYPE::NORMAL,
            random_box_look::needHaveMessage(random_box_look::currencyWord(info.NeedType_), info.NeedValue_, balance));
        return;
    }
    // The countdown works on a copy, so the count chosen in the cell stays as it was.
    PlayBet_ = Bet_;
    beginRun();
    SendFunctions::ETC_Send_RandomBox_Use(ItemIndex_);
    boxes().onCallBack_ = whileAlive(*this, [this](const SC_RST_RANDOM_BOX_USE& result) { OnRandomBox_Use(result); });
}

// The result is copied into the cell because the booking happens only when the machine has
// finished.
void KR_ShopItem_RandomBox::OnRandomBox_Use(const SC_RST_RANDOM_BOX_USE& result) {
    replied();
    pSC_RST_RANDOM_BOX_USE_ = result;
    Animator_->play("Animation_capsule_machine", 0);
    playSound(SOUND_NUMBER::CAPSULEMACHINE);
    after(kBoxMachineSeconds, [this] { RandomBox_Use(); });
}

// Books the stored result. The price and the prize are both set before refreshUserInfo, so the
// player's bar is drawn once with both new amounts.
void KR_ShopItem_RandomBox::RandomBox_Use() {
    if (!pSC_RST_RANDOM_BOX_USE_) {
        endRun();
        return;
    }
    const SC_RST_RANDOM_BOX_USE& result = *pSC_RST_RANDOM_BOX_USE_;
    PlayBet_ = std::max(PlayBet_ - 1, 0);
    // A failed result ends the run before any balance is changed, and no prize is shown.
    if (result.Result_ != RANDOM_BOX_RESULT::SUCCESS) {
        endRun();
        return;
    }
    random_box_look::setBalance(result.UseType_, result.UseResultValue_);
    const BONUS_DATA& prize = result.BonusArray_[0];
    // Coupons are counted by their own manager in 32 bits, so the value is clamped first: -1
    // becomes 0, and 5000000000 becomes 2147483647.
    if (prize.RewardType_ == REWARD_TYPE::COUPON_1) {
        CouponManager_ETC::Instance().CouponCount(
            static_cast<int32_t>(std::clamp<int64_t>(prize.ResultValue_, 0, std::numeric_limits<int32_t>::max())));
    } else {
        // ResultValue_ sets the balance, while the reward effect below gets RewardValue_; the two
        // must not be swapped.
        random_box_look::setBalance(static_cast<uint8_t>(prize.RewardType_), prize.ResultValue_);
    }
    random_box_look::refreshUserInfo();
    // The run goes on only while the cell is on screen. If five were asked and the cell is hidden
    // at the second result, the other three are not requested: the run ends here and shows that
    // second prize.
    if (PlayBet_ > 0 && node().activeInHierarchy()) {
        startRoutine(RandomBox_Use_DELAY());
        return;
    }
    endRun();
    PopupManager::GetInst()->ShowReward("", prize.RewardType_, prize.RewardValue_, {}, 2, 400);
    boxes().Send_RandomBox_Info();
}

// RandomBox_Use has already lowered PlayBet_ and checked it, so this only waits and asks again.
// The callback is set anew for each request, as in Buy.
Routine KR_ShopItem_RandomBox::RandomBox_Use_DELAY() {
    co_await seconds(kNextOpeningSeconds);
    requestSent();
    SendFunctions::ETC_Send_RandomBox_Use(ItemIndex_);
    boxes().onCallBack_ = whileAlive(*this, [this](const SC_RST_RANDOM_BOX_USE& result) { OnRandomBox_Use(result); });
}

}  // namespace zelk
