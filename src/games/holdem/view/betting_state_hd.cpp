#include "games/holdem/view/betting_state_hd.h"

#include "engine/anim/tween.h"
#include "foundation/strings/string_number.h"
#include "games/common/view/particle_pk.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace zelk {

Color BettingState_HD::colourOf(int state) {
    switch (static_cast<STRING_NUMBER>(state)) {
        case STRING_NUMBER::WORD_CALL:
        case STRING_NUMBER::DONT_SHOW: return Color::bytes(255, 206, 0);
        case STRING_NUMBER::WORD_CHECK:
        case STRING_NUMBER::WORD_BET: return Color::bytes(0, 244, 255);
        case STRING_NUMBER::WORD_ALLIN: return Color::bytes(9, 255, 0);
        case STRING_NUMBER::WORD_SMALL_BLIND:
        case STRING_NUMBER::WORD_BIG_BLIND:
        case STRING_NUMBER::WORD_MISSED_BLIND:
        case STRING_NUMBER::WORD_MUCK: return Color::bytes(204, 255, 62);
        case STRING_NUMBER::WORD_RAISE: return Color::bytes(252, 62, 255);
        case STRING_NUMBER::WORD_SITOUT:
        case STRING_NUMBER::WORD_FOLD: return Color::bytes(255, 0, 0);
        default: return BettingState_PK::colourOf(-1);
    }
}

void BettingState_HD::Show(int state, float fWait) {
    stopAlert();
    if (parts().Root_Avata_) parts().Root_Avata_->setScale(1);
    // A word that faded left its pill faded with it.
    engine::stopTweens(*parts().bubble);
    parts().bubble->setAlpha(1);
    BettingState_PK::Show(state, fWait);
    // Without a word the pill goes too, and a turn's ring shows alone.
    if (state < 0) parts().bubble->setActive(false);
}

void BettingState_HD::StopTimer() {
    if (isTiming()) return OnTimer(0, false, {});
    for (const Ref<ui::Sprite>& ring : {parts().Sprite_Timer_, parts().Sprite_Timer2_}) {
        if (ring) ring->setFillAmount(0);
    }
    if (parts().Effect_RingWave_) parts().Effect_RingWave_->Stop();
}

// The pop settles after the wait; a word that does not stay fades out of its colour, its pill with it, and the
// bubble goes: a pill left standing empty would read as a word missing.
Routine BettingState_HD::afterWord(int state, float fWait) {
    co_await seconds(fWait);
    parts().bubble->setScale(1);
    if (parts().Root_Avata_) parts().Root_Avata_->setScale(1);
    // A fold and sitting out stay; so does a hand kept from sight, through the showdown to the table's clearing.
    using enum STRING_NUMBER;
    for (const STRING_NUMBER staying : {WORD_FOLD, WORD_SITOUT, WORD_MUCK, DONT_SHOW}) {
        if (state == static_cast<int>(staying)) co_return;
    }
    co_await seconds(kWordStays - kBeforeGone);
    Color faded = parts().Label_State_->color();
    faded.a = 0;
    engine::tweenColor(parts().Label_State_->node(), faded, kFade);
    engine::tweenAlpha(*parts().bubble, 0, kFade);
    co_await seconds(kAfterFade);
    Hide();
}

}  // namespace zelk
