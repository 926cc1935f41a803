#pragma once

#include <vector>

#include "engine/core/random.h"
#include "net/route.h"
#include "net/wire/shape.h"

namespace zelk::test {

// Makes frames of one message. Pure chance seldom passes a record's range check, so most are mutations of frames that
// did: the server's own, and the forge's earlier work.
class RecordForge {
public:
    RecordForge(const Route& route, engine::Random& random);

    Frame make();
    // Changes a few fields, to values that often lie at the edge of some range.
    void mutate(Frame& frame);
    // Keeps a frame that the server sent, or one of its own that was accepted, to mutate it later.
    void learnGenuine(const Frame& frame) { keep(genuine_, frame); }
    void learnAccepted(const Frame& frame) { keep(accepted_, frame); }

private:
    Frame blank() const;
    Frame filled(bool gently);
    void keep(std::vector<Frame>& frames, const Frame& frame);
    void scramble(Frame& frame, const wire::Field& field);
    void writeText(Frame& frame, const wire::Field& field);
    int64_t integer(const wire::Field& field);
    void seal(Frame& frame) const;

    bool oneIn(int count) { return random_.range(0, count) == 0; }
    template <class Range>
    const auto& anyOf(const Range& choices) {
        return choices[random_() % choices.size()];
    }

    MessageId id_;
    wire::Shape shape_;
    // The fields by family, so that a count gets as much attention as the whole array that it counts.
    std::vector<std::vector<wire::Field>> families_;
    engine::Random& random_;
    std::vector<Frame> genuine_;
    std::vector<Frame> accepted_;
};

}  // namespace zelk::test
