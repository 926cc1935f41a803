#pragma once

#include "minigames/game_center/gc_game_view.h"

namespace zelk {

// The day-night game: a wheel of eight alternating day and night sectors turns and comes to rest on the server's
// outcome, and the player bets on day or night.
class Panel_DayNight : public GcGameView {
public:
    explicit Panel_DayNight(const ui::Layout& view);

    // The sector under the pointer at a rotation of the wheel, in degrees from 0 up to 360; borders are NONE.
    static DAYNIGHT_GAME_RESULT Get_Now(float angle);

    void OnBTN_Day() { OnBTN_Side(1); }
    void OnBTN_Night() { OnBTN_Side(2); }
    // Plays a spin that ends on night, without a server.
    void OnBTN_Test();

    bool Receive_GameResult(const SC_GC_DAYNIGHT_GAME_RESULT& record);
    bool Receive_BetResult(const SC_RST_GC_DAYNIGHT_BET& record) { return takeBetResult(record); }

protected:
    void awake() override;
    InfoView info() const override;
    void sendBet(uint8_t side, REWARD_TYPE kind, int64_t amount) override;
    Routine Spin() override;
    bool dropsSideOnResume() const override { return false; }
    bool hideForgetsBet() const override { return false; }
};

}  // namespace zelk
