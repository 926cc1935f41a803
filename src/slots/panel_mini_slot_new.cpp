/*
 * Runs a three-reel slot and its free-spin variant, from the choice of bet to the win. OnBTN_Spin
 * takes the stake from the user's balance and sends the spin; Receive_SlotSipn turns the reply
 * into symbols, and Receive_Finish waits for all reels before ShowResult, or the callback set by
 * the Fruit panel, takes over. bSpining_ blocks the spin, bet and close buttons until the result
 * is settled. Auto play is a cycle in which the finishing routine calls OnBTN_Spin again while
 * bAuto_ holds. Chip_ and Gem_ are only what the screen shows; the balances themselves are in
 * UserInfoManager.
 */
#include "slots/panel_mini_slot_new.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/top_bar/user_info.h"
#include "platform/device.h"
#include "slots/manager_slot.h"
#include "slots/panel_slot_selection.h"
#include "slots/protocol/slot_records.h"
#include "slots/view/money_icons.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

constexpr double kSleepAfter = 120;
constexpr double kRollEvery = 0.1;
constexpr double kFinishDelay = 0.2;
constexpr double kBlinkBeforeFlying = 1.0;
constexpr double kCountWait = 0.5;
constexpr double kCountShows = 2.5;
constexpr float kCountFade = 0.5f;
constexpr std::array<float, 3> kReelDelays{0, 0.5f, 1.0f};
constexpr std::array<uint8_t, 3> kMultipliers{1, 5, 10};
constexpr Vec3 kFlyFromLucky{-180, -60, 0};
constexpr Vec3 kFlyFromOthers{20, -45, 0};
constexpr int kFlyRise = 300;
constexpr float kReelPitch = 90;

double now() {
    return gameClock().realNow();
}

// Slots 1 and 2 have the sevens on their reels. The test also picks the title, the tutorial's
// order, the sounds and, in the standard panel, the place a win flies from.
bool luckySeven(uint8_t slot) {
    return slot == 1 || slot == 2;
}

void refreshMiniSlotUser() {
    // A lobby without a user bar is passed over as well.
    if (const auto lobby = LobbyEventReceiver::GetInst(); lobby && lobby->UserInfo_) lobby->UserInfo_->RefreshInfo();
}

}  // namespace

// The symbol names of each kind of machine.
std::string GetSlotItemName(uint8_t SlotIndex, int ItemIndex) {
    static constexpr std::array<const char*, 10> kSevens{
        "7(3)_Red_jackpot_0", "7(3)_Red_circle_0", "7(3)_Red_0", "7_Red_0",   "7_Green_0",
        "7_Blue_0",           "bar_Three_0",       "bar_Two_0",  "bar_one_0", "zelk_0"};
    static constexpr std::array<const char*, 10> kFruits{
        "03_jackpot_0",    "03_777_0",   "03_cherry_0", "03_aubergine_0", "03_lemon_0",
        "03_watermelon_0", "03_apple_0", "03_lucky_0",  "03_kiss_0",      "03_zelk_0"};
    // Items count from 1 in the order of the tables: item 1 of slot 3 is mini_slots/03_jackpot_0.
    // A number outside 1 to 10 gives an empty name.
    if (ItemIndex < 1 || ItemIndex > 10) return {};
    return std::string("mini_slots/") + (luckySeven(SlotIndex) ? kSevens : kFruits)[ItemIndex - 1];
}

// Both kinds of machine show the same six texts; only the first three labels differ in which text
// they get. SlotIndex_ has to be set before this, which the panels do in Init().
void Panel_Slot_Tutorial::Show() {
    static constexpr std::array<const char*, 6> kSevens{"SLOT_TUTORIAL_5", "SLOT_TUTORIAL_3", "SLOT_TUTORIAL_1",
                                                        "SLOT_TUTORIAL_4", "SLOT_TUTORIAL_2", "SLOT_TUTORIAL_AUTO"};
    static constexpr std::array<const char*, 6> kOthers{"SLOT_TUTORIAL_3", "SLOT_TUTORIAL_1", "SLOT_TUTORIAL_5",
                                                        "SLOT_TUTORIAL_4", "SLOT_TUTORIAL_2", "SLOT_TUTORIAL_AUTO"};
    const auto& keys = luckySeven(SlotIndex_) ? kSevens : kOthers;
    for (size_t i = 0; i < keys.size(); ++i) Label_Explain_[i]->setKey(keys[i]);
    node().setActive(true);
}

