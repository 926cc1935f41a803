/*
 * Runs the exchange of one currency for another that a voucher mail opens. `Show` keeps the mail's
 * number, the toggles choose the source, and the up and down buttons step the amount to receive
 * while they are held. A press sets a held flag and starts a routine, which steps until the flag
 * falls, the next step no longer fits, or the release stops it. Balances here are working copies
 * of the player's, so stepping spends nothing; only a confirmed change is sent. One target at a
 * time has an amount above zero, and `OnBTN_Change` relies on that to find what is being bought.
 */
#include "shop/panel_change_good.h"

#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "net/send_functions.h"
#include "shop/protocol/exchange_records.h"
#include "social/protocol/mail_requests.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

// Source rows use one x and target rows the other. Both columns share the two heights, except that
// a lone target stands between them at 0.
constexpr float kSourceX = -548;
constexpr float kTargetX = 276;
constexpr float kUpperY = 100;
constexpr float kLowerY = -100;
// The first two seconds of a hold step slowly, once in so many seconds.
constexpr double kSlowSeconds = 2.0;
// With a hold of 2 seconds the steps fall at about 0, 0.3, 0.6 and so on up to 1.8, seven in all,
// before the pace changes.
constexpr double kSlowStep = 0.3;
constexpr float kWaitSeconds = 60;

// Returned by reference and fetched again at each use, so rates that arrive later are picked up
// without reopening the window.
const SC_RST_CHANGE_GOODS_INFO& rates() {
    return Manager_ETC::Instance().SC_RST_CHANGE_GOODS_INFO_;
}

// Decides which rows `Show` lays out and whether `OnBTN_Change` looks at CHIP_2. `select` goes by
// the edition instead.
bool tokenMode() {
    return UserInfoManager::Instance().isUseChip2();
}

std::string word(REWARD_TYPE type) {
    return ConstFunctions::GetRewardTypeString(type);
}

std::string rate(int32_t value) {
    return ConstFunctions::GetStringWith3Dot(value);
}

}  // namespace

void SendFunctions::ETC_Send_Change_Goods_Info() {
    SendPacket(CS_REQ_CHANGE_GOODS_INFO{});
}

// `InValue` counts units of `InType`, the currency given up. Of what is received only the type is
// sent, not the amount.
void SendFunctions::ETC_Send_Change_Goods(uint8_t InType, int64_t InValue, uint8_t OutType) {
    SendPacket(CS_REQ_CHANGE_GOODS{{.InType_ = InType, .InValue_ = InValue, .OutType_ = OutType}});
}

void Panel_ChangeGood::OnBTN_Chip(bool on) {
    select(REWARD_TYPE::CHIP, on);
}

void Panel_ChangeGood::OnBTN_Gem(bool on) {
    select(REWARD_TYPE::GEM, on);
}

void Panel_ChangeGood::OnBTN_Token(bool on) {
    select(REWARD_TYPE::CHIP_2, on);
}

void Panel_ChangeGood::OnBTN_Chip_Up() {
    press(REWARD_TYPE::CHIP, true);
}

void Panel_ChangeGood::OnBTN_Chip_Down() {
    press(REWARD_TYPE::CHIP, false);
}

void Panel_ChangeGood::OnBTN_Gem_Up() {
    press(REWARD_TYPE::GEM, true);
}

void Panel_ChangeGood::OnBTN_Gem_Down() {
    press(REWARD_TYPE::GEM, false);
}

void Panel_ChangeGood::OnBTN_Token_Up() {
    press(REWARD_TYPE::CHIP_2, true);
}

void Panel_ChangeGood::OnBTN_Token_Down() {
    press(REWARD_TYPE::CHIP_2, false);
}

