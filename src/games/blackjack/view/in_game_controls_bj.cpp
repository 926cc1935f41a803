/*
 * Runs the betting and action bars of a Blackjack table and turns taps into calls on the open
 * table. After awake has loaded the layout and bound the buttons, SavePos has to run before a bar
 * is slid, as it gives the four SlidingBars their nodes. From then on callers show and hide the
 * bars, while the deal, pass and action handlers slide away what was used and send the choice. The
 * stakes are kept in the table's model, not here.
 */
#include "games/blackjack/view/in_game_controls_bj.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "foundation/const_functions.h"
#include "foundation/enums/reward_type.h"
#include "foundation/hide_game_object_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/view/own_stake_bj.h"
#include "games/common/view/betting_controls.h"
#include "games/common/view/chip_wallet.h"
#include "slots/manager_slot.h"
#include "ui/label.h"
#include "widgets/table/timer_button_shuffle.h"

namespace zelk {
namespace {

constexpr float kSlideSeconds = BankedTable::kSlideSeconds;
constexpr Vec3 kActionsAway{0, -500, 0};

// The controls count on a Blackjack table being open, as the result is dereferenced at once.
BlackjackTable& table() {
    return *openTable<BlackjackTable>();
}

// Looks at hand 0 alone, since there are no split hands before the deal. A side bet without a main
// bet does not count.
bool hasMainBet(const BlackjackModel& model) {
    for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
        if (model.isOwnBox(box) && model.Get_BetAmount(box, 0, BET_AREA_BJ::BET) > 0) return true;
    }
    return false;
}

std::string_view rewardIcon(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::GEM: return "Icon_Dia";
        case REWARD_TYPE::CHIP: return "Icon_Money";
        default: return "blackjack/Untitled-4";
    }
}

void showMission(const ui::Layout& row, std::string_view text, const BJ_MISSION_DATA& mission) {
    row.root().setActive(true);
    row.find<ui::Label>("Label_Card_Reward_Type_")->setKey(text);
    row.setText("Label_Card_Reward_Value_", ConstFunctions::GetStringWith3Dot(mission.RewardValue_));
    row.setSprite("Sprite_Reward_Type_", rewardIcon(mission.RewardType_));
}

}  // namespace

void InGameControls_BJ::awake() {
    view_ = ui::Layout::load(node(), "blackjack/in_game_controls");
    bindBetting();
    bindActions();
    bindShortcuts();
}

void InGameControls_BJ::bindBetting() {
    chips_ = view_.node("Wallet_").add<ChipWallet>();
    chips_->tapped.connect(this, &InGameControls_BJ::SelectChip);
    Animator_Deal_ = view_.find<engine::Animator>("Animator_Deal_");
    Timer_Button_Shuffle_ = view_.node("Timer_Button_Shuffle_").add<Timer_Button_Shuffle>();
    answerShuffleOffer(*Timer_Button_Shuffle_, table().shuffleRequest());

    view_.onClick("BTN_MaxBet", this, &InGameControls_BJ::OnBTN_Chip_MaxBet);
    view_.onClick("Sprite_ClearSame_", this, &InGameControls_BJ::OnBTN_ClearChip);
    view_.onClick("Sprite_ClearDouble_", this, &InGameControls_BJ::OnBTN_DoubleBet);
    view_.onClick("BTN_Deal", this, &InGameControls_BJ::OnBTN_Deal);
    view_.onClick("BTN_Pass", this, &InGameControls_BJ::OnBTN_Pass);
}

void InGameControls_BJ::bindActions() {
    const auto bind = [this](std::string_view name, void (InGameControls_BJ::*handler)()) {
        // The order of the calls below fills Buttons_ and has to match the values of ACTION_BJ,
        // because OnOffButtons uses toInt of the action as the index. A button put in between
        // would shift the ones after it.
        Buttons_.push_back(view_.find(name));
        view_.onClick(name, this, handler);
    };
    bind("BTN_Hit", &InGameControls_BJ::OnBTN_Hit);
    bind("BTN_Stand", &InGameControls_BJ::OnBTN_Stand);
    bind("BTN_DoubleDown", &InGameControls_BJ::OnBTN_DoubleDown);
    bind("BTN_Surrender", &InGameControls_BJ::OnBTN_Surrender);
    bind("BTN_Split", &InGameControls_BJ::OnBTN_Split);
}