void Panel_MiniSlot_New::bind(const ui::Layout& view) {
    Animator_Popup_Camera_ = view.node("CameraRig");
    for (int k = 0; k < 3; ++k) {
        BetLine_[k] = view.node("BetLine_" + std::to_string(k));
        Fever_Select_[k] = view.node("Fever_Select_" + std::to_string(k));
        const ui::Layout reel = view.at("Reel_" + std::to_string(k));
        std::array<Ref<SlotItem>, 4> cells;
        for (int c = 0; c < 4; ++c) {
            Node& cell = reel.node("Cell_" + std::to_string(c));
            cells[c] = cell.add<SlotItem>();
            // The lambda reads SlotIndex_ when a name is asked for, so cells wired once serve
            // whichever slot the panel is opened for.
            cells[c]->wire(
                reel.find<ui::Sprite>("Cell_" + std::to_string(c)),
                [this](int type) { return GetSlotItemName(SlotIndex_, type); }, true, kReelPitch);
        }
        SlotLine_[k] = reel.root().add<SlotLine_New>();
        SlotLine_[k]->wire(cells, reel.node("RotationAni_"),
                           [this](const SlotLine_New::Result& result) { Receive_Finish(result); });
    }
    // Element 0 stays empty: the nine labels are numbered from 1, and showPrizeValues() starts
    // there too.
    for (int i = 1; i < 10; ++i) Label_PrizeValue_[i] = view.find<ui::Label>("Label_PrizeValue_" + std::to_string(i));
    Sprite_RewardType_ = view.find<ui::Sprite>("Sprite_RewardType_");
    Label_Win_ = view.find<ui::Label>("Label_Win_");
    WinPill_ = view.node("WinPill");
    Label_Board_Jackpot_ = view.find<ui::Label>("Label_Board_Jackpot_");
    Label_Jackpot_ = view.find<ui::Label>("Label_Jackpot_");
    Label_Chip_ = view.find<ui::Label>("Label_Chip_");
    Label_Gem_ = view.find<ui::Label>("Label_Gem_");
    Label_BetCount_ = view.find<ui::Label>("Label_BetCount_");
    Label_BetHelp_ = view.find<ui::Label>("Label_BetHelp_");
    Label_PayTable_ = view.find<ui::Label>("Label_PayTable_");
    Sprite_Credit_Icon_ = view.find<ui::Sprite>("Sprite_Credit_Icon_");
    Label_Credit_Type_ = view.find<ui::Label>("Label_Credit_Type_");
    Label_BetType_ = view.find<ui::Label>("Label_BetType_");
    PayTable_Chip_ = view.node("PayTable_Chip_");
    PayTable_Gem_ = view.node("PayTable_Gem_");
    BetHelp_ = view.node("BetHelp_");
    Spin_Select_ = view.node("Spin_Select_");
    Auto_Select_ = view.node("Auto_Select_");
    CameraAni_X_ = view.node("CameraAni_X_");
    SlotEffect_Fever_ = view.node("SlotEffect_Fever_");
    Label_SlotEffect_Fever_ = view.find<ui::Label>("Label_SlotEffect_Fever_");
    Label_UserCount_ = view.find<ui::Label>("Label_UserCount_");
    Label_Connected_ = view.find<ui::Label>("Label_Connected_");
    Label_Title_ = view.find<ui::Label>("Label_Title_");
    Tutorial_ = view.node("Tutorial_").add<Panel_Slot_Tutorial>();
    Tutorial_->wire({view.find<ui::Label>("Label_Explain_0"), view.find<ui::Label>("Label_Explain_1"),
                     view.find<ui::Label>("Label_Explain_2"), view.find<ui::Label>("Label_Explain_3"),
                     view.find<ui::Label>("Label_Explain_4"), view.find<ui::Label>("Label_Explain_5")});

    view.onClick("BTN_Spin", this, [this] { OnBTN_Spin(); });
    view.onClick("BTN_Auto", this, [this] { OnBTN_Auto(); });
    view.onClick("BTN_Bet_Up", this, &Panel_MiniSlot_New::OnBTN_Bet_Up);
    view.onClick("BTN_Bet_Down", this, &Panel_MiniSlot_New::OnBTN_Bet_Down);
    view.onClick("BTN_Fever_x1", this, &Panel_MiniSlot_New::OnBTN_Fever_x1);
    view.onClick("BTN_Fever_x5", this, &Panel_MiniSlot_New::OnBTN_Fever_x5);
    view.onClick("BTN_Fever_x10", this, &Panel_MiniSlot_New::OnBTN_Fever_x10);
    view.onClick("BTN_Close_Slot", this, &Panel_MiniSlot_New::OnBTN_Close);
    view.onClick("BTN_Tutorial", this, &Panel_MiniSlot_New::OnBTN_Tutorial);
    view.onClick("BTN_Slot_Up", this, &Panel_MiniSlot_New::OnBTN_Slot_Up);
    view.onClick("BTN_Slot_Down", this, &Panel_MiniSlot_New::OnBTN_Slot_Down);
    view.onClick("BTN_CameraAni_X", this, &Panel_MiniSlot_New::OnBTN_CameraAni_X);
    view.hide("FruitOnly");
}

// Both Show() methods call this first, because it sets the SlotIndex_ that the pay table, the
// prizes and Init() read.
void Panel_MiniSlot_New::openCommon(uint8_t SlotIndex) {
    platform::device().keepScreenAwake(true);
    fCheck_ScreenSleepTime_ = now();
    SlotIndex_ = SlotIndex;
    open();
    // Slots 1 and 2 get the lucky title, 6 and above the free one, and those between, 3 to 5, the
    // fruit title.
    Label_Title_->setKey(luckySeven(SlotIndex) ? "MINISLOT_TITLE_LUCKY"
                                               : (SlotIndex >= 6 ? "MINISLOT_TITLE_FREE" : "MINISLOT_TITLE_FRUIT"));
    setPayTable();
    for (const Ref<SlotLine_New>& reel : SlotLine_) reel->Init();
}

void Panel_MiniSlot_New::settle() {
    Init_Popup_Camera();
    Popup_Camera_Idle_Slot();
    // A result or a camera move left over from an earlier opening ends here, before the flags that
    // it would change are cleared below.
    stopAllRoutines();
    if (SettingInfoManager::Instance().GetBGMEnable()) {
        SoundManager::Instance().StopBGM();
        SoundManager::Instance().PlaySound(SOUND_NUMBER::SLOT_BGM, true, true);
    }
    // A camera routine that was stopped halfway can no longer clear this flag; left set, it would
    // block all three camera buttons.
    bCamera_UpDown_ = false;
    bSpining_ = false;
}

// Any type but the two chip kinds counts as gems, here as in needBetKey() and
// payingBalanceInUser(), so a new kind of money needs its own case in each.
const char* Panel_MiniSlot_New::betTypeText() const {
    switch (BetType_) {
        case REWARD_TYPE::CHIP: return "BETCHIP";
        case REWARD_TYPE::CHIP_2: return "BETTOKEN";
        default: return "BET GEM";
    }
}

const char* Panel_MiniSlot_New::needBetKey() const {
    switch (BetType_) {
        case REWARD_TYPE::CHIP: return "NEED_BET_CHIP";
        case REWARD_TYPE::CHIP_2: return "NEED_BET_TOKEN";
        default: return "NEED_BET_GEM";
    }
}

