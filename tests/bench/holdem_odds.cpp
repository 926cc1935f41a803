#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <string>

#include "bench/limits.h"
#include "games/holdem/model/odds_calc.h"

// Win rates are worked out on the main thread, inside a frame.
namespace zelk {
namespace {

template <class Work>
void limitMilliseconds(benchmark::State& state, double limit, const Work& work) {
    const std::clock_t start = std::clock();
    for (auto _ : state) benchmark::DoNotOptimize(work());
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    bench::atMost(state, milliseconds / static_cast<double>(state.iterations()), limit, "ms");
}

void HoldemFlopRate(benchmark::State& state, const char* hand, const char* flop) {
    limitMilliseconds(state, 2, [&] { return OddsCalc::GetWinRate_Without_Player(hand, flop); });
}
BENCHMARK_CAPTURE(HoldemFlopRate, two_suits, "As Ks", "ad Qs 2d");
// The most flushes are possible on a flop of one suit.
BENCHMARK_CAPTURE(HoldemFlopRate, one_suit, "As Kc", "9d 6d 2d");

// The worst case again: both hands are suited, each in a suit of its own.
void HoldemPreflopAllIn(benchmark::State& state) {
    const std::array<std::string, 9> seats{"As Ks", "Qh Jh"};
    limitMilliseconds(state, 8, [&] { return OddsCalc::Holdem_OddsCalc(seats, "", ""); });
}
BENCHMARK(HoldemPreflopAllIn);

}  // namespace
}  // namespace zelk
