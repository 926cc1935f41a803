#pragma once

#include <benchmark/benchmark.h>

namespace zelk::bench {

// A benchmark states its figure with one of these; zelk-bench prints it beside the limit and fails beyond it.
inline void atMost(benchmark::State& state, double figure, double limit, const char* unit) {
    state.counters["figure"] = figure;
    state.counters["at_most"] = limit;
    state.SetLabel(unit);
}

// What the figure was measured beside in the same run, such as the empty window's own, printed with it.
inline void besides(benchmark::State& state, double reference) {
    state.counters["reference"] = reference;
}

inline void atLeast(benchmark::State& state, double figure, double limit, const char* unit) {
    state.counters["figure"] = figure;
    state.counters["at_least"] = limit;
    state.SetLabel(unit);
}

}  // namespace zelk::bench