void Panel_MiniSlot_New::setPayTable() {
    for (int row = 0; row < 10; ++row) {
        for (int k = 0; k < 3; ++k) {
            // The three sprites of a row show the same item, row + 1, and the 1 at the end
            // completes the sprite's name: row 0 of slot 1 asks for
            // mini_slots/7(3)_Red_jackpot_01.
            view().setSprite("PaySym_" + std::to_string(row) + "_" + std::to_string(k),
                             GetSlotItemName(SlotIndex_, row + 1) + "1");
        }
    }
}

void Panel_MiniSlot_New::showPrizeValues() {
    const Manager_Slot& slots = Manager_Slot::Instance();
    // Label 1 shows the value of item 2 and label 9 that of item 10; the jackpot has labels of its
    // own, which showJackpot() fills.
    for (int i = 1; i < static_cast<int>(Label_PrizeValue_.size()); ++i)
        Label_PrizeValue_[i]->setText(ConstFunctions::GetStringWith3Dot(slots.GetPrizeValues(SlotIndex_, i + 1)));
}

void Panel_MiniSlot_New::Show(uint8_t SlotIndex) {
    openCommon(SlotIndex);
    showPrizeValues();
    Init();
    settle();
    Label_Connected_->setKey("WORD_ONLINE");
    SetUserCount(1);
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    // The handler is in place before the request goes out, so the reply finds it; Hide() takes it
    // away again.
    Manager_Slot::Instance().onSlotEnter = whileAlive(*this, [this](int32_t count) { OnSlotEnter(count); });
    SendFunctions::ETC_Send_Slot_Enter(SlotIndex);
}

void Panel_MiniSlot_New::SetUserCount(int32_t Count) {
    Label_UserCount_->setText(ConstFunctions::GetStringWith3Dot(Count));
}

void Panel_MiniSlot_New::Init() {
    Manager_Slot& slots = Manager_Slot::Instance();
    // The bet type comes first, because the caption, the kind of credit and the balances drawn
    // further down derive from it.
    BetType_ = slots.GetBetType(SlotIndex_);
    BetValue_ = slots.GetBetValue(SlotIndex_);
    Label_BetType_->setText(betTypeText());
    const bool tokenCredit = creditType() == REWARD_TYPE::CHIP_2;
    // Slot 5 shows the chips as its credit, under the token's marks and the word "CHIP".
    const bool tokenMarks = tokenCredit || (ConstValues::IsKoreanEdition() && BetType_ != REWARD_TYPE::CHIP);
    Sprite_Credit_Icon_->setSprite(tokenMarks ? "kit/icon_token" : "kit/icon_chip");
    Label_Credit_Type_->setText(tokenCredit ? "TOKEN" : "CHIP");
    // Slots 2 and 4 show the gem table, 1, 3 and 5 the chip table; for any other slot both nodes
    // stay as they are.
    if (SlotIndex_ >= 1 && SlotIndex_ <= 5) {
        const bool gems = SlotIndex_ == 2 || SlotIndex_ == 4;
        PayTable_Gem_->setActive(gems);
        PayTable_Chip_->setActive(!gems);
    }
    bSpining_ = false;
    Multiplication_ = 1;
    // No line is bet at the start, and OnBTN_Spin refuses a spin until the player bets one.
    Bet_ = 0;
    LineType_ = 0;
    bCameraAni_X_ = false;
    Refresh_Chip_Gem();
    SpinSelect_Hide();
    BetHelp_->setActive(false);
    slots.SetJackpot_Old();
    showJackpot(slots.GetJackpot(SlotIndex_));
    WinPill_->setActive(false);
    SetBetLine();
    CameraAni_X_->setActive(false);
    Tutorial_->SlotIndex_ = SlotIndex_;
    Tutorial_->Hide();
    SetAuto(false);
}

// A slot that bets tokens shows them in every edition: showing the chips there, the well changed its money with each
// spin, to the tokens left after the stake and back to the chips after a win. The Korean editions show tokens for
// every slot that does not bet chips.
bool Panel_MiniSlot_New::betsTokens() const {
    return BetType_ == REWARD_TYPE::CHIP_2 || (ConstValues::IsKoreanEdition() && BetType_ != REWARD_TYPE::CHIP);
}

// Slot 5 of the Korean editions shows the chips whatever it bets.
REWARD_TYPE Panel_MiniSlot_New::creditType() const {
    if (ConstValues::IsKoreanEdition() && SlotIndex_ == 5) return REWARD_TYPE::CHIP;
    return betsTokens() ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP;
}

// The credit on show need not be the money staked: outside the Korean editions a slot that bets
// gems shows the chips here, while payingBalanceInUser() gives the gems.
int64_t Panel_MiniSlot_New::creditOf() const {
    const auto& user = UserInfoManager::Instance();
    return creditType() == REWARD_TYPE::CHIP_2 ? user.Chip2_ : user.Chip_;
}

// Returns a reference to the user's own field, so that OnBTN_Spin can take the stake through it; a
// copy would leave the balance unchanged.
int64_t& Panel_MiniSlot_New::payingBalanceInUser() const {
    auto& user = UserInfoManager::Instance();
    switch (BetType_) {
        case REWARD_TYPE::CHIP: return user.Chip_;
        case REWARD_TYPE::CHIP_2: return user.Chip2_;
        default: return user.Gem_;
    }
}

int64_t Panel_MiniSlot_New::payingBalance() const {
    return payingBalanceInUser();
}

// Replaces what the screen shows with the user's balances. A refused spin and a skipped count rely
// on this to get rid of amounts that are out of step.
void Panel_MiniSlot_New::Refresh_Chip_Gem() {
    Chip_ = creditOf();
    Gem_ = UserInfoManager::Instance().Gem_;
    Refresh();
}

// The dollar sign needs both a caller that asks for it and an edition other than the Korean ones.
// showJackpot() always asks, creditText() only when the slot does not bet tokens.
std::string Panel_MiniSlot_New::moneyText(int64_t amount, bool dollars) const {
    const std::string text = ConstFunctions::GetStringWith3Dot(amount);
    return dollars && !ConstValues::IsKoreanEdition() ? "$ " + text : text;
}

