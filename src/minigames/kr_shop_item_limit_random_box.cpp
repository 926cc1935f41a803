/*
 * Fills the shop cell of a limited box and plays a run of openings, one request at a time. Buy
 * checks the price and starts the run; then sendUse, OnRandomBox_Use, RandomBox_OutAni and
 * RandomBox_Use follow each other, and the last one either ends the run or calls sendUse again.
 * PlayBet_ holds the openings still to come, and LeftCount_ the stock noted before each request.
 * Stock, prizes and prices are read from the shared RandomBoxManager, whose callback slots are
 * taken over at every refresh. bindCell has to run before the first refresh, which uses its labels
 * without a test.
 */
#include "minigames/kr_shop_item_limit_random_box.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "minigames/random_box_manager.h"
#include "shop/view/shop_look.h"
#include "ui/label.h"

namespace zelk {
namespace {

// The two waits follow each other, so a prize is booked 3.2 seconds after its reply.
constexpr double kMachineSeconds = 2.0;
constexpr double kOutSeconds = 1.2;
constexpr const char* kStopPose = "Animation_capsule_machine500_stop";

RandomBoxManager& limitBoxes() {
    return RandomBoxManager::Instance();
}

}  // namespace

// The two tweens are told apart by name among those under LeftCount_. One that is not found stays
// empty, which is why LeftCount() tests each before playing it.
void KR_ShopItem_LimitRandomBox::bindCell() {
    Out_Animator_ = view_.find<engine::Animator>("Out_Animator_");
    Label_LeftCount_ = view_.find<ui::Label>("Label_LeftCount_");
    for (const Ref<engine::Tween>& tween : view_.node("LeftCount_").allInChildren<engine::Tween>()) {
        if (tween->name == "TS_LeftCount_") TS_LeftCount_ = tween;
        if (tween->name == "TC_LeftCount_") TC_LeftCount_ = tween;
    }
    Label_Explanation_ = view_.find<ui::Label>("Label_Explanation_");
    Const_Label_LeftCount_ = view_.find<ui::Label>("Const_Label_LeftCount_");
}

// Has no range check of its own: it relies on the clamp in SetData.
const LIMIT_RANDOM_BOX_REWARD_DATA_SHOW& KR_ShopItem_LimitRandomBox::box() const {
    return limitBoxes().LimitRandom_Box_Info_()[static_cast<size_t>(ItemIndex_)];
}

// An index outside the table is moved to its nearest end: -1 gives the first box, and the box
// count itself gives the last.
void KR_ShopItem_LimitRandomBox::SetData(int index) {
    ItemIndex_ = std::clamp(index, 0, DEFINE_VAL::LIMIT_RANDOM_BOX_INFO_COUNT - 1);
    RefreshData();
}

void KR_ShopItem_LimitRandomBox::onDestroy() {
    limitBoxes().onLimit_Change_Event = {};
    limitBoxes().onLimitRandomBox_Info = {};
}

// Within a run this comes right after endRun(), on each way out of RandomBox_Use; RefreshData
// calls it only while no run is on.
void KR_ShopItem_LimitRandomBox::stopPose() {
    Animator_->play(kStopPose, 1);
}

// Runs for SetData and again for each info reply, so every step here must bear being repeated.
void KR_ShopItem_LimitRandomBox::RefreshData() {
    // One limited cell listens at a time: the one filled last.
    limitBoxes().onLimit_Change_Event =
        whileAlive(*this, [this](const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change) { OnLimit_Change_Event(change); });
    // The callback holds a bare this, so it must not outlive the cell.
    limitBoxes().onLimitRandomBox_Info = whileAlive(*this, [this] { OnLimitRandomBox_Info(); });
    // An info reply in the middle of a run leaves the machine and the capsule playing.
    if (!running()) {
        stopPose();
        Out_Animator_->node().setActive(false);
    }
    Const_Label_LeftCount_->setText(tr("JACKPOT_COUNTER"));
    Const_Label_Use_->setText(tr("WORD_TO_USING"));
    Bet();
    LeftCount();
    // Entry 0 of the prize arrays is the top prize; its value and its type are read with the same
    // index.
    const LIMIT_RANDOM_BOX_REWARD_DATA_SHOW& info = box();
    const std::string top = shop_look::koreanLanguage() ? ConstFunctions::GetChips_Shop_KR(info.RewardValue_Max_[0])
                                                        : ConstFunctions::GetStringWith3Dot(info.RewardValue_Max_[0]);
    Label_Explanation_->setText(tr("LIMIT_RANDOM_BOX_EXPLAIN", top,
                                   ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(info.RewardType_[0])),
                                   ConstFunctions::GetStringWith3Dot(info.TotalCount_)));
    drawPrice();
    restartShowList();
    IsFinishInit_ = true;
}

void KR_ShopItem_LimitRandomBox::ShowList() {
    random_box_look::showWinners(*UITextList_, limitBoxes().LimitRandom_Box_High_Score_Info_(), ItemIndex_);
}

void KR_ShopItem_LimitRandomBox::OnLimitRandomBox_Info() {
    RefreshData();
}

// The tweens are set back first, so a change that comes while they still play starts the effect
// from its beginning.
void KR_ShopItem_LimitRandomBox::LeftCount() {
    Label_LeftCount_->setText(ConstFunctions::GetStringWith3Dot(box().CurLeftCount_));
    for (const Ref<engine::Tween>& tween : {TS_LeftCount_, TC_LeftCount_}) {
        if (!tween) continue;
        tween->resetToBeginning();
        tween->playForward();
    }
}

