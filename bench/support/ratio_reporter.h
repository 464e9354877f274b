// The console reporter every benchmark program runs with: it keeps, per
// benchmark, the real and CPU time per iteration of every repetition and
// the counters, so the program can print its ratio to the baseline it
// measured in the same run. A ratio is given on the median of the
// repetitions (what a target is met on), with the ratio of the least
// times beside it (the figure other work on a busy machine disturbs
// least), and the machine's load average at the end of the run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Velmo::Bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    std::vector<double> realNs;
    std::vector<double> cpuNs;
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred) continue;
      Times& t = times_[run.run_name.function_name];
      const double unit = NanosPer(run.time_unit);
      t.realNs.push_back(run.GetAdjustedRealTime() * unit);
      t.cpuNs.push_back(run.GetAdjustedCPUTime() * unit);
      for (const auto& [key, counter] : run.counters) t.counters[key] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Has(const std::string& name) const { return times_.count(name) != 0; }
  // The median over the repetitions; -1 when the benchmark did not run.
  double RealNs(const std::string& name) const { return Has(name) ? Median(times_.at(name).realNs) : -1; }
  double CpuNs(const std::string& name) const { return Has(name) ? Median(times_.at(name).cpuNs) : -1; }
  // The least over the repetitions.
  double LeastRealNs(const std::string& name) const { return Has(name) ? Least(times_.at(name).realNs) : -1; }
  double LeastCpuNs(const std::string& name) const { return Has(name) ? Least(times_.at(name).cpuNs) : -1; }
  std::size_t Repetitions(const std::string& name) const { return Has(name) ? times_.at(name).realNs.size() : 0; }
  double Counter(const std::string& name, const std::string& key) const {
    if (!Has(name)) return 0;
    const auto& c = times_.at(name).counters;
    auto it = c.find(key);
    return it == c.end() ? 0 : it->second;
  }

  // Prints "<label>: N.NNx wall, N.NNx CPU (median of R); least N.NNx
  // wall, N.NNx CPU  (<note>)" and gives the wall-time ratio of the
  // medians (0 when either run is missing).
  double PrintRatio(const char* label, const std::string& measured, const std::string& baseline,
                    const char* note = "") const {
    if (!Has(measured) || !Has(baseline) || RealNs(baseline) <= 0 || CpuNs(baseline) <= 0) return 0;
    const double wall = RealNs(measured) / RealNs(baseline);
    const double cpu = CpuNs(measured) / CpuNs(baseline);
    const double leastWall = LeastRealNs(measured) / LeastRealNs(baseline);
    const double leastCpu = LeastCpuNs(measured) / LeastCpuNs(baseline);
    const std::size_t repetitions = std::min(Repetitions(measured), Repetitions(baseline));
    std::printf("%s: %.2fx wall, %.2fx CPU (median of %zu); least %.2fx wall, %.2fx CPU%s%s%s\n", label, wall, cpu,
                repetitions, leastWall, leastCpu, *note ? "  (" : "", note, *note ? ")" : "");
    return wall;
  }

  // The load average of the machine (1, 5 and 15 minutes), as the kernel
  // gives it, for the figures above it to be read against.
  static void PrintLoad() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    double five = 0;
    double fifteen = 0;
    if (in >> one >> five >> fifteen) std::printf("load average: %.2f %.2f %.2f\n", one, five, fifteen);
  }

 private:
  static double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }
  static double Least(const std::vector<double>& values) {
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
  }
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
  RatioReporter::PrintLoad();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Velmo::Bench
