/*
 * Lets the player set aside chips for another player and requests the transfer. The amount is kept
 * as a split: MyChip_ starts as a copy of the account's balance, PresentChip_ starts at zero, and
 * the arrow handlers shift chips between the two, so their sum stays as it was at Init. A press
 * makes one move at once and starts a routine that goes on moving while its flag is set; the
 * release clears the flag. Each move redraws the balances and the Send button, and sending checks
 * the amount once more against the account.
 */
#include "social/panel_present.h"

#include <algorithm>

#include "engine/core/world.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/language_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "lobby/etc/manager_etc.h"
#include "social/protocol/present_records.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/text/format.h"
#include "ui/text/utf16.h"

namespace zelk {
namespace {

// Timing of a held arrow, in real seconds. When adding, the press moves at once and the repeats
// follow at about 1.5, 1.8 and 2.1 seconds; by then the 2 seconds of kSlowSeconds are over and the
// next moves are 0.1 apart. Taking back starts to repeat after 0.5 seconds.
constexpr double kSlowSeconds = 2;
constexpr double kFirstAddSeconds = 1.5;
constexpr double kFirstRemoveSeconds = 0.5;
constexpr double kSlowRepeat = 0.3;
constexpr double kFastRepeat = 0.1;

const SC_RST_SEND_PRESENT_INFO& rules() {
    return Manager_ETC::Instance().SC_RST_SEND_PRESENT_INFO_;
}

double presentNow() {
    return gameClock().realNow();
}

std::string money(int64_t value) {
    const std::string digits = ConstFunctions::GetStringWith3Dot(value);
    return ConstValues::IsKoreanEdition() ? digits : ui::format("$ {0}", digits);
}

// Korean unit words are for a Korean reader; the Korean editions read in English have the digits of their balances.
std::string ruleAmount(int64_t value) {
    if (!ConstValues::IsKoreanEdition()) return "$ " + ConstFunctions::GetStringWith3Dot(value);
    return SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN
               ? ConstFunctions::GetChips_Shop_KR(value)
               : ConstFunctions::GetStringWith3Dot(value);
}

}  // namespace

void Panel_Present::bind(const ui::Layout& view) {
    Input_UserID_ = view.find<ui::Input>("Input_UserID_");
    Input_UserID_->limit = kLongestId;
    Input_UserID_->changed.connect(this, [this] { Input_UserID = Input_UserID_->text(); });
    view.onClick("BTN_UseAmount", this, &Panel_Present::OnBTN_UseAmount);
    view.onClick("BTN_Send", this, &Panel_Present::OnBTN_Send);
    view.onClick("BTN_Cancel", this, &Panel_Present::OnBTN_Close);
    view.onPress("BTN_Gift_Arrow", this, [this](bool down) { down ? OnBTN_Gift_Arrow() : OnBTN_GiftArrow_Off(); });
    view.onPress("BTN_GiftCancle_Arrrow", this,
                 [this](bool down) { down ? OnBTN_GiftCancle_Arrrow() : OnBTN_GiftCancleArrrow_Off(); });
}

// Has to come after Show, because Init empties both the input and Input_UserID. The id is read
// back from the input so that the field matches what the input really holds.
void Panel_Present::SetUserID(const std::string& UserID) {
    Input_UserID_->setText(UserID);
    Input_UserID = Input_UserID_->text();
}

// The repeat is stopped here because a closed window may get no release, and the routine would go
// on moving chips.
void Panel_Present::onClosed() {
    repeat_.stop();
    bGiftArrow_ = false;
    bGiftCancleArrrow_ = false;
    Input_UserID.clear();
}

void Panel_Present::Init() {
    const ui::Layout& layout = view();
    layout.setText("Label_Present_Title_", tr(STRING_NUMBER::SEND_GIFT));
    layout.setText("Const_Label_MyChip_", tr(STRING_NUMBER::WORD_CHIP_2));
    layout.setText("Const_Label_Present_", tr(STRING_NUMBER::FRIEND_PRESENT));
    layout.setText("Const_Insert_UserID_", tr(STRING_NUMBER::INSERT_USERID_FOR_PRESENT));
    layout.setText("Const_Insert_Amount_", tr(STRING_NUMBER::INSERT_GIFT_AMOUNT));
    layout.setText("Const_Label_Send_", tr(STRING_NUMBER::WORD_SEND));
    layout.setText("Const_Label_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    std::string explain =
        tr(STRING_NUMBER::MIN_PRESENT_EXPLAIN, ruleAmount(rules().MinValue_), ruleAmount(rules().UnitValue_));
    if (rules().FeeRate_ > 0) {
        // English sets a bracket apart from the sentence before it; Korean runs it on.
        if (StringManager::Instance().language() != LANGUAGE_TYPE::KOREAN) explain += ' ';
        explain += ui::format("({0})", tr(STRING_NUMBER::WORD_FEERATE, rules().FeeRate_ / 1000));
    }
    layout.setText("Const_Insert_MinAmount_", explain);
    Input_UserID_->placeholder().setText("");
    Input_UserID_->clear();
    Input_UserID.clear();
    // Both amounts are working copies; moving chips between them leaves the account's balance
    // untouched.
    MyChip_ = UserInfoManager::Instance().Chip_;
    PresentChip_ = 0;
    refreshBalances();
    UseAmountIdx_Present = GetTableIdx_MinValue();
    showStep();
}

// Needs an exact match: a minimum of 100,000,000 gives index 2, while 30,000,000 is not in the
// table and falls back to index 0, the step of 10,000,000.
int Panel_Present::GetTableIdx_MinValue() const {
    for (size_t index = 0; index < Table_UseAmount.size(); ++index) {
        if (Table_UseAmount[index] == rules().MinValue_) return static_cast<int>(index);
    }
    return 0;
}

void Panel_Present::showStep() {
    view().setText("Label_UseAmount_", ConstFunctions::GetChipsShortStringForMark(step()));
}

void Panel_Present::refreshBalances() {
    view().setText("Label_MyChip_", money(MyChip_));
    view().setText("Label_Present_Amount_", money(PresentChip_));
    refreshSend();
}

// Send is lit only for a present that the rules take and the balance bears; otherwise the line above it says why.
void Panel_Present::refreshSend() {
    // The arrows move whole steps, so the least present is the minimum or the step it starts at, whichever is more.
    const int64_t least = std::max(rules().MinValue_, Table_UseAmount[static_cast<size_t>(GetTableIdx_MinValue())]);
    // Compared with the account and not with MyChip_, which has already lost the present: with
    // 100,000,000 in the account and 60,000,000 set aside, MyChip_ is 40,000,000 and yet the
    // present is covered.
    const int64_t chips = UserInfoManager::Instance().Chip_;
    std::string reason;
    // The first failing test gives the reason. A balance under the least present comes first, as
    // no choice of amount could help there. The last case needs an account that shrank after Init
    // copied it.
    if (chips < least) {
        reason = tr("PRESENT_NEEDS_BALANCE", ruleAmount(least));
    } else if (PresentChip_ < least) {
        reason = tr("PRESENT_NEEDS_AMOUNT", ruleAmount(least));
    } else if (chips < PresentChip_) {
        reason = tr(STRING_NUMBER::NEED_CHIP);
    }
    view().find<ui::Button>("BTN_Send")->setEnabled(reason.empty());
    view().show("Label_SendReason_", !reason.empty());
    view().setText("Label_SendReason_", reason);
}

void Panel_Present::OnBTN_UseAmount() {
    playSound(SOUND_NUMBER::CLICK);
    int next = (UseAmountIdx_Present + 1) % static_cast<int>(Table_UseAmount.size());
    // Until the present reaches the minimum, steps below it are skipped. With a minimum of
    // 100,000,000, going on from 10,000,000,000 wraps to index 0 and is moved up to index 2. Once
    // the minimum is reached, the small steps can be chosen for fine changes.
    if (PresentChip_ < rules().MinValue_ && Table_UseAmount[static_cast<size_t>(next)] < rules().MinValue_)
        next = GetTableIdx_MinValue();
    UseAmountIdx_Present = next;
    showStep();
}

void Panel_Present::OnBTN_Gift_Arrow() {
    // The minimum is tested against the sum of both amounts, since chips already set aside count
    // towards it.
    if (MyChip_ < rules().UnitValue_ || MyChip_ + PresentChip_ < rules().MinValue_) return;
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    if (MyChip_ < step()) return;
    MyChip_ -= step();
    PresentChip_ += step();
    refreshBalances();
    // Set before the routine starts, because its loop runs only while this flag holds.
    bGiftArrow_ = true;
    fArrowTime_ = presentNow() + kSlowSeconds;
    // One repeat at a time: a new press takes over from the last.
    repeat_.stop();
    repeat_ = startRoutine(EM_Gift_Arrow());
}

Routine Panel_Present::EM_Gift_Arrow() {
    co_await realSeconds(kFirstAddSeconds);
    while (bGiftArrow_) {
        // The step and the rest are compared before each move, so MyChip_ can't go below zero:
        // 45,000,000 at steps of 10,000,000 ends with 5,000,000 left.
        if (MyChip_ < step()) {
            bGiftArrow_ = false;
            break;
        }
        playSound(SOUND_NUMBER::BANK_GOLDBAR);
        MyChip_ -= step();
        PresentChip_ += step();
        refreshBalances();
        co_await realSeconds(fArrowTime_ > presentNow() ? kSlowRepeat : kFastRepeat);
    }
}

// One step back; a present left under the minimum goes back whole.
void Panel_Present::takeBack() {
    // Less than one step is returned whole, which keeps the present from going negative.
    if (PresentChip_ < step()) {
        MyChip_ += PresentChip_;
        PresentChip_ = 0;
        return;
    }
    MyChip_ += step();
    PresentChip_ -= step();
    // With a minimum of 50,000,000 and a step of 10,000,000, taking one step from 50,000,000
    // leaves 40,000,000, so that goes back too and the present is 0. The step then rises to
    // 50,000,000, and the next add reaches the minimum in one move.
    if (PresentChip_ < rules().MinValue_) {
        MyChip_ += PresentChip_;
        PresentChip_ = 0;
        if (step() < rules().MinValue_) {
            UseAmountIdx_Present = GetTableIdx_MinValue();
            showStep();
        }
    }
}

void Panel_Present::OnBTN_GiftCancle_Arrrow() {
    if (PresentChip_ == 0) return;
    playSound(SOUND_NUMBER::BANK_GOLDBAR);
    takeBack();
    refreshBalances();
    bGiftCancleArrrow_ = true;
    fArrowTime_ = presentNow() + kSlowSeconds;
    repeat_.stop();
    repeat_ = startRoutine(EM_GiftCancle_Arrrow());
}

Routine Panel_Present::EM_GiftCancle_Arrrow() {
    co_await realSeconds(kFirstRemoveSeconds);
    while (bGiftCancleArrrow_) {
        // takeBack leaves either zero or at least the minimum, so with a minimum above zero this
        // ends the repeat as soon as everything is back.
        if (PresentChip_ < rules().MinValue_) {
            bGiftCancleArrrow_ = false;
            break;
        }
        playSound(SOUND_NUMBER::BANK_GOLDBAR);
        if (PresentChip_ == 0) {
            co_await nextFrame();
        } else {
            takeBack();
        }
        refreshBalances();
        co_await realSeconds(fArrowTime_ > presentNow() ? kSlowRepeat : kFastRepeat);
    }
}

void Panel_Present::OnBTN_Send() {
    if (PresentChip_ == 0) return;
    PopupManager& popups = *PopupManager::GetInst();
    // Checked again at the moment of sending, against the account's current balance, because it
    // may have changed since the button was last drawn.
    if (PresentChip_ < rules().MinValue_ || UserInfoManager::Instance().Chip_ < PresentChip_) {
        return popups.AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::MIN_PRESENT_EXPLAIN,
                                                           ConstFunctions::GetStringWith3Dot(rules().MinValue_),
                                                           ConstFunctions::GetStringWith3Dot(rules().UnitValue_)));
    }
    const std::string id = Input_UserID_->text();
    // The id must have at least two UTF-16 units; a shorter one gets the request to enter an id,
    // and the chosen amount stays as it is.
    if (ui::utf16Length(id) > 1) {
        SendFunctions::Req_Send_Present_To_Player(PresentChip_, id);
        popups.OnOffWaitCircle(true, 60);
        return;
    }
    popups.AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::INSERT_USERID_FOR_PRESENT));
}

}  // namespace zelk
