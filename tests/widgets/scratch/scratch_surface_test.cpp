/*
 * Checks a cover that a finger rubs away. ScratchSurface holds the cover and knows how much is
 * gone, and Scratch, built on it, passes the share and the completion to the handlers given to
 * Init. The tests drag across the area and look at what those handlers heard.
 */
#include "widgets/scratch/scratch_surface.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/ui_fixture.h"

namespace zelk {
namespace {

// A cover of 200 by 100 at the centre of the screen, rubbed by a finger dragged across it.
class ScratchSurfaceTest : public test::UiTest {
protected:
    ScratchSurfaceTest() {
        scratch->Init([this](float share) { shares.push_back(share); }, [this](float) { ++completions; });
        world.step();
    }

    void rubAll() {
        // Five strokes across the full width, 20 apart from 40 to -40, leave no point of the 100
        // high cover more than 10 from a stroke.
        for (float y = 40; y >= -40; y -= 20) drag({-100, y}, {200, 0}, 0);
    }

    ui::Layout view = load(R"(<box name="Area" size="200 100"/>)");
    Ref<ScratchSurface> surface = &view.node("Area").add<ScratchSurface>(Vec2(200, 100));
    Ref<Scratch> scratch = &view.node("Area").add<Scratch>(surface);
    std::vector<float> shares;
    int completions = 0;
};

TEST_F(ScratchSurfaceTest, AFingerRubsTheCoverAwayAndTellsTheShareUpToAll) {
    drag({-100, 0}, {60, 0}, 0);
    ASSERT_FALSE(shares.empty());
    EXPECT_GT(shares.back(), 0);
    EXPECT_LT(shares.back(), 0.5f);
    EXPECT_EQ(completions, 0);
    rubAll();
    EXPECT_FLOAT_EQ(shares.back(), 1);
    // Completion is told once, although rubbing takes several strokes.
    EXPECT_EQ(completions, 1);

    // A new ticket covers it again.
    scratch->Init([this](float share) { shares.push_back(share); }, {});
    EXPECT_EQ(surface->erasedShare(), 0);
}

TEST_F(ScratchSurfaceTest, ClearedHandlersHearNothingAndAHiddenCoverKeepsThem) {
    scratch->SetActive_SpriteScratch(false);
    EXPECT_FALSE(surface->cover().activeSelf());
    scratch->SetActive_SpriteScratch(true);
    drag({-100, 0}, {40, 0}, 0);
    EXPECT_FALSE(shares.empty());
    const size_t heard = shares.size();
    scratch->Action_Clear();
    // This would clear the whole cover, so silence shows that both handlers are gone.
    rubAll();
    EXPECT_EQ(shares.size(), heard);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace zelk
