#pragma once

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "games/common/view/particle_pk.h"

namespace zelk {

// The winner's frame behind a seat's picture at the poker tables: a glow, the gold ring and the crown, played by
// "Winner_user"; the sparks burst a second in, and the frame goes two seconds after them.
class SeatWinner : public Component {
public:
    static constexpr double kSparksAfter = 1;
    static constexpr double kShownAfterSparks = 2;

    // The frame, hidden, as the first child of `body`, so that it lies behind the picture.
    static SeatWinner& addTo(Node& body);

    // Plays the frame from its start; `atSparks` runs as the sparks burst, `atEnd` once the frame has gone.
    void Play(std::function<void()> atSparks = {}, std::function<void()> atEnd = {});
    void Clear();

private:
    void hide();

    Ref<Node> Winner_Animator_;
    Ref<engine::Animator> clip_;
    Ref<Particle_PK> Particle_HD_;
    RoutineHandle playing_;
};

}  // namespace zelk