std::string Panel_MiniSlot_New::creditText() const {
    return moneyText(Chip_, BetType_ != REWARD_TYPE::CHIP_2);
}

void Panel_MiniSlot_New::drawBalances() {
    Label_Chip_->setText(creditText());
    Label_Gem_->setText(ConstFunctions::GetStringWith3Dot(Gem_));
}

void Panel_MiniSlot_New::Refresh() {
    Label_PayTable_->setKey("SLOT_PAY_TABLE");
    // The label shows the whole stake, not the number of lines, and takes it from the same
    // stakeOf() that OnBTN_Spin charges.
    Label_BetCount_->setText(
        ConstFunctions::GetChipsShortStringForMark(mini_slot::stakeOf(Bet_, BetValue_, Multiplication_)));
    Label_BetHelp_->setKey(needBetKey());
    drawBalances();
    // The marks follow kMultipliers, so a multiplier of 5 lights the middle one alone.
    for (int k = 0; k < 3; ++k) Fever_Select_[k]->setActive(Multiplication_ == kMultipliers[k]);
}

void Panel_MiniSlot_New::SetBetLine() {
    if (Bet_ < 0 || Bet_ > 3) return;
    for (int k = 0; k < 3; ++k) BetLine_[k]->setActive(Bet_ > k);
}

// Changes only the flag and its marker. Starting the first spin is up to OnBTN_Auto, and a spin
// under way still plays to its end.
void Panel_MiniSlot_New::SetAuto(bool on) {
    bAuto_ = on;
    Auto_Select_->setActive(on);
}

void Panel_MiniSlot_New::buttonSound() const {
    playSound(luckySeven(SlotIndex_) ? SOUND_NUMBER::CLICK : SOUND_NUMBER::SLOT_BUTTON);
}

void Panel_MiniSlot_New::SpinSelect_Show() {
    // When the mark is already showing it is left alone, so that its pulse does not jump back to
    // the start with each call.
    if (bSpining_ || Spin_Select_->activeSelf()) return;
    const auto& user = UserInfoManager::Instance();
    const bool chips = BetType_ == REWARD_TYPE::CHIP || BetType_ == REWARD_TYPE::CHIP_2;
    const int64_t held = chips ? user.Chip_ : user.Gem_;
    if (held < mini_slot::stakeOf(Bet_, BetValue_, Multiplication_)) return;
    Spin_Select_->setActive(true);
    if (const auto pulse = engine::TweenScale::on(*Spin_Select_)) pulse->restart();
}

void Panel_MiniSlot_New::SpinSelect_Hide() {
    Spin_Select_->setActive(false);
}

void Panel_MiniSlot_New::OnBTN_Bet_Up() {
    if (bSpining_ || Bet_ == 3) return;
    if (Multiplication_ == 0) Multiplication_ = 1;
    const bool chips = BetType_ == REWARD_TYPE::CHIP || BetType_ == REWARD_TYPE::CHIP_2;
    // The test uses the stake after the raise, Bet_ + 1, so a line that the balance does not cover
    // is refused before anything has changed.
    if (mini_slot::stakeOf(Bet_ + 1, BetValue_, Multiplication_) > (chips ? Chip_ : Gem_)) {
        playSound(SOUND_NUMBER::WARNING);
        return;
    }
    buttonSound();
    ++Bet_;
    Refresh();
    SpinSelect_Show();
    SetBetLine();
    // EM_Finish reads bAuto_ after its delay, so a bet changed during that pause still keeps the
    // next automatic spin from starting.
    SetAuto(false);
}

void Panel_MiniSlot_New::OnBTN_Bet_Down() {
    if (bSpining_ || Bet_ == 0) return;
    if (Multiplication_ == 0) Multiplication_ = 1;
    buttonSound();
    --Bet_;
    Refresh();
    // With no line left there is nothing to spin, so the mark on the spin button goes too.
    if (Bet_ == 0) SpinSelect_Hide();
    SetBetLine();
    SetAuto(false);
}

void Panel_MiniSlot_New::OnBTN_Fever(uint8_t multiplier) {
    // Receive_SlotSipn hands Multiplication_ to the reels along with the reply, so it must not
    // change between the request and the landing.
    if (bAuto_ || bSpining_) return;
    // The effect and the sound belong to a change; choosing the multiplier already in force only
    // redraws.
    if (multiplier != Multiplication_) {
        SlotEffect_Fever_->setActive(true);
        for (const Ref<engine::Tween>& tween : SlotEffect_Fever_->allInChildren<engine::Tween>()) tween->restart();
        Label_SlotEffect_Fever_->setKey("ODD_OF_WINNING", static_cast<int>(multiplier));
        buttonSound();
    }
    Multiplication_ = multiplier;
    Refresh();
}

void Panel_MiniSlot_New::OnBTN_Auto() {
    playSound(SOUND_NUMBER::CLICK);
    // Without a bet auto play stays off; with one, each press turns it over.
    SetAuto(Bet_ == 0 ? false : !bAuto_);
    // A refused spin switches auto play off again. If a spin is already under way, OnBTN_Spin
    // returns at once and EM_Finish starts the next one.
    if (bAuto_) OnBTN_Spin();
}

// Restarts the 120 seconds after which update() lets the screen sleep, and wakes the setting again
// if that has already happened.
void Panel_MiniSlot_New::markActivity() {
    fCheck_ScreenSleepTime_ = now();
    platform::device().keepScreenAwake(true);
}

