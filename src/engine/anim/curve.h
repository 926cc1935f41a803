#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace zelk::engine {

// Back overshoots and settles, Bounce lands like a dropped ball, Step holds the start until the end.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Step };

// Maps progress from 0 to 1 to a blend factor, which may leave that range.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(Ease ease = Ease::Linear) : ease_(ease) {}
    // A smooth line through the keys, which are in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    // "linear", "in", "out", "in-out", "back", "bounce", "step", or keys such as "0 0; 0.6 1.2; 1 1". Else throws.
    static Curve parse(std::string_view text);

    float operator()(float progress) const;

private:
    float throughKeys(float time) const;
    float slopeAt(size_t key) const;

    Ease ease_ = Ease::Linear;
    std::vector<Key> keys_;
};

}  // namespace zelk::engine

namespace zelk {
using engine::Ease;
}
