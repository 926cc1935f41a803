/*
 * Runs the registered benchmarks and turns the counters that each leaves behind into one printed
 * line and a verdict. The same program also serves as the child process of its own measurements,
 * in which case it returns that child's exit code and runs no benchmarks. Otherwise the exit code
 * is 1 as soon as one benchmark has failed.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "bench/client/sittings.h"

namespace {

// Prints each benchmark's figure beside its limit (see limits.h).
class LimitReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) report(run);
    }

    bool allWithinLimits() const { return failures_ == 0; }

private:
    void report(const Run& run) {
        const std::string& name = run.run_name.function_name;
        // Comes first, since a benchmark marked absent may have no figure and would count as a
        // failure below.
        if (run.counters.contains("absent")) {
            fmt::print("--   {:<48} {}\n", name, run.report_label);
            return;
        }
        // A benchmark that forgets to state its figure fails too, so none can pass unmeasured.
        if (run.error_occurred || !run.counters.contains("figure")) {
            fmt::print("FAIL {:<48} {}\n", name, run.error_occurred ? run.error_message : "states no limit");
            ++failures_;
            return;
        }
        const bool upper = run.counters.contains("at_most");
        const double figure = run.counters.at("figure");
        const double limit = run.counters.at(upper ? "at_most" : "at_least");
        // The limit itself still passes: 16 ms is within "at most 16".
        const bool within = upper ? figure <= limit : figure >= limit;
        const std::string reference = run.counters.contains("reference")
                                          ? fmt::format(", beside {:.3f}", run.counters.at("reference").value)
                                          : "";
        fmt::print("{} {:<48} {:>14.3f} {} (at {} {}{})\n", within ? "ok  " : "FAIL", name, figure, run.report_label,
                   upper ? "most" : "least", limit, reference);
        if (!within) ++failures_;
    }

    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = zelk::bench::runAsChild(argc, argv)) return *exitCode;
    benchmark::Initialize(&argc, argv);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.allWithinLimits() ? 0 : 1;
}