void InGameControls_BJ::bindShortcuts() {
    bindTableShortcuts(view_, *this);
    view_.show("BTN_Chat", !table().isSolo());
    view_.show("BTN_Emot", !table().isSolo());

    // A tap on a help box closes it too.
    Root_MissionHelp_ = view_.find("Root_MissionHelp_");
    Root_PairHelp_ = view_.find("Root_PairHelp_");
    view_.onClick("BTN_MissionHelp", this, &InGameControls_BJ::OnBTN_MissionHelpOnOff);
    view_.onClick("Root_MissionHelp_", this, &InGameControls_BJ::OnBTN_MissionHelpOnOff);
    view_.onClick("BTN_PairHelp", this, &InGameControls_BJ::OnBTN_PairHelpOnOff);
    view_.onClick("Root_PairHelp_", this, &InGameControls_BJ::OnBTN_PairHelpOnOff);
}

void InGameControls_BJ::SavePos() {
    Buttons_Upper_ = SlidingBar(view_.node("Buttons_Upper_"), SlidingBar::kAboveScreen);
    Buttons_Deal_ = SlidingBar(view_.node("Buttons_Deal_"), SlidingBar::kBelowScreen);
    Buttons_Action_ = SlidingBar(view_.node("Buttons_Action_"), kActionsAway);
    Wallet_ = SlidingBar(chips_->node(), SlidingBar::kBelowScreen);
    // The bars would otherwise lie over each other until the table's state has come.
    Init();
}

void InGameControls_BJ::SetChipSprite() {
    chips_->setValues(table().room().BetChipValues_);
}

void InGameControls_BJ::Init() {
    ShowHide_Deals(false, 0);
    ShowHide_Wallet(false, 0);
    ShowHide_Actions(false, 0);
    ShowHide_Upper(true, 0);
    if (!Manager_Slot::Instance().IsUseInGameSlot()) view_.hide("BTN_InGameSlot_");
}

void InGameControls_BJ::ShowHide_Deals(bool bShow, float fMoveTime) {
    if (bShow) {
        // The two functions call each other only when showing, and then only to hide, so this does
        // not loop. The other bar gets a time of 0, whatever fMoveTime this one takes.
        ShowHide_Actions(false, 0);
    } else {
        // The shuffle offer goes with the deal bar, also when ShowHide_Actions is what pushes that
        // bar out.
        Timer_Button_Shuffle_->Hide();
    }
    Buttons_Deal_.slide(bShow, fMoveTime);
}

void InGameControls_BJ::ShowHide_Actions(bool bShow, float fMoveTime) {
    if (bShow) ShowHide_Deals(false, 0);
    Buttons_Action_.slide(bShow, fMoveTime);
}

void InGameControls_BJ::OnAllButtons() {
    for (const Ref<Node>& button : Buttons_) button->setActive(true);
}

void InGameControls_BJ::ChangeSameBetOrClear(bool isSameBet) {
    showRepeatFaces(view_, isSameBet, table().model().GetBeforeTotalBet() > 0);
}

void InGameControls_BJ::SelectChip(int cindex) {
    // The model learns of the chip only if the wallet took the choice, so a refused one leaves
    // SelectChip_ as it was.
    if (chips_->SelectChip(cindex)) table().model().SelectChip_ = chips_->valueAt(cindex);
}

