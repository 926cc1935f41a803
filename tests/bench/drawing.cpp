/*
 * Holds two costs of drawing to a limit: the number of draw calls for a thousand icons with
 * different labels, and the time to read the pixels of the sprite with the largest area. The first
 * takes its figure from the display's statistics after repeated captures, the second from its own
 * clock around each reading. Both pass it to atMost.
 */
#include <chrono>

#include "bench/limits.h"
#include "engine/core/world.h"
#include "engine/gfx/texture_source.h"
#include "engine/shell/display.h"
#include "support/painting.h"

namespace zelk::bench {
namespace {

using namespace engine;

// Small enough that filling pixels, which without a GPU is the CPU's work too, hardly counts.
constexpr Screen kThumbnail{160, 90};

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void DrawCallsOfAThousandLabelledIcons(benchmark::State& state) {
    World world;
    Display display(kThumbnail);
    for (int index = 0; index < 1000; ++index) {
        Node& node = test::addPainting([label = TextLayout(std::to_string(index), {})](DrawList& list) {
            list.quad(Texture::sprite("particles/coin"), Rect::centred(Vec2(32)));
            list.text(label, {}, {.outlineWidth = 2});
        });
        // Rows of forty: index 41 is column 1 of row 1, at x = 45 - 900 = -855 and y = 40 - 500 =
        // -460.
        node.setPosition({index % 40 * 45 - 900, index / 40 * 40 - 500, 0});
    }
    // One capture before the loop keeps the work of a first frame out of the timed ones.
    display.capture();
    for (auto _ : state) display.capture();
    atMost(state, display.stats().drawCalls, 1, "draw calls");
}
BENCHMARK(DrawCallsOfAThousandLabelledIcons)->Unit(benchmark::kMillisecond);

void ReadingTheLargestSprite(benchmark::State& state) {
    const std::vector<std::string> names = spriteNames();
    const Texture largest = Texture::sprite(std::ranges::max(names, {}, [](const std::string& name) {
        const Vec2 size = Texture::sprite(name).size();
        return size.x * size.y;
    }));
    double total = 0;
    for (auto _ : state)
        total += milliseconds([&] { benchmark::DoNotOptimize(largest.source()->premultipliedPixels(1)); });
    atMost(state, total / state.iterations(), 16, "ms");
}
BENCHMARK(ReadingTheLargestSprite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelk::bench
