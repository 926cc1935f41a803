/*
 * Puts the insurance or even-money question to one box, runs down its time bar and emits a single
 * answer. Show opens the question, and a button or the end of the time leads to answer, which
 * emits the signal and closes through Off.
 */
#include "games/blackjack/view/ask_ins_even_money.h"

#include "engine/core/clock.h"
#include "games/blackjack/blackjack_table.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk {

void AskInsEvenMoney::awake() {
    const ui::Layout view(node());
    Sprite_Back_ = view.find<ui::Sprite>("Sprite_Back_");
    Label_Ask_ = view.find<ui::Label>("Label_Ask_");
    Sprite_Timebar_ = view.find<ui::Sprite>("Sprite_Timebar_");
    view.onClick("BTN_UseInsOrEven", this, &AskInsEvenMoney::OnBTN_UseInsOrEven);
    view.onClick("BTN_NotUseInsOrEven", this, &AskInsEvenMoney::OnBTN_NotUseInsOrEven);
}

void AskInsEvenMoney::Show(float fTime) {
    const BlackjackTable& table = *openTable<BlackjackTable>();
    const bool evenMoney = table.model().GetGameInfo(table.seatAt(place_)).GetHand(0).IsBlackJack();
    Insurance_Even_ = evenMoney ? InsuranceChoice::EvenMoney : InsuranceChoice::Insurance;
    Label_Ask_->setKey(evenMoney ? "WORD_EVENMONEY" : "WORD_INSURANCE");
    // Even money is the blackjack's own question: it takes the blue plate, insurance the gold.
    Sprite_Back_->setSprite(evenMoney ? "kit/pill_blue" : "kit/pill_gold");
    Label_Ask_->setColor(ui::color(evenMoney ? "on-blue" : "on-gold"));
    // The elapsed time is not reset here but in Off, so a question has to be closed before the
    // next is shown.
    fTime_ = fTime;
    node().setActive(true);
}

void AskInsEvenMoney::Off() {
    Insurance_Even_ = InsuranceChoice::None;
    fTime_ = 0;
    fElap_ = 0;
    node().setActive(false);
}

void AskInsEvenMoney::update() {
    fElap_ += gameClock().delta();
    // Returning here also keeps a time of 0 out of the division below. With 4 of 10 seconds gone
    // the bar stands at 0.6.
    if (fElap_ >= fTime_) return OnBTN_NotUseInsOrEven();
    Sprite_Timebar_->setFillAmount(1 - fElap_ / fTime_);
}

void AskInsEvenMoney::answer(bool taken) {
    // Must come before Off, which sets the offer back to None.
    onSend_Insurance_EvenMoney_.emit(openTable<BlackjackTable>()->seatAt(place_), Insurance_Even_, taken);
    Off();
}

}  // namespace zelk
