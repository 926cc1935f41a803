#pragma once

#include <array>

#include "minigames/game_center/gc_game_view.h"

namespace zelk {

// The dart game: the server throws one dart at a turning board of black and white fields, and the player bets on
// the colour that it hits.
class Panel_Dart : public GcGameView {
public:
    // Where the dart lands on each colour, in the board's own coordinates.
    static const std::array<Vec2, 20> BlackPos_;
    static const std::array<Vec2, 20> WhitePos_;

    explicit Panel_Dart(const ui::Layout& view);

    void OnBTN_Black() { OnBTN_Side(1); }
    void OnBTN_White() { OnBTN_Side(2); }
    // Does nothing.
    void OnBTN_Test() {}
    void Clear();
    void MovingDart();

    bool Receive_GameResult(const SC_GC_DART_GAME_RESULT& record);
    bool Receive_BetResult(const SC_RST_GC_DART_BET& record) { return takeBetResult(record); }

    bool bDartShot_ = false;
    Ref<Node> DartInBoard_;
    Ref<Node> DartForMove_;

protected:
    void awake() override;
    InfoView info() const override;
    void sendBet(uint8_t side, REWARD_TYPE kind, int64_t amount) override;
    Routine Spin() override;
    void resetThrow() override { bDartShot_ = false; }
};

}  // namespace zelk
