#pragma once

#include "games/common/view/table_widgets_pk.h"

namespace zelk {

// A Hold'em seat's bubble: the poker family's turn ring with its ring wave and second ring, and the word of the
// seat's last action in the Hold'em colours, which fades and goes 2.4 s after it came unless it is a fold or a
// sit-out.
class BettingState_HD : public BettingState_PK {
public:
    static constexpr double kWordStays = 2;
    static constexpr double kBeforeGone = 0.5;
    static constexpr float kFade = 0.3f;
    static constexpr double kAfterFade = 0.4;

    // The idle colour for a text id that is no action word.
    static Color colourOf(int state);
    // As the family's, but a word also silences the turn's alert, and the picture settles too.
    void Show(int state, float fWait);
    // Stops a running turn ring. A ring that is not running only empties: a word shown since still goes at its time,
    // where stopping the ring would leave it standing.
    void StopTimer();

protected:
    Color wordColour(int state) const override { return colourOf(state); }
    Routine afterWord(int state, float fWait) override;
};

}  // namespace zelk
