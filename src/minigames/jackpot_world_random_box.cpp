/*
 * Runs one capsule machine, from the confirmed purchase through a chain of automatic plays. Buy
 * checks the balance and sendPlay sends the request; the manager returns a success to
 * OnRandomBox_Use, which starts the show, and after a pause RandomBox_Use applies the result and
 * either calls sendPlay again or ends the run. The flags pacing_ and awaiting_ record which half
 * of that loop is under way. A refused play does not come back here, so running() also looks at
 * the wait circle.
 */
#include "minigames/jackpot_world_random_box.h"

#include "engine/anim/animator.h"
#include "events/coupon_manager_etc.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/enums/scene_index.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/random_box_cell.h"
#include "shop/view/shop_item_buy.h"
#include "ui/sprite.h"
#include "ui/text/format.h"
#include "widgets/money/panel_money_anim.h"

namespace zelk {
namespace {

namespace look = random_box_look;

constexpr double kAfterMoneySeconds = 1;
constexpr double kBeforeBookingSeconds = 0.5;
constexpr double kBeforeClosingSeconds = 1;
constexpr float kWaitSeconds = 60;

JackpotWorldManager& manager() {
    return JackpotWorldManager::Instance();
}

std::string kindName(uint8_t type) {
    return ConstFunctions::GetRewardTypeString(static_cast<REWARD_TYPE>(type));
}

PopupManager& popups() {
    return *PopupManager::GetInst();
}

}  // namespace

void JackpotWorld_RandomBox::awake() {
    // The layout must exist before the animator and the buttons are looked up in it.
    view_ = ui::Layout(node());
    Animator_ = view_.find<engine::Animator>("Machine");
    view_.onClick("BTN_Buy", this, &JackpotWorld_RandomBox::OnBTN_Buy);
    view_.onClick("BTN_RewardInfo", this, &JackpotWorld_RandomBox::OnBTN_RewardInfo);
}

void JackpotWorld_RandomBox::onDisable() {
    // The routine and the delayed calls end with the machine; the screen must not stay held for them.
    if (running()) release();
}

// awaiting_ alone would stay true after a refusal, because the manager then only lifts the wait
// circle and calls nothing here. During the show the circle is off, so pacing_ has to count by
// itself.
bool JackpotWorld_RandomBox::running() const {
    return pacing_ || (awaiting_ && popups().IsShowWaitCircle());
}

// Refers into the manager's record, which the next info replaces, so fetch it anew in each method
// and do not keep it across a wait. An index outside the list throws.
const RANDOM_BOX_REWARD_DATA_SHOW& JackpotWorld_RandomBox::machine() const {
    return manager().SC_RST_JACKPOT_RANDOM_BOX_INFO_.Random_Box_Info_.at(ItemIndex_);
}

void JackpotWorld_RandomBox::SetData(int ItemIndex) {
    // RefreshData reads the machine through this index, so it has to be set first.
    ItemIndex_ = ItemIndex;
    RefreshData();
}

void JackpotWorld_RandomBox::RefreshData() {
    const RANDOM_BOX_REWARD_DATA_SHOW& box = machine();
    view_.hide("Reward_Info_");
    Animator_->play("Animation_capsule_machine_stop", 1);

    view_.setText("Label_Reward_Max_",
                  look::maxPrizeLine(look::amountText(box.RewardValue_Max_[0]), box.RewardType_[0]));
    view_.setText("Const_Label_Reward_Info_Title_", tr(STRING_NUMBER::WORD_REWARD));
    for (size_t i = 0; i < box.RewardType_.size(); ++i) {
        const std::string name = ui::format("Label_RewardType_{0}", i);
        const std::string range = ui::format("Label_RewardType_MaxMin_{0}", i);
        // Type 0 marks an unused prize slot.
        if (box.RewardType_[i] == 0) {
            view_.hide(name);
            continue;
        }
        view_.show(name);
        view_.setText(name, ui::format("[83781f]{0}", kindName(box.RewardType_[i])));
        // A maximum of 0 means that the prize has no range to show, only its name.
        const bool ranged = box.RewardValue_Max_[i] > 0;
        view_.show(range, ranged);
        if (ranged) {
            view_.setText(range, ui::format("{0} {1} ~ {2} {3}", tr(STRING_NUMBER::WORD_MAX),
                                            look::amountText(box.RewardValue_Max_[i]), tr(STRING_NUMBER::WORD_MIN),
                                            look::amountText(box.RewardValue_Min_[i])));
        }
    }
    view_.setText("Label_Cost_", ConstFunctions::GetStringWith3Dot(box.NeedValue_));
    look::setPriceIcon(*view_.find<ui::Sprite>("Sprite_NeedType_"), box.NeedType_);
    IsFinishInit_ = true;
}

void JackpotWorld_RandomBox::OnBTN_Buy() {
    const RANDOM_BOX_REWARD_DATA_SHOW& box = machine();
    if (!IsFinishInit_ || box.IsUse_ == 0) {
        popups().AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::CANT_BUY));
        return;
    }
    playSound(SOUND_NUMBER::CLICK);
    // The confirm window is shared and can outlast this machine, so the callback is tied to the
    // machine's life.
    sharedWindow<Panel_RabdomBoxBuy>().Show(
        whileAlive(*this, [this] { Buy(); }),
        ui::format("{0}-{1}", tr(STRING_NUMBER::WORD_JACKPOT_WORLD), tr(STRING_NUMBER::WORD_RANDOM_BOX)),
        kindName(box.NeedType_), box.NeedValue_);
}

