// Runs the master-data benchmarks and prints each one's ratio to the
// baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/support/ratio_reporter.h"

// Runs every registered benchmark that the command line selects through one reporter, then reads
// the summary figures back out of that reporter, so the printing has to follow the run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize takes out the flags it knows, so a mistyped one is still here and ends the program
  // before any slow run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  reporter.PrintRatio("CSV parse+bind / raw separator count", "BM_CsvParseAndBind", "BM_CsvRawPass",
                      "target: at most 4x");
  reporter.PrintRatio("CSV container fill / raw separator count", "BM_CsvContainerFill", "BM_CsvRawPass",
                      "parse, bind and key");
  // The slower walk is the numerator here, so a larger figure is better, unlike the CSV ratios
  // above.
  reporter.PrintRatio("message by name: walk over All() / index", "BM_MessageWalkByName", "BM_MessageFindByName",
                      "how many times faster the index is");
  // A negative time stands for no result, as when a filter leaves the benchmark out, and its line
  // is then skipped.
  double lookup = reporter.CpuNs("BM_MessageFindByName");
  if (lookup >= 0) std::printf("%-48s %8.1f ns  (target: under 100 ns)\n", "message lookup by name", lookup);
  double text = reporter.CpuNs("BM_MessageGetMessageByName");
  if (text >= 0) std::printf("%-48s %8.1f ns\n", "message text by name (lookup + format)", text);
  benchmark::Shutdown();
  return 0;
}