void Panel_ChangeGood::bind(const ui::Layout& view) {
    view.onToggle("Toggle_Chip_", this, &Panel_ChangeGood::OnBTN_Chip);
    view.onToggle("Toggle_Gem_", this, &Panel_ChangeGood::OnBTN_Gem);
    view.onToggle("Toggle_Token_", this, &Panel_ChangeGood::OnBTN_Token);
    struct Step {
        const char* name;
        void (Panel_ChangeGood::*on)();
        void (Panel_ChangeGood::*off)();
    };
    for (const Step& step : {
             Step{"BTN_Chip_Up", &Panel_ChangeGood::OnBTN_Chip_Up, &Panel_ChangeGood::OnBTN_Chip_Up_Off},
             Step{"BTN_Chip_Down", &Panel_ChangeGood::OnBTN_Chip_Down, &Panel_ChangeGood::OnBTN_Chip_Down_Off},
             Step{"BTN_Gem_Up", &Panel_ChangeGood::OnBTN_Gem_Up, &Panel_ChangeGood::OnBTN_Gem_Up_Off},
             Step{"BTN_Gem_Down", &Panel_ChangeGood::OnBTN_Gem_Down, &Panel_ChangeGood::OnBTN_Gem_Down_Off},
             Step{"BTN_Token_Up", &Panel_ChangeGood::OnBTN_Token_Up, &Panel_ChangeGood::OnBTN_Token_Up_Off},
             Step{"BTN_Token_Down", &Panel_ChangeGood::OnBTN_Token_Down, &Panel_ChangeGood::OnBTN_Token_Down_Off},
         }) {
        // `step` is captured by copy, because the list it comes from is gone once the loop ends
        // while the handler lives on. Press and release arrive through the same callback and are
        // told apart by `down`.
        view.onPress(step.name, this, [this, step](bool down) { (this->*(down ? step.on : step.off))(); });
    }
    view.onClick("BTN_Change", this, &Panel_ChangeGood::OnBTN_Change);
    view.onClick("BTN_Cancel", this, &Panel_ChangeGood::OnBTN_Cancel);
    view.onClick("BTN_Delete", this, &Panel_ChangeGood::OnBTN_Delete);
}

// The rows and the starting pair are set up on the first opening only, so a later voucher finds
// the source that was last chosen. Balances and amounts start afresh every time.
void Panel_ChangeGood::Show(int64_t Seq) {
    open();
    MAIL_DATA_Seq_ = Seq;
    setTexts();
    if (!bInit_) {
        const ui::Layout& v = view();
        v.find<ui::Toggle>("Toggle_Gem_")->setOn(true);
        v.find<ui::Toggle>("Toggle_Chip_")->setOn(false);
        v.find<ui::Toggle>("Toggle_Token_")->setOn(false);
        ChangeGoodValue_ = 0;
        // The old source equals the new one, so a report that the gem toggle is on changes nothing
        // in `select`.
        ChangeGoodType_ = Old_ChangeGoodType_ = toInt(REWARD_TYPE::GEM);
        OutChangeGoodType_ = toInt(REWARD_TYPE::CHIP);
        // Differs from the chip target on purpose of the test in `press`: the first press on the
        // chip row counts as a change of row and reloads the balances.
        Old_OutChangeGoodType_ = toInt(REWARD_TYPE::GEM);
        const bool tokens = tokenMode();
        v.show("Row_Chip_", !tokens);
        v.show("Row_Token_", tokens);
        // Two sources are on view in either mode: gem above token with tokens, chip above gem
        // without.
        v.node(tokens ? "Row_Gem_" : "Row_Chip_").setPosition(kSourceX, kUpperY);
        v.node(tokens ? "Row_Token_" : "Row_Gem_").setPosition(kSourceX, kLowerY);
        if (tokens) {
            layTargets(rates().GemToChip_ != 0, false, rates().GemToToken_ != 0);
        } else {
            layTargets(true, false, false);
        }
        bInit_ = true;
    }
    Chip_Token_Gem_Init();
}

// Leaves out `Chip_Token_Gem_Init`, so an amount already stepped survives the redraw.
void Panel_ChangeGood::refresh() {
    setTexts();
    Refresh();
}

