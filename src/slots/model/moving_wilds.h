#pragma once

#include <array>
#include <cstdint>

#include "slots/model/play_state.h"

// The wilds of the free spins that stay on the screen and slide, while the reels turn, to where the next grid has its
// wilds. Positions are in the reels' own space.
namespace zelk::slots {

struct WildPoint {
    float x = 0;
    float y = 0;
};

// One wild image.
struct STR_WildMoving {
    bool mb_act = false;
    bool mb_SetAlreadyNewMovement = false;
    int mi_reel = -1;
    int mi_row = -1;
    bool mb_move = false;
    bool mb_shown = false;
    float mf_distance = 0;
    float mf_a = 0;
    float mf_b = 0;
    WildPoint mv_startpos;
    WildPoint mv_endpos;
    WildPoint position;

    void Clear() {
        mb_act = mb_SetAlreadyNewMovement = mb_move = false;
        mi_reel = mi_row = -1;
    }
};

class MovingWilds {
public:
    static constexpr int kSlots = 12;

    explicit MovingWilds(const singletonUser& user = singletonUser::GetInstance()) : singleton(user) {}

    void AddNewWild(int reel, int row);
    void Clear_Member_act();
    void FindNewPlace(int reel, int row);
    void MoveStart();
    void MoveProcess(bool quickSpin);
    void MakeEnable(bool on);
    void Clear();
    int GetCount() const { return mi_count; }
    bool moving() const { return mb_Moving; }
    float angle() const { return mf_angle; }
    const STR_WildMoving& slot(int index) const { return ms_WildM[index]; }

private:
    WildPoint cellPoint(int reel, int row) const { return {singleton.GetFixPosX(reel), singleton.GetFixPosY(row)}; }

    const singletonUser& singleton;
    std::array<STR_WildMoving, kSlots> ms_WildM{};
    int mi_count = 0;
    float mf_angle = 0;
    bool mb_Moving = false;
    bool mb_Started = false;
};

}  // namespace zelk::slots