void Panel_MiniSlot_New::OnBTN_Spin() {
    if (bSpining_) return;
    if (Multiplication_ == 0) Multiplication_ = 1;
    const int64_t stake = mini_slot::stakeOf(Bet_, BetValue_, Multiplication_);
    // The test reads the balance that will be charged and not Chip_, which can be showing another
    // kind of money.
    if (Bet_ == 0 || payingBalance() < stake) {
        SpinSelect_Hide();
        playSound(SOUND_NUMBER::WARNING);
        BetHelp_->setActive(true);
        Refresh();
        // This also ends an automatic run when the balance no longer covers the stake.
        SetAuto(false);
        return;
    }
    // Set before the stake is taken, so a second tap returns at the top and cannot charge again.
    bSpining_ = true;
    auto& user = UserInfoManager::Instance();
    int64_t& balance = payingBalanceInUser();
    balance -= stake;
    // balance refers to the user's field, which is already reduced; the REM_ field of the same
    // money is brought to the same amount.
    switch (BetType_) {
        case REWARD_TYPE::CHIP: user.REM_Chip_ = balance; break;
        case REWARD_TYPE::CHIP_2: user.REM_Chip2_ = balance; break;
        default: user.REM_Gem_ = balance; break;
    }
    // The credit takes the stake only when it shows the money staked.
    Chip_ = creditOf();
    Gem_ = user.Gem_;
    SpinSelect_Hide();
    // The hint of a refused spin goes with the next spin played; it would lie over the win's count.
    BetHelp_->setActive(false);
    Refresh();
    refreshMiniSlotUser();
    playSound(SOUND_NUMBER::SLOT_PULL);
    // The request carries the lines and the multiplier; the amount taken above is not part of it.
    SendFunctions::ETC_Send_Slot_Spin(SlotIndex_, static_cast<uint8_t>(Bet_), Multiplication_);
    markActivity();
}

void Panel_MiniSlot_New::Receive_SlotSipn(const SC_RST_SLOT_SPIN& record) {
    if (record.Result_ != SLOT_SPIN_RESULT::SUCCEED) {
        // The balances of the reply are the user's already; nothing of the stake stays taken on screen.
        Refresh_Chip_Gem();
        bSpining_ = false;
        return;
    }
    SetUserCount(record.CurUser_Count_);
    UserInfoManager::Instance().WinChip_Daily_ = record.WinChip_Daily_;
    // The manager gets the new jackpot now, but the labels do not move yet: the panel's own
    // SetJackpot() runs only once the spin is over and bSpining_ is cleared.
    Manager_Slot::Instance().SetJackpot(SlotIndex_, record.Jackpot_);
    playSound(luckySeven(SlotIndex_) ? SOUND_NUMBER::SLOT_SPIN : SOUND_NUMBER::SLOT_MACHINE_ARPEGGIO);
    // LineType_ is kept until the reels have landed, because PlayAni() uses it to find the cells
    // that blink.
    LineType_ = mini_slot::lineFor(Bet_, gameRandom());
    const int winIndex = mini_slot::knownWinIndex(record.WinIndex_);
    // The reply names the win by its index alone; the symbols on the reels are made up here from
    // that index, the line and the random source.
    NumberArray_ = mini_slot::GetNumberArray(LineType_, winIndex, gameRandom());
    const SlotLine_New::Result result{.rewardType = record.RewardType_,
                                      .rewardValue = record.RewardValue_,
                                      .winIndex = winIndex,
                                      .multiplier = Multiplication_,
                                      .jackpot = record.Jackpot_};
    for (int k = 0; k < 3; ++k) SlotLine_[k]->Do_Spin(result, kReelDelays[k], mini_slot::reelSymbols(NumberArray_, k));
}

void Panel_MiniSlot_New::Receive_Finish(const SlotLine_New::Result& result) {
    // This runs for each reel that lands, and a reel not yet at STOP ends the call, so only the
    // last one goes on to the result.
    for (const Ref<SlotLine_New>& reel : SlotLine_) {
        if (reel->SPIN_STATE_ != SPIN_STATE::STOP) return;
    }
    // The Fruit panel sets this callback in its Show(); where it is empty, the standard result is
    // played.
    if (onCallBackArray) {
        onCallBackArray(result);
    } else {
        ShowResult(result);
    }
}

void Panel_MiniSlot_New::ShowResult(const SlotLine_New::Result& result) {
    if (result.winIndex < 0 || result.winIndex == mini_slot::kNoResult) {
        // bSpining_ has to be cleared first, because SetJackpot() and SpinSelect_Show() both
        // return while it is set.
        bSpining_ = false;
        SetJackpot();
        SpinSelect_Show();
        Refresh();
    } else {
        // The spin is not over yet: bSpining_ stays set through the whole show, until EM_Finish
        // clears it.
        startRoutine(EM_ShowResult(result));
    }
    refreshMiniSlotUser();
}

void Panel_MiniSlot_New::showRewardIcon(REWARD_TYPE type) {
    if (type == REWARD_TYPE::ZELKPOINT) return;
    // A type without an icon leaves the sprite as it was.
    if (const char* icon = slots::moneyIcon(type)) Sprite_RewardType_->setSprite(icon);
}

void Panel_MiniSlot_New::flyOut(REWARD_TYPE type, int64_t value, Vec3 from) {
    // The credit jumps to the full balance as the win takes off; in EM_Count it climbs step by
    // step instead.
    Refresh_Chip_Gem();
    PopupManager::GetInst()->ShowSlotWin(type, value, from, kFlyRise);
    playSound(SOUND_NUMBER::GET_GEM1);
}

// The result is taken by value: the routine goes on after the caller has returned, and a reference
// could then point to a result that is gone.
Routine Panel_MiniSlot_New::EM_ShowResult(SlotLine_New::Result result) {
    const REWARD_TYPE type = result.rewardType;
    const Vec3 from = luckySeven(SlotIndex_) ? kFlyFromLucky : kFlyFromOthers;
    markActivity();
    showRewardIcon(type);
    // Left set by an earlier count, this flag would end the next one before its first step.
    skip_ = false;
    if (result.rewardValue > 0) {
        // Indices 1 to 4 blink for a second and are then counted up, 5 and above blink for a
        // second and fly out, and 0 flies at once without blinking. A spin without a reward goes
        // straight to EM_Finish.
        if (result.winIndex >= 1 && result.winIndex <= 4) {
            PlayAni();
            playSound(SOUND_NUMBER::SLOT_JACPOT);
            co_await seconds(kBlinkBeforeFlying);
            co_await EM_Count(result.rewardValue, type);
        } else if (result.winIndex >= 5) {
            PlayAni();
            playSound(SOUND_NUMBER::SLOT_JACPOT);
            co_await seconds(kBlinkBeforeFlying);
            flyOut(type, result.rewardValue, from);
        } else {
            playSound(SOUND_NUMBER::SLOT_RESULT);
            flyOut(type, result.rewardValue, from);
        }
    }
    co_await EM_Finish();
}

