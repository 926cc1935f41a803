/*
 * Builds the kit gallery at two screen sizes, fills its list, presses one spot, types into a
 * field, and expects a picture that stands still to be drawn without new rasterising or uploads.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "ui/input.h"
#include "ui/text_list.h"
#include "ui/ui_fixture.h"

namespace zelk::test {
namespace {

class KitShots : public UiTest, public testing::WithParamInterface<engine::Screen> {};

TEST_P(KitShots, GalleryIsDrawnAndCostsNothingWhileStill) {
    const auto view = ui::Layout::load(scenes().root(), "kit/gallery");
    display.resize(GetParam());
    for (const char* line : {"Hand 12", "[F0C560]Mina[-] wins", "[2FD08F]+1,500[-] chips", "Hand 13"}) {
        view.find<ui::TextList>("TextList")->add(line);
    }
    press(pointOf("Pressed"));
    view.find<ui::Input>("Name")->focus();
    send(engine::TextEvent{"행운의별"});

    const char* folder = std::getenv("ZELK_SHOTS");
    if (folder) display.savePng(fmt::format("{}/kit_{}.png", folder, GetParam().height));
    // The first capture may still have glyphs and textures to prepare, so the counts are read
    // after a second one, 0.1 s later.
    display.capture();
    world.run(0.1);
    display.capture();
    EXPECT_GT(display.stats().triangles, 1000);
    EXPECT_EQ(display.stats().rasterisations, 0);
    EXPECT_EQ(display.stats().uploads, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, KitShots, testing::Values(engine::Screen{1280, 720}, engine::Screen{3840, 2160}));

}  // namespace
}  // namespace zelk::test
