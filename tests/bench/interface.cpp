/*
 * Times a frame of a crowded screen up to the point where a GPU would take over. Each frame steps
 * the world, which moves the tweens and wakes the routines, then walks the nodes in draw order,
 * asks for their matrices and lets the widgets draw into a list that discards everything. The mean
 * over all timed frames is held to 1.5 ms.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/limits.h"
#include "engine/anim/tween.h"
#include "engine/core/world.h"
#include "engine/gfx/draw_list.h"
#include "engine/shell/display.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/layout.h"

namespace zelk::bench {
namespace {

// 400 tiles of five widgets; every other one has a tween, and a routine that counts on its label.
constexpr const char* kCrowdedScreen = R"(<layout>
  <repeat count="400" columns="20" step="94 -52" centred="true">
    <sprite name="Tile_$i" src="kit/row" size="90 48" control="button">
      <sprite src="kit/icon_chip" size="24 24" pos="-28 8"/>
      <label name="Text" text="$i" font-size="18" size="50" pos="14 8"/>
      <progress size="76 8" value="0.5" pos="0 -14"/>
      <tween property="rotation" to="8" duration="0.7" repeat="ping-pong" if="${i%2}"/>
    </sprite>
  </repeat>
</layout>)";

class Counter : public Component {
    void start() override { startRoutine(count()); }

    // Wakes in every frame, and shows a new number once a second.
    Routine count() {
        const Ref<ui::Label> label = node().getInChildren<ui::Label>();
        // Starting from the node's place among its siblings spreads the changes of text over the
        // frames: at place 2 the number first changes after 58 frames, at place 4 after 56.
        for (int frame = node().siblingIndex();; ++frame) {
            label->setText(ui::format("{0:N0}", frame / 60));
            co_await nextFrame();
        }
    }
};

// Takes all that the widgets make, short of handing it to the GPU.
class NoDrawing final : public engine::DrawList {
    void quad(const Texture&, const ui::Rect&, const engine::Paint&, const ui::Rect&) override {}
    void triangles(const Texture&, std::span<const engine::Vertex>, std::span<const uint16_t>,
                   const engine::Paint&) override {}
    void text(const engine::TextLayout&, Vec2, const engine::TextPaint&) override {}
    void covers(const Texture&, const ui::Rect&, const engine::Paint&, const ui::Rect&) override {}
    void clipTo(const ui::Rect&) override {}
    void setMatrix(const engine::Mat4&) override {}
    engine::Quat viewRotation() const override { return {}; }
};

void CrowdedInterfaceFrame(benchmark::State& state) {
    engine::World world;
    const engine::Display display;
    const ui::Canvas canvas;
    const auto tiles = ui::Layout::parse(scenes().root(), kCrowdedScreen).findAll("Tile_");
    for (size_t tile = 0; tile < tiles.size(); tile += 2) tiles[tile]->add<Counter>();

    NoDrawing list;
    const auto frame = [&] {
        world.step();
        for (const engine::PlacedNode& placed : engine::drawOrder()) {
            // Nothing reads the matrix here, so this keeps the compiler from dropping the work.
            benchmark::DoNotOptimize(&placed.node->worldMatrix());
            if (const Ref<ui::Widget> widget = placed.node->get<ui::Widget>()) widget->draw(list);
        }
    };
    // Runs once ahead of the clock, so that work done only in the first frame does not weigh on
    // the mean.
    frame();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
    atMost(state, spent.count() / static_cast<double>(state.iterations()), 1.5, "ms a frame");
    // Locals end in reverse order, canvas and display before the world, so the nodes are cleared
    // while both still stand.
    world.clear();
}
BENCHMARK(CrowdedInterfaceFrame);

}  // namespace
}  // namespace zelk::bench