Routine Panel_MiniSlot_New::EM_Count(int64_t reward, REWARD_TYPE type) {
    const double start = now();
    WinPill_->setActive(true);
    WinPill_->setAlpha(1);
    Label_Win_->setText(ConstFunctions::GetStringWith3Dot(reward));
    co_await seconds(kCountWait);
    const int64_t step = mini_slot::countStep(reward);
    // A win counts into the well that shows its money, and into no other.
    int64_t* shown = nullptr;
    if (type == REWARD_TYPE::GEM) {
        shown = &Gem_;
    } else if (type == creditType()) {
        shown = &Chip_;
    }
    int64_t left = reward;
    while (left > 0 && !skip_) {
        // The last step is cut to what is left: with a step of 30 and a reward of 70 the moves are
        // 30, 30 and 10, so left ends at exactly 0 and the well has gained exactly 70.
        const int64_t moved = std::min(step, left);
        left -= moved;
        Label_Win_->setText(ConstFunctions::GetStringWith3Dot(left));
        // OnBTN_Spin left the well at the balance after the stake, so the reward is added to an
        // amount that does not contain it yet.
        if (shown) *shown += moved;
        drawBalances();
        // Hiding the pill is the signal to skip; it is looked at once per frame, here and in the
        // loop below.
        if (!WinPill_->activeSelf()) skip_ = true;
        co_await nextFrame();
    }
    // The 2.5 seconds run from the start of the routine and include the first wait and the count,
    // so a count that took longer goes straight to the fade.
    while (!skip_ && now() - start < kCountShows) {
        if (!WinPill_->activeSelf()) skip_ = true;
        co_await nextFrame();
    }
    if (!skip_) {
        engine::tweenAlpha(*WinPill_, 0, kCountFade);
        co_await seconds(kCountFade);
    }
    WinPill_->setActive(false);
    WinPill_->setAlpha(1);
    // A skipped count leaves the well short of the reward, so the user's real balance is copied
    // in.
    if (skip_) {
        Refresh_Chip_Gem();
    }
}

Routine Panel_MiniSlot_New::EM_Finish() {
    // Cleared before SetJackpot(), which does nothing during a spin. From here on the player can
    // also start the next spin by hand.
    bSpining_ = false;
    SetJackpot();
    co_await seconds(kFinishDelay);
    // If this starts a spin, bSpining_ is set again and SpinSelect_Show() returns at once; if it
    // is refused, auto play is off.
    if (bAuto_) OnBTN_Spin();
    SpinSelect_Show();
    Refresh();
    fCheck_ScreenSleepTime_ = now();
}

void Panel_MiniSlot_New::PlayAni() {
    if (LineType_ < 1 || LineType_ > 5) return;
    for (int k = 0; k < 3; ++k) SlotLine_[k]->PlayAni(mini_slot::kBlinkPlaces[LineType_ - 1][k]);
}

void Panel_MiniSlot_New::showJackpot(int64_t amount) {
    const std::string text = moneyText(amount, true);
    Label_Board_Jackpot_->setText(text);
    Label_Jackpot_->setText(text);
}

// Prepares the roll that update() plays: JackpotBaseValue_ is the amount it starts from,
// add_jackpot_ what is still to be added, and Jackpot_ what has been added so far.
void Panel_MiniSlot_New::SetJackpot() {
    if (!isOpen() || bSpining_) return;
    Manager_Slot& slots = Manager_Slot::Instance();
    JackpotBaseValue_ = slots.GetJackpot_Old(SlotIndex_);
    add_jackpot_ = slots.GetAddJackpot(SlotIndex_);
    Jackpot_ = 0;
    // With nothing to add the current amount is shown at once, and the 0 in add_jackpot_ keeps
    // update() from rolling.
    if (add_jackpot_ <= 0) {
        JackpotBaseValue_ = slots.GetJackpot_Old(SlotIndex_);
        add_jackpot_ = 0;
        showJackpot(slots.GetJackpot(SlotIndex_));
        return;
    }
    add_gap_ = mini_slot::rollStep(add_jackpot_);
}

void Panel_MiniSlot_New::update() {
    if (!isOpen()) return;
    const double t = now();
    if (t - fCheck_LeapGap_ShowJackpot_ >= kRollEvery) {
        fCheck_LeapGap_ShowJackpot_ = t;
        if (add_jackpot_ > 0) {
            // From a base of 1000 with 50 to add and a gap of 20, the labels show 1020, 1040 and
            // 1050. The smaller of the two values keeps the last step from passing the end.
            const int64_t moved = std::min(add_jackpot_, add_gap_);
            add_jackpot_ -= moved;
            Jackpot_ += moved;
            showJackpot(JackpotBaseValue_ + Jackpot_);
        }
    }
    // After 120 seconds without a spin or a result the screen may go dark. Moving the time forward
    // makes the call come once every 120 seconds and not in each frame.
    if (t - fCheck_ScreenSleepTime_ >= kSleepAfter) {
        platform::device().keepScreenAwake(false);
        fCheck_ScreenSleepTime_ = t;
    }
}

void Panel_MiniSlot_New::Init_Popup_Camera() {
    // The animator is switched off before the pose is set, so that no clip moves the rig away from
    // it.
    if (const auto animator = Animator_Popup_Camera_->get<engine::Animator>()) animator->setEnabled(false);
    Animator_Popup_Camera_->setPosition({0, 0, 0});
    Animator_Popup_Camera_->setEuler({0, 0, 0});
    Animator_Popup_Camera_->setScale(Vec3{1});
}