void Panel_ChangeGood::setTexts() {
    const ui::Layout& v = view();
    v.find<ui::Label>("Label_Title_")->setKey("CHANGE_GOOD");
    v.find<ui::Label>("Label_Change_")->setKey("WORD_CHANGE");
    v.find<ui::Label>("Label_Explanation_0")->setKey("CHANGE_GOOD_EXPLAIN");
    v.find<ui::Label>("Label_Cancel_")->setKey("WORD_CANCEL");
    v.find<ui::Label>("Label_Delete_")->setKey("CHANGE_GOOD_DELETE");
    v.find<ui::Label>("Label_GoodHave_")->setKey("WORD_GOOD_HAVE");
    v.find<ui::Label>("Label_GoodExchanged_")->setKey("WORD_GOOD_EXCHANGED");
    const SC_RST_CHANGE_GOODS_INFO& r = rates();
    const std::string chip = word(REWARD_TYPE::CHIP);
    const std::string token = word(REWARD_TYPE::CHIP_2);
    // Both modes fill the same text. With tokens its first two arguments name both things a gem
    // can buy; without them each argument is about chips.
    if (tokenMode()) {
        v.find<ui::Label>("Label_Explanation_1")
            ->setKey("CHANGE_GOOD_EXPLAIN_2", ui::format("{0},{1}", chip, token),
                     ui::format("{0} or {1}", withUnit(rate(r.GemToChip_), chip), withUnit(rate(r.GemToToken_), token)),
                     token, withUnit(rate(r.TokenToGem_), token));
    } else {
        v.find<ui::Label>("Label_Explanation_1")
            ->setKey("CHANGE_GOOD_EXPLAIN_2", chip, withUnit(rate(r.GemToChip_), chip), chip,
                     withUnit(rate(r.ChipToGem_), chip));
    }
}

// Takes at most two rows, as its callers do: the first shown goes to the upper place and any later
// one to the lower, so a third would cover the second. With only `chip` set, the chip row goes to
// (276, 0); with `chip` and `token`, they go to 100 and -100.
void Panel_ChangeGood::layTargets(bool chip, bool gem, bool token) {
    const ui::Layout& v = view();
    v.show("Target_Chip_", chip);
    v.show("Target_Gem_", gem);
    v.show("Target_Token_", token);
    const int shown = int{chip} + int{gem} + int{token};
    float y = shown == 1 ? 0 : kUpperY;
    for (const auto& [name, on] : {std::pair{"Target_Chip_", chip}, {"Target_Gem_", gem}, {"Target_Token_", token}}) {
        if (!on) continue;
        v.node(name).setPosition(kTargetX, y);
        y = kLowerY;
    }
}

// Throws away whatever was stepped: balances come back from the player's data, amounts go to zero,
// and the cleared flags end any step loop at its next check.
void Panel_ChangeGood::Chip_Token_Gem_Init() {
    const auto& user = UserInfoManager::Instance();
    Token_ = user.Chip2_;
    Chip_ = user.Chip_;
    Gem_ = user.Gem_;
    Change_Chip_ = Change_Gem_ = Change_Token_ = 0;
    bChip_Up_ = bChip_Down_ = bGem_Up_ = bGem_Down_ = bToken_Up_ = bToken_Down_ = false;
    Refresh();
}

void Panel_ChangeGood::Refresh() {
    const ui::Layout& v = view();
    v.setText("Label_Token_", ConstFunctions::GetStringWith3Dot(Token_));
    v.setText("Label_Chip_", ConstFunctions::GetStringWith3Dot(Chip_));
    v.setText("Label_Gem_", ConstFunctions::GetStringWith3Dot(Gem_));
    v.setText("Label_Change_Chip_", ConstFunctions::GetStringWith3Dot(Change_Chip_));
    v.setText("Label_Change_Gem_", ConstFunctions::GetStringWith3Dot(Change_Gem_));
    v.setText("Label_Change_Token_", ConstFunctions::GetStringWith3Dot(Change_Token_));
}

// A new source makes the old amounts meaningless, as they were priced at another rate, so the
// change ends in a full reset.
void Panel_ChangeGood::select(REWARD_TYPE source, bool on) {
    // A toggle reports going off as well; only the one coming on chooses the source.
    if (!on) return;
    ChangeGoodType_ = toInt(source);
    // Choosing the source already in use must not wipe the amount stepped so far.
    if (ChangeGoodType_ == Old_ChangeGoodType_) return;
    Old_ChangeGoodType_ = ChangeGoodType_;
    playSound(SOUND_NUMBER::CLICK);
    const SC_RST_CHANGE_GOODS_INFO& r = rates();
    using enum REWARD_TYPE;
    // In this edition a target row shows only where its rate is not zero; otherwise gem and chip
    // simply buy each other.
    if (ConstValues::IsKoreanEdition()) {
        switch (source) {
            case CHIP: layTargets(false, r.ChipToGem_ != 0, r.ChipToToken_ != 0); break;
            case GEM: layTargets(r.GemToChip_ != 0, false, r.GemToToken_ != 0); break;
            default: layTargets(r.ChipToToken_ != 0, r.TokenToGem_ != 0, false); break;
        }
    } else {
        layTargets(source == GEM, source == CHIP, false);
    }
    Chip_Token_Gem_Init();
}

