#pragma once

#include <array>
#include <cstdint>

#include "engine/core/routine.h"
#include "games/holdem/protocol/holdem_types.h"
#include "ui/layout.h"

namespace zelk {

// The table's pot labels: the main pot and up to eight side pots, each with its amount.
class PotInfo_HD {
public:
    void bind(const ui::Layout& view);
    void Clear();
    void SetPot(int index, int64_t chip);
    int64_t GetPot(int index) const;

private:
    ui::Layout view_;
    std::array<int64_t, DEFINE_VAL::MAX_POT_COUNT> Pots_{};
};

// The heads-up display of the Hold'em table: the dealer marker, the hand number, the net result (Korean editions), the
// pots, the waiting sign and the start countdown.
class InGameUI_HD : public Component {
public:
    void bind(const ui::Layout& view);
    void Init();
    void Clear();
    // A negative place hides the marker; else it slides to the point in that time, or is put there with `bSync`.
    void ShowHide_Zelk(int ScreenIndex, Vec3 pos, float fMoveTime, bool bSync);
    void ShowOpenTimer(int time);
    void SetStandby(bool bStandby);
    void SetSequence(int64_t value);
    int64_t GetSequence() const { return GameSeq_; }
    void SetRvenue(int64_t value);
    void SetPot(int index, int64_t chip) { PotInfo_HD_.SetPot(index, chip); }
    int64_t GetPot(int index) const { return PotInfo_HD_.GetPot(index); }

private:
    Routine countDown(int seconds);

    ui::Layout view_;
    Ref<Node> Zelk_;
    int64_t GameSeq_ = 0;
    PotInfo_HD PotInfo_HD_;
    RoutineHandle count_;
};

}  // namespace zelk
