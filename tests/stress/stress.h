#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/random.h"
#include "harness/journey.h"

namespace zelk::test {

// A test that runs once from each scene of the game, and once from the login panel. See docs/stress-tests.md.
class Stress : public testing::TestWithParam<std::string> {
public:
    static std::vector<std::string> places();

    // ZELK_SEED, or 1.
    static uint64_t seed();
    // The second figure under ZELK_STRESS=full.
    static int amount(int brief, int full);
    // Fails the test with what has been logged, and says whether anything was. An error that `expected` owns up to
    // is taken and passed over.
    static bool reportErrors(const std::function<std::string()>& circumstances,
                             const std::function<bool(const std::string&)>& expected = {});

protected:
    Stress();

    // Plays episodes until `done` reaches the total or one fails; in the short form, only a few. Each has a new client
    // that stands in this test's place, and a language, screen and server seed of its own. `prepare` comes before the
    // client's first frame.
    void playEpisodes(int total, const std::function<int()>& done, const std::function<void(Journey&)>& prepare,
                      const std::function<void(Journey&)>& play);
    // Whether the client stands in this test's place and is not on its way out.
    bool isInPlace(const Journey& game) const;

    engine::Random random_;

private:
    JourneyOptions randomOptions();
    void goToPlace(Journey& game);
};

}  // namespace zelk::test
