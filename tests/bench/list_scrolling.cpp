/*
 * Checks that scrolling 100,000 items costs hardly more than scrolling 100. One CUIListView serves
 * both lengths in turn, set up anew by secondsToScroll, and the figure is the ratio of the best
 * times, which depends far less on the machine than a time would.
 */
#include <algorithm>
#include <chrono>

#include "bench/limits.h"
#include "engine/core/world.h"
#include "engine/shell/display.h"
#include "ui/canvas.h"
#include "ui/layout.h"
#include "widgets/lists/cui_list_view.h"

namespace zelk {
namespace {

constexpr int kShortList = 100;
constexpr int kLongList = 100'000;
constexpr double kMostCostRatio = 1.2;
constexpr int kFrames = 200;
constexpr float kUnitsPerFrame = 40;

constexpr std::string_view kLayout = R"(<layout><scroll name="List" size="1136 700">
    <sprite name="Row" src="kit/row" size="1136 100"><label name="Title" size="700"/></sprite></scroll></layout>)";

// Scrolls up from the end of the list.
double secondsToScroll(engine::World& world, CUIListView& list, int items) {
    // Captured by value, because the list keeps the callback after this function has returned.
    list.OnGetItemCount = [items] { return items; };
    list.Init(false, true);
    list.SetDragAmount(0, 1);
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        // 200 frames of 40 units make 8,000. A hundred rows of 100 units leave at least 10,000 -
        // 700 = 9,300 to scroll, so even the short list does not run out.
        list.m_ItemList->setOffset(list.m_ItemList->offset() + Vec2(0, kUnitsPerFrame));
        world.step();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void ScrollingCostsTheSameForAnyLength(benchmark::State& state) {
    engine::World world;
    engine::Display display;
    ui::Canvas canvas;
    const auto view = ui::Layout::parse(scenes().root(), kLayout);
    CUIListView list;
    list.m_ItemList = view.find<ui::ScrollView>("List");
    list.m_Item = view.find("Row");
    list.OnUpdateItem = [](int index, Node& row) { ui::Layout(row).setText("Title", std::to_string(index)); };

    // The best of many turns each, which other work on the machine cannot spoil.
    double shortList = 1e9;
    double longList = 1e9;
    for (auto _ : state) {
        shortList = std::min(shortList, secondsToScroll(world, list, kShortList));
        longList = std::min(longList, secondsToScroll(world, list, kLongList));
    }
    // With a ratio of 1.2, a short list that takes 10 ms allows the long one 12 ms.
    bench::atMost(state, longList / shortList, kMostCostRatio, "times the frame of a 100-item list, with 100,000");
    world.clear();
}
BENCHMARK(ScrollingCostsTheSameForAnyLength)->Iterations(200);

}  // namespace
}  // namespace zelk