void InGameControls_BJ::MissionData(const blackjack::Missions& missions) {
    for (const BJ_MISSION_DATA& mission : missions.MissionData_) {
        // A mission without a reward is skipped, and one of another type matches neither branch
        // below; in both cases no row is filled.
        if (mission.RewardType_ == REWARD_TYPE::NONE) continue;
        if (mission.Type_ == BJ_MISSION_TYPE::M_777) {
            showMission(view_.at("Mission_0"), "BLACKJACK_MISSION_EXPLAIN1", mission);
        } else if (mission.Type_ == BJ_MISSION_TYPE::OVER_7) {
            showMission(view_.at("Mission_1"), "BLACKJACK_MISSION_EXPLAIN2", mission);
        }
    }
}

// Each of the player's boxes in turn takes what the money and the limits still allow.
void InGameControls_BJ::OnBTN_Chip_MaxBet() {
    if (!blackjack::ownSeatIsBetting()) return;
    constexpr BET_AREA_BJ area = BET_AREA_BJ::BET;
    // The limit or the player's chips, whichever is less, worked out once before the loop: a limit
    // of 500 and 300 chips make 300 the amount passed for each own box.
    const int64_t amount = std::min(table().room().MaxBets_[toInt(area)], UserInfoManager::Instance().BJ_Chip_());
    bool added = false;
    for (int box = 0; box < DEFINE_VAL::SEAT_COUNT_BJ; ++box) {
        // With |= addStake still runs for the later boxes once an earlier one has succeeded; a
        // short-circuiting || could skip them.
        if (table().model().isOwnBox(box)) added |= blackjack::addStake(table().placeOf(box), area, amount);
    }
    if (!blackjack::reportStake(added)) blackjack::showMinimumBetIfEmpty(area);
}

void InGameControls_BJ::OnBTN_ClearChip() {
    if (!blackjack::ownSeatIsBetting()) return;
    playSound(SOUND_NUMBER::CLICK);
    table().ClearSameBet();
}

void InGameControls_BJ::OnBTN_DoubleBet() {
    if (!blackjack::ownSeatIsBetting()) return;
    playSound(SOUND_NUMBER::CLICK);
    table().DoubleBet();
}

void InGameControls_BJ::OnBTN_Deal() {
    if (!table().isTakingBets()) return;
    // Without a main bet the deal bar stays up, so the player can still place one; nothing is
    // sent.
    if (!hasMainBet(table().model())) {
        blackjack::showMinimumBet(BET_AREA_BJ::BET);
        Animator_Deal_->play("Deal_Ani_Fail");
        return;
    }
    Animator_Deal_->play("Deal_Ani");
    ShowHide_Deals(false, kSlideSeconds);
    playSound(SOUND_NUMBER::CLICK_DEALBUTTON);
    table().SendBet(true, BET_TYPE::DEAL);
}

void InGameControls_BJ::OnBTN_Pass() {
    ShowHide_Deals(false, kSlideSeconds);
    ShowHide_Upper(false, kSlideSeconds);
    ShowHide_Wallet(false, kSlideSeconds);
    table().model().InitBet();
    table().SendBet(true, BET_TYPE::PASS);
}

void InGameControls_BJ::act(ACTION_BJ action) {
    // The bar leaves without waiting for the table's answer, and it takes another ShowHide_Actions
    // to offer the next choice.
    ShowHide_Actions(false, kSlideSeconds);
    table().sendAction(action);
}

void InGameControls_BJ::OnBTN_MissionHelpOnOff() {
    playSound(SOUND_NUMBER::CLICK);
    const bool opening = !Root_MissionHelp_->activeSelf();
    Root_MissionHelp_->setActive(opening);
    auto& backKey = HideGameObjectManager::Instance();
    if (opening) {
        // The entry is filed under this node and calls this same handler, so the back key closes
        // the box the way a tap does. Closing removes the entry; left in place, it would open the
        // box again at the next use.
        backKey.Add_HideGameObject(node(), [this] { OnBTN_MissionHelpOnOff(); });
    } else {
        backKey.Delete_HideGameObject(node());
    }
}

void InGameControls_BJ::OnBTN_PairHelpOnOff() {
    playSound(SOUND_NUMBER::CLICK);
    Root_PairHelp_->setActive(!Root_PairHelp_->activeSelf());
}

}  // namespace zelk
