#pragma once

#include <deque>
#include <string>

#include "engine/core/random.h"
#include "harness/journey.h"

namespace zelk::test {

// A player without a plan. It mostly aims at controls that are on screen, and is often quicker than any motion.
class Monkey {
public:
    Monkey(Journey& game, engine::Random& random) : game_(game), random_(random) {}

    // One tap, drag, long press, back key, pause or bit of typing.
    void act();
    // Its latest deeds, oldest first.
    std::string story() const;

private:
    struct Spot {
        Vec2 point;
        std::string name;
    };

    void tap();
    void drag();
    void hold();
    void tapWithTwoFingers();
    void back();
    void pause();
    void type();
    void linger();

    Spot pickSpot();
    Vec2 anywhere();
    bool oneIn(int count) { return random_.range(0, count) == 0; }
    void remember(std::string deed);

    Journey& game_;
    engine::Random& random_;
    std::deque<std::string> deeds_;
};

}  // namespace zelk::test