// Looks at the machine again, since its record may have changed while the confirm window was open.
// The price is compared with the balance known here: holding 300 against a price of 500 shows the
// message, holding exactly 500 plays.
void JackpotWorld_RandomBox::Buy() {
    const RANDOM_BOX_REWARD_DATA_SHOW& box = machine();
    if (box.IsUse_ != 1) return;
    const int64_t held = look::balanceOf(box.NeedType_);
    if (held < box.NeedValue_) {
        popups().AddPopupVOID(BUTTON_TYPE::NORMAL,
                              look::needHaveMessage(look::currencyWord(box.NeedType_), box.NeedValue_, held));
        return;
    }
    sendPlay();
}

// Serves the first play and each repeat. Repeats skip the balance test in Buy, so a run that is
// out of money ends through the server's refusal.
void JackpotWorld_RandomBox::sendPlay() {
    pacing_ = false;
    awaiting_ = true;
    popups().OnOffWaitCircle(true, kWaitSeconds);
    SendFunctions::ETC_Send_Jackpot_Random_Box_Use(ItemIndex_);
    // The manager has a single slot for this callback, so the machine that played last receives
    // the replies.
    manager().onJackpot_Random_Box_Use_ =
        whileAlive(*this, [this](const SC_RST_JACKPOT_RANDOM_BOX_USE& reply) { OnRandomBox_Use(reply); });
}

void JackpotWorld_RandomBox::OnRandomBox_Use(const SC_RST_JACKPOT_RANDOM_BOX_USE& reply) {
    // A copy is kept because the result is applied only after the show, long after this call has
    // returned.
    pSC_RST_JACKPOT_RANDOM_BOX_USE_ = reply;
    // The answer is in: the screen stays held for the show, but the wait for the server is over, and with it the
    // count towards a lost connection.
    awaiting_ = false;
    pacing_ = true;
    // The collider goes up before the circle goes down, so there is no moment in between when the
    // screen is open.
    popups().OnOffUnVisibleCollider(true);
    popups().OnOffWaitCircle(false, kWaitSeconds);
    Animator_->play("Animation_capsule_machine");
    playSound(SOUND_NUMBER::CAPSULEMACHINE);
    // Drops what is left of an earlier show; otherwise one reply could be applied twice and send
    // two requests.
    cancelDelayedCalls();
    stopAllRoutines();
    startRoutine(CoRandomBox_Use());
}

// Waits for the money animation to finish, then one second and another half, so a result is booked
// at the earliest 1.5 seconds after that.
Routine JackpotWorld_RandomBox::CoRandomBox_Use() {
    co_await until([] { return sharedWindow<Panel_MoneyAnim>().IsAnimDone; });
    co_await seconds(kAfterMoneySeconds);
    after(kBeforeBookingSeconds, [this] { RandomBox_Use(); });
}

void JackpotWorld_RandomBox::RandomBox_Use() {
    if (!pSC_RST_JACKPOT_RANDOM_BOX_USE_) {
        release();
        return;
    }
    const SC_RST_JACKPOT_RANDOM_BOX_USE& reply = *pSC_RST_JACKPOT_RANDOM_BOX_USE_;
    if (reply.Result_ != JACKPOT_RANDOM_BOX_USE_RESULT::SUCCEED) return;

    // The price is booked before the prize. When both are in the same currency the later write
    // stands: 900 after paying and then 950 with the prize leaves 950, while the reverse order
    // would leave 900.
    look::setBalance(reply.UseType_, reply.UseResultValue_);
    const BONUS_DATA& prize = reply.BonusArray_[0];
    // Coupons are counted by their own manager and not among the balances.
    if (prize.RewardType_ == REWARD_TYPE::COUPON_1) {
        CouponManager_ETC::Instance().CouponCount(static_cast<int32_t>(prize.ResultValue_));
    } else {
        look::setBalance(static_cast<uint8_t>(toInt(prize.RewardType_)), prize.ResultValue_);
    }
    look::refreshUserInfo();
    popups().ShowReward("", prize.RewardType_, prize.RewardValue_, {}, 2, 400);
    if (onUse_) onUse_();

    // The manager took this count from the same reply: with 2 left the machine plays again, with 0
    // the run ends.
    if (manager().SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_ < 1) {
        if (onUseEnd_) {
            cancelDelayedCalls();
            // pacing_ is still true during this second, so the screen stays held until OnUseEnd.
            after(kBeforeClosingSeconds, [this] { OnUseEnd(); });
        } else {
            release();
        }
        return;
    }
    sendPlay();
}

void JackpotWorld_RandomBox::OnUseEnd() {
    // Released first, so that if the callback disables this machine, onDisable finds no run left
    // to end.
    release();
    if (onUseEnd_) onUseEnd_();
}

void JackpotWorld_RandomBox::release() {
    pacing_ = false;
    awaiting_ = false;
    popups().OnOffWaitCircle(false, kWaitSeconds);
    popups().OnOffUnVisibleCollider(false);
}

void JackpotWorld_RandomBox::OnBTN_RewardInfo() {
    playSound(SOUND_NUMBER::CLICK);
    view_.show("Reward_Info_", !view_.node("Reward_Info_").activeSelf());
}

}  // namespace zelk