// Only the box index is taken from the change; the number drawn comes from the manager's table. A
// hidden cell, or one of another box, does nothing and asks for nothing.
void KR_ShopItem_LimitRandomBox::OnLimit_Change_Event(const SC_RST_LIMIT_RANDOM_BOX_CHANGE& change) {
    if (!node().activeInHierarchy() || change.BoxIndex_ != ItemIndex_) return;
    LeftCount();
    limitBoxes().Send_LimitRandomBox_Info();
}

void KR_ShopItem_LimitRandomBox::Buy() {
    const LIMIT_RANDOM_BOX_REWARD_DATA_SHOW& info = box();
    if (info.IsUse_ != 1 || running()) return;
    const int64_t balance = GetGoodValue();
    // The whole purchase must be paid for.
    const int64_t total = saturatingMul(info.NeedValue_, Bet_);
    // At a price of 500 with three openings, 1500 is needed, and a balance of exactly 1500 passes.
    // The product saturates because a wrapped one could turn negative and pass this test.
    if (balance < total) {
        PopupManager::GetInst()->AddPopupVOID(
            BUTTON_TYPE::NORMAL,
            random_box_look::needHaveMessage(random_box_look::currencyWord(info.NeedType_), total, balance));
        return;
    }
    // The run counts down its own copy and leaves the chosen count Bet_ as it is.
    PlayBet_ = Bet_;
    beginRun();
    sendUse();
}

// Serves the first opening and the later ones. The stock is noted before the request, so that
// RandomBox_Use can compare it with the stock after the result.
void KR_ShopItem_LimitRandomBox::sendUse() {
    LeftCount_ = box().CurLeftCount_;
    SendFunctions::ETC_Send_LimitRandomBox_Use(ItemIndex_);
    limitBoxes().onCallBack_Limit_ =
        whileAlive(*this, [this](const SC_RST_LIMIT_RANDOM_BOX_USE& result) { OnRandomBox_Use(result); });
}

// Keeps a copy of the result, since it is read only after both animations.
void KR_ShopItem_LimitRandomBox::OnRandomBox_Use(const SC_RST_LIMIT_RANDOM_BOX_USE& result) {
    replied();
    pSC_RST_LIMIT_RANDOM_BOX_USE_ = result;
    Animator_->play("Animation_capsule_machine500", 0);
    playSound(SOUND_NUMBER::CAPSULEMACHINE);
    after(kMachineSeconds, [this] { RandomBox_OutAni(); });
}

void KR_ShopItem_LimitRandomBox::RandomBox_OutAni() {
    Out_Animator_->node().setActive(true);
    Out_Animator_->play("Animation_capsule_machine500_Out", 0);
    after(kOutSeconds, [this] { RandomBox_Use(); });
}

// Books one result and decides how the run goes on. The price is booked before the prize.
void KR_ShopItem_LimitRandomBox::RandomBox_Use() {
    Out_Animator_->node().setActive(false);
    if (!pSC_RST_LIMIT_RANDOM_BOX_USE_) {
        endRun();
        stopPose();
        return;
    }
    const SC_RST_LIMIT_RANDOM_BOX_USE& result = *pSC_RST_LIMIT_RANDOM_BOX_USE_;
    // With three openings asked, PlayBet_ goes 2, 1, 0 over three results, and the run ends at 0.
    PlayBet_ = std::max(PlayBet_ - 1, 0);
    // A failed opening gives up the rest of the run too, and no balance is touched.
    if (result.Result_ != RANDOM_BOX_RESULT::SUCCESS) {
        PlayBet_ = 0;
        endRun();
        stopPose();
        return;
    }
    random_box_look::setBalance(result.UseType_, result.UseResultValue_);
    const REWARD_INFO& prize = result.Reward_Info_[0];
    const auto popups = PopupManager::GetInst();
    // A prize sent by mail changes no balance here; only the price paid has been booked above.
    if (result.Reward_Where_ != 0) {
        popups->ShowReward_Mail("", prize.RewardType_, prize.RewardValue_, {}, 2, 400);
    } else {
        // Prizes of other kinds are still shown below but set no balance.
        switch (prize.RewardType_) {
            case REWARD_TYPE::CHIP_2: random_box_look::setBalance(12, result.ResultToken_); break;
            case REWARD_TYPE::GEM: random_box_look::setBalance(2, result.ResultGem_); break;
            case REWARD_TYPE::CHIP: random_box_look::setBalance(1, result.ResultChip_); break;
            default: break;
        }
        if (result.ShowBest_ == 1) {
            popups->ShowReward_HighScore(prize.RewardType_, prize.RewardValue_);
        } else {
            popups->ShowReward("", prize.RewardType_, prize.RewardValue_, {}, 2, 400);
        }
    }
    random_box_look::refreshUserInfo();
    // The info is asked for after the last opening, not between openings.
    if (PlayBet_ < 1) {
        endRun();
        stopPose();
        engine::log::info("********************************* RandomBox_Use");
        limitBoxes().Send_LimitRandomBox_Info();
        return;
    }
    // Noted stock 40 and now 39 lets the run go on, and so does an unchanged 40; 1000 now stops
    // it.
    if (LeftCount_ < box().CurLeftCount_) {
        // The stock rose: a new batch began since the last request.
        PlayBet_ = 0;
        endRun();
        stopPose();
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("WORD_LIMIT_RANDOM_BOX_RESTART"));
        return;
    }
    // Sets the state that replied() answers when the next result comes; only the first opening
    // goes through beginRun.
    requestSent();
    sendUse();
}

}  // namespace zelk
