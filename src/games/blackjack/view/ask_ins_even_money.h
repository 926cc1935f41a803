#pragma once

#include "games/blackjack/protocol/blackjack_types.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {

// Offers one of the player's boxes insurance, or even money for a blackjack. When its time runs out it declines.
class AskInsEvenMoney : public Component {
public:
    explicit AskInsEvenMoney(int screenPosition) : place_(screenPosition) {}

    void Show(float fTime);
    // Without an answer.
    void Off();

    // With the box, what it was offered, and whether it takes that.
    Signal<int, InsuranceChoice, bool> onSend_Insurance_EvenMoney_;

private:
    void awake() override;
    void update() override;
    void OnBTN_UseInsOrEven() { answer(true); }
    void OnBTN_NotUseInsOrEven() { answer(false); }
    void answer(bool taken);

    const int place_;
    Ref<ui::Sprite> Sprite_Back_;
    Ref<ui::Label> Label_Ask_;
    Ref<ui::Sprite> Sprite_Timebar_;
    InsuranceChoice Insurance_Even_ = InsuranceChoice::None;
    float fTime_ = 0;
    float fElap_ = 0;
};

}  // namespace zelk
