#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "foundation/enums/reward_type.h"

namespace zelk {

struct RewardEffect {
    float waitSeconds = 0;
    std::string title{};
    REWARD_TYPE type{};  // NONE
    int index = -1;
    int64_t count = 0;
    Vec3 start{0};
    int scale = 2;  // 2 is the usual size
    int rise = 300;
    bool bigWin = false;
    // Held while a message box or the wait circle is up, which would hide it.
    bool afterPopups = false;
    // In place of the type's own picture.
    std::string picture{};
};

// Plays rewards below its node, in order and some time apart: each bursts in, lingers, then rises and fades.
class RewardQueue : public Component {
public:
    static constexpr float kLingerSeconds = 1.2f;
    static constexpr float kRiseSeconds = 0.6f;
    // How long an ordinary reward stays in sight once it has burst in.
    static constexpr float kShownSeconds = kLingerSeconds + kRiseSeconds;

    // While `held` says yes, the next reward waits.
    RewardQueue(double secondsApart, std::function<bool()> held)
        : secondsApart_(secondsApart), held_(std::move(held)) {}

    void add(RewardEffect reward);
    // A reward waits for its turn or is in sight.
    bool busy() const;

private:
    Routine EM_PlayAll();
    void play(const RewardEffect& reward);

    double secondsApart_;
    std::function<bool()> held_;
    std::deque<RewardEffect> waiting_;
    RoutineHandle playing_;
    std::vector<Ref<Node>> inSight_;
};

}  // namespace zelk
