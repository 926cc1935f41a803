/*
 * Runs the small dialogs of the hold'em table: the buy-in, the blind question with its countdown,
 * the player's options and the show-card bar. A window's Show takes the figures in, sets the
 * controls and opens it; its buttons then change fields or send the answer through SendFunctions.
 * Chips on hand and blinds are read live from the user info and the open table, so code that needs
 * a table first tests that one is open. Sliders set by code are silent here, so the amount is
 * worked out again by an explicit call after such a move.
 */
#include "games/holdem/view/holdem_dialogs.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "foundation/const_functions.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/model/raise_picker.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "ui/text_list.h"
#include "ui/toggle.h"

namespace zelk {
namespace {

// Share of the bar still left when the alert begins: with 10 s to run, it starts once 5.5 s have
// passed.
constexpr float kAlertBelow = 0.45f;
constexpr double kAlertEvery = 0.6;
constexpr float kRedden = 0.5f;
const Color kOrange = Color::bytes(255, 121, 0);
const Color kRed = Color::bytes(255, 0, 0);

int64_t money() {
    return UserInfoManager::Instance().PHBG_Chip_();
}

// With no open table the blind counts as 0, and buyInAt is given that 0.
int64_t bigBlind() {
    const auto table = openTable<InGameManager_HD>();
    return table ? table->play().BB_ : 0;
}

}  // namespace

// The countdown bar

void TimeBar_HD::OnTimer(float ftime, bool MyTimer, CallBack TimeStopCallback) {
    Elapsed_Time_ = 0;
    RunTime_ = ftime;
    // A time of zero or less hides the bar and drops the new callback, so nobody may wait for it
    // in that case.
    if (ftime <= 0) return Hide();
    node().setActive(true);
    // The old alert loop tests RunTime_, which is positive again by now; without this stop it
    // would go on sounding into the new countdown.
    stopAlert();
    bMyTimer_ = MyTimer;
    bAlertTime_ = false;
    node().setScale(Vec3(1));
    if (Sprite_Timer_) {
        // A reddening still under way from the last countdown would otherwise run on over the
        // orange set next.
        engine::stopTweens(Sprite_Timer_->node());
        Sprite_Timer_->setColor(kOrange);
        Sprite_Timer_->node().setScale(Vec3(1));
    }
    TimeStopCallback_ = std::move(TimeStopCallback);
}

// Shrinks the bar by the game clock and runs the callback once at the end. RunTime_ above 0 means
// that the bar is counting; isRunning() reads the same field.
void TimeBar_HD::update() {
    if (RunTime_ <= 0) return;
    Elapsed_Time_ += gameClock().delta();
    // Held at 0 because the last frame can step past the end: 10.02 s of 10 would give a scale of
    // -0.002.
    const float left = std::max(0.0f, 1 - Elapsed_Time_ / RunTime_);
    if (Sprite_Timer_) Sprite_Timer_->node().setScale(Vec3(left, 1, 1));
    if (!bAlertTime_ && left <= kAlertBelow) {
        bAlertTime_ = true;
        if (Sprite_Timer_) {
            Sprite_Timer_->setColor(kOrange);
            engine::tweenColor(Sprite_Timer_->node(), kRed, kRedden);
        }
        if (bMyTimer_) {
            // The routine takes the bar as a parameter, which is kept in the coroutine's frame. A
            // captured pointer would live in the lambda object, and that is gone after this
            // statement, while the loop still runs. With 10 s in all, the last 4.5 s bring about
            // eight sounds.
            alert_ = startRoutine([](TimeBar_HD& bar) -> Routine {
                while (bar.RunTime_ > 0) {
                    playSound(SOUND_NUMBER::TIME_ALERT_HARDER);
                    co_await seconds(kAlertEvery);
                }
            }(*this));
        }
    }
    if (Elapsed_Time_ < RunTime_) return;
    stopAlert();
    RunTime_ = 0;
    // The callback leaves its member before it runs, because it can lead back to Hide(), which
    // empties TimeStopCallback_. RunTime_ is already 0 too, so a callback may start the next
    // countdown without this method undoing it.
    if (const CallBack done = std::exchange(TimeStopCallback_, {})) done();
}

// Ends the countdown early and drops the callback without running it, so a dialog closed by a
// button does not decline afterwards as well.
void TimeBar_HD::Hide() {
    stopAlert();
    if (Sprite_Timer_) engine::stopTweens(Sprite_Timer_->node());
    RunTime_ = 0;
    Elapsed_Time_ = 0;
    TimeStopCallback_ = {};
    node().setActive(false);
}

// The buy-in

void Panel_BuyInfo_HD::bind(const ui::Layout& view) {
    UIProgressBar_BuyIn_ = view.find<ui::Slider>("UIProgressBar_BuyIn_");
    UIProgressBar_AutoRebuy_ = view.find<ui::Slider>("UIProgressBar_AutoRebuy_");
    UIProgressBar_BuyIn_->changed.connect(this, [this](float) { SetCurrentValue_BuyIn(); });
    UIProgressBar_AutoRebuy_->changed.connect(this, [this](float) { SetCurrentValue_AutoRebuy(); });
    view.onClick("BTN_Min", this, &Panel_BuyInfo_HD::OnBTN_Min);
    view.onClick("BTN_Max", this, &Panel_BuyInfo_HD::OnBTN_Max);
    view.onToggle("UIToggle_AutoReBuy_", this, &Panel_BuyInfo_HD::OnBTN_AutoRebuy);
    view.onClick("BTN_Ok", this, &Panel_BuyInfo_HD::OnBTN_Ok);
    view.onClick("BTN_Cancel", this, &Panel_BuyInfo_HD::OnBTN_Close);
}

// Prints the fields as they stand and works nothing out, so Show fills them in before it opens the
// window.
void Panel_BuyInfo_HD::refresh() {
    const ui::Layout& shown = view();
    shown.setText("Label_BuyInTitle_Text_", tr(STRING_NUMBER::DECIDE_BUYIN));
    shown.setText("UILabel_Min_", tr(STRING_NUMBER::WORD_MIN));
    shown.setText("UILabel_Max_", tr(STRING_NUMBER::WORD_MAX));
    shown.setText("UILabel_Ok_", tr(STRING_NUMBER::WORD_CONFIRM));
    shown.setText("UILabel_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    shown.setText("Label_BuyIn_Text_", tr(STRING_NUMBER::WORD_BUYIN_CHIP));
    shown.setText("Label_Chip_Text_", tr(STRING_NUMBER::WORD_PLAYABLE_CHIP));
    shown.setText("Label_AutoRebuy_Text_", tr(STRING_NUMBER::AUTO_REBUY));
    shown.setText("UILabel_MinAmount_", fmt::format("({})", ConstFunctions::GetStringWith3Dot(Min_)));
    shown.setText("UILabel_MaxAmount_", fmt::format("({})", ConstFunctions::GetStringWith3Dot(Max_)));
    shown.setText("Label_Chip_", ConstFunctions::GetStringWith3Dot(money()));
    if (const auto table = openTable<InGameManager_HD>()) {
        shown.setText("Label_Blinds_", tr("HOLDEM_BLINDS", ConstFunctions::GetStringWith3Dot(table->play().SB_),
                                          ConstFunctions::GetStringWith3Dot(table->play().BB_)));
    }
    shown.setText("UILabel_BuyInAmount_", ConstFunctions::GetStringWith3Dot(BuyInAmount_));
    shown.setText("Label_AutoRebuyAmount_", ConstFunctions::GetStringWith3Dot(AutoBuyInAmount_));
}

void Panel_BuyInfo_HD::Show(int /*DecideSec*/, int64_t Min, int64_t Max) {
    Min_ = Min;
    // The most is cut to the chips on hand: a limit of 5000 with 3000 chips gives 3000. With fewer
    // chips than Min it falls below the least, which counts as no range further down.
    Max_ = std::min(Max, money());
    BuyInAmount_ = Min;
    // The saved amount stands where the slider reads it back, from the least to the most, and stays as it was saved
    // until the slider is moved. With no range the slider stands at its start.
    const float remembered =
        Max_ > Min_ ? static_cast<float>((static_cast<double>(AutoBuyInAmount_) - static_cast<double>(Min_)) /
                                         (static_cast<double>(Max_) - static_cast<double>(Min_)))
                    : 0;
    // From 1000 to 3000 a saved 2000 stands at 0.5, while a saved 9000 gives 4 and is held at 1.
    // With nothing saved the slider goes to the top, and the next line takes the amount from
    // there.
    UIProgressBar_AutoRebuy_->setValue(AutoBuyInAmount_ <= 0 ? 1 : std::clamp(remembered, 0.0f, 1.0f));
    if (AutoBuyInAmount_ <= 0) SetCurrentValue_AutoRebuy();
    // The buy-in opens at the top; the call that follows replaces the minimum set above with the
    // amount for that position.
    UIProgressBar_BuyIn_->setValue(1);
    SetCurrentValue_BuyIn();
    view().find<ui::Toggle>("UIToggle_AutoReBuy_")->setOn(bAutoReBuy_);
    open();
}

// Turns the slider's position into chips. While IsFirstBuyinSetting holds, the rebuy slider is
// taken along to the same position, so both amounts move together until the first OK; from then on
// they are set apart from each other.
void Panel_BuyInfo_HD::SetCurrentValue_BuyIn() {
    if (!UIProgressBar_BuyIn_) return;
    BuyInAmount_ = holdem::buyInAt(Min_, Max_, money(), bigBlind(), UIProgressBar_BuyIn_->value());
    view().setText("UILabel_BuyInAmount_", ConstFunctions::GetStringWith3Dot(BuyInAmount_));
    if (IsFirstBuyinSetting) {
        UIProgressBar_AutoRebuy_->setValue(UIProgressBar_BuyIn_->value());
        SetCurrentValue_AutoRebuy();
    }
}

void Panel_BuyInfo_HD::SetCurrentValue_AutoRebuy() {
    if (!UIProgressBar_AutoRebuy_) return;
    AutoBuyInAmount_ = holdem::buyInAt(Min_, Max_, money(), bigBlind(), UIProgressBar_AutoRebuy_->value());
    view().setText("Label_AutoRebuyAmount_", ConstFunctions::GetStringWith3Dot(AutoBuyInAmount_));
}

void Panel_BuyInfo_HD::OnBTN_Min() {
    BuyInAmount_ = Min_;
    playSound(SOUND_NUMBER::CLICK);
    // A silent move, so the amount and its label need the explicit call after it. The same goes
    // for OnBTN_Max.
    UIProgressBar_BuyIn_->setValue(0);
    SetCurrentValue_BuyIn();
}

void Panel_BuyInfo_HD::OnBTN_Max() {
    BuyInAmount_ = Max_;
    playSound(SOUND_NUMBER::CLICK);
    UIProgressBar_BuyIn_->setValue(1);
    SetCurrentValue_BuyIn();
}

// Keeps the choice here; the server hears of it in OnBTN_Ok. Comparing with the old value avoids a
// click sound when the switch reports the state it already had.
void Panel_BuyInfo_HD::OnBTN_AutoRebuy(bool on) {
    bAutoReBuy_ = on;
    if (bAutoReBuy_ == bOld_AutoReBuy_) return;
    bOld_AutoReBuy_ = bAutoReBuy_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_BuyInfo_HD::OnBTN_Ok() {
    playSound(SOUND_NUMBER::CLICK);
    // The chips on hand may have shrunk since the slider was last read.
    BuyInAmount_ = std::min(BuyInAmount_, money());
    const auto table = openTable<InGameManager_HD>();
    const HD_UserInfo* own = table ? table->play().MyGetUserInfo() : nullptr;
    if (own) {
        const bool waiting = table->play().HD_TABLE_STATE_ == HD_TABLE_STATE::WAIT;
        const HD_SEAT_STATE seat = own->SeatInfo_.SeatState_;
        // The buy-in is sent where the player has no part in a running hand: the table waits, or
        // the player has folded, sits out or has not bought in yet. In other states it is left
        // out, but the rebuy setting below is still handled.
        if (waiting || own->PlayState_ == HD_PLAY_STATE::FOLDED || seat == HD_SEAT_STATE::SIT_OUT ||
            seat == HD_SEAT_STATE::NOT_BUYIN) {
            PopupManager::GetInst()->OnOffWaitCircle(true, 60);
            SendFunctions::HD_Send_Buyin(BuyInAmount_);
        }
    }
    if (bAutoReBuy_) {
        // An amount is sent once: 2000 goes out if the last one sent was 0, a second OK at 2000
        // sends nothing, and 2500 is sent again.
        if (BuyInAmount_ > 0 && AutoBuyInAmount_ != AutoBuyInAmount_Old_) {
            AutoBuyInAmount_Old_ = AutoBuyInAmount_;
            SendFunctions::HD_Send_Req_AutoRebuy(AutoBuyInAmount_);
        }
    } else if (AutoBuyInAmount_ > 0) {
        // Off at the server: switching it on again at the same amount must ask again.
        AutoBuyInAmount_Old_ = 0;
        SendFunctions::HD_Send_Req_AutoRebuy(0);
    }
    IsFirstBuyinSetting = false;
    Hide();
}

// Sends nothing. IsFirstBuyinSetting stays as it was, so before the first OK the rebuy amount goes
// on following the buy-in at the next opening.
void Panel_BuyInfo_HD::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

// The blind

void Panel_Blind_HD::bind(const ui::Layout& view) {
    // The countdown sits on the sprite's parent, so its Hide() switches off that whole node, while
    // the shrinking scales the sprite alone.
    TimeBar_HD_ = view.node("Sprite_Timer_").parent()->add<TimeBar_HD>();
    TimeBar_HD_->bindBar(view.find<ui::Sprite>("Sprite_Timer_"));
    view.onClick("BTN_Ok", this, &Panel_Blind_HD::OnBTN_Ok);
    view.onClick("BTN_Close", this, &Panel_Blind_HD::OnBTN_Close);
}

void Panel_Blind_HD::Show(uint8_t DecideSec, HD_BETTYPE BlindType, int64_t BlindChip) {
    BlindType_ = BlindType;
    DecideSec_ = DecideSec;
    open();
    // Running out of time declines. With DecideSec 0 the bar hides at once and no time-out comes,
    // so the question waits for a button.
    TimeBar_HD_->OnTimer(DecideSec, true, [this] { TimeOut(); });
    const ui::Layout& shown = view();
    shown.setText("UILabel_Ok_", tr(STRING_NUMBER::WORD_CONFIRM));
    shown.setText("UILabel_Cancel_", tr(STRING_NUMBER::WORD_CANCEL));
    std::string caption;
    // The three missed kinds share one caption; a type not listed here leaves it empty.
    switch (BlindType) {
        case HD_BETTYPE::BLIND_LSB:
        case HD_BETTYPE::BLIND_LBB:
        case HD_BETTYPE::BLIND_LSBB: caption = tr(STRING_NUMBER::WORD_MISSED_BLIND); break;
        case HD_BETTYPE::BLIND_BB: caption = tr(STRING_NUMBER::WORD_BIG_BLIND); break;
        case HD_BETTYPE::BLIND_SB: caption = tr(STRING_NUMBER::WORD_SMALL_BLIND); break;
        default: break;
    }
    shown.setText("UILabel_BlindType_", caption);
    shown.setText("UILabel_BlindChip_/Text", ConstFunctions::GetChipsString(BlindChip));
}

// Both buttons and the time-out answer through here, with the type that Show kept. Closing then
// stops the countdown by way of onClosed.
void Panel_Blind_HD::answer(BlindChoice choice) {
    SendFunctions::HD_Send_Blind(choice, BlindType_);
    Hide();
}

void Panel_Blind_HD::onClosed() {
    TimeBar_HD_->Hide();
}

void Panel_Blind_HD::OnBTN_Ok() {
    playSound(SOUND_NUMBER::CLICK);
    answer(BlindChoice::Post);
}

void Panel_Blind_HD::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    answer(BlindChoice::Decline);
}

void Panel_Blind_HD::TimeOut() {
    answer(BlindChoice::Decline);
}

// The options

void Panel_SitOutOption_HD::bind(const ui::Layout& view) {
    UIToggle_HandSitOut_ = view.find<ui::Toggle>("UIToggle_HandSitOut_");
    UIToggle_Blind_Auto_ = view.find<ui::Toggle>("UIToggle_Blind_Auto_");
    UIToggle_Card_Muck_ = view.find<ui::Toggle>("UIToggle_Card_Muck_");
    UITextList_ = view.find<ui::TextList>("UITextList_");
    view.onToggle("UIToggle_HandSitOut_", this, &Panel_SitOutOption_HD::OnBTN_HandSitOut);
    view.onToggle("UIToggle_Blind_Auto_", this, &Panel_SitOutOption_HD::OnBTN_Blind_Auto);
    view.onToggle("UIToggle_Card_Muck_", this, &Panel_SitOutOption_HD::OnBTN_Card_Muck);
}

void Panel_SitOutOption_HD::refresh() {
    view().setText("Label_HandSitOut_", tr(STRING_NUMBER::OUT_NEXT_HAND));
    view().setText("Label_Blind_Auto_", tr(STRING_NUMBER::AUTO_BLIND));
    view().setText("Label_Card_Muck_", tr(STRING_NUMBER::LOST_CARD_MUCK));
}

void Panel_SitOutOption_HD::Show() {
    open();
    // Old and current values are made equal before the switches are set, so a handler reached
    // through setOn finds no change and sends nothing.
    bOld_Hand_SitOut_ = bHand_SitOut_;
    bOld_Blind_Auto_ = bBlind_Auto_;
    bOld_Card_Muck_ = bFold_Card_Muck_;
    UIToggle_Card_Muck_->setOn(bFold_Card_Muck_);
    UIToggle_Blind_Auto_->setOn(bBlind_Auto_);
    if (bBlind_Auto_) {
        SitOutReserve(0);
    } else {
        UIToggle_HandSitOut_->setOn(bHand_SitOut_);
    }
    startRoutine(EM_ShowList());
}

Routine Panel_SitOutOption_HD::EM_ShowList() {
    // The list is filled one frame after the opening. The window may have closed by then, which is
    // why ShowList tests isOpen().
    co_await nextFrame();
    ShowList();
}

// Both flags take the new value before the switch moves, so OnBTN_HandSitOut would see no change
// and ask the table for nothing. An option other than 0 counts as on.
void Panel_SitOutOption_HD::SitOutReserve(uint8_t Option) {
    bHand_SitOut_ = bOld_Hand_SitOut_ = Option != 0;
    if (UIToggle_HandSitOut_) UIToggle_HandSitOut_->setOn(bHand_SitOut_);
}

// Asks the table for the sit-out with 1 or takes it back with 0. Switching it on turns the
// automatic blinds off, as the two exclude each other; switching it off does not bring them back.
void Panel_SitOutOption_HD::OnBTN_HandSitOut(bool on) {
    bHand_SitOut_ = on;
    if (bHand_SitOut_ == bOld_Hand_SitOut_) return;
    bOld_Hand_SitOut_ = bHand_SitOut_;
    playSound(SOUND_NUMBER::CLICK);
    if (const auto table = openTable<InGameManager_HD>()) table->askReservation(on ? 1 : 0, false);
    if (on) {
        bBlind_Auto_ = bOld_Blind_Auto_ = false;
        UIToggle_Blind_Auto_->setOn(false);
    }
}

void Panel_SitOutOption_HD::OnBTN_Blind_Auto(bool on) {
    bBlind_Auto_ = on;
    if (bBlind_Auto_ == bOld_Blind_Auto_) return;
    bOld_Blind_Auto_ = bBlind_Auto_;
    playSound(SOUND_NUMBER::CLICK);
    if (!on) return;
    const auto table = openTable<InGameManager_HD>();
    // Has to come before SitOutReserve, which clears bHand_SitOut_: after that nothing here would
    // tell that a reservation must be taken back.
    if (bHand_SitOut_ && table) table->askReservation(0, false);
    SitOutReserve(0);
}

// Changes the flag alone; no request goes out from here.
void Panel_SitOutOption_HD::OnBTN_Card_Muck(bool on) {
    bFold_Card_Muck_ = on;
    if (bFold_Card_Muck_ == bOld_Card_Muck_) return;
    bOld_Card_Muck_ = bFold_Card_Muck_;
    playSound(SOUND_NUMBER::CLICK);
}

void Panel_SitOutOption_HD::ShowList() {
    if (!isOpen()) return;
    const auto table = openTable<InGameManager_HD>();
    if (!table) return;
    // Emptied first, or a second call would list the same hands twice.
    UITextList_->clear();
    for (const std::string& line : table->History_.GetList()) UITextList_->add(line);
}

// The show-card bar

void Panel_ShowCard_HD::bind(const ui::Layout& view) {
    view.onClick("BTN_Muck", this, &Panel_ShowCard_HD::OnBTN_Muck);
    view.onClick("BTN_Both", this, &Panel_ShowCard_HD::OnBTN_Both);
    view.onClick("BTN_First", this, &Panel_ShowCard_HD::OnBTN_First);
    view.onClick("BTN_Second", this, &Panel_ShowCard_HD::OnBTN_Second);
}

void Panel_ShowCard_HD::OnBTN_Muck() {
    // After a win by folds the same button sends DONT_SHOW in place of MUCK.
    send(bFoldWin_ ? HD_SHOW_CARD_OPTION::DONT_SHOW : HD_SHOW_CARD_OPTION::MUCK);
}

void Panel_ShowCard_HD::send(HD_SHOW_CARD_OPTION option) {
    playSound(SOUND_NUMBER::CLICK);
    SendFunctions::HD_Send_ShowCard(option);
    // The flag counts for one answer and has to be set again for the next such win. OnBTN_Muck has
    // already read it by now.
    bFoldWin_ = false;
}

}  // namespace zelk