void Panel_MiniSlot_New::Popup_Camera_Idle_Slot() {
    // With bCameraAni_X_ set the camera stands still in its resting pose and gets no idle clip.
    if (bCameraAni_X_) {
        Init_Popup_Camera();
        return;
    }
    if (const auto animator = Animator_Popup_Camera_->get<engine::Animator>()) animator->play("Camera_Slot02_Idle");
}

Routine Panel_MiniSlot_New::EM_Popup_Camera_Ani(std::string first, std::string second) {
    bCamera_UpDown_ = true;
    const auto animator = Animator_Popup_Camera_->get<engine::Animator>();
    animator->play(first);
    co_await seconds(0.1);
    // The 0.1 seconds already waited are taken off the clip's length: a clip of 1.5 seconds waits
    // 0.1 + 1.4. For a clip shorter than 0.1 seconds the rest is 0 and not negative.
    co_await seconds(std::max(0.0, static_cast<double>(animator->length()) - 0.1));
    bCamera_UpDown_ = false;
    // The second clip is the idle at the place the camera has reached; it is left out when the
    // camera is to stand still.
    if (!bCameraAni_X_) {
        animator->play(second);
        co_await seconds(0.1);
    }
}

void Panel_MiniSlot_New::OnBTN_Slot_Up() {
    // bCamera_UpDown_ holds for the length of a move, so a second one cannot start on the same
    // animator before the first has ended.
    if (bAuto_ || bSpining_ || bCamera_UpDown_) return;
    buttonSound();
    startRoutine(EM_Popup_Camera_Ani("Camera_Slot02_up", "Camera_Slot02_boad_Idle"));
}

void Panel_MiniSlot_New::OnBTN_Slot_Down() {
    if (bAuto_ || bSpining_ || bCamera_UpDown_) return;
    buttonSound();
    startRoutine(EM_Popup_Camera_Ani("Camera_Slot02_down", "Camera_Slot02_Idle"));
}

void Panel_MiniSlot_New::OnBTN_CameraAni_X() {
    if (bCamera_UpDown_) return;
    buttonSound();
    // The flag is turned over before Popup_Camera_Idle_Slot(), which reads it to choose between
    // the resting pose and the idle clip.
    bCameraAni_X_ = !bCameraAni_X_;
    CameraAni_X_->setActive(bCameraAni_X_);
    Popup_Camera_Idle_Slot();
}

void Panel_MiniSlot_New::OnBTN_Tutorial() {
    if (bSpining_) return;
    buttonSound();
    Tutorial_->node().activeSelf() ? Tutorial_->Hide() : Tutorial_->Show();
}

void Panel_MiniSlot_New::OnBTN_Close() {
    // Only the button waits for the end of a spin; Hide() called from elsewhere closes in the
    // middle of one and clears bSpining_ itself.
    if (bSpining_) return;
    buttonSound();
    Hide();
}

void Panel_MiniSlot_New::Hide() {
    platform::device().keepScreenAwake(false);
    if (!isOpen()) return;
    // A reply to the enter request that comes after closing finds no handler.
    Manager_Slot::Instance().onSlotEnter = {};
    bSpining_ = false;
    // A waiting EM_Finish must not wake up on a closed panel and start the next automatic spin.
    stopAllRoutines();
    Init_Popup_Camera();
    close();
    if (const auto lobby = LobbyEventReceiver::GetInst()) lobby->PokerGroupTable_Refresh();
    sharedWindow<Panel_Slot_Selection>().Show();
    LobbyEventReceiver::PlayBMG();
    SendFunctions::ETC_Send_Slot_Leave(SlotIndex_);
}

void Panel_MiniSlot_New::onClosed() {
    SetAuto(false);
}

void Panel_MiniSlot_New_Fruit::bind(const ui::Layout& view) {
    // The base has to come first, because it hides FruitOnly; shown before this call, those nodes
    // would vanish again.
    Panel_MiniSlot_New::bind(view);
    view.show("FruitOnly");
    view.hide("StandardOnly");
    Label_Spin_ = view.find<ui::Label>("Label_Spin_");
    Label_Token_ = view.find<ui::Label>("Label_Token_");
    Label_Const_Spin_ = view.find<ui::Label>("Label_Const_Spin_");
    Label_Const_Token_ = view.find<ui::Label>("Label_Const_Token_");
    Label_Const_Auto_ = view.find<ui::Label>("Label_Const_Auto_");
}

// Unlike the standard panel's, the free-spin panel's prizes and jackpot were left blank until the first roll; they
// are shown from the opening, as a player expects of a pay table.
void Panel_MiniSlot_New_Fruit::Show(uint8_t SlotIndex) {
    openCommon(SlotIndex);
    showPrizeValues();
    Init();
    // This Init() draws no jackpot, unlike the standard one, so it is drawn here.
    showJackpot(Manager_Slot::Instance().GetJackpot(SlotIndex_));
    settle();
    // From now on Receive_Finish passes the landed result to ShowResultFruit and leaves ShowResult
    // out.
    onCallBackArray = [this](const SlotLine_New::Result& result) { ShowResultFruit(result); };
}

// The free-spin slot knows no exception for slot 5.
REWARD_TYPE Panel_MiniSlot_New_Fruit::creditType() const {
    return betsTokens() ? REWARD_TYPE::CHIP_2 : REWARD_TYPE::CHIP;
}

