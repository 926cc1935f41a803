#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "shop/view/shop_look.h"

namespace zelk::test {

// Steps seventy seconds of frames, over which a timer re-armed from the frames drifts by more than one second, once
// with every frame moving the ambient effects and once paced as in a window. The countdown that `shown` reads shows
// the time to `end` on every frame, paced at most a tenth of a second late; each second turns once, by one, and on a
// frame of the ambient effects.
inline void expectEverySecondShown(uint32_t end, const std::function<void()>& step,
                                   const std::function<std::string()>& shown) {
    const auto at = [end](double unixNow) { return shop_look::countdown(end - static_cast<uint32_t>(unixNow)); };
    const auto secondOf = [](const std::string& text) { return std::stoi(text.substr(text.size() - 2)); };
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "every frame");
        gameClock().setPacesAmbience(paced);
        step();
        std::string before = shown();
        int turns = 0;
        for (int frame = 0; frame < 70 * 60; ++frame) {
            step();
            const std::string now = shown();
            const double unixNow = gameClock().unixNow();
            if (paced)
                ASSERT_TRUE(now == at(unixNow) || now == at(unixNow - 0.1)) << now << " at " << at(unixNow);
            else
                ASSERT_EQ(now, at(unixNow)) << "frame " << frame;
            if (now == before) continue;
            ++turns;
            EXPECT_TRUE(gameClock().ambientStepDue(engine::kAmbientHertz)) << before << " turned to " << now;
            EXPECT_EQ(secondOf(before) == 0 ? 59 : secondOf(before) - 1, secondOf(now))
                << before << " turned to " << now;
            before = now;
        }
        EXPECT_EQ(turns, 70);
    }
    gameClock().setPacesAmbience(false);
}

}  // namespace zelk::test