// Gives a reference, so that `press` can set the flag and a running `EM_Step` sees it fall. Any
// type other than CHIP and GEM means the token.
bool& Panel_ChangeGood::heldFlag(REWARD_TYPE target, bool up) {
    switch (target) {
        case REWARD_TYPE::CHIP: return up ? bChip_Up_ : bChip_Down_;
        case REWARD_TYPE::GEM: return up ? bGem_Up_ : bGem_Down_;
        default: return up ? bToken_Up_ : bToken_Down_;
    }
}

int64_t& Panel_ChangeGood::amountOf(REWARD_TYPE target) {
    switch (target) {
        case REWARD_TYPE::CHIP: return Change_Chip_;
        case REWARD_TYPE::GEM: return Change_Gem_;
        default: return Change_Token_;
    }
}

// The displayed copy, which `EM_Step` lowers or raises as it goes; the player's own data is not
// written.
int64_t& Panel_ChangeGood::balanceOf(REWARD_TYPE source) {
    switch (source) {
        case REWARD_TYPE::CHIP: return Chip_;
        case REWARD_TYPE::GEM: return Gem_;
        default: return Token_;
    }
}

void Panel_ChangeGood::press(REWARD_TYPE target, bool up) {
    bool& held = heldFlag(target, up);
    if (held) return;
    playSound(SOUND_NUMBER::CLICK);
    // Keeps the rule that one target at most has an amount, which the search in `OnBTN_Change`
    // needs.
    for (const REWARD_TYPE other : {REWARD_TYPE::CHIP, REWARD_TYPE::GEM, REWARD_TYPE::CHIP_2}) {
        if (other != target) amountOf(other) = 0;
    }
    // A change of target row starts from zero.
    if (Old_OutChangeGoodType_ != toInt(target)) {
        Old_OutChangeGoodType_ = toInt(target);
        // Also clears the flag of a button still held on the former row, so its loop cannot go on
        // adding to that row's amount.
        Chip_Token_Gem_Init();
    }
    Refresh();
    // Set after the reset above, which clears every flag, and before the routine starts, whose
    // loop runs only while it is true.
    heldFlag(target, up) = true;
    fArrowTime_ = gameClock().realNow() + kSlowSeconds;
    using enum REWARD_TYPE;
    if (target == CHIP) {
        startRoutine(up ? EM_Chip_Up() : EM_Chip_Down());
    } else if (target == GEM) {
        startRoutine(up ? EM_Gem_Up() : EM_Gem_Down());
    } else {
        startRoutine(up ? EM_Token_Up() : EM_Token_Down());
    }
}

// Clearing the flag lets the button be pressed again; stopping the routines cuts short a wait that
// is still running.
void Panel_ChangeGood::release(bool& held) {
    held = false;
    stopAllRoutines();
}

Routine Panel_ChangeGood::EM_Chip_Up() {
    return EM_Step(REWARD_TYPE::CHIP, true);
}

Routine Panel_ChangeGood::EM_Chip_Down() {
    return EM_Step(REWARD_TYPE::CHIP, false);
}

Routine Panel_ChangeGood::EM_Gem_Up() {
    return EM_Step(REWARD_TYPE::GEM, true);
}

Routine Panel_ChangeGood::EM_Gem_Down() {
    return EM_Step(REWARD_TYPE::GEM, false);
}

Routine Panel_ChangeGood::EM_Token_Up() {
    return EM_Step(REWARD_TYPE::CHIP_2, true);
}

Routine Panel_ChangeGood::EM_Token_Down() {
    return EM_Step(REWARD_TYPE::CHIP_2, false);
}

