// The console reporter every benchmark program runs with: it keeps, per
// benchmark, the least real and CPU time per iteration over repetitions
// (on a busy machine the figure other work disturbs least) and the
// counters, so the program can print its ratio to the baseline it measured
// in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Velmo::Bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double realNs = std::numeric_limits<double>::infinity();
    double cpuNs = std::numeric_limits<double>::infinity();
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred) continue;
      Times& t = times_[run.run_name.function_name];
      const double unit = NanosPer(run.time_unit);
      t.realNs = std::min(t.realNs, run.GetAdjustedRealTime() * unit);
      t.cpuNs = std::min(t.cpuNs, run.GetAdjustedCPUTime() * unit);
      for (const auto& [key, counter] : run.counters) t.counters[key] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Has(const std::string& name) const { return times_.count(name) != 0; }
  double RealNs(const std::string& name) const { return Has(name) ? times_.at(name).realNs : -1; }
  double CpuNs(const std::string& name) const { return Has(name) ? times_.at(name).cpuNs : -1; }
  double Counter(const std::string& name, const std::string& key) const {
    if (!Has(name)) return 0;
    const auto& c = times_.at(name).counters;
    auto it = c.find(key);
    return it == c.end() ? 0 : it->second;
  }

  // Prints "<label>: measured / baseline = N.NNx wall, N.NNx CPU  (<note>)"
  // and gives the wall-time ratio (0 when either run is missing).
  double PrintRatio(const char* label, const std::string& measured, const std::string& baseline,
                    const char* note = "") const {
    if (!Has(measured) || !Has(baseline) || RealNs(baseline) <= 0 || CpuNs(baseline) <= 0) return 0;
    const double wall = RealNs(measured) / RealNs(baseline);
    const double cpu = CpuNs(measured) / CpuNs(baseline);
    std::printf("%s: %.2fx wall, %.2fx CPU%s%s%s\n", label, wall, cpu, *note ? "  (" : "", note, *note ? ")" : "");
    return wall;
  }

 private:
  static double NanosPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }

  std::map<std::string, Times> times_;
};

// The main of a ratio benchmark: runs what the command line selects through
// a RatioReporter, then hands the reporter to `report` for the ratio lines.
template <class Report>
int RunWithRatios(int& argc, char** argv, Report report) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  report(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace Velmo::Bench