void Panel_MiniSlot_New_Fruit::Init() {
    Manager_Slot& slots = Manager_Slot::Instance();
    BetType_ = slots.GetBetType(SlotIndex_);
    BetValue_ = slots.GetBetValue(SlotIndex_);
    Label_BetType_->setText(betTypeText());
    Label_BetCount_->setText(ConstFunctions::GetChipsShortStringForMark(BetValue_));
    Label_Const_Spin_->setKey("WORD_ATTEMPTS_LEFT");
    Label_Const_Auto_->setKey("WORD_AUTO");
    // The credit's caption and icon name the money that it shows: the chips were captioned as tokens.
    const bool tokens = creditType() == REWARD_TYPE::CHIP_2;
    Label_Const_Token_->setKey(tokens ? "WORD_TOKEN" : "WORD_CHIP_2");
    view().setSprite("Sprite_Fruit_Credit_Icon_", tokens ? "kit/icon_token" : "kit/icon_chip");
    LineType_ = 0;
    bCameraAni_X_ = false;
    bSpining_ = false;
    // There is no choice of bet here: the multiplier and the lines are both fixed at 3, and
    // OnBTN_Spin sets them again before each spin. The price of a spin is BetValue_ alone, not
    // stakeOf().
    Multiplication_ = 3;
    Bet_ = 3;
    Chip_ = creditOf();
    Gem_ = UserInfoManager::Instance().Gem_;
    Refresh();
    SpinSelect_Hide();
    BetHelp_->setActive(false);
    WinPill_->setActive(false);
    SetBetLine();
    CameraAni_X_->setActive(false);
    Tutorial_->SlotIndex_ = SlotIndex_;
    Tutorial_->Hide();
    SetAuto(false);
}

// Draws the Fruit panel's own labels in place of the standard ones, which is why
// EM_ShowResultFruit calls drawBalances() itself.
void Panel_MiniSlot_New_Fruit::Refresh() {
    Label_BetHelp_->setKey(needBetKey());
    Label_Spin_->setText(ConstFunctions::GetStringWith3Dot(UserInfoManager::Instance().Free_Spin_Count_));
    Label_Token_->setText(ConstFunctions::GetStringWith3Dot(Chip_));
}

void Panel_MiniSlot_New_Fruit::OnBTN_Auto() {
    playSound(SOUND_NUMBER::CLICK);
    // No test for a bet is needed as in the standard panel, since the lines are fixed at 3.
    SetAuto(!bAuto_);
    if (bAuto_) OnBTN_Spin();
}

void Panel_MiniSlot_New_Fruit::OnBTN_Spin() {
    if (bSpining_) return;
    Bet_ = 3;
    Multiplication_ = 3;
    auto& user = UserInfoManager::Instance();
    // A spin needs both its price and a free spin that is left; a lack of either one refuses it
    // and ends auto play.
    if (payingBalance() < BetValue_ || user.Free_Spin_Count_ <= 0) {
        SpinSelect_Hide();
        playSound(SOUND_NUMBER::WARNING);
        BetHelp_->setActive(true);
        Refresh();
        SetAuto(false);
        return;
    }
    bSpining_ = true;
    payingBalanceInUser() -= BetValue_;
    Chip_ = creditOf();
    Gem_ = user.Gem_;
    SpinSelect_Hide();
    BetHelp_->setActive(false);
    // The free spin is taken before Refresh(), which redraws the number of spins.
    Manager_Slot::Instance().TakeFreeSpin();
    Refresh();
    refreshMiniSlotUser();
    playSound(SOUND_NUMBER::SLOT_PULL);
    SendFunctions::ETC_Send_Slot_Spin(SlotIndex_, 3, 3);
    fCheck_ScreenSleepTime_ = now();
    platform::device().keepScreenAwake(true);
}

void Panel_MiniSlot_New_Fruit::ShowResultFruit(const SlotLine_New::Result& result) {
    if (result.winIndex < 0 || result.winIndex == mini_slot::kNoResult) {
        bSpining_ = false;
        SetJackpot();
        SpinSelect_Show();
        Refresh();
    } else {
        startRoutine(EM_ShowResultFruit(result));
    }
    refreshMiniSlotUser();
}

Routine Panel_MiniSlot_New_Fruit::EM_ShowResultFruit(SlotLine_New::Result result) {
    const REWARD_TYPE type = result.rewardType;
    const Vec3 from = SlotIndex_ == 5 ? Vec3{20, -45, 0} : Vec3{-180, -60, 0};
    fCheck_ScreenSleepTime_ = now();
    showRewardIcon(type);
    // A result without a reward still goes through EM_EndFruit, so that auto play carries on after
    // it.
    if (result.rewardValue <= 0) {
        bSpining_ = false;
        SetJackpot();
        co_await seconds(kFinishDelay);
        co_await EM_EndFruit();
        co_return;
    }
    if (result.winIndex >= 1) {
        playSound(result.winIndex <= 4 ? SOUND_NUMBER::SLOT_JACPOT : SOUND_NUMBER::SLOT_RESULT);
        PlayAni();
        // Indices 1 to 4 blink for 1 second before the win flies out and higher ones for 0.2
        // seconds; index 0 neither blinks nor waits.
        co_await seconds(result.winIndex <= 4 ? kBlinkBeforeFlying : kFinishDelay);
    } else {
        playSound(SOUND_NUMBER::SLOT_RESULT);
    }
    // Nothing is counted up here: the credit takes the full balance in one step. Label_Token_
    // follows later, with the Refresh() in EM_EndFruit.
    Chip_ = creditOf();
    Gem_ = UserInfoManager::Instance().Gem_;
    drawBalances();
    PopupManager::GetInst()->ShowSlotWin(type, result.rewardValue, from, kFlyRise);
    playSound(SOUND_NUMBER::GET_GEM1);
    // The player can spin by hand during the delay below; the automatic call in EM_EndFruit then
    // finds bSpining_ set and returns.
    bSpining_ = false;
    SetJackpot();
    co_await seconds(kFinishDelay);
    co_await EM_EndFruit();
}

Routine Panel_MiniSlot_New_Fruit::EM_EndFruit() {
    // This closes the auto cycle: the spin leads through the reply and the reels back to this
    // routine, until the balance or the free spins run out and OnBTN_Spin switches bAuto_ off.
    if (bAuto_) OnBTN_Spin();
    SpinSelect_Show();
    Refresh();
    fCheck_ScreenSleepTime_ = now();
    co_return;
}

}  // namespace zelk
