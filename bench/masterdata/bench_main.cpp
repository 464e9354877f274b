// Runs the master-data benchmarks and prints each one's ratio to the
// baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Remembers the CPU time per iteration of every run it reports, the least
// over repetitions (--benchmark_repetitions=N): on a busy machine that is
// the figure other work disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0 && run.run_type == Run::RT_Iteration) {
        double nanos = run.GetAdjustedCPUTime() * Multiplier(run.time_unit);
        auto [it, added] = _nanos.try_emplace(run.run_name.function_name, nanos);
        if (!added && nanos < it->second) it->second = nanos;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio(const char* label, const std::string& measured, const std::string& baseline, const char* target) {
    auto m = _nanos.find(measured);
    auto b = _nanos.find(baseline);
    if (m == _nanos.end() || b == _nanos.end() || b->second <= 0) return;
    std::printf("%-48s %8.2fx  (%s)\n", label, m->second / b->second, target);
  }

  double Nanos(const std::string& name) const {
    auto it = _nanos.find(name);
    return it == _nanos.end() ? -1 : it->second;
  }

 private:
  static double Multiplier(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1;
    }
  }

  std::map<std::string, double> _nanos;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("CSV parse+bind / raw separator count", "BM_CsvParseAndBind", "BM_CsvRawPass",
                      "target: at most 4x");
  reporter.PrintRatio("CSV container fill / raw separator count", "BM_CsvContainerFill", "BM_CsvRawPass",
                      "parse, bind and key");
  reporter.PrintRatio("message by name: walk over All() / index", "BM_MessageWalkByName", "BM_MessageFindByName",
                      "how many times faster the index is");
  double lookup = reporter.Nanos("BM_MessageFindByName");
  if (lookup >= 0) std::printf("%-48s %8.1f ns  (target: under 100 ns)\n", "message lookup by name", lookup);
  double text = reporter.Nanos("BM_MessageGetMessageByName");
  if (text >= 0) std::printf("%-48s %8.1f ns\n", "message text by name (lookup + format)", text);
  benchmark::Shutdown();
  return 0;
}