// Each round tests the step, applies it, redraws, then chooses the size and delay of the next. A
// step that does not fit ends the hold without being applied.
Routine Panel_ChangeGood::EM_Step(REWARD_TYPE target, bool up) {
    bool& held = heldFlag(target, up);
    const auto source = static_cast<REWARD_TYPE>(ChangeGoodType_);
    // Built from the balances as they stand at the press, so it must come after any reset made
    // there.
    auto stepper = ExchangeStepper::of(target, source, rates(), Chip_, Gem_, Token_);
    // Without a rate for the pair nothing is stepped.
    if (!stepper) {
        held = false;
        co_return;
    }
    while (held) {
        int64_t& amount = amountOf(target);
        if (!stepper->fits(up, amount, stepper->UseAmount)) {
            held = false;
            co_return;
        }
        playSound(SOUND_NUMBER::BANK_CHIPS);
        stepper->take(up, amount);
        balanceOf(source) = stepper->shownSource();
        Refresh();
        // The size is chosen after a step is taken, so the first step past the two seconds still
        // has the earlier size and the quick ones follow from the next frame.
        if (gameClock().realNow() < fArrowTime_) {
            stepper->UseAmount = stepper->baseStep;
            co_await seconds(kSlowStep);
        } else {
            stepper->chooseFastStep(up, amount);
            co_await nextFrame();
        }
    }
}

void Panel_ChangeGood::OnBTN_Change() {
    // Cleared first, so that if no target is found `Send_Change_Goods` has nothing left over to
    // send.
    ChangeGoodValue_ = 0;
    const auto source = static_cast<REWARD_TYPE>(ChangeGoodType_);
    const bool tokens = tokenMode();
    std::optional<REWARD_TYPE> target;
    // CHIP_2 comes last, so breaking there without token mode ends the search with no target.
    for (const REWARD_TYPE type : {REWARD_TYPE::CHIP, REWARD_TYPE::GEM, REWARD_TYPE::CHIP_2}) {
        if (type == REWARD_TYPE::CHIP_2 && !tokens) break;
        if (amountOf(type) > 0) {
            target = type;
            break;
        }
    }
    if (!target) return;
    OutChangeGoodType_ = toInt(*target);
    // Converts the amount to receive into the amount of the source to pay; a result of zero or
    // less is not offered.
    ChangeGoodValue_ = exchangeValueOf(*target, source, amountOf(*target), rates(), tokens);
    if (ChangeGoodValue_ <= 0) return;
    playSound(SOUND_NUMBER::CLICK);
    // The message box shows no colour marks, so the amounts go as they are.
    const std::string given = ui::format("{0} {1}", ConstFunctions::GetChipsString(ChangeGoodValue_), word(source));
    const std::string got = ui::format("{0} {1}", ConstFunctions::GetChipsString(amountOf(*target)), word(*target));
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::OK_CANCEL,
                                          formatWithParticles(tr("WORD_GOOD_WANT_TOEXCHANGE"), given, got),
                                          [this] { Send_Change_Goods(); });
}

// Reads the types and the value from the fields when OK is pressed, not from the time the question
// was put.
void Panel_ChangeGood::Send_Change_Goods() {
    if (ChangeGoodValue_ <= 0) return;
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitSeconds);
    SendFunctions::ETC_Send_Change_Goods(ChangeGoodType_, ChangeGoodValue_, OutChangeGoodType_);
}

void Panel_ChangeGood::Delete_Mail() {
    // -1, the value before any voucher is shown, means there is no mail to delete.
    if (MAIL_DATA_Seq_ < 0) return;
    PopupManager::GetInst()->OnOffWaitCircle(true, kWaitSeconds);
    SendFunctions::Req_Delete_Mail(MAIL_DATA_Seq_);
}

void Panel_ChangeGood::OnBTN_Cancel() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// The mail-delete reply closes the window, not the button.
void Panel_ChangeGood::OnBTN_Delete() {
    playSound(SOUND_NUMBER::CLICK);
    Delete_Mail();
}

// A press refuses a button whose flag is set, so a flag left by a hold that the closing cut off
// would block that button at the next opening.
void Panel_ChangeGood::Hide() {
    bChip_Up_ = bChip_Down_ = bGem_Up_ = bGem_Down_ = bToken_Up_ = bToken_Down_ = false;
    Window::Hide();
}

}  // namespace zelk
